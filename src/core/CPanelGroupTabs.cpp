// Tabbed windows (a panel shown as a tab beside the order entry or in the
// main window's fullest tab holder), floating windows (titles, the window
// stick, the floating order-entry window) and the bond-tender routes.

#include "core/CPanelGroup.h"
#include "core/MainWindowCalls.h"

#include "core/CPanelGroupWalk.h"
#include "platform/data/SharedConstants.h"
#include "platform/panels/Panels.h"
#include "platform/utils/Text.h"
#include "windows/CPanelGroupWindow.h"

#include <charconv>
#include <cstring>

namespace TC {

namespace {

// Pairs a panel key with the title shown for it. The titles are UTF-8 bytes and need decoding
// before use, as getTitle does.
struct TitleWord
{
    const char* key;
    const char* title;
};
const TitleWord kTitleWords[] = {
    {PANEL_KEY_OPT, "下单"}, {PANEL_KEY_ODR, "委托"},        {PANEL_KEY_PFCURPST, "持仓"},
    {PANEL_KEY_DAL, "成交"}, {PANEL_KEY_PFRESSTOCK, "券池"},
};

// A number at the head of the text, read with a decimal point whatever the
// user's locale (the C library's reading follows the locale once the
// application object exists); 0 when the text does not start with one.
double readNumber(const QByteArray& text)
{
    const char* begin = text.constData();
    const char* end = begin + text.size();
    // strchr also finds the terminating zero of its search string, so the second test is needed to
    // stop a zero byte from passing as a blank.
    while (begin != end && std::strchr(" \t\n\r\f\v", *begin) && *begin)
        ++begin;
    // from_chars takes a leading minus but not a plus, so the plus is stepped over by hand:
    // "+12.5" reads as 12.5.
    if (begin != end && *begin == '+')
        ++begin;
    double value = 0.0;
    const std::from_chars_result result = std::from_chars(begin, end, value);
    // Text after the number is ignored, so "12.5x" gives 12.5. A number too large for a double
    // sets the error code and gives 0, just like text with no number.
    return result.ec == std::errc() ? value : 0.0;
}

// A bond-tender event text split at its last bar: lead before, tail after; a text
// without a bar is both.
struct BondText
{
    QByteArray lead;
    QByteArray tail;
};

// Cutting at the last bar lets the lead hold bars of its own: "A|B|250" gives lead "A|B" and tail
// "250". A bar at the very end gives an empty tail, which bondAmount turns into 0.
BondText splitAtLastBar(const QByteArray& bytes)
{
    const int bar = bytes.lastIndexOf('|');
    if (bar < 0)
        return {bytes, bytes};
    return {bytes.left(bar), bytes.mid(bar + 1)};
}

// The amount of an event text, rounded to four decimals. Formatted without
// grouping: a grouped "1,234.5" would read back as 0.
double bondAmount(const QByteArray& tail)
{
    if (tail.isEmpty())
        return 0.0;
    return GK::formatDoubleNumber(readNumber(tail), 4, GK::NUMBER_FORMAT_NO_GROUPING, false,
                                  QStringLiteral("非法值"))
        .toDouble();
}

struct BondEvent
{
    QString lead;
    double amount;
};

// Turns "T1|250" into lead "T1" and amount 250; a bare "250" gives lead "250" and amount 250. The
// split is done on UTF-8 bytes, where the bar cannot be part of a longer character, so the lead
// still decodes whole.
BondEvent bondEvent(const QString& text)
{
    const BondText parts = splitAtLastBar(text.toUtf8());
    return {QString::fromUtf8(parts.lead), bondAmount(parts.tail)};
}

// Every tab holder of a tree, in tree order.
void collectDockWidgets(GK::IDockElement* element, QList<GK::CDockWidget*>& out)
{
    // A holder is a leaf, so the walk stops there; containers are descended child by child. A null
    // element fails both casts and adds nothing, which lets callers pass the root of a window that
    // has none.
    if (auto* holder = dynamic_cast<GK::CDockWidget*>(element)) {
        out << holder;
        return;
    }
    if (auto* container = dynamic_cast<GK::CDockContainer*>(element))
        for (int i = 0; i < container->count(); ++i)
            collectDockWidgets(container->elementAt(i), out);
}

// Adds or clears the stay-on-top flag and leaves the other flags alone. Qt hides a window when its
// flags are set, so show() must follow; it also makes a window visible that was hidden before.
void setTopmost(GK::CDockWindow* window, bool top)
{
    window->setWindowFlags(top ? window->windowFlags() | Qt::WindowStaysOnTopHint
                               : window->windowFlags() & ~Qt::WindowStaysOnTopHint);
    window->show();
}

} // namespace

void CPanelGroup::getTitle(const QString& key, QString& title)
{
    // A key outside the table leaves title untouched, so the caller can put a default in it
    // beforehand.
    for (const TitleWord& word : kTitleWords)
        if (key == QLatin1String(word.key))
            title = QString::fromUtf8(word.title);
}

void CPanelGroup::getWindowTitle(GK::IDockElement* element, QString& title)
{
    if (!element)
        return;
    const QList<GK::IDockableWidget*> panels = element->getDockableWidgets();
    // Only a tree with exactly one panel is named after it. With two tabs, or none, the title
    // stays what the caller passed in.
    if (panels.size() == 1 && panels.front())
        getTitle(panels.front()->id(), title);
}

void CPanelGroup::setWindowStick()
{
    // The walk uses a copy of the set, so windows entering or leaving m_windows meanwhile cannot
    // upset it. Windows of another type become null here and are dropped by the overload.
    for (GK::IDockWindow* window : QSet<GK::IDockWindow*>(m_windows))
        setWindowStick(window ? dynamic_cast<GK::CDockWindow*>(window->asWidget()) : nullptr);
}

// Decides whether a floating window stays on top from the user's stick map. One panel mapped to
// true is enough to set the flag; clearing it takes every panel mapped to false. With A false and
// B not in the map, the window keeps the state it has; with A and B both false it loses the flag.
// A window without panels counts as unstuck too.
void CPanelGroup::setWindowStick(GK::CDockWindow* window)
{
    if (!window || window->isMainWindow() || !window->dockPanel())
        return;
    const QMap<QString, bool> stick = getUserConfig()->windowStickMap();
    const bool topmost = window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    bool allUnstuck = true;
    bool madeTopmost = false;
    for (GK::IDockableWidget* panel : window->dockPanel()->getDockableWidgets()) {
        if (!panel)
            continue;
        auto it = stick.find(panel->id());
        if (it == stick.end()) {
            // A panel without an entry casts no vote for staying on top, but it does keep an
            // existing flag from being cleared.
            allUnstuck = false;
            continue;
        }
        if (!it.value())
            continue;
        allUnstuck = false;
        if (!topmost) {
            setTopmost(window, true);
            madeTopmost = true;
        }
        // One stuck panel settles the matter, so the remaining ones need no look.
        break;
    }
    if (allUnstuck && topmost)
        setTopmost(window, false);
    // Runs only when the flag was newly set above, after the window has been shown again; a window
    // that was already topmost does not lead here.
    if (madeTopmost)
        if (auto* main = dynamic_cast<IMainWindowCalls*>(mainWindow()))
            main->topNavigationWinodw();
}

// Finds a window that holds the PANEL_KEY_OPT panel and nothing else; a second tab beside it
// disqualifies the window. Windows of type CPanelGroupWindow are passed over. A QSet has no fixed
// order, so when several windows match, which one is returned is not defined.
GK::CDockWindow* CPanelGroup::getTopBatchWindow() const
{
    for (GK::IDockWindow* window : m_windows) {
        if (!window || dynamic_cast<CPanelGroupWindow*>(window->asWidget()))
            continue;
        auto* dock = dynamic_cast<GK::CDockWindow*>(window->asWidget());
        if (!dock || !dock->dockPanel())
            continue;
        const QList<GK::IDockableWidget*> panels = dock->dockPanel()->getDockableWidgets();
        if (panels.size() == 1 && panels.front() && panels.front()->id() == PANEL_KEY_OPT)
            return dock;
    }
    return nullptr;
}

// --- Tabs -------------------------------------------------------------------------------

void CPanelGroup::slotShowTab(const QString& key)
{
    // The key and the order entry must share one holder to count; two holders side by side in the
    // same window do not. When such a holder exists the request ends without activating the tab.
    for (GK::IDockWindow* window : QSet<GK::IDockWindow*>(m_windows)) {
        GK::IDockElement* root = window && window->dockPanel() ? window->dockPanel()->rootElement() : nullptr;
        QList<GK::CDockWidget*> holders;
        collectDockWidgets(root, holders);
        for (GK::CDockWidget* holder : holders)
            if (holder->getFirstWidgetById(PANEL_KEY_OPT) && holder->getFirstWidgetById(key))
                return; // already a tab beside an order entry
    }
    showTab(key, getWidget(key));
}

void CPanelGroup::slotShowTabWithVPtr(const QString& key, const std::vector<ttservice::IDataPtr>& data)
{
    // The panel is looked up once and used for both steps. The data go to it even if showTab
    // declined to show it, and a null panel simply fails the cast.
    ITradeDockableWidget* panel = getWidget(key);
    showTab(key, panel);
    if (key == PANEL_KEY_OIR || key == PANEL_KEY_OIRP)
        if (auto* run = dynamic_cast<COffIpoRunPanel*>(panel))
            run->initCmds(data);
}

void CPanelGroup::showTab(const QString& key, const ITradeDockableWidget* panel)
{
    // Copiable panels and those not permitted for the current trade type are turned away here,
    // before anything is acquired or moved.
    if (!panel || !panel->allowedInTradeType(m_tradeType) || panel->copiable())
        return;
    // An acquired panel already has its place, so it is brought forward there; adding it again
    // would give it a second one.
    if (panel->isAcquired())
        activateWidget(key, true, false);
    else
        addTabToMaxTabs(key);
}

void CPanelGroup::addTabToMaxTabs(const QString& key)
{
    GK::IDockWindow* main = GK::CDockWindowManager::instance()->mainWindow(m_groupId);
    GK::IDockElement* root = main && main->dockPanel() ? main->dockPanel()->rootElement() : nullptr;
    // A main window whose root is not a container, or that has no root, gets no tab.
    if (!dynamic_cast<GK::CDockContainer*>(root))
        return;
    QList<GK::CDockWidget*> holders;
    collectDockWidgets(root, holders);
    GK::CDockWidget* fullest = nullptr;
    // The strict comparison keeps the earlier holder on a tie: with 2, 4 and 4 tabs in tree order,
    // the second holder is chosen.
    for (GK::CDockWidget* holder : holders)
        if (!fullest || holder->getDockableWidgets().size() > fullest->getDockableWidgets().size())
            fullest = holder;
    if (!fullest)
        return;
    // Acquired only once a holder is known, so the returns above leave no panel taken without a
    // place to go.
    auto* panel = dynamic_cast<ITradeDockableWidget*>(acquireWidgetByID(key, false));
    if (!panel)
        return;
    handAccounts(panel);
    fullest->addDockableWidget(panel);
}

void CPanelGroup::closeTemporaryDock()
{
    for (GK::IDockWindow* window : QSet<GK::IDockWindow*>(m_windows)) {
        auto* custom = window ? dynamic_cast<GK::CCustomWindow*>(window->asWidget()) : nullptr;
        if (!custom || !window->dockPanel() || window->isMainWindow())
            continue;
        const QList<GK::IDockableWidget*> panels = window->dockPanel()->getDockableWidgets();
        // The front panel alone decides: a window whose temporary panel comes second stays open.
        auto* first = panels.isEmpty() ? nullptr : dynamic_cast<ITradeDockableWidget*>(panels.front());
        if (!first || !first->isTemporary())
            continue;
        // Taken out of the set before close(), so whatever closing sets off no longer finds the
        // window there.
        m_windows.remove(window);
        custom->close();
    }
}

void CPanelGroup::updateHSgtMarketWidget()
{
    // A panel both in the table and docked gets it twice.
    forEachPanelOf(m_tradeType, [](ITradeDockableWidget* panel) {
        if (auto* entry = dynamic_cast<COperationPanel*>(panel))
            entry->updateHSgtMarketWidget();
    });
    // The second walk goes by windows, so it also reaches order panels that are docked but not
    // listed under the current trade type.
    for (GK::IDockWindow* window : QSet<GK::IDockWindow*>(m_windows)) {
        if (!window || !window->dockPanel())
            continue;
        for (GK::IDockableWidget* docked : window->dockPanel()->getDockableWidgets())
            if (auto* entry = dynamic_cast<COperationPanel*>(docked))
                entry->updateHSgtMarketWidget();
    }
}

void CPanelGroup::updateGreek()
{
    if (auto* price = dynamic_cast<COptionPriceTPanel*>(getFirstVisibleWidget(PANEL_KEY_PRICET)))
        price->updateGreek();
    // The option strategy panel would be refreshed too, but no "ops" panel is ever created.
}

// --- Bond tender --------------------------------------------------------------------------

void CPanelGroup::clearAllocationBondPanel(QString)
{
    // The event text plays no part here, unlike the execution side, which passes the lead on.
    if (auto* allocation = dynamic_cast<CPanelBondTenderAllocationPanel*>(getWidget(PANEL_KEY_BTDALLO)))
        allocation->clearAllocationPanel();
}

void CPanelGroup::clearExecutionBondPanel(QString text)
{
    // Only the lead matters for clearing: "T1|250" hands over "T1" and the amount is dropped.
    if (auto* execution = dynamic_cast<CPanelBondTenderExecutionPanel*>(getWidget(PANEL_KEY_BTDEXEC)))
        execution->clearExecutionPanel(bondEvent(text).lead);
}

void CPanelGroup::slotBondAllocationShowTab(QString text)
{
    // Shows the tab first and fills it afterwards, using the same panel pointer for both.
    ITradeDockableWidget* panel = getWidget(PANEL_KEY_BTDALLO);
    showTab(PANEL_KEY_BTDALLO, panel);
    // Refreshed whether or not it was shown.
    if (auto* allocation = dynamic_cast<CPanelBondTenderAllocationPanel*>(panel)) {
        const BondEvent event = bondEvent(text);
        allocation->refreshWinBidAllocationPanel(false, event.lead, event.amount);
    }
}

void CPanelGroup::slotBondExecutionShowTab(QString text)
{
    ITradeDockableWidget* panel = getWidget(PANEL_KEY_BTDEXEC);
    showTab(PANEL_KEY_BTDEXEC, panel);
    if (auto* execution = dynamic_cast<CPanelBondTenderExecutionPanel*>(panel)) {
        const BondEvent event = bondEvent(text);
        // The last argument is true on this route and false on the deal-finished one, which also
        // leaves the tab where it is.
        execution->refreshExecutionPanel(event.lead, event.amount, true);
    }
}

void CPanelGroup::slotBondAllocationDealFinishedTenderBond(QString text)
{
    // A finished deal takes the full show route, so it can open or activate the allocation tab.
    slotBondAllocationShowTab(text);
}

void CPanelGroup::slotBondAllocationSettleFinishedTenderBond(QString text)
{
    // Updates the panel in place; a settlement does not bring the tab forward.
    if (auto* allocation = dynamic_cast<CPanelBondTenderAllocationPanel*>(getWidget(PANEL_KEY_BTDALLO))) {
        const BondEvent event = bondEvent(text);
        allocation->refreshSettleStatusBond(event.lead, event.amount);
    }
}

void CPanelGroup::slotBondAllocationLockedTenderBond(QString text)
{
    // Locked, approving, running and stopped all lead to the same clearing on the allocation side.
    clearAllocationBondPanel(text);
}

void CPanelGroup::slotBondAllocationApprovingTenderBond(QString text)
{
    clearAllocationBondPanel(text);
}

void CPanelGroup::slotBondAllocationRunningTenderBond(QString text)
{
    clearAllocationBondPanel(text);
}

void CPanelGroup::slotBondAllocationStoppedTenderBond(QString text)
{
    clearAllocationBondPanel(text);
}

void CPanelGroup::slotBondExecutionLockedTenderBond(QString text)
{
    // Locking differs between the two sides: here it shows and fills the execution tab, while the
    // allocation panel is cleared.
    slotBondExecutionShowTab(text);
}

void CPanelGroup::slotBondExecutionDealFinishedTenderBond(QString text)
{
    if (auto* execution = dynamic_cast<CPanelBondTenderExecutionPanel*>(getWidget(PANEL_KEY_BTDEXEC))) {
        const BondEvent event = bondEvent(text);
        execution->refreshExecutionPanel(event.lead, event.amount, false);
    }
}

void CPanelGroup::slotBondExecutionSettleFinishedTenderBond(QString text)
{
    // Settlement refreshes the execution panel exactly as a finished deal does, without showing
    // it.
    slotBondExecutionDealFinishedTenderBond(text);
}

void CPanelGroup::slotBondExecutionApprovingTenderBond(QString text)
{
    clearExecutionBondPanel(text);
}

void CPanelGroup::slotBondExecutionRunningTenderBond(QString text)
{
    clearExecutionBondPanel(text);
}

void CPanelGroup::slotBondExecutionStoppedTenderBond(QString text)
{
    clearExecutionBondPanel(text);
}

void CPanelGroup::slotRefreshBondTenderReportData(QString text)
{
    // a|b|c, read from the right; no rounding.
    const BondText outer = splitAtLastBar(text.toUtf8());
    // "T1|1.25|30" splits into "T1|1.25" and 30, then into "T1" and 1.25, so the call gets T1,
    // 1.25, 30. With one bar, "T1|30", the inner text has no bar and is both lead and tail; "T1"
    // does not read as a number, so the call gets T1, 0, 30.
    const BondText inner = splitAtLastBar(outer.lead);
    if (auto* instruments = dynamic_cast<CInstrumentsPanel*>(getWidget(PANEL_KEY_ITM)))
        instruments->refreshBondTenderReportData(QString::fromUtf8(inner.lead), readNumber(inner.tail),
                                                 readNumber(outer.tail));
}

void CPanelGroup::slotRefreshBondTenderWinBidAmount(QString text)
{
    // The amount is passed as read: "T1|0.123456" gives 0.123456, where bondAmount would have
    // rounded it to 0.1235.
    const BondText parts = splitAtLastBar(text.toUtf8());
    if (auto* instruments = dynamic_cast<CInstrumentsPanel*>(getWidget(PANEL_KEY_ITM)))
        instruments->refreshBondTenderWinBidAmount(QString::fromUtf8(parts.lead), readNumber(parts.tail));
}

} // namespace TC
