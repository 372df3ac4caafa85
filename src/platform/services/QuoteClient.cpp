#include "platform/services/QuoteClient.h"

#include "platform/services/ClientServices.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/Log.h"
#include "platform/utils/Singleton.h"

namespace TC {

CQuoteClient* CQuoteClient::instance()
{
    return utils::CSingletonT<CQuoteClient>::instance();
}

int CQuoteClient::getQuoterConnectedNum()
{
    return getUserConfig()->profileValue("quoteServersConnected").toInt();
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
    QMutexLocker lock(&m_mutex);
    m_sent << QString::fromStdString(param);
}

QStringList QuoteSubClient::sentParams() const
{
    QMutexLocker lock(&m_mutex);
    return m_sent;
}

} // namespace TC
