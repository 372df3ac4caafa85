// What the main window hooks up while it is built: the platform pieces it
// installs, every sender of its connection tables, and the data centre of its
// quote area.

#include "mainwindow/MainWindowFixture.h"

#include "mainwindow/CAutoRebootLogic.h"
#include "mainwindow/CStatusBar.h"
#include "platform/dialogs/GlobalMessageDialog.h"
#include "platform/dialogs/SettingsDialog.h"
#include "platform/panels/DataCenterDialog.h"
#include "platform/panels/DataTrees.h"
#include "platform/panels/PanelQuoteAdaptor.h"
#include "platform/panels/QuoteGraphPanel.h"
#include "platform/panels/TablePanel.h"
#include "platform/services/AssistCenter.h"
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
#include "platform/utils/Log.h"
#include "platform/utils/Singleton.h"
#include "platform/widgets/NavWidgets.h"
#include "platform/widgets/ParameterCell.h"
#include "windows/CTradeTypeTabWidget.h"
#include "windows/WindowEvents.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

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

// Each notification the main window listens to, raised once by its sender, shows its effect
// once: to the user (a pop-up, a question, a page, a mark, a figure) or to the panels that
// listen after the main window (the trade client's signals, the tables' refreshes). A
// notification heard twice would show twice.
TEST_F(MainWindowTest, EachNotificationShowsItsEffectOnce)
{
    loadEditedProfile("trader", [](QJsonObject& root) {
        QJsonObject settings = root.value("settings").toObject();
        QJsonObject messages = settings.value("messages").toObject();
        messages["1"] = QJsonObject{{"popDialog", true}, {"twinkle", true}};
        settings["messages"] = messages;
        root["settings"] = settings;
    });
    CMainWindow* main = start();
    CTradeClient* trade = CTradeClient::instance();
    CTradeStatistics* statistics = CTradeStatistics::instance();
    ASSERT_FALSE(main->trayIcon()) << "without a system tray the balloons come as corner pop-ups";
    // Tables the refreshes reach: a Hong Kong connect account table follows the money type, a
    // stock position table the local-information switch, both every refresh.
    CTablePanel accounts(*findPanelEntry("act"), 901, ttservice::TRADER_TYPE_HGT);
    CTablePanel positions(*findPanelEntry("pst"), 902, ttservice::TRADER_TYPE_STOCK);
    auto popUps = [](const QString& title) { return int(popUpTitles().count(title)); };
    auto answered = std::make_shared<int>(0);
    auto askedOnce = [answered](const std::function<void()>& raise, const QString& button) {
        return [=] {
            ModalAnswer answer(press(button));
            raise();
            *answered = answer.count();
        };
    };
    LogCapture log;
    struct Row
    {
        const char* what;
        std::function<void()> raise;
        std::function<int()> seen; // how often the effect shows so far
    };
    const Row rows[] = {
        {"a trade error pops up",
         [trade] {
             Q_EMIT trade->sigPopTradeError(MSG_TYPE_SYSTEM, QStringLiteral("委托失败"), "资金不足", 1);
         },
         [&] { return popUps(QStringLiteral("委托失败")); }},
        {"a message pops up",
         [] {
             Q_EMIT getMsgService()->sigPopInfo(MSG_TYPE_SYSTEM, QStringLiteral("系统消息"), "清算完成", 1);
         },
         [&] { return popUps(QStringLiteral("系统消息")); }},
        {"a new command's balloon",
         [statistics] { Q_EMIT statistics->sigNewCommand(QStringLiteral("新指令"), "指令 101 待执行"); },
         [&] { return popUps(QStringLiteral("新指令")); }},
        {"a command group's balloon",
         [] {
             Q_EMIT CCommandGroupTipManager::instance()->sigShowSystemTips(QStringLiteral("指令组提示"),
                                                                           "组 2 已完成");
         },
         [&] { return popUps(QStringLiteral("指令组提示")); }},
        {"a stop loss warns",
         askedOnce([statistics] { Q_EMIT statistics->sigNewStopLoss(QStringLiteral("600000 触发止损")); },
                   QStringLiteral("确定")),
         [answered] { return std::exchange(*answered, 0); }},
        {"the restart counts down",
         askedOnce([main] { Q_EMIT main->rebootLogic()->sigRestart(); }, QStringLiteral("取消重新初始化")),
         [answered] { return std::exchange(*answered, 0); }},
        {"the taskbar flashes for a message", [] { Q_EMIT getMsgService()->sigTwinkleIcon(EMsgTypeDef(1)); },
         [&] { return int(log.lines().filter("the taskbar flashes").size()); }},
        {"the refresh reaches the trade client's panels", [main] { Q_EMIT main->sigRefreshWindow(0x2); },
         [spy = std::make_shared<QSignalSpy>(trade, &CTradeClient::sigStockUnitChange)] {
             return int(spy->count());
         }},
        {"the refresh refreshes every table", [main] { Q_EMIT main->sigRefreshWindow(0x2); },
         [&] { return positions.refreshCount(); }},
        {"the common ratios reach the trade client's panels",
         [main] { Q_EMIT main->sigRefreshCommonRadio(); },
         [spy = std::make_shared<QSignalSpy>(trade, &CTradeClient::sigChangeCommonRadio)] {
             return int(spy->count());
         }},
        {"the panel look reaches the trade client's panels", [main] { Q_EMIT main->sigRefreshPanelUI(); },
         [spy = std::make_shared<QSignalSpy>(trade, &CTradeClient::sigChangePanelUI)] {
             return int(spy->count());
         }},
        {"the money type refreshes the tables that show money", [main] { Q_EMIT main->sigMoneyTypeChange(); },
         [&] { return accounts.headerResetCount(); }},
        {"the local-information switch refreshes the tables that show it",
         [main] { Q_EMIT main->sigLocalInfoShwoAllChange(); }, [&] { return positions.refreshCount(); }},
    };
    main->clearFocus();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        GK::CGlobalMessageDialog::closeMessage();
        const int before = row.seen();
        row.raise();
        QCoreApplication::processEvents();
        EXPECT_EQ(row.seen() - before, 1);
    }

    // Effects that show as a state: the quote connection as the client counts it, the constants
    // page, a formula's caption and a signed tab.
    main->statusBar()->setNetStatus(-1);
    Q_EMIT CQuoteClient::instance()->sigQuoteConnectNum();
    EXPECT_EQ(main->statusBar()->netStatus(), CQuoteClient::getQuoterConnectedNum());
    Q_EMIT GK::CConstKeyboard::instance(nullptr)->sigShowConstPage();
    ASSERT_TRUE(main->settingDialog());
    EXPECT_TRUE(main->settingDialog()->isVisible());
    EXPECT_EQ(main->settingDialog()->currentPage(), ID_SETTING_NAVI_TRADE_CONSTANTS);
    CQuoteGraphMainPanel* graphs = CQuoteGraphMainPanel::getFocusMainPanel();
    ASSERT_TRUE(graphs);
    Q_EMIT singleton<CFormulaManager>()->sigUpdateIndex(QStringLiteral("双均线"), 5, 20, 0, 0);
    EXPECT_EQ(graphs->caption(), QStringLiteral("模型：双均线"));

    // The two bindings of service notifications: the command intake and the rescheduling.
    EXPECT_EQ(CAssistCenter::instance()->commandSignal.num_slots(), 1u);
    EXPECT_EQ(main->settingDialog()->restartSettingsChanged.num_slots(), 1u);
}

