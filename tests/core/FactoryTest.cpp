#include "core/CPanelGroup.h"
#include "core/CoreFixture.h"
#include "platform/dock/Dock.h"
#include "platform/panels/Panels.h"
#include "platform/services/Environment.h"

#include <gtest/gtest.h>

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

TEST_F(Factory, OrderEntryClassFollowsTheWholeTradeType)
{
    const struct
    {
        int type;
        std::function<bool(ITradeDockableWidget*)> is;
    } cases[] = {
        {0x1, [](ITradeDockableWidget* p) { return dynamic_cast<CStockOperationPanel*>(p) != nullptr; }},
        {0x8, [](ITradeDockableWidget* p) { return dynamic_cast<CCreditOperationPanel*>(p) != nullptr; }},
        {0x10000000,
         [](ITradeDockableWidget* p) { return dynamic_cast<COffIpoOperationPanel*>(p) != nullptr; }},
        {0x20000000,
         [](ITradeDockableWidget* p) { return dynamic_cast<COffIpoOperationPanel*>(p) != nullptr; }},
        {0xc5dff, [](ITradeDockableWidget* p) { return typeid(*p) == typeid(COperationPanel); }},
        {0x2000, [](ITradeDockableWidget* p) { return typeid(*p) == typeid(COperationPanel); }},
    };
    for (const auto& c : cases) {
        ITradeDockableWidget* panel = make("opt", c.type);
        ASSERT_TRUE(panel) << c.type;
        EXPECT_TRUE(c.is(panel)) << c.type;
        EXPECT_EQ(panel->id(), "opt");
        // Order entries are numbered by the dock system at creation.
        EXPECT_NE(GK::CDockWindowManager::instance()->getWidgetNo(0, c.type, "opt", panel->widgetID()), -1);
    }
    EXPECT_EQ(make("opt", 0x100000), nullptr);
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
