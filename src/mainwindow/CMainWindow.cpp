// The main window: construction in order, destruction, title, icons, first show
// and the status bar's place.

#include "mainwindow/CMainWindow.h"

#include "core/ModuleSwitches.h"
#include "mainwindow/CNavigationWindow.h"
#include "mainwindow/CTradeRiskNoticeDialog.h"

#include "core/CPanelGroup.h"
#include "core/CUiManager.h"
#include "mainwindow/CAutoRebootLogic.h"
#include "mainwindow/CClientExecWidget.h"
#include "mainwindow/CDiagnosticViewers.h"
#include "mainwindow/CKickUserDialog.h"
#include "mainwindow/CMainWindowActivity.h"
#include "mainwindow/CPanelQuoteAdaptorImpl.h"
#include "mainwindow/CStatusBar.h"
#include "platform/dialogs/GlobalMessageDialog.h"
#include "platform/dialogs/LockDialog.h"
#include "platform/dialogs/LoginNotices.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/dialogs/PasswordDialogs.h"
#include "platform/dialogs/ServiceDialogs.h"
#include "platform/dialogs/SettingsDialog.h"
#include "platform/panels/DataTrees.h"
#include "platform/services/AssistCenter.h"
#include "platform/services/ClientManager.h"
#include "platform/services/ClientServices.h"
#include "platform/services/ConditionParam.h"
#include "platform/services/Environment.h"
#include "platform/services/GmSSLManager.h"
#include "platform/services/ProxyClient.h"
#include "platform/services/QuoteClient.h"
#include "platform/services/Services.h"
#include "platform/services/TradeClient.h"
#include "platform/services/TradeStatistics.h"
#include "platform/services/UserConfig.h"
#include "platform/services/UserSettings.h"
#include "platform/utils/Check.h"
#include "platform/utils/Log.h"
#include "platform/utils/Process.h"
#include "platform/utils/Singleton.h"
#include "platform/widgets/ParameterCell.h"
#include "platform/widgets/Tables.h"
#include "platform/widgets/UiResource.h"
#include "windows/CMainToolBar.h"

#include <QApplication>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QTimer>

#include <boost/make_shared.hpp>
#include <type_traits>

