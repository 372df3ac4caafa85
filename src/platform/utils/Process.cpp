/*
 * Starts programs detached from this one and ends this process, and answers which version a
 * process name stands for. killProcesses passes the request to endProgramProcesses only when the
 * self flag is set, and otherwise logs and returns. version returns text only for a name that
 * ownProcessName accepts.
 */
#include "platform/utils/Process.h"

#include "platform/utils/Log.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <cstdlib>

namespace utils {

bool startProcess(const QString& program, const QStringList& arguments, const QString& workingDir,
                  qint64* pid)
{
    const bool started = QProcess::startDetached(program, arguments, workingDir, pid);
    if (!started)
        TLOG_ERROR_S("Could not start %1%.", program);
    return started;
}

void endProgramProcesses(int exitCode)
{
    TLOG_INFO_S("QUIT : end the program with code %1%.", exitCode);
    // With an event loop the host returns from exec() and unwinds in order.
    if (QCoreApplication::instance()) {
        // exit() only asks the event loop to stop and then returns, so callers must expect to keep
        // running; std::exit below does not return.
        QCoreApplication::exit(exitCode);
        return;
    }
    std::exit(exitCode);
}

} // namespace utils

namespace GK {

namespace {

bool ownProcessName(const QString& processName)
{
    // completeBaseName drops only the last suffix: "a.b.exe" gives "a.b".
    const QString own = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return processName == own || processName == QCoreApplication::applicationName();
}

} // namespace

QString version(const QString& processName)
{
    return ownProcessName(processName) ? QStringLiteral(CASEMENT_VERSION) : QString();
}

void killProcesses(const QString& processName, int flags, bool)
{
    if (!(flags & KILL_PROCESS_FLAG_SELF)) {
        TLOG_INFO_S("QUIT : processes of %1% are not ended by name.", processName);
        return;
    }
    TLOG_INFO_S("QUIT : end the processes of %1%: this one.", processName);
    utils::endProgramProcesses(0);
}

} // namespace GK
