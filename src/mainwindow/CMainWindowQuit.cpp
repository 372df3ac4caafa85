// The end of the terminal: the question, the ordered shutdown, the idle lock,
// forced logout and kick-out, and the scheduled restart.

#include "mainwindow/CMainWindow.h"

#include "core/ModuleSwitches.h"
#include "mainwindow/CNavigationWindow.h"

#include "core/CPanelGroup.h"
#include "core/CUiManager.h"
#include "mainwindow/CAutoRebootLogic.h"
#include "mainwindow/CKickUserDialog.h"
#include "mainwindow/CStatusBar.h"
#include "mainwindow/LocalTasks.h"
#include "platform/dialogs/CountDownDialog.h"
#include "platform/dialogs/GlobalMessageDialog.h"
#include "platform/dialogs/LockDialog.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/dialogs/PasswordDialogs.h"
#include "platform/dialogs/ServiceDialogs.h"
#include "platform/dialogs/SettingsDialog.h"
#include "platform/services/ClientServices.h"
#include "platform/services/Environment.h"
#include "platform/services/IndexConfig.h"
#include "platform/services/OrderServices.h"
#include "platform/services/ProxyClient.h"
#include "platform/services/QuoteClient.h"
#include "platform/services/Services.h"
#include "platform/services/TradeClient.h"
#include "platform/services/UserConfig.h"
#include "platform/services/UserSettings.h"
#include "platform/utils/Clock.h"
#include "platform/utils/IniFile.h"
#include "platform/utils/Log.h"
#include "platform/utils/Process.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <set>

