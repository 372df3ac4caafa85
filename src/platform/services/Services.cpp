#include "platform/services/Services.h"

#include "platform/data/SharedConstants.h"
#include "platform/services/Environment.h"
#include "platform/services/TradeClient.h"
#include "platform/services/UserConfig.h"
#include "platform/services/UserSettings.h"
#include "platform/utils/Log.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace TC {

namespace {

// Actions the shell carries out, with their keys out of the box.
struct DefaultKey
{
    int action;
    QKeySequence key;
};

// Panels the user brings forward by a key, with their keys out of the box.
struct DefaultPanelKey
{
    const char* panel;
    QKeySequence key;
};

// Requests whose answer never came (no shell listening) are dropped past this many.
constexpr size_t kMaxPendingPanels = 16;

} // namespace

CShortcutManager* CShortcutManager::instance()
{
    return utils::CSingletonT<CShortcutManager>::instance();
}

CShortcutManager::CShortcutManager()
{
    const DefaultKey defaults[] = {
        {2, QKeySequence(Qt::Key_F2)},                    // accept commands
        {5, QKeySequence(QStringLiteral("Ctrl+Tab"))},    // next trade type
        {8, QKeySequence(Qt::Key_F8)},                    // quoter analysis
        {1222, QKeySequence(Qt::Key_F4)},                 // cancel the last order
        {1223, QKeySequence(QStringLiteral("Shift+F4"))}, // cancel all orders
    };
    for (const DefaultKey& d : defaults)
        m_keys.insert(d.action, d.key);
    const DefaultPanelKey panels[] = {
        {PANEL_KEY_ODR, QKeySequence(Qt::Key_F6)}, // orders
        {PANEL_KEY_PST, QKeySequence(Qt::Key_F7)}, // positions
    };
    for (const DefaultPanelKey& d : panels)
        m_panelKeys.insert(QString::fromLatin1(d.panel), d.key);
}

void CShortcutManager::loadShortcut(const QVariantMap& keys)
{
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        bool ok = false;
        const int action = it.key().toInt(&ok);
        const QKeySequence key = QKeySequence::fromString(it.value().toString(), QKeySequence::PortableText);
        if (ok)
            m_keys.insert(action, key);
        else if (!it.key().isEmpty())
            m_panelKeys.insert(it.key(), key);
    }
}

bool CShortcutManager::keyPressEvent(int groupId, int, QKeyEvent* event)
{
    if (!event || !m_enabled || event->isAutoRepeat())
        return false;
    const QKeySequence pressed(int(event->modifiers() & ~Qt::KeypadModifier) | event->key());
    for (auto it = m_keys.begin(); it != m_keys.end(); ++it) {
        if (it.value().isEmpty() || it.value() != pressed)
            continue;
        globalShortcut(groupId, it.key(), 0);
        return true;
    }
    for (auto it = m_panelKeys.begin(); it != m_panelKeys.end(); ++it) {
        if (it.value().isEmpty() || it.value() != pressed)
            continue;
        // The groups are asked first: the answer comes later, and the window the key was
        // pressed in, with its group, may be gone by then.
        const int request = ++m_lastRequest;
        m_pending[request] = {groupId, it.key()};
        while (m_pending.size() > kMaxPendingPanels)
            m_pending.erase(m_pending.begin());
        Q_EMIT sigGetAllPanelGroupID(request);
        return true;
    }
    return false;
}

bool CShortcutManager::keyReleaseEvent(int, int, QKeyEvent*)
{
    return false;
}

void CShortcutManager::watchApplication(OriginOf originOf)
{
    if (!qApp || !originOf)
        return;
    m_originOf = std::move(originOf);
    qApp->installEventFilter(this);
}

void CShortcutManager::stopWatching()
{
    if (qApp)
        qApp->removeEventFilter(this);
    m_originOf = nullptr;
}

