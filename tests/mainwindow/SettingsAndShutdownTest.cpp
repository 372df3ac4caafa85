// What a changed setting reaches (groups, the tab row, the quote client, every table
// of the program), and the steps of the shutdown in their order, each read from the
// piece it changed.

#include "mainwindow/MainWindowFixture.h"

#include "core/CPanelGroup.h"
#include "platform/dialogs/GlobalMessageDialog.h"
#include "platform/dialogs/ServiceDialogs.h"
#include "platform/dock/Dock.h"
#include "platform/panels/KeyedPanels.h"
#include "platform/panels/TablePanel.h"
#include "platform/services/ClientServices.h"
#include "platform/services/OrderServices.h"
#include "platform/services/QuoteClient.h"
#include "platform/services/Services.h"
#include "platform/services/TradeClient.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/Log.h"
#include "windows/CPanelGroupWindow.h"
#include "windows/CTradeTypeTabWidget.h"
#include "windows/WindowEvents.h"

#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QPointer>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace TC;
using namespace casement::test;
using ttservice::EVroTraderType;

namespace {

void setSetting(QJsonObject& root, const char* key, const QJsonValue& value)
{
    QJsonObject settings = root.value("settings").toObject();
    settings.insert(key, value);
    root.insert("settings", settings);
}

void setRecords(QJsonObject& root, const char* set, const QJsonArray& records)
{
    QJsonObject all = root.value("records").toObject();
    all.insert(set, records);
    root.insert("records", all);
}

bool settingsChanged(CMainWindow* main, int bits)
{
    return main->handleEvent(ID_EVENT_SETTINGS_CHANGED, bits, 0, {}, nullptr);
}

// Where each line first appears in the log after `from`; -1 when it does not.
int lineAt(const QStringList& lines, const QString& text, int from)
{
    for (int i = from + 1; i < lines.size(); ++i)
        if (lines[i].contains(text))
            return i;
    return -1;
}

} // namespace

// Bits whose effect lies outside the main window reach every group in id order, the
// tab row and the quote client.
TEST_F(MainWindowTest, SettingsBitsReachGroupsTabRowAndQuoteClient)
{
    loadEditedProfile("trader", [](QJsonObject& r) {
        setSetting(r, "quoteServers", QJsonObject{{"wholeQuoteLevel", 2}});
        setSetting(r, "settlePriceRate", true);
    });
    CMainWindow* main = start();
    CPanelGroup* group = main->panelGroup();
    ASSERT_TRUE(group);
    CPanelGroup::getGroup(7); // a second group, after the main one in id order
    group->setTradeType(ttservice::TRADER_TYPE_STOCK_OPTION);
    auto* price = dynamic_cast<COptionPriceTPanel*>(group->activateWidget("pricet", true, false));
    ASSERT_TRUE(price);

    QList<int> toolBarOrder;
    for (const auto& [id, g] : CPanelGroup::allGroups())
        QObject::connect(g, &CPanelGroup::sigUpdateOpAccountToolBar,
                         [&toolBarOrder, id = id] { toolBarOrder << id; });
    QList<int> expectedOrder;
    for (const auto& entry : CPanelGroup::allGroups())
        expectedOrder << entry.first;
    ASSERT_GE(expectedOrder.size(), 2);

    QPointer<CTradeTypeTabWidget> oldTabs = main->tabRow();
    ASSERT_TRUE(oldTabs);
    const struct
    {
        int bits;
        std::function<void()> check;
    } cases[] = {
        {0x100, [&] { EXPECT_EQ(price->greekUpdates(), 1); }},
        {0x2000, [&] { EXPECT_EQ(toolBarOrder, expectedOrder); }},
        {0x10000,
         [&] {
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
             EXPECT_TRUE(oldTabs.isNull()) << "the old tab row is gone";
             ASSERT_TRUE(main->tabRow());
             EXPECT_FALSE(main->tabRow()->getTraderTypes().isEmpty());
         }},
        {0x400, [&] { EXPECT_TRUE(CQuoteClient::instance()->calcUpDownRateBySettlePrice()); }},
        {0x1,
         [&] {
             EXPECT_EQ(CQuoteClient::instance()->liteWholeQuoteLevel(), 2);
             EXPECT_EQ(
                 CQuoteClient::instance()->requests().mid(CQuoteClient::instance()->requests().size() - 2),
                 (QStringList{"level 2", "resub"}));
         }},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(settingsChanged(main, c.bits)) << c.bits;
        c.check();
    }
    // The reload event reconnects the quote client.
    main->handleEvent(ID_EVENT_RELOAD_QUOTERS, 0, 0, {}, nullptr);
    EXPECT_EQ(CQuoteClient::instance()->requests().last(), "reconnect");
}

