#include "platform/data/TradeOperations.h"

#include "platform/data/Records.h"

namespace TC {

namespace {

using namespace ttservice;

// One row per business, in the order of the codes.
const CTradeOperation kTradeOperations[] = {
    {TRADE_OP_FUTURE_ORDER, "下单", 0},
    {TRADE_OP_FUTURE_ROLLOVER, "展期", 0},
    {TRADE_OP_FUTURE_HEDGE, "对冲", 0},
    {TRADE_OP_FUTURE_ARBITRAGE, "套利", 0},
    {TRADE_OP_FUTURE_TABLE, "表格", 0},
    {TRADE_OP_FUTURE_BASKET, "篮子", 0},
    {TRADE_OP_STOCK_BUY, "买入", OPERATION_TYPE_BUY},
    {TRADE_OP_STOCK_SELL, "卖出", OPERATION_TYPE_SELL},
    {TRADE_OP_PLEDGE_IN_OUT, "质押出入库", 0},
    {TRADE_OP_LOF_SUBSCRIBE_REDEEM, "LOF申赎", 0},
    {TRADE_OP_SHANGHAI_LONDON_CONNECT, "沪伦通", 0},
    {TRADE_OP_MONEY_FUND_SUBSCRIBE_REDEEM, "货基申赎", 0},
    {TRADE_OP_BLOCK_TRADE, "大宗交易", 0},
    {TRADE_OP_CONVERSION_RESALE, "转股回售", 0},
    {TRADE_OP_BSE_CONVERTIBLE_TRANSFER, "北交所可转债转让", 0},
    {TRADE_OP_COMPOSE_BUY, "组合买入", OPERATION_TYPE_BUY},
    {TRADE_OP_COMPOSE_SELL, "组合卖出", OPERATION_TYPE_SELL},
    {TRADE_OP_CREDIT_BUY, "两融买入", OPERATION_TYPE_BUY},
    {TRADE_OP_CREDIT_SELL, "两融卖出", OPERATION_TYPE_SELL},
    {TRADE_OP_MARGIN_TRADING, "融资融券", 0},
    {TRADE_OP_CREDIT_CONVERSION_RESALE, "转股回售", 0},
    {TRADE_OP_OPTION_TRADE, "买卖", 0},
    {TRADE_OP_OPTION_EXERCISE, "行权", 0},
    {TRADE_OP_OPTION_LOCK, "锁定", 0},
    {TRADE_OP_OPTION_COMBINATION, "组合构建", 0},
    {TRADE_OP_FUTURE_OPTION_ORDER, "期货期权", 0},
    {TRADE_OP_FUTURE_EXERCISE, "行权", 0},
    {TRADE_OP_NEEQ_ORDINARY_TRADE, "普通买卖", 0},
    {TRADE_OP_NEEQ_AGREEMENT_TRANSFER, "股转协议转让", 0},
    {TRADE_OP_NEEQ_AFTER_HOURS_AGREEMENT_TRANSFER, "股转盘后协议转让", 0},
    {TRADE_OP_BSE_SUBSCRIPTION, "北交所申购", 0},
    {TRADE_OP_NEEQ_BLOCK_TRADE, "股转大宗交易", 0},
    {TRADE_OP_NEEQ_TRADE, "股转买卖", 0},
    {TRADE_OP_BSE_TRADE, "北交所买卖", 0},
    {TRADE_OP_BSE_BLOCK_TRADE, "北交所大宗", 0},
    {TRADE_OP_ETF_COMPONENT_BUY, "成份股买入", OPERATION_TYPE_BUY},
    {TRADE_OP_ETF_COMPONENT_SELL, "成份股卖出", OPERATION_TYPE_SELL},
    {TRADE_OP_ETF_FUND_BUY, "基金买入", OPERATION_TYPE_BUY},
    {TRADE_OP_ETF_FUND_SELL, "基金卖出", OPERATION_TYPE_SELL},
    {TRADE_OP_ETF_CREATION, "申购", 0},
    {TRADE_OP_ETF_REDEMPTION, "赎回", 0},
    {TRADE_OP_ETF_ONE_CLICK_ARBITRAGE, "一键套利", 0},
    {TRADE_OP_GOLD, "贵金属", 0},
    {TRADE_OP_HK_BUY, "买入", OPERATION_TYPE_BUY},
    {TRADE_OP_HK_SELL, "卖出", OPERATION_TYPE_SELL},
    {TRADE_OP_HK_ODD_LOT_SELL, "零股卖出", OPERATION_TYPE_SELL},
    {TRADE_OP_HK_TABLE_ORDER, "表格", 0},
    {TRADE_OP_H_SHARE_FULL_CIRCULATION, "H股全流通", 0},
    {TRADE_OP_IB_PLEDGED_REPO, "质押式回购", 0},
    {TRADE_OP_IB_CASH_BOND, "现券买卖", 0},
    {TRADE_OP_IB_OUTRIGHT_REPO, "买断式回购", 0},
    {TRADE_OP_IB_BOND_DISTRIBUTION, "债券分销", 0},
    {TRADE_OP_IB_LENDING, "同业拆借", 0},
    {TRADE_OP_IB_BOND_PUT, "债券回售", 0},
    {TRADE_OP_OTC_OPEN_FUND, "场外开放式基金", 0},
    {TRADE_OP_OTC_ASSET_PLAN, "场外资管计划", 0},
    {TRADE_OP_OTC_DEPOSIT, "场外存款", 0},
    {TRADE_OP_OTC_SPOT, "现货", 0},
    {TRADE_OP_RATE_SWAP, "利率互换", 0},
    {TRADE_OP_BOND_CUSTODY_TRANSFER, "债券转托管", 0},
    {TRADE_OP_FUND_CUSTODY_TRANSFER, "基金转托管", 0},
    {TRADE_OP_WEALTH_PRODUCTS, "理财产品", 0},
    {TRADE_OP_BOND_TENDER, "债券投标", 0},
    {TRADE_OP_PRIVATE_OFFERING, "非公开发行", 0},
    {TRADE_OP_PUBLIC_OFFERING, "公开发行", 0},
    {TRADE_OP_TRANSFER_INPUT, "转账录入", 0},
    {TRADE_OP_ELECTRONIC_FUTURES, "期货交易", 0},
};

} // namespace

const CTradeOperation* tradeOperation(int code)
{
    for (const CTradeOperation& operation : kTradeOperations)
        if (operation.code == code)
            return &operation;
    return nullptr;
}

QString tradeOperationName(int code)
{
    const CTradeOperation* operation = tradeOperation(code);
    return operation ? QString::fromUtf8(operation->name) : QString();
}

} // namespace TC
