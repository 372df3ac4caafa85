// Making panels: from a key (and, for order entry, the trade type) to a new,
// wired, hidden and unacquired panel of the right class.

#include "core/CPanelGroup.h"

#include "core/CPanelGroupCenter.h"
#include "core/CPanelGroupWalk.h"
#include "core/CUiManager.h"
#include "core/ModuleSwitches.h"
#include "core/PanelRules.h"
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

template <typename T> ITradeDockableWidget* withDelegate(T* panel)
{
    panel->setCopyDelegate(CPanelGroupCenter::instance());
    return panel;
}

using Creator = std::function<ITradeDockableWidget*(int id, EVroTraderType tt, const QString& key)>;

template <typename T> Creator byId()
{
    return [](int id, EVroTraderType, const QString&) { return withDelegate(new T(id)); };
}
template <typename T> Creator byIdType()
{
    return [](int id, EVroTraderType tt, const QString&) { return withDelegate(new T(id, tt)); };
}
template <typename T> Creator byIdKey()
{
    return [](int id, EVroTraderType, const QString& key) { return withDelegate(new T(id, key)); };
}

struct KeyedPanel
{
    std::initializer_list<const char*> keys;
    Creator create;
};

// The catalogue of keyed panels.
const KeyedPanel kCatalogue[] = {
    {{"gridorder"}, byId<CGridOperationPanel>()},
    {{"act"}, byIdType<CAccountsPanelNew>()},
    {{"dal"}, byIdType<CDealDetailPanel>()},
    {{"msg"}, byIdType<CMessagePanel>()},
    {{"odr"}, byIdType<COrdersPanel>()},
    {{"pst"}, byIdType<CPositionsPanel>()},
    {{"qte"}, byIdType<CQuotesPanel>()},
    {{"cad"}, byId<CCreditAssetsDetailPanel>()},
    {{"ntsk", "tsk", "nbkt"},
     [](int id, EVroTraderType tt, const QString& key) {
         return withDelegate(new CTaskPanelNew(id, key, tt));
     }},
    {{"cmd"}, byIdType<CNewCommandsPanel>()},
    {{"gdct"}, byIdType<grid_center::CGridCenterPanel>()},
    {{"stkkeymonitor"}, byId<CStockKeyMonitorQueryPanel>()},
    {{"itm"}, byIdType<CInstrumentsPanel>()},
    {{"bsk"}, byIdType<CBasketsPanel>()},
    {{"etfcmpstk"}, byId<CETFCompStockPanel>()},
    {{"mts"}, byId<CMoneyTransferPanel>()},
    {{"ms"}, byId<CMoneyStreamPanel>()},
    {{"hdg"}, byId<CHedgesPanel>()},
    {{"cpt"}, [](int id, EVroTraderType, const QString&) { return withDelegate(new CCompactsPanel(id, 0)); }},
    {{"sbj"}, byId<CCreditSubjectsPanel>()},
    {{"eam"}, byIdKey<CCreditComponentCommonPanel>()},
    {{"trc"}, byId<CAssuranceTransRecordsPanel>()},
    {{"dbt"}, byId<CDebtsPanel>()},
    {{"ibdd"}, byId<CDealDownPanel>()},
    {{"bpa"}, byId<CBasketPositionAdjustmentPanel>()},
    {{"chq"}, byId<CQueryCashPanel>()},
    {{"ast"}, byId<CAssetsStatusPanel>()},
    {{"prodast"}, byId<CProductAssetPanel>()},
    {{"pld"}, byId<CPledgesPanel>()},
    {{"fdf"}, byId<CFundFlowPanel>()},
    {{"opc"}, byId<COptionCoveredPanel>()},
    {{"odmc"}, byId<COptionDMeltCoveredPanel>()},
    {{"prt"}, byId<CParitiesPanel>()},
    {{"stlm"}, byId<CSettlementDetailPanel>()},
    {{"blacklist"}, byId<CBlacklistPanel>()},
    {{"sgngrp"}, byId<CSignalGroupPanel>()},
    {{"ndl"}, byIdType<COtcDealDetailPanel>()},
    {{"npn"}, byIdType<COtcPositionsPanel>()},
    {{"rtp"}, byId<CRateTransferPositionsPanel>()},
    {{"rtd"}, byId<CRateTransferDealsPanel>()},
    {{"tdal"}, byId<CTransOfCustodyDealDetailPanel>()},
    {{"tpst"}, byId<CTransOfCustodyPositionsPanel>()},
    {{"otcbpn"}, byId<COtcBillPositionsPanel>()},
    {{"otcdct"}, byId<COtcDealContractPanel>()},
    {{"otcoi"}, byIdType<COtcOrderInfoPanel>()},
    {{"bdl"}, byId<CBondDealDetailPanel>()},
    {{"bpn"}, byId<CBondPositionsPanel>()},
    {{"ibodr"}, byId<CIBankOrdersPanel>()},
    {{"oii"}, byId<COffIpoInfoPanel>()},
    {{"oipr"}, byId<COffIpoPriceRecordsPanel>()},
    {{"oir", "oirp"}, byId<COffIpoRunPanel>()},
    {{"oid"}, byId<COffIpoDealPanel>()},
    {{"oip"}, byId<COffIpoPositionPanel>()},
    {{"btdrd"}, byId<CPanelBondTenderRecordsPanel>()},
    {{"btdallo"}, byId<CPanelBondTenderAllocationPanel>()},
    {{"btdexec"}, byId<CPanelBondTenderExecutionPanel>()},
    {{"storage"}, byId<CStoragePanel>()},
    {{"fee"}, byId<CInsFeePanel>()},
    {{"pricet"}, byId<COptionPriceTPanel>()},
    {{"tbm"}, byIdType<CTBoardManagerPanel>()},
    {{"opst"}, byId<COptionStrategyTradePanel>()},
    {{"opsp"}, byId<COptionStrategyPositionPanel>()},
    {{"quograph"},
     [](int id, EVroTraderType, const QString&) { return withDelegate(new CIndexMainPanel(id, 0, false)); }},
    {{"pfpst"}, byId<CRotaryTradeDaysPositionPanel>()},
    {{"pfpublicstock"}, byId<CRotaryTradePublicStockPanel>()},
    {{"pfresstock"}, byId<CRotaryResourceStockPanel>()},
    {{"etfhdg"}, byId<CEtfHedgesPanel>()},
    {{"rnsl"}, byId<CReservationSerialPanel>()},
    {{"pomo"}, byId<CPositionViolationPanel>()},
    {{"ntvt"}, byId<CNetVotePanel>()},
    {{"lmtoc"}, byId<CLmtOutContractPanel>()},
    {{"pfcurpst"}, byId<CRotaryTradeCurrentPositionPanel>()},
    {{"nsp"}, byIdType<CNewSTKPurchasePanel>()},
    {{"crdact"}, byId<CCreditAccountDetailInfoPanel>()},
    {{"mmhg"}, byId<CManualMultiHedgePanel>()},
    {{"btr"}, byIdType<CBlockTradingPanel>()},
    {{"st"}, byIdType<CStockTransferPanel>()},
    {{"dgop"}, byId<CDigicoinOperationPanel>()},
    {{"positionreduction"}, byId<CPositionReductionPanel>()},
    {{"sls"}, byId<CSecLendingSingleApplyPanel>()},
    {{"slc"}, byId<CSecLendingComposeApplyPanel>()},
    {{"slbm"}, byId<CBasketsSecLendingManagePanel>()},
    {{"slbt"}, byId<CSecLendingBatchApplyPanel>()},
    {{"ficcshcash"}, byId<CFiccSHCashTradePanel>()},
    {{"ficcszcash"}, byId<CFiccSZCashTradePanel>()},
    {{"ficcbjcash"}, byId<CFiccBJCashTradePanel>()},
    {{"ficcdealer"}, byId<CFiccCashDealersPanel>()},
    {{"bif"}, byId<CBondInfoPanel>()},
    {{"invest"}, byId<CInvestAdvicePanel>()},
    {{"elecp"}, byId<CAssetsElectronicPanel>()},
    {{"pfmg"}, byId<CPortfolioMainPanel>()},
    {{"crdam"}, byId<CAppointmentMarginPanel>()},
    {{"crdaq"}, byId<CQueryAppointmentInfoPanel>()},
    {{"ficcrtgs"}, byId<CRTGSClearInfoPanel>()},
    {{"t0strategy"}, byId<CT0StrategyPanel>()},
};

