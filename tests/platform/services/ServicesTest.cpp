#include "support/Fixture.h"

#include "platform/services/AssistCenter.h"
#include "platform/services/Environment.h"
#include "platform/services/ProxyClient.h"
#include "platform/services/QuoteClient.h"
#include "platform/services/SampleRecords.h"
#include "platform/services/ServiceWorker.h"
#include "platform/services/Services.h"
#include "platform/services/TradeClient.h"
#include "platform/services/UserConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>
#include <QToolTip>

#include <atomic>
#include <sys/wait.h>
#include <unistd.h>

using casement::test::CasementTest;
using casement::test::waitFor;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class ServicesTest : public CasementTest
{};

// A record's trade type is a number or a type's name; a text is only ever a name.
TEST_F(ServicesTest, RecordTradeTypeIsANumberOrAName)
{
    const struct
    {
        QVariant value;
        int type;
    } cases[] = {
        {2, ttservice::TRADER_TYPE_FUTURE},
        {2.0, ttservice::TRADER_TYPE_FUTURE},
        {QStringLiteral("FUTURE"), ttservice::TRADER_TYPE_FUTURE},
        {QStringLiteral("TRANSFER_INPUT"), ttservice::TRADER_TYPE_TRANSFER_INPUT},
        {QStringLiteral("INTEGRATED"), ttservice::TRADER_TYPE_INTEGRATED},
        {QStringLiteral("2"), 0},
        {QStringLiteral("future"), 0},
        {QString(), 0},
        {QVariant(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TC::tradeTypeFromValue(c.value), c.type) << qPrintable(c.value.toString());
}

TEST_F(ServicesTest, AccountLoginIsReportedFromAWorkerThread)
{
    TC::CTradeClient* client = TC::CTradeClient::instance();
    EXPECT_EQ(client, utils::CManualSingletonT<TC::CTradeClient>::instance());
    std::atomic<int> reports{0};
    std::atomic<bool> offGuiThread{true};
    QThread* gui = QThread::currentThread();
    QObject receiver;
    QObject::connect(
        client, &TC::CTradeClient::sigLoginStatus, &receiver,
        [&](ttservice::CAccountInfo, int status) {
            if (QThread::currentThread() == gui)
                offGuiThread = false;
            if (ttservice::isLoginStatusReady(status))
                ++reports;
        },
        Qt::DirectConnection); // raised where the service reports it
    QStringList qtReports;
    QObject::connect(client, &TC::CTradeClient::sigLoginStatus, &receiver,
                     [&](ttservice::CAccountInfo account, int) {
                         EXPECT_EQ(QThread::currentThread(), gui); // queued back to the receiver's thread
                         qtReports << QString::fromStdString(account.getKey());
                     });

    const auto accounts = TC::getUserConfig()->getAccountDatas();
    for (const auto& account : accounts)
        TC::CTradeClient::loginAccount(account->toInfo());
    ASSERT_TRUE(waitFor([&] { return qtReports.size() == accounts.size(); }));
    EXPECT_EQ(reports, accounts.size());
    EXPECT_TRUE(offGuiThread);
    for (const auto& account : accounts)
        EXPECT_TRUE(ttservice::isLoginStatusReady(TC::CTradeClient::getLoginStatus(account->getKey())));
    EXPECT_EQ(TC::CTradeClient::getLoginStatus("no-such-account"), ttservice::LOGIN_STATUS_NONE);

    TC::CTradeClient::clearAccountsLoginStatus();
    EXPECT_EQ(TC::CTradeClient::getLoginStatus(accounts.first()->getKey()), ttservice::LOGIN_STATUS_NONE);
}

TEST_F(ServicesTest, RequestsWithoutBackEndAreRecorded)
{
    auto order = boost::make_shared<ttservice::COrderDetail>();
    order->key = "O-0001";
    TC::CTradeClient::cancelOrder(order, ttservice::ENTRUST_OPTION_NONE);
    // The user is told where the request went and that the order stands as it was.
    EXPECT_EQ(TC::getMsgService()->lastMessage().text,
              QStringLiteral("委托 O-0001 的撤单请求已交给交易服务；本终端未连接交易后台，委托状态不变。"));
    auto command = boost::make_shared<ttservice::COrderCommand>();
    command->commandId = 101;
    EXPECT_EQ(utils::CSingletonT<TC::CAyncInteractiveOrderClient>::instance()->placeCommands({command}), 1);
    EXPECT_EQ(TC::getMsgService()->lastMessage().text,
              QStringLiteral("指令 101 已交给交易服务执行；本终端未连接交易后台，指令状态不变。"));
    TC::CTradeClient::refreshData();
    EXPECT_EQ(TC::CTradeClient::instance()->requests().mid(0, 2),
              (QStringList{"cancel O-0001 option -1", "refresh"}));

    // A request the user made by a click is shown to the user at the pointer; the others are not.
    TC::QuoteSubClient::instance()->sendInteractiveParam("showGridStrategy");
    TC::QuoteSubClient::instance()->sendInteractiveParam("showMainView");
    EXPECT_EQ(TC::QuoteSubClient::instance()->sentParams(),
              (QStringList{"showGridStrategy", "showMainView"}));
    QCoreApplication::processEvents();
    const QString grid = QStringLiteral("已请迷你行情程序打开“双向网格”");
    EXPECT_EQ(TC::QuoteSubClient::instance()->lastShown(), grid);
    EXPECT_EQ(QToolTip::text(), grid);
    TC::QuoteSubClient::instance()->sendInteractiveParam("showOptionStrategy");
    QCoreApplication::processEvents();
    EXPECT_EQ(QToolTip::text(), QStringLiteral("已请迷你行情程序打开“期权调仓”"));

    ASSERT_TRUE(TC::CTradeClient::getCommandByKey("CMD-102"));
    EXPECT_EQ(TC::CTradeClient::getCommandByKey("CMD-102")->commandId, 102);
    EXPECT_FALSE(TC::CTradeClient::getCommandByKey("CMD-999"));
    EXPECT_EQ(TC::CTradeClient::getCommandsByGroupID(1).size(), 2u);
}

TEST_F(ServicesTest, AssistCenterOffersCommandsAndTakesThemBack)
{
    TC::CAssistCenter* center = TC::CAssistCenter::instance();
    std::mutex mutex;
    std::vector<int> offered;
    std::atomic<bool> offGuiThread{true};
    QThread* gui = QThread::currentThread();
    boost::signals2::scoped_connection connection = center->commandSignal.connect(
        [&](const ttservice::COrderCommandPtr& command, int, QString, bool, const TC::sSplitCmdInfo&) {
            if (QThread::currentThread() == gui)
                offGuiThread = false;
            std::lock_guard<std::mutex> lock(mutex);
            offered.push_back(command->commandId);
            if (command->commandId == 102)
                TC::CAssistCenter::instance()->restorApprover(command);
        });
    center->acceptCommands(1);
    center->drain();
    EXPECT_EQ(offered, (std::vector<int>{101, 102}));
    EXPECT_TRUE(offGuiThread);
    EXPECT_EQ(center->handedBack(), std::vector<std::string>{"CMD-102"});

    std::list<ttservice::COrderDetailPtr> orders;
    center->getUnCompleteOrder(orders);
    ASSERT_EQ(orders.size(), 2u); // the running sample orders
    EXPECT_EQ(center->getLastUnCompleteOrder()->getKey(), "O-0003");
}

TEST_F(ServicesTest, DuplicateLoginLock)
{
    TC::CProxyClient* proxy = TC::getProxyClient();
    QString error;
    ASSERT_TRUE(proxy->lockDupLogin(&error)) << error.toStdString();

    // A second terminal on the same data folder is refused.
    QLockFile second(QDir(dataDir()).filePath("casement.lock"));
    second.setStaleLockTime(0);
    EXPECT_FALSE(second.tryLock(0));

    // Released, the lock can be taken again.
    proxy->unlockDupLogin();
    EXPECT_FALSE(proxy->isDupLoginLocked());
    ASSERT_TRUE(proxy->lockDupLogin(&error));
    proxy->unlockDupLogin();

    // A lock left by a process that died without releasing it does not block a start.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile dying(QDir(dataDir()).filePath("casement.lock"));
        _exit(dying.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(QFileInfo::exists(QDir(dataDir()).filePath("casement.lock")));
    EXPECT_TRUE(proxy->lockDupLogin(&error)) << error.toStdString();
    proxy->unlockDupLogin();
}

// A lock file that names no running owner, or none at all, is stale; one that may be
// being written this moment (fresh and still empty) is not.
TEST_F(ServicesTest, LockThatNamesNoRunningOwnerIsStale)
{
    TC::CProxyClient* proxy = TC::getProxyClient();
    const QString path = QDir(dataDir()).filePath("casement.lock");
    auto writeLock = [&](const QByteArray& content, bool old) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.flush();
        if (old)
            file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
    };
    const struct
    {
        const char* what;
        QByteArray content;
    } cases[] = {
        {"empty", ""},
        {"garbage", "not a lock\x01\x02"},
        {"pid 0", "0\ncasement\n" + QSysInfo::machineHostName().toUtf8() + "\n"},
        {"negative pid", "-5\ncasement\n" + QSysInfo::machineHostName().toUtf8() + "\n"},
    };
    QString error;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeLock(c.content, true);
        EXPECT_TRUE(proxy->lockDupLogin(&error)) << error.toStdString();
        EXPECT_TRUE(proxy->isDupLoginLocked());
        proxy->unlockDupLogin();
    }
    // A folder of that name is moved aside, with what it holds.
    ASSERT_TRUE(QDir().mkpath(path));
    writeFile(path + "/kept.txt", "kept");
    EXPECT_TRUE(proxy->lockDupLogin(&error)) << error.toStdString();
    proxy->unlockDupLogin();
    const QStringList aside = QDir(dataDir()).entryList({"casement.lock.stale-*"}, QDir::Dirs);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(QDir(dataDir()).filePath(aside[0] + "/kept.txt")));

    // Fresh and empty: perhaps a lock that another start is writing now.
    writeLock("", false);
    EXPECT_FALSE(proxy->lockDupLogin(&error));
    QFile::remove(path);
}

