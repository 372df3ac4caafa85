// What reaches the user besides the windows: the offline notice, message pop-ups, the
// taskbar flashing and the tray icon, each by the conditions the user's settings give.

#include "mainwindow/MainWindowFixture.h"

#include "core/CPanelGroup.h"

#include "platform/dialogs/GlobalMessageDialog.h"
#include "platform/dialogs/LockDialog.h"
#include "platform/services/Environment.h"
#include "platform/services/ProxyClient.h"
#include "platform/services/UserConfig.h"
#include "windows/WindowEvents.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace TC;
using namespace casement::test;

namespace {

const QString kPassword = QStringLiteral("casement-sample");

// Category 0 hands the message service its two flags crossed (no pop-up, a sound);
// category 1 flashes and keeps its pop-ups 30 seconds; category 0 does not flash.
void useMessageSettings(QJsonObject& root, bool rotation)
{
    QJsonObject settings = root.value("settings").toObject();
    QJsonObject messages = settings.value("messages").toObject();
    messages["0"] = QJsonObject{{"popDialog", false}, {"sound", true}, {"twinkle", false}};
    messages["1"] = QJsonObject{{"popDialog", true}, {"twinkle", true}, {"popupSeconds", 30}};
    settings["messages"] = messages;
    root["settings"] = settings;
    if (!rotation)
        return;
    QJsonArray rights = root.value("rights").toArray();
    rights.append("lyrRotate");
    root["rights"] = rights;
}

class NotificationsTest : public MainWindowTest
{
protected:
    void useProfile(bool rotation = false)
    {
        loadEditedProfile("trader", [rotation](QJsonObject& root) { useMessageSettings(root, rotation); });
    }
};

} // namespace

// The offline notice: only for the panels of orders, deals and positions, only while the
// switch leaves it on and the login proxy has failed; it goes with category 0's two flags.
TEST_F(NotificationsTest, OfflineNoticeOnlyForTradingPanelsWhileTheProxyLoginFailed)
{
    const struct
    {
        const char* key;
        EProxyConnectionStatus status;
        bool switchOff; // "mdl_auth_show_offline_tips" hides the notice
        bool shown;
    } cases[] = {
        {"pst", PROXY_STATUS_LOGIN_FAILED, false, true},
        {"odr", PROXY_STATUS_RECONNECT_FAILED, false, true},
        {"dal", PROXY_STATUS_LOGIN_FAILED, false, true},
        {"msg", PROXY_STATUS_LOGIN_FAILED, false, false},
        {"pst", PROXY_STATUS_LOGIN_SUCCESS, false, false},
        {"pst", PROXY_STATUS_LOGIN_FAILED, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " status " + std::to_string(c.status) +
                     (c.switchOff ? " switch" : ""));
        loadEditedProfile("trader", [&](QJsonObject& root) {
            useMessageSettings(root, false);
            if (!c.switchOff)
                return;
            QJsonArray switches = root.value("switches").toArray();
            switches.append("mdl_auth.mdl_auth_show_offline_tips");
            root["switches"] = switches;
        });
        CMainWindow main;
        getProxyClient()->raiseLoginStatus(c.status, QString());
        getProxyClient()->drain();
        const int before = getMsgService()->shownMessages().size();
        EXPECT_TRUE(main.handleEvent(ID_EVENT_PANEL_OFFLINE_CHECK, 0, 0, c.key, nullptr));
        ASSERT_EQ(getMsgService()->shownMessages().size(), before + (c.shown ? 1 : 0));
        if (!c.shown)
            continue;
        const CShownMessage shown = getMsgService()->lastMessage();
        EXPECT_EQ(shown.text, QStringLiteral("与") + getConfig()->productTitle() +
                                  QStringLiteral("服务的连接已断开, 系统正在自动重连!"));
        EXPECT_EQ(shown.level, MSG_LEVEL_ERROR);
        EXPECT_FALSE(shown.popDialog);
        EXPECT_TRUE(shown.sound);
        EXPECT_FALSE(shown.last);
    }
    getProxyClient()->raiseLoginStatus(PROXY_STATUS_LOGIN_SUCCESS, QString());
    getProxyClient()->drain();
}

// In the running terminal the shown panels of orders, deals and positions raise the notice
// themselves when the proxy login fails: one notice for each shown, none for a hidden one.
TEST_F(NotificationsTest, ShownTradingPanelsRaiseTheOfflineNoticeWhenTheProxyLoginFails)
{
    useProfile();
    CMainWindow* main = start();
    ASSERT_TRUE(main);
    main->show();
    int shownPanels = 0;
    for (const char* key : {"odr", "dal", "pst"})
        if (auto* panel = CPanelGroup::getGroup(GK::ID_PANEL_GROUP_MAIN)->getFirstVisibleWidget(key))
            shownPanels += panel->isVisible() ? 1 : 0;
    ASSERT_GE(shownPanels, 1);
    const int before = getMsgService()->shownMessages().size();
    getProxyClient()->raiseLoginStatus(PROXY_STATUS_LOGIN_FAILED, QString());
    getProxyClient()->drain();
    ASSERT_TRUE(waitFor([&] { return getMsgService()->shownMessages().size() == before + shownPanels; }));
    EXPECT_EQ(getMsgService()->lastMessage().text, QStringLiteral("与") + getConfig()->productTitle() +
                                                       QStringLiteral("服务的连接已断开, 系统正在自动重连!"));
    getProxyClient()->raiseLoginStatus(PROXY_STATUS_LOGIN_SUCCESS, QString());
    getProxyClient()->drain();
    QCoreApplication::processEvents();
    EXPECT_EQ(getMsgService()->shownMessages().size(), before + shownPanels);
}

