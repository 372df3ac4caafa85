// The user's trade-type set and the global shortcuts carried out by the UI manager.

#include "core/CPanelGroup.h"
#include "core/CUiManager.h"
#include "core/CoreFixture.h"
#include "platform/dock/Dock.h"
#include "platform/services/AssistCenter.h"
#include "platform/services/ProxyClient.h"
#include "platform/services/Services.h"
#include "platform/services/TradeClient.h"
#include "windows/CPanelGroupWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>
#include <map>

using namespace TC;
using namespace casement::test;

namespace {

class Shortcuts : public CasementTest
{
protected:
    void TearDown() override
    {
        CUiManager::instance()->stop();
        CasementTest::TearDown();
    }
    // Sets the stored set, the user type and the switches that are on, then recomputes.
    int reset(int stored, int userType, const QStringList& on, const QStringList& rights = {},
              const QStringList& withoutRights = {})
    {
        loadEditedProfile("trader", [&](QJsonObject& root) {
            setUserType(root, userType);
            QJsonArray switches;
            for (const QString& s : on)
                switches.append("mdl_tradetype." + s);
            root.insert("switches", switches);
            for (const QString& r : rights)
                addToList(root, "rights", r);
            for (const QString& r : withoutRights)
                removeFromList(root, "rights", r);
        });
        getUserConfig()->setTraderTypeSet(stored, false);
        CUiManager::instance()->resetTradeTypeSet();
        return getUserConfig()->getTraderTypeSet();
    }
    // Answers the next question box by pressing `button`; returns its text through `text`.
    void answerNext(QMessageBox::StandardButton button, QString* text)
    {
        QTimer::singleShot(0, [=] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            *text = box->text();
            box->button(button)->click();
        });
    }
    int cancels() const { return CTradeClient::instance()->requests().filter("cancel").size(); }
};

const QStringList kAllSwitches = {"mdl_tradetype_stock",
                                  "mdl_tradetype_future",
                                  "mdl_tradetype_credit",
                                  "mdl_tradetype_option",
                                  "mdl_tradetype_ggt",
                                  "mdl_tradetype_sgt",
                                  "mdl_tradetype_neeq",
                                  "mdl_tradetype_otc",
                                  "mdl_tradetype_btd",
                                  "mdl_tradetype_gold",
                                  "mdl_tradetype_compose",
                                  "mdl_tradetype_outter",
                                  "mdl_tradetype_futures_option",
                                  "mdl_tradetype_etf",
                                  "mdl_tradetype_interbank",
                                  "mdl_tradetype_transfer_trust",
                                  "mdl_tradetype_financeproducts",
                                  "mdl_tradetype_lmt",
                                  "mdl_tradetype_overseastock",
                                  "mdl_tradetype_transfer_input",
                                  "mdl_tradetype_off_ipo_new",
                                  "mdl_tradetype_seclending",
                                  "mdl_tradetype_rate_swap"};

} // namespace

TEST_F(Shortcuts, TradeTypeSetFollowsRoleAndSwitches)
{
    EXPECT_EQ(reset(0x3, 90, kAllSwitches, {"portfolioRevolving"}), 0x20000);
    EXPECT_EQ(reset(0x3, 3000, kAllSwitches), 0x8000);
    // A stored 0x20000 of someone not revolving grows to every type before the tests.
    const int all = reset(0x20000, 90, kAllSwitches, {"showFiccTradeTypeList"});
    EXPECT_EQ(all, 0x3ff3ffff) << std::hex << all;
    const int for400 = reset(0x3ff3ffff, 400, kAllSwitches, {"showFiccTradeTypeList"});
    for (int bit : {0x200, 0x1000, 0x8000, 0x2000000, 0x4000000, 0x8000000})
        EXPECT_FALSE(for400 & bit) << std::hex << bit;
    EXPECT_EQ(for400 | 0x200 | 0x1000 | 0x8000 | 0x2000000 | 0x4000000 | 0x8000000, 0x3ff3ffff);

    QStringList indexOption = kAllSwitches;
    indexOption.removeAll("mdl_tradetype_futures_option");
    indexOption << "mdl_tradetype_future_index_option";
    EXPECT_TRUE(reset(0x400, 90, indexOption) & 0x400);
    QStringList btdOnly = kAllSwitches;
    btdOnly.removeAll("mdl_tradetype_otc");
    EXPECT_FALSE(reset(0x8000000, 90, btdOnly) & 0x8000000);
}

