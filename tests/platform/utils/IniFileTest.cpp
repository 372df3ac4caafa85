#include "support/Fixture.h"

#include "platform/utils/IniFile.h"
#include "platform/utils/Process.h"
#include "platform/utils/Text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

using casement::test::waitFor;

TEST(IniFileTest, PlainRoundTrip)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("package.ini");
    utils::CIniFile ini(path);
    ini.setValue("research", "version", "2.1.0");
    ini.setValue("research", "filename", QStringLiteral("研究端.zip"));
    ASSERT_TRUE(ini.save());
    const utils::CIniFile again(path);
    EXPECT_EQ(again.value("research", "version").toString(), "2.1.0");
    EXPECT_EQ(again.value("research", "filename").toString(), QStringLiteral("研究端.zip"));
    EXPECT_EQ(again.value("research", "missing", 7).toInt(), 7);
}

TEST(IniFileTest, EncryptedRoundTripWithAnOwnerOnlyKey)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("users/trader01/accountInfo.ini");
    {
        utils::Configuration ini(path, dir.path());
        ini.setValue("user", "autoRestart", 1);
        ASSERT_TRUE(ini.save());
    }
    const utils::CEncryptedIni again(path, dir.path());
    EXPECT_TRUE(again.isReadable());
    EXPECT_EQ(again.value("user", "autoRestart").toInt(), 1);

    // Nothing of the content is readable in the file itself.
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_FALSE(raw.readAll().contains("autoRestart"));

    struct stat info
    {};
    ASSERT_EQ(::stat(QFile::encodeName(utils::CEncryptedIni::keyFile(dir.path())).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Another key (another data folder) does not open it.
    QTemporaryDir other;
    const utils::CEncryptedIni foreign(path, other.path());
    EXPECT_FALSE(foreign.isReadable());
    EXPECT_FALSE(foreign.value("user", "autoRestart").isValid());
}

TEST(ProcessTest, ArgumentsReachTheProgramWithoutAShell)
{
    QTemporaryDir dir;
    // Were a shell involved, ";" would split this into two commands.
    const QString name = "a b;touch injected";
    ASSERT_TRUE(utils::startProcess("/usr/bin/touch", {name}, dir.path()));
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(dir.filePath(name)); }));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("injected")));
    EXPECT_FALSE(utils::startProcess(dir.filePath("no-such-program"), {}));
}

TEST(TextTest, TextIsEncodedAsGbk)
{
    EXPECT_EQ(utils::toGbk(QStringLiteral("中文")), QByteArray("\xD6\xD0\xCE\xC4", 4));
}
