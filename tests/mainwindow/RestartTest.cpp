// The scheduled restart: when it is due, how the timer is armed and ended,
// the count-down's answers, the relaunch and its failure, the restart marker,
// and the kick-out notice's count.

#include "mainwindow/MainWindowFixture.h"

#include "mainwindow/CAutoRebootLogic.h"
#include "mainwindow/CKickUserDialog.h"
#include "mainwindow/CStatusBar.h"
#include "mainwindow/RestartSchedule.h"
#include "platform/dialogs/CountDownDialog.h"
#include "platform/dialogs/GlobalMessageDialog.h"
#include "platform/services/Environment.h"
#include "platform/services/IndexConfig.h"
#include "platform/services/ProxyClient.h"
#include "platform/services/Services.h"
#include "platform/utils/Clock.h"
#include "platform/utils/IniFile.h"
#include "windows/WindowEvents.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

using namespace TC;
using namespace casement::test;

namespace {

// The date is fixed, so a delay depends only on the times of day in a case and not on the day the
// test runs.
QDateTime today(int h, int m, int s)
{
    return QDateTime(QDate(2026, 3, 2), QTime(h, m, s));
}

} // namespace

// A listed time already past today counts for tomorrow: at 09:30:01 the time 09:30:00 is 86400 - 1
// = 86399 seconds away.
TEST(RestartSchedule, DelaysFollowTheBoundsAndTheFallback)
{
    // An entry that cannot be read takes the time before it in the list, or 08:50:00 when it comes
    // first. So "-083000" after "120000" gives four hours from 08:00:00, not 30 or 50 minutes.
    // Hour 24 is still accepted: "240000" at 23:00:00 is 3600 seconds away, while "245959" at
    // 00:00:01 would be 89998 seconds, beyond the 86400 of a day.
    const struct
    {
        QStringList times;
        QDateTime now;
        int delay;
    } cases[] = {
        {{"093000"}, today(9, 29, 59), 1},
        {{"093000"}, today(9, 30, 1), 86399},
        {{"093000"}, today(9, 30, 0), kNoRestartDelay}, // the exact second counts as no time
        {{"abc", "120000"}, today(8, 0, 0), 50 * 60},   // abc counts as 08:50:00
        {{"120000", "126000"}, today(11, 0, 0), 3600},  // 60 minutes: 12:00:00 again
        {{"250000"}, today(8, 0, 0), 50 * 60},
        {{"240000"}, today(23, 0, 0), 3600},
        {{"-240000"}, today(8, 0, 0), 50 * 60},            // negative: counts as 08:50:00
        {{"120000", "-083000"}, today(8, 0, 0), 4 * 3600}, // and then as 12:00:00 again
        {{"245959"}, today(0, 0, 1), kNoRestartDelay},     // more than a day ahead
        {{}, today(8, 0, 0), kNoRestartDelay},
    };
    for (const auto& c : cases)
        EXPECT_EQ(secondsUntilRestart(c.times, c.now), c.delay) << c.times.join(',').toStdString();
}

// A console time loses its colons and gets "00" appended, with no padding and no check of its
// length: "8:30" becomes "83000" and "08:30:15" becomes "08301500". Times already in the list,
// empty pieces between two bars and negative times add nothing.
TEST(RestartSchedule, ConsoleTimesAreMergedOnce)
{
    EXPECT_EQ(mergeConsoleRestartTimes({}, "08:30|15:10"), (QStringList{"083000", "151000"}));
    EXPECT_EQ(mergeConsoleRestartTimes({"083000"}, "08:30||15:10"), (QStringList{"083000", "151000"}));
    EXPECT_EQ(mergeConsoleRestartTimes({}, "8:30|08:30:15"), (QStringList{"83000", "08301500"}));
    EXPECT_EQ(mergeConsoleRestartTimes({}, "-8:30|15:10"), QStringList{"151000"});
}

