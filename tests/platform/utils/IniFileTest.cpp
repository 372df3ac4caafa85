/*
 * Exercises the ini classes by saving through one object and reading through another, so that the
 * values compared have passed through the file. Plain files are also held against files QSettings
 * wrote from the same values, and the encrypted one against its raw bytes, its key file's mode and
 * a second data folder. Two short tests at the end cover starting a process and encoding text as
 * GBK.
 */
#include "support/Fixture.h"

#include "platform/utils/IniFile.h"
#include "platform/utils/Process.h"
#include "platform/utils/Text.h"

#include <QDir>
#include <QFile>
#include <QSettings>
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

// The terminal writes its ini files itself and reads them with QSettings: every value must read
// back as it does from a file QSettings wrote, whichever way the text was made.
TEST(IniFileTest, ValuesReadBackAsFromAFileQSettingsWrote)
{
    struct Case
    {
        const char* what;
        QVariant value;
        bool madeInMemory; // text, numbers and truth values; the rest is left to QSettings
    };
    // Some texts put a special character right before one that could be taken for part of its
    // escape, such as NUL before "0" or é before "1fA": an escape that does not end where it
    // should would swallow the next character.
    const Case cases[] = {
        {"Chinese text", QStringLiteral("研究端.zip"), true},
        {"separators", QStringLiteral("a, b=c; d"), true},
        {"outer blanks", QStringLiteral("  both ends "), true},
        {"quotes and backslashes", QStringLiteral("say \"C:\\dir\\\""), true},
        {"control characters", QStringLiteral("line\nfeed\ttab") + QChar(0) + QStringLiteral("0"), true},
        {"hex digits after an escaped character", QStringLiteral("é1fA") + QChar(0x7f) + QStringLiteral("b"),
         true},
        {"empty text", QString(), true},
        {"numbers", 7, true},
        {"negative numbers", qlonglong(-3000000000LL), true},
        {"fractions", 0.25, true},
        {"truth values", true, true},
        {"text that reads as a type", QStringLiteral("@Variant(x)"), false},
        {"lists", QStringList{"a", "b c"}, false},
        {"bytes", QByteArray("\x01\xff"), false},
    };
    QTemporaryDir dir;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New names each time: QSettings keeps what it wrote or read of a file for the process.
        const QString ours = dir.filePath(QStringLiteral("ours-%1.ini").arg(++n));
        const QString theirs = dir.filePath(QStringLiteral("theirs-%1.ini").arg(n));
        utils::CIniFile ini(ours);
        ini.setValue("flush", "key", c.value);
        // QSettings keeps keys without a group in the ini section [General], so this value must
        // read back as plain "top", with no group in front.
        ini.setValue("General", "top", c.value);
        ASSERT_TRUE(ini.save());
        {
            // The block ends before the copy is made because QSettings writes pending changes when
            // it is destroyed; copied earlier, the file could be missing or incomplete.
            QSettings reference(theirs, QSettings::IniFormat);
            reference.setValue("flush/key", c.value);
            reference.setValue("top", c.value);
        }
        const QString theirsRead = theirs + ".read";
        ASSERT_TRUE(QFile::copy(theirs, theirsRead));
        const QSettings readOurs(ours, QSettings::IniFormat);
        const QSettings readTheirs(theirsRead, QSettings::IniFormat);
        for (const char* key : {"flush/key", "top"}) {
            EXPECT_EQ(readOurs.value(key), readTheirs.value(key)) << key;
            // Two QVariants of different types can compare equal after conversion, so the type is
            // compared as well.
            EXPECT_EQ(readOurs.value(key).userType(), readTheirs.value(key).userType()) << key;
        }
        QFile text(ours);
        ASSERT_TRUE(text.open(QIODevice::ReadOnly));
        // The quote after "key=" shows which way the text was made: the number 7 must stand as
        // key="7", while a list must not begin with a quote.
        EXPECT_EQ(text.readAll().contains("key=\""), c.madeInMemory);
    }
}

TEST(IniFileTest, EncryptedRoundTripWithAnOwnerOnlyKey)
{
    QTemporaryDir dir;
    // Neither "users" nor "trader01" exists yet, so the save has to create both folders.
    const QString path = dir.filePath("users/trader01/accountInfo.ini");
    {
        utils::Configuration ini(path, dir.path());
        ini.setValue("user", "autoRestart", 1);
        ASSERT_TRUE(ini.save());
    }
    // Written as a Configuration and read as a CEncryptedIni: the two must agree on the format
    // and, given the same data folder, on the key.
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
    // The mask drops the file type bits and leaves the permissions.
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
    // startProcess can return before the program has done its work, so the file is polled for.
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(dir.filePath(name)); }));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("injected")));
    EXPECT_FALSE(utils::startProcess(dir.filePath("no-such-program"), {}));
}

TEST(TextTest, TextIsEncodedAsGbk)
{
    // GBK takes two bytes for each of these characters, hence four in all.
    EXPECT_EQ(utils::toGbk(QStringLiteral("中文")), QByteArray("\xD6\xD0\xCE\xC4", 4));
}
