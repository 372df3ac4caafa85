#include "platform/services/ProxyClient.h"

#include "platform/services/Environment.h"
#include "platform/services/ServiceWorker.h"
#include "platform/utils/Log.h"
#include "platform/utils/Singleton.h"

#include <QDir>
#include <QLockFile>

namespace TC {

namespace {
const char* const kLockFileName = "casement.lock";
} // namespace

bool isProxyLoginSuccess(EProxyConnectionStatus status)
{
    return status == PROXY_STATUS_LOGIN_SUCCESS;
}

bool isProxyLoginFail(EProxyConnectionStatus status)
{
    return status == PROXY_STATUS_LOGIN_FAILED || status == PROXY_STATUS_RECONNECT_FAILED;
}

CProxyClient::CProxyClient() : m_worker(std::make_unique<CServiceWorker>())
{
    qRegisterMetaType<TC::EProxyConnectionStatus>("TC::EProxyConnectionStatus");
}

CProxyClient::~CProxyClient()
{
    m_worker.reset(); // joins the thread before the signals go
}

void CProxyClient::connectAtStart()
{
    raiseLoginStatus(PROXY_STATUS_CONNECTING, QStringLiteral("正在连接"));
    raiseLoginStatus(PROXY_STATUS_LOGIN_SUCCESS, QStringLiteral("已连接"));
}

void CProxyClient::raiseLoginStatus(EProxyConnectionStatus status, const QString& text)
{
    m_worker->post([this, status, text] {
        m_status = status;
        TLOG_INFO("Login proxy status %1%: %2%", int(status), text);
        Q_EMIT sig_loginStatus(status, text);
    });
}

void CProxyClient::runOnWorker(std::function<void()> job)
{
    m_worker->post(std::move(job));
}

void CProxyClient::drain()
{
    m_worker->drain();
}

bool CProxyClient::lockDupLogin(QString* error)
{
    if (isDupLoginLocked())
        return true;
    auto lock = std::make_unique<QLockFile>(QDir(getVroAppDataDir()).filePath(kLockFileName));
    // Staleness is judged by the owner's pid alone: a live owner keeps its lock however old.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return true;
    }
    if (error) {
        qint64 pid = 0;
        QString host, app;
        lock->getLockInfo(&pid, &host, &app);
        *error = lock->error() == QLockFile::LockFailedError
                     ? QStringLiteral("本数据目录已有终端在运行 (进程 %1)。").arg(pid)
                     : QStringLiteral("无法在数据目录建立登录锁。");
    }
    return false;
}

void CProxyClient::unlockDupLogin()
{
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
}

bool CProxyClient::isDupLoginLocked() const
{
    return m_lock && m_lock->isLocked();
}

void CProxyClient::stop()
{
    TLOG_INFO("QUIT : login proxy stop.");
    m_status = PROXY_STATUS_DISCONNECTED;
}

EProxyConnectionStatus CProxyClient::getProxyLoginStatus()
{
    return getProxyClient()->m_status;
}

void CProxyClient::setPasswordDays(int expireDays, int warnDays)
{
    m_expireDays = expireDays;
    m_warnDays = warnDays;
}

CProxyClient* getProxyClient()
{
    return utils::CSingletonT<CProxyClient>::instance();
}

} // namespace TC
