#include "core/Export.h"

namespace TC {

// The shell library's version, for the about box and the host.
CASEMENT_EXPORT const char* casementVersion()
{
    return CASEMENT_VERSION;
}

} // namespace TC
