// Timed service events of the profile: what a bad entry says at load, and that
// each scripted notification is raised by its service from a thread of its own.

#include "support/Fixture.h"

#include "core/CUiManager.h"

#include "platform/services/ClientServices.h"
#include "platform/services/Environment.h"
#include "platform/services/GmSSLManager.h"
#include "platform/services/ProxyClient.h"
#include "platform/services/QuoteClient.h"
#include "platform/services/ServiceEvents.h"
#include "platform/services/Services.h"
#include "platform/services/TradeClient.h"
#include "platform/services/TradeStatistics.h"
#include "platform/services/UserConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QRegularExpression>
#include <QThread>
#include <QWidget>

#include <functional>

using casement::test::CasementTest;
using casement::test::scriptedEvent;

class ServiceEventsTest : public CasementTest
{
protected:
    // The sample trader with one configured quote server and the given events.
    bool loadWithEvents(const QJsonArray& events, TC::CLoadError* error = nullptr)
    {
        QFile source(":/profiles/trader.json");
        EXPECT_TRUE(source.open(QIODevice::ReadOnly));
        QJsonObject root = QJsonDocument::fromJson(source.readAll()).object();
        QJsonObject settings = root["settings"].toObject();
        settings["quoteServers"] = QJsonObject{{"first", QJsonObject{{"HQ-1", 3}, {"HQ-2", 3}}}};
        settings.remove("quoteServersConnected");
        QJsonObject messages = settings["messages"].toObject();
        messages["1"] = QJsonObject{{"popDialog", true}, {"twinkle", true}};
        messages["2"] = QJsonObject{{"popDialog", false}, {"twinkle", false}};
        settings["messages"] = messages;
        root["settings"] = settings;
        root["events"] = events;
        const QString path = QDir(dataDir()).filePath(QStringLiteral("events-%1.json").arg(++m_files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(root).toJson());
        file.close();
        return TC::getUserConfig()->loadProfile(path, error);
    }

private:
    int m_files = 0;
};

TEST_F(ServiceEventsTest, BadEntriesStopTheLoadNamingTheEntry)
{
    const struct
    {
        const char* what;
        QJsonValue entry;
        const char* field;
    } cases[] = {
        {"not an object", 3, "events[1]"},
        {"no time", QJsonObject{{"service", "trade"}, {"raise", "sigForceQuit"}}, "events[1].after"},
        {"negative time", scriptedEvent(-1, "trade", "sigForceQuit"), "events[1].after"},
        {"time beyond a week", scriptedEvent(3e6, "trade", "sigForceQuit"), "events[1].after"},
        {"time beyond any int", scriptedEvent(1e300, "trade", "sigForceQuit"), "events[1].after"},
        {"unknown service", scriptedEvent(1, "bank", "sigForceQuit"), "events[1].service"},
        {"unknown notification", scriptedEvent(1, "trade", "sigKick"), "events[1].raise"},
        {"notification of another service", scriptedEvent(1, "proxy", "sigPushKickUser"), "events[1].raise"},
        {"unknown argument", scriptedEvent(1, "trade", "sigForceQuit", {{"reason", "x"}}),
         "events[1].reason"},
        {"text as number", scriptedEvent(1, "trade", "sigPushKickUser", {{"text", 5}}), "events[1].text"},
        {"missing argument", scriptedEvent(1, "quote", "sigStatus", {{"server", "HQ-1"}}), "events[1].state"},
        {"state out of range", scriptedEvent(1, "quote", "sigStatus", {{"server", "HQ-1"}, {"state", 7}}),
         "events[1].state"},
        {"unconfigured server", scriptedEvent(1, "quote", "sigStatus", {{"server", "HQ-9"}, {"state", 0}}),
         "events[1].server"},
        {"unknown account", scriptedEvent(1, "trade", "accountAssetChanged", {{"account", "NOPE"}}),
         "events[1].account"},
        {"message type out of range",
         scriptedEvent(1, "message", "sigPopInfo", {{"type", 16}, {"text", "x"}}), "events[1].type"},
        {"bool as text", scriptedEvent(1, "user", "slot_pushUserEnable", {{"enabled", "no"}}),
         "events[1].enabled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TC::CLoadError error;
        EXPECT_FALSE(loadWithEvents(
            QJsonArray{scriptedEvent(0, "update", "sigQuitClientImmediately"), c.entry}, &error));
        EXPECT_EQ(error.field, c.field);
        EXPECT_TRUE(error.text().contains(c.field)) << error.text().toStdString();
    }

    TC::CLoadError error;
    ASSERT_TRUE(
        loadWithEvents(QJsonArray{scriptedEvent(2.5, "trade", "sigPushKickUser", {{"text", "踢出"}}),
                                  scriptedEvent(4, "quote", "sigStatus", {{"server", "HQ-2"}, {"state", 0}})},
                       &error))
        << error.text().toStdString();
    const QVector<TC::CServiceEvent> events = TC::getUserConfig()->serviceEvents();
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].after, 2.5);
    EXPECT_EQ(events[0].raise, "sigPushKickUser");
    EXPECT_EQ(events[0].args.value("text").toString(), QStringLiteral("踢出"));
    EXPECT_EQ(events[1].args.value("server").toString(), "HQ-2");
}

