#include "support/Fixture.h"

#include "platform/utils/ReplaceFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

unsigned modeOf(const QString& path)
{
    struct stat info
    {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
}

// Whatever the folder holds besides the names given: a scratch file left behind shows here.
std::string othersIn(const QTemporaryDir& dir, const QStringList& expected)
{
    QStringList others = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : expected)
        others.removeAll(name);
    return others.join(", ").toStdString();
}

} // namespace

TEST(ReplaceFileTest, ReplacesTheWholeContentKeepingModeAndLinks)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("state.json");
    ASSERT_TRUE(utils::replaceFile(path, "first"));
    EXPECT_EQ(readFile(path), "first");

    // A file the user made private stays private, and a shorter content leaves nothing of the old.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_TRUE(utils::replaceFile(path, "2nd"));
    EXPECT_EQ(readFile(path), "2nd");
    EXPECT_EQ(modeOf(path), 0640u);

    // Written through a link: the link stays, the file it names gets the content.
    const QString link = dir.filePath("link.json");
    ASSERT_TRUE(QFile::link(path, link));
    ASSERT_TRUE(utils::replaceFile(link, "third"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFile(path), "third");
    EXPECT_EQ(othersIn(dir, {"state.json", "link.json"}), "");
}

TEST(ReplaceFileTest, AFailedReplaceLeavesTheOldFileAndNoScratch)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("local.ini");
    ASSERT_TRUE(utils::replaceFile(path, "kept"));
    const QString folder = dir.filePath("folder");
    ASSERT_TRUE(QDir().mkpath(folder));

    // A folder in the way is not replaced.
    QString error;
    EXPECT_FALSE(utils::replaceFile(folder, "lost", &error));
    EXPECT_TRUE(error.contains(folder)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(folder).isDir());

    // A write that fails half-way (the file size is capped, since the test may run as a user
    // allowed to write anywhere).
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit capped = old;
    capped.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &capped);
    error.clear();
    const bool replaced = utils::replaceFile(path, QByteArray(4096, 'x'), &error);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(replaced);
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_EQ(readFile(path), "kept");
    EXPECT_EQ(othersIn(dir, {"local.ini", "folder"}), "");
}
