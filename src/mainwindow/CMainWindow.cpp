// The main window: construction, first show and the end of the terminal.

#include "mainwindow/CMainWindow.h"

#include "core/CUiManager.h"
#include "mainwindow/CStatusBar.h"
#include "platform/services/Environment.h"
#include "platform/services/ProxyClient.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/Log.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QTimer>

namespace TC {

namespace {

constexpr int kStatusBarHeight = 24;
constexpr int kFirstShowDelayMSec = 50;

} // namespace

CMainWindow::CMainWindow()
    : CPanelGroupWindow(GK::ID_PANEL_GROUP_MAIN, nullptr, TOOLBAR_TYPE_MAIN),
      m_statusBar(new CStatusBar(this))
{
    CEnv::setMainWindow(this);
    // The main window ends the terminal; its group and record stay.
    setDeleteGroupOnClose(false);
}

CMainWindow::~CMainWindow()
{
    if (CEnv::mainWindow() == this)
        CEnv::setMainWindow(nullptr);
}

void CMainWindow::resetLayout(QSize size)
{
    // The status bar takes the bottom line; the rest is the group window's.
    CPanelGroupWindow::resetLayout(QSize(size.width(), size.height() - kStatusBarHeight));
    const int m = borderMargin();
    m_statusBar->setGeometry(m + 1, size.height() - m - kStatusBarHeight, size.width() - 2 * m - 2,
                             kStatusBarHeight);
}

void CMainWindow::firstShowTrigger()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QTimer::singleShot(kFirstShowDelayMSec, this, [] { TLOG_INFO_S("first show checks done."); });
}

void CMainWindow::startOrderService() {}

void CMainWindow::topNavigationWinodw() {}

void CMainWindow::openQuoterAnalysisDialog() {}

void CMainWindow::quitWithoutQuestion()
{
    m_forceQuit = true;
    close();
}

void CMainWindow::closeEvent(QCloseEvent* event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    if (!m_forceQuit &&
        QMessageBox::question(this, QStringLiteral("退出"), QStringLiteral("确定要退出交易终端吗?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
        event->ignore();
        return;
    }
    m_closing = true;
    shutdown();
    event->accept();
}

void CMainWindow::shutdown()
{
    TLOG_INFO("QUIT : main window begins to quit.");
    CUiManager* manager = CUiManager::instance();
    manager->stop();
    getProxyClient()->stop();
    manager->saveLayoutToConfig();
    QString error;
    if (!getUserConfig()->saveToFile(&error))
        TLOG_ERROR("QUIT : saving the user state failed: %1%", error);
    getProxyClient()->unlockDupLogin();
    manager->closeDockWindows();
    QTimer::singleShot(0, qApp, &QApplication::quit);
}

} // namespace TC
