// The main window of a running shell: the question and the ordered shutdown,
// the events it consumes, command intake from the assist center's thread,
// the lock, the idle lock, themes and the settings that reschedule the restart.

#include "mainwindow/MainWindowFixture.h"

#include "core/CPanelGroup.h"
#include "mainwindow/CAutoRebootLogic.h"
#include "mainwindow/CClientExecWidget.h"
#include "mainwindow/CDiagnosticViewers.h"
#include "mainwindow/CStatusBar.h"
#include "platform/dialogs/GlobalMessageDialog.h"
#include "platform/dialogs/LockDialog.h"
#include "platform/dialogs/PasswordDialogs.h"
#include "platform/dialogs/ServiceDialogs.h"
#include "platform/dialogs/SettingsDialog.h"
#include "platform/services/AssistCenter.h"
#include "platform/services/ClientServices.h"
#include "platform/services/DataCenter.h"
#include "platform/services/Environment.h"
#include "platform/services/OrderServices.h"
#include "platform/services/ProxyClient.h"
#include "platform/services/Services.h"
#include "platform/services/TradeClient.h"
#include "platform/utils/Clock.h"
#include "platform/utils/Log.h"
#include "platform/widgets/UiResource.h"
#include "windows/CMainToolBar.h"
#include "windows/WindowEvents.h"

#include <mongo/bson/bson.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QValidator>

#include <gtest/gtest.h>

using namespace TC;
using namespace casement::test;

namespace {

// The lock tests unlock and quit with this, so it must match the password the lock dialog checks
// against.
const QString kPassword = QStringLiteral("casement-sample");

// Cuts each line down to what follows the "QUIT : " mark, so a test can look for shutdown steps
// whatever prefix the log puts before them. An empty list means that no shutdown step was logged.
QStringList quitLines(const LogCapture& log)
{
    QStringList out;
    for (const QString& line : log.lines())
        if (line.contains("QUIT : "))
            out << line.section("QUIT : ", 1);
    return out;
}

// The data centre holds `running` running local tasks, one of them twice, and one that ended.
void setTasks(int running)
{
    // The data centre is shared by the whole process, so tasks left by an earlier test have to go
    // first.
    auto* data = ttservice::TraderCenter::instance()->getDataCenter()->getAccountData();
    data->clear();
    auto task = [&](int number, int status) {
        auto record = boost::make_shared<ttservice::CLocalTask>();
        record->taskNo = number;
        record->status = status;
        record->commandKind = 1;
        data->add(ttservice::DATA_TYPE_LOCAL_TASK, record);
    };
    // Running tasks are numbered from 10: setTasks(3) stores 10, 11 and 12, then 10 again and the
    // ended 19, which makes three distinct running numbers. `running` must be at least 1, because
    // the repeated task 10 is itself a running one.
    for (int i = 0; i < running; ++i)
        task(10 + i, 2);
    task(10, 2); // the same task again counts once
    task(19, 7);
}

} // namespace

// Closes the window twice. Cancel must leave the window, the manager and the login lock as they
// were and log no shutdown step; OK must then run the whole shutdown, step after step.
TEST_F(MainWindowTest, CancelDoesNothingOkShutsDownInOrder)
{
    // Taken here so that its release can be seen as an effect of the shutdown.
    ASSERT_TRUE(getProxyClient()->lockDupLogin());
    CMainWindow* main = start();
    main->show();
    LogCapture log;
    {
        // The block ends this answerer before the second close. Two live answerers would compete
        // for the same dialog, and Cancel could be pressed where OK is meant.
        ModalAnswer cancel(press(QStringLiteral("取消")));
        EXPECT_FALSE(main->close());
        EXPECT_EQ(cancel.count(), 1);
    }
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(CUiManager::instance()->inited());
    EXPECT_TRUE(getProxyClient()->isDupLoginLocked());
    EXPECT_TRUE(quitLines(log).isEmpty());

    // Turns null when the window is deleted, so the check at the end never touches a freed object.
    QPointer<CMainWindow> guard(main);
    ModalAnswer ok(press(QStringLiteral("确定")));
    LogCapture steps(utils::LOG_LEVEL_DEBUG); // the main window's own steps are debug lines
    EXPECT_TRUE(main->close());
    EXPECT_EQ(ok.count(), 1);
    EXPECT_FALSE(CUiManager::instance()->inited());
    EXPECT_FALSE(getProxyClient()->isDupLoginLocked());
    EXPECT_TRUE(QFile::exists(getUserConfig()->stateFile()));
    const QStringList lines = quitLines(log);
    EXPECT_FALSE(CServiceClient::instance()->isRunning());
    const QStringList order = {
        "service client stop",        "login proxy stop",          "accept close",       "before save layout",
        "before close other windows", "after close other windows", "login lock released"};
    // Each search begins after the previous hit, so the steps must come in this order while other
    // lines may lie between them. A missing step gives -1, which fails the check and lets the next
    // search start from the top again.
    int at = -1;
    for (const QString& step : order) {
        // A list search by regular expression has to match the whole line, hence the ".*" on both
        // sides; escape() keeps the step's own text literal.
        const int found =
            lines.indexOf(QRegularExpression(".*" + QRegularExpression::escape(step) + ".*"), at + 1);
        EXPECT_GT(found, at) << step.toStdString();
        at = found;
    }
    // The window goes by a deferred delete, which is carried out here explicitly instead of
    // waiting for control to return to an outer event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull()) << "the main window is freed on close";
}

