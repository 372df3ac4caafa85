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

// These numbers arrive as the plain int action of handleGlobalShortCut, so they must stay equal to
// what the sender passes. A value without a case in slotHandleGlobalShortCut is ignored there.
enum EShortcutAction
{
    SHORTCUT_ACCEPT_COMMANDS = 2,
    SHORTCUT_SWITCH_TRADE_TYPE = 5,
    SHORTCUT_QUOTER_ANALYSIS = 8,
    SHORTCUT_CANCEL_LAST_ORDER = 1222,
    SHORTCUT_CANCEL_ALL_ORDERS = 1223,
};

// Whether a trade type stays in the user's set: its gate's switches asked in order (the
// second of "either" only when the first is off); the user type matters only once they pass.
bool keeps(const ttservice::CTradeTypeGate& gate, int userType)
{
    using Gate = ttservice::CTradeTypeGate;
    switch (gate.kind) {
    case Gate::ALWAYS:
        return true;
    case Gate::FIXED_INCOME_LIST:
        return hasShowFiccTradeTypeList();
    case Gate::EITHER_SWITCH_ON:
        return tradeTypeOn(gate.first) || tradeTypeOn(gate.second);
    // The first switch must be on; the second counts only when it is nonzero. With the first on,
    // no second and offForUserType400 set, user type 400 loses the trade type while other user
    // types keep it.
    case Gate::SWITCHES_ON:
        if (!tradeTypeOn(gate.first) || (gate.second && !tradeTypeOn(gate.second)))
            return false;
        return !(gate.offForUserType400 && userType == USER_TYPE_400);
    }
    // A gate kind without a case above keeps its trade type, so a new kind restricts nothing until
    // it is handled in the switch.
    return true;
}

QMessageBox::StandardButton confirmCancel(const QString& text)
{
    // With the confirmation setting off, Ok comes back without a dialog, so callers need only one
    // test for both situations.
    if (!userSettings().confirmCancelOrder.value())
        return QMessageBox::Ok;
    return GK::CMessageBox::question(0, nullptr, QStringLiteral("撤销委托"), text,
                                     QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton, true);
}

void cancelLastOrder()
{
    // The order is fetched once and held through the question, so the order described to the user
    // is the one cancelled, even if another becomes the last one meanwhile.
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
    // The list is filled before the question is asked: the count shown equals the number of cancel
    // requests sent, and orders placed while the dialog is open are not included.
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

// Recomputes the user's trade types as a bit mask and stores the result. Portfolio revolving takes
// precedence over the interbank-only user type, and both replace the stored mask outright; only
// the remaining case filters it through the gates.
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
        // The revolving value belongs to the mode handled above, so outside that mode filtering
        // starts from the full set instead.
        if (set == ttservice::TRADER_TYPE_PORTFOLIO_REVOLVING)
            set = ttservice::TRADER_TYPE_ALL;
        // The loop only clears bits: a stored mask of binary 0111 with type 0010 refused becomes
        // 0101, and a bit missing at the start stays missing. Rows that are not single types are
        // skipped, because clearing a combined value would remove several types at once.
        for (const ttservice::CTradeTypeRow& row : ttservice::kTradeTypes)
            if (ttservice::isSingleTradeType(row.type) && !keeps(row.gate, userType))
                set &= ~row.type;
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
    // Emitted for every action, including accepting commands, whose window part is done in
    // slotHandleGlobalShortCut.
    Q_EMIT sigHandleGlobalShortCut(groupId, action, param);
}

// The last parameter is unnamed because only handleGlobalShortCut uses it. The group id matters
// just for switching the trade type; the other actions work on the main window or on the orders.
void CUiManager::slotHandleGlobalShortCut(int groupId, int action, int)
{
    CPanelGroupWindow* mainGroupWindow = mainWindow();
    IMainWindowCalls* main = mainWindowCalls();
    switch (action) {
    case SHORTCUT_ACCEPT_COMMANDS:
        // A non-null main implies that the main window exists, so mainGroupWindow needs no test of
        // its own.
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
    // Maps group id to trade type, leaving out null groups. The request id is handed back
    // unchanged with the result.
    std::map<int, int> ids;
    for (const auto& [id, group] : CPanelGroup::allGroups())
        if (group)
            ids[id] = group->tradeType();
    CShortcutManager::instance()->onAllPanelGroupIDBack(ids, requestId);
}

} // namespace TC
