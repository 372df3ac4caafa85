// The real executable on a virtual display: it starts, shows the main window,
// refuses a second start on its data folder, and ends cleanly on SIGTERM with
// the user state saved.

#include "e2e/Pointer.h"
#include "e2e/WindowSearch.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QTime>

#include <csignal>
#include <functional>
#include <gtest/gtest.h>

using casement::e2e::kLockTitle;
using casement::e2e::kMainTitle;
using casement::e2e::kProductTitle;
using casement::e2e::kProgram;
using casement::e2e::xdo;

namespace {

// Asks the display, not a process: a visible window whose title matches counts, whichever terminal
// owns it. A check made after one terminal ends therefore says something about that terminal only
// while no other one is up.
bool mainWindowShown()
{
    return !casement::e2e::visibleWindows("Casement").isEmpty();
}

// The sample trader with some settings changed, written as a profile file in `dir`.
QString writeTraderProfile(const QTemporaryDir& dir, const QString& name,
                           const std::function<void(QJsonObject& settings)>& edit)
{
    QFile source(":/profiles/trader.json");
    if (!source.open(QIODevice::ReadOnly))
        return {};
    QJsonObject root = QJsonDocument::fromJson(source.readAll()).object();
    QJsonObject settings = root.value("settings").toObject();
    edit(settings);
    // toObject() gave a copy, so the edited settings take effect only once they are put back into
    // the root.
    root.insert("settings", settings);
    const QString path = QDir(dir.path()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(root).toJson()) <= 0)
        return {};
    // The file closes as it goes out of scope, which flushes what is still buffered. The terminal
    // must therefore be started after this returns, not from inside. An empty path means the
    // sample could not be read or the copy not written, and callers assert on it before starting
    // anything.
    return path;
}

} // namespace

TEST(TerminalRun, StartsShowsRefusesASecondStartAndQuitsOnTerm)
{
    // Declared before the processes so that it is destroyed after them: when an assertion returns
    // early, the QProcess destructor first kills the terminal and waits for it, and only then does
    // its data folder go.
    QTemporaryDir dir;
    QProcess terminal;
    terminal.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    terminal.start(kProgram, {"--data-dir", dir.path()});
    ASSERT_TRUE(terminal.waitForStarted(5000));
    // The second start has to wait for this: with the window up, the first terminal is past its
    // start-up, so the refusal cannot be a race between two starting processes.
    ASSERT_TRUE(casement::test::waitFor(mainWindowShown, 20000));

    QProcess second;
    // Its channels are not forwarded, unlike the first terminal's error channel, because the
    // refusal on stderr is read back below.
    second.start(kProgram, {"--data-dir", dir.path()});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_NE(second.exitCode(), 0);
    // Trimming drops the final newline, so a count of 0 means the refusal takes no more than one
    // line; a message of two lines would count 1.
    EXPECT_EQ(second.readAllStandardError().trimmed().count('\n'), 0);

    ::kill(pid_t(terminal.processId()), SIGTERM);
    ASSERT_TRUE(terminal.waitForFinished(15000));
    EXPECT_EQ(terminal.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(terminal.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath("users/trader01/state.json")));
    // The process has been waited for by now, so a window found here would be one it left on the
    // display or one of another terminal.
    EXPECT_FALSE(mainWindowShown());
}

