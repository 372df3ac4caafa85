/*
 * Decides whether a panel key may be offered for a trade type by looking the key up in one
 * constant table of rules. A call collects the user type, the broker switch and the caller's
 * arguments in a request, then asks the panel module's gate and after it the key's row, unless the
 * row stands alone. Inside the integrated and fast-trade views, a composite key that the panel
 * module does not know has that answer replaced by a test of its own trade type. Rights and
 * switches are read when a rule runs, so the answer follows them.
 */
#include "core/PanelRules.h"

#include "core/ModuleSwitches.h"
#include "platform/data/CompositeKey.h"
#include "platform/data/SharedConstants.h"
#include "platform/panels/TradeDockableWidget.h"
#include "platform/services/Environment.h"
#include "platform/services/UserConfig.h"

#include <functional>
#include <initializer_list>

namespace TC {

namespace {

using namespace ttservice;

// What every rule may read; pb is asked once per call.
struct Request
{
    QString key;
    EVroTraderType tt;
    // Read by the PANEL_KEY_FOPT row alone, and there only on a broker's terminal; for other keys
    // the caller's value changes nothing.
    bool flag;
    bool pb;
    int userType;
};

// Matches exact values and gives false for an empty list, so a row must name each user type it
// admits.
bool userIn(const Request& r, std::initializer_list<int> types)
{
    for (int t : types)
        if (r.userType == t)
            return true;
    return false;
}

CUserConfig* user()
{
    return getUserConfig();
}
bool brae()
{
    return getConfig()->isBraeClient();
}
// Compares whole values, not bits: a trade type that merely shares bits with a listed one does not
// match. The bit test for composite keys is in compositeAllowed.
bool typeIs(const Request& r, std::initializer_list<int> types)
{
    for (int t : types)
        if (int(r.tt) == t)
            return true;
    return false;
}

// The array behind the braces lives as long as this list only because the list is initialised
// directly from them at namespace scope; a list returned from a function would dangle.
const std::initializer_list<int> kCommandUsers = {USER_TYPE_TRADER,
                                                  USER_TYPE_91,
                                                  USER_TYPE_101,
                                                  USER_TYPE_100,
                                                  USER_TYPE_102,
                                                  USER_TYPE_200,
                                                  USER_TYPE_400,
                                                  USER_TYPE_500,
                                                  USER_TYPE_80,
                                                  USER_TYPE_300,
                                                  USER_TYPE_INTERBANK_ONLY,
                                                  USER_TYPE_301};

// Shared by the PANEL_KEY_CMD and PANEL_KEY_GDCT rows, so a change here moves both. User type 200
// is in the list but loses the off-IPO trade type again; the other listed types keep it.
bool commandsAllowed(const Request& r)
{
    return userIn(r, kCommandUsers) && !user()->isLyrRotateUser() &&
           !(r.userType == USER_TYPE_200 && r.tt == TRADER_TYPE_OFF_IPO);
}

// Any one of the three grounds admits the user, but the refusals after them apply to all three:
// even with the command right, the ETF type gives false. The three refused trade types are ones
// that the PANEL_KEY_NBKT row accepts.
bool tasksAllowed(const Request& r)
{
    return (userIn(r, {USER_TYPE_TRADER, USER_TYPE_91, USER_TYPE_400, USER_TYPE_80, USER_TYPE_200,
                       USER_TYPE_301}) ||
            (userIn(r, {USER_TYPE_101, USER_TYPE_100}) && user()->hasTraderOfflineAutoOrder()) ||
            hasCommandExcuteAuth()) &&
           !typeIs(r, {TRADER_TYPE_INTEGRATED, TRADER_TYPE_COMPOSE, TRADER_TYPE_ETF}) &&
           !user()->isPortfolioRevolving();
}

// What a row's condition is combined with.
enum class Scope
{
    // The panel module's answer for the trade type, then the merged-futures refusal of
    // futures options, gate the row: the row is asked only where both let the key through.
    Gated,
    // The row alone decides, whatever the panel module and the merged futures say.
    Alone,
};

// Building the table asks no right or switch; a row's condition runs only when a key is checked.
struct PanelRule
{
    // Not owned by the row, so it must outlive the table. It is read as Latin-1 when keys are
    // compared.
    const char* key;
    // Must be set in every row, since calling an empty std::function throws. It may hold a lambda
    // or a plain function such as tasksAllowed.
    std::function<bool(const Request&)> allowed;
    // A row that leaves this out is gated, so a new row can narrow the panel module's answer but
    // not widen it.
    Scope scope = Scope::Gated;
};

// One row per key. A key without a row keeps the panel module's answer, gated as above.
const PanelRule kPanelRules[] = {
    {PANEL_KEY_GRIDORDER, [](const Request& r) { return !r.pb && hasGridStrategy(); }},
    {PANEL_KEY_OPT,
     [](const Request& r) {
         // Refuses only when both hold: user type 200 passes off a broker's terminal, and a trader
         // passes on one.
         return !(r.pb && userIn(r, {USER_TYPE_200, USER_TYPE_102}));
     }},
    {PANEL_KEY_FICCPURCHASE, [](const Request&) { return user()->hasQuotationRepurchase(); }},
    {PANEL_KEY_FICCINCASH, [](const Request&) { return user()->hasSpotTrade(); }},
    {PANEL_KEY_FICCSHAGREE,
     [](const Request&) {
         return user()->hasPledgeAgreeRepurchase() && !authOn("mdl_auth_hide_sh_fixincome_agree");
     }},
    {PANEL_KEY_FICCSZAGREE,
     [](const Request&) {
         // The first switch also closes the PANEL_KEY_FICCSZCASH row; the second closes this row
         // alone.
         return user()->hasPledgeAgreeRepurchase() && !authOn("mdl_auth_hide_sz_fixincome") &&
                !authOn("mdl_auth_hide_sz_fixincome_agree");
     }},
    {PANEL_KEY_FICCPLEDGEREPO, [](const Request&) { return user()->hasFiccGenericPledgeRepo(); }},
    {PANEL_KEY_FICCPLEDGE, [](const Request&) { return user()->hasFiccPledgeLoad(); }},
    {PANEL_KEY_FICCCONVERTRESALE,
     [](const Request&) {
         // Either operation type is enough, but neither helps while the switch is off.
         return authOn("mdl_auth_ficc_bond_convert_and_sellback") &&
                (hasTradeOpTypeAuth(118) || hasTradeOpTypeAuth(119));
     }},
    {PANEL_KEY_FICCSHCONFIRM, [](const Request&) { return user()->hasShangHaiRepoConfirmTrade(); }},
    {PANEL_KEY_FICCSZCONFIRM, [](const Request&) { return user()->hasShenZhenRepoConfirmTrade(); }},
    {PANEL_KEY_PST, [](const Request&) { return hasTraderShowPosition(); }},
    {PANEL_KEY_CAD, [](const Request&) { return authOn("mdl_auth_credit_assets_detail"); }},
    {PANEL_KEY_NTSK, tasksAllowed},
    {PANEL_KEY_TSK, tasksAllowed},
    {PANEL_KEY_NBKT,
     [](const Request& r) {
         // The trade type must be one of these four whatever the user holds. User types 101 and
         // 100 need the offline-order switch as well, unless the accept-and-execute right already
         // admits them.
         return typeIs(r, {TRADER_TYPE_COMPOSE, TRADER_TYPE_ETF, TRADER_TYPE_INTEGRATED,
                           TRADER_TYPE_FAST_TRADE}) &&
                (userIn(r, {USER_TYPE_TRADER, USER_TYPE_91, USER_TYPE_200, USER_TYPE_400, USER_TYPE_301}) ||
                 (userIn(r, {USER_TYPE_101, USER_TYPE_100}) && orderOn("mdl_order_trader_offline_order")) ||
                 hasAccpeterExcuteCmdAuth());
     }},
    {PANEL_KEY_CMD,
     [](const Request& r) { return commandsAllowed(r) && (r.tt != TRADER_TYPE_RISK_CONTROL || !brae()); }},
    {PANEL_KEY_GDCT,
     [](const Request& r) {
         // Stricter than PANEL_KEY_CMD: the risk-control type is refused for every client, and the
         // two conditions of the PANEL_KEY_GRIDORDER row apply too.
         return commandsAllowed(r) && r.tt != TRADER_TYPE_RISK_CONTROL && !r.pb && hasGridStrategy();
     }},
    {PANEL_KEY_MTS,
     [](const Request&) { return orderOn("mdl_order_bank_transfer") && user()->isAllowMoneyTransfer(); }},
    {PANEL_KEY_MS,
     [](const Request&) { return orderOn("mdl_order_bank_transfer") && user()->isAllowMoneyTransfer(); }},
    {PANEL_KEY_HDG,
     [](const Request& r) {
         // Everything here is required together: a listed user type, both switches and both
         // rights, so holding right 0 without right 2 gives false.
         return userIn(r, {USER_TYPE_TRADER, USER_TYPE_91, USER_TYPE_101, USER_TYPE_100, USER_TYPE_200,
                           USER_TYPE_80, USER_TYPE_400, USER_TYPE_301}) &&
                orderOn("mdl_order_futures_hedge") && algOn("mdl_alg_vro") &&
                user()->hasUserAuth(EUserAuth(0)) && user()->hasUserAuth(EUserAuth(2));
     }},
    {PANEL_KEY_BPA, [](const Request& r) { return !r.pb || orderOn("mdl_order_basket_position_adjust"); }},
    {PANEL_KEY_CHQ, [](const Request&) { return orderOn("mdl_order_credit_cash_query"); }},
    {PANEL_KEY_AST, [](const Request&) { return !user()->hasTraderApproveOnly(); }},
    {PANEL_KEY_PRODAST, [](const Request& r) { return !user()->hasTraderApproveOnly() && !brae() && !r.pb; }},
    {PANEL_KEY_PLD,
     [](const Request&) {
         return orderOn("mdl_order_loan_repurchase_buy") && !orderOn("mdl_order_pledge_rosvik");
     }},
    {PANEL_KEY_FDF,
     [](const Request& r) {
         // The electronic type passes with both switches off; any other type needs one of the two
         // on.
         return r.tt == TRADER_TYPE_ELECTRONIC || authOn("mdl_auth_stock_show_fund_flow") ||
                orderOn("mdl_order_credit_repay_flow");
     }},
    {PANEL_KEY_ODMC, [](const Request&) { return orderOn("mdl_order_transfer"); }},
    {PANEL_KEY_STLM, [](const Request&) { return authOn("mdl_auth_ggt_settlement_fee"); }},
    {PANEL_KEY_SGNGRP,
     [](const Request& r) { return orderOn("mdl_order_signal_group") && hasAuthSignalGroup() && !r.pb; }},
    {PANEL_KEY_IBODR, [](const Request&) { return hasIBankDownStreamInterfaceAuth(); }},
    {PANEL_KEY_IBDD,
     [](const Request& r) {
         // The switch is needed on top of user type 200, whereas the next three rows ask for the
         // user type alone.
         return r.userType == USER_TYPE_200 && authOn("mdl_auth_ibank_downstream_interface");
     }},
    {PANEL_KEY_OIPR, [](const Request& r) { return r.userType == USER_TYPE_200; }},
    {PANEL_KEY_OIR, [](const Request& r) { return r.userType == USER_TYPE_200; }},
    {PANEL_KEY_OIRP, [](const Request& r) { return r.userType == USER_TYPE_200; }},
    // The fee panel's own trade types are the gate's; a broker's terminal offers new-share purchase
    // only with its own switch. Both are what the panel modules require, asked here so that a menu
    // offers only what the factory makes.
    {PANEL_KEY_FEE, [](const Request&) { return orderOn("mdl_order_fee"); }},
    {PANEL_KEY_OPST, [](const Request& r) { return !r.pb; }},
    {PANEL_KEY_PFPST, [](const Request&) { return user()->isPortfolioRevolving(); }},
    {PANEL_KEY_PFPUBLICSTOCK, [](const Request&) { return authOn("mdl_auth_revolving_public_stock"); }},
    {PANEL_KEY_PFRESSTOCK, [](const Request&) { return true; }},
    {PANEL_KEY_ETFHDG,
     [](const Request& r) {
         return userIn(r, {USER_TYPE_TRADER, USER_TYPE_91, USER_TYPE_200, USER_TYPE_301}) &&
                orderOn("mdl_order_etf_hedge");
     }},
    {PANEL_KEY_POMO, [](const Request&) { return riskOn("mdl_risk_position_monitor"); }},
    {PANEL_KEY_NTVT, [](const Request&) { return user()->hasNetVote(); }},
    {PANEL_KEY_NSP,
     [](const Request& r) {
         // The first switch refuses everybody, whatever their rights. User type 400 is not listed
         // and gets in only through the accept-and-execute right. The broker condition stands
         // outside the inner brackets, so it binds both kinds of user.
         return !authOn("mdl_auth_pellory_plus") &&
                (userIn(r, {USER_TYPE_TRADER, USER_TYPE_91, USER_TYPE_101, USER_TYPE_100, USER_TYPE_200,
                            USER_TYPE_80, USER_TYPE_301}) ||
                 hasAccpeterExcuteCmdAuth()) &&
                (!r.pb || orderOn("mdl_order_newstock_purchase"));
     }},
    {PANEL_KEY_CRDACT, [](const Request&) { return tradeTypeOn("mdl_tradetype_credit"); }},
    {PANEL_KEY_BTR,
     [](const Request& r) {
         // No trade type is tested here, because the gate has already settled that before the row
         // is asked.
         return userIn(r, {USER_TYPE_TRADER, USER_TYPE_91, USER_TYPE_200, USER_TYPE_100, USER_TYPE_101});
     }},
    {PANEL_KEY_FF, [](const Request&) { return false; }},
    {PANEL_KEY_ST,
     [](const Request& r) {
         return typeIs(r, {TRADER_TYPE_STOCK, TRADER_TYPE_CREDIT}) && authOn("mdl_auth_show_transfer_stock");
     }},
    {PANEL_KEY_FOPT,
     [](const Request& r) {
         // On a broker's terminal the list is not used: a trader passes with the flag set and
         // fails without it, while user type 200 passes either way. Elsewhere the flag is ignored
         // and the list decides.
         return r.pb ? (r.flag || r.userType == USER_TYPE_200)
                     : userIn(r, {USER_TYPE_TRADER, USER_TYPE_91, USER_TYPE_101, USER_TYPE_100, USER_TYPE_200,
                                  USER_TYPE_400, USER_TYPE_301, USER_TYPE_102});
     }},
    {PANEL_KEY_DGOP, [](const Request&) { return tradeTypeOn("mdl_tradetype_digicoin"); }},
    {PANEL_KEY_POSITIONREDUCTION, [](const Request&) { return authOn("mdl_auth_position_reduction"); }},
    {PANEL_KEY_FICCSHCASH,
     [](const Request& r) {
         return r.tt == TRADER_TYPE_FICC && anyFiccDeal() && !authOn("mdl_auth_hide_sh_fixincome_cash");
     }},
    {PANEL_KEY_FICCSZCASH,
     [](const Request& r) {
         return r.tt == TRADER_TYPE_FICC && anyFiccDeal() && !authOn("mdl_auth_hide_sz_fixincome") &&
                !authOn("mdl_auth_hide_sz_fixincome_cash");
     }},
    {PANEL_KEY_FICCBJCASH,
     [](const Request& r) {
         // Needs the consult right itself, where the two rows above take any of the four deal
         // rights. Its switch opens the panel instead of hiding it.
         return r.tt == TRADER_TYPE_FICC && user()->hasFiccConsultDeal() &&
                authOn("mdl_auth_bj_fixincome_cash_consult");
     }},
    {PANEL_KEY_FICCDEALER,
     [](const Request& r) {
         return r.tt == TRADER_TYPE_FICC && anyFiccDeal() && !authOn("mdl_auth_verdane_dealer_maintenance") &&
                user()->getDealerOpPermission(0);
     }},
    {PANEL_KEY_INVEST,
     [](const Request& r) { return (brae() || authOn("mdl_auth_invest_advice")) && !r.pb; }},
    {PANEL_KEY_ELECP, [](const Request&) { return brae(); }},
    {PANEL_KEY_CRDAM, [](const Request&) { return authOn("mdl_auth_credit_appointment_margin"); }},
    {PANEL_KEY_CRDAQ, [](const Request&) { return authOn("mdl_auth_credit_appointment_query"); }},
    {PANEL_KEY_FICCRTGS, [](const Request&) { return authOn("mdl_auth_rtgs_data_query"); }},
    {PANEL_KEY_PRICET,
     [](const Request& r) {
         // For a user with merged futures the gate refuses the futures-option type before this row
         // is asked, so the plain futures type is let through in its place. Without the merge,
         // futures gives false and futures options true.
         return typeIs(r, {TRADER_TYPE_STOCK_OPTION, TRADER_TYPE_FUTURE_OPTION}) ||
                (r.tt == TRADER_TYPE_FUTURE && user()->hasMergeFuture());
     }},
    {PANEL_KEY_TBM, [](const Request&) { return authOn("mdl_auth_tboard_manager"); }},
    {PANEL_KEY_T0STRATEGY, [](const Request&) { return authOn("mdl_auth_t0_strategy"); }},
    {PANEL_KEY_STKKEYMONITOR, [](const Request&) { return user()->hasKeyMonitorSecurityAuth(); },
     Scope::Alone},
};

// The first row with an equal key wins, so a second row for the same key would never be reached.
// The comparison is case-sensitive. Null means the key has no row, which leaves the gate's answer
// as it is, not a refusal.
const PanelRule* ruleOf(const QString& key)
{
    for (const PanelRule& rule : kPanelRules)
        if (key == QLatin1String(rule.key))
            return &rule;
    return nullptr;
}

// The panel module's answer, refused in futures options for a user whose futures are merged.
bool gateAllows(const QString& key, EVroTraderType tt)
{
    return ITradeDockableWidget::allowInTradeType(key, tt) &&
           !(tt == ttservice::TRADER_TYPE_FUTURE_OPTION && user()->hasMergeFuture());
}

// A key the panel module does not know, inside the integrated or fast-trade view.
bool isViewKey(const QString& key, EVroTraderType tt)
{
    // Filled by the lookup and then dropped; only whether the key was found matters.
    CDockWidgetInfo info;
    return (tt == ttservice::TRADER_TYPE_INTEGRATED || tt == ttservice::TRADER_TYPE_FAST_TRADE) &&
           !ITradeDockableWidget::getDockWidgetInfo(key, info);
}

// A composite key "key|type" inside the integrated or fast-trade view.
bool compositeAllowed(const QString& key, EVroTraderType tt, bool allowed)
{
    const std::optional<CCompositeKey> composite = CCompositeKey::parse(key);
    // A plain key keeps the answer already worked out; for a composite key that answer is dropped
    // and the line below decides alone.
    if (!composite)
        return allowed;
    const EVroTraderType n = composite->tradeType();
    // In the integrated view the two types must share a bit: a view type with bit 0x80 set accepts
    // a key of type 0x80, one without it gives 0 and refuses. Fast trade skips the overlap, but
    // the user's right to the key's own type is needed in both views.
    return ((int(tt) & int(n)) != 0 || tt == ttservice::TRADER_TYPE_FAST_TRADE) && hasTradeTypeAuth(n);
}

} // namespace

// Builds a new list at each call and applies no rule, so a key appears here even when the user may
// not open it.
std::vector<QString> panelRuleKeys()
{
    std::vector<QString> keys;
    for (const PanelRule& rule : kPanelRules)
        keys.push_back(QLatin1String(rule.key));
    return keys;
}

bool isPanelAllowed(const QString& key, EVroTraderType tradeType, bool flag)
{
    // The values must stand in the order of Request's fields. The user type is read even for a key
    // without a row, so a user config has to exist before any call.
    const Request request{key, tradeType, flag, isPbBroker(),
                          utils::CSingletonT<CUserManager>::instance()->getUserConfig()->getUserType()};
    const PanelRule* rule = ruleOf(key);
    bool allowed = false;
    // A row that stands alone must be picked out before the gate, or a refusal there would end the
    // matter. In the other branch the gate comes first and a refusal leaves the row unasked.
    if (rule && rule->scope == Scope::Alone)
        allowed = rule->allowed(request);
    else
        allowed = gateAllows(key, tradeType) && (!rule || rule->allowed(request));
    // Has to come last, since it may overturn a refusal as well as an approval: a composite key
    // that the gate refused can still be allowed in these views.
    if (isViewKey(key, tradeType))
        allowed = compositeAllowed(key, tradeType, allowed);
    return allowed;
}

} // namespace TC
