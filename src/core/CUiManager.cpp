// The UI manager: start-up order, the refresh tick, layouts of all groups,
// custom window records and the notifications every group must see.

#include "core/CUiManager.h"

#include "core/CPanelGroup.h"
#include "core/CPositionPanelGroup.h"
#include "core/CQuotePanelGroup.h"
#include "core/MainWindowCalls.h"
#include "mainwindow/CMainWindow.h"
#include "platform/data/SharedConstants.h"
#include "platform/panels/Panels.h"
#include "platform/services/Environment.h"
#include "platform/services/ServiceEvents.h"
#include "platform/services/Services.h"
#include "platform/services/TradeClient.h"
#include "platform/services/UserSettings.h"
#include "platform/utils/Clock.h"
#include "platform/utils/Log.h"
#include "windows/CPanelGroupWindow.h"

#include <QTimer>

#include <boost/make_shared.hpp>

namespace TC {

namespace {

constexpr int kTickMSec = 250;
constexpr int kQuoteGroupId = 1000;
constexpr double kFlagTolerance = 0.00001;
constexpr int kCustomOrderUiType = 3;

// Every registered group, in ascending id order, skipping null entries. The walk
// takes a copy: a group may be created or deleted by what the call does.
template <typename F> void forEachGroup(F&& f)
{
    const std::map<int, CPanelGroup*> groups = CPanelGroup::allGroups();
    for (const auto& [id, group] : groups)
        if (group && CPanelGroup::findGroup(id) == group)
            f(group);
}

CPanelGroup* mainGroup()
{
    return CPanelGroup::getGroup(GK::ID_PANEL_GROUP_MAIN);
}

// A key pressed in a window of a group (its own window or one of its floats) is that group's; in
// any other window (the navigation bar, a dialog) it is the main group's. No group is made here.
CShortcutManager::SKeyOrigin keyOrigin(QWidget* window)
{
    auto* dock = dynamic_cast<GK::IDockWindow*>(window);
    const int groupId = dock ? dock->panelGroupID() : GK::ID_PANEL_GROUP_MAIN;
    const CPanelGroup* group = CPanelGroup::findGroup(groupId);
    return {groupId, group ? int(group->tradeType()) : int(ttservice::TRADER_TYPE_STOCK)};
}

// Category texts of the remind settings and their pop-up indexes.
struct RemindCategory
{
    const char* text;
    int index;
};
const RemindCategory kRemindCategories[] = {
    {"系统消息", 0},  {"交易消息", 1},   {"行情消息", 2},     {"风控消息", 3},      {"报警信息", 4},
    {"转账消息", 6},  {"停复牌消息", 8}, {"自动分派消息", 9}, {"算法触价消息", 10}, {"算法有效时间消息", 11},
    {"改单信息", 12}, {"净值异常", 13},  {"算法消息", 14},    {"指令信息", 15},
};

// The code set of an option: add and remove name the code, clear names what was set.
QSet<QString> codeSetOf(int tradeType, int op, const QString& code)
{
    if (op == CODE_SET_ADD || op == CODE_SET_REMOVE)
        return {code};
    if (op == CODE_SET_CLEAR)
        return getUserConfig()->getCodeSetByTradeType(tradeType);
    return {};
}

} // namespace

CUiManager::CUiManager()
{
    quoteGroup = new CQuotePanelGroup(kQuoteGroupId);
    timer = new QTimer(this);
    // Never early: the quarter-second flag allows a tick 0.00001 s, a coarse timer fires up to 5 %
    // early, and a repeating one keeps its schedule, so a tick that came late is followed by one
    // that comes early. Each tick arms the next from its own time instead.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &CUiManager::slotTimeout);
}

CUiManager::~CUiManager()
{
    m_bindings.clear();
    timer->stop();
    QObject::disconnect(this, nullptr, nullptr, nullptr);
    // Only a main window that exists: the manager goes last, and a main group made now
    // would outlive it.
    const auto main = CPanelGroup::allGroups().find(GK::ID_PANEL_GROUP_MAIN);
    if (main != CPanelGroup::allGroups().end() && main->second)
        if (CPanelGroupWindow* window = main->second->mainWindow())
            window->deleteLater();
    // Freed here, though nothing but the map and the member held them: the manager made the
    // model-terminal groups and the quote group, and leaving them would leak them.
    for (const auto& [id, group] : positionGroups)
        delete group;
    positionGroups.clear();
    lastFired.clear();
    delete quoteGroup;
    quoteGroup = nullptr;
}

// --- Host calls ---------------------------------------------------------------------

void CUiManager::init()
{
    // The docking engine's lock is the one flag the menus, the tabs and the drag rules follow: it
    // starts as the user left it, before the first window is built.
    GK::CDockWindowManager::instance()->setLocked(!getUserConfig()->dragEnabled());
    resetTradeTypeSet();
    mergeConfigSetting();
    loadLayoutFromConfig();
    raiseAllWindow();
    m_inited = true;
    if (!timer->isActive())
        timer->start(kTickMSec);
    CTradeClient::setAsyncPlaceCommandsFunc([](const std::vector<ttservice::COrderCommandPtr>& commands) {
        return utils::CSingletonT<CAyncInteractiveOrderClient>::instance()->placeCommands(commands);
    });
    loginAllAccount();

    // Both may be raised on the services' own threads.
    // Kept, so that neither reaches the manager once it is gone.
    CTradeClient* trade = CTradeClient::instance();
    m_bindings.emplace_back(trade->loginRequested.connect([this] { loginAllAccount(); }));
    CShortcutManager* shortcuts = CShortcutManager::instance();
    m_bindings.emplace_back(shortcuts->globalShortcut.connect(
        [this](int groupId, int action, int param) { handleGlobalShortCut(groupId, action, param); }));
    shortcuts->watchApplication(keyOrigin);

    connect(CFutureHedgeManager::instance(), &CFutureHedgeManager::sigUpdateHedgeParamPair, this,
            qOverload<ttservice::CFutureHedgeParamPair>(&CUiManager::slotFutureHedgeOption));
    connect(shortcuts, &CShortcutManager::sigGetAllPanelGroupID, this, &CUiManager::slotGetAllPanelGroupID,
            Qt::QueuedConnection);
    connect(this, &CUiManager::sigHandleGlobalShortCut, this, &CUiManager::slotHandleGlobalShortCut);
    connect(shortcuts, &CShortcutManager::sigActivateWidget, this, &CUiManager::slotActivateWidget);
    CCommandGroupTipManager::instance()->init();

    const CUserConfig* user = getUserConfig();
    if (user->isPortfolioRevolving() && user->isNavigationStyle())
        if (CPanelGroupWindow* window = mainWindow())
            window->hide();
    loadCustomeLayout();
}

void CUiManager::start()
{
    if (IMainWindowCalls* main = mainWindowCalls())
        main->startOrderService();
    // The services connect once the shell listens, whichever host started it.
    startServices();
}

void CUiManager::stop()
{
    m_inited = false;
    if (utils::CSingletonT<CShortcutManager>::exists())
        CShortcutManager::instance()->stopWatching();
    if (timer)
        timer->stop();
}

// --- Forwarders ---------------------------------------------------------------------

void CUiManager::clearContent()
{
    forEachGroup([](CPanelGroup* g) { g->clearContent(); });
}
void CUiManager::refreshAccounts()
{
    forEachGroup([](CPanelGroup* g) { g->refreshAccounts(); });
}
void CUiManager::loadAccountGroupSettings()
{
    forEachGroup([](CPanelGroup* g) { g->loadAccountGroupSettings(); });
}

void CUiManager::closeDockWindows()
{
    forEachGroup([](CPanelGroup* g) { g->closeWindows(); });
    quoteGroup->closeWindows();
    const auto groups = positionGroups;
    for (const auto& [id, group] : groups)
        if (group)
            group->closeAllWindows();
}

void CUiManager::topDockWindows(bool top)
{
    forEachGroup([top](CPanelGroup* g) { g->topWindows(top); });
}
void CUiManager::setDragEnabled(bool enabled)
{
    forEachGroup([enabled](CPanelGroup* g) { g->setDragEnabled(enabled); });
}
void CUiManager::setLayoutLocked(bool locked)
{
    // The docking engine's lock is the one flag the menus and the tabs read; its announcement
    // comes back here through every group, and then it holds already.
    GK::CDockWindowManager::instance()->setLocked(locked);
    getUserConfig()->setDragEnabled(!locked);
    setDragEnabled(!locked);
}
void CUiManager::showWindows(bool show)
{
    forEachGroup([show](CPanelGroup* g) { g->showWindows(show); });
}
void CUiManager::ignoreCurAccounts()
{
    forEachGroup([](CPanelGroup* g) { g->ignoreCurAccounts(); });
}

void CUiManager::raiseAllWindow()
{
    forEachGroup([](CPanelGroup* g) { g->raiseAllWindow(); });
    quoteGroup->raiseAllWindow();
}

void CUiManager::minimizeAllWindow(bool hide)
{
    forEachGroup([hide](CPanelGroup* g) { g->minimizeAllWindow(hide); });
}
void CUiManager::raiseAllVisibleWindow()
{
    forEachGroup([](CPanelGroup* g) { g->raiseAllVisibleWindow(); });
}
void CUiManager::moneyUnitChange()
{
    forEachGroup([](CPanelGroup* g) { g->moneyUnitChange(); });
}
void CUiManager::emptyStringChange()
{
    forEachGroup([](CPanelGroup* g) { g->emptyStringChange(); });
}

void CUiManager::tradeVolumeSettingModify(int a, int b)
{
    forEachGroup([a, b](CPanelGroup* g) { g->tradeVolumeSettingModify(a, b); });
}

void CUiManager::viewMessage(boost::shared_ptr<ttservice::CMessage> message)
{
    forEachGroup([&message](CPanelGroup* g) { g->viewMessage(message); });
}

CPanelGroupWindow* CUiManager::mainWindow() const
{
    return mainGroup()->mainWindow();
}

IMainWindowCalls* CUiManager::mainWindowCalls() const
{
    return dynamic_cast<IMainWindowCalls*>(mainWindow());
}

void CUiManager::setWindowStick()
{
    mainGroup()->setWindowStick();
}

void CUiManager::popWidgetWindow(QString key, QPoint pos, bool forceNew)
{
    mainGroup()->popWidgetWindow(key, pos, forceNew);
}

void CUiManager::noticMainWindowClose()
{
    if (CPanelGroupWindow* window = mainWindow())
        window->close();
}

CPositionPanelGroup* CUiManager::getPositionGroup(int id)
{
    CPositionPanelGroup*& group = positionGroups[id];
    if (!group)
        group = new CPositionPanelGroup(id);
    return group;
}

void CUiManager::removePositionGroup(int id)
{
    auto it = positionGroups.find(id);
    if (it == positionGroups.end())
        return;
    CPositionPanelGroup* group = it->second;
    positionGroups.erase(it);
    if (group) {
        group->closeWindows();
        group->deleteLater(); // nothing keeps a pointer to a dropped group
    }
}

void CUiManager::connectSigleSlot(ITradeDockableWidget* panel)
{
    if (!panel)
        return;
    QObject::disconnect(panel, nullptr, nullptr, nullptr);
    // The formula signals are the index panel's.
    auto* index = qobject_cast<CIndexMainPanel*>(panel);
    if (!index)
        return;
    connect(index, &CIndexMainPanel::sigFormulaData, this, &CUiManager::slotFormulaData);
    connect(index, &CIndexMainPanel::sigFormulaAllData, this, &CUiManager::slotFormulaAllData);
    connect(index, &CIndexMainPanel::sigInitPositionView, this, &CUiManager::slotInitPositionView);
}

void CUiManager::loginAllAccount()
{
    for (const auto& account : getUserConfig()->getAccountDatas())
        if (account)
            CTradeClient::loginAccount(account->toInfo());
}

// --- Refresh tick -------------------------------------------------------------------

void CUiManager::testFlag(QFlags<ETimerUpdateFlag>& flags, ETimerUpdateFlag flag, double now, double interval)
{
    const double last = lastFired.value(flag, 0.0);
    if (now - last - interval < -kFlagTolerance)
        return;
    flags |= flag;
    lastFired[flag] = now;
}

void CUiManager::slotTimeout()
{
    if (!m_inited)
        return;
    const double now = utils::clock();
    if (sender() == timer)
        timer->start(kTickMSec);
    const CUserConfig* user = getUserConfig();
    QFlags<ETimerUpdateFlag> flags;
    testFlag(flags, TIMER_UPDATE_EVERY_2S, now, 2.0);
    testFlag(flags, TIMER_UPDATE_EVERY_250MS, now, 0.25);
    testFlag(flags, TIMER_UPDATE_CONFIGURED_A, now, user->configuredIntervalA());
    testFlag(flags, TIMER_UPDATE_CONFIGURED_B, now, user->configuredIntervalB());
    testFlag(flags, TIMER_UPDATE_EVERY_5S, now, 5.0);
    testFlag(flags, TIMER_UPDATE_EVERY_30MIN, now, 1800.0);
    if (!flags)
        return;
    forEachGroup([flags](CPanelGroup* g) { g->onTimer(flags); });
}

// --- Layouts ------------------------------------------------------------------------

void CUiManager::mergeConfigSetting()
{
    CUserConfig* user = getUserConfig();
    QMap<int, CPanelGroupLayoutSetting>& records = user->layoutSettings();
    auto lacks = [user](const CPanelGroupLayoutSetting& record, ttservice::EVroTraderType type) {
        return user->hasSetTraderType(type) && !record.typedLayouts.contains(type);
    };
    bool needed = false;
    for (const CPanelGroupLayoutSetting& record : records)
        for (ttservice::EVroTraderType type : ttservice::allTraderTypes)
            needed = needed || lacks(record, type);
    if (!needed)
        return;
    CPanelGroupLayoutSetting defaults;
    if (!CSyncUserConfig().getDefaultLayoutSetting(defaults))
        return;
    for (CPanelGroupLayoutSetting& record : records)
        for (ttservice::EVroTraderType type : ttservice::allTraderTypes)
            if (lacks(record, type) && defaults.typedLayouts.contains(type))
                record.typedLayouts[type] = defaults.typedLayouts.value(type);
}

void CUiManager::createStoredWindows()
{
    for (int id : getUserConfig()->layoutSettings().keys()) {
        CPanelGroup* group = CPanelGroup::getGroup(id);
        if (group->mainWindow())
            continue;
        CPanelGroupWindow* window = id == GK::ID_PANEL_GROUP_MAIN
                                        ? new CMainWindow()
                                        : new CPanelGroupWindow(id, nullptr, TOOLBAR_TYPE_GROUP);
        group->addWindow(window);
    }
}

void CUiManager::loadLayoutFromConfig()
{
    static const char* const kFunction = "TC::CUiManager::loadLayoutFromConfig";
    DBG_FILE(utils::DBG_LIFE, "Ui manager load layout from config begin.");
    const double t0 = utils::clockMSec();
    createStoredWindows();
    DBG_FILE(utils::DBG_LIFE, "Ui manager before panel groups load layout...");
    DBG_FILE(utils::DBG_TIMING, "%s d2 - d1 = %f msec.", kFunction, utils::clockMSec() - t0);
    // A plain loop, so that the timing line names this function and carries the manager.
    const std::map<int, CPanelGroup*> groups = CPanelGroup::allGroups();
    for (const auto& [id, group] : groups) {
        // A group that an earlier load deleted is not reached through its stale pointer.
        if (!group || !CPanelGroup::allGroups().count(id) || CPanelGroup::allGroups().at(id) != group)
            continue;
        const double t1 = utils::clockMSec();
        DBG_FILE(utils::DBG_LIFE, "Panel group %d load from config.", group->groupID());
        group->loadAllWindows();
        const double t2 = utils::clockMSec();
        group->loadLayoutFromConfig();
        const double t3 = utils::clockMSec();
        TLOG_INFO("PT! Panel group %1% init time = %2% msec. %3%, %4%.", group->groupID(), t3 - t1, t2 - t1,
                  t3 - t2);
    }
    CUserConfig* user = getUserConfig();
    if (user->layoutSettings().contains(GK::ID_PANEL_GROUP_MAIN))
        if (CPanelGroupWindow* window = mainWindow())
            window->setFrameParam(user->layoutSetting(GK::ID_PANEL_GROUP_MAIN).mainFrameParam);
    DBG_FILE(utils::DBG_LIFE, "Ui manager load layout from config end.");
    quoteGroup->loadLayoutFromConfig();
}

void CUiManager::saveLayoutToConfig()
{
    forEachGroup([](CPanelGroup* g) { g->saveLayoutToConfig(); });
    CUserConfig* user = getUserConfig();
    if (user->layoutSettings().contains(GK::ID_PANEL_GROUP_MAIN))
        if (CPanelGroupWindow* window = mainWindow())
            user->layoutSetting(GK::ID_PANEL_GROUP_MAIN).mainFrameParam = window->frameParam();
    quoteGroup->saveLayoutToConfig();
}

void CUiManager::loadCustomeLayout()
{
    CUserConfig* user = getUserConfig();
    if (!userSettings().customLayoutEnabled.value())
        return;
    QSet<QWidget*> handled;
    const QMap<QString, CLayoutWindow> records = user->customWindows();
    for (const CLayoutWindow& record : records) {
        if (record.windowName == "main") {
            CPanelGroupWindow* window = mainWindow();
            if (!window)
                continue;
            if (!record.shown) {
                window->showMinimized();
            } else {
                if (record.maximized)
                    window->showMaximized();
                else
                    window->showInRect(record.geometry);
                window->raise();
            }
            handled.insert(window);
        } else if (record.windowName == PANEL_KEY_OPT) {
            GK::CDockWindow* window = nullptr;
            for (const auto& [id, group] : CPanelGroup::allGroups()) {
                if (!group)
                    continue;
                window = group->getTopBatchWindow();
                break;
            }
            if (window) {
                if (window->dockPanel() && !window->dockPanel()->getDockableWidgets().isEmpty())
                    if (auto* entry =
                            dynamic_cast<COperationPanel*>(window->dockPanel()->getDockableWidgets().front()))
                        entry->showTypeUi(kCustomOrderUiType);
            } else {
                CPanelGroup* group = mainGroup();
                const auto type = ttservice::EVroTraderType(userSettings().customOrderTradeType.value());
                ITradeDockableWidget* panel = group->createWidget(PANEL_KEY_OPT, type, false);
                if (panel)
                    group->adoptPanel(panel, type);
                auto* holder = new GK::CDockWidget(GK::ID_PANEL_GROUP_MAIN);
                window = new GK::CDockWindow(getConfig()->productTitle(), "VroTradeClient.png", holder);
                if (auto* entry = dynamic_cast<COperationPanel*>(panel)) {
                    entry->showTypeUi(kCustomOrderUiType);
                    holder->addDockableWidget(entry);
                    window->dockPanel()->setRootElement(holder);
                }
                group->addWindow(window);
            }
            // Not shown, the window is left to the last rule below, which minimises it.
            if (record.shown) {
                window->setGeometry(record.geometry);
                window->show();
                window->raise();
                handled.insert(window);
            }
        }
    }
    forEachGroup([&handled](CPanelGroup* group) {
        for (GK::IDockWindow* window : group->windows())
            if (auto* custom = window ? dynamic_cast<GK::CCustomWindow*>(window->asWidget()) : nullptr)
                if (!handled.contains(custom))
                    custom->showMinimized();
    });
}

// --- Options every group must see ---------------------------------------------------

void CUiManager::slotAutoAcceptChanged(bool on)
{
    forEachGroup([on](CPanelGroup* g) { g->setAutoAccept(on); });
}
void CUiManager::slotAutoCancelChanged(bool on)
{
    forEachGroup([on](CPanelGroup* g) { g->setAutoCancel(on); });
}
void CUiManager::slotAutoDispatchChanged(bool on)
{
    forEachGroup([on](CPanelGroup* g) { g->setAutoDispatch(on); });
}

void CUiManager::slotBasketSettingChangedStr(QString text)
{
    forEachGroup([&text](CPanelGroup* g) { g->basketSettingChanged(text); });
}

void CUiManager::slotUpdateTradeUi()
{
    forEachGroup([](CPanelGroup* g) { g->updateTradeUi(); });
}

void CUiManager::slotFutureHedgeOption(ttservice::CFutureHedgeParamPair pair)
{
    forEachGroup([&pair](CPanelGroup* g) { g->updateFutureHedge(pair); });
}

void CUiManager::slotFutureHedgeOption(ttservice::CFutureHedgeParamPair pair, int count)
{
    const std::map<int, CPanelGroup*> groups = CPanelGroup::allGroups();
    for (const auto& [id, group] : groups) {
        if (!group)
            continue;
        group->updateFutureHedge(pair);
        // A count asks for the hedge panel to come forward: once, in the first group (the
        // main group when it exists), which alone then has the pair.
        if (count > 0) {
            group->activateWidget(PANEL_KEY_HDG, true, false);
            return;
        }
    }
}

void CUiManager::slotSingleCodeOption(int tradeType, int op, QString code)
{
    CUserConfig* user = getUserConfig();
    const QSet<QString> codes = codeSetOf(tradeType, op, code);
    if (op == CODE_SET_ADD)
        user->appendSelectCode(tradeType, code);
    else if (op == CODE_SET_REMOVE)
        user->removeSelectCode(tradeType, code);
    else if (op == CODE_SET_CLEAR)
        user->clearSelectCode(tradeType);
    forEachGroup([&](CPanelGroup* g) {
        g->updateSingleCode(tradeType, op, code);
        if (auto* instruments = dynamic_cast<CInstrumentsPanel*>(g->getWidget(PANEL_KEY_ITM, g->tradeType())))
            instruments->updateOptionalStatus(tradeType, op, codes);
    });
}

void CUiManager::slotUpdateOptionalStatus(int tradeType, int op, QString code)
{
    const QSet<QString> codes = codeSetOf(tradeType, op, code);
    forEachGroup([&](CPanelGroup* g) {
        if (auto* instruments = dynamic_cast<CInstrumentsPanel*>(g->getWidget(PANEL_KEY_ITM, g->tradeType())))
            instruments->updateOptionalStatus(tradeType, op, codes);
    });
}

void CUiManager::slotHedgeExprOption(int tradeType, int op, QString expr)
{
    QSet<QString>& expressions = getUserConfig()->hedgeExpressions();
    if (op == CODE_SET_ADD)
        expressions.insert(expr);
    else if (op == CODE_SET_REMOVE)
        expressions.remove(expr);
    else if (op == CODE_SET_CLEAR)
        expressions.clear();
    forEachGroup([&](CPanelGroup* g) { g->updateHedgeExpr(tradeType, op, expr); });
}

void CUiManager::slotRunningOrders(int count)
{
    if (IMainWindowCalls* main = mainWindowCalls())
        main->setRunningOrders(count);
}

void CUiManager::slotViewAndShowMessage(int id)
{
    auto message = boost::make_shared<ttservice::CMessage>();
    message->messageId = id;
    viewMessage(message);
}

void CUiManager::slotSetRemindTask(bool popDialog, QString category)
{
    int index = -1;
    for (const RemindCategory& c : kRemindCategories)
        if (category == QString::fromUtf8(c.text))
            index = c.index;
    getUserConfig()->setMsgSettingPopDialog(index, popDialog);
}

void CUiManager::slotActivateWidget(int groupId, QString key)
{
    // The shortcut manager is disabled while the terminal is locked: no panel comes up,
    // and the lock dialog is brought forward instead.
    if (!CShortcutManager::instance()->isEnabled()) {
        if (IMainWindowCalls* main = mainWindowCalls())
            main->showLockDialog();
        return;
    }
    CPanelGroup::getGroup(groupId)->activateWidget(key, true, false);
}

// --- Model terminal -----------------------------------------------------------------

void CUiManager::slotInitPositionView(int a, int b, QString text)
{
    getPositionGroup(ComposeFormulaResultRef::genRef(text).groupId)->showPositionView(a, b, text);
}

void CUiManager::slotFormulaData(int, QString text, se::RPCGroupResultPtr result)
{
    getPositionGroup(ComposeFormulaResultRef::genRef(text).groupId)->setFormulaData(text, result);
}

void CUiManager::slotFormulaAllData(int id, QString text, void* data)
{
    getPositionGroup(id)->setFormulaAllData(text, data);
}

// --- Instruments of the model terminals -------------------------------------------------

void CUiManager::slotGetStockName(QString code, CStockDetailPtr& detail)
{
    const QString codeField = QStringLiteral("证券代码");
    for (const char* set : {"instruments", "quotes"})
        for (const QVariantMap& record : getUserConfig()->sampleRecords(set))
            if (record.value(codeField).toString() == code) {
                if (!detail)
                    detail = boost::make_shared<CStockDetail>();
                detail->code = code;
                detail->name = record.value(QStringLiteral("证券名称")).toString();
                return;
            }
}

// Kept for the analysis panels' connections: linking has nowhere to go yet.
void CUiManager::slotLinkStock(qint32, QString, qint32, QString) {}
void CUiManager::slotLinkMultiStock(QList<CStockDetailPtr>, int, int) {}

} // namespace TC