namespace {

// The pid written in the data folder's login lock: the terminal that holds it.
qint64 lockOwner(const QString& dataDir)
{
    // Gives 0 when the file is not there or its first line is not a number. No terminal has pid 0,
    // so callers can poll through the moment between two owners and treat 0 as "nobody yet".
    QFile lock(QDir(dataDir).filePath("casement.lock"));
    if (!lock.open(QIODevice::ReadOnly))
        return 0;
    return lock.readLine().trimmed().toLongLong();
}

bool processAlive(qint64 pid)
{
    // Signal 0 delivers nothing and only reports whether the pid can be signalled. The guard
    // matters because kill() with 0 addresses the caller's whole process group, which would always
    // look alive. An ended child that was not yet waited for still answers too, so the tests use
    // this for the relaunched process and waitForFinished for those they started themselves.
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

} // namespace

TEST(TerminalRun, ScheduledRestartBringsUpOneNewProcessWithTheSameProfileAndData)
{
    QTemporaryDir dir;
    const QString profile = writeTraderProfile(dir, "restart-profile.json", [](QJsonObject& settings) {
        settings.insert("autoRestart", true);
        // The time is taken from the clock while the profile is written, before the terminal
        // starts: at 10:15:58 the entry is "101602". The four seconds thus include the start-up.
        settings.insert("restartTimes", QJsonArray{QTime::currentTime().addSecs(4).toString("HHmmss")});
    });
    ASSERT_FALSE(profile.isEmpty());

    QProcess terminal;
    terminal.setProcessChannelMode(QProcess::ForwardedChannels);
    terminal.start(kProgram, {"--profile", profile, "--data-dir", dir.path()});
    ASSERT_TRUE(terminal.waitForStarted(5000));
    ASSERT_TRUE(casement::test::waitFor(mainWindowShown, 20000));
    // Kept now because processId() gives 0 once the process has ended, and the pid is needed below
    // to tell the new lock owner from the old one.
    const qint64 first = terminal.processId();

    // The count-down restarts on its own; the first process ends with 0.
    ASSERT_TRUE(terminal.waitForFinished(60000));
    EXPECT_EQ(terminal.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(terminal.exitCode(), 0);
    qint64 second = 0;
    ASSERT_TRUE(casement::test::waitFor(
        [&] {
            second = lockOwner(dir.path());
            // Three things can be read here before the new terminal has the lock: nothing (0), the
            // first process's pid, or a pid that no longer runs. Each is ruled out, so `second` is
            // a live process other than the first.
            return second != 0 && second != first && processAlive(second);
        },
        20000));
    // The first process has ended, so the window that matches now belongs to the relaunched one.
    ASSERT_TRUE(casement::test::waitFor(mainWindowShown, 20000));
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath("users/trader01/state.json")));

    ::kill(pid_t(second), SIGTERM);
    // The test did not start this process itself and has no QProcess for it, so it can only watch
    // the pid disappear; there is no exit code to check.
    EXPECT_TRUE(casement::test::waitFor([&] { return !processAlive(second); }, 15000));
    EXPECT_FALSE(mainWindowShown());
}

