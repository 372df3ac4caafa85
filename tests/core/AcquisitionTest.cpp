// Handing panels out: the acquisition sequence of a layout page, the look-ups that find
// without creating, and the navigation bar's pop that raises or opens anew.

#include "core/CPanelGroup.h"
#include "core/CoreFixture.h"
#include "platform/dock/Dock.h"
#include "platform/panels/Panels.h"
#include "platform/widgets/UiResource.h"
#include "windows/CPanelGroupWindow.h"
#include "windows/CRotaryTradeWindow.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace TC;
using casement::test::CasementTest;

namespace {

// Covers how a group hands out panels, first on a bare group 0 and then, in a second fixture, in
// the running shell. The acquire helper sends one layout page straight through acquireWidget, so
// no layout tree or main window is involved. The tests then read the group's panel table, keyed by
// trade type and then panel key, to see which panels were made, reused or left cached.
class Acquisition : public CasementTest
{
protected:
    static CPanelGroup* group() { return CPanelGroup::getGroup(0); }
    static GK::IDockableWidget* acquire(const QString& id, int type, const QString& param = QString())
    {
        GK::CLayoutPage page;
        page.panelId = id;
        page.param = param;
        return group()->acquireWidget(&page, EVroTraderType(type));
    }
    // Adds the trade types in the table to the panels in it. Starting from an empty table, a
    // look-up that inserts an empty list under a new trade type still raises the sum from 0 to 1,
    // which a count of panels would miss.
    static int entries() { return casement::test::panelCount(group()) + group()->panelTable().size(); }
};

} // namespace

TEST_F(Acquisition, APageIsRenamedAcquiredGivenItsParameterAndNumbered)
{
    // The "odr" row below relies on this: asked for under TRADER_TYPE_ALL, its panel is entered
    // under 0x1, the type the group shows.
    ASSERT_EQ(group()->tradeType(), ttservice::TRADER_TYPE_STOCK);
    const struct
    {
        const char* page;
        int type;
        // The id the panel ends up with and is entered under: "tsk" becomes "ntsk" and "bkt"
        // becomes "nbkt", while the other two keep theirs.
        const char* key;
        int tableType; // where the panel is entered and numbered
        bool takesParam;
    } cases[] = {
        {"tsk", 0x1, "ntsk", 0x1, false},
        {"bkt", 0x4, "nbkt", 0x4, false},
        {"odr", ttservice::TRADER_TYPE_ALL, "odr", 0x1, true},
        {"dal", 0x2, "dal", 0x2, true},
    };
    for (const auto& c : cases) {
        auto* panel = dynamic_cast<ITradeDockableWidget*>(acquire(c.page, c.type, "列宽=90"));
        ASSERT_TRUE(panel) << c.page;
        EXPECT_EQ(panel->id(), c.key);
        EXPECT_TRUE(panel->isAcquired()) << c.page;
        EXPECT_EQ(panel->tradeType(), c.tableType) << c.page;
        EXPECT_EQ(panel->param(), c.takesParam ? "列宽=90" : "") << c.page;
        EXPECT_TRUE(group()->panelTable()[EVroTraderType(c.tableType)][c.key].contains(panel)) << c.page;
        // -1 means the dock system has no number for the panel. The query uses the final key and
        // table type, not those of the request.
        EXPECT_NE(GK::CDockWindowManager::instance()->getWidgetNo(0, c.tableType, c.key, panel->widgetID()),
                  -1)
            << c.page;
    }
    EXPECT_EQ(group()->acquireWidget(nullptr, ttservice::TRADER_TYPE_STOCK), nullptr);
}

TEST_F(Acquisition, CopiesWhileAcquiredAndReuseOnceReleased)
{
    GK::IDockableWidget* first = acquire("odr", 0x1);
    GK::IDockableWidget* second = acquire("odr", 0x1);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // The second panel stays acquired, so the next request can only be met by this one or by a
    // third. The table size of 2 shows that no third was made.
    first->release();
    EXPECT_EQ(acquire("odr", 0x1), first);
    EXPECT_EQ(group()->panelTable()[ttservice::TRADER_TYPE_STOCK]["odr"].size(), 2);
    // In the integrated view a panel of a trade type the user does not hold stays cached.
    loadEditedProfile("trader",
                      [](QJsonObject& p) { casement::test::removeFromList(p, "tradeTypes", "INTEGRATED"); });
    // A null result does not mean that nothing was made: the panel is in the table, unacquired.
    EXPECT_EQ(acquire("odr", 0xc5dff), nullptr);
    ASSERT_EQ(group()->panelTable()[ttservice::TRADER_TYPE_INTEGRATED]["odr"].size(), 1);
    EXPECT_FALSE(group()->panelTable()[ttservice::TRADER_TYPE_INTEGRATED]["odr"].front()->isAcquired());
}