// Order entry by trade type, compared as a whole value.
struct TypedPanel
{
    int tradeType;
    std::function<ITradeDockableWidget*(int id)> create;
};

template <typename T> std::function<ITradeDockableWidget*(int)> entry()
{
    return [](int id) { return withDelegate(new T(id)); };
}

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
    int form;
};

const FiccPanel kFiccPanels[] = {
    {"ficcpurchase", 1},   {"ficcincash", 3},    {"ficcshagree", 2},
    {"ficcszagree", 2},    {"ficcshconfirm", 6}, {"ficcszconfirm", 7},
    {"ficcpledgerepo", 4}, {"ficcpledge", 5},    {"ficcconvertresale", 8},
};

const FiccPanel* ficcRowOf(const QString& key)
{
    for (const FiccPanel& row : kFiccPanels)
        if (key == QLatin1String(row.key))
            return &row;
    return nullptr;
}

bool isOrderEntryKey(const QString& key)
{
    return key == "opt" || ficcRowOf(key);
}

// Keys that are known and make nothing.
bool makesNothing(const QString& key)
{
    return key == "rto" || key == "otcapr" || key == "btdqy" || key == "ff";
}

const Creator* creatorOf(const QString& key)
{
    for (const KeyedPanel& row : kCatalogue)
        for (const char* k : row.keys)
            if (key == QLatin1String(k))
                return &row.create;
    return nullptr;
}

} // namespace