// The order-service dialogs close at the end in a fixed order: interface, file and signal
// orders, the DBF, HS DBF and CSV services, then the strategy and basket batches.
TEST_F(MainWindowTest, ShutdownClosesTheOrderServiceDialogsInOrder)
{
    CMainWindow* main = start();
    main->show();
    struct CloseOrder : QObject
    {
        QStringList closed;
        // Only notes the title. Returning false lets the close event go on to the dialog, so
        // watching does not change the shutdown.
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Close)
                closed << static_cast<QWidget*>(watched)->windowTitle();
            return false;
        }
    } order;
    QStringList expected;
    // The kinds are opened in the order in which they have to close, so `expected` does two jobs:
    // it tells the new dialog from those already open, and it is the list compared at the end.
    for (int kind : {2, 1, 0, 3, 7, 6, 4, 5}) {
        main->showOrderServiceDialog(kind);
        // The new dialog is the visible one whose title is not in `expected` yet. This needs a
        // different title for each kind; a repeated title would leave the pointer null and stop
        // the test.
        QWidget* dialog = nullptr; // the one just opened
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<COrderServiceDialog*>(window) && window->isVisible() &&
                !expected.contains(window->windowTitle()))
                dialog = window;
        ASSERT_TRUE(dialog) << kind;
        expected << dialog->windowTitle();
        dialog->installEventFilter(&order);
    }
    ASSERT_EQ(expected.size(), 8);
    ModalAnswer ok(press(QStringLiteral("确定")));
    EXPECT_TRUE(main->close());
    EXPECT_EQ(order.closed, expected);
}

// Checks both sides of the limit: 3 is the last count whose numbers are spelled out, 4 the first
// that is given as a bare count. The doubled task 10 and the ended 19 from setTasks() must show in
// neither text.
TEST_F(MainWindowTest, ExitQuestionListsUpToThreeRunningTasksElseCountsThem)
{
    const struct
    {
        int running;
        QString text;
    } cases[] = {
        {3, QStringLiteral("本地任务10,11,12正在执行中\n退出客户端本地任务将暂停，是否确认退出？")},
        {4, QStringLiteral("有4个本地任务正在执行中\n退出客户端本地任务将暂停，是否确认退出？")},
    };
    for (const auto& c : cases) {
        setTasks(c.running);
        // A window without start() is enough, since the question comes from closing it. Cancel
        // stops the close, so the window stays a plain local object until the pass ends.
        CMainWindow main;
        ModalAnswer cancel(press(QStringLiteral("取消")));
        main.close();
        ASSERT_EQ(cancel.texts().size(), 1);
        EXPECT_EQ(cancel.texts().front(), c.text);
    }
}

// handleEvent() returns true for an event the window consumes. The settings event carries a set of
// bits, and the signals are counted to show which bits refresh the windows and how often.
TEST_F(MainWindowTest, ConsumesItsEventsAndAppliesSettingsBitsOnce)
{
    CMainWindow* main = start();
    for (int type : {ID_EVENT_PANEL_OFFLINE_CHECK, ID_EVENT_IGNORED, ID_EVENT_DATA_CENTER, ID_EVENT_SET_THEME,
                     ID_EVENT_UNFOLD_OR_FOLD_ALL, ID_EVENT_SUBSCRIBE_MAIN_QUOTE})
        EXPECT_TRUE(main->handleEvent(type, 8, 0, "msg", nullptr)) << type;
    QSignalSpy refresh(main, SIGNAL(sigRefreshWindow(int)));
    QSignalSpy empty(main, SIGNAL(sigRefreshEmptyString()));
    // 0x82 carries two bits, 0x80 and 0x02, yet one event may refresh the windows only once.
    EXPECT_TRUE(main->handleEvent(ID_EVENT_SETTINGS_CHANGED, 0x82, 0, {}, nullptr));
    EXPECT_EQ(refresh.count(), 1);
    EXPECT_TRUE(main->handleEvent(ID_EVENT_SETTINGS_CHANGED, 0x10, 0, {}, nullptr));
    // The sum is still 1, the refresh from 0x82. So 0x10 raised neither signal, and 0x82 did not
    // raise the empty-string one.
    EXPECT_EQ(refresh.count() + empty.count(), 1);

    // 0x40: the idle time counts from now.
    utils::CClock::setDateTime(QDateTime(QDate(2026, 3, 2), QTime(10, 15, 30)));
    main->handleEvent(ID_EVENT_SETTINGS_CHANGED, 0x40, 0, {}, nullptr);
    // Date and time are kept as plain decimal numbers: 2 March 2026 is 20260302 and 10:15:30 is
    // 101530.
    EXPECT_EQ(main->idleReferenceDate(), 20260302);
    EXPECT_EQ(main->idleReferenceTime(), 101530);

    // The status bar's expiry state, and the expiry dialog for id 1.
    main->handleEvent(ID_EVENT_DUE_REMIND_STATUS, 2, 1, {}, nullptr);
    EXPECT_TRUE(main->statusBar()->isExpired());
    // The first value stays 2; changing the second from 1 to 0 is what takes the expired state
    // back.
    main->handleEvent(ID_EVENT_DUE_REMIND_STATUS, 2, 0, {}, nullptr);
    EXPECT_FALSE(main->statusBar()->isExpired());
}

// Switches the theme by both roads, the settings dialog and the theme event, and reads the result
// from the shared UI resource each time.
TEST_F(MainWindowTest, ThemesSwitchLiveAndAreKept)
{
    CMainWindow* main = start();
    main->settingDialog()->openPage(ID_SETTING_NAVI_THEME, 0, {});
    // Checking the button alone is not the end of it; apply() carries the choice out.
    main->settingDialog()->themes().at(1)->setChecked(true);
    main->settingDialog()->apply();
    EXPECT_EQ(GK::CUiResource::instance()->theme(), "skyblue");

    // Value 7 selects the dark theme and also writes it to the user's settings, so it is there at
    // the next start.
    main->handleEvent(ID_EVENT_SET_THEME, 7, 0, {}, nullptr);
    EXPECT_EQ(GK::CUiResource::instance()->theme(), "dark");
    EXPECT_EQ(getUserConfig()->setting("theme").toString(), "dark");
    // Value 8 leaves the theme as it was. The check runs while "dark" is active, so a fall back to
    // the other theme would be noticed.
    main->handleEvent(ID_EVENT_SET_THEME, 8, 0, {}, nullptr);
    EXPECT_EQ(GK::CUiResource::instance()->theme(), "dark");
    main->handleEvent(ID_EVENT_SET_THEME, 6, 0, {}, nullptr);
    EXPECT_EQ(GK::CUiResource::instance()->theme(), "skyblue");
}