// Each switch, turned off alone, takes away exactly its own types.
TEST_F(Shortcuts, EachTradeTypeSwitchClearsItsOwnBits)
{
    const std::map<QString, int> bitsOf = {
        {"mdl_tradetype_stock", 0x1},
        {"mdl_tradetype_future", 0x2},
        {"mdl_tradetype_credit", 0x8},
        {"mdl_tradetype_option", 0x20},
        {"mdl_tradetype_ggt", 0x80},
        {"mdl_tradetype_sgt", 0x4000},
        {"mdl_tradetype_neeq", 0x100},
        {"mdl_tradetype_otc", 0x200 | 0x8000000},
        {"mdl_tradetype_btd", 0x8000000},
        {"mdl_tradetype_gold", 0x10},
        {"mdl_tradetype_compose", 0x4},
        {"mdl_tradetype_outter", 0x40},
        {"mdl_tradetype_futures_option", 0}, // the index options' switch still holds it
        {"mdl_tradetype_etf", 0x1000},
        {"mdl_tradetype_interbank", 0x8000},
        {"mdl_tradetype_transfer_trust", 0x2000000},
        {"mdl_tradetype_financeproducts", 0x200000},
        {"mdl_tradetype_lmt", 0x400000},
        {"mdl_tradetype_overseastock", 0x800000},
        {"mdl_tradetype_transfer_input", 0x40000000},
        {"mdl_tradetype_off_ipo_new", 0x10000000},
        {"mdl_tradetype_seclending", 0x20000000},
        {"mdl_tradetype_rate_swap", 0x4000000},
    };
    ASSERT_EQ(int(bitsOf.size()), kAllSwitches.size());
    QStringList everyOne = kAllSwitches;
    everyOne << "mdl_tradetype_future_index_option";
    const int everything = 0x7fffffff;
    for (const auto& [name, bits] : bitsOf) {
        QStringList on = everyOne;
        on.removeAll(name);
        EXPECT_EQ(reset(everything, 90, on, {"showFiccTradeTypeList"}), everything & ~bits)
            << qPrintable(name);
    }
    EXPECT_EQ(reset(everything, 90, everyOne, {}, {"showFiccTradeTypeList"}), everything & ~0x100000);
}

TEST_F(Shortcuts, CancelAllAsksWithTheCountAndCancelsInOrderOnlyOnOk)
{
    CUiManager::instance()->init();
    std::list<ttservice::COrderDetailPtr> orders;
    CAssistCenter::instance()->getUnCompleteOrder(orders);
    ASSERT_GE(orders.size(), 2u);
    QString text;
    answerNext(QMessageBox::Cancel, &text);
    CUiManager::instance()->slotHandleGlobalShortCut(0, 1223, 0);
    EXPECT_EQ(text, QStringLiteral("是否撤销所有未完成委托,共计:%1条").arg(orders.size()));
    EXPECT_EQ(cancels(), 0);

    getUserConfig()->setSetting("confirmCancelOrder", false);
    CUiManager::instance()->slotHandleGlobalShortCut(0, 1223, 0);
    EXPECT_EQ(cancels(), int(orders.size()));

    getUserConfig()->setSetting("confirmCancelOrder", true);
    answerNext(QMessageBox::Ok, &text);
    CUiManager::instance()->slotHandleGlobalShortCut(0, 1222, 0);
    EXPECT_EQ(text, QStringLiteral(
                        "是否撤销最后一笔委托?\n股票名称: 螺纹钢2410\n操作类别: 买入开仓\n剩余数量: 20"));
    EXPECT_EQ(cancels(), int(orders.size()) + 1);
}

// The question names the order the user is about to cancel: its name, its side and what is left
// of it, as the number formatter writes it.
TEST_F(Shortcuts, CancelLastNamesTheOrderWithItsRemainingVolume)
{
    loadEditedProfile("trader", [](QJsonObject& root) {
        QJsonObject records = root["records"].toObject();
        QJsonArray orders = records["orders"].toArray();
        QJsonObject last = orders[2].toObject();
        last["委托数量"] = "12,000";
        last["成交数量"] = "800";
        orders[2] = last;
        records["orders"] = orders;
        root["records"] = records;
    });
    CUiManager::instance()->init();
    QString text;
    answerNext(QMessageBox::Cancel, &text);
    CUiManager::instance()->slotHandleGlobalShortCut(0, 1222, 0);
    EXPECT_EQ(text, QStringLiteral(
                        "是否撤销最后一笔委托?\n股票名称: 螺纹钢2410\n操作类别: 买入开仓\n剩余数量: 11,200"));
    EXPECT_EQ(cancels(), 0);
}

