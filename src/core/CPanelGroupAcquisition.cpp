// Handing panels out: reuse or create, acquire, find, activate, float.

#include "core/CPanelGroup.h"
#include "core/FloatPlacement.h"

#include "core/CPanelGroupWalk.h"

#include "platform/data/SharedConstants.h"
#include "platform/panels/Panels.h"
#include "platform/services/Environment.h"
#include "platform/services/TradeClient.h"
#include "platform/utils/Clock.h"
#include "platform/utils/Log.h"
#include "platform/widgets/UiResource.h"
#include "windows/CPanelGroupWindow.h"
#include "windows/CRotaryTradeWindow.h"

#include <QGuiApplication>
#include <QScreen>

namespace TC {

namespace {

// Hands panels out to layouts, look-ups and windows of their own, drawing on one table keyed by
// trade type and panel key. The acquire calls look for an unacquired panel of the key that sits in
// no window of the group, and create one when none fits. The pop calls put a panel in a holder and
// a new window, then work out size and position before showing it. Among the look-ups only
// getWidget may create; the others just read the table. A panel gets its trade type before its
// accounts, because accounts are matched against that type.
const QSize kPopSize(900, 600);
const char* const kWindowIcon = "VroTradeClient.png";

QSize portfolioMinimumSize()
{
    GK::CUiResource* ui = GK::CUiResource::instance();
    return QSize(ui->getSize("tc_siz_operation_portfolio_min_width"),
                 ui->getSize("tc_siz_operation_portfolio_min_height"));
}

// Default pop sizes of the navigation bar, by panel key.
struct PopSizeKeys
{
    // An initializer_list does not own its elements. The key arrays stay alive here because the
    // table is at namespace scope; a row built inside a function and kept beyond it would dangle.
    std::initializer_list<const char*> keys;
    const char* width;
    const char* height;
};
const PopSizeKeys kPopSizes[] = {
    {{PANEL_KEY_ODR}, "tc_siz_navigation_default_order_width", "tc_siz_navigation_default_order_height"},
    {{PANEL_KEY_PFPST, PANEL_KEY_PFRESSTOCK, PANEL_KEY_PFCURPST},
     "tc_siz_navigation_default_position_width",
     "tc_siz_navigation_default_position_height"},
    {{PANEL_KEY_DAL}, "tc_siz_navigation_default_deal_width", "tc_siz_navigation_default_deal_height"},
    {{PANEL_KEY_MSG}, "tc_siz_navigation_default_message_width", "tc_siz_navigation_default_message_height"},
    {{PANEL_KEY_PFPUBLICSTOCK},
     "tc_siz_navigation_default_pool_width",
     "tc_siz_navigation_default_pool_height"},
};

// The corners of the floating windows on screen now, but for `except`.
QList<QPoint> shownFloatCorners(const GK::IDockWindow* except)
{
    QList<QPoint> corners;
    // Goes through the dock manager's windows, not the group's own set, so floats of other groups
    // count as occupied corners too. Hidden and minimised ones do not.
    for (GK::IDockWindow* window : GK::CDockWindowManager::instance()->getAllWindows()) {
        QWidget* widget =
            window && window != except && !window->isMainWindow() ? window->asWidget() : nullptr;
        if (widget && widget->isVisible() && !widget->isMinimized())
            corners << widget->geometry().topLeft();
    }
    return corners;
}

QRect availableArea(const QPoint& at)
{
    // screenAt() gives null for a point in a gap between monitors, hence the fallback to the
    // primary screen. With no screen at all the result is an empty rectangle.
    QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QSize navigationPopSize(const QString& key)
{
    // The trade size is the default for a key that no row of kPopSizes lists.
    const char* width = "tc_siz_navigation_default_trade_width";
    const char* height = "tc_siz_navigation_default_trade_height";
    for (const PopSizeKeys& row : kPopSizes)
        for (const char* k : row.keys)
            if (key == QLatin1String(k)) {
                width = row.width;
                height = row.height;
            }
    GK::CUiResource* ui = GK::CUiResource::instance();
    return QSize(ui->getSize(width), ui->getSize(height));
}

bool validSize(const QSize& size)
{
    // A default-constructed QSize is -1 by -1 and fails this test, so a panel that reports no
    // default size leaves the caller's size in force.
    return size.width() >= 1 && size.height() >= 1;
}

// A cached panel of `key` that may be handed out again. Panels shown by a pop are
// never acquired, yet they sit in a holder in a window of the group: taking one would
// pull it out of that window.
bool isReusable(const ITradeDockableWidget* panel, const QString& key, const QSet<GK::IDockWindow*>& windows)
{
    // An acquired panel is in use elsewhere, so it is refused whatever its parent is.
    if (!panel || panel->id() != key || panel->isAcquired())
        return false;
    if (!panel->parentWidget())
        return true;
    // Having a parent is not enough to refuse a panel: only a top-level window that belongs to the
    // group does. A panel parked under some other widget can still be handed out.
    const QWidget* top = panel->window();
    for (GK::IDockWindow* window : windows)
        if (window && window->asWidget() == top)
            return false;
    return true;
}

} // namespace

// Requests on the panel each account whose broker type matches the panel's trade type and whose
// login is ready. setTradeType() must therefore come first, or the accounts are matched against
// the old type. Accounts that are not ready yet are skipped, not queued.
void CPanelGroup::handAccounts(ITradeDockableWidget* panel)
{
    for (const auto& account : getUserConfig()->getAccountDatas()) {
        if (!account || !isBrokerTypeMatchTradeType(account->brokerType, panel->tradeType(), 0))
            continue;
        if (ttservice::isLoginStatusReady(CTradeClient::getLoginStatus(account->getKey())))
            panel->requestAccount(*account->toInfo());
    }
}

void CPanelGroup::enterPanel(ITradeDockableWidget* panel, EVroTraderType type, const QString& key)
{
    // The index operators create missing entries, so the first panel of a type or key needs no
    // setup. The contains() test makes a second call harmless, which doPopTradeWidget relies on:
    // acquireWidgetByID may already have entered the panel.
    QList<ITradeDockableWidget*>& list = widgets[type][key];
    if (!list.contains(panel))
        list.append(panel);
}

void CPanelGroup::adoptPanel(ITradeDockableWidget* panel, EVroTraderType tt)
{
    enterPanel(panel, tt, panel->id());
    panel->acquire();
    panel->setTradeType(tt);
    panel->loadAccountGroupSettings();
    handAccounts(panel);
    GK::CDockWindowManager::instance()->addWidgetNo(m_groupId, tt, panel->id(), panel->widgetID());
}

// Serves one page of a layout. No accounts are handed over here, unlike in acquireWidgetByID and
// adoptPanel. Null means no page, a failed creation or a panel that the trade type does not
// permit.
GK::IDockableWidget* CPanelGroup::acquireWidget(const GK::CLayoutPage* page, EVroTraderType tt)
{
    // ALL is no row to file panels under here; it stands for the group's current type.
    if (tt == ttservice::TRADER_TYPE_ALL)
        tt = m_tradeType;
    if (!page)
        return nullptr;
    QString key = page->panelId;
    // Layouts that still name one of these two keys get the panel of the newer key instead. The
    // flag is kept because the stored parameter is not passed on after such a switch.
    const bool renamed = key == PANEL_KEY_TSK || key == PANEL_KEY_BKT;
    if (renamed) {
        const QString newKey = key == PANEL_KEY_TSK ? PANEL_KEY_NTSK : PANEL_KEY_NBKT;
        TLOG_INFO("PT! Panel group %1% change panelID %2% to %3%.", m_groupId, key, newKey);
        key = newKey;
    }
    ITradeDockableWidget* panel = nullptr;
    for (ITradeDockableWidget* candidate : widgets[tt][key])
        if (isReusable(candidate, key, m_windows)) {
            panel = candidate;
            break;
        }
    if (!panel) {
        const double start = utils::clockMSec();
        panel = createWidget(key, tt, false);
        if (panel)
            widgets[tt][key].append(panel);
        TLOG_INFO("PT! Panel group %1% create widget %2% time = %3% msec.", m_groupId, key,
                  utils::clockMSec() - start);
    }
    if (!panel)
        return nullptr;
    // Checked before acquire(), so a refused panel stays in the table unacquired and a later
    // request can find it instead of creating another.
    if (!panel->allowedInTradeType(tt) ||
        (tt == ttservice::TRADER_TYPE_INTEGRATED && !panel->hasAuthTradeType()))
        return nullptr;

    const double t1 = utils::clockMSec();
    panel->acquire();
    const double t2 = utils::clockMSec();
    panel->setTradeType(tt);
    const double t3 = utils::clockMSec();
    panel->loadAccountGroupSettings();
    const double t4 = utils::clockMSec();
    if (!renamed)
        panel->setParam(page->param);
    // A pair id that is not a decimal number becomes 0, since toInt() reports failure only through
    // the pointer that is null here.
    if (panel->isPairEnable())
        panel->setPairID(page->pairId.toInt(nullptr, 10));
    const double t5 = utils::clockMSec();
    GK::CDockWindowManager::instance()->addWidgetNo(m_groupId, tt, panel->id(), panel->widgetID());
    DBG_FILE(utils::DBG_LAYOUT, "init widget %s, time12 = %f, time23 = %f, time34 = %f, time45 = %f.",
             qPrintable(key), t2 - t1, t3 - t2, t4 - t3, t5 - t4);
    TLOG_INFO("PT! Panel group %1% init widget %2% time = %3% msec, %4%, %5%, %6%, %7%.", m_groupId, key,
              t5 - t1, t2 - t1, t3 - t2, t4 - t3, t5 - t4);
    return panel;
}

// Acquires a panel of the current trade type by key alone, without a layout page. As there is no
// stored page, the parameter is borrowed from a panel of the same key.
GK::IDockableWidget* CPanelGroup::acquireWidgetByID(const QString& key, bool flag)
{
    const EVroTraderType tt = m_tradeType;
    QString parameter;
    ITradeDockableWidget* panel = nullptr;
    for (ITradeDockableWidget* candidate : panelsOf(widgets, tt, key)) {
        if (!candidate || candidate->id() != key)
            continue;
        // Takes the first non-empty parameter, from acquired panels as well: with "", "A" and "B"
        // in table order the result is "A". The loop must run to its end even once a reusable
        // panel is found, as the parameter may come later.
        if (parameter.isEmpty())
            parameter = candidate->param();
        if (!panel && isReusable(candidate, key, m_windows))
            panel = candidate;
    }
    GK::CDockWindowManager* dock = GK::CDockWindowManager::instance();
    // -1 means that the reused panel has no number yet; one that has a number is not registered
    // twice.
    if (panel && dock->getWidgetNo(m_groupId, tt, panel->id(), panel->widgetID()) == -1)
        dock->addWidgetNo(m_groupId, tt, panel->id(), panel->widgetID());
    if (!panel) {
        panel = createWidget(key, tt, flag);
        if (!panel)
            return nullptr;
        widgets[tt][key].append(panel);
    }
    panel->acquire();
    panel->setTradeType(tt);
    panel->loadAccountGroupSettings();
    panel->setParam(parameter);
    handAccounts(panel);
    return panel;
}

ITradeDockableWidget* CPanelGroup::getWidget(const QString& key, EVroTraderType tt)
{
    // Creates only when the key has no panels at all. If there are some but none passes the test
    // below, the result is null and nothing is made. A panel made here is not acquired, so a later
    // acquire call may reuse it.
    if (panelsOf(widgets, tt, key).isEmpty()) {
        if (ITradeDockableWidget* panel = createWidget(key, tt, false)) {
            enterPanel(panel, tt, key);
            panel->setTradeType(tt);
            panel->loadAccountGroupSettings();
        }
    }
    for (ITradeDockableWidget* panel : panelsOf(widgets, tt, key))
        if (panel && panel->id() == key && panel->allowedInTradeType(tt))
            return panel;
    return nullptr;
}

ITradeDockableWidget* CPanelGroup::getWidget(const QString& key)
{
    return getWidget(key, m_tradeType);
}

// The look-up without side effects: unlike getWidget it returns null where the key has no panel
// yet.
ITradeDockableWidget* CPanelGroup::getOnlyWidget(const QString& key)
{
    for (ITradeDockableWidget* panel : panelsOf(widgets, m_tradeType, key))
        if (panel && panel->id() == key && panel->allowedInTradeType(m_tradeType))
            return panel;
    return nullptr;
}

// Despite the name, the test is that a panel is acquired, not that it is visible on screen. For
// most keys the first such panel wins; for the two keys that may have several copies, the one that
// the dock manager records as active wins.
ITradeDockableWidget* CPanelGroup::getFirstVisibleWidget(const QString& key)
{
    GK::CDockWindowManager* dock = GK::CDockWindowManager::instance();
    const bool severalCopies = key == PANEL_KEY_OPT || key == PANEL_KEY_QTE;
    ITradeDockableWidget* fallback = nullptr;
    for (ITradeDockableWidget* panel : panelsOf(widgets, m_tradeType, key)) {
        if (!panel || panel->id() != key || !panel->allowedInTradeType(m_tradeType) || !panel->isAcquired())
            continue;
        if (!severalCopies)
            return panel;
        // Overwritten on each pass, so the fallback is the last acquired copy. With widget ids 3,
        // 5 and 8, active id 5 returns 5, while no match returns 8.
        fallback = panel;
        int type = -1;
        if (key == PANEL_KEY_OPT && dynamic_cast<COperationPanel*>(panel))
            type = panel->getTradeType();
        else if (key == PANEL_KEY_QTE && dynamic_cast<CQuotesPanel*>(panel))
            type = panel->tradeType();
        if (type != -1 &&
            dock->getActiveWidgetID(panel->panelGroupID(), type, panel->id()) == panel->widgetID())
            return panel;
    }
    return fallback;
}

// The strict form of getFirstVisibleWidget for order entries: without an active one it returns
// null, not a fallback.
ITradeDockableWidget* CPanelGroup::getActiveOptVisible(const QString& key)
{
    if (key != PANEL_KEY_OPT)
        return nullptr;
    GK::CDockWindowManager* dock = GK::CDockWindowManager::instance();
    for (ITradeDockableWidget* panel : panelsOf(widgets, m_tradeType, key)) {
        if (!panel || panel->id() != key || !panel->allowedInTradeType(m_tradeType) || !panel->isAcquired())
            continue;
        if (dynamic_cast<COperationPanel*>(panel) &&
            dock->getActiveWidgetID(panel->panelGroupID(), panel->getTradeType(), panel->id()) ==
                panel->widgetID())
            return panel;
    }
    return nullptr;
}

ITradeDockableWidget* CPanelGroup::activateWidget(const QString& key, bool pop, bool flag)
{
    // Loops over a copy of the set, so a window added or removed during activation cannot
    // invalidate the iteration.
    for (GK::IDockWindow* window : QSet<GK::IDockWindow*>(m_windows))
        if (window && window->dockPanel())
            if (auto* panel = dynamic_cast<ITradeDockableWidget*>(window->dockPanel()->activateWidget(key)))
                return panel;
    if (!pop)
        return nullptr;
    return doPopTradeWidget(key, kPopSize, false, nullptr, flag);
}

ITradeDockableWidget* CPanelGroup::popTradeWidget(const QString& key, bool flag)
{
    return doPopTradeWidget(key, kPopSize, false, nullptr, flag);
}

ITradeDockableWidget* CPanelGroup::doPopTradeWidget(const QString& key, QSize size, bool temporary,
                                                    QWidget* anchor, bool flag)
{
    // In this trade type each pop gets a newly created panel, which is not acquired here. In
    // others the panel comes through acquireWidgetByID and may be a reused one.
    const bool revolving = m_tradeType == ttservice::TRADER_TYPE_PORTFOLIO_REVOLVING;
    ITradeDockableWidget* panel = revolving
                                      ? createWidget(key, ttservice::TRADER_TYPE_PORTFOLIO_REVOLVING, false)
                                      : dynamic_cast<ITradeDockableWidget*>(acquireWidgetByID(key, flag));
    if (!panel)
        return nullptr; // no holder is made for a pop that yields nothing
    auto* holder = new GK::CDockWidget(m_groupId);
    enterPanel(panel, m_tradeType, key);
    if (validSize(panel->getDefaultSize()))
        size = panel->getDefaultSize();
    panel->setTradeType(m_tradeType);
    handAccounts(panel);
    panel->setTemporary(temporary);
    // Clears the parameter that acquireWidgetByID may have borrowed, so a popped panel starts with
    // an empty one.
    panel->setParam(QString());
    holder->addDockableWidget(panel);

    QString title = getConfig()->productTitle();
    getTitle(key, title);
    GK::CDockWindow* window =
        revolving ? new CRotaryTradeWindow(title, kWindowIcon, holder, nullptr, Qt::WindowFlags(),
                                           ttservice::TRADER_TYPE_PORTFOLIO_REVOLVING)
                  : new GK::CDockWindow(title, kWindowIcon, holder, nullptr, Qt::WindowFlags(), m_groupId);
    CPanelGroupWindow* main = mainWindow();
    if (!main)
        return panel;

    QRect reference = main->geometry();
    bool sameScreen = true;
    const CUserConfig* user = getUserConfig();
    // Needs an anchor. activateWidget and popTradeWidget pass none, so their pops take the centred
    // branch at the end.
    const bool cascade =
        user->isPortfolioRevolving() && anchor && user->isNavigationStyle() && key == PANEL_KEY_OPT;
    if (user->isPortfolioRevolving() && anchor) {
        const QPoint anchorPoint = anchor->mapToGlobal(anchor->pos());
        reference = QRect(anchorPoint, anchor->size());
        if (cascade) {
            if (!firstPop) {
                // Only x moves. If the last window ended at (400, 300), the next opens at (430,
                // 300). When the anchor has moved to another screen this point is not used: the
                // window is centred on the anchor and the cascade restarts there.
                popCascadePoint.rx() += 30;
                if (!isSameScreen(anchorPoint, popAnchorPoint)) {
                    sameScreen = false;
                    popAnchorPoint = anchorPoint;
                }
            } else {
                popAnchorPoint = anchorPoint;
            }
        }
    }
    window->setMinimumSize(portfolioMinimumSize());
    if (cascade) {
        const QRect rect = (!firstPop && sameScreen) ? QRect(popCascadePoint, size)
                                                     : GK::centerRect(reference, size.width(), size.height());
        window->showInRect(rect);
        firstPop = false;
        // Read back after showing, so the next step starts from where the window really ended up.
        popCascadePoint = window->pos();
    } else {
        // Centred on the reference; but a float already at that corner moves the new one 30 px down
        // the cascade, kept beyond the rule since a float exactly over another looks as if nothing happened.
        window->showInRect(cascadeRect(GK::centerRect(reference, size.width(), size.height()),
                                       shownFloatCorners(window), availableArea(reference.center())));
    }
    window->raise();
    panel->adjustTableWidth();
    return panel;
}

// Compares available areas, so a point on a taskbar lies in no screen and gives false. A null
// screen yields an empty rectangle, which contains nothing.
bool CPanelGroup::isSameScreen(const QPoint& a, const QPoint& b)
{
    // The primary screen first, then every screen.
    QList<QScreen*> screens = QGuiApplication::screens();
    screens.prepend(QGuiApplication::primaryScreen());
    for (QScreen* screen : screens) {
        const QRect area = screen ? screen->availableGeometry() : QRect();
        if (area.contains(a) && area.contains(b))
            return true;
    }
    return false;
}

// Opens a panel beside a point, or brings up a window that already has one unless forceNew is set.
// A panel made here is never acquired; m_navigationPops remembers it as deliberately so.
void CPanelGroup::popWidgetWindow(const QString& key, QPoint pos, bool forceNew)
{
    if (!forceNew) {
        for (GK::IDockWindow* window : QSet<GK::IDockWindow*>(m_windows)) {
            auto* base = window ? dynamic_cast<GK::CBaseWindow*>(window->asWidget()) : nullptr;
            if (!base || !window->dockPanel())
                continue;
            if (dynamic_cast<ITradeDockableWidget*>(window->dockPanel()->activateWidget(key))) {
                base->showNormal();
                base->raise();
                base->show();
                return;
            }
        }
    }
    QSize size = navigationPopSize(key);
    ITradeDockableWidget* panel = createWidget(key, m_tradeType, false);
    if (!panel)
        return;
    m_navigationPops.insert(panel);
    // The pointer serves only as a key here and is not dereferenced. Without the removal, a later
    // panel allocated at the same address would pass for a pop.
    connect(panel, &QObject::destroyed, this, [this, panel] { m_navigationPops.remove(panel); });
    if (validSize(panel->getDefaultSize()))
        size = panel->getDefaultSize();
    enterPanel(panel, m_tradeType, key);
    panel->setTradeType(m_tradeType);
    panel->loadAccountGroupSettings();
    panel->setParam(QString());
    auto* holder = new GK::CDockWidget(m_groupId);
    handAccounts(panel);
    holder->addDockableWidget(panel);
    holder->setDragEnabled(false);
    QString title = getConfig()->productTitle();
    getTitle(key, title);
    auto* window = new CRotaryTradeWindow(title, kWindowIcon, holder, nullptr, Qt::WindowFlags(),
                                          ttservice::TRADER_TYPE_PORTFOLIO_REVOLVING);
    // pos is the middle of the left edge, not the corner. For pos (100, 500) and a 900 by 600
    // window the top is 500 - 300 = 200.
    const QRect rect(pos.x(), pos.y() - size.height() / 2, size.width(), size.height());
    window->setMinimumSize(portfolioMinimumSize());
    window->resize(size);
    setWindowStick(window);
    window->showInRect(rect);
    window->raise();
    panel->adjustTableWidth();
}

void CPanelGroup::setDragEnabled(bool enable)
{
    for (GK::IDockWindow* window : m_windows)
        if (window && window->dockPanel())
            window->dockPanel()->setDragEnabled(enable);
}

void CPanelGroup::showWindows(bool show)
{
    // A copy again, since showing or hiding a window runs event handlers at once, and these may
    // change m_windows.
    for (GK::IDockWindow* window : QSet<GK::IDockWindow*>(m_windows))
        if (auto* base = window ? dynamic_cast<GK::CBaseWindow*>(window->asWidget()) : nullptr)
            base->setVisible(show);
}

// Searches on each call and keeps no cached pointer, so callers must expect null while no group
// window is in the set.
CPanelGroupWindow* CPanelGroup::mainWindow() const
{
    for (GK::IDockWindow* window : m_windows)
        if (auto* groupWindow = window ? dynamic_cast<CPanelGroupWindow*>(window->asWidget()) : nullptr)
            return groupWindow;
    return nullptr;
}

GK::IDockWindow* CPanelGroup::mainDockWindow() const
{
    // The conversion to the dock base needs the full window class, which this source file
    // includes; null stays null.
    return mainWindow();
}

} // namespace TC
