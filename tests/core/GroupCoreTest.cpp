// The group's registry and its hand-outs, and the manager's options that reach every group:
// the cases where a rule picks some groups, panels or accounts and leaves the others.

#include "core/CPanelGroup.h"
#include "core/CUiManager.h"
#include "core/CoreFixture.h"
#include "platform/dock/Dock.h"
#include "platform/panels/Panels.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>
#include <memory>

using namespace TC;
using casement::test::CasementTest;
using casement::test::OpenGroup;

namespace {

// Builds the smallest account that the hand-out rules can tell apart. Leaving out the third
// argument gives a secondary code of 0, so such an account can match by its broker type alone.
ttservice::CAccountInfo account(const char* key, int brokerType, int secondaryTypeCode = 0)
{
    ttservice::CAccountInfo info;
    info.key = key;
    info.brokerType = brokerType;
    info.secondaryTypeCode = secondaryTypeCode;
    return info;
}

// Matches on the key's text, because the panel is read through its own account list and not
// through the object the test passed in. An empty list gives false.
bool handed(const ITradeDockableWidget* panel, const char* key)
{
    for (const ttservice::CAccountInfo& a : panel->accounts())
        if (a.getKey() == key)
            return true;
    return false;
}

CUiManager* ui()
{
    return CUiManager::instance();
}

} // namespace

// The first expectation needs a registry without id 0, and having 7 registered shows that the
// search fills low gaps instead of going on from the highest id.
TEST_F(CasementTest, NextGroupIdIsTheSmallestIdNotInTheRegistry)
{
    CPanelGroup::getGroup(7);
    EXPECT_EQ(CPanelGroup::nextGroupID(), 0);
    for (int id : {0, 1, 3})
        CPanelGroup::getGroup(id);
    EXPECT_EQ(CPanelGroup::nextGroupID(), 2);
    // An entry without a group still holds its id.
    CPanelGroup::allGroups()[2] = nullptr;
    // The ids 0, 1, 2, 3 and 7 are now taken, with 2 held by a null entry, so the search has to
    // pass 2 and stop at 4. The entry is erased afterwards so that no null group stays in the
    // registry.
    EXPECT_EQ(CPanelGroup::nextGroupID(), 4);
    CPanelGroup::allGroups().erase(2);
}

TEST_F(CasementTest, OnlyRiskControlIsATradeTypeOfRiskAndApproveOnlyUsers)
{
    const struct
    {
        // Edits applied to the trader profile before the check; an empty string leaves the profile
        // as it is.
        const char* given;
        int type;
        bool has;
    } cases[] = {
        {"", 0x1, true},
        {"", 0x10000, true},
        {"+riskTyped", 0x1, false},
        {"+riskTyped", 0x10000, true},
        {"+traderApproveOnly", 0x2, false},
        {"+traderApproveOnly", 0x10000, true},
    };
    for (const auto& c : cases) {
        loadEditedProfile("trader", [&](QJsonObject& p) { casement::test::applyGiven(p, c.given); });
        EXPECT_EQ(hasTradeType(EVroTraderType(c.type)), c.has) << c.given << " 0x" << std::hex << c.type;
    }
}

// A type can be served through the broker type or through the secondary code. B1 and B2 share
// broker type 1 and differ only in the code 150008, which alone gets B1 to the 0x8000 panel. B6
// has the same values as B1 and still reaches the 0x1 panel, so the code adds a target without
// taking the stock one away.
TEST_F(CasementTest, AccountsReachThePanelsTheirBrokerTypeOrTheirTwoCodesServe)
{
    OpenGroup group(40);
    const struct
    {
        int panelType;
        ttservice::CAccountInfo account;
        bool handed;
    } cases[] = {
        {0x8000, account("B1", 1, 150008), true}, // a stock account with the interbank code
        {0x8000, account("B2", 1), false},        {0x8000, account("B3", 7), true},
        {0x10000000, account("B4", 15006), true}, {0x10000000, account("B5", 2), false},
        {0x1, account("B6", 1, 150008), true},    {0x1, account("B7", 2), false},
    };
    for (const auto& c : cases) {
        // The panel is fetched before the request so that there is a receiver to inspect. Several
        // cases use the same type in one group, so each account has its own key and an earlier
        // hand-out cannot satisfy a later check.
        ITradeDockableWidget* orders = group.getWidget("odr", EVroTraderType(c.panelType));
        ASSERT_TRUE(orders) << c.panelType;
        group.requestAccountByTraderType(EVroTraderType(c.panelType), c.account);
        EXPECT_EQ(handed(orders, c.account.key.c_str()), c.handed) << c.account.key;
    }
}