// The display settings walk every table of the program: a changed number format
// refreshes all; a changed money type only the Hong Kong connect tables of the record
// kinds that show money; the local-information switch only the kinds that show it.
TEST_F(MainWindowTest, TableRefreshesWalkTheTableManagerAsTheSettingSays)
{
    CMainWindow main;
    const struct
    {
        const char* key;
        int type;
        bool byFormat;
        bool byMoneyType;
        bool byLocalInfo;
    } rows[] = {
        {"act", ttservice::TRADER_TYPE_HGT, true, true, false}, // data table 543
        {"act", ttservice::TRADER_TYPE_STOCK, true, false, false},
        {"pst", ttservice::TRADER_TYPE_HGT, true, true, true}, // 546
        {"pst", ttservice::TRADER_TYPE_COMPOSE, true, true, true},
        {"pst", ttservice::TRADER_TYPE_STOCK, true, false, true},
        {"msg", ttservice::TRADER_TYPE_SGT, true, false, true},  // 545: no money figures
        {"qte", ttservice::TRADER_TYPE_HGT, true, false, false}, // no kind the settings select
    };
    std::vector<std::unique_ptr<CTablePanel>> panels;
    for (const auto& row : rows) {
        const CPanelEntry* definition = findPanelEntry(row.key);
        ASSERT_TRUE(definition) << row.key;
        panels.push_back(std::make_unique<CTablePanel>(*definition, 900 + int(panels.size()), row.type));
        ASSERT_TRUE(GK::CTableManager::instance()->getTables().count(panels.back()->table()));
    }
    auto resorts = [](CTablePanel* panel) {
        auto* fast = dynamic_cast<GK::CBaseHighPerformanceTable*>(panel->table());
        return fast ? fast->resortCount() : 0;
    };
    const struct
    {
        int bits;
        std::function<bool(int)> chosen;
    } settings[] = {
        {0x2, [&](int i) { return rows[i].byFormat; }},
        {0x8, [&](int i) { return rows[i].byMoneyType; }},
        {0x20, [&](int i) { return rows[i].byLocalInfo; }},
    };
    for (const auto& setting : settings) {
        std::vector<std::array<int, 3>> before;
        for (const auto& panel : panels)
            before.push_back({panel->refreshCount(), resorts(panel.get()), panel->headerResetCount()});
        settingsChanged(&main, setting.bits);
        for (size_t i = 0; i < panels.size(); ++i) {
            CTablePanel* panel = panels[i].get();
            const bool chosen = setting.chosen(int(i));
            const bool fast = dynamic_cast<GK::CBaseHighPerformanceTable*>(panel->table());
            EXPECT_EQ(panel->refreshCount() - before[i][0], chosen ? 1 : 0) << setting.bits << " row " << i;
            EXPECT_EQ(resorts(panel) - before[i][1], chosen && fast ? 1 : 0) << setting.bits << " row " << i;
            // Only the money type sets the headings again.
            EXPECT_EQ(panel->headerResetCount() - before[i][2], chosen && setting.bits == 0x8 ? 1 : 0)
                << setting.bits << " row " << i;
        }
    }
    // A freed panel leaves the manager.
    GK::IBaseTable* gone = panels.back()->table();
    panels.pop_back();
    EXPECT_FALSE(GK::CTableManager::instance()->getTables().count(gone));
}

