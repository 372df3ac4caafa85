#pragma once
// The in-process trade, quote and assist services, answering from the profile.
// Log-in results are reported from a worker thread, as a real service does.

#include "platform/data/Records.h"
#include "platform/services/Bson.h"
#include "platform/utils/Export.h"
#include "platform/utils/Singleton.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <atomic>
#include <boost/signals2.hpp>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ttservice {

enum ELoginStatus
{
    LOGIN_STATUS_NONE = 0,
    LOGIN_STATUS_LOGGING = 1,
    LOGIN_STATUS_READY = 2,
    LOGIN_STATUS_FAILED = 3,
};
CASEMENT_PLATFORM_EXPORT bool isLoginStatusReady(int status);

// Options of an entrust request; a cancel passes NONE.
enum EEntrustOption : int
{
    ENTRUST_OPTION_NONE = -1,
};

// Where and when the user last logged in, for the first-show notice.
struct CLastLoginInfo
{
    QString time;
    QString ip;
    QString mac;
    // The last session ended in a restart: the reserved message is shown again.
    bool restart = false;
    // The reserved message: headline, the time it was left, and its text.
    std::string messages[3];
};
using CLastLoginInfoPtr = boost::shared_ptr<CLastLoginInfo>;

class COperateDataReq;

} // namespace ttservice

namespace utils {

// The outcome of a request to a service: code 0 is success.
class TTError
{
public:
    explicit TTError(int code = 0, QString message = QString()) : m_code(code), m_message(std::move(message))
    {}
    bool isSuccess() const { return m_code == 0; }
    QString getMessage() const { return m_message; }

private:
    int m_code;
    QString m_message;
};

} // namespace utils

namespace TC {

class CServiceWorker;

class CASEMENT_PLATFORM_EXPORT CTradeClient : public QObject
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
    // Every account should log in again: raised each time the login proxy becomes connected
    // (at start, and back after a failure or a kick-out).
    boost::signals2::signal<void()> loginRequested;
    // The trading server pushed a tip of a command group (title, text); the command-group tip
    // manager shows it once initialised.
    boost::signals2::signal<void(const QString&, const QString&)> commandGroupTip;

    // Raised when the quote settings change, and when the restart settings on the server change.
    boost::signals2::signal<void()> quoteSettingChanged;
    boost::signals2::signal<void()> resetTimeChanged;

    // Makes the service report an account change from its worker thread.
    void notifyAccountChanged(const ttservice::CAccountInfoPtr& account);
    // Waits until the worker has reported everything queued so far (tests, shutdown).
    void drain();

    // Requests with no back end: each is written to the log and kept in requests().
    static void cancelOrder(const ttservice::COrderDetailPtr& order, ttservice::EEntrustOption option);
    static void refreshData();
    // Stops an order that an order service runs (a model order, a memory order).
    static void cancelServiceOrder(const QString& service, const QString& orderKey);
    // Asks to change the user's password; the callback runs once, on the worker thread, with the
    // outcome, no data and an empty reply document. Neither password is written anywhere.
    using PasswordCallback = std::function<void(const utils::TTError&,
                                                const boost::shared_ptr<ttservice::IData>&, const bson::bo&)>;
    static void changeUserPassword(const std::string& user, const std::string& oldPassword,
                                   const std::string& newPassword, PasswordCallback callback, bool, int);
    QStringList requests() const;
    // Writes how many requests and pushes the service handled this session.
    void printPushStatics() const;

    // Runs `job` on the service's worker thread, as one of its own jobs.
    void runOnWorker(std::function<void()> job) { post(std::move(job)); }
    // Stores data on the trading server; with no back end the request is logged and kept.
    virtual void operateData(const boost::shared_ptr<ttservice::COperateDataReq>& request,
                             const std::function<void(int)>& onResult, int flags);
    std::vector<boost::shared_ptr<ttservice::COperateDataReq>> operatedData() const;

    // Commands of the profile's samples: by key (null when unknown), and by group as a map by command id.
    static ttservice::COrderCommandPtr getCommandByKey(const std::string& key);
    static std::map<int, ttservice::COrderCommandPtr> getCommandsByGroupID(int groupId);
    static ttservice::CLastLoginInfoPtr getLastLoginInfoPtr();

Q_SIGNALS:
    void sigLoginStatus(ttservice::CAccountInfo account, int status);
    void sigPopTradeError(int code, const QString& title, QString text, int level);
    // A refresh asked with refreshData() has ended (raised on the worker thread).
    void sigRefreshDataFinished();
    // The administrator forced the user out; the trading server ends the session.
    void sigPushKickUser(std::string text);
    void sigForceQuit(QString text);
    // Display settings the order-entry panels follow: stock unit, common radio, panel form.
    void sigStockUnitChange();
    void sigChangeCommonRadio();
    void sigChangePanelUI();
    // A tendered bond moved to another state of its allocation or execution ("AllocationLocked",
    // "ExecutionDealFinished", ...); `amount` is the figure that came with it, as text.
    void sigBondTenderState(QString code, QString state, QString amount);

private:
    CTradeClient();
    void post(std::function<void()> job);
    void setStatus(const std::string& key, int status);
    void record(const QString& request);

    mutable QMutex m_mutex;
    std::map<std::string, int> m_status;
    PlaceCommandsFunc m_place;
    QStringList m_requests;
    std::vector<boost::shared_ptr<ttservice::COperateDataReq>> m_operated;
    std::unique_ptr<CServiceWorker> m_worker;
    // The proxy is not connected (so at first, too); set on the proxy's thread.
    std::atomic<bool> m_proxyLost{true};
    friend class utils::CSingletonT<CTradeClient>;
};

} // namespace TC
