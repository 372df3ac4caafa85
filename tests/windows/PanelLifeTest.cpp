// Where a panel goes when it is closed from the panel menu, and what a full
// reload does with the trees that the windows show but no list holds yet.

#include "WindowFixture.h"

#include "platform/dock/DockDrag.h"
#include "platform/widgets/NavWidgets.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace TC;
using namespace casement::test;

namespace {

class PanelLife : public CasementTest
{};

QList<GK::IDockableWidget*> shown(const CPanelGroupWindow* window)
{
    return window->dockPanel()->getDockableWidgets();
}

} // namespace

TEST_F(PanelLife, UncheckingAPanelInThePanelMenuClosesItsTabAndTheNextOpeningReusesIt)
{
    CPanelGroupWindow* window = openGroupWindow(3);
    ITradeDockableWidget* panel = nullptr;
    for (GK::IDockableWidget* p : shown(window))
        if (!p->copiable() && !panel)
            panel = dynamic_cast<ITradeDockableWidget*>(p);
    ASSERT_TRUE(panel) << "the default layout shows a panel that has one copy only";
    const QString key = panel->id();

    window->buildPanelMenu();
    GK::CParameterAction* item = nullptr;
    for (QAction* action : window->panelMenu()->actions())
        if (auto* p = qobject_cast<GK::CParameterAction*>(action))
            if (p->parameter() == key)
                item = p;
    ASSERT_TRUE(item);
    ASSERT_TRUE(item->isChecked());
    item->trigger();

    EXPECT_FALSE(shown(window).contains(panel));
    EXPECT_FALSE(panel->isAcquired());
    EXPECT_TRUE(window->dockPanel()->checkTree().isEmpty())
        << window->dockPanel()->checkTree().join("; ").toStdString();

    // Opened again it comes back once, as the same panel.
    EXPECT_EQ(window->panelGroup()->activateWidget(key, true, false), panel);
    QCoreApplication::processEvents();
    int copies = 0;
    for (GK::IDockWindow* w : window->panelGroup()->windows())
        if (w->dockPanel())
            copies += w->dockPanel()->getDockableWidgets().count(panel);
    EXPECT_EQ(copies, 1);
    window->close();
}

TEST_F(PanelLife, AReloadLetsGoOfTreesTheUserMadeSinceTheLastSwitch)
{
    CPanelGroupWindow* window = openGroupWindow(3);
    CPanelGroup* group = window->panelGroup();
    ASSERT_GE(shown(window).size(), 3);
    QList<GK::CDockWidget*> holders = window->dockPanel()->getAllDockWidget();
    ASSERT_FALSE(holders.isEmpty());

    // A tab dragged out into a window of its own, and a split at the top of the main tree.
    GK::IDockableWidget* floated = shown(window).first();
    GK::CDockWindow* floating = GK::CDockDrag::floatWidget(floated, QPoint(3000, 3000));
    ASSERT_TRUE(floating);
    QPointer<GK::IDockElement> floatedTree = floating->dockPanel()->rootElement();
    holders = window->dockPanel()->getAllDockWidget();
    GK::CDockWidget* root = holders.first();
    GK::IDockableWidget* moved = root->widgetAt(root->count() - 1);
    GK::CDockDrag::splitHolder(moved, root, GK::CDockDrag::Area::Left);
    QPointer<GK::IDockElement> mainTree = window->dockPanel()->rootElement();
    ASSERT_TRUE(floatedTree && mainTree);

    group->loadAllWindows();
    group->loadLayoutFromConfig();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(floatedTree.isNull()) << "the floating window's tree is left behind";
    EXPECT_TRUE(mainTree.isNull()) << "the main window's tree is left behind";
    // Nothing of the group is left without a parent but the trees it shows or keeps.
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* element = qobject_cast<GK::IDockElement*>(widget);
        if (!element || element->parentWidget() || element->panelGroupID() != 3)
            continue;
        bool kept = false;
        for (const QVector<GK::IDockElement*>& trees : group->rootElements())
            kept = kept || trees.contains(element);
        EXPECT_TRUE(kept || element == group->quoteRootElement());
    }
    window->close();
}

TEST_F(PanelLife, AReloadLetsGoOfTheQuoteTreeTheWindowMadeItself)
{
    CPanelGroupWindow* window = openGroupWindow(3);
    CPanelGroup* group = window->panelGroup();
    ASSERT_TRUE(window->quoteDockPanel());
    // No stored quote tree: the window shows one of its own making, which the group does not hold.
    QPointer<GK::IDockElement> made = window->quoteDockPanel()->rootElement();
    ASSERT_TRUE(made);
    ASSERT_NE(group->quoteRootElement(), made.data());

    // Stored, then loaded again: the group builds the quote tree anew from the record.
    group->saveLayoutToConfig();
    group->loadAllWindows();
    group->loadLayoutFromConfig();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(made.isNull()) << "the replaced quote tree is left behind";
    ASSERT_TRUE(group->quoteRootElement());
    EXPECT_EQ(window->quoteDockPanel()->rootElement(), group->quoteRootElement());
    window->close();
}

// A tick in the panel menu says that a panel of one copy is open, docked or floating, in every
// trade type; no tick says that it is not. A copiable panel's item opens another copy at each
// choice: it is never ticked.
TEST_F(PanelLife, ThePanelMenuTicksExactlyThePanelsThatAreOpen)
{
    CPanelGroupWindow* window = openGroupWindow(3);
    CPanelGroup* group = window->panelGroup();
    GK::CDockDrag::floatWidget(shown(window).first(), QPoint(3000, 3000));
    for (const auto type : {ttservice::TRADER_TYPE_STOCK, ttservice::TRADER_TYPE_FUTURE}) {
        group->setTradeType(type);
        QSet<QString> open;
        for (GK::IDockWindow* w : group->windows())
            if (w->dockPanel())
                for (GK::IDockableWidget* p : w->dockPanel()->getDockableWidgets())
                    open << p->id();
        ASSERT_FALSE(open.isEmpty());
        window->buildPanelMenu();
        QSet<QString> offered;
        for (QAction* action : window->panelMenu()->actions()) {
            auto* item = qobject_cast<GK::CParameterAction*>(action);
            if (!item || item->parameter().isEmpty())
                continue;
            offered << item->parameter();
            const bool copiable = window->isTradeDockWidgetCopiable(item->parameter(), type);
            EXPECT_TRUE(item->isCheckable());
            EXPECT_EQ(item->isChecked(), !copiable && open.contains(item->parameter()))
                << "type " << int(type) << ": " << item->parameter().toStdString();
        }
        EXPECT_TRUE(offered.intersects(open)) << "type " << int(type);
    }
    window->close();
}
