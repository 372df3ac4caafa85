/*
 * Picks the trade type to show from the stored one and the user's traits; the tests run top down
 * and the first match returns.
 */
#include "core/LayoutRules.h"

#include "platform/data/TradeTypes.h"
#include "platform/services/UserConfig.h"

namespace TC {

int forcedTradeType(int stored, const CLayoutUserKind& user)
{
    if (user.portfolioRevolving)
        return ttservice::TRADER_TYPE_PORTFOLIO_REVOLVING;
    if (user.riskOnly)
        return ttservice::TRADER_TYPE_RISK_CONTROL;
    // The stored type counts only from here on, so a risk-only user of type 400 never gets stock.
    if (user.userType == USER_TYPE_400 && stored == ttservice::TRADER_TYPE_ETF)
        return ttservice::TRADER_TYPE_STOCK;
    if (stored == ttservice::TRADER_TYPE_FUTURE_OPTION && user.mergeFuture)
        return ttservice::TRADER_TYPE_FUTURE;
    if (stored == ttservice::TRADER_TYPE_SGT && user.hgtAuth)
        return ttservice::TRADER_TYPE_HGT;
    return stored;
}

} // namespace TC
