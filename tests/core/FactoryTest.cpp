#include "core/CPanelGroup.h"
#include "core/CoreFixture.h"
#include "core/PanelRules.h"
#include "platform/dock/Dock.h"
#include "platform/panels/Panels.h"
#include "platform/services/Environment.h"

#include <QSet>

#include <gtest/gtest.h>
#include <map>
#include <optional>

using namespace TC;
using casement::test::CasementTest;

namespace {

class Factory : public CasementTest
{
protected:
    CPanelGroup* group() { return CPanelGroup::getGroup(0); }
    ITradeDockableWidget* make(const QString& key, int type)
    {
        return group()->createWidget(key, EVroTraderType(type), false);
    }
};

} // namespace

TEST_F(Factory, WidgetIdsComeFromOneCounterAcrossGroups)
{
    ITradeDockableWidget* first = make("odr", 0x1);
    ITradeDockableWidget* second =
        CPanelGroup::getGroup(5)->createWidget("dal", ttservice::TRADER_TYPE_STOCK, false);
    ITradeDockableWidget* composite = make("opt|8", 0xc5dff);
    ASSERT_TRUE(first && second && composite);
    EXPECT_EQ(second->widgetID(), first->widgetID() + 1);
    EXPECT_EQ(composite->widgetID(), second->widgetID() + 1); // taken by the inner creation
    // A made panel is hidden, unacquired, tagged with its group and carries the copy delegate.
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(first->isAcquired());
    EXPECT_EQ(first->panelGroupID(), 0);
    EXPECT_EQ(second->panelGroupID(), 5);
    EXPECT_TRUE(first->copyDelegate());
}

// Walks every trade type: "opt" makes the type's own order entry, which reports that type; the
// types without one get the common entry, securities lending shares the offline issue's, and
// fixed income makes nothing from "opt". A type added without its row fails here.
TEST_F(Factory, OrderEntryClassFollowsTheWholeTradeType)
{
    using namespace ttservice;
    const QSet<int> common = {TRADER_TYPE_RISK_CONTROL, TRADER_TYPE_DIGICOIN, TRADER_TYPE_PORTFOLIO,
                              TRADER_TYPE_PB_FULL, TRADER_TYPE_INTEGRATED};
    // Merged futures refuse the futures options' entry; without them every type has one.
    loadEditedProfile("trader",
                      [](QJsonObject& p) { casement::test::removeFromList(p, "rights", "mergeFuture"); });
    for (const CTradeTypeRow& row : kTradeTypes) {
        ITradeDockableWidget* panel = make("opt", row.type);
        if (row.type == TRADER_TYPE_FICC) {
            EXPECT_EQ(panel, nullptr);
            continue;
        }
        ASSERT_TRUE(panel) << row.name;
        EXPECT_EQ(panel->id(), "opt");
        if (common.contains(row.type)) {
            EXPECT_EQ(typeid(*panel), typeid(COperationPanel)) << row.name;
        } else {
            EXPECT_NE(typeid(*panel), typeid(COperationPanel)) << row.name;
            const int own = row.type == TRADER_TYPE_SEC_LENDING ? TRADER_TYPE_OFF_IPO : row.type;
            EXPECT_EQ(panel->tradeType(), own) << row.name;
        }
        // Order entries are numbered by the dock system at creation.
        EXPECT_NE(GK::CDockWindowManager::instance()->getWidgetNo(0, row.type, "opt", panel->widgetID()), -1);
    }
    EXPECT_TRUE(dynamic_cast<COffIpoOperationPanel*>(make("opt", TRADER_TYPE_SEC_LENDING)));
}

TEST_F(Factory, FixedIncomeFormsAndRights)
{
    auto* pledge = dynamic_cast<CFiccOperationPanel*>(make("ficcpledge", 0x100000));
    ASSERT_TRUE(pledge);
    EXPECT_EQ(int(pledge->ficcForm()), 5);
    EXPECT_EQ(pledge->id(), "ficcpledge");
    // Outside fixed income the key makes that type's order entry: the fast-trade view lets it
    // through, stocks do not.
    ITradeDockableWidget* fast = make("ficcpurchase", 0x1000000);
    ASSERT_TRUE(fast);
    EXPECT_TRUE(dynamic_cast<COperationSmartOrderPanel*>(fast));
    EXPECT_FALSE(dynamic_cast<CFiccOperationPanel*>(fast));
    EXPECT_EQ(make("ficcpurchase", 0x1), nullptr);
    luawrapper::LuaModuleCtrl::setSwitch("mdl_auth", "mdl_auth_hide_sz_fixincome", true);
    EXPECT_EQ(make("ficcszagree", 0x100000), nullptr);
}