namespace TC {

int CMainWindow::s_nWindowActiveFlag = 0;
bool CMainWindow::s_bMainWindowSwitchToActived = false;

namespace {

constexpr int kStatusBarHeight = 24;
constexpr int kFirstShowDelayMSec = 50;
constexpr int kBalloonMSec = 10000;
// Wrong old passwords the expiry notice's password change allows.
constexpr int kPasswordPermissionTimes = 3;

// Quote-server statuses that need no choice of the user: connected, and not configured.
constexpr int kQuoterStatusConnected = 3;
constexpr int kQuoterStatusUnknown = -1;

// The first-show checks run once per process.
bool g_firstShow = true;

// Users who get every business dialog.
const int kEntitledUserTypes[] = {USER_TYPE_TRADER, USER_TYPE_91,  USER_TYPE_100,
                                  USER_TYPE_101,    USER_TYPE_301, USER_TYPE_LIST_END};

} // namespace

CMainWindow::CMainWindow(QWidget* parent)
    : CPanelGroupWindow(GK::ID_PANEL_GROUP_MAIN, parent, TOOLBAR_TYPE_MAIN)
{
    fillToolBar();
    CEnv::setMainWindow(this);
    // The main window ends the terminal; its group and record stay.
    setDeleteGroupOnClose(false);
    CUserConfig* user = getUserConfig();
    GK::CTableManager::setAdjustColumnWidth(userSettings().adjustColumnWidth.value());
    // A password changed in an earlier session is the one that unlocks.
    const QString changedHash = userSettings().passwordHash.value();
    if (!changedHash.isEmpty())
        user->setPasswordHash(changedHash);
    setIcon();
    setTrayIcon();
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    GK::CUiResource* ui = GK::CUiResource::instance();
    const QSize minimum(ui->getSize("tc_siz_mainwindow_width_min"),
                        ui->getSize("tc_siz_mainwindow_height_min"));
    setMinimumSize(minimum);
    resize(minimum);
    setWindowTitle(getConfig()->productTitle());
    createStatusBar();
    CMainWindow::resetLayout(size()); // the frame is laid out before any subclass exists
    connectServices();
    GK::IBaseTable::setExportDataAuth(authOn("mdl_auth_export_table_data"));
    GK::IBaseTable::setGetExportDirFunc(getOpenFileDir);
    GK::IBaseTable::setSetExportDirFunc(setOpenFileDir);
    GK::CParameterCell::setDrawRectWhiteList(
        {QStringLiteral("手"), QStringLiteral("%"), QStringLiteral("万元")});
    if (m_statusBar)
        m_statusBar->setNetStatus(CQuoteClient::getQuoterConnectedNum());
    GK::CGlobalMessageDialog::setGlobalMessageNumber(getConfig()->globalMessageNumber());
    createOrderServiceDialogs();
    createBusinessDialogs();
    m_settingDialog = new CSettingDialogNew(this);
    m_settingDialog->hide();
    m_settingDialog->setUiManager(CUiManager::instance());
    // Every edition has the expiry reminder, also where the business dialogs are left out.
    m_expireDialog = new CExpireDateRemindDialog(this);
    m_expireDialog->hide();
    CShortcutManager::instance()->loadShortcut(userSettings().shortcuts.value());
    connectFanOut();
    resetWaitTime();
    installActivityFilter();
    installPanelImplementations();
    startRestartLogic();
    connectCommandIntake();
    connectRestartLogic();
}

// What only the main window's bar offers: the companion-client launchers, and the diagnostic
// viewers of its settings menu (each a new window that deletes itself).
void CMainWindow::fillToolBar()
{
    CMainToolBar* bar = toolBar();
    GK::CWidgetList* area = bar ? bar->launcherArea() : nullptr;
    if (!SOFT_CHECK(area))
        return;
    const CUserConfig* user = getUserConfig();
    if (orderOn("mdl_order_lyr_research")) {
        auto* research = new CClientExecWidget(area);
        bar->addLauncher(research);
        connect(research, &CBaseClientExecWidget::sigResizeWidgetSize, bar,
                &CMainToolBar::slotResizeWidgetSize);
    }
    if (user->hasStrategyOrderService()) {
        auto* strategy = new CStrategyClientExecWidget(area);
        bar->addLauncher(strategy);
        connect(strategy, &CStrategyClientExecWidget::sigResizeWidgetSize, bar,
                &CMainToolBar::slotResizeWidgetSize);
    }
    if (user->hasMeskClientAuth()) {
        auto* mesk = new CMeskClientExecWidget(area);
        bar->addLauncher(mesk);
        connect(mesk, &CBaseClientExecWidget::sigResizeWidgetSize, bar, &CMainToolBar::slotResizeWidgetSize);
    }
    bar->setViewers([this] { bringUpServiceWindow(new CObjectCounterDialog, false); },
                    [this] { bringUpServiceWindow(new CResponseSpeedDialog, false); });
}

CMainWindow::~CMainWindow()
{
    for (auto* dialog : {m_interfaceDialog.data(), m_fileDialog.data(), m_signalDialog.data()})
        if (dialog)
            dialog->deleteLater();
    for (QPointer<COrderServiceDialog>& dialog : m_kindDialogs)
        if (dialog)
            dialog->deleteLater();
    for (QWidget* dialog : {static_cast<QWidget*>(m_lockDialog.data()),
                            static_cast<QWidget*>(m_quoterAnalysisDialog.data()), m_navigationWindow.data()})
        if (dialog)
            dialog->deleteLater();
    for (boost::signals2::connection& c : m_connections)
        c.disconnect();
    m_connections.clear();
    if (m_rebootLogic)
        m_rebootLogic->shutdown();
    m_rebootLogic.reset();
    if (CEnv::mainWindow() == this)
        CEnv::setMainWindow(nullptr);
}

void CMainWindow::connectServices()
{
    CProxyClient* proxy = getProxyClient();
    connect(proxy, &CProxyClient::sig_kickedOut, this, &CMainWindow::onKickedOut);
    connect(proxy, &CProxyClient::sig_forceQuit, this, &CMainWindow::onForceQuit);
    connect(CQuoteClient::instance(), &CQuoteClient::sigQuoteConnectNum, this,
            &CMainWindow::slotQuoteConnectNum);
    connect(CQuoteClient::instance(), &CQuoteClient::sigStatus, this, &CMainWindow::onConnectResult);
    connect(utils::CSingletonT<CSectorManager>::instance(), &CSectorManager::sigPopQuoterSelectDialog, this,
            &CMainWindow::slotPopQuoterSelectDialog);
    CTradeClient* trade = CTradeClient::instance();
    connect(trade, &CTradeClient::sigPopTradeError, this, &CMainWindow::slotPopTradeError);
    connect(trade, &CTradeClient::sigPushKickUser, this, &CMainWindow::slotForceClose);
    connect(trade, &CTradeClient::sigForceQuit, this, &CMainWindow::slotForceQuit);
    connect(qApp, &QApplication::focusChanged, this, &CMainWindow::slotAppFocusChange);
    CTradeStatistics* statistics = CTradeStatistics::instance();
    connect(statistics, &CTradeStatistics::sigNewStopLoss, this, &CMainWindow::slotNewStopLoss);
    connect(getTimeService(), &CTimeService::sigTimeUpdate, this, &CMainWindow::slotSetTime);
    connect(GmSSLManager::instance(), &GmSSLManager::sigGmDoReboot, this, &CMainWindow::slotGmDoRestart);
    connect(getMsgService(), &CMsgService::sigPopInfo, this, &CMainWindow::slotPopInfo);
    connect(getMsgService(), &CMsgService::sigTwinkleIcon, this, &CMainWindow::slotTwinkleIcon);
    connect(statistics, &CTradeStatistics::sigSignTraderType, this, &CMainWindow::slotSignTraderType);
    connect(GK::CUiResource::instance(), &GK::CUiResource::sigThemeChanged, this, &CMainWindow::themeChanged);
    getTimeService()->start();
}

// The main window's own signals fan out to the trade client, the parameter cells and its
// own slots; the constants keyboard and the formula side reach it here too.
void CMainWindow::connectFanOut()
{
    CTradeClient* trade = CTradeClient::instance();
    connect(this, &CMainWindow::sigRefreshWindow, this, &CMainWindow::slotRefreshWindow);
    connect(this, &CMainWindow::sigRefreshWindow, trade, &CTradeClient::sigStockUnitChange);
    connect(this, &CMainWindow::sigRefreshWindow, GK::CParameterCellManager::instance(),
            &GK::CParameterCellManager::slotUnitChange);
    connect(this, &CMainWindow::sigRefreshCommonRadio, trade, &CTradeClient::sigChangeCommonRadio);
    connect(this, &CMainWindow::sigRefreshPanelUI, trade, &CTradeClient::sigChangePanelUI);
    connect(this, &CMainWindow::sigRefreshEmptyString, this, &CMainWindow::slotRefreshEmptyString);
    connect(this, &CMainWindow::sigMoneyTypeChange, this, &CMainWindow::slotMoneyTypeChange);
    connect(this, &CMainWindow::sigLocalInfoShwoAllChange, this, &CMainWindow::slotLocalInfoShowAllChange);
    connect(GK::CConstKeyboard::instance(nullptr), &GK::CConstKeyboard::sigShowConstPage, this,
            &CMainWindow::slotShowConstPage);
    CFormulaManager* formulas = utils::CSingletonT<CFormulaManager>::instance();
    connect(formulas, &CFormulaManager::sigUpdateIndex, this, &CMainWindow::slotUpdateIndex);
    formulas->setMainWidget(this);
    connect(CUpdateManager::instance(), &CUpdateManager::sigQuitClientImmediately, this,
            &CMainWindow::slotQuitClientImmediately);
}

// The condition parameters and the quotes panels' adaptor get the implementations they
// build on. One of each serves the whole run, also across a rebuilt main window.
void CMainWindow::installPanelImplementations()
{
    static CConditionParamFactoryImpl conditionParams;
    CConditionParamFactory::instance()->setFactoryImpl(&conditionParams);
    static CPanelQuoteAdaptorImpl quoteAdaptor;
    CPanelQuoteAdaptor::instance()->setImpl(&quoteAdaptor);
}

void CMainWindow::createOrderServiceDialogs()
{
    const CUserConfig* user = getUserConfig();
    auto make = [](int kind, const QString& name) {
        auto* dialog = new COrderServiceDialog(kind, name, nullptr);
        dialog->load();
        dialog->hide();
        return dialog;
    };
    if (user->hasOrderService())
        m_interfaceDialog = make(2, QStringLiteral("接口单"));
    if (user->hasUserAuth(USER_AUTH_FILE_ORDER))
        m_fileDialog = make(1, fileOrderTitle());
    if (user->hasUserAuth(USER_AUTH_SIGNAL_ORDER))
        m_signalDialog = make(0, QStringLiteral("信号单"));
}

void CMainWindow::createBusinessDialogs()
{
    if (getConfig()->isBraeClient())
        return;
    const CUserConfig* user = getUserConfig();
    const int userType = user->getUserType();
    const bool entitled =
        userTypeInList(userType, kEntitledUserTypes) || user->checkTraderTradingAuthEnable();
    auto make = [this](auto& member) {
        member = new std::remove_reference_t<decltype(*member)>(this);
        member->hide();
    };
    // Without codes to work on, the repurchase and IPO dialogs wait until they are asked for.
    if ((entitled || (userType == USER_TYPE_200 && user->hasTraderRepurchase())) &&
        !user->repurchaseCollection().isEmpty())
        make(m_repurchaseDialog);
    if ((entitled || hasTraderOnlineIPO()) &&
        (!user->ipoStockCollection().isEmpty() || !user->ipoBondCollection().isEmpty()))
        make(m_ipoDialog);
    if (entitled)
        make(m_repayDialog);
}

void CMainWindow::startRestartLogic()
{
    m_rebootLogic = boost::make_shared<CAutoRebootLogic>();
    m_rebootLogic->start();
    m_rebootLogic->updateResetTimer();
}

void CMainWindow::connectCommandIntake()
{
    m_connections.push_back(CAssistCenter::instance()->commandSignal.connect(
        [this](const ttservice::COrderCommandPtr& command, int count, QString text, bool flag,
               const sSplitCmdInfo& split) { acceptCommand(command, count, std::move(text), flag, split); }));
}

// Saving the restart times in the settings dialog reschedules at once; the restart itself
// comes from the logic's worker thread and runs queued on this thread.
void CMainWindow::connectRestartLogic()
{
    boost::shared_ptr<CAutoRebootLogic> logic = m_rebootLogic;
    m_connections.push_back(
        m_settingDialog->restartSettingsChanged.connect([logic] { logic->updateResetTimer(); }));
    connect(m_rebootLogic.get(), &CAutoRebootLogic::sigRestart, this, &CMainWindow::slotDoRestart);
}

void CMainWindow::createStatusBar()
{
    m_statusBar = new CStatusBar(this);
    m_statusBar->setFixedHeight(kStatusBarHeight);
}

QString CMainWindow::frameParam() const
{
    return CPanelGroupWindow::frameParam();
}

void CMainWindow::setFrameParam(const QString& param)
{
    CPanelGroupWindow::setFrameParam(param);
}

void CMainWindow::themeChanged()
{
    setIcon();
    update();
}

void CMainWindow::setIcon()
{
    const QString image = getConfig()->brokerImage();
    const QIcon own = image.isEmpty() ? QIcon() : QIcon(image);
    // Without a broker's image, the product's logo as the theme draws it: the theme's icon
    // engine, which follows the theme's colours and needs none of Qt's image plug-ins.
    setWindowIcon(own.isNull() ? GK::CUiResource::instance()->getIcon("VroTradeClient.png") : own);
    if (m_trayIcon)
        m_trayIcon->setIcon(windowIcon());
}

void CMainWindow::setTrayIcon()
{
    // New commands and command-group tips come as balloons; where the desktop has no
    // system tray they still reach the window, which shows them as corner pop-ups.
    connect(CTradeStatistics::instance(), &CTradeStatistics::sigNewCommand, this,
            &CMainWindow::slotCreateTrayIcon);
    connect(CCommandGroupTipManager::instance(), &CCommandGroupTipManager::sigShowSystemTips, this,
            &CMainWindow::slotCreateTrayIcon);
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_trayIcon = new QSystemTrayIcon(windowIcon(), this);
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &CMainWindow::slotSysTrayIconActived);
    connect(m_trayIcon, &QSystemTrayIcon::messageClicked, this, &CMainWindow::slotMessageClicked);
}

