// Linkage between panels through their group: every connection takes, and the
// linkage slots reach the panels they name (and only those).

#include "core/CPanelGroup.h"
#include "core/CUiManager.h"
#include "core/CoreFixture.h"
#include "platform/dialogs/SettingsDialog.h"
#include "platform/dock/Dock.h"
#include "platform/panels/Panels.h"
#include "platform/services/AssistCenter.h"
#include "platform/utils/Clock.h"
#include "windows/CPanelGroupWindow.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

#include <functional>

#include <gtest/gtest.h>

using namespace TC;
using casement::test::CasementTest;

namespace {

// Every key of the catalogue, the order-entry keys and the fast order panel.
const char* const kAllKeys[] = {
    "gridorder",
    "act",
    "dal",
    "msg",
    "odr",
    "pst",
    "qte",
    "cad",
    "ntsk",
    "tsk",
    "nbkt",
    "cmd",
    "gdct",
    "stkkeymonitor",
    "itm",
    "bsk",
    "etfcmpstk",
    "mts",
    "ms",
    "hdg",
    "cpt",
    "sbj",
    "eam",
    "trc",
    "dbt",
    "ibdd",
    "bpa",
    "chq",
    "ast",
    "prodast",
    "pld",
    "fdf",
    "opc",
    "odmc",
    "prt",
    "stlm",
    "blacklist",
    "sgngrp",
    "ndl",
    "npn",
    "rtp",
    "rtd",
    "tdal",
    "tpst",
    "otcbpn",
    "otcdct",
    "otcoi",
    "bdl",
    "bpn",
    "ibodr",
    "oii",
    "oipr",
    "oir",
    "oirp",
    "oid",
    "oip",
    "btdrd",
    "btdallo",
    "btdexec",
    "storage",
    "fee",
    "pricet",
    "tbm",
    "opst",
    "opsp",
    "quograph",
    "pfpst",
    "pfpublicstock",
    "pfresstock",
    "etfhdg",
    "rnsl",
    "pomo",
    "ntvt",
    "lmtoc",
    "pfcurpst",
    "nsp",
    "crdact",
    "mmhg",
    "btr",
    "st",
    "dgop",
    "positionreduction",
    "sls",
    "slc",
    "slbm",
    "slbt",
    "ficcshcash",
    "ficcszcash",
    "ficcbjcash",
    "ficcdealer",
    "bif",
    "invest",
    "elecp",
    "pfmg",
    "crdam",
    "crdaq",
    "ficcrtgs",
    "t0strategy",
    "opt",
    "ficcpurchase",
    "ficcincash",
    "ficcshagree",
    "ficcszagree",
    "ficcshconfirm",
    "ficcszconfirm",
    "ficcpledgerepo",
    "ficcpledge",
    "ficcconvertresale",
    "fopt",
};

QVector<int> everyTradeType()
{
    QVector<int> types(ttservice::allTraderTypes.begin(), ttservice::allTraderTypes.end());
    types << ttservice::TRADER_TYPE_SGT << ttservice::TRADER_TYPE_OFF_IPO
          << ttservice::TRADER_TYPE_INCOME_SWAP << ttservice::TRADER_TYPE_INTEGRATED;
    return types;
}

class Linkage : public casement::test::ShellTest
{};

} // namespace

// A connection whose signature does not match is a Qt warning, and every Qt
// warning fails the test: so every key is created in every trade type that
// allows it, with every connection of its rows attempted.
TEST_F(Linkage, EveryPanelOfEveryTradeTypeConnects)
{
    CPanelGroup* group = main();
    int created = 0;
    QSet<int> typesWithOrderEntry;
    for (int type : everyTradeType()) {
        QStringList keys;
        for (const char* key : kAllKeys)
            keys << key;
        if (type == ttservice::TRADER_TYPE_INTEGRATED || type == ttservice::TRADER_TYPE_FAST_TRADE)
            for (int inner : ttservice::allTraderTypes)
                keys << QStringLiteral("opt|%1").arg(inner) << QStringLiteral("ficcbjcash|%1").arg(inner);
        for (const QString& key : keys) {
            ITradeDockableWidget* panel = group->createWidget(key, EVroTraderType(type), false);
            if (!panel)
                continue;
            ++created;
            if (key == "opt")
                typesWithOrderEntry.insert(type);
            delete panel;
        }
    }
    EXPECT_GT(created, 400);
    EXPECT_GT(typesWithOrderEntry.size(), 25);
}

