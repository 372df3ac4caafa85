#pragma once
// Small in-process services that the shell calls: the shortcut manager, the
// hedge manager, the command-group tip manager and the asynchronous
// command-placement client.

#include "platform/data/Records.h"
#include "platform/utils/Export.h"
#include "platform/utils/Singleton.h"

#include <QKeySequence>
#include <QMap>
#include <QObject>
#include <QVariant>

#include <atomic>
#include <boost/signals2.hpp>
#include <functional>
#include <map>
#include <vector>

class QKeyEvent;
class QWidget;

namespace TC {

// Recognises the global key combinations anywhere in the terminal and reports
// them as numbered actions (group id, action, parameter).
class CASEMENT_PLATFORM_EXPORT CShortcutManager : public QObject
{
    Q_OBJECT
public:
    static CShortcutManager* instance();

    // The key of each action; the defaults are set at construction, the user's keys loaded over them.
    QKeySequence keyOf(int action) const { return m_keys.value(action); }
    // The key that brings a panel forward (panel key "odr" -> F6); empty when it has none.
    QKeySequence keyOfPanel(const QString& panelKey) const { return m_panelKeys.value(panelKey); }
    // The user's own keys: action number or panel key -> key text ("F2", "Ctrl+Tab"); an empty
    // text takes the key away, an action or panel not named keeps its default.
    void loadShortcut(const QVariantMap& keys);

    // Key events of a group window; true when one was an action's key.
    bool keyPressEvent(int groupId, int tradeType, QKeyEvent* event);
    bool keyReleaseEvent(int groupId, int tradeType, QKeyEvent* event);

    // The group a key was pressed for, and that group's trade type.
    struct SKeyOrigin
    {
        int groupId;
        int tradeType;
    };
    using OriginOf = std::function<SKeyOrigin(QWidget* window)>;
    // Recognises the keys in every window of the application (a floating window, the navigation
    // bar, a dialog), before the focused widget can take them: a table's or a tab widget's own
    // Ctrl+Tab included. `originOf` names the group of the window the key was pressed in.
    void watchApplication(OriginOf originOf);
    void stopWatching();
    bool isWatching() const { return bool(m_originOf); }
    // While disabled (the terminal is locked) no key reaches an action.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // The answer to sigGetAllPanelGroupID: group id -> its current trade type. A panel key
    // waiting for it then goes to its group (sigActivateWidget), if that group still exists.
    void onAllPanelGroupIDBack(std::map<int, int> ids, int requestId);
    std::map<int, int> lastGroupIds() const { return m_lastIds; }

    // Raised on the thread that recognised the key.
    boost::signals2::signal<void(int groupId, int action, int param)> globalShortcut;

Q_SIGNALS:
    // A panel's key was pressed: which groups are there now? Answered by onAllPanelGroupIDBack.
    void sigGetAllPanelGroupID(int requestId);
    // Bring the panel of `key` forward in the group, opening it when no dock area holds it.
    void sigActivateWidget(int groupId, QString key);
    void sigAllPanelGroupIDBack(int requestId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CShortcutManager();
    friend class utils::CSingletonT<CShortcutManager>;
    struct PendingPanel
    {
        int groupId;
        QString key;
    };
    QMap<int, QKeySequence> m_keys;
    QMap<QString, QKeySequence> m_panelKeys;
    std::map<int, PendingPanel> m_pending; // by request number
    int m_lastRequest = 0;
    std::map<int, int> m_lastIds;
    std::atomic<bool> m_enabled{true}; // read on the thread that recognises keys
    OriginOf m_originOf;
};

// Futures hedge parameter pairs.
class CASEMENT_PLATFORM_EXPORT CFutureHedgeManager : public QObject
{
    Q_OBJECT
public:
    static CFutureHedgeManager* instance();
    // Adds a pair (the quotes panel's hedge option); a pair of the same two legs is replaced.
    void addParamPair(const ttservice::CFutureHedgeParamPair& pair, bool notify);
    // The current pairs: those the user kept ("futureHedgePairs" of the user state) and
    // those added since.
    QList<ttservice::CFutureHedgeParamPair> getParamPairs() const;

    static QVariantList toVariant(const QList<ttservice::CFutureHedgeParamPair>& pairs);
    static QList<ttservice::CFutureHedgeParamPair> fromVariant(const QVariant& value);

Q_SIGNALS:
    void sigUpdateHedgeParamPair(ttservice::CFutureHedgeParamPair pair);

private:
    void ensureLoaded() const;
    mutable QList<ttservice::CFutureHedgeParamPair> m_pairs;
    mutable bool m_loaded = false;
};

// Tips of command groups, shown by the command panels.
class CASEMENT_PLATFORM_EXPORT CCommandGroupTipManager : public QObject
{
    Q_OBJECT
public:
    static CCommandGroupTipManager* instance();
    // Subscribes the manager to the trade client's pushes of command-group tips; before it,
    // a push reaches no one. A second call subscribes nothing more.
    void init();
    bool initialised() const { return m_pushes.connected(); }

Q_SIGNALS:
    // A tip the user should see at once (raised on the trade client's thread).
    void sigShowSystemTips(QString title, QString text);

private:
    boost::signals2::scoped_connection m_pushes;
};

// Places commands without waiting for the answer; with no trading back end the
// request is written to the log.
class CASEMENT_PLATFORM_EXPORT CAyncInteractiveOrderClient
{
public:
    int placeCommands(const std::vector<ttservice::COrderCommandPtr>& commands);
};

} // namespace TC