// A refresh and re-sort keeps the order the user chose by the header.
TEST_F(MainWindowTest, ResortKeepsTheChosenOrderAfterARefresh)
{
    CMainWindow main;
    CTablePanel positions(*findPanelEntry("odr"), 950, ttservice::TRADER_TYPE_STOCK);
    for (const auto& account : getUserConfig()->getAccountDatas())
        if (account)
            positions.requestAccount(*account->toInfo());
    ASSERT_GT(positions.rowCount(), 1);
    auto* view = positions.findChild<QTableView*>();
    ASSERT_TRUE(view);
    auto column = [&](const char* field) {
        QStringList values;
        for (int row = 0; row < positions.rowCount(); ++row)
            values << positions.cellText(row, field);
        return values;
    };
    // A column whose descending order is not the order the records come in.
    int index = -1;
    const char* field = nullptr;
    for (int i = 0; i < positions.definition().columns.size() && index < 0; ++i) {
        const char* f = positions.definition().columns[i].field;
        QStringList descending = column(f);
        std::sort(descending.begin(), descending.end(), std::greater<QString>());
        if (descending != column(f) &&
            QSet<QString>(descending.begin(), descending.end()).size() == descending.size() &&
            !positions.definition().columns[i].numeric) {
            index = i;
            field = f;
        }
    }
    ASSERT_GE(index, 0);
    view->sortByColumn(index, Qt::DescendingOrder);
    const QStringList sorted = column(field);
    settingsChanged(&main, 0x20);
    EXPECT_EQ(column(field), sorted);
}

// The shutdown cancels the running model and memory orders first, keeps the hedge
// pairs and black lists in the saved state, closes the formula editors with the other
// windows and runs the pending update last but one.
TEST_F(MainWindowTest, ShutdownStepsRunInOrderAndLeaveTheirState)
{
    loadEditedProfile("trader", [](QJsonObject& r) {
        setRecords(r, "modelOrders",
                   QJsonArray{QJsonObject{{"key", "M1"}, {"running", true}},
                              QJsonObject{{"key", "M2"}, {"running", false}}});
        setRecords(r, "memoryOrders", QJsonArray{QJsonObject{{"key", "R1"}, {"running", true}}});
        setSetting(r, "blackWhiteList", QJsonObject{{"black", QJsonObject{{"A1001", QJsonArray{"600000"}}}}});
        setSetting(r, "update", QJsonObject{{"need", true}, {"version", "2.1"}});
    });
    CMainWindow* main = start();
    main->show();
    ttservice::CFutureHedgeParamPair pair;
    pair.first = "IF2406";
    pair.second = "IH2406";
    pair.ratio = 1.5;
    CFutureHedgeManager::instance()->addParamPair(pair, false);
    CBlackWhiteListService::instance()->setLocalBlackList("A1001", {"000001"});
    QWidget editor;
    editor.show();
    CFormulaEditorManager::instance()->registerWindow(&editor);

    LogCapture log(utils::LOG_LEVEL_DEBUG); // the main window's own steps are debug lines
    {
        ModalAnswer ok(press(QStringLiteral("确定")));
        EXPECT_TRUE(main->close());
    }
    EXPECT_EQ(COrderServiceManager::instance()->cancelledModelOrders(), QStringList{"M1"});
    EXPECT_TRUE(COrderServiceManager::instance()->runningModelOrders().isEmpty());
    EXPECT_EQ(COrderServiceMemoryManager::instance()->cancelledOrders(), QStringList{"R1"});
    EXPECT_TRUE(CTradeClient::instance()->requests().contains("cancel model order M1"));
    EXPECT_TRUE(CTradeClient::instance()->requests().contains("cancel memory order R1"));
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(CUpdateManager::instance()->updateRuns(), 1);

    const QStringList lines = log.lines();
    int at = -1;
    for (const char* step : {"running model order", "running memory order", "accept close",
                             "before save layout", "before close other windows", "Formula editors: 1 closed",
                             "after close other windows", "Update: version 2.1", "closeMainView"}) {
        const int found = lineAt(lines, step, at);
        EXPECT_GT(found, at) << step;
        at = std::max(at, found);
    }

    // What the services held was kept before the state was written.
    QFile state(getUserConfig()->stateFile());
    ASSERT_TRUE(state.open(QIODevice::ReadOnly));
    const QByteArray saved = state.readAll();
    for (const char* text :
         {"futureHedgePairs", "IH2406", "accountBlackMap", "accountLocalBlackList", "000001"})
        EXPECT_TRUE(saved.contains(text)) << text;
}

