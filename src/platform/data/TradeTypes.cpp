#include "platform/data/TradeTypes.h"

namespace ttservice {

namespace {

struct TypeText
{
    EVroTraderType type;
    const char* name;
    const char* caption; // "" for types without a tab
    const char* display;
};

// One row per trade type; the display names are those of the shared name table.
const TypeText kTypes[] = {
    {TRADER_TYPE_STOCK, "STOCK", "股票", "股票"},
    {TRADER_TYPE_FUTURE, "FUTURE", "期货", "期货"},
    {TRADER_TYPE_COMPOSE, "COMPOSE", "组合", "组合"},
    {TRADER_TYPE_CREDIT, "CREDIT", "信用", "融资融券"},
    {TRADER_TYPE_GOLD, "GOLD", "贵金属", "黄金T+D"},
    {TRADER_TYPE_STOCK_OPTION, "STOCK_OPTION", "股票\r\n期权", "股票期权"},
    {TRADER_TYPE_OUTER, "OUTER", "全球", "外盘"},
    {TRADER_TYPE_HGT, "HGT", "港股通", "港股通"},
    {TRADER_TYPE_NEEQ, "NEEQ", "北证\r\n股转", "北证/股转"},
    {TRADER_TYPE_OTC, "OTC", "场外", "场外业务"},
    {TRADER_TYPE_FUTURE_OPTION, "FUTURE_OPTION", "期货\r\n期权", "期货期权"},
    {TRADER_TYPE_ELECTRONIC, "ELECTRONIC", "境外\r\n电子盘", "境外电子盘"},
    {TRADER_TYPE_ETF, "ETF", "ETF\r\n申赎", "ETF申赎"},
    {TRADER_TYPE_PB_FULL, "PB_FULL", "全业务\r\n查询", "全业务"},
    {TRADER_TYPE_SGT, "SGT", "", ""},
    {TRADER_TYPE_INTERBANK, "INTERBANK", "银行间", "银行间"},
    {TRADER_TYPE_RISK_CONTROL, "RISK_CONTROL", "", "风控员"},
    {TRADER_TYPE_PORTFOLIO_REVOLVING, "PORTFOLIO_REVOLVING", "", "日内回转"},
    {TRADER_TYPE_DIGICOIN, "DIGICOIN", "数字\r\n货币", "数字货币"},
    {TRADER_TYPE_PORTFOLIO, "PORTFOLIO", "投组\r\n管理", "投组管理"},
    {TRADER_TYPE_FICC, "FICC", "固收", "固收业务"},
    {TRADER_TYPE_BROKER_FINANCING, "BROKER_FINANCING", "券商\r\n理财", "券商理财"},
    {TRADER_TYPE_LMT, "LMT", "转融通", "转融通"},
    {TRADER_TYPE_INCOME_SWAP, "INCOME_SWAP", "收益\r\n互换", ""},
    {TRADER_TYPE_FAST_TRADE, "FAST_TRADE", "快捷\r\n交易", "快捷交易"},
    {TRADER_TYPE_TOC, "TOC", "转托管", "转托管"},
    {TRADER_TYPE_IRS, "IRS", "利率\r\n互换", "利率互换"},
    {TRADER_TYPE_BTD, "BTD", "债券\r\n投标", "债券投标"},
    {TRADER_TYPE_OFF_IPO, "OFF_IPO", "网下\r\n新股", ""},
    {TRADER_TYPE_SEC_LENDING, "SEC_LENDING", "融券通", "融券通"},
    {TRADER_TYPE_TRANSFER_INPUT, "TRANSFER_INPUT", "转账\r\n录入", "转账录入"},
    {TRADER_TYPE_INTEGRATED, "INTEGRATED", "", "综合"},
};

const TypeText* find(int type)
{
    for (const TypeText& t : kTypes)
        if (t.type == type)
            return &t;
    return nullptr;
}

} // namespace

QString tabCaption(EVroTraderType type, bool neeqBeijing)
{
    if (type == TRADER_TYPE_NEEQ && !neeqBeijing)
        return QStringLiteral("全国\r\n股转");
    const TypeText* t = find(type);
    return t ? QString::fromUtf8(t->caption) : QString();
}

QString displayName(EVroTraderType type)
{
    const TypeText* t = find(type);
    return t ? QString::fromUtf8(t->display) : QString();
}

QString traderTypeName(int type)
{
    const TypeText* t = find(type);
    return t ? QString::fromLatin1(t->name) : QStringLiteral("0x%1").arg(type, 0, 16);
}

} // namespace ttservice
