#include "platform/services/Services.h"

#include "platform/utils/Log.h"

#include <QKeyEvent>

namespace TC {

namespace {

// Actions the shell carries out, with their keys out of the box.
struct DefaultKey
{
    int action;
    QKeySequence key;
};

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
}

void CShortcutManager::setKey(int action, const QKeySequence& key)
{
    m_keys.insert(action, key);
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
    return false;
}

bool CShortcutManager::keyReleaseEvent(int, int, QKeyEvent*)
{
    return false;
}

void CShortcutManager::onAllPanelGroupIDBack(std::map<int, int> ids, int requestId)
{
    m_lastIds = std::move(ids);
    Q_EMIT sigAllPanelGroupIDBack(requestId);
}

CFutureHedgeManager* CFutureHedgeManager::instance()
{
    return utils::CSingletonT<CFutureHedgeManager>::instance();
}

void CFutureHedgeManager::updatePair(const ttservice::CFutureHedgeParamPair& pair)
{
    m_pairs << pair;
    Q_EMIT sigUpdateHedgeParamPair(pair);
}

CCommandGroupTipManager* CCommandGroupTipManager::instance()
{
    return utils::CSingletonT<CCommandGroupTipManager>::instance();
}

void CCommandGroupTipManager::init()
{
    m_initialised = true;
}

int CAyncInteractiveOrderClient::placeCommands(const std::vector<ttservice::COrderCommandPtr>& commands)
{
    for (const auto& command : commands)
        if (command)
            TLOG_INFO("place command %1% (%2%): no trading back end to send it to.", command->commandId,
                      command->instrument);
    m_placed += int(commands.size());
    return int(commands.size());
}

} // namespace TC