class RebootLogic : public CasementTest
{
protected:
    // Sets the switch and the list together. The tests call it before updateResetTimer(), which is
    // what turns the settings into a wait.
    void useRestart(const QStringList& times, bool on = true)
    {
        getUserConfig()->setSetting("autoRestart", on);
        getUserConfig()->setSetting("restartTimes", times);
    }
};

TEST_F(RebootLogic, ArmsTheSoonestTimeAndReArmingCancelsTheOldWaitOnce)
{
    // The later time stands first in the list, so the expected 1800 seconds (09:00:00 to 09:30:00)
    // shows that the soonest time is taken and not the first one.
    useRestart({"151000", "093000"});
    utils::CClock::setDateTime(today(9, 0, 0));
    auto logic = boost::make_shared<CAutoRebootLogic>();
    logic->updateResetTimer();
    EXPECT_EQ(logic->pendingSeconds(), -1) << "nothing is armed before start";
    logic->start();
    // The capture begins after start() and before the first wait is armed, so the lines counted
    // below come from these waits alone.
    LogCapture log;
    QSignalSpy restarts(logic.get(), SIGNAL(sigRestart()));
    logic->updateResetTimer();
    EXPECT_EQ(logic->pendingSeconds(), 1800);
    // Neither zero nor a negative number of seconds replaces the wait already armed, which keeps
    // its 1800 seconds.
    for (int atOnce : {0, -28800})
        logic->startResetTimer(atOnce);
    EXPECT_EQ(logic->pendingSeconds(), 1800) << "a wait that ends at once is never armed";
    logic->updateResetTimer();
    // The cancelled wait reports through its handler, which need not have run when
    // updateResetTimer() returns. The test therefore polls for the first line before shutdown()
    // cancels the second wait.
    ASSERT_TRUE(waitFor([&] { return log.contains("[restart] timer error"); }));
    logic->shutdown();
    EXPECT_FALSE(logic->isRunning());
    EXPECT_EQ(log.lines().filter("[restart] timer error").size(),
              2); // the re-armed wait, then the shutdown's
    // The line stands bare: no object address and no method before it.
    for (const QString& line : log.lines().filter("[restart] timer error"))
        EXPECT_EQ(line.section(' ', 1), "[restart] timer error") << "after the logger's name";
    // A cancelled wait ends in the log line only; it must not be taken for a restart that is due.
    EXPECT_EQ(restarts.count(), 0);

    // The console's times count only with the switch on.
    luawrapper::LuaModuleCtrl::setSwitch("mdl_auth", "mdl_auth_mesk_control_resettime", true);
    useRestart({});
    auto second = boost::make_shared<CAutoRebootLogic>();
    second->start();
    second->updateResetTimer();
    EXPECT_EQ(second->pendingSeconds(), -1) << "an empty merged list arms nothing";
    second->shutdown();
}

TEST_F(RebootLogic, FiringRaisesTheSignalAndTheRelaunchCarriesOneArgument)
{
    auto logic = boost::make_shared<CAutoRebootLogic>();
    QSignalSpy restarts(logic.get(), SIGNAL(sigRestart()));
    // A default error_code means success, so this call stands for a wait that ran out, with no
    // thread started and no time spent.
    logic->onTimer(boost::system::error_code());
    EXPECT_EQ(restarts.count(), 1);

    QStringList seen;
    // The launcher stands in for starting a process. Its result becomes the result of reboot(),
    // and the flag given to reboot() picks the prefix, "reboot|" or "gmreboot|", joined to the
    // user name in a single argument.
    logic->setLauncher([&](const QString&, const QStringList& arguments) {
        seen = arguments;
        return true;
    });
    EXPECT_TRUE(logic->reboot(false));
    EXPECT_EQ(seen, QStringList{"reboot|" + getUserConfig()->getUserNameQs()});
    EXPECT_TRUE(logic->reboot(true));
    EXPECT_EQ(seen, QStringList{"gmreboot|" + getUserConfig()->getUserNameQs()});
}

