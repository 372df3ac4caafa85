#pragma once
// Soft checks of invariants: a broken one is logged with its place, as an error
// line and a Qt warning (which fails a test), and the caller recovers.
//     if (!SOFT_CHECK(m_dockPanel))
//         return;
// Use it where a null or a false means the shell broke its own rule; a member
// that a user may lack is tested plainly.

#include "platform/utils/Log.h"

#include <QtGlobal>

#include <cstring>
#include <string>

namespace utils {

inline void reportBrokenInvariant(const char* prettyFunction, const char* file, int line,
                                  const std::string& what)
{
    const char* slash = std::strrchr(file, '/');
    const std::string text =
        detail::formatLine("broken invariant: %1% (%2%:%3%)", what, slash ? slash + 1 : file, line);
    CLogCenter::write(LOG_LEVEL_ERROR, nullptr, prettyFunction, text);
    qWarning("%s in %s", text.c_str(), qualifiedFunctionName(prettyFunction).c_str());
}

} // namespace utils

// True when `condition` holds; otherwise reports it and gives false.
#define SOFT_CHECK(condition)                                                                                \
    (Q_LIKELY(condition)                                                                                     \
         ? true                                                                                              \
         : (::utils::reportBrokenInvariant(__PRETTY_FUNCTION__, __FILE__, __LINE__, #condition), false))
// Reports a broken invariant described by `text` (a std::string) at this place.
#define REPORT_BROKEN_INVARIANT(text)                                                                        \
    ::utils::reportBrokenInvariant(__PRETTY_FUNCTION__, __FILE__, __LINE__, text)
