/*
 * Maps account-group pages to markets and trade types to pages through one constant table; both
 * public lookups hand their test to the same search.
 */
#include "platform/data/SettingPages.h"

#include "platform/data/TradeTypes.h"

namespace TC {

namespace {

// The general page, 300, has no row, so looking it up gives null.
const CAccountGroupMarket kMarkets[] = {
    {ID_SETTING_NAVI_STOCK_ACCGROUPCFG, "股票", ttservice::TRADER_TYPE_STOCK},
    {ID_SETTING_NAVI_FUTURE_ACCGROUPCFG, "期货", ttservice::TRADER_TYPE_FUTURE},
    {ID_SETTING_NAVI_CREDIT_ACCGROUPCFG, "信用", ttservice::TRADER_TYPE_CREDIT},
    {ID_SETTING_NAVI_OPTION_ACCGROUPCFG, "股票期权", ttservice::TRADER_TYPE_STOCK_OPTION},
    {ID_SETTING_NAVI_HKSTOCK_ACCGROUPCFG, "港股通", ttservice::TRADER_TYPE_HGT},
    {ID_SETTING_NAVI_SKSTOCK_ACCGROUPCFG, "深港通", ttservice::TRADER_TYPE_SGT},
    {ID_SETTING_NAVI_NEEQ_ACCGROUPCFG, "股转", ttservice::TRADER_TYPE_NEEQ},
    {ID_SETTING_NAVI_FT_OPTION_ACCGROUPCFG, "期货期权", ttservice::TRADER_TYPE_FUTURE_OPTION},
    {ID_SETTING_NAVI_OUTSTOCK_ACCGROUPCFG, "外盘", ttservice::TRADER_TYPE_OUTER},
};

// The first match wins, so a trade type entered in two rows would yield the upper one. The pointer
// leads into the static table: callers may keep it and must not delete it.
template <typename Match> const CAccountGroupMarket* findMarket(Match match)
{
    for (const CAccountGroupMarket& market : kMarkets)
        if (match(market))
            return &market;
    return nullptr;
}

} // namespace

const CAccountGroupMarket* accountGroupMarketOfPage(int page)
{
    return findMarket([page](const CAccountGroupMarket& m) { return m.page == page; });
}

const CAccountGroupMarket* accountGroupMarketOfTradeType(int tradeType)
{
    return findMarket([tradeType](const CAccountGroupMarket& m) { return m.tradeType == tradeType; });
}

} // namespace TC
