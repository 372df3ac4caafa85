// The companion-client launchers against a loopback server: installing and
// starting a client, and what survives a wrong digest, a hostile archive, a
// failed or stalled transfer, a cancel and the launcher going while it unpacks.

#include "LoopbackServer.h"
#include "support/Fixture.h"

#include "mainwindow/CClientExecWidget.h"
#include "platform/services/ClientManager.h"
#include "platform/services/Environment.h"
#include "platform/utils/AppDir.h"
#include "platform/utils/Download.h"
#include "platform/utils/Log.h"
#include "windows/WindowEvents.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace casement::test;

namespace {

// The client program: a script that leaves a mark beside itself when it runs.
const QByteArray kProgram = "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/started.txt\"\n";

// Answers the message boxes that come up, and remembers their texts.
class BoxAnswerer
{
public:
    explicit BoxAnswerer(QMessageBox::StandardButton answer) : m_answer(answer)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (box && box->isVisible()) {
                    texts << box->text();
                    box->done(m_answer);
                }
            }
        });
        m_timer.start();
    }
    QStringList texts;

private:
    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
};

class ClientExecTest : public CasementTest
{
protected:
    void SetUp() override
    {
        CasementTest::SetUp();
        ASSERT_TRUE(m_root.isValid());
        QDir(m_root.path()).mkpath("bin");
        utils::setAppDir(binDir());
        TC::getConfig()->load(
            {{"downloads", QVariantMap{{"vroclient", m_server.url("/pkg/vroclient.ini")}}}});
    }
    void TearDown() override
    {
        utils::setAppDir(QString());
        CasementTest::TearDown();
    }

    QString binDir() const { return m_root.filePath("bin"); }
    QString installDir() const { return m_root.filePath("vroclient"); }
    QString program() const { return m_root.filePath("vroclient/vroclient"); }

    QList<ZipItem> goodItems() const
    {
        return {{"bin/", {}, 040755}, {"vroclient", kProgram, 0100755}, {"bin/readme.txt", "说明", 0100644}};
    }
    // Serves `archive` and a description for it; `md5` empty: the archive's own digest.
    void serve(const QByteArray& archive, QString md5 = QString(),
               const QString& archivePath = "/pkg/client.zip",
               LoopbackServer::Mode mode = LoopbackServer::Mode::Serve)
    {
        if (md5.isEmpty())
            md5 = QString::fromLatin1(
                QCryptographicHash::hash(archive, QCryptographicHash::Md5).toHex().toUpper());
        m_server.put(archivePath, archive, mode);
        const QByteArray description =
            "[vroclient]\nfilename=client.zip\nmd5=" + md5.toLatin1() +
            "\nisforceupdate=0\nversion=2.0\nurl=" + m_server.url(archivePath).toLatin1() + "\n";
        m_server.put("/pkg/vroclient.ini", description);
    }
    void click(TC::CBaseClientExecWidget& launcher) { launcher.findChild<QPushButton*>()->click(); }
    // Waits until the launcher is idle again after a click.
    bool settles(TC::CBaseClientExecWidget& launcher)
    {
        return waitFor([&] {
            return !launcher.isDownloading() && !launcher.isUnpacking() && !launcher.isProgressVisible() &&
                   launcher.mainButtonText() == QStringLiteral("模型研究");
        });
    }
    std::string filesUnder(const QString& dir) const
    {
        QStringList files;
        QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(m_root.path()).relativeFilePath(it.next());
        files.sort();
        return files.join(" ").toStdString();
    }
    TC::CMultiClientManager* manager() const
    {
        return utils::CSingletonT<TC::CMultiClientManager>::instance();
    }

    QTemporaryDir m_root;
    LoopbackServer m_server;
};

