/*
 * Passes accepted commands to the placement function installed in the trade client, or logs them
 * when none is installed, and holds the transfer-input mark. The mark comes from the profile until
 * signTraderType stores one, which then takes precedence. m_mutex guards that stored value, and is
 * released before the signal goes out, so a slot may call getTransferSigned again.
 */
#include "platform/services/TradeStatistics.h"

#include "platform/services/TradeClient.h"
#include "platform/services/UserConfig.h"
#include "platform/services/UserSettings.h"
#include "platform/utils/Log.h"
#include "platform/utils/Singleton.h"

namespace TC {

CTradeStatistics* CTradeStatistics::instance()
{
    return utils::CSingletonT<CTradeStatistics>::instance();
}

CTradeStatistics::CTradeStatistics()
{
    qRegisterMetaType<ttservice::EVroTraderType>("ttservice::EVroTraderType");
}

bool CTradeStatistics::getTransferSigned()
{
    CTradeStatistics* self = instance();
    QMutexLocker lock(&self->m_mutex);
    if (self->m_transferSigned)
        return *self->m_transferSigned;
    return userSettings().transferSigned.fromProfile().toBool();
}

void CTradeStatistics::signTraderType(ttservice::EVroTraderType type, bool on)
{
    if (type == ttservice::TRADER_TYPE_TRANSFER_INPUT) {
        QMutexLocker lock(&m_mutex);
        m_transferSigned = on;
    }
    Q_EMIT sigSignTraderType(type, on);
}

void CTradeStatistics::doCommandOperation(const ttservice::COrderCommandPtr& command, int, QString, bool,
                                          const sSplitCmdInfo&)
{
    if (!command)
        return;
    // This is a copy taken under the client's lock, so the placement itself runs unlocked.
    if (const CTradeClient::PlaceCommandsFunc place = CTradeClient::asyncPlaceCommandsFunc()) {
        place({command});
        return;
    }
    TLOG_INFO("execute command %1%: no trading back end to send it to.", command->commandId);
}

} // namespace TC