// An orderly end asked for while the quit question waits for the user (a signal from the system,
// the update manager's quit at once, the trading server's forced quit, the administrator's
// kick-out) is not held up by it: the question gives way and the terminal ends.
void endsWhileTheQuitQuestionWaits(CMainWindow* main, const std::function<void()>& end)
{
    main->show();
    QPointer<CMainWindow> guard(main);
    bool asked = false;
    {
        ModalAnswer answer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!asked && box && box->text().contains(QStringLiteral("退出"))) {
                asked = true;
                // From the event loop: the end may open a notice of its own, to be answered in turn.
                QTimer::singleShot(0, end);
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->done(box ? int(QMessageBox::Ok) : 0); // the notice and the kick-out read
            }
        });
        main->close();
    }
    EXPECT_TRUE(asked);
    EXPECT_TRUE(waitFor([&] { return !guard || !guard->isVisible(); }, 2000));
    EXPECT_FALSE(CUiManager::instance()->inited());
}

TEST_F(MainWindowTest, ASignalEndsTheTerminalWhileTheQuitQuestionWaits)
{
    CMainWindow* main = start();
    endsWhileTheQuitQuestionWaits(main, [main] { main->quitWithoutQuestion(); });
}

TEST_F(MainWindowTest, AForcedQuitEndsTheTerminalWhileTheQuitQuestionWaits)
{
    CMainWindow* main = start();
    endsWhileTheQuitQuestionWaits(
        main, [] { Q_EMIT CTradeClient::instance()->sigForceQuit(QStringLiteral("账户在别处登录")); });
}

TEST_F(MainWindowTest, AKickOutEndsTheTerminalWhileTheQuitQuestionWaits)
{
    CMainWindow* main = start();
    endsWhileTheQuitQuestionWaits(main, [main] { main->slotForceClose("admin"); });
}

TEST_F(MainWindowTest, TheUpdatesQuitAtOnceEndsTheTerminalWhileTheQuitQuestionWaits)
{
    CMainWindow* main = start();
    endsWhileTheQuitQuestionWaits(main, [main] { main->slotQuitClientImmediately(); });
}