namespace TC {

namespace {

// Users told about their running local tasks before they quit, in the order tested.
const int kTaskUserTypes[] = {USER_TYPE_200, USER_TYPE_TRADER, USER_TYPE_301,     USER_TYPE_91,
                              USER_TYPE_400, USER_TYPE_80,     USER_TYPE_LIST_END};
// The limit is inclusive: with three different task numbers the question lists them, with four it
// gives only the count.
constexpr int kMaxListedTasks = 3;
constexpr int kRestartNoticeSeconds = 10;

// Results of the restart count-down.
enum ERestartAnswer
{
    // These are compared with the plain int that getChooseResult returns, so they cannot be
    // renumbered here alone. There is no 3.
    RESTART_TIMEOUT = 0,
    RESTART_NOW = 1,
    RESTART_SKIP = 2,
    RESTART_SKIP_AND_SET = 4,
};

QString title()
{
    return getConfig()->productTitle();
}

} // namespace

// Builds the text for closeEvent. The plain question is the fallback, used for user types outside
// the list and for listed users with nothing running.
QString CMainWindow::exitQuestion() const
{
    QString plain = tr("您确认需要退出") + title() + QStringLiteral("吗?");
    if (!userTypeInList(getUserConfig()->getUserType(), kTaskUserTypes))
        return plain;
    // The set drops duplicates and sorts, so two tasks sharing a number count once. The order is
    // that of strings: "10" comes before "2".
    const std::set<QString> tasks = runningLocalTaskNumbers(collectLocalTasks());
    const QString pause = QStringLiteral("退出客户端本地任务将暂停，是否确认退出？");
    if (tasks.empty())
        return plain;
    // With 4 numbers the text starts "有4个本地任务正在执行中"; with 1, 2 and 3 it starts "本地任务1,2,3正在执行中".
    if (tasks.size() > size_t(kMaxListedTasks))
        return QStringLiteral("有%1个本地任务正在执行中").arg(tasks.size()) + "\n" + pause;
    const QStringList numbers(tasks.begin(), tasks.end());
    return QStringLiteral("本地任务%1正在执行中").arg(numbers.join(',')) + "\n" + pause;
}

// Each close() of the main window ends up here. Ignoring the event keeps the terminal running;
// accepting it follows a completed shutdown().
void CMainWindow::closeEvent(QCloseEvent* event)
{
    // A further close event that arrives once shutdown has begun is accepted at once, so the
    // shutdown steps run a single time.
    if (m_closing) {
        event->accept();
        return;
    }
    TLOG_INFO("User %1% close the mainwindow, try to exit the client.", getUserConfig()->getUserNameQs());
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    if (m_askBeforeQuit) {
        QWidget* parent = getUserConfig()->isPortfolioRevolving() ? nullptr : QApplication::activeWindow();
        // True just while the question waits. The question runs its own event loop, so other slots
        // can be called meanwhile, and quitWithoutQuestion reads this flag to find out that a quit
        // is already under way.
        m_askingToQuit = true;
        answer =
            GK::CMessageBox::question(0, parent, title(), exitQuestion(),
                                      QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton, true);
        m_askingToQuit = false;
    }
    // m_forceQuit is tested after the question because it can change while the question is open.
    // If a kick-out rejects the question, the answer is not Ok, yet the flag is now true and the
    // quit goes on.
    if (answer != QMessageBox::Ok && !m_forceQuit) {
        event->ignore();
        return;
    }
    // Set before shutdown(), which can itself show a warning and so let another close event in.
    m_closing = true;
    shutdown();
    event->accept();
}

// The order matters. Running orders are cancelled before the services and the proxy client are
// stopped, and the state is collected and written before the windows it describes are closed.
void CMainWindow::shutdown()
{
    const int id = groupID();
    cancelRunningOrders();
    getQuotersConfig()->flush();
    getLocalConfig()->flush();
    CUiManager* manager = CUiManager::instance();
    manager->stop();
    CServiceClient::instance()->stop();
    getProxyClient()->stop();
    TLOG_DEBUG("QUIT : Main window (panel group = %1%) accept close.", id);
    closeOrderServiceDialogs();
    if (m_trayIcon)
        m_trayIcon->hide();
    // The lists and then the layout are put into the settings first; reportFailedSave below writes
    // the user state to its file, so anything set after that call would miss this save.
    storeUserLists();
    TLOG_DEBUG("QUIT : Main window (panel group = %1%) before save layout.", id);
    static_cast<IUiManager*>(manager)->saveLayoutToConfig();
    reportFailedSave();
    TLOG_DEBUG("QUIT : Ui manager (panel group = %1%) before close other windows.", id);
    // Closed only after the layout has been saved, so that the saved layout describes the windows
    // as the user had them.
    manager->closeDockWindows();
    if (auto* bar = qobject_cast<CNavigationWindow*>(m_navigationWindow.data()))
        bar->quit();
    CFormulaEditorManager::instance()->closeAllWindows();
    TLOG_DEBUG("QUIT : Ui manager (panel group = %1%) after close other windows.", id);
    CUpdateManager::instance()->doUpdate();
    QuoteSubClient::instance()->sendInteractiveParam("closeMainView");
    if (m_rebootLogic)
        m_rebootLogic->shutdown();
    // Released after the last write: a terminal that starts on this folder meanwhile
    // would otherwise read the old state and later overwrite what was just saved.
    getProxyClient()->unlockDupLogin();
    // The zero timer lets the quit run from the event loop, after closeEvent has accepted its
    // event and returned.
    QTimer::singleShot(0, qApp, &QApplication::quit);
}

// The interface, file and signal dialogs, then the DBF, HS DBF and CSV dialogs, then the
// strategy and basket batch dialogs.
void CMainWindow::closeOrderServiceDialogs()
{
    // These values are indexes into m_kindDialogs. Their numbering is not the closing order:
    // HS_DBF is 7 but is closed before CSV, which is 6.
    enum
    {
        DBF = 3,
        STRATEGY_BATCH = 4,
        BASKET_BATCH = 5,
        CSV = 6,
        HS_DBF = 7
    };
    COrderServiceDialog* const dialogs[] = {m_interfaceDialog,
                                            m_fileDialog,
                                            m_signalDialog,
                                            m_kindDialogs[DBF],
                                            m_kindDialogs[HS_DBF],
                                            m_kindDialogs[CSV],
                                            m_kindDialogs[STRATEGY_BATCH],
                                            m_kindDialogs[BASKET_BATCH]};
    // A null entry is skipped, so it does not matter which of the dialogs exist.
    for (COrderServiceDialog* dialog : dialogs)
        if (dialog)
            dialog->close();
}

void CMainWindow::cancelRunningOrders()
{
    // Orders are held by two managers, and both have to be told to cancel.
    COrderServiceManager::instance()->cancelAllRunningModelOrders();
    COrderServiceMemoryManager::instance()->cancelAllRunningOrders();
}

// The hedge pairs and black lists the services hold now are what the user keeps.
void CMainWindow::storeUserLists()
{
    const CUserSettings& s = userSettings();
    s.futureHedgePairs.setValue(
        CFutureHedgeManager::toVariant(CFutureHedgeManager::instance()->getParamPairs()));
    CBlackWhiteListService* lists = CBlackWhiteListService::instance();
    // Without the service the black list settings keep their earlier values instead of being
    // overwritten with empty ones. The hedge pairs have been stored by then.
    if (!lists)
        return;
    s.accountBlackMap.setValue(CBlackWhiteListService::toVariant(lists->getAccountKey2BlackMap()));
    s.accountLocalBlackList.setValue(
        CBlackWhiteListService::toVariant(lists->getAccountKey2LocalBlackList()));
}

// Common end of the forced quits. Clearing m_askBeforeQuit prevents a new question, while
// m_forceQuit overrules the answer to one already open and also silences the warning about a
// failed save.
void CMainWindow::quitWithoutQuestion()
{
    m_askBeforeQuit = false;
    m_forceQuit = true;
    // While the quit question waits for the user it is answered for him: the quit that asked it
    // then goes on, and no second one starts beside it.
    if (m_askingToQuit) {
        // Rejecting the dialog ends the wait inside closeEvent, which then sees m_forceQuit and
        // continues to shutdown().
        if (auto* question = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            question->reject();
        return;
    }
    close();
}

// Like slotCloseMain, this is an ordinary close: closeEvent asks its question if that is set, and
// the user can still cancel.
void CMainWindow::onExitTriggered(bool)
{
    close();
}

void CMainWindow::slotCloseMain()
{
    close();
}

// --- Idle lock ------------------------------------------------------------------------

void CMainWindow::resetWaitTime()
{
    // The clock is read once for both parts. Two readings around midnight could pair the old date
    // with the new time and put the reference a day off.
    const QDateTime now = utils::currentDateTime();
    m_idleDate = utils::dateToInt(now.date());
    m_idleTime = utils::timeToInt(now.time());
}

// Checks whether the terminal has been idle long enough to lock. Activity is reported through
// s_nWindowActiveFlag, which is consumed here: a 1 moves the idle reference to now and is set back
// to 0.
void CMainWindow::slotSetTime(int)
{
    if (!CUiManager::instance()->inited() || !userSettings().autoLock.value())
        return;
    if (s_nWindowActiveFlag == 1) {
        resetWaitTime();
        s_nWindowActiveFlag = 0;
        return;
    }
    // Date and time are joined again so that the difference holds across midnight. From 23:59:00
    // to 00:04:00 the next day gives 300 seconds.
    const QDateTime reference(utils::intToDate(m_idleDate), utils::intToTime(m_idleTime));
    const qint32 idle = qint32(utils::currentDateTime().toSecsSinceEpoch() - reference.toSecsSinceEpoch());
    // The limit itself locks: with autoLockSeconds at 300, an idle time of 299 returns here and
    // 300 goes on.
    if (idle < userSettings().autoLockSeconds.value() || m_locked)
        return;
    // Hidden before the lock, the settings dialog is not among the visible windows that
    // hideForLock records, so unlocking does not bring it back.
    if (m_settingDialog)
        m_settingDialog->hide();
    onLockWindowTriggered(true);
    resetWaitTime();
}

void CMainWindow::onLockWindowTriggered(bool)
{
    if (m_locked)
        return;
    GK::CGlobalMessageDialog::closeMessage();
    // Visibility has to be noted before hideForLock hides these dialogs. slotShowOrderService uses
    // the three flags to show just those that were open.
    m_interfaceVisibleAtLock = m_interfaceDialog && m_interfaceDialog->isVisible();
    m_fileVisibleAtLock = m_fileDialog && m_fileDialog->isVisible();
    m_signalVisibleAtLock = m_signalDialog && m_signalDialog->isVisible();
    if (m_trayIcon)
        m_trayIcon->show();
    // Must be set before showLockDialog, which returns without showing anything while m_locked is
    // false.
    m_locked = true;
    hideForLock();
    // The dialog is built at the first lock and reused later, so its signals are connected once.
    if (!m_lockDialog) {
        m_lockDialog = new GK::CLockDialog(QStringLiteral("系统锁定"), getUserConfig()->getUserNameQs(),
                                           getProxyClient()->password(), title(), nullptr);
        m_lockDialog->setWindowFlags(Qt::FramelessWindowHint);
        // In spite of its name this signal ends the lock: onLockMain clears m_locked and brings
        // the windows back.
        connect(m_lockDialog, &GK::CLockDialog::sigLockMain, this, &CMainWindow::onLockMain);
        connect(m_lockDialog, &GK::CLockDialog::sigShowOrderService, this,
                &CMainWindow::slotShowOrderService);
        connect(m_lockDialog, &GK::CLockDialog::sigCloseMain, this, &CMainWindow::slotCloseMain);
    }
    // Password and title are set at each lock, because a reused dialog would otherwise keep the
    // values it was built with.
    m_lockDialog->setPassword(getProxyClient()->password());
    m_lockDialog->setEnabled(true);
    m_lockDialog->setAppName(title());
    showLockDialog();
    TLOG_INFO("terminal locked.");
}

void CMainWindow::showLockDialog()
{
    if (!m_locked || !m_lockDialog)
        return;
    if (m_lockDialog->isMinimized())
        m_lockDialog->showNormal();
    m_lockDialog->show();
    GK::widgetCenterScreen(this, m_lockDialog);
    m_lockDialog->raise();
    m_lockDialog->activateWindow();
}

void CMainWindow::hideForLock()
{
    // Nothing may trade while locked: no shortcut, no window, no panel brought up.
    CShortcutManager::instance()->setEnabled(false);
    // The list is filled before showWindows(false) below. Once that has hidden windows, they would
    // fail the isVisible() test and never be restored.
    m_hiddenByLock.clear();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The lock dialog must stay usable and tooltips are not worth restoring, so neither is
        // recorded.
        if (!window->isVisible() || window == m_lockDialog || window->windowType() == Qt::ToolTip)
            continue;
        m_hiddenByLock.emplace_back(window, window->geometry());
    }
    CUiManager::instance()->showWindows(false);
    // Covers the recorded windows that showWindows(false) may have left visible; hiding one that
    // is already hidden does no harm.
    for (const auto& hidden : m_hiddenByLock)
        if (hidden.first) {
            CPanelGroup::setHiddenByLock(hidden.first, true);
            hidden.first->hide();
        }
}

void CMainWindow::showAfterLock()
{
    // What the lock hid comes back where it stood, and nothing else: a group window the terminal
    // keeps hidden (the bar stands in for it) stays hidden, and a window the window manager placed
    // itself is not placed anew.
    const QWidget* orderDialogs[] = {m_interfaceDialog, m_fileDialog, m_signalDialog};
    for (const auto& [window, place] : m_hiddenByLock) {
        // The mark is removed before the test below, so the order dialogs lose it too, although
        // they are not shown here.
        CPanelGroup::setHiddenByLock(window, false);
        // The order dialogs come back only when the lock dialog's "订单服务" asks for them.
        if (!window || std::find(std::begin(orderDialogs), std::end(orderDialogs), window.data()) !=
                           std::end(orderDialogs))
            continue;
        // A maximized or full-screen window keeps that state; the recorded geometry is applied to
        // normal windows only.
        if (!window->isMaximized() && !window->isFullScreen())
            window->setGeometry(place);
        window->show();
    }
    m_hiddenByLock.clear();
    CShortcutManager::instance()->setEnabled(true);
}

void CMainWindow::onLockMain(bool)
{
    if (!m_locked)
        return;
    m_locked = false;
    showAfterLock();
    if (m_trayIcon)
        m_trayIcon->hide();
    // Starts the idle time afresh. Otherwise the time spent locked would count as idle, and the
    // next check could lock the terminal again at once.
    resetWaitTime();
    TLOG_INFO("terminal unlocked.");
    // A first show held back by the lock is made up for here. The flag is cleared first, so it
    // runs once.
    if (m_firstShowPending) {
        m_firstShowPending = false;
        slotTimerFirstShow();
    }
}

// Does not touch m_locked: the terminal stays locked while these dialogs are shown. The file
// dialog is raised last and so ends up on top of the others.
void CMainWindow::slotShowOrderService()
{
    const std::pair<COrderServiceDialog*, bool> dialogs[] = {{m_interfaceDialog, m_interfaceVisibleAtLock},
                                                             {m_signalDialog, m_signalVisibleAtLock},
                                                             {m_fileDialog, m_fileVisibleAtLock}};
    for (const auto& [dialog, visible] : dialogs)
        if (dialog && visible) {
            dialog->show();
            dialog->raise();
        }
}

// --- Forced quit and kick-out -----------------------------------------------------------

void CMainWindow::slotForceQuit(QString text)
{
    GK::CMessageBox::information(this, QStringLiteral("通知"), text);
    quitWithoutQuestion();
}

void CMainWindow::onForceQuit(QString text)
{
    GK::CMessageBox::information(this, QStringLiteral("通知"), text);
    if (m_settingDialog)
        m_settingDialog->close();
    quitWithoutQuestion();
}

// The same ending as onForceQuit, without a message to the user.
void CMainWindow::slotQuitClientImmediately()
{
    if (m_settingDialog)
        m_settingDialog->close();
    quitWithoutQuestion();
}

void CMainWindow::slotForceClose(std::string)
{
    // Created on the first kick-out as a child of the main window and kept for later use.
    if (!m_kickDialog)
        m_kickDialog = new CKickUserDialog(this);
    TLOG_INFO("User Kciked Out By Admin.");
    m_kickDialog->exec();
    quitWithoutQuestion();
}

void CMainWindow::onKickedOut(QString text)
{
    CLoginDialog login(this, text);
    // 0 is QDialog::Rejected, the login being given up. With any other result the main window
    // stays open.
    if (login.exec() == 0)
        close(); // asks when ask-before-quit is set: the user may still stay
}

// Being enabled needs no action. Being disabled ends the process directly: close() is not called,
// so neither the quit question nor shutdown() with its layout save runs from here.
void CMainWindow::slot_pushUserEnable(bool enabled)
{
    if (enabled)
        return;
    GK::CMessageBox::information(this, QStringLiteral("用户禁用"),
                                 QStringLiteral("当前用户已被禁用, 程序即将关闭！"));
    GK::killProcesses(getConfig()->processName(), GK::KILL_PROCESS_FLAG_SELF, false);
}

// Both directions end the process, since the change in the projects shown takes effect at the next
// start, as the messages say.
void CMainWindow::slot_pushProjectEnable(QString project, bool enabled)
{
    if (enabled)
        GK::CMessageBox::information(
            this, QStringLiteral("项目启用"),
            QStringLiteral("项目%1已被启用, 程序即将关闭, 请重新启动以显示新项目！").arg(project));
    else
        GK::CMessageBox::information(
            this, QStringLiteral("项目禁用"),
            QStringLiteral("项目%1已被禁用, 程序即将关闭, 重新启动后不再显示此项目！").arg(project));
    GK::killProcesses(getConfig()->processName(), GK::KILL_PROCESS_FLAG_SELF, false);
}

// --- Scheduled restart ----------------------------------------------------------------

void CMainWindow::slotGmDoRestart()
{
    // Set before the count-down starts; restart() passes it on to reboot().
    m_gmReboot = true;
    slotDoRestart();
}

void CMainWindow::slotDoRestart()
{
    if (m_locked) {
        // Nobody can answer the count-down without unlocking, and it must not show above
        // the lock: the restart runs as when the count-down runs out, and comes back locked.
        TLOG_INFO("[reboot] the terminal is locked; it restarts without the count-down.");
        restart();
        return;
    }
    const CMsgSetting setting = getUserConfig()->getMsgSetting(MSG_TYPE_SYSTEM);
    getMsgService()->showMsg(QStringLiteral("%1将于10秒后重启.").arg(title()), MSG_TYPE_SYSTEM,
                             MSG_LEVEL_WARNING, setting.popDialog, setting.sound, QString(), true);
    // The status bar says what the count-down says, second by second, and what became of it.
    auto showInStatusBar = [this](const QString& text) {
        if (m_statusBar)
            m_statusBar->showMessage(text);
    };
    // Waits for the user or the end of the count-down. The last argument is called with the
    // seconds left, so 7 puts "将于7秒后重启" into the status bar.
    const int answer = GK::CReBootCountDownDialog::getChooseResult(
        0, this, QStringLiteral("系统提示"), title() + QStringLiteral("将于"), kRestartNoticeSeconds,
        QStringLiteral("秒后重新初始化"), 0, true, QStringLiteral("立即初始化"),
        QStringLiteral("取消重新初始化"), QString(), false,
        [&](int left) { showInStatusBar(QStringLiteral("%1将于%2秒后重启.").arg(title()).arg(left)); });
    if (answer == RESTART_SKIP || answer == RESTART_SKIP_AND_SET)
        showInStatusBar(QStringLiteral("%1已取消本次重新初始化.").arg(title()));
    switch (answer) {
    case RESTART_TIMEOUT:
    case RESTART_NOW:
        restart();
        break;
    case RESTART_SKIP:
    case RESTART_SKIP_AND_SET:
        // Skipping drops this restart only: the timer is stopped and then set up again for a later
        // one. RESTART_SKIP_AND_SET also opens the settings page for automatic restarts.
        m_rebootLogic->stopTimer();
        m_rebootLogic->updateResetTimer();
        if (answer == RESTART_SKIP_AND_SET)
            slotShowSettingPageWithSubPage(ID_SETTING_NAVI_TRADE, ID_SETTING_NAVI_TRADE_AUTORESTART,
                                           QStringLiteral("自动重新初始化设置"));
        break;
    default: // kept as it was: any other answer does nothing, not even a reschedule
        break;
    }
}

// Saves the state while this process still holds the login lock, then gives the lock up and starts
// the new process. It does not pass through closeEvent, so it repeats the saving steps of
// shutdown().
void CMainWindow::restart()
{
    m_rebootLogic->stopTimer();
    TLOG_INFO("[reboot] auto reboot start");
    getQuotersConfig()->flush();
    getLocalConfig()->flush();
    storeUserLists();
    static_cast<IUiManager*>(CUiManager::instance())->saveLayoutToConfig();
    utils::CSingletonT<CUserConfigManager>::instance()->saveSettings();
    // The result is not used: after a failed save the restart still goes on.
    reportFailedSave();
    setRestartFlag();
    // Has to follow the saves above and precede reboot(), so that the new process finds the
    // finished files and the lock released.
    getProxyClient()->unlockDupLogin();
    QuoteSubClient::instance()->sendInteractiveParam("closeMainView");
    CTradeClient::instance()->printPushStatics();
    TLOG_INFO("[reboot] auto reboot finish");
    m_rebootLogic->stopTimer();
    // A child process inherits the environment as it is when it starts, so this must come before
    // reboot(). "1" tells the new terminal that this one was locked.
    qputenv(kRelaunchLockedEnv, m_locked ? "1" : "0");
    if (!m_rebootLogic->reboot(m_gmReboot))
        GK::CGlobalMessageDialog::showSingleMessage(
            QStringLiteral("系统提示"),
            title() + QStringLiteral("重新初始化失败：无法启动新的进程，将在下一个时间再试。"), 0, 1, true,
            getConfig()->brokerKey(), CUiManager::instance(), this);
}

void CMainWindow::setRestartFlag()
{
    // Without this permission the account file is neither read nor written.
    if (!authOn("mdl_auth_forbidden_remember_user_login_password"))
        return;
    const QString path = QDir(getUserDir(getUserConfig()->getUserNameQs())).filePath("accountInfo.ini");
    utils::Configuration config(path, getVroAppDataDir());
    // Noted before save(), which could create the file and so change the answer.
    const bool exists = QFile::exists(path);
    if (exists && !config.isReadable()) {
        // Saving would replace what could not be read with an empty file.
        TLOG_ERROR("[reboot] %1% cannot be read (%2%); the restart marker is not written.", path,
                   config.loadError());
        return;
    }
    if (exists)
        config.setValue("user", "autoRestart", 1);
    QString error;
    // A failure here is only logged and does not stop the restart.
    if (!config.save(&error))
        TLOG_ERROR("[reboot] %1% could not be saved: %2%", path, error);
}

// Writes the user state; a failure is logged and told to the user (unless the quit was
// forced, when nobody may be there to answer), and the previous file stays whole.
bool CMainWindow::reportFailedSave()
{
    QString error;
    if (getUserConfig()->saveToFile(&error))
        return true;
    TLOG_ERROR("QUIT : saving the user state failed: %1%", error);
    if (!m_forceQuit)
        GK::CMessageBox::warning(
            this, QStringLiteral("保存失败"),
            QStringLiteral("布局与设置未能保存：%1\n上次保存的文件保持不变。").arg(error));
    // Neither shutdown() nor restart() looks at the result; the log and the warning are the only
    // traces of a failure.
    return false;
}

} // namespace TC
