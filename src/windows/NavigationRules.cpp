// The visibility rules of the navigation rows and the actions of a click.
// Every rule asks the user configuration and the module switches anew: the
// answers are never cached between builds or clicks.

#include "windows/NavigationRules.h"

#include "core/ModuleSwitches.h"
#include "platform/data/CompositeKey.h"
#include "platform/data/SharedConstants.h"
#include "platform/data/TradeTypes.h"
#include "platform/panels/TradeDockableWidget.h"
#include "platform/services/Environment.h"
#include "platform/services/UserConfig.h"
#include "platform/services/UserSettings.h"

#include <QHash>

#include <optional>

namespace TC {

namespace {

using ttservice::TRADER_TYPE_FAST_TRADE;
using ttservice::TRADER_TYPE_INTEGRATED;

CUserConfig* user()
{
    return getUserConfig();
}

int userType()
{
    return user()->getUserType();
}

// --- Titles ------------------------------------------------------------------------

QString shownTitle(const CNavRow& row)
{
    // Only the title varies here; the row keeps its id, so rules and clicks work the same whatever
    // the user reads.
    switch (row.id) {
    case NAV_GROUP_FILE_ORDERS:
    case NAV_NODE_FILE_ORDER:
        // The rename right wins over the user's own setting: customField0 is read only when the
        // right is missing.
        if (authOn("mdl_auth_order_service_rename"))
            return QStringLiteral("便捷交易");
        return userSettings().customField0.value(*user());
    case NAV_NODE_CANCEL_COMMANDS:
        // The switch gates all the renaming below. While it is off, even USER_TYPE_100 sees the
        // table's title.
        if (!orderOn("mdl_order_pb_display"))
            return row.title;
        if (userType() == USER_TYPE_100)
            return QStringLiteral("撤销建议");
        if (userType() == USER_TYPE_101 || userType() == USER_TYPE_200 || userType() == USER_TYPE_102)
            return QStringLiteral("撤销决策");
        return row.title;
    case NAV_NODE_BUY:
        return user()->isPbManager() ? QStringLiteral("建议买入") : row.title;
    case NAV_NODE_SELL:
        return user()->isPbManager() ? QStringLiteral("建议卖出") : row.title;
    case NAV_NODE_COMMAND_EXECUTION:
        // The fast-trade order entry takes its title from the panel name, so the tree and the
        // panel read alike.
        return getOptPanelName(TRADER_TYPE_FAST_TRADE);
    default:
        return row.title;
    }
}

// --- Rules for every row -----------------------------------------------------------

struct CRowRule
{
    ENavNode node;
    // True drops the row. This is the opposite sense to CNodeRule::passes, where true keeps it.
    bool (*skipped)(const CNavRow& row);
};

// These rules run before the user-type test and in every tree, for group rows as well as function
// rows. Passing here is not enough to be shown: NAV_NODE_INVESTMENT_ADVICE, for instance, has a
// further condition in kNodeRules that non-integrated trees also apply.
const CRowRule kEveryRowRules[] = {
    {NAV_NODE_COMMAND_EXECUTION,
     [](const CNavRow& r) {
         // Concerns only a row keyed PANEL_KEY_FOPT; the same node under another key is left
         // alone. Such a row goes when the command right is missing, or when a PB broker's user is
         // of type USER_TYPE_TRADER or USER_TYPE_91.
         return r.key == PANEL_KEY_FOPT &&
                ((isPbBroker() && (userType() == USER_TYPE_TRADER || userType() == USER_TYPE_91)) ||
                 !hasCommandExcuteAuth());
     }},
    {NAV_NODE_CANCEL_COMMANDS, [](const CNavRow&) { return user()->isLyrRotateUser(); }},
    {NAV_NODE_INVESTMENT_ADVICE,
     [](const CNavRow&) { return !getConfig()->isBraeClient() && !authOn("mdl_auth_invest_advice"); }},
    {NAV_NODE_ELECTRONIC_FUNDS_TRANSFER,
     [](const CNavRow&) { return userType() == USER_TYPE_101 && user()->getBraeUserType() == 1; }},
    {NAV_NODE_POSITION_TRANSFER,
     [](const CNavRow&) {
         // This tests one bit, while the funds-transfer rule above compares the whole value with
         // 1. With the position right held, a value of 2 or 3 hides this row and 0 or 1 leaves it.
         return !authOn("mdl_auth_electronic_transfer_position") || (user()->getBraeUserType() & 0x2);
     }},
    {NAV_NODE_TODAY_POSITIONS, [](const CNavRow&) { return !hasTraderShowPosition(); }},
    {NAV_NODE_FUTURES_ORDER_BASKET, [](const CNavRow&) { return !authOn("mdl_auth_future_basket"); }},
    {NAV_NODE_DOWNSTREAM_DEALS,
     [](const CNavRow&) {
         return userType() != USER_TYPE_200 || !authOn("mdl_auth_ibank_downstream_interface");
     }},
    {NAV_GROUP_STRATEGY_TRADING, [](const CNavRow&) { return !user()->hasStrategyOrderService(); }},
    {NAV_NODE_TWO_WAY_GRID, [](const CNavRow&) { return !user()->hasStrategyOrderService(); }},
    {NAV_NODE_OPTION_REBALANCE, [](const CNavRow&) { return !user()->hasStrategyOrderService(); }},
    {NAV_NODE_KEY_MONITORED_SECURITIES, [](const CNavRow&) { return !user()->hasKeyMonitorSecurityAuth(); }},
    {NAV_NODE_DIGITAL_CURRENCY_TRADE,
     [](const CNavRow& r) { return r.key == PANEL_KEY_DGOP && !tradeTypeOn("mdl_tradetype_digicoin"); }},
    {NAV_NODE_ELECTRONIC_FUNDS, [](const CNavRow&) { return !getConfig()->isBraeClient(); }},
    {NAV_NODE_FUTURES_T_QUOTE_BOARD, [](const CNavRow&) { return !user()->hasMergeFuture(); }},
    {NAV_NODE_INTRADAY_ALGORITHM, [](const CNavRow&) { return !authOn("mdl_auth_t0_strategy"); }},
};

// A node without a rule is kept. A rule that names the node but does not apply lets the search go
// on, so further rules for the same node would also be honoured.
bool skippedForEveryRow(const CNavRow& row)
{
    for (const CRowRule& rule : kEveryRowRules)
        if (rule.node == row.id && rule.skipped(row))
            return true;
    return false;
}

// --- Group rows --------------------------------------------------------------------

bool groupRecorded(const CNavRow& row)
{
    CUserConfig* u = user();
    // A user type the row does not list normally ends the matter. The transfers group is the
    // exception, matching the one judgeFunction makes for NAV_NODE_FUNDS_TRANSFER: without it that
    // function would be recorded with no group above it.
    if (!row.userTypes.contains(userType()))
        return row.id == NAV_GROUP_TRANSFERS && u->hasFundTransfer();
    switch (row.id) {
    case NAV_GROUP_INTERFACE_ORDERS:
        return u->hasOrderService();
    case NAV_GROUP_FILE_ORDERS:
        return u->hasUserAuth(USER_AUTH_FILE_ORDER);
    case NAV_GROUP_SIGNAL_ORDERS:
        return u->hasUserAuth(USER_AUTH_SIGNAL_ORDER);
    case NAV_GROUP_BANK_TRANSFER:
        return orderOn("mdl_order_bank_transfer") && u->isAllowMoneyTransfer();
    case NAV_GROUP_TRANSFERS:
        // Either kind of transfer is enough, because the group holds both the funds and the stock
        // transfer rows.
        return u->hasFundTransfer() || authOn("mdl_auth_show_transfer_stock");
    case NAV_GROUP_BORROWING_APPOINTMENT:
        return authOn("mdl_auth_credit_appointment_margin");
    default:
        // True only makes the group a candidate; buildNavigation still drops it when no function
        // of the group is recorded.
        return true;
    }
}

// --- Per-node rules of function rows -----------------------------------------------

// Order-entry pages that pass when their trade operation is allowed (or they have none).
const ENavNode kTradeOpNodes[] = {
    NAV_NODE_PLEDGE_IN_OUT,
    NAV_NODE_BSE_CONVERTIBLE_TRANSFER,
    NAV_NODE_LOF_SUBSCRIBE_REDEEM,
    NAV_NODE_MONEY_FUND_SUBSCRIBE_REDEEM,
    NAV_NODE_SHANGHAI_LONDON_CONNECT,
    NAV_NODE_BLOCK_TRADE,
    NAV_NODE_CONVERSION_RESALE,
    NAV_NODE_FUTURES_ORDER_ROLLOVER,
    NAV_NODE_FUTURES_ORDER_HEDGE,
    NAV_NODE_FUTURES_ORDER_EXERCISE,
    NAV_NODE_FUTURES_ORDER_ARBITRAGE,
    NAV_NODE_FUTURES_ORDER_TABLE,
    NAV_NODE_FUTURES_ORDER_BASKET,
    NAV_NODE_CREDIT_CONVERSION_RESALE,
    NAV_NODE_STOCK_OPTION_TRADE,
    NAV_NODE_STOCK_OPTION_EXERCISE,
    NAV_NODE_STOCK_OPTION_LOCK,
    NAV_NODE_STOCK_OPTION_COMBINATION,
    NAV_NODE_HK_BUY,
    NAV_NODE_HK_SELL,
    NAV_NODE_HK_ODD_LOT_SELL,
    NAV_NODE_HK_TABLE_ORDER,
    NAV_NODE_NEEQ_ORDINARY_TRADE,
    NAV_NODE_NEEQ_TRADE,
    NAV_NODE_BSE_TRADE,
    NAV_NODE_BSE_SUBSCRIPTION,
    NAV_NODE_NEEQ_AGREEMENT_TRANSFER,
    NAV_NODE_NEEQ_AFTER_HOURS_AGREEMENT_TRANSFER,
    NAV_NODE_NEEQ_BLOCK_TRADE,
    NAV_NODE_BSE_BLOCK_TRADE,
    NAV_NODE_H_SHARE_FULL_CIRCULATION,
};

struct CNodeRule
{
    // Nodes that share one condition are listed together, so a change to the test reaches each of
    // them.
    std::initializer_list<ENavNode> nodes;
    bool (*passes)();
};

// Read by nodePasses, which stops at the first entry naming the node; a second entry for the same
// node would have no effect. The integrated view does not use this table, so a condition that
// should hold there too must be repeated in navHasAuthIntegrated.
const CNodeRule kNodeRules[] = {
    {{NAV_NODE_IB_PLEDGED_REPO}, [] { return orderOn("mdl_order_ib_pledge"); }},
    {{NAV_NODE_IB_OUTRIGHT_REPO}, [] { return orderOn("mdl_order_ib_outright_repo"); }},
    {{NAV_NODE_IB_BOND_DISTRIBUTION}, [] { return orderOn("mdl_order_ib_distribution"); }},
    {{NAV_NODE_IB_LENDING}, [] { return orderOn("mdl_order_ib_offered_credit"); }},
    {{NAV_NODE_IB_BOND_PUT}, [] { return orderOn("mdl_order_ib_put"); }},
    {{NAV_NODE_FUTURES_ARBITRAGE},
     [] {
         // All four conditions must hold: the two module switches and both user rights.
         return orderOn("mdl_order_futures_hedge") && algOn("mdl_alg_vro") &&
                user()->hasUserAuth(EUserAuth(0)) && user()->hasUserAuth(EUserAuth(2));
     }},
    {{NAV_NODE_ETF_ONE_CLICK_ARBITRAGE, NAV_NODE_ETF_AUTO_ARBITRAGE},
     [] { return orderOn("mdl_order_etf_hedge"); }},
    {{NAV_NODE_1068, NAV_NODE_SH_FIXED_INCOME_TRADE}, [] { return user()->hasSpotTrade(); }},
    {{NAV_NODE_WEALTH_PRODUCTS}, [] { return user()->hasSotcTrade(); }},
    {{NAV_NODE_IPO_SUBSCRIPTION}, [] { return !isPbBroker() || orderOn("mdl_order_newstock_purchase"); }},
    {{NAV_NODE_OTC_ASSET_PLAN}, [] { return orderOn("mdl_order_otc_asset"); }},
    {{NAV_NODE_OTC_DEPOSIT, NAV_NODE_OTC_DEPOSIT_LIST, NAV_NODE_OTC_CONTRACT_INFO},
     [] { return orderOn("mdl_order_otc_deposit"); }},
    {{NAV_NODE_QUOTED_REPO}, [] { return user()->hasQuotationRepurchase(); }},
    {{NAV_NODE_SH_AGREED_REPO},
     [] { return user()->hasPledgeAgreeRepurchase() && !authOn("mdl_auth_hide_sh_fixincome_agree"); }},
    {{NAV_NODE_SZ_AGREED_REPO},
     [] {
         // Two switches can hide this row. The general Shenzhen one also hides the Shenzhen bond
         // trade row, while the one ending in _agree affects this row alone.
         return user()->hasPledgeAgreeRepurchase() && !authOn("mdl_auth_hide_sz_fixincome") &&
                !authOn("mdl_auth_hide_sz_fixincome_agree");
     }},
    {{NAV_NODE_GENERAL_PLEDGED_REPO}, [] { return user()->hasFiccGenericPledgeRepo(); }},
    {{NAV_NODE_GENERAL_PLEDGE_IN_OUT}, [] { return user()->hasFiccPledgeLoad(); }},
    {{NAV_NODE_REBALANCE_FREE_TRADE},
     [] { return !isPbBroker() || orderOn("mdl_order_basket_position_adjust"); }},
    {{NAV_NODE_GRID_ORDER, NAV_NODE_STRATEGY_CONSOLE}, [] { return hasGridStrategy(); }},
    {{NAV_NODE_OPTION_STRATEGY, NAV_NODE_INVESTMENT_ADVICE, NAV_NODE_WATCHLIST,
      NAV_NODE_ARBITRAGE_STRATEGIES},
     [] { return !isPbBroker(); }},
    {{NAV_NODE_SH_BOND_TRADE}, [] { return anyFiccDeal() && !authOn("mdl_auth_hide_sh_fixincome_cash"); }},
    {{NAV_NODE_SZ_BOND_TRADE},
     [] {
         return anyFiccDeal() && !authOn("mdl_auth_hide_sz_fixincome") &&
                !authOn("mdl_auth_hide_sz_fixincome_cash");
     }},
    {{NAV_NODE_SH_REPO_CONFIRMATION}, [] { return user()->hasShangHaiRepoConfirmTrade(); }},
    {{NAV_NODE_SZ_REPO_CONFIRMATION}, [] { return user()->hasShenZhenRepoConfirmTrade(); }},
    {{NAV_NODE_BSE_BOND_TRADE},
     [] {
         // Each deal right counts only together with its own switch. A user with the consult right
         // but only the match switch turned on does not get the row.
         return (user()->hasFiccConsultDeal() && authOn("mdl_auth_bj_fixincome_cash_consult")) ||
                (user()->hasFiccMatchDeal() && authOn("mdl_auth_bj_fixincome_match_deal"));
     }},
    {{NAV_NODE_FIXED_INCOME_CONVERSION_RESALE},
     [] { return authOn("mdl_auth_ficc_bond_convert_and_sellback"); }},
    {{NAV_NODE_BASKET_MANAGEMENT},
     [] { return hasTradeTypeAuth(ttservice::TRADER_TYPE_COMPOSE) && !isPbBroker(); }},
    {{NAV_NODE_PUBLIC_STOCK_POOL}, [] { return authOn("mdl_auth_revolving_public_stock"); }},
    {{NAV_NODE_SIGNAL_GROUP},
     [] { return orderOn("mdl_order_signal_group") && hasAuthSignalGroup() && !isPbBroker(); }},
    {{NAV_NODE_BORROWING_APPOINTMENT_RECORDS}, [] { return authOn("mdl_auth_credit_appointment_query"); }},
    {{NAV_NODE_T_BOARD_MANAGEMENT}, [] { return authOn("mdl_auth_tboard_manager"); }},
    {{NAV_NODE_RTGS_CLEARING}, [] { return authOn("mdl_auth_rtgs_data_query"); }},
    {{NAV_NODE_INTERFACE_ORDER}, [] { return user()->hasOrderService(); }},
    {{NAV_NODE_FILE_ORDER}, [] { return user()->hasUserAuth(USER_AUTH_FILE_ORDER); }},
    {{NAV_NODE_SIGNAL_ORDER}, [] { return user()->hasUserAuth(USER_AUTH_SIGNAL_ORDER); }},
    {{NAV_NODE_BANK_TRANSFER, NAV_NODE_BANK_TRANSFER_HISTORY},
     [] { return orderOn("mdl_order_bank_transfer") && user()->isAllowMoneyTransfer(); }},
    {{NAV_NODE_STOCK_TRANSFER}, [] { return authOn("mdl_auth_show_transfer_stock"); }},
    {{NAV_NODE_BORROWING_APPOINTMENT}, [] { return authOn("mdl_auth_credit_appointment_margin"); }},
};

bool nodePasses(int node)
{
    // Nodes in this list are settled by their trade operation and never reach kNodeRules, so an
    // entry added there for one of them would be ignored.
    if (std::find(std::begin(kTradeOpNodes), std::end(kTradeOpNodes), node) != std::end(kTradeOpNodes)) {
        // The fallback TRADE_OP_NONE reveals a node without an operation, and such a node passes.
        // NAV_NODE_PLEDGE_IN_OUT gives TRADE_OP_PLEDGE_IN_OUT and therefore needs the right to
        // that operation.
        const int op = translateTradeOpType(node, TRADE_OP_NONE);
        return op == TRADE_OP_NONE || hasTradeOpTypeAuth(op);
    }
    for (const CNodeRule& rule : kNodeRules)
        for (ENavNode n : rule.nodes)
            if (n == node)
                return rule.passes();
    // Nodes that neither list names are open to each user type in their row. NAV_NODE_BUY is one
    // of them: it has a trade operation but is not listed in kTradeOpNodes.
    return true;
}

// The composite key of a trade type's own panel.
QString typed(const char* key, ttservice::EVroTraderType tradeType)
{
    // Joins the panel key and the trade type, so that panels of one kind but different trade types
    // stay distinct within a single view.
    return CCompositeKey(key, tradeType).text();
}

// The order entries of other trade types that the fast-trade view holds under composite keys,
// in its tree and on a click alike.
QHash<int, QString> fastTradeOrderEntries()
{
    using namespace ttservice;
    // Returned by value so that the tree and the click can each add their own entries to a copy.
    // NAV_NODE_BUY and NAV_NODE_FAST_TRADE_BLOCK_TRADE share one key and so lead to the same
    // panel; fastTradeSteps tells them apart by an extra operation step.
    return {
        {NAV_NODE_BUY, typed(PANEL_KEY_OPT, TRADER_TYPE_STOCK)},
        {NAV_NODE_FAST_TRADE_BLOCK_TRADE, typed(PANEL_KEY_OPT, TRADER_TYPE_STOCK)},
        {NAV_NODE_FUTURES_ORDER, typed(PANEL_KEY_OPT, TRADER_TYPE_FUTURE)},
        {NAV_NODE_MARGIN_TRADING, typed(PANEL_KEY_OPT, TRADER_TYPE_CREDIT)},
        {NAV_NODE_HK_CONNECT_ORDER, typed(PANEL_KEY_OPT, TRADER_TYPE_HGT)},
        {NAV_NODE_COMBINATION_ORDER, typed(PANEL_KEY_OPT, TRADER_TYPE_COMPOSE)},
        {NAV_NODE_SSE_FIXED_INCOME_PLATFORM, typed(PANEL_KEY_FICCINCASH, TRADER_TYPE_FICC)},
        {NAV_NODE_INTERBANK_TRADE, typed(PANEL_KEY_OPT, TRADER_TYPE_INTERBANK)},
        {NAV_NODE_TRADE_FUNDS_TRANSFER, typed(PANEL_KEY_OPT, TRADER_TYPE_TRANSFER_INPUT)},
        {NAV_NODE_FAST_TRADE_SH_BOND, typed(PANEL_KEY_FICCSHCASH, TRADER_TYPE_FICC)},
        {NAV_NODE_FAST_TRADE_SZ_BOND, typed(PANEL_KEY_FICCSZCASH, TRADER_TYPE_FICC)},
    };
}

// Keys of the fast-trade tree: the order entries, and the product-information, cancel-orders
// and cancel-commands rows under the view's own trade type.
const QHash<int, QString>& fastTradeBuildKeys()
{
    // Built on the first call and then reused. This is compatible with asking rights anew each
    // time, because the map is made from panel keys and trade types and holds no answer about the
    // user.
    static const QHash<int, QString> keys = [] {
        QHash<int, QString> all = fastTradeOrderEntries();
        all.insert(NAV_NODE_PRODUCT_INFO, typed(PANEL_KEY_ACT, TRADER_TYPE_FAST_TRADE));
        all.insert(NAV_NODE_CANCEL_ORDERS, typed(PANEL_KEY_ODR, TRADER_TYPE_FAST_TRADE));
        all.insert(NAV_NODE_CANCEL_COMMANDS, typed(PANEL_KEY_CMD, TRADER_TYPE_FAST_TRADE));
        return all;
    }();
    return keys;
}

// The click composes keys for a list of its own: the stock-option order entry is among
// them; the cancel-orders, cancel-commands and product-information rows are not.
const QHash<int, QString>& fastTradeClickKeys()
{
    // Kept apart from the build keys because the two lists differ. A row added to only one of them
    // has a different key in the tree than on a click, so check both when changing either.
    static const QHash<int, QString> keys = [] {
        QHash<int, QString> all = fastTradeOrderEntries();
        all.insert(NAV_NODE_STOCK_OPTION_TRADE, typed(PANEL_KEY_OPT, ttservice::TRADER_TYPE_STOCK_OPTION));
        return all;
    }();
    return keys;
}

// What happens to a function row: skipped (not recorded), recorded without a key, or recorded
// with its key.
struct CFunctionVerdict
{
    // False by default, so each early return in judgeFunction before this is set means that the
    // row is skipped.
    bool recorded = false;
    // When false on a recorded row, buildNavigation neither offers a key nor asks the always-shown
    // filter, so the row cannot be closed by it.
    bool keyed = false;
    // Meaningful only when keyed is true.
    QString key;
};

// Decides one function row in stages: the user type, then the rules of the view, then the key.
// Rows that skippedForEveryRow drops have already been removed by the caller.
CFunctionVerdict judgeFunction(int tradeType, const CNavRow& row)
{
    CFunctionVerdict verdict;
    CUserConfig* u = user();
    // For a user type the row does not list, two transfer rows can still be recorded on the
    // strength of their own rights. They come back without a key and skip the node rules and the
    // always-shown filter.
    if (!row.userTypes.contains(userType())) {
        if (row.id == NAV_NODE_FUNDS_TRANSFER)
            verdict.recorded = u->hasFundTransfer();
        else if (row.id == NAV_NODE_INTER_NODE_FUNDS_TRANSFER)
            verdict.recorded = authOn("mdl_auth_node_fund_transfer");
        return verdict;
    }
    // An additional hurdle, not a replacement: a fast-trade row that passes here must still pass
    // nodePasses below.
    if (tradeType == TRADER_TYPE_FAST_TRADE && !navHasAuthFastTrade(row.id))
        return verdict;
    // The integrated view replaces the per-node rules with its own, which mostly ask for the
    // rights of the trade type a node belongs to.
    if (tradeType == TRADER_TYPE_INTEGRATED) {
        if (!navHasAuthIntegrated(row.id))
            return verdict;
    } else if (!nodePasses(row.id)) {
        return verdict;
    }
    verdict.recorded = true;
    // A row without a panel key is recorded all the same; it has nothing to open or close by key.
    if (row.key.isEmpty())
        return verdict;
    verdict.keyed = true;
    // In the fast-trade tree, nodes in the map get a composite key and the others fall back to the
    // key in their row.
    verdict.key = tradeType == TRADER_TYPE_FAST_TRADE ? fastTradeBuildKeys().value(row.id, row.key) : row.key;
    return verdict;
}

} // namespace

// Makes one pass over the trade type's table, in table order. Groups are held back until it is
// known whether a function was recorded for them, while functions are written out at once. A trade
// type without a table gives an empty build.
CNavBuild buildNavigation(int tradeType, const AlwaysShownFunc& alwaysShown)
{
    CNavBuild build;
    // Securities lending has a table that its clicks use, but no tree: it stays empty and offers
    // the always-shown dialog no keys, so that nothing there closes panels of a tree nobody sees.
    const QVector<CNavRow>* table =
        tradeType == ttservice::TRADER_TYPE_SEC_LENDING ? nullptr : navigationTable(tradeType);
    if (!table)
        return build;
    QVector<CNavNode> groups;
    // Groups seen so far that still have no recorded function. Whatever remains here at the end is
    // left out of the result.
    std::set<int> pending;
    for (const CNavRow& row : *table) {
        const CNavNode node{row.id, shownTitle(row)};
        // Comes before the group test so that a rule can remove a group row as well, as happens
        // with NAV_GROUP_STRATEGY_TRADING.
        if (skippedForEveryRow(row))
            continue;
        if (isNavGroup(row.id)) {
            if (groupRecorded(row)) {
                groups << node;
                pending.insert(row.id);
            }
            continue;
        }
        const CFunctionVerdict verdict = judgeFunction(tradeType, row);
        if (!verdict.recorded)
            continue;
        if (verdict.keyed) {
            // The key is offered before the filter is asked, so a panel the user has closed still
            // appears among the offered keys and can be chosen again.
            build.offeredKeys.insert(verdict.key);
            // An empty filter means no filtering. When the filter refuses a key, the key goes to
            // closedKeys and the row is left out; its group stays pending, so a group whose keyed
            // functions are all refused, and which has no other, disappears too.
            if (alwaysShown && !alwaysShown(verdict.key)) {
                build.closedKeys << verdict.key;
                continue;
            }
        }
        build.functions << node;
        // With NAV_GROUP_BANK_TRANSFER (7000) pending, recording node 7001 removes 7000 from the
        // set and so keeps the group; 7002 then finds nothing to erase, which is harmless. The
        // group row has to come before its functions in the table: inserted later, it would stay
        // pending and be dropped.
        pending.erase(navGroupOf(row.id));
    }
    // A group is shown only when one of its functions was recorded after it.
    for (const CNavNode& group : groups)
        if (!pending.count(group.id))
            build.groups << group;
    return build;
}

// The caller's fallback decides what a node without an entry means. For
// NAV_NODE_KEY_MONITORED_SECURITIES, nodePasses gets TRADE_OP_NONE and reads it as no restriction,
// while the stock click entry gets TRADE_OP_STOCK_BUY.
ETradeOperationType translateTradeOpType(int node, ETradeOperationType fallback)
{
    // The operations are the order entries' own codes, kept as the table gives them.
    static const QHash<int, ETradeOperationType> operations = {
        {NAV_NODE_BUY, TRADE_OP_STOCK_BUY},
        {NAV_NODE_SELL, TRADE_OP_STOCK_SELL},
        {NAV_NODE_PLEDGE_IN_OUT, TRADE_OP_PLEDGE_IN_OUT},
        {NAV_NODE_BSE_CONVERTIBLE_TRANSFER, TRADE_OP_BSE_CONVERTIBLE_TRANSFER},
        {NAV_NODE_LOF_SUBSCRIBE_REDEEM, TRADE_OP_LOF_SUBSCRIBE_REDEEM},
        {NAV_NODE_MONEY_FUND_SUBSCRIBE_REDEEM, TRADE_OP_MONEY_FUND_SUBSCRIBE_REDEEM},
        {NAV_NODE_SHANGHAI_LONDON_CONNECT, TRADE_OP_SHANGHAI_LONDON_CONNECT},
        {NAV_NODE_BLOCK_TRADE, TRADE_OP_BLOCK_TRADE},
        {NAV_NODE_CONVERSION_RESALE, TRADE_OP_CONVERSION_RESALE},
        {NAV_NODE_FUTURES_ORDER, TRADE_OP_FUTURE_ORDER},
        {NAV_NODE_FUTURES_ORDER_ROLLOVER, TRADE_OP_FUTURE_ROLLOVER},
        {NAV_NODE_FUTURES_ORDER_HEDGE, TRADE_OP_FUTURE_HEDGE},
        {NAV_NODE_FUTURES_ORDER_EXERCISE, TRADE_OP_FUTURE_EXERCISE},
        {NAV_NODE_FUTURES_ORDER_ARBITRAGE, TRADE_OP_FUTURE_ARBITRAGE},
        {NAV_NODE_FUTURES_ORDER_TABLE, TRADE_OP_FUTURE_TABLE},
        {NAV_NODE_FUTURES_ORDER_BASKET, TRADE_OP_FUTURE_BASKET},
        {NAV_NODE_CREDIT_CONVERSION_RESALE, TRADE_OP_CREDIT_CONVERSION_RESALE},
        {NAV_NODE_STOCK_OPTION_TRADE, TRADE_OP_OPTION_TRADE},
        {NAV_NODE_STOCK_OPTION_EXERCISE, TRADE_OP_OPTION_EXERCISE},
        {NAV_NODE_STOCK_OPTION_LOCK, TRADE_OP_OPTION_LOCK},
        {NAV_NODE_STOCK_OPTION_COMBINATION, TRADE_OP_OPTION_COMBINATION},
        {NAV_NODE_HK_BUY, TRADE_OP_HK_BUY},
        {NAV_NODE_HK_SELL, TRADE_OP_HK_SELL},
        {NAV_NODE_HK_ODD_LOT_SELL, TRADE_OP_HK_ODD_LOT_SELL},
        {NAV_NODE_HK_TABLE_ORDER, TRADE_OP_HK_TABLE_ORDER},
        {NAV_NODE_NEEQ_ORDINARY_TRADE, TRADE_OP_NEEQ_ORDINARY_TRADE},
        {NAV_NODE_NEEQ_TRADE, TRADE_OP_NEEQ_TRADE},
        {NAV_NODE_BSE_TRADE, TRADE_OP_BSE_TRADE},
        {NAV_NODE_BSE_SUBSCRIPTION, TRADE_OP_BSE_SUBSCRIPTION},
        {NAV_NODE_NEEQ_AGREEMENT_TRANSFER, TRADE_OP_NEEQ_AGREEMENT_TRANSFER},
        {NAV_NODE_NEEQ_AFTER_HOURS_AGREEMENT_TRANSFER, TRADE_OP_NEEQ_AFTER_HOURS_AGREEMENT_TRANSFER},
        {NAV_NODE_NEEQ_BLOCK_TRADE, TRADE_OP_NEEQ_BLOCK_TRADE},
        {NAV_NODE_BSE_BLOCK_TRADE, TRADE_OP_BSE_BLOCK_TRADE},
        {NAV_NODE_H_SHARE_FULL_CIRCULATION, TRADE_OP_H_SHARE_FULL_CIRCULATION},
    };
    return operations.value(node, fallback);
}

// Holds only the conditions peculiar to the fast-trade view. True is not the final word, because
// judgeFunction applies nodePasses afterwards.
bool navHasAuthFastTrade(int node)
{
    CUserConfig* u = user();
    switch (node) {
    case NAV_NODE_BUY:
    case NAV_NODE_SELL:
        // Only users for whom isQuellan() holds need the stock trade type set; for others both
        // rows pass.
        return !u->isQuellan() || u->hasSetTraderType(ttservice::TRADER_TYPE_STOCK);
    case NAV_NODE_SSE_FIXED_INCOME_PLATFORM:
        return u->hasSpotTrade();
    case NAV_NODE_INTERBANK_TRADE:
        return tradeTypeOn("mdl_tradetype_interbank");
    case NAV_NODE_TRADE_FUNDS_TRANSFER:
        return tradeTypeOn("mdl_tradetype_transfer_input");
    case NAV_NODE_EXCHANGE_BLOCK_TRADE:
        return u->hasUserAuth(USER_AUTH_BLOCK_TRADE);
    case NAV_NODE_FAST_TRADE_SH_BOND:
    case NAV_NODE_FAST_TRADE_SZ_BOND:
        // Either kind of fixed-income deal right opens both bond rows here; the switches that hide
        // Shanghai or Shenzhen bonds are attached to other nodes in kNodeRules.
        return anyFiccDeal();
    default:
        return true;
    }
}

bool navHasAuthIntegrated(int node)
{
    using namespace ttservice;
    // The trade type whose rights a node of the integrated view needs.
    static const QHash<int, int> typeOfNode = {
        {NAV_NODE_COMBINATION_BUY, TRADER_TYPE_COMPOSE},
        {NAV_NODE_COMBINATION_SELL, TRADER_TYPE_COMPOSE},
        {NAV_NODE_BASKET_MANAGEMENT, TRADER_TYPE_COMPOSE},
        {NAV_NODE_DEBT_CONTRACTS, TRADER_TYPE_COMPOSE},
        {NAV_NODE_MARGIN_BUY, TRADER_TYPE_CREDIT},
        {NAV_NODE_MARGIN_SELL, TRADER_TYPE_CREDIT},
        {NAV_NODE_MARGIN_TRADING, TRADER_TYPE_CREDIT},
        {NAV_NODE_FUTURES_ORDER, TRADER_TYPE_FUTURE},
        {NAV_NODE_1022, TRADER_TYPE_FUTURE},
        {NAV_NODE_PRECIOUS_METALS, TRADER_TYPE_GOLD},
        {NAV_NODE_STOCK_OPTION_TRADE, TRADER_TYPE_STOCK_OPTION},
        {NAV_NODE_HK_CONNECT_ORDER, TRADER_TYPE_HGT},
        {NAV_NODE_SZ_HK_CONNECT_ORDER, TRADER_TYPE_SGT},
        {NAV_NODE_BSE_NEEQ_ORDER, TRADER_TYPE_NEEQ},
        {NAV_NODE_FUTURES_OPTION_ORDER, TRADER_TYPE_FUTURE_OPTION},
        {NAV_NODE_ETF_COMPONENT_BUY, TRADER_TYPE_ETF},
        {NAV_NODE_ETF_COMPONENT_SELL, TRADER_TYPE_ETF},
        {NAV_NODE_ETF_FUND_BUY, TRADER_TYPE_ETF},
        {NAV_NODE_ETF_FUND_SELL, TRADER_TYPE_ETF},
        {NAV_NODE_ETF_CREATION, TRADER_TYPE_ETF},
        {NAV_NODE_ETF_REDEMPTION, TRADER_TYPE_ETF},
        {NAV_NODE_ETF_ONE_CLICK_ARBITRAGE, TRADER_TYPE_ETF},
        {NAV_NODE_INCOME_SWAP, TRADER_TYPE_INCOME_SWAP},
        {NAV_NODE_COMMAND_EXECUTION, TRADER_TYPE_FAST_TRADE},
        {NAV_NODE_TRANSFER_INPUT, TRADER_TYPE_TRANSFER_INPUT},
    };
    // The switch below handles nodes with a condition of their own; the rest are looked up in the
    // map. No node is in both, and one added to both would follow the switch.
    CUserConfig* u = user();
    switch (node) {
    case NAV_NODE_BUY:
    case NAV_NODE_SELL:
        // Stricter than the fast-trade test for the same nodes: the stock trade-type right is
        // required of everyone, with the set trade type on top for isQuellan() users.
        return hasTradeTypeAuth(TRADER_TYPE_STOCK) &&
               (!u->isQuellan() || u->hasSetTraderType(TRADER_TYPE_STOCK));
    case NAV_NODE_IB_PLEDGED_REPO:
        return orderOn("mdl_order_ib_pledge");
    case NAV_NODE_INTERFACE_ORDER:
        return u->hasOrderService();
    // Repeats the conditions that kNodeRules has for the order-service rows, because the
    // integrated view does not go through nodePasses.
    case NAV_NODE_FILE_ORDER:
        return u->hasUserAuth(USER_AUTH_FILE_ORDER);
    case NAV_NODE_SIGNAL_ORDER:
        return u->hasUserAuth(USER_AUTH_SIGNAL_ORDER);
    default:
        // The contains test matters: value() on a missing node would return 0, and the right would
        // then be asked for trade type 0. A node outside the map, such as NAV_NODE_ACCOUNT_FUNDS,
        // passes; NAV_NODE_DEBT_CONTRACTS needs the TRADER_TYPE_COMPOSE right.
        return !typeOfNode.contains(node) || hasTradeTypeAuth(typeOfNode.value(node));
    }
}

// Being a group is not enough; the id must also lie from 1000 to 8000. So 7000 is a root node,
// 7001 is not, and neither is the group 10000. navClickSteps uses this to leave out the trade-type
// switch.
bool isNavRootNode(int node)
{
    return isNavGroup(node) && node >= NAV_GROUP_TRADING && node <= NAV_GROUP_TRANSFERS;
}

// --- Clicks --------------------------------------------------------------------------

namespace {

using namespace ttservice;
using Step = CNavStep;

// What the standard row action of a trade type knows.
struct CClickEntry
{
    // At most one entry per trade type: clickEntry returns the first match. The integrated and
    // fast-trade views have none, since navClickSteps sends them to functions of their own.
    int tradeType;
    // Passed on as the value of the ACCOUNT_GROUP_PAGE step when the account grouping node is
    // clicked.
    int accountPage; // 0: no account market
    // An empty optional means that no operation step is sent. TRADE_OP_NONE is different: it does
    // produce a step, which carries that value to the panel.
    std::optional<int> (*operation)(int node);
    bool actViews; // "act" rows set the accounts panel's view mode
};

// Searches the few pairs in order and falls back to other. The result always holds a value, so a
// trade type using this sends an operation step for each order-entry row it shows.
std::optional<int> opMap(int node, std::initializer_list<std::pair<int, int>> map, int other)
{
    for (const auto& [n, op] : map)
        if (n == node)
            return op;
    return other;
}

// The lambdas capture nothing, as conversion to a plain function pointer requires. The choice of
// fallback operation matters, because it reaches the order entry for any node that has no code of
// its own.
const CClickEntry kClickEntries[] = {
    {TRADER_TYPE_STOCK, ID_SETTING_NAVI_STOCK_ACCGROUPCFG,
     [](int n) -> std::optional<int> { return translateTradeOpType(n, TRADE_OP_STOCK_BUY); }, true},
    {TRADER_TYPE_FUTURE, ID_SETTING_NAVI_FUTURE_ACCGROUPCFG,
     [](int n) -> std::optional<int> { return translateTradeOpType(n, TRADE_OP_FUTURE_ORDER); }, true},
    {TRADER_TYPE_COMPOSE, ID_SETTING_NAVI_FUTURE_ACCGROUPCFG,
     [](int n) {
         // translateTradeOpType would turn these two nodes into the stock codes, so the
         // combination tree maps them itself.
         return opMap(n, {{NAV_NODE_BUY, TRADE_OP_COMPOSE_BUY}, {NAV_NODE_SELL, TRADE_OP_COMPOSE_SELL}},
                      TRADE_OP_NONE);
     },
     true},
    {TRADER_TYPE_CREDIT, ID_SETTING_NAVI_CREDIT_ACCGROUPCFG,
     [](int n) {
         // Buy and sell need the credit codes here: the shared translation would give
         // TRADE_OP_STOCK_BUY and TRADE_OP_STOCK_SELL for the same nodes.
         return opMap(n,
                      {{NAV_NODE_BUY, TRADE_OP_CREDIT_BUY},
                       {NAV_NODE_SELL, TRADE_OP_CREDIT_SELL},
                       {NAV_NODE_MARGIN_TRADING, TRADE_OP_MARGIN_TRADING},
                       {NAV_NODE_CREDIT_CONVERSION_RESALE, TRADE_OP_CREDIT_CONVERSION_RESALE}},
                      TRADE_OP_NONE);
     },
     true},
    {TRADER_TYPE_GOLD, 0,
     [](int n) {
         return opMap(n, {{NAV_NODE_PRECIOUS_METALS, TRADE_OP_GOLD}}, TRADE_OP_NONE);
     },
     true},
    {TRADER_TYPE_STOCK_OPTION, ID_SETTING_NAVI_OPTION_ACCGROUPCFG,
     [](int n) -> std::optional<int> { return translateTradeOpType(n, TRADE_OP_OPTION_TRADE); }, true},
    {TRADER_TYPE_OUTER, 0, [](int) -> std::optional<int> { return std::nullopt; }, true},
    {TRADER_TYPE_HGT, ID_SETTING_NAVI_HKSTOCK_ACCGROUPCFG,
     [](int n) -> std::optional<int> { return translateTradeOpType(n, TRADE_OP_HK_BUY); }, true},
    {TRADER_TYPE_NEEQ, ID_SETTING_NAVI_NEEQ_ACCGROUPCFG,
     [](int n) -> std::optional<int> { return translateTradeOpType(n, TRADE_OP_NONE); }, true},
    {TRADER_TYPE_OTC, 0,
     [](int n) {
         return opMap(n,
                      {{NAV_NODE_OTC_OPEN_FUND, TRADE_OP_OTC_OPEN_FUND},
                       {NAV_NODE_OTC_ASSET_PLAN, TRADE_OP_OTC_ASSET_PLAN},
                       {NAV_NODE_OTC_DEPOSIT, TRADE_OP_OTC_DEPOSIT},
                       {NAV_NODE_OTC_SPOT, TRADE_OP_OTC_SPOT}},
                      TRADE_OP_NONE);
     },
     false},
    {TRADER_TYPE_FUTURE_OPTION, ID_SETTING_NAVI_FT_OPTION_ACCGROUPCFG,
     [](int n) {
         return opMap(n, {{NAV_NODE_FUTURES_OPTION_ORDER, TRADE_OP_FUTURE_OPTION_ORDER}}, TRADE_OP_NONE);
     },
     true},
    {TRADER_TYPE_ELECTRONIC, 0, [](int) -> std::optional<int> { return TRADE_OP_ELECTRONIC_FUTURES; }, true},
    {TRADER_TYPE_ETF, ID_SETTING_NAVI_STOCK_ACCGROUPCFG,
     [](int n) {
         // Any other node opens the order entry on the component purchase, the same operation as
         // the first pair.
         return opMap(n,
                      {{NAV_NODE_ETF_COMPONENT_BUY, TRADE_OP_ETF_COMPONENT_BUY},
                       {NAV_NODE_ETF_COMPONENT_SELL, TRADE_OP_ETF_COMPONENT_SELL},
                       {NAV_NODE_ETF_FUND_BUY, TRADE_OP_ETF_FUND_BUY},
                       {NAV_NODE_ETF_FUND_SELL, TRADE_OP_ETF_FUND_SELL},
                       {NAV_NODE_ETF_CREATION, TRADE_OP_ETF_CREATION},
                       {NAV_NODE_ETF_REDEMPTION, TRADE_OP_ETF_REDEMPTION},
                       {NAV_NODE_ETF_ONE_CLICK_ARBITRAGE, TRADE_OP_ETF_ONE_CLICK_ARBITRAGE}},
                      TRADE_OP_ETF_COMPONENT_BUY);
     },
     true},
    {TRADER_TYPE_PB_FULL, 0, [](int) -> std::optional<int> { return std::nullopt; }, true},
    // The Shenzhen-Hong Kong order entry is handed the stock options' code; kept, as its callers expect.
    {TRADER_TYPE_SGT, ID_SETTING_NAVI_SKSTOCK_ACCGROUPCFG,
     [](int) -> std::optional<int> { return TRADE_OP_OPTION_TRADE; }, true},
    {TRADER_TYPE_INTERBANK, 0,
     [](int n) {
         return opMap(n,
                      {{NAV_NODE_IB_CASH_BOND, TRADE_OP_IB_CASH_BOND},
                       {NAV_NODE_IB_PLEDGED_REPO, TRADE_OP_IB_PLEDGED_REPO},
                       {NAV_NODE_IB_OUTRIGHT_REPO, TRADE_OP_IB_OUTRIGHT_REPO},
                       {NAV_NODE_IB_BOND_DISTRIBUTION, TRADE_OP_IB_BOND_DISTRIBUTION},
                       {NAV_NODE_IB_LENDING, TRADE_OP_IB_LENDING},
                       {NAV_NODE_IB_BOND_PUT, TRADE_OP_IB_BOND_PUT}},
                      TRADE_OP_IB_CASH_BOND);
     },
     false},
    {TRADER_TYPE_PORTFOLIO_REVOLVING, 0, [](int) -> std::optional<int> { return TRADE_OP_STOCK_BUY; }, false},
    {TRADER_TYPE_FICC, 0, [](int) -> std::optional<int> { return std::nullopt; }, false},
    {TRADER_TYPE_BROKER_FINANCING, 0, [](int) -> std::optional<int> { return TRADE_OP_WEALTH_PRODUCTS; },
     false},
    {TRADER_TYPE_LMT, 0, [](int) -> std::optional<int> { return std::nullopt; }, false},
    {TRADER_TYPE_INCOME_SWAP, ID_SETTING_NAVI_OUTSTOCK_ACCGROUPCFG,
     [](int) -> std::optional<int> { return std::nullopt; }, true},
    {TRADER_TYPE_TOC, 0,
     [](int n) {
         // Only the fund node is named; any other node of this tree counts as a bond custody
         // transfer.
         return opMap(n, {{NAV_NODE_FUND_CUSTODY_TRANSFER, TRADE_OP_FUND_CUSTODY_TRANSFER}},
                      TRADE_OP_BOND_CUSTODY_TRANSFER);
     },
     false},
    {TRADER_TYPE_IRS, 0, [](int) -> std::optional<int> { return TRADE_OP_RATE_SWAP; }, false},
    {TRADER_TYPE_BTD, 0, [](int) -> std::optional<int> { return TRADE_OP_BOND_TENDER; }, false},
    {TRADER_TYPE_OFF_IPO, 0,
     [](int n) {
         return opMap(n, {{NAV_NODE_PUBLIC_OFFERING, TRADE_OP_PUBLIC_OFFERING}}, TRADE_OP_PRIVATE_OFFERING);
     },
     false},
    {TRADER_TYPE_TRANSFER_INPUT, 0, [](int) -> std::optional<int> { return TRADE_OP_TRANSFER_INPUT; }, false},
    // Securities lending has no tree of its own; its rows are shown and get their running status.
    {TRADER_TYPE_SEC_LENDING, 0, [](int) -> std::optional<int> { return std::nullopt; }, false},
};

// Null for a trade type without an entry, in which case the click does nothing beyond switching
// the trade type.
const CClickEntry* clickEntry(int tradeType)
{
    for (const CClickEntry& entry : kClickEntries)
        if (entry.tradeType == tradeType)
            return &entry;
    return nullptr;
}

// Only these pairs of key and node show a running status.
void runningStatus(QVector<Step>& steps, const QString& key, int node, int treeType)
{
    // Both the panel key and the node must match: PANEL_KEY_ODR opened through a node other than
    // NAV_NODE_CANCEL_ORDERS gets no step. The comparison is with plain keys, so a composite key
    // would not match. The step's value is the tree type.
    const bool applies = (key == PANEL_KEY_CMD && node == NAV_NODE_CANCEL_COMMANDS) ||
                         (key == PANEL_KEY_ODR && node == NAV_NODE_CANCEL_ORDERS) ||
                         ((key == PANEL_KEY_NTSK || key == PANEL_KEY_NBKT) && node == NAV_NODE_CANCEL_TASKS);
    if (applies)
        steps << Step{Step::RUNNING_STATUS, key, treeType};
}

// View modes are the panels' own: "act" 0 is the account funds, 2 the comprehensive
// query and 3 the product information; "qte" 0 is the watch list, 2 the arbitrage strategies.
void accountView(QVector<Step>& steps, int node)
{
    // Nodes other than these two add nothing. The comprehensive query is not covered here;
    // standardSteps adds its mode for the credit tree.
    if (node == NAV_NODE_PRODUCT_INFO)
        steps << Step{Step::VIEW_MODE, PANEL_KEY_ACT, 3};
    else if (node == NAV_NODE_ACCOUNT_FUNDS)
        steps << Step{Step::VIEW_MODE, PANEL_KEY_ACT, 0};
}

// Returns the rows in table order, without those that have no key. The pointers refer to the
// table's own rows, so they are good only while the table stays unchanged. No visibility rule is
// asked here: the rules decide what the tree shows, not what a click does.
QVector<const CNavRow*> matchingRows(int treeType, int node)
{
    QVector<const CNavRow*> rows;
    if (const QVector<CNavRow>* table = navigationTable(treeType))
        for (const CNavRow& row : *table)
            if (row.id == node && !row.key.isEmpty())
                rows << &row;
    return rows;
}

void integratedSteps(QVector<Step>& steps, int node)
{
    // The account grouping page replaces any panel in this view, and the page for stock accounts
    // is used for it.
    if (node == NAV_NODE_ACCOUNT_GROUPING) {
        steps << Step{Step::ACCOUNT_GROUP_PAGE, {}, ID_SETTING_NAVI_STOCK_ACCGROUPCFG};
        return;
    }
    // The trade type whose order entry each node shows in the integrated view, and its trade
    // operation; any other node shows the view's own order entry with none.
    static const QHash<int, std::pair<ttservice::EVroTraderType, int>> orderEntries = {
        {NAV_NODE_BUY, {ttservice::TRADER_TYPE_STOCK, TRADE_OP_STOCK_BUY}},
        {NAV_NODE_SELL, {ttservice::TRADER_TYPE_STOCK, TRADE_OP_STOCK_SELL}},
        {NAV_NODE_COMBINATION_BUY, {ttservice::TRADER_TYPE_COMPOSE, TRADE_OP_COMPOSE_BUY}},
        {NAV_NODE_COMBINATION_SELL, {ttservice::TRADER_TYPE_COMPOSE, TRADE_OP_COMPOSE_SELL}},
        {NAV_NODE_MARGIN_BUY, {ttservice::TRADER_TYPE_CREDIT, TRADE_OP_CREDIT_BUY}},
        {NAV_NODE_MARGIN_SELL, {ttservice::TRADER_TYPE_CREDIT, TRADE_OP_CREDIT_SELL}},
        {NAV_NODE_MARGIN_TRADING, {ttservice::TRADER_TYPE_CREDIT, TRADE_OP_MARGIN_TRADING}},
        {NAV_NODE_FUTURES_ORDER, {ttservice::TRADER_TYPE_FUTURE, TRADE_OP_FUTURE_ORDER}},
        {NAV_NODE_PRECIOUS_METALS, {ttservice::TRADER_TYPE_GOLD, TRADE_OP_GOLD}},
        {NAV_NODE_STOCK_OPTION_TRADE, {ttservice::TRADER_TYPE_STOCK_OPTION, TRADE_OP_OPTION_TRADE}},
        // The Hong Kong, Shenzhen-Hong Kong and Beijing entries get the stock options' code, as they expect.
        {NAV_NODE_HK_CONNECT_ORDER, {ttservice::TRADER_TYPE_HGT, TRADE_OP_OPTION_TRADE}},
        {NAV_NODE_SZ_HK_CONNECT_ORDER, {ttservice::TRADER_TYPE_SGT, TRADE_OP_OPTION_TRADE}},
        {NAV_NODE_BSE_NEEQ_ORDER, {ttservice::TRADER_TYPE_NEEQ, TRADE_OP_OPTION_TRADE}},
        {NAV_NODE_FUTURES_OPTION_ORDER, {ttservice::TRADER_TYPE_FUTURE_OPTION, TRADE_OP_FUTURE_OPTION_ORDER}},
        {NAV_NODE_ETF_COMPONENT_BUY, {ttservice::TRADER_TYPE_ETF, TRADE_OP_ETF_COMPONENT_BUY}},
        {NAV_NODE_ETF_COMPONENT_SELL, {ttservice::TRADER_TYPE_ETF, TRADE_OP_ETF_COMPONENT_SELL}},
        {NAV_NODE_ETF_FUND_BUY, {ttservice::TRADER_TYPE_ETF, TRADE_OP_ETF_FUND_BUY}},
        {NAV_NODE_ETF_FUND_SELL, {ttservice::TRADER_TYPE_ETF, TRADE_OP_ETF_FUND_SELL}},
        {NAV_NODE_ETF_CREATION, {ttservice::TRADER_TYPE_ETF, TRADE_OP_ETF_CREATION}},
        {NAV_NODE_ETF_REDEMPTION, {ttservice::TRADER_TYPE_ETF, TRADE_OP_ETF_REDEMPTION}},
        {NAV_NODE_ETF_ONE_CLICK_ARBITRAGE, {ttservice::TRADER_TYPE_ETF, TRADE_OP_ETF_ONE_CLICK_ARBITRAGE}},
    };
    for (const CNavRow* row : matchingRows(TRADER_TYPE_INTEGRATED, node)) {
        // An order-entry row in this view stands for the panel of another trade type, so its key
        // has to be composed from the node that was clicked.
        if (row->key == PANEL_KEY_OPT) {
            const auto entry = orderEntries.find(node);
            // NAV_NODE_COMBINATION_BUY gives the order-entry key of TRADER_TYPE_COMPOSE and
            // TRADE_OP_COMPOSE_BUY; a node missing from the map gives the plain key and
            // TRADE_OP_NONE. Key and operation come from the same lookup, so they cannot disagree.
            const QString key =
                entry == orderEntries.end() ? QString(PANEL_KEY_OPT) : typed(PANEL_KEY_OPT, entry->first);
            const int operation = entry == orderEntries.end() ? TRADE_OP_NONE : entry->second;
            // Both steps carry the same key, with the operation after the step that shows the
            // panel.
            steps << Step{Step::SHOW, key, 0} << Step{Step::OPERATION, key, operation};
        } else if (row->key == PANEL_KEY_ACT) {
            // Account rows add only a view-mode step in this view, and only for the two nodes
            // accountView knows.
            accountView(steps, node);
        } else {
            steps << Step{Step::SHOW, row->key, 0};
            runningStatus(steps, row->key, node, TRADER_TYPE_INTEGRATED);
        }
    }
}

void fastTradeSteps(QVector<Step>& steps, int node)
{
    for (const CNavRow* row : matchingRows(TRADER_TYPE_FAST_TRADE, node)) {
        QString key = row->key;
        // Unlike in standardSteps, the view mode is queued ahead of the step that shows the panel.
        if (key == PANEL_KEY_ACT)
            accountView(steps, node);
        // Only rows keyed as a plain order entry are redirected. A node missing from the click
        // map, or a row with another key, keeps the key from the table.
        if (key == PANEL_KEY_OPT)
            key = fastTradeClickKeys().value(node, key);
        steps << Step{Step::SHOW, key, 0};
        // The block trade shares its panel key with the buy node, so without this step the panel
        // could not tell which of the two was clicked.
        if (node == NAV_NODE_FAST_TRADE_BLOCK_TRADE)
            steps << Step{Step::OPERATION, key, TRADE_OP_BLOCK_TRADE};
        // Cancel rows still carry their plain table keys at this point, which is what
        // runningStatus compares against.
        runningStatus(steps, key, node, TRADER_TYPE_FAST_TRADE);
    }
}

// Adds the funds-transfer step, at most one per click, because the three conditions exclude each
// other by node or tree type. Rights are asked again here, so a click without them adds no step.
void nodeActions(QVector<Step>& steps, int treeType, int node)
{
    CUserConfig* u = user();
    const bool stockLike =
        treeType == ttservice::TRADER_TYPE_STOCK || treeType == ttservice::TRADER_TYPE_CREDIT;
    if (node == NAV_NODE_FUNDS_TRANSFER && stockLike && u->hasFundTransfer())
        steps << Step{Step::FUNDS_TRANSFER, {}, TRANSFER_DIR_IN};
    // The transfer between nodes exists only in the stock tree and is the one case with the
    // outward direction.
    if (node == NAV_NODE_INTER_NODE_FUNDS_TRANSFER && treeType == ttservice::TRADER_TYPE_STOCK &&
        authOn("mdl_auth_node_fund_transfer"))
        steps << Step{Step::FUNDS_TRANSFER, {}, TRANSFER_DIR_OUT};
    // Stock options need a right of their own in addition to the general one that is enough for
    // stock and credit.
    if (node == NAV_NODE_FUNDS_TRANSFER && treeType == ttservice::TRADER_TYPE_STOCK_OPTION &&
        authOn("mdl_auth_fund_transfer_option") && u->hasFundTransfer())
        steps << Step{Step::FUNDS_TRANSFER, {}, TRANSFER_DIR_IN};
}

void standardSteps(QVector<Step>& steps, const CClickEntry& entry, int node)
{
    const int type = entry.tradeType;
    // A page of 0 means that the trade type has none. There is no return here, unlike in the
    // integrated view, so rows matching this node are still handled below.
    if (node == NAV_NODE_ACCOUNT_GROUPING && entry.accountPage)
        steps << Step{Step::ACCOUNT_GROUP_PAGE, {}, entry.accountPage};
    nodeActions(steps, type, node);
    if (type == ttservice::TRADER_TYPE_ELECTRONIC &&
        (node == NAV_NODE_ELECTRONIC_FUNDS_TRANSFER || node == NAV_NODE_POSITION_TRANSFER)) {
        // These two rows open their dialogs instead of a panel.
        steps << Step{node == NAV_NODE_ELECTRONIC_FUNDS_TRANSFER ? Step::ELECTRONIC_TRANSFER
                                                                 : Step::POSITION_TRANSFER,
                      {},
                      0};
        return;
    }
    for (const CNavRow* row : matchingRows(type, node)) {
        const QString& key = row->key;
        steps << Step{Step::SHOW, key, 0};
        if (key == PANEL_KEY_OPT) {
            // This tests whether a value is present, not whether it is nonzero, so TRADE_OP_NONE
            // is sent on as well.
            if (const std::optional<int> op = entry.operation(node))
                steps << Step{Step::OPERATION, key, *op};
        } else if (key == PANEL_KEY_ACT && entry.actViews) {
            accountView(steps, node);
            // Only the credit tree gives the comprehensive query a view mode; in other trees the
            // same click just shows the panel.
            if (type == ttservice::TRADER_TYPE_CREDIT && node == NAV_NODE_COMPREHENSIVE_QUERY)
                steps << Step{Step::VIEW_MODE, key, 2};
        } else if (key == PANEL_KEY_ST && node == NAV_NODE_STOCK_TRANSFER &&
                   (type == ttservice::TRADER_TYPE_STOCK || type == ttservice::TRADER_TYPE_CREDIT)) {
            // The stock-transfer panel is handed its own node id as the running status.
            steps << Step{Step::RUNNING_STATUS, key, NAV_NODE_STOCK_TRANSFER};
        } else if (key == PANEL_KEY_QTE && type == ttservice::TRADER_TYPE_FUTURE) {
            // Both futures nodes open the same quote panel, and the mode tells it which list to
            // display. Any other node leaves the mode as it is.
            if (node == NAV_NODE_ARBITRAGE_STRATEGIES)
                steps << Step{Step::VIEW_MODE, key, 2};
            else if (node == NAV_NODE_WATCHLIST)
                steps << Step{Step::VIEW_MODE, key, 0};
        } else {
            runningStatus(steps, key, node, type);
        }
    }
}

} // namespace

// Turns a click into a list of steps and carries out none of them itself. In the stock tree,
// NAV_NODE_SELL on a row keyed PANEL_KEY_OPT gives SWITCH_TRADE_TYPE, SHOW and OPERATION with
// TRADE_OP_STOCK_SELL, in that order. A root node that matches no row gives an empty list.
QVector<CNavStep> navClickSteps(int treeType, int node)
{
    QVector<Step> steps;
    // The order-service dialogs are kinds of the main window: 0 signal, 1 file, 2 interface orders.
    switch (node) {
    // The nodes in this switch mean the same in each tree. They return a single step at once, so
    // the current trade type is not switched.
    case NAV_NODE_INTERFACE_ORDER:
        return {Step{Step::ORDER_SERVICE, {}, 2}};
    case NAV_NODE_FILE_ORDER:
        return {Step{Step::ORDER_SERVICE, {}, 1}};
    case NAV_NODE_SIGNAL_ORDER:
        return {Step{Step::ORDER_SERVICE, {}, 0}};
    case NAV_NODE_DATA_QUERY:
        return {Step{Step::DATA_QUERY, {}, 0}};
    case NAV_NODE_TWO_WAY_GRID:
        // The step's key carries the name of the interactive action here, not a panel key.
        return {Step{Step::INTERACTIVE, "showGridStrategy", 0}};
    case NAV_NODE_OPTION_REBALANCE:
        return {Step{Step::INTERACTIVE, "showOptionStrategy", 0}};
    default:
        break;
    }
    // Queued first, so the switch to the tree's trade type precedes the steps that show panels.
    // Root nodes leave the trade type alone.
    if (!isNavRootNode(node))
        steps << Step{Step::SWITCH_TRADE_TYPE, {}, treeType};
    if (treeType == TRADER_TYPE_INTEGRATED)
        integratedSteps(steps, node);
    else if (treeType == TRADER_TYPE_FAST_TRADE)
        fastTradeSteps(steps, node);
    else if (const CClickEntry* entry = clickEntry(treeType))
        standardSteps(steps, *entry, node);
    return steps;
}

} // namespace TC
