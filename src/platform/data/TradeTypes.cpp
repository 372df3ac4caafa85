#include "platform/data/TradeTypes.h"

namespace ttservice {

namespace {

struct TypeText
{
    EVroTraderType type;
    const char* name;
    const char* caption; // "" for types without a tab
};

// One row per trade type. Display names are not here: the shared name table holds them.
const TypeText kTypes[] = {
    {TRADER_TYPE_STOCK, "STOCK", "股票"},
    {TRADER_TYPE_FUTURE, "FUTURE", "期货"},
    {TRADER_TYPE_COMPOSE, "COMPOSE", "组合"},
    {TRADER_TYPE_CREDIT, "CREDIT", "信用"},
    {TRADER_TYPE_GOLD, "GOLD", "贵金属"},
    {TRADER_TYPE_STOCK_OPTION, "STOCK_OPTION", "股票\r\n期权"},
    {TRADER_TYPE_OUTER, "OUTER", "全球"},
    {TRADER_TYPE_HGT, "HGT", "港股通"},
    {TRADER_TYPE_NEEQ, "NEEQ", "北证\r\n股转"},
    {TRADER_TYPE_OTC, "OTC", "场外"},
    {TRADER_TYPE_FUTURE_OPTION, "FUTURE_OPTION", "期货\r\n期权"},
    {TRADER_TYPE_ELECTRONIC, "ELECTRONIC", "境外\r\n电子盘"},
    {TRADER_TYPE_ETF, "ETF", "ETF\r\n申赎"},
    {TRADER_TYPE_PB_FULL, "PB_FULL", "全业务\r\n查询"},
    {TRADER_TYPE_SGT, "SGT", ""},
    {TRADER_TYPE_INTERBANK, "INTERBANK", "银行间"},
    {TRADER_TYPE_RISK_CONTROL, "RISK_CONTROL", ""},
    {TRADER_TYPE_PORTFOLIO_REVOLVING, "PORTFOLIO_REVOLVING", ""},
    {TRADER_TYPE_DIGICOIN, "DIGICOIN", "数字\r\n货币"},
    {TRADER_TYPE_PORTFOLIO, "PORTFOLIO", "投组\r\n管理"},
    {TRADER_TYPE_FICC, "FICC", "固收"},
    {TRADER_TYPE_BROKER_FINANCING, "BROKER_FINANCING", "券商\r\n理财"},
    {TRADER_TYPE_LMT, "LMT", "转融通"},
    {TRADER_TYPE_INCOME_SWAP, "INCOME_SWAP", "收益\r\n互换"},
    {TRADER_TYPE_FAST_TRADE, "FAST_TRADE", "快捷\r\n交易"},
    {TRADER_TYPE_TOC, "TOC", "转托管"},
    {TRADER_TYPE_IRS, "IRS", "利率\r\n互换"},
    {TRADER_TYPE_BTD, "BTD", "债券\r\n投标"},
    {TRADER_TYPE_OFF_IPO, "OFF_IPO", "网下\r\n新股"},
    {TRADER_TYPE_SEC_LENDING, "SEC_LENDING", "融券通"},
    {TRADER_TYPE_TRANSFER_INPUT, "TRANSFER_INPUT", "转账\r\n录入"},
    {TRADER_TYPE_INTEGRATED, "INTEGRATED", ""},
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

QString traderTypeName(int type)
{
    const TypeText* t = find(type);
    return t ? QString::fromLatin1(t->name) : QStringLiteral("0x%1").arg(type, 0, 16);
}

} // namespace ttservice
