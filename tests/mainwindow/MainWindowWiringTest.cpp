// What the main window hooks up while it is built: the platform pieces it
// installs, every sender of its connection tables, and the data centre of its
// quote area.

#include "mainwindow/MainWindowFixture.h"

#include "mainwindow/CAutoRebootLogic.h"
#include "platform/dialogs/GlobalMessageDialog.h"
#include "platform/dialogs/SettingsDialog.h"
#include "platform/panels/DataCenterDialog.h"
#include "platform/panels/DataTrees.h"
#include "platform/panels/PanelQuoteAdaptor.h"
#include "platform/panels/QuoteGraphPanel.h"
#include "platform/services/AssistCenter.h"
#include "platform/services/ClientServices.h"
#include "platform/services/ConditionParam.h"
#include "platform/services/Environment.h"
#include "platform/services/GmSSLManager.h"
#include "platform/services/ProxyClient.h"
#include "platform/services/QuoteClient.h"
#include "platform/services/Services.h"
#include "platform/services/TradeStatistics.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/Log.h"
#include "platform/utils/Singleton.h"
#include "platform/widgets/NavWidgets.h"
#include "platform/widgets/ParameterCell.h"
#include "windows/CTradeTypeTabWidget.h"
#include "windows/WindowEvents.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QLabel>
#include <QSignalSpy>

#include <functional>
#include <gtest/gtest.h>

using namespace TC;
using namespace casement::test;

namespace {

// Titles of the corner pop-ups shown now.
QStringList popUpTitles()
{
    QStringList titles;
    for (const GK::CGlobalMessageDialog* dialog : GK::CGlobalMessageDialog::shownMessages())
        titles << dialog->title();
    return titles;
}

bool backendDialogShown(const QString& title)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == title &&
            (qobject_cast<CBackendDialog*>(w) || qobject_cast<CQuoteServersDialog*>(w)))
            return true;
    return false;
}

template <typename T> T* singleton()
{
    return utils::CSingletonT<T>::instance();
}

} // namespace

TEST_F(MainWindowTest, ConstructionInstallsTheUnitsTheConditionParametersAndTheQuoteAdaptor)
{
    ASSERT_TRUE(GK::CParameterCell::drawRectWhiteList().isEmpty());
    ASSERT_FALSE(CConditionParamFactory::instance()->factoryImpl());
    ASSERT_FALSE(CPanelQuoteAdaptor::instance()->impl());
    ttservice::CFutureHedgeParamPair pair;
    pair.first = "IF2406";
    pair.second = "IH2406";
    pair.ratio = 1.5;
    EXPECT_FALSE(CPanelQuoteAdaptor::instance()->addFutureHedgeParamPair(pair)) << "nothing to hand it to";

    start();
    EXPECT_EQ(GK::CParameterCell::drawRectWhiteList(),
              (QStringList{QStringLiteral("手"), QStringLiteral("%"), QStringLiteral("万元")}));
    EXPECT_TRUE(GK::CParameterCell::isDrawRectUnit(QStringLiteral("万元")));
    EXPECT_FALSE(GK::CParameterCell::isDrawRectUnit(QStringLiteral("元")));
    EXPECT_TRUE(CConditionParamFactory::instance()->factoryImpl());

    // A pair a quotes panel adds reaches the hedge manager, which tells the hedge panels.
    QSignalSpy told(CFutureHedgeManager::instance(),
                    SIGNAL(sigUpdateHedgeParamPair(ttservice::CFutureHedgeParamPair)));
    EXPECT_TRUE(CPanelQuoteAdaptor::instance()->addFutureHedgeParamPair(pair));
    const QList<ttservice::CFutureHedgeParamPair> pairs = CFutureHedgeManager::instance()->getParamPairs();
    ASSERT_EQ(pairs.size(), 1);
    EXPECT_EQ(pairs.front().second, QStringLiteral("IH2406"));
    EXPECT_DOUBLE_EQ(pairs.front().ratio, 1.5);
    EXPECT_EQ(told.count(), 1);
}

