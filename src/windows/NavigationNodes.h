#pragma once
// Names of the navigation nodes that the visibility rules and the click
// handling single out. The tables themselves stay numeric: they are data, and
// read best beside the catalogue they were taken from. A node id keeps one
// meaning in every table, so one name serves every trade type; where two
// nodes share a title, the name says which trade type or view the node serves.
//
// A group id (a multiple of 1000) and the first function of that group are
// different nodes and have different names, even where they share a title.

namespace TC {

enum ENavNode : int
{
    // --- Groups ----------------------------------------------------------------------
    NAV_GROUP_TRADING = 1000,
    NAV_GROUP_INTERFACE_ORDERS = 4000,
    NAV_GROUP_FILE_ORDERS = 5000,
    NAV_GROUP_SIGNAL_ORDERS = 6000,
    NAV_GROUP_BANK_TRANSFER = 7000,
    NAV_GROUP_TRANSFERS = 8000, // fund and position transfers
    NAV_GROUP_BORROWING_APPOINTMENT = 10000,
    NAV_GROUP_STRATEGY_TRADING = 30000,

    // --- Trading: stock order entry and its pages ------------------------------------
    NAV_NODE_BUY = 1001,
    NAV_NODE_SELL = 1002,
    NAV_NODE_PLEDGE_IN_OUT = 1003,
    NAV_NODE_BSE_CONVERTIBLE_TRANSFER = 1004,
    NAV_NODE_KEY_MONITORED_SECURITIES = 1005,
    NAV_NODE_LOF_SUBSCRIBE_REDEEM = 1006,
    NAV_NODE_MONEY_FUND_SUBSCRIBE_REDEEM = 1007,
    NAV_NODE_SHANGHAI_LONDON_CONNECT = 1008,
    NAV_NODE_BLOCK_TRADE = 1009,
    NAV_NODE_CONVERSION_RESALE = 1010,

    // --- Trading: combination, margin credit -----------------------------------------
    NAV_NODE_COMBINATION_BUY = 1011,
    NAV_NODE_COMBINATION_SELL = 1012,
    NAV_NODE_MARGIN_BUY = 1013,
    NAV_NODE_MARGIN_SELL = 1014,
    NAV_NODE_MARGIN_TRADING = 1023,
    NAV_NODE_CREDIT_CONVERSION_RESALE = 1024,

    // --- Trading: the futures order entry and its pages ------------------------------
    NAV_NODE_FUTURES_ORDER = 1015,
    NAV_NODE_FUTURES_ORDER_ROLLOVER = 1016,
    NAV_NODE_FUTURES_ORDER_HEDGE = 1017,
    NAV_NODE_FUTURES_ORDER_EXERCISE = 1018,
    NAV_NODE_FUTURES_ORDER_ARBITRAGE = 1019,
    NAV_NODE_FUTURES_ORDER_TABLE = 1020,
    NAV_NODE_FUTURES_ORDER_BASKET = 1021,
    // In no table; the integrated view still ties it to the futures rights.
    NAV_NODE_1022 = 1022,
    NAV_NODE_FUTURES_ARBITRAGE = 1061, // the arbitrage panel of its own
    NAV_NODE_FUTURES_T_QUOTE_BOARD = 1098,

    // --- Trading: precious metals, stock and futures options -------------------------
    NAV_NODE_PRECIOUS_METALS = 1025,
    NAV_NODE_STOCK_OPTION_TRADE = 1026,
    NAV_NODE_STOCK_OPTION_EXERCISE = 1027,
    NAV_NODE_STOCK_OPTION_LOCK = 1028,
    NAV_NODE_STOCK_OPTION_COMBINATION = 1029,
    NAV_NODE_FUTURES_OPTION_ORDER = 1046,
    NAV_NODE_OPTION_STRATEGY = 1096,