// The settings page offers the themes of the tool bar's menu, under the same names: the dark one
// only while its switch is on.
TEST_F(MainWindowTest, SettingsOfferTheThemesOfTheThemeMenu)
{
    for (const bool dark : {false, true}) {
        loadEditedProfile("trader", [dark](QJsonObject& profile) {
            QJsonArray switches = profile.value("switches").toArray();
            if (dark)
                switches.append("mdl_auth.mdl_auth_darkstyle");
            // toArray() returned a copy, so the changed array has to be put back into the profile
            // to take effect.
            profile.insert("switches", switches);
        });
        // Built anew on each pass, after the profile is loaded, so the buttons reflect that pass's
        // switch.
        CSettingDialogNew settings(nullptr);
        QStringList offered;
        for (QRadioButton* button : settings.themes())
            offered << button->text();
        const QStringList expected =
            dark ? QStringList({"海蓝色", "蔚蓝色", "暗夜色"}) : QStringList({"海蓝色", "蔚蓝色"});
        EXPECT_EQ(offered, expected) << "dark switch " << dark;
    }
}

// Offers three commands and expects one back: an account that is not ready rejects the whole
// command, even when its other accounts are ready.
TEST_F(MainWindowTest, CommandNamingAnAccountNotReadyIsHandedBackFromTheAssistThread)
{
    CMainWindow* main = start();
    ASSERT_TRUE(main);
    // The key of an account that is logged in after start(), used as the good half of the mixed
    // command.
    const std::string ready = getUserConfig()->getAccountDatas().front()->getKey();
    auto command = [](int id, std::vector<std::string> keys) {
        auto c = boost::make_shared<ttservice::COrderCommand>();
        c->commandId = id;
        c->accountKeys = std::move(keys);
        return c;
    };
    LogCapture log;
    CAssistCenter* assist = CAssistCenter::instance();
    // The unready key stands between two ready ones, so a check that looked only at the first or
    // the last key would let the command through.
    assist->offerCommand(command(71, {ready, "NOT-LOGGED-IN", ready}));
    assist->offerCommand(command(72, {ready, ready}));
    // With no account named there is none that could be unready, so this command is accepted.
    assist->offerCommand(command(73, {}));
    // Waits for the offered commands to be dealt with; the hand-back list and the log are read
    // only after that.
    assist->drain();
    const std::vector<std::string> back = assist->handedBack();
    EXPECT_EQ(back.size(), 1u);
    EXPECT_TRUE(
        log.contains("[cmd|71] shortcuts accept cmd failed, account [NOT-LOGGED-IN] is not login ready."));
    EXPECT_TRUE(log.contains("[cmd|72] shortcuts accept cmd."));
    EXPECT_TRUE(log.contains("[cmd|73] shortcuts accept cmd."));
    // The full stop matters: the refusal reads "accept cmd failed", so this text would match only
    // if command 71 had been accepted as well.
    EXPECT_FALSE(log.contains("[cmd|71] shortcuts accept cmd."));
}

// Tries shortcuts, a panel request, a command, Esc, a close and a wrong password against the lock,
// and finally the right password. After each group the lock must still stand.
TEST_F(MainWindowTest, WhileLockedNothingButThePasswordBringsTheTerminalBack)
{
    CMainWindow* main = start();
    main->show();
    main->handleEvent(ID_EVENT_LOCK_TERMINAL, 0, 0, {}, nullptr);
    ASSERT_TRUE(main->isLocked());
    GK::CLockDialog* lock = main->lockDialog();
    ASSERT_TRUE(lock);
    EXPECT_TRUE(lock->isVisible());
    EXPECT_FALSE(main->isVisible());

    // No shortcut, no command, no panel while locked.
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    EXPECT_FALSE(CShortcutManager::instance()->keyPressEvent(0, 1, &f2));
    // Counted before Shift+F4 and the activation request, so a panel opened by either of them
    // would show as a difference below.
    const int panelsBefore = panelCount(CPanelGroup::getGroup(GK::ID_PANEL_GROUP_MAIN));
    QKeyEvent shiftF4(QEvent::KeyPress, Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_FALSE(CShortcutManager::instance()->keyPressEvent(0, 1, &shiftF4));
    CUiManager::instance()->slotActivateWidget(0, "cmd");
    // Lets anything the activation request has queued run before the panels are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(panelCount(CPanelGroup::getGroup(GK::ID_PANEL_GROUP_MAIN)), panelsBefore);
    EXPECT_TRUE(CTradeClient::instance()->requests().filter("cancel").isEmpty());
    // The command names no account. Such a command is accepted while the terminal is unlocked, so
    // its return here can only come from the lock.
    auto command = boost::make_shared<ttservice::COrderCommand>();
    command->commandId = 5;
    CAssistCenter::instance()->offerCommand(command);
    CAssistCenter::instance()->drain();
    EXPECT_EQ(CAssistCenter::instance()->handedBack().size(), 1u);

    // Esc, Alt+F4 and a wrong password leave it locked.
    QTest::keyClick(lock, Qt::Key_Escape);
    // Stands for Alt+F4, which reaches a dialog as a close.
    lock->close();
    EXPECT_FALSE(lock->tryUnlock("wrong"));
    EXPECT_TRUE(lock->isVisible());
    EXPECT_TRUE(main->isLocked());
    // The user must be told why nothing happened; a failed try with an empty error text would look
    // like a dead button.
    EXPECT_FALSE(lock->errorText().isEmpty());
    // Told in the theme's error colour, not in the dialog's plain text colour.
    EXPECT_EQ(lock->errorLabel()->palette().color(QPalette::WindowText),
              GK::CUiResource::instance()->getColor("clr_text_error"));

    // Typed into the field and confirmed with Return, so the path from the key to the unlocking is
    // covered as well as the password check.
    lock->passwordEdit()->setText(kPassword);
    QTest::keyClick(lock->passwordEdit(), Qt::Key_Return);
    EXPECT_FALSE(main->isLocked());
    EXPECT_FALSE(lock->isVisible());
    EXPECT_TRUE(main->isVisible());
    // The lock switched shortcuts off, so unlocking has to switch them on again.
    EXPECT_TRUE(CShortcutManager::instance()->isEnabled());
}

namespace {

// Finds an order dialog by its title, hidden ones included, because the lock hides these dialogs
// without destroying them. Returns null when there is none, which callers assert on before using
// it.
COrderServiceDialog* orderServiceDialog(const QString& title)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<COrderServiceDialog*>(window))
            if (dialog->windowTitle() == title)
                return dialog;
    return nullptr;
}

} // namespace