TEST_F(MainWindowTest, ServiceSignalsAndEventsReachTheirTargets)
{
    loadEditedProfile("trader", [](QJsonObject& r) {
        setSetting(r, "quoteServers",
                   QJsonObject{{"first", QJsonObject{{"a", 3}}}, {"popSelectOnDisconnect", true}});
    });
    CMainWindow* main = start();
    main->show();
    auto quoterSelectShown = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == QStringLiteral("行情服务器"))
                return true;
        return false;
    };
    // A lost connection (the second integer 0) asks for another server only for a configured
    // one; the first integer is the server's list and says nothing of the state.
    Q_EMIT CQuoteClient::instance()->sigStatus("x", 0, QUOTE_SERVER_LOST, 0);
    Q_EMIT CQuoteClient::instance()->sigStatus("a", 0, QUOTE_SERVER_CONNECTED, 2);
    EXPECT_FALSE(quoterSelectShown());
    // The client reports the drop from its own thread.
    CQuoteClient::instance()->raiseServerStatus("a", QUOTE_SERVER_LOST);
    CQuoteClient::instance()->drain();
    QCoreApplication::processEvents();
    EXPECT_TRUE(quoterSelectShown());

    // The tab row follows the trade type the main window is given.
    main->setTradeType(ttservice::TRADER_TYPE_RISK_CONTROL);
    ASSERT_TRUE(main->tabRow());
    EXPECT_EQ(main->tabRow()->tradeType(), ttservice::TRADER_TYPE_RISK_CONTROL);

    main->handleEvent(ID_EVENT_SUBSCRIBE_MAIN_QUOTE, 0, 0, {}, nullptr);
    EXPECT_EQ(CQuoteClient::instance()->requests().last(), "subscribe main");

    // Fold or unfold every basket task.
    CPanelGroup* group = main->panelGroup();
    group->setTradeType(ttservice::TRADER_TYPE_COMPOSE);
    auto* tasks = dynamic_cast<CTaskPanelNew*>(group->activateWidget("nbkt", true, false));
    ASSERT_TRUE(tasks);
    main->handleEvent(ID_EVENT_UNFOLD_OR_FOLD_ALL, 0, 0, {}, nullptr);
    EXPECT_FALSE(tasks->isExpanded());
    main->handleEvent(ID_EVENT_UNFOLD_OR_FOLD_ALL, 0, 1, {}, nullptr);
    EXPECT_TRUE(tasks->isExpanded());

    // The trading server's forced quit: the notice, then the end without a question.
    ModalAnswer ok(press(QStringLiteral("确定")));
    Q_EMIT CTradeClient::instance()->sigForceQuit(QStringLiteral("账户在别处登录"));
    EXPECT_EQ(ok.texts(), QStringList{QStringLiteral("账户在别处登录")});
    EXPECT_FALSE(CUiManager::instance()->inited());
}

// Turning to navigation style hides the main window and moves each of its docked panels
// into a floating window of its own; the navigation bar shows.
TEST_F(MainWindowTest, NavigationStylePopsTheDockedPanelsOut)
{
    loadProfile("revolving");
    CMainWindow* main = start();
    main->show();
    ASSERT_TRUE(main->dockPanel());
    const QList<GK::IDockableWidget*> docked = main->dockPanel()->getDockableWidgets();
    ASSERT_FALSE(docked.isEmpty());
    settingsChanged(main, 0x800);
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(main->dockPanel()->getDockableWidgets().isEmpty());
    for (GK::IDockableWidget* panel : docked) {
        auto* window = qobject_cast<GK::CDockWindow*>(panel->window());
        ASSERT_TRUE(window) << panel->id().toStdString();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->dockPanel()->getDockableWidgets(), QList<GK::IDockableWidget*>{panel});
    }
    bool barShown = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        barShown = barShown || (w->isVisible() && w->windowTitle() == QStringLiteral("导航栏"));
    EXPECT_TRUE(barShown);
    // The layout of the group is still stored without a complaint.
    static_cast<IUiManager*>(CUiManager::instance())->saveLayoutToConfig();
}

bool navigationBarShown()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QStringLiteral("导航栏"))
            return true;
    return false;
}

// The navigation style is the user's setting, the profile's right its default: turned off,
// the main window comes back at once and the navigation bar goes.
TEST_F(MainWindowTest, NavigationStyleTurnedOffShowsTheMainWindow)
{
    loadProfile("revolving");
    ASSERT_TRUE(getUserConfig()->isNavigationStyle());
    CMainWindow* main = start();
    main->firstShowTrigger();
    settingsChanged(main, 0x800);
    ASSERT_FALSE(main->isVisible());
    ASSERT_TRUE(navigationBarShown());
    getUserConfig()->setSetting("navigationStyle", false);
    settingsChanged(main, 0x800);
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(navigationBarShown());
}

