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

// The canonical order wherever all trade types are walked.
constexpr std::array<EVroTraderType, 28> allTraderTypes = {
    TRADER_TYPE_STOCK,
    TRADER_TYPE_FUTURE,
    TRADER_TYPE_COMPOSE,
    TRADER_TYPE_CREDIT,
    TRADER_TYPE_GOLD,
    TRADER_TYPE_STOCK_OPTION,
    TRADER_TYPE_HGT,
    TRADER_TYPE_NEEQ,
    TRADER_TYPE_RISK_CONTROL,
    TRADER_TYPE_OTC,
    TRADER_TYPE_FUTURE_OPTION,
    TRADER_TYPE_ETF,
    TRADER_TYPE_OUTER,
    TRADER_TYPE_INTERBANK,
    TRADER_TYPE_PB_FULL,
    TRADER_TYPE_PORTFOLIO_REVOLVING,
    TRADER_TYPE_FICC,
    TRADER_TYPE_BROKER_FINANCING,
    TRADER_TYPE_LMT,
    TRADER_TYPE_FAST_TRADE,
    TRADER_TYPE_TRANSFER_INPUT,
    TRADER_TYPE_SEC_LENDING,
    TRADER_TYPE_ELECTRONIC,
    TRADER_TYPE_PORTFOLIO,
    TRADER_TYPE_TOC,
    TRADER_TYPE_IRS,
    TRADER_TYPE_BTD,
    TRADER_TYPE_DIGICOIN,
};

// The caption of a trade type's tab ("\r\n" splits it over two lines); empty for types without a tab.
// `neeqBeijing` picks "北证\r\n股转" over "全国\r\n股转".
CASEMENT_PLATFORM_EXPORT QString tabCaption(EVroTraderType type, bool neeqBeijing = true);
// The shared display name of a trade type ("综合" for the integrated view); empty when unknown.
QString displayName(EVroTraderType type);
// The enumerator's name without its prefix, e.g. "STOCK"; for log lines.
QString traderTypeName(int type);

} // namespace ttservice

Q_DECLARE_METATYPE(ttservice::EVroTraderType)