// Quitting from the lock ends what runs for the user (the model and memory orders are
// cancelled), so it asks for the password first; then the quit runs as any other.
TEST_F(MainWindowTest, QuitFromTheLockAsksForThePasswordFirst)
{
    CMainWindow* main = start();
    main->show();
    main->handleEvent(ID_EVENT_LOCK_TERMINAL, 0, 0, {}, nullptr);
    GK::CLockDialog* lock = main->lockDialog();
    ASSERT_TRUE(lock);
    // Stays alive for the whole test, so its count is the number of questions asked so far: 0
    // after each bad password, 1 after the good one.
    ModalAnswer cancel(press(QStringLiteral("取消")));
    for (const QString& password : {QString(), QStringLiteral("wrong")}) {
        EXPECT_FALSE(lock->tryQuit(password));
        // Gives a question that was only queued the chance to appear before the count is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(cancel.count(), 0) << "no question without the password";
        EXPECT_FALSE(lock->errorText().isEmpty());
    }
    // The result tells that the password was right, not that the program quits: Cancel in the
    // question that follows keeps everything running.
    EXPECT_TRUE(lock->tryQuit(kPassword));
    EXPECT_EQ(cancel.count(), 1) << "the exit question, answered with Cancel";
    EXPECT_TRUE(main->isLocked());
    EXPECT_TRUE(lock->isVisible());
    EXPECT_TRUE(CUiManager::instance()->inited());
    // Orders may be cancelled only once the quit is confirmed. Here the question was answered with
    // Cancel, so both lists of cancelled orders must be empty.
    EXPECT_TRUE(COrderServiceManager::instance()->cancelledModelOrders().isEmpty());
    EXPECT_TRUE(COrderServiceMemoryManager::instance()->cancelledOrders().isEmpty());
}

// Unlocking brings back the group windows; the order dialogs that were open come back only
// when the lock dialog's "订单服务" asks for them, and then even while locked.
TEST_F(MainWindowTest, OrderDialogsComeBackThroughTheLockDialogOnly)
{
    CMainWindow* main = start();
    main->show();
    // Kind 2 is the interface order dialog, looked up by its title on the next line.
    main->showOrderServiceDialog(2);
    COrderServiceDialog* interface = orderServiceDialog(QStringLiteral("接口单"));
    ASSERT_TRUE(interface);
    ASSERT_TRUE(interface->isVisible());

    main->handleEvent(ID_EVENT_LOCK_TERMINAL, 0, 0, {}, nullptr);
    EXPECT_FALSE(interface->isVisible());
    // A plain unlock brings the main window back but leaves the dialog hidden, which the two
    // checks below tell apart.
    ASSERT_TRUE(main->lockDialog()->tryUnlock(kPassword));
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(interface->isVisible());

    // Opened again by hand, so the second lock finds an open dialog to hide and later to bring
    // back.
    interface->show();
    main->handleEvent(ID_EVENT_LOCK_TERMINAL, 0, 0, {}, nullptr);
    EXPECT_FALSE(interface->isVisible());
    // Raises the lock dialog's own signal directly, which stands in for a press of its button.
    Q_EMIT main->lockDialog()->sigShowOrderService();
    EXPECT_TRUE(interface->isVisible());
    // Showing the order dialogs must not weaken the lock: the terminal stays locked and the main
    // window hidden.
    EXPECT_TRUE(main->isLocked());
    EXPECT_FALSE(main->isVisible());
}

// While locked, the tray, a balloon and a request to activate a panel all bring the lock
// dialog forward, a minimised one too.
TEST_F(MainWindowTest, EveryWayToTheLockedTerminalShowsTheLockDialog)
{
    CMainWindow* main = start();
    main->show();
    main->handleEvent(ID_EVENT_LOCK_TERMINAL, 0, 0, {}, nullptr);
    GK::CLockDialog* lock = main->lockDialog();
    ASSERT_TRUE(lock);
    // Each entry is one road a user or the program can take to the terminal: the two kinds of tray
    // click, a click on a balloon, and a request to activate a panel.
    const std::function<void()> ways[] = {
        [&] { main->slotSysTrayIconActived(QSystemTrayIcon::Trigger); },
        [&] { main->slotSysTrayIconActived(QSystemTrayIcon::DoubleClick); },
        [&] { main->slotMessageClicked(); },
        [&] { CUiManager::instance()->slotActivateWidget(0, "cmd"); },
    };
    for (const auto& way : ways) {
        // Minimised again before each way, so that every one has to restore the dialog itself and
        // does not profit from the one before.
        lock->showMinimized();
        ASSERT_TRUE(lock->isMinimized());
        way();
        EXPECT_FALSE(lock->isMinimized());
        EXPECT_TRUE(lock->isVisible());
        EXPECT_FALSE(main->isVisible());
    }
}