TEST_F(MainWindowTest, SectorStatisticsAndTipSendersReachTheirSlots)
{
    CMainWindow* main = start();

    Q_EMIT singleton<CSectorManager>()->sigPopQuoterSelectDialog();
    EXPECT_TRUE(backendDialogShown(QStringLiteral("行情服务器")));

    CTradeStatistics* statistics = CTradeStatistics::instance();
    {
        ModalAnswer ok(press(QStringLiteral("确定")));
        Q_EMIT statistics->sigNewStopLoss(QStringLiteral("600000 触发止损"));
        EXPECT_EQ(ok.texts(), QStringList{QStringLiteral("600000 触发止损")});
    }

    ASSERT_TRUE(main->tabRow());
    GK::CArrowButtonWidgetList* tabs = main->tabRow()->buttonList();
    ASSERT_FALSE(tabs->isSigned(ttservice::TRADER_TYPE_FUTURE));
    Q_EMIT statistics->sigSignTraderType(ttservice::TRADER_TYPE_FUTURE, true);
    EXPECT_TRUE(tabs->isSigned(ttservice::TRADER_TYPE_FUTURE));
    Q_EMIT statistics->sigSignTraderType(ttservice::TRADER_TYPE_FUTURE, false);
    EXPECT_FALSE(tabs->isSigned(ttservice::TRADER_TYPE_FUTURE));

    // Without a system tray the balloons come as corner pop-ups.
    ASSERT_FALSE(main->trayIcon());
    GK::CGlobalMessageDialog::closeMessage();
    Q_EMIT statistics->sigNewCommand(QStringLiteral("新指令"), QStringLiteral("指令 101 待执行"));
    Q_EMIT CCommandGroupTipManager::instance()->sigShowSystemTips(QStringLiteral("指令组提示"),
                                                                  QStringLiteral("组 2 已完成"));
    // The first-show checks may have put up their own pop-up meanwhile.
    const QStringList titles = popUpTitles();
    EXPECT_TRUE(titles.contains(QStringLiteral("新指令"))) << titles.join(", ").toStdString();
    EXPECT_TRUE(titles.contains(QStringLiteral("指令组提示"))) << titles.join(", ").toStdString();
}

TEST_F(MainWindowTest, EncryptionRestartRelaunchesThroughTheEncryptedRoad)
{
    ASSERT_TRUE(getProxyClient()->lockDupLogin());
    CMainWindow* main = start();
    QStringList arguments;
    // The new process does not start, so this one goes on and the test can look.
    main->rebootLogic()->setLauncher([&](const QString&, const QStringList& args) {
        arguments = args;
        return false;
    });
    ModalAnswer now(press(QStringLiteral("立即初始化")));
    Q_EMIT GmSSLManager::instance()->sigGmDoReboot();
    EXPECT_EQ(now.count(), 1);
    ASSERT_EQ(arguments.size(), 1);
    EXPECT_TRUE(arguments.front().startsWith(QStringLiteral("gmreboot|"))) << arguments.front().toStdString();
}

TEST_F(MainWindowTest, ConstantsKeyboardFormulaSideAndParameterCellsFollowTheMainWindow)
{
    CMainWindow* main = start();

    GK::CConstKeyboard* keyboard = GK::CConstKeyboard::instance(nullptr);
    keyboard->settingButton()->click();
    CSettingDialogNew* settings = main->settingDialog();
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(settings->currentPage(), ID_SETTING_NAVI_TRADE_CONSTANTS);

    CFormulaManager* formulas = singleton<CFormulaManager>();
    EXPECT_EQ(formulas->mainWidget(), main);
    CQuoteGraphMainPanel* graphs = CQuoteGraphMainPanel::getFocusMainPanel();
    ASSERT_TRUE(graphs);
    Q_EMIT formulas->sigUpdateIndex(QStringLiteral("均线模型"), 5, 10, 0, 0);
    EXPECT_EQ(graphs->caption(), QStringLiteral("模型：均线模型"));

    // The number format of a settings change reaches every parameter cell.
    getUserConfig()->setSetting("segmentedFormat", 3);
    main->handleEvent(ID_EVENT_SETTINGS_CHANGED, 0x2, 0, {}, nullptr);
    EXPECT_EQ(GK::CParameterCellManager::instance()->unitFlag(), 3);
}

