// The profile fixture: kept apart so that tests of the lower layers link without the services.

#include "support/Fixture.h"

#include "platform/services/Environment.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/Clock.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace casement::test {

void CasementTest::SetUp()
{
    m_dir = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(m_dir->isValid());
    TC::setDataRoot(m_dir->path());
    loadProfile("trader");
}

void CasementTest::loadProfile(const QString& profile)
{
    TC::CLoadError error;
    ASSERT_TRUE(TC::getUserConfig()->loadProfile(profile, &error)) << error.text().toStdString();
    QString notice;
    TC::getUserConfig()->loadState(m_dir->path(), &notice);
}

void CasementTest::loadEditedProfile(const QString& profile, const std::function<void(QJsonObject&)>& edit)
{
    QFile source(":/profiles/" + profile + ".json");
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QJsonObject root = QJsonDocument::fromJson(source.readAll()).object();
    edit(root);
    const QString path = QDir(m_dir->path()).filePath(profile + "-edited.json");
    QFile target(path);
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.write(QJsonDocument(root).toJson());
    target.close();
    loadProfile(path);
}

void CasementTest::TearDown()
{
    utils::CClock::reset();
    checkExpectedWarnings();
}

} // namespace casement::test
