#include "platform/services/TradeClient.h"

#include "platform/data/RiskRecords.h"
#include "platform/services/Environment.h"
#include "platform/services/ProxyClient.h"
#include "platform/services/SampleRecords.h"
#include "platform/services/ServiceWorker.h"
#include "platform/services/UserConfig.h"
#include "platform/services/UserSettings.h"
#include "platform/utils/Clock.h"
#include "platform/utils/Log.h"

#include <QMutexLocker>

#include <mongo/bson/bson.h>

namespace ttservice {

bool isLoginStatusReady(int status)
{
    return status == LOGIN_STATUS_READY;
}

} // namespace ttservice

namespace TC {

namespace {
// Requests kept for tests and the diagnostics; older ones are dropped.
constexpr int kMaxRequests = 500;
} // namespace

CTradeClient* CTradeClient::instance()
{
    CTradeClient* client = utils::CSingletonT<CTradeClient>::instance();
    // Some callers reach the service through the manual singleton; both give this object.
    if (!utils::CManualSingletonT<CTradeClient>::instance())
        utils::CManualSingletonT<CTradeClient>::setInstance(client);
    return client;
}

CTradeClient::CTradeClient() : m_worker(std::make_unique<CServiceWorker>())
{
    qRegisterMetaType<ttservice::CAccountInfo>("ttservice::CAccountInfo");
    // The trading session runs through the login proxy. Until it is connected, or when it fails
    // or its session ends (a kick-out), the accounts' log-ins count for nothing, and the shell
    // drops what the panels showed once it connects; so each time the proxy becomes connected,
    // the service asks for every account to log in again.
    // The request goes by the GUI thread's queue, behind the shell's handling of the failure,
    // so that forgetting never comes after the new log-ins.
    connect(
        getProxyClient(), &CProxyClient::sig_loginStatus, this,
        [this](EProxyConnectionStatus status, QString) {
            if (isProxyLoginFail(status) || status == PROXY_STATUS_DISCONNECTED) {
                m_proxyLost = true;
                return;
            }
            if (!isProxyLoginSuccess(status) || !m_proxyLost.exchange(false))
                return;
            QMetaObject::invokeMethod(
                this, [this] { post([this] { loginRequested(); }); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

CTradeClient::~CTradeClient()
{
    m_worker.reset(); // joins the worker before the signals go
    if (utils::CManualSingletonT<CTradeClient>::instance() == this)
        utils::CManualSingletonT<CTradeClient>::setInstance(nullptr);
}

void CTradeClient::post(std::function<void()> job)
{
    m_worker->post(std::move(job));
}

void CTradeClient::drain()
{
    m_worker->drain();
}

void CTradeClient::setStatus(const std::string& key, int status)
{
    QMutexLocker lock(&m_mutex);
    m_status[key] = status;
}

void CTradeClient::loginAccount(const ttservice::CAccountInfoPtr& account)
{
    if (!account)
        return;
    CTradeClient* self = instance();
    const std::string key = account->getKey();
    self->setStatus(key, ttservice::LOGIN_STATUS_LOGGING);
    self->record(QStringLiteral("login %1").arg(QString::fromStdString(key)));
    // The copy travels to the worker, so the caller may drop its pointer at once.
    const ttservice::CAccountInfo copy = *account;
    self->post([self, copy] {
        self->setStatus(copy.getKey(), ttservice::LOGIN_STATUS_READY);
        Q_EMIT self->sigLoginStatus(copy, ttservice::LOGIN_STATUS_READY);
        // A logged-in account comes with its record refreshed, as the service reports it.
        self->accountChanged(boost::make_shared<ttservice::CAccountInfo>(copy));
    });
}

int CTradeClient::getLoginStatus(const std::string& accountKey)
{
    CTradeClient* self = instance();
    QMutexLocker lock(&self->m_mutex);
    const auto it = self->m_status.find(accountKey);
    return it == self->m_status.end() ? ttservice::LOGIN_STATUS_NONE : it->second;
}

void CTradeClient::clearAccountsLoginStatus()
{
    CTradeClient* self = instance();
    QMutexLocker lock(&self->m_mutex);
    self->m_status.clear();
}

void CTradeClient::setAsyncPlaceCommandsFunc(PlaceCommandsFunc func)
{
    CTradeClient* self = instance();
    QMutexLocker lock(&self->m_mutex);
    self->m_place = std::move(func);
}

CTradeClient::PlaceCommandsFunc CTradeClient::asyncPlaceCommandsFunc()
{
    CTradeClient* self = instance();
    QMutexLocker lock(&self->m_mutex);
    return self->m_place;
}

void CTradeClient::notifyAccountChanged(const ttservice::CAccountInfoPtr& account)
{
    post([this, account] { accountChanged(account); });
}

void CTradeClient::record(const QString& request)
{
    TLOG_INFO("Trade request: %1%", request);
    QMutexLocker lock(&m_mutex);
    m_requests << request;
    if (m_requests.size() > kMaxRequests)
        m_requests.removeFirst();
}

void CTradeClient::operateData(const boost::shared_ptr<ttservice::COperateDataReq>& request,
                               const std::function<void(int)>&, int)
{
    if (!request)
        return;
    record(QStringLiteral("operateData %1").arg(QString::fromStdString(request->toString())));
    QMutexLocker lock(&m_mutex);
    m_operated.push_back(request);
}

std::vector<boost::shared_ptr<ttservice::COperateDataReq>> CTradeClient::operatedData() const
{
    QMutexLocker lock(&m_mutex);
    return m_operated;
}

void CTradeClient::printPushStatics() const
{
    QMutexLocker lock(&m_mutex);
    TLOG_INFO("Trade service statistics: %1% request(s) kept, %2% account(s) known.", m_requests.size(),
              m_status.size());
}

QStringList CTradeClient::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

void CTradeClient::cancelOrder(const ttservice::COrderDetailPtr& order, ttservice::EEntrustOption option)
{
    if (!order)
        return;
    instance()->record(
        QStringLiteral("cancel %1 option %2").arg(QString::fromStdString(order->getKey())).arg(option));
    // The user who confirmed a cancel learns where it went, and why the order stands as it was.
    getMsgService()->showMsg(
        QStringLiteral("委托 %1 的撤单请求已交给交易服务；本终端未连接交易后台，委托状态不变。")
            .arg(QString::fromStdString(order->getKey())));
}

void CTradeClient::cancelServiceOrder(const QString& service, const QString& orderKey)
{
    instance()->record(QStringLiteral("cancel %1 %2").arg(service, orderKey));
}

void CTradeClient::refreshData()
{
    CTradeClient* client = instance();
    client->record(QStringLiteral("refresh"));
    client->post([client] { Q_EMIT client->sigRefreshDataFinished(); });
}

void CTradeClient::changeUserPassword(const std::string& user, const std::string& oldPassword,
                                      const std::string& newPassword, PasswordCallback callback, bool, int)
{
    CTradeClient* client = instance();
    client->record(QStringLiteral("change password of %1").arg(QString::fromStdString(user)));
    // Without a back end the profile's hash decides; the answer comes from the worker as a real one would.
    const bool known = getUserConfig()->checkPassword(QString::fromStdString(oldPassword));
    const bool usable = !newPassword.empty() && newPassword != oldPassword;
    client->post([callback = std::move(callback), known, usable] {
        if (!callback)
            return;
        const utils::TTError error = !known ? utils::TTError(1, QStringLiteral("原密码错误"))
                                     : !usable ? utils::TTError(2, QStringLiteral("新密码不可与原密码相同"))
                                               : utils::TTError();
        callback(error, boost::shared_ptr<ttservice::IData>(), bson::bo());
    });
}

ttservice::COrderCommandPtr CTradeClient::getCommandByKey(const std::string& key)
{
    for (const QVariantMap& record : getUserConfig()->sampleRecords("commands")) {
        ttservice::COrderCommandPtr command = commandFromRecord(record);
        if (command->getKey() == key)
            return command;
    }
    return ttservice::COrderCommandPtr();
}

std::map<int, ttservice::COrderCommandPtr> CTradeClient::getCommandsByGroupID(int groupId)
{
    std::map<int, ttservice::COrderCommandPtr> out;
    for (const QVariantMap& record : getUserConfig()->sampleRecords("commands"))
        if (record.value("groupId").toInt() == groupId) {
            ttservice::COrderCommandPtr command = commandFromRecord(record);
            out[command->commandId] = command;
        }
    return out;
}

ttservice::CLastLoginInfoPtr CTradeClient::getLastLoginInfoPtr()
{
    const QVariantMap last = userSettings().lastLogin.fromProfile().toMap();
    if (last.isEmpty())
        return ttservice::CLastLoginInfoPtr();
    auto info = boost::make_shared<ttservice::CLastLoginInfo>();
    info->time = last.value("time").toString();
    info->ip = last.value("ip").toString();
    info->mac = last.value("mac").toString();
    info->restart = last.value("restart").toBool();
    const QStringList messages = last.value("messages").toStringList();
    for (int i = 0; i < 3 && i < messages.size(); ++i)
        info->messages[i] = messages[i].toStdString();
    return info;
}

} // namespace TC
