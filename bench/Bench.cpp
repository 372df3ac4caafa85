// casement_bench: the terminal's speed figures, each beside a bare Qt baseline
// measured in the same run. Run it through `make bench`, which gives it a
// virtual display of 3200x900 (room for the switch baseline beside the
// terminal's window) and a window manager.
//
//   casement_bench                       all figures, one line each: name, value, limit
//   casement_bench --phase switch --profile FILE --data DIR --out FILE
//   casement_bench --phase tick --profile FILE --data DIR --hidden 0|1
//   casement_bench --phase lapses --profile FILE --data DIR --out FILE
//   casement_bench --phase clicks --profile FILE --data DIR --out FILE
//                                        one in-process phase (the benchmark runs these itself)
//   casement_bench --prepare DIR         only writes the profile and data folder, for running
//                                        a phase by hand under a profiler

#include "Children.h"
#include "Phases.h"
#include "Stats.h"
#include "Terminal.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <functional>
#include <memory>
#include <sched.h>

namespace {

using namespace bench;

// Rounds that count. The loop in measureStartup begins at -1, so eight rounds run and the three
// programs are launched 24 times in all.
constexpr int kStartupRounds = 7;
// Blocks asked of each side. The side asked first changes with every block, so an even number lets
// each side go first equally often, here 500 times.
constexpr int kTickBlocks = 1000;
// Idle use is read only after this pause, so that work left over from the start is not counted.
// The idle measurement takes about 3 + 3 * 5 = 18 seconds after the first paint.
constexpr int kIdleSettleMSec = 3000;
constexpr int kIdleWindows = 3;
constexpr int kIdleWindowMSec = 5000;
// Fresh terminals whose tool-bar clicks are timed, and terminals quit.
constexpr int kClickRounds = 5;
constexpr int kQuitRounds = 7;
// How long a terminal to be quit runs after its first paint: its first-show checks are done.
constexpr int kQuitAfterMSec = 1500;

// One row of the closing table. The limit is the highest value that still passes, since only a
// greater value is listed as missed.
struct Figure
{
    const char* name;
    double value;
    double limit;
};

// runAll fills this by position and every member is a QString, so a changed member order still
// compiles but starts the wrong program or preloads the wrong library.
struct Paths
{
    QString terminal;
    QString bare;
    QString probe;
    QString self;
    QString libraries; // the terminal's shell library, which brings the platform's and the rest
};

// The reason goes to stderr, which leaves stdout to the figures; the returned 1 lets a caller
// report and leave in one statement.
int fail(const QString& why)
{
    std::fprintf(stderr, "casement_bench: %s\n", qPrintable(why));
    return 1;
}

// Flushed at once, because stdout into a pipe or file is buffered in blocks and the line would
// otherwise not show until much later in a long run.
void raw(const char* name, double value)
{
    std::printf("raw %-28s %.4f\n", name, value);
    std::fflush(stdout);
}

// A file that is absent, unreadable or not a JSON object gives an empty object, which runPhase
// takes as a failed phase.
QJsonObject readJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A value that is missing or no array gives an empty list; the size check on the switch times in
// runAll relies on that.
QVector<double> doubles(const QJsonValue& value)
{
    QVector<double> list;
    for (const QJsonValue& v : value.toArray())
        list << v.toDouble();
    return list;
}

// A fresh data folder for each run: a terminal killed after its first paint leaves its lock behind.
class Runs
{
public:
    Runs(QString root, QString prepared) : m_root(std::move(root)), m_prepared(std::move(prepared)) {}
    // The count goes up before the copy is tried, so a folder name is not used twice, even after a
    // failed copy. An empty string means the copy failed.
    QString freshFolder()
    {
        const QString dir = QDir(m_root).filePath(QStringLiteral("run-%1").arg(++m_count));
        return copyDataFolder(m_prepared, dir) ? dir : QString();
    }
    // Named by the current count, so call it after freshFolder: once that has made run-3, this
    // gives run-3.log beside the folder, not inside it.
    QString logFile() const { return QDir(m_root).filePath(QStringLiteral("run-%1.log").arg(m_count)); }

private:
    QString m_root;
    QString m_prepared;
    int m_count = 0;
};

// The three programs a start-up round times.
enum class EStarted
{
    // The order is part of the contract: the values index the ms and mb arrays and the names in
    // measureStartup, and runAll reads the results as 0, 1 and 2.
    Terminal,
    Bare,
    // The bare program with the terminal's libraries loaded and never called: what those
    // libraries and the ones they bring cost a program before it does any work of its own.
    BareWithLibraries,
};
// Must equal the number of values in EStarted, as it sizes the result arrays and bounds the number
// that is cast to the enum.
constexpr int kStartedKinds = 3;

// Starts one program and waits for its first paint. The child is local, so its destructor kills
// and reaps the program on return and the next one does not compete with it.
bool startup(const Paths& paths, const QString& profile, Runs& runs, EStarted started, StartupSample* sample,
             QString* error)
{
    // Taken for the bare programs too, which are not given the folder: the call also moves the
    // count on, and with it the name of the log file.
    const QString data = runs.freshFolder();
    if (data.isEmpty()) {
        *error = QStringLiteral("cannot copy the data folder");
        return false;
    }
    if (started == EStarted::Terminal) {
        TimedChild child(paths.terminal, {"--profile", profile, "--data-dir", data}, paths.probe,
                         QStringLiteral("TC::CMainWindow"), runs.logFile());
        return child.waitFirstPaint(sample, error);
    }
    // LD_PRELOAD accepts a list separated by blanks, so the second form loads the probe and then
    // the terminal's library into the same bare program.
    const QString preload =
        started == EStarted::Bare ? paths.probe : paths.probe + QLatin1Char(' ') + paths.libraries;
    TimedChild child(paths.bare, {}, preload, QStringLiteral("BareMainWindow"), runs.logFile());
    return child.waitFirstPaint(sample, error);
}

// Start-up time and memory of the three programs, in an order that turns every round, after one
// round that warms the caches.
bool measureStartup(const Paths& paths, const QString& profile, Runs& runs, QVector<double> ms[kStartedKinds],
                    QVector<double> mb[kStartedKinds], QString* error)
{
    for (int round = -1; round < kStartupRounds; ++round) {
        for (int step = 0; step < kStartedKinds; ++step) {
            // Adding kStartedKinds keeps the left side of the remainder from going negative in
            // round -1, where step 0 gives (0 - 1 + 3) % 3 = 2. Round 0 runs 0, 1, 2, round 1 runs
            // 1, 2, 0 and round 2 runs 2, 0, 1.
            const int kind = (step + round + kStartedKinds) % kStartedKinds;
            const auto started = static_cast<EStarted>(kind);
            StartupSample sample;
            if (!startup(paths, profile, runs, started, &sample, error)) {
                static const char* const names[] = {"terminal", "bare program",
                                                    "bare program with libraries"};
                *error = QStringLiteral("%1: %2").arg(names[kind], *error);
                return false;
            }
            if (round >= 0) {
                ms[kind] << sample.milliseconds;
                mb[kind] << sample.residentMb;
            }
        }
    }
    return true;
}

// Processor use of the terminal left alone after its start, in per cent of one core.
bool measureIdle(const Paths& paths, const QString& profile, Runs& runs, QVector<double>* percents,
                 QString* error)
{
    const QString data = runs.freshFolder();
    // One process serves all the windows; it is killed when the function returns.
    TimedChild child(paths.terminal, {"--profile", profile, "--data-dir", data}, paths.probe,
                     QStringLiteral("TC::CMainWindow"), runs.logFile());
    StartupSample sample;
    if (!child.waitFirstPaint(&sample, error))
        return false;
    QThread::msleep(kIdleSettleMSec);
    for (int w = 0; w < kIdleWindows; ++w) {
        // Processor time used in the window over the time that really passed, since msleep may
        // sleep longer than asked: 0.05 s used in 5 s is 1 per cent. At 100 clock ticks a second,
        // one tick in a window is already 0.2 per cent.
        const double cpu0 = child.cpuSeconds();
        const long long t0 = monotonicNanoseconds();
        QThread::msleep(kIdleWindowMSec);
        const double cpu = child.cpuSeconds() - cpu0;
        *percents << cpu / (double(monotonicNanoseconds() - t0) / 1e9) * 100.0;
    }
    return true;
}

// From the click on the quit question's "确定" until the real program has ended, with the
// workspace: the preloaded probe closes the main window and clicks the button.
bool measureQuit(const Paths& paths, const QString& profile, Runs& runs, QVector<double>* ms, QString* error)
{
    for (int round = 0; round < kQuitRounds; ++round) {
        const QString data = runs.freshFolder();
        TimedChild child(paths.terminal, {"--profile", profile, "--data-dir", data}, paths.probe,
                         QStringLiteral("TC::CMainWindow"), runs.logFile(),
                         {"CASEMENT_BENCH_PROBE_QUIT=" + QByteArray::number(kQuitAfterMSec)});
        StartupSample sample;
        long long clickNs = 0;
        long long endNs = 0;
        // The order is fixed: the first line in the pipe is the paint report and the second the
        // time of the click, and the exit comes last. The probe's clock and this process's are
        // both CLOCK_MONOTONIC, which is why the difference below is meaningful.
        if (!child.waitFirstPaint(&sample, error) || !child.waitReport(&clickNs, error) ||
            !child.waitExit(&endNs, error))
            return false;
        *ms << double(endNs - clickNs) / 1e6;
    }
    return true;
}

// Runs this same executable again with --phase, so that each phase has a process and a data folder
// of its own, and takes its figures from a JSON file.
bool runPhase(const Paths& paths, const char* phase, const QString& profile, Runs& runs, QJsonObject* result,
              QString* error)
{
    const QString data = runs.freshFolder();
    // Inside the fresh folder, so a result left by an earlier phase cannot be read as this one's.
    const QString out = QDir(data).filePath(QStringLiteral("result.json"));
    const int code =
        runToEnd(paths.self, {"--phase", phase, "--profile", profile, "--data", data, "--out", out});
    *result = readJson(out);
    // Both are checked, because a phase may exit with 0 and still leave no readable result.
    if (code != 0 || result->isEmpty()) {
        *error = QStringLiteral("the %1 phase failed (exit code %2)").arg(phase).arg(code);
        return false;
    }
    return true;
}

// Tick blocks of two terminals, one without and one with the hidden panels, asked in turn on one
// processor: the blocks are a millisecond long, so both see the same load.
bool measureTicks(const Paths& paths, const QString& profile, Runs& runs, QVector<double>* none,
                  QVector<double>* hidden, int* hiddenPanels, QString* error)
{
    // Both terminals are pinned to the processor this process happens to be on now. Should the
    // call fail, its -1 leaves them unpinned, as PipedChild takes a negative number that way.
    const int cpu = sched_getcpu();
    std::unique_ptr<PipedChild> sides[2];
    for (int side = 0; side < 2; ++side) {
        const QString data = runs.freshFolder();
        sides[side] =
            std::make_unique<PipedChild>(paths.self,
                                         QStringList{"--phase", "tick", "--profile", profile, "--data", data,
                                                     "--hidden", QString::number(side)},
                                         cpu);
        QByteArray line;
        // Other lines the terminal prints while starting are skipped. The timeout of readLine
        // holds for each line, not for the whole start.
        do {
            if (!sides[side]->readLine(&line)) {
                *error = QStringLiteral("a tick terminal did not start");
                return false;
            }
        } while (!line.startsWith("ready "));
        // The number follows the six characters of "ready ", so "ready 12" gives 12.
        if (side == 1)
            *hiddenPanels = line.mid(6).toInt();
    }
    for (int block = 0; block < kTickBlocks; ++block) {
        double ms[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            // Block 0 asks side 0 and then side 1, block 1 the other way round. Each answer is
            // read before the next request goes out, so the two sides do not work on blocks at the
            // same time.
            const int side = (block + k) % 2;
            QByteArray line;
            if (!sides[side]->writeLine("block") || !sides[side]->readLine(&line)) {
                *error = QStringLiteral("a tick terminal stopped answering");
                return false;
            }
            ms[side] = line.toDouble();
        }
        *none << ms[0];
        *hidden << ms[1];
    }
    // No answer is read. The PipedChild destructors run right after this, close the pipes and kill
    // a side that has not ended yet.
    for (auto& side : sides)
        side->writeLine("end");
    return true;
}

// Checks the surroundings, runs the measurements one after the other and prints raw lines as they
// come, then judges the figures at the end. The first failed measurement ends the run, so the
// closing table appears complete or not at all.
int runAll(const QString& self)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return fail(QStringLiteral("no display: run it through `make bench`"));
    const QString bin = QFileInfo(self).absolutePath();
    const Paths paths{QDir(bin).filePath("casement"), QDir(bin).filePath("casement_bench_bare"),
                      QDir(bin).filePath("../lib/libcasement_bench_probe.so"), self,
                      QDir(bin).filePath("../lib/libCasement.so")};
    for (const QString& file : {paths.terminal, paths.bare, paths.probe, paths.libraries})
        if (!QFileInfo::exists(file))
            return fail(QStringLiteral("%1 is missing: build the bench target").arg(file));
    // Holds the prepared folder, the copies and the logs, and is deleted with all of them when
    // this function returns, after a failure too.
    QTemporaryDir root(QDir::temp().filePath(QStringLiteral("casement-bench-XXXXXX")));
    if (!root.isValid())
        return fail(QStringLiteral("cannot make a temporary folder"));
    const QString prepared = root.filePath(QStringLiteral("prepared"));
    QString error;
    // Prepared once; each run then gets its own copy of the folder, while the profile path is the
    // same for all.
    const QString profile = prepareDataFolder(prepared, &error);
    if (profile.isEmpty())
        return fail(error);
    Runs runs(root.path(), prepared);

