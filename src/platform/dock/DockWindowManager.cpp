// The registry of dock windows, panel numbers and last active copies.
#include "platform/dock/Dock.h"
#include "platform/dock/DockableWidget.h"

#include <QApplication>

#include <set>

namespace GK {

namespace {

// The panel that holds `widget`, if it sits in a tab holder.
IDockableWidget* dockedPanelOf(QWidget* widget)
{
    // The walk starts at the widget itself, so a panel that takes the focus directly is found too.
    // A panel that is not in a tab holder is passed over and the search goes on with its parents.
    // A null widget gives null.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        auto* panel = qobject_cast<IDockableWidget*>(w);
        if (!panel)
            continue;
        QWidget* stack = panel->parentWidget();
        if (stack && qobject_cast<CDockWidget*>(stack->parentWidget()))
            return panel;
    }
    return nullptr;
}

} // namespace

CDockWindowManager* CDockWindowManager::instance()
{
    // This must be asked before the next line creates the instance. Asked afterwards it would be
    // true on no call, and the focus connection below would not be made.
    const bool first = !utils::CSingletonT<CDockWindowManager>::exists();
    CDockWindowManager* manager = utils::CSingletonT<CDockWindowManager>::instance();
    if (first) {
        qRegisterMetaType<GK::IDockWindow*>("GK::IDockWindow*");
        qRegisterMetaType<GK::IDockElement*>("GK::IDockElement*");
        // Focus moving into a docked panel makes it the active copy of its key.
        if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
            connect(app, &QApplication::focusChanged, manager, [manager](QWidget*, QWidget* now) {
                // When the focus leaves the application `now` is null and no panel is found, so
                // the active panel stays as it was.
                if (IDockableWidget* panel = dockedPanelOf(now))
                    manager->activatePanel(panel);
            });
    }
    return manager;
}

void CDockWindowManager::addWidgetNo(int groupId, int tradeType, const QString& panelId, int widgetId)
{
    auto& numbers = m_numbers[Key{groupId, tradeType, panelId}];
    // A copy that already has a number keeps it, and nothing is signalled.
    if (numbers.count(widgetId))
        return;
    int number = 1;
    // With the limit on, the lowest free number is reused: with 1 and 3 taken, the new copy gets
    // 2. With it off, numbers only grow: the same key gives 4, and still gives 5 next after copy 4
    // has been removed.
    if (m_limitMaxNo) {
        std::set<int> taken;
        for (const auto& entry : numbers)
            taken.insert(entry.second);
        while (taken.count(number))
            ++number;
    } else {
        int& highest = m_highest[Key{groupId, tradeType, panelId}];
        // Numbers given out while the limit was on are not in m_highest, so those in use are taken
        // into account here before counting on.
        for (const auto& entry : numbers)
            highest = std::max(highest, entry.second);
        number = ++highest;
    }
    numbers[widgetId] = number;
    Q_EMIT sigChangeCustomID(tradeType, panelId);
}

void CDockWindowManager::removeWidgetNo(int groupId, int tradeType, const QString& panelId, int widgetId)
{
    const Key key{groupId, tradeType, panelId};
    auto found = m_numbers.find(key);
    if (found == m_numbers.end() || !found->second.erase(widgetId))
        return;
    // m_highest keeps its entry for the key, so unlimited numbering goes on from there even after
    // the last copy has gone.
    if (found->second.empty())
        m_numbers.erase(found);
    // Looked up by key because `found` may just have been erased. No other copy takes over: the
    // key has no active copy until one is activated.
    auto active = m_active.find(key);
    if (active != m_active.end() && active->second == widgetId)
        m_active.erase(active);
    Q_EMIT sigChangeCustomID(tradeType, panelId);
}

// Numbers start at 1, so -1 can only mean that the copy is not registered under this key.
int CDockWindowManager::getWidgetNo(int groupId, int tradeType, const QString& panelId, int widgetId) const
{
    auto found = m_numbers.find(Key{groupId, tradeType, panelId});
    if (found == m_numbers.end())
        return -1;
    auto number = found->second.find(widgetId);
    return number == found->second.end() ? -1 : number->second;
}

