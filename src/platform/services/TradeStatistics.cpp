#include "platform/services/TradeStatistics.h"

#include "platform/services/TradeClient.h"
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

void CTradeStatistics::doCommandOperation(const ttservice::COrderCommandPtr& command, int, QString, bool,
                                          const sSplitCmdInfo&)
{
    if (!command)
        return;
    if (const CTradeClient::PlaceCommandsFunc place = CTradeClient::asyncPlaceCommandsFunc()) {
        place({command});
        return;
    }
    TLOG_INFO("execute command %1%: no trading back end to send it to.", command->commandId);
}

} // namespace TC
