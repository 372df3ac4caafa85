// The main window's UI events, the settings bits, command intake and keys.

#include "mainwindow/CMainWindow.h"

#include "core/CPanelGroup.h"
#include "core/CUiManager.h"
#include "core/ModuleSwitches.h"
#include "mainwindow/CStatusBar.h"
#include "platform/data/SharedConstants.h"
#include "platform/panels/QuoteGraphPanel.h"
#include "platform/services/AssistCenter.h"
#include "platform/services/ClientServices.h"
#include "platform/services/Environment.h"
#include "platform/services/ProxyClient.h"
#include "platform/services/QuoteClient.h"
#include "platform/services/Services.h"
#include "platform/services/TradeClient.h"
#include "platform/services/TradeStatistics.h"
#include "platform/services/UserConfig.h"
#include "platform/services/UserSettings.h"
#include "platform/utils/Log.h"
#include "platform/widgets/Tables.h"
#include "windows/WindowEvents.h"

#include <QKeyEvent>

#include <functional>
#include <set>
#include <vector>

namespace TC {

namespace {

// Bits of the settings event that the main window handles, in the order they are tested.
enum ESettingsBit
{
    // Each value is a single bit, so one event can report several changes: 0x9 is SETTINGS_QUOTE
    // plus SETTINGS_MONEY_TYPE, and both branches of settingsChanged run. That method also tests
    // SETTINGS_CHANGED_ bits declared outside this enum, so a new value here must not overlap
    // those either.
    SETTINGS_QUOTE = 0x1,
    SETTINGS_NUMBER_FORMAT = 0x2,
    SETTINGS_EMPTY_STRING = 0x4,
    SETTINGS_MONEY_TYPE = 0x8,
    SETTINGS_LOCAL_INFO = 0x20,
    SETTINGS_AUTO_LOCK = 0x40,
    SETTINGS_MONEY_UNIT = 0x80,
    SETTINGS_COMMON_RADIO = 0x200,
    SETTINGS_SETTLE_RATE = 0x400,
    SETTINGS_NAVIGATION_STYLE = 0x800,
    SETTINGS_OP_ACCOUNT_TOOL_BAR = 0x2000,
    SETTINGS_ACCOUNT_GROUPS = 0x8000,
    SETTINGS_PANEL_UI = 0x20000,
};

// Event types the main window consumes whatever their arguments.
const int kMainEvents[] = {
    ID_EVENT_PANEL_OFFLINE_CHECK,  ID_EVENT_SHOW_ORDER_SERVICE,
    ID_EVENT_SELECT_QUOTER,        ID_EVENT_RELOAD_QUOTERS,
    ID_EVENT_SHOW_SETTINGS,        ID_EVENT_IGNORED,
    ID_EVENT_STAY_ON_TOP,          ID_EVENT_LOCK_LAYOUT,
    ID_EVENT_LOCK_TERMINAL,        ID_EVENT_BASKET_SETTING_CHANGED,
    ID_EVENT_VIEW_ORDER,           ID_EVENT_VIEW_MESSAGE,
    ID_EVENT_VIEW_SIGNAL_GROUP,    ID_EVENT_VIEW_MESSAGE_BY_ID,
    ID_EVENT_VIEW_MESSAGE_BY_ID_2, ID_EVENT_SET_THEME,
    ID_EVENT_DATA_CENTER,          ID_EVENT_TRADE_VOLUME_SETTING,
    ID_EVENT_SUBSCRIBE_MAIN_QUOTE, ID_EVENT_SETTINGS_CHANGED,
    ID_EVENT_SHOW_MINI_QUOTE,      ID_EVENT_DOWNLOAD_STRATEGY_LIB,
    ID_EVENT_DUE_REMIND_DIALOG,    ID_EVENT_DUE_REMIND_STATUS,
    ID_EVENT_AUTO_REPURCHASE,      ID_EVENT_IPO_PURCHASE,
    ID_EVENT_AUTO_REPAY,           ID_EVENT_UNFOLD_OR_FOLD_ALL,
};

// Matched against the id argument of ID_EVENT_SET_THEME; an id outside these three leaves the
// theme as it is.
enum EThemeId
{
    THEME_SEA_BLUE = 5,
    THEME_SKY_BLUE = 6,
    THEME_DARK = 7,
};

// The main group, or null while it does not exist; looking it up must not create it.
CPanelGroup* existingMainGroup()
{
    const auto& groups = CPanelGroup::allGroups();
    auto it = groups.find(GK::ID_PANEL_GROUP_MAIN);
    return it == groups.end() ? nullptr : it->second;
}

// Every group of the registry, in group-id order; a copy, since a slot may remove a group.
std::vector<CPanelGroup*> allGroupsInOrder()
{
    std::vector<CPanelGroup*> groups;
    for (const auto& entry : CPanelGroup::allGroups())
        groups.push_back(entry.second);
    return groups;
}

// Trade types whose money figures follow the Hong Kong connect money type.
bool followsMoneyType(int type)
{
    return type == ttservice::TRADER_TYPE_HGT || type == ttservice::TRADER_TYPE_SGT ||
           type == ttservice::TRADER_TYPE_COMPOSE || type == ttservice::TRADER_TYPE_INCOME_SWAP;
}

// Record kinds whose tables follow the money type, and those that show the local information.
const int kMoneyTypeDataMeta = 543;
// The money type slot uses this list only together with followsMoneyType; the local information
// list below is applied whatever the trade type.
const int kMoneyTypeHpfMetas[] = {542, 544, 546, 547, 865, 867, 874, 16336};
const int kLocalInfoMetas[] = {542, 544, 545, 546, 547};

// The array is taken by reference so that N is deduced from it; a list can grow without a separate
// count to keep in step.
template <size_t N> bool contains(const int (&list)[N], int value)
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// Gives null when the table has no panel or its model is of another class, so callers must test
// the result. The table itself must not be null.
CHpfDataModel* hpfModel(GK::CBaseHighPerformanceTable* table)
{
    GK::IHighPerformancePanel* panel = table->getPanel();
    return panel ? dynamic_cast<CHpfDataModel*>(panel->getDataModel()) : nullptr;
}

// The refresh comes first, so the sort works on the refreshed rows rather than the old ones.
void refreshAndResort(GK::CBaseHighPerformanceTable* table)
{
    table->refresh();
    table->resort();
}

// Walks the tables of the program in the manager's order. The walk runs over a copy
// and skips a table that left the manager meanwhile.
void forEachTable(const std::function<void(GK::IBaseTable*)>& visit)
{
    // This reference follows the manager's own set, which is what lets the count() below notice a
    // table removed by an earlier visit. The copy keeps the iteration valid through such a
    // removal; a table added during the walk is not visited.
    const std::set<GK::IBaseTable*>& live = GK::CTableManager::instance()->getTables();
    const std::vector<GK::IBaseTable*> tables(live.begin(), live.end());
    for (GK::IBaseTable* table : tables)
        if (live.count(table))
            visit(table);
}

bool isMainEvent(int type)
{
    return std::find(std::begin(kMainEvents), std::end(kMainEvents), type) != std::end(kMainEvents);
}

} // namespace

// Dispatches in two stages. A type missing from kMainEvents goes to the base class, whose answer
// is returned; a listed one is handled here and reported as consumed, even when its branch found
// nothing to do. A new case therefore needs an entry in kMainEvents as well, or it is never
// reached.
bool CMainWindow::handleEvent(int type, int id, int param, QString text, void* data)
{
    if (!isMainEvent(type))
        return CPanelGroupWindow::handleEvent(type, id, param, text, data);
    // Null while the main group does not exist; each branch that uses it tests it first, so such
    // an event is then consumed without effect.
    CPanelGroup* group = existingMainGroup();
    switch (type) {
    case ID_EVENT_PANEL_OFFLINE_CHECK:
        // The notice needs all three conditions: one of these three panel keys, the
        // mdl_auth_show_offline_tips switch off, and a failed proxy login. Whether it pops up or
        // sounds follows the user's settings for system messages.
        if ((text == PANEL_KEY_PST || text == PANEL_KEY_ODR || text == PANEL_KEY_DAL) &&
            !authOn("mdl_auth_show_offline_tips") && isProxyLoginFail(CProxyClient::getProxyLoginStatus())) {
            const CMsgSetting setting = getUserConfig()->getMsgSetting(MSG_TYPE_SYSTEM);
            getMsgService()->showMsg(tr("与") + getConfig()->productTitle() +
                                         QStringLiteral("服务的连接已断开, 系统正在自动重连!"),
                                     MSG_TYPE_SYSTEM, MSG_LEVEL_ERROR, setting.popDialog, setting.sound,
                                     QString(), false);
        }
        break;
    case ID_EVENT_SHOW_ORDER_SERVICE:
        showOrderServiceDialog(param);
        break;
    case ID_EVENT_SELECT_QUOTER:
        slotPopQuoterSelectDialog();
        break;
    case ID_EVENT_RELOAD_QUOTERS:
        // An existing dialog reloads its server list before the reconnect; without a dialog the
        // quote client still reconnects.
        if (m_quoterSelectDialog)
            m_quoterSelectDialog->reloadAllServersConfig();
        CQuoteClient::instance()->reloadAndReconnect();
        break;
    case ID_EVENT_SHOW_SETTINGS:
        onSettingTriggered(true);
        break;
    case ID_EVENT_STAY_ON_TOP:
        onTopTriggered(param != 0);
        break;
    case ID_EVENT_LOCK_LAYOUT:
        onLockDockTriggered(param != 0);
        break;
    case ID_EVENT_LOCK_TERMINAL:
        onLockWindowTriggered(true);
        break;
    case ID_EVENT_BASKET_SETTING_CHANGED:
        if (group)
            group->basketSettingChanged(text);
        break;
    case ID_EVENT_VIEW_ORDER:
        if (group)
            group->viewOrder();
        break;
    case ID_EVENT_VIEW_MESSAGE:
        // The untyped data must point to a boost::shared_ptr to a CMessage that stays alive during
        // the call, since the cast cannot check it. Null is ignored.
        if (group && data)
            group->viewMessage(*static_cast<boost::shared_ptr<ttservice::CMessage>*>(data));
        break;
    case ID_EVENT_VIEW_SIGNAL_GROUP:
        viewPanel(PANEL_KEY_SGNGRP);
        break;
    case ID_EVENT_VIEW_MESSAGE_BY_ID:
    case ID_EVENT_VIEW_MESSAGE_BY_ID_2:
        if (group)
            group->viewMessage(id);
        break;
    case ID_EVENT_SET_THEME:
        if (id == THEME_SEA_BLUE)
            slot_onSeaBlueTriggered(true);
        else if (id == THEME_SKY_BLUE)
            slot_onSkyBlueTriggered(true);
        else if (id == THEME_DARK)
            slot_onDarkTriggered(true);
        break;
    case ID_EVENT_TRADE_VOLUME_SETTING:
        CUiManager::instance()->tradeVolumeSettingModify(id, param);
        break;
    case ID_EVENT_SETTINGS_CHANGED:
        // Here id carries the mask of changed settings, not an identifier.
        settingsChanged(id);
        break;
    case ID_EVENT_SHOW_MINI_QUOTE:
        showMiniQuoteWindow();
        break;
    case ID_EVENT_DOWNLOAD_STRATEGY_LIB:
        onStrategyLibDownloadTriggered(true);
        break;
    case ID_EVENT_DUE_REMIND_DIALOG:
        slotExpireDateDialog();
        break;
    case ID_EVENT_DUE_REMIND_STATUS:
        // An id of 1 opens the reminder dialog. Any other id only updates the status bar from
        // param: id 0 with param 1 calls setExpired(true), and param 0 clears it.
        if (id == 1)
            slotExpireDateDialog();
        else if (m_statusBar)
            m_statusBar->setExpired(param != 0);
        break;
    case ID_EVENT_AUTO_REPURCHASE:
        slotAutoRepurchaseDialog();
        break;
    case ID_EVENT_IPO_PURCHASE:
        slotIpoPurchaseDialog();
        break;
    case ID_EVENT_AUTO_REPAY:
        slotAutoRepayDialog();
        break;
    case ID_EVENT_SUBSCRIBE_MAIN_QUOTE:
        CClientInitDataHelper::getDataHelper()->subscribeMainQuote();
        break;
    case ID_EVENT_UNFOLD_OR_FOLD_ALL:
        if (group)
            group->expandOrFoldAll(param == 1);
        break;
    case ID_EVENT_DATA_CENTER:
        // The search covers nested children too and yields null when there is no such panel, in
        // which case no dialog is shown.
        if (auto* graphs = findChild<CQuoteGraphMainPanel*>())
            graphs->showDataCenterDialog();
        break;
    // Of the listed types only ID_EVENT_IGNORED has no case of its own. It ends here and still
    // returns true, so the base class does not see it.
    default: // ignored
        break;
    }
    return true;
}

// The tests are independent rather than alternatives, so every bit that is set gets its own
// reaction, in the order written. A mask of 0 or an unknown bit does nothing.
void CMainWindow::settingsChanged(int bits)
{
    if (bits & SETTINGS_QUOTE) {
        CTradeClient::instance()->quoteSettingChanged();
        // The new level is set before the resubscription, so that the renewed whole-quote
        // subscription is made with it.
        CQuoteClient::instance()->setLiteWholeQuoteLevel(CQuotersConfig::getConfig().wholeQuoteLevel);
        CQuoteClient::instance()->resubWholeQuote();
    }
    // Both bits lead to the same signal, so they share one test: a mask of 0x82 has both set and
    // still emits it once, with the current segmented format value.
    if (bits & (SETTINGS_NUMBER_FORMAT | SETTINGS_MONEY_UNIT))
        Q_EMIT sigRefreshWindow(userSettings().segmentedFormat.value());
    if (bits & SETTINGS_EMPTY_STRING)
        Q_EMIT sigRefreshEmptyString();
    if (bits & SETTINGS_MONEY_TYPE) {
        // Only the available-funds signal depends on the main group; sigMoneyTypeChange goes out
        // with or without it.
        if (CPanelGroup* group = existingMainGroup())
            Q_EMIT group->sigUpdateAccountAvailable();
        Q_EMIT sigMoneyTypeChange();
    }
    if (bits & SETTINGS_LOCAL_INFO)
        Q_EMIT sigLocalInfoShwoAllChange();
    if (bits & SETTINGS_AUTO_LOCK)
        resetWaitTime();
    if (bits & SETTINGS_CHANGED_GREEK)
        for (CPanelGroup* group : allGroupsInOrder())
            group->updateGreek();
    if (bits & SETTINGS_COMMON_RADIO)
        Q_EMIT sigRefreshCommonRadio();
    if (bits & SETTINGS_SETTLE_RATE)
        CQuoteClient::instance()->setCalcUpDownRateBySettlePrice(userSettings().settlePriceRate.value());
    if (bits & SETTINGS_CHANGED_WINDOW_STICK)
        CUiManager::instance()->setWindowStick();
    if (bits & SETTINGS_NAVIGATION_STYLE)
        changeNavigationStyle();
    if (bits & SETTINGS_OP_ACCOUNT_TOOL_BAR)
        for (CPanelGroup* group : allGroupsInOrder())
            Q_EMIT group->sigUpdateOpAccountToolBar();
    if (bits & SETTINGS_CHANGED_ORDERS)
        reloadOrders();
    if (bits & SETTINGS_ACCOUNT_GROUPS)
        static_cast<IUiManager*>(CUiManager::instance())->loadAccountGroupSettings();
    if (bits & SETTINGS_CHANGED_TRADE_TYPES)
        doReloadTradeTypeSet();
    if (bits & SETTINGS_PANEL_UI)
        Q_EMIT sigRefreshPanelUI();
}

// The two casts are tested separately, so a table of either class gets its own kind of refresh and
// one of neither class is left alone. The manager is told of the money unit once, after the walk,
// not per table.
void CMainWindow::slotRefreshWindow()
{
    forEachTable([](GK::IBaseTable* table) {
        if (auto* data = dynamic_cast<CDataTable*>(table))
            data->refreshDatas();
        if (auto* fast = dynamic_cast<GK::CBaseHighPerformanceTable*>(table))
            refreshAndResort(fast);
    });
    CUiManager::instance()->moneyUnitChange();
}

void CMainWindow::slotRefreshEmptyString()
{
    CUiManager::instance()->emptyStringChange();
}

void CMainWindow::slotMoneyTypeChange()
{
    forEachTable([](GK::IBaseTable* table) {
        if (auto* data = dynamic_cast<CDataTable*>(table)) {
            // Both conditions must hold: a TRADER_TYPE_HGT table of kind 543 gets a new header and
            // data, while one of kind 542 is left alone. The return after this block keeps a
            // CDataTable out of the high-performance path below.
            if (followsMoneyType(data->getTradeType()) && data->getMetaID() == kMoneyTypeDataMeta) {
                data->updateGgtHeader();
                data->refreshDatas();
            }
            return;
        }
        auto* fast = dynamic_cast<GK::CBaseHighPerformanceTable*>(table);
        CHpfDataModel* model = fast ? hpfModel(fast) : nullptr;
        if (!model || !followsMoneyType(model->getTradeType()) ||
            !contains(kMoneyTypeHpfMetas, model->getMetaID()))
            return;
        // Only a CHpfDataTable has its column header reset, and that happens before the rows are
        // refreshed. Other high-performance tables that passed the tests above just refresh and
        // sort again.
        if (dynamic_cast<CHpfDataTable*>(fast))
            model->resetColumnHeader();
        refreshAndResort(fast);
    });
}

// Covers high-performance tables only, with no trade type test. A table of kind 545 is refreshed
// here although the money type slot skips it; for a plain CDataTable the cast gives null and
// nothing happens.
void CMainWindow::slotLocalInfoShowAllChange()
{
    forEachTable([](GK::IBaseTable* table) {
        auto* fast = dynamic_cast<GK::CBaseHighPerformanceTable*>(table);
        CHpfDataModel* model = fast ? hpfModel(fast) : nullptr;
        if (model && contains(kLocalInfoMetas, model->getMetaID()))
            refreshAndResort(fast);
    });
}

void CMainWindow::slotUpdateIndex(QString name, int a, int b, int c, int d)
{
    // Only the main graph panel that has the focus takes the update; with none focused it is
    // dropped.
    if (CQuoteGraphMainPanel* panel = CQuoteGraphMainPanel::getFocusMainPanel())
        panel->updateIndex(name, a, b, c, d);
}

void CMainWindow::onTopTriggered(bool on)
{
    CUiManager::instance()->topDockWindows(on);
    // The main window is raised when the setting is switched off as well as on.
    raise();
}

void CMainWindow::onLockDockTriggered(bool locked)
{
    // The docking engine holds the lock and announces it to every group and dock area.
    CUiManager::instance()->setLayoutLocked(locked);
}

// As every group window: the shortcut manager is asked once, with the main group's trade type.
void CMainWindow::keyPressEvent(QKeyEvent* event)
{
    CPanelGroup* group = existingMainGroup();
    // Without a main group the shortcut manager gets trade type 1. The release handler uses the
    // same fallback, so a key's press and release are looked up alike.
    CShortcutManager::instance()->keyPressEvent(groupID(), group ? group->tradeType() : 1, event);
}

void CMainWindow::keyReleaseEvent(QKeyEvent* event)
{
    CPanelGroup* group = existingMainGroup();
    CShortcutManager::instance()->keyReleaseEvent(groupID(), group ? group->tradeType() : 1, event);
}

// Accepts a command as a whole or not at all: the lock and all its accounts are checked before
// anything is executed, and the first failed check returns the command through restorApprover and
// stops. A null command is dropped silently, as there is nothing to hand back.
void CMainWindow::acceptCommand(const ttservice::COrderCommandPtr& command, int count, QString text,
                                bool flag, const sSplitCmdInfo& split)
{
    if (!command)
        return;
    if (m_locked) {
        // While locked nothing trades: the command waits for the user to come back.
        CAssistCenter::instance()->restorApprover(command);
        TLOG_INFO("[cmd|%1%] shortcuts accept cmd failed, the terminal is locked.", command->commandId);
        return;
    }
    // Remembers accounts already found ready, so a repeated key is queried once. With keys A,
    // empty, A, B the status is asked for A and B only; if B is not ready, the whole command goes
    // back although A passed.
    std::set<std::string> ready;
    for (const std::string& key : command->accountKeys) {
        if (key.empty() || ready.count(key))
            continue;
        if (!ttservice::isLoginStatusReady(CTradeClient::getLoginStatus(key))) {
            CAssistCenter::instance()->restorApprover(command);
            TLOG_INFO("[cmd|%1%] shortcuts accept cmd failed, account [%2%] is not login ready.",
                      command->commandId, key);
            return;
        }
        ready.insert(key);
    }
    // Reached only when no check failed. The text is moved into the call and must not be read
    // afterwards; the command pointer is still needed for the log line.
    CTradeStatistics::instance()->doCommandOperation(command, count, std::move(text), flag, split);
    TLOG_INFO("[cmd|%1%] shortcuts accept cmd.", command->commandId);
}

} // namespace TC
