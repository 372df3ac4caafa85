#pragma once
// Trade operations: the business an order entry is opened for. The function navigation
// hands one to the order entry of a node, the user's rights list the ones allowed, and
// the order entry shows the business by name and, for one that buys or sells, sets the
// side of its form. The numbers are the order entries' own codes.

#include <QString>

namespace TC {

enum ETradeOperationType : int
{
    TRADE_OP_NONE = 0,
    // Futures.
    TRADE_OP_FUTURE_ORDER = 11,
    TRADE_OP_FUTURE_ROLLOVER = 12,
    TRADE_OP_FUTURE_HEDGE = 13,
    TRADE_OP_FUTURE_ARBITRAGE = 14,
    TRADE_OP_FUTURE_TABLE = 15,
    TRADE_OP_FUTURE_BASKET = 16,
    // Stocks.
    TRADE_OP_STOCK_BUY = 101,
    TRADE_OP_STOCK_SELL = 102,
    TRADE_OP_PLEDGE_IN_OUT = 103,
    TRADE_OP_LOF_SUBSCRIBE_REDEEM = 105,
    TRADE_OP_SHANGHAI_LONDON_CONNECT = 109,
    TRADE_OP_MONEY_FUND_SUBSCRIBE_REDEEM = 111,
    TRADE_OP_BLOCK_TRADE = 113,
    TRADE_OP_CONVERSION_RESALE = 118,
    TRADE_OP_BSE_CONVERTIBLE_TRANSFER = 131,
    // Baskets.
    TRADE_OP_COMPOSE_BUY = 1001,
    TRADE_OP_COMPOSE_SELL = 1002,
    // Margin trading.
    TRADE_OP_CREDIT_BUY = 2001,
    TRADE_OP_CREDIT_SELL = 2002,
    TRADE_OP_MARGIN_TRADING = 2003,
    TRADE_OP_CREDIT_CONVERSION_RESALE = 2017,
    // Stock options.
    TRADE_OP_OPTION_TRADE = 3001,
    TRADE_OP_OPTION_EXERCISE = 3002,
    TRADE_OP_OPTION_LOCK = 3004,
    TRADE_OP_OPTION_COMBINATION = 3006,
    // Futures options.
    TRADE_OP_FUTURE_OPTION_ORDER = 4001,
    TRADE_OP_FUTURE_EXERCISE = 4002,
    // The national equities exchange and the Beijing exchange.
    TRADE_OP_NEEQ_ORDINARY_TRADE = 5001,
    TRADE_OP_NEEQ_AGREEMENT_TRANSFER = 5003,
    TRADE_OP_NEEQ_AFTER_HOURS_AGREEMENT_TRANSFER = 5006,
    TRADE_OP_BSE_SUBSCRIPTION = 5008,
    TRADE_OP_NEEQ_BLOCK_TRADE = 5009,
    TRADE_OP_NEEQ_TRADE = 5010,
    TRADE_OP_BSE_TRADE = 5011,
    TRADE_OP_BSE_BLOCK_TRADE = 5012,
    // ETF creation and redemption.
    TRADE_OP_ETF_COMPONENT_BUY = 7001,
    TRADE_OP_ETF_COMPONENT_SELL = 7002,
    TRADE_OP_ETF_FUND_BUY = 7003,
    TRADE_OP_ETF_FUND_SELL = 7004,
    TRADE_OP_ETF_CREATION = 7005,
    TRADE_OP_ETF_REDEMPTION = 7006,
    TRADE_OP_ETF_ONE_CLICK_ARBITRAGE = 7007,
    // Precious metals.
    TRADE_OP_GOLD = 8001,
    // Hong Kong stocks.
    TRADE_OP_HK_BUY = 9001,
    TRADE_OP_HK_SELL = 9002,
    TRADE_OP_HK_ODD_LOT_SELL = 9003,
    TRADE_OP_HK_TABLE_ORDER = 9004,
    TRADE_OP_H_SHARE_FULL_CIRCULATION = 9005,
    // The interbank market.
    TRADE_OP_IB_PLEDGED_REPO = 11001,
    TRADE_OP_IB_CASH_BOND = 11002,
    TRADE_OP_IB_OUTRIGHT_REPO = 11007,
    TRADE_OP_IB_BOND_DISTRIBUTION = 11009,
    TRADE_OP_IB_LENDING = 11010,
    TRADE_OP_IB_BOND_PUT = 11012,
    // Over the counter.
    TRADE_OP_OTC_OPEN_FUND = 15001,
    TRADE_OP_OTC_ASSET_PLAN = 15002,
    TRADE_OP_OTC_DEPOSIT = 15003,
    TRADE_OP_OTC_SPOT = 15004,
    // One business each.
    TRADE_OP_RATE_SWAP = 16001,
    TRADE_OP_BOND_CUSTODY_TRANSFER = 17001,
    TRADE_OP_FUND_CUSTODY_TRANSFER = 17002,
    TRADE_OP_WEALTH_PRODUCTS = 18001,
    TRADE_OP_BOND_TENDER = 21001,
    TRADE_OP_PRIVATE_OFFERING = 22001,
    TRADE_OP_PUBLIC_OFFERING = 22002,
    TRADE_OP_TRANSFER_INPUT = 23000,
    TRADE_OP_ELECTRONIC_FUTURES = 24001,
};

// One row of the operations table: the business's name as the order entry shows it, and
// the order side (a `ttservice::EOperationType`) that a buying or selling business sets in
// the form; 0 where the business leaves the side alone.
struct CTradeOperation
{
    ETradeOperationType code;
    const char* name;
    int side;
};

// The row of a code; null for a code that names no business (an order side among them).
const CTradeOperation* tradeOperation(int code);
// The business's name; empty for a code that names none.
QString tradeOperationName(int code);

} // namespace TC
