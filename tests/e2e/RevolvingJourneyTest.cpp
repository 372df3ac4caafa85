// The portfolio-revolving user works the terminal from the navigation bar with
// the real pointer: panels pop out of the bar, a position fills a free order
// entry, pool stocks open order entries that cascade, commands mark their
// tasks, the clock opens, and the bar's close button quits through the
// orderly shutdown after the question.

#include "e2e/JourneySupport.h"

#include "mainwindow/CNavigationWindow.h"
#include "platform/dialogs/LockDialog.h"
#include "platform/panels/KeyedPanels.h"
#include "platform/panels/OperationPanel.h"
#include "windows/WindowEvents.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>

using namespace TC;
using namespace casement::journey;

namespace {

class RevolvingJourney : public Journey
{
protected:
    void SetUp() override
    {
        Journey::SetUp();
        loadProfile("revolving");
    }

    bool press(CNavigationWindow* bar, int id) { return click(buttonOf<GK::CPushButton>(bar, id)); }

    static CTablePanel* floatingTable(const QString& key, QWidget* main)
    {
        return floatingPanels<CTablePanel>(key, main).value(0);
    }
};

} // namespace

TEST_F(RevolvingJourney, WorkedFromTheNavigationBar)
{
    CMainWindow* main = startTerminal();
    ASSERT_TRUE(main);
    CNavigationWindow* bar = shownNavigationBar();
    ASSERT_TRUE(bar);
    EXPECT_FALSE(main->isVisible()) << "the bar stands in for the main window";
    // Every button and the clock have room of their own on the bar.
    QList<QWidget*> items = bar->leftButtons() + bar->rightButtons();
    items << bar->timeWidget();
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_TRUE(bar->rect().contains(items[i]->geometry())) << i;
        for (int j = i + 1; j < items.size(); ++j)
            EXPECT_FALSE(items[i]->geometry().intersects(items[j]->geometry())) << i << " and " << j;
    }
    screenshot("journey-revolving-bar");

    // Current positions and an order entry pop out of the bar.
    ASSERT_TRUE(press(bar, CNavigationWindow::ID_OPTION_POSITIONS));
    CTablePanel* positions = nullptr;
    ASSERT_TRUE(waitFor(
        [&] { return (positions = floatingTable("pfcurpst", main)) && exposed(positions->window()); }));
    EXPECT_EQ(positions->window()->windowTitle(), "持仓");
    ASSERT_TRUE(press(bar, CNavigationWindow::ID_OPTION_ORDER_ENTRY));
    ASSERT_TRUE(waitFor([&] { return floatingPanels<COperationPanel>("opt", main).size() == 1; }));
    COperationPanel* free = floatingPanels<COperationPanel>("opt", main).front();
    ASSERT_TRUE(waitFor([free] { return exposed(free->window()); }));
    EXPECT_EQ(free->window()->windowTitle(), "下单");
    EXPECT_TRUE(free->getSelectStock().isEmpty());

    // A position goes to the free order entry; again, to the same one: no second entry opens.
    for (int round = 0; round < 2; ++round) {
        const QPoint at = uncoveredRowPoint(positions, 0);
        ASSERT_FALSE(at.isNull());
        ASSERT_TRUE(doubleClickAt(at));
        ASSERT_TRUE(waitFor([free] { return free->getSelectStock() == "600000.SH"; }));
        settle(200);
        EXPECT_EQ(floatingPanels<COperationPanel>("opt", main).size(), 1) << round;
    }
    screenshot("journey-revolving-position");

    // Pool stocks open new order entries, each 30 pixels right of the one before.
    // The positions window goes; the pool pops out where it was.
    positions->window()->close();
    ASSERT_TRUE(press(bar, CNavigationWindow::ID_OPTION_POOL));
    CTablePanel* pool = nullptr;
    ASSERT_TRUE(
        waitFor([&] { return (pool = floatingTable("pfresstock", main)) && exposed(pool->window()); }));
    QList<QPoint> placed;
    for (int round = 0; round < 2; ++round) {
        const QList<COperationPanel*> before = floatingPanels<COperationPanel>("opt", main);
        const QPoint at = uncoveredRowPoint(pool, 0);
        ASSERT_FALSE(at.isNull()) << round;
        ASSERT_TRUE(doubleClickAt(at));
        COperationPanel* added = nullptr;
        ASSERT_TRUE(waitFor([&] {
            for (COperationPanel* entry : floatingPanels<COperationPanel>("opt", main))
                if (!before.contains(entry) && exposed(entry->window()))
                    added = entry;
            return added != nullptr;
        })) << round;
        EXPECT_EQ(added->getSelectStock(), "000001.SZ");
        placed << added->window()->pos();
        // Out of the way, so that the pool's row stays within reach of the next double click (the
        // next entry's place follows the terminal's cascade, not this window).
        const QRect screen = added->window()->screen()->geometry();
        added->window()->move(screen.right() - 40, screen.bottom() - 40);
    }
    EXPECT_EQ(placed[1], placed[0] + QPoint(30, 0));
    screenshot("journey-revolving-cascade");

    // The orders button finds its panel in the main window and brings that up.
    ASSERT_TRUE(press(bar, CNavigationWindow::ID_OPTION_ORDERS));
    ASSERT_TRUE(waitFor([main] { return exposed(main); }));
    auto* orders = shown<CTablePanel>("odr");
    ASSERT_TRUE(orders);
    EXPECT_TRUE(orders->isVisible() && orders->window() == main);
    // Commands and tasks are no panels of this user: nothing holds them.
    EXPECT_EQ(shown<CTablePanel>("cmd"), nullptr);
    EXPECT_EQ(shown<CTablePanel>("ntsk"), nullptr);

    // The clock opens on a double click, once.
    ASSERT_TRUE(doubleClickAt(centreOf(bar->timeWidget())));
    ASSERT_TRUE(waitFor([bar] { return bar->aloneTimeWidget() && exposed(bar->aloneTimeWidget()); }));
    QPointer<CTimeWidget> clock = bar->aloneTimeWidget();
    ASSERT_TRUE(doubleClickAt(centreOf(bar->timeWidget())));
    settle(200);
    EXPECT_EQ(bar->aloneTimeWidget(), clock.data());
    screenshot("journey-revolving-clock");

    // The close button asks; Return on the question quits through the orderly shutdown.
    const QString state = QDir(dataDir()).filePath("users/revolve01/state.json");
    QFile::remove(state);
    QPointer<CNavigationWindow> guard = bar;
    QPointer<QWidget> mainGuard = main;
    CReturnAnswerer answerer; // the question runs its own loop: it is answered from there
    ASSERT_TRUE(press(bar, CNavigationWindow::ID_OPTION_CLOSE));
    ASSERT_TRUE(waitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !guard || !guard->isVisible();
        },
        10000));
    answerer.stop();
    const QStringList asked = answerer.asked();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.front().contains("退出")) << asked.front().toStdString();
    EXPECT_TRUE(QFile::exists(state)) << "the shutdown stores the user state";
    EXPECT_TRUE(!clock || !clock->isVisible());
    EXPECT_TRUE(!mainGuard || !mainGuard->isVisible());
    for (COperationPanel* entry : floatingPanels<COperationPanel>("opt", nullptr))
        EXPECT_FALSE(entry->window()->isVisible());
}