void CMainWindow::showEvent(QShowEvent* event)
{
    CPanelGroupWindow::showEvent(event);
    const QString broker = getConfig()->brokerKey();
    QString title = broker.isEmpty() ? QString() : broker + " - ";
    title += getUserConfig()->getUserNameQs() + " - " + getConfig()->productTitle() + " " +
             GK::version(getConfig()->processName());
    setWindowTitle(title);
    firstShowTrigger();
}

void CMainWindow::changeEvent(QEvent* event)
{
    CPanelGroupWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        s_bMainWindowSwitchToActived = isActiveWindow();
}

void CMainWindow::firstShowTrigger()
{
    if (g_firstShow)
        QTimer::singleShot(kFirstShowDelayMSec, this, &CMainWindow::slotTimerFirstShow);
    const CUserConfig* user = getUserConfig();
    // The settings page may have changed the navigation style the profile gives.
    const bool navigationStyle = user->isNavigationStyle();
    if (user->isPortfolioRevolving() && navigationStyle && !m_navigationWindow)
        createNavigationWindow();
    g_firstShow = false;
}

void CMainWindow::slotTimerFirstShow()
{
    if (m_locked) {
        // Nothing shows above the lock; the checks wait for the user.
        m_firstShowPending = true;
        return;
    }
    showUpdateHint();
    checkQuoteServers();
    showLastLoginInfoDialog(CTradeClient::getLastLoginInfoPtr());
    if (getUserConfig()->isShowWebIndex())
        showWebIndexDialog();
    if (m_settingDialog)
        m_settingDialog->queryAccountProductGroupData(true);
    if (CMultiClientManager::isStartStrategyWithTradeClient() && !getMiniQuotePath().isEmpty() &&
        !getMiniUserDataPath().isEmpty())
        showMiniQuoteWindow();
    if (authOn("mdl_auth_fund_risk_warning"))
        tryShowTradeRiskDialog();
    if (CAlgoParamDataHelper::getAlgoDataHelper()->except())
        slotCreateTrayIcon(QStringLiteral("三方算法权限获取失败"), QStringLiteral("建议您重新启动客户端！"));
}