// A rotation user of the sibling product never sees a pop-up about products, nor the word
// for commands, and sees his other name in place of his user name; others see the text.
TEST_F(NotificationsTest, RotationUsersPopUpsAreFiltered)
{
    const struct
    {
        bool rotation;
        QString text;
        QString shown; // empty: dropped
    } cases[] = {
        {true, QStringLiteral("产品A成交"), QString()},
        {true, QStringLiteral("指令101由trader01执行"), QStringLiteral("101由张明执行")},
        {true, QStringLiteral("trader01的指令与trader01的委托"), QStringLiteral("张明的与张明的委托")},
        {true, QStringLiteral("委托已成交"), QStringLiteral("委托已成交")},
        {false, QStringLiteral("产品A指令由trader01执行"), QStringLiteral("产品A指令由trader01执行")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        useProfile(c.rotation);
        ASSERT_EQ(getUserConfig()->getUserNameQs(), "trader01");
        ASSERT_EQ(getUserConfig()->displayName(), QStringLiteral("张明"));
        CMainWindow main;
        GK::CGlobalMessageDialog::closeMessage();
        main.slotPopInfo(EMsgTypeDef(1), QStringLiteral("消息"), c.text, 1);
        main.slotPopTradeError(1, QStringLiteral("交易"), c.text, 1);
        const QList<GK::CGlobalMessageDialog*> shown = GK::CGlobalMessageDialog::shownMessages();
        if (c.shown.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty());
            continue;
        }
        ASSERT_EQ(shown.size(), 2);
        for (const GK::CGlobalMessageDialog* popUp : shown) {
            EXPECT_EQ(popUp->text(), c.shown);
            EXPECT_EQ(popUp->setting(), 30) << "the category's pop-up setting";
        }
        GK::CGlobalMessageDialog::closeMessage();
    }
}

// The taskbar flashes for a message only when its category asks for it, the terminal is not
// locked and the main window is not the window the user works in.
TEST_F(NotificationsTest, TaskbarFlashesOnlyInTheBackgroundUnlockedAndWhenTheCategoryAsks)
{
    useProfile();
    CMainWindow* main = start();
    main->show();
    QWidget elsewhere;
    elsewhere.show();
    const struct
    {
        const char* name;
        int type;
        bool locked;
        bool active;
        bool flashes;
    } cases[] = {
        {"flashing category in the background", 1, false, false, true},
        {"category without flashing", 0, false, false, false},
        {"locked", 1, true, false, false},
        {"the main window is active", 1, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.locked)
            main->onLockWindowTriggered(true);
        QApplication::setActiveWindow(c.active ? static_cast<QWidget*>(main) : &elsewhere);
        ASSERT_EQ(main->isActiveWindow(), c.active);
        LogCapture log;
        main->slotTwinkleIcon(EMsgTypeDef(c.type));
        EXPECT_EQ(log.contains(QStringLiteral("the taskbar flashes for a message of type %1.").arg(c.type)),
                  c.flashes);
        if (c.locked) {
            ASSERT_TRUE(main->lockDialog()->tryUnlock(kPassword));
        }
    }
}

// The tray icon answers a click and a double click only: while locked they bring the lock
// dialog forward (tested with the other ways to the locked terminal), else the main window
// comes up maximised; any other activation does nothing, locked or not.
TEST_F(NotificationsTest, TrayActivationActsOnClickAndDoubleClickOnly)
{
    CMainWindow* main = start();
    main->show();
    const struct
    {
        QSystemTrayIcon::ActivationReason reason;
        bool locked;
        bool acts;
    } cases[] = {
        {QSystemTrayIcon::Trigger, false, true},     {QSystemTrayIcon::DoubleClick, false, true},
        {QSystemTrayIcon::Context, false, false},    {QSystemTrayIcon::MiddleClick, false, false},
        {QSystemTrayIcon::Unknown, false, false},    {QSystemTrayIcon::Context, true, false},
        {QSystemTrayIcon::MiddleClick, true, false}, {QSystemTrayIcon::Unknown, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.reason) + (c.locked ? " locked" : ""));
        if (!c.locked) {
            main->showNormal();
            ASSERT_FALSE(main->isMaximized());
            main->slotSysTrayIconActived(c.reason);
            EXPECT_EQ(main->isMaximized(), c.acts);
            EXPECT_TRUE(main->isVisible());
            continue;
        }
        main->onLockWindowTriggered(true);
        GK::CLockDialog* lock = main->lockDialog();
        ASSERT_TRUE(lock);
        lock->showMinimized();
        main->slotSysTrayIconActived(c.reason);
        EXPECT_TRUE(lock->isMinimized());
        EXPECT_FALSE(main->isVisible()) << "the locked terminal stays hidden";
        ASSERT_TRUE(lock->tryUnlock(kPassword));
    }
}