TEST_F(ServiceEventsTest, EachEventIsRaisedByItsServiceOffTheGuiThread)
{
    ASSERT_TRUE(loadWithEvents({}));
    QThread* gui = QThread::currentThread();
    QStringList raised; // what arrived, and where
    QObject receiver;
    auto note = [&](const QString& what) {
        raised << what + (QThread::currentThread() == gui ? " gui" : "");
    };
    auto* trade = TC::CTradeClient::instance();
    auto* proxy = TC::getProxyClient();
    auto* quote = TC::CQuoteClient::instance();
    auto* messages = TC::getMsgService();
    const auto direct = Qt::DirectConnection; // where the service raises it
    QObject::connect(
        trade, &TC::CTradeClient::sigPushKickUser, &receiver,
        [&](std::string text) { note("kick " + QString::fromStdString(text)); }, direct);
    QObject::connect(
        trade, &TC::CTradeClient::sigForceQuit, &receiver, [&](QString t) { note("quit " + t); }, direct);
    QObject::connect(
        proxy, &TC::CProxyClient::sig_kickedOut, &receiver, [&](QString t) { note("out " + t); }, direct);
    QObject::connect(
        proxy, &TC::CProxyClient::sig_loginStatus, &receiver,
        [&](TC::EProxyConnectionStatus s, QString) { note(QStringLiteral("proxy %1").arg(s)); }, direct);
    QObject::connect(
        quote, &TC::CQuoteClient::sigStatus, &receiver,
        [&](QString server, int list, int state, int count) {
            note(QStringLiteral("%1 %2 %3 %4").arg(server).arg(list).arg(state).arg(count));
        },
        direct);
    QObject::connect(
        messages, &TC::CMsgService::sigPopInfo, &receiver,
        [&](TC::EMsgTypeDef type, const QString&, const QString& text, int) {
            note(QStringLiteral("pop %1 %2").arg(type).arg(text));
        },
        direct);
    QObject::connect(
        messages, &TC::CMsgService::sigTwinkleIcon, &receiver,
        [&](TC::EMsgTypeDef type) { note(QStringLiteral("twinkle %1").arg(type)); }, direct);
    QObject::connect(
        TC::getUserConfig(), &TC::CUserConfig::sigSendNoticeEvent, &receiver,
        [&](int, int, int, QString text) { note("notice " + text); }, direct);
    QObject::connect(
        TC::CUpdateManager::instance(), &TC::CUpdateManager::sigQuitClientImmediately, &receiver,
        [&] { note("update quit"); }, direct);
    QObject::connect(
        TC::CTradeStatistics::instance(), &TC::CTradeStatistics::sigNewCommand, &receiver,
        [&](QString title, QString text) { note("command " + title + " " + text); }, direct);
    QObject::connect(
        TC::CCommandGroupTipManager::instance(), &TC::CCommandGroupTipManager::sigShowSystemTips, &receiver,
        [&](QString, QString text) { note("tips " + text); }, direct);
    TC::CCommandGroupTipManager::instance()->init();
    QObject::connect(
        TC::GmSSLManager::instance(), &TC::GmSSLManager::sigGmDoReboot, &receiver, [&] { note("gm reboot"); },
        direct);
    int resets = 0;
    boost::signals2::scoped_connection resetBinding = trade->resetTimeChanged.connect([&] { ++resets; });
    int assets = 0;
    boost::signals2::scoped_connection assetBinding =
        trade->accountAssetChanged.connect([&](const ttservice::CAccountInfoPtr& a) {
            if (a && a->getKey() == "A1001")
                ++assets;
        });

    const struct
    {
        TC::CServiceEvent event;
        QStringList expected;
    } cases[] = {
        {{0, "trade", "sigPushKickUser", {{"text", "管理员"}}}, {"kick 管理员"}},
        {{0, "trade", "sigForceQuit", {{"text", "强退"}}}, {"quit 强退"}},
        // A kick-out ends the proxy's session first.
        {{0, "proxy", "sig_kickedOut", {{"text", "异地"}}}, {"proxy 0", "out 异地"}},
        {{0, "proxy", "sig_loginStatus", {{"status", 3}}}, {"proxy 3"}},
        {{0, "quote", "sigStatus", {{"server", "HQ-2"}, {"state", 0}}}, {"HQ-2 1 0 1"}},
        {{0, "quote", "sigStatus", {{"server", "HQ-2"}, {"state", 1}}}, {"HQ-2 1 1 2"}},
        // The category's setting decides: 1 asks for both, 2 for neither.
        {{0, "message", "sigPopInfo", {{"type", 1}, {"text", "成交"}}}, {"pop 1 成交", "twinkle 1"}},
        {{0, "message", "sigPopInfo", {{"type", 2}, {"text", "行情"}}}, {}},
        {{0, "message", "sigTwinkleIcon", {{"type", 1}}}, {"twinkle 1"}},
        {{0, "user", "sigSendNoticeEvent", {{"text", "策略"}}}, {"notice 策略"}},
        {{0, "update", "sigQuitClientImmediately", {}}, {"update quit"}},
        {{0, "trade", "sigNewCommand", {{"title", "新指令"}, {"text", "CMD-9"}}}, {"command 新指令 CMD-9"}},
        {{0, "trade", "sigShowSystemTips", {{"text", "分组"}}}, {"tips 分组"}},
        {{0, "gmssl", "sigGmDoReboot", {}}, {"gm reboot"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.event.service + " " + c.event.raise).toStdString());
        raised.clear();
        TC::CServiceEventScript::instance()->raise(c.event);
        trade->drain();
        proxy->drain();
        quote->drain();
        TC::CServiceEventScript::instance()->drain();
        EXPECT_EQ(raised, c.expected);
    }
    EXPECT_EQ(TC::CProxyClient::getProxyLoginStatus(), TC::PROXY_STATUS_LOGIN_FAILED);

    TC::CServiceEventScript::instance()->raise({0, "trade", "accountAssetChanged", {{"account", "A1001"}}});
    TC::CServiceEventScript::instance()->raise({0, "trade", "resetTimeChanged", {}});
    trade->drain();
    EXPECT_EQ(assets, 1);
    EXPECT_EQ(resets, 1);
}

