#pragma once
// What the terminal journeys share: the real pointer and keyboard (xdotool),
// places asked of the widgets themselves (so no theme or font moves a click),
// screenshots, and a terminal started in this process from a profile.

#include "core/CPanelGroup.h"
#include "core/CUiManager.h"
#include "core/CoreFixture.h"
#include "mainwindow/CMainWindow.h"
#include "platform/dock/DockDrag.h"
#include "platform/panels/TablePanel.h"
#include "platform/services/Environment.h"
#include "platform/services/UserConfig.h"
#include "platform/widgets/UiResource.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QProcess>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <cstdio>
#include <gtest/gtest.h>

namespace casement::journey {

using casement::test::waitFor;

inline bool xdo(const QStringList& args)
{
    return QProcess::execute("xdotool", args) == 0;
}

inline void settle(int ms = 100)
{
    waitFor([] { return false; }, ms);
}

inline bool pointerAt(const QPoint& p)
{
    // A synchronous move to where the pointer already is would wait for a motion that never comes.
    if (QCursor::pos() == p)
        return true;
    if (!xdo({"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())}))
        return false;
    const bool there = waitFor([p] { return (QCursor::pos() - p).manhattanLength() <= 1; }, 3000);
    QCoreApplication::processEvents();
    return there;
}

inline bool clickAt(const QPoint& p)
{
    return pointerAt(p) && xdo({"click", "1"});
}

inline bool doubleClickAt(const QPoint& p)
{
    return pointerAt(p) && xdo({"click", "--repeat", "2", "--delay", "60", "1"});
}

inline QPoint centreOf(QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

inline bool click(QWidget* widget)
{
    return widget && widget->isVisible() && clickAt(centreOf(widget));
}

inline bool key(const QString& keys)
{
    return xdo({"key", "--clearmodifiers", keys});
}

inline void screenshot(const QString& name)
{
    settle(300); // what changed last is painted first
    const QString path = QStringLiteral("/tmp/e2e-%1.png").arg(name);
    QProcess::execute("import", {"-window", "root", path});
    std::printf("screenshot: %s\n", qPrintable(path));
}

// The framework button of an id among the children of `parent`.
template <class Button> Button* buttonOf(QWidget* parent, int id)
{
    for (Button* button : parent->findChildren<Button*>())
        if (button->buttonId() == id)
            return button;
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

// Presses on `from`, moves in steps to `to` with the button held, and releases once the
// dock drag follows the pointer there; true when `landed` holds afterwards.
inline bool dragTab(const QPoint& from, const QPoint& to, const std::function<bool()>& landed)
{
    if (!pointerAt(from) || !xdo({"mousedown", "1"}))
        return false;
    const int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        if (!pointerAt(from + (to - from) * i / steps))
            break;
        if (i == 1 && !waitFor([] { return GK::CDockDrag::isActive(); }, 3000))
            break;
    }
    const bool following =
        waitFor([to] { return GK::CDockDrag::isActive() && GK::CDockDrag::lastPosition() == to; }, 3000);
    xdo({"mouseup", "1"});
    return following && waitFor(landed, 5000);
}

inline bool exposed(QWidget* window)
{
    return window && window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
}

// Answers each new message box with Return, from inside the box's own loop and by the
// keyboard, as a user would; keeps the texts it answered.
class CReturnAnswerer
{
public:
    CReturnAnswerer()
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
        key("Return");
    }

    QTimer m_timer;
    QStringList m_asked;
};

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
        GK::CUiResource::instance()->setTheme(
            TC::getUserConfig()->setting("theme", TC::getConfig()->theme()).toString());
        TC::CUiManager* manager = TC::CUiManager::instance();
        manager->init();
        manager->start();
        casement::test::loginAll();
        return dynamic_cast<TC::CMainWindow*>(manager->mainWindow());
    }

    static TC::CPanelGroup* mainGroup() { return TC::CPanelGroup::getGroup(GK::ID_PANEL_GROUP_MAIN); }

    template <class Panel> static Panel* shown(const char* key)
    {
        return dynamic_cast<Panel*>(mainGroup()->getFirstVisibleWidget(key));
    }
};

} // namespace casement::journey
