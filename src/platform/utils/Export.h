#pragma once
// The platform library exports only what a host or the shell calls: the classes
// and functions marked with CASEMENT_PLATFORM_EXPORT. The rest is bound inside
// the library when it is linked.

#if defined(CASEMENT_PLATFORM_BUILDING)
#define CASEMENT_PLATFORM_EXPORT __attribute__((visibility("default")))
#else
#define CASEMENT_PLATFORM_EXPORT
#endif
