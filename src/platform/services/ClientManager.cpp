/*
 * Starts an external client and tracks it by process id, with its path, version and login choice
 * kept in the user settings under m_tag. startClient reads the path and login choice, launches the
 * program and records m_pid, which isRunning then checks. The strategy functions at the end keep a
 * separate choice under a key of their own.
 */
#include "platform/services/ClientManager.h"

#include "platform/services/UserConfig.h"
#include "platform/services/UserSettings.h"
#include "platform/utils/AppDir.h"
#include "platform/utils/Log.h"
#include "platform/utils/Process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>

namespace TC {

namespace {

const int kProgramPathDefault = 3;
const char* const kLoginArgument = "--show-login";

} // namespace

std::string CClientManagerBase::getDefaultProgramPath(int kind)
{
    if (kind != kProgramPathDefault)
        return std::string();
    QDir parent(utils::getAppDir());
    parent.cdUp();
    // With the application in /a/bin, an install directory of x and the tag t, this gives /a/x/t:
    // one level up, then down again.
    return QDir::cleanPath(parent.filePath(getInstallDir() + QLatin1Char('/') + m_tag)).toStdString();
}

void CClientManagerBase::setProgramPath(const QString& path)
{
    userSettings().clientProgramPath.setValue(m_tag, path);
}

QString CClientManagerBase::getProgramPath()
{
    const QString path = userSettings().clientProgramPath.value(m_tag);
    return path.isEmpty() ? QString::fromStdString(getDefaultProgramPath(kProgramPathDefault)) : path;
}

void CClientManagerBase::setShowLoginWindow(bool show)
{
    userSettings().clientShowLogin.setValue(m_tag, show);
}

int CClientManagerBase::isShowLoginWindow()
{
    return userSettings().clientShowLogin.value(m_tag) ? 1 : 0;
}

void CClientManagerBase::setVersion(const QString& version)
{
    userSettings().clientVersion.setValue(m_tag, version);
}

QString CClientManagerBase::getVersion()
{
    return userSettings().clientVersion.value(m_tag);
}

bool CClientManagerBase::isRunning()
{
    // Signal 0 delivers nothing; it only tests whether the process can be signalled.
    if (m_pid <= 0 || ::kill(pid_t(m_pid), 0) != 0)
        return false;
    // A client that ended but was not yet reaped by its new parent is not running.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(m_pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    // The state letter follows the program name, which stands in parentheses and may itself hold
    // one, so the last is sought. In "42 (a) b) Z 1" that is index 8, and index 10 holds Z: not
    // running.
    const int end = line.lastIndexOf(')');
    return end < 0 || line.mid(end + 2, 1) != "Z";
}

void CClientManagerBase::startClient()
{
    const QString program = getProgramPath();
    QStringList arguments;
    if (isShowLoginWindow() == 1)
        arguments << QLatin1String(kLoginArgument);
    qint64 pid = 0;
    TLOG_INFO_S("Start the client %1% %2%", program, arguments.join(' '));
    // m_pid changes only on success, so a failed start leaves the earlier process tracked.
    if (utils::startProcess(program, arguments, QFileInfo(program).absolutePath(), &pid))
        m_pid = pid;
}

bool CMultiClientManager::isStartStrategyWithTradeClient()
{
    // The user's choice in the strategy settings dialog; until there is one, the profile's default.
    const CUserSettings& s = userSettings();
    // The inner stored value is merely the fallback handed to the outer lookup, so an explicit
    // choice of false still wins over a default of true.
    return s.clientStartWithTradeClient
        .stored(QStringLiteral("strategy"), s.startStrategyWithTradeClient.stored())
        .toBool();
}

void CMultiClientManager::setStartStrategyWithTradeClient(bool on)
{
    userSettings().clientStartWithTradeClient.setValue(QStringLiteral("strategy"), on);
}

} // namespace TC