TEST_F(MainWindowTest, DataCentreEventOpensTheQuoteAreasDataCentreOnce)
{
    CMainWindow* main = start();
    auto* graphs = main->findChild<CQuoteGraphMainPanel*>();
    ASSERT_TRUE(graphs) << "the trader has the quote-graph right";
    ASSERT_FALSE(graphs->dataCenterDialog());
    EXPECT_TRUE(main->handleEvent(ID_EVENT_DATA_CENTER, 0, 0, {}, nullptr));
    CDataCenterDialog* dialog = graphs->dataCenterDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("数据中心"));
    auto* text = dialog->findChild<QLabel*>();
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->text().contains(QStringLiteral("需要连接数据后台")));
    const QStringList series = dialog->seriesShown();
    ASSERT_FALSE(series.isEmpty());
    EXPECT_EQ(series.front(), QStringLiteral("沪深300（12 个数据点）"));

    dialog->hide();
    main->handleEvent(ID_EVENT_DATA_CENTER, 0, 0, {}, nullptr);
    EXPECT_EQ(graphs->dataCenterDialog(), dialog) << "made once, shown again";
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(MainWindowTest, DataCentreEventWithoutAQuoteAreaIsConsumedAndOpensNothing)
{
    loadEditedProfile("trader", [](QJsonObject& root) {
        QJsonArray auths;
        for (const QJsonValue& auth : root.value("userAuths").toArray())
            if (auth.toInt() != USER_AUTH_QUOTE_GRAPH)
                auths.append(auth);
        root.insert("userAuths", auths);
    });
    CMainWindow* main = start();
    ASSERT_FALSE(main->findChild<CQuoteGraphMainPanel*>());
    EXPECT_TRUE(main->handleEvent(ID_EVENT_DATA_CENTER, 0, 0, {}, nullptr));
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && qobject_cast<CDataCenterDialog*>(w));
}

// Every row of the main window's connection tables, as sender, signal, receiver and slot
// (or signal). A row is made when disconnecting exactly that pair finds a connection, and
// it is made once when a second disconnect finds none.
namespace {

// One connection, undone by member pointers as it was made.
struct Row
{
    std::function<bool()> disconnect;
    const char* what;
};

template <typename Sender, typename Signal, typename Receiver, typename Method>
Row row(Sender* sender, Signal signal, Receiver* receiver, Method method, const char* what)
{
    return {[=] { return QObject::disconnect(sender, signal, receiver, method); }, what};
}

// A row named by its signal and method as written.
#define ROW(sender, signal, receiver, method) row(sender, signal, receiver, method, #signal " -> " #method)

} // namespace

