#pragma once
// The two log channels of the shell, both on log4cxx.
//
// Standard lines: "[<object address>] [<qualified function>] <text>", the text
// formatted with "%1%" placeholders, written only when the level is on:
//     TLOG_INFO("Panel group %1% load layout.", id);
// Debug-file lines go to the logger "TTDbgFile" with a category number and a
// printf-style text, written only when that category is enabled:
//     DBG_FILE(37, "Panel group (id=%d, this=%p) construct.", id, this);
// Neither formats anything unless it will be written.

#include "platform/utils/Export.h"

#include <QString>

#include <boost/format.hpp>
#include <functional>
#include <string>

namespace utils {

enum ELogLevel
{
    LOG_LEVEL_DEBUG = 10000,
    LOG_LEVEL_INFO = 20000,
    LOG_LEVEL_ERROR = 40000,
};

// Debug-file categories the shell writes.
enum EDbgCategory
{
    DBG_TIMING = 35,
    DBG_LIFE = 37,
    DBG_LAYOUT = 41,
};

class CASEMENT_PLATFORM_EXPORT CLogCenter
{
public:
    using Sink = std::function<void(int level, const std::string& logger, const std::string& line)>;

    // Rolling files in `dir` (casement.log, debug.log); before this, lines go to stderr.
    static void configure(const QString& dir);
    static bool logEnabled(int level = LOG_LEVEL_INFO);
    static bool fileLogEnabled(int category);
    static void setLevel(int level);
    static int level();
    static void setFileCategoryEnabled(int category, bool on);
    // Extra receivers of every written line, for diagnostics and tests. Returns an id.
    static int addSink(Sink sink);
    static void removeSink(int id);

    static void write(int level, const void* object, const char* prettyFunction, const std::string& text);
    // A line of the standard logger without the object and method prefix.
    static void writeBare(int level, const std::string& text);
    static void writeDbgFile(int category, const std::string& text);
};

// "void TC::CUiManager::init()" -> "TC::CUiManager::init".
CASEMENT_PLATFORM_EXPORT std::string qualifiedFunctionName(const char* prettyFunction);

namespace detail {
inline void feed(boost::format&) {}
template <typename T, typename... Rest> void feed(boost::format& f, const T& value, const Rest&... rest)
{
    if constexpr (std::is_same_v<T, QString>)
        f % value.toStdString();
    else
        f % value;
    feed(f, rest...);
}
template <typename... Args> std::string formatLine(const char* text, const Args&... args)
{
    boost::format f(text);
    f.exceptions(boost::io::no_error_bits);
    feed(f, args...);
    return f.str();
}
CASEMENT_PLATFORM_EXPORT std::string formatPrintf(const char* text, ...)
    __attribute__((format(printf, 1, 2)));
} // namespace detail

} // namespace utils

// `this` in members; use the _S forms in free and static functions.
#define CASEMENT_LOG_AT(level, object, ...)                                                                  \
    do {                                                                                                     \
        if (::utils::CLogCenter::logEnabled(level))                                                          \
            ::utils::CLogCenter::write(level, object, __PRETTY_FUNCTION__,                                   \
                                       ::utils::detail::formatLine(__VA_ARGS__));                            \
    } while (0)
#define TLOG_DEBUG(...) CASEMENT_LOG_AT(::utils::LOG_LEVEL_DEBUG, this, __VA_ARGS__)
#define TLOG_INFO(...) CASEMENT_LOG_AT(::utils::LOG_LEVEL_INFO, this, __VA_ARGS__)
#define TLOG_ERROR(...) CASEMENT_LOG_AT(::utils::LOG_LEVEL_ERROR, this, __VA_ARGS__)
#define TLOG_INFO_S(...) CASEMENT_LOG_AT(::utils::LOG_LEVEL_INFO, nullptr, __VA_ARGS__)
#define TLOG_ERROR_S(...) CASEMENT_LOG_AT(::utils::LOG_LEVEL_ERROR, nullptr, __VA_ARGS__)
// A line whose text stands alone, without the object and method prefix.
#define TLOG_INFO_BARE(...)                                                                                  \
    do {                                                                                                     \
        if (::utils::CLogCenter::logEnabled(::utils::LOG_LEVEL_INFO))                                        \
            ::utils::CLogCenter::writeBare(::utils::LOG_LEVEL_INFO,                                          \
                                           ::utils::detail::formatLine(__VA_ARGS__));                        \
    } while (0)

#define DBG_FILE(category, ...)                                                                              \
    do {                                                                                                     \
        if (::utils::CLogCenter::fileLogEnabled(category))                                                   \
            ::utils::CLogCenter::writeDbgFile(category, ::utils::detail::formatPrintf(__VA_ARGS__));         \
    } while (0)