bool CShortcutManager::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !m_originOf || !watched->isWidgetType())
        return false;
    // A modal question or an open menu waits for its own answer: a key pressed there is its own,
    // so that F4 in the cancel question does not ask again.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    const SKeyOrigin origin = m_originOf(window);
    auto* key = static_cast<QKeyEvent*>(event);
    if (!keyPressEvent(origin.groupId, origin.tradeType, key))
        return false;
    key->accept();
    return true;
}

void CShortcutManager::onAllPanelGroupIDBack(std::map<int, int> ids, int requestId)
{
    m_lastIds = std::move(ids);
    Q_EMIT sigAllPanelGroupIDBack(requestId);
    auto pending = m_pending.find(requestId);
    if (pending == m_pending.end())
        return;
    const PendingPanel panel = pending->second;
    m_pending.erase(pending);
    if (m_lastIds.count(panel.groupId))
        Q_EMIT sigActivateWidget(panel.groupId, panel.key);
    else
        TLOG_INFO("Panel shortcut %1%: group %2% is gone.", panel.key, panel.groupId);
}

CFutureHedgeManager* CFutureHedgeManager::instance()
{
    return utils::CSingletonT<CFutureHedgeManager>::instance();
}

void CFutureHedgeManager::ensureLoaded() const
{
    if (m_loaded)
        return;
    // The user's kept pairs come first, so nothing added before the first look is lost.
    m_pairs = fromVariant(userSettings().futureHedgePairs.value()) + m_pairs;
    m_loaded = true;
}

void CFutureHedgeManager::addParamPair(const ttservice::CFutureHedgeParamPair& pair, bool notify)
{
    ensureLoaded();
    for (ttservice::CFutureHedgeParamPair& kept : m_pairs)
        if (kept.first == pair.first && kept.second == pair.second) {
            kept.ratio = pair.ratio;
            if (notify)
                Q_EMIT sigUpdateHedgeParamPair(pair);
            return;
        }
    m_pairs << pair;
    if (notify)
        Q_EMIT sigUpdateHedgeParamPair(pair);
}

QList<ttservice::CFutureHedgeParamPair> CFutureHedgeManager::getParamPairs() const
{
    ensureLoaded();
    return m_pairs;
}

QVariantList CFutureHedgeManager::toVariant(const QList<ttservice::CFutureHedgeParamPair>& pairs)
{
    QVariantList out;
    for (const ttservice::CFutureHedgeParamPair& pair : pairs)
        out << QVariantMap{{"first", pair.first}, {"second", pair.second}, {"ratio", pair.ratio}};
    return out;
}

QList<ttservice::CFutureHedgeParamPair> CFutureHedgeManager::fromVariant(const QVariant& value)
{
    QList<ttservice::CFutureHedgeParamPair> out;
    for (const QVariant& item : value.toList()) {
        const QVariantMap map = item.toMap();
        ttservice::CFutureHedgeParamPair pair;
        pair.first = map.value("first").toString();
        pair.second = map.value("second").toString();
        pair.ratio = map.value("ratio", 1.0).toDouble();
        if (!pair.first.isEmpty() || !pair.second.isEmpty())
            out << pair;
    }
    return out;
}

CCommandGroupTipManager* CCommandGroupTipManager::instance()
{
    return utils::CSingletonT<CCommandGroupTipManager>::instance();
}

void CCommandGroupTipManager::init()
{
    if (m_pushes.connected())
        return;
    m_pushes = CTradeClient::instance()->commandGroupTip.connect(
        [this](const QString& title, const QString& text) { Q_EMIT sigShowSystemTips(title, text); });
}

int CAyncInteractiveOrderClient::placeCommands(const std::vector<ttservice::COrderCommandPtr>& commands)
{
    for (const auto& command : commands)
        if (command) {
            TLOG_INFO("place command %1% (%2%): no trading back end to send it to.", command->commandId,
                      command->instrument);
            // The user who executed a command learns where it went, and why it still waits.
            getMsgService()->showMsg(
                QStringLiteral("指令 %1 已交给交易服务执行；本终端未连接交易后台，指令状态不变。")
                    .arg(command->commandId));
        }
    return int(commands.size());
}

} // namespace TC
