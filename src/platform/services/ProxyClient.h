#pragma once
// The login proxy: the user's connection state, kick-out and forced quit, the
// stored password, and the duplicate-login lock of the data folder (one
// terminal per data folder).

#include "platform/utils/Export.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QLockFile;

namespace TC {

class CServiceWorker;

enum EProxyConnectionStatus
{
    PROXY_STATUS_DISCONNECTED = 0,
    PROXY_STATUS_CONNECTING = 1,
    PROXY_STATUS_LOGIN_SUCCESS = 2,
    PROXY_STATUS_LOGIN_FAILED = 3,
    PROXY_STATUS_RECONNECT_FAILED = 4,
};
CASEMENT_PLATFORM_EXPORT bool isProxyLoginSuccess(EProxyConnectionStatus status);
CASEMENT_PLATFORM_EXPORT bool isProxyLoginFail(EProxyConnectionStatus status);

class CASEMENT_PLATFORM_EXPORT CProxyClient : public QObject
{
    Q_OBJECT
public:
    CProxyClient();
    ~CProxyClient() override;

    // Takes the duplicate-login lock in the data folder. False, with a reason,
    // while another terminal holds it; a lock left by a process that is gone
    // does not count.
    bool lockDupLogin(QString* error = nullptr);
    // Releases the lock (before a restart); lockDupLogin may take it again.
    void unlockDupLogin();
    bool isDupLoginLocked() const;
    // Ends the connection; the status becomes disconnected.
    void stop();
    // Connects, as the proxy does once the user has logged in (at start, and when the user logs
    // in again after a kick-out): connecting, then connected, each raised from its own thread.
    void connectAtStart();
    // Reports a new connection state from the proxy's thread (a back end's push).
    void raiseLoginStatus(EProxyConnectionStatus status, const QString& text);
    // The user logged in elsewhere: the proxy's session ends (disconnected), then it says why.
    // Logging in again connects it anew.
    void kickOut(const QString& text);
    // Runs `job` on the proxy's thread.
    void runOnWorker(std::function<void()> job);
    // Waits until the proxy's thread has run everything posted so far (tests, shutdown).
    void drain();

    static EProxyConnectionStatus getProxyLoginStatus();

    // The stored password, as the password dialog encrypts it.
    QString password() const { return m_password; }
    void setPassword(const QString& password) { m_password = password; }
    // Days until the password expires, and from how many days before it the user is warned.
    int passwordExpireDays() const { return m_expireDays; }
    int passwordWarnDays() const { return m_warnDays; }
    void setPasswordDays(int expireDays, int warnDays);
    // The rule new passwords must follow, as the proxy numbers it (0: the default rule).
    int passwordRule() const { return m_rule; }

Q_SIGNALS:
    void sig_loginStatus(TC::EProxyConnectionStatus status, QString text);
    void sig_kickedOut(QString text);
    void sig_forceQuit(QString text);

private:
    std::atomic<EProxyConnectionStatus> m_status{PROXY_STATUS_DISCONNECTED};
    std::unique_ptr<QLockFile> m_lock;
    QString m_password;
    int m_expireDays = 0;
    int m_warnDays = 0;
    int m_rule = 0;
    std::unique_ptr<CServiceWorker> m_worker;
};

CASEMENT_PLATFORM_EXPORT CProxyClient* getProxyClient();

} // namespace TC

Q_DECLARE_METATYPE(TC::EProxyConnectionStatus)