TEST_F(ServicesTest, ProxyStatusSignalsByName)
{
    TC::CProxyClient* proxy = TC::getProxyClient();
    // The shell connects these by their spelled signatures.
    EXPECT_GE(proxy->metaObject()->indexOfSignal("sig_loginStatus(TC::EProxyConnectionStatus,QString)"), 0);
    EXPECT_GE(proxy->metaObject()->indexOfSignal("sig_kickedOut(QString)"), 0);
    EXPECT_GE(proxy->metaObject()->indexOfSignal("sig_forceQuit(QString)"), 0);

    const struct
    {
        TC::EProxyConnectionStatus status;
        bool success;
        bool fail;
    } cases[] = {
        {TC::PROXY_STATUS_DISCONNECTED, false, false},    {TC::PROXY_STATUS_CONNECTING, false, false},
        {TC::PROXY_STATUS_LOGIN_SUCCESS, true, false},    {TC::PROXY_STATUS_LOGIN_FAILED, false, true},
        {TC::PROXY_STATUS_RECONNECT_FAILED, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TC::isProxyLoginSuccess(c.status), c.success) << c.status;
        EXPECT_EQ(TC::isProxyLoginFail(c.status), c.fail) << c.status;
    }
    proxy->stop();
    EXPECT_EQ(TC::CProxyClient::getProxyLoginStatus(), TC::PROXY_STATUS_DISCONNECTED);
}

// At the host's end every service worker stops: the job that runs is let finish before the call
// returns (nothing of the process is torn down under it), what waits is dropped, and nothing
// posted afterwards runs.
TEST_F(CasementTest, StoppingTheWorkersLetsTheRunningJobEndAndRunsNothingMore)
{
    TC::CServiceWorker worker;
    std::atomic<bool> started{false}, finished{false}, waiting{false}, late{false};
    worker.post([&] {
        started = true;
        QThread::msleep(200);
        finished = true;
    });
    worker.post([&] { waiting = true; });
    ASSERT_TRUE(waitFor([&] { return started.load(); }, 5000));
    TC::CServiceWorker::stopAll();
    EXPECT_TRUE(finished);
    worker.post([&] { late = true; });
    worker.drain();
    QThread::msleep(50);
    EXPECT_FALSE(waiting);
    EXPECT_FALSE(late);
}