// A terminal started with the style turned off shows its main window and no navigation bar.
TEST_F(MainWindowTest, NavigationStyleTurnedOffBeforeTheStartShowsTheMainWindow)
{
    loadProfile("revolving");
    getUserConfig()->setSetting("navigationStyle", false);
    CMainWindow* main = start();
    main->firstShowTrigger();
    CUiManager::instance()->raiseAllWindow();
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(navigationBarShown());
}

// The construction takes the user's own keys and the number of pop-ups that may stand.
TEST_F(MainWindowTest, ConstructionTakesTheUsersKeysAndThePopUpNumber)
{
    loadEditedProfile("trader", [](QJsonObject& r) {
        setSetting(r, "shortcuts", QJsonObject{{"2", "F9"}, {"1222", ""}});
        QJsonObject environment = r.value("environment").toObject();
        environment.insert("globalMessageNumber", 2);
        r.insert("environment", environment);
    });
    CMainWindow main;
    EXPECT_EQ(CShortcutManager::instance()->keyOf(2), QKeySequence(Qt::Key_F9));
    EXPECT_TRUE(CShortcutManager::instance()->keyOf(1222).isEmpty());
    EXPECT_EQ(CShortcutManager::instance()->keyOf(5), QKeySequence(Qt::CTRL | Qt::Key_Tab));
    for (int i = 0; i < 4; ++i)
        main.slotCreateTrayIcon(QStringLiteral("提示%1").arg(i), QStringLiteral("正文"));
    EXPECT_EQ(GK::CGlobalMessageDialog::shownMessages().size(), 2);
}

// The quoter selection lists the configured servers with their state, and reads them again
// when the reload event comes.
TEST_F(MainWindowTest, ReloadEventReadsTheQuoterSelectionsServersAgain)
{
    loadEditedProfile("trader", [](QJsonObject& r) {
        setSetting(r, "quoteServers",
                   QJsonObject{{"first", QJsonObject{{"HQ-1", 3}, {"HQ-2", 3}}},
                               {"second", QJsonObject{{"HQ-9", 0}}}});
    });
    CMainWindow* main = start();
    main->slotPopQuoterSelectDialog();
    auto* dialog = main->findChild<CQuoterSelectDialog*>();
    ASSERT_TRUE(dialog);
    const QStringList connected = {QStringLiteral("HQ-1  主站  已连接"), QStringLiteral("HQ-2  主站  已连接"),
                                   QStringLiteral("HQ-9  备站  未连接")};
    EXPECT_EQ(dialog->serverLines(), connected);
    // The quote dialogs tell the quote connection as the status bar does, not of a trading back end.
    EXPECT_FALSE(dialog->introText().contains("交易后台")) << dialog->introText().toStdString();
    main->openQuoterAnalysisDialog();
    auto* analysis = main->findChild<CQuoterAnalysisDialog*>();
    if (!analysis)
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<CQuoterAnalysisDialog*>(window))
                analysis = found;
    ASSERT_TRUE(analysis);
    EXPECT_EQ(analysis->serverLines(), connected);
    EXPECT_FALSE(analysis->introText().contains("交易后台")) << analysis->introText().toStdString();
    analysis->close();

    CQuoteClient* quote = CQuoteClient::instance();
    quote->raiseServerStatus("HQ-2", QUOTE_SERVER_LOST);
    quote->drain();
    EXPECT_EQ(dialog->serverLines(), connected) << "the list stays until it is reloaded";
    const int reconnects = quote->requests().count("reconnect");
    EXPECT_TRUE(main->handleEvent(ID_EVENT_RELOAD_QUOTERS, 0, 0, {}, nullptr));
    EXPECT_EQ(dialog->serverLines(),
              (QStringList{connected[0], QStringLiteral("HQ-2  主站  未连接"), connected[2]}));
    EXPECT_EQ(quote->requests().count("reconnect"), reconnects + 1);
    quote->raiseServerStatus("HQ-2", QUOTE_SERVER_CONNECTED);
    quote->drain();
}