// The dock window manager's two notifications reach a group once, however many order
// entries it made.
TEST_F(Linkage, TheDockManagerIsConnectedOncePerGroup)
{
    struct Receivers : GK::CDockWindowManager
    {
        using QObject::receivers;
    };
    auto* dock = static_cast<Receivers*>(GK::CDockWindowManager::instance());
    const int drag = dock->receivers(SIGNAL(sigDragPositionActive()));
    const int custom = dock->receivers(SIGNAL(sigChangeCustomID(int, QString)));
    CPanelGroup* group = CPanelGroup::getGroup(7);
    for (int type : {0x1, 0x1, 0x2, 0x8})
        ASSERT_TRUE(group->createWidget("opt", EVroTraderType(type), false)) << type;
    EXPECT_EQ(dock->receivers(SIGNAL(sigDragPositionActive())), drag + 1);
    EXPECT_EQ(dock->receivers(SIGNAL(sigChangeCustomID(int, QString))), custom + 1);
}

// A copy of an order entry coming or going changes the numbers of that key's copies: the dock
// manager says so with the trade type and key, and the group repaints the panels of that key.
TEST_F(Linkage, ACopyComingOrGoingRaisesTheCustomIdOfItsKey)
{
    CPanelGroup* group = CPanelGroup::getGroup(7);
    ASSERT_TRUE(group->getWidget("opt", ttservice::TRADER_TYPE_STOCK));
    QSignalSpy custom(GK::CDockWindowManager::instance(), SIGNAL(sigChangeCustomID(int, QString)));
    ITradeDockableWidget* second = group->createWidget("opt", ttservice::TRADER_TYPE_STOCK, false);
    ASSERT_TRUE(second);
    ASSERT_EQ(custom.count(), 1);
    EXPECT_EQ(custom.front().at(0).toInt(), int(ttservice::TRADER_TYPE_STOCK));
    EXPECT_EQ(custom.front().at(1).toString(), "opt");

    // The user closes the copy's tab.
    QPointer<GK::CDockWidget> holder = new GK::CDockWidget(7, nullptr);
    holder->addDockableWidget(second);
    ASSERT_TRUE(holder->closeDockableWidget(second));
    ASSERT_EQ(custom.count(), 2);
    EXPECT_EQ(custom.back().at(0).toInt(), int(ttservice::TRADER_TYPE_STOCK));
    EXPECT_EQ(custom.back().at(1).toString(), "opt");
    delete holder.data();
    delete second;
}

// The fast order panel of a pb broker's user of type 200 is wired to nothing but its destruction.
TEST_F(Linkage, TheDirectFastOrderPanelConnectsNothing)
{
    loadEditedProfile("trader", [](QJsonObject& root) {
        casement::test::setUserType(root, 200);
        casement::test::addToList(root, "switches", "mdl_auth.mdl_auth_pb_broker");
    });
    ITradeDockableWidget* panel = main()->createWidget("fopt", ttservice::TRADER_TYPE_STOCK, false);
    ASSERT_TRUE(panel);
    CSettingDialogNew settings(nullptr);
    Q_EMIT panel->sig_showSettingPage(ID_SETTING_NAVI_TRADE_CANCEL);
    EXPECT_FALSE(settings.isVisible());
    // The same request from a wired panel reaches the group, which opens the page.
    ITradeDockableWidget* wired = main()->createWidget("odr", ttservice::TRADER_TYPE_STOCK, false);
    ASSERT_TRUE(wired);
    Q_EMIT wired->sig_showSettingPage(ID_SETTING_NAVI_TRADE_CANCEL);
    EXPECT_TRUE(settings.isVisible());
    EXPECT_EQ(settings.currentPage(), ID_SETTING_NAVI_TRADE_CANCEL);
    delete wired;
    delete panel;
}

// Choosing accounts filters the orders, deals, positions and commands that show; a
// hidden orders tab keeps its old filter.
TEST_F(Linkage, ChoosingAnAccountFiltersTheShownRecordPanels)
{
    start();
    auto* accounts = shown<CAccountsPanelNew>("act");
    auto* orders = shown<COrdersPanel>("odr");
    auto* deals = shown<CDealDetailPanel>("dal");
    auto* positions = shown<CPositionsPanel>("pst");
    auto* commands = shown<CNewCommandsPanel>("cmd");
    ASSERT_TRUE(accounts && orders && deals && positions && commands);
    main()->mainWindow()->show();
    // In the stock layout the deals share a tab holder with the orders, which are in front.
    ASSERT_TRUE(orders->isVisible());
    ASSERT_FALSE(deals->isVisible());
    const int dealsBefore = deals->rowCount();
    int accountRow = -1;
    for (int row = 0; row < accounts->rowCount(); ++row)
        if (accounts->rowRecord(row).value("account") == "A1001")
            accountRow = row;
    ASSERT_GE(accountRow, 0);
    Q_EMIT accounts->sigRowActivated(accountRow);

    EXPECT_EQ(orders->filterText(), "A1001");
    for (int row = 0; row < orders->rowCount(); ++row)
        EXPECT_EQ(orders->rowRecord(row).value("account"), "A1001");
    EXPECT_GT(orders->rowCount(), 0);
    EXPECT_EQ(deals->filterText(), "");
    EXPECT_EQ(deals->rowCount(), dealsBefore);
    // Positions and commands stand behind their holder's current tab too: hidden ones keep theirs.
    EXPECT_EQ(positions->filterText().isEmpty(), !positions->isVisible());
    for (int row = 0; row < commands->rowCount() && commands->isVisible(); ++row)
        EXPECT_TRUE(commands->rowRecord(row).value("accounts").toStringList().contains("A1001"));
}

