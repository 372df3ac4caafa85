// Groups in a running shell: start-up, switching, accounts, layouts and the faults
// that closing and deleting must not cause.

#include "core/CPanelGroup.h"
#include "core/CUiManager.h"
#include "core/CoreFixture.h"
#include "core/WorkspaceCheck.h"
#include "platform/data/SharedConstants.h"
#include "platform/dock/Dock.h"
#include "platform/dock/DockDrag.h"
#include "platform/panels/KeyedPanels.h"
#include "platform/services/TradeClient.h"
#include "windows/CPanelGroupWindow.h"

#include "platform/utils/Clock.h"

#include <QApplication>
#include <QPointer>
#include <QThread>

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

using namespace TC;
using casement::test::CasementTest;
using casement::test::panelCount;

namespace {

class Workspace : public casement::test::ShellTest
{
protected:
    QList<ITradeDockableWidget*> docked(CPanelGroup* group)
    {
        QList<ITradeDockableWidget*> out;
        for (GK::IDockWindow* w : group->windows())
            if (w->dockPanel())
                for (GK::IDockableWidget* p : w->dockPanel()->getDockableWidgets())
                    out << dynamic_cast<ITradeDockableWidget*>(p);
        return out;
    }
    // The main group's record gets a quote area that holds one quote graph; then the start.
    // The quote area's record, for another group to take.
    CLayoutWindow startWithAQuoteGraph()
    {
        auto pages = std::make_unique<GK::CLayoutPages>();
        pages->pages << GK::CLayoutPage{"quograph", "", "0"};
        CLayoutWindow quote;
        quote.setDockElement(std::move(pages));
        getUserConfig()->layoutSetting(0).quoteWindows = {quote};
        start();
        return quote;
    }
    // The shell's own check of the group: its table and its dock trees agree.
    void expectConsistent(CPanelGroup* group)
    {
        EXPECT_EQ(checkGroupLayout(*group).join("; ").toStdString(), "");
    }
};

} // namespace

TEST_F(Workspace, StartRestoresTheMainWindowWithItsPanelsAndAccounts)
{
    start();
    CPanelGroupWindow* window = CUiManager::instance()->mainWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    const QList<ITradeDockableWidget*> panels = docked(main());
    ASSERT_FALSE(panels.isEmpty());
    expectConsistent(main());
    // Accounts of the matching broker types reached the docked orders panel.
    bool orders = false;
    for (ITradeDockableWidget* panel : panels)
        if (panel->id() == "odr") {
            orders = true;
            EXPECT_FALSE(panel->accounts().isEmpty());
            for (const ttservice::CAccountInfo& a : panel->accounts())
                EXPECT_TRUE(isBrokerTypeMatchTradeType(a.brokerType, panel->tradeType(), 0));
        }
    EXPECT_TRUE(orders);
}

TEST_F(Workspace, TheTickReachesOnlyTheCurrentTypeOnceWithAllDueFlags)
{
    start();
    CPanelGroup* group = main();
    ITradeDockableWidget* hidden = group->getWidget("dal", ttservice::TRADER_TYPE_FUTURE);
    ASSERT_TRUE(hidden);
    ASSERT_NE(group->tradeType(), ttservice::TRADER_TYPE_FUTURE);
    const QList<ITradeDockableWidget*> shown = docked(group);
    ASSERT_FALSE(shown.isEmpty());
    utils::CClock::set(4000.0);
    CUiManager::instance()->slotTimeout();
    EXPECT_EQ(hidden->timerCount(), 0);
    for (ITradeDockableWidget* panel : shown) {
        EXPECT_EQ(panel->timerCount(), 1);
        EXPECT_EQ(int(panel->lastTimerFlags()), 63);
    }
}

TEST_F(Workspace, SwitchingBackCreatesNoPanelAndRebuildsNoTree)
{
    start();
    CPanelGroup* group = main();
    const EVroTraderType first = group->tradeType();
    const QList<ITradeDockableWidget*> before = docked(group);
    GK::IDockElement* tree = group->mainWindow()->dockPanel()->rootElement();
    group->setTradeType(ttservice::TRADER_TYPE_FUTURE);
    EXPECT_EQ(group->tradeType(), ttservice::TRADER_TYPE_FUTURE);
    EXPECT_NE(group->mainWindow()->dockPanel()->rootElement(), tree);
    expectConsistent(group);
    const int panels = panelCount(group);
    group->setTradeType(first);
    EXPECT_EQ(panelCount(group), panels);
    EXPECT_EQ(group->mainWindow()->dockPanel()->rootElement(), tree);
    EXPECT_EQ(docked(group), before);
    expectConsistent(group);
}

