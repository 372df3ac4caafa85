// The group window's UI events, trade-type switching and the small slots.

#include "core/CPanelGroup.h"
#include "core/CUiManager.h"
#include "platform/data/SharedConstants.h"
#include "platform/dock/Dock.h"
#include "platform/panels/OperationPanel.h"
#include "platform/panels/QuoteGraphPanel.h"
#include "platform/services/Services.h"
#include "platform/services/TradeClient.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/Log.h"
#include "platform/widgets/UiResource.h"
#include "windows/CMainToolBar.h"
#include "windows/CPanelGroupNavWidget.h"
#include "windows/CPanelGroupWindow.h"
#include "windows/CTradeTypeTabWidget.h"
#include "windows/WindowEvents.h"

#include <QKeyEvent>

namespace TC {

namespace {

// Trade types a window may show; any other value shows stocks.
ttservice::EVroTraderType shownType(ttservice::EVroTraderType t)
{
    // Masks out bits 16, 17, 19 and the sign bit. A value with any other bit set is kept; one made
    // only of the masked bits, or zero, is kept only if it equals one of the three named types. So
    // 0x00040000 passes on its own bit, while 0x00010000 gives 0 after the mask and becomes stocks
    // unless a named type has that value.
    const int value = int(t);
    if ((value & 0x7ff4ffff) != 0 || t == ttservice::TRADER_TYPE_RISK_CONTROL ||
        t == ttservice::TRADER_TYPE_PORTFOLIO_REVOLVING || t == ttservice::TRADER_TYPE_PORTFOLIO)
        return t;
    return ttservice::TRADER_TYPE_STOCK;
}

} // namespace

// Updates the display only: the tool bar, the tabs and the navigation get the type, and the group
// is left as it is. Each may be absent, so each is tested. Requests to change the group's type go
// through ui_setTradeType instead.
void CPanelGroupWindow::uiSetTradeType(ttservice::EVroTraderType type)
{
    type = shownType(type);
    if (m_toolBar)
        m_toolBar->setTradeType(type);
    if (m_tabRow)
        m_tabRow->setTradeType(type);
    if (m_navWidget)
        m_navWidget->setTradeType(type);
}

// The way in for tabs, navigation and shortcuts: the group is asked only if its type would change,
// so choosing the current type again does nothing. setTradeType forwards without this comparison.
void CPanelGroupWindow::ui_setTradeType(ttservice::EVroTraderType type)
{
    if (m_group && m_group->tradeType() != type)
        m_group->setTradeType(type);
}

void CPanelGroupWindow::setTradeType(ttservice::EVroTraderType type)
{
    if (m_group)
        m_group->setTradeType(type);
}

void CPanelGroupWindow::switchTradeType()
{
    if (!m_tabRow)
        return;
    const QVector<ttservice::EVroTraderType> types = m_tabRow->getTraderTypes();
    const int index = types.indexOf(tradeType());
    // Also covers an empty list, so the modulo below never divides by zero. With three types,
    // index 2 leads to (2 + 1) % 3 = 0, the first tab again.
    if (index < 0)
        return;
    ui_setTradeType(types[(index + 1) % types.size()]);
}

// Replaces the tab row with a new one instead of editing it. The old row must leave the outer list
// first, so that the list no longer lays out a widget about to be deleted.
void CPanelGroupWindow::doReloadTradeTypeSet()
{
    if (!m_tabRow || !m_outerList)
        return;
    m_outerList->removeWidget(m_tabRow);
    m_tabRow->hide();
    // Deletion waits for the event loop, so the row survives if this call came from one of its own
    // events. The pointer is cleared at once, and the methods that use the row test it for null.
    m_tabRow->deleteLater();
    m_tabRow = nullptr;
    // In this mode the window stays without tabs: m_tabRow remains null, and switchTradeType then
    // does nothing.
    if (getUserConfig()->isPortfolioRevolving())
        return;
    m_tabRow = createTabRow();
    // Position 0 puts the new row back in front of the other widgets of the outer list.
    m_outerList->insertFixedWidget(0, m_tabRow);
    m_tabRow->show();
    const QVector<ttservice::EVroTraderType> types = m_tabRow->getTraderTypes();
    if (types.isEmpty())
        return;
    const ttservice::EVroTraderType current = tradeType();
    // If the group's type is still offered, only the new row has to be told of it. Otherwise the
    // group itself must move to the first type offered.
    if (types.contains(current))
        m_tabRow->setTradeType(current);
    else
        ui_setTradeType(types.first());
}

void CPanelGroupWindow::activeTradeTypeWidget(int type)
{
    if (m_tabRow)
        m_tabRow->activeTradeType(type);
}

void CPanelGroupWindow::signTradeTypeWidget(int type)
{
    if (m_tabRow)
        m_tabRow->signTradeType(type);
}

void CPanelGroupWindow::delTradeTypeWidget(int type)
{
    if (m_tabRow)
        m_tabRow->delTradeType(type);
}

// The bar shows no lock; kept for callers of the window's interface.
void CPanelGroupWindow::uiSetLocked(bool) {}

void CPanelGroupWindow::viewPanel(QString key)
{
    if (m_group)
        m_group->activateWidget(key, true, false);
}

void CPanelGroupWindow::viewOrder()
{
    viewPanel(PANEL_KEY_ODR);
}

void CPanelGroupWindow::viewMessage()
{
    viewPanel(PANEL_KEY_MSG);
}

void CPanelGroupWindow::viewMessage(boost::shared_ptr<ttservice::CMessage>)
{
    viewPanel(PANEL_KEY_MSG);
}

void CPanelGroupWindow::slot_viewMessages()
{
    viewPanel(PANEL_KEY_MSG);
}

void CPanelGroupWindow::setPanelParam(const QString& key, int operation)
{
    if (!m_group)
        return;
    const ttservice::EVroTraderType type = m_group->tradeType();
    // These two types also accept keys that merely contain PANEL_KEY_OPT, such as one with a
    // suffix; the other types need the exact key.
    const bool integrated =
        type == ttservice::TRADER_TYPE_INTEGRATED || type == ttservice::TRADER_TYPE_FAST_TRADE;
    if (key != PANEL_KEY_OPT && !(integrated && key.contains(PANEL_KEY_OPT)))
        return;
    // Prefers the panel the group reports as active and visible, and falls back to a lookup by key
    // and type.
    ITradeDockableWidget* panel = m_group->getActiveOptVisible(key);
    if (!panel)
        panel = m_group->getWidget(key, type);
    // The cast gives null both for a missing panel and for one that is no operation panel, so one
    // test covers both.
    auto* entry = dynamic_cast<COperationPanel*>(panel);
    if (!entry)
        return;
    GK::CDockWindowManager::instance()->addWidgetNo(groupID(), type, entry->id(), entry->widgetID());
    entry->setCurrentOperationType(operation);
}

void CPanelGroupWindow::setPanelRunningStatus(const QString& key, int value)
{
    if (!m_group)
        return;
    // Looks only among the panels of the group's current type; if the key is not found there, the
    // status is dropped.
    if (ITradeDockableWidget* panel = m_group->getWidget(key, m_group->tradeType()))
        panel->showRunningStatus(value);
}

void CPanelGroupWindow::setPanelUIType(const QString& key, int type)
{
    if (!m_group)
        return;
    if (ITradeDockableWidget* panel = m_group->getWidget(key, m_group->tradeType()))
        panel->setUIType(type);
}

void CPanelGroupWindow::testRefreshData()
{
    TLOG_INFO("user refresh data.");
    CTradeClient::refreshData();
}

// Shortcuts are looked up by group and trade type, and the type is read anew at each event, so a
// switch takes effect from the next key on.
void CPanelGroupWindow::keyPressEvent(QKeyEvent* event)
{
    CShortcutManager::instance()->keyPressEvent(groupID(), tradeType(), event);
}

void CPanelGroupWindow::keyReleaseEvent(QKeyEvent* event)
{
    CShortcutManager::instance()->keyReleaseEvent(groupID(), tradeType(), event);
}

bool CPanelGroupWindow::sendTempHandleEvent(int type, int id, int param, QString text, void* data)
{
    return handleEvent(type, id, param, std::move(text), data);
}

void CPanelGroupWindow::autoHideNavigation()
{
    // All three conditions must hold: a locked navigation, or one with the mouse still over it,
    // stays open.
    if (isTradeTypeNavWidgetOpen() && !mouseInNavWidget() && !isSecondaryMenuLocked())
        hideSecondaryMenu();
}

// Returning true ends the event here; a break passes it on to the base window. The meaning of id,
// param, text and data depends on the event type.
bool CPanelGroupWindow::handleEvent(int type, int id, int param, QString text, void* data)
{
    switch (type) {
    case ID_EVENT_BUTTON_CLICKED:
        if (id == BUTTON_NAV_OPEN || id == BUTTON_NAV_CLOSE) {
            const bool open = id == BUTTON_NAV_OPEN;
            if (m_navWidget && open && !m_navWidget->isVisible())
                showSecondaryMenu(m_navWidget->tradeType());
            else if (m_navWidget && !open && m_navWidget->isVisible())
                hideSecondaryMenu();
            // The arrows are set even if the navigation was already in the wanted state, so
            // exactly one of them is left switched on.
            if (m_navOpenArrow && m_navCloseArrow) {
                m_navOpenArrow->setVisible(!open);
                m_navCloseArrow->setVisible(open);
            }
            return true;
        }
        if (id == BUTTON_MINIMIZE) {
            showMinimized();
            return true;
        }
        if (id == BUTTON_MAXIMIZE) {
            toggleMaximized();
            // Read after the toggle, so the image shows what the next click will do.
            m_maxButton->setImage(isMaximized() ? "img_mainbar_btn_restore" : "img_mianbar_btn_max");
            return true;
        }
        if (id == BUTTON_CLOSE) {
            close();
            return true;
        }
        break;
    case ID_EVENT_DOCK_LOCK:
        // The lock is set on the shared manager, not on this window alone.
        CUiManager::instance()->setLayoutLocked(param != 0);
        return true;
    case ID_EVENT_TAB_CLICKED:
    case ID_EVENT_NAV_NODE_CLICKED:
        ui_setTradeType(ttservice::EVroTraderType(param));
        return true;
    case ID_EVENT_TAB_CLOSED:
        // The closed tab's type comes in id, whereas a clicked tab's type comes in param.
        delTradeTypeWidget(id);
        return true;
    case ID_EVENT_NAV_BUTTON_TOGGLED:
        if (!m_navWidget)
            return true;
        if (param != 0 && !m_navWidget->isVisible())
            showSecondaryMenu(m_navWidget->tradeType());
        else if (param == 0 && m_navWidget->isVisible())
            hideSecondaryMenu();
        if (m_navOpenArrow && m_navCloseArrow) {
            m_navCloseArrow->setVisible(param != 0);
            m_navOpenArrow->setVisible(param == 0);
        }
        return true;
    case ID_EVENT_NAV_HIDE_CHECK:
    case ID_EVENT_NAV_HIDE_CHECK_2:
    case ID_EVENT_NAV_LEAVE:
        autoHideNavigation();
        return true;
    case ID_EVENT_NAV_STATE_QUERY:
        return true;
    case ID_EVENT_ACTIVATE_PANEL:
        if (m_group)
            m_group->activateWidget(text, true, false);
        return true;
    case ID_EVENT_LAYOUT_MENU:
        slot_onLayoutTriggered(true);
        return true;
    case ID_EVENT_PANEL_MENU:
        slot_onTogglePanelsTriggered(true);
        return true;
    case ID_EVENT_COPY_WINDOW:
        slot_onCopyPanelsTriggered(true);
        return true;
    case ID_EVENT_REFRESH_DATA:
        testRefreshData();
        return true;
    case ID_EVENT_SWITCH_TRADE_TYPE:
        ui_setTradeType(ttservice::EVroTraderType(param));
        // The height follows the type asked for, which a forced type may not be.
        if (m_toolBar) {
            m_toolBar->updateToolBarHeight();
            m_toolBar->setFixedHeight(CMainToolBar::heightFor(ttservice::EVroTraderType(param)));
        }
        // The tool bar's height can change while the window's size does not, so no resize would
        // lay the window out again; it is done here with the present size.
        resetLayout(size());
        return true;
    case ID_EVENT_SETTINGS_CHANGED:
        // Here id is a set of flags; only the orders flag has an effect, but the event counts as
        // handled either way.
        if (id & SETTINGS_CHANGED_ORDERS)
            reloadOrders();
        return true;
    case ID_EVENT_ACTIVATE_TRADE_TYPE:
        activeTradeTypeWidget(param);
        return true;
    case ID_EVENT_SIGN_TRADE_TYPE:
        signTradeTypeWidget(param);
        return true;
    case ID_EVENT_NAV_LOCK_TOGGLED:
        updateSecondaryMenuDisplayMode(param != 0);
        return true;
    case ID_EVENT_NAV_RESIZED:
        if (!m_dragList || !m_navCloseArrow || !m_navWidget)
            break;
        placeArrows();
        return true;
    case ID_EVENT_UPDATE_INDEX:
        if (m_quoteGraphPanel)
            m_quoteGraphPanel->updateIndex(text, 0, 0);
        return true;
    case ID_EVENT_SWITCH_SECTOR:
        if (!m_quoteGraphPanel)
            return true;
        // If given, data must point to a QSet<QString> that lives through this call, since the
        // cast is unchecked. Without it, param is ignored and only the sector name in text counts.
        if (data)
            m_quoteGraphPanel->switchToPositionSector(text, param != 0, *static_cast<QSet<QString>*>(data));
        else
            m_quoteGraphPanel->switchToSector(text);
        return true;
    case ID_EVENT_SWITCH_STOCK:
        if (m_group)
            m_group->switchStock(text);
        return true;
    default:
        break;
    }
    return GK::CCustomWindow::handleEvent(type, id, param, text, data);
}

} // namespace TC
