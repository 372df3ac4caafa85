// A group window driven with the real pointer (xdotool) under a window
// manager: every trade-type tab, navigation nodes of the stock, futures and
// credit trees, a panel closed and opened again from the panel menu, and a
// copy of the window closed by its own close button; layout templates saved
// and applied through the layout menu and its dialogs, and a panel hidden
// from the navigation through the always-shown dialog.

#include "core/CPanelGroup.h"
#include "core/CoreFixture.h"
#include "e2e/JourneySupport.h"
#include "platform/dialogs/CommonDialogs.h"
#include "platform/dialogs/LayoutDialog.h"
#include "platform/panels/Panels.h"
#include "platform/widgets/NavWidgets.h"
#include "platform/widgets/SplitButtonContainer.h"
#include "windows/CDockableConfigDialog.h"
#include "windows/CMainToolBar.h"
#include "windows/CPanelGroupNavWidget.h"
#include "windows/CPanelGroupWindow.h"
#include "windows/CTradeTypeTabWidget.h"
#include "windows/WindowEvents.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

using namespace TC;
using namespace casement::journey;
using casement::e2e::rightClickAt;

namespace {

// Turns the wheel over the tab column until the tab shows.
void scrollTo(QWidget* tabs, QWidget* tab, const char* wheel)
{
    const QPoint p = tabs->mapToGlobal(QPoint(tabs->width() / 2, tabs->height() / 2));
    pointerAt(p);
    for (int i = 0; i < 30 && !tab->isVisible(); ++i) {
        xdo({"click", wheel});
        waitFor([tab] { return tab->isVisible(); }, 200);
    }
}

// A modal dialog of type T up, shown and exposed under the window manager, or null.
template <class T> T* modalUp()
{
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    return dialog && dialog->isVisible() && dialog->windowHandle() && dialog->windowHandle()->isExposed()
               ? dialog
               : nullptr;
}

// Runs `answer` on the next modal dialog of type T once it is up: a modal dialog runs its own event
// loop, so the pointer has to be driven from inside it.
template <class T> void whenModal(std::function<void(T*)> answer)
{
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        T* dialog = modalUp<T>();
        if (!dialog || dialog->property("casementAnswered").toBool())
            return;
        dialog->setProperty("casementAnswered", true);
        poll->stop();
        poll->deleteLater();
        answer(dialog);
    });
    poll->start();
}

// The panel menu's item for a panel key.
QAction* panelMenuItem(QMenu* menu, const QString& key)
{
    for (QAction* action : menu->actions())
        if (auto* item = qobject_cast<GK::CParameterAction*>(action); item && item->parameter() == key)
            return action;
    return nullptr;
}

