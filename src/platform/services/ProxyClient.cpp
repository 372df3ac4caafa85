#include "platform/services/ProxyClient.h"

#include "platform/services/Environment.h"
#include "platform/services/ServiceWorker.h"
#include "platform/utils/Log.h"
#include "platform/utils/Singleton.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace TC {

namespace {

const char* const kLockFileName = "casement.lock";
// A lock file that names no owner may be one that another start is writing this moment;
// it counts as stale once it has been left so for this long.
constexpr int kUnnamedLockGraceSeconds = 5;

// Serialises the judging and removing of a stale lock between starts on one folder (an
// advisory lock on the folder itself), so that no start removes a lock another has just taken.
class CStaleLockGuard
{
public:
    explicit CStaleLockGuard(const QString& folder)
        : m_fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (m_fd >= 0 && ::flock(m_fd, LOCK_EX) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~CStaleLockGuard()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CStaleLockGuard(const CStaleLockGuard&) = delete;
    CStaleLockGuard& operator=(const CStaleLockGuard&) = delete;
    bool held() const { return m_fd >= 0; }

private:
    int m_fd;
};

// Removes a lock that names no running owner: a folder of that name (moved aside, with
// what it holds), a link, or a file that names no process. A lock that names a process
// is judged by QLockFile itself, which takes it when that process is gone.
bool removeUnnamedLock(QLockFile& lock, const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink()) {
        const QString aside = QStringLiteral("%1.stale-%2")
                                  .arg(path, QDateTime::currentDateTime().toString("yyyyMMdd-hhmmss-zzz"));
        TLOG_ERROR_S("The login lock %1% is a folder; moved aside as %2%.", path, aside);
        return QDir().rename(path, aside);
    }
    qint64 pid = 0;
    QString host, app;
    if (!info.isSymLink() && lock.getLockInfo(&pid, &host, &app) && pid > 0)
        return false;
    if (!info.isSymLink() &&
        qAbs(info.lastModified().secsTo(QDateTime::currentDateTime())) < kUnnamedLockGraceSeconds)
        return false;
    TLOG_ERROR_S("The login lock %1% names no running owner; removed.", path);
    return QFile::remove(path);
}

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

void CProxyClient::kickOut(const QString& text)
{
    raiseLoginStatus(PROXY_STATUS_DISCONNECTED, text);
    m_worker->post([this, text] { Q_EMIT sig_kickedOut(text); });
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
    const QString path = QDir(getVroAppDataDir()).filePath(kLockFileName);
    auto lock = std::make_unique<QLockFile>(path);
    // Staleness is judged by the owner's pid alone: a live owner keeps its lock however old.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return true;
    }
    if (lock->error() == QLockFile::LockFailedError) {
        const CStaleLockGuard guard(getVroAppDataDir());
        if (guard.held() && removeUnnamedLock(*lock, path) && lock->tryLock(0)) {
            m_lock = std::move(lock);
            return true;
        }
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
    if (m_lock && m_lock->isLocked())
        TLOG_INFO("QUIT : login lock released.");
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
