/*
 * Turns Qt's warnings into failures of the running test and gives tests their shared helpers. The
 * handler puts each message above info level into one of three outcomes: allowed by a fixed list,
 * used up by an expectation, or unexpected and failed at once. The lists behind this are
 * process-wide and guarded by one mutex. Expectations must be registered before the warning comes,
 * and checkExpectedWarnings then reports those left over. LogCapture listens to the program's own
 * log through a sink, apart from Qt's messages.
 */
#include "support/Fixture.h"

#include "platform/services/ServiceEvents.h"
#include "platform/utils/Clock.h"
#include "platform/utils/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMutex>
#include <QThread>

#include <cstdio>

namespace casement::test {

namespace {

// What the platform plug-ins and the offscreen platform say of themselves.
const char* const kAllowedWarnings[] = {
    "This plugin does not support",
    "QStandardPaths: XDG_RUNTIME_DIR",
    "propagateSizeHints",
    "Unable to set geometry",
    "QXcbConnection: XCB error",
    "qt.qpa.xcb",
    "Could not find the window manager",
};

QMutex g_mutex;
QStringList g_allowed;
QStringList g_expected;
QStringList g_unexpected;

bool allowed(const QString& text)
{
    for (const char* a : kAllowedWarnings)
        if (text.contains(QLatin1String(a)))
            return true;
    return false;
}

void handler(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtDebugMsg || type == QtInfoMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return;
    }
    // Qt calls the handler on whichever thread logs, so the lists are touched only under this
    // lock.
    QMutexLocker lock(&g_mutex);
    if (allowed(text)) {
        g_allowed << text;
        return;
    }
    // One expectation covers one warning: it is removed on the first match, so a second equal
    // warning fails the test unless it was expected twice.
    for (int i = 0; i < g_expected.size(); ++i) {
        if (text.contains(g_expected[i])) {
            g_expected.removeAt(i);
            g_allowed << text;
            return;
        }
    }
    g_unexpected << text;
    std::fprintf(stderr, "Qt warning: %s\n", qPrintable(text));
    ADD_FAILURE() << "Qt warning: " << text.toStdString();
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

void installMessageHandler()
{
    qInstallMessageHandler(handler);
}

void prepareApplication()
{
    QCoreApplication::setOrganizationName("Casement");
    QCoreApplication::setApplicationName("casement-tests");
    // The shell's start connects no live service here; a test that wants them says so.
    TC::setServicesStartEnabled(false);
}

int finish(int result)
{
    return result;
}

void checkExpectedWarnings()
{
    QMutexLocker lock(&g_mutex);
    for (const QString& text : g_expected)
        ADD_FAILURE() << "expected warning not seen: " << text.toStdString();
    // Cleared after reporting, so that a missed expectation does not fail the next test too.
    g_expected.clear();
}

QStringList takeAllowedWarnings()
{
    QMutexLocker lock(&g_mutex);
    QStringList out = g_allowed;
    g_allowed.clear();
    return out;
}

QStringList unexpectedWarnings()
{
    QMutexLocker lock(&g_mutex);
    return g_unexpected;
}

void expectWarning(const QString& text)
{
    QMutexLocker lock(&g_mutex);
    g_expected << text;
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before any event is processed, so one that already holds returns
    // true without running the event loop.
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

QString sourcePath(const QString& relative)
{
    return QDir(CASEMENT_SOURCE_DIR).filePath(relative);
}

LogCapture::LogCapture() : m_lines(std::make_shared<QStringList>())
{
    // The sink holds the list and the mutex by shared pointer and not through `this`, so its
    // copies keep both alive by themselves.
    auto lines = m_lines;
    auto mutex = std::make_shared<QMutex>();
    m_sink =
        utils::CLogCenter::addSink([lines, mutex](int, const std::string& logger, const std::string& line) {
            QMutexLocker lock(mutex.get());
            lines->append(QString::fromStdString(logger + " " + line));
        });
}

LogCapture::LogCapture(int level) : LogCapture()
{
    m_previousLevel = utils::CLogCenter::level();
    utils::CLogCenter::setLevel(level);
}

LogCapture::~LogCapture()
{
    utils::CLogCenter::removeSink(m_sink);
    // A previous level of -1 means that the capture never changed the level, so there is nothing
    // to put back.
    if (m_previousLevel >= 0)
        utils::CLogCenter::setLevel(m_previousLevel);
}

QStringList LogCapture::lines() const
{
    return *m_lines;
}

bool LogCapture::contains(const QString& text) const
{
    for (const QString& line : *m_lines)
        if (line.contains(text))
            return true;
    return false;
}

QJsonObject scriptedEvent(double after, const char* service, const char* raise, QJsonObject args)
{
    args["after"] = after;
    args["service"] = service;
    args["raise"] = raise;
    return args;
}

} // namespace casement::test
