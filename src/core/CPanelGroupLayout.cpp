// Turning stored layout records into live dock trees and windows, and back.

#include "core/CPanelGroup.h"
#include "core/CPanelGroupWalk.h"
#include "core/LayoutRules.h"
#include "core/MainWindowCalls.h"
#include "core/WorkspaceCheck.h"

#include "platform/data/SharedConstants.h"
#include "platform/panels/Panels.h"
#include "platform/services/Environment.h"
#include "platform/utils/Check.h"
#include "platform/utils/Clock.h"
#include "platform/utils/Log.h"
#include "platform/widgets/UiResource.h"
#include "windows/CPanelGroupWindow.h"
#include "windows/CRotaryTradeWindow.h"

#include <algorithm>

namespace TC {

namespace {

const char* const kWindowIcon = "VroTradeClient.png";
const int kQuoteGroupId = 1000;

// Trade types that never bring the commands panel to the front after a load.
bool skipsFirstActivation(EVroTraderType tt)
{
    return tt == ttservice::TRADER_TYPE_PORTFOLIO_REVOLVING || tt == ttservice::TRADER_TYPE_COMPOSE ||
           tt == ttservice::TRADER_TYPE_RISK_CONTROL;
}

const char* const kLoadFunction = "TC::CPanelGroup::loadLayoutFromConfig";

void showStored(GK::CBaseWindow* window, const CLayoutWindow& record)
{
    if (record.maximized)
        window->showInScreen(record.screen, record.geometry);
    else
        window->showInRect(record.geometry);
}

// Writes how long its scope took to a debug-file category: `format` takes the function's
// name and the milliseconds.
class CScopedTiming
{
public:
    CScopedTiming(int category, const char* format, const char* function)
        : m_category(category), m_format(format), m_function(function), m_start(utils::clockMSec())
    {}
    ~CScopedTiming() { DBG_FILE(m_category, m_format, m_function, utils::clockMSec() - m_start); }
    CScopedTiming(const CScopedTiming&) = delete;
    CScopedTiming& operator=(const CScopedTiming&) = delete;

private:
    int m_category;
    const char* m_format;
    const char* m_function;
    double m_start;
};

CLayoutUserKind layoutUserKind(CUserConfig* user)
{
    CLayoutUserKind kind;
    kind.portfolioRevolving = user->isPortfolioRevolving();
    kind.riskOnly = user->isRiskTypedUser() || user->hasTraderApproveOnly();
    kind.userType = user->getUserType();
    kind.mergeFuture = user->hasMergeFuture();
    kind.hgtAuth = hasTradeTypeAuth(ttservice::TRADER_TYPE_HGT);
    return kind;
}

} // namespace

void CPanelGroup::createRootElement(EVroTraderType tt, bool requestAccounts)
{
    if (m_rootElements.contains(tt))
        return;
    const double t1 = utils::clockMSec();
    CUserConfig* user = getUserConfig();
    const CTypedLayoutSetting typed = user->layoutSetting(m_groupId).typedLayouts.value(tt);
    QVector<GK::IDockElement*>& roots = m_rootElements[tt];
    const GK::DockFactory factory = [this, tt](const GK::CLayoutPage* page) {
        return acquireWidget(page, tt);
    };
    for (const CLayoutWindow& record : typed.windows) {
        GK::IDockElement* tree =
            GK::IDockElement::fromConfig(record.tree(), user->elementBuildFlag(), factory);
        if (record.isMainWindow)
            roots.prepend(tree);
        else
            roots.append(tree);
        if (tree)
            connect(tree, &GK::IDockElement::sigDelete, this, &CPanelGroup::slotDelElement);
    }
    const double t2 = utils::clockMSec();
    if (requestAccounts)
        requestAccountsByTraderType(tt);
    TLOG_INFO("PT! Panel group %1% for tradetype %2% loadAllWindows time = %3% msec, request time %4%.",
              m_groupId, int(tt), t2 - t1, utils::clockMSec() - t2);
}

void CPanelGroup::loadAllWindows()
{
    clearAllElement();
    CUserConfig* user = getUserConfig();
    CPanelGroupLayoutSetting& record = user->layoutSetting(m_groupId);
    if (!record.quoteWindows.isEmpty()) {
        const GK::DockFactory factory = [this](const GK::CLayoutPage* page) {
            GK::IDockableWidget* widget = acquireWidget(page, ttservice::TRADER_TYPE_ALL);
            // The quote area serves every trade type: a graph restored into it lists every quote,
            // as the graph of a first start does, whichever type the group shows.
            if (auto* graph = qobject_cast<ITradeDockableWidget*>(widget))
                graph->setTradeType(ttservice::TRADER_TYPE_NONE);
            return widget;
        };
        GK::IDockElement* quote = GK::IDockElement::fromConfig(record.quoteWindows.front().tree(),
                                                               user->elementBuildFlag(), factory);
        // The replaced tree is ours to release; nothing may keep pointing at it.
        if (m_quoteRootElement && m_quoteRootElement != quote)
            m_quoteRootElement->deleteLater();
        m_quoteRootElement = quote;
        if (quote) {
            connect(quote, &GK::IDockElement::sigDelete, this, &CPanelGroup::slotDelElement);
            quote->setPanelGroupID(kQuoteGroupId);
            if (getConfig()->isBraeClient())
                for (GK::CDockWidget* holder : quote->findChildren<GK::CDockWidget*>())
                    holder->setTitleBtnVisible(false);
        }
    }
    if (user->hasSetTraderType(record.tradeType)) {
        createRootElement(EVroTraderType(record.tradeType), false);
        return;
    }
    int fallback = record.tradeType;
    const int userType = user->getUserType();
    if (getConfig()->isBraeClient()) {
        if (userType == USER_TYPE_100 || userType == USER_TYPE_101)
            fallback = ttservice::TRADER_TYPE_ELECTRONIC;
        else if (userType == USER_TYPE_200)
            fallback = ttservice::TRADER_TYPE_OUTER;
        if (!user->hasSetTraderType(fallback))
            fallback = ttservice::TRADER_TYPE_RISK_CONTROL;
    } else {
        const bool riskOnly = user->isRiskTypedUser() || user->hasTraderApproveOnly();
        for (EVroTraderType t : ttservice::allTraderTypes) {
            if (!user->hasSetTraderType(t))
                continue;
            if (!user->isPortfolioRevolving() && t == ttservice::TRADER_TYPE_PORTFOLIO_REVOLVING)
                continue;
            if (riskOnly && t != ttservice::TRADER_TYPE_RISK_CONTROL)
                continue;
            fallback = t;
            break;
        }
    }
    record.tradeType = fallback;
    createRootElement(EVroTraderType(fallback), false);
}

void CPanelGroup::loadLayoutFromConfig()
{
    {
        const CScopedTiming timing(utils::DBG_TIMING, "%s d2 - d1 = %f msec.", kLoadFunction);
        hideAllElement();
        DBG_FILE(utils::DBG_LAYOUT, "%s : load layout from config begins.", kLoadFunction);
        releaseWindowsElement();
    }

    CUserConfig* user = getUserConfig();
    if (!user->layoutSettings().contains(m_groupId) ||
        !user->layoutSetting(m_groupId).typedLayouts.contains(m_tradeType))
        user->loadLayoutFromDefault(m_groupId, m_tradeType);
    const CLayoutUserKind kind = layoutUserKind(user);
    if (kind.portfolioRevolving)
        GK::CDockWindowManager::instance()->setLimitMaxNo(false);
    m_tradeType = EVroTraderType(forcedTradeType(user->layoutSetting(m_groupId).tradeType, kind));
    // A type shown for the first time without a stored layout starts from its default.
    if (!user->layoutSetting(m_groupId).typedLayouts.contains(m_tradeType))
        user->loadLayoutFromDefault(m_groupId, m_tradeType);

    createRootElement(m_tradeType, true);
    DBG_FILE(utils::DBG_LAYOUT, "%s : before load window layouts...", kLoadFunction);

    const CTypedLayoutSetting typed = user->layoutSetting(m_groupId).typedLayouts.value(m_tradeType);
    const QVector<GK::IDockElement*> roots = m_rootElements.value(m_tradeType);
    // The list holds one entry per record (null where no tree came back), the main
    // record's first, the others in record order: so a record without a tree shifts
    // no other record's tree.
    bool hasMainRecord = false;
    for (const CLayoutWindow& record : typed.windows)
        hasMainRecord = hasMainRecord || record.isMainWindow;
    int nextFloating = hasMainRecord ? 1 : 0;
    bool mainHandled = false;
    for (const CLayoutWindow& record : typed.windows) {
        GK::IDockElement* tree = nullptr;
        {
            const CScopedTiming timing(utils::DBG_LAYOUT,
                                       "%s : Window root element from config time = %f msec.", kLoadFunction);
            tree = record.isMainWindow ? roots.value(0) : roots.value(nextFloating++);
        }
        if (m_groupId != GK::ID_PANEL_GROUP_MAIN && (!record.tree() || !tree))
            continue;
        if (tree) {
            tree->setDragEnabled(user->dragEnabled());
            tree->setPanelGroupID(m_groupId);
        }
        if (record.isMainWindow)
            mainHandled = placeMainRecord(record, tree) || mainHandled;
        else if (record.tree() && tree)
            placeFloatingRecord(record, tree);
    }
    CPanelGroupWindow* main = mainWindow();
    // A copy whose main record holds no tree still shows the quote tree it keeps: left hidden,
    // the next save would take it for one the window replaced, and drop it with its panels.
    if (!mainHandled && main)
        showQuoteTree(main);
    TLOG_INFO("Panel group %1% load layout, bMainWindowShown = %2%, mainWindowPtr = %3%", m_groupId,
              mainHandled, static_cast<const void*>(main));
    if (m_groupId == GK::ID_PANEL_GROUP_MAIN && !mainHandled && main)
        main->showInScreen(-1);
}

bool CPanelGroup::placeMainRecord(const CLayoutWindow& record, GK::IDockElement* tree)
{
    CPanelGroupWindow* window = mainWindow();
    if (!window)
        return false;
    window->dockPanel()->setRootElement(tree);
    window->dockPanel()->setPanelGroupID(window->panelGroupID());
    showQuoteTree(window);
    window->uiSetTradeType(m_tradeType);
    window->setFirstWidgetActive();
    updateTradeUi();
    if (!skipsFirstActivation(m_tradeType) && !m_firstActiveTypes.count(m_tradeType)) {
        m_firstActiveTypes[m_tradeType] = true;
        activateWidget(PANEL_KEY_CMD, false, false);
    }
    if (record.shown && !window->isVisible()) {
        const CScopedTiming timing(utils::DBG_TIMING, "%s Window show time = %f msec.", kLoadFunction);
        showStored(window, record);
    }
    window->setNavTreeParam(record.navParam);
    window->setFrameParam(record.frameParam);
    if (auto* main = dynamic_cast<IMainWindowCalls*>(window)) {
        main->firstShowTrigger();
        main->reloadSubDialogs();
    }
    addWindow(window);
    return true;
}

void CPanelGroup::showQuoteTree(CPanelGroupWindow* window)
{
    if (!getUserConfig()->hasUserAuth(USER_AUTH_QUOTE_GRAPH))
        return;
    // A quote tree the window made itself is held by nobody else: it goes when replaced.
    GK::CDockPanel* quotePanel = window->quoteDockPanel();
    GK::IDockElement* shownQuote = quotePanel ? quotePanel->rootElement() : nullptr;
    if (shownQuote && shownQuote != m_quoteRootElement)
        shownQuote->deleteLater();
    window->setQuoteRootElement(m_quoteRootElement);
}

void CPanelGroup::placeFloatingRecord(const CLayoutWindow& record, GK::IDockElement* tree)
{
    QString title = getConfig()->productTitle();
    getWindowTitle(tree, title);
    auto* window = new CRotaryTradeWindow(title, kWindowIcon, tree, nullptr, Qt::WindowFlags(),
                                          ttservice::TRADER_TYPE_PORTFOLIO_REVOLVING);
    if (m_tradeType == ttservice::TRADER_TYPE_PORTFOLIO_REVOLVING) {
        GK::CUiResource* ui = GK::CUiResource::instance();
        window->setMinimumSize(ui->getSize("tc_siz_operation_portfolio_min_width"),
                               ui->getSize("tc_siz_operation_portfolio_min_height"));
    }
    setWindowStick(window);
    {
        const CScopedTiming timing(utils::DBG_TIMING, "%s Window show time = %f msec.", kLoadFunction);
        if (record.shown)
            showStored(window, record);
        else
            window->showMinimized();
    }
    addWindow(window);
}

namespace {
const char* const kHiddenByLockProperty = "casementHiddenByLock";
} // namespace

void CPanelGroup::setHiddenByLock(QWidget* window, bool hidden)
{
    if (window)
        window->setProperty(kHiddenByLockProperty, hidden);
}

bool CPanelGroup::hiddenByLock(const QWidget* window)
{
    return window && window->property(kHiddenByLockProperty).toBool();
}

void CPanelGroup::saveLayoutToConfig()
{
    // A layout whose trees are unsound, or disagree with the table, would come back broken:
    // the record keeps the last good one.
    if (layoutChecksEnabled()) {
        const QStringList problems = checkGroupLayout(*this);
        if (!problems.isEmpty()) {
            REPORT_BROKEN_INVARIANT(utils::detail::formatLine(
                "panel group %1% layout not saved: %2%", m_groupId, problems.join(QStringLiteral("; "))));
            return;
        }
    }
    CUserConfig* user = getUserConfig();
    CPanelGroupLayoutSetting& record = user->layoutSetting(m_groupId);
    record.groupId = m_groupId;
    CTypedLayoutSetting& typed = record.typedLayouts[m_tradeType];
    typed.tradeType = m_tradeType;
    typed.windows.clear();
    record.quoteWindows.clear();
    for (GK::IDockWindow* window : m_windows) {
        if (!window || !window->dockPanel())
            continue;
        CLayoutWindow stored;
        if (auto* base = dynamic_cast<GK::CBaseWindow*>(window->asWidget())) {
            stored.isMainWindow = window->isMainWindow();
            stored.screen = base->currentScreen();
            stored.maximized = base->maximized();
            stored.geometry = base->normalRect();
            stored.shown = base->shown() || hiddenByLock(base);
        }
        auto* groupWindow = dynamic_cast<CPanelGroupWindow*>(window->asWidget());
        if (stored.isMainWindow && groupWindow) {
            stored.navParam = groupWindow->navTreeParam();
            stored.frameParam = groupWindow->frameParam();
            GK::CDockPanel* quotePanel = groupWindow->quoteDockPanel();
            if (user->hasUserAuth(USER_AUTH_QUOTE_GRAPH) && quotePanel && quotePanel->rootElement()) {
                CLayoutWindow quote;
                quote.setDockElement(quotePanel->rootElement()->toConfig());
                record.quoteWindows << quote;
            }
        }
        if (GK::IDockElement* root = window->dockPanel()->rootElement())
            stored.setDockElement(root->toConfig());
        typed.windows << stored;
    }
    record.tradeType = m_tradeType;
}

void CPanelGroup::saveLayoutElement()
{
    // One entry per window that saveLayoutToConfig() will store, in the same order,
    // so that a switch back pairs every tree with its own record. A group without a window
    // keeps the trees it built: emptied, their list would lose them with their panels.
    const bool anyDockArea = std::any_of(m_windows.begin(), m_windows.end(),
                                         [](GK::IDockWindow* w) { return w && w->dockPanel(); });
    if (!anyDockArea)
        return;
    QVector<GK::IDockElement*>& roots = m_rootElements[m_tradeType];
    roots.clear();
    for (GK::IDockWindow* window : m_windows) {
        if (!window || !window->dockPanel())
            continue;
        GK::IDockElement* root = window->dockPanel()->rootElement();
        auto* groupWindow = dynamic_cast<CPanelGroupWindow*>(window->asWidget());
        if (window->isMainWindow()) {
            roots.prepend(root);
            if (groupWindow && groupWindow->quoteDockPanel()) {
                GK::IDockElement* quote = groupWindow->quoteDockPanel()->rootElement();
                if (m_quoteRootElement && m_quoteRootElement != quote)
                    m_quoteRootElement->deleteLater();
                m_quoteRootElement = quote;
                // The window may have made this tree itself, and may take it with it when it goes.
                if (quote)
                    connect(quote, &GK::IDockElement::sigDelete, this, &CPanelGroup::slotDelElement,
                            Qt::UniqueConnection);
            }
        } else {
            roots.append(root);
        }
        if (root)
            connect(root, &GK::IDockElement::sigDelete, this, &CPanelGroup::slotDelElement,
                    Qt::UniqueConnection);
    }
}

void CPanelGroup::clearAllElement()
{
    clearContent();
    pendReleaseAll();
    // The quote tree outlives the reload: its panels stay in use, or a new tree would take them.
    if (m_quoteRootElement)
        for (GK::IDockableWidget* panel : m_quoteRootElement->getDockableWidgets())
            panel->acquire();
    // The windows may show trees that no list holds yet (a tab dragged out into a window of its
    // own, a split at the top since the last switch): they go with the listed ones.
    QSet<GK::IDockElement*> trees;
    for (GK::IDockWindow* window : m_windows)
        if (window && window->dockPanel() && window->dockPanel()->rootElement())
            trees.insert(window->dockPanel()->rootElement());
    releaseWindowsElement();
    // Nor does a tree stay behind, hidden in a dock area, once it is to go.
    for (GK::IDockWindow* window : m_windows) {
        if (!window || !window->dockPanel())
            continue;
        for (GK::IDockElement* kept : window->dockPanel()->stowedElements())
            trees.insert(kept);
        window->dockPanel()->clear();
    }
    testDoPendReleaseAll();
    for (const QVector<GK::IDockElement*>& listed : m_rootElements)
        for (GK::IDockElement* tree : listed)
            if (tree)
                trees.insert(tree);
    for (GK::IDockElement* tree : trees)
        tree->deleteLater();
    m_rootElements.clear();
}

void CPanelGroup::clearFirstActiveType(EVroTraderType tt)
{
    m_firstActiveTypes.erase(tt);
}

void CPanelGroup::releaseWindowsElement()
{
    const QSet<GK::IDockWindow*> windows = m_windows;
    for (GK::IDockWindow* window : windows) {
        if (!window)
            continue;
        if (window->isMainWindow()) {
            // The window lives on: its tree stays in its dock area, hidden, for the next load of
            // its trade type.
            if (window->dockPanel())
                window->dockPanel()->stowRoot();
            continue;
        }
        auto* base = dynamic_cast<GK::CBaseWindow*>(window->asWidget());
        if (!base)
            continue;
        // The tree survives in the root elements; the window goes.
        if (window->dockPanel()) {
            if (GK::IDockElement* root = window->dockPanel()->rootElement()) {
                window->dockPanel()->clear();
                root->setParent(nullptr);
            }
        }
        m_windows.remove(window);
        base->deleteLater();
    }
}

void CPanelGroup::deleteAllWidget()
{
    forEachPanel([this](ITradeDockableWidget* panel) {
        auto hook = m_destructHooks.find(panel);
        if (hook != m_destructHooks.end()) {
            panel->unsubscribeDestruct(hook.value());
            m_destructHooks.erase(hook);
        }
        panel->deleteLater();
    });
    widgets.clear();
}

void CPanelGroup::hideAllElement()
{
    for (GK::IDockWindow* window : m_windows) {
        if (!window || !window->dockPanel())
            continue;
        if (GK::IDockElement* root = window->dockPanel()->rootElement())
            root->hide();
        else
            window->dockPanel()->hide();
    }
}

void CPanelGroup::slotDelElement(GK::IDockElement* element)
{
    // Blanked, not removed: the positions pair trees with their records.
    for (QVector<GK::IDockElement*>& trees : m_rootElements)
        std::replace(trees.begin(), trees.end(), element, static_cast<GK::IDockElement*>(nullptr));
    if (m_quoteRootElement == element)
        m_quoteRootElement = nullptr;
}

} // namespace TC