// Drives the idle lock with a set clock instead of real waiting. The limit is 60 seconds, and the
// checks sit one second before it and exactly on it.
TEST_F(MainWindowTest, IdleLockComesAtTheConfiguredSecondAndActivityRestartsTheCount)
{
    // Set before start(), so the window comes up with the idle lock already configured.
    getUserConfig()->setSetting("autoLock", true);
    getUserConfig()->setSetting("autoLockSeconds", 60);
    const QDateTime t0(QDate(2026, 3, 2), QTime(9, 0, 0));
    utils::CClock::setDateTime(t0);
    CMainWindow* main = start();
    main->resetWaitTime();
    // Building and showing the window may itself count as activity; a set flag would make the
    // first tick restart the count.
    CMainWindow::s_nWindowActiveFlag = 0;
    // The time service's tick, which the main window hears.
    auto tickAt = [&](int seconds) {
        // The clock moves before the signal goes out, so a listener that asks the clock sees the
        // same time as the tick. The signal carries hhmmss as a number: 09:00:59 is sent as 90059.
        utils::CClock::setDateTime(t0.addSecs(seconds));
        Q_EMIT getTimeService()->sigTimeUpdate(t0.addSecs(seconds).time().toString("hhmmss").toInt());
    };
    tickAt(59);
    EXPECT_FALSE(main->isLocked());
    CMainWindow::s_nWindowActiveFlag = 1; // the user did something
    // This tick finds the flag set, so it restarts the count at second 59 and clears the flag.
    tickAt(59);
    EXPECT_EQ(CMainWindow::s_nWindowActiveFlag, 0);
    // 118 - 59 = 59 seconds of rest, still one short of the limit.
    tickAt(118);
    EXPECT_FALSE(main->isLocked());
    // 119 - 59 = 60 seconds, the limit itself, so the lock comes at this tick and not at the one
    // after.
    tickAt(119);
    EXPECT_TRUE(main->isLocked());

    // Before init and after the shutdown's stop the check does nothing.
    main->lockDialog()->tryUnlock(kPassword);
    CUiManager::instance()->stop();
    // Far more than 60 seconds have passed, so only the stopped manager can keep the lock away.
    tickAt(1000);
    EXPECT_FALSE(main->isLocked());
}

// The clicked widget has no tie to the main window, so activity has to be watched for the whole
// application and not just in the window's own events.
TEST_F(MainWindowTest, ActivityAnywhereSetsTheFlag)
{
    CMainWindow* main = start();
    // Cleared after start(), so the flag found at the end must come from the click.
    CMainWindow::s_nWindowActiveFlag = 0;
    QWidget other;
    other.show();
    QTest::mouseClick(&other, Qt::LeftButton);
    EXPECT_EQ(CMainWindow::s_nWindowActiveFlag, 1);
    (void)main;
}