// The trees of the types not shown stay in the window's dock area, hidden; they are the group's:
// a window that goes (as at the quit) lets go of them, and the group's end deletes them.
TEST_F(Workspace, ASwitchKeepsTheOtherTreeInTheDockAreaAndTheGroupOwnsIt)
{
    start();
    // A secondary group with the main group's layouts: its window may go while the group stays.
    CPanelGroupLayoutSetting copied = getUserConfig()->layoutSetting(GK::ID_PANEL_GROUP_MAIN);
    copied.groupId = 2;
    getUserConfig()->layoutSetting(2) = copied;
    CPanelGroup* group = CPanelGroup::getGroup(2);
    auto* window = new CPanelGroupWindow(2, nullptr, TOOLBAR_TYPE_GROUP);
    group->addWindow(window);
    group->loadAllWindows();
    group->loadLayoutFromConfig();
    const EVroTraderType first = group->tradeType();
    QPointer<GK::IDockElement> tree = window->dockPanel()->rootElement();
    ASSERT_TRUE(tree);
    group->setTradeType(first == ttservice::TRADER_TYPE_FUTURE ? ttservice::TRADER_TYPE_STOCK
                                                               : ttservice::TRADER_TYPE_FUTURE);
    ASSERT_NE(group->tradeType(), first);
    EXPECT_EQ(tree->parentWidget(), window->dockPanel());
    EXPECT_FALSE(tree->isVisible());
    EXPECT_EQ(window->dockPanel()->stowedElements(), QList<GK::IDockElement*>{tree.data()});
    expectConsistent(group);

    group->closeWindows();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->parentWidget(), nullptr);
    EXPECT_TRUE(group->rootElements().value(first).contains(tree.data()));
    delete group;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(tree);
}

TEST_F(Workspace, ATypeWithoutAStoredLayoutShowsItsDefault)
{
    start();
    CPanelGroup* group = main();
    getUserConfig()->layoutSetting(0).typedLayouts.remove(ttservice::TRADER_TYPE_CREDIT);
    group->setTradeType(ttservice::TRADER_TYPE_CREDIT);
    EXPECT_EQ(group->tradeType(), ttservice::TRADER_TYPE_CREDIT);
    EXPECT_FALSE(docked(group).isEmpty());
}

TEST_F(Workspace, AnAccountChangeFromAnotherThreadReachesPanelsOnTheGuiThread)
{
    start();
    CPanelGroup* group = main();
    ITradeDockableWidget* orders = nullptr;
    for (ITradeDockableWidget* p : docked(group))
        if (p->id() == "odr")
            orders = p;
    ASSERT_TRUE(orders);
    ASSERT_FALSE(orders->accounts().isEmpty());
    const ttservice::CAccountInfo account = orders->accounts().front();
    QThread* seenOn = nullptr;
    QObject::connect(orders, &ITradeDockableWidget::sigAccountsChanged, orders,
                     [&] { seenOn = QThread::currentThread(); });
    auto changed = boost::make_shared<ttservice::CAccountInfo>(account);
    std::thread other([&] { CTradeClient::instance()->accountChanged(changed); });
    other.join();
    ASSERT_TRUE(casement::test::waitFor([&] { return seenOn != nullptr; }));
    EXPECT_EQ(seenOn, QThread::currentThread());
    bool handedAgain = false;
    for (const ttservice::CAccountInfo& a : orders->accounts())
        handedAgain = handedAgain || a.getKey() == account.getKey();
    EXPECT_TRUE(handedAgain); // dropped, then handed again
    // A null account is skipped.
    CTradeClient::instance()->accountChanged(ttservice::CAccountInfoPtr());
    QCoreApplication::processEvents();
}

TEST_F(Workspace, SavedLayoutsAreTheLayoutsOfTheNextStart)
{
    start();
    CPanelGroup* group = main();
    CUiManager::instance()->saveLayoutToConfig();
    const CPanelGroupLayoutSetting saved = getUserConfig()->layoutSetting(0);
    ASSERT_TRUE(getUserConfig()->saveToFile());
    // A second process would read the same file: read it back into a fresh record.
    loadProfile("trader");
    EXPECT_EQ(getUserConfig()->layoutSetting(0), saved);
    EXPECT_FALSE(saved.typedLayouts.value(group->tradeType()).windows.isEmpty());
}