TEST_F(Shortcuts, AcceptFromAnotherThreadReachesTheAssistCenterAtOnceAndOpensCommandsLater)
{
    CUiManager::instance()->init();
    loginAll();
    CPanelGroup* main = CPanelGroup::getGroup(GK::ID_PANEL_GROUP_MAIN);
    ASSERT_TRUE(main->mainWindow());
    // A commands panel the user can see, looked up without making one.
    auto shownCommands = [main] {
        for (ITradeDockableWidget* panel : main->panelTable().value(main->tradeType()).value("cmd"))
            if (panel && panel->isVisible())
                return panel;
        return static_cast<ITradeDockableWidget*>(nullptr);
    };
    // The commands panel sits behind another tab of its dock area.
    for (GK::CDockWidget* holder : main->mainWindow()->dockPanel()->getAllDockWidget())
        if (holder->getFirstWidgetById("cmd") && holder->count() > 1)
            holder->setCurrentWidget(holder->widgetAt(holder->widgetAt(0)->id() == "cmd" ? 1 : 0));
    ASSERT_FALSE(shownCommands());
    LogCapture log;
    QThread* worker = QThread::create([] { CShortcutManager::instance()->globalShortcut(0, 2, 0); });
    worker->start();
    worker->wait();
    delete worker;
    CAssistCenter::instance()->drain();
    EXPECT_TRUE(log.contains("shortcuts accept cmd"))
        << "the assist center took the commands on the calling thread";
    EXPECT_FALSE(shownCommands()) << "the panel waits for the GUI thread";
    QCoreApplication::processEvents();
    EXPECT_TRUE(shownCommands());
}

// Keys are gated in one place, the shortcut manager: while it is disabled (the terminal is
// locked) a key raises nothing, and the UI manager carries out whatever it is handed.
TEST_F(Shortcuts, KeysAreGatedByTheShortcutManagerAlone)
{
    CUiManager::instance()->init();
    QSignalSpy handled(CUiManager::instance(), SIGNAL(sigHandleGlobalShortCut(int, int, int)));
    CShortcutManager::instance()->setEnabled(false);
    QKeyEvent f8(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
    EXPECT_FALSE(CShortcutManager::instance()->keyPressEvent(0, 1, &f8));
    EXPECT_EQ(handled.count(), 0);
    CUiManager::instance()->handleGlobalShortCut(0, 5, 0);
    EXPECT_EQ(handled.count(), 1);
    CShortcutManager::instance()->setEnabled(true);
    EXPECT_TRUE(CShortcutManager::instance()->keyPressEvent(0, 1, &f8));
    EXPECT_EQ(handled.count(), 2);
}

TEST_F(Shortcuts, GroupIdsAnswerWithTheirTradeTypes)
{
    CPanelGroup::getGroup(0)->setTradeType(ttservice::TRADER_TYPE_STOCK);
    CPanelGroup::getGroup(4)->setTradeType(ttservice::TRADER_TYPE_FUTURE);
    QSignalSpy back(CShortcutManager::instance(), SIGNAL(sigAllPanelGroupIDBack(int)));
    CUiManager::instance()->slotGetAllPanelGroupID(9);
    ASSERT_EQ(back.count(), 1);
    EXPECT_EQ(back.front().front().toInt(), 9);
    const std::map<int, int> ids = CShortcutManager::instance()->lastGroupIds();
    EXPECT_EQ(ids.at(0), 1);
    EXPECT_EQ(ids.at(4), 2);
}

// A panel's key asks for the groups first and, once they answer (queued), brings the panel
// forward in the group of the window the key was pressed in; a group gone in between gets
// nothing, and no empty group is made for it.
TEST_F(Shortcuts, APanelKeyAsksForTheGroupsThenBringsThePanelForwardInItsGroup)
{
    CUiManager::instance()->init();
    loginAll();
    CPanelGroup* main = CPanelGroup::getGroup(GK::ID_PANEL_GROUP_MAIN);
    QWidget* window = main->mainWindow();
    ASSERT_TRUE(window);
    // A panel of the key the user can see, looked up without making one.
    auto shown = [main](const char* key) {
        for (ITradeDockableWidget* panel : main->panelTable().value(main->tradeType()).value(key))
            if (panel && panel->isVisible())
                return true;
        return false;
    };
    // Each panel sits behind another tab of its dock area, or is not open at all.
    for (const char* key : {"odr", "pst"})
        for (GK::CDockWidget* holder : main->mainWindow()->dockPanel()->getAllDockWidget())
            if (holder->getFirstWidgetById(key) && holder->count() > 1)
                holder->setCurrentWidget(holder->widgetAt(holder->widgetAt(0)->id() == key ? 1 : 0));
    ASSERT_FALSE(shown("odr"));
    ASSERT_FALSE(shown("msg"));
    CShortcutManager* shortcuts = CShortcutManager::instance();
    shortcuts->loadShortcut({{"msg", "Ctrl+F9"}, {"pst", ""}});
    QSignalSpy asked(shortcuts, SIGNAL(sigGetAllPanelGroupID(int)));
    QSignalSpy activated(shortcuts, SIGNAL(sigActivateWidget(int, QString)));
    auto press = [&](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(window, &event);
    };

    press(Qt::Key_F6);
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(activated.count(), 0) << "the answer comes queued";
    EXPECT_FALSE(shown("odr"));
    QCoreApplication::processEvents();
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.front().at(0).toInt(), GK::ID_PANEL_GROUP_MAIN);
    EXPECT_EQ(activated.front().at(1).toString(), "odr");
    EXPECT_TRUE(shown("odr"));

    // The user's own keys: one panel key given, another taken away.
    press(Qt::Key_F9, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown("msg"));
    press(Qt::Key_F7);
    EXPECT_EQ(asked.count(), 2) << "a key taken away asks nothing";

    // A key of a window whose group went before the answer came.
    QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
    EXPECT_TRUE(shortcuts->keyPressEvent(77, 1, &f6));
    QCoreApplication::processEvents();
    EXPECT_EQ(activated.count(), 2);
    EXPECT_EQ(CPanelGroup::allGroups().count(77), 0u);
}