TEST_F(CasementTest, RiskAndApproveOnlyUsersHandAccountsToRiskControlPanelsAlone)
{
    const struct
    {
        const char* given;
        bool stockPanel;
    } cases[] = {{"", true}, {"+traderApproveOnly", false}, {"+riskTyped", false}};
    for (const auto& c : cases) {
        loadEditedProfile("trader", [&](QJsonObject& p) { casement::test::applyGiven(p, c.given); });
        // Made after the profile is loaded and destroyed at the end of the pass, so its panels are
        // created under this case's rights and hold no account from the case before.
        OpenGroup group(41);
        ITradeDockableWidget* stock = group.getWidget("odr", ttservice::TRADER_TYPE_STOCK);
        ITradeDockableWidget* risk = group.getWidget("odr", ttservice::TRADER_TYPE_RISK_CONTROL);
        ASSERT_TRUE(stock && risk) << c.given;
        group.requestAccount(account("A1", 1));
        EXPECT_EQ(handed(stock, "A1"), c.stockPanel) << c.given;
        EXPECT_TRUE(handed(risk, "A1")) << c.given;
    }
}

TEST_F(CasementTest, ViewOrderShowsRunningOrdersExceptWhereATypeHasNone)
{
    CPanelGroup* group = CPanelGroup::getGroup(0);
    const struct
    {
        int type;
        bool shows;
    } cases[] = {
        {0x1, true},        {0x2, true},    {0x8000, false},    {0x2000000, false},
        {0x4000000, false}, {0x200, false}, {0x8000000, false},
    };
    for (const auto& c : cases) {
        // viewOrder takes no type and works from the group's current one, so the type must be set
        // first and the panel fetched for that same type.
        group->setTradeType(EVroTraderType(c.type));
        ASSERT_EQ(int(group->tradeType()), c.type);
        auto* orders = dynamic_cast<COrdersPanel*>(group->getWidget("odr", EVroTraderType(c.type)));
        ASSERT_TRUE(orders) << c.type;
        group->viewOrder();
        EXPECT_EQ(orders->note() == QStringLiteral("仅显示未完成委托"), c.shows) << std::hex << c.type;
    }
}

TEST_F(CasementTest, WindowsJoinAndLeaveOnlyTheGroupTheyBelongTo)
{
    CPanelGroup* own = CPanelGroup::getGroup(0);
    CPanelGroup* other = CPanelGroup::getGroup(3);
    for (int windowGroup : {0, 3}) {
        // The window's constructor gets no group id; the holder's id is what decides which group
        // lists the window.
        auto* holder = new GK::CDockWidget(windowGroup);
        auto window = std::make_unique<GK::CDockWindow>("窗口", "VroTradeClient.png", holder);
        // Converted while the window is alive. After the reset the pointer is only compared with
        // list entries and must not be dereferenced.
        GK::IDockWindow* asDock = window.get();
        EXPECT_EQ(own->windows().contains(asDock), windowGroup == 0) << windowGroup;
        EXPECT_EQ(other->windows().contains(asDock), windowGroup == 3) << windowGroup;
        window.reset();
        EXPECT_FALSE(own->windows().contains(asDock));
        EXPECT_FALSE(other->windows().contains(asDock));
    }
    const int before = own->windows().size();
    own->slotAddWindow(nullptr);
    own->slotDelWindow(nullptr);
    EXPECT_EQ(own->windows().size(), before);
}

TEST_F(CasementTest, RemindCategoriesMapToTheirPopUpIndexes)
{
    const struct
    {
        const char* text;
        int index;
    } cases[] = {
        {"系统消息", 0},
        {"报警信息", 4},
        {"转账消息", 6},
        {"停复牌消息", 8},
        {"算法有效时间消息", 11},
        {"改单信息", 12},
        {"指令信息", 15},
        // Texts of no remind category: the category names of index 5, 7 and 12, and nothing.
        {"成交消息", -1},
        {"模型消息", -1},
        {"改单消息", -1},
        {"", -1},
    };
    CUserConfig* user = getUserConfig();
    for (const auto& c : cases) {
        bool before[16];
        for (int i = 0; i < 16; ++i)
            before[i] = user->getMsgSetting(i).popDialog;
        // For a known category the wanted value is the opposite of the current one, so a call that
        // did nothing would fail: if index 4 was off, true is sent and must be found there. For
        // index -1 true is sent, and all 16 values must stay as they were.
        const bool wanted = c.index < 0 || !before[c.index];
        ui()->slotSetRemindTask(wanted, QString::fromUtf8(c.text));
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(user->getMsgSetting(i).popDialog, i == c.index ? wanted : before[i])
                << c.text << " changed index " << i;
    }
}