    // --- Trading: Hong Kong connect ---------------------------------------------------
    // The southbound order entry: titled Shenzhen-Hong Kong in that tree, and
    // Hong Kong connect in the integrated and fast-trade views.
    NAV_NODE_HK_CONNECT_ORDER = 1030,
    NAV_NODE_SZ_HK_CONNECT_ORDER = 1031,
    NAV_NODE_HK_BUY = 1032,
    NAV_NODE_HK_SELL = 1033,
    NAV_NODE_HK_ODD_LOT_SELL = 1034,
    NAV_NODE_HK_TABLE_ORDER = 1035,
    NAV_NODE_H_SHARE_FULL_CIRCULATION = 1115,

    // --- Trading: share transfer and the Beijing exchange ----------------------------
    NAV_NODE_BSE_NEEQ_ORDER = 1036,
    NAV_NODE_NEEQ_ORDINARY_TRADE = 1037,
    NAV_NODE_NEEQ_TRADE = 1038,
    NAV_NODE_BSE_TRADE = 1039,
    NAV_NODE_BSE_SUBSCRIPTION = 1040,
    NAV_NODE_NEEQ_AGREEMENT_TRANSFER = 1041,
    NAV_NODE_NEEQ_AFTER_HOURS_AGREEMENT_TRANSFER = 1042,
    NAV_NODE_NEEQ_BLOCK_TRADE = 1043,
    NAV_NODE_BSE_BLOCK_TRADE = 1044,

    // --- Trading: interbank ----------------------------------------------------------
    NAV_NODE_IB_CASH_BOND = 1047,
    NAV_NODE_IB_PLEDGED_REPO = 1048,
    NAV_NODE_IB_OUTRIGHT_REPO = 1049,
    NAV_NODE_IB_BOND_DISTRIBUTION = 1050,
    NAV_NODE_IB_LENDING = 1051,
    NAV_NODE_IB_BOND_PUT = 1052,
    NAV_NODE_INTERBANK_TRADE = 1101, // the fast-trade view's way into the interbank order entry

    // --- Trading: ETF creation and redemption ----------------------------------------
    NAV_NODE_ETF_COMPONENT_BUY = 1053,
    NAV_NODE_ETF_COMPONENT_SELL = 1054,
    NAV_NODE_ETF_FUND_BUY = 1055,
    NAV_NODE_ETF_FUND_SELL = 1056,
    NAV_NODE_ETF_CREATION = 1057,
    NAV_NODE_ETF_REDEMPTION = 1058,
    NAV_NODE_ETF_ONE_CLICK_ARBITRAGE = 1064,
    NAV_NODE_ETF_AUTO_ARBITRAGE = 1065,

    // --- Trading: cancelling what runs -----------------------------------------------
    NAV_NODE_CANCEL_TASKS = 1059,
    NAV_NODE_CANCEL_ORDERS = 1060,
    NAV_NODE_CANCEL_COMMANDS = 1062,

    // --- Trading: OTC, custody transfer, offline IPO ---------------------------------
    NAV_NODE_OTC_OPEN_FUND = 1076,
    NAV_NODE_OTC_ASSET_PLAN = 1077,
    NAV_NODE_OTC_DEPOSIT = 1078,
    NAV_NODE_OTC_SPOT = 1079,
    NAV_NODE_FUND_CUSTODY_TRANSFER = 1081,
    NAV_NODE_PUBLIC_OFFERING = 1085,

    // --- Trading: fixed income -------------------------------------------------------
    // In no table; it shares the spot-trade rule of the Shanghai fixed-income trade.
    NAV_NODE_1068 = 1068,
    NAV_NODE_QUOTED_REPO = 1086,
    NAV_NODE_SH_FIXED_INCOME_TRADE = 1087,
    NAV_NODE_SH_AGREED_REPO = 1088,
    NAV_NODE_SZ_AGREED_REPO = 1089,
    NAV_NODE_GENERAL_PLEDGED_REPO = 1090,
    NAV_NODE_GENERAL_PLEDGE_IN_OUT = 1091,
    NAV_NODE_SH_BOND_TRADE = 1105,
    NAV_NODE_SZ_BOND_TRADE = 1106,
    NAV_NODE_SH_REPO_CONFIRMATION = 1113,
    NAV_NODE_SZ_REPO_CONFIRMATION = 1114,
    NAV_NODE_BSE_BOND_TRADE = 1116,
    NAV_NODE_FIXED_INCOME_CONVERSION_RESALE = 1117,

