// A group window driven with the real pointer (xdotool) under a window
// manager: every trade-type tab, navigation nodes of the stock, futures and
// credit trees, a panel closed and opened again from the panel menu, and a
// copy of the window closed by its own close button.

#include "core/CPanelGroup.h"
#include "core/CoreFixture.h"
#include "mainwindow/CMainToolBar.h"
#include "platform/panels/Panels.h"
#include "platform/widgets/NavWidgets.h"
#include "windows/CPanelGroupNavWidget.h"
#include "windows/CPanelGroupWindow.h"
#include "windows/CTradeTypeTabWidget.h"
#include "windows/WindowEvents.h"

#include <QAbstractButton>
#include <QCursor>
#include <QPointer>
#include <QProcess>
#include <QWindow>

#include <gtest/gtest.h>

using namespace TC;
using casement::test::waitFor;

namespace {

bool xdo(const QStringList& args)
{
    return QProcess::execute("xdotool", args) == 0;
}

bool clickAt(const QPoint& p)
{
    if (!xdo({"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())}))
        return false;
    waitFor([p] { return (QCursor::pos() - p).manhattanLength() <= 1; }, 3000);
    QCoreApplication::processEvents();
    return xdo({"click", "1"});
}

bool click(QWidget* widget)
{
    return widget && clickAt(widget->mapToGlobal(widget->rect().center()));
}

// Turns the wheel over the tab column until the tab shows.
void scrollTo(QWidget* tabs, QWidget* tab, const char* wheel)
{
    const QPoint p = tabs->mapToGlobal(QPoint(tabs->width() / 2, tabs->height() / 2));
    xdo({"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
    for (int i = 0; i < 30 && !tab->isVisible(); ++i) {
        xdo({"click", wheel});
        waitFor([tab] { return tab->isVisible(); }, 200);
    }
}

void screenshot(const QString& name)
{
    const QString path = QStringLiteral("/tmp/%1.png").arg(name);
    QProcess::execute("import", {"-window", "root", path});
    std::printf("screenshot: %s\n", qPrintable(path));
}

class GroupWindowPointer : public casement::test::CasementTest
{
protected:
    CPanelGroupWindow* open(int id)
    {
        getUserConfig()->loadLayoutFromDefault(id, ttservice::TRADER_TYPE_STOCK);
        auto* window = new CPanelGroupWindow(id, nullptr, TOOLBAR_TYPE_GROUP);
        CPanelGroup* group = CPanelGroup::getGroup(id);
        group->addWindow(window);
        group->loadAllWindows();
        group->loadLayoutFromConfig();
        window->showInRect(QRect(40, 40, 1300, 780));
        waitFor([window] { return window->isVisible() && window->windowHandle()->isExposed(); }, 5000);
        QCoreApplication::processEvents();
        return window;
    }

    // Clicks a node of the navigation tree, scrolling it into view first.
    bool clickNode(CPanelGroupNavWidget* nav, int id)
    {
        GK::CTreeWidget* tree = nav->tree();
        QTreeWidgetItem* item = tree->node(id);
        if (!item)
            return false;
        tree->scrollToItem(item);
        // The window may still be settling (the quote area takes its share on the last
        // resize): click only once the node stays where it is.
        auto where = [&] {
            const QRect r = tree->visualItemRect(item);
            return tree->viewport()->mapToGlobal(QPoint(r.left() + 30, r.center().y()));
        };
        QPoint at = where();
        for (int i = 0; i < 40; ++i) {
            waitFor([] { return false; }, 50);
            const QPoint now = where();
            if (now == at)
                break;
            at = now;
        }
        return clickAt(at);
    }
};

} // namespace

TEST_F(GroupWindowPointer, TabsNodesPanelMenuAndACopy)
{
    casement::test::loginAll();
    CPanelGroupWindow* window = open(3);
    CPanelGroup* group = window->panelGroup();
    GK::CArrowButtonWidgetList* tabs = window->tabRow()->buttonList();

    // Every tab, scrolling the column where the tabs do not fit.
    for (int type : tabs->buttonIds()) {
        QAbstractButton* tab = tabs->button(type);
        scrollTo(tabs, tab, "5");
        ASSERT_TRUE(tab->isVisible()) << type;
        ASSERT_TRUE(click(tab));
        ASSERT_TRUE(waitFor([&] { return int(group->tradeType()) == type && tabs->checkedId() == type; }))
            << std::hex << type;
    }

    // The stock tree: the navigation opens from its button; nodes open their panels.
    auto switchTo = [&](int type) {
        QAbstractButton* tab = tabs->button(type);
        scrollTo(tabs, tab, "4");
        return click(tab) && waitFor([&] { return int(group->tradeType()) == type; });
    };
    ASSERT_TRUE(switchTo(ttservice::TRADER_TYPE_STOCK));
    CPanelGroupNavWidget* nav = window->navWidget();
    ASSERT_TRUE(click(tabs->navButton()));
    ASSERT_TRUE(waitFor([nav] { return nav->isVisible() && nav->width() > 100; }));
    ASSERT_TRUE(clickNode(nav, 1060));
    ASSERT_TRUE(waitFor([group] {
        auto* orders = dynamic_cast<CTablePanel*>(group->getOnlyWidget("odr"));
        return orders && orders->runningOnly() && orders->isAcquired();
    }));
    ASSERT_TRUE(clickNode(nav, 2019));
    ASSERT_TRUE(waitFor([group] {
        auto* accounts = dynamic_cast<CTablePanel*>(group->getOnlyWidget("act"));
        return accounts && accounts->uiType() == 3;
    }));
    screenshot("e2e-stock-tree");

    // The futures and credit trees: order entries get the business of their node.
    ASSERT_TRUE(switchTo(ttservice::TRADER_TYPE_FUTURE));
    ASSERT_TRUE(waitFor([nav] { return nav->tradeType() == ttservice::TRADER_TYPE_FUTURE; }));
    ASSERT_TRUE(clickNode(nav, 1015));
    ASSERT_TRUE(waitFor([group] {
        auto* entry = dynamic_cast<COperationPanel*>(group->getOnlyWidget("opt"));
        return entry && entry->tradeOperationType() == 11;
    }));
    ASSERT_TRUE(switchTo(ttservice::TRADER_TYPE_CREDIT));
    ASSERT_TRUE(waitFor([nav] { return nav->tradeType() == ttservice::TRADER_TYPE_CREDIT; }));
    ASSERT_TRUE(clickNode(nav, 1001));
    ASSERT_TRUE(waitFor([group] {
        auto* entry = dynamic_cast<COperationPanel*>(group->getOnlyWidget("opt"));
        return entry && entry->tradeOperationType() == 2001 && entry->statusText().contains("两融买入");
    }));
    screenshot("e2e-credit-tree");

    // The panel menu from the tool bar: the open commands panel is closed, then opened again.
    ASSERT_TRUE(switchTo(ttservice::TRADER_TYPE_STOCK));
    GK::CPushButton* view = nullptr;
    for (GK::CPushButton* button : window->toolBar()->findChildren<GK::CPushButton*>())
        if (button->buttonId() == CMainToolBar::BUTTON_VIEW)
            view = button;
    ASSERT_TRUE(click(view));
    ASSERT_TRUE(waitFor([window] { return window->panelMenu() && window->panelMenu()->isVisible(); }));
    QAction* deals = nullptr;
    for (QAction* action : window->panelMenu()->actions())
        if (auto* item = qobject_cast<GK::CParameterAction*>(action); item && item->parameter() == "cmd")
            deals = action;
    ASSERT_TRUE(deals);
    screenshot("e2e-panel-menu");
    const bool wasOpen = deals->isChecked();
    auto dealsOpen = [group] {
        ITradeDockableWidget* panel = group->getOnlyWidget("cmd");
        return panel && panel->isAcquired();
    };
    ASSERT_TRUE(wasOpen);
    ASSERT_EQ(wasOpen, dealsOpen());
    QMenu* menu = window->panelMenu();
    ASSERT_TRUE(clickAt(menu->mapToGlobal(menu->actionGeometry(deals).center())));
    ASSERT_TRUE(waitFor([&] { return dealsOpen() != wasOpen; }));
    ASSERT_TRUE(menu->isVisible()); // batch mode: the menu stays for the next choice
    ASSERT_TRUE(clickAt(menu->mapToGlobal(menu->actionGeometry(deals).center())));
    ASSERT_TRUE(waitFor([&] { return dealsOpen(); }));
    xdo({"key", "Escape"});
    ASSERT_TRUE(waitFor([menu] { return !menu->isVisible(); }));

    const QStringList treeBefore = window->dockPanel()->checkTree();
    // A copy of the window, closed by the pointer on its own close button.
    const std::map<int, CPanelGroup*> before = CPanelGroup::allGroups();
    window->handleEvent(ID_EVENT_COPY_WINDOW, 0, 0, {}, nullptr);
    QPointer<CPanelGroupWindow> copy;
    for (const auto& [id, g] : CPanelGroup::allGroups())
        if (!before.count(id))
            copy = g->mainWindow();
    ASSERT_TRUE(copy);
    const int copyId = copy->groupID();
    copy->showInRect(QRect(200, 120, 1000, 640));
    ASSERT_TRUE(waitFor([&] { return copy->isVisible() && copy->windowHandle()->isExposed(); }));
    screenshot("e2e-copy");
    GK::CPushButton* close = nullptr;
    for (GK::CPushButton* button :
         copy->findChildren<GK::CPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (button->buttonId() == 203)
            close = button;
    ASSERT_TRUE(click(close));
    ASSERT_TRUE(waitFor([&] { return copy.isNull(); }));
    EXPECT_FALSE(getUserConfig()->layoutSettings().contains(copyId));
    EXPECT_TRUE(getUserConfig()->layoutSettings().contains(3));
    EXPECT_TRUE(window->isVisible());
    // Closing the copy leaves the source's tree as it was.
    EXPECT_EQ(window->dockPanel()->checkTree(), treeBefore);
    window->close();
}
