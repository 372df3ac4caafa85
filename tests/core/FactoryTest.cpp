#include "core/CPanelGroup.h"
#include "core/CoreFixture.h"
#include "platform/dock/Dock.h"
#include "platform/panels/Panels.h"
#include "platform/services/Environment.h"

#include <gtest/gtest.h>

using namespace TC;
using casement::test::CasementTest;

namespace {

class Factory : public CasementTest
{
protected:
    CPanelGroup* group() { return CPanelGroup::getGroup(0); }
    ITradeDockableWidget* make(const QString& key, int type)
    {
        return group()->createWidget(key, EVroTraderType(type), false);
    }
};

} // namespace

TEST_F(Factory, WidgetIdsComeFromOneCounterAcrossGroups)
{
    ITradeDockableWidget* first = make("odr", 0x1);
    ITradeDockableWidget* second =
        CPanelGroup::getGroup(5)->createWidget("dal", ttservice::TRADER_TYPE_STOCK, false);
    ITradeDockableWidget* composite = make("opt|8", 0xc5dff);
    ASSERT_TRUE(first && second && composite);
    EXPECT_EQ(second->widgetID(), first->widgetID() + 1);
    EXPECT_EQ(composite->widgetID(), second->widgetID() + 1); // taken by the inner creation
    // A made panel is hidden, unacquired, tagged with its group and carries the copy delegate.
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(first->isAcquired());
    EXPECT_EQ(first->panelGroupID(), 0);
    EXPECT_EQ(second->panelGroupID(), 5);
    EXPECT_TRUE(first->copyDelegate());
}

TEST_F(Factory, OrderEntryClassFollowsTheWholeTradeType)
{
    const struct
    {
        int type;
        std::function<bool(ITradeDockableWidget*)> is;
    } cases[] = {
        {0x1, [](ITradeDockableWidget* p) { return dynamic_cast<CStockOperationPanel*>(p) != nullptr; }},
        {0x8, [](ITradeDockableWidget* p) { return dynamic_cast<CCreditOperationPanel*>(p) != nullptr; }},
        {0x10000000,
         [](ITradeDockableWidget* p) { return dynamic_cast<COffIpoOperationPanel*>(p) != nullptr; }},
        {0x20000000,
         [](ITradeDockableWidget* p) { return dynamic_cast<COffIpoOperationPanel*>(p) != nullptr; }},
        {0xc5dff, [](ITradeDockableWidget* p) { return typeid(*p) == typeid(COperationPanel); }},
        {0x2000, [](ITradeDockableWidget* p) { return typeid(*p) == typeid(COperationPanel); }},
    };
    for (const auto& c : cases) {
        ITradeDockableWidget* panel = make("opt", c.type);
        ASSERT_TRUE(panel) << c.type;
        EXPECT_TRUE(c.is(panel)) << c.type;
        EXPECT_EQ(panel->id(), "opt");
        // Order entries are numbered by the dock system at creation.
        EXPECT_NE(GK::CDockWindowManager::instance()->getWidgetNo(0, c.type, "opt", panel->widgetID()), -1);
    }
    EXPECT_EQ(make("opt", 0x100000), nullptr);
}

TEST_F(Factory, FixedIncomeFormsAndRights)
{
    auto* pledge = dynamic_cast<CFiccOperationPanel*>(make("ficcpledge", 0x100000));
    ASSERT_TRUE(pledge);
    EXPECT_EQ(int(pledge->ficcForm()), 5);
    EXPECT_EQ(pledge->id(), "ficcpledge");
    // Outside fixed income the key makes that type's order entry: the fast-trade view lets it
    // through, stocks do not.
    ITradeDockableWidget* fast = make("ficcpurchase", 0x1000000);
    ASSERT_TRUE(fast);
    EXPECT_TRUE(dynamic_cast<COperationSmartOrderPanel*>(fast));
    EXPECT_FALSE(dynamic_cast<CFiccOperationPanel*>(fast));
    EXPECT_EQ(make("ficcpurchase", 0x1), nullptr);
    luawrapper::LuaModuleCtrl::setSwitch("mdl_auth", "mdl_auth_hide_sz_fixincome", true);
    EXPECT_EQ(make("ficcszagree", 0x100000), nullptr);
}

