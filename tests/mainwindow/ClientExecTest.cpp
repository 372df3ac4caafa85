// The companion-client launchers against a loopback server: installing and
// starting a client, and what survives a wrong digest, a hostile archive, a
// failed or stalled transfer, a cancel and the launcher going while it unpacks.

#include "LoopbackServer.h"
#include "support/Fixture.h"

#include "mainwindow/CClientExecWidget.h"
#include "platform/services/ClientManager.h"
#include "platform/services/Environment.h"
#include "platform/services/SamplePackages.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/AppDir.h"
#include "platform/utils/Download.h"
#include "platform/utils/Log.h"
#include "platform/utils/Zip.h"
#include "windows/WindowEvents.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <csignal>
#include <sys/time.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace casement::test;

namespace {

// Flips the checksum that the central directory gives for the item `name`.
QByteArray withWrongChecksum(QByteArray archive, const QByteArray& name)
{
    const QByteArray signature("PK\x01\x02", 4);
    for (int at = archive.indexOf(signature); at >= 0; at = archive.indexOf(signature, at + 4)) {
        const int nameLength = uchar(archive[at + 28]) | uchar(archive[at + 29]) << 8;
        if (archive.mid(at + 46, nameLength) == name)
            archive[at + 16] = char(archive[at + 16] ^ 0xff);
    }
    return archive;
}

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
    // The good archive with one more item, last in order.
    QByteArray withItem(const ZipItem& item) const { return makeZip(goodItems() << item); }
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
    // The sample client stays a while; it is ended by the pid it wrote in its log.
    void endSample(const QString& log)
    {
        QFile started(log);
        ASSERT_TRUE(started.open(QIODevice::ReadOnly));
        const QList<QByteArray> words = started.readAll().split(' ');
        const int pidAt = words.indexOf("pid");
        ASSERT_GE(pidAt, 0);
        const pid_t pid = pid_t(words.value(pidAt + 1).toInt());
        ASSERT_GT(pid, 0);
        ::kill(pid, SIGTERM);
        EXPECT_TRUE(waitFor([&] { return !manager()->isRunning(); }));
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

// A package is installed whole or not at all: one hostile item (a path that escapes, a link)
// refuses the whole archive, and an item that cannot be unpacked does so too. The installed
// client stays as it was, nothing starts, no version is stored, and the tip says why.
TEST_F(ClientExecTest, AnArchiveWithOneBadItemLeavesTheInstalledClientAsItWas)
{
    // A copy of the archive in which its last item no longer matches its checksum.
    const QByteArray corrupt = withWrongChecksum(makeZip(goodItems()), "bin/readme.txt");
    const struct
    {
        const char* what;
        std::function<QByteArray()> archive;
        const char* why;
    } cases[] = {
        {"../escaped.txt",
         [&] {
             return withItem({"../escaped.txt", "x"});
         },
         "不安全"},
        {"bin/../../escaped2.txt",
         [&] {
             return withItem({"bin/../../escaped2.txt", "x"});
         },
         "不安全"},
        {"/tmp/absolute.txt",
         [&] {
             return withItem({"/tmp/absolute.txt", "x"});
         },
         "不安全"},
        {"backslashes",
         [&] {
             return withItem({"bin\\..\\..\\back.txt", "x"});
         },
         "不安全"},
        {"C:/drive.txt",
         [&] {
             return withItem({"C:/drive.txt", "x"});
         },
         "不安全"},
        {"c:drive2.txt",
         [&] {
             return withItem({"c:drive2.txt", "x"});
         },
         "不安全"},
        {"link",
         [&] {
             return withItem({"link", "/etc/passwd", 0120777});
         },
         "不安全"},
        {"an item that fails its checksum", [&] { return corrupt; }, "解压失败"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A client installed before, of which the program has gone missing.
        QDir().mkpath(m_root.filePath("vroclient/bin"));
        QFile old(m_root.filePath("vroclient/bin/old.txt"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        serve(c.archive());
        TC::CClientExecWidget launcher(nullptr);
        QSignalSpy failed(&launcher, &TC::CBaseClientExecWidget::sigUnzipFailed);
        click(launcher);
        ASSERT_TRUE(waitFor([&] { return failed.count() == 1; }));
        ASSERT_TRUE(settles(launcher));
        EXPECT_EQ(filesUnder(m_root.path()), "bin/vroclient.ini vroclient/bin/old.txt");
        EXPECT_FALSE(QFileInfo::exists(QDir(m_root.path()).filePath("../escaped.txt")));
        EXPECT_TRUE(manager()->getVersion().isEmpty());
        EXPECT_TRUE(launcher.whyText().contains(QString::fromUtf8(c.why)))
            << launcher.whyText().toStdString();
        EXPECT_EQ(QDir(m_root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  (QStringList{"bin", "vroclient"}))
            << "no unpacking folder is left beside the target";
        QDir(installDir()).removeRecursively();
        QFile::remove(m_root.filePath("bin/vroclient.ini"));
    }
}

// Links that already stand in the install folder are never written through: a link where the
// package has an item is replaced by that item, and the files the links point at stay as they were.
TEST_F(ClientExecTest, LinksInTheInstalledClientAreNotFollowed)
{
    QDir().mkpath(m_root.filePath("victim"));
    QFile victim(m_root.filePath("victim/file"));
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("victim");
    victim.close();
    QDir().mkpath(installDir());
    ASSERT_TRUE(QFile::link(m_root.filePath("victim"), m_root.filePath("vroclient/bin")));
    ASSERT_TRUE(QFile::link(m_root.filePath("victim/file"), program()));
    // The program link dangles for the launcher to find it missing.
    ASSERT_TRUE(QFile::rename(m_root.filePath("victim/file"), m_root.filePath("victim/kept")));
    serve(makeZip(goodItems()));
    TC::CClientExecWidget launcher(nullptr);
    click(launcher);
    ASSERT_TRUE(waitFor([&] { return QFile::exists(m_root.filePath("vroclient/started.txt")); }));
    ASSERT_TRUE(settles(launcher));
    EXPECT_FALSE(QFileInfo(installDir() + "/bin").isSymLink());
    EXPECT_FALSE(QFileInfo(program()).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(m_root.filePath("victim/file")));
    EXPECT_FALSE(QFileInfo::exists(m_root.filePath("victim/readme.txt")));
    EXPECT_EQ(QFileInfo(m_root.filePath("victim/kept")).size(), 6);
    EXPECT_FALSE(QFileInfo(m_root.filePath("victim/kept")).isExecutable());
}

// The package is laid over the installed client: what the client wrote itself (settings,
// history, logs) stays, a file of the package replaces the one of the same name, and the
// folder keeps its mode. A folder made fresh gets the usual mode, not that of a private one.
TEST_F(ClientExecTest, AnInstallKeepsTheClientsOwnFilesAndTheFoldersMode)
{
    const auto write = [&](const QString& name, const QByteArray& content) {
        QDir().mkpath(QFileInfo(m_root.filePath(name)).absolutePath());
        QFile file(m_root.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    };
    ASSERT_TRUE(write("vroclient/config/user.ini", "[user]\nname=trader\n"));
    ASSERT_TRUE(write("vroclient/history.log", "yesterday\n"));
    ASSERT_TRUE(write("vroclient/bin/readme.txt", "old"));
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                      QFileDevice::ReadGroup | QFileDevice::ExeGroup;
    ASSERT_TRUE(QFile::setPermissions(installDir(), mode));
    serve(makeZip(goodItems()));
    TC::CClientExecWidget launcher(nullptr);
    click(launcher);
    ASSERT_TRUE(waitFor([&] { return QFile::exists(m_root.filePath("vroclient/started.txt")); }));
    ASSERT_TRUE(settles(launcher));
    EXPECT_EQ(filesUnder(m_root.path()), "vroclient/bin/readme.txt vroclient/config/user.ini "
                                         "vroclient/history.log vroclient/started.txt vroclient/vroclient");
    const auto content = [&](const QString& name) {
        QFile file(m_root.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(unreadable)");
    };
    EXPECT_EQ(content("vroclient/config/user.ini"), "[user]\nname=trader\n");
    EXPECT_EQ(content("vroclient/history.log"), "yesterday\n");
    EXPECT_EQ(content("vroclient/bin/readme.txt"), "说明");
    EXPECT_EQ(QFileInfo(installDir()).permissions() & 0x7077, mode & 0x7077);
    EXPECT_EQ(QDir(m_root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"bin", "vroclient"}))
        << "no unpacking or set-aside folder is left beside the target";

    // A first install makes the folder as any other folder is made.
    QDir(installDir()).removeRecursively();
    ASSERT_TRUE(waitFor([&] { return !manager()->isRunning(); }));
    manager()->setVersion(QString());
    serve(makeZip(goodItems()));
    click(launcher);
    ASSERT_TRUE(waitFor([&] { return QFile::exists(m_root.filePath("vroclient/started.txt")); }));
    ASSERT_TRUE(settles(launcher));
    EXPECT_EQ(QFileInfo(installDir()).permissions() & 0x7077,
              QFileInfo(m_root.filePath("bin")).permissions() & 0x7077);
}

// An archive that would unpack to more than a hundred times its size, or to more than
// 100,000 items, is not unpacked: nothing is left of it, and the tip says why.
TEST_F(ClientExecTest, AnArchiveBeyondTheCapsIsNotUnpacked)
{
    QList<ZipItem> many;
    for (int i = 0; i <= 100000; ++i)
        many << ZipItem{QStringLiteral("d/%1").arg(i), QByteArray()};
    const struct
    {
        const char* what;
        QByteArray archive;
    } cases[] = {
        {"expands a thousandfold",
         makeZip({{"vroclient", kProgram, 0100755}, {"zeros", QByteArray(4 << 20, '\0')}})},
        {"100,001 items", makeZip(many)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        serve(c.archive);
        TC::CClientExecWidget launcher(nullptr);
        QSignalSpy failed(&launcher, &TC::CBaseClientExecWidget::sigUnzipFailed);
        click(launcher);
        ASSERT_TRUE(waitFor([&] { return failed.count() == 1; }, 30000));
        ASSERT_TRUE(settles(launcher));
        EXPECT_EQ(filesUnder(m_root.path()), "bin/vroclient.ini");
        EXPECT_TRUE(launcher.whyText().contains(QStringLiteral("过大"))) << launcher.whyText().toStdString();
        QFile::remove(m_root.filePath("bin/vroclient.ini"));
    }
}

// Every name the downloader can store is taken, whatever the case of its ending, and an
// address with a query; a name that is no zip archive is refused with a word in the tip.
TEST_F(ClientExecTest, ArchiveNamesAreTakenInAnyCaseAndARefusalIsTold)
{
    for (const QString& path :
         {QStringLiteral("/pkg/Client.ZIP"), QStringLiteral("/pkg/client.zip?token=1")}) {
        SCOPED_TRACE(path.toStdString());
        serve(makeZip(goodItems()), QString(), path);
        TC::CClientExecWidget launcher(nullptr);
        click(launcher);
        ASSERT_TRUE(waitFor([&] { return QFile::exists(m_root.filePath("vroclient/started.txt")); }));
        ASSERT_TRUE(settles(launcher));
        EXPECT_EQ(m_server.hits(path), 1);
        EXPECT_TRUE(launcher.whyText().isEmpty());
        QDir(installDir()).removeRecursively();
        manager()->setVersion(QString());
    }
    serve(makeZip(goodItems()), QString(), "/pkg/client.exe");
    TC::CClientExecWidget launcher(nullptr);
    click(launcher);
    ASSERT_TRUE(
        waitFor([&] { return m_server.hits("/pkg/vroclient.ini") > 0 && !launcher.whyText().isEmpty(); }));
    EXPECT_EQ(m_server.hits("/pkg/client.exe"), 0);
}

// The program folder and the install folder under a Chinese name: the default path is
// recognised and the client installs and starts.
TEST_F(ClientExecTest, InstallsUnderAFolderWithAChineseName)
{
    const QString root = m_root.filePath(QStringLiteral("交易终端"));
    QDir().mkpath(root + "/bin");
    utils::setAppDir(root + "/bin");
    serve(makeZip(goodItems()));
    TC::CClientExecWidget launcher(nullptr);
    BoxAnswerer answer(QMessageBox::Ok);
    click(launcher);
    ASSERT_TRUE(waitFor([&] { return QFile::exists(root + "/vroclient/started.txt"); }));
    EXPECT_TRUE(answer.texts.isEmpty()) << answer.texts.join(' ').toStdString();
    EXPECT_EQ(manager()->getVersion(), "2.0");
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

// The strategy button opens the mini quote window once the mini quote program is installed (both
// of its folders are there), and the strategy library's download page before.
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
    auto* strategy = new TC::CStrategyClientExecWidget(&parent);
    const QString program = QDir(TC::getVroAppDataDir()).filePath("miniquote");
    ASSERT_TRUE(QDir().mkpath(program));
    strategy->findChild<QPushButton*>()->click();
    ASSERT_TRUE(QDir().mkpath(program + "/userdata"));
    strategy->findChild<QPushButton*>()->click();
    EXPECT_EQ(parent.events, (std::vector<std::string>{"1304 0 0 '' 0", "1295 0 0 '' 0"}));
}

// The launcher settings take the framework's event type 66 themselves: it reaches nothing
// behind the dialog. Other events it does not know climb on as usual.
TEST_F(ClientExecTest, LauncherSettingsKeepEventType66ToThemselves)
{
    struct Catcher : GK::CEventWidgetT<QWidget>
    {
        std::vector<int> types;
        bool handleEvent(int type, int, int, QString, void*) override
        {
            types.push_back(type);
            return true;
        }
    } parent;
    auto* settings = new TC::CMultiClientSettingDialog(&parent);
    QWidget* inside = settings->findChild<QPushButton*>();
    ASSERT_TRUE(inside);
    EXPECT_TRUE(GK::CEventDeliverer::deliverEvent(inside, 66, 0, 0));
    EXPECT_TRUE(parent.types.empty());
    GK::CEventDeliverer::deliverEvent(inside, 67, 0, 0);
    EXPECT_EQ(parent.types, std::vector<int>{67});
}

} // namespace

// The terminal's own sample client, offered at a file address in the data folder: the whole road
// from the description to a running client, a second click that finds it running, and the
// description's digest that holds for the archive laid out once. The data folder has a Chinese
// name with a space, as a user's folder may.
TEST_F(ClientExecTest, TheSampleClientIsFetchedVerifiedUnpackedAndStarted)
{
    const QString data = QDir(dataDir()).filePath(QStringLiteral("交易 临时"));
    ASSERT_TRUE(QDir().mkpath(data));
    TC::getUserConfig()->loadState(data, nullptr);
    TC::getConfig()->load({{"downloads", QVariantMap{{"vroclient", "sample:vroclient"}}}});
    const QString address = TC::getConfig()->downloadAddress("vroclient");
    ASSERT_TRUE(QUrl(address).isLocalFile()) << address.toStdString();
    const QString samples = QDir(TC::getUserConfig()->dataDir()).filePath("samples/vroclient");
    EXPECT_EQ(QUrl(address).toLocalFile(), QDir(samples).filePath("vroclient.ini"));
    const QByteArray description = [&] {
        QFile file(QUrl(address).toLocalFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const QString archive = QDir(samples).filePath("vroclient-1.0.zip");
    EXPECT_TRUE(description.contains("md5=" + utils::fileMd5Hex(archive).toLatin1() + "\n"));
    EXPECT_TRUE(description.contains("url=" + QUrl::fromLocalFile(archive).toEncoded() + "\n"));
    // Asked again, the same archive and so the same digest.
    const QDateTime laid = QFileInfo(archive).lastModified();
    EXPECT_EQ(TC::getConfig()->downloadAddress("vroclient"), address);
    EXPECT_EQ(QFileInfo(archive).lastModified(), laid);

    TC::CClientExecWidget launcher(nullptr);
    BoxAnswerer boxes(QMessageBox::Ok);
    click(launcher);
    const QString log = m_root.filePath("vroclient/started.log");
    ASSERT_TRUE(waitFor([&] { return QFile::exists(log); }));
    ASSERT_TRUE(settles(launcher));
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();
    EXPECT_TRUE(QFileInfo(program()).isExecutable());
    EXPECT_EQ(manager()->getVersion(), "1.0");
    EXPECT_TRUE(manager()->isRunning());
    EXPECT_EQ(filesUnder(m_root.path()), "vroclient/readme.txt vroclient/started.log vroclient/vroclient");
    endSample(log);
}

// Sample tags are plain names, and a description fetched from afar may not name a file of this
// machine as its archive.
TEST_F(ClientExecTest, SampleAddressesAndLocalArchivesAreKeptToWhatIsSafe)
{
    for (const char* tag : {"", "../vroclient", "VroClient", "a/b"})
        EXPECT_TRUE(TC::samplePackageAddress(TC::getUserConfig()->dataDir(), tag).isEmpty()) << tag;
    EXPECT_TRUE(TC::samplePackageAddress(QString(), "vroclient").isEmpty());

    const QString sampleDescription =
        QUrl(TC::samplePackageAddress(TC::getUserConfig()->dataDir(), "vroclient")).toLocalFile();
    QFile file(sampleDescription);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    m_server.put("/pkg/vroclient.ini", file.readAll());
    TC::CClientExecWidget launcher(nullptr);
    BoxAnswerer boxes(QMessageBox::Ok);
    click(launcher);
    ASSERT_TRUE(settles(launcher));
    EXPECT_EQ(m_server.hits("/pkg/vroclient.ini"), 1);
    EXPECT_FALSE(QFile::exists(program()));
    EXPECT_TRUE(manager()->getVersion().isEmpty());
}

// A sample archive planted in the data folder in place of the terminal's own is not installed:
// the description's digest is that of the program's own copy, which is laid out again.
TEST_F(ClientExecTest, APlantedSampleArchiveIsNotInstalled)
{
    TC::getConfig()->load({{"downloads", QVariantMap{{"vroclient", "sample:vroclient"}}}});
    ASSERT_FALSE(TC::getConfig()->downloadAddress("vroclient").isEmpty());
    const QString archive =
        QDir(TC::getUserConfig()->dataDir()).filePath("samples/vroclient/vroclient-1.0.zip");
    const QByteArray planted =
        makeZip({{"vroclient", "#!/bin/sh\ntouch \"$(dirname \"$0\")/planted\"\n", 0100755}});
    {
        QFile file(archive);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(planted);
    }
    const QString address = TC::getConfig()->downloadAddress("vroclient");
    QFile description(QUrl(address).toLocalFile());
    ASSERT_TRUE(description.open(QIODevice::ReadOnly));
    EXPECT_FALSE(
        description.readAll().contains(QCryptographicHash::hash(planted, QCryptographicHash::Md5).toHex()));

    TC::CClientExecWidget launcher(nullptr);
    BoxAnswerer boxes(QMessageBox::Ok);
    click(launcher);
    const QString log = m_root.filePath("vroclient/started.log");
    ASSERT_TRUE(
        waitFor([&] { return QFile::exists(log) || QFile::exists(m_root.filePath("vroclient/planted")); }));
    ASSERT_TRUE(settles(launcher));
    EXPECT_FALSE(QFile::exists(m_root.filePath("vroclient/planted")));
    QFile installed(program());
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(installed.readAll().contains("The sample vroclient client"));
    endSample(log);
}

// A server that sends more than a description or an archive may hold is stopped as the bytes
// arrive: the launcher says why, and nothing of the transfer is kept.
TEST_F(ClientExecTest, TransfersBeyondTheirCapsStopWithATipAndLeaveNothing)
{
    constexpr qint64 kArchiveCap = qint64(1) << 20; // the test's own, in place of 1 GiB
    const struct
    {
        const char* name;
        bool description; // the description is sent without end; else the archive
        LoopbackServer::Mode mode;
        QByteArray body;
        const char* files;
        const char* tip;
    } cases[] = {
        {"endless description", true, LoopbackServer::Mode::Endless, {}, "", "安装包说明过大，已停止下载"},
        {"endless archive",
         false,
         LoopbackServer::Mode::Endless,
         {},
         "bin/vroclient.ini",
         "安装包过大，已停止下载"},
        {"archive announced too large", false, LoopbackServer::Mode::Serve, QByteArray(2 * kArchiveCap, 'x'),
         "bin/vroclient.ini", "安装包过大，已停止下载"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(m_root.filePath("bin/vroclient.ini"));
        const QString path = QStringLiteral("/pkg/%1.zip").arg(QString(c.name).replace(' ', '_'));
        serve(c.body, QStringLiteral("00"), path, c.mode);
        if (c.description)
            m_server.put("/pkg/vroclient.ini", {}, c.mode);
        TC::CClientExecWidget launcher(nullptr);
        launcher.archiveDownloader()->setMaxBytes(kArchiveCap);
        click(launcher);
        ASSERT_TRUE(waitFor([&] { return !launcher.whyText().isEmpty(); }, 20000));
        ASSERT_TRUE(settles(launcher));
        EXPECT_EQ(launcher.whyText(), QString::fromUtf8(c.tip));
        EXPECT_EQ(filesUnder(m_root.path()), c.files);
        EXPECT_FALSE(launcher.findChild<QPushButton*>()->isHidden());
    }
}

// What an install cut short left beside the client (its unpacking and aside folders, and the
// old folder of an earlier version) goes when a launcher starts, once it is an hour old; other
// names, links and fresh leftovers stay.
TEST_F(ClientExecTest, LeftoversOfAnInterruptedInstallAreSweptAtStart)
{
    const struct
    {
        const char* name;
        bool link;
        bool old;
        bool swept;
    } cases[] = {
        {".vroclient.unpack-a1B2c3", false, true, true},   {".vroclient.aside-Zz9yX8", false, true, true},
        {"vroclient.old-q1w2e3", false, true, true},       {".vroclient.unpack-fresh1", false, false, false},
        {".vroclient.unpack-link01", true, true, false},   {".meskclient.unpack-a1B2c3", false, true, false},
        {".vroclient.unpack-a1B2c3d", false, true, false}, {"vroclient", false, true, false},
    };
    QTemporaryDir outside;
    for (const auto& c : cases) {
        const QString path = m_root.filePath(QString::fromLatin1(c.name));
        if (c.link) {
            ASSERT_TRUE(QFile::link(outside.path(), path));
        } else {
            ASSERT_TRUE(QDir().mkpath(path + "/bin"));
            QFile file(path + "/bin/item");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        if (c.old) {
            const QByteArray name = QFile::encodeName(path);
            const timeval times[2] = {{time(nullptr) - 7200, 0}, {time(nullptr) - 7200, 0}};
            ASSERT_EQ(::lutimes(name.constData(), times), 0);
        }
    }
    TC::CClientExecWidget launcher(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QFileInfo entry(m_root.filePath(QString::fromLatin1(c.name)));
        EXPECT_EQ(!entry.exists() && !entry.isSymLink(), c.swept);
    }
    EXPECT_TRUE(QDir(outside.path()).exists());
}

// The gear that shows on hover stands beside the main button, never over its text.
TEST_F(ClientExecTest, TheGearStandsBesideTheButton)
{
    TC::CClientExecWidget research(nullptr);
    TC::CMeskClientExecWidget management(nullptr);
    TC::CStrategyClientExecWidget strategy(nullptr);
    for (QWidget* launcher : std::initializer_list<QWidget*>{&research, &management, &strategy}) {
        launcher->resize(launcher->sizeHint());
        launcher->show();
        QCoreApplication::processEvents();
        auto* button = launcher->findChild<QWidget*>("launcher_main_button");
        auto* gear = launcher->findChild<GK::CPushButton*>();
        ASSERT_TRUE(button && gear);
        EXPECT_FALSE(gear->geometry().intersects(button->geometry()))
            << gear->x() << " vs the button's right edge " << button->geometry().right();
        EXPECT_TRUE(launcher->rect().contains(gear->geometry()));
    }
}
