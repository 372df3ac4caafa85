// The main window's service dialogs, settings pages, password change, themes,
// tray icon, message pop-ups and navigation style.

#include "mainwindow/CMainWindow.h"

#include "core/CPanelGroup.h"
#include "core/CUiManager.h"
#include "core/FloatPlacement.h"
#include "core/ModuleSwitches.h"
#include "mainwindow/CNavigationWindow.h"
#include "mainwindow/CStatusBar.h"
#include "platform/data/SharedConstants.h"
#include "platform/dialogs/GlobalMessageDialog.h"
#include "platform/dialogs/LockDialog.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/dialogs/PasswordDialogs.h"
#include "platform/dialogs/ServiceDialogs.h"
#include "platform/dialogs/SettingsDialog.h"
#include "platform/dock/Dock.h"
#include "platform/panels/TradeDockableWidget.h"
#include "platform/services/ClientServices.h"
#include "platform/services/Environment.h"
#include "platform/services/ProxyClient.h"
#include "platform/services/QuoteClient.h"
#include "platform/services/UserConfig.h"
#include "platform/services/UserSettings.h"
#include "platform/utils/Log.h"
#include "platform/utils/Singleton.h"
#include "platform/widgets/UiResource.h"
#include "windows/CMainToolBar.h"
#include "windows/CTradeTypeTabWidget.h"

#include <mongo/bson/bson.h>

#include <QApplication>
#include <QDesktopServices>
#include <QScreen>
#include <QUrl>
#include <QWindow>

namespace TC {

namespace {

constexpr int kOrderServiceKinds = 8;

// Marks the parentless windows that the main window brings up beside itself.
const char* const kServiceWindowProperty = "casementServiceWindow";

void bringUp(QWidget* dialog, QWidget* anchor, bool activeState)
{
    dialog->show();
    dialog->raise();
    dialog->setFocus();
    if (activeState)
        dialog->setWindowState(dialog->windowState() | Qt::WindowActive);
    dialog->activateWindow();
    GK::widgetCenterScreen(anchor, dialog);
}

} // namespace

// The order-service dialogs and the diagnostic viewers have no parent, yet the main window owns them
// for the window manager, so that a click in it does not bury them; and one opens a cascade step
// from another already at its place, so that two never hide one another.
void CMainWindow::bringUpServiceWindow(QWidget* window, bool activeState)
{
    if (!window->isVisible() && isVisible() && windowHandle()) {
        window->winId();
        window->windowHandle()->setTransientParent(windowHandle());
    }
    bringUp(window, this, activeState);
    QList<QPoint> taken;
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible() && other->property(kServiceWindowProperty).toBool())
            taken << other->geometry().topLeft();
    window->setProperty(kServiceWindowProperty, true);
    const QScreen* screen = window->screen();
    window->move(
        cascadeRect(window->geometry(), taken, screen ? screen->availableGeometry() : QRect()).topLeft());
}

void CMainWindow::showOrderServiceDialog(int kind)
{
    if (windowFlags() & Qt::WindowStaysOnTopHint)
        setWindowFlag(Qt::WindowStaysOnTopHint, false);
    show();
    if (kind < 0 || kind >= kOrderServiceKinds)
        return;
    QPointer<COrderServiceDialog>* member = &m_kindDialogs[kind];
    if (kind == 0)
        member = &m_signalDialog;
    else if (kind == 1)
        member = &m_fileDialog;
    else if (kind == 2)
        member = &m_interfaceDialog;
    if (!*member) {
        const QString name = kind == 1 ? fileOrderTitle() : orderServiceTitle(kind);
        *member = new COrderServiceDialog(kind, name, nullptr);
        if (kind <= 2)
            (*member)->load();
    }
    bringUpServiceWindow(*member, kind != 4 && kind != 5);
}

QString CMainWindow::fileOrderTitle()
{
    if (authOn("mdl_auth_order_service_rename"))
        return QStringLiteral("便捷交易");
    return utils::CSingletonT<CUserManager>::instance()->getCustomField(0, QStringLiteral("文件单"));
}

