#pragma once
// The shell library exports only the classes marked with CASEMENT_EXPORT.

#if defined(CASEMENT_BUILDING)
#define CASEMENT_EXPORT __attribute__((visibility("default")))
#else
#define CASEMENT_EXPORT
#endif
