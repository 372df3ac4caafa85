// The framework events that the widgets raise to their windows: the dock lock (57), a
// tree item's double-click (177) and the tab list's pointer events (289, 290).

#include "platform/dock/Dock.h"
#include "platform/widgets/EventWidget.h"
#include "platform/widgets/NavWidgets.h"
#include "support/Fixture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using casement::test::CasementTest;

namespace {

// Stands where a window stands: records the events that reach it.
class Recorder : public GK::CEventWidgetT<QWidget>
{
public:
    // Only the type and param are kept, so the expectations below say nothing about the other
    // three arguments.
    bool handleEvent(int type, int, int param, QString, void*) override
    {
        events << QPair<int, int>(type, param);
        return true;
    }
    // In order of arrival; the tests compare the whole list, so an extra, repeated or swapped
    // event fails them.
    QList<QPair<int, int>> events;
};

} // namespace

TEST_F(CasementTest, WidgetsRaiseTheirFrameworkEvents)
{
    Recorder window;
    auto* dock = new GK::CDockPanel(0, nullptr, &window);
    GK::CDockWindowManager* manager = GK::CDockWindowManager::instance();
    // The starting state is read, not assumed, so the call below is a real change either way.
    const bool wasLocked = manager->isLocked();
    manager->setLocked(!wasLocked);
    // The param is the new state: from unlocked, setLocked(true) must record {57, 1} and leave
    // dragEnabled() false.
    EXPECT_EQ(window.events, (QList<QPair<int, int>>{{GK::ID_EVENT_DOCK_LOCK, wasLocked ? 0 : 1}}));
    EXPECT_EQ(dock->dragEnabled(), wasLocked);
    manager->setLocked(wasLocked);

    // Cleared after the lock is restored, so that whatever the restoring raises stays out of the
    // tree's list.
    window.events.clear();
    auto* tree = new GK::CTreeWidget(100, &window);
    tree->addRootNode(QStringLiteral("股票"), 1000, {}, QStringLiteral("fnt_default"), {});
    QTreeWidgetItem* item = tree->topLevelItem(0);
    ASSERT_TRUE(item);
    // Emitting the signal directly needs no shown window or mouse; the 1000 given to addRootNode
    // must come back as the param.
    Q_EMIT tree->itemDoubleClicked(item, 0);
    EXPECT_EQ(window.events, (QList<QPair<int, int>>{{GK::ID_EVENT_TREE_ITEM_EVENT, 1000}}));

    window.events.clear();
    auto* tabs = new GK::CArrowButtonWidgetList(0, 0, 0, &window);
    QEvent enter(QEvent::Enter);
    // sendEvent delivers before it returns, so no event loop has to run before the comparison.
    QCoreApplication::sendEvent(tabs, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(tabs->navButton(), &leave);
    EXPECT_EQ(window.events, (QList<QPair<int, int>>{{GK::ID_EVENT_NAV_STATE_QUERY, 0},
                                                     {GK::ID_EVENT_NAV_HIDE_CHECK_2, 0}}));
}