TEST_F(Acquisition, LookUpsFindWithoutEnteringAndOnlyGetWidgetCreates)
{
    CPanelGroup* g = group();
    EXPECT_EQ(g->getOnlyWidget("odr"), nullptr);
    EXPECT_EQ(g->getFirstVisibleWidget("odr"), nullptr);
    EXPECT_EQ(g->getActiveOptVisible("opt"), nullptr);
    // These refreshes walk the panels too, and must leave the table as empty as the look-ups do.
    g->slotFutureFilterChanged(1);
    g->slogUpdateUi();
    g->updateTradeUi();
    EXPECT_EQ(entries(), 0) << "a look-up entered an empty list";

    // getWidget makes one cached panel, which the other look-ups then see only as cached.
    ITradeDockableWidget* cached = g->getWidget("odr");
    ASSERT_TRUE(cached);
    EXPECT_FALSE(cached->isAcquired());
    EXPECT_EQ(g->getWidget("odr"), cached);
    EXPECT_EQ(g->getOnlyWidget("odr"), cached);
    EXPECT_EQ(g->getFirstVisibleWidget("odr"), nullptr);
    EXPECT_EQ(casement::test::panelCount(g), 1);
}

TEST_F(Acquisition, TheActiveCopyOfOrderEntryWinsAndOtherKeysTakeTheFirst)
{
    CPanelGroup* g = group();
    auto* first = dynamic_cast<ITradeDockableWidget*>(acquire("opt", 0x1));
    auto* last = dynamic_cast<ITradeDockableWidget*>(acquire("opt", 0x1));
    auto* accounts = dynamic_cast<ITradeDockableWidget*>(acquire("act", 0x1));
    auto* accountsCopy = dynamic_cast<ITradeDockableWidget*>(acquire("act", 0x1));
    // All four stay acquired, so each second request made a copy of its own.
    ASSERT_TRUE(first && last && accounts && accountsCopy);
    GK::CDockWindowManager* dock = GK::CDockWindowManager::instance();
    const struct
    {
        ITradeDockableWidget* active; // the order entry the dock system reports as active
        ITradeDockableWidget* visible;
        ITradeDockableWidget* activeOpt;
    } cases[] = {
        {nullptr, last, nullptr},
        {first, first, first},
        {last, last, last},
    };
    for (const auto& c : cases) {
        dock->setActiveWidget(0, 0x1, "opt", c.active ? c.active->widgetID() : -1);
        EXPECT_EQ(g->getFirstVisibleWidget("opt"), c.visible);
        EXPECT_EQ(g->getActiveOptVisible("opt"), c.activeOpt);
        EXPECT_EQ(g->getFirstVisibleWidget("act"), accounts);
        EXPECT_EQ(g->getActiveOptVisible("act"), nullptr);
    }
}

namespace {

// Needs the started shell, because popping looks for a docked panel and raises its real window.
class NavigationPop : public casement::test::ShellTest
{};

} // namespace

TEST_F(NavigationPop, RaisesTheWindowThatShowsTheKeyUnlessANewOneIsForced)
{
    start();
    CPanelGroup* group = main();
    ASSERT_TRUE(group->getFirstVisibleWidget("odr")) << "the stock layout docks the orders panel";
    const GK::CUiResource& ui = *GK::CUiResource::instance();
    const QSize orderSize(ui.getSize("tc_siz_navigation_default_order_width"),
                          ui.getSize("tc_siz_navigation_default_order_height"));
    for (bool forceNew : {false, true}) {
        // Minimised on both passes, so that the unforced pop has a window to restore.
        group->mainWindow()->showMinimized();
        const int before = group->panelTable()[ttservice::TRADER_TYPE_STOCK]["odr"].size();
        group->popWidgetWindow("odr", QPoint(0, 300), forceNew);
        QCoreApplication::processEvents();
        const auto list = group->panelTable()[ttservice::TRADER_TYPE_STOCK]["odr"];
        if (!forceNew) {
            EXPECT_EQ(list.size(), before) << "raising opens nothing";
            EXPECT_FALSE(group->mainWindow()->isMinimized());
            continue;
        }
        ASSERT_EQ(list.size(), before + 1);
        ITradeDockableWidget* popped = list.back();
        // Unlike a panel taken by a layout page, a popped one stays unacquired.
        EXPECT_FALSE(popped->isAcquired());
        auto* window = dynamic_cast<CRotaryTradeWindow*>(popped->window());
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->isVisible());
        // At the point, raised by half the height, as far as the screens let it.
        const QRect asked(QPoint(0, 300 - orderSize.height() / 2), orderSize);
        // The minimum passed is the larger of 320 by 240 and the window's own, taken separately
        // for width and height.
        EXPECT_EQ(window->geometry(),
                  GK::CBaseWindow::fitToScreens(asked, QSize(320, 240).expandedTo(window->minimumSize())));
    }
}