TEST_F(Factory, CompositeKeysAreReKeyedToTheView)
{
    ITradeDockableWidget* credit = make("opt|8", 0xc5dff);
    ASSERT_TRUE(dynamic_cast<CCreditOperationPanel*>(credit));
    EXPECT_EQ(credit->id(), "opt|8");
    EXPECT_FALSE(credit->getActivable());
    auto* dock = GK::CDockWindowManager::instance();
    EXPECT_NE(dock->getWidgetNo(0, 0xc5dff, "opt|8", credit->widgetID()), -1);
    EXPECT_EQ(dock->getWidgetNo(0, 0x8, "opt", credit->widgetID()), -1);
    for (const char* bad : {"opt|8|1", "opt|", "opt|x", "opt| 8", "opt|99999999999"})
        EXPECT_EQ(make(bad, 0xc5dff), nullptr) << bad;
    // The number is read from the leading digits.
    EXPECT_TRUE(dynamic_cast<CCreditOperationPanel*>(make("opt|8x", 0xc5dff)));
    EXPECT_EQ(make("opt|8", 0x1), nullptr);
    EXPECT_EQ(make("ops", 0x1), nullptr);
    for (const char* nothing : {"rto", "otcapr", "btdqy", "ff"})
        EXPECT_EQ(make(nothing, 0x1), nullptr) << nothing;
}

TEST_F(Factory, SpecialKeys)
{
    ITradeDockableWidget* tasks = make("tsk", 0x1);
    ASSERT_TRUE(tasks);
    EXPECT_EQ(tasks->id(), "tsk");
    ITradeDockableWidget* fast = make("fopt", 0x1000000);
    ASSERT_TRUE(fast);
    EXPECT_EQ(fast->id(), "fopt");
    EXPECT_FALSE(fast->getActivable());
    EXPECT_FALSE(fast->getOptActivable());
}

// One class serves both off-line issue keys; each panel shows the view of the key it was made for.
TEST_F(Factory, OffIpoRunPanelsTakeTheKeyTheyWereAskedFor)
{
    loadEditedProfile("trader", [](QJsonObject& p) { casement::test::setUserType(p, 200); });
    const struct
    {
        const char* key;
        const char* title;
    } cases[] = {{"oir", "网下发行执行"}, {"oirp", "网下报价执行"}};
    for (const auto& c : cases) {
        auto* run = dynamic_cast<COffIpoRunPanel*>(make(c.key, 0x10000000));
        ASSERT_TRUE(run) << c.key;
        EXPECT_EQ(run->id(), c.key);
        EXPECT_EQ(run->windowTitle(), QString::fromUtf8(c.title)) << c.key;
    }
}

TEST_F(Factory, APortfolioPanelWithoutAMainWindowIsStillReturned)
{
    ASSERT_EQ(group()->mainWindow(), nullptr);
    EXPECT_TRUE(dynamic_cast<CPortfolioMainPanel*>(make("pfmg", 0x80000)));
}

TEST_F(Factory, DestroyedPanelsLeaveTheTableWhateverTheyReportByThen)
{
    CPanelGroup* g = group();
    ITradeDockableWidget* orders = g->getWidget("odr", ttservice::TRADER_TYPE_STOCK);
    ASSERT_TRUE(orders);
    orders->setQsID("renamed");
    orders->setTradeType(0x2);
    delete orders;
    for (const auto& byKey : g->panelTable())
        for (const auto& list : byKey)
            EXPECT_FALSE(list.contains(orders));
}

