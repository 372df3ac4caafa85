// The user's custom window records, applied at start: the main window as a record shows it,
// an order-entry record brings up a window of its own, and every group window that no record
// names ends minimised.

#include "core/CPanelGroup.h"
#include "core/CUiManager.h"
#include "core/CoreFixture.h"
#include "core/WorkspaceCheck.h"
#include "platform/dock/Dock.h"
#include "platform/panels/OperationPanel.h"
#include "platform/services/LayoutRecords.h"
#include "platform/utils/Clock.h"
#include "windows/CPanelGroupWindow.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace TC;

namespace {

struct CustomRecord
{
    const char* name;
    bool shown;
    bool maximized;
};

enum class MainShows
{
    Normal,
    Maximized,
    Minimized,
};

struct CustomCase
{
    const char* what;
    bool enabled;
    std::vector<CustomRecord> records;
    MainShows main;
    bool orderWindow; // a floating window holding only an order entry, shown
};

void PrintTo(const CustomCase& c, std::ostream* os)
{
    *os << c.what;
}

const QRect kPlace(60, 40, 640, 420);

const CustomCase kCases[] = {
    {"MainShownInItsPlace", true, {{"main", true, false}}, MainShows::Normal, false},
    {"MainMaximised", true, {{"main", true, true}}, MainShows::Maximized, false},
    {"MainNotShownIsMinimised", true, {{"main", false, false}}, MainShows::Minimized, false},
    {"AnotherNameLeavesTheMainWindowUnnamedAndMinimised",
     true,
     {{"quote", true, false}},
     MainShows::Minimized,
     false},
    {"OrderEntryOpensItsWindow", true, {{"opt", true, false}}, MainShows::Minimized, true},
    {"BothRecords", true, {{"main", true, false}, {"opt", true, false}}, MainShows::Normal, true},
    {"RecordsOffChangeNothing",
     false,
     {{"main", false, false}, {"opt", true, false}},
     MainShows::Normal,
     false},
};

class CustomWindows : public casement::test::ShellTest, public ::testing::WithParamInterface<CustomCase>
{};

// The group's floating windows that hold an order entry and nothing else.
QList<GK::CDockWindow*> orderWindowsOf(CPanelGroup* group)
{
    QList<GK::CDockWindow*> found;
    for (GK::IDockWindow* window : group->windows()) {
        auto* dock = dynamic_cast<GK::CDockWindow*>(window->asWidget());
        if (!dock || dynamic_cast<CPanelGroupWindow*>(dock) || !dock->dockPanel())
            continue;
        const auto panels = dock->dockPanel()->getDockableWidgets();
        if (panels.size() == 1 && panels.front()->id() == "opt")
            found << dock;
    }
    return found;
}

GK::CDockWindow* orderWindowOf(CPanelGroup* group)
{
    return orderWindowsOf(group).value(0);
}

} // namespace

TEST_P(CustomWindows, ShowAsTheirRecordsSay)
{
    const CustomCase& c = GetParam();
    CUserConfig* user = getUserConfig();
    user->setSetting("customLayoutEnabled", c.enabled);
    int n = 0;
    for (const CustomRecord& r : c.records) {
        CLayoutWindow record;
        record.windowName = r.name;
        record.shown = r.shown;
        record.maximized = r.maximized;
        record.geometry = kPlace;
        user->customWindows().insert(QStringLiteral("w%1").arg(n++), record);
    }
    start();
    CPanelGroupWindow* window = main()->mainWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->isMinimized(), c.main == MainShows::Minimized);
    EXPECT_EQ(window->isMaximized(), c.main == MainShows::Maximized);
    EXPECT_TRUE(window->isVisible());
    GK::CDockWindow* orders = orderWindowOf(main());
    EXPECT_EQ(orders != nullptr, c.orderWindow);
    if (orders) {
        EXPECT_TRUE(orders->isVisible());
        EXPECT_FALSE(orders->isMinimized());
        EXPECT_EQ(orders->geometry(), kPlace);
    }
}

INSTANTIATE_TEST_SUITE_P(Records, CustomWindows, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CustomCase>& info) { return info.param.what; });

// The order entry an "opt" record builds is the main group's own: it stands in the group's
// table, holds the logged-in accounts, gets the refresh ticks, and the group's layout is
// still sound and saved while it is open.
class CustomOrderEntry : public casement::test::ShellTest
{
protected:
    // Custom records on, with one "opt" record shown at kPlace.
    static void recordOrderEntry()
    {
        CUserConfig* user = getUserConfig();
        user->setSetting("customLayoutEnabled", true);
        CLayoutWindow record;
        record.windowName = "opt";
        record.shown = true;
        record.geometry = kPlace;
        user->customWindows().insert("w0", record);
    }
};

