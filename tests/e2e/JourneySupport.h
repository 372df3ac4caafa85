#pragma once
// What the terminal journeys share beside the pointer (Pointer.h): places
// asked of the widgets themselves (so no theme or font moves a click), menu
// items and buttons found by their text, and a terminal started in this
// process from a profile.

#include "core/CPanelGroup.h"
#include "core/CUiManager.h"
#include "core/CoreFixture.h"
#include "e2e/Pointer.h"
#include "host/Host.h"
#include "mainwindow/CMainWindow.h"
#include "mainwindow/CNavigationWindow.h"
#include "platform/dock/DockDrag.h"
#include "platform/panels/OperationPanel.h"
#include "platform/panels/TablePanel.h"
#include "platform/services/Environment.h"
#include "platform/services/UserConfig.h"
#include "platform/widgets/UiResource.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <cstdio>
#include <gtest/gtest.h>

namespace casement::journey {

using casement::e2e::clickAt;
using casement::e2e::doubleClickAt;
using casement::e2e::dragTab;
using casement::e2e::key;
using casement::e2e::pointerAt;
using casement::e2e::screenshot;
using casement::e2e::settle;
using casement::e2e::xdo;
using casement::test::waitFor;

inline QPoint centreOf(QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

inline bool click(QWidget* widget)
{
    return widget && widget->isVisible() && clickAt(centreOf(widget));
}

// The framework button of an id among the children of `parent`.
template <class Button> Button* buttonOf(QWidget* parent, int id)
{
    for (Button* button : parent->findChildren<Button*>())
        if (button->buttonId() == id)
            return button;
    return nullptr;
}

// Clicks a menu's item where the menu shows it.
inline bool clickAction(QMenu* menu, QAction* action)
{
    return menu && action && clickAt(menu->mapToGlobal(menu->actionGeometry(action).center()));
}

inline QAction* menuAction(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Clicks `button`, and from inside the menu's own loop notes the items it shows ticked and clicks
// the item `choose` (or closes the menu when `choose` is empty or missing). The ticked items, or
// {"no menu"} when none came up.
inline QStringList tickedItemsThenChoose(QWidget* button, const QString& choose = {})
{
    QStringList ticked{QStringLiteral("no menu")};
    bool done = false;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible() || !menu->windowHandle() || !menu->windowHandle()->isExposed() ||
            done)
            return;
        done = true;
        poll.stop();
        ticked.clear();
        for (QAction* action : menu->actions())
            if (action->isCheckable() && action->isChecked())
                ticked << action->text();
        if (choose.isEmpty() || !clickAction(menu, menuAction(menu, choose)))
            menu->close();
    });
    poll.start();
    if (!click(button) || !waitFor([&] { return done && !QApplication::activePopupWidget(); }, 10000))
        return {QStringLiteral("no menu")};
    settle(200);
    return ticked;
}

template <class T> T* childWithText(QWidget* parent, const QString& text)
{
    for (T* child : parent->findChildren<T*>())
        if (child->text() == text)
            return child;
    return nullptr;
}

// Where a table panel shows a row, in screen coordinates (the first column's cell).
inline QPoint rowPoint(TC::CTablePanel* panel, int row)
{
    auto* view = panel->findChild<QTableView*>();
    if (!view || row < 0 || row >= view->model()->rowCount())
        return {};
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    const QRect r = view->visualRect(index);
    return view->viewport()->mapToGlobal(QPoint(r.left() + qMin(20, r.width() / 2), r.center().y()));
}

// A point of the row that no other shown top-level window covers, whatever their stacking;
// the null point when every cell of it is covered.
inline QPoint uncoveredRowPoint(TC::CTablePanel* panel, int row)
{
    auto* view = panel->findChild<QTableView*>();
    if (!view || row < 0 || row >= view->model()->rowCount())
        return {};
    view->scrollTo(view->model()->index(row, 0));
    QWidget* own = panel->window();
    const QRect viewport(view->viewport()->mapToGlobal(QPoint(0, 0)), view->viewport()->size());
    const int y = view->viewport()->mapToGlobal(view->visualRect(view->model()->index(row, 0)).center()).y();
    for (int x = viewport.left() + 10; x < viewport.right() - 5; x += 10) {
        const QPoint p(x, y);
        bool covered = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != own && w->isVisible() && w->frameGeometry().contains(p))
                covered = true;
        if (!covered && view->indexAt(view->viewport()->mapFromGlobal(p)).row() == row)
            return p;
    }
    return {};
}

// The first shown row whose record's field holds `text`; -1 when none does.
inline int rowWhere(TC::CTablePanel* panel, const char* field, const QString& text)
{
    for (int row = 0; panel && row < panel->rowCount(); ++row)
        if (panel->rowRecord(row).value(field).toString() == text)
            return row;
    return -1;
}

// Where a tree shows an item, in screen coordinates, once the tree holds still.
inline QPoint itemPoint(QTreeWidget* tree, QTreeWidgetItem* item)
{
    if (!tree || !item)
        return {};
    tree->scrollToItem(item);
    auto where = [&] {
        const QRect r = tree->visualItemRect(item);
        return tree->viewport()->mapToGlobal(QPoint(r.left() + qMin(30, r.width() / 2), r.center().y()));
    };
    QPoint at = where();
    for (int i = 0; i < 20; ++i) {
        settle(50);
        const QPoint now = where();
        if (now == at)
            break;
        at = now;
    }
    return at;
}

inline QTreeWidgetItem* findItem(QTreeWidget* tree, const QString& text)
{
    if (!tree)
        return nullptr;
    const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.value(0);
}