// A save first checks the group; a layout that fails keeps the last good record and says why.
TEST_F(Workspace, ALayoutThatFailsTheCheckIsNeverSaved)
{
    start();
    CPanelGroup* group = main();
    const QList<ITradeDockableWidget*> panels = docked(group);
    ASSERT_FALSE(panels.isEmpty());
    ITradeDockableWidget* shown = panels.front();
    auto* tree = qobject_cast<GK::CDockContainer*>(group->mainWindow()->dockPanel()->rootElement());
    ASSERT_TRUE(tree);
    QPointer<GK::CDockWidget> empty;
    // Each breaks the workspace and mends it again.
    const struct
    {
        const char* finding;
        std::function<void()> breakIt, mendIt;
    } cases[] = {
        {"is not acquired", [shown] { shown->release(); }, [shown] { shown->acquire(); }},
        {"an empty tab holder", [&] { tree->addElement(empty = new GK::CDockWidget(0)); },
         [&] { GK::CDockDrag::pruneIfEmpty(empty); }},
    };
    for (const auto& c : cases) {
        group->saveLayoutToConfig();
        const CPanelGroupLayoutSetting good = getUserConfig()->layoutSetting(0);
        c.breakIt();
        // A moved window would change the record if it were saved.
        CPanelGroupWindow* window = group->mainWindow();
        window->setGeometry(window->geometry().translated(37, 0));
        casement::test::expectWarning("layout not saved");
        {
            casement::test::LogCapture log;
            group->saveLayoutToConfig();
            EXPECT_TRUE(log.contains(c.finding)) << c.finding;
        }
        EXPECT_TRUE(getUserConfig()->layoutSetting(0) == good) << c.finding;
        // Sound again, it saves.
        c.mendIt();
        group->saveLayoutToConfig();
        EXPECT_FALSE(getUserConfig()->layoutSetting(0) == good) << c.finding;
    }
}

// Each floating record shows the tree stored with it, wherever the main-window record
// stands and whether or not there is one.
TEST_F(Workspace, AWindowWithoutATreeShiftsNoOtherTree)
{
    struct Record
    {
        bool main;
        const char* key; // none: a record without a tree
        QPoint at;
    };
    const struct
    {
        const char* name;
        int group;
        QVector<Record> records;
        const char* mainShows;
        std::map<int, std::string> floatingByX;
    } cases[] = {
        {"main record second",
         3,
         {{false, nullptr, {40, 40}}, {true, "pst", {10, 10}}, {false, "odr", {60, 60}}},
         "pst",
         {{60, "odr"}}},
        // Nothing is put first in the group's trees, so the floating records take them in their
        // own order (kept so: taking the next one would lose the last window at every load).
        {"no main record",
         5,
         {{false, nullptr, {40, 40}}, {false, "odr", {60, 60}}, {false, "dal", {80, 80}}},
         "",
         {{60, "odr"}, {80, "dal"}}},
    };
    for (const auto& c : cases) {
        CPanelGroupLayoutSetting& record = getUserConfig()->layoutSetting(c.group);
        record.groupId = c.group;
        record.tradeType = 0x1;
        CTypedLayoutSetting typed;
        typed.tradeType = 0x1;
        for (const Record& r : c.records) {
            CLayoutWindow window;
            window.isMainWindow = r.main;
            window.shown = true;
            window.geometry = QRect(r.at, QSize(300, 200));
            if (r.key) {
                auto pages = std::make_unique<GK::CLayoutPages>();
                pages->pages << GK::CLayoutPage{r.key, "", "0"};
                window.setDockElement(std::move(pages));
            }
            typed.windows << window;
        }
        record.typedLayouts.insert(0x1, typed);
        CPanelGroup* group = CPanelGroup::getGroup(c.group);
        auto* window = new CPanelGroupWindow(c.group, nullptr, TOOLBAR_TYPE_GROUP);
        group->addWindow(window);
        group->loadAllWindows();
        group->loadLayoutFromConfig();
        QStringList mainKeys;
        for (GK::IDockableWidget* p : window->dockPanel()->getDockableWidgets())
            mainKeys << p->id();
        EXPECT_EQ(mainKeys.join(',').toStdString(), c.mainShows) << c.name;
        std::map<int, std::string> floatingByX;
        for (GK::IDockWindow* w : group->windows())
            if (w != window && w->dockPanel())
                for (GK::IDockableWidget* p : w->dockPanel()->getDockableWidgets())
                    floatingByX[dynamic_cast<QWidget*>(w)->geometry().x()] = p->id().toStdString();
        EXPECT_EQ(floatingByX, c.floatingByX) << c.name;
        window->close();
    }
}