bool CPanelGroup::isAllowCreateWidget(const QString& key, EVroTraderType tradeType, bool flag)
{
    return isPanelAllowed(key, tradeType, flag);
}

ITradeDockableWidget* CPanelGroup::createWidget(const QString& key, EVroTraderType tradeType, bool flag)
{
    const double start = utils::clockMSec();
    ITradeDockableWidget* panel = nullptr;
    if (isAllowCreateWidget(key, tradeType, flag)) {
        if (key == "fopt")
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
        if (panel)
            finishPanel(panel);
    }
    if (utils::CLogCenter::fileLogEnabled(utils::DBG_TIMING))
        DBG_FILE(utils::DBG_TIMING, "Create widget %s time : %f msec.", qPrintable(key),
                 utils::clockMSec() - start);
    return panel;
}

ITradeDockableWidget* CPanelGroup::createPanelOfKey(const QString& key, EVroTraderType tradeType)
{
    // What the panel modules themselves require of two keys, beyond the permission rules.
    if (key == "fee" && !CInsFeePanel::isAllowCreate(tradeType))
        return nullptr;
    if (key == "nsp" && isPbBroker() && !orderOn("mdl_order_newstock_purchase"))
        return nullptr;
    ITradeDockableWidget* panel = (*creatorOf(key))(nextWidgetId++, tradeType, key);
    if (key == "mmhg")
        panel->setQsID(key);
    if (key == "oir" || key == "oirp") {
        panel->setQsID(key);
        if (auto* run = dynamic_cast<COffIpoRunPanel*>(panel))
            run->resetUiByQsId();
    }
    if (key == "quograph")
        CUiManager::instance()->connectSigleSlot(panel);
    if (key == "pfmg") {
        // Without a main window there is nowhere to add them; the panel is still returned.
        if (GK::IDockWindow* window = mainDockWindow())
            if (auto* portfolio = dynamic_cast<CPortfolioMainPanel*>(panel))
                for (GK::CDockPanel* dockPanel : portfolio->getDockPanels())
                    window->addCustomDockPanel(dockPanel);
    }
    if (key == "dgop") {
        if (auto* digicoin = dynamic_cast<CDigicoinOperationPanel*>(panel)) {
            digicoin->init();
            GK::CDockWindowManager::instance()->addWidgetNo(m_groupId, tradeType, panel->id(),
                                                            panel->widgetID());
        }
    }
    if (tradeType == ttservice::TRADER_TYPE_FUTURE && (key == "dal" || key == "odr" || key == "pst")) {
        if (auto* accounts = firstPanel<CAccountsPanelNew>(ttservice::TRADER_TYPE_FUTURE, "act")) {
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

ITradeDockableWidget* CPanelGroup::createOrderEntry(const QString& key, EVroTraderType tradeType)
{
    ITradeDockableWidget* panel = nullptr;
    if (tradeType == ttservice::TRADER_TYPE_FICC) {
        const FiccPanel* row = ficcRowOf(key);
        if (!row)
            return nullptr;
        panel = withDelegate(new CFiccOperationPanel(nextWidgetId++, key, FICC_WIDGET_TYPE(row->form)));
    } else {
        for (const TypedPanel& row : kOrderEntries)
            if (row.tradeType == int(tradeType)) {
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
    GK::CDockWindowManager::instance()->addWidgetNo(m_groupId, tradeType, panel->id(), panel->widgetID());
    return panel;
}

ITradeDockableWidget* CPanelGroup::createComposite(const QString& key, EVroTraderType tradeType)
{
    QString inner;
    int n = 0;
    // The permission rules have checked the view's bit and the trade-type right already.
    if (!splitCompositeKey(key, &inner, &n))
        return nullptr;
    ITradeDockableWidget* panel = createWidget(inner, EVroTraderType(n), false);
    if (!panel)
        return nullptr;
    GK::CDockWindowManager* dock = GK::CDockWindowManager::instance();
    dock->removeWidgetNo(m_groupId, n, panel->id(), panel->widgetID());
    panel->setQsID(key);
    dock->addWidgetNo(m_groupId, tradeType, panel->id(), panel->widgetID());
    panel->setActivable(false);
    panel->setOptActivable(false);
    return panel;
}

ITradeDockableWidget* CPanelGroup::createFastOrder(const QString& key, EVroTraderType tradeType, bool)
{
    ITradeDockableWidget* panel = nullptr;
    const bool direct = isPbBroker() && getUserConfig()->getUserType() == USER_TYPE_200;
    if (direct) {
        panel = withDelegate(new COperationSmartOrderPanel(nextWidgetId++));
        watchDestruction(panel);
    } else {
        panel = createWidget("opt", ttservice::TRADER_TYPE_FAST_TRADE, false);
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

void CPanelGroup::watchDestruction(ITradeDockableWidget* panel)
{
    m_destructHooks[panel] = panel->subscribeDestruct([this](ITradeDockableWidget* p) { onDestruct(p); });
}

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
    return group ? dynamic_cast<ITradeDockableWidget*>(group->acquireWidget(page, tradeType)) : nullptr;
}

} // namespace TC