TEST_F(MainWindowTest, CountDownAnswersRestartPostponeOrFailWithoutEnding)
{
    getUserConfig()->setSetting("autoRestart", true);
    getUserConfig()->setSetting("restartTimes", QStringList{"150000"});
    // The clock stays at 14:00:00 for the whole test, so each rescheduling for 15:00:00 must give
    // 3600 seconds again.
    utils::CClock::setDateTime(today(14, 0, 0));
    ASSERT_TRUE(getProxyClient()->lockDupLogin());
    CMainWindow* main = start();
    boost::shared_ptr<CAutoRebootLogic> logic = main->rebootLogic();
    ASSERT_EQ(logic->pendingSeconds(), 3600);
    int launches = 0;
    // Captured by reference, so the later steps can turn the launch from failing to working
    // without setting the launcher again.
    bool launchWorks = false;
    logic->setLauncher([&](const QString&, const QStringList&) {
        ++launches;
        return launchWorks;
    });

    // The status bar follows the count-down, and then says that it was declined.
    QStringList shownWhileCounting;
    {
        // slotDoRestart() does not return until the count-down is answered, so the status bar has
        // to be read from inside the answer. Two ticks made by hand take it from 10 to 8 seconds.
        ModalAnswer skip([&](QWidget* dialog) {
            auto* countDown = qobject_cast<GK::CReBootCountDownDialog*>(dialog);
            ASSERT_TRUE(countDown);
            shownWhileCounting << main->statusBar()->message();
            countDown->tick();
            countDown->tick();
            shownWhileCounting << main->statusBar()->message();
            press(QStringLiteral("取消重新初始化"))(dialog);
        });
        main->slotDoRestart();
    }
    const QString product = getConfig()->productTitle();
    EXPECT_EQ(shownWhileCounting, (QStringList{QStringLiteral("%1将于10秒后重启.").arg(product),
                                               QStringLiteral("%1将于8秒后重启.").arg(product)}));
    EXPECT_EQ(main->statusBar()->message(), QStringLiteral("%1已取消本次重新初始化.").arg(product));
    EXPECT_EQ(launches, 0);
    EXPECT_EQ(logic->pendingSeconds(), 3600) << "postponed to the next time";

    // The new process does not start: this one goes on, locked again and rescheduled. What the
    // services hold and the model-terminal layouts were written on the way.
    ttservice::CFutureHedgeParamPair pair;
    // The pair goes to the service only. Finding it in the user settings after the failed launch
    // shows that the restart stored it before trying to launch.
    pair.first = "IF2406";
    pair.second = "IC2406";
    CFutureHedgeManager::instance()->addParamPair(pair, false);
    {
        ModalAnswer now(press(QStringLiteral("立即初始化")));
        main->slotDoRestart();
    }
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(CFutureHedgeManager::fromVariant(getUserConfig()->setting("futureHedgePairs")).size(), 1);
    EXPECT_TRUE(QFile::exists(utils::CSingletonT<CUserConfigManager>::instance()->settingsFile()));
    EXPECT_TRUE(getProxyClient()->isDupLoginLocked());
    EXPECT_EQ(logic->pendingSeconds(), 3600);
    // One message for one failed relaunch.
    int told = getMsgService()->shownMessages().filter("重新初始化失败").size();
    for (GK::CGlobalMessageDialog* message : GK::CGlobalMessageDialog::shownMessages())
        told += message->text().contains("重新初始化失败");
    EXPECT_EQ(told, 1);

    launchWorks = true;
    {
        ModalAnswer now(press(QStringLiteral("立即初始化")));
        main->slotDoRestart();
    }
    // Two launches for three calls: the declined count-down never reached the launcher.
    EXPECT_EQ(launches, 2);
    EXPECT_FALSE(logic->isRunning()) << "the restart thread is joined before the program ends";
    // After a launch that worked the duplicate-login lock stays released, whereas the failed
    // launch above had to end with it held.
    EXPECT_FALSE(getProxyClient()->isDupLoginLocked());
    EXPECT_TRUE(QFile::exists(getUserConfig()->stateFile()));
}