TEST_F(CasementTest, AHedgePairWithACountStopsAtTheFirstGroupAndBringsUpItsHedges)
{
    ttservice::CFutureHedgeParamPair pair;
    pair.first = "IF2406";
    pair.second = "IH2406";
    // With a count of 1 only group 0 gets a futures hedge panel, and its stock hedge panel is
    // brought up. With 0 both groups get the futures panel and neither gets a stock one.
    for (int count : {1, 0}) {
        loadEditedProfile("trader", [](QJsonObject& p) {
            casement::test::applyGiven(p, "on:mdl_order_futures_hedge on:mdl_alg_vro auths:0,2");
        });
        CPanelGroup* first = CPanelGroup::getGroup(0);
        CPanelGroup* second = CPanelGroup::getGroup(3);
        ui()->slotFutureHedgeOption(pair, count);
        // The pair goes to the futures hedge panel; the one brought up is of the group's own type.
        const auto hedges = [](CPanelGroup* g, EVroTraderType type) {
            // Reading with value() gives an empty list for a missing type or key and adds nothing
            // to the table, so the checks do not alter what they count.
            return g->panelTable().value(type).value("hdg");
        };
        EXPECT_EQ(hedges(first, ttservice::TRADER_TYPE_FUTURE).size(), 1) << count;
        EXPECT_EQ(hedges(second, ttservice::TRADER_TYPE_FUTURE).size(), count > 0 ? 0 : 1) << count;
        const auto shown = hedges(first, ttservice::TRADER_TYPE_STOCK);
        EXPECT_EQ(shown.size(), count > 0 ? 1 : 0) << count;
        // The emptiness test comes first because front() may not be called on an empty list, which
        // is the expected result for a count of 0.
        EXPECT_TRUE(shown.isEmpty() || shown.front()->isAcquired()) << count;
        EXPECT_TRUE(hedges(second, ttservice::TRADER_TYPE_STOCK).isEmpty()) << count;
        // The next count must start from groups without hedge panels. No event loop runs here, so
        // objects waiting in deleteLater are destroyed only by sending the deferred deletes
        // explicitly.
        delete second;
        delete first;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(CasementTest, ChosenCodesReachTheInstrumentsAsTheyWereBeforeEachChange)
{
    CPanelGroup* group = CPanelGroup::getGroup(0);
    CUserConfig* user = getUserConfig();
    // The steps build on one another, so the stored set for type 1 has to be empty before the
    // first.
    user->clearSelectCode(1);
    using Codes = QSet<QString>;
    const struct
    {
        // As the steps show, 0 adds the code, 1 removes it and 2 clears the set; 7 stands for an
        // unknown operation, which must not add its code.
        int op;
        const char* code;
        Codes shown; // the instruments panel's chosen codes after the change
    } steps[] = {
        {0, "600000", {"600000"}},
        {0, "600036", {"600000", "600036"}},
        {1, "600000", {"600036"}},
        {0, "600000", {"600000", "600036"}},
        {2, "", {}}, // the clear hands over the codes that were chosen
        {7, "600000", {}},
    };
    for (const auto& s : steps) {
        ui()->slotSingleCodeOption(1, s.op, s.code);
        auto* instruments = dynamic_cast<CInstrumentsPanel*>(group->getWidget("itm"));
        ASSERT_TRUE(instruments);
        EXPECT_EQ(instruments->optionalCodes(), s.shown) << s.op << " " << s.code;
        // The panel and the user's stored set are checked after each step, since a change that
        // reached only one of them would leave the two disagreeing.
        EXPECT_EQ(user->getCodeSetByTradeType(1), s.shown) << s.op << " " << s.code;
    }
}

namespace {

// Adds nothing to its base; TEST_F uses the class name as the suite name.
class LayoutLoadLog : public casement::test::ShellTest
{};

} // namespace

TEST_F(LayoutLoadLog, EachGroupsInitTimeIsLoggedByTheManagerItself)
{
    // Has to exist before start(), because the line looked for is written while the layout loads.
    casement::test::LogCapture log;
    start();
    char address[32];
    // The expected line carries the manager's address, so it can only be built at run time, and it
    // matches only if the log prints pointers in the same form as %p.
    std::snprintf(address, sizeof address, "%p", static_cast<const void*>(ui()));
    const QString expected =
        QStringLiteral("[%1] [TC::CUiManager::loadLayoutFromConfig] PT! Panel group 0 init time")
            .arg(QString::fromLatin1(address));
    bool found = false;
    for (const QString& line : log.lines())
        found = found || line.contains(expected);
    EXPECT_TRUE(found) << expected.toStdString();
}

TEST_F(CasementTest, TheManagersMainWindowLooksUpTheMainGroupAsItsForwardersDo)
{
    // Without this check the last expectation would prove little, as the group might already have
    // been there. count() looks the id up without inserting it, so the entry found at the end
    // comes from the mainWindow() call, even though that call returns null.
    ASSERT_EQ(CPanelGroup::allGroups().count(GK::ID_PANEL_GROUP_MAIN), 0u);
    EXPECT_EQ(ui()->mainWindow(), nullptr);
    EXPECT_EQ(CPanelGroup::allGroups().count(GK::ID_PANEL_GROUP_MAIN), 1u);
}
