/*
 * Turns each close request into one line of text that goes to the log and to a list in memory.
 * Both order calls only format their text; record() stores it, so m_requests keeps the order of
 * the calls.
 */
#include "platform/panels/OrderClient.h"

#include "platform/utils/Log.h"

namespace TC {

namespace {

QString accountOf(const TC::CPositionParam& position)
{
    // A position without an account gives an empty string, so its request is still recorded.
    return position.account ? QString::fromStdString(position.account->getKey()) : QString();
}

} // namespace

COrderClient* COrderClient::instance()
{
    COrderClient* client = utils::CManualSingletonT<COrderClient>::instance();
    if (!client) {
        client = new COrderClient;
        utils::CManualSingletonT<COrderClient>::setInstance(client);
    }
    return client;
}

void COrderClient::orderClose(ttservice::EVroTraderType type, TC::CPositionParam& position, bool quick)
{
    // Account A1, code 600000, volume 100, type 3 and quick give "close A1 600000 100 type 3
    // quick".
    record(QStringLiteral("close %1 %2 %3 type %4%5")
               .arg(accountOf(position), position.code)
               .arg(position.volume)
               .arg(int(type))
               .arg(quick ? QStringLiteral(" quick") : QString()));
}

void COrderClient::orderCloseBatch(ttservice::EVroTraderType type, QVector<TC::CPositionParam> positions,
                                   bool quick)
{
    QStringList items;
    for (const TC::CPositionParam& position : positions)
        items << accountOf(position) + QLatin1Char(' ') + position.code;
    record(QStringLiteral("close batch [%1] type %2%3")
               .arg(items.join(QStringLiteral(", ")))
               .arg(int(type))
               .arg(quick ? QStringLiteral(" quick") : QString()));
}

void COrderClient::record(const QString& request)
{
    TLOG_INFO("Order request: %1%", request);
    m_requests << request;
}

} // namespace TC
