// Order-entry routes: which order entry a command, a position or an
// instrument goes to, in each view. A route that reaches the wrong order
// entry is the worst fault this product can have; every call looks its target
// up again and keeps no state.

#include "core/CPanelGroup.h"

#include "core/CPanelGroupWalk.h"
#include "platform/data/CompositeKey.h"
#include "platform/data/SharedConstants.h"
#include "platform/panels/Panels.h"
#include "platform/services/TradeClient.h"
#include "platform/utils/Log.h"
#include "windows/CPanelGroupWindow.h"

namespace TC {

namespace {

using ttservice::EVroTraderType;

// Width 300, height 660: the size of an order entry popped up by slotPfRevolvingPosition.
const QSize kRevolvingEntrySize(300, 660);

// Exact, case-sensitive comparison with three spellings. "SSE" matches, "sh" does not, and in
// slotCommandGroup a market that matches neither this test nor isBJMarket goes to the Shenzhen
// entry.
bool isShanghaiMarket(const std::string& market)
{
    return market == "SH" || market == "SSE" || market == ".SH";
}

bool isBJMarket(const std::string& market)
{
    return market == "BJ" || market == "BSE" || market == ".BJ";
}

// Views that hold order entries of several trade types side by side, under composite keys. There
// the account decides where a position goes, not the view.
bool isIntegratedOrFast(EVroTraderType type)
{
    return type == ttservice::TRADER_TYPE_INTEGRATED || type == ttservice::TRADER_TYPE_FAST_TRADE;
}

// Views whose command groups go to the fast order panel.
bool routesToFastOrder(EVroTraderType type)
{
    // Built once and then searched linearly. For a type that isn't listed, slotCommandGroup keeps
    // the ordinary order entry, PANEL_KEY_OPT.
    static const EVroTraderType kTypes[] = {
        ttservice::TRADER_TYPE_STOCK,      ttservice::TRADER_TYPE_FUTURE,
        ttservice::TRADER_TYPE_CREDIT,     ttservice::TRADER_TYPE_STOCK_OPTION,
        ttservice::TRADER_TYPE_OUTER,      ttservice::TRADER_TYPE_HGT,
        ttservice::TRADER_TYPE_NEEQ,       ttservice::TRADER_TYPE_FUTURE_OPTION,
        ttservice::TRADER_TYPE_ELECTRONIC, ttservice::TRADER_TYPE_SGT,
    };
    for (EVroTraderType t : kTypes)
        if (t == type)
            return true;
    return false;
}

// The first command of a command group: the first of its map, else the first of its smallest group.
ttservice::COrderCommandPtr firstCommand(const CFillCommandGroupParam& param)
{
    // The pointer stored in the map may itself be null, so callers have to test the result even
    // when the map has entries.
    if (!param.commands.empty())
        return param.commands.begin()->second;
    if (param.groupIds.empty())
        return nullptr;
    // The trade client is asked only if the parameter carries no commands of its own. The result
    // is held in a local, so the iterator stays valid while the pointer is copied out.
    const auto commands = CTradeClient::getCommandsByGroupID(*param.groupIds.begin());
    return commands.empty() ? nullptr : commands.begin()->second;
}

bool isBlockTrade(const ttservice::COrderCommand& command)
{
    // front() on an empty list is undefined, so a command without codes is answered here, as not
    // being a block trade.
    if (command.codeParams.empty())
        return false;
    // The first code speaks for the whole command. The range includes both ends and relies on the
    // block operation types being numbered without foreign values between them.
    const int op = command.codeParams.front().operationType;
    return op >= ttservice::OPERATION_TYPE_BLOCK_FIRST && op <= ttservice::OPERATION_TYPE_BLOCK_LAST;
}

} // namespace

// --- Commands ---------------------------------------------------------------------------

void CPanelGroup::slotCommandGroup(TC::CFillCommandGroupParamPtr param)
{
    if (!param)
        return;
    // The plain order entry is the default; the branches below replace it or return with a route
    // of their own.
    QString key = PANEL_KEY_OPT;
    // These two views choose by the trade type, market and operation of the first command; the
    // others go by the view alone.
    if (m_tradeType == ttservice::TRADER_TYPE_FICC || m_tradeType == ttservice::TRADER_TYPE_FAST_TRADE) {
        // A null command in the map is no command.
        ttservice::COrderCommandPtr command = firstCommand(*param);
        // The test for codes protects the front() below. The local pointer also keeps the command
        // alive while `code` refers into it.
        if (command && command->traderType == ttservice::TRADER_TYPE_FICC && !command->codeParams.empty()) {
            ttservice::CCodeOrderParam& code = command->codeParams.front();
            const bool fast = m_tradeType == ttservice::TRADER_TYPE_FAST_TRADE;
            const bool shanghai = isShanghaiMarket(code.market);
            if (isFiccBondTrade(code.operationType)) {
                // "SSE" gives PANEL_KEY_FICCSHCASH and "BSE" gives PANEL_KEY_FICCBJCASH; anything
                // else, an empty market included, gives PANEL_KEY_FICCSZCASH.
                key = shanghai                  ? PANEL_KEY_FICCSHCASH
                      : isBJMarket(code.market) ? PANEL_KEY_FICCBJCASH
                                                : PANEL_KEY_FICCSZCASH;
                if (fast)
                    key = CCompositeKey(key, command->traderType).text();
                // Activation comes before the lookup, because it may create the panel or change
                // which one is visible. Looked up first, the command could go to another panel or
                // to none.
                activateWidget(key, true, false);
                // Cash bond entries are a class of their own and take the command together with
                // its code; the other fixed-income entries take just the command key.
                if (auto* cash = dynamic_cast<CFiccCashTradePanel*>(getFirstVisibleWidget(key)))
                    cash->setSingleCommand(command, code);
                return;
            }
            if (isAgreementRepurchase(code.operationType))
                key = shanghai ? PANEL_KEY_FICCSHAGREE : PANEL_KEY_FICCSZAGREE;
            else if (isQuotationRepurchase(code.operationType))
                key = PANEL_KEY_FICCPURCHASE;
            else
                key = PANEL_KEY_FICCINCASH;
            // The fast-trade view holds fixed-income order entries under composite keys only: a
            // plain key there would make the view's own order entry, found under no such key.
            if (fast)
                key = CCompositeKey(key, command->traderType).text();
            activateWidget(key, true, false);
            if (auto* entry = dynamic_cast<COperationPanel*>(getFirstVisibleWidget(key)))
                entry->setSingleCommand(command->getKey());
            return;
        }
        // Interbank commands use a composite key in both views, so the command can't land in the
        // view's own order entry.
        if (command && command->traderType == ttservice::TRADER_TYPE_INTERBANK) {
            key = CCompositeKey(PANEL_KEY_OPT, ttservice::TRADER_TYPE_INTERBANK).text();
            activateWidget(key, true, false);
            if (auto* entry = dynamic_cast<COperationPanel*>(getFirstVisibleWidget(key)))
                entry->setSingleCommand(command->getKey());
            return;
        }
    }
    // Replaces the default key for the listed views, so the whole group goes to the fast order
    // panel.
    if (routesToFastOrder(m_tradeType))
        key = PANEL_KEY_FOPT;
    // With FILL_COMMAND_NO_ACTIVATE nothing is brought up, and the group is filled in only if a
    // matching entry is visible already.
    if (param->activation != FILL_COMMAND_NO_ACTIVATE)
        activateWidget(key, true, true);
    if (auto* entry = dynamic_cast<COperationPanel*>(getFirstVisibleWidget(key)))
        entry->setCommandGroup(param);
}

void CPanelGroup::slotCmdFinished(std::string key, bool finished)
{
    QString target = PANEL_KEY_OPT;
    if (m_tradeType == ttservice::TRADER_TYPE_INTEGRATED) {
        // A key the client doesn't know leaves the plain order entry as the target.
        if (ttservice::COrderCommandPtr command = CTradeClient::getCommandByKey(key)) {
            if (isBlockTrade(*command)) {
                // The return below stands outside this test: without a visible block panel the
                // message is dropped and no ordinary order entry receives it.
                if (auto* block = dynamic_cast<CBlockTradingPanel*>(getFirstVisibleWidget(PANEL_KEY_BTR)))
                    block->setEnableCmdOrder(key, !finished);
                return;
            }
            target = CCompositeKey(PANEL_KEY_OPT, command->traderType).text();
        }
    }
    // No activation here, so a finished command doesn't pull a panel to the front. The flag is
    // inverted: finished = true disables ordering for that command.
    if (auto* entry = dynamic_cast<COperationPanel*>(getFirstVisibleWidget(target)))
        entry->setEnableCmdOrder(key, !finished);
}

void CPanelGroup::slotSplitCommand(std::string key, const TC::sSplitCmdInfo& info)
{
    QString target = PANEL_KEY_OPT;
    // In the integrated view the command's trade type picks the entry; in other views, or for an
    // unknown key, it stays PANEL_KEY_OPT.
    if (m_tradeType == ttservice::TRADER_TYPE_INTEGRATED)
        if (ttservice::COrderCommandPtr command = CTradeClient::getCommandByKey(key))
            target = CCompositeKey(PANEL_KEY_OPT, command->traderType).text();
    activateWidget(target, true, false);
    if (auto* entry = dynamic_cast<COperationPanel*>(getFirstVisibleWidget(target)))
        entry->setSplitCommand(key, info);
}

void CPanelGroup::slotPatchCommand(QString text)
{
    // Both patch signals of the commands panels end here, and views other than these two ignore
    // them before anything is activated.
    if (m_tradeType != ttservice::TRADER_TYPE_COMPOSE && m_tradeType != ttservice::TRADER_TYPE_ETF)
        return;
    activateWidget(PANEL_KEY_OPT, true, false);
    if (auto* entry = dynamic_cast<COperationPanel*>(getFirstVisibleWidget(PANEL_KEY_OPT)))
        entry->patchCommand(text);
}

// --- Positions --------------------------------------------------------------------------

void CPanelGroup::slotClosePosition(TC::CPositionParam position, bool first, bool second)
{
    if (m_tradeType == ttservice::TRADER_TYPE_FICC || m_tradeType == ttservice::TRADER_TYPE_COMPOSE)
        return;
    if (isIntegratedOrFast(m_tradeType)) {
        // These views route by the account's trade type: without an account there is none.
        if (!position.account)
            return;
        // From here on the account's trade type counts, since m_tradeType names just the combined
        // view.
        EVroTraderType type = getTraderTypeByBrokerType(position.account->brokerType);
        // `first` sends the close order directly through the order client, without an order entry.
        // It runs before the type is changed below, so the order carries the account's own type,
        // TRADER_TYPE_SGT included.
        if (first) {
            COrderClient::instance()->orderClose(type, position, second);
            return;
        }
        // Shenzhen-Hong Kong positions go to the Hong Kong order entry.
        if (type == ttservice::TRADER_TYPE_SGT)
            type = ttservice::TRADER_TYPE_HGT;
        // An SGT account therefore yields the composite key of PANEL_KEY_OPT and TRADER_TYPE_HGT.
        const QString key = CCompositeKey(PANEL_KEY_OPT, type).text();
        // Tested before activation, so that closing a position doesn't bring up an entry where
        // none is visible.
        if (!getFirstVisibleWidget(key))
            return;
        activateWidget(key, true, false);
        // Looked up again, because activation may have changed which entry is the first visible
        // one.
        if (auto* entry = dynamic_cast<COperationPanel*>(getFirstVisibleWidget(key)))
            entry->closePosition(position);
        return;
    }
    if (first) {
        COrderClient::instance()->orderClose(m_tradeType, position, second);
        return;
    }
    if (auto* entry = dynamic_cast<COperationPanel*>(getFirstVisibleWidget(PANEL_KEY_OPT)))
        entry->closePosition(position);
}

void CPanelGroup::slotClosePositions(QVector<TC::CPositionParam> positions, bool first, bool second)
{
    if (m_tradeType == ttservice::TRADER_TYPE_STOCK || m_tradeType == ttservice::TRADER_TYPE_CREDIT) {
        // The close is handed to the compose view, so it needs a main window and a compose type
        // that can be shown. Without either, nothing is switched and nothing is closed.
        CPanelGroupWindow* window = mainWindow();
        if (!window || !hasShowComposeTradeType())
            return;
        // Read before the switch, so that manualClosePositions receives the stock or credit type
        // whatever uiSetTradeType does to m_tradeType.
        const EVroTraderType before = m_tradeType;
        window->uiSetTradeType(ttservice::TRADER_TYPE_COMPOSE);
        // With `second` the commands panel is brought up; it takes no close, so only the
        // activation and the switch take effect (kept for callers).
        const QString key = second ? PANEL_KEY_CMD : PANEL_KEY_OPT;
        activateWidget(key, true, false);
        if (auto* entry = dynamic_cast<COperationPanel*>(getFirstVisibleWidget(key)))
            entry->manualClosePositions(before);
        return;
    }
    if (m_tradeType == ttservice::TRADER_TYPE_COMPOSE)
        return;
    // The remaining views close the whole batch directly, with no order entry involved. `second`
    // has no effect on this path.
    COrderClient::instance()->orderCloseBatch(m_tradeType, positions, first);
}

void CPanelGroup::slotBatchPositions(QVector<TC::CPositionParam> positions, TC::FTempBatchOrderFlag flags)
{
    if (m_tradeType != ttservice::TRADER_TYPE_COMPOSE)
        return;
    activateWidget(PANEL_KEY_OPT, true, false);
    if (auto* entry = dynamic_cast<COperationPanel*>(getFirstVisibleWidget(PANEL_KEY_OPT)))
        entry->batchPositions(positions, flags);
}

void CPanelGroup::slotCloseOptionCombPosition(ttservice::CStkOptCombPositionDetailPtr detail)
{
    // Combined option positions exist for this route in the stock-option view alone; elsewhere the
    // request is dropped.
    if (m_tradeType != ttservice::TRADER_TYPE_STOCK_OPTION)
        return;
    if (auto* entry = dynamic_cast<COperationPanel*>(getFirstVisibleWidget(PANEL_KEY_OPT)))
        entry->closeOptionCombPosition(detail);
}

void CPanelGroup::slotCompactId(QString account, QString compactId, QString code,
                                ttservice::EVROCompactType type)
{
    if (m_tradeType != ttservice::TRADER_TYPE_CREDIT)
        return;
    // Cast to the credit class and not to COperationPanel, because the compact id is passed
    // through a method of the credit entry.
    if (auto* credit = dynamic_cast<CCreditOperationPanel*>(getFirstVisibleWidget(PANEL_KEY_OPT)))
        credit->setCompactId(account, compactId, code, type);
}

// --- Instruments ------------------------------------------------------------------------

void CPanelGroup::slotQuotesSelectStock(QString code)
{
    DBG_FILE(utils::DBG_LIFE, "Panel group (id=%d, this=%p) function '%s'.", m_groupId,
             static_cast<void*>(this), "TC::CPanelGroup::slotQuotesSelectStock");
    // Fills the visible entry without activating it, so that clicking through quotes leaves the
    // focus where it is.
    if (auto* entry = dynamic_cast<COperationPanel*>(getFirstVisibleWidget(PANEL_KEY_OPT)))
        entry->setSelectStock(code);
}

void CPanelGroup::switchStock(const QString& code)
{
    // A guard, with its result thrown away: if no order entry is visible, activateWidget isn't
    // called and so can't create one. The target itself is looked up again after activation.
    if (!dynamic_cast<COperationPanel*>(getFirstVisibleWidget(PANEL_KEY_OPT)))
        return;
    activateWidget(PANEL_KEY_OPT, true, false);
    if (auto* entry = dynamic_cast<COperationPanel*>(getFirstVisibleWidget(PANEL_KEY_OPT)))
        entry->switchStock(code);
}

// --- Portfolio revolving ------------------------------------------------------------------

void CPanelGroup::slotPfRevolvingPosition(TC::CPortfolioRevolvingParam param, bool flag)
{
    if (m_tradeType != ttservice::TRADER_TYPE_PORTFOLIO_REVOLVING)
        return;
    // sender() is meaningful only while a signal is being delivered to this slot, so it is read
    // first. It is null on a direct call, and the popup then has no anchor.
    QWidget* anchor = qobject_cast<QWidget*>(sender());
    // A new floating order entry. doPopTradeWidget has entered it in the table already:
    // it is not appended again, since a panel stands once in its list.
    auto popEntry = [this, anchor]() {
        return dynamic_cast<COperationPanel*>(
            doPopTradeWidget(PANEL_KEY_OPT, kRevolvingEntrySize, true, anchor, false));
    };

    COperationPanel* target = nullptr;
    // With the flag set, an entry already showing the instrument is preferred, then a window with
    // an empty entry, then a new popup.
    if (flag) {
        const QString instrument = param.instrument();
        GK::IDockWindow* freeWindow = nullptr;
        for (GK::IDockWindow* window : QSet<GK::IDockWindow*>(m_windows)) {
            // The main window's own entry is not a candidate; this search is for floating windows.
            if (!window || !window->dockPanel() || window->isMainWindow())
                continue;
            for (GK::IDockableWidget* docked : window->dockPanel()->getDockableWidgets()) {
                auto* entry = docked && docked->id() == PANEL_KEY_OPT ? dynamic_cast<COperationPanel*>(docked)
                                                                      : nullptr;
                if (!entry)
                    continue;
                const QString selected = entry->getSelectStock();
                // Only remembered, since a later window may still hold the instrument. If the
                // first window is empty and the second shows it, the second wins. A QSet has no
                // fixed order, so which of several empty windows is taken is not determined.
                if (selected.isEmpty() && !freeWindow)
                    freeWindow = window;
                if (selected == instrument) {
                    target = entry;
                    break;
                }
            }
            // The inner break leaves just the loop over one window's panels; this one ends the
            // search over the windows.
            if (target)
                break;
        }
        if (!target) {
            if (freeWindow)
                target =
                    dynamic_cast<COperationPanel*>(freeWindow->dockPanel()->activateWidget(PANEL_KEY_OPT));
            else
                target = popEntry();
            if (!target && !freeWindow)
                return;
        }
    } else {
        // Without the flag the instrument plays no part: the active visible order entry is used,
        // and a popup is made if there is none.
        target = dynamic_cast<COperationPanel*>(getActiveOptVisible(PANEL_KEY_OPT));
        if (!target)
            target = popEntry();
    }
    // Filled before its window is raised in the loop below.
    if (target)
        target->setPortfolioRevolving(param, flag);
    for (GK::IDockWindow* window : QSet<GK::IDockWindow*>(m_windows)) {
        if (!window || !window->dockPanel() || !target)
            continue;
        // Finds the window that holds the target, whichever way the target was obtained, so that
        // existing and new entries are raised by the same code.
        if (!window->dockPanel()->getDockableWidgets().contains(target))
            continue;
        if (auto* dock = dynamic_cast<GK::CDockWindow*>(window->asWidget())) {
            setWindowStick(dock);
            dock->activateWindow();
            dock->show();
        }
    }
}

} // namespace TC