TEST_F(ClientExecTest, InstallsStartsAndStoresTheVersionThenStartsAtOnce)
{
    serve(makeZip(goodItems()));
    TC::CClientExecWidget launcher(nullptr);
    QSignalSpy resized(&launcher, &TC::CBaseClientExecWidget::sigResizeWidgetSize);
    QSignalSpy progressShown(launcher.progressBar(), &QProgressBar::valueChanged);

    click(launcher);
    ASSERT_TRUE(waitFor([&] { return QFile::exists(m_root.filePath("vroclient/started.txt")); }));
    ASSERT_TRUE(settles(launcher));

    EXPECT_EQ(m_server.hits("/pkg/vroclient.ini"), 1);
    EXPECT_EQ(m_server.hits("/pkg/client.zip"), 1);
    EXPECT_GE(resized.count(), 2); // progress bar in, button back
    EXPECT_TRUE(QFileInfo(program()).isExecutable());
    EXPECT_EQ(manager()->getVersion(), "2.0");
    // Archive and description are gone; only the unpacked client remains.
    EXPECT_EQ(filesUnder(m_root.path()),
              "vroclient/bin/readme.txt vroclient/started.txt vroclient/vroclient");

    // Program present: it starts at once, without asking the server.
    QFile::remove(m_root.filePath("vroclient/started.txt"));
    ASSERT_TRUE(waitFor([&] { return !manager()->isRunning(); }));
    click(launcher);
    EXPECT_TRUE(waitFor([&] { return QFile::exists(m_root.filePath("vroclient/started.txt")); }));
    EXPECT_EQ(m_server.hits("/pkg/vroclient.ini"), 1);
    EXPECT_EQ(m_server.hits("/pkg/client.zip"), 1);
}

TEST_F(ClientExecTest, WrongDigestDeletesArchiveAndDescriptionAndStartsNothing)
{
    serve(makeZip(goodItems()), "0123456789abcdef0123456789abcdef");
    TC::CClientExecWidget launcher(nullptr);
    QSignalSpy failed(&launcher, &TC::CBaseClientExecWidget::sigUnzipFailed);
    click(launcher);
    ASSERT_TRUE(waitFor([&] { return failed.count() == 1; }));
    ASSERT_TRUE(settles(launcher));
    EXPECT_EQ(filesUnder(m_root.path()), "");
    EXPECT_TRUE(manager()->getVersion().isEmpty());

    // The next click fetches a fresh description, which now holds the right digest.
    serve(makeZip(goodItems()));
    click(launcher);
    EXPECT_TRUE(waitFor([&] { return QFile::exists(m_root.filePath("vroclient/started.txt")); }));
    EXPECT_EQ(m_server.hits("/pkg/vroclient.ini"), 2);
}

// Each hostile item is refused; the others are unpacked, but nothing starts and no version is stored.
TEST_F(ClientExecTest, HostileItemsAreRefusedAndTheClientIsNotStarted)
{
    const QList<ZipItem> hostile = {
        {"../escaped.txt", "x"},          {"bin/../../escaped2.txt", "x"}, {"/tmp/absolute.txt", "x"},
        {"bin\\..\\..\\back.txt", "x"},   {"C:/drive.txt", "x"},           {"c:drive2.txt", "x"},
        {"link", "/etc/passwd", 0120777},
    };
    for (const ZipItem& item : hostile) {
        SCOPED_TRACE(item.name.toStdString());
        QList<ZipItem> items = goodItems();
        items.insert(1, item);
        serve(makeZip(items));
        TC::CClientExecWidget launcher(nullptr);
        QSignalSpy failed(&launcher, &TC::CBaseClientExecWidget::sigUnzipFailed);
        click(launcher);
        ASSERT_TRUE(waitFor([&] { return failed.count() == 1; }));
        ASSERT_TRUE(settles(launcher));
        EXPECT_EQ(filesUnder(m_root.path()),
                  "bin/vroclient.ini vroclient/bin/readme.txt vroclient/vroclient");
        EXPECT_FALSE(QFileInfo::exists(QDir(m_root.path()).filePath("../escaped.txt")));
        EXPECT_TRUE(manager()->getVersion().isEmpty());
        QDir(installDir()).removeRecursively();
        QFile::remove(m_root.filePath("bin/vroclient.ini"));
    }
}

TEST_F(ClientExecTest, AnArchiveAddressThatIsNotAPlainZipNameIsNotFetched)
{
    for (const QString path : {"/pkg/client.exe", "/pkg/client.zip.sh", "/pkg/..%2Fclient.zip", "/pkg/%2E%2E",
                               "/pkg/dir%5Cclient.zip", "/pkg/"}) {
        SCOPED_TRACE(path.toStdString());
        serve(makeZip(goodItems()), QString(), path);
        TC::CClientExecWidget launcher(nullptr);
        click(launcher);
        ASSERT_TRUE(waitFor([&] { return m_server.hits("/pkg/vroclient.ini") > 0; }));
        ASSERT_TRUE(settles(launcher));
        EXPECT_EQ(m_server.hits(path), 0);
        EXPECT_EQ(filesUnder(m_root.path()), "bin/vroclient.ini");
        QFile::remove(m_root.filePath("bin/vroclient.ini"));
    }
}