// The notifications that end the terminal do so after what they tell the user, once; the
// question that closing asks comes only where the user may still choose to stay.
struct EndingCase
{
    const char* what;
    std::function<void()> raise;
    QStringList told; // what each message box's text says
    int dialogs;      // every dialog shown: the message boxes, the kick-out's and the login's own
};

void PrintTo(const EndingCase& c, std::ostream* os)
{
    *os << c.what;
}

const EndingCase kEndingCases[] = {
    {"ProxyForcedQuit",
     [] { Q_EMIT getProxyClient()->sig_forceQuit(QStringLiteral("服务端要求退出")); },
     {QStringLiteral("服务端要求退出")},
     1},
    {"TradingServerForcedQuit",
     [] { Q_EMIT CTradeClient::instance()->sigForceQuit(QStringLiteral("账户在别处登录")); },
     {QStringLiteral("账户在别处登录")},
     1},
    {"AdministratorsKickOut", [] { Q_EMIT CTradeClient::instance()->sigPushKickUser("admin"); }, {}, 1},
    // Not logged in again, the user is asked whether to quit, and says yes.
    {"ProxyKickOutNotLoggedInAgain",
     [] { Q_EMIT getProxyClient()->sig_kickedOut(QStringLiteral("账号在别处登录")); },
     {QStringLiteral("退出客户端本地任务将暂停，是否确认退出？")}, // the trader's local tasks run
     2},
    {"UpdatesQuitAtOnce", [] { Q_EMIT CUpdateManager::instance()->sigQuitClientImmediately(); }, {}, 0},
};

class EndingNotification : public MainWindowTest, public ::testing::WithParamInterface<EndingCase>
{};

TEST_P(EndingNotification, EndsTheTerminal)
{
    const EndingCase& c = GetParam();
    start();
    ASSERT_TRUE(CUiManager::instance()->inited());
    int dialogs = 0;
    QStringList told;
    {
        ModalAnswer answer([&](QWidget* modal) {
            ++dialogs;
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box)
                told << box->text();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(box ? int(QMessageBox::Ok) : 0);
        });
        c.raise();
        waitFor([] { return !CUiManager::instance()->inited(); }, 2000);
    }
    EXPECT_FALSE(CUiManager::instance()->inited());
    ASSERT_EQ(told.size(), c.told.size()) << told.join(" | ").toStdString();
    for (int i = 0; i < told.size(); ++i)
        EXPECT_TRUE(told[i].contains(c.told[i])) << told[i].toStdString();
    EXPECT_EQ(dialogs, c.dialogs);
}

INSTANTIATE_TEST_SUITE_P(Notifications, EndingNotification, ::testing::ValuesIn(kEndingCases),
                         [](const ::testing::TestParamInfo<EndingCase>& info) { return info.param.what; });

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