TEST_F(CustomOrderEntry, BelongsToTheMainGroup)
{
    recordOrderEntry();
    start();
    GK::CDockWindow* orders = orderWindowOf(main());
    ASSERT_TRUE(orders);
    auto* entry = dynamic_cast<ITradeDockableWidget*>(orders->dockPanel()->getDockableWidgets().front());
    ASSERT_TRUE(entry);
    EXPECT_TRUE(main()->panelTable()[ttservice::EVroTraderType(entry->tradeType())]["opt"].contains(entry));
    EXPECT_TRUE(entry->isAcquired());
    EXPECT_FALSE(entry->accounts().isEmpty());
    for (const ttservice::CAccountInfo& a : entry->accounts())
        EXPECT_TRUE(isBrokerTypeMatchTradeType(a.brokerType, entry->tradeType(), 0));
    const int ticks = entry->timerCount();
    utils::CClock::set(1800.5);
    CUiManager::instance()->slotTimeout();
    EXPECT_GT(entry->timerCount(), ticks);
    EXPECT_EQ(checkGroupLayout(*main()).join("; ").toStdString(), "");
}

// A record not shown leaves its order-entry window to the last rule, as any window no record
// names: minimised, on the task bar, never a window made and left unseen.
TEST_F(CustomOrderEntry, NotShownItsWindowIsMinimised)
{
    recordOrderEntry();
    getUserConfig()->customWindows()["w0"].shown = false;
    start();
    GK::CDockWindow* orders = orderWindowOf(main());
    ASSERT_TRUE(orders);
    EXPECT_TRUE(orders->isVisible());
    EXPECT_TRUE(orders->isMinimized());
}

// An "opt" record finds the group's order-entry window already restored from the layout: that
// window is the one shown where the record says, in the record's order-entry form, and no
// second one is built.
TEST_F(CustomOrderEntry, ReusesAnOrderEntryWindowTheLayoutRestored)
{
    CUserConfig* user = getUserConfig();
    user->loadLayoutFromDefault(GK::ID_PANEL_GROUP_MAIN, ttservice::TRADER_TYPE_STOCK);
    CLayoutWindow stored;
    stored.shown = true;
    stored.geometry = QRect(300, 260, 420, 560);
    auto pages = std::make_unique<GK::CLayoutPages>();
    pages->pages << GK::CLayoutPage{"opt", "", "0"};
    stored.setDockElement(std::move(pages));
    user->layoutSetting(GK::ID_PANEL_GROUP_MAIN).typedLayouts[ttservice::TRADER_TYPE_STOCK].windows << stored;
    recordOrderEntry();
    start();

    const QList<GK::CDockWindow*> found = orderWindowsOf(main());
    ASSERT_EQ(found.size(), 1);
    GK::CDockWindow* orders = found.front();
    EXPECT_EQ(orders->geometry(), kPlace);
    EXPECT_TRUE(orders->isVisible());
    auto* entry = dynamic_cast<COperationPanel*>(orders->dockPanel()->getDockableWidgets().front());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->showType(), 3);
    int inMainWindow = 0;
    for (GK::IDockableWidget* panel : main()->mainWindow()->dockPanel()->getDockableWidgets())
        inMainWindow += panel->id() == "opt";
    EXPECT_EQ(main()->panelTable()[ttservice::TRADER_TYPE_STOCK]["opt"].size(), inMainWindow + 1)
        << "no entry is made beside the restored one";
}

// A second layout load of the whole terminal reloads every group's layout into the windows it
// has: it makes no window, and the main window stays the one the user sees.
TEST_F(CustomOrderEntry, ASecondLayoutLoadMakesNoWindow)
{
    start();
    auto windows = [] {
        std::map<int, int> byGroup;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* group = dynamic_cast<CPanelGroupWindow*>(w))
                ++byGroup[group->groupID()];
        return byGroup;
    };
    const std::map<int, int> before = windows();
    ASSERT_EQ(before.count(GK::ID_PANEL_GROUP_MAIN), 1u);
    CPanelGroupWindow* shown = main()->mainWindow();
    ASSERT_FALSE(main()->getFirstVisibleWidget("msg"));
    ASSERT_TRUE(main()->activateWidget("msg", true, false)) << "opened since the first load";
    CUiManager::instance()->loadLayoutFromConfig();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windows(), before);
    EXPECT_EQ(main()->mainWindow(), shown);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(main()->getFirstVisibleWidget("msg")) << "the stored layout, reloaded";
}
