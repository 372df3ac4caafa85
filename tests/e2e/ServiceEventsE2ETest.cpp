// The real executable on a virtual display with a profile that scripts what a
// back end sends: an administrator's kick-out counts down and ends the
// terminal; the proxy's kick-out asks for a log-in and the terminal ends when
// the user does not log in again; a forced quit shows its notice and ends it; a
// message that asks for it flashes the taskbar and pops up while the window has
// no focus, and neither while locked; the status bar follows the proxy and the
// navigation bar's quote button the quote servers; the accounts log in again
// when the proxy is back after a failure or the user logs in again after a
// kick-out; a panel's key opens the panel; a certificate change brings up the
// restart count-down.

#include "e2e/Pointer.h"
#include "e2e/WindowSearch.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using casement::e2e::commandOutput;
using casement::e2e::firstVisibleWindow;
using casement::e2e::kMainTitle;
using casement::e2e::kProductTitle;
using casement::e2e::kProgram;
using casement::e2e::xdo;
using casement::test::scriptedEvent;
using casement::test::waitFor;

namespace {

// A copy of a sample profile with its settings edited and the given events.
QString writeProfile(const QTemporaryDir& dir, const QString& sample, const QJsonArray& events,
                     const std::function<void(QJsonObject& settings)>& edit = {})
{
    QFile source(":/profiles/" + sample + ".json");
    if (!source.open(QIODevice::ReadOnly))
        return {};
    QJsonObject root = QJsonDocument::fromJson(source.readAll()).object();
    QJsonObject settings = root.value("settings").toObject();
    if (edit)
        edit(settings);
    root.insert("settings", settings);
    root.insert("events", events);
    const QString path = QDir(dir.path()).filePath(sample + "-events.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(root).toJson()) <= 0)
        return {};
    return path;
}

// A terminal of the real executable, ended with SIGTERM when the test leaves it running.
class Terminal
{
public:
    Terminal(const QTemporaryDir& dir, const QString& profile)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(kProgram, {"--profile", profile, "--data-dir", dir.path()});
    }
    ~Terminal()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(m_process.processId()), SIGTERM);
        if (!m_process.waitForFinished(15000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool started() { return m_process.waitForStarted(5000); }
    // Ended by itself within `msec`, normally and with 0.
    bool endsCleanly(int msec)
    {
        return m_process.waitForFinished(msec) && m_process.exitStatus() == QProcess::NormalExit &&
               m_process.exitCode() == 0;
    }
    bool running() const { return m_process.state() == QProcess::Running; }

private:
    QProcess m_process;
};

QString waitForWindow(const QString& pattern, int msec = 20000)
{
    QString id;
    waitFor([&] { return !(id = firstVisibleWindow(pattern)).isEmpty(); }, msec);
    return id;
}

// What a window shows now, as the X server has it.
QImage grab(const QString& id)
{
    QProcess import;
    import.start("import", {"-window", id, "png:-"});
    import.waitForFinished(10000);
    return QImage::fromData(import.readAllStandardOutput(), "PNG");
}

// How many pixels two grabs of the same part differ in (all of them when the sizes differ).
int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return qMax(a.width() * a.height(), b.width() * b.height());
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return differing;
}

// A changed text or icon, not a stray pixel of antialiasing.
constexpr int kVisibleChange = 40;

// A part of a window once it is painted, uncovered and holds still: two grabs alike, and
// no black (a start-up pop-up over it, or a part not painted yet).
QImage settledPart(const std::function<QImage()>& part)
{
    QImage last;
    QImage now;
    waitFor(
        [&] {
            last = now;
            now = part();
            int black = 0;
            for (int y = 0; y < now.height(); ++y)
                for (int x = 0; x < now.width(); ++x)
                    black += qGray(now.pixel(x, y)) < 16 ? 1 : 0;
            return !now.isNull() && now == last && black == 0;
        },
        20000);
    return now;
}

bool demandsAttention(const QString& id)
{
    return commandOutput("xprop", {"-id", id, "_NET_WM_STATE"}).contains("_NET_WM_STATE_DEMANDS_ATTENTION");
}

// A window of the test's own, active, so that the terminal has no focus.
void takeFocus(QWidget& window)
{
    window.setWindowTitle(QStringLiteral("其他程序"));
    window.setGeometry(900, 600, 200, 120);
    window.show();
    waitFor([&] { return window.isVisible(); }, 5000);
    xdo({"windowactivate", "--sync", QString::number(window.winId())});
    waitFor([&] { return window.isActiveWindow(); }, 5000);
}

// Each test runs one terminal in a data folder of its own.
class ServiceEventsE2E : public ::testing::Test
{
protected:
    // Starts the terminal on a copy of the sample profile with `events` and the settings edited;
    // the id of its first window that matches `window` (the main window unless said otherwise),
    // empty when none came up.
    QString start(const QJsonArray& events, const std::function<void(QJsonObject& settings)>& edit = {},
                  const QString& sample = "trader", const QString& window = kMainTitle)
    {
        const QString profile = writeProfile(m_dir, sample, events, edit);
        if (profile.isEmpty()) {
            ADD_FAILURE() << "the profile was not written";
            return {};
        }
        m_terminal = std::make_unique<Terminal>(m_dir, profile);
        if (!m_terminal->started()) {
            ADD_FAILURE() << "the terminal did not start";
            return {};
        }
        return waitForWindow(window);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<Terminal> m_terminal;
};

} // namespace

TEST_F(ServiceEventsE2E, AdministratorKickOutCountsDownAndEndsTheTerminal)
{
    ASSERT_FALSE(start({scriptedEvent(3, "trade", "sigPushKickUser", {{"text", "admin"}})}).isEmpty());
    const QString kick = waitForWindow(QStringLiteral("^强制登出$"));
    ASSERT_FALSE(kick.isEmpty());
    // The count-down changes what the dialog shows from second to second.
    const QImage first = grab(kick);
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(waitFor([&] { return grab(kick) != first; }, 5000));
    // It closes by itself and the terminal ends without a question.
    EXPECT_TRUE(m_terminal->endsCleanly(30000));
}

TEST_F(ServiceEventsE2E, ProxyKickOutAsksForALogInAndEndsWhenTheUserDoesNotLogInAgain)
{
    ASSERT_FALSE(start({scriptedEvent(3, "proxy", "sig_kickedOut", {{"text", "账号在别处登录"}})}).isEmpty());
    const QString login = waitForWindow(QStringLiteral("^重新登录$"));
    ASSERT_FALSE(login.isEmpty());
    ASSERT_TRUE(xdo({"windowactivate", "--sync", login}));
    ASSERT_TRUE(xdo({"key", "Escape"}));
    // Not logged in again: the terminal asks whether to quit, and ends on Ok.
    const QString question = waitForWindow(kProductTitle, 10000);
    ASSERT_FALSE(question.isEmpty());
    ASSERT_TRUE(xdo({"windowactivate", "--sync", question}));
    ASSERT_TRUE(xdo({"key", "Return"}));
    EXPECT_TRUE(m_terminal->endsCleanly(15000));
}

TEST_F(ServiceEventsE2E, ForcedQuitShowsItsNoticeAndEndsTheTerminal)
{
    ASSERT_FALSE(
        start({scriptedEvent(3, "trade", "sigForceQuit", {{"text", "系统维护, 请稍后登录"}})}).isEmpty());
    const QString notice = waitForWindow(QStringLiteral("^通知$"));
    ASSERT_FALSE(notice.isEmpty());
    EXPECT_TRUE(m_terminal->running()) << "the notice waits for the user";
    ASSERT_TRUE(xdo({"windowactivate", "--sync", notice}));
    ASSERT_TRUE(xdo({"key", "Return"}));
    EXPECT_TRUE(m_terminal->endsCleanly(15000));
}

namespace {

// Category 1 asks for a pop-up and for flashing.
void flashingTradeMessages(QJsonObject& settings)
{
    QJsonObject messages = settings["messages"].toObject();
    messages["1"] = QJsonObject{{"popDialog", true}, {"twinkle", true}, {"sound", false}};
    settings["messages"] = messages;
}

} // namespace

TEST_F(ServiceEventsE2E, AMessageThatAsksFlashesTheTaskbarAndPopsUpWhileTheWindowHasNoFocus)
{
    const QString main = start({scriptedEvent(6, "message", "sigPopInfo",
                                              {{"type", 1}, {"title", "成交回报"}, {"text", "委托已成交"}})},
                               flashingTradeMessages);
    ASSERT_FALSE(main.isEmpty());
    QWidget other;
    takeFocus(other);
    EXPECT_FALSE(demandsAttention(main));
    EXPECT_TRUE(waitFor([&] { return demandsAttention(main); }, 15000));
    EXPECT_FALSE(waitForWindow(QStringLiteral("^成交回报$"), 5000).isEmpty());
}

TEST_F(ServiceEventsE2E, WhileLockedAMessageNeitherFlashesNorPopsUp)
{
    const QString main = start({scriptedEvent(12, "message", "sigPopInfo",
                                              {{"type", 1}, {"title", "成交回报"}, {"text", "委托已成交"}})},
                               [](QJsonObject& settings) {
                                   flashingTradeMessages(settings);
                                   settings.insert("autoLock", true);
                                   settings.insert("autoLockSeconds", 3);
                               });
    ASSERT_FALSE(main.isEmpty());
    ASSERT_FALSE(waitForWindow(QStringLiteral("^系统锁定$")).isEmpty());
    QWidget other;
    takeFocus(other);
    // Well past the message's time: still nothing.
    waitFor([] { return false; }, 14000);
    EXPECT_FALSE(demandsAttention(main));
    EXPECT_TRUE(firstVisibleWindow(QStringLiteral("^成交回报$")).isEmpty());
}

TEST_F(ServiceEventsE2E, TheStatusBarShowsTheProxyState)
{
    const QString main =
        start({scriptedEvent(14, "proxy", "sig_loginStatus", {{"status", 3}, {"text", "登录失败"}}),
               scriptedEvent(19, "proxy", "sig_loginStatus", {{"status", 2}})});
    ASSERT_FALSE(main.isEmpty());
    ASSERT_TRUE(xdo({"mousemove", "0", "0"}));
    // The right part of the bottom strip, where the status bar shows the connections.
    auto statusStrip = [&] {
        const QImage window = grab(main);
        return window.copy(window.width() / 2, window.height() - 28, window.width() / 2, 28);
    };
    const QImage connected = settledPart(statusStrip);
    ASSERT_FALSE(connected.isNull());
    EXPECT_TRUE(waitFor([&] { return differingPixels(statusStrip(), connected) > kVisibleChange; }, 20000))
        << "the failed log-in shows";
    EXPECT_TRUE(waitFor([&] { return differingPixels(statusStrip(), connected) == 0; }, 10000))
        << "connected again";
}

TEST_F(ServiceEventsE2E, AQuoteServerDroppingReachesTheNavigationBarsQuoteButton)
{
    const QString bar = start(
        {scriptedEvent(8, "quote", "sigStatus", {{"server", "HQ-1"}, {"state", 0}}),
         scriptedEvent(13, "quote", "sigStatus", {{"server", "HQ-1"}, {"state", 1}})},
        [](QJsonObject& settings) {
            settings.remove("quoteServersConnected");
            settings["quoteServers"] = QJsonObject{{"first", QJsonObject{{"HQ-1", 3}}}};
        },
        "revolving", QStringLiteral("^导航栏$"));
    ASSERT_FALSE(bar.isEmpty());
    ASSERT_TRUE(xdo({"mousemove", "0", "0"}));
    // The bar without its clock, which changes every second.
    auto buttons = [&] {
        const QImage window = grab(bar);
        return window.copy(0, 0, window.width() - 100, window.height());
    };
    const QImage connected = settledPart(buttons);
    ASSERT_FALSE(connected.isNull());
    EXPECT_TRUE(waitFor([&] { return differingPixels(buttons(), connected) > kVisibleChange; }, 15000))
        << "the broken connection shows";
    EXPECT_TRUE(waitFor([&] { return differingPixels(buttons(), connected) == 0; }, 10000))
        << "connected again";
}

namespace {

int logCount(const QTemporaryDir& dir, const QString& text)
{
    QFile log(QDir(dir.path()).filePath("logs/casement.log"));
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromUtf8(log.readAll()).count(text);
}

} // namespace

// The proxy connecting at start, and again after a failure: each time the trade client asks
// for the accounts to log in again (after the log-in of the shell's own start).
TEST_F(ServiceEventsE2E, TheProxyBackAfterAFailureLogsTheAccountsInAgain)
{
    ASSERT_FALSE(start({scriptedEvent(5, "proxy", "sig_loginStatus", {{"status", 3}, {"text", "登录失败"}}),
                        scriptedEvent(8, "proxy", "sig_loginStatus", {{"status", 2}})})
                     .isEmpty());
    const QString login = QStringLiteral("Trade request: login A1001");
    EXPECT_TRUE(waitFor([&] { return logCount(m_dir, login) == 2; }, 10000)) << "logged in at start";
    EXPECT_TRUE(waitFor([&] { return logCount(m_dir, login) == 3; }, 20000)) << "logged in again";
    EXPECT_EQ(logCount(m_dir, QStringLiteral("Trade request: login F2001")), 3);
}

// A panel's key, pressed in the main window, brings that panel up: the shortcut manager asks
// for the groups and then has the panel opened in the main window's group.
TEST_F(ServiceEventsE2E, APanelsKeyOpensThePanel)
{
    const QString main = start({}, [](QJsonObject& settings) {
        QJsonObject keys = settings["shortcuts"].toObject();
        keys["msg"] = "F6";
        settings["shortcuts"] = keys;
    });
    ASSERT_FALSE(main.isEmpty());
    // The messages panel is not part of the layout: it opens in a floating window.
    ASSERT_TRUE(casement::e2e::visibleWindows(kProductTitle).isEmpty());
    ASSERT_TRUE(xdo({"windowactivate", "--sync", main}));
    ASSERT_TRUE(xdo({"key", "F6"}));
    const QString floating = waitForWindow(kProductTitle, 10000);
    ASSERT_FALSE(floating.isEmpty());
    EXPECT_EQ(casement::e2e::windowGeometry(floating).size(), QSize(900, 600));
}

// The encrypted connection's certificates changed: the restart count-down comes up.
TEST_F(ServiceEventsE2E, ACertificateChangeBringsUpTheRestartCountDown)
{
    ASSERT_FALSE(start({scriptedEvent(3, "gmssl", "sigGmDoReboot")}).isEmpty());
    EXPECT_FALSE(waitForWindow(QStringLiteral("^系统提示$"), 10000).isEmpty());
}

// Kicked out by a log-in elsewhere, the user logs in again: the proxy connects anew and every
// account logs in again.
TEST_F(ServiceEventsE2E, LoggingInAgainAfterAKickOutLogsTheAccountsInAgain)
{
    ASSERT_FALSE(start({scriptedEvent(3, "proxy", "sig_kickedOut", {{"text", "账号在别处登录"}})}).isEmpty());
    const QString login = waitForWindow(QStringLiteral("^重新登录$"));
    ASSERT_FALSE(login.isEmpty());
    const QString logged = QStringLiteral("Trade request: login A1001");
    EXPECT_TRUE(waitFor([&] { return logCount(m_dir, logged) == 2; }, 5000)) << "logged in at start";
    ASSERT_TRUE(xdo({"windowactivate", "--sync", login}));
    ASSERT_TRUE(xdo({"type", "--delay", "20", "casement-sample"}));
    ASSERT_TRUE(xdo({"key", "Return"}));
    EXPECT_TRUE(waitFor([&] { return firstVisibleWindow(QStringLiteral("^重新登录$")).isEmpty(); }, 10000));
    EXPECT_TRUE(waitFor([&] { return logCount(m_dir, logged) == 3; }, 10000)) << "logged in again";
    EXPECT_TRUE(m_terminal->running());
}
