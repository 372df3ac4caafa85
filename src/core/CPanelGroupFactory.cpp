// Making panels: from a key (and, for order entry, the trade type) to a new,
// wired, hidden and unacquired panel of the right class.

#include "core/CPanelGroup.h"

#include "core/CPanelGroupCenter.h"
#include "core/CPanelGroupWalk.h"
#include "core/CUiManager.h"
#include "core/ModuleSwitches.h"
#include "core/PanelRules.h"
#include "platform/data/CompositeKey.h"
#include "platform/data/SharedConstants.h"
#include "platform/panels/Panels.h"
#include "platform/services/Environment.h"
#include "platform/utils/Clock.h"
#include "platform/utils/Log.h"

#include <functional>

namespace TC {

namespace {

using ttservice::EVroTraderType;

// The one process-wide widget counter: every panel the factory makes takes the next number.
int nextWidgetId = 0;

// Taking the concrete type lets the raw pointer from new be wired and converted to the interface
// in one expression. The creators below, createOrderEntry and createFastOrder all pass their new
// panels through here; a panel that skipped it would have no copy delegate set by the factory.
template <typename T> ITradeDockableWidget* withDelegate(T* panel)
{
    panel->setCopyDelegate(CPanelGroupCenter::instance());
    return panel;
}

using Creator = std::function<ITradeDockableWidget*(int id, EVroTraderType tt, const QString& key)>;

// Adapts a class whose constructor needs just the number to the common Creator signature; trade
// type and key are dropped, so such a panel learns them only if a later step sets them.
template <typename T> Creator byId()
{
    return [](int id, EVroTraderType, const QString&) { return withDelegate(new T(id)); };
}
// For classes that also need the trade type at construction. The same class then serves several
// trade types, as the orders and positions panels do.
template <typename T> Creator byIdType()
{
    return [](int id, EVroTraderType tt, const QString&) { return withDelegate(new T(id, tt)); };
}
// For a class that is told its key when it is built and so needs no setQsID call from
// createPanelOfKey.
template <typename T> Creator byIdKey()
{
    return [](int id, EVroTraderType, const QString& key) { return withDelegate(new T(id, key)); };
}

// Has to stay an aggregate: the arrays behind the initializer lists then live as long as
// kCatalogue itself. With a constructor taking the list, the stored keys would dangle once that
// constructor's full expression ended.
struct KeyedPanel
{
    // Several keys in one row are aliases that build the same class. The creator receives the key
    // actually asked for, so the class can still tell them apart, as CTaskPanelNew does.
    std::initializer_list<const char*> keys;
    Creator create;
};

// The catalogue of keyed panels.
const KeyedPanel kCatalogue[] = {
    {{PANEL_KEY_GRIDORDER}, byId<CGridOperationPanel>()},
    {{PANEL_KEY_ACT}, byIdType<CAccountsPanelNew>()},
    {{PANEL_KEY_DAL}, byIdType<CDealDetailPanel>()},
    {{PANEL_KEY_MSG}, byIdType<CMessagePanel>()},
    {{PANEL_KEY_ODR}, byIdType<COrdersPanel>()},
    {{PANEL_KEY_PST}, byIdType<CPositionsPanel>()},
    {{PANEL_KEY_QTE}, byIdType<CQuotesPanel>()},
    {{PANEL_KEY_CAD}, byId<CCreditAssetsDetailPanel>()},
    {{PANEL_KEY_NTSK, PANEL_KEY_TSK, PANEL_KEY_NBKT},
     [](int id, EVroTraderType tt, const QString& key) {
         return withDelegate(new CTaskPanelNew(id, key, tt));
     }},
    {{PANEL_KEY_CMD}, byIdType<CNewCommandsPanel>()},
    {{PANEL_KEY_GDCT}, byIdType<grid_center::CGridCenterPanel>()},
    {{PANEL_KEY_STKKEYMONITOR}, byId<CStockKeyMonitorQueryPanel>()},
    {{PANEL_KEY_ITM}, byIdType<CInstrumentsPanel>()},
    {{PANEL_KEY_BSK}, byIdType<CBasketsPanel>()},
    {{PANEL_KEY_ETFCMPSTK}, byId<CETFCompStockPanel>()},
    {{PANEL_KEY_MTS}, byId<CMoneyTransferPanel>()},
    {{PANEL_KEY_MS}, byId<CMoneyStreamPanel>()},
    {{PANEL_KEY_HDG}, byId<CHedgesPanel>()},
    {{PANEL_KEY_CPT},
     [](int id, EVroTraderType, const QString&) { return withDelegate(new CCompactsPanel(id, 0)); }},
    {{PANEL_KEY_SBJ}, byId<CCreditSubjectsPanel>()},
    {{PANEL_KEY_EAM}, byIdKey<CCreditComponentCommonPanel>()},
    {{PANEL_KEY_TRC}, byId<CAssuranceTransRecordsPanel>()},
    {{PANEL_KEY_DBT}, byId<CDebtsPanel>()},
    {{PANEL_KEY_IBDD}, byId<CDealDownPanel>()},
    {{PANEL_KEY_BPA}, byId<CBasketPositionAdjustmentPanel>()},
    {{PANEL_KEY_CHQ}, byId<CQueryCashPanel>()},
    {{PANEL_KEY_AST}, byId<CAssetsStatusPanel>()},
    {{PANEL_KEY_PRODAST}, byId<CProductAssetPanel>()},
    {{PANEL_KEY_PLD}, byId<CPledgesPanel>()},
    {{PANEL_KEY_FDF}, byId<CFundFlowPanel>()},
    {{PANEL_KEY_OPC}, byId<COptionCoveredPanel>()},
    {{PANEL_KEY_ODMC}, byId<COptionDMeltCoveredPanel>()},
    {{PANEL_KEY_PRT}, byId<CParitiesPanel>()},
    {{PANEL_KEY_STLM}, byId<CSettlementDetailPanel>()},
    {{PANEL_KEY_BLACKLIST}, byId<CBlacklistPanel>()},
    {{PANEL_KEY_SGNGRP}, byId<CSignalGroupPanel>()},
    {{PANEL_KEY_NDL}, byIdType<COtcDealDetailPanel>()},
    {{PANEL_KEY_NPN}, byIdType<COtcPositionsPanel>()},
    {{PANEL_KEY_RTP}, byId<CRateTransferPositionsPanel>()},
    {{PANEL_KEY_RTD}, byId<CRateTransferDealsPanel>()},
    {{PANEL_KEY_TDAL}, byId<CTransOfCustodyDealDetailPanel>()},
    {{PANEL_KEY_TPST}, byId<CTransOfCustodyPositionsPanel>()},
    {{PANEL_KEY_OTCBPN}, byId<COtcBillPositionsPanel>()},
    {{PANEL_KEY_OTCDCT}, byId<COtcDealContractPanel>()},
    {{PANEL_KEY_OTCOI}, byIdType<COtcOrderInfoPanel>()},
    {{PANEL_KEY_BDL}, byId<CBondDealDetailPanel>()},
    {{PANEL_KEY_BPN}, byId<CBondPositionsPanel>()},
    {{PANEL_KEY_IBODR}, byId<CIBankOrdersPanel>()},
    {{PANEL_KEY_OII}, byId<COffIpoInfoPanel>()},
    {{PANEL_KEY_OIPR}, byId<COffIpoPriceRecordsPanel>()},
    {{PANEL_KEY_OIR, PANEL_KEY_OIRP}, byId<COffIpoRunPanel>()},
    {{PANEL_KEY_OID}, byId<COffIpoDealPanel>()},
    {{PANEL_KEY_OIP}, byId<COffIpoPositionPanel>()},
    {{PANEL_KEY_BTDRD}, byId<CPanelBondTenderRecordsPanel>()},
    {{PANEL_KEY_BTDALLO}, byId<CPanelBondTenderAllocationPanel>()},
    {{PANEL_KEY_BTDEXEC}, byId<CPanelBondTenderExecutionPanel>()},
    {{PANEL_KEY_STORAGE}, byId<CStoragePanel>()},
    {{PANEL_KEY_FEE}, byId<CInsFeePanel>()},
    {{PANEL_KEY_PRICET}, byId<COptionPriceTPanel>()},
    {{PANEL_KEY_TBM}, byIdType<CTBoardManagerPanel>()},
    {{PANEL_KEY_OPST}, byId<COptionStrategyTradePanel>()},
    {{PANEL_KEY_OPSP}, byId<COptionStrategyPositionPanel>()},
    {{PANEL_KEY_QUOGRAPH},
     [](int id, EVroTraderType, const QString&) { return withDelegate(new CIndexMainPanel(id, 0, false)); }},
    {{PANEL_KEY_PFPST}, byId<CRotaryTradeDaysPositionPanel>()},
    {{PANEL_KEY_PFPUBLICSTOCK}, byId<CRotaryTradePublicStockPanel>()},
    {{PANEL_KEY_PFRESSTOCK}, byId<CRotaryResourceStockPanel>()},
    {{PANEL_KEY_ETFHDG}, byId<CEtfHedgesPanel>()},
    {{PANEL_KEY_RNSL}, byId<CReservationSerialPanel>()},
    {{PANEL_KEY_POMO}, byId<CPositionViolationPanel>()},
    {{PANEL_KEY_NTVT}, byId<CNetVotePanel>()},
    {{PANEL_KEY_LMTOC}, byId<CLmtOutContractPanel>()},
    {{PANEL_KEY_PFCURPST}, byId<CRotaryTradeCurrentPositionPanel>()},
    {{PANEL_KEY_NSP}, byIdType<CNewSTKPurchasePanel>()},
    {{PANEL_KEY_CRDACT}, byId<CCreditAccountDetailInfoPanel>()},
    {{PANEL_KEY_MMHG}, byId<CManualMultiHedgePanel>()},
    {{PANEL_KEY_BTR}, byIdType<CBlockTradingPanel>()},
    {{PANEL_KEY_ST}, byIdType<CStockTransferPanel>()},
    {{PANEL_KEY_DGOP}, byId<CDigicoinOperationPanel>()},
    {{PANEL_KEY_POSITIONREDUCTION}, byId<CPositionReductionPanel>()},
    {{PANEL_KEY_SLS}, byId<CSecLendingSingleApplyPanel>()},
    {{PANEL_KEY_SLC}, byId<CSecLendingComposeApplyPanel>()},
    {{PANEL_KEY_SLBM}, byId<CBasketsSecLendingManagePanel>()},
    {{PANEL_KEY_SLBT}, byId<CSecLendingBatchApplyPanel>()},
    {{PANEL_KEY_FICCSHCASH}, byId<CFiccSHCashTradePanel>()},
    {{PANEL_KEY_FICCSZCASH}, byId<CFiccSZCashTradePanel>()},
    {{PANEL_KEY_FICCBJCASH}, byId<CFiccBJCashTradePanel>()},
    {{PANEL_KEY_FICCDEALER}, byId<CFiccCashDealersPanel>()},
    {{PANEL_KEY_BIF}, byId<CBondInfoPanel>()},
    {{PANEL_KEY_INVEST}, byId<CInvestAdvicePanel>()},
    {{PANEL_KEY_ELECP}, byId<CAssetsElectronicPanel>()},
    {{PANEL_KEY_PFMG}, byId<CPortfolioMainPanel>()},
    {{PANEL_KEY_CRDAM}, byId<CAppointmentMarginPanel>()},
    {{PANEL_KEY_CRDAQ}, byId<CQueryAppointmentInfoPanel>()},
    {{PANEL_KEY_FICCRTGS}, byId<CRTGSClearInfoPanel>()},
    {{PANEL_KEY_T0STRATEGY}, byId<CT0StrategyPanel>()},
};

// Order entry by trade type, compared as a whole value.
struct TypedPanel
{
    // A value with more than one bit set, such as 0x1 | 0x2 = 0x3, equals no row here and so ends
    // in createOrderEntry's general COperationPanel.
    int tradeType;
    std::function<ITradeDockableWidget*(int id)> create;
};

// The order-entry counterpart of byId: the row has already chosen the trade type, so the creator
// takes nothing but the number. Classes with further constructor arguments have a lambda of their
// own in the table.
template <typename T> std::function<ITradeDockableWidget*(int)> entry()
{
    return [](int id) { return withDelegate(new T(id)); };
}

// Values are unique, so row order does not affect the result. A value without a row, for example
// 0x2000, is not an error: createOrderEntry falls back to COperationPanel. 0x10000000 and
// 0x20000000 deliberately share one class.
const TypedPanel kOrderEntries[] = {
    {0x1, entry<CStockOperationPanel>()},
    {0x2, entry<CFutureOperationPanel>()},
    {0x4, entry<CBasketOperationPanel>()},
    {0x8, entry<CCreditOperationPanel>()},
    {0x10, entry<CGoldOperationPanel>()},
    {0x20, entry<COptionOperationPanel>()},
    {0x40, [](int id) { return withDelegate(new COutterFutureOperationPanel(id, nullptr, QString())); }},
    {0x80, entry<CHkstockOperationPanel>()},
    {0x100, entry<CNeeqOperationPanel>()},
    {0x200, [](int id) { return withDelegate(new COTCOperationPanel(id, 0x200)); }},
    {0x400, entry<CFutureOptionOperationPanel>()},
    {0x800, entry<CElectronicValueInvestPanel>()},
    {0x1000, entry<CEtfOperationPanel>()},
    {0x4000, entry<CSkstockOperationPanel>()},
    {0x8000, entry<CInterBankOperationPanel>()},
    {0x20000, entry<CPortfolioRevolvingOperationPanel>()},
    {0x200000, entry<CBrokerFinancingOperationPanel>()},
    {0x400000, entry<CLmtOperationPanel>()},
    {0x800000, [](int id) { return withDelegate(new CIncomeSwapNewOperationPanel(id, 0x800000)); }},
    {0x1000000, entry<COperationSmartOrderPanel>()},
    {0x2000000, entry<CTransferOfCustodyOperationPanel>()},
    {0x4000000, entry<CRateTransferOperationPanel>()},
    {0x8000000, entry<CBondTenderOperationPanel>()},
    {0x10000000, entry<COffIpoOperationPanel>()},
    {0x20000000, entry<COffIpoOperationPanel>()},
    {0x40000000, entry<CTransferInputPanel>()},
};

// Fixed-income order entry: the form number of each key. Whether the key may exist was
// decided by the permission rules before the factory is reached; "opt" has no row, so
// in the fixed-income trade type it makes nothing.
struct FiccPanel
{
    const char* key;
    // Cast to FICC_WIDGET_TYPE when the panel is built. Keys may share a form: both "agree" keys
    // use 2, and the panel can still tell them apart because it is given the key as well.
    int form;
};

const FiccPanel kFiccPanels[] = {
    {PANEL_KEY_FICCPURCHASE, 1},   {PANEL_KEY_FICCINCASH, 3},    {PANEL_KEY_FICCSHAGREE, 2},
    {PANEL_KEY_FICCSZAGREE, 2},    {PANEL_KEY_FICCSHCONFIRM, 6}, {PANEL_KEY_FICCSZCONFIRM, 7},
    {PANEL_KEY_FICCPLEDGEREPO, 4}, {PANEL_KEY_FICCPLEDGE, 5},    {PANEL_KEY_FICCCONVERTRESALE, 8},
};

// Serves as a lookup for createOrderEntry and as a membership test for isOrderEntryKey. The
// returned pointer refers to the static table and stays valid; null means the key has no
// fixed-income form.
const FiccPanel* ficcRowOf(const QString& key)
{
    for (const FiccPanel& row : kFiccPanels)
        if (key == QLatin1String(row.key))
            return &row;
    return nullptr;
}

// Looks at the key alone, not the trade type. A fixed-income key that is permitted under another
// trade type therefore also goes to createOrderEntry, which then picks the class by trade type and
// ignores the key.
bool isOrderEntryKey(const QString& key)
{
    return key == PANEL_KEY_OPT || ficcRowOf(key);
}

// Keys that are known and make nothing.
bool makesNothing(const QString& key)
{
    // Without this test createWidget would hand these keys to createComposite under the integrated
    // and fast-trade types, instead of returning null at once.
    return key == PANEL_KEY_RTO || key == PANEL_KEY_OTCAPR || key == PANEL_KEY_BTDQY || key == PANEL_KEY_FF;
}

// A null result sends createWidget on to its composite branch. The pointer refers into kCatalogue,
// so it needs no release; if a key stood in two rows, the earlier one would win.
const Creator* creatorOf(const QString& key)
{
    for (const KeyedPanel& row : kCatalogue)
        for (const char* k : row.keys)
            if (key == QLatin1String(k))
                return &row.create;
    return nullptr;
}

} // namespace

// Lists keys, not rows, in catalogue order: the task panel row alone gives three entries. The
// order-entry tables and the keys handled by makesNothing are not consulted.
std::vector<QString> panelCatalogueKeys()
{
    std::vector<QString> keys;
    for (const KeyedPanel& row : kCatalogue)
        for (const char* key : row.keys)
            keys.push_back(QLatin1String(key));
    return keys;
}

// The answer depends on the arguments and the panel rules; no member of the group is read here.
// createWidget asks it first, also on the nested calls made for composite and fast-order panels.
bool CPanelGroup::isAllowCreateWidget(const QString& key, EVroTraderType tradeType, bool flag)
{
    return isPanelAllowed(key, tradeType, flag);
}

// Tries the key as fast order, order entry, catalogue panel and finally composite. The fast-order
// and composite branches return directly, because they may call this method again for the inner
// panel, and that nested call has already run finishPanel. Null means refused, unknown or known to
// make nothing.
ITradeDockableWidget* CPanelGroup::createWidget(const QString& key, EVroTraderType tradeType, bool flag)
{
    const double start = utils::clockMSec();
    ITradeDockableWidget* panel = nullptr;
    if (isAllowCreateWidget(key, tradeType, flag)) {
        // Has to come before the composite branch: this key is in neither the order-entry test nor
        // the catalogue, so it would otherwise be parsed as a composite.
        if (key == PANEL_KEY_FOPT)
            return createFastOrder(key, tradeType, flag);
        if (isOrderEntryKey(key)) {
            panel = createOrderEntry(key, tradeType);
            if (!panel) // "opt" in the fixed-income trade type makes nothing
                return nullptr;
        } else if (creatorOf(key)) {
            panel = createPanelOfKey(key, tradeType);
        } else if (!makesNothing(key) && (tradeType == ttservice::TRADER_TYPE_INTEGRATED ||
                                          tradeType == ttservice::TRADER_TYPE_FAST_TRADE)) {
            return createComposite(key, tradeType);
        }
        // Still null here for a refused key, for one that makes nothing, and for an unknown key
        // outside the integrated and fast-trade types.
        if (panel)
            finishPanel(panel);
    }
    // Testing the category first avoids building the key's text and reading the clock again when
    // timing is off. The branches that return early do not reach this line; a nested call logs its
    // own time.
    if (utils::CLogCenter::fileLogEnabled(utils::DBG_TIMING))
        DBG_FILE(utils::DBG_TIMING, "Create widget %s time : %f msec.", qPrintable(key),
                 utils::clockMSec() - start);
    return panel;
}

// The key must be in the catalogue, since the result of creatorOf is dereferenced untested;
// createWidget checks that before calling. The steps after creation add what the uniform creators
// cannot pass, and linkage is connected last, on the configured panel.
ITradeDockableWidget* CPanelGroup::createPanelOfKey(const QString& key, EVroTraderType tradeType)
{
    // The post-increment gives the first panel number 0 and leaves 1 for the next one, whichever
    // group or method makes it.
    ITradeDockableWidget* panel = (*creatorOf(key))(nextWidgetId++, tradeType, key);
    if (key == PANEL_KEY_MMHG)
        panel->setQsID(key);
    // Both keys build the same class through byId, which drops the key. The id is therefore set
    // first, and only then is the interface reset from it.
    if (key == PANEL_KEY_OIR || key == PANEL_KEY_OIRP) {
        panel->setQsID(key);
        if (auto* run = dynamic_cast<COffIpoRunPanel*>(panel))
            run->resetUiByQsId();
    }
    if (key == PANEL_KEY_QUOGRAPH)
        CUiManager::instance()->connectSigleSlot(panel);
    if (key == PANEL_KEY_PFMG) {
        // Without a main window there is nowhere to add them; the panel is still returned.
        if (GK::IDockWindow* window = mainDockWindow())
            if (auto* portfolio = dynamic_cast<CPortfolioMainPanel*>(panel))
                for (GK::CDockPanel* dockPanel : portfolio->getDockPanels())
                    window->addCustomDockPanel(dockPanel);
    }
    // Registered with the dock window manager here, as createOrderEntry does for its panels; the
    // other catalogue keys are not registered in this method.
    if (key == PANEL_KEY_DGOP) {
        if (auto* digicoin = dynamic_cast<CDigicoinOperationPanel*>(panel)) {
            digicoin->init();
            GK::CDockWindowManager::instance()->addWidgetNo(m_groupId, tradeType, panel->id(),
                                                            panel->widgetID());
        }
    }
    // A new deals, orders or positions panel starts with the filter of the group's first futures
    // accounts panel, so that it matches what is already selected there. Without such a panel its
    // own initial filter stays.
    if (tradeType == ttservice::TRADER_TYPE_FUTURE &&
        (key == PANEL_KEY_DAL || key == PANEL_KEY_ODR || key == PANEL_KEY_PST)) {
        if (auto* accounts = firstPanel<CAccountsPanelNew>(ttservice::TRADER_TYPE_FUTURE, PANEL_KEY_ACT)) {
            const auto filter = accounts->getFutureFilter();
            if (auto* deals = dynamic_cast<CDealDetailPanel*>(panel))
                deals->setFutureFilter(filter);
            else if (auto* orders = dynamic_cast<COrdersPanel*>(panel))
                orders->setFutureFilter(filter);
            else if (auto* positions = dynamic_cast<CPositionsPanel*>(panel))
                positions->setFutureFilter(filter);
        }
    }
    connectLinkage(panel, key);
    return panel;
}

// In the fixed-income trade type the key picks the form; in all others the trade type picks the
// class. Null comes back only for a fixed-income request whose key has no form; elsewhere the
// fallback guarantees a panel, so the later calls need no null test.
ITradeDockableWidget* CPanelGroup::createOrderEntry(const QString& key, EVroTraderType tradeType)
{
    ITradeDockableWidget* panel = nullptr;
    if (tradeType == ttservice::TRADER_TYPE_FICC) {
        const FiccPanel* row = ficcRowOf(key);
        // Returning before the counter is touched means that a request which makes nothing uses up
        // no number.
        if (!row)
            return nullptr;
        panel = withDelegate(new CFiccOperationPanel(nextWidgetId++, key, FICC_WIDGET_TYPE(row->form)));
    } else {
        for (const TypedPanel& row : kOrderEntries)
            if (row.tradeType == int(tradeType)) {
                // The number is drawn only on a match, so the fallback below does not consume a
                // second one.
                panel = row.create(nextWidgetId++);
                break;
            }
        if (!panel)
            panel = withDelegate(new COperationPanel(nextWidgetId++, nullptr, QString()));
    }
    if (tradeType == ttservice::TRADER_TYPE_OUTER)
        if (auto* outer = dynamic_cast<COutterFutureOperationPanel*>(panel))
            outer->init();
    connectOrderEntryLinkage(panel);
    // Filed under the trade type asked for. When the panel was made on behalf of a composite or
    // fast-order key, the caller moves this entry to the outer trade type afterwards.
    GK::CDockWindowManager::instance()->addWidgetNo(m_groupId, tradeType, panel->id(), panel->widgetID());
    return panel;
}

// Builds the inner panel under its own trade type and then rebrands it for the view that holds it.
// For a stock panel (0x1) in the integrated view, the panel is created and linked as 0x1, but its
// number ends up under the integrated type.
ITradeDockableWidget* CPanelGroup::createComposite(const QString& key, EVroTraderType tradeType)
{
    // The permission rules have checked the view's bit and the trade-type right already.
    const std::optional<CCompositeKey> composite = CCompositeKey::parse(key);
    // An unknown key that is no composite ends here, as null.
    if (!composite)
        return nullptr;
    const EVroTraderType n = composite->tradeType();
    ITradeDockableWidget* panel = createWidget(composite->key(), n, false);
    if (!panel)
        return nullptr;
    GK::CDockWindowManager* dock = GK::CDockWindowManager::instance();
    // Order matters: the removal reads widgetID before setQsID and the addition reads it
    // afterwards, so each call uses the identity that the panel has at that moment.
    dock->removeWidgetNo(m_groupId, n, panel->id(), panel->widgetID());
    panel->setQsID(key);
    dock->addWidgetNo(m_groupId, tradeType, panel->id(), panel->widgetID());
    panel->setActivable(false);
    panel->setOptActivable(false);
    return panel;
}

// Both conditions of the direct case must hold to get a smart-order panel; otherwise the ordinary
// order entry of the fast-trade type is reused. Either way the panel takes the fast-order key as
// its id and is numbered under the caller's trade type.
ITradeDockableWidget* CPanelGroup::createFastOrder(const QString& key, EVroTraderType tradeType, bool)
{
    ITradeDockableWidget* panel = nullptr;
    const bool direct = isPbBroker() && getUserConfig()->getUserType() == USER_TYPE_200;
    if (direct) {
        panel = withDelegate(new COperationSmartOrderPanel(nextWidgetId++));
        // This branch never passes through finishPanel, so the destruction hook has to be
        // registered here.
        watchDestruction(panel);
    } else {
        // Goes through the permission check again, now for the order-entry key, and may be refused
        // even though the fast-order key was allowed. On success finishPanel has already run.
        panel = createWidget(PANEL_KEY_OPT, ttservice::TRADER_TYPE_FAST_TRADE, false);
        if (!panel)
            return nullptr;
    }
    GK::CDockWindowManager* dock = GK::CDockWindowManager::instance();
    dock->removeWidgetNo(m_groupId, ttservice::TRADER_TYPE_FAST_TRADE, panel->id(), panel->widgetID());
    panel->setQsID(key);
    dock->addWidgetNo(m_groupId, tradeType, panel->id(), panel->widgetID());
    panel->setActivable(false);
    panel->setOptActivable(false);
    return panel;
}

// Call it once per panel. The handle is kept by panel so that deleteAllWidget can unsubscribe
// before deleting; a second call would overwrite it and leave the first subscription beyond reach.
// The callback captures the group, so it must not fire after the group is gone.
void CPanelGroup::watchDestruction(ITradeDockableWidget* panel)
{
    m_destructHooks[panel] = panel->subscribeDestruct([this](ITradeDockableWidget* p) { onDestruct(p); });
}

// Reached once for each panel that createWidget builds itself, including the inner panel of a
// composite, whose outer call returns without coming here.
void CPanelGroup::finishPanel(ITradeDockableWidget* panel)
{
    connectSettingPages(panel);
    watchDestruction(panel);
    panel->hide();
    panel->setPanelGroupID(m_groupId);
}

ITradeDockableWidget* CPanelGroupCenter::acquireWidget(int groupID, const GK::CLayoutPage* page,
                                                       ttservice::EVroTraderType tradeType)
{
    CPanelGroup* group = CPanelGroup::getGroup(groupID);
    // The group hands back the docking library's interface, hence the cast. Null results from a
    // missing group, from a group that supplied no widget, or from a widget that is not a trade
    // panel.
    return group ? dynamic_cast<ITradeDockableWidget*>(group->acquireWidget(page, tradeType)) : nullptr;
}

} // namespace TC