TEST_F(Factory, CompositeKeysAreReKeyedToTheView)
{
    ITradeDockableWidget* credit = make("opt|8", 0xc5dff);
    ASSERT_TRUE(dynamic_cast<CCreditOperationPanel*>(credit));
    EXPECT_EQ(credit->id(), "opt|8");
    EXPECT_FALSE(credit->getActivable());
    auto* dock = GK::CDockWindowManager::instance();
    EXPECT_NE(dock->getWidgetNo(0, 0xc5dff, "opt|8", credit->widgetID()), -1);
    EXPECT_EQ(dock->getWidgetNo(0, 0x8, "opt", credit->widgetID()), -1);
    for (const char* bad : {"opt|8|1", "opt|", "opt|x", "opt| 8", "opt|99999999999"})
        EXPECT_EQ(make(bad, 0xc5dff), nullptr) << bad;
    // The number is read from the leading digits.
    EXPECT_TRUE(dynamic_cast<CCreditOperationPanel*>(make("opt|8x", 0xc5dff)));
    EXPECT_EQ(make("opt|8", 0x1), nullptr);
    EXPECT_EQ(make("ops", 0x1), nullptr);
    for (const char* nothing : {"rto", "otcapr", "btdqy", "ff"})
        EXPECT_EQ(make(nothing, 0x1), nullptr) << nothing;
}

TEST_F(Factory, SpecialKeys)
{
    ITradeDockableWidget* tasks = make("tsk", 0x1);
    ASSERT_TRUE(tasks);
    EXPECT_EQ(tasks->id(), "tsk");
    ITradeDockableWidget* fast = make("fopt", 0x1000000);
    ASSERT_TRUE(fast);
    EXPECT_EQ(fast->id(), "fopt");
    EXPECT_FALSE(fast->getActivable());
    EXPECT_FALSE(fast->getOptActivable());
}

// One class serves both off-line issue keys; each panel shows the view of the key it was made for.
TEST_F(Factory, OffIpoRunPanelsTakeTheKeyTheyWereAskedFor)
{
    loadEditedProfile("trader", [](QJsonObject& p) { casement::test::setUserType(p, 200); });
    const struct
    {
        const char* key;
        const char* title;
    } cases[] = {{"oir", "网下发行执行"}, {"oirp", "网下报价执行"}};
    for (const auto& c : cases) {
        auto* run = dynamic_cast<COffIpoRunPanel*>(make(c.key, 0x10000000));
        ASSERT_TRUE(run) << c.key;
        EXPECT_EQ(run->id(), c.key);
        EXPECT_EQ(run->windowTitle(), QString::fromUtf8(c.title)) << c.key;
    }
}

TEST_F(Factory, APortfolioPanelWithoutAMainWindowIsStillReturned)
{
    ASSERT_EQ(group()->mainWindow(), nullptr);
    EXPECT_TRUE(dynamic_cast<CPortfolioMainPanel*>(make("pfmg", 0x80000)));
}

TEST_F(Factory, DestroyedPanelsLeaveTheTableWhateverTheyReportByThen)
{
    CPanelGroup* g = group();
    ITradeDockableWidget* orders = g->getWidget("odr", ttservice::TRADER_TYPE_STOCK);
    ASSERT_TRUE(orders);
    orders->setQsID("renamed");
    orders->setTradeType(0x2);
    delete orders;
    for (const auto& byKey : g->panelTable())
        for (const auto& list : byKey)
            EXPECT_FALSE(list.contains(orders));
}