void CMainWindow::showUpdateHint()
{
    CUpdateManager* update = CUpdateManager::instance();
    // A forced update ends the terminal on its own road; a hint would only stand in the way.
    if (!update->isForceUpdate() && update->isNeedUpdate())
        Q_EMIT update->sigShowUpdateInfoHint();
}

void CMainWindow::checkQuoteServers()
{
    for (const auto& server : CQuotersConfig::getConfig().firstServers) {
        const int status = CQuoteClient::getQuoterServerStatus(server.first);
        if (status != kQuoterStatusConnected && status != kQuoterStatusUnknown) {
            slotPopQuoterSelectDialog();
            return;
        }
    }
}

void CMainWindow::showLastLoginInfoDialog(ttservice::CLastLoginInfoPtr info)
{
    if (info && userSettings().showLastLogin.value())
        GK::CGlobalMessageDialog::showSingleMessage(
            QStringLiteral("上次登录"),
            QStringLiteral("时间: %1\nIP: %2\nMAC: %3").arg(info->time, info->ip, info->mac), 0, 1, true,
            getConfig()->brokerKey(), CUiManager::instance(), this);
    CProxyClient* proxy = getProxyClient();
    const int days = proxy->passwordExpireDays();
    const int warn = proxy->passwordWarnDays();
    if (days >= 1 && warn >= 1 && days <= warn &&
        GK::CMessageBox::information(0, this, QStringLiteral("密码到期提醒"),
                                     QStringLiteral("您的密码将于 %1 天后到期, 请尽快修改密码!").arg(days),
                                     QStringLiteral("立即修改"), QStringLiteral("暂不修改"), QString(),
                                     false) == 1) {
        CPasswordModifyDialog dialog(this);
        dialog.setWarningText(QStringLiteral("您的密码即将到期, 请尽快修改密码!"));
        dialog.setPermissionTimes(kPasswordPermissionTimes);
        dialog.setPassword(getProxyClient()->password(), getProxyClient()->passwordRule());
        connect(&dialog, &CPasswordModifyDialog::sigChangePassword, this, &CMainWindow::slotChangePassword);
        dialog.exec();
    }
    // A session that ended in a restart shows the reserved message again.
    if (info && info->restart)
        userSettings().showReservedMessage.setValue(true);
    const bool reserved = userSettings().showReservedMessage.value();
    const bool restart = info && info->restart;
    TLOG_INFO("The user shows reserving information dialog : %1%, restart : %2%.", reserved ? "Yes" : "No",
              restart ? "Yes" : "No");
    if (info && (!info->messages[0].empty() || !info->messages[2].empty()) && reserved)
        showReservedMessage(*info);
}