void CMainWindow::startOrderService()
{
    const CUserConfig* user = getUserConfig();
    // A monitor replaces the dialog of its kind; the one it replaces is freed.
    auto restart = [](QPointer<COrderServiceDialog>& member, int kind) {
        if (member)
            member->deleteLater();
        member = new COrderServiceDialog(kind, orderServiceTitle(kind), nullptr);
        member->initMonitor();
        member->hide();
    };
    if (user->isAutoMonitor())
        restart(m_kindDialogs[3], 3);
    if (user->isHsAutoMonitor())
        restart(m_kindDialogs[7], 7);
}

void CMainWindow::reloadSubDialogs()
{
    for (COrderServiceDialog* dialog : {m_interfaceDialog.data(), m_fileDialog.data(), m_signalDialog.data()})
        if (dialog)
            dialog->load();
}

void CMainWindow::setRunningOrders(int count)
{
    if (m_statusBar)
        m_statusBar->setRunningOrders(count);
}

void CMainWindow::showScreenCaptrueDialog()
{
    if (m_statusBar)
        m_statusBar->showClientFeedBack();
}

template <class Dialog> void CMainWindow::showBusinessDialog(QPointer<Dialog>& member)
{
    if (!member)
        member = new Dialog(this);
    if (member->isVisible())
        return;
    bringUp(member, this, false);
}

void CMainWindow::slotPopQuoterSelectDialog()
{
    showBusinessDialog(m_quoterSelectDialog);
}

void CMainWindow::slotExpireDateDialog()
{
    showBusinessDialog(m_expireDialog);
}

void CMainWindow::slotAutoRepurchaseDialog()
{
    showBusinessDialog(m_repurchaseDialog);
}

void CMainWindow::slotIpoPurchaseDialog()
{
    showBusinessDialog(m_ipoDialog);
}

void CMainWindow::slotAutoRepayDialog()
{
    showBusinessDialog(m_repayDialog);
}

void CMainWindow::openQuoterAnalysisDialog()
{
    if (!m_quoterAnalysisDialog)
        m_quoterAnalysisDialog = new CQuoterAnalysisDialog(nullptr);
    m_quoterAnalysisDialog->show();
    m_quoterAnalysisDialog->raise();
    m_quoterAnalysisDialog->activateWindow();
}

void CMainWindow::onConnectResult(QString server, int, int state, int)
{
    if (state != 0)
        return;
    const CQuoterServersParam config = CQuotersConfig::getConfig();
    if (config.popSelectOnDisconnect &&
        (config.firstServers.count(server) || config.secondServers.count(server)))
        slotPopQuoterSelectDialog();
}

void CMainWindow::slotQuoteConnectNum()
{
    const int connected = CQuoteClient::getQuoterConnectedNum();
    if (m_statusBar)
        m_statusBar->setNetStatus(connected);
    if (auto* bar = qobject_cast<CNavigationWindow*>(m_navigationWindow.data()))
        bar->setQuoteStatus(connected != 0);
}

void CMainWindow::setTradeType(ttservice::EVroTraderType type)
{
    if (toolBar())
        toolBar()->setTradeType(type);
    if (tabRow())
        tabRow()->setTradeType(type);
}

void CMainWindow::slotSignTraderType(ttservice::EVroTraderType type, bool on)
{
    if (tabRow())
        tabRow()->signTradeType(type, on);
}

// --- Settings pages and password ------------------------------------------------------

void CMainWindow::onSettingTriggered(bool)
{
    CSettingDialogNew::showSettingPage(ID_SETTING_NAVI_TRADE);
}

void CMainWindow::onStrategyLibDownloadTriggered(bool)
{
    CSettingDialogNew::showSettingPage(ID_SETTING_NAVI_TRADE, ID_SETTING_NAVI_PYTHONLIB_DOWNLOAD_SETTING,
                                       QString());
}

