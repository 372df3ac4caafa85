#include "core/PanelRules.h"

#include "core/ModuleSwitches.h"
#include "platform/panels/TradeDockableWidget.h"
#include "platform/services/Environment.h"
#include "platform/services/UserConfig.h"

#include <functional>
#include <initializer_list>
#include <limits>

namespace TC {

namespace {

using namespace ttservice;

// What every rule may read; pb is asked once per call.
struct Request
{
    QString key;
    EVroTraderType tt;
    bool flag;
    bool pb;
    int userType;
};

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
bool typeIs(const Request& r, std::initializer_list<int> types)
{
    for (int t : types)
        if (int(r.tt) == t)
            return true;
    return false;
}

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

bool commandsAllowed(const Request& r)
{
    return userIn(r, kCommandUsers) && !user()->isLyrRotateUser() &&
           !(r.userType == USER_TYPE_200 && r.tt == TRADER_TYPE_OFF_IPO);
}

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

struct PanelRule
{
    const char* key;
    std::function<bool(const Request&)> allowed;
    Scope scope = Scope::Gated;
};

// One row per key. A key without a row keeps the panel module's answer, gated as above.
const PanelRule kPanelRules[] = {
    {"gridorder", [](const Request& r) { return !r.pb && hasGridStrategy(); }},
    {"opt",
     [](const Request& r) {
         return !(r.pb && userIn(r, {USER_TYPE_200, USER_TYPE_102}));
     }},
    {"ficcpurchase", [](const Request&) { return user()->hasQuotationRepurchase(); }},
    {"ficcincash", [](const Request&) { return user()->hasSpotTrade(); }},
    {"ficcshagree",
     [](const Request&) {
         return user()->hasPledgeAgreeRepurchase() && !authOn("mdl_auth_hide_sh_fixincome_agree");
     }},
    {"ficcszagree",
     [](const Request&) {
         return user()->hasPledgeAgreeRepurchase() && !authOn("mdl_auth_hide_sz_fixincome") &&
                !authOn("mdl_auth_hide_sz_fixincome_agree");
     }},
    {"ficcpledgerepo", [](const Request&) { return user()->hasFiccGenericPledgeRepo(); }},
    {"ficcpledge", [](const Request&) { return user()->hasFiccPledgeLoad(); }},
    {"ficcconvertresale",
     [](const Request&) {
         return authOn("mdl_auth_ficc_bond_convert_and_sellback") &&
                (hasTradeOpTypeAuth(118) || hasTradeOpTypeAuth(119));
     }},
    {"ficcshconfirm", [](const Request&) { return user()->hasShangHaiRepoConfirmTrade(); }},
    {"ficcszconfirm", [](const Request&) { return user()->hasShenZhenRepoConfirmTrade(); }},
    {"pst", [](const Request&) { return hasTraderShowPosition(); }},
    {"cad", [](const Request&) { return authOn("mdl_auth_credit_assets_detail"); }},
    {"ntsk", tasksAllowed},
    {"tsk", tasksAllowed},
    {"nbkt",
     [](const Request& r) {
         return typeIs(r, {TRADER_TYPE_COMPOSE, TRADER_TYPE_ETF, TRADER_TYPE_INTEGRATED,
                           TRADER_TYPE_FAST_TRADE}) &&
                (userIn(r, {USER_TYPE_TRADER, USER_TYPE_91, USER_TYPE_200, USER_TYPE_400, USER_TYPE_301}) ||
                 (userIn(r, {USER_TYPE_101, USER_TYPE_100}) && orderOn("mdl_order_trader_offline_order")) ||
                 hasAccpeterExcuteCmdAuth());
     }},
    {"cmd",
     [](const Request& r) { return commandsAllowed(r) && (r.tt != TRADER_TYPE_RISK_CONTROL || !brae()); }},
    {"gdct",
     [](const Request& r) {
         return commandsAllowed(r) && r.tt != TRADER_TYPE_RISK_CONTROL && !r.pb && hasGridStrategy();
     }},
    {"mts",
     [](const Request&) { return orderOn("mdl_order_bank_transfer") && user()->isAllowMoneyTransfer(); }},
    {"ms",
     [](const Request&) { return orderOn("mdl_order_bank_transfer") && user()->isAllowMoneyTransfer(); }},
    {"hdg",
     [](const Request& r) {
         return userIn(r, {USER_TYPE_TRADER, USER_TYPE_91, USER_TYPE_101, USER_TYPE_100, USER_TYPE_200,
                           USER_TYPE_80, USER_TYPE_400, USER_TYPE_301}) &&
                orderOn("mdl_order_futures_hedge") && algOn("mdl_alg_vro") &&
                user()->hasUserAuth(EUserAuth(0)) && user()->hasUserAuth(EUserAuth(2));
     }},
    {"bpa", [](const Request& r) { return !r.pb || orderOn("mdl_order_basket_position_adjust"); }},
    {"chq", [](const Request&) { return orderOn("mdl_order_credit_cash_query"); }},
    {"ast", [](const Request&) { return !user()->hasTraderApproveOnly(); }},
    {"prodast", [](const Request& r) { return !user()->hasTraderApproveOnly() && !brae() && !r.pb; }},
    {"pld",
     [](const Request&) {
         return orderOn("mdl_order_loan_repurchase_buy") && !orderOn("mdl_order_pledge_rosvik");
     }},
    {"fdf",
     [](const Request& r) {
         return r.tt == TRADER_TYPE_ELECTRONIC || authOn("mdl_auth_stock_show_fund_flow") ||
                orderOn("mdl_order_credit_repay_flow");
     }},
    {"odmc", [](const Request&) { return orderOn("mdl_order_transfer"); }},
    {"stlm", [](const Request&) { return authOn("mdl_auth_ggt_settlement_fee"); }},
    {"sgngrp",
     [](const Request& r) { return orderOn("mdl_order_signal_group") && hasAuthSignalGroup() && !r.pb; }},
    {"ibodr", [](const Request&) { return hasIBankDownStreamInterfaceAuth(); }},
    {"ibdd",
     [](const Request& r) {
         return r.userType == USER_TYPE_200 && authOn("mdl_auth_ibank_downstream_interface");
     }},
    {"oipr", [](const Request& r) { return r.userType == USER_TYPE_200; }},
    {"oir", [](const Request& r) { return r.userType == USER_TYPE_200; }},
    {"oirp", [](const Request& r) { return r.userType == USER_TYPE_200; }},
    {"fee", [](const Request&) { return orderOn("mdl_order_fee"); }},
    {"opst", [](const Request& r) { return !r.pb; }},
    {"pfpst", [](const Request&) { return user()->isPortfolioRevolving(); }},
    {"pfpublicstock", [](const Request&) { return authOn("mdl_auth_revolving_public_stock"); }},
    {"pfresstock", [](const Request&) { return true; }},
    {"etfhdg",
     [](const Request& r) {
         return userIn(r, {USER_TYPE_TRADER, USER_TYPE_91, USER_TYPE_200, USER_TYPE_301}) &&
                orderOn("mdl_order_etf_hedge");
     }},
    {"pomo", [](const Request&) { return riskOn("mdl_risk_position_monitor"); }},
    {"ntvt", [](const Request&) { return user()->hasNetVote(); }},
    {"nsp",
     [](const Request& r) {
         return !authOn("mdl_auth_pellory_plus") &&
                (userIn(r, {USER_TYPE_TRADER, USER_TYPE_91, USER_TYPE_101, USER_TYPE_100, USER_TYPE_200,
                            USER_TYPE_80, USER_TYPE_301}) ||
                 hasAccpeterExcuteCmdAuth());
     }},
    {"crdact", [](const Request&) { return tradeTypeOn("mdl_tradetype_credit"); }},
    {"btr",
     [](const Request& r) {
         return userIn(r, {USER_TYPE_TRADER, USER_TYPE_91, USER_TYPE_200, USER_TYPE_100, USER_TYPE_101});
     }},
    {"ff", [](const Request&) { return false; }},
    {"st",
     [](const Request& r) {
         return typeIs(r, {TRADER_TYPE_STOCK, TRADER_TYPE_CREDIT}) && authOn("mdl_auth_show_transfer_stock");
     }},
    {"fopt",
     [](const Request& r) {
         return r.pb ? (r.flag || r.userType == USER_TYPE_200)
                     : userIn(r, {USER_TYPE_TRADER, USER_TYPE_91, USER_TYPE_101, USER_TYPE_100, USER_TYPE_200,
                                  USER_TYPE_400, USER_TYPE_301, USER_TYPE_102});
     }},
    {"dgop", [](const Request&) { return tradeTypeOn("mdl_tradetype_digicoin"); }},
    {"positionreduction", [](const Request&) { return authOn("mdl_auth_position_reduction"); }},
    {"ficcshcash",
     [](const Request& r) {
         return r.tt == TRADER_TYPE_FICC && anyFiccDeal() && !authOn("mdl_auth_hide_sh_fixincome_cash");
     }},
    {"ficcszcash",
     [](const Request& r) {
         return r.tt == TRADER_TYPE_FICC && anyFiccDeal() && !authOn("mdl_auth_hide_sz_fixincome") &&
                !authOn("mdl_auth_hide_sz_fixincome_cash");
     }},
    {"ficcbjcash",
     [](const Request& r) {
         return r.tt == TRADER_TYPE_FICC && user()->hasFiccConsultDeal() &&
                authOn("mdl_auth_bj_fixincome_cash_consult");
     }},
    {"ficcdealer",
     [](const Request& r) {
         return r.tt == TRADER_TYPE_FICC && anyFiccDeal() && !authOn("mdl_auth_verdane_dealer_maintenance") &&
                user()->getDealerOpPermission(0);
     }},
    {"invest", [](const Request& r) { return (brae() || authOn("mdl_auth_invest_advice")) && !r.pb; }},
    {"elecp", [](const Request&) { return brae(); }},
    {"crdam", [](const Request&) { return authOn("mdl_auth_credit_appointment_margin"); }},
    {"crdaq", [](const Request&) { return authOn("mdl_auth_credit_appointment_query"); }},
    {"ficcrtgs", [](const Request&) { return authOn("mdl_auth_rtgs_data_query"); }},
    {"pricet",
     [](const Request& r) {
         return typeIs(r, {TRADER_TYPE_STOCK_OPTION, TRADER_TYPE_FUTURE_OPTION}) ||
                (r.tt == TRADER_TYPE_FUTURE && user()->hasMergeFuture());
     }},
    {"tbm", [](const Request&) { return authOn("mdl_auth_tboard_manager"); }},
    {"t0strategy", [](const Request&) { return authOn("mdl_auth_t0_strategy"); }},
    {"stkkeymonitor", [](const Request&) { return user()->hasKeyMonitorSecurityAuth(); }, Scope::Alone},
};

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
    CDockWidgetInfo info;
    return (tt == ttservice::TRADER_TYPE_INTEGRATED || tt == ttservice::TRADER_TYPE_FAST_TRADE) &&
           !ITradeDockableWidget::getDockWidgetInfo(key, info);
}

// A composite key "key|type" inside the integrated or fast-trade view.
bool compositeAllowed(const QString& key, EVroTraderType tt, bool allowed)
{
    QString inner;
    int n = 0;
    if (!splitCompositeKey(key, &inner, &n))
        return allowed;
    return ((int(tt) & n) != 0 || tt == ttservice::TRADER_TYPE_FAST_TRADE) && hasTradeTypeAuth(n);
}

} // namespace

bool splitCompositeKey(const QString& text, QString* key, int* tradeType)
{
    const QStringList parts = text.split('|');
    if (parts.size() != 2)
        return false;
    qint64 n = 0;
    for (const QChar c : parts[1]) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        n = n * 10 + (c.unicode() - '0');
        if (n > std::numeric_limits<int>::max()) {
            n = 0; // more than an int holds: no trade type
            break;
        }
    }
    *key = parts[0];
    *tradeType = int(n);
    return true;
}

bool isPanelAllowed(const QString& key, EVroTraderType tradeType, bool flag)
{
    const Request request{key, tradeType, flag, isPbBroker(),
                          utils::CSingletonT<CUserManager>::instance()->getUserConfig()->getUserType()};
    const PanelRule* rule = ruleOf(key);
    bool allowed = false;
    if (rule && rule->scope == Scope::Alone)
        allowed = rule->allowed(request);
    else
        allowed = gateAllows(key, tradeType) && (!rule || rule->allowed(request));
    if (isViewKey(key, tradeType))
        allowed = compositeAllowed(key, tradeType, allowed);
    return allowed;
}

} // namespace TC