    // --- Trading: the rest -----------------------------------------------------------
    NAV_NODE_WEALTH_PRODUCTS = 1069,
    NAV_NODE_IPO_SUBSCRIPTION = 1070,
    NAV_NODE_INCOME_SWAP = 1073,
    NAV_NODE_COMMAND_EXECUTION = 1074, // the fast-trade view's own order entry
    NAV_NODE_REBALANCE_FREE_TRADE = 1092,
    NAV_NODE_GRID_ORDER = 1093,
    NAV_NODE_TRANSFER_INPUT = 1099,
    NAV_NODE_INVESTMENT_ADVICE = 1107,
    NAV_NODE_ELECTRONIC_FUNDS = 1110,
    NAV_NODE_STRATEGY_CONSOLE = 1111,
    NAV_NODE_DIGITAL_CURRENCY_TRADE = 1112,
    NAV_NODE_INTRADAY_ALGORITHM = 1118,

    // --- Trading: rows of the fast-trade view only -----------------------------------
    NAV_NODE_FAST_TRADE_BLOCK_TRADE = 1071,
    NAV_NODE_COMBINATION_ORDER = 1094,
    NAV_NODE_SSE_FIXED_INCOME_PLATFORM = 1100,
    NAV_NODE_TRADE_FUNDS_TRANSFER = 1102,
    NAV_NODE_EXCHANGE_BLOCK_TRADE = 1103,
    NAV_NODE_FAST_TRADE_SH_BOND = 1108,
    NAV_NODE_FAST_TRADE_SZ_BOND = 1109,

    // --- Queries ---------------------------------------------------------------------
    NAV_NODE_ACCOUNT_FUNDS = 2001,
    NAV_NODE_TODAY_POSITIONS = 2003,
    NAV_NODE_BASKET_MANAGEMENT = 2013,
    NAV_NODE_DOWNSTREAM_DEALS = 2016,
    NAV_NODE_PUBLIC_STOCK_POOL = 2017,
    NAV_NODE_COMPREHENSIVE_QUERY = 2018,
    NAV_NODE_PRODUCT_INFO = 2019,
    NAV_NODE_SIGNAL_GROUP = 2022,
    NAV_NODE_OTC_DEPOSIT_LIST = 2025,
    NAV_NODE_OTC_CONTRACT_INFO = 2026,
    NAV_NODE_DEBT_CONTRACTS = 2032,
    NAV_NODE_DATA_QUERY = 2034, // switches the main window to the data-query view
    NAV_NODE_WATCHLIST = 2035,
    NAV_NODE_ARBITRAGE_STRATEGIES = 2036,
    NAV_NODE_BORROWING_APPOINTMENT_RECORDS = 2037,
    NAV_NODE_T_BOARD_MANAGEMENT = 2038,
    NAV_NODE_RTGS_CLEARING = 2039,

    // --- Accounts, order services, transfers -----------------------------------------
    NAV_NODE_ACCOUNT_GROUPING = 3002,
    NAV_NODE_INTERFACE_ORDER = 4001,
    NAV_NODE_FILE_ORDER = 5001,
    NAV_NODE_SIGNAL_ORDER = 6001,
    NAV_NODE_BANK_TRANSFER = 7001,
    NAV_NODE_BANK_TRANSFER_HISTORY = 7002,
    NAV_NODE_FUNDS_TRANSFER = 8001,
    NAV_NODE_STOCK_TRANSFER = 8002,
    NAV_NODE_INTER_NODE_FUNDS_TRANSFER = 8004,
    NAV_NODE_BORROWING_APPOINTMENT = 10001,

    // --- Deposits and withdrawals of the overseas electronic trading tree ------------
    NAV_NODE_ELECTRONIC_FUNDS_TRANSFER = 20001, // opens the electronic transfer dialog
    NAV_NODE_POSITION_TRANSFER = 20003,         // opens the position transfer dialog

    // --- Strategy trading ------------------------------------------------------------
    NAV_NODE_TWO_WAY_GRID = 30001,
    NAV_NODE_OPTION_REBALANCE = 30002,
};

} // namespace TC