    QVector<double> startupMs[kStartedKinds];
    QVector<double> startupMb[kStartedKinds];
    if (!measureStartup(paths, profile, runs, startupMs, startupMb, &error))
        return fail(error);
    raw("startup_terminal_ms", median(startupMs[0]));
    raw("startup_bare_ms", median(startupMs[1]));
    raw("startup_bare_with_libraries_ms", median(startupMs[2]));
    raw("startup_terminal_rss_mb", median(startupMb[0]));
    raw("startup_bare_rss_mb", median(startupMb[1]));

    QVector<double> idle;
    if (!measureIdle(paths, profile, runs, &idle, &error))
        return fail(QStringLiteral("idle terminal: ") + error);
    raw("idle_cpu_percent_min", *std::min_element(idle.begin(), idle.end()));
    raw("idle_cpu_percent_max", *std::max_element(idle.begin(), idle.end()));

    QJsonObject switches;
    if (!runPhase(paths, "switch", profile, runs, &switches, &error))
        return fail(error);
    const QVector<double> shell = doubles(switches.value("terminal_ms"));
    const QVector<double> bare = doubles(switches.value("bare_ms"));
    // The loop below indexes both lists up to kSwitches, so a short list must stop the run here.
    if (shell.size() != kSwitches || bare.size() != kSwitches)
        return fail(QStringLiteral("the switch phase gave %1 switches").arg(shell.size()));
    // Switch i of the terminal is set against switch i of the bare program. These ratios serve the
    // drift only; switch_ratio divides the two medians.
    QVector<double> ratios;
    for (int i = 0; i < kSwitches; ++i)
        ratios << shell[i] / bare[i];
    // Drift compares the terminal's ratio at the end with its ratio at the start. Ratios of 1.00
    // first and 1.05 last give 1.05, which is within 1.1.
    const double first = median(ratios.mid(0, kDriftWindow));
    const double last = median(ratios.mid(kSwitches - kDriftWindow));
    const double growthMb =
        (switches.value("rss_after_kb").toDouble() - switches.value("rss_before_kb").toDouble()) / 1024.0;
    raw("switch_terminal_ms", median(shell));
    raw("switch_bare_ms", median(bare));
    raw("switch_first100_ratio", first);
    raw("switch_last100_ratio", last);
    raw("switch_rss_before_mb", switches.value("rss_before_kb").toDouble() / 1024.0);
    raw("switch_rss_after_mb", switches.value("rss_after_kb").toDouble() / 1024.0);

