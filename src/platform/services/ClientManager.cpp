#include "platform/services/ClientManager.h"

#include "platform/services/UserConfig.h"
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

QString CClientManagerBase::key(const char* name) const
{
    return QStringLiteral("clients/%1/%2").arg(m_tag, QLatin1String(name));
}

std::string CClientManagerBase::getDefaultProgramPath(int kind)
{
    if (kind != kProgramPathDefault)
        return std::string();
    QDir parent(utils::getAppDir());
    parent.cdUp();
    return QDir::cleanPath(parent.filePath(getInstallDir() + QLatin1Char('/') + m_tag)).toStdString();
}

void CClientManagerBase::setProgramPath(const QString& path)
{
    getUserConfig()->setSetting(key("programPath"), path);
}

QString CClientManagerBase::getProgramPath()
{
    const QString path = getUserConfig()->setting(key("programPath")).toString();
    return path.isEmpty() ? QString::fromStdString(getDefaultProgramPath(kProgramPathDefault)) : path;
}

void CClientManagerBase::setShowLoginWindow(bool show)
{
    getUserConfig()->setSetting(key("showLogin"), show);
}

int CClientManagerBase::isShowLoginWindow()
{
    return getUserConfig()->setting(key("showLogin"), true).toBool() ? 1 : 0;
}

void CClientManagerBase::setVersion(const QString& version)
{
    getUserConfig()->setSetting(key("version"), version);
}

QString CClientManagerBase::getVersion()
{
    return getUserConfig()->setting(key("version")).toString();
}

bool CClientManagerBase::isRunning()
{
    if (m_pid <= 0 || ::kill(pid_t(m_pid), 0) != 0)
        return false;
    // A client that ended but was not yet reaped by its new parent is not running.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(m_pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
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
    if (utils::startProcess(program, arguments, QFileInfo(program).absolutePath(), &pid))
        m_pid = pid;
}

bool CMultiClientManager::isStartStrategyWithTradeClient()
{
    // The profile's setting of the same name is the default until the user chooses.
    return getUserConfig()->setting("startStrategyWithTradeClient", false).toBool();
}

void CMultiClientManager::setStartStrategyWithTradeClient(bool on)
{
    getUserConfig()->setSetting("startStrategyWithTradeClient", on);
}

} // namespace TC