namespace {

// A panel that sits in a tab holder of a window that the terminal has not hidden, in the tree
// that its dock area shows (an area keeps the trees of the trade types not shown, hidden).
bool canBeSeen(const IDockableWidget* panel)
{
    QWidget* stack = panel ? panel->parentWidget() : nullptr;
    if (!stack || !qobject_cast<CDockWidget*>(stack->parentWidget()))
        return false;
    for (const QWidget* w = stack->parentWidget(); w; w = w->parentWidget()) {
        const auto* area = qobject_cast<const CDockPanel*>(w->parentWidget());
        if (area && qobject_cast<const IDockElement*>(w) && area->rootElementConst() != w)
            return false;
    }
    const QWidget* window = panel->window();
    // Qt also reports a window that was never shown as hidden. The attribute is set once show or
    // hide has been called, so a new window still waiting for its first show counts as visible.
    return !(window->isHidden() && window->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

} // namespace

// The number shown to the user closes the gaps left by unseen copies. With copies 1, 2 and 3 where
// 1 cannot be seen, copy 3 shows as 2 and copy 2 as 1. The stored numbers do not change.
int CDockWindowManager::shownWidgetNo(const IDockableWidget* widget) const
{
    const Key key{widget->panelGroupID(), widget->getTradeType(), widget->id()};
    auto found = m_numbers.find(key);
    if (found == m_numbers.end())
        return -1;
    auto own = found->second.find(widget->widgetID());
    if (own == found->second.end())
        return -1;
    int shown = own->second;
    // A number whose panel is not in m_panels gives null, which canBeSeen answers with false, so
    // it is skipped like a hidden copy.
    for (const auto& [widgetId, number] : found->second)
        if (number < own->second && !canBeSeen(m_panels.value(widgetId)))
            --shown;
    return shown;
}

void CDockWindowManager::notePanel(IDockableWidget* widget)
{
    m_panels.insert(widget->widgetID(), widget);
}

void CDockWindowManager::forgetPanel(const IDockableWidget* widget)
{
    // Another panel may have been noted under the same id since; only this one goes.
    auto found = m_panels.find(widget->widgetID());
    if (found != m_panels.end() && (!found.value() || found.value().data() == widget))
        m_panels.erase(found);
}

int CDockWindowManager::getActiveWidgetID(int groupId, int tradeType, const QString& panelId) const
{
    auto found = m_active.find(Key{groupId, tradeType, panelId});
    return found == m_active.end() ? -1 : found->second;
}

bool CDockWindowManager::isLastActive(int groupId, int tradeType, const QString& panelId, int widgetId) const
{
    return getActiveWidgetID(groupId, tradeType, panelId) == widgetId;
}

// Records the copy only; telling the panels about it is the work of activatePanel.
void CDockWindowManager::setActiveWidget(int groupId, int tradeType, const QString& panelId, int widgetId)
{
    m_active[Key{groupId, tradeType, panelId}] = widgetId;
}

void CDockWindowManager::activatePanel(IDockableWidget* widget)
{
    if (!widget)
        return;
    const int widgetId = widget->widgetID();
    // Written before the early return below, so a panel that is already active but has since
    // changed its group, trade type or id is also recorded under its new key.
    setActiveWidget(widget->panelGroupID(), widget->getTradeType(), widget->id(), widgetId);
    // A panel destroyed without being closed (its window went) is no key's active copy.
    if (!m_watchedPanels.contains(widgetId)) {
        // The set allows one connection per id, however often the panel is activated. The id is
        // captured because, when destroyed is emitted, the panel part of the object is already
        // gone.
        m_watchedPanels.insert(widgetId);
        connect(widget, &QObject::destroyed, this, [this, widgetId] { forgetActive(widgetId); });
    }
    if (m_activePanel == widget)
        return;
    if (m_activePanel)
        m_activePanel->setWidgetActive(false);
    m_activePanel = widget;
    widget->setWidgetActive(true);
    widget->setActiveWidgetId(widget->widgetID());
}

// One id can be active under several keys if its panel changed group or type in between, so the
// whole map is searched.
void CDockWindowManager::forgetActive(int widgetId)
{
    m_watchedPanels.remove(widgetId);
    for (auto it = m_active.begin(); it != m_active.end();)
        it = it->second == widgetId ? m_active.erase(it) : std::next(it);
}

void CDockWindowManager::setLocked(bool locked)
{
    if (m_locked == locked)
        return;
    m_locked = locked;
    Q_EMIT sigLock(locked);
}

IDockWindow* CDockWindowManager::mainWindow(int groupId) const
{
    for (IDockWindow* window : m_windows)
        if (window->isMainWindow() && window->panelGroupID() == groupId)
            return window;
    return nullptr;
}

QList<IDockWindow*> CDockWindowManager::getAllWindows() const
{
    return m_windows;
}

// The list holds plain pointers that mainWindow calls through, so a window has to be unregistered
// before it is destroyed. Null and repeated windows are ignored without a signal.
void CDockWindowManager::registerWindow(IDockWindow* window)
{
    if (!window || m_windows.contains(window))
        return;
    m_windows << window;
    Q_EMIT sigAddWindow(window);
}

void CDockWindowManager::unregisterWindow(IDockWindow* window)
{
    if (!m_windows.removeOne(window))
        return;
    Q_EMIT sigDelWindow(window);
}

} // namespace GK
