#pragma once
// The pages of the settings dialog, by id: what a panel or a window names when it asks
// the dialog to open at one of them.

namespace TC {

enum ESettingPage
{
    ID_SETTING_NAVI_TRADE = 1,
    ID_SETTING_NAVI_TRADE_AUTOLOCK = 101,
    ID_SETTING_NAVI_TRADE_AUTORESTART = 102,
    ID_SETTING_NAVI_TRADE_REFRESH = 103,
    ID_SETTING_NAVI_TRADE_CANCEL = 104,
    ID_SETTING_NAVI_TRADE_WINDOW = 105,
    ID_SETTING_NAVI_TRADE_PASSWORD = 106,
    ID_SETTING_NAVI_TRADE_CONSTANTS = 107,
    ID_SETTING_NAVI_PYTHONLIB_DOWNLOAD_SETTING = 108,
    ID_SETTING_NAVI_THEME = 109,
};

// Account-group pages of the settings, by market.
enum EAccountGroupSettingPage
{
    ID_SETTING_NAVI_ACCOUNTGROUP = 300,
    ID_SETTING_NAVI_STOCK_ACCGROUPCFG = 301,
    ID_SETTING_NAVI_FUTURE_ACCGROUPCFG = 302,
    ID_SETTING_NAVI_CREDIT_ACCGROUPCFG = 303,
    ID_SETTING_NAVI_OPTION_ACCGROUPCFG = 304,
    ID_SETTING_NAVI_HKSTOCK_ACCGROUPCFG = 305,
    ID_SETTING_NAVI_SKSTOCK_ACCGROUPCFG = 306,
    ID_SETTING_NAVI_NEEQ_ACCGROUPCFG = 307,
    ID_SETTING_NAVI_FT_OPTION_ACCGROUPCFG = 308,
    ID_SETTING_NAVI_OUTSTOCK_ACCGROUPCFG = 309,
};

// The market of an account-group page: its name and the trade type whose accounts it lists.
struct CAccountGroupMarket
{
    int page;
    const char* name;
    int tradeType;
};

// The market of a page; null when the page is no account-group page of a market.
const CAccountGroupMarket* accountGroupMarketOfPage(int page);
// The market whose page lists the accounts of a trade type; null when none does.
const CAccountGroupMarket* accountGroupMarketOfTradeType(int tradeType);

} // namespace TC
