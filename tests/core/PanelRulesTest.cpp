/*
 * These tests pin down which panels a user may open. Each asks panel group 0, through
 * isAllowCreateWidget, about a panel key, a trade type and a flag, after first setting up the
 * state the answer depends on: the user profile, the module switches and the client configuration.
 * The early tests each isolate one idea, such as merged futures, the broker switch or composite
 * keys. The table after them lists single cases, and the last test runs them and then checks that
 * the table itself covers the rule keys. State has to be set before the question is asked, because
 * the same key and type give different answers under different profiles and switches.
 */
#include "core/PanelRules.h"
#include "core/CPanelGroup.h"
#include "core/CoreFixture.h"
#include "platform/services/Environment.h"

#include <gtest/gtest.h>

using namespace TC;
using casement::test::CasementTest;

namespace {

// The tests that load no profile before their first question rely on the one the base fixture
// leaves in place, so changing the fixture's default user changes their expected answers.
class PanelRules : public CasementTest
{
protected:
    // The flag defaults to false because few answers turn on it. "fopt" is the case here that
    // does: with the broker switch on it is refused without the flag and allowed with it.
    bool allowed(const QString& key, int type, bool flag = false)
    {
        // The cast lets a test pass a mask with many bits set, such as 0xc5dff for the integrated
        // view, as well as a single bit such as 0x8.
        return CPanelGroup::getGroup(0)->isAllowCreateWidget(key, EVroTraderType(type), flag);
    }
    // A switch counts from the next question on, with no profile reload between: the broker test
    // turns one on and expects "opt" to be refused straight away.
    void switchOn(const char* catalog, const char* name, bool on = true)
    {
        luawrapper::LuaModuleCtrl::setSwitch(catalog, name, on);
    }
};

} // namespace

// Two parties answer, the panel module first and then the key's own row. For the keys here a row
// can only narrow what the module allows, while a key without a row gets the module's answer as it
// is. The key monitor is the exception and has its own test.
TEST_F(PanelRules, RowsDecideOnlyWhereThePanelModuleAllows)
{
    // "ff" is always refused; "pfresstock" stands where the module allows it.
    EXPECT_FALSE(allowed("ff", 0x1));
    EXPECT_TRUE(allowed("pfresstock", 0x20000));
    // A key the module refuses for the type stays refused whatever its row says.
    EXPECT_FALSE(allowed("ficcshcash", 0x1));
    // In 0x100000 the table expects both "ficcshcash" and "ficcdealer" to be allowed for the
    // unchanged trader, so these two refusals come from the trade type and not from a right the
    // user lacks.
    EXPECT_FALSE(allowed("ficcdealer", 0x2));
    // "nbkt" is refused in stocks for every user; "ntsk" in the integrated view, 0x4 and 0x1000.
    EXPECT_FALSE(allowed("nbkt", 0x1));
    EXPECT_TRUE(allowed("nbkt", 0x4));
    for (int type : {0xc5dff, 0x4, 0x1000})
        EXPECT_FALSE(allowed("ntsk", type)) << type;
    // This is the counterpart of the loop above: the same user gets "ntsk" in plain stocks, so the
    // three refusals are due to the view.
    EXPECT_TRUE(allowed("ntsk", 0x1));
    // A key without a row keeps the module's answer: "dal" is everywhere, "cpt" credit only.
    EXPECT_TRUE(allowed("dal", 0x1));
    EXPECT_TRUE(allowed("cpt", 0x8));
    EXPECT_FALSE(allowed("cpt", 0x1));
    // "ops" has no row and the module does not know it; a one-part key stays refused in the views.
    for (int type : {0x1, 0xc5dff, 0x1000000})
        EXPECT_FALSE(allowed("ops", type)) << type;
}

// With the mergeFuture right, type 0x400 is closed and "pricet" is offered in 0x2. Without the
// right it is the other way round for "pricet": 0x2 refuses it, and the table expects 0x400 to
// allow it.
TEST_F(PanelRules, MergedFuturesRefuseEveryKeyOfFuturesOptions)
{
    // The expectations below hold only for a user with merged futures, so the test stops here if
    // the sample profile lacks the right, rather than failing later for a less obvious reason.
    ASSERT_TRUE(getUserConfig()->hasMergeFuture());
    EXPECT_FALSE(allowed("odr", 0x400));
    EXPECT_FALSE(allowed("pricet", 0x400));
    EXPECT_TRUE(allowed("pricet", 0x2));
    loadEditedProfile("trader",
                      [](QJsonObject& p) { casement::test::removeFromList(p, "rights", "mergeFuture"); });
    // The only change since the line that expected true is the removed right, so the flip can be
    // put down to it.
    EXPECT_FALSE(allowed("pricet", 0x2));
}