// After a failed transfer the launcher is idle with its own text, nothing partial is left, and it does not
// retry.
TEST_F(ClientExecTest, FailedTransfersLeaveTheLauncherIdleAndNoPartialFile)
{
    const QByteArray archive = makeZip(goodItems());
    const struct
    {
        const char* name;
        LoopbackServer::Mode mode;
    } cases[] = {
        {"http error", LoopbackServer::Mode::NotFound},
        {"broken connection", LoopbackServer::Mode::Broken},
        {"stalled transfer", LoopbackServer::Mode::Stall},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QStringLiteral("/pkg/%1.zip").arg(QString(c.name).replace(' ', '_'));
        serve(archive, QString(), path, c.mode);
        TC::CClientExecWidget launcher(nullptr);
        launcher.archiveDownloader()->setStallTimeout(300);
        click(launcher);
        ASSERT_TRUE(waitFor([&] { return m_server.hits(path) == 1; }));
        ASSERT_TRUE(settles(launcher));
        EXPECT_EQ(m_server.hits(path), 1);
        EXPECT_EQ(filesUnder(m_root.path()), "bin/vroclient.ini");
        EXPECT_FALSE(launcher.findChild<QPushButton*>()->isHidden());
    }
    // A description that cannot be fetched leaves the launcher idle too.
    m_server.put("/pkg/vroclient.ini", {}, LoopbackServer::Mode::NotFound);
    QFile::remove(m_root.filePath("bin/vroclient.ini"));
    TC::CClientExecWidget launcher(nullptr);
    click(launcher);
    ASSERT_TRUE(waitFor([&] { return m_server.hits("/pkg/vroclient.ini") == 4; }));
    EXPECT_TRUE(settles(launcher));
    EXPECT_EQ(filesUnder(m_root.path()), "");
}