namespace {

// One row of the catalogue: the key, a trade type and a profile edit under which the rules
// let it through, the class it must make (its key taken as given), and whether the trade type
// reached the constructor.
struct CatalogueCase
{
    const char* key;
    int type;
    const char* given;
    bool (*is)(const ITradeDockableWidget*);
    bool takesType = false; // constructed with the trade type after the id
};

template <typename T> bool isExactly(const ITradeDockableWidget* p)
{
    return typeid(*p) == typeid(T);
}

#define ROW(key, type, given, Class, ...)                                                                    \
    {                                                                                                        \
        key, type, given, &isExactly<Class>, ##__VA_ARGS__                                                   \
    }
const CatalogueCase kCatalogue[] = {
    ROW("gridorder", 0x1, "", CGridOperationPanel),
    ROW("act", 0x2, "", CAccountsPanelNew, true),
    ROW("dal", 0x2, "", CDealDetailPanel, true),
    ROW("msg", 0x8, "", CMessagePanel, true),
    ROW("odr", 0x8, "", COrdersPanel, true),
    ROW("pst", 0x2, "", CPositionsPanel, true),
    ROW("qte", 0x8, "", CQuotesPanel, true),
    ROW("cad", 0x8, "on:mdl_auth_credit_assets_detail", CCreditAssetsDetailPanel),
    ROW("ntsk", 0x2, "", CTaskPanelNew, true),
    ROW("tsk", 0x2, "", CTaskPanelNew, true),
    ROW("nbkt", 0x4, "", CTaskPanelNew, true),
    ROW("cmd", 0x2, "", CNewCommandsPanel, true),
    ROW("gdct", 0x8, "", grid_center::CGridCenterPanel, true),
    ROW("stkkeymonitor", 0x1, "", CStockKeyMonitorQueryPanel),
    ROW("itm", 0x2, "", CInstrumentsPanel, true),
    ROW("bsk", 0x1000, "", CBasketsPanel, true),
    ROW("etfcmpstk", 0x1000, "", CETFCompStockPanel),
    ROW("mts", 0x1, "", CMoneyTransferPanel),
    ROW("ms", 0x1, "", CMoneyStreamPanel),
    ROW("hdg", 0x2, "on:mdl_order_futures_hedge on:mdl_alg_vro auths:0,2", CHedgesPanel),
    ROW("cpt", 0x8, "", CCompactsPanel),
    ROW("sbj", 0x8, "", CCreditSubjectsPanel),
    ROW("eam", 0x8, "", CCreditComponentCommonPanel),
    ROW("trc", 0x8, "", CAssuranceTransRecordsPanel),
    ROW("dbt", 0x8, "", CDebtsPanel),
    ROW("ibdd", 0x8000, "u200 on:mdl_auth_ibank_downstream_interface", CDealDownPanel),
    ROW("bpa", 0x4, "", CBasketPositionAdjustmentPanel),
    ROW("chq", 0x8, "on:mdl_order_credit_cash_query", CQueryCashPanel),
    ROW("ast", 0x1, "", CAssetsStatusPanel),
    ROW("prodast", 0x1, "", CProductAssetPanel),
    ROW("pld", 0x8, "on:mdl_order_loan_repurchase_buy", CPledgesPanel),
    ROW("fdf", 0x800, "", CFundFlowPanel),
    ROW("opc", 0x20, "", COptionCoveredPanel),
    ROW("odmc", 0x20, "on:mdl_order_transfer", COptionDMeltCoveredPanel),
    ROW("prt", 0x2, "", CParitiesPanel),
    ROW("stlm", 0x1, "on:mdl_auth_ggt_settlement_fee", CSettlementDetailPanel),
    ROW("blacklist", 0x1, "", CBlacklistPanel),
    ROW("sgngrp", 0x1, "on:mdl_order_signal_group", CSignalGroupPanel),
    ROW("ndl", 0x2000000, "", COtcDealDetailPanel, true),
    ROW("npn", 0x2000000, "", COtcPositionsPanel, true),
    ROW("rtp", 0x4000000, "", CRateTransferPositionsPanel),
    ROW("rtd", 0x4000000, "", CRateTransferDealsPanel),
    ROW("tdal", 0x2000000, "", CTransOfCustodyDealDetailPanel),
    ROW("tpst", 0x2000000, "", CTransOfCustodyPositionsPanel),
    ROW("otcbpn", 0x200, "", COtcBillPositionsPanel),
    ROW("otcdct", 0x200, "", COtcDealContractPanel),
    ROW("otcoi", 0x2000000, "", COtcOrderInfoPanel, true),
    ROW("bdl", 0x8000, "", CBondDealDetailPanel),
    ROW("bpn", 0x8000, "", CBondPositionsPanel),
    ROW("ibodr", 0x8000, "+interbankDownstreamInterface", CIBankOrdersPanel),
    ROW("oii", 0x10000000, "", COffIpoInfoPanel),
    ROW("oipr", 0x10000000, "u200", COffIpoPriceRecordsPanel),
    ROW("oir", 0x10000000, "u200", COffIpoRunPanel),
    ROW("oirp", 0x20000000, "u200", COffIpoRunPanel),
    ROW("oid", 0x10000000, "", COffIpoDealPanel),
    ROW("oip", 0x10000000, "", COffIpoPositionPanel),
    ROW("btdrd", 0x8000000, "", CPanelBondTenderRecordsPanel),
    ROW("btdallo", 0x8000000, "", CPanelBondTenderAllocationPanel),
    ROW("btdexec", 0x8000000, "", CPanelBondTenderExecutionPanel),
    ROW("storage", 0x1, "", CStoragePanel),
    ROW("fee", 0x1, "on:mdl_order_fee", CInsFeePanel),
    ROW("pricet", 0x20, "", COptionPriceTPanel),
    ROW("tbm", 0x20, "on:mdl_auth_tboard_manager", CTBoardManagerPanel, true),
    ROW("opst", 0x20, "", COptionStrategyTradePanel),
    ROW("opsp", 0x20, "", COptionStrategyPositionPanel),
    ROW("quograph", 0x1, "", CIndexMainPanel),
    ROW("pfpst", 0x20000, "+portfolioRevolving", CRotaryTradeDaysPositionPanel),
    ROW("pfpublicstock", 0x20000, "on:mdl_auth_revolving_public_stock", CRotaryTradePublicStockPanel),
    ROW("pfresstock", 0x20000, "", CRotaryResourceStockPanel),
    ROW("etfhdg", 0x4, "on:mdl_order_etf_hedge", CEtfHedgesPanel),
    ROW("rnsl", 0x100000, "", CReservationSerialPanel),
    ROW("pomo", 0x20000, "on:mdl_risk_position_monitor", CPositionViolationPanel),
    ROW("ntvt", 0x1, "", CNetVotePanel),
    ROW("lmtoc", 0x400000, "", CLmtOutContractPanel),
    ROW("pfcurpst", 0x20000, "", CRotaryTradeCurrentPositionPanel),
    ROW("nsp", 0x8, "", CNewSTKPurchasePanel, true),
    ROW("crdact", 0x8, "", CCreditAccountDetailInfoPanel),
    ROW("mmhg", 0x2, "", CManualMultiHedgePanel),
    ROW("btr", 0x8, "", CBlockTradingPanel, true),
    ROW("st", 0x8, "", CStockTransferPanel, true),
    ROW("dgop", 0x40000, "on:mdl_tradetype_digicoin", CDigicoinOperationPanel),
    ROW("positionreduction", 0x1, "on:mdl_auth_position_reduction", CPositionReductionPanel),
    ROW("sls", 0x20000000, "", CSecLendingSingleApplyPanel),
    ROW("slc", 0x400000, "", CSecLendingComposeApplyPanel),
    ROW("slbm", 0x20000000, "", CBasketsSecLendingManagePanel),
    ROW("slbt", 0x400000, "", CSecLendingBatchApplyPanel),
    ROW("ficcshcash", 0x100000, "", CFiccSHCashTradePanel),
    ROW("ficcszcash", 0x100000, "", CFiccSZCashTradePanel),
    ROW("ficcbjcash", 0x100000, "on:mdl_auth_bj_fixincome_cash_consult", CFiccBJCashTradePanel),
    ROW("ficcdealer", 0x100000, "", CFiccCashDealersPanel),
    ROW("bif", 0x100000, "", CBondInfoPanel),
    ROW("invest", 0x1, "on:mdl_auth_invest_advice", CInvestAdvicePanel),
    ROW("elecp", 0x800, "brae", CAssetsElectronicPanel),
    ROW("pfmg", 0x80000, "", CPortfolioMainPanel),
    ROW("crdam", 0x8, "on:mdl_auth_credit_appointment_margin", CAppointmentMarginPanel),
    ROW("crdaq", 0x8, "on:mdl_auth_credit_appointment_query", CQueryAppointmentInfoPanel),
    ROW("ficcrtgs", 0x100000, "on:mdl_auth_rtgs_data_query", CRTGSClearInfoPanel),
    ROW("t0strategy", 0x1, "on:mdl_auth_t0_strategy", CT0StrategyPanel),
};
#undef ROW

} // namespace

TEST_F(Factory, EveryCatalogueKeyMakesItsClassWithItsArguments)
{
    for (const CatalogueCase& c : kCatalogue) {
        loadEditedProfile("trader", [&](QJsonObject& p) { casement::test::applyGiven(p, c.given); });
        ITradeDockableWidget* panel = make(c.key, c.type);
        ASSERT_TRUE(panel) << c.key;
        EXPECT_TRUE(c.is(panel)) << c.key << " made " << typeid(*panel).name();
        EXPECT_EQ(panel->id(), c.key);
        if (c.takesType) {
            EXPECT_EQ(panel->tradeType(), c.type) << c.key;
        }
    }
}
