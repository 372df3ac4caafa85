// The panel group's registry, life, windows, fan-out to panels and accounts.

#include "core/CPanelGroup.h"

#include "core/CPanelGroupWalk.h"
#include "core/CUiManager.h"
#include "core/ModuleSwitches.h"
#include "platform/data/SharedConstants.h"
#include "platform/panels/Panels.h"
#include "platform/services/Environment.h"
#include "platform/services/ProxyClient.h"
#include "platform/services/TradeClient.h"
#include "platform/services/UserSettings.h"
#include "platform/utils/Log.h"
#include "windows/CPanelGroupWindow.h"

#include <QWidget>

namespace TC {

std::map<int, CPanelGroup*> CPanelGroup::s_allGroups;

namespace {

constexpr int kInterbankSecondaryType = 150008;
constexpr int kOffIpoBrokerType = 15006;

bool isReady(const ttservice::CAccountInfo& account)
{
    return ttservice::isLoginStatusReady(CTradeClient::getLoginStatus(account.getKey()));
}

bool onlyRiskControl()
{
    return getUserConfig()->isRiskTypedUser() || getUserConfig()->hasTraderApproveOnly();
}

// The group's windows that are framework windows.
template <typename F> void forEachBaseWindow(const QSet<GK::IDockWindow*>& windows, F&& f)
{
    for (GK::IDockWindow* window : windows)
        if (auto* base = window ? dynamic_cast<GK::CBaseWindow*>(window->asWidget()) : nullptr)
            f(window, base);
}

} // namespace

bool hasTradeType(ttservice::EVroTraderType type)
{
    return onlyRiskControl() ? type == ttservice::TRADER_TYPE_RISK_CONTROL : true;
}

// --- Registry ---------------------------------------------------------------------

std::map<int, CPanelGroup*>& CPanelGroup::allGroups()
{
    return s_allGroups;
}

CPanelGroup* CPanelGroup::getGroup(int id)
{
    CPanelGroup*& group = s_allGroups[id];
    if (!group)
        group = new CPanelGroup(id);
    return group;
}

CPanelGroup* CPanelGroup::findGroup(int id)
{
    const auto it = s_allGroups.find(id);
    return it == s_allGroups.end() ? nullptr : it->second;
}

int CPanelGroup::nextGroupID()
{
    int id = 0;
    while (s_allGroups.count(id))
        ++id;
    return id;
}

// --- Life -------------------------------------------------------------------------

CPanelGroup::CPanelGroup(int groupId, QObject* parent) : QObject(parent), m_groupId(groupId)
{
    connectPanelGroupSignals();
    DBG_FILE(utils::DBG_LIFE, "Panel group (id=%d, this=%p) construct.", m_groupId, static_cast<void*>(this));
}

void CPanelGroup::connectPanelGroupSignals()
{
    GK::CDockWindowManager* dock = GK::CDockWindowManager::instance();
    connect(getProxyClient(), &CProxyClient::sig_loginStatus, this, &CPanelGroup::slotProxyLoginStatus);
    connect(dock, &GK::CDockWindowManager::sigAddWindow, this, &CPanelGroup::slotAddWindow);
    connect(dock, &GK::CDockWindowManager::sigDelWindow, this, &CPanelGroup::slotDelWindow);
    connect(dock, &GK::CDockWindowManager::sigLock, this, &CPanelGroup::slotLock);
    connect(dock, &GK::CDockWindowManager::sigSetWindowStick, this, &CPanelGroup::slotSetWindowStick);

    // Both account notifications come from the trade client's thread; only re-emit there.
    CTradeClient* trade = CTradeClient::instance();
    m_connections.emplace_back(
        trade->accountChanged.connect([this](const ttservice::CAccountInfoPtr& a) { onRefreshAccount(a); }));
    m_connections.emplace_back(trade->accountAssetChanged.connect(
        [this](const ttservice::CAccountInfoPtr& a) { onRefreshAccount(a); }));
    connect(this, &CPanelGroup::sigRefreshAccount, this, &CPanelGroup::slotRefreshAccount);

    CUiManager* manager = CUiManager::instance();
    connect(this, &CPanelGroup::sigAutoAcceptChanged, manager, &CUiManager::slotAutoAcceptChanged);
    connect(this, &CPanelGroup::sigAutoCancelChanged, manager, &CUiManager::slotAutoCancelChanged);
    connect(this, &CPanelGroup::sigAutoDispatchChanged, manager, &CUiManager::slotAutoDispatchChanged);
    connect(this, &CPanelGroup::sigBasketSettingChangedStr, manager,
            &CUiManager::slotBasketSettingChangedStr);
    connect(this, &CPanelGroup::sigRunningOrders, manager, &CUiManager::slotRunningOrders);

    CUserConfig* user = getUserConfig();
    if (user->checkTraderTradingAuthEnable()) {
        tradingAuthValid = user->hasTraderTradingAuth();
        connect(getTimeService(), &CTimeService::sigTimeUpdate, this, &CPanelGroup::slotServerTimeUpdate);
    }
    connect(user, &CUserConfig::sigSendNoticeEvent, this, [this](int, int, int, QString text) {
        if (m_tradeType != ttservice::TRADER_TYPE_FUTURE)
            return;
        if (auto* future = dynamic_cast<CFutureOperationPanel*>(getFirstVisibleWidget(PANEL_KEY_OPT)))
            future->setPreDefineStrategy(text);
    });
    grid_center::initNodeManagerAdaptor();
}

CPanelGroup::~CPanelGroup()
{
    DBG_FILE(utils::DBG_LIFE, "Panel group (id=%d, this=%p) destruct.", m_groupId, static_cast<void*>(this));
    // The account handlers go first: the trade client calls them from its worker, which must
    // not reach a group whose panels, windows and registry entry are being taken down.
    m_connections.clear();
    clearAllElement();
    deleteAllWidget();
    forEachBaseWindow(m_windows, [](GK::IDockWindow*, GK::CBaseWindow* window) { window->deleteLater(); });
    QObject::disconnect(this, nullptr, nullptr, nullptr);
    auto it = s_allGroups.find(m_groupId);
    if (it != s_allGroups.end() && it->second == this)
        s_allGroups.erase(it);
    // Panels outlive the group until their deferred deletion: they must not call back.
    for (auto it = m_destructHooks.begin(); it != m_destructHooks.end(); ++it)
        it.key()->unsubscribeDestruct(it.value());
}

// The debug lines are the layout trace's own markers (read by whoever follows a switch in the
// layout file): the blanks set one switch apart from the next.
void CPanelGroup::setTradeType(EVroTraderType type)
{
    static const char* const kFunction = "TC::CPanelGroup::setTradeType";
    DBG_FILE(utils::DBG_LAYOUT, " ");
    DBG_FILE(utils::DBG_LAYOUT, " ");
    DBG_FILE(utils::DBG_LAYOUT, "%s : Set trade type to %s begins.", kFunction,
             qPrintable(vroTradeTypeToString(type, 0)));
    saveLayoutElement();
    saveLayoutToConfig();
    DBG_FILE(utils::DBG_LAYOUT, "%s : after save layout to config.", kFunction);
    getUserConfig()->layoutSetting(m_groupId).tradeType = type;
    DBG_FILE(utils::DBG_LAYOUT, "%s : before load layout from config.", kFunction);
    loadLayoutFromConfig();
    prepareActives();
    DBG_FILE(utils::DBG_LAYOUT, "%s : before request account.", kFunction);
    DBG_FILE(utils::DBG_LAYOUT, "%s : Set trade type to %s ends.", kFunction,
             qPrintable(vroTradeTypeToString(type, 0)));
    DBG_FILE(utils::DBG_LAYOUT, " ");
    DBG_FILE(utils::DBG_LAYOUT, " ");
}

// --- Windows ----------------------------------------------------------------------

void CPanelGroup::addWindow(GK::IDockWindow* window)
{
    if (window)
        m_windows.insert(window);
}

void CPanelGroup::delWindow(GK::IDockWindow* window)
{
    m_windows.remove(window);
}

void CPanelGroup::slotAddWindow(GK::IDockWindow* window)
{
    DBG_FILE(utils::DBG_LIFE, "Panel group (id=%d, this=%p) function '%s'.", m_groupId,
             static_cast<void*>(this), "TC::CPanelGroup::slotAddWindow");
    if (window && window->panelGroupID() == m_groupId)
        m_windows.insert(window);
}

void CPanelGroup::slotDelWindow(GK::IDockWindow* window)
{
    DBG_FILE(utils::DBG_LIFE, "Panel group (id=%d, this=%p) function '%s'.", m_groupId,
             static_cast<void*>(this), "TC::CPanelGroup::slotDelWindow");
    if (window && window->panelGroupID() == m_groupId)
        m_windows.remove(window);
}

void CPanelGroup::closeWindows()
{
    TLOG_DEBUG("QUIT : Panel group (panel group = %1%) about to close windows.", m_groupId);
    // Closing a window changes the set: walk a copy.
    const QSet<GK::IDockWindow*> windows = m_windows;
    for (GK::IDockWindow* window : windows) {
        if (!m_windows.contains(window))
            continue;
        auto* base = window ? dynamic_cast<GK::CBaseWindow*>(window->asWidget()) : nullptr;
        if (!base)
            continue;
        if (m_groupId != GK::ID_PANEL_GROUP_MAIN)
            if (auto* groupWindow = dynamic_cast<CPanelGroupWindow*>(base))
                groupWindow->setDeleteGroupOnClose(false);
        TLOG_DEBUG("QUIT : Panel group (panel group = %1%) about close windows %2%.", m_groupId,
                   window->panelGroupID());
        base->close();
    }
}

void CPanelGroup::topWindows(bool top)
{
    // A flag change rebuilds a native window: the group window goes first, so that each float,
    // rebuilt after it, is owned by the group window's new one and stays above it.
    QList<GK::CBaseWindow*> floating;
    auto setTop = [top](GK::CBaseWindow* window) {
        window->setWindowFlag(Qt::WindowStaysOnTopHint, top);
        window->show();
    };
    forEachBaseWindow(m_windows, [&](GK::IDockWindow*, GK::CBaseWindow* window) {
        if (dynamic_cast<CPanelGroupWindow*>(window))
            setTop(window);
        else
            floating << window;
    });
    for (GK::CBaseWindow* window : floating)
        setTop(window);
}

void CPanelGroup::raiseAllWindow()
{
    const CUserConfig* user = getUserConfig();
    const bool hideGroupWindow = user->isPortfolioRevolving() && user->isNavigationStyle();
    QList<QPointer<GK::CBaseWindow>> floating;
    forEachBaseWindow(m_windows, [&](GK::IDockWindow*, GK::CBaseWindow* window) {
        if (!dynamic_cast<CPanelGroupWindow*>(window)) {
            floating << window;
            return;
        }
        // The group window a navigation-style user works without stays hidden, unless the user had
        // brought it up and "minimise all" hid it: then it comes back with the rest.
        if (hideGroupWindow && !m_hiddenByMinimize.contains(QPointer<QWidget>(window)))
            return;
        window->showNormal();
        window->raise();
        window->show();
    });
    // Floating windows end up above the group window.
    for (const QPointer<GK::CBaseWindow>& window : floating) {
        if (!window)
            continue;
        window->showNormal();
        window->raise();
        window->show();
    }
    m_hiddenByMinimize.clear();
}

void CPanelGroup::minimizeAllWindow(bool hide)
{
    forEachBaseWindow(m_windows, [this, hide](GK::IDockWindow*, GK::CBaseWindow* window) {
        if (!hide) {
            window->showMinimized();
        } else if (window->isVisible()) {
            m_hiddenByMinimize << QPointer<QWidget>(window);
            window->hide();
        }
    });
}

void CPanelGroup::raiseAllVisibleWindow()
{
    forEachBaseWindow(m_windows, [](GK::IDockWindow*, GK::CBaseWindow* window) {
        if (!window->isVisible())
            return;
        window->raise();
        window->show();
    });
}

void CPanelGroup::slotSetWindowStick(GK::IDockWindow* window)
{
    setWindowStick(window ? dynamic_cast<GK::CDockWindow*>(window->asWidget()) : nullptr);
}

void CPanelGroup::slotLock(bool locked)
{
    CUiManager::instance()->setLayoutLocked(locked);
}

void CPanelGroup::slotMessageActiveChanged(bool)
{
    DBG_FILE(utils::DBG_LIFE, "Panel group (id=%d, this=%p) function '%s'.", m_groupId,
             static_cast<void*>(this), "TC::CPanelGroup::slotMessageActiveChanged");
}

// --- Fan-out ----------------------------------------------------------------------

void CPanelGroup::onTimer(QFlags<ETimerUpdateFlag> flags)
{
    forEachPanelOf(m_tradeType, [flags](ITradeDockableWidget* p) { p->onTimer(flags); });
}

void CPanelGroup::prepareActives()
{
    forEachPanelOf(m_tradeType, [](ITradeDockableWidget* p) { p->prepareActive(); });
}

void CPanelGroup::refreshAccounts()
{
    forEachPanel([](ITradeDockableWidget* p) { p->refreshAccounts(); });
}

void CPanelGroup::clearContent()
{
    forEachPanel([](ITradeDockableWidget* p) { p->clear(); });
}

void CPanelGroup::loadAccountGroupSettings()
{
    forEachPanel([](ITradeDockableWidget* p) { p->loadAccountGroupSettings(); });
}

void CPanelGroup::moneyUnitChange()
{
    forEachPanel([](ITradeDockableWidget* p) { p->moneyUnitChange(); });
}

void CPanelGroup::emptyStringChange()
{
    forEachPanel([](ITradeDockableWidget* p) { p->emptyStringChange(); });
}

void CPanelGroup::tradeVolumeSettingModify(int a, int b)
{
    forEachPanel([a, b](ITradeDockableWidget* p) { p->tradeVolumeSettingModify(a, b); });
}

void CPanelGroup::ignoreCurAccounts()
{
    forEachPanel([](ITradeDockableWidget* p) { p->ignoreCurAccouunts(); });
}

void CPanelGroup::ignoreAccount(std::string accountKey)
{
    forEachPanel([&accountKey](ITradeDockableWidget* p) { p->ignoreAccount(accountKey); });
}

void CPanelGroup::pendReleaseAll()
{
    forEachPanel([](ITradeDockableWidget* p) { p->pendRelease(); });
}

void CPanelGroup::testDoPendReleaseAll()
{
    forEachPanel([](ITradeDockableWidget* p) { p->testDoPendRelease(); });
}

void CPanelGroup::updateTradeUi()
{
    if (isPbBroker())
        return;
    const int uiType = userSettings().orderUiType.value();
    const auto byKey = widgets.value(m_tradeType);
    for (auto it = byKey.begin(); it != byKey.end(); ++it) {
        if (!it.key().contains(PANEL_KEY_OPT))
            continue;
        for (ITradeDockableWidget* panel : it.value())
            if (panel && panel->allowedInTradeType(m_tradeType))
                if (auto* entry = dynamic_cast<COperationPanel*>(panel))
                    entry->showTypeUi(uiType);
    }
}

// --- Accounts ---------------------------------------------------------------------

void CPanelGroup::requestAccounts()
{
    for (const auto& account : getUserConfig()->getAccountDatas())
        if (account && isReady(*account))
            requestAccount(*account);
}

void CPanelGroup::requestAccount(const ttservice::CAccountInfo& account)
{
    const QList<EVroTraderType> types = widgets.keys();
    for (EVroTraderType type : types)
        if (!onlyRiskControl() || type == ttservice::TRADER_TYPE_RISK_CONTROL)
            requestAccountByTraderType(type, account);
}

void CPanelGroup::requestAccountsByTraderType(EVroTraderType type)
{
    for (const auto& account : getUserConfig()->getAccountDatas())
        if (account && isReady(*account) && isBrokerTypeMatchTradeType(account->brokerType, type, 0))
            requestAccountByTraderType(type, *account);
}

void CPanelGroup::requestAccountByTraderType(EVroTraderType type, const ttservice::CAccountInfo& account)
{
    auto byType = widgets.find(type);
    if (byType == widgets.end())
        return;
    for (const auto& list : *byType) {
        for (ITradeDockableWidget* panel : list) {
            if (!panel)
                continue;
            const int panelType = panel->tradeType();
            const bool matches =
                isBrokerTypeMatchTradeType(account.brokerType, panelType, 0) ||
                (panelType == ttservice::TRADER_TYPE_INTERBANK &&
                 account.secondaryTypeCode == kInterbankSecondaryType) ||
                (panelType == ttservice::TRADER_TYPE_OFF_IPO && account.brokerType == kOffIpoBrokerType);
            if (matches)
                panel->requestAccount(account);
        }
    }
}

void CPanelGroup::slotLoginStatus(ttservice::CAccountInfo account, int status)
{
    if (ttservice::isLoginStatusReady(status))
        requestAccount(account);
}

void CPanelGroup::onRefreshAccount(const ttservice::CAccountInfoPtr& account)
{
    // Any thread: touch nothing, hop to the GUI thread.
    Q_EMIT sigRefreshAccount(account);
}

void CPanelGroup::slotRefreshAccount(const ttservice::CAccountInfoPtr& account)
{
    if (!account)
        return;
    ignoreAccount(account->getKey());
    requestAccount(*account);
}

void CPanelGroup::slotProxyLoginStatus(TC::EProxyConnectionStatus status, QString)
{
    if (isProxyLoginSuccess(status)) {
        clearContent();
        refreshAccounts();
    } else if (isProxyLoginFail(status)) {
        DBG_FILE(utils::DBG_LIFE, "Panel group (id=%d, this=%p) function '%s'.", m_groupId,
                 static_cast<void*>(this), "TC::CPanelGroup::slotProxyLoginStatus");
        CTradeClient::clearAccountsLoginStatus();
    }
}

// --- Forwarders to single panels --------------------------------------------------

void CPanelGroup::setAutoAccept(bool on)
{
    for (EVroTraderType type : widgets.keys())
        if (auto* commands = firstPanel<CNewCommandsPanel>(type, PANEL_KEY_CMD))
            commands->setAutoAccept(on);
}

void CPanelGroup::setAutoCancel(bool on)
{
    for (EVroTraderType type : widgets.keys())
        if (auto* commands = firstPanel<CNewCommandsPanel>(type, PANEL_KEY_CMD))
            commands->setAutoCancel(on);
}

void CPanelGroup::setAutoDispatch(bool on)
{
    for (EVroTraderType type : widgets.keys())
        if (auto* commands = firstPanel<CNewCommandsPanel>(type, PANEL_KEY_CMD))
            commands->setAutoDispatch(on);
}

void CPanelGroup::viewOrder()
{
    static const EVroTraderType kWithoutOrders[] = {ttservice::TRADER_TYPE_INTERBANK,
                                                    ttservice::TRADER_TYPE_TOC, ttservice::TRADER_TYPE_IRS,
                                                    ttservice::TRADER_TYPE_OTC, ttservice::TRADER_TYPE_BTD};
    for (EVroTraderType type : kWithoutOrders)
        if (m_tradeType == type)
            return;
    if (CPanelGroupWindow* window = mainWindow())
        window->viewOrder();
    if (auto* orders = firstPanel<COrdersPanel>(m_tradeType, PANEL_KEY_ODR))
        orders->showRunning();
}

void CPanelGroup::viewMessage(boost::shared_ptr<ttservice::CMessage> message)
{
    if (CPanelGroupWindow* window = mainWindow())
        window->viewMessage(message);
    if (auto* messages = firstPanel<CMessagePanel>(m_tradeType, PANEL_KEY_MSG))
        if (message)
            messages->showMessage(message);
}

void CPanelGroup::viewMessage(int level)
{
    if (CPanelGroupWindow* window = mainWindow())
        if (CPanelGroup* group = window->panelGroup())
            group->activateWidget(PANEL_KEY_MSG, true, false);
    if (auto* messages = firstPanel<CMessagePanel>(m_tradeType, PANEL_KEY_MSG))
        messages->showLevelMessages(level);
}

void CPanelGroup::updateSingleCode(int tradeType, int op, QString code)
{
    if (auto* quotes = dynamic_cast<CQuotesPanel*>(getFirstVisibleWidget(PANEL_KEY_QTE)))
        quotes->updateSingleCode(tradeType, op, code);
}

void CPanelGroup::updateOptionalStatus(int tradeType, int op, const QSet<QString>& codes)
{
    if (auto* instruments = dynamic_cast<CInstrumentsPanel*>(getWidget(PANEL_KEY_ITM, m_tradeType)))
        instruments->updateOptionalStatus(tradeType, op, codes);
}

void CPanelGroup::updateHedgeExpr(int tradeType, int op, QString expr)
{
    if (auto* quotes = dynamic_cast<CQuotesPanel*>(getWidget(PANEL_KEY_QTE, m_tradeType)))
        quotes->updateHedgeExpr(tradeType, op, expr);
}

void CPanelGroup::updateFutureHedge(ttservice::CFutureHedgeParamPair& pair)
{
    const EVroTraderType type = m_tradeType == ttservice::TRADER_TYPE_INTEGRATED
                                    ? ttservice::TRADER_TYPE_INTEGRATED
                                    : ttservice::TRADER_TYPE_FUTURE;
    if (auto* hedges = dynamic_cast<CHedgesPanel*>(getWidget(PANEL_KEY_HDG, type)))
        hedges->updateHedgeParamPair(pair);
}

void CPanelGroup::updateAccountAvailable()
{
    Q_EMIT sigUpdateAccountAvailable();
}

bool CPanelGroup::hasActiveWidget(const QString& key)
{
    for (ITradeDockableWidget* panel : widgets[m_tradeType][key]) {
        if (!panel || panel->id() != key || !panel->allowedInTradeType(m_tradeType) || !panel->isAcquired())
            continue;
        if (!dynamic_cast<COperationPanel*>(panel))
            continue;
        if (GK::CDockWindowManager::instance()->isLastActive(panel->panelGroupID(), panel->getTradeType(),
                                                             key, panel->widgetID()))
            return true;
    }
    return false;
}

void CPanelGroup::onDestruct(ITradeDockableWidget* panel)
{
    if (!panel)
        return;
    m_destructHooks.remove(panel);
    // Whatever key or trade type the panel reports by now, it leaves every list it is in.
    for (auto& byKey : widgets)
        for (auto& list : byKey)
            list.removeAll(panel);
}

} // namespace TC
