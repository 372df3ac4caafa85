#pragma once
// The main window: the group window of the main group, and the hub of the
// shell's services. It starts the terminal's services, handles the
// application-wide UI events, accepts commands, locks the terminal when idle,
// obeys forced logout, restarts on schedule, and ends the terminal in order.

#include "core/Export.h"
#include "core/MainWindowCalls.h"
#include "platform/data/Records.h"
#include "platform/dialogs/LockDialog.h"
#include "platform/dialogs/ServiceDialogs.h"
#include "platform/dialogs/SettingsDialog.h"
#include "platform/services/Environment.h"
#include "platform/services/TradeClient.h"
#include "windows/CPanelGroupWindow.h"

#include <QPointer>
#include <QSystemTrayIcon>

#include <atomic>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/connection.hpp>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace TC {

class CAutoRebootLogic;
class CKickUserDialog;
class CTradeRiskNoticeDialog;
class CStatusBar;
struct sSplitCmdInfo;

class CASEMENT_EXPORT CMainWindow : public CPanelGroupWindow, public IMainWindowCalls
{
    Q_OBJECT
public:
    // Set to 1 by any user activity; the idle lock reads and clears it.
    static int s_nWindowActiveFlag;
    // Whether the main window is the active window.
    static bool s_bMainWindowSwitchToActived;

    explicit CMainWindow(QWidget* parent = nullptr);
    ~CMainWindow() override;

    CStatusBar* statusBar() const { return m_statusBar; }
    QSystemTrayIcon* trayIcon() const { return m_trayIcon; }
    GK::CLockDialog* lockDialog() const { return m_lockDialog; }
    CSettingDialogNew* settingDialog() const { return m_settingDialog; }
    boost::shared_ptr<CAutoRebootLogic> rebootLogic() const { return m_rebootLogic; }
    bool isLocked() const { return m_locked; }
    // Brings the lock dialog forward, a minimised one too: while locked, every way of
    // reaching the terminal leads to it.
    void showLockDialog() override;

    QString frameParam() const override;
    void setFrameParam(const QString& param) override;

    void firstShowTrigger() override;
    void showLastLoginInfoDialog(ttservice::CLastLoginInfoPtr info);
    void showWebIndexDialog();
    void showMiniQuoteWindow();
    void tryShowTradeRiskDialog();
    // Brings up a parentless window of the main window's own (an order-service dialog, a viewer).
    void bringUpServiceWindow(QWidget* window, bool activeState);
    // The trade-risk notice this window made; null before, and once the notice closed itself.
    CTradeRiskNoticeDialog* tradeRiskNotice() const;

    // Service dialogs.
    void showOrderServiceDialog(int kind) override;
    void startOrderService() override;
    void reloadSubDialogs() override;
    void setRunningOrders(int count) override;
    void showScreenCaptrueDialog();
    void openQuoterAnalysisDialog() override;
    void changeNavigationStyle();
    void topNavigationWinodw() override;
    void setTradeType(ttservice::EVroTraderType type);
    QPoint rightBottom() const;

    // Runs on the assist center's thread: executes the command when every account it
    // names is logged in, hands it back otherwise.
    void acceptCommand(const ttservice::COrderCommandPtr& command, int count, QString text, bool flag,
                       const sSplitCmdInfo& split);
    bool handleEvent(int type, int id, int param, QString text, void* data) override;

    // Replies to a password change: the first form succeeds on a true boolean "success"
    // field, the deploy form on ok with an empty reply.
    void onUpdateTTUserPassword(const bson::bo& reply, const bson::bo&, QString newPassword);
    void onUpdateTTUserPassword_deploy(bool ok, const bson::bo& reply, QString newPassword);