TEST(TerminalRun, QuitByClosingAfterTheQuestionAndFindTheWindowAsItWas)
{
    QTemporaryDir dir;
    QProcess terminal;
    terminal.setProcessChannelMode(QProcess::ForwardedChannels);
    terminal.start(kProgram, {"--data-dir", dir.path()});
    ASSERT_TRUE(terminal.waitForStarted(5000));
    QString id;
    // The condition also stores the id, so after the wait `id` names the window that ended it.
    ASSERT_TRUE(casement::test::waitFor(
        [&] { return !(id = casement::e2e::firstVisibleWindow(kMainTitle)).isEmpty(); }, 20000));
    ASSERT_TRUE(xdo({"windowsize", "--sync", id, "1180", "720"}));
    ASSERT_TRUE(xdo({"windowmove", "--sync", id, "70", "60"}));
    // A condition that never holds turns waitFor into a plain pause of the given length, here for
    // the window manager to finish placing the window before its geometry is taken as the
    // reference.
    casement::test::waitFor([] { return false; }, 500);
    // The size is checked against the request, but the position is only kept for the comparison
    // after the second start. Both readings come from the same function, so a constant offset
    // added by the window frame cancels out.
    const QRect arranged = casement::e2e::windowGeometry(id);
    EXPECT_EQ(arranged.size(), QSize(1180, 720));

    // Closing asks; Esc answers Cancel and the terminal stays.
    ASSERT_TRUE(xdo({"windowactivate", "--sync", id}));
    ASSERT_TRUE(xdo({"key", "alt+F4"}));
    ASSERT_TRUE(casement::test::waitFor(
        [] { return !casement::e2e::firstVisibleWindow(kProductTitle).isEmpty(); }, 10000));
    ASSERT_TRUE(xdo({"key", "Escape"}));
    EXPECT_TRUE(casement::test::waitFor(
        [] { return casement::e2e::firstVisibleWindow(kProductTitle).isEmpty(); }, 10000));
    // False is the wanted answer: the process was still running after a full second, so the
    // cancelled question did not end it late.
    EXPECT_FALSE(terminal.waitForFinished(1000));

    ASSERT_TRUE(xdo({"windowactivate", "--sync", id}));
    ASSERT_TRUE(xdo({"key", "alt+F4"}));
    ASSERT_TRUE(casement::test::waitFor(
        [] { return !casement::e2e::firstVisibleWindow(kProductTitle).isEmpty(); }, 10000));
    ASSERT_TRUE(xdo({"key", "Return"}));
    ASSERT_TRUE(terminal.waitForFinished(15000));
    EXPECT_EQ(terminal.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(terminal.exitCode(), 0);

    QProcess again;
    again.setProcessChannelMode(QProcess::ForwardedChannels);
    // The same data folder with no profile given, as in the first run, so the arranged geometry
    // can only come from what the first run saved.
    again.start(kProgram, {"--data-dir", dir.path()});
    ASSERT_TRUE(again.waitForStarted(5000));
    ASSERT_TRUE(casement::test::waitFor(
        [&] { return !(id = casement::e2e::firstVisibleWindow(kMainTitle)).isEmpty(); }, 20000));
    casement::test::waitFor([] { return false; }, 500);
    EXPECT_EQ(casement::e2e::windowGeometry(id), arranged);
    ::kill(pid_t(again.processId()), SIGTERM);
    ASSERT_TRUE(again.waitForFinished(15000));
    EXPECT_EQ(again.exitCode(), 0);
}

TEST(TerminalRun, IdleLockHidesTheTerminalUntilThePasswordIsTyped)
{
    QTemporaryDir dir;
    const QString profile = writeTraderProfile(dir, "lock-profile.json", [](QJsonObject& settings) {
        settings.insert("autoLock", true);
        settings.insert("autoLockSeconds", 3);
    });
    ASSERT_FALSE(profile.isEmpty());

    QProcess terminal;
    terminal.setProcessChannelMode(QProcess::ForwardedChannels);
    terminal.start(kProgram, {"--profile", profile, "--data-dir", dir.path()});
    ASSERT_TRUE(terminal.waitForStarted(5000));
    ASSERT_TRUE(casement::test::waitFor(
        [] { return !casement::e2e::firstVisibleWindow(kMainTitle).isEmpty(); }, 20000));
    // Nothing is sent to the terminal after it shows, so its three idle seconds run out by
    // themselves. Input added before this wait could put the lock off.
    ASSERT_TRUE(casement::test::waitFor(
        [] { return !casement::e2e::firstVisibleWindow(kLockTitle).isEmpty(); }, 20000));
    EXPECT_TRUE(casement::e2e::firstVisibleWindow(kMainTitle).isEmpty())
        << "the main window is hidden while locked";
    if (!qEnvironmentVariableIsEmpty("CASEMENT_SHOTS"))
        QProcess::execute("import",
                          {"-window", "root", qEnvironmentVariable("CASEMENT_SHOTS") + "/locked.png"});

    // The lock is searched for again rather than remembered from the wait, whose condition keeps
    // no id.
    const QString lock = casement::e2e::firstVisibleWindow(kLockTitle);
    ASSERT_TRUE(xdo({"windowactivate", "--sync", lock}));
    ASSERT_TRUE(xdo({"key", "Escape"}));
    ASSERT_TRUE(xdo({"type", "wrong-password"}));
    ASSERT_TRUE(xdo({"key", "Return"}));
    // A wrong unlock would need a moment to show, so the check waits before it looks; asked at
    // once, it would pass even if the lock were about to close.
    casement::test::waitFor([] { return false; }, 800);
    EXPECT_FALSE(casement::e2e::firstVisibleWindow(kLockTitle).isEmpty())
        << "Esc and a wrong password do not unlock";
    // Typed straight after the refused attempt without clearing the field. This works only if the
    // lock drops the old text itself; otherwise it would receive "wrong-passwordcasement-sample".
    ASSERT_TRUE(xdo({"type", "casement-sample"}));
    ASSERT_TRUE(xdo({"key", "Return"}));
    EXPECT_TRUE(casement::test::waitFor(
        [] { return !casement::e2e::firstVisibleWindow(kMainTitle).isEmpty(); }, 10000));
    if (!qEnvironmentVariableIsEmpty("CASEMENT_SHOTS"))
        QProcess::execute("import",
                          {"-window", "root", qEnvironmentVariable("CASEMENT_SHOTS") + "/unlocked.png"});

    ::kill(pid_t(terminal.processId()), SIGTERM);
    ASSERT_TRUE(terminal.waitForFinished(15000));
    EXPECT_EQ(terminal.exitCode(), 0);
}

// A scheduled restart while locked: no count-down shows above the lock, and the new process
// comes back locked, its main window hidden until the password is typed, and then shown where
// the first process had it.
TEST(TerminalRun, ARestartWhileLockedComesBackLocked)
{
    QTemporaryDir dir;
    const QString profile = writeTraderProfile(dir, "locked-restart-profile.json", [](QJsonObject& settings) {
        settings.insert("autoLock", true);
        settings.insert("autoLockSeconds", 2);
        settings.insert("autoRestart", true);
        // Fourteen seconds leave room for the start, for reading the main window's geometry and
        // for the two idle seconds before the lock, all of which must come before the restart.
        // With a much shorter delay the restart could arrive while the terminal is still unlocked.
        settings.insert("restartTimes", QJsonArray{QTime::currentTime().addSecs(14).toString("HHmmss")});
    });
    ASSERT_FALSE(profile.isEmpty());
    QProcess terminal;
    terminal.setProcessChannelMode(QProcess::ForwardedChannels);
    terminal.start(kProgram, {"--profile", profile, "--data-dir", dir.path()});
    ASSERT_TRUE(terminal.waitForStarted(5000));
    const qint64 first = terminal.processId();
    QRect before;
    ASSERT_TRUE(casement::test::waitFor(
        [&] {
            const QString main = casement::e2e::firstVisibleWindow(kMainTitle);
            // A default QRect is not valid, so the wait goes on until the window is found and its
            // geometry could be read. This has to succeed before the idle lock hides the window.
            before = main.isEmpty() ? QRect() : casement::e2e::windowGeometry(main);
            return before.isValid();
        },
        20000));
    ASSERT_TRUE(casement::test::waitFor(
        [] { return !casement::e2e::firstVisibleWindow(kLockTitle).isEmpty(); }, 20000));

    // Until the first process ends, nothing shows but the lock.
    bool countDownSeen = false;
    ASSERT_TRUE(casement::test::waitFor(
        [&] {
            // Looked for on each poll until the process ends, and `|=` keeps a single sighting, so
            // a count-down that comes and goes still fails the test. waitForFinished would block
            // here and leave no chance to look.
            countDownSeen |= !casement::e2e::firstVisibleWindow(QStringLiteral("^系统提示$")).isEmpty();
            return terminal.state() == QProcess::NotRunning;
        },
        60000));
    EXPECT_FALSE(countDownSeen) << "the count-down showed above the lock";
    EXPECT_EQ(terminal.exitCode(), 0);

    qint64 second = 0;
    ASSERT_TRUE(casement::test::waitFor(
        [&] {
            second = lockOwner(dir.path());
            return second != 0 && second != first && processAlive(second);
        },
        20000));
    QString lock;
    ASSERT_TRUE(casement::test::waitFor(
        [&] { return !(lock = casement::e2e::firstVisibleWindow(kLockTitle)).isEmpty(); }, 20000));
    // Time for a main window that wrongly shows beside the lock to appear; without the pause the
    // check below could pass too early.
    casement::test::waitFor([] { return false; }, 1000);
    EXPECT_TRUE(casement::e2e::firstVisibleWindow(kMainTitle).isEmpty())
        << "the relaunched terminal is locked";

    ASSERT_TRUE(xdo({"windowactivate", "--sync", lock}));
    ASSERT_TRUE(xdo({"type", "casement-sample"}));
    ASSERT_TRUE(xdo({"key", "Return"}));
    QString main;
    EXPECT_TRUE(casement::test::waitFor(
        [&] { return !(main = casement::e2e::firstVisibleWindow(kMainTitle)).isEmpty(); }, 10000));
    // It comes back where the first process showed it, not at the corner in its smallest size.
    casement::test::waitFor([] { return false; }, 500);
    EXPECT_EQ(casement::e2e::windowGeometry(main), before);
    if (!qEnvironmentVariableIsEmpty("CASEMENT_SHOTS"))
        QProcess::execute("import", {"-window", "root",
                                     qEnvironmentVariable("CASEMENT_SHOTS") + "/relaunched-unlocked.png"});
    ::kill(pid_t(second), SIGTERM);
    EXPECT_TRUE(casement::test::waitFor([&] { return !processAlive(second); }, 15000));
}

namespace {

// A click at a point of another process's window, given from its top-left corner (negative
// figures count from the right or bottom edge).
bool clickInWindow(const QString& id, int x, int y)
{
    const QRect r = casement::e2e::windowGeometry(id);
    // QRect's right() and bottom() are the last pixel inside, hence the + 1. For a window with
    // left 100 and width 200, right() is 299 and x = -16 gives 284, sixteen pixels in from the
    // edge at 300; x = -1 is the last column. Zero counts from the left or top.
    const QPoint at(x >= 0 ? r.left() + x : r.right() + 1 + x, y >= 0 ? r.top() + y : r.bottom() + 1 + y);
    return casement::e2e::clickAt(at);
}

} // namespace

// A portfolio-revolving user turns the navigation bar off in the settings: the main window comes
// back at once and at every later start, and closing the settings, the window that was on screen
// with the bar, ends nothing.
TEST(TerminalRun, TheNavigationBarTurnedOffLeavesTheMainWindowAndEndsNothing)
{
    const QString bar = QStringLiteral("^导航栏$");
    const QString settingsTitle = QStringLiteral("^系统设置$");
    const QString mainTitle = QStringLiteral("revolve01 - Casement");
    QTemporaryDir dir;
    QProcess terminal;
    terminal.setProcessChannelMode(QProcess::ForwardedChannels);
    terminal.start(kProgram, {"--profile", "revolving", "--data-dir", dir.path()});
    ASSERT_TRUE(terminal.waitForStarted(5000));
    QString id;
    ASSERT_TRUE(casement::test::waitFor(
        [&] { return !(id = casement::e2e::firstVisibleWindow(bar)).isEmpty(); }, 20000));
    // With the bar on, the main window stays hidden at the start; this is the state that turning
    // the bar off must change.
    EXPECT_TRUE(casement::e2e::firstVisibleWindow(mainTitle).isEmpty());

    // The bar's settings button (the gear), then the page 窗口 and its first box, 导航栏风格.
    ASSERT_TRUE(clickInWindow(id, 501, 25));
    QString settings;
    ASSERT_TRUE(casement::test::waitFor(
        [&] { return !(settings = casement::e2e::firstVisibleWindow(settingsTitle)).isEmpty(); }, 10000));
    // The window is found as soon as it is visible, which can be before it handles clicks; the
    // pauses between the next clicks give each page time to change.
    casement::e2e::settle(500);
    ASSERT_TRUE(clickInWindow(settings, 26, 123));
    casement::e2e::settle(300);
    ASSERT_TRUE(clickInWindow(settings, 173, 63));
    casement::e2e::settle(300);
    // Counted from the bottom right corner, so the click does not depend on the size the window
    // opened with.
    ASSERT_TRUE(clickInWindow(settings, -53, -25)); // 应用
    EXPECT_TRUE(casement::test::waitFor(
        [&] { return !casement::e2e::firstVisibleWindow(mainTitle).isEmpty(); }, 10000))
        << "the main window is back when the bar goes";
    EXPECT_TRUE(casement::e2e::firstVisibleWindow(bar).isEmpty());

    // Closed by its title bar's button: the terminal runs on.
    ASSERT_TRUE(xdo({"windowactivate", "--sync", settings}));
    ASSERT_TRUE(clickInWindow(settings, -16, 14));
    EXPECT_TRUE(casement::test::waitFor(
        [&] { return casement::e2e::firstVisibleWindow(settingsTitle).isEmpty(); }, 10000));
    // Checked for a while after the settings window has gone, since an exit set off by its closing
    // would follow a little later.
    EXPECT_FALSE(terminal.waitForFinished(1500)) << "closing the settings ended the terminal";

    ::kill(pid_t(terminal.processId()), SIGTERM);
    ASSERT_TRUE(terminal.waitForFinished(15000));
    EXPECT_EQ(terminal.exitCode(), 0);

    QProcess again;
    again.setProcessChannelMode(QProcess::ForwardedChannels);
    // The profile is the one that brought up the bar the first time, so the main window showing
    // now means the choice was kept in the data folder.
    again.start(kProgram, {"--profile", "revolving", "--data-dir", dir.path()});
    ASSERT_TRUE(again.waitForStarted(5000));
    EXPECT_TRUE(casement::test::waitFor(
        [&] { return !casement::e2e::firstVisibleWindow(mainTitle).isEmpty(); }, 20000))
        << "started again, the terminal shows its main window";
    ::kill(pid_t(again.processId()), SIGTERM);
    ASSERT_TRUE(again.waitForFinished(15000));
    EXPECT_EQ(again.exitCode(), 0);
}
