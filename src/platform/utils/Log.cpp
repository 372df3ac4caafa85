/*
 * Sends log lines to log4cxx and to registered sinks, with one process-wide state behind the
 * static methods. The level and category tests are made by the caller, normally through the
 * macros, before the text is built; the write methods do not repeat them. All three write methods
 * end in dispatch, which sets up a console appender if configure() has not run. configure() then
 * replaces that appender with two rolling files.
 */
#include "platform/utils/Log.h"

#include "platform/utils/BoundedFile.h"

#include <QDir>
#include <QMutex>

#include <log4cxx/basicconfigurator.h>
#include <log4cxx/consoleappender.h>
#include <log4cxx/logger.h>
#include <log4cxx/patternlayout.h>
#include <log4cxx/rolling/rollingfileappender.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <set>

namespace utils {

namespace {

struct LogState
{
    std::atomic<int> level{LOG_LEVEL_INFO};
    QMutex mutex; // guards categories and sinks, which other threads may read
    std::set<int> categories;
    std::map<int, CLogCenter::Sink> sinks;
    int nextSink = 1;
    bool configured = false;
};

LogState& state()
{
    // Built on first use, so logging from another file's static initialiser finds it ready.
    static LogState s;
    return s;
}

log4cxx::LevelPtr toLevel(int level)
{
    // Values between the named levels fall to the lower one: 30000 becomes info, 40000 becomes
    // error.
    if (level >= LOG_LEVEL_ERROR)
        return log4cxx::Level::getError();
    if (level >= LOG_LEVEL_INFO)
        return log4cxx::Level::getInfo();
    return log4cxx::Level::getDebug();
}

void ensureConsole()
{
    LogState& s = state();
    if (s.configured)
        return;
    s.configured = true;
    auto layout = std::make_shared<log4cxx::PatternLayout>(LOG4CXX_STR("%d{HH:mm:ss.SSS} %-5p %c %m%n"));
    auto console = std::make_shared<log4cxx::ConsoleAppender>(layout, LOG4CXX_STR("System.err"));
    // forcedLog skips the logger's own level, so this threshold is what holds info and debug lines
    // back from stderr.
    console->setThreshold(log4cxx::Level::getError()); // until configure() names the log folder
    log4cxx::Logger::getRootLogger()->addAppender(console);
    log4cxx::Logger::getRootLogger()->setLevel(log4cxx::Level::getWarn());
}

void dispatch(int level, const char* loggerName, const std::string& line)
{
    ensureConsole();
    log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger(loggerName);
    // Forced because the level was already decided by CLogCenter. The location recorded is this
    // line, not the caller's.
    logger->forcedLog(toLevel(level), line, LOG4CXX_LOCATION);
    std::map<int, CLogCenter::Sink> sinks;
    {
        QMutexLocker lock(&state().mutex);
        // Sinks run from a copy with the mutex released, so a sink may add or remove sinks without
        // a deadlock. One removed meanwhile by another thread may still get this line.
        sinks = state().sinks;
    }
    for (const auto& [id, sink] : sinks)
        sink(level, loggerName, line);
}

std::shared_ptr<log4cxx::rolling::RollingFileAppender> rollingFile(const QString& path, const char* pattern)
{
    auto layout = std::make_shared<log4cxx::PatternLayout>(LOG4CXX_STR(pattern));
    auto appender = std::make_shared<log4cxx::rolling::RollingFileAppender>();
    appender->setLayout(layout);
    appender->setFile(path.toStdString());
    appender->setMaxFileSize(LOG4CXX_STR("10MB"));
    // Five backups of 10 MB beside the live file bound each log to about 60 MB.
    appender->setMaxBackupIndex(5);
    appender->setAppend(true);
    log4cxx::helpers::Pool pool;
    // The settings above take effect only here, where the file is opened, so this call must stay
    // last.
    appender->activateOptions(pool);
    return appender;
}

} // namespace

void CLogCenter::configure(const QString& dir)
{
    LogState& s = state();
    // Keeps ensureConsole from adding the stderr appender later.
    s.configured = true;
    // The logs are opened by name: a link or special file in their place, or in place of their
    // folder, is set aside first, so that nothing is written through it.
    for (const char* name : {"casement.log", "debug.log"})
        prepareDataFile(QDir(dir).filePath(QLatin1String(name)));
    log4cxx::LoggerPtr root = log4cxx::Logger::getRootLogger();
    // Drops the early console appender, and keeps a second call from writing each line twice.
    root->removeAllAppenders();
    root->addAppender(
        rollingFile(QDir(dir).filePath("casement.log"), "%d{yyyy-MM-dd HH:mm:ss.SSS} %-5p %t %m%n"));
    root->setLevel(log4cxx::Level::getDebug());
    log4cxx::LoggerPtr dbg = log4cxx::Logger::getLogger("TTDbgFile");
    // Without this, debug-file lines would also climb to the root logger and land in casement.log.
    dbg->setAdditivity(false);
    dbg->removeAllAppenders();
    dbg->addAppender(rollingFile(QDir(dir).filePath("debug.log"), "%d{yyyy-MM-dd HH:mm:ss.SSS} %t %m%n"));
}

bool CLogCenter::logEnabled(int level)
{
    // Relaxed order is enough, as the level stands alone and no other data is published with it.
    return level >= state().level.load(std::memory_order_relaxed);
}

bool CLogCenter::fileLogEnabled(int category)
{
    QMutexLocker lock(&state().mutex);
    return state().categories.count(category) > 0;
}

void CLogCenter::setLevel(int level)
{
    state().level = level;
}

int CLogCenter::level()
{
    return state().level;
}

void CLogCenter::setFileCategoryEnabled(int category, bool on)
{
    QMutexLocker lock(&state().mutex);
    if (on)
        state().categories.insert(category);
    else
        state().categories.erase(category);
}

int CLogCenter::addSink(Sink sink)
{
    QMutexLocker lock(&state().mutex);
    // Ids start at 1 and are not reused after a removal.
    const int id = state().nextSink++;
    state().sinks[id] = std::move(sink);
    return id;
}

void CLogCenter::removeSink(int id)
{
    QMutexLocker lock(&state().mutex);
    state().sinks.erase(id);
}

void CLogCenter::write(int level, const void* object, const char* prettyFunction, const std::string& text)
{
    char address[32];
    std::snprintf(address, sizeof address, "%p", object);
    dispatch(level, "casement",
             std::string("[") + address + "] [" + qualifiedFunctionName(prettyFunction) + "] " + text);
}

void CLogCenter::writeBare(int level, const std::string& text)
{
    dispatch(level, "casement", text);
}

void CLogCenter::writeDbgFile(int category, const std::string& text)
{
    // Sinks receive these lines too, and can tell them by the logger name.
    dispatch(LOG_LEVEL_DEBUG, "TTDbgFile", "[" + std::to_string(category) + "] " + text);
}

std::string qualifiedFunctionName(const char* prettyFunction)
{
    std::string s(prettyFunction ? prettyFunction : "");
    // Cut the parameter list at the first '(' that is not part of "operator()".
    const size_t call = s.find("operator()");
    // The 10 is the length of "operator()". In "void A::operator()(int)" the search resumes past
    // it and cuts at the second parenthesis, leaving "void A::operator()".
    size_t open = call == std::string::npos ? s.find('(') : s.find('(', call + 10);
    if (open != std::string::npos)
        s.erase(open);
    // The name starts after the last blank outside template brackets.
    int depth = 0;
    // Read from the right, '>' enters a bracket and '<' leaves it. "void A<int, int>::f" thus
    // gives "A<int, int>::f", the inner blank being skipped. A name with no blank outside
    // brackets, such as a constructor's, is returned whole.
    for (size_t i = s.size(); i-- > 0;) {
        const char c = s[i];
        if (c == '>')
            ++depth;
        else if (c == '<')
            --depth;
        else if (c == ' ' && depth == 0)
            return s.substr(i + 1);
    }
    return s;
}

namespace detail {

std::string formatPrintf(const char* text, ...)
{
    va_list args;
    va_start(args, text);
    va_list copy;
    // The measuring pass uses up its argument list, so it gets a copy and the second pass keeps
    // the original.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, text, copy);
    va_end(copy);
    // A formatting error gives a negative length, and the result is then empty.
    std::string out(length > 0 ? size_t(length) : 0, '\0');
    // The size passed counts the terminating null, which lands on the string's own terminator.
    if (length > 0)
        std::vsnprintf(out.data(), out.size() + 1, text, args);
    va_end(args);
    return out;
}

} // namespace detail

} // namespace utils
