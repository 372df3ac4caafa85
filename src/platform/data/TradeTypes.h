#pragma once
// Trade types: one bit each; a user's set is the OR of its bits.

#include "platform/utils/Export.h"

#include <QMetaType>
#include <QString>

#include <array>

namespace ttservice {

enum EVroTraderType : int
{
    TRADER_TYPE_NONE = 0,
    TRADER_TYPE_STOCK = 0x1,
    TRADER_TYPE_FUTURE = 0x2,
    TRADER_TYPE_COMPOSE = 0x4,
    TRADER_TYPE_CREDIT = 0x8,
    TRADER_TYPE_GOLD = 0x10,
    TRADER_TYPE_STOCK_OPTION = 0x20,
    TRADER_TYPE_OUTER = 0x40,
    TRADER_TYPE_HGT = 0x80,
    TRADER_TYPE_NEEQ = 0x100,
    TRADER_TYPE_OTC = 0x200,
    TRADER_TYPE_FUTURE_OPTION = 0x400,
    TRADER_TYPE_ELECTRONIC = 0x800,
    TRADER_TYPE_ETF = 0x1000,
    TRADER_TYPE_PB_FULL = 0x2000,
    TRADER_TYPE_SGT = 0x4000,
    TRADER_TYPE_INTERBANK = 0x8000,
    TRADER_TYPE_RISK_CONTROL = 0x10000,
    TRADER_TYPE_PORTFOLIO_REVOLVING = 0x20000,
    TRADER_TYPE_DIGICOIN = 0x40000,
    TRADER_TYPE_PORTFOLIO = 0x80000,
    TRADER_TYPE_FICC = 0x100000,
    TRADER_TYPE_BROKER_FINANCING = 0x200000,
    TRADER_TYPE_LMT = 0x400000,
    TRADER_TYPE_INCOME_SWAP = 0x800000,
    TRADER_TYPE_FAST_TRADE = 0x1000000,
    TRADER_TYPE_TOC = 0x2000000,
    TRADER_TYPE_IRS = 0x4000000,
    TRADER_TYPE_BTD = 0x8000000,
    TRADER_TYPE_OFF_IPO = 0x10000000,
    TRADER_TYPE_SEC_LENDING = 0x20000000,
    TRADER_TYPE_TRANSFER_INPUT = 0x40000000,
    // The integrated view.
    TRADER_TYPE_INTEGRATED = 0xc5dff,
    // With a stored layout page: the group's current trade type.
    TRADER_TYPE_ALL = 0x3ff3ffff,
};

// What keeps a trade type in the user's set when the set is recomputed at start-up: the
// type's switches of the "mdl_tradetype" catalog, or for fixed income a right of the user
// module. A type whose gate fails loses its bit.
struct CTradeTypeGate
{
    enum EKind
    {
        ALWAYS,            // no test: the bit stays as it is
        SWITCHES_ON,       // `first` on, and `second` too where there is one
        EITHER_SWITCH_ON,  // `first` on, or else `second` on
        FIXED_INCOME_LIST, // the user module's right to list fixed income
    };
    EKind kind = ALWAYS;
    const char* first = nullptr;
    const char* second = nullptr;
    // With its switches on, a user of type 400 still loses the type.
    bool offForUserType400 = false;