void CMainWindow::showReservedMessage(const ttservice::CLastLoginInfo& info)
{
    const QString first = QString::fromStdString(info.messages[0]);
    const QString second = QString::fromStdString(info.messages[1]);
    const QString third = QString::fromStdString(info.messages[2]);
    // Without an active window the dialog hangs on the main window, so it goes with it.
    QWidget* parent = QApplication::activeWindow() ? QApplication::activeWindow() : this;
    auto* dialog = new GK::CReservedMessageDialog(true, first, QString(), second, third, parent,
                                                  !authOn("mdl_auth_hide_message_time"));
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    connect(dialog, &GK::CReservedMessageDialog::sigShowReserveMsg, this, &CMainWindow::slotShowReserveMsg);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QString headline = first;
    QString body = third;
    headline.replace(QLatin1String("<br>"), QLatin1String("\n"));
    body.replace(QLatin1String("<br>"), QLatin1String("\n"));
    dialog->setMessage(GK::CReservedMessageDialog::replaceString(headline),
                       GK::CReservedMessageDialog::replaceString(second),
                       GK::CReservedMessageDialog::replaceString(body));
    dialog->show();
    dialog->raise();
}

void CMainWindow::slotShowReserveMsg(bool on)
{
    userSettings().showReservedMessage.setValue(on);
}