// The bar stays where it stood across a lock of the terminal and a lock of the layout, and the
// first order entry it opens carries no copy number (the hidden group window's own order entry
// is no copy a user sees).
TEST_F(RevolvingJourney, TheBarKeepsItsPlaceAndItsFirstOrderEntryIsUnnumbered)
{
    CMainWindow* main = startTerminal();
    ASSERT_TRUE(main);
    CNavigationWindow* bar = shownNavigationBar();
    ASSERT_TRUE(bar);
    const QRect placed = bar->frameGeometry();

    main->handleEvent(ID_EVENT_LOCK_TERMINAL, 0, 0, {}, nullptr);
    ASSERT_TRUE(waitFor([&] { return main->lockDialog() && exposed(main->lockDialog()); }, 10000));
    ASSERT_TRUE(waitFor([&] { return !bar->isVisible(); }));
    ASSERT_TRUE(main->lockDialog()->tryUnlock("casement-sample"));
    ASSERT_TRUE(waitFor([&] { return exposed(bar); }, 10000));
    settle(600);
    EXPECT_EQ(bar->frameGeometry(), placed) << bar->frameGeometry().y() << " vs " << placed.y();

    for (const int locked : {0, 1}) {
        main->handleEvent(ID_EVENT_LOCK_LAYOUT, 0, locked, {}, nullptr);
        settle(600);
        EXPECT_EQ(bar->frameGeometry(), placed) << locked << ": " << bar->frameGeometry().y();
    }

    COperationPanel* entry = orderEntryFromBar(bar, main);
    ASSERT_TRUE(entry);
    GK::CDockWidget* holder = holderOf(entry);
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->tabBar()->tabText(0), QStringLiteral("日内回转下单"));
    screenshot("revolving-first-order-entry");
}