// Takes the settings dialog from its pages to the stored values, the raised bits and the planned
// restart, then checks how the list of restart times is kept.
TEST_F(MainWindowTest, SettingsPagesRaiseTheirBitsAndTheRestartTimeReschedules)
{
    utils::CClock::setDateTime(QDateTime(QDate(2026, 3, 2), QTime(14, 59, 0)));
    CMainWindow* main = start();
    CSettingDialogNew* settings = main->settingDialog();
    ASSERT_TRUE(settings);
    settings->openPage(ID_SETTING_NAVI_TRADE, ID_SETTING_NAVI_TRADE_AUTORESTART, {});
    EXPECT_EQ(settings->currentPage(), ID_SETTING_NAVI_TRADE_AUTORESTART);
    settings->autoRestart()->setChecked(true);
    settings->restartTimes()->setTimes({"150000"});
    settings->autoLock()->setChecked(true);
    settings->windowStick().front()->setChecked(true);
    // Set once more right before apply(), because the pending wait is counted from the clock:
    // 14:59:00 to 15:00:00 gives the 60 seconds expected below.
    utils::CClock::setDateTime(QDateTime(QDate(2026, 3, 2), QTime(14, 59, 0)));
    // The bits are those of the two changed options that have one. The restart settings changed
    // too but add no bit; they show in the pending wait instead.
    EXPECT_EQ(settings->apply(), SETTING_BIT_AUTO_LOCK | SETTING_BIT_WINDOW_STICK);
    EXPECT_EQ(main->rebootLogic()->pendingSeconds(), 60);
    EXPECT_TRUE(getUserConfig()->setting("autoLock").toBool());
    EXPECT_EQ(getUserConfig()->restartTimes(), QStringList{"150000"});
    // Nothing changed: nothing raised.
    EXPECT_EQ(settings->apply(), 0);

    // The editor holds times of day in the stored form, in the order of the day, each once; a
    // stored text that is no time (a negative one would restart at once, again and again) is dropped.
    CRestartTimesEdit* times = settings->restartTimes();
    // Both returns must have the same type for the lambda's result to be deduced, hence the cast
    // of the null pointer.
    auto button = [times](const QString& text) {
        for (auto* b : times->findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return static_cast<QPushButton*>(nullptr);
    };
    // "-240000", "12:60:00" and "abc" are no times and fall out, and the second "083000" merges
    // with the first. "240000" counts as a time and sorts last, which leaves three entries.
    times->setTimes({"151000", "-240000", "12:60:00", "083000", "240000", "083000", "abc"});
    EXPECT_EQ(times->times(), QStringList({"083000", "151000", "240000"}));
    // The list shows colons for reading, while times() returns the six digits that are stored.
    EXPECT_EQ(times->list()->item(0)->text(), "08:30:00");
    times->timeEdit()->setTime(QTime(9, 5, 30));
    // 09:05:30 becomes "090530" and goes in between 083000 and 151000, not at the end.
    button("添加")->click();
    // 08:30 is in the list already, so adding it changes nothing.
    times->addTime(QTime(8, 30));
    EXPECT_EQ(times->times(), QStringList({"083000", "090530", "151000", "240000"}));
    times->list()->item(0)->setSelected(true);
    // Entries 0 and 3 are 083000 and 240000. Both are selected before the click, so one deletion
    // has to cope with several entries without losing track of the rows.
    times->list()->item(3)->setSelected(true);
    button("删除")->click();
    EXPECT_EQ(times->times(), QStringList({"090530", "151000"}));
    settings->apply();
    EXPECT_EQ(getUserConfig()->restartTimes(), QStringList({"090530", "151000"}));
    times->setTimes({"150000"});
    settings->apply();
    EXPECT_EQ(getUserConfig()->restartTimes(), QStringList{"150000"});
    // The list was replaced, so the wait must be counted to 15:00:00 again and not to a time from
    // the list before it.
    EXPECT_EQ(main->rebootLogic()->pendingSeconds(), 60);

    // Turning the restart off drops the pending wait.
    settings->autoRestart()->setChecked(false);
    settings->apply();
    // -1 stands for no restart planned.
    EXPECT_EQ(main->rebootLogic()->pendingSeconds(), -1);
}

// Checks where the layout puts the bar, with some slack for borders: its top must lie in the last
// 40 pixels of the window and its width may fall short by less than 20.
TEST_F(MainWindowTest, StatusBarTakesTheBottomLine)
{
    CMainWindow* main = start();
    // The layout settles in the event loop; read earlier, the geometry could still be the one from
    // before it.
    QCoreApplication::processEvents();
    CStatusBar* bar = main->statusBar();

    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GT(bar->geometry().top(), main->height() - 40) << bar->geometry().top() << " " << main->height();
    EXPECT_GT(bar->width(), main->width() - 20);
}

// The status bar tells the service state in the words of the dialogs that need a trading back
// end: a login with no back end behind it is not "connected"; a lost login says so.
TEST_F(MainWindowTest, StatusBarTellsTheServiceStateAsTheDialogsDo)
{
    CMainWindow* main = start();
    CStatusBar* bar = main->statusBar();
    ASSERT_TRUE(bar);
    // Sends one connection status and returns what the bar then says. drain() and then the event
    // loop run before the text is read, so it belongs to this status and not to the one before.
    auto after = [&](EProxyConnectionStatus status) {
        getProxyClient()->raiseLoginStatus(status, QString());
        getProxyClient()->drain();
        QCoreApplication::processEvents();
        return bar->proxyText();
    };
    const QString unconnected = QStringLiteral("服务: 未连接交易后台");
    EXPECT_EQ(after(PROXY_STATUS_CONNECTING), QStringLiteral("服务: 正在连接"));
    // A successful login alone reads as "not connected to the trading back end", the same words
    // the back-end dialog uses in the check below.
    EXPECT_EQ(after(PROXY_STATUS_LOGIN_SUCCESS), unconnected);
    EXPECT_TRUE(
        CBackendDialog::backendText(QStringLiteral("撤单")).contains(QStringLiteral("未连接交易后台")));
    EXPECT_EQ(after(PROXY_STATUS_LOGIN_FAILED), QStringLiteral("服务: 登录失败"));
    EXPECT_EQ(after(PROXY_STATUS_RECONNECT_FAILED), QStringLiteral("服务: 重连失败"));
    EXPECT_EQ(after(PROXY_STATUS_DISCONNECTED), QStringLiteral("服务: 未连接"));
    // Repeated after the failures, to show that the bar leaves an error text again when a login
    // succeeds.
    EXPECT_EQ(after(PROXY_STATUS_LOGIN_SUCCESS), unconnected);
}

// The main window's bar carries the companion-client launchers of its user, and each choice of a
// viewer in its settings menu opens a new viewer window.
TEST_F(MainWindowTest, TheBarOffersTheMainWindowsLaunchersAndViewers)
{
    CMainWindow* main = start();
    CMainToolBar* bar = main->toolBar();
    ASSERT_TRUE(bar && bar->launcherArea());
    EXPECT_EQ(bar->launcherArea()->findChildren<CClientExecWidget*>().size(), 1);
    EXPECT_EQ(bar->launcherArea()->findChildren<CStrategyClientExecWidget*>().size(), 1);
    EXPECT_EQ(bar->launcherArea()->findChildren<CMeskClientExecWidget*>().size(), 1);

    // The argument is a null pointer passed only for its type: decltype(kind) is the dialog
    // pointer type that the cast tests for. The count takes in visible windows only.
    auto shown = [](auto* kind) {
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            count += w->isVisible() && dynamic_cast<decltype(kind)>(w) != nullptr;
        return count;
    };
    // Chosen twice, each viewer must be there twice; a menu that merely raised the window already
    // open would give a count of 1.
    for (int twice = 0; twice < 2; ++twice) {
        bar->onSettingChosen(CMainToolBar::SETTING_OBJECT_VIEWER);
        bar->onSettingChosen(CMainToolBar::SETTING_THREAD_VIEWER);
    }
    EXPECT_EQ(shown(static_cast<CObjectCounterDialog*>(nullptr)), 2);
    EXPECT_EQ(shown(static_cast<CResponseSpeedDialog*>(nullptr)), 2);
    // The viewers are top-level windows of their own, so they are closed here and do not stay
    // visible for what runs next.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<CDiagnosticDialog*>(w))
            w->close();
}

// Two reply forms are tested. The first succeeds only if `success` is a boolean true, so the text
// "true" and an empty reply both fail. The deploy form needs a true flag and also an empty object
// beside it: true together with {code: 1} fails.
TEST_F(MainWindowTest, PasswordRepliesSucceedOnlyAsTheirFormSays)
{
    CMainWindow* main = start();
    mongo::BSONObjBuilder yes, text, other;
    yes.append("success", true);
    text.append("success", "true");
    other.append("code", 1);
    // Finished objects with names of their own, because the replies in the table refer to them and
    // run later.
    const mongo::BSONObj yesReply = yes.obj(), textReply = text.obj(), otherReply = other.obj(), empty;
    const struct
    {
        std::function<void()> reply;
        bool changed;
    } cases[] = {
        {[&] { main->onUpdateTTUserPassword(yesReply, empty, "n1"); }, true},
        {[&] { main->onUpdateTTUserPassword(textReply, empty, "n2"); }, false},
        {[&] { main->onUpdateTTUserPassword(empty, empty, "n3"); }, false},
        {[&] { main->onUpdateTTUserPassword_deploy(true, empty, "n4"); }, true},
        {[&] { main->onUpdateTTUserPassword_deploy(false, empty, "n5"); }, false},
        {[&] { main->onUpdateTTUserPassword_deploy(true, otherReply, "n6"); }, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Reset before each case, so a changed password can only come from that case's reply.
        getProxyClient()->setPassword("old");
        cases[i].reply();
        EXPECT_EQ(getMsgService()->shownMessages().last(),
                  cases[i].changed ? QStringLiteral("修改密码成功") : QStringLiteral("修改密码失败"))
            << i;
        // The stored password must change exactly when success is reported; a failed change that
        // replaced it would leave the client with a password the server does not know.
        EXPECT_EQ(getProxyClient()->password() != "old", cases[i].changed) << i;
    }
}

TEST_F(MainWindowTest, PasswordExpiryAsksOnlyWithinTheWarningDays)
{
    // Never shown, so the first-show checks do not ask on their own meanwhile.
    CMainWindow window;
    CMainWindow* main = &window;
    const struct
    {
        // The question comes when days is above 0 and not above warn: 3 of 3 and 1 of 7 ask, 4 of
        // 3 does not. A zero on either side, 0 of 5 or 3 of 0, also asks nothing.
        int days;
        int warn;
        bool asks;
    } cases[] = {{0, 5, false}, {3, 0, false}, {3, 3, true}, {4, 3, false}, {1, 7, true}};
    LogCapture log;
    for (const auto& c : cases) {
        getProxyClient()->setPasswordDays(c.days, c.warn);
        ModalAnswer later(press(QStringLiteral("暂不修改")));
        // Called with no login record at all, which must be harmless to the expiry question.
        main->showLastLoginInfoDialog(nullptr);
        EXPECT_EQ(later.count(), c.asks ? 1 : 0) << c.days << "/" << c.warn;
        if (c.asks) {
            EXPECT_EQ(later.texts().value(0),
                      QStringLiteral("您的密码将于 %1 天后到期, 请尽快修改密码!").arg(c.days));
        }
    }
    // A missing record says "No" for its restart flag.
    EXPECT_TRUE(log.contains("The user shows reserving information dialog : No, restart : No."));

    // "立即修改" opens the password change with the warning and three tries for the old password.
    getProxyClient()->setPasswordDays(2, 5);
    QString warning;
    int times = 0;
    int shown = 0;
    // One answerer serves both dialogs. It presses the button on the expiry question and knows the
    // password change by its type, where it first notes the warning and the number of tries,
    // before the wrong passwords use them up.
    ModalAnswer answers([&](QWidget* dialog) {
        if (auto* change = qobject_cast<CPasswordModifyDialog*>(dialog)) {
            ++shown;
            warning = change->warningText();
            times = change->permissionTimes();
            // The third wrong old password closes it.
            for (int i = 0; i < 3 && change->isVisible(); ++i)
                change->submit(QStringLiteral("wrong-%1").arg(i), "new-password-1", "new-password-1");
            EXPECT_FALSE(change->isVisible());
            return;
        }
        press(QStringLiteral("立即修改"))(dialog);
    });
    main->showLastLoginInfoDialog(nullptr);
    // Exactly one password dialog: using up the tries must not open it again.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(warning, QStringLiteral("您的密码即将到期, 请尽快修改密码!"));
    EXPECT_EQ(times, 3);
}

// Compares two ways of being thrown out by the titles of the dialogs that come up: after a kick
// the user may still choose to stay, after a forced logout not.
TEST_F(MainWindowTest, ForcedRoadsAskOnlyWhereTheUserMayStay)
{
    CMainWindow* main = start();
    main->show();
    // Kicked out: the user cancels the new login and then the exit question, and stays.
    QStringList seen;
    // Presses Cancel wherever a dialog offers it, and OK only where it does not. Any question is
    // thus declined, while a plain notice is just acknowledged.
    ModalAnswer answers([&](QWidget* dialog) {
        seen << dialog->windowTitle();
        for (const QString& text : {QStringLiteral("取消"), QStringLiteral("确定")})
            for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
                if (button->text() == text && button->isVisible()) {
                    button->click();
                    return;
                }
    });
    main->onKickedOut(QStringLiteral("另一处登录"));
    // The order counts: first the new login, then the exit question, which bears the product
    // title. Both were cancelled, so the manager is still running.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("重新登录"), getConfig()->productTitle()}));
    EXPECT_TRUE(CUiManager::instance()->inited());

    // Forced out by the administrator: the notice, then the end, without a question.
    seen.clear();
    main->slotForceClose("admin");
    // The notice is the only title seen. An exit question would have added a second one, and the
    // answerer would have cancelled it.
    EXPECT_EQ(seen, QStringList{QStringLiteral("强制登出")});
    EXPECT_FALSE(CUiManager::instance()->inited());
}

// Opens dialogs through the order-service call and through events, then checks their titles and
// that each back-end dialog explains what it lacks.
TEST_F(MainWindowTest, ServiceDialogsOpenUnderTheirTitlesAndSayTheyNeedABackEnd)
{
    CMainWindow* main = start();
    auto shownTitles = [] {
        QStringList titles;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && (qobject_cast<CBackendDialog*>(w) || qobject_cast<CQuoteServersDialog*>(w)))
                titles << w->windowTitle();
        // The order of the top-level widgets is not fixed, so the titles are sorted, and the
        // expected list below is written in that sorted order.
        titles.sort();
        return titles;
    };
    // 8 is the first number past the valid kinds.
    main->showOrderServiceDialog(8);
    EXPECT_TRUE(shownTitles().isEmpty()) << "a kind outside 0-7 opens nothing";
    main->showOrderServiceDialog(1);
    main->showOrderServiceDialog(6);
    main->handleEvent(ID_EVENT_AUTO_REPURCHASE, 0, 0, {}, nullptr);
    main->handleEvent(ID_EVENT_SELECT_QUOTER, 0, 0, {}, nullptr);
    EXPECT_EQ(shownTitles(), (QStringList{"CSV单", "文件单", "自动逆回购", "行情服务器"}));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<CBackendDialog*>(w); dialog && dialog->isVisible()) {
            auto* text = dialog->findChild<QLabel*>();
            ASSERT_TRUE(text);
            EXPECT_TRUE(text->text().contains(QStringLiteral("需要连接交易后台")))
                << text->text().toStdString();
        }
}