// The broker switch does not close the order entry for everyone. In the table the unchanged
// trader, user type 90, keeps "opt" in 0x1 with the switch on, while types 102 and 200 lose it.
TEST_F(PanelRules, BrokerSwitchAndUserTypeGovernOrderEntry)
{
    loadEditedProfile("trader", [](QJsonObject& p) { casement::test::setUserType(p, 102); });
    // Asked before the switch is set, this shows that user type 102 alone is no reason for
    // refusal; it takes the type and the switch together.
    EXPECT_TRUE(allowed("opt", 0x1));
    switchOn("mdl_auth", "mdl_auth_pb_broker");
    for (int type : {0x1, 0x2, 0x8})
        EXPECT_FALSE(allowed("opt", type)) << type;
    // The user type and the switch are the same for this pair, so the flag alone decides between
    // refusal and permission.
    EXPECT_FALSE(allowed("fopt", 0x1000000, false));
    EXPECT_TRUE(allowed("fopt", 0x1000000, true));
}

TEST_F(PanelRules, CommandsAndTheEdition)
{
    EXPECT_TRUE(allowed("cmd", 0x10000));
    getConfig()->load({{"braeClient", true}});
    EXPECT_FALSE(allowed("cmd", 0x10000));
    loadEditedProfile("trader", [](QJsonObject& p) { casement::test::setUserType(p, 200); });
    // The edition is set back before the next questions, so the refusal in 0x10000000 comes from
    // user type 200 and not from "braeClient".
    getConfig()->load({{"braeClient", false}});
    EXPECT_FALSE(allowed("cmd", 0x10000000));
    // The refusal for user type 200 is tied to the trade type: the same user still gets "cmd" in
    // stocks.
    EXPECT_TRUE(allowed("cmd", 0x1));
}

// A composite key is a panel key, a bar and a trade type in decimal, so "opt|8" asks for the order
// entry of type 0x8 inside a view that spans several types.
TEST_F(PanelRules, CompositeKeysInTheIntegratedAndFastTradeViews)
{
    // "opt|8" is expected to be allowed below, which presumes that the user holds the right to
    // type 0x8.
    ASSERT_TRUE(hasTradeTypeAuth(0x8));
    EXPECT_TRUE(allowed("opt|8", 0xc5dff));
    EXPECT_TRUE(allowed("opt|8x", 0xc5dff)); // leading digits, as the factory reads them
    // The number must start right after the bar. A leading space, which C's atoi would skip, makes
    // the key refused, although trailing characters as in "8x" are tolerated.
    EXPECT_FALSE(allowed("opt| 8", 0xc5dff));
    // 32768 is 0x8000, a bit that 0xc5dff does not contain, whereas 8 is one of its bits.
    EXPECT_FALSE(allowed("opt|32768", 0xc5dff)); // no bit in common with the view
    // 0x1000000 does not contain the bit 0x8000 either, yet here that is no ground for refusal:
    // the answer follows the user's right to the type. Comparing with hasTradeTypeAuth keeps the
    // line valid whether or not the profile grants it.
    EXPECT_TRUE(allowed("opt|32768", 0x1000000) == hasTradeTypeAuth(0x8000));
    // Three parts are not a composite key: the module's refusal stands in both views.
    EXPECT_FALSE(allowed("opt|8|1", 0xc5dff));
    EXPECT_FALSE(allowed("opt|8|1", 0x1000000));
    EXPECT_FALSE(allowed("opt|8", 0x1)); // only the two views take composite keys
}

// Neither the trade type nor the panel module has a say for this key. The table also expects it in
// 0x400, where merged futures refuse other keys such as "odr".
TEST_F(PanelRules, KeyMonitorIsDecidedByItsRightAlone)
{
    EXPECT_TRUE(allowed("stkkeymonitor", 0x1));
    loadEditedProfile(
        "trader", [](QJsonObject& p) { casement::test::removeFromList(p, "rights", "keyMonitorSecurity"); });
    EXPECT_FALSE(allowed("stkkeymonitor", 0x1));
}