    QVector<double> tickNone;
    QVector<double> tickHidden;
    int hiddenPanels = 0;
    if (!measureTicks(paths, profile, runs, &tickNone, &tickHidden, &hiddenPanels, &error))
        return fail(QStringLiteral("ticks: ") + error);
    QVector<double> tickRatios;
    for (int i = 0; i < tickNone.size(); ++i)
        tickRatios << tickHidden[i] / tickNone[i];
    // The blocks are timed in milliseconds, so the factor 1000 gives microseconds for a block.
    raw("tick_none_us", median(tickNone) * 1000);
    raw("tick_hidden_us", median(tickHidden) * 1000);
    raw("tick_block_ratio_median", median(tickRatios));
    raw("tick_hidden_panels", hiddenPanels);

    QJsonObject lapses;
    if (!runPhase(paths, "lapses", profile, runs, &lapses, &error))
        return fail(error);
    const double realTicks = lapses.value("ticks").toDouble();
    // realTicks divides the lapses in the table below, so a run without ticks has to end here.
    if (realTicks < 1)
        return fail(QStringLiteral("the refresh timer never fired"));
    raw("tick_real_count", realTicks);
    raw("tick_lapse_count", lapses.value("lapses").toDouble());

    QVector<double> menuMs[3];
    QVector<double> settingsFirst;
    QVector<double> settingsAgain;
    const char* const menuNames[3] = {"layout", "panel", "settings"};
    // Each round is a new process, because a dialog can be opened for the first time only once in
    // each. The rounds therefore yield one first time apiece, while the repeated openings arrive
    // as lists.
    for (int round = 0; round < kClickRounds; ++round) {
        QJsonObject clicks;
        if (!runPhase(paths, "clicks", profile, runs, &clicks, &error))
            return fail(error);
        for (int m = 0; m < 3; ++m)
            menuMs[m] << doubles(clicks.value(QStringLiteral("%1_menu_ms").arg(menuNames[m])));
        settingsFirst << clicks.value("settings_first_ms").toDouble();
        settingsAgain << doubles(clicks.value("settings_again_ms"));
    }
    // One median for each menu, and menu_ms is the median of these three: 20, 30 and 80 ms give
    // 30. The raw lines show a single slow menu.
    QVector<double> menuMedians;
    for (int m = 0; m < 3; ++m) {
        menuMedians << median(menuMs[m]);
        raw(qPrintable(QStringLiteral("menu_%1_ms").arg(menuNames[m])), menuMedians.last());
    }
    raw("settings_dialog_first_ms", median(settingsFirst));
    raw("settings_dialog_again_ms", median(settingsAgain));