TEST_F(ClientExecTest, CancelStopsTheDownloadAndLeavesNothing)
{
    serve(makeZip(goodItems()), QString(), "/pkg/client.zip", LoopbackServer::Mode::Stall);
    TC::CClientExecWidget launcher(nullptr);
    launcher.resize(launcher.sizeHint());
    click(launcher);
    ASSERT_TRUE(
        waitFor([&] { return launcher.isProgressVisible() && m_server.hits("/pkg/client.zip") == 1; }));
    {
        BoxAnswerer answer(QMessageBox::Ok);
        QTest::mousePress(&launcher, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(answer.texts, QStringList{QStringLiteral("您确认取消下载吗？")});
    }
    EXPECT_FALSE(launcher.isDownloading());
    EXPECT_FALSE(launcher.isProgressVisible());
    EXPECT_EQ(launcher.mainButtonText(), QStringLiteral("模型研究"));
    QTest::qWait(50);
    EXPECT_EQ(filesUnder(m_root.path()), "bin/vroclient.ini");
}

TEST_F(ClientExecTest, ArchiveWithoutTheProgramIsFetchedOnlyOnce)
{
    serve(makeZip({{"other/readme.txt", "x"}}));
    TC::CClientExecWidget launcher(nullptr);
    QSignalSpy failed(&launcher, &TC::CBaseClientExecWidget::sigUnzipFailed);
    click(launcher);
    ASSERT_TRUE(waitFor([&] { return failed.count() == 1; }));
    ASSERT_TRUE(settles(launcher));
    QTest::qWait(100);
    EXPECT_EQ(m_server.hits("/pkg/client.zip"), 1);
    EXPECT_TRUE(manager()->getVersion().isEmpty());
}

TEST_F(ClientExecTest, LauncherDestroyedWhileUnpackingLeavesTheWorkerHarmless)
{
    QList<ZipItem> items = goodItems();
    for (int i = 0; i < 300; ++i)
        items << ZipItem{QStringLiteral("data/%1.bin").arg(i), QByteArray(64 * 1024, char('a' + i % 26))};
    serve(makeZip(items));
    auto* launcher = new TC::CClientExecWidget(nullptr);
    QPointer<TC::CClientExecWidget> watched(launcher);
    QObject::connect(launcher, &TC::CBaseClientExecWidget::sigResizeWidgetSize, [&] {
        if (watched && watched->isUnpacking())
            watched->deleteLater();
    });
    int unpackingAtDestruction = 0;
    QObject::connect(launcher, &QObject::destroyed,
                     [&] { unpackingAtDestruction = TC::CBaseClientExecWidget::runningUnpackings(); });
    click(*launcher);
    ASSERT_TRUE(waitFor([&] { return !watched; }, 10000));
    EXPECT_EQ(unpackingAtDestruction, 1);
    ASSERT_TRUE(waitFor([] { return TC::CBaseClientExecWidget::runningUnpackings() == 0; }, 10000));
    QTest::qWait(20);
    EXPECT_FALSE(QFile::exists(m_root.filePath("vroclient/started.txt")));
    EXPECT_FALSE(QFile::exists(m_root.filePath("bin/client.zip")));
}

// A current description and an archive already at hand: asked whether to fetch again, Cancel unpacks the one
// there.
TEST_F(ClientExecTest, ArchiveAtHandIsUnpackedWhenTheUserDeclinesAFreshOne)
{
    const QByteArray archive = makeZip(goodItems());
    serve(archive);
    QFile description(m_root.filePath("bin/vroclient.ini"));
    ASSERT_TRUE(description.open(QIODevice::WriteOnly));
    description.write(
        "[vroclient]\nmd5=" + QCryptographicHash::hash(archive, QCryptographicHash::Md5).toHex() +
        "\nversion=2.0\nurl=" + m_server.url("/pkg/client.zip").toLatin1() + "\n");
    description.close();
    QFile local(m_root.filePath("bin/client.zip"));
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.write(archive);
    local.close();
    manager()->setVersion("2.0");

    TC::CClientExecWidget launcher(nullptr);
    BoxAnswerer answer(QMessageBox::Cancel);
    click(launcher);
    EXPECT_EQ(answer.texts, QStringList{QStringLiteral("文件已存在，您希望重新下载吗？")});
    EXPECT_TRUE(waitFor([&] { return QFile::exists(m_root.filePath("vroclient/started.txt")); }));
    EXPECT_EQ(m_server.hits("/pkg/vroclient.ini"), 0);
    EXPECT_EQ(m_server.hits("/pkg/client.zip"), 0);
    EXPECT_FALSE(local.exists());
}

TEST_F(ClientExecTest, CustomPathThatDoesNotExistAsksForANewOneWithoutNetwork)
{
    manager()->setProgramPath(m_root.filePath("elsewhere/vroclient"));
    TC::CClientExecWidget launcher(nullptr);
    BoxAnswerer answer(QMessageBox::Ok);
    click(launcher);
    EXPECT_EQ(answer.texts, QStringList{QStringLiteral("未获取到指定路径程序,请重新设置")});
    EXPECT_EQ(m_server.hits("/pkg/vroclient.ini"), 0);
}

// The strategy button opens the mini quote window when both of its paths are known, else the
// library page. The platform always knows both paths, so the button asks for the mini quote window.
TEST_F(ClientExecTest, StrategyButtonRaisesItsEvent)
{
    struct Catcher : GK::CEventWidgetT<QWidget>
    {
        std::vector<std::string> events;
        bool handleEvent(int type, int id, int param, QString text, void* data) override
        {
            events.push_back(QStringLiteral("%1 %2 %3 '%4' %5")
                                 .arg(type)
                                 .arg(id)
                                 .arg(param)
                                 .arg(text)
                                 .arg(data != nullptr)
                                 .toStdString());
            return true;
        }
    } parent;
    ASSERT_FALSE(TC::getMiniQuotePath().isEmpty());
    ASSERT_FALSE(TC::getMiniUserDataPath().isEmpty());
    auto* strategy = new TC::CStrategyClientExecWidget(&parent);
    strategy->findChild<QPushButton*>()->click();
    EXPECT_EQ(parent.events, std::vector<std::string>{"1295 0 0 '' 0"});
}

} // namespace
