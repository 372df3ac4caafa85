/*
 * Rebuilds the quote windows from the user's configuration, tracks them while they are open and
 * writes them back. Loading turns each stored tree into a window, with a factory making the panels
 * named in it. The dock manager's signals then keep m_windows up to date, and saving, closing and
 * raising work through that set. A window gone from the set is not saved, so saveLayoutToConfig
 * has to run before closeWindows if the layout is to survive.
 */
#include "core/CQuotePanelGroup.h"

#include "platform/data/SharedConstants.h"
#include "platform/panels/Panels.h"
#include "platform/services/Environment.h"
#include "platform/services/UserConfig.h"

namespace TC {

namespace {

// Must equal the id the UI manager passes to the constructor: the slots and the loader use this
// constant, not m_groupId.
constexpr int kQuoteGroupId = 1000;
const char* const kWindowIcon = "VroTradeClient.png";
const char* const kHistoryPanel = "historyMemoryPanel";

// The quote group's own widget counter: its panels are numbered 1, 2, 3, ...
int quotePanelId = 0;

} // namespace

CQuotePanelGroup::CQuotePanelGroup(int groupId, QObject* parent) : QObject(parent), m_groupId(groupId)
{
    GK::CDockWindowManager* dock = GK::CDockWindowManager::instance();
    connect(dock, &GK::CDockWindowManager::sigAddWindow, this, &CQuotePanelGroup::slotAddWindow);
    connect(dock, &GK::CDockWindowManager::sigDelWindow, this, &CQuotePanelGroup::slotDelWindow);
}

// Panels and windows belong to the dock system's windows; only the containers go.
CQuotePanelGroup::~CQuotePanelGroup() = default;

ITradeDockableWidget* CQuotePanelGroup::createWidget(QString key, ttservice::EVroTraderType)
{
    if (key != PANEL_KEY_QUOGRAPH)
        return nullptr;
    auto* panel = new CIndexMainPanel(++quotePanelId, 0, false);
    panel->hide();
    panel->setPanelGroupID(kQuoteGroupId);
    return panel;
}

GK::IDockableWidget* CQuotePanelGroup::acquireWidget(const GK::CLayoutPage* page,
                                                     ttservice::EVroTraderType tt)
{
    if (!page)
        return nullptr;
    ITradeDockableWidget* panel = createWidget(page->panelId, tt);
    if (!panel)
        return nullptr;
    // A new panel for every page, even under a key already present; getWidget, in contrast, reuses
    // what the list holds.
    m_widgets[tt][page->panelId].append(panel);
    panel->acquire();
    panel->setParam(page->param);
    // Text that is no decimal number gives pair 0: "12" becomes 12, "abc" becomes 0.
    panel->setPairID(page->pairId.toInt(nullptr, 10));
    return panel;
}

ITradeDockableWidget* CQuotePanelGroup::getWidget(QString key)
{
    // A reference into the map, so the append below changes the stored list; a missing key gets an
    // empty one here.
    QList<ITradeDockableWidget*>& list = m_widgets[ttservice::TRADER_TYPE_STOCK][key];
    if (list.isEmpty()) {
        if (ITradeDockableWidget* panel = createWidget(key, ttservice::TRADER_TYPE_STOCK)) {
            list.append(panel);
            panel->setTradeType(ttservice::TRADER_TYPE_STOCK);
        }
    }
    for (ITradeDockableWidget* panel : list)
        if (panel && panel->id() == key)
            return panel;
    return nullptr;
}

void CQuotePanelGroup::loadLayoutFromConfig()
{
    CUserConfig* user = getUserConfig();
    const GK::DockFactory factory = [this](const GK::CLayoutPage* page) {
        return acquireWidget(page, ttservice::TRADER_TYPE_STOCK);
    };
    const QVector<CPanelGroupLayoutSetting> records = user->quoteGroupLayouts();
    for (const CPanelGroupLayoutSetting& record : records) {
        for (const CLayoutWindow& entry : record.typedLayouts.value(ttservice::TRADER_TYPE_STOCK).windows) {
            GK::IDockElement* tree =
                GK::IDockElement::fromConfig(entry.tree(), user->elementBuildFlag(), factory);
            if (!tree)
                continue;
            tree->setPanelGroupID(kQuoteGroupId);
            auto* window = new GK::CDockWindow(getConfig()->productTitle(), kWindowIcon, tree);
            // Every stored quote window comes back visible, whatever its shown flag said.
            if (entry.maximized)
                window->showInScreen(entry.screen, entry.geometry);
            else
                window->showInRect(entry.geometry);
            // Inserted by hand, because slotAddWindow ignores a window that does not yet carry id
            // 1000 when the signal comes. If the signal did add it, the set stays the same.
            m_windows.insert(window);
            window->setPanelGroupID(kQuoteGroupId);
        }
    }
}

void CQuotePanelGroup::saveLayoutToConfig()
{
    QVector<CPanelGroupLayoutSetting>& records = getUserConfig()->quoteGroupLayouts();
    // All old records go and exactly one is written, so windows loaded from two records end up
    // together in one; with no windows open, that record has an empty list.
    records.clear();
    CPanelGroupLayoutSetting record;
    record.groupId = kQuoteGroupId;
    record.tradeType = ttservice::TRADER_TYPE_STOCK;
    CTypedLayoutSetting& typed = record.typedLayouts[ttservice::TRADER_TYPE_STOCK];
    typed.tradeType = ttservice::TRADER_TYPE_STOCK;
    for (GK::IDockWindow* window : m_windows) {
        if (!window || !window->dockPanel())
            continue;
        CLayoutWindow stored;
        if (auto* base = dynamic_cast<GK::CBaseWindow*>(window->asWidget())) {
            stored.isMainWindow = false;
            stored.screen = base->currentScreen();
            stored.maximized = base->maximized();
            stored.geometry = base->normalRect();
            stored.shown = base->shown();
        }
        if (GK::IDockElement* root = window->dockPanel()->rootElement())
            stored.setDockElement(root->toConfig());
        // typed refers into record, so it has to be filled before record is copied into the list.
        typed.windows << stored;
    }
    records << record;
}

void CQuotePanelGroup::closeWindows()
{
    // Closing can bring slotDelWindow and shrink m_windows, so the loop walks a copy and looks
    // each pointer up again before using it.
    for (GK::IDockWindow* window : QSet<GK::IDockWindow*>(m_windows))
        if (m_windows.contains(window))
            if (auto* base = window ? dynamic_cast<GK::CBaseWindow*>(window->asWidget()) : nullptr)
                base->close();
}

void CQuotePanelGroup::raiseAllWindow()
{
    for (GK::IDockWindow* window : QSet<GK::IDockWindow*>(m_windows)) {
        auto* base = window ? dynamic_cast<GK::CBaseWindow*>(window->asWidget()) : nullptr;
        if (!base)
            continue;
        base->showNormal();
        base->raise();
        base->show();
    }
}

void CQuotePanelGroup::slotAddWindow(GK::IDockWindow* window)
{
    if (window && window->panelGroupID() == kQuoteGroupId)
        m_windows.insert(window);
}

// Reads the id through the pointer, so the signal has to come while the window object still
// exists.
void CQuotePanelGroup::slotDelWindow(GK::IDockWindow* window)
{
    if (window && window->panelGroupID() == kQuoteGroupId)
        m_windows.remove(window);
}

GK::IDockWindow* CQuotePanelGroup::getDockPanelWindow(QString key)
{
    // Not a pure lookup: activateWidget runs on each window tried until one gives a panel, in the
    // set's unspecified order.
    for (GK::IDockWindow* window : m_windows)
        if (window && window->dockPanel() &&
            dynamic_cast<ITradeDockableWidget*>(window->dockPanel()->activateWidget(key)))
            return window;
    return nullptr;
}

void CQuotePanelGroup::showHistoryQuickPanel(ttservice::EVroTraderType)
{
    // value() leaves the map as it is when the key is missing, where operator[] would add an
    // entry.
    if (m_widgets.value(ttservice::TRADER_TYPE_STOCK).value(kHistoryPanel).isEmpty())
        return;
    if (GK::IDockWindow* window = getDockPanelWindow(kHistoryPanel))
        window->asWidget()->setVisible(!window->asWidget()->isVisible());
}

} // namespace TC
