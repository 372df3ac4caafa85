#pragma once
// The in-process trade, quote and assist services, answering from the profile.
// Log-in results are reported from a worker thread, as a real service does.

#include "platform/data/Records.h"
#include "platform/utils/Singleton.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <boost/signals2.hpp>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace ttservice {

enum ELoginStatus
{
    LOGIN_STATUS_NONE = 0,
    LOGIN_STATUS_LOGGING = 1,
    LOGIN_STATUS_READY = 2,
    LOGIN_STATUS_FAILED = 3,
};
bool isLoginStatusReady(int status);

} // namespace ttservice

namespace TC {

class CTradeClient : public QObject
{
    Q_OBJECT
public:
    static CTradeClient* instance();
    ~CTradeClient() override;

    // Starts logging the account in; the result comes from a worker thread.
    static void loginAccount(const ttservice::CAccountInfoPtr& account);
    // Thread-safe.
    static int getLoginStatus(const std::string& accountKey);
    static void clearAccountsLoginStatus();
    using PlaceCommandsFunc = std::function<int(const std::vector<ttservice::COrderCommandPtr>&)>;
    static void setAsyncPlaceCommandsFunc(PlaceCommandsFunc func);
    static PlaceCommandsFunc asyncPlaceCommandsFunc();

    // Raised on the worker thread.
    boost::signals2::signal<void(const ttservice::CAccountInfoPtr&)> accountChanged;
    boost::signals2::signal<void(const ttservice::CAccountInfoPtr&)> accountAssetChanged;
    boost::signals2::signal<void(const ttservice::CAccountInfo&, int)> loginStatusChanged;
    boost::signals2::signal<void()> loginRequested;

    // Makes the service report an account change from its worker thread.
    void notifyAccountChanged(const ttservice::CAccountInfoPtr& account);
    // Waits until the worker has reported everything queued so far (tests, shutdown).
    void drain();

Q_SIGNALS:
    void sigLoginStatus(ttservice::CAccountInfo account, int status);

private:
    CTradeClient();
    void post(std::function<void()> job);
    void run();

    mutable QMutex m_mutex;
    std::map<std::string, int> m_status;
    PlaceCommandsFunc m_place;
    std::vector<std::function<void()>> m_jobs;
    QWaitCondition* m_wake = nullptr;
    QWaitCondition* m_idle = nullptr;
    bool m_stop = false;
    bool m_busy = false;
    std::thread m_worker;
    friend class utils::CSingletonT<CTradeClient>;
};

} // namespace TC
