// The table of the user's settings: the code reads every setting through it, every row is
// documented for whoever writes a profile, and the profile's and the state's checks both
// take their rules from it.

#include "support/Fixture.h"

#include "platform/services/UserConfig.h"
#include "platform/services/UserSettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

using casement::test::CasementTest;
using casement::test::sourcePath;

namespace {

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void writeJson(const QString& path, const QJsonObject& root)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(root).toJson());
}

// A value the setting's rule refuses, if there is one.
QJsonValue refusedValue(const TC::CSettingBase& setting)
{
    for (const QJsonValue& candidate :
         {QJsonValue(true), QJsonValue("x"), QJsonValue(1.5), QJsonValue(QJsonArray{}), QJsonValue(-1e300)})
        if (!setting.rule().check(candidate, setting.key(), nullptr))
            return candidate;
    return QJsonValue::Undefined;
}

} // namespace

class UserSettingsTest : public CasementTest
{};

// A read by name outside the table's own files would have a key, a default or a rule of
// its own: every read and write goes through a row instead.
TEST_F(UserSettingsTest, TheCodeReadsAndWritesEverySettingThroughTheTable)
{
    // A call of the stored map with an argument, but for its definitions.
    static const QRegularExpression byName(
        QStringLiteral("(?<![\\w:])(setting|setSetting|profileValue)\\s*\\(\\s*(?!const\\b)[^)\\s]"));
    const QStringList own = {"platform/services/UserSettings.cpp"};
    const QDir src(sourcePath("src"));
    QStringList byNameReads;
    int files = 0;
    QDirIterator it(src.path(), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        ++files;
        if (own.contains(src.relativeFilePath(path)))
            continue;
        const QStringList lines = readText(path).split('\n');
        for (int i = 0; i < lines.size(); ++i)
            if (byNameReads.size() < 20 && byName.match(lines[i]).hasMatch())
                byNameReads
                    << QStringLiteral("%1:%2: %3").arg(src.relativeFilePath(path)).arg(i + 1).arg(lines[i]);
    }
    EXPECT_GT(files, 100) << "the sources were not found";
    EXPECT_TRUE(byNameReads.isEmpty()) << byNameReads.join('\n').toStdString();
}

TEST_F(UserSettingsTest, EveryRowIsDocumentedWithItsKey)
{
    const QString docs = readText(sourcePath("docs/profiles.md"));
    ASSERT_FALSE(docs.isEmpty());
    QStringList keys;
    for (const TC::CSettingBase* setting : TC::userSettings().all()) {
        // A family's name stands as <name> in the text.
        const QString pattern = QRegularExpression::escape(setting->key()).replace("%1", "<[^>`]+>");
        if (!QRegularExpression(QStringLiteral("`%1`").arg(pattern)).match(docs).hasMatch())
            keys << setting->key();
    }
    EXPECT_TRUE(keys.isEmpty()) << "not in docs/profiles.md: " << keys.join(", ").toStdString();
    EXPECT_GT(TC::userSettings().all().size(), 40);
}

// Each row's rule is the one the profile's check and the state's check apply: a profile that
// breaks it does not load, and a state that breaks it loses the field, for the user's own
// settings only. What the terminal keeps in the state for itself is read back as written.
TEST_F(UserSettingsTest, TheProfileAndTheStateCheckEachSettingByItsRow)
{
    TC::CUserConfig* config = TC::getUserConfig();
    QFile source(":/profiles/trader.json");
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QJsonObject profile = QJsonDocument::fromJson(source.readAll()).object();
    int checked = 0;
    for (const TC::CSettingBase* setting : TC::userSettings().all()) {
        if (setting->isFamily())
            continue;
        SCOPED_TRACE(setting->key().toStdString());
        const QJsonValue bad = refusedValue(*setting);
        if (setting->kind() == TC::ESettingKind::STATE) {
            EXPECT_TRUE(bad.isUndefined()) << "the terminal's own entries have no rule";
            continue;
        }
        ASSERT_FALSE(bad.isUndefined()) << "a setting the user or the profile gives has a rule";
        ++checked;

        QJsonObject broken = profile;
        QJsonObject settings = broken["settings"].toObject();
        settings[setting->key()] = bad;
        broken["settings"] = settings;
        const QString path = QDir(dataDir()).filePath("broken.json");
        writeJson(path, broken);
        TC::CLoadError error;
        EXPECT_FALSE(config->loadProfile(path, &error));
        EXPECT_TRUE(error.field.startsWith("settings." + setting->key())) << error.text().toStdString();

        ASSERT_TRUE(config->loadProfile("trader", nullptr));
        writeJson(QDir(dataDir()).filePath(QStringLiteral("users/%1/state.json").arg(config->getUserName())),
                  QJsonObject{{"version", 1},
                              {"user", config->getUserName()},
                              {"settings", QJsonObject{{setting->key(), bad}}}});
        QString notice;
        config->loadState(dataDir(), &notice);
        const bool dropped = notice.contains("settings." + setting->key());
        EXPECT_EQ(dropped, setting->kind() == TC::ESettingKind::USER) << notice.toStdString();
        EXPECT_EQ(QJsonValue::fromVariant(config->setting(setting->key())) == bad, !dropped);
    }
    EXPECT_GT(checked, 30);
}