// The file orders' dialog takes the user's custom field 0 as its name, or "文件单" without one,
// unless the rename switch calls it "便捷交易"; made at start for the file-order right, else
// on first use, the name is the same.
TEST_F(MainWindowTest, FileOrderDialogIsNamedByTheCustomFieldUnlessRenamed)
{
    const struct
    {
        QString field;
        // With the right, the dialog is made together with the main window; without it, at the
        // first request to show it.
        bool right;
        bool renamed;
        QString title;
    } cases[] = {
        {QStringLiteral("篮子单"), true, false, QStringLiteral("篮子单")},
        {QStringLiteral("篮子单"), false, false, QStringLiteral("篮子单")},
        {QString(), true, false, QStringLiteral("文件单")},
        {QStringLiteral("篮子单"), true, true, QStringLiteral("便捷交易")},
        {QStringLiteral("篮子单"), false, true, QStringLiteral("便捷交易")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.toStdString() + (c.right ? " at start" : " on first use"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the last case's dialogs
        loadEditedProfile("trader", [&](QJsonObject& root) {
            QJsonObject settings = root.value("settings").toObject();
            if (!c.field.isEmpty())
                settings["customField0"] = c.field;
            root["settings"] = settings;
            // The list is rebuilt without the file-order right, which is then added only if the
            // case wants it, so the sample profile's own rights cannot decide the outcome.
            QJsonArray auths;
            for (const QJsonValue& auth : root.value("userAuths").toArray())
                if (auth.toInt() != USER_AUTH_FILE_ORDER)
                    auths.append(auth);
            if (c.right)
                auths.append(USER_AUTH_FILE_ORDER);
            root["userAuths"] = auths;
            if (c.renamed) {
                QJsonArray switches = root.value("switches").toArray();
                switches.append("mdl_auth.mdl_auth_order_service_rename");
                root["switches"] = switches;
            }
        });
        // Made after the profile is loaded, since the dialog for the right is created along with
        // the window.
        CMainWindow main;
        // Lists the kind 1 dialogs whether visible or not, because one made at start exists before
        // anybody opens it.
        auto fileDialogs = [] {
            QStringList titles;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<COrderServiceDialog*>(w); dialog && dialog->kind() == 1)
                    titles << dialog->windowTitle();
            return titles;
        };
        EXPECT_EQ(fileDialogs(), c.right ? QStringList{c.title} : QStringList());
        main.showOrderServiceDialog(1);
        // Still a single dialog: showing it must reuse the one made at start and not add a second.
        EXPECT_EQ(fileDialogs(), QStringList{c.title});
    }
}

// With no tray icon the message has to appear as a pop-up of the program's own, and the lock must
// keep those away too, so that message texts do not show over a locked terminal.
TEST_F(MainWindowTest, WithoutASystemTrayBalloonsComeAsCornerPopUps)
{
    CMainWindow* main = start();
    // A precondition of the rest: with a tray the message could go to a balloon, and the pop-up
    // count would mean nothing.
    ASSERT_FALSE(main->trayIcon()) << "the offscreen desktop has no tray";
    // The list of pop-ups belongs to the class and not to this window, so leftovers are closed
    // before counting.
    GK::CGlobalMessageDialog::closeMessage();
    main->slotCreateTrayIcon(QStringLiteral("新指令"), QStringLiteral("指令 101 待执行"));
    const QList<GK::CGlobalMessageDialog*> shown = GK::CGlobalMessageDialog::shownMessages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front()->title(), QStringLiteral("新指令"));
    // Locked, the pop-ups stay away.
    main->onLockWindowTriggered(true);
    // Locking also takes down the pop-up that was already on screen.
    EXPECT_TRUE(GK::CGlobalMessageDialog::shownMessages().isEmpty());
    // A message that arrives during the lock must not open a new one either.
    main->slotPopInfo(MSG_TYPE_SYSTEM, QStringLiteral("消息"), QStringLiteral("正文"), 1);
    EXPECT_TRUE(GK::CGlobalMessageDialog::shownMessages().isEmpty());
}