bool holds(CPanelGroupWindow* window, const QString& key)
{
    for (GK::IDockableWidget* panel : window->dockPanel()->getDockableWidgets())
        if (panel->id() == key)
            return true;
    return false;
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
        group->requestAccounts();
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
    screenshot("stock-tree");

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
    screenshot("credit-tree");

    // The panel menu from the tool bar: the open commands panel is closed, then opened again.
    ASSERT_TRUE(switchTo(ttservice::TRADER_TYPE_STOCK));
    ASSERT_TRUE(click(buttonOf<GK::CPushButton>(window->toolBar(), CMainToolBar::BUTTON_VIEW)));
    ASSERT_TRUE(waitFor([window] { return window->panelMenu() && window->panelMenu()->isVisible(); }));
    QAction* deals = panelMenuItem(window->panelMenu(), "cmd");
    ASSERT_TRUE(deals);
    screenshot("panel-menu");
    // The panels on screen are ticked, but for those that may be copied: each choice of theirs
    // opens another copy.
    for (const char* key : {"opt", "odr", "dal", "pst"}) {
        ASSERT_TRUE(holds(window, key)) << key;
        QAction* item = panelMenuItem(window->panelMenu(), key);
        ASSERT_TRUE(item) << key;
        EXPECT_TRUE(item->isCheckable()) << key;
        EXPECT_EQ(item->isChecked(), !window->isTradeDockWidgetCopiable(key, group->tradeType())) << key;
    }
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
    screenshot("copy");
    GK::CPushButton* close = nullptr;
    for (GK::CPushButton* button :
         copy->findChildren<GK::CPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (button->buttonId() == BUTTON_CLOSE)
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

// The trade-management pop-up of the tool bar, by pointer: a business chosen there switches the
// window as its tab does.
TEST_F(GroupWindowPointer, TradeManagementChoicesSwitchTheWindow)
{
    casement::test::loginAll();
    CPanelGroupWindow* window = open(3);
    CPanelGroup* group = window->panelGroup();
    for (const auto type : {ttservice::TRADER_TYPE_FUTURE, ttservice::TRADER_TYPE_FICC}) {
        ASSERT_TRUE(click(window->toolBar()->tradeManagementButton()));
        auto popupShown = [window] {
            return window->toolBar()->popup() && window->toolBar()->popup()->isVisible();
        };
        ASSERT_TRUE(waitFor(popupShown));
        QWidget* popup = window->toolBar()->popup();
        const QString caption = QString(ttservice::tabCaption(type)).remove(QStringLiteral("\r\n"));
        QToolButton* tile = childWithText<QToolButton>(popup, caption);
        ASSERT_TRUE(tile) << caption.toStdString();
        screenshot("trade-management");
        ASSERT_TRUE(click(tile));
        ASSERT_TRUE(waitFor([&] { return group->tradeType() == type; })) << caption.toStdString();
        EXPECT_EQ(window->tabRow()->buttonList()->checkedId(), int(type));
        if (popup->isVisible())
            popup->hide();
    }
    window->close();
}

// A copy of a maximised window opens maximised too; restored by its own button it comes back to
// the normal size of its source, with room for its panels, not to a bare minimum.
TEST_F(GroupWindowPointer, ACopyOfAMaximisedWindowRestoresToAUsableSize)
{
    casement::test::loginAll();
    CPanelGroupWindow* window = open(3);
    const QSize normal(1300, 780);
    window->showInScreen(-1, QRect(QPoint(40, 40), normal));
    ASSERT_TRUE(waitFor([window] { return window->isMaximized() && window->windowHandle()->isExposed(); }));
    const std::map<int, CPanelGroup*> before = CPanelGroup::allGroups();
    window->handleEvent(ID_EVENT_COPY_WINDOW, 0, 0, {}, nullptr);
    QPointer<CPanelGroupWindow> copy;
    for (const auto& [id, g] : CPanelGroup::allGroups())
        if (!before.count(id))
            copy = g->mainWindow();
    ASSERT_TRUE(copy);
    ASSERT_TRUE(waitFor([&] { return copy->isMaximized() && copy->windowHandle()->isExposed(); }));
    GK::CPushButton* restore = nullptr;
    for (GK::CPushButton* button :
         copy->findChildren<GK::CPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (button->buttonId() == BUTTON_MAXIMIZE)
            restore = button;
    ASSERT_TRUE(restore);
    ASSERT_TRUE(click(restore));
    ASSERT_TRUE(waitFor([&] { return !copy->isMaximized() && copy->size() == normal; }))
        << copy->width() << "x" << copy->height();
    settle(300);
    screenshot("copy-restored");
    for (GK::IDockableWidget* panel : copy->dockPanel()->getDockableWidgets()) {
        auto* widget = dynamic_cast<QWidget*>(panel);
        if (widget && widget->isVisible()) {
            EXPECT_GE(widget->height(), 80) << panel->id().toStdString();
        }
    }
    copy->close();
    window->close();
}

// A floating panel stays above its maximised group window when the user clicks in that window.
TEST_F(GroupWindowPointer, FloatingPanelsStayAboveTheirGroupWindow)
{
    casement::test::loginAll();
    CPanelGroupWindow* window = open(3);
    window->showInScreen(-1, QRect(40, 40, 1300, 780));
    ASSERT_TRUE(waitFor([window] { return window->isMaximized() && window->windowHandle()->isExposed(); }));
    // A copy of the deals panel from the panel menu opens in a window of its own.
    window->buildPanelMenu();
    QAction* deals = panelMenuItem(window->panelMenu(), "dal");
    ASSERT_TRUE(deals);
    const QList<GK::IDockWindow*> before = GK::CDockWindowManager::instance()->getAllWindows();
    deals->trigger();
    QWidget* floating = nullptr;
    for (GK::IDockWindow* w : GK::CDockWindowManager::instance()->getAllWindows())
        if (!before.contains(w))
            floating = w->asWidget();
    ASSERT_TRUE(floating);
    ASSERT_TRUE(
        waitFor([floating] { return floating->windowHandle() && floating->windowHandle()->isExposed(); }));
    // A click in the group window, beside the floating one.
    const QRect over = floating->frameGeometry();
    ASSERT_TRUE(
        clickAt(QPoint(over.right() + 20 < window->width() ? over.right() + 20 : 10, window->height() - 20)));
    settle(300);
    const QList<WId> order = stacking();
    ASSERT_TRUE(order.contains(window->winId()) && order.contains(floating->winId()));
    EXPECT_GT(order.indexOf(floating->winId()), order.indexOf(window->winId()));
    screenshot("float-above-group");
    floating->close();
    window->close();
}

// Copies opened one after another cascade instead of landing on the same spot.
TEST_F(GroupWindowPointer, NewFloatingWindowsCascade)
{
    casement::test::loginAll();
    CPanelGroupWindow* window = open(3);
    QList<QWidget*> floats;
    for (int i = 0; i < 3; ++i) {
        window->buildPanelMenu();
        QAction* deals = panelMenuItem(window->panelMenu(), "dal");
        ASSERT_TRUE(deals);
        const QList<GK::IDockWindow*> before = GK::CDockWindowManager::instance()->getAllWindows();
        deals->trigger();
        QWidget* opened = nullptr;
        for (GK::IDockWindow* w : GK::CDockWindowManager::instance()->getAllWindows())
            if (!before.contains(w))
                opened = w->asWidget();
        ASSERT_TRUE(opened) << i;
        ASSERT_TRUE(waitFor([opened] { return exposed(opened); })) << i;
        floats << opened;
    }
    settle(300);
    // Where the window manager put them, each 30 pixels down and to the right of the one before.
    for (int i = 1; i < floats.size(); ++i) {
        const QPoint step = floats[i]->frameGeometry().topLeft() - floats[i - 1]->frameGeometry().topLeft();
        EXPECT_EQ(step, QPoint(30, 30)) << i << ": " << step.x() << "," << step.y();
    }
    screenshot("floats-cascade");
    for (QWidget* floating : floats)
        floating->close();
    window->close();
}

TEST_F(GroupWindowPointer, TemplatesAndTheAlwaysShownDialogByPointerAndKeys)
{
    casement::test::loginAll();
    CPanelGroupWindow* window = open(3);
    CPanelGroup* group = window->panelGroup();
    ASSERT_TRUE(holds(window, "cmd"));
    GK::CPushButton* layoutButton = buttonOf<GK::CPushButton>(window->toolBar(), CMainToolBar::BUTTON_LAYOUT);
    GK::CPushButton* viewButton = buttonOf<GK::CPushButton>(window->toolBar(), CMainToolBar::BUTTON_VIEW);
    ASSERT_TRUE(layoutButton && viewButton);
    auto openLayoutMenu = [&] {
        return click(layoutButton) &&
               waitFor([window] { return window->layoutMenu() && window->layoutMenu()->isVisible(); });
    };
    // The panel menu stays up after a choice (it is made for several); Esc closes it.
    auto closeCommandsFromPanelMenu = [&] {
        if (!click(viewButton) ||
            !waitFor([window] { return window->panelMenu() && window->panelMenu()->isVisible(); }))
            return false;
        QMenu* menu = window->panelMenu();
        if (!clickAction(menu, panelMenuItem(menu, "cmd")) ||
            !waitFor([window] { return !holds(window, "cmd"); }))
            return false;
        key("Escape");
        return waitFor([menu] { return !menu->isVisible(); });
    };

    // Save the layout as it is: the name is typed into the input dialog and confirmed with the key.
    ASSERT_TRUE(openLayoutMenu());
    screenshot("layout-menu");
    whenModal<GK::CSimpleInputDialog>([](GK::CSimpleInputDialog* input) {
        click(input->edit());
        waitFor([input] { return input->edit()->hasFocus(); }, 3000);
        xdo({"type", "--delay", "20", "opening"});
        waitFor([input] { return input->edit()->text() == "opening"; }, 3000);
        screenshot("template-name");
        xdo({"key", "Return"});
    });
    ASSERT_TRUE(clickAction(window->layoutMenu(), menuAction(window->layoutMenu(), "保存当前布局")));
    ASSERT_TRUE(waitFor([] { return getUserConfig()->getTypedTemplates(0x1).contains("opening"); }, 10000));

    // Change the layout: the commands panel is closed from the panel menu.
    ASSERT_TRUE(closeCommandsFromPanelMenu());

    // Apply the template from the layout menu: its sub-menu, then "应用", then Yes by the key.
    ASSERT_TRUE(openLayoutMenu());
    QAction* entry = menuAction(window->layoutMenu(), "opening");
    ASSERT_TRUE(entry && entry->menu());
    ASSERT_TRUE(clickAction(window->layoutMenu(), entry));
    ASSERT_TRUE(waitFor([entry] { return entry->menu()->isVisible(); }));
    QString asked;
    whenModal<QMessageBox>([&asked](QMessageBox* box) {
        asked = box->text();
        waitFor([box] { return box->isActiveWindow(); }, 3000);
        screenshot("template-question");
        xdo({"key", "Return"});
    });
    ASSERT_TRUE(clickAction(entry->menu(), menuAction(entry->menu(), "应用")));
    ASSERT_TRUE(waitFor([window] { return holds(window, "cmd"); }, 10000)) << "the template brings it back";
    EXPECT_EQ(asked, "确定应用布局[opening]吗?");
    EXPECT_EQ(window->dockPanel()->checkTree(), QStringList());

    // Close it again and apply the template through the layout dialog, by the pointer.
    ASSERT_TRUE(closeCommandsFromPanelMenu());
    ASSERT_TRUE(openLayoutMenu());
    whenModal<CLayoutDialog>([](CLayoutDialog* dialog) {
        QListWidget* list = dialog->list();
        ASSERT_GE(list->count(), 1);
        const QRect item = list->visualItemRect(list->item(0));
        clickAt(list->viewport()->mapToGlobal(item.center()));
        waitFor([dialog] { return dialog->currentName() == "opening"; }, 3000);
        waitFor([dialog] { return !dialog->preview()->pixmap(Qt::ReturnByValue).isNull(); }, 3000);
        screenshot("layout-dialog");
        click(childWithText<QPushButton>(dialog, "应用"));
    });
    ASSERT_TRUE(clickAction(window->layoutMenu(), menuAction(window->layoutMenu(), "布局管理")));
    ASSERT_TRUE(waitFor([window] { return holds(window, "cmd"); }, 10000));
    EXPECT_EQ(window->dockPanel()->checkTree(), QStringList());
    screenshot("template-applied");

    // The always-shown dialog from the navigation's context menu: the deals are hidden.
    GK::CArrowButtonWidgetList* tabs = window->tabRow()->buttonList();
    CPanelGroupNavWidget* nav = window->navWidget();
    ASSERT_TRUE(click(tabs->navButton()));
    ASSERT_TRUE(waitFor([nav] { return nav->isVisible() && nav->width() > 100; }));
    ASSERT_TRUE(nav->tree()->node(2004));
    ASSERT_TRUE(rightClickAt(centreOf(nav->tree())));
    ASSERT_TRUE(waitFor([nav] { return nav->menu()->isVisible(); }));
    whenModal<CDockableConfigDialog>([](CDockableConfigDialog* dialog) {
        // The wheel turned down over the list scrolls it down, and every entry reads as a title.
        auto* scroll = dialog->findChild<QScrollArea*>();
        if (scroll && scroll->verticalScrollBar()->maximum() > 0) {
            pointerAt(centreOf(scroll->viewport()));
            xdo({"click", "5"});
            EXPECT_TRUE(waitFor([scroll] { return scroll->verticalScrollBar()->value() > 0; }, 3000));
            screenshot("always-shown-scrolled");
            scroll->verticalScrollBar()->setValue(0);
        }
        for (GK::CCheckBox* box : dialog->checkBoxes())
            EXPECT_NE(box->text(), box->sid());
        for (GK::CCheckBox* box : dialog->checkBoxes())
            if (box->sid() == "dal") {
                // On the box's mark: the rest of its fixed width is no part of the button.
                clickAt(box->mapToGlobal(QPoint(box->height() / 2, box->height() / 2)));
                waitFor([box] { return !box->isChecked(); }, 3000);
            }
        screenshot("always-shown");
        click(childWithText<QAbstractButton>(dialog, "确定"));
    });
    ASSERT_TRUE(clickAction(nav->menu(), menuAction(nav->menu(), "常显设置")));
    ASSERT_TRUE(waitFor([nav] { return !nav->tree()->node(2004); }, 10000));
    EXPECT_FALSE(getUserConfig()->isAlwaysShown(0x1, "dal"));
    EXPECT_TRUE(nav->tree()->node(2001));
    EXPECT_FALSE(holds(window, "dal")) << "a hidden function's panel leaves the window";
    EXPECT_EQ(window->splitContainer()->splitter()->sizes().value(0),
              window->frameParam().section(',', 0, 0).toInt())
        << "the quote area keeps its share";
    EXPECT_EQ(window->dockPanel()->checkTree(), QStringList());

    // "全选" and "确定" bring it back.
    ASSERT_TRUE(rightClickAt(centreOf(nav->tree())));
    ASSERT_TRUE(waitFor([nav] { return nav->menu()->isVisible(); }));
    whenModal<CDockableConfigDialog>([](CDockableConfigDialog* dialog) {
        click(childWithText<QAbstractButton>(dialog, "全选"));
        waitFor(
            [dialog] {
                for (GK::CCheckBox* box : dialog->checkBoxes())
                    if (!box->isChecked())
                        return false;
                return true;
            },
            3000);
        click(childWithText<QAbstractButton>(dialog, "确定"));
    });
    ASSERT_TRUE(clickAction(nav->menu(), menuAction(nav->menu(), "常显设置")));
    ASSERT_TRUE(waitFor([nav] { return nav->tree()->node(2004) != nullptr; }, 10000));
    EXPECT_TRUE(getUserConfig()->isAlwaysShown(0x1, "dal"));
    EXPECT_EQ(group->tradeType(), ttservice::TRADER_TYPE_STOCK);
    window->close();
}