TEST_F(MainWindowTest, EveryRowOfTheConnectionTablesIsMadeOnce)
{
    CMainWindow* main = start();
    CTradeClient* trade = CTradeClient::instance();
    CTradeStatistics* statistics = CTradeStatistics::instance();
    std::vector<Row> rows = {
        // The services' notifications.
        ROW(getProxyClient(), &CProxyClient::sig_kickedOut, main, &CMainWindow::onKickedOut),
        ROW(getProxyClient(), &CProxyClient::sig_forceQuit, main, &CMainWindow::onForceQuit),
        ROW(CQuoteClient::instance(), &CQuoteClient::sigQuoteConnectNum, main,
            &CMainWindow::slotQuoteConnectNum),
        ROW(CQuoteClient::instance(), &CQuoteClient::sigStatus, main, &CMainWindow::onConnectResult),
        ROW(singleton<CSectorManager>(), &CSectorManager::sigPopQuoterSelectDialog, main,
            &CMainWindow::slotPopQuoterSelectDialog),
        ROW(trade, &CTradeClient::sigPopTradeError, main, &CMainWindow::slotPopTradeError),
        ROW(trade, &CTradeClient::sigPushKickUser, main, &CMainWindow::slotForceClose),
        ROW(trade, &CTradeClient::sigForceQuit, main, &CMainWindow::slotForceQuit),
        ROW(qApp, &QApplication::focusChanged, main, &CMainWindow::slotAppFocusChange),
        ROW(statistics, &CTradeStatistics::sigNewStopLoss, main, &CMainWindow::slotNewStopLoss),
        ROW(getTimeService(), &CTimeService::sigTimeUpdate, main, &CMainWindow::slotSetTime),
        ROW(GmSSLManager::instance(), &GmSSLManager::sigGmDoReboot, main, &CMainWindow::slotGmDoRestart),
        ROW(getMsgService(), &CMsgService::sigPopInfo, main, &CMainWindow::slotPopInfo),
        ROW(getMsgService(), &CMsgService::sigTwinkleIcon, main, &CMainWindow::slotTwinkleIcon),
        ROW(statistics, &CTradeStatistics::sigSignTraderType, main, &CMainWindow::slotSignTraderType),
        // The main window's own signals, the constants keyboard and the formula side.
        ROW(main, &CMainWindow::sigRefreshWindow, main, &CMainWindow::slotRefreshWindow),
        ROW(main, &CMainWindow::sigRefreshWindow, trade, &CTradeClient::sigStockUnitChange),
        ROW(main, &CMainWindow::sigRefreshWindow, GK::CParameterCellManager::instance(),
            &GK::CParameterCellManager::slotUnitChange),
        ROW(main, &CMainWindow::sigRefreshCommonRadio, trade, &CTradeClient::sigChangeCommonRadio),
        ROW(main, &CMainWindow::sigRefreshPanelUI, trade, &CTradeClient::sigChangePanelUI),
        ROW(main, &CMainWindow::sigRefreshEmptyString, main, &CMainWindow::slotRefreshEmptyString),
        ROW(main, &CMainWindow::sigMoneyTypeChange, main, &CMainWindow::slotMoneyTypeChange),
        ROW(main, &CMainWindow::sigLocalInfoShwoAllChange, main, &CMainWindow::slotLocalInfoShowAllChange),
        ROW(GK::CConstKeyboard::instance(nullptr), &GK::CConstKeyboard::sigShowConstPage, main,
            &CMainWindow::slotShowConstPage),
        ROW(singleton<CFormulaManager>(), &CFormulaManager::sigUpdateIndex, main,
            &CMainWindow::slotUpdateIndex),
        ROW(CUpdateManager::instance(), &CUpdateManager::sigQuitClientImmediately, main,
            &CMainWindow::slotQuitClientImmediately),
        // The restart logic, and the balloons of the tray.
        ROW(main->rebootLogic().get(), &CAutoRebootLogic::sigRestart, main, &CMainWindow::slotDoRestart),
        ROW(statistics, &CTradeStatistics::sigNewCommand, main, &CMainWindow::slotCreateTrayIcon),
        ROW(CCommandGroupTipManager::instance(), &CCommandGroupTipManager::sigShowSystemTips, main,
            &CMainWindow::slotCreateTrayIcon),
    };
    // The tray's own rows exist only where the desktop has a system tray.
    if (QSystemTrayIcon* tray = main->trayIcon()) {
        rows.push_back(ROW(tray, &QSystemTrayIcon::activated, main, &CMainWindow::slotSysTrayIconActived));
        rows.push_back(ROW(tray, &QSystemTrayIcon::messageClicked, main, &CMainWindow::slotMessageClicked));
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(rows[i].disconnect()) << rows[i].what << " is not connected";
        EXPECT_FALSE(rows[i].disconnect()) << rows[i].what << " is connected more than once";
    }

    // The two bindings of service notifications: the command intake and the rescheduling.
    EXPECT_EQ(CAssistCenter::instance()->commandSignal.num_slots(), 1u);
    EXPECT_EQ(main->settingDialog()->restartSettingsChanged.num_slots(), 1u);
}