TEST_F(Workspace, ClosingAllWindowsAndDeletingGroupsReachNoFreedMemory)
{
    start();
    // A second group window, then quitting: its record survives; closing it by hand removes group and record.
    getUserConfig()->layoutSetting(2).groupId = 2;
    CPanelGroup* second = CPanelGroup::getGroup(2);
    auto* window = new CPanelGroupWindow(2, nullptr, TOOLBAR_TYPE_GROUP);
    second->addWindow(window);
    second->loadAllWindows();
    second->loadLayoutFromConfig();
    second->popTradeWidget("odr", false);
    second->closeWindows();
    QCoreApplication::processEvents();
    EXPECT_TRUE(getUserConfig()->layoutSettings().contains(2));
    auto* again = new CPanelGroupWindow(2, nullptr, TOOLBAR_TYPE_GROUP);
    CPanelGroup::getGroup(2)->addWindow(again);
    again->show();
    again->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(CPanelGroup::allGroups().count(2), 0u);
    EXPECT_FALSE(getUserConfig()->layoutSettings().contains(2));
    // A look-up that must not create finds nothing and leaves the registry as it was.
    EXPECT_EQ(CPanelGroup::findGroup(2), nullptr);
    EXPECT_EQ(CPanelGroup::allGroups().count(2), 0u);
    EXPECT_EQ(CPanelGroup::findGroup(GK::ID_PANEL_GROUP_MAIN), main());
    // The manager goes before the groups' last notifications: none may reach it.
    CUiManager::release();
    CTradeClient::instance()->loginRequested();
    QCoreApplication::processEvents();
}

