/*
 * Answers questions about updates, algorithm rights and quote servers by reading the user
 * settings' profile values at the moment of the call, so nothing read here is cached between
 * calls. What is kept in memory is small: the update manager's two counters, the service client's
 * running flag and the list of editor windows. The update hint travels by signal: whoever emits it
 * makes the manager read the waiting version and pass a text on to the message service. Each
 * instance() hands out one shared object.
 */
#include "platform/services/ClientServices.h"

#include "platform/services/Environment.h"
#include "platform/services/QuoteClient.h"
#include "platform/services/UserConfig.h"
#include "platform/services/UserSettings.h"
#include "platform/utils/Log.h"

#include <QWidget>

namespace TC {

namespace {

// Anything but a map, an unset setting included, gives an empty result. A status that is not a
// number becomes 0, so the server key stays in the map.
std::map<QString, int> serverMap(const QVariant& value)
{
    std::map<QString, int> out;
    const QVariantMap map = value.toMap();
    for (auto it = map.begin(); it != map.end(); ++it)
        out[it.key()] = it.value().toInt();
    return out;
}

} // namespace

// --- Update manager -------------------------------------------------------------------

CUpdateManager* CUpdateManager::instance()
{
    return utils::CSingletonT<CUpdateManager>::instance();
}

CUpdateManager::CUpdateManager()
{
    // Callers emit the signal and need not know showHint(), which is private. An emission from
    // another thread is queued to the manager's own thread.
    connect(this, &CUpdateManager::sigShowUpdateInfoHint, this, &CUpdateManager::showHint);
}

QVariantMap CUpdateManager::settings() const
{
    // Without an entry the map is empty, and the getters built on it then answer false, false and
    // "".
    return userSettings().update.fromProfile().toMap();
}

bool CUpdateManager::isForceUpdate() const
{
    return settings().value("force", false).toBool();
}

bool CUpdateManager::isNeedUpdate() const
{
    return settings().value("need", false).toBool();
}

QString CUpdateManager::pendingVersion() const
{
    return settings().value("version").toString();
}

void CUpdateManager::showHint()
{
    ++m_hints;
    const QString version = pendingVersion();
    const QString text = version.isEmpty()
                             ? QStringLiteral("发现新版本，退出客户端时将自动更新。")
                             : QStringLiteral("发现新版本 %1，退出客户端时将自动更新。").arg(version);
    Q_EMIT getMsgService()->sigPopInfo(MSG_TYPE_SYSTEM, QStringLiteral("版本更新"), text, 1);
}

void CUpdateManager::doUpdate()
{
    // Counted before the check, so updateRuns() also includes the calls that find nothing pending.
    ++m_runs;
    // Either flag is enough: a forced update runs even when "need" is false.
    if (!isNeedUpdate() && !isForceUpdate()) {
        TLOG_INFO("Update: nothing pending.");
        return;
    }
    TLOG_INFO("Update: version %1% pending; no update server to download it from.", pendingVersion());
}

// --- Algorithm helper -----------------------------------------------------------------------

CAlgoParamDataHelper* CAlgoParamDataHelper::getAlgoDataHelper()
{
    return utils::CSingletonT<CAlgoParamDataHelper>::instance();
}

bool CAlgoParamDataHelper::except() const
{
    return userSettings().algoRightsFailed.fromProfile().toBool();
}

CClientInitDataHelper* CClientInitDataHelper::getDataHelper()
{
    return utils::CSingletonT<CClientInitDataHelper>::instance();
}

void CClientInitDataHelper::subscribeMainQuote()
{
    CQuoteClient::instance()->subscribeMainQuote();
}

// --- Formula editors ------------------------------------------------------------------

CServiceClient* CServiceClient::instance()
{
    return utils::CSingletonT<CServiceClient>::instance();
}

void CServiceClient::stop()
{
    TLOG_INFO("QUIT : service client stop.");
    // Nothing in this class sets the flag back, so a stopped client stays stopped for the rest of
    // the run.
    m_running = false;
}

CFormulaEditorManager* CFormulaEditorManager::instance()
{
    return utils::CSingletonT<CFormulaEditorManager>::instance();
}

void CFormulaEditorManager::registerWindow(QWidget* window)
{
    // Null and repeated registrations are ignored, so a window may register more than once. The
    // list does not own the windows; the entry of a destroyed one turns null and stays until
    // closeAllWindows().
    if (window && !m_windows.contains(window))
        m_windows << window;
}

void CFormulaEditorManager::closeAllWindows()
{
    // A window may unregister or free others while it closes: walk a copy.
    const QList<QPointer<QWidget>> windows = m_windows;
    // Emptied before the first close, so that a window registered while the others close is kept
    // for the next call.
    m_windows.clear();
    for (const QPointer<QWidget>& window : windows)
        if (window)
            window->close();
    TLOG_INFO("Formula editors: %1% closed.", windows.size());
}

// --- Quote-server configuration -------------------------------------------------------

CQuoterServersParam CQuotersConfig::getConfig()
{
    const QVariantMap servers = userSettings().quoteServers.fromProfile().toMap();
    CQuoterServersParam param;
    // The level has two sources. With 2 in the quote-server file and 1 in the profile the result
    // is 2; without the file's key it is 1, and with neither it is 0.
    param.firstServers = serverMap(servers.value("first"));
    param.secondServers = serverMap(servers.value("second"));
    // The level chosen on the settings page is kept in the quote-server file.
    param.wholeQuoteLevel =
        getQuotersConfig()->value("wholeQuoteLevel", servers.value("wholeQuoteLevel", 0)).toInt();
    param.popSelectOnDisconnect = servers.value("popSelectOnDisconnect", false).toBool();
    return param;
}

} // namespace TC