// Each time the login proxy becomes connected (at start, after a failure or a kick-out) the
// trade client asks for the accounts to log in again, and the UI manager logs every one in;
// connected twice in a row asks once.
TEST_F(Shortcuts, TheProxyBecomingConnectedLogsEveryAccountInAgain)
{
    CUiManager::instance()->init();
    loginAll();
    CPanelGroup* main = CPanelGroup::getGroup(GK::ID_PANEL_GROUP_MAIN);
    CTradeClient* trade = CTradeClient::instance();
    CProxyClient* proxy = getProxyClient();
    auto settle = [&] {
        proxy->drain();
        QCoreApplication::processEvents();
        trade->drain();
        QCoreApplication::processEvents();
        trade->drain();
    };
    int requested = 0;
    boost::signals2::scoped_connection counting = trade->loginRequested.connect([&] { ++requested; });
    QSignalSpy reported(trade, SIGNAL(sigLoginStatus(ttservice::CAccountInfo, int)));
    std::vector<std::string> keys;
    for (const auto& account : getUserConfig()->getAccountDatas())
        if (account)
            keys.push_back(account->getKey());
    ASSERT_FALSE(keys.empty());

    // A failed log-in, and a session ended by a kick-out.
    for (EProxyConnectionStatus lost : {PROXY_STATUS_LOGIN_FAILED, PROXY_STATUS_DISCONNECTED}) {
        SCOPED_TRACE(int(lost));
        requested = 0;
        proxy->raiseLoginStatus(lost, QStringLiteral("断开"));
        settle();
        if (lost == PROXY_STATUS_LOGIN_FAILED) {
            EXPECT_FALSE(ttservice::isLoginStatusReady(CTradeClient::getLoginStatus(keys.front())))
                << "the shell forgot the log-ins";
        }
        EXPECT_EQ(requested, 0);
        reported.clear();
        proxy->connectAtStart();
        settle();
        EXPECT_EQ(requested, 1);
        EXPECT_EQ(reported.count(), int(keys.size()));
        for (const std::string& key : keys)
            EXPECT_TRUE(ttservice::isLoginStatusReady(CTradeClient::getLoginStatus(key))) << key;
        // The connection cleared what the panels showed; the log-ins that follow hand the
        // accounts back.
        ITradeDockableWidget* orders = main->getWidget("odr");
        ASSERT_TRUE(orders);
        EXPECT_FALSE(orders->accounts().isEmpty());
        // Connected twice in a row is no reconnection.
        proxy->raiseLoginStatus(PROXY_STATUS_LOGIN_SUCCESS, QStringLiteral("已连接"));
        settle();
        EXPECT_EQ(requested, 1);
    }
}
