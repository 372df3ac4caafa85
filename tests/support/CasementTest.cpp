// The profile fixture, and the reset after each test that makes one process serve many tests.

#include "support/Fixture.h"

#include "core/CPanelGroup.h"
#include "core/CUiManager.h"
#include "platform/dock/Dock.h"
#include "platform/panels/PanelQuoteAdaptor.h"
#include "platform/services/AssistCenter.h"
#include "platform/services/ClientServices.h"
#include "platform/services/ConditionParam.h"
#include "platform/services/DataCenter.h"
#include "platform/services/Environment.h"
#include "platform/services/ProxyClient.h"
#include "platform/services/QuoteClient.h"
#include "platform/services/Services.h"
#include "platform/services/TradeClient.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/Clock.h"
#include "platform/widgets/ParameterCell.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTimer>

namespace casement::test {

namespace {

// Ends what a test started, so that the next one meets the shell and its services as a
// fresh process would: the UI manager, every panel group, every window, and the services
// that keep records of what was asked of them.
void endShell()
{
    if (utils::CSingletonT<TC::CUiManager>::exists())
        TC::CUiManager::instance()->stop();
    const auto groups = TC::CPanelGroup::allGroups();
    for (const auto& [id, group] : groups)
        delete group;
    utils::CSingletonT<TC::CUiManager>::release();
    for (QWidget* window : QApplication::topLevelWidgets())
        window->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    utils::CSingletonT<TC::CTradeClient>::release();
    utils::CSingletonT<TC::CAssistCenter>::release();
    utils::CSingletonT<TC::CQuoteClient>::release();
    utils::CSingletonT<TC::QuoteSubClient>::release();
    utils::CSingletonT<GK::CDockWindowManager>::release();
    utils::CSingletonT<TC::CUpdateManager>::release();
    utils::CSingletonT<TC::CFutureHedgeManager>::release();
    utils::CSingletonT<ttservice::TraderCenter>::release();
    // What the main window installs for the panels, once per process.
    utils::CSingletonT<TC::CConditionParamFactory>::release();
    utils::CSingletonT<TC::CPanelQuoteAdaptor>::release();
    GK::CParameterCell::setDrawRectWhiteList({});
    TC::getProxyClient()->unlockDupLogin();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A shutdown asks the application to quit, and until its loop has run once every
    // modal dialog would return at once.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

} // namespace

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
    endShell();
    utils::CClock::reset();
    checkExpectedWarnings();
}

} // namespace casement::test