namespace {

// Stands for the main window: the user module reaches its slots by name.
class PushedWindow : public QWidget
{
    Q_OBJECT
public:
    QStringList pushed;
public Q_SLOTS:
    void slot_pushUserEnable(bool enabled) { pushed << QStringLiteral("user %1").arg(enabled); }
    void slot_pushProjectEnable(QString project, bool enabled)
    {
        pushed << QStringLiteral("project %1 %2").arg(project).arg(enabled);
    }
};

} // namespace

// The notifications the journey above leaves out: each still reaches its listener, with
// its arguments and the defaults of those left out.
TEST_F(ServiceEventsTest, TheRemainingNotificationsReachTheirListenersWithTheirArguments)
{
    ASSERT_TRUE(loadWithEvents({}));
    QStringList raised;
    QObject receiver;
    auto* trade = TC::CTradeClient::instance();
    auto* statistics = TC::CTradeStatistics::instance();
    const auto direct = Qt::DirectConnection;
    QObject::connect(
        TC::getProxyClient(), &TC::CProxyClient::sig_forceQuit, &receiver,
        [&](QString text) { raised << "proxy quit " + text; }, direct);
    QObject::connect(
        trade, &TC::CTradeClient::sigPopTradeError, &receiver,
        [&](int code, const QString& title, QString text, int level) {
            raised << QStringLiteral("error %1 %2 %3 %4").arg(code).arg(title, text).arg(level);
        },
        direct);
    QObject::connect(
        statistics, &TC::CTradeStatistics::sigNewStopLoss, &receiver,
        [&](QString text) { raised << "stop " + text; }, direct);
    QObject::connect(
        statistics, &TC::CTradeStatistics::sigSignTraderType, &receiver,
        [&](ttservice::EVroTraderType type, bool on) {
            raised << QStringLiteral("sign %1 %2").arg(type).arg(on);
        },
        direct);
    QObject::connect(
        trade, &TC::CTradeClient::sigBondTenderState, &receiver,
        [&](QString code, QString state, QString amount) {
            raised << "bond " + code + " " + state + " " + amount;
        },
        direct);
    boost::signals2::scoped_connection changed =
        trade->accountChanged.connect([&](const ttservice::CAccountInfoPtr& a) {
            raised << "account " + (a ? QString::fromStdString(a->getKey()) : QStringLiteral("none"));
        });
    boost::signals2::scoped_connection login = trade->loginRequested.connect([&] { raised << "login"; });
    PushedWindow window;
    TC::CEnv::setMainWindow(&window);

    const struct
    {
        TC::CServiceEvent event;
        QStringList expected;
    } cases[] = {
        {{0, "proxy", "sig_forceQuit", {{"text", "维护"}}}, {"proxy quit 维护"}},
        {{0, "trade", "sigPopTradeError", {{"text", "拒单"}}}, {"error 0  拒单 1"}},
        {{0, "trade", "sigPopTradeError", {{"code", 7}, {"title", "柜台"}, {"text", "拒单"}, {"level", 2}}},
         {"error 7 柜台 拒单 2"}},
        {{0, "trade", "accountChanged", {{"account", "A1001"}}}, {"account A1001"}},
        {{0, "trade", "loginRequested", {}}, {"login"}},
        {{0, "trade", "sigNewStopLoss", {{"text", "600000"}}}, {"stop 600000"}},
        {{0, "trade", "sigSignTraderType", {{"type", 2}, {"on", true}}}, {"sign 2 1"}},
        {{0, "trade", "sigBondTenderState", {{"code", "019547"}, {"state", "done"}}}, {"bond 019547 done "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.event.service + " " + c.event.raise).toStdString());
        raised.clear();
        TC::CServiceEventScript::instance()->raise(c.event);
        trade->drain();
        TC::getProxyClient()->drain();
        EXPECT_EQ(raised, c.expected);
    }

    // The main window's slots run on its own thread, queued there by the user service.
    TC::CServiceEventScript::instance()->raise({0, "user", "slot_pushUserEnable", {{"enabled", false}}});
    TC::CServiceEventScript::instance()->raise(
        {0, "user", "slot_pushProjectEnable", {{"project", "量化"}, {"enabled", true}}});
    TC::CServiceEventScript::instance()->drain();
    EXPECT_TRUE(window.pushed.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(window.pushed, (QStringList{"user 0", "project 量化 1"}));
    TC::CEnv::setMainWindow(nullptr);
}

TEST_F(ServiceEventsTest, TheShellsStartConnectsTheServicesAndRunsTheScriptOnce)
{
    ASSERT_TRUE(loadWithEvents({scriptedEvent(0, "trade", "resetTimeChanged")}));
    // The services raise these on threads of their own, so every note takes the lock.
    QMutex guard;
    QStringList raised;
    auto note = [&](const QString& what) {
        QMutexLocker lock(&guard);
        raised << what;
    };
    QObject receiver;
    QObject::connect(
        TC::getProxyClient(), &TC::CProxyClient::sig_loginStatus, &receiver,
        [&](TC::EProxyConnectionStatus s, QString) { note(QStringLiteral("proxy %1").arg(s)); },
        Qt::DirectConnection);
    QObject::connect(
        TC::CQuoteClient::instance(), &TC::CQuoteClient::sigStatus, &receiver,
        [&](QString server, int, int state, int) { note(QStringLiteral("%1 %2").arg(server).arg(state)); },
        Qt::DirectConnection);
    QObject::connect(
        TC::CQuoteClient::instance(), &TC::CQuoteClient::sigQuoteConnectNum, &receiver,
        [&] { note(QStringLiteral("count %1").arg(TC::CQuoteClient::getQuoterConnectedNum())); },
        Qt::DirectConnection);
    boost::signals2::scoped_connection resets =
        TC::CTradeClient::instance()->resetTimeChanged.connect([&] { note("script"); });
    auto settle = [] {
        QCoreApplication::processEvents();
        TC::getProxyClient()->drain();
        TC::CQuoteClient::instance()->drain();
        TC::CTradeClient::instance()->drain();
    };

    // What a host calls, and no more: the shell's start brings the services up.
    TC::setServicesStartEnabled(true);
    TC::CUiManager::instance()->start();
    settle();
    // Each service keeps its own order; the three run on threads of their own.
    EXPECT_EQ(raised.filter("proxy"), (QStringList{"proxy 1", "proxy 2"}));
    EXPECT_EQ(raised.filter(QRegularExpression("^(HQ|count)")), (QStringList{"HQ-1 1", "HQ-2 1", "count 2"}));
    EXPECT_EQ(raised.filter("script"), QStringList{"script"});
    EXPECT_EQ(raised.size(), 6);
    EXPECT_EQ(TC::CProxyClient::getProxyLoginStatus(), TC::PROXY_STATUS_LOGIN_SUCCESS);
    // A second start connects nothing again and schedules no event twice.
    raised.clear();
    TC::CUiManager::instance()->start();
    settle();
    EXPECT_TRUE(raised.isEmpty()) << raised.join(", ").toStdString();
    TC::setServicesStartEnabled(false);
}

#include "ServiceEventsTest.moc"