void CMainWindow::slotShowConstPage()
{
    CSettingDialogNew::showSettingPage(ID_SETTING_NAVI_TRADE, ID_SETTING_NAVI_TRADE_CONSTANTS, QString());
}

void CMainWindow::slotShowSettingPageWithSubPage(int page, int subPage, QString text)
{
    CSettingDialogNew::showSettingPage(page, subPage, text);
}

void CMainWindow::onOpenDataDirTriggered(bool)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(getVroAppDataDir()));
}

void CMainWindow::onEditPasswordTriggered(bool)
{
    GK::CChangePasswordDialog dialog(-1, QStringLiteral("修改密码"), QStringLiteral("VroTradeClient.png"),
                                     getProxyClient()->password(), this);
    connect(&dialog, &GK::CChangePasswordDialog::sigChangePassword, this, &CMainWindow::slotChangePassword);
    GK::widgetCenterScreen(this, &dialog);
    dialog.exec();
}

namespace {

void showPasswordMessage(const QString& text)
{
    const CMsgSetting setting = getUserConfig()->getMsgSetting(MSG_TYPE_SYSTEM);
    getMsgService()->showMsg(text, MSG_TYPE_SYSTEM, MSG_LEVEL_WARNING, setting.popDialog, setting.sound,
                             QString(), false);
}

} // namespace

void CMainWindow::slotChangePassword(QString, QString newPassword)
{
    // The change request of the tool bar: with no back end the new password takes effect here.
    TLOG_INFO("password change of user %1%: no trading back end; changed locally.",
              getUserConfig()->getUserNameQs());
    const QString hash = GK::CChangePasswordDialog::encrypt(newPassword);
    CUserConfig* user = getUserConfig();
    user->setPasswordHash(hash);
    userSettings().passwordHash.setValue(hash);
    user->saveToFile();
    getProxyClient()->setPassword(hash);
    showPasswordMessage(QStringLiteral("修改密码成功"));
}

void CMainWindow::onUpdateTTUserPassword(const bson::bo& reply, const bson::bo&, QString newPassword)
{
    const mongo::BSONElement success = reply.getField("success");
    const bool ok = success.type() == mongo::Bool && success.Bool();
    showPasswordMessage(ok ? QStringLiteral("修改密码成功") : QStringLiteral("修改密码失败"));
    if (ok)
        getProxyClient()->setPassword(GK::CChangePasswordDialog::encrypt(newPassword));
}

void CMainWindow::onUpdateTTUserPassword_deploy(bool ok, const bson::bo& reply, QString newPassword)
{
    // Success needs both: a failed request may well come back with an empty reply.
    const bool changed = ok && reply.isEmpty();
    showPasswordMessage(changed ? QStringLiteral("修改密码成功") : QStringLiteral("修改密码失败"));
    if (changed)
        getProxyClient()->setPassword(GK::CChangePasswordDialog::encrypt(newPassword));
}

// --- Themes -----------------------------------------------------------------------------

void CMainWindow::applyTheme(const QString& name)
{
    if (!GK::CUiResource::instance()->setTheme(name))
        return;
    getConfig()->setTheme(name);
    // The host applies the stored theme at the next start.
    userSettings().theme.setValue(name);
}

void CMainWindow::slot_onSeaBlueTriggered(bool)
{
    applyTheme(QStringLiteral("new"));
}

void CMainWindow::slot_onSkyBlueTriggered(bool)
{
    applyTheme(QStringLiteral("skyblue"));
}

void CMainWindow::slot_onDarkTriggered(bool)
{
    applyTheme(QStringLiteral("dark"));
}

// --- Tray icon and pop-ups --------------------------------------------------------------

void CMainWindow::slotSysTrayIconActived(QSystemTrayIcon::ActivationReason reason)
{
    if (reason != QSystemTrayIcon::DoubleClick && reason != QSystemTrayIcon::Trigger)
        return;
    if (m_locked) {
        showLockDialog();
        return;
    }
    showMaximized();
    raise();
}