TEST_F(Workspace, APopThatYieldsNoPanelLeavesNoHolder)
{
    start();
    // Holders anywhere, parented or not (the first-show checks may add other widgets meanwhile).
    auto holders = [] {
        int count = 0;
        for (QWidget* widget : QApplication::allWidgets())
            count += qobject_cast<GK::CDockWidget*>(widget) != nullptr;
        return count;
    };
    const int before = holders();
    EXPECT_EQ(main()->popTradeWidget("nosuchkey", false), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(holders(), before);
}

// A closed floating window is deleted only later: a save in between must still find sound trees
// in every window of the group.
TEST_F(Workspace, AClosedFloatingWindowLeavesNoEmptyHolderBehind)
{
    start();
    CPanelGroup* group = main();
    ITradeDockableWidget* popped = group->popTradeWidget("odr", false);
    ASSERT_TRUE(popped);
    QPointer<QWidget> window = popped->window();
    ASSERT_TRUE(window && window != group->mainWindow());
    window->close();
    ASSERT_TRUE(window) << "the deletion is still to come";
    EXPECT_FALSE(popped->isAcquired());
    expectConsistent(group);
}

TEST_F(Workspace, AReplacedQuoteTreeIsReleasedAndNeverPointedAt)
{
    startWithAQuoteGraph();
    CPanelGroup* group = main();
    QPointer<GK::IDockElement> first = group->quoteRootElement();
    ASSERT_TRUE(first);
    group->loadAllWindows();
    group->loadLayoutFromConfig();
    QPointer<GK::IDockElement> second = group->quoteRootElement();
    ASSERT_TRUE(second);
    EXPECT_NE(first.data(), second.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "the replaced tree is released";
    EXPECT_EQ(group->quoteRootElement(), second.data());
    ASSERT_TRUE(second);
    // The window shows the tree the group holds.
    EXPECT_EQ(group->mainWindow()->quoteDockPanel()->rootElement(), second.data());
    // A restored graph lists the quotes of every trade type, as a first start's graph does.
    auto* restored = qobject_cast<CTablePanel*>(second->getDockableWidgets().value(0));
    ASSERT_TRUE(restored);
    const CIndexMainPanel fresh(1, 0, false);
    EXPECT_EQ(restored->rowCount(), fresh.rowCount());
    EXPECT_GE(restored->rowCount(), 3);
}

// A copy reloaded from a record whose main window holds no tree (a type where the user closed
// every panel) still shows the quote tree it builds: kept hidden, the copy's next save would
// drop that tree with its acquired quote graph. A refused save also left the record behind the
// trees the switch kept, so a floating window's tree came back to no window, and the switch
// after that left it to nobody with its panel.
TEST_F(Workspace, ACopyWithAnEmptyMainRecordShowsAndKeepsItsQuoteTree)
{
    const CLayoutWindow quote = startWithAQuoteGraph();
    CPanelGroupWindow* copy = main()->mainWindow()->copyWindow();
    ASSERT_TRUE(copy);
    CPanelGroup* group = CPanelGroup::findGroup(copy->groupID());
    ASSERT_TRUE(group);
    CLayoutWindow emptied;
    emptied.isMainWindow = true;
    emptied.shown = true;
    CPanelGroupLayoutSetting& record = getUserConfig()->layoutSetting(copy->groupID());
    record.typedLayouts[group->tradeType()].windows = {emptied};
    record.quoteWindows = {quote};

    group->loadAllWindows();
    group->loadLayoutFromConfig();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(group->quoteRootElement());
    EXPECT_EQ(copy->quoteDockPanel()->rootElement(), group->quoteRootElement());
    const QList<GK::IDockableWidget*> graphs = group->quoteRootElement()->getDockableWidgets();
    ASSERT_EQ(graphs.size(), 1);
    const int graphId = graphs.front()->widgetID();

    // A panel the user opens in a floating window of the copy.
    ITradeDockableWidget* popped = group->popTradeWidget(PANEL_KEY_CMD, false);
    ASSERT_TRUE(popped);
    const int poppedId = popped->widgetID();

    const ttservice::EVroTraderType first = group->tradeType();
    const ttservice::EVroTraderType other =
        first == ttservice::TRADER_TYPE_FUTURE ? ttservice::TRADER_TYPE_STOCK : ttservice::TRADER_TYPE_FUTURE;
    group->setTradeType(other);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    expectConsistent(group);
    const GK::IDockElement* kept = group->quoteRootElement();
    EXPECT_TRUE(kept && kept->getDockableWidgets().size() == 1 &&
                kept->getDockableWidgets().front()->widgetID() == graphId)
        << "the switch keeps the quote tree with its graph";
    EXPECT_EQ(getUserConfig()->layoutSetting(copy->groupID()).quoteWindows.size(), 1);

    // Back and away again: the record that the switch saved agrees with the trees it kept, so
    // the floating window comes back with its panel, and no tree is left to nobody.
    group->setTradeType(first);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    expectConsistent(group);
    bool floatBack = false;
    for (GK::IDockWindow* window : group->windows())
        if (!window->isMainWindow() && window->dockPanel())
            for (GK::IDockableWidget* panel : window->dockPanel()->getDockableWidgets())
                floatBack |= panel->widgetID() == poppedId;
    EXPECT_TRUE(floatBack) << "the floating window of the copy comes back with its panel";
    group->setTradeType(other);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    expectConsistent(group);
    copy->close();
}

TEST_F(Workspace, ReuseNeverTakesAPanelShownInAWindowOfItsOwn)
{
    start();
    CPanelGroup* group = main();
    ASSERT_EQ(group->tradeType(), ttservice::TRADER_TYPE_STOCK);
    // A panel popped from the navigation bar is shown without being acquired.
    group->popWidgetWindow("odr", QPoint(200, 400), true);
    ITradeDockableWidget* popped = nullptr;
    for (ITradeDockableWidget* p : group->panelTable()[ttservice::TRADER_TYPE_STOCK]["odr"])
        if (!p->isAcquired())
            popped = p;
    ASSERT_TRUE(popped);
    QPointer<QWidget> window = popped->window();
    ASSERT_TRUE(window && window->isVisible() && window != group->mainWindow());
    // Unacquired by design, in every trade type: the group's layout is still sound and saved.
    expectConsistent(group);

    // The panel menu's pop of the same key gets a panel of its own.
    ITradeDockableWidget* second = group->popTradeWidget("odr", false);
    ASSERT_TRUE(second);
    EXPECT_NE(second, popped);
    EXPECT_EQ(popped->window(), window.data());
    EXPECT_TRUE(popped->isVisible());

    // A layout load of the same trade type closes the floating windows and acquires "odr" for
    // its trees: every panel it shows is in one place, acquired.
    group->loadAllWindows();
    group->loadLayoutFromConfig();
    QCoreApplication::processEvents();
    expectConsistent(group);
}
