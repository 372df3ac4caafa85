// The trade-type set of the user, and the global shortcuts.

#include "core/CUiManager.h"

#include "core/CPanelGroup.h"
#include "core/MainWindowCalls.h"
#include "core/ModuleSwitches.h"
#include "platform/data/SharedConstants.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/services/AssistCenter.h"
#include "platform/services/Environment.h"
#include "platform/services/Services.h"
#include "platform/services/TradeClient.h"
#include "platform/services/UserSettings.h"
#include "platform/utils/Log.h"
#include "platform/utils/Text.h"
#include "windows/CPanelGroupWindow.h"

#include <list>

namespace TC {

namespace {

enum EShortcutAction
{
    SHORTCUT_ACCEPT_COMMANDS = 2,
    SHORTCUT_SWITCH_TRADE_TYPE = 5,
    SHORTCUT_QUOTER_ANALYSIS = 8,
    SHORTCUT_CANCEL_LAST_ORDER = 1222,
    SHORTCUT_CANCEL_ALL_ORDERS = 1223,
};

// A row clears its bits when its switch is off, or (where it says so) when it is on
// and the user is of type 400; the user type is asked only when the switch is on.
struct TypeSwitch
{
    const char* name;
    int bits;
    bool offFor400;
};

const TypeSwitch kTypeSwitches[] = {
    {"mdl_tradetype_stock", 0x1, false},
    {"mdl_tradetype_future", 0x2, false},
    {"mdl_tradetype_credit", 0x8, false},
    {"mdl_tradetype_option", 0x20, false},
    {"mdl_tradetype_ggt", 0x80, false},
    {"mdl_tradetype_sgt", 0x4000, false},
    {"mdl_tradetype_neeq", 0x100, false},
    {"mdl_tradetype_otc", 0x200 | 0x8000000, true},
    {"mdl_tradetype_btd", 0x8000000, true},
    {"mdl_tradetype_gold", 0x10, false},
    {"mdl_tradetype_compose", 0x4, false},
    {"mdl_tradetype_outter", 0x40, false},
    {nullptr, 0x400, false}, // futures options: two switches, below
    {"mdl_tradetype_etf", 0x1000, true},
    {"mdl_tradetype_interbank", 0x8000, true},
    {"mdl_tradetype_transfer_trust", 0x2000000, true},
    {nullptr, 0x100000, false}, // fixed income: a right of the user module, below
    {"mdl_tradetype_financeproducts", 0x200000, false},
    {"mdl_tradetype_lmt", 0x400000, false},
    {"mdl_tradetype_overseastock", 0x800000, false},
    {"mdl_tradetype_transfer_input", 0x40000000, false},
    {"mdl_tradetype_off_ipo_new", 0x10000000, false},
    {"mdl_tradetype_seclending", 0x20000000, false},
    {"mdl_tradetype_rate_swap", 0x4000000, true},
};

bool clears(const TypeSwitch& row, int userType)
{
    if (row.bits == 0x400 && !row.name)
        return !tradeTypeOn("mdl_tradetype_futures_option") &&
               !tradeTypeOn("mdl_tradetype_future_index_option");
    if (row.bits == 0x100000 && !row.name)
        return !hasShowFiccTradeTypeList();
    if (!tradeTypeOn(row.name))
        return true;
    return row.offFor400 && userType == USER_TYPE_400;
}

QMessageBox::StandardButton confirmCancel(const QString& text)
{
    if (!userSettings().confirmCancelOrder.value())
        return QMessageBox::Ok;
    return GK::CMessageBox::question(0, nullptr, QStringLiteral("撤销委托"), text,
                                     QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton, true);
}

void cancelLastOrder()
{
    const boost::shared_ptr<ttservice::COrderDetail> order =
        CAssistCenter::instance()->getLastUnCompleteOrder();
    if (!order)
        return;
    const QString text = QStringLiteral("是否撤销最后一笔委托?\n") + QStringLiteral("股票名称: ") +
                         QString::fromStdString(order->stockName) + "\n" + QStringLiteral("操作类别: ") +
                         QString::fromStdString(order->operationName) + "\n" + QStringLiteral("剩余数量: ") +
                         GK::formatLonglongNumber(order->remainingVolume, 0, 0);
    if (confirmCancel(text) == QMessageBox::Ok)
        CTradeClient::instance()->cancelOrder(order, ttservice::ENTRUST_OPTION_NONE);
}

void cancelAllOrders()
{
    std::list<boost::shared_ptr<ttservice::COrderDetail>> orders;
    CAssistCenter::instance()->getUnCompleteOrder(orders);
    if (orders.empty())
        return;
    const QString text = QStringLiteral("是否撤销所有未完成委托,共计:%1条").arg(orders.size());
    if (confirmCancel(text) != QMessageBox::Ok)
        return;
    for (const auto& order : orders)
        CTradeClient::instance()->cancelOrder(order, ttservice::ENTRUST_OPTION_NONE);
}

} // namespace

void CUiManager::resetTradeTypeSet()
{
    CUserConfig* user = getUserConfig();
    const int stored = user->getTraderTypeSet();
    const int userType = utils::CSingletonT<CUserManager>::instance()->getUserConfig()->getUserType();
    int set = stored;
    if (user->isPortfolioRevolving()) {
        set = ttservice::TRADER_TYPE_PORTFOLIO_REVOLVING;
    } else if (userType == USER_TYPE_INTERBANK_ONLY) {
        set = ttservice::TRADER_TYPE_INTERBANK;
    } else {
        if (set == ttservice::TRADER_TYPE_PORTFOLIO_REVOLVING)
            set = ttservice::TRADER_TYPE_ALL;
        for (const TypeSwitch& row : kTypeSwitches)
            if (clears(row, userType))
                set &= ~row.bits;
    }
    user->setTraderTypeSet(set, true);
    TLOG_INFO("resetTradeType %1% to %2%", stored, set);
}

void CUiManager::handleGlobalShortCut(int groupId, int action, int param)
{
    // Any thread: only the assist center is called here. Keys are gated in one place:
    // while the terminal is locked the shortcut manager is disabled and raises nothing.
    if (action == SHORTCUT_ACCEPT_COMMANDS && utils::CSingletonT<CAssistCenter>::exists())
        CAssistCenter::instance()->acceptCommands(param);
    Q_EMIT sigHandleGlobalShortCut(groupId, action, param);
}

void CUiManager::slotHandleGlobalShortCut(int groupId, int action, int)
{
    CPanelGroupWindow* mainGroupWindow = mainWindow();
    IMainWindowCalls* main = mainWindowCalls();
    switch (action) {
    case SHORTCUT_ACCEPT_COMMANDS:
        if (main && mainGroupWindow->panelGroup())
            mainGroupWindow->panelGroup()->activateWidget(PANEL_KEY_CMD, true, false);
        break;
    case SHORTCUT_SWITCH_TRADE_TYPE:
        if (CPanelGroupWindow* window = CPanelGroup::getGroup(groupId)->mainWindow())
            window->switchTradeType();
        break;
    case SHORTCUT_QUOTER_ANALYSIS:
        if (main)
            main->openQuoterAnalysisDialog();
        break;
    case SHORTCUT_CANCEL_LAST_ORDER:
        cancelLastOrder();
        break;
    case SHORTCUT_CANCEL_ALL_ORDERS:
        cancelAllOrders();
        break;
    default:
        break;
    }
}

void CUiManager::slotGetAllPanelGroupID(int requestId)
{
    std::map<int, int> ids;
    for (const auto& [id, group] : CPanelGroup::allGroups())
        if (group)
            ids[id] = group->tradeType();
    CShortcutManager::instance()->onAllPanelGroupIDBack(ids, requestId);
}

} // namespace TC