namespace {

// What the trader profile lacks for a key to be let through anywhere: a switch, a right, a user
// type or an edition (the words of `applyGiven`). Every other key needs nothing.
const std::map<QString, const char*> kGiven = {
    {"cad", "on:mdl_auth_credit_assets_detail"},
    {"hdg", "on:mdl_order_futures_hedge on:mdl_alg_vro auths:0,2"},
    {"ibdd", "u200 on:mdl_auth_ibank_downstream_interface"},
    {"chq", "on:mdl_order_credit_cash_query"},
    {"pld", "on:mdl_order_loan_repurchase_buy"},
    {"odmc", "on:mdl_order_transfer"},
    {"stlm", "on:mdl_auth_ggt_settlement_fee"},
    {"sgngrp", "on:mdl_order_signal_group"},
    {"ibodr", "+interbankDownstreamInterface"},
    {"oipr", "u200"},
    {"oir", "u200"},
    {"oirp", "u200"},
    {"fee", "on:mdl_order_fee"},
    {"tbm", "on:mdl_auth_tboard_manager"},
    {"pfpst", "+portfolioRevolving"},
    {"pfpublicstock", "on:mdl_auth_revolving_public_stock"},
    {"etfhdg", "on:mdl_order_etf_hedge"},
    {"pomo", "on:mdl_risk_position_monitor"},
    {"dgop", "on:mdl_tradetype_digicoin"},
    {"positionreduction", "on:mdl_auth_position_reduction"},
    {"ficcbjcash", "on:mdl_auth_bj_fixincome_cash_consult"},
    {"invest", "on:mdl_auth_invest_advice"},
    {"elecp", "brae"},
    {"crdam", "on:mdl_auth_credit_appointment_margin"},
    {"crdaq", "on:mdl_auth_credit_appointment_query"},
    {"ficcrtgs", "on:mdl_auth_rtgs_data_query"},
    {"t0strategy", "on:mdl_auth_t0_strategy"},
};

// The keys whose class is constructed with the trade type after the widget id.
const QSet<QString> kTakesTradeType = {"act", "dal",   "msg", "odr",  "pst", "qte", "ntsk",
                                       "tsk", "nbkt",  "cmd", "gdct", "itm", "bsk", "ndl",
                                       "npn", "otcoi", "tbm", "nsp",  "btr", "st"};

const char* givenFor(const QString& key)
{
    const auto it = kGiven.find(key);
    return it == kGiven.end() ? "" : it->second;
}

} // namespace

// Walks the factory's own catalogue in every trade type: a caller gets a panel exactly where the
// rules (which the panel menu asks) let the key through, and the panel is of the key's own class:
// it carries the key and its catalogue title, and at most the trade type it was made for. A row
// that makes another key's class, or a key made nowhere, fails without a case of its own.
TEST_F(Factory, EveryCatalogueKeyIsMadeWhereTheRulesLetItThroughAsItsOwnClass)
{
    const std::vector<QString> keys = panelCatalogueKeys();
    ASSERT_GT(keys.size(), 80u);
    for (const auto& given : kGiven)
        EXPECT_NE(std::find(keys.begin(), keys.end(), given.first), keys.end()) << qPrintable(given.first);
    for (const QString& key : keys) {
        loadEditedProfile("trader", [&](QJsonObject& p) { casement::test::applyGiven(p, givenFor(key)); });
        const CPanelEntry& entry = panelEntry(key.toLatin1().constData());
        int made = 0;
        std::optional<int> fixedType; // of a class that is not handed the trade type
        for (const ttservice::CTradeTypeRow& row : ttservice::kTradeTypes) {
            const bool allowed = group()->isAllowCreateWidget(key, row.type, false);
            ITradeDockableWidget* panel = make(key, row.type);
            EXPECT_EQ(panel != nullptr, allowed) << qPrintable(key) << " in " << row.name;
            if (!panel)
                continue;
            ++made;
            EXPECT_EQ(panel->id(), key);
            EXPECT_EQ(panel->windowTitle(), entry.title) << qPrintable(key);
            if (kTakesTradeType.contains(key)) {
                EXPECT_EQ(panel->tradeType(), int(row.type)) << qPrintable(key) << " in " << row.name;
            } else {
                EXPECT_EQ(panel->tradeType(), fixedType.value_or(panel->tradeType()))
                    << qPrintable(key) << " follows the trade type in " << row.name;
                fixedType = panel->tradeType();
            }
            delete panel;
        }
        EXPECT_GT(made, 0) << qPrintable(key) << " is made in no trade type";
    }
}