// A futures filter reaches every futures orders, deals and positions panel, shown or not,
// whatever the group shows.
TEST_F(Linkage, FuturesFilterReachesEveryFuturesRecordPanel)
{
    start();
    CPanelGroup* group = main();
    auto* accounts = dynamic_cast<CAccountsPanelNew*>(group->getWidget("act", ttservice::TRADER_TYPE_FUTURE));
    auto* orders = dynamic_cast<COrdersPanel*>(group->getWidget("odr", ttservice::TRADER_TYPE_FUTURE));
    auto* stockOrders = dynamic_cast<COrdersPanel*>(group->getWidget("odr", ttservice::TRADER_TYPE_STOCK));
    ASSERT_TRUE(accounts && orders && stockOrders);
    ASSERT_EQ(group->tradeType(), ttservice::TRADER_TYPE_STOCK);
    accounts->setFutureFilter(FUTURE_FILTER_HEDGE);
    EXPECT_EQ(orders->getFutureFilter(), FUTURE_FILTER_HEDGE);
    EXPECT_EQ(stockOrders->getFutureFilter(), FUTURE_FILTER_ALL);
    // A deals panel made later takes the accounts panel's filter.
    auto* deals = dynamic_cast<CDealDetailPanel*>(group->getWidget("dal", ttservice::TRADER_TYPE_FUTURE));
    ASSERT_TRUE(deals);
    EXPECT_EQ(deals->getFutureFilter(), FUTURE_FILTER_HEDGE);
}

// Choosing a command marks its tasks; choosing an account in the order entry narrows the positions.
TEST_F(Linkage, CommandsMarkTasksAndTheOrderEntryNarrowsPositions)
{
    start();
    auto* commands = shown<CNewCommandsPanel>("cmd");
    auto* tasks = shown<CTaskPanelNew>("ntsk");
    auto* positions = shown<CPositionsPanel>("pst");
    ASSERT_TRUE(commands && tasks && positions);
    const int allTasks = tasks->rowCount();
    int commandRow = -1;
    for (int row = 0; row < commands->rowCount(); ++row)
        if (commands->rowRecord(row).value("commandId").toInt() == 101)
            commandRow = row;
    ASSERT_GE(commandRow, 0);
    Q_EMIT commands->sigRowClicked(commandRow);
    EXPECT_EQ(tasks->note(), "指令 101 的任务");
    ASSERT_GT(tasks->rowCount(), 0);
    EXPECT_LT(tasks->rowCount(), allTasks);
    for (int row = 0; row < tasks->rowCount(); ++row)
        EXPECT_EQ(tasks->rowRecord(row).value("commandId").toInt(), 101);

    auto* entry = shown<COperationPanel>("opt");
    ASSERT_TRUE(entry);
    set<string> keys{"A1001"};
    Q_EMIT entry->sigLinkagePosition(keys);
    ASSERT_GT(positions->rowCount(), 0);
    for (int row = 0; row < positions->rowCount(); ++row)
        EXPECT_EQ(positions->rowRecord(row).value("account"), "A1001");
}