void CMainWindow::showWebIndexDialog()
{
    // Made anew at each call; without an address the dialog says that there is none.
    auto* dialog = new CWebIndexDialog(this, true);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->load(getConfig()->webIndexAddress());
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    dialog->show();
    dialog->raise();
}

void CMainWindow::showMiniQuoteWindow()
{
    QuoteSubClient::instance()->sendInteractiveParam("showMainView");
}

void CMainWindow::tryShowTradeRiskDialog()
{
    // Made once and kept, hidden: the notice shows itself when a warning needs showing. The
    // first-show checks run once per run, so a notice that closed is not made again.
    if (m_tradeRiskNotice || !authOn("mdl_auth_fund_risk_warning"))
        return;
    m_tradeRiskNotice = new CTradeRiskNoticeDialog(this);
}

CTradeRiskNoticeDialog* CMainWindow::tradeRiskNotice() const
{
    return m_tradeRiskNotice;
}

void CMainWindow::createNavigationWindow()
{
    if (m_navigationWindow)
        return;
    auto* bar = new CNavigationWindow(nullptr);
    bar->setWindowTitle(QStringLiteral("导航栏"));
    bar->setMainWindow(this);
    bar->show();
    bar->raise();
    m_navigationWindow = bar;
}

void CMainWindow::moveEvent(QMoveEvent* event)
{
    CPanelGroupWindow::moveEvent(event);
    GK::CGlobalMessageDialog::setRightBottom(QPoint(event->pos().x() + width(), event->pos().y() + height()));
}

void CMainWindow::resizeEvent(QResizeEvent* event)
{
    CPanelGroupWindow::resizeEvent(event);
    GK::CGlobalMessageDialog::setRightBottom(
        QPoint(x() + event->size().width(), y() + event->size().height()));
}

void CMainWindow::resetLayout(QSize size)
{
    // The status bar takes the bottom line; the rest is the group window's.
    CPanelGroupWindow::resetLayout(QSize(size.width(), size.height() - kStatusBarHeight));
    const int m = borderMargin();
    if (m_statusBar)
        m_statusBar->setGeometry(m + 1, size.height() - kStatusBarHeight - 1 - m, size.width() - 2 * m - 2,
                                 kStatusBarHeight - 1);
    GK::CGlobalMessageDialog::setRightBottom(QPoint(x() + size.width() - m, y() + size.height() - m));
    if (dockPanel())
        dockPanel()->raise();
}

QPoint CMainWindow::rightBottom() const
{
    return geometry().bottomRight() + QPoint(1, 1);
}

void CMainWindow::slotCreateTrayIcon(QString title, QString text)
{
    if (m_trayIcon) {
        m_trayIcon->show();
        m_trayIcon->showMessage(title, text, QSystemTrayIcon::Information, kBalloonMSec);
        return;
    }
    GK::CGlobalMessageDialog::showSingleMessage(title, text, 0, 1, true, getConfig()->brokerKey(),
                                                CUiManager::instance(), this);
}

} // namespace TC
