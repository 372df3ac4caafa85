/*
 * Measures a terminal started in this process in four ways: trade-type switches beside a bare
 * baseline, clicks until a window opens, the cost of refresh ticks on a clock set by hand, and
 * idle ticks that reach a front panel without their flag or not at all. Each run function starts
 * its own terminal, lets it settle, measures, and returns 0 or, through fail(), 1. A switch ends
 * when PaintWatch has seen the front tables paint; a click ends in a zero timer that OpenWatch
 * starts from the paint. Three runs write JSON to a file, while the tick run answers requests over
 * standard input and output.
 */
#include "Phases.h"

#include "Children.h"
#include "Stats.h"
#include "Terminal.h"

#include "core/CUiManager.h"
#include "platform/dialogs/SettingsDialog.h"
#include "platform/dock/Dock.h"
#include "platform/panels/TradeDockableWidget.h"
#include "platform/utils/Clock.h"
#include "windows/CMainToolBar.h"
#include "windows/CPanelGroupWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace bench {

namespace {

// The loop in runSwitchPhase() starts at minus this number; switches with a negative index are
// checked like the others but not recorded.
constexpr int kWarmUpSwitches = 20;
constexpr int kSettleMSec = 500;
// One block is 200 samples of 8 ticks, so 1600 ticks or 400 seconds of clock time.
constexpr int kTickSamples = 200;
// Ticks per sample: one whole cycle of the 2 s flag, so every sample carries the same flags.
constexpr int kTicksPerSample = 8;
constexpr double kTickSeconds = 0.25;

// Returns the exit code of a failed phase, so a caller can report and leave in one statement.
int fail(const QString& why)
{
    std::fprintf(stderr, "casement_bench: %s\n", qPrintable(why));
    return 1;
}

// Replaces an existing file; a failed open or a write of no bytes gives false.
bool writeJson(const QString& path, const QJsonObject& object)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(object).toJson()) > 0;
}

// Every phase measures a terminal that has started in this process and settled.
bool startSettled(InProcessTerminal& terminal, const QString& profile, const QString& dataDir,
                  QString* problem)
{
    if (!terminal.start(profile, dataDir, problem))
        return false;
    settle(kSettleMSec);
    return true;
}

QJsonArray toJson(const QVector<double>& values)
{
    QJsonArray array;
    for (double v : values)
        array.append(v);
    return array;
}

double elapsedMSec(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The switch of one side: from the trigger until every table in front has painted.
class Side
{
public:
    // The watch is shared by both sides and held by reference, so it has to outlive them. Both
    // callbacks are given a trade type, not a page index.
    Side(PaintWatch& watch, std::function<void(int)> trigger, std::function<QWidget*(int)> area)
        : m_watch(watch), m_trigger(std::move(trigger)), m_area(std::move(area))
    {}

    // Shows `type` once, untimed, and learns which tables it puts in front.
    bool learn(int type, QString* problem)
    {
        m_trigger(type);
        settle(kSettleMSec);
        // An empty list marks a failure, with the reason in `problem`; timed() later compares with
        // the list stored here.
        m_fronts[type] = frontTables(m_area(type), problem);
        return !m_fronts[type].isEmpty();
    }

    // Milliseconds to `type` painted; negative when it never painted or showed other tables.
    double timed(int type, QString* problem)
    {
        // Set before the trigger, because a paint that happens while the trigger runs must count
        // too.
        m_watch.expect(m_fronts.value(type));
        QElapsedTimer timer;
        timer.start();
        m_trigger(type);
        const bool painted = m_watch.waitPainted();
        // Read before the tables are looked up, so that the check below adds nothing to the
        // figure.
        const double ms = elapsedMSec(timer);
        if (!painted) {
            *problem = QStringLiteral("a switch that never painted");
            return -1;
        }
        if (frontTables(m_area(type), problem) != m_fronts.value(type)) {
            // frontTables() gives its own reason when the layout has the wrong shape; the right
            // shape with other tables in front leaves `problem` empty.
            if (problem->isEmpty())
                *problem = QStringLiteral("a switch that showed other tables than before");
            return -1;
        }
        return ms;
    }

private:
    PaintWatch& m_watch;
    std::function<void(int)> m_trigger;
    std::function<QWidget*(int)> m_area;
    QMap<int, QList<QWidget*>> m_fronts;
};

// Counts the paint events one widget receives.
class PaintCount : public QObject
{
public:
    // The filter sits on this widget alone, so paints of its child widgets are not counted.
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_count;
        return false;
    }

private:
    int m_count = 0;
};