void CMainWindow::slotMessageClicked()
{
    if (m_locked) {
        if (m_trayIcon)
            m_trayIcon->hide();
        showLockDialog();
        return;
    }
    if (panelGroup())
        panelGroup()->activateWidget(PANEL_KEY_CMD, true, false);
}

void CMainWindow::popMessage(const QString& messageTitle, QString text, int type, int count)
{
    if (m_locked)
        return;
    const CUserConfig* user = getUserConfig();
    if (user->isLyrRotateUser()) {
        if (text.contains(QStringLiteral("产品")))
            return;
        text.remove(QStringLiteral("指令"));
        text.replace(user->getUserNameQs(), user->displayName());
    }
    GK::CGlobalMessageDialog::showSingleMessage(messageTitle, text, user->getMsgSetting(type).popupSeconds,
                                                count, true, getConfig()->brokerKey(), CUiManager::instance(),
                                                this);
}

void CMainWindow::slotPopTradeError(int type, const QString& messageTitle, QString text, int count)
{
    popMessage(messageTitle, std::move(text), type, count);
}

void CMainWindow::slotPopInfo(TC::EMsgTypeDef type, const QString& messageTitle, const QString& text,
                              int count)
{
    popMessage(messageTitle, text, type, count);
}

void CMainWindow::slotNewStopLoss(QString text)
{
    if (userSettings().stopLossWarning.value())
        GK::CMessageBox::warning(this, QStringLiteral("止损"), text);
}

void CMainWindow::slotTwinkleIcon(TC::EMsgTypeDef type)
{
    // The window the user works in has the keyboard focus, whichever of its children holds it.
    if (m_locked || !getUserConfig()->getMsgSetting(type).twinkle || hasFocus() || isActiveWindow())
        return;
    TLOG_INFO("the taskbar flashes for a message of type %1%.", int(type));
    QApplication::alert(this);
}

// --- Navigation style -------------------------------------------------------------------

void CMainWindow::changeNavigationStyle()
{
    const CUserConfig* user = getUserConfig();
    const bool navigationStyle = user->isNavigationStyle();
    if (user->isPortfolioRevolving() && navigationStyle) {
        createNavigationWindow();
        // Without a navigation bar the main window stays: the user must keep a way in.
        if (!m_navigationWindow)
            return;
        hide();
        m_navigationWindow->show();
        popUpDockedPanels();
        return;
    }
    if (m_navigationWindow)
        m_navigationWindow->hide();
    CUiManager::instance()->raiseAllWindow();
}

// Each panel docked in the hidden main window moves into a floating window of its own,
// so that the user in navigation style keeps every panel in view.
void CMainWindow::popUpDockedPanels()
{
    if (!dockPanel())
        return;
    constexpr int kCascade = 24;
    const QSize size(900, 600);
    QPoint at = geometry().topLeft();
    for (GK::CDockWidget* holder : dockPanel()->getAllDockWidget()) {
        while (holder->count() > 0) {
            GK::IDockableWidget* page = holder->widgetAt(0);
            holder->takeDockableWidget(page);
            auto* trade = dynamic_cast<ITradeDockableWidget*>(page);
            const QString title = getTitle(page->id(), trade ? trade->tradeType() : int(tradeType()));
            auto* single = new GK::CDockWidget(groupID());
            single->addDockableWidget(page);
            auto* window = new GK::CDockWindow(title, QStringLiteral("VroTradeClient.png"), single, nullptr,
                                               Qt::WindowFlags(), groupID());
            window->showInRect(QRect(at, size));
            at += QPoint(kCascade, kCascade);
        }
    }
    // The tree is left with empty tab holders only: it goes, as a tree whose last tab closed.
    if (GK::IDockElement* emptied = dockPanel()->rootElement()) {
        dockPanel()->clear();
        emptied->deleteLater();
    }
}

void CMainWindow::topNavigationWinodw()
{
    if (!m_navigationWindow)
        return;
    // Setting the flag again brings the bar back above the other top-most windows.
    m_navigationWindow->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    m_navigationWindow->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    m_navigationWindow->show();
    m_navigationWindow->raise();
}

} // namespace TC
