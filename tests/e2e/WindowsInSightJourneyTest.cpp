// Windows stay where the user can see them: floating windows stay above the
// main window through a stay-on-top change of the maximised main window, and
// above the main window that a navigation-style user brings up after them.

#include "e2e/JourneySupport.h"

#include "mainwindow/CNavigationWindow.h"
#include "platform/data/SharedConstants.h"
#include "platform/panels/OperationPanel.h"
#include "windows/CMainToolBar.h"
#include "windows/CPanelGroupWindow.h"

#include <QDialog>

#include <functional>

using namespace TC;
using namespace casement::journey;

namespace {

// Adds one lookup to the journey fixture. The tests share a rhythm: act through a real button,
// menu or click, wait until the windows are exposed, let them settle, then compare the stacking
// order or geometry.
class WindowsInSight : public Journey
{
protected:
    // The shown floating windows of the main group.
    static QList<QWidget*> floats(QWidget* main)
    {
        // The group may hold a null entry, a dock window without a widget, or the main window
        // itself. All three are skipped, as is a hidden window, so a count taken from this list
        // covers only what is on show.
        QList<QWidget*> found;
        for (GK::IDockWindow* window : mainGroup()->windows())
            if (QWidget* widget = window ? window->asWidget() : nullptr;
                widget && widget != main && widget->isVisible())
                found << widget;
        return found;
    }
};

} // namespace

// Two floating panels are opened over the maximised main window, then the same menu item is chosen
// twice: the first pass must set the stay-on-top hint and the second must clear it. After each
// pass both panels must still be above.
TEST_F(WindowsInSight, FloatsStayAboveTheMaximisedMainWindowThroughStayOnTop)
{
    CMainWindow* main = startTerminal();
    ASSERT_TRUE(main);
    main->showMaximized();
    ASSERT_TRUE(waitFor([main] { return exposed(main) && main->isMaximized(); }, 10000));
    for (const char* key : {PANEL_KEY_STKKEYMONITOR, PANEL_KEY_GRIDORDER})
        ASSERT_TRUE(mainGroup()->activateWidget(key, true, false)) << key;
    // The size is tested first, so indexing the list is safe while fewer than two windows are up.
    ASSERT_TRUE(waitFor([main] {
        const QList<QWidget*> shown = floats(main);
        return shown.size() == 2 && exposed(shown[0]) && exposed(shown[1]);
    }));
    QWidget* settings = buttonOf<GK::CPushButton>(main->toolBar(), CMainToolBar::BUTTON_SETTINGS_MENU);
    for (bool top : {true, false}) {
        SCOPED_TRACE(top ? "on top" : "no longer on top");
        tickedItemsThenChoose(settings, QStringLiteral("置顶"));
        // QWidget::setWindowFlags() hides a shown widget, so the flag alone would not prove that
        // the main window is back on screen.
        ASSERT_TRUE(waitFor(
            [&] { return exposed(main) && main->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == top; }));
        // waitFor accepts the first moment its condition holds. The pause keeps an order that
        // lasts only briefly during the change from passing.
        settle(400);
        // Listed afresh on each pass, because a float that vanished with the flag change must show
        // up as a wrong count.
        const QList<QWidget*> shown = floats(main);
        EXPECT_EQ(shown.size(), 2);
        for (QWidget* floating : shown) {
            EXPECT_TRUE(waitFor([&] { return exposed(floating) && stackedAbove(floating, main); }))
                << floating->windowTitle().toStdString();
        }
        EXPECT_TRUE(main->isMaximized());
    }
    screenshot("in-sight-stay-on-top");
}

TEST_F(WindowsInSight, TheOrderEntryStaysAboveTheMainWindowThatTheOrdersButtonBringsUp)
{
    const RevolvingStart started = startRevolvingWithOrderEntry();
    ASSERT_TRUE(started.entry);
    CMainWindow* main = started.main;
    CNavigationWindow* bar = started.bar;
    QWidget* entry = started.entry->window();
    EXPECT_EQ(entry->windowTitle(), QStringLiteral("下单"));
    // The main window has to start hidden; otherwise the button would not be what brings it up
    // after the order entry.
    ASSERT_FALSE(main->isVisible());
    ASSERT_TRUE(click(buttonOf<GK::CPushButton>(bar, CNavigationWindow::ID_OPTION_ORDERS)));
    ASSERT_TRUE(waitFor([main] { return exposed(main); }));
    settle(400);
    EXPECT_TRUE(waitFor([&] { return stackedAbove(entry, main); }));
    screenshot("in-sight-revolving-orders");
}