// A failed save must not stop the shutdown, but the user has to hear of it. The close is therefore
// expected to succeed with one dialog more than usual.
TEST_F(MainWindowTest, AFailedSaveAtQuitIsToldToTheUserAndTheOldFileStays)
{
    CMainWindow* main = start();
    main->show();
    // A folder where the state file should be: no save can replace it.
    QDir().mkpath(getUserConfig()->stateFile());
    // Both dialogs have the same OK button, so one answerer gets through the question and the
    // warning.
    ModalAnswer ok(press(QStringLiteral("确定")));
    EXPECT_TRUE(main->close());
    EXPECT_EQ(ok.count(), 2); // the question, then the warning
    // Stops the test if a text is missing, since back() on an empty list is not allowed.
    ASSERT_EQ(ok.texts().size(), 2);
    EXPECT_TRUE(ok.texts().back().contains(QStringLiteral("未能保存"))) << ok.texts().back().toStdString();
    // What stood in the file's place before is still there: the failed save has not removed it.
    EXPECT_TRUE(QFileInfo(getUserConfig()->stateFile()).isDir());
}

// The version belongs in the title only if the configured process name is that of the running
// program. With another name the title ends after the product name and its space.
TEST_F(MainWindowTest, TitleCarriesTheVersionOfTheConfiguredProcessName)
{
    const struct
    {
        const char* processName;
        QString title;
    } cases[] = {
        // The test program runs as "casement-tests": its own name gives its version.
        {"casement-tests", QStringLiteral("trader01 - Casement 交易终端 ") + CASEMENT_VERSION},
        {"another-program", QStringLiteral("trader01 - Casement 交易终端 ")},
    };
    for (const auto& c : cases) {
        loadEditedProfile("trader", [&](QJsonObject& root) {
            QJsonObject environment = root.value("environment").toObject();
            environment.insert("processName", c.processName);
            root.insert("environment", environment);
        });
        // Made after the profile is loaded, so its title is built from this pass's process name.
        CMainWindow main;
        main.show();
        EXPECT_EQ(main.windowTitle(), getConfig()->brokerKey() + " - " + c.title);
        // No answerer is set up here, so a normal close would wait at the exit question with
        // nobody to press a button.
        main.quitWithoutQuestion();
    }
}
