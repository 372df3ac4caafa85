#include "platform/services/QuoteClient.h"

#include "platform/services/ClientServices.h"
#include "platform/services/ServiceWorker.h"
#include "platform/services/UserConfig.h"
#include "platform/services/UserSettings.h"
#include "platform/utils/Log.h"
#include "platform/utils/Singleton.h"

#include <QApplication>
#include <QCursor>
#include <QToolTip>

namespace TC {

namespace {

// Status of a configured server that counts as connected.
constexpr int kServerStatusConnected = 3;

// Which list of the configuration holds the server: 1 first, 2 second, 0 none.
int serverList(const CQuoterServersParam& config, const QString& server)
{
    if (config.firstServers.count(server))
        return 1;
    return config.secondServers.count(server) ? 2 : 0;
}

} // namespace

CQuoteClient::CQuoteClient() : m_worker(std::make_unique<CServiceWorker>()) {}

CQuoteClient::~CQuoteClient()
{
    m_worker.reset(); // joins the thread before the signals go
}

CQuoteClient* CQuoteClient::instance()
{
    return utils::CSingletonT<CQuoteClient>::instance();
}

int CQuoteClient::connectedLocked() const
{
    const QVariant given = userSettings().quoteServersConnected.fromProfile();
    int connected = 0;
    if (given.isValid()) {
        connected = given.toInt();
    } else {
        const CQuoterServersParam config = CQuotersConfig::getConfig();
        for (const auto* servers : {&config.firstServers, &config.secondServers})
            for (const auto& server : *servers)
                connected += server.second == kServerStatusConnected ? 1 : 0;
    }
    return qMax(0, connected - int(m_down.size()));
}

int CQuoteClient::getQuoterConnectedNum()
{
    CQuoteClient* self = instance();
    QMutexLocker lock(&self->m_stateMutex);
    return self->connectedLocked();
}

bool CQuoteClient::isServerConnected(const QString& serverKey)
{
    if (getQuoterServerStatus(serverKey) != kServerStatusConnected)
        return false;
    CQuoteClient* self = instance();
    QMutexLocker lock(&self->m_stateMutex);
    return self->m_down.count(serverKey) == 0;
}

void CQuoteClient::connectAtStart()
{
    m_worker->post([this] {
        const CQuoterServersParam config = CQuotersConfig::getConfig();
        for (const auto* servers : {&config.firstServers, &config.secondServers})
            for (const auto& server : *servers) {
                const int state =
                    server.second == kServerStatusConnected ? QUOTE_SERVER_CONNECTED : QUOTE_SERVER_LOST;
                Q_EMIT sigStatus(server.first, serverList(config, server.first), state,
                                 getQuoterConnectedNum());
            }
        TLOG_INFO("Quote client connected: %1% servers.", getQuoterConnectedNum());
        Q_EMIT sigQuoteConnectNum();
    });
}

int CQuoteClient::markServer(const QString& server, bool lost)
{
    QMutexLocker lock(&m_stateMutex);
    if (lost)
        m_down.insert(server);
    else
        m_down.erase(server);
    return connectedLocked();
}

void CQuoteClient::raiseServerStatus(const QString& server, int state)
{
    m_worker->post([this, server, state] {
        const CQuoterServersParam config = CQuotersConfig::getConfig();
        const int connected = markServer(server, state == QUOTE_SERVER_LOST);
        TLOG_INFO("Quote server %1% state %2%: %3% connected.", server, state, connected);
        Q_EMIT sigStatus(server, serverList(config, server), state, connected);
        Q_EMIT sigQuoteConnectNum();
    });
}

void CQuoteClient::drain()
{
    m_worker->drain();
}

void CQuoteClient::setLiteWholeQuoteLevel(int level)
{
    m_level = level;
    m_requests << QStringLiteral("level %1").arg(level);
    TLOG_INFO("Quote request: whole-quote level %1%.", level);
}

void CQuoteClient::resubWholeQuote()
{
    m_requests << QStringLiteral("resub");
    TLOG_INFO("Quote request: subscribe the whole quote again.");
}

int CQuoteClient::getQuoterServerStatus(const QString& serverKey)
{
    const CQuoterServersParam config = CQuotersConfig::getConfig();
    for (const auto* servers : {&config.firstServers, &config.secondServers}) {
        const auto it = servers->find(serverKey);
        if (it != servers->end())
            return it->second;
    }
    return -1;
}

void CQuoteClient::setCalcUpDownRateBySettlePrice(bool on)
{
    m_bySettle = on;
    m_requests << QStringLiteral("settle %1").arg(on ? 1 : 0);
    TLOG_INFO("Quote request: up and down rates by the settle price %1%.", on ? "on" : "off");
}

void CQuoteClient::subscribeMainQuote()
{
    m_requests << QStringLiteral("subscribe main");
    TLOG_INFO("Quote request: subscribe the main instruments.");
}

void CQuoteClient::reloadAndReconnect()
{
    m_requests << QStringLiteral("reconnect");
    TLOG_INFO("Quote request: reload the server configuration and reconnect.");
}

QuoteSubClient* QuoteSubClient::instance()
{
    return utils::CSingletonT<QuoteSubClient>::instance();
}

void QuoteSubClient::sendInteractiveParam(const std::string& param)
{
    TLOG_INFO("Quote subscription message sent: %1%", param);
    {
        QMutexLocker lock(&m_mutex);
        m_sent << QString::fromStdString(param);
    }
    // The requests a user makes by a click; the mini quote program would open the window named.
    static const struct
    {
        const char* param;
        const char* window;
    } kShown[] = {{"showGridStrategy", "双向网格"}, {"showOptionStrategy", "期权调仓"}};
    for (const auto& shown : kShown)
        if (param == shown.param) {
            const QString text =
                QStringLiteral("已请迷你行情程序打开“%1”").arg(QString::fromUtf8(shown.window));
            QMetaObject::invokeMethod(qApp, [text] { QToolTip::showText(QCursor::pos(), text); });
            QMutexLocker lock(&m_mutex);
            m_shown = text;
        }
}

QString QuoteSubClient::lastShown() const
{
    QMutexLocker lock(&m_mutex);
    return m_shown;
}

QStringList QuoteSubClient::sentParams() const
{
    QMutexLocker lock(&m_mutex);
    return m_sent;
}

} // namespace TC