    static constexpr CTradeTypeGate on(const char* name, bool offForUserType400 = false)
    {
        return {SWITCHES_ON, name, nullptr, offForUserType400};
    }
    static constexpr CTradeTypeGate bothOn(const char* first, const char* second, bool offForUserType400)
    {
        return {SWITCHES_ON, first, second, offForUserType400};
    }
    static constexpr CTradeTypeGate eitherOn(const char* first, const char* second)
    {
        return {EITHER_SWITCH_ON, first, second, false};
    }
    static constexpr CTradeTypeGate fixedIncomeList() { return {FIXED_INCOME_LIST, nullptr, nullptr, false}; }
};

inline constexpr bool OFF_FOR_USER_TYPE_400 = true;

// One row per trade type: everything about a type that is not a decision of a window or a
// rule. The rows stand in the order of the shared name table (the canonical walk, with the
// integrated view's name between the sixteenth and the seventeenth type), then the types that
// table does not name.
struct CTradeTypeRow
{
    EVroTraderType type;
    const char* name;        // the enumerator without its prefix, as profiles and layouts spell it
    const char* caption;     // the tab caption ("\r\n" splits it); "" for a type without a tab
    const char* displayName; // the shared display name; "" for a type the name table leaves out
    CTradeTypeGate gate;
};

// Types without a switch keep their bit (the gate `{}`).
inline constexpr CTradeTypeRow kTradeTypes[] = {
    {TRADER_TYPE_STOCK, "STOCK", "股票", "股票", CTradeTypeGate::on("mdl_tradetype_stock")},
    {TRADER_TYPE_FUTURE, "FUTURE", "期货", "期货", CTradeTypeGate::on("mdl_tradetype_future")},
    {TRADER_TYPE_COMPOSE, "COMPOSE", "组合", "组合", CTradeTypeGate::on("mdl_tradetype_compose")},
    {TRADER_TYPE_CREDIT, "CREDIT", "信用", "融资融券", CTradeTypeGate::on("mdl_tradetype_credit")},
    {TRADER_TYPE_GOLD, "GOLD", "贵金属", "黄金T+D", CTradeTypeGate::on("mdl_tradetype_gold")},
    {TRADER_TYPE_STOCK_OPTION, "STOCK_OPTION", "股票\r\n期权", "股票期权",
     CTradeTypeGate::on("mdl_tradetype_option")},
    {TRADER_TYPE_HGT, "HGT", "港股通", "港股通", CTradeTypeGate::on("mdl_tradetype_ggt")},
    {TRADER_TYPE_NEEQ, "NEEQ", "北证\r\n股转", "北证/股转", CTradeTypeGate::on("mdl_tradetype_neeq")},
    {TRADER_TYPE_RISK_CONTROL, "RISK_CONTROL", "", "风控员", {}},
    {TRADER_TYPE_OTC, "OTC", "场外", "场外业务",
     CTradeTypeGate::on("mdl_tradetype_otc", OFF_FOR_USER_TYPE_400)},
    {TRADER_TYPE_FUTURE_OPTION, "FUTURE_OPTION", "期货\r\n期权", "期货期权",
     CTradeTypeGate::eitherOn("mdl_tradetype_futures_option", "mdl_tradetype_future_index_option")},
    {TRADER_TYPE_ETF, "ETF", "ETF\r\n申赎", "ETF申赎",
     CTradeTypeGate::on("mdl_tradetype_etf", OFF_FOR_USER_TYPE_400)},
    {TRADER_TYPE_OUTER, "OUTER", "全球", "外盘", CTradeTypeGate::on("mdl_tradetype_outter")},
    {TRADER_TYPE_INTERBANK, "INTERBANK", "银行间", "银行间",
     CTradeTypeGate::on("mdl_tradetype_interbank", OFF_FOR_USER_TYPE_400)},
    {TRADER_TYPE_PB_FULL, "PB_FULL", "全业务\r\n查询", "全业务", {}},
    {TRADER_TYPE_PORTFOLIO_REVOLVING, "PORTFOLIO_REVOLVING", "", "日内回转", {}},
    {TRADER_TYPE_INTEGRATED, "INTEGRATED", "", "综合", {}},
    {TRADER_TYPE_FICC, "FICC", "固收", "固收业务", CTradeTypeGate::fixedIncomeList()},
    {TRADER_TYPE_BROKER_FINANCING, "BROKER_FINANCING", "券商\r\n理财", "券商理财",
     CTradeTypeGate::on("mdl_tradetype_financeproducts")},
    {TRADER_TYPE_LMT, "LMT", "转融通", "转融通", CTradeTypeGate::on("mdl_tradetype_lmt")},
    {TRADER_TYPE_FAST_TRADE, "FAST_TRADE", "快捷\r\n交易", "快捷交易", {}},
    {TRADER_TYPE_TRANSFER_INPUT, "TRANSFER_INPUT", "转账\r\n录入", "转账录入",
     CTradeTypeGate::on("mdl_tradetype_transfer_input")},
    {TRADER_TYPE_SEC_LENDING, "SEC_LENDING", "融券通", "融券通",
     CTradeTypeGate::on("mdl_tradetype_seclending")},
    {TRADER_TYPE_ELECTRONIC, "ELECTRONIC", "境外\r\n电子盘", "境外电子盘", {}},
    {TRADER_TYPE_PORTFOLIO, "PORTFOLIO", "投组\r\n管理", "投组管理", {}},
    {TRADER_TYPE_TOC, "TOC", "转托管", "转托管",
     CTradeTypeGate::on("mdl_tradetype_transfer_trust", OFF_FOR_USER_TYPE_400)},
    {TRADER_TYPE_IRS, "IRS", "利率\r\n互换", "利率互换",
     CTradeTypeGate::on("mdl_tradetype_rate_swap", OFF_FOR_USER_TYPE_400)},
    // Bond tender goes with the OTC switch as well as its own.
    {TRADER_TYPE_BTD, "BTD", "债券\r\n投标", "债券投标",
     CTradeTypeGate::bothOn("mdl_tradetype_otc", "mdl_tradetype_btd", OFF_FOR_USER_TYPE_400)},
    {TRADER_TYPE_DIGICOIN, "DIGICOIN", "数字\r\n货币", "数字货币", {}},
    {TRADER_TYPE_SGT, "SGT", "", "", CTradeTypeGate::on("mdl_tradetype_sgt")},
    {TRADER_TYPE_INCOME_SWAP, "INCOME_SWAP", "收益\r\n互换", "",
     CTradeTypeGate::on("mdl_tradetype_overseastock")},
    {TRADER_TYPE_OFF_IPO, "OFF_IPO", "网下\r\n新股", "", CTradeTypeGate::on("mdl_tradetype_off_ipo_new")},
};

constexpr bool isSingleTradeType(int type)
{
    return type > 0 && (type & (type - 1)) == 0;
}

namespace detail {
constexpr bool isWalked(const CTradeTypeRow& row)
{
    return isSingleTradeType(row.type) && row.displayName[0] != '\0';
}
constexpr std::size_t walkedCount()
{
    std::size_t count = 0;
    for (const CTradeTypeRow& row : kTradeTypes)
        count += isWalked(row) ? 1 : 0;
    return count;
}
template <std::size_t N> constexpr std::array<EVroTraderType, N> walkedTypes()
{
    std::array<EVroTraderType, N> types{};
    std::size_t i = 0;
    for (const CTradeTypeRow& row : kTradeTypes)
        if (isWalked(row))
            types[i++] = row.type;
    return types;
}
} // namespace detail

// The canonical order wherever all trade types are walked: the single types that the shared
// name table names, in its order.
inline constexpr std::array<EVroTraderType, detail::walkedCount()> allTraderTypes =
    detail::walkedTypes<detail::walkedCount()>();

// The row of a trade type; null for a value that has none.
const CTradeTypeRow* tradeTypeRow(int type);

// The caption of a trade type's tab ("\r\n" splits it over two lines); empty for types without a tab.
// `neeqBeijing` picks "北证\r\n股转" over "全国\r\n股转".
CASEMENT_PLATFORM_EXPORT QString tabCaption(EVroTraderType type, bool neeqBeijing = true);
// The shared display name of a trade type ("综合" for the integrated view); empty when unknown.
QString displayName(EVroTraderType type);
// The enumerator's name without its prefix, e.g. "STOCK"; for log lines.
QString traderTypeName(int type);

} // namespace ttservice

Q_DECLARE_METATYPE(ttservice::EVroTraderType)