// Times a click until the window it opens has painted, as the start-up probe times a first paint:
// the paint that reached the window has been flushed and the event loop is back (a zero timer
// started in that paint). Then closes the window again.
class OpenWatch : public QObject
{
public:
    OpenWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~OpenWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

    // Milliseconds from the click on `button` until a window that `opened` accepts has painted;
    // negative when none painted in time.
    double click(QWidget* button, std::function<bool(QWidget*)> opened)
    {
        // All of this is set before the click, since a menu with its own event loop can paint, be
        // timed and be closed before mouseClick() returns. A negative m_ms means that no result
        // has come yet.
        m_opened = std::move(opened);
        m_ms = -1;
        m_armed = true;
        m_timer.start();
        // A menu that runs its own loop is closed from inside it, so the click returns.
        QTest::mouseClick(button, Qt::LeftButton);
        QElapsedTimer waited;
        waited.start();
        // For a window that opens without a loop of its own. The 2 ms timer ends each wait, so the
        // timeout is tested even when no other event comes.
        while (m_ms < 0 && waited.elapsed() < kOpenTimeoutMSec) {
            QTimer wake;
            wake.start(2);
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        // The watch is still armed after a timeout; a paint that comes late must not be taken for
        // this click.
        m_armed = false;
        // What the close leaves pending is not the next click's.
        settle(kBetweenClicksMSec);
        return m_ms;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_armed || event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (!m_opened(window))
            return false;
        // One timer per click: later paints of the same window are ignored.
        m_armed = false;
        // The window may be gone when the timer fires, hence the guarded pointer. The time is read
        // before close(), which is not part of the opening.
        QTimer::singleShot(0, this, [this, shown = QPointer<QWidget>(window)] {
            m_ms = elapsedMSec(m_timer);
            if (shown)
                shown->close();
        });
        return false;
    }

private:
    static constexpr int kOpenTimeoutMSec = 5000;
    static constexpr int kBetweenClicksMSec = 60;
    std::function<bool(QWidget*)> m_opened;
    QElapsedTimer m_timer;
    double m_ms = -1;
    bool m_armed = false;
};

// Hidden buttons with the id are passed over. No tool bar and no match both give nullptr.
QWidget* toolBarButton(TC::CPanelGroupWindow* window, int id)
{
    if (!window->toolBar())
        return nullptr;
    for (auto* button : window->toolBar()->findChildren<GK::CPushButton*>())
        if (button->buttonId() == id && button->isVisible())
            return button;
    return nullptr;
}

// Mean milliseconds of one tick over each sample of `kTicksPerSample` ticks.
QVector<double> tickSamples(double& fakeNow)
{
    // Calls the refresh slot directly under a clock that is moved by hand, so no time is spent
    // waiting for the real timer.
    TC::CUiManager* manager = TC::CUiManager::instance();
    utils::CClock::set(fakeNow);
    QVector<double> samples;
    for (int s = 0; s < kTickSamples; ++s) {
        QElapsedTimer timer;
        timer.start();
        for (int t = 0; t < kTicksPerSample; ++t) {
            utils::CClock::advance(kTickSeconds);
            manager->slotTimeout();
        }
        samples << elapsedMSec(timer) / kTicksPerSample;
    }
    // Read before the reset, so that the next block goes on where this one ended and its ticks do
    // not see an earlier time.
    fakeNow = utils::clock();
    utils::CClock::reset();
    return samples;
}

} // namespace