TEST_F(WindowsInSight, ACopiedWindowOpensBesideItsOriginal)
{
    CMainWindow* main = startTerminal();
    ASSERT_TRUE(main);
    ASSERT_TRUE(waitFor([main] { return exposed(main); }, 10000));
    QWidget* settings = buttonOf<GK::CPushButton>(main->toolBar(), CMainToolBar::BUTTON_SETTINGS_MENU);
    tickedItemsThenChoose(settings, QStringLiteral("面板复制"));
    CPanelGroupWindow* copy = nullptr;
    ASSERT_TRUE(waitFor([&] {
        // Takes the main window of a group other than the main one. It stays null until such a
        // group has its window, so the wait goes on until the copy exists and is exposed.
        for (const auto& [id, group] : CPanelGroup::allGroups())
            if (group && id != GK::ID_PANEL_GROUP_MAIN && group->mainWindow())
                copy = group->mainWindow();
        return copy && exposed(copy);
    }));
    settle(300);
    // The copy is shifted by 30 pixels both ways: an original at (100, 80) puts it at (130, 110),
    // with the size unchanged.
    EXPECT_EQ(copy->geometry().topLeft(), main->geometry().topLeft() + QPoint(30, 30));
    EXPECT_EQ(copy->size(), main->size());
    screenshot("in-sight-copy");
    copy->close();
}

// The interface-order and file-order boxes, and the two viewers, each open beside the one before and
// stay above the main window when the user clicks in it.
TEST_F(WindowsInSight, ServiceWindowsOpenBesideEachOtherAndStayAboveTheMainWindow)
{
    CMainWindow* main = startTerminal();
    ASSERT_TRUE(main);
    ASSERT_TRUE(waitFor([main] { return exposed(main); }, 10000));
    settle(300);
    // Finds what an action opened by comparing with the windows visible before it. The QDialog
    // cast leaves out other top-level widgets, such as a popup menu.
    auto newTopLevels = [](const QList<QWidget*>& before) {
        QList<QWidget*> added;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w) && w->isVisible() && qobject_cast<QDialog*>(w))
                added << w;
        return added;
    };
    QWidget* settings = buttonOf<GK::CPushButton>(main->toolBar(), CMainToolBar::BUTTON_SETTINGS_MENU);
    // Each row is a pair of windows that are open together; both are closed before the next row
    // starts.
    const std::function<void()> opens[][2] = {
        {[main] { main->showOrderServiceDialog(2); }, [main] { main->showOrderServiceDialog(1); }},
        {[settings] { tickedItemsThenChoose(settings, QStringLiteral("对象查看器")); },
         [settings] { tickedItemsThenChoose(settings, QStringLiteral("线程查看器")); }},
    };
    for (const auto& pair : opens) {
        QList<QWidget*> shown;
        for (const std::function<void()>& open : pair) {
            // Taken again before each opening, so the first window of the pair counts as old when
            // the second is looked for.
            QList<QWidget*> before;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    before << w;
            // This has to return while the new window stays up, since the wait for it only starts
            // afterwards.
            open();
            QWidget* added = nullptr;
            ASSERT_TRUE(waitFor([&] {
                const QList<QWidget*> now = newTopLevels(before);
                added = now.value(0);
                return added && exposed(added);
            }));
            shown << added;
        }
        settle(300);
        // Only a different corner is required, not a particular offset.
        EXPECT_NE(shown[0]->geometry().topLeft(), shown[1]->geometry().topLeft());
        // A click in the main window, beside both.
        ASSERT_TRUE(clickAt(main->mapToGlobal(QPoint(main->width() - 30, main->height() - 60))));
        settle(400);
        for (QWidget* window : shown)
            EXPECT_TRUE(waitFor([&] { return stackedAbove(window, main); }))
                << window->windowTitle().toStdString();
        screenshot("in-sight-service-windows");
        for (QWidget* window : shown)
            window->close();
    }
}

// "Minimise all" hides the windows and keeps the navigation bar, the one way back; "maximise all"
// brings back what it hid, the main window that the user had brought up included.
TEST_F(WindowsInSight, MinimiseAllKeepsTheBarAndMaximiseAllBringsBackWhatItHid)
{
    const RevolvingStart started = startRevolvingWithOrderEntry();
    ASSERT_TRUE(started.entry);
    CMainWindow* main = started.main;
    CNavigationWindow* bar = started.bar;
    auto press = [bar](int id) { return click(buttonOf<GK::CPushButton>(bar, id)); };
    ASSERT_EQ(floats(main).size(), 1);
    // The guarded pointer turns null if the window is deleted, so the checks below fail cleanly
    // instead of touching a dead widget.
    QPointer<QWidget> entry = started.entry->window();
    ASSERT_TRUE(press(CNavigationWindow::ID_OPTION_ORDERS));
    ASSERT_TRUE(waitFor([main] { return exposed(main); }));

    ASSERT_TRUE(press(CNavigationWindow::ID_OPTION_MIN));
    // Qt counts a minimised window as visible, so this holds only once both windows are really
    // hidden.
    ASSERT_TRUE(waitFor([&] { return !main->isVisible() && entry && !entry->isVisible(); }));
    settle(400);
    // Checked after the pause, so that a bar hidden slightly later than the others is caught too.
    EXPECT_TRUE(exposed(bar) && !bar->isMinimized());
    screenshot("in-sight-minimise-all");

    ASSERT_TRUE(press(CNavigationWindow::ID_OPTION_MAX));
    // The same two objects must reappear; an order entry destroyed and built anew would leave the
    // pointer null and fail here.
    EXPECT_TRUE(waitFor([&] { return exposed(main) && entry && exposed(entry); }));
    screenshot("in-sight-maximise-all");
}