    QVector<double> quitMs;
    if (!measureQuit(paths, profile, runs, &quitMs, &error))
        return fail(QStringLiteral("quit: ") + error);
    raw("quit_min_ms", *std::min_element(quitMs.begin(), quitMs.end()));
    raw("quit_max_ms", *std::max_element(quitMs.begin(), quitMs.end()));
    const double switchPaints = switches.value("main_window_paints").toDouble() / kSwitches;
    raw("switch_main_window_paints", switches.value("main_window_paints").toDouble());

    // Ratios put the terminal over the plain Qt program, so 1 means equal and lower is better. The
    // limits are upper bounds throughout; a negative growth, for example, passes.
    const Figure figures[] = {
        {"switch_ratio", median(shell) / median(bare), 1.05},
        {"switch_paints", switchPaints, 1},
        {"switch_drift", last / first, 1.1},
        {"switch_growth_mb", growthMb, 2},
        {"menu_ms", median(menuMedians), 50},
        {"settings_dialog_ms", median(settingsFirst), 150},
        {"quit_ms", median(quitMs), 500},
        {"startup_ratio", median(startupMs[0]) / median(startupMs[1]), 1.15},
        {"memory_ratio", median(startupMb[0]) / median(startupMb[1]), 1.5},
        {"tick_ratio", median(tickHidden) / median(tickNone), 1.1},
        {"idle_cpu_percent", median(idle), 1},
        {"tick_flag_lapses", lapses.value("lapses").toDouble() / realTicks, 0.03},
    };
    QStringList missed;
    for (const Figure& f : figures) {
        std::printf("%-18s %8.3f %6.2f\n", f.name, f.value, f.limit);
        if (f.value > f.limit)
            missed << QString::fromLatin1(f.name);
    }
    if (missed.isEmpty())
        std::printf("all figures within their limits\n");
    else
        std::printf("over the limit: %s\n", qPrintable(missed.join(", ")));
    // Exit code 0 says that everything was measured, not that the limits were kept; a missed limit
    // shows in the last printed line only.
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Copied before an application object exists, since QApplication removes the options it knows
    // from argc and argv.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The argument after the name, or an empty string when the name is absent or stands last. A
    // closing --phase without a value therefore runs all figures.
    auto option = [&](const char* name) {
        const int at = arguments.indexOf(QString::fromLatin1(name));
        return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : QString();
    };
    const QString phase = option("--phase");
    if (const QString dir = option("--prepare"); !dir.isEmpty()) {
        QCoreApplication app(argc, argv);
        QString error;
        const QString profile = prepareDataFolder(dir, &error);
        if (profile.isEmpty())
            return fail(error);
        std::printf("%s\n", qPrintable(profile));
        return 0;
    }
    if (phase.isEmpty()) {
        // The measuring process shows no window itself, so it needs no QApplication. The object
        // must exist before applicationFilePath can be asked.
        QCoreApplication app(argc, argv);
        return runAll(QCoreApplication::applicationFilePath());
    }
    QApplication app(argc, argv);
    const QString profile = option("--profile");
    const QString data = option("--data");
    const QString out = option("--out");
    if (phase == "switch")
        return runSwitchPhase(profile, data, out);
    // Takes no --out, as its results go back line by line to measureTicks. Any --hidden value but
    // 1, or none, means without the hidden panels.
    if (phase == "tick")
        return runTickPhase(profile, data, option("--hidden") == "1");
    if (phase == "lapses")
        return runLapsePhase(profile, data, option("--out"));
    if (phase == "clicks")
        return runClicksPhase(profile, data, option("--out"));
    return fail(QStringLiteral("unknown phase %1").arg(phase));
}