    void resetWaitTime();
    // Ends the terminal through the orderly shutdown, without asking.
    void quitWithoutQuestion();
    // The idle reference, as yyyyMMdd and hhmmss.
    int idleReferenceDate() const { return m_idleDate; }
    int idleReferenceTime() const { return m_idleTime; }

Q_SIGNALS:
    void sigRefreshWindow(int flag);
    void sigSelectMessage(int id);
    void sigMoneyTypeChange();
    void sigLocalInfoShwoAllChange();
    void sigRefreshEmptyString();
    void sigRefreshCommonRadio();
    void sigRefreshPanelUI();

public Q_SLOTS:
    void onEditPasswordTriggered(bool);
    void onOpenDataDirTriggered(bool);
    void onExitTriggered(bool);
    void onSettingTriggered(bool);
    void onOrderServerSettingTriggered(bool) {}
    void onTopTriggered(bool on);
    void onLockDockTriggered(bool locked);
    void onLockWindowTriggered(bool);
    void onStrategyLibDownloadTriggered(bool);
    void onLockMain(bool);
    void onKickedOut(QString text);
    void onForceQuit(QString text);
    void slot_pushUserEnable(bool enabled);
    void slot_pushProjectEnable(QString project, bool enabled);
    void slotChangePassword(QString oldPassword, QString newPassword);
    void slotTimerFirstShow();
    void slotAppFocusChange(QWidget*, QWidget*) {}
    void onConnectResult(QString server, int list, int state, int count);
    void slotQuoteConnectNum();
    void slotNewStopLoss(QString text);
    void slotPopTradeError(int type, const QString& title, QString text, int n);
    void slotPopInfo(TC::EMsgTypeDef type, const QString& title, const QString& text, int count);
    void slotSetTime(int);
    void slotCreateTrayIcon(QString title, QString text);
    void slotShowOrderService();
    void slotForceClose(std::string);
    void slotShowAlgHelp() {}
    void slotForceQuit(QString text);
    void slotShowReserveMsg(bool on);
    void slotSysTrayIconActived(QSystemTrayIcon::ActivationReason reason);
    void slotMessageClicked();
    void slotRefreshWindow();
    void slotDoRestart();
    void slotGmDoRestart();
    void slotRefreshEmptyString();
    void slot_onSeaBlueTriggered(bool);
    void slot_onSkyBlueTriggered(bool);
    void slot_onDarkTriggered(bool);
    void slotMoneyTypeChange();
    void slotLocalInfoShowAllChange();
    void slotQuitClientImmediately();
    void slotPopQuoterSelectDialog();
    void slotExpireDateDialog();
    void slotAutoRepurchaseDialog();
    void slotIpoPurchaseDialog();
    void slotAutoRepayDialog();
    void slotCloseMain();
    void slotSignTraderType(ttservice::EVroTraderType type, bool on);
    void slotShowSettingPageWithSubPage(int page, int subPage, QString text);
    void slotTwinkleIcon(TC::EMsgTypeDef type);
    void slotShowConstPage();
    void slotUpdateIndex(QString name, int a, int b, int c, int d);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resetLayout(QSize size) override;

    void setIcon();
    // The theme switched: the icons of the window and the tray are the new theme's.
    void themeChanged();
    void setTrayIcon();
    void createStatusBar();
    void createNavigationWindow();
    void setRestartFlag();

private:
    void fillToolBar();
    bool reportFailedSave();
    void connectServices();
    void connectFanOut();
    void installPanelImplementations();
    void createOrderServiceDialogs();
    void createBusinessDialogs();
    void startRestartLogic();
    void closeOrderServiceDialogs();
    void connectCommandIntake();
    void connectRestartLogic();
    // The file orders' name: the switch's renamed form, else the user's custom field 0.
    static QString fileOrderTitle();
    void showUpdateHint();
    void checkQuoteServers();
    void showReservedMessage(const ttservice::CLastLoginInfo& info);
    void cancelRunningOrders();
    void shutdown();
    void storeUserLists();
    void restart();
    void applyTheme(const QString& name);
    void popUpDockedPanels();
    void hideForLock();
    void showAfterLock();
    QString exitQuestion() const;
    void settingsChanged(int bits);
    // A dialog of a service that needs a trading back end, made on first use.
    template <class Dialog> void showBusinessDialog(QPointer<Dialog>& member);
    void popMessage(const QString& title, QString text, int type, int count);

    QPointer<CSettingDialogNew> m_settingDialog;
    QPointer<COrderServiceDialog> m_interfaceDialog;
    QPointer<COrderServiceDialog> m_fileDialog;
    QPointer<COrderServiceDialog> m_signalDialog;
    QPointer<CQuoterSelectDialog> m_quoterSelectDialog;
    QPointer<CExpireDateRemindDialog> m_expireDialog;
    QPointer<CRepurchaseDialog> m_repurchaseDialog;
    QPointer<CIpoPurchaseDialog> m_ipoDialog;
    QPointer<CAutoRepayDialog> m_repayDialog;
    QPointer<CQuoterAnalysisDialog> m_quoterAnalysisDialog;
    QPointer<COrderServiceDialog> m_kindDialogs[8];
    QPointer<GK::CLockDialog> m_lockDialog;
    CStatusBar* m_statusBar = nullptr;
    // The navigation bar joins with its own class; until then there is none to create.
    QPointer<QWidget> m_navigationWindow;
    QSystemTrayIcon* m_trayIcon = nullptr;
    QPointer<CKickUserDialog> m_kickDialog;
    QPointer<CTradeRiskNoticeDialog> m_tradeRiskNotice; // deletes itself when it closes
    boost::shared_ptr<CAutoRebootLogic> m_rebootLogic;
    std::list<boost::signals2::connection> m_connections;
    // Top-level windows hidden by the lock, shown again when it ends.
    // The windows the lock hid, each with the place it stood: a window the window manager placed
    // itself would be placed anew when shown again.
    std::vector<std::pair<QPointer<QWidget>, QRect>> m_hiddenByLock;
    int m_idleDate = 0;
    int m_idleTime = 0;
    bool m_askBeforeQuit = true;
    bool m_forceQuit = false;
    bool m_askingToQuit = false; // the quit question is up
    // Read by the command intake on the assist center's thread.
    std::atomic<bool> m_locked{false};
    bool m_interfaceVisibleAtLock = false;
    bool m_fileVisibleAtLock = false;
    bool m_signalVisibleAtLock = false;
    bool m_gmReboot = false;
    bool m_closing = false;
    // The first-show checks came while locked; they run when the terminal is unlocked.
    bool m_firstShowPending = false;
};

} // namespace TC