// Alternates between futures and stocks and times each switch on the terminal and on the bare
// swap, one after the other in the same event loop and with the same watch. A single switch that
// fails on either side ends the phase with no file written.
int runSwitchPhase(const QString& profile, const QString& dataDir, const QString& out)
{
    InProcessTerminal terminal;
    QString problem;
    if (!startSettled(terminal, profile, dataDir, &problem))
        return fail(problem);
    PaintWatch watch;
    // The terminal shows both trade types in one dock area, so the area callback ignores its
    // argument; the baseline has a page for each type.
    Side shell(
        watch, [&](int type) { terminal.clickTradeType(type); },
        [&](int) { return dockArea(terminal.window()); });
    // As large as the terminal's dock area, so both sides have the same space to paint.
    BareSwap bare(dockArea(terminal.window())->size());
    settle(kSettleMSec);
    if (!bare.besideTerminal(terminal.window()))
        return fail(QStringLiteral("the display cannot show the baseline beside the terminal"));
    Side baseline(
        watch, [&](int type) { bare.show(type == kTypeStock ? 0 : 1); },
        [&](int type) { return bare.page(type == kTypeStock ? 0 : 1); });
    // Stocks come last, so the first timed switch, to futures, is a real change on both sides. A
    // switch to the type already shown might paint nothing and run into the timeout.
    for (int type : {kTypeFuture, kTypeStock}) {
        if (!shell.learn(type, &problem))
            return fail(QStringLiteral("the terminal's workspace: ") + problem);
        if (!baseline.learn(type, &problem))
            return fail(QStringLiteral("the baseline's workspace: ") + problem);
    }

    QVector<double> shellMs;
    QVector<double> bareMs;
    long rssBefore = 0;
    PaintCount mainPaints(terminal.window());
    int paintsBefore = 0;
    for (int i = -kWarmUpSwitches; i < kSwitches; ++i) {
        // Memory and paints are counted from here, so what the warm-up allocates or paints is not
        // in the figures.
        if (i == 0) {
            rssBefore = residentKilobytes();
            paintsBefore = mainPaints.count();
        }
        // The offset keeps the remainder from going negative: i = -20 gives futures, -19 stocks, 0
        // futures again.
        const int type = (i + kWarmUpSwitches) % 2 == 0 ? kTypeFuture : kTypeStock;
        // Which side goes first changes every second switch, so neither always follows the other.
        double s = 0;
        double b = 0;
        // Switches 0 and 1 start with the terminal, 2 and 3 with the baseline, so each order meets
        // both trade types.
        if ((i / 2) % 2 == 0) {
            s = shell.timed(type, &problem);
            b = baseline.timed(type, &problem);
        } else {
            b = baseline.timed(type, &problem);
            s = shell.timed(type, &problem);
        }
        if (s < 0 || b < 0)
            return fail(QStringLiteral("switch %1: %2").arg(i).arg(problem));
        if (i >= 0) {
            shellMs << s;
            bareMs << b;
        }
    }
    const long rssAfter = residentKilobytes();
    const QJsonObject result{{"terminal_ms", toJson(shellMs)},
                             {"bare_ms", toJson(bareMs)},
                             {"rss_before_kb", double(rssBefore)},
                             {"rss_after_kb", double(rssAfter)},
                             {"main_window_paints", mainPaints.count() - paintsBefore}};
    return writeJson(out, result) ? 0 : fail(QStringLiteral("cannot write ") + out);
}

// One OpenWatch serves all the clicks, each with a test that tells which window ends the timing.
int runClicksPhase(const QString& profile, const QString& dataDir, const QString& out)
{
    InProcessTerminal terminal;
    QString problem;
    if (!startSettled(terminal, profile, dataDir, &problem))
        return fail(problem);
    using Bar = TC::CMainToolBar;
    // `name` appears in messages and in the JSON keys, such as layout_menu_ms.
    const struct
    {
        const char* name;
        int button;
    } menus[] = {
        {"layout", Bar::BUTTON_LAYOUT}, {"panel", Bar::BUTTON_VIEW}, {"settings", Bar::BUTTON_SETTINGS_MENU}};
    for (const auto& menu : menus)
        if (!toolBarButton(terminal.window(), menu.button))
            return fail(QStringLiteral("the tool bar has no %1 menu button").arg(menu.name));
    QWidget* settingsButton = toolBarButton(terminal.window(), Bar::BUTTON_SETTINGS);
    // isSettings compares windows with this instance; without one no window could match and the
    // click would wait for its timeout.
    if (!settingsButton || !TC::CSettingDialogNew::instance())
        return fail(QStringLiteral("no settings button or no settings dialog"));
    const auto isSettings = [](QWidget* w) { return w == TC::CSettingDialogNew::instance(); };
    const auto isMenu = [](QWidget* w) { return qobject_cast<QMenu*>(w) != nullptr; };

    OpenWatch watch;
    QJsonObject result;
    const double first = watch.click(settingsButton, isSettings);
    if (first < 0)
        return fail(QStringLiteral("the settings dialog never painted"));
    result.insert("settings_first_ms", first);
    QVector<double> times[3];
    // The menus take turns within a round, so a slow stretch of the machine falls on all three and
    // not on one.
    for (int round = 0; round < kMenuClicks; ++round)
        for (int m = 0; m < 3; ++m) {
            const double ms = watch.click(toolBarButton(terminal.window(), menus[m].button), isMenu);
            if (ms < 0)
                return fail(QStringLiteral("the %1 menu never painted").arg(menus[m].name));
            times[m] << ms;
        }
    for (int m = 0; m < 3; ++m)
        result.insert(QStringLiteral("%1_menu_ms").arg(menus[m].name), toJson(times[m]));
    QVector<double> again;
    for (int round = 0; round < kMenuClicks; ++round) {
        const double ms = watch.click(settingsButton, isSettings);
        if (ms < 0)
            return fail(QStringLiteral("the settings dialog never painted again"));
        again << ms;
    }
    result.insert("settings_again_ms", toJson(again));
    return writeJson(out, result) ? 0 : fail(QStringLiteral("cannot write ") + out);
}

