// The data folder's files go through one safe-file layer: whatever link or special file
// stands where the terminal keeps a file or a folder, nothing outside is read, written or
// changed, nothing blocks, and the entry is set aside for a plain one.

#include "support/FifoBait.h"
#include "support/Fixture.h"

#include "platform/services/Environment.h"
#include "platform/services/IndexConfig.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/BoundedFile.h"
#include "platform/utils/IniFile.h"
#include "platform/utils/Singleton.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>

using namespace casement::test;

namespace {

constexpr int kPromptMs = 1000;

unsigned modeOf(const QString& path)
{
    struct stat info
    {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int setAsideCount(const QString& path)
{
    const QFileInfo info(path);
    return QDir(info.absolutePath())
        .entryList({info.fileName() + ".damaged-*"}, QDir::AllEntries | QDir::System | QDir::Hidden)
        .size();
}

class SafeFileTest : public CasementTest
{
protected:
    QString data(const QString& relative) const { return QDir(dataDir()).filePath(relative); }
    QString stateFile() const
    {
        return data("users/" + TC::getUserConfig()->getUserNameQs() + "/state.json");
    }

    static bool flushed(const QString& path)
    {
        TC::CFlushableConfig config{path};
        config.setValue("k", 1);
        return config.flush();
    }

    // The files the terminal keeps, each with the write that replaces it.
    struct Kept
    {
        const char* what;
        QString path;
        std::function<bool()> write;
    };
    std::vector<Kept> keptFiles()
    {
        return {
            // As the quote-server and local configurations flush them (their holders are made once
            // per process, for the first data folder).
            {"local.ini", data("local.ini"), [this] { return flushed(data("local.ini")); }},
            {"quoters.ini", data("quoters.ini"), [this] { return flushed(data("quoters.ini")); }},
            {"accountInfo.ini", data("accountInfo.ini"),
             [this] {
                 utils::Configuration config(data("accountInfo.ini"), dataDir());
                 config.setValue("user", "autoRestart", 1);
                 return config.save();
             }},
            {"casement.key", data("casement.key"),
             [this] {
                 utils::CEncryptedIni sealed(data("sealed.ini"), dataDir());
                 sealed.setValue("config", "content", "x");
                 return sealed.save();
             }},
            {"user state", stateFile(), [] { return TC::getUserConfig()->saveToFile(); }},
            {"index layouts", utils::CSingletonT<TC::CUserConfigManager>::instance()->settingsFile(),
             [] { return utils::CSingletonT<TC::CUserConfigManager>::instance()->saveSettings(); }},
        };
    }
};

} // namespace

// A link where a file is kept: every write leaves the file it points at as it was (content
// and mode), sets the link aside and puts a plain file in its place.
TEST_F(SafeFileTest, NoKeptFileIsWrittenThroughALink)
{
    QTemporaryDir outside;
    for (const Kept& kept : keptFiles()) {
        SCOPED_TRACE(kept.what);
        const QString victim = QDir(outside.path()).filePath(QString::fromLatin1(kept.what));
        {
            QFile file(victim);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("precious");
        }
        ASSERT_TRUE(QFile::setPermissions(victim, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                      QFile::ReadOther));
        QDir().mkpath(QFileInfo(kept.path).absolutePath());
        QFile::remove(kept.path);
        ASSERT_TRUE(QFile::link(victim, kept.path));

        EXPECT_TRUE(kept.write());
        EXPECT_EQ(contentOf(victim), "precious");
        EXPECT_EQ(modeOf(victim), 0644u);
        EXPECT_FALSE(QFileInfo(kept.path).isSymLink());
        EXPECT_TRUE(QFileInfo(kept.path).isFile());
        EXPECT_EQ(setAsideCount(kept.path), 1);
    }
}

// A folder of the data folder that is a link to one outside: nothing is written there; the
// link is set aside and a real folder takes its place.
TEST_F(SafeFileTest, NoFolderLinkLeadsAWriteOutside)
{
    const QString user = TC::getUserConfig()->getUserNameQs();
    const struct
    {
        const char* folder;
        std::function<bool()> write;
    } cases[] = {
        {"users", [] { return TC::getUserConfig()->saveToFile(); }},
        {"users/%1", [] { return TC::getUserConfig()->saveToFile(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        QTemporaryDir outside;
        const QString folder = data(QString::fromLatin1(c.folder).replace("%1", user));
        QDir(folder).removeRecursively();
        QFile::remove(folder);
        QDir().mkpath(QFileInfo(folder).absolutePath());
        ASSERT_TRUE(QFile::link(outside.path(), folder));

        EXPECT_TRUE(c.write());
        EXPECT_TRUE(QDir(outside.path())
                        .isEmpty(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot));
        EXPECT_FALSE(QFileInfo(folder).isSymLink());
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_EQ(setAsideCount(folder), 1);
    }
}

// A FIFO where a file is kept holds nothing up, neither when it is read nor when it is
// written; nor does a link to an endless device.
TEST_F(SafeFileTest, SpecialFilesNeitherBlockNorAreReadWhole)
{
    const struct
    {
        const char* what;
        QString path;
        std::function<void()> use;
    } cases[] = {
        {"local.ini read", data("local.ini"), [this] { utils::CIniFile ini(data("local.ini")); }},
        {"accountInfo.ini read", data("accountInfo.ini"),
         [this] { utils::Configuration config(data("accountInfo.ini"), dataDir()); }},
        {"casement.key read", data("casement.key"),
         [this] {
             utils::CEncryptedIni sealed(data("sealed.ini"), dataDir());
             sealed.setValue("config", "content", "x");
             sealed.save();
         }},
        {"user state read", stateFile(), [this] { TC::getUserConfig()->loadState(dataDir(), nullptr); }},
    };
    int n = 0;
    for (const auto& c : cases) {
        for (const bool fifo : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (fifo ? " from a FIFO" : " from /dev/zero"));
            QFile::remove(c.path);
            QDir().mkpath(QFileInfo(c.path).absolutePath());
            std::unique_ptr<FifoBait> bait;
            if (fifo) {
                // The bait stands outside and a link leads to it, or it stands in the file's place.
                bait = std::make_unique<FifoBait>(n % 2 ? c.path : data(QStringLiteral("bait-%1").arg(n)));
                ASSERT_TRUE(bait->made());
                if (bait->path() != c.path) {
                    ASSERT_TRUE(QFile::link(bait->path(), c.path));
                }
                ++n;
            } else {
                ASSERT_TRUE(QFile::link("/dev/zero", c.path));
            }
            QElapsedTimer clock;
            clock.start();
            c.use();
            EXPECT_LT(clock.elapsed(), kPromptMs);
        }
    }
}

// The state holds the hash of a changed password: it and its copy are for their owner only.
TEST_F(SafeFileTest, TheStateAndItsCopyAreTheOwnersOnly)
{
    ASSERT_TRUE(TC::getUserConfig()->saveToFile());
    TC::getUserConfig()->setSetting("theme", "dark");
    ASSERT_TRUE(TC::getUserConfig()->saveToFile());
    EXPECT_EQ(modeOf(stateFile()), 0600u);
    EXPECT_EQ(modeOf(stateFile() + ".bak"), 0600u);
}