namespace {

// One case of the rules table: a key in a trade type, asked of the sample trader
// (user type 90) changed as `given` says (see applyGiven), and the answer expected.
struct RuleCase
{
    const char* key;
    int type;
    // Changes are separated by spaces, and an empty string leaves the trader as he is.
    // "-mergeFuture", for instance, expects for "pricet" in 0x2 the same refusal that the merged
    // futures test gets by taking that right off the list.
    const char* given;
    // Besides being the expected answer, this value serves as an index in the coverage check:
    // false marks slot 0 and true slot 1.
    bool allowed;
};

// Where a rule has several conditions, the rows vary them one at a time. "hdg" is allowed with
// both switches and "auths:0,2", then refused when either number or either switch is missing, or
// when the user type is 102. For "ficcshcash", removing four deal rights refuses it, while keeping
// just ficcBiddingDeal allows it, so that one right is enough. Keep this pattern when a rule gains
// a condition, or nothing shows that the condition matters.
const RuleCase kRuleCases[] = {
    {"gridorder", 0x1, "", true},
    {"gridorder", 0x1, "on:mdl_auth_pb_broker", false},
    {"gridorder", 0x1, "-gridStrategy", false},
    {"opt", 0x1, "", true},
    {"opt", 0x1, "on:mdl_auth_pb_broker", true},
    {"opt", 0x1, "u200", true},
    {"opt", 0x1, "u200 on:mdl_auth_pb_broker", false},
    {"opt", 0x1, "u102 on:mdl_auth_pb_broker", false},
    {"ficcpurchase", 0x100000, "", true},
    {"ficcpurchase", 0x100000, "-quotationRepurchase", false},
    {"ficcincash", 0x100000, "", true},
    {"ficcincash", 0x100000, "-spotTrade", false},
    {"ficcshagree", 0x100000, "", true},
    {"ficcshagree", 0x100000, "-pledgeAgreeRepurchase", false},
    {"ficcshagree", 0x100000, "on:mdl_auth_hide_sh_fixincome_agree", false},
    {"ficcszagree", 0x100000, "", true},
    {"ficcszagree", 0x100000, "-pledgeAgreeRepurchase", false},
    {"ficcszagree", 0x100000, "on:mdl_auth_hide_sz_fixincome", false},
    {"ficcszagree", 0x100000, "on:mdl_auth_hide_sz_fixincome_agree", false},
    {"ficcpledgerepo", 0x100000, "", true},
    {"ficcpledgerepo", 0x100000, "-ficcGenericPledgeRepo", false},
    {"ficcpledge", 0x100000, "", true},
    {"ficcpledge", 0x100000, "-ficcPledgeLoad", false},
    {"ficcconvertresale", 0x100000, "ops:118", false},
    {"ficcconvertresale", 0x100000, "on:mdl_auth_ficc_bond_convert_and_sellback", false},
    {"ficcconvertresale", 0x100000, "on:mdl_auth_ficc_bond_convert_and_sellback ops:118", true},
    {"ficcconvertresale", 0x100000, "on:mdl_auth_ficc_bond_convert_and_sellback ops:119", true},
    {"ficcshconfirm", 0x100000, "", true},
    {"ficcshconfirm", 0x100000, "-shangHaiRepoConfirmTrade", false},
    {"ficcszconfirm", 0x100000, "", true},
    {"ficcszconfirm", 0x100000, "-shenZhenRepoConfirmTrade", false},
    {"pst", 0x1, "", true},
    {"pst", 0x1, "-traderShowPosition", false},
    {"cad", 0x8, "", false},
    {"cad", 0x8, "on:mdl_auth_credit_assets_detail", true},
    {"ntsk", 0x1, "", true},
    {"ntsk", 0xc5dff, "", false},
    {"ntsk", 0x4, "", false},
    {"ntsk", 0x1000, "", false},
    {"ntsk", 0x1, "+portfolioRevolving", false},
    {"ntsk", 0x1, "u101 -commandExecute", false},
    {"ntsk", 0x1, "u101 -commandExecute +traderOfflineAutoOrder", true},
    {"ntsk", 0x1, "u102", true},
    {"ntsk", 0x1, "u102 -commandExecute", false},
    {"tsk", 0x2, "u400 -commandExecute", true},
    {"tsk", 0x1000, "", false},
    {"tsk", 0x2, "u102 -commandExecute", false},
    {"nbkt", 0x1, "", false},
    {"nbkt", 0x4, "", true},
    {"nbkt", 0x1000, "", true},
    {"nbkt", 0xc5dff, "", true},
    {"nbkt", 0x4, "u101", false},
    {"nbkt", 0x4, "u101 on:mdl_order_trader_offline_order", true},
    {"nbkt", 0x4, "u102", false},
    {"nbkt", 0x4, "u102 +accepterExecuteCommand", true},
    {"cmd", 0x10000, "", true},
    {"cmd", 0x10000, "brae", false},
    {"cmd", 0x1, "brae", true},
    {"cmd", 0x10000000, "u200", false},
    {"cmd", 0x1, "u200", true},
    {"cmd", 0x1, "u3000", true},
    {"cmd", 0x1, "+lyrRotate", false},
    {"cmd", 0x1, "u999", false},
    {"gdct", 0x1, "", true},
    {"gdct", 0x1, "on:mdl_auth_pb_broker", false},
    {"gdct", 0x1, "-gridStrategy", false},
    {"gdct", 0x1, "+lyrRotate", false},
    {"gdct", 0x8, "u999", false},
    {"mts", 0x1, "", true},
    {"mts", 0x1, "off:mdl_order_bank_transfer", false},
    {"mts", 0x1, "-moneyTransfer", false},
    {"ms", 0x2, "", true},
    {"ms", 0x2, "off:mdl_order_bank_transfer", false},
    {"ms", 0x2, "-moneyTransfer", false},
    {"hdg", 0x2, "on:mdl_order_futures_hedge on:mdl_alg_vro auths:0,2", true},
    {"hdg", 0x2, "on:mdl_order_futures_hedge on:mdl_alg_vro auths:0", false},
    {"hdg", 0x2, "on:mdl_order_futures_hedge on:mdl_alg_vro auths:2", false},
    {"hdg", 0x2, "on:mdl_order_futures_hedge auths:0,2", false},
    {"hdg", 0x2, "on:mdl_alg_vro auths:0,2", false},
    {"hdg", 0x2, "u102 on:mdl_order_futures_hedge on:mdl_alg_vro auths:0,2", false},
    {"bpa", 0x4, "", true},
    {"bpa", 0x4, "on:mdl_auth_pb_broker", false},
    {"bpa", 0x4, "on:mdl_auth_pb_broker on:mdl_order_basket_position_adjust", true},
    {"chq", 0x8, "", false},
    {"chq", 0x8, "on:mdl_order_credit_cash_query", true},
    {"ast", 0x1, "", true},
    {"ast", 0x1, "+traderApproveOnly", false},
    {"prodast", 0x1, "", true},
    {"prodast", 0x1, "+traderApproveOnly", false},
    {"prodast", 0x1, "brae", false},
    {"prodast", 0x1, "on:mdl_auth_pb_broker", false},
    {"pld", 0x8, "", false},
    {"pld", 0x8, "on:mdl_order_loan_repurchase_buy", true},
    {"pld", 0x8, "on:mdl_order_loan_repurchase_buy on:mdl_order_pledge_rosvik", false},
    {"fdf", 0x800, "", true},
    {"fdf", 0x1, "", false},
    {"fdf", 0x1, "on:mdl_auth_stock_show_fund_flow", true},
    {"fdf", 0x1, "on:mdl_order_credit_repay_flow", true},
    {"odmc", 0x20, "", false},
    {"odmc", 0x20, "on:mdl_order_transfer", true},
    {"stlm", 0x80, "", false},
    {"stlm", 0x80, "on:mdl_auth_ggt_settlement_fee", true},
    {"sgngrp", 0x1, "", false},
    {"sgngrp", 0x1, "on:mdl_order_signal_group", true},
    {"sgngrp", 0x1, "on:mdl_order_signal_group -signalGroup", false},
    {"sgngrp", 0x1, "on:mdl_order_signal_group on:mdl_auth_pb_broker", false},
    {"ibodr", 0x8000, "", false},
    {"ibodr", 0x8000, "+interbankDownstreamInterface", true},
    {"ibdd", 0x8000, "u200 on:mdl_auth_ibank_downstream_interface", true},
    {"ibdd", 0x8000, "u200", false},
    {"ibdd", 0x8000, "on:mdl_auth_ibank_downstream_interface", false},
    {"oipr", 0x10000000, "", false},
    {"oipr", 0x10000000, "u200", true},
    {"oir", 0x10000000, "", false},
    {"oir", 0x20000000, "u200", true},
    {"oirp", 0x10000000, "", false},
    {"oirp", 0x10000000, "u200", true},
    {"fee", 0x1, "", false},
    {"fee", 0x1, "on:mdl_order_fee", true},
    {"fee", 0x100, "on:mdl_order_fee", false},
    {"opst", 0x20, "", true},
    {"opst", 0x20, "on:mdl_auth_pb_broker", false},
    {"pfpst", 0x20000, "", false},
    {"pfpst", 0x20000, "+portfolioRevolving", true},
    {"pfpublicstock", 0x20000, "", false},
    {"pfpublicstock", 0x20000, "on:mdl_auth_revolving_public_stock", true},
    {"pfresstock", 0x20000, "", true},
    {"pfresstock", 0x1, "", false},
    {"etfhdg", 0x4, "", false},
    {"etfhdg", 0x4, "on:mdl_order_etf_hedge", true},
    {"etfhdg", 0x2, "u301 on:mdl_order_etf_hedge", true},
    {"etfhdg", 0x4, "u101 on:mdl_order_etf_hedge", false},
    {"pomo", 0x20000, "", false},
    {"pomo", 0x20000, "on:mdl_risk_position_monitor", true},
    {"ntvt", 0x1, "", true},
    {"ntvt", 0x1, "-netVote", false},
    {"nsp", 0x1, "", true},
    {"nsp", 0x1, "on:mdl_auth_pellory_plus", false},
    {"nsp", 0x100, "u102", false},
    {"nsp", 0x100, "u102 +accepterExecuteCommand", true},
    {"nsp", 0x1, "on:mdl_auth_pb_broker", false},
    {"nsp", 0x1, "on:mdl_auth_pb_broker on:mdl_order_newstock_purchase", true},
    {"crdact", 0x8, "", true},
    {"crdact", 0x8, "off:mdl_tradetype_credit", false},
    {"btr", 0x1, "", true},
    {"btr", 0x1, "u101", true},
    {"btr", 0x1, "u102", false},
    {"ff", 0x1, "", false},
    {"st", 0x1, "", true},
    {"st", 0x8, "", true},
    {"st", 0x1, "off:mdl_auth_show_transfer_stock", false},
    {"fopt", 0x1000000, "", true},
    {"fopt", 0x1000000, "u102", true},
    {"fopt", 0x1000000, "u999", false},
    {"fopt", 0x1000000, "on:mdl_auth_pb_broker", false},
    {"fopt", 0x1000000, "on:mdl_auth_pb_broker flag", true},
    {"fopt", 0x1000000, "u200 on:mdl_auth_pb_broker", true},
    {"dgop", 0x40000, "", false},
    {"dgop", 0x40000, "on:mdl_tradetype_digicoin", true},
    {"positionreduction", 0x1, "", false},
    {"positionreduction", 0x1, "on:mdl_auth_position_reduction", true},
    {"ficcshcash", 0x100000, "", true},
    {"ficcshcash", 0x1000000, "", false},
    {"ficcshcash", 0x100000, "on:mdl_auth_hide_sh_fixincome_cash", false},
    {"ficcshcash", 0x100000, "-ficcManualDeal -ficcConsultDeal -ficcInquiryDeal -ficcBiddingDeal", false},
    {"ficcshcash", 0x100000, "-ficcManualDeal -ficcConsultDeal -ficcInquiryDeal", true},
    {"ficcszcash", 0x100000, "", true},
    {"ficcszcash", 0x1000000, "", false},
    {"ficcszcash", 0x100000, "on:mdl_auth_hide_sz_fixincome", false},
    {"ficcszcash", 0x100000, "on:mdl_auth_hide_sz_fixincome_cash", false},
    {"ficcszcash", 0x100000, "-ficcManualDeal -ficcConsultDeal -ficcInquiryDeal -ficcBiddingDeal", false},
    {"ficcbjcash", 0x100000, "", false},
    {"ficcbjcash", 0x100000, "on:mdl_auth_bj_fixincome_cash_consult", true},
    {"ficcbjcash", 0x1000000, "on:mdl_auth_bj_fixincome_cash_consult", false},
    {"ficcbjcash", 0x100000, "on:mdl_auth_bj_fixincome_cash_consult -ficcConsultDeal", false},
    {"ficcdealer", 0x100000, "", true},
    {"ficcdealer", 0x100000, "on:mdl_auth_verdane_dealer_maintenance", false},
    {"ficcdealer", 0x100000, "dealers:", false},
    {"ficcdealer", 0x100000, "-ficcManualDeal -ficcConsultDeal -ficcInquiryDeal -ficcBiddingDeal", false},
    {"invest", 0x1, "", false},
    {"invest", 0x1, "brae", true},
    {"invest", 0x1, "on:mdl_auth_invest_advice", true},
    {"invest", 0x1, "brae on:mdl_auth_pb_broker", false},
    {"elecp", 0x800, "", false},
    {"elecp", 0x800, "brae", true},
    {"crdam", 0x8, "", false},
    {"crdam", 0x8, "on:mdl_auth_credit_appointment_margin", true},
    {"crdaq", 0x8, "", false},
    {"crdaq", 0x8, "on:mdl_auth_credit_appointment_query", true},
    {"ficcrtgs", 0x100000, "", false},
    {"ficcrtgs", 0x100000, "on:mdl_auth_rtgs_data_query", true},
    {"pricet", 0x20, "", true},
    {"pricet", 0x400, "-mergeFuture", true},
    {"pricet", 0x400, "", false},
    {"pricet", 0x2, "", true},
    {"pricet", 0x2, "-mergeFuture", false},
    {"tbm", 0x20, "", false},
    {"tbm", 0x20, "on:mdl_auth_tboard_manager", true},
    {"t0strategy", 0x1, "", false},
    {"t0strategy", 0x1, "on:mdl_auth_t0_strategy", true},
    // The key monitor's right decides even where the panel module refuses the key.
    {"stkkeymonitor", 0x1, "", true},
    {"stkkeymonitor", 0x1, "-keyMonitorSecurity", false},
    {"stkkeymonitor", 0x2, "", true},
    {"stkkeymonitor", 0x400, "", true},
    // Keys without a row: the panel module's answer, refused in futures options with merged futures.
    {"dal", 0x1, "", true},
    {"cpt", 0x1, "", false},
    {"odr", 0x400, "", false},
    {"odr", 0x400, "-mergeFuture", true},
};

} // namespace