TEST_F(MainWindowTest, EveryLayoutLoadReloadsTheOrderServiceDialogsThatExist)
{
    LogCapture log(utils::LOG_LEVEL_DEBUG);
    start();
    auto loads = [&] {
        QStringList kinds;
        for (const QString& line : log.lines())
            if (line.contains("order service") && line.contains(" load: "))
                kinds << line.section("order service ", 1).section(' ', 0, 0);
        return kinds;
    };
    ASSERT_TRUE(getUserConfig()->hasOrderService());
    ASSERT_TRUE(getUserConfig()->hasUserAuth(USER_AUTH_FILE_ORDER));
    ASSERT_TRUE(getUserConfig()->hasUserAuth(USER_AUTH_SIGNAL_ORDER));
    // Each dialog loads when it is made and again with the main window's layout: the interface,
    // file and signal dialogs, in that order.
    EXPECT_EQ(loads(), (QStringList{"2", "1", "0", "2", "1", "0"}));
    CUiManager::instance()->loadLayoutFromConfig();
    EXPECT_EQ(loads().mid(6), (QStringList{"2", "1", "0"}));
}

// Which business dialogs the constructor makes, by user type, rights, edition and whether
// the user has codes for them; the others are made when they are first asked for.
TEST_F(MainWindowTest, ConstructorMakesTheBusinessDialogsThatTheUserHasCodesAndRightsFor)
{
    const struct
    {
        const char* name;
        int userType;
        QStringList rights;
        bool codes; // repurchase and IPO codes in the settings
        bool brae;
        QStringList made;
    } cases[] = {
        {"entitled trader with codes", 90, {}, true, false, {"自动逆回购", "新股申购", "自动还款"}},
        {"entitled trader without codes", 90, {}, false, false, {"自动还款"}},
        {"type 200 with the repurchase right", 200, {"traderRepurchase"}, true, false, {"自动逆回购"}},
        {"type 200 with online IPO only", 200, {"traderOnlineIpo"}, true, false, {"新股申购"}},
        {"online IPO right of another type", 400, {"traderOnlineIpo"}, true, false, {"新股申购"}},
        {"Brae edition", 90, {}, true, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loadEditedProfile("trader", [&](QJsonObject& root) {
            QJsonObject user = root.value("user").toObject();
            user["type"] = c.userType;
            root["user"] = user;
            QJsonArray rights;
            for (const QJsonValue& right : root.value("rights").toArray())
                if (right != "traderRepurchase" && right != "traderOnlineIpo" &&
                    right != "traderTradingAuthCheck")
                    rights.append(right);
            for (const QString& right : c.rights)
                rights.append(right);
            root["rights"] = rights;
            QJsonObject settings = root.value("settings").toObject();
            for (const char* key : {"repurchaseCodes", "ipoStockCodes", "ipoBondCodes"})
                settings.remove(key);
            if (c.codes) {
                settings["repurchaseCodes"] = QJsonArray{"204001"};
                settings["ipoBondCodes"] = QJsonArray{"754001"}; // one of the two IPO lists is enough
            }
            root["settings"] = settings;
            QJsonObject environment = root.value("environment").toObject();
            environment["braeClient"] = c.brae;
            root["environment"] = environment;
        });
        CMainWindow main;
        QStringList made;
        for (auto* dialog : main.findChildren<CBackendDialog*>(QString(), Qt::FindDirectChildrenOnly))
            if (QStringList{"自动逆回购", "新股申购", "自动还款"}.contains(dialog->windowTitle()))
                made << dialog->windowTitle();
        made.sort();
        QStringList expected = c.made;
        expected.sort();
        EXPECT_EQ(made, expected);
    }
}