int runTickPhase(const QString& profile, const QString& dataDir, bool hidden)
{
    InProcessTerminal terminal;
    QString problem;
    if (!startSettled(terminal, profile, dataDir, &problem))
        return fail(problem);
    // Both kinds of run must start without hidden panels, else the run without them would measure
    // the wrong state.
    if (const int early = terminal.panelsInHiddenTradeTypes(); early != 0)
        return fail(QStringLiteral("%1 panels in hidden trade types before any was visited").arg(early));
    if (hidden) {
        // A visit makes the terminal create the panels of that type, which stay in its table after
        // the switch away; the count below confirms it.
        for (int type : hiddenTradeTypes()) {
            terminal.clickTradeType(type);
            settle(kSettleMSec / 10);
        }
        // Back to the type that the prepared layout starts with, so both kinds of run have the
        // same panels in front. The count leaves out the type in front, so it is taken only after
        // this.
        terminal.clickTradeType(kTypeStock);
        settle(kSettleMSec);
        if (terminal.panelsInHiddenTradeTypes() < kHiddenPanels)
            return fail(QStringLiteral("only %1 panels in hidden trade types")
                            .arg(terminal.panelsInHiddenTradeTypes()));
    }
    // Tells the reader that start-up is over and how many hidden panels there are. The flush is
    // needed here and after each answer, since output to a pipe is buffered while the reader waits
    // for it.
    std::printf("ready %d\n", terminal.panelsInHiddenTradeTypes());
    std::fflush(stdout);
    // Far enough ahead of the real clock that every flag is due on the first tick.
    double fakeNow = utils::clock() + 3600;
    char request[64];
    // Only the first five characters count, so the newline that fgets() keeps does no harm;
    // another line or the end of input ends the loop.
    while (std::fgets(request, sizeof request, stdin) && qstrncmp(request, "block", 5) == 0) {
        std::printf("%.9f\n", median(tickSamples(fakeNow)));
        std::fflush(stdout);
    }
    return 0;
}

int runLapsePhase(const QString& profile, const QString& dataDir, const QString& out)
{
    InProcessTerminal terminal;
    QString problem;
    if (!startSettled(terminal, profile, dataDir, &problem))
        return fail(problem);
    // A panel in front: it hears of every tick that carries a flag.
    TC::ITradeDockableWidget* probe = nullptr;
    if (GK::CDockPanel* dock = terminal.window()->dockPanel())
        for (GK::IDockableWidget* panel : dock->getDockableWidgets())
            if ((probe = dynamic_cast<TC::ITradeDockableWidget*>(panel)))
                break;
    // Found by its traits, an active timer below the manager with a 250 ms interval; the ticks
    // counted below are this timer's.
    QTimer* tick = nullptr;
    for (QTimer* timer : TC::CUiManager::instance()->findChildren<QTimer*>())
        if (timer->isActive() && timer->interval() == 250)
            tick = timer;
    if (!probe || !tick)
        return fail(QStringLiteral("no panel in front or no refresh timer"));
    int ticks = 0;
    int lapses = 0;
    // Connected after the manager's own slot, so it runs once the tick has reached the panels.
    QObject::connect(tick, &QTimer::timeout, [&, seen = probe->timerCount()]() mutable {
        // An unchanged timerCount() means that the tick did not reach the panel. That, or a tick
        // without the 250 ms flag, is one lapse; `seen` moves on so that each tick is judged by
        // itself.
        ++ticks;
        const bool heard = probe->timerCount() != seen;
        seen = probe->timerCount();
        if (!heard || !probe->lastTimerFlags().testFlag(TC::TIMER_UPDATE_EVERY_250MS))
            ++lapses;
    });
    // Left alone: the event loop wakes only for what the terminal itself asks.
    QEventLoop idle;
    // 40 seconds at 250 ms make about 160 ticks.
    QTimer::singleShot(kLapseSeconds * 1000, Qt::PreciseTimer, &idle, &QEventLoop::quit);
    idle.exec();
    const QJsonObject result{{"ticks", ticks}, {"lapses", lapses}};
    return writeJson(out, result) ? 0 : fail(QStringLiteral("cannot write ") + out);
}

} // namespace bench