// The test has two halves: the first checks the rules against the table, the second checks the
// table against the list of rule keys, so a rule cannot be added without cases for it.
TEST_F(PanelRules, EveryRuleKeyInTheTradeTypesThatDecideIt)
{
    // Rows must not affect each other. "opt" with "u200" expects true directly after a row that
    // turns the broker switch on, yet "u200" together with that switch expects false. The table
    // therefore holds only if switches and profile edits are undone between rows.
    for (const RuleCase& c : kRuleCases) {
        // Declared inside the loop so that a flag set by one row cannot carry over to the next.
        bool flag = false;
        // The lambda edits the profile and also hands the row's flag out through the captured
        // reference. The load must come before the question below, since it supplies both the
        // profile and the flag.
        loadEditedProfile("trader", [&](QJsonObject& p) { flag = casement::test::applyGiven(p, c.given); });
        // EXPECT rather than ASSERT lets the remaining rows run, so one pass reports all the rows
        // that disagree. The type is printed in hex to match how the table writes it.
        EXPECT_EQ(allowed(c.key, c.type, flag), c.allowed)
            << c.key << " in 0x" << std::hex << c.type << " given \"" << c.given << '"';
    }
    // The table reaches every rule both ways ("ff" is never allowed).
    for (const QString& key : TC::panelRuleKeys()) {
        bool seen[2] = {false, false};
        // The scan starts from the rule keys, so table rows for keys without a rule, such as "dal"
        // and "cpt", are simply not matched and do no harm.
        for (const RuleCase& c : kRuleCases)
            if (key == QLatin1String(c.key))
                seen[c.allowed] = true;
        // A rule key with no rows at all leaves both slots false and fails here and on the next
        // check. One that has only allowed cases fails here alone.
        EXPECT_TRUE(seen[0]) << qPrintable(key) << " is never refused in the table";
        // "ff" is excused from this half only; it still needs its refused row to pass the check
        // above.
        EXPECT_TRUE(seen[1] || key == QLatin1String("ff")) << qPrintable(key) << " is never allowed";
    }
}
