#pragma once
// The interface of every business panel, as the shell drives it.

#include "platform/data/Records.h"
#include "platform/data/TradeTypes.h"
#include "platform/dock/DockableWidget.h"
#include "platform/utils/Export.h"

#include <QFlags>
#include <QList>
#include <QSize>
#include <QStringList>
#include <QVector>

#include <functional>
#include <string>

namespace GK {
class CLayoutPage;
}

namespace TC {

// Refresh flags of the common tick; the panel decides what each refreshes.
enum ETimerUpdateFlag
{
    TIMER_UPDATE_EVERY_2S = 1,
    TIMER_UPDATE_EVERY_250MS = 2,
    TIMER_UPDATE_CONFIGURED_A = 4,
    TIMER_UPDATE_CONFIGURED_B = 8,
    TIMER_UPDATE_EVERY_5S = 16,
    TIMER_UPDATE_EVERY_30MIN = 32,
};
Q_DECLARE_FLAGS(ETimerUpdateFlags, ETimerUpdateFlag)

class ITradeDockableWidget;

// What the catalogue knows of a panel key.
struct CDockWidgetInfo
{
    QString key;
    QString title;
    int tradeTypes = 0;
    bool copiable = true;
};

// Lets a panel ask a group for a copy of itself (implemented by the shell).
class ICopyDelegate
{
public:
    virtual ITradeDockableWidget* acquireWidget(int groupID, const GK::CLayoutPage* page,
                                                ttservice::EVroTraderType type) = 0;

protected:
    ~ICopyDelegate() = default;
};

// One entry of a panel's context menu: what the user reads, what it asks of the group, and
// whether it applies now (null: always).
struct CPanelAction
{
    QString text;
    std::function<void()> run;
    std::function<bool()> applies;
};

class CASEMENT_PLATFORM_EXPORT ITradeDockableWidget : public GK::IDockableWidget
{
    Q_OBJECT
public:
    ITradeDockableWidget(const QString& key, int widgetId, int tradeType, QWidget* parent = nullptr);
    ~ITradeDockableWidget() override;

    // Hands the panel one logged-in account.
    virtual void requestAccount(const ttservice::CAccountInfo& account);
    virtual void loadAccountGroupSettings() {}
    virtual void refreshAccounts();
    virtual void clear();
    virtual void onTimer(QFlags<TC::ETimerUpdateFlag> flags);
    virtual void prepareActive() {}
    virtual void setTradeType(int type);
    virtual void adjustTableWidth() {}
    virtual void moneyUnitChange() {}
    virtual void emptyStringChange() {}
    // Shows the panel's running state for a value: the tree's trade type, or a node (8002); 0 shows all.
    virtual void showRunningStatus(int) {}
    virtual void tradeVolumeSettingModify(int, int) {}
    virtual void ignoreCurAccouunts();
    virtual void ignoreAccount(const std::string& accountKey);
    virtual QSize getDefaultSize() const { return QSize(); }
    virtual void setUIType(int) {}

    void acquire() override;
    void release() override;
    int getTradeType() const override { return m_tradeType; }

    bool isAcquired() const { return isAcquiredByDock(); }
    bool allowedInTradeType(int type) const;
    bool hasAuthTradeType() const;
    int tradeType() const { return m_tradeType; }
    void setTemporary(bool on) { m_temporary = on; }
    bool isTemporary() const { return m_temporary; }
    // A pending release is delivered by testDoPendRelease() unless the panel was acquired again.
    void pendRelease() { m_pendRelease = true; }
    void testDoPendRelease();
    // Closes the panel: out of the dock area that shows it, and released.
    void deliverRelease();
    void setCopyDelegate(TC::ICopyDelegate* delegate) { m_copyDelegate = delegate; }
    TC::ICopyDelegate* copyDelegate() const { return m_copyDelegate; }

    // Destruction notification: subscribers are called with the panel, from its destructor.
    using DestructHandler = std::function<void(ITradeDockableWidget*)>;
    int subscribeDestruct(DestructHandler handler);
    void unsubscribeDestruct(int id);

    // The accounts handed to the panel, in order.
    const QList<ttservice::CAccountInfo>& accounts() const { return m_accounts; }
    // How often onTimer reached the panel, and the flags of the last tick.
    int timerCount() const { return m_timerCount; }
    QFlags<TC::ETimerUpdateFlag> lastTimerFlags() const { return m_lastFlags; }

    static bool allowInTradeType(const QString& key, int type);
    static bool isCopiable(const QString& key);
    // The catalogue's information on a key; false when the catalogue has no such key (a composite key
    // such as "opt|8" is none).
    static bool getDockWidgetInfo(const QString& key, TC::CDockWidgetInfo& info);
    static bool hasAuthTradeType(const QString& key, int type);

    // The texts of the context-menu entries that apply now, in order: the panel's own, then the
    // copy (copiable panels) and the settings entry.
    QStringList actionTexts() const;
    // Runs the entry of that text when it applies now; false otherwise.
    bool runAction(const QString& text);

Q_SIGNALS:
    // The accounts of the panel changed.
    void sigAccountsChanged();
    // Asks the group to open the settings dialog at a page.
    void sig_showSettingPage(int page);
    void sig_showSettingPageWithParam(int page, QString param);
    void sig_showSettingPageWithSubPage(int page, int subPage, QString param);

protected:
    virtual void onAccountsChanged() {}
    void addActions(const QVector<CPanelAction>& actions);
    // The settings entry (by default the refresh page of the settings).
    void setSettingsAction(CPanelAction action) { m_settings = std::move(action); }
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QVector<CPanelAction> applicableActions() const;
    // Asks the copy delegate for another copy of this panel in its group and floats it beside.
    void askForCopy();

    QVector<CPanelAction> m_actions;
    CPanelAction m_settings;
    int m_tradeType;
    bool m_temporary = false;
    bool m_pendRelease = false;
    TC::ICopyDelegate* m_copyDelegate = nullptr;
    QList<ttservice::CAccountInfo> m_accounts;
    int m_timerCount = 0;
    QFlags<TC::ETimerUpdateFlag> m_lastFlags;
    std::map<int, DestructHandler> m_destructHandlers;
    int m_nextHandler = 1;
};

// The title of a panel key in a trade type (the catalogue's title).
CASEMENT_PLATFORM_EXPORT QString getTitle(const QString& key, int type);
// The name of the order-entry panel of a trade type.
CASEMENT_PLATFORM_EXPORT QString getOptPanelName(int type);

} // namespace TC

Q_DECLARE_OPERATORS_FOR_FLAGS(TC::ETimerUpdateFlags)
Q_DECLARE_METATYPE(QFlags<TC::ETimerUpdateFlag>)