// A restart that comes while locked shows no count-down above the lock, and tells the new
// process, in its own environment, to come back locked.
TEST_F(MainWindowTest, ARestartWhileLockedHasNoCountDownAndComesBackLocked)
{
    ASSERT_TRUE(getProxyClient()->lockDupLogin());
    CMainWindow* main = start();
    main->show();
    boost::shared_ptr<CAutoRebootLogic> logic = main->rebootLogic();
    int launches = 0;
    QByteArray lockedEnv;
    logic->setLauncher([&](const QString&, const QStringList&) {
        ++launches;
        // Read during the launch, because a new process inherits the environment as it stands at
        // that moment.
        lockedEnv = qgetenv(kRelaunchLockedEnv);
        return true;
    });
    main->handleEvent(ID_EVENT_LOCK_TERMINAL, 0, 0, {}, nullptr);
    ASSERT_TRUE(main->isLocked());
    {
        // Kept ready only to catch a count-down that should not come. If one appeared, it would be
        // cancelled, and both the count here and the number of launches below would be wrong.
        ModalAnswer skip(press(QStringLiteral("取消重新初始化")));
        main->slotDoRestart();
        EXPECT_EQ(skip.count(), 0) << "no count-down above the lock";
    }
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(lockedEnv, "1");
}

TEST_F(MainWindowTest, RestartMarkerOnlyIntoAReadableExistingFile)
{
    const QString dir = getUserDir(getUserConfig()->getUserNameQs());
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath("accountInfo.ini");
    // The marker is written by the restart road; reach the step itself.
    struct Probe : CMainWindow
    {
        using CMainWindow::setRestartFlag;
    };
    Probe main;
    auto setFlag = [&] { main.setRestartFlag(); };

    utils::Configuration existing(path, getVroAppDataDir());
    existing.setValue("user", "name", "x");
    ASSERT_TRUE(existing.save());
    setFlag();
    // A new Configuration reads the file from disk; the object above would only show the values it
    // already holds.
    EXPECT_FALSE(utils::Configuration(path, getVroAppDataDir()).value("user", "autoRestart").isValid())
        << "switch off: nothing written";

    luawrapper::LuaModuleCtrl::setSwitch("mdl_auth", "mdl_auth_forbidden_remember_user_login_password", true);
    setFlag();
    EXPECT_EQ(utils::Configuration(path, getVroAppDataDir()).value("user", "autoRestart").toInt(), 1);

    QFile damaged(path);
    // Opening for writing only truncates the file, so it holds nothing but the plain text below,
    // which is not a readable configuration. The marker step must leave these bytes as they are
    // instead of writing a new file over them.
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not sealed");
    damaged.close();
    setFlag();
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), QByteArray("not sealed"));
}

TEST_F(CasementTest, KickOutNoticeCountsDownFifteenSecondsOrClosesOnOk)
{
    CKickUserDialog dialog(nullptr);
    dialog.show();
    EXPECT_EQ(dialog.countdownText(), QStringLiteral("15秒后自动退出"));
    EXPECT_EQ(dialog.timer()->interval(), 1000);
    // The ticks are called directly, without waiting for the timer. Fourteen take the count from
    // 15 to 1 with the notice still open; the fifteenth reaches 0, closes it and stops the timer.
    for (int i = 0; i < 14; ++i)
        dialog.slotTimeout();
    EXPECT_EQ(dialog.countdownText(), QStringLiteral("1秒内自动退出."));
    EXPECT_TRUE(dialog.isVisible());
    dialog.slotTimeout();
    EXPECT_EQ(dialog.countdownText(), QStringLiteral("0秒内自动退出."));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.timer()->isActive());

    CKickUserDialog again(nullptr);
    again.show();
    again.okButton()->click();
    EXPECT_FALSE(again.isVisible());
    EXPECT_TRUE(again.timer()->isActive()) << "Ok does not stop the count";
    EXPECT_TRUE(again.handleEvent(99, 1, 0, {}, nullptr));
}
