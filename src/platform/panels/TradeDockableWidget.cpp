/*
 * Keeps what business panels share: accounts, trade type, context-menu actions, a pending release
 * and destruction subscribers. An account change updates m_accounts, then calls the
 * onAccountsChanged hook, then emits sigAccountsChanged, so a subclass is up to date before
 * outside listeners hear of it. The menu, actionTexts and runAction all take their entries from
 * applicableActions, which filters them afresh on each call. The static functions near the end
 * answer questions about panel keys from the catalogue, without needing a panel.
 */
#include "platform/panels/TradeDockableWidget.h"

#include "platform/data/CompositeKey.h"
#include "platform/data/SettingPages.h"
#include "platform/data/SharedConstants.h"
#include "platform/dock/Dock.h"
#include "platform/dock/DockDrag.h"
#include "platform/dock/LayoutTree.h"
#include "platform/panels/TablePanel.h"
#include "platform/services/UserConfig.h"
#include "platform/widgets/NavWidgets.h"

#include <QContextMenuEvent>

namespace TC {

ITradeDockableWidget::ITradeDockableWidget(const QString& key, int widgetId, int tradeType, QWidget* parent)
    : GK::IDockableWidget(key, widgetId, parent), m_tradeType(tradeType)
{
    setDockTradeType(tradeType);
    // Registered once per process, by the first panel built, so that queued signals can carry the
    // flags type.
    static const bool registered = [] {
        qRegisterMetaType<QFlags<TC::ETimerUpdateFlag>>("QFlags<TC::ETimerUpdateFlag>");
        return true;
    }();
    Q_UNUSED(registered);
    m_settings = {QStringLiteral("刷新设置…"),
                  [this] { Q_EMIT sig_showSettingPage(ID_SETTING_NAVI_TRADE_REFRESH); }, nullptr};
}

ITradeDockableWidget::~ITradeDockableWidget()
{
    // Handlers may unsubscribe while they run: walk a copy.
    const auto handlers = m_destructHandlers;
    // Handlers run in order of subscription, as the map is sorted by rising id. The subclass part
    // of the panel is already destroyed here, so a handler may use the pointer only as an
    // ITradeDockableWidget.
    for (const auto& [id, handler] : handlers)
        handler(this);
}

void ITradeDockableWidget::requestAccount(const ttservice::CAccountInfo& account)
{
    // An account whose key is already held changes nothing and notifies nobody; the first copy
    // stays.
    for (const ttservice::CAccountInfo& a : m_accounts)
        if (a.getKey() == account.getKey())
            return;
    m_accounts << account;
    onAccountsChanged();
    Q_EMIT sigAccountsChanged();
}

void ITradeDockableWidget::refreshAccounts()
{
    onAccountsChanged();
    Q_EMIT sigAccountsChanged();
}

void ITradeDockableWidget::clear()
{
    if (m_accounts.isEmpty())
        return;
    m_accounts.clear();
    onAccountsChanged();
    Q_EMIT sigAccountsChanged();
}

void ITradeDockableWidget::onTimer(QFlags<TC::ETimerUpdateFlag> flags)
{
    ++m_timerCount;
    m_lastFlags = flags;
}

void ITradeDockableWidget::setTradeType(int type)
{
    m_tradeType = type;
    setDockTradeType(type);
}

void ITradeDockableWidget::ignoreCurAccouunts()
{
    clear();
}

void ITradeDockableWidget::ignoreAccount(const std::string& accountKey)
{
    for (int i = 0; i < m_accounts.size(); ++i) {
        // requestAccount keeps keys unique, so the first hit is the sole one, and returning at
        // once avoids walking on with shifted indexes.
        if (m_accounts[i].getKey() == accountKey) {
            m_accounts.removeAt(i);
            onAccountsChanged();
            Q_EMIT sigAccountsChanged();
            return;
        }
    }
}

void ITradeDockableWidget::acquire()
{
    // Taking the panel again cancels a release that was marked but not yet carried out.
    m_pendRelease = false;
    GK::IDockableWidget::acquire();
}

void ITradeDockableWidget::release()
{
    // Dropping the mark keeps a later testDoPendRelease from releasing a second time.
    m_pendRelease = false;
    GK::IDockableWidget::release();
}

bool ITradeDockableWidget::allowedInTradeType(int type) const
{
    // The key the panel was made for: a re-keyed panel ("opt|8", "fopt") stays what it is.
    return allowInTradeType(panelKey(), type);
}

bool ITradeDockableWidget::hasAuthTradeType() const
{
    // A panel of another trade type inside a view ("opt|8") needs the right of that type.
    const std::optional<CCompositeKey> composite = CCompositeKey::parse(id());
    // For the id "opt|8" type 8 is tested, whatever m_tradeType holds; an id that is not composite
    // uses m_tradeType.
    const int type = composite ? int(composite->tradeType()) : m_tradeType;
    return allowInTradeType(panelKey(), type) && TC::hasTradeTypeAuth(type);
}

void ITradeDockableWidget::testDoPendRelease()
{
    // The trees are being taken down: the mark is enough, no tab needs closing.
    if (m_pendRelease)
        release();
}

void ITradeDockableWidget::deliverRelease()
{
    // The panel leaves the tab holder that shows it before it is free for reuse: the next
    // acquisition of its key takes it, and a holder that kept it would keep a tab for a page
    // that now lives elsewhere.
    QWidget* stack = parentWidget();
    // A docked panel sits in a stack whose parent is the holder; without that chain only the
    // release at the end happens.
    auto* holder = qobject_cast<GK::CDockWidget*>(stack ? stack->parentWidget() : nullptr);
    if (holder && holder->getDockableWidgets().contains(this)) {
        holder->takeDockableWidget(this);
        GK::CDockWindowManager::instance()->removeWidgetNo(panelGroupID(), getTradeType(), id(), widgetID());
        GK::CDockDrag::pruneIfEmpty(holder);
    }
    release();
}

void ITradeDockableWidget::addActions(const QVector<CPanelAction>& actions)
{
    m_actions += actions;
}

QVector<CPanelAction> ITradeDockableWidget::applicableActions() const
{
    QVector<CPanelAction> all = m_actions;
    // The copy entry is offered only when a delegate is set, which askForCopy relies on.
    all << CPanelAction{QStringLiteral("复制到新窗口"),
                        [this] { const_cast<ITradeDockableWidget*>(this)->askForCopy(); },
                        [this] { return copiable() && m_copyDelegate; }};
    all << m_settings;
    QVector<CPanelAction> now;
    for (const CPanelAction& action : all)
        if (action.run && (!action.applies || action.applies()))
            now << action;
    return now;
}

QStringList ITradeDockableWidget::actionTexts() const
{
    QStringList texts;
    for (const CPanelAction& action : applicableActions())
        texts << action.text;
    return texts;
}

// The entries are filtered again here, so one that stopped applying since actionTexts gives false.
// With equal texts the first one runs.
bool ITradeDockableWidget::runAction(const QString& text)
{
    for (const CPanelAction& action : applicableActions())
        if (action.text == text) {
            action.run();
            return true;
        }
    return false;
}

void ITradeDockableWidget::contextMenuEvent(QContextMenuEvent* event)
{
    const QVector<CPanelAction> actions = applicableActions();
    if (actions.isEmpty())
        return;
    event->accept();
    auto* menu = new GK::CMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // An entry runs once the menu has closed: it may take the panel elsewhere.
    for (const CPanelAction& action : actions)
        connect(menu->addAction(action.text), &QAction::triggered, this, action.run, Qt::QueuedConnection);
    menu->popup(event->globalPos());
}

void ITradeDockableWidget::askForCopy()
{
    GK::CLayoutPage page;
    page.panelId = id();
    page.param = param();
    page.pairId = QStringLiteral("0");
    ITradeDockableWidget* copy =
        m_copyDelegate->acquireWidget(panelGroupID(), &page, ttservice::EVroTraderType(getTradeType()));
    if (!copy || copy == this)
        return;
    // The copy shows what this panel shows: the same accounts.
    for (const ttservice::CAccountInfo& account : m_accounts)
        copy->requestAccount(account);
    // The point lies halfway across and a quarter down, (200, 50) in a 400 by 200 panel, turned
    // into screen coordinates.
    GK::CDockDrag::floatWidget(copy, mapToGlobal(QPoint(width() / 2, height() / 4)));
}

int ITradeDockableWidget::subscribeDestruct(DestructHandler handler)
{
    // Ids count up from 1 and are not reused, so a stale id cannot remove someone else's handler.
    const int id = m_nextHandler++;
    m_destructHandlers[id] = std::move(handler);
    return id;
}

void ITradeDockableWidget::unsubscribeDestruct(int id)
{
    m_destructHandlers.erase(id);
}

bool ITradeDockableWidget::allowInTradeType(const QString& key, int type)
{
    // Only the module's own keys: a composite key ("opt|1") or an unknown one is not.
    const CPanelEntry* definition = findPanelEntry(key);
    if (!definition)
        return false;
    // tradeTypes is a bit mask: with 12, type 8 gives 12 & 8 = 8 and passes, while type 2 gives 0
    // and fails. The "all" value is compared first and admits whatever type is asked.
    return definition->tradeTypes == ttservice::TRADER_TYPE_ALL || (definition->tradeTypes & type) != 0;
}

bool ITradeDockableWidget::isCopiable(const QString& key)
{
    // Unlike allowInTradeType, this reduces a composite key to its panel key first; a key the
    // catalogue lacks counts as copiable.
    const CPanelEntry* definition = findPanelEntry(CCompositeKey::panelKeyOf(key));
    return definition ? definition->copiable : true;
}

bool ITradeDockableWidget::getDockWidgetInfo(const QString& key, TC::CDockWidgetInfo& info)
{
    const CPanelEntry* definition = findPanelEntry(key);
    if (!definition)
        return false;
    info.key = QString::fromLatin1(definition->key);
    info.title = definition->title;
    info.tradeTypes = definition->tradeTypes;
    info.copiable = definition->copiable;
    return true;
}

bool ITradeDockableWidget::hasAuthTradeType(const QString& key, int type)
{
    return TC::hasTradeTypeAuth(type) && allowInTradeType(key, type);
}

QString getTitle(const QString& key, int type)
{
    const QString panelKey = CCompositeKey::panelKeyOf(key);
    const CPanelEntry* definition = findPanelEntry(panelKey);
    // An unknown key serves as its own title, returned whole and not cut to the panel part.
    if (!definition)
        return key;
    // The order-entry title depends on the trade type, so the catalogue's fixed one is passed
    // over.
    if (panelKey == PANEL_KEY_OPT)
        return getOptPanelName(type);
    return definition->title;
}

QString getOptPanelName(int type)
{
    const QString name = ttservice::displayName(ttservice::EVroTraderType(type));
    return name.isEmpty() ? QStringLiteral("下单") : name + QStringLiteral("下单");
}

} // namespace TC