// Running orders count only from the main group's current trade type; the server time
// emits only on a change; the settings pages carry the trade type where no parameter is given.
TEST_F(Linkage, RunningOrdersTradingAuthAndSettingPages)
{
    loadEditedProfile("trader", [](QJsonObject& root) {
        casement::test::addToList(root, "rights", "traderTradingAuthCheck");
        QJsonObject settings = root.value("settings").toObject();
        settings.insert("tradingHours", QJsonArray{93000, 150000});
        root.insert("settings", settings);
    });
    const QDate today(2026, 3, 2);
    utils::CClock::setDateTime(QDateTime(today, QTime(10, 0)));
    start();
    CPanelGroup* group = main();
    QList<int> counts;
    QObject::connect(group, &CPanelGroup::sigRunningOrders, [&](int n) { counts << n; });
    group->slotRunningOrders(ttservice::TRADER_TYPE_FUTURE, 4);
    group->slotRunningOrders(ttservice::TRADER_TYPE_STOCK, 3);
    CPanelGroup::getGroup(7)->slotRunningOrders(ttservice::TRADER_TYPE_STOCK, 9);
    EXPECT_EQ(counts, QList<int>{3});

    int changes = 0;
    QObject::connect(group, &CPanelGroup::sigTraderTradingAuthChanged, [&] { ++changes; });
    // The trader holds the right and the hours are open: ticks change nothing.
    group->slotServerTimeUpdate(0);
    EXPECT_EQ(changes, 0);
    // The hours close: one change, and none on the next tick.
    utils::CClock::setDateTime(QDateTime(today, QTime(15, 30)));
    group->slotServerTimeUpdate(0);
    group->slotServerTimeUpdate(0);
    EXPECT_EQ(changes, 1);
    utils::CClock::setDateTime(QDateTime(today, QTime(9, 30)));
    group->slotServerTimeUpdate(0);
    EXPECT_EQ(changes, 2);

    // The main window's settings dialog opens at the page asked, with the parameter.
    CSettingDialogNew* settings = CSettingDialogNew::instance();
    ASSERT_TRUE(settings);
    const struct
    {
        std::function<void()> ask;
        int page;
        QString parameter;
    } pages[] = {
        {[&] {
             group->slotShowSettingPageWithSubPage(ID_SETTING_NAVI_TRADE, ID_SETTING_NAVI_TRADE_AUTOLOCK, {});
         },
         ID_SETTING_NAVI_TRADE_AUTOLOCK, "1"},
        {[&] {
             group->slotShowSettingPageWithSubPage(ID_SETTING_NAVI_TRADE, ID_SETTING_NAVI_TRADE_REFRESH, "y");
         },
         ID_SETTING_NAVI_TRADE_REFRESH, "y"},
        {[&] { group->slotShowSettingPageWithParam(ID_SETTING_NAVI_TRADE_CANCEL, "x"); },
         ID_SETTING_NAVI_TRADE_CANCEL, "x"},
        {[&] { group->slotShowSettingPage(ID_SETTING_NAVI_TRADE_WINDOW); }, ID_SETTING_NAVI_TRADE_WINDOW,
         "1"},
    };
    for (const auto& p : pages) {
        settings->hide();
        p.ask();
        EXPECT_TRUE(settings->isVisible()) << p.page;
        EXPECT_EQ(settings->currentPage(), p.page);
        EXPECT_EQ(settings->pageParameter(), p.parameter) << p.page;
    }
    // A group showing the credit view passes 8.
    group->setTradeType(ttservice::TRADER_TYPE_CREDIT);
    group->slotShowSettingPageWithSubPage(ID_SETTING_NAVI_TRADE, ID_SETTING_NAVI_TRADE_AUTOLOCK, {});
    EXPECT_EQ(settings->pageParameter(), "8");
}

// The basket panel is activated with the basket the order entry names; an absent name is empty.
TEST_F(Linkage, ActiveWidgetSetsTheBasketAndRefusesUnknownKeys)
{
    start();
    CPanelGroup* group = main();
    group->setTradeType(ttservice::TRADER_TYPE_COMPOSE);
    auto* entry = dynamic_cast<COperationPanel*>(group->getFirstVisibleWidget("opt"));
    ASSERT_TRUE(entry);
    const int before = casement::test::panelCount(group);
    Q_EMIT entry->sigActiveWidget("nosuchkey", QVariant());
    EXPECT_EQ(casement::test::panelCount(group), before);
    Q_EMIT entry->sigActiveWidget("bsk", QVariantMap{{"basketname", "沪深300增强"}});
    auto* baskets = dynamic_cast<CBasketsPanel*>(group->getFirstVisibleWidget("bsk"));
    ASSERT_TRUE(baskets);
    EXPECT_EQ(baskets->currentBasket(), "沪深300增强");
    Q_EMIT entry->sigActiveWidget("bsk", QVariantMap{});
    EXPECT_EQ(baskets->currentBasket(), "");
}

// An orders panel made after the orders came in (the portfolio-revolving user opens it from the
// navigation bar) reports their count once it is on screen.
TEST_F(Linkage, AnOrdersPanelOpenedLaterReportsTheRunningOrders)
{
    loadProfile("revolving");
    start();
    CPanelGroup* group = main();
    ASSERT_EQ(int(group->tradeType()), ttservice::TRADER_TYPE_PORTFOLIO_REVOLVING);
    QList<int> counts;
    QObject::connect(group, &CPanelGroup::sigRunningOrders, [&](int n) { counts << n; });
    group->popWidgetWindow("odr", QPoint(100, 100), false);
    QCoreApplication::processEvents();
    std::list<ttservice::COrderDetailPtr> running;
    CAssistCenter::instance()->getUnCompleteOrder(running);
    ASSERT_FALSE(running.empty());
    ASSERT_FALSE(counts.isEmpty());
    EXPECT_EQ(counts.last(), int(running.size()));
}