// The tab holder a panel sits in, and where its tab is (null point when it sits in none).
inline GK::CDockWidget* holderOf(QWidget* panel)
{
    for (QWidget* w = panel; w; w = w->parentWidget())
        if (auto* holder = qobject_cast<GK::CDockWidget*>(w))
            return holder;
    return nullptr;
}

inline QPoint tabPoint(GK::IDockableWidget* panel)
{
    GK::CDockWidget* holder = panel ? holderOf(panel) : nullptr;
    if (!holder)
        return {};
    for (int i = 0; i < holder->count(); ++i)
        if (holder->widgetAt(i) == panel)
            return holder->tabBar()->mapToGlobal(holder->tabBar()->tabRect(i).center());
    return {};
}

// The window manager's stacking, bottom to top, of the client windows.
inline QList<WId> stacking()
{
    QProcess xprop;
    xprop.start("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
    xprop.waitForFinished(5000);
    QList<WId> ids;
    const QString line = QString::fromLatin1(xprop.readAllStandardOutput());
    for (const QString& part : line.section('#', 1).split(',', Qt::SkipEmptyParts))
        ids << part.trimmed().toULongLong(nullptr, 16);
    return ids;
}

// Whether the window manager stacks `upper` above `lower`. The ids are asked of the native windows:
// a widget's own id stays the old one for a while after a flag change rebuilt its window.
inline bool stackedAbove(QWidget* upper, QWidget* lower)
{
    if (!upper->windowHandle() || !lower->windowHandle())
        return false;
    const WId up = upper->windowHandle()->winId();
    const WId down = lower->windowHandle()->winId();
    const QList<WId> order = stacking();
    return order.contains(up) && order.contains(down) && order.indexOf(up) > order.indexOf(down);
}

inline bool exposed(QWidget* window)
{
    return window && window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
}

// Answers each new message box with Return (or another key), from inside the box's own loop and
// by the keyboard, as a user would; keeps the texts it answered.
class CReturnAnswerer
{
public:
    explicit CReturnAnswerer(QString answerKey = QStringLiteral("Return")) : m_key(std::move(answerKey))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }
    void stop() { m_timer.stop(); }
    QStringList asked() const { return m_asked; }

private:
    void answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !exposed(box) || m_asked.contains(box->text()))
            return;
        m_asked << box->text();
        xdo({"windowactivate", "--sync", QString::number(box->winId())});
        key(m_key);
    }

    QString m_key;
    QTimer m_timer;
    QStringList m_asked;
};

// The shown panels of a key in floating windows of the main group, in no set order.
template <class Panel> QList<Panel*> floatingPanels(const QString& key, QWidget* main)
{
    QList<Panel*> found;
    for (GK::IDockWindow* window : TC::CPanelGroup::getGroup(GK::ID_PANEL_GROUP_MAIN)->windows()) {
        QWidget* widget = window ? window->asWidget() : nullptr;
        if (!widget || widget == main || !widget->isVisible() || !window->dockPanel())
            continue;
        for (GK::IDockableWidget* panel : window->dockPanel()->getDockableWidgets())
            if (auto* typed = dynamic_cast<Panel*>(panel); typed && panel->id() == key)
                found << typed;
    }
    return found;
}

// The terminal of a profile started in this process, as the host starts it.
class Journey : public casement::test::CasementTest
{
protected:
    void TearDown() override
    {
        TC::CUiManager::instance()->stop();
        casement::test::CasementTest::TearDown();
    }

    TC::CMainWindow* startTerminal()
    {
        casement::applyStoredTheme();
        TC::CUiManager* manager = TC::CUiManager::instance();
        manager->init();
        manager->start();
        casement::test::loginAll();
        return dynamic_cast<TC::CMainWindow*>(manager->mainWindow());
    }

    static TC::CPanelGroup* mainGroup() { return TC::CPanelGroup::getGroup(GK::ID_PANEL_GROUP_MAIN); }

    // The navigation bar of a navigation-style user once it is on screen and has raised itself
    // after its first show; null when it never comes.
    static TC::CNavigationWindow* shownNavigationBar()
    {
        TC::CNavigationWindow* bar = nullptr;
        auto find = [&bar] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if ((bar = qobject_cast<TC::CNavigationWindow*>(w)))
                    return exposed(bar);
            return false;
        };
        if (!waitFor(find, 10000))
            return nullptr;
        settle(600);
        return bar;
    }

    // The order entry that the bar's first button opens, once its floating window is on screen;
    // null when it never shows.
    static TC::COperationPanel* orderEntryFromBar(TC::CNavigationWindow* bar, QWidget* main)
    {
        if (!click(buttonOf<GK::CPushButton>(bar, TC::CNavigationWindow::ID_OPTION_ORDER_ENTRY)))
            return nullptr;
        TC::COperationPanel* entry = nullptr;
        const bool shown = waitFor([&] {
            return (entry = floatingPanels<TC::COperationPanel>("opt", main).value(0)) &&
                   exposed(entry->window());
        });
        return shown ? entry : nullptr;
    }

    // A portfolio-revolving user's terminal, started, with the order entry opened from its
    // navigation bar; what did not come is null.
    struct RevolvingStart
    {
        TC::CMainWindow* main = nullptr;
        TC::CNavigationWindow* bar = nullptr;
        TC::COperationPanel* entry = nullptr;
    };
    RevolvingStart startRevolvingWithOrderEntry()
    {
        loadProfile("revolving");
        RevolvingStart started;
        started.main = startTerminal();
        started.bar = started.main ? shownNavigationBar() : nullptr;
        started.entry = started.bar ? orderEntryFromBar(started.bar, started.main) : nullptr;
        return started;
    }

    template <class Panel> static Panel* shown(const char* key)
    {
        return dynamic_cast<Panel*>(mainGroup()->getFirstVisibleWidget(key));
    }
};

} // namespace casement::journey
