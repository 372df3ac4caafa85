/*
 * Opens the trade panels in isolation and checks what they show, keep and announce. Most tests
 * build a panel, hand it accounts of the loaded profile through hand(), and read rows, cells or
 * form values back through the panel's accessors. Signals are caught by lambdas that copy their
 * arguments into locals of the test. Expected counts and texts rest on the profile's records for
 * the accounts A1001, C3001 and F2001, so a change to that data changes the results here. A table
 * of keys and constructors drives the broad check of the catalogue, and the later tests go into
 * single panels.
 */
#include "platform/panels/Panels.h"
#include "platform/services/UserConfig.h"
#include "platform/widgets/BaseWidget.h"
#include "platform/widgets/SeriesChart.h"
#include "platform/widgets/UiResource.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonObject>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace TC;
using namespace ttservice;

namespace {

class PanelsTest : public casement::test::CasementTest
{
protected:
    // Hands the panel the profile's accounts of these keys.
    static void hand(ITradeDockableWidget& panel, std::initializer_list<const char*> keys)
    {
        // The outer loop runs over the profile, so accounts arrive in the profile's order whatever
        // the order of the keys. A key the profile does not have is skipped silently, and an empty
        // list hands over nothing.
        for (const auto& account : getUserConfig()->getAccountDatas())
            for (const char* key : keys)
                if (account && account->getKey() == key)
                    panel.requestAccount(*account);
    }
};

// One character between U+4E00 and U+9FFF is enough, so a mixed title such as "ETF申赎" passes while
// plain "ETF" does not.
bool isChinese(const QString& text)
{
    return text.contains(QRegularExpression(QStringLiteral("[\\x{4e00}-\\x{9fff}]")));
}

// One row of the catalogue: the key a panel must report, a way to build it for a given widget id,
// and the trade types its permission is checked with. The pointer that make returns belongs to the
// caller.
struct Entry
{
    const char* key;
    std::function<ITradeDockableWidget*(int)> make;
    int allowed; // a trade type where the panel may exist
    int refused; // one where it may not (0: it may exist everywhere)
};

// For classes that can be built from the widget id alone.
#define ID(Class) [](int id) -> ITradeDockableWidget* { return new Class(id); }
// For classes that also take a trade type. They are built for stock whatever the row's allowed
// type is, because the permission check gets its type as an argument: act is built for stock and
// checked against TRADER_TYPE_FICC.
#define IDTT(Class) [](int id) -> ITradeDockableWidget* { return new Class(id, TRADER_TYPE_STOCK); }

// The test reads this value as "no refusal to check", so a trade type equal to 0 could not be used
// in the refused column.
const int kNone = 0;

// Every keyed class of the catalogue, constructed with its own argument list.
const std::vector<Entry>& catalogue()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. Rows whose constructor needs other arguments spell out their lambda; ntsk, tsk and
    // nbkt share one class and differ by the key passed in.
    static const std::vector<Entry> entries = {
        {"gridorder", ID(CGridOperationPanel), TRADER_TYPE_STOCK, TRADER_TYPE_FUTURE},
        {"act", IDTT(CAccountsPanelNew), TRADER_TYPE_FICC, kNone},
        {"dal", IDTT(CDealDetailPanel), TRADER_TYPE_OTC, kNone},
        {"msg", IDTT(CMessagePanel), TRADER_TYPE_STOCK, kNone},
        {"odr", IDTT(COrdersPanel), TRADER_TYPE_FUTURE, kNone},
        {"pst", IDTT(CPositionsPanel), TRADER_TYPE_CREDIT, kNone},
        {"qte", IDTT(CQuotesPanel), TRADER_TYPE_STOCK, kNone},
        {"cad", ID(CCreditAssetsDetailPanel), TRADER_TYPE_CREDIT, TRADER_TYPE_STOCK},
        {"ntsk",
         [](int id) -> ITradeDockableWidget* { return new CTaskPanelNew(id, "ntsk", TRADER_TYPE_STOCK); },
         TRADER_TYPE_STOCK, kNone},
        {"tsk",
         [](int id) -> ITradeDockableWidget* { return new CTaskPanelNew(id, "tsk", TRADER_TYPE_STOCK); },
         TRADER_TYPE_STOCK, kNone},
        {"nbkt",
         [](int id) -> ITradeDockableWidget* { return new CTaskPanelNew(id, "nbkt", TRADER_TYPE_COMPOSE); },
         TRADER_TYPE_COMPOSE, TRADER_TYPE_FUTURE},
        {"cmd", IDTT(CNewCommandsPanel), TRADER_TYPE_STOCK, kNone},
        {"gdct", IDTT(grid_center::CGridCenterPanel), TRADER_TYPE_STOCK, TRADER_TYPE_FUTURE},
        {"stkkeymonitor", ID(CStockKeyMonitorQueryPanel), TRADER_TYPE_STOCK, TRADER_TYPE_FUTURE},
        {"itm", IDTT(CInstrumentsPanel), TRADER_TYPE_INTERBANK, kNone},
        {"bsk", IDTT(CBasketsPanel), TRADER_TYPE_COMPOSE, TRADER_TYPE_STOCK},
        {"etfcmpstk", ID(CETFCompStockPanel), TRADER_TYPE_ETF, TRADER_TYPE_STOCK},
        {"mts", ID(CMoneyTransferPanel), TRADER_TYPE_STOCK, TRADER_TYPE_OTC},
        {"ms", ID(CMoneyStreamPanel), TRADER_TYPE_FUTURE, TRADER_TYPE_OTC},
        {"hdg", ID(CHedgesPanel), TRADER_TYPE_FUTURE, TRADER_TYPE_INTERBANK},
        {"cpt", [](int id) -> ITradeDockableWidget* { return new CCompactsPanel(id, 0); },
         TRADER_TYPE_PB_FULL, TRADER_TYPE_STOCK},
        {"sbj", ID(CCreditSubjectsPanel), TRADER_TYPE_CREDIT, TRADER_TYPE_STOCK},
        {"eam", [](int id) -> ITradeDockableWidget* { return new CCreditComponentCommonPanel(id, "eam"); },
         TRADER_TYPE_CREDIT, TRADER_TYPE_STOCK},
        {"trc", ID(CAssuranceTransRecordsPanel), TRADER_TYPE_CREDIT, TRADER_TYPE_STOCK},
        {"dbt", ID(CDebtsPanel), TRADER_TYPE_CREDIT, TRADER_TYPE_STOCK},
        {"ibdd", ID(CDealDownPanel), TRADER_TYPE_INTERBANK, TRADER_TYPE_STOCK},
        {"bpa", ID(CBasketPositionAdjustmentPanel), TRADER_TYPE_COMPOSE, TRADER_TYPE_STOCK},
        {"chq", ID(CQueryCashPanel), TRADER_TYPE_CREDIT, TRADER_TYPE_STOCK},
        {"ast", ID(CAssetsStatusPanel), TRADER_TYPE_STOCK, kNone},
        {"prodast", ID(CProductAssetPanel), TRADER_TYPE_STOCK, kNone},
        {"pld", ID(CPledgesPanel), TRADER_TYPE_INTERBANK, TRADER_TYPE_STOCK},
        {"fdf", ID(CFundFlowPanel), TRADER_TYPE_ELECTRONIC, kNone},
        {"opc", ID(COptionCoveredPanel), TRADER_TYPE_STOCK_OPTION, TRADER_TYPE_STOCK},
        {"odmc", ID(COptionDMeltCoveredPanel), TRADER_TYPE_STOCK_OPTION, TRADER_TYPE_STOCK},
        {"prt", ID(CParitiesPanel), TRADER_TYPE_FUTURE, TRADER_TYPE_STOCK},
        {"stlm", ID(CSettlementDetailPanel), TRADER_TYPE_STOCK, kNone},
        {"blacklist", ID(CBlacklistPanel), TRADER_TYPE_STOCK, kNone},
        {"sgngrp", ID(CSignalGroupPanel), TRADER_TYPE_FUTURE, TRADER_TYPE_INTERBANK},
        {"ndl", IDTT(COtcDealDetailPanel), TRADER_TYPE_OTC, TRADER_TYPE_STOCK},
        {"npn", IDTT(COtcPositionsPanel), TRADER_TYPE_TOC, TRADER_TYPE_STOCK},
        {"rtp", ID(CRateTransferPositionsPanel), TRADER_TYPE_IRS, TRADER_TYPE_STOCK},
        {"rtd", ID(CRateTransferDealsPanel), TRADER_TYPE_IRS, TRADER_TYPE_STOCK},
        {"tdal", ID(CTransOfCustodyDealDetailPanel), TRADER_TYPE_TOC, TRADER_TYPE_STOCK},
        {"tpst", ID(CTransOfCustodyPositionsPanel), TRADER_TYPE_TOC, TRADER_TYPE_STOCK},
        {"otcbpn", ID(COtcBillPositionsPanel), TRADER_TYPE_OTC, TRADER_TYPE_STOCK},
        {"otcdct", ID(COtcDealContractPanel), TRADER_TYPE_OTC, TRADER_TYPE_STOCK},
        {"otcoi", IDTT(COtcOrderInfoPanel), TRADER_TYPE_OTC, TRADER_TYPE_STOCK},
        {"bdl", ID(CBondDealDetailPanel), TRADER_TYPE_FICC, TRADER_TYPE_STOCK},
        {"bpn", ID(CBondPositionsPanel), TRADER_TYPE_INTERBANK, TRADER_TYPE_STOCK},
        {"ibodr", ID(CIBankOrdersPanel), TRADER_TYPE_INTERBANK, TRADER_TYPE_STOCK},
        {"oii", ID(COffIpoInfoPanel), TRADER_TYPE_OFF_IPO, TRADER_TYPE_STOCK},
        {"oipr", ID(COffIpoPriceRecordsPanel), TRADER_TYPE_OFF_IPO, TRADER_TYPE_STOCK},
        {"oir", ID(COffIpoRunPanel), TRADER_TYPE_SEC_LENDING, TRADER_TYPE_STOCK},
        {"oid", ID(COffIpoDealPanel), TRADER_TYPE_OFF_IPO, TRADER_TYPE_STOCK},
        {"oip", ID(COffIpoPositionPanel), TRADER_TYPE_OFF_IPO, TRADER_TYPE_STOCK},
        {"btdrd", ID(CPanelBondTenderRecordsPanel), TRADER_TYPE_BTD, TRADER_TYPE_STOCK},
        {"btdallo", ID(CPanelBondTenderAllocationPanel), TRADER_TYPE_BTD, TRADER_TYPE_STOCK},
        {"btdexec", ID(CPanelBondTenderExecutionPanel), TRADER_TYPE_BTD, TRADER_TYPE_STOCK},
        {"storage", ID(CStoragePanel), TRADER_TYPE_STOCK, kNone},
        {"fee", ID(CInsFeePanel), TRADER_TYPE_FUTURE, TRADER_TYPE_INTERBANK},
        {"pricet", ID(COptionPriceTPanel), TRADER_TYPE_STOCK_OPTION, TRADER_TYPE_STOCK},
        {"tbm",
         [](int id) -> ITradeDockableWidget* {
             // Built for stock options but checked as allowed for futures options, so the key's
             // permission reaches beyond the type the panel is built with.
             return new CTBoardManagerPanel(id, TRADER_TYPE_STOCK_OPTION);
         },
         TRADER_TYPE_FUTURE_OPTION, TRADER_TYPE_STOCK},
        {"opst", ID(COptionStrategyTradePanel), TRADER_TYPE_STOCK_OPTION, TRADER_TYPE_STOCK},
        {"opsp", ID(COptionStrategyPositionPanel), TRADER_TYPE_STOCK_OPTION, TRADER_TYPE_STOCK},
        {"quograph", [](int id) -> ITradeDockableWidget* { return new CIndexMainPanel(id, 0, false); },
         TRADER_TYPE_STOCK, kNone},
        {"pfpst", ID(CRotaryTradeDaysPositionPanel), TRADER_TYPE_PORTFOLIO_REVOLVING, TRADER_TYPE_STOCK},
        {"pfpublicstock", ID(CRotaryTradePublicStockPanel), TRADER_TYPE_PORTFOLIO_REVOLVING,
         TRADER_TYPE_STOCK},
        {"pfresstock", ID(CRotaryResourceStockPanel), TRADER_TYPE_PORTFOLIO_REVOLVING, TRADER_TYPE_STOCK},
        {"etfhdg", ID(CEtfHedgesPanel), TRADER_TYPE_ETF, TRADER_TYPE_STOCK},
        {"rnsl", ID(CReservationSerialPanel), TRADER_TYPE_FICC, TRADER_TYPE_STOCK},
        {"pomo", ID(CPositionViolationPanel), TRADER_TYPE_PORTFOLIO_REVOLVING, TRADER_TYPE_STOCK},
        {"ntvt", ID(CNetVotePanel), TRADER_TYPE_STOCK, TRADER_TYPE_FUTURE},
        {"lmtoc", ID(CLmtOutContractPanel), TRADER_TYPE_LMT, TRADER_TYPE_STOCK},
        {"pfcurpst", ID(CRotaryTradeCurrentPositionPanel), TRADER_TYPE_PORTFOLIO_REVOLVING,
         TRADER_TYPE_STOCK},
        {"nsp", IDTT(CNewSTKPurchasePanel), TRADER_TYPE_NEEQ, TRADER_TYPE_FUTURE},
        {"crdact", ID(CCreditAccountDetailInfoPanel), TRADER_TYPE_CREDIT, TRADER_TYPE_STOCK},
        {"mmhg", ID(CManualMultiHedgePanel), TRADER_TYPE_FUTURE, TRADER_TYPE_INTERBANK},
        {"btr", IDTT(CBlockTradingPanel), TRADER_TYPE_STOCK, TRADER_TYPE_FUTURE},
        {"st", IDTT(CStockTransferPanel), TRADER_TYPE_STOCK, TRADER_TYPE_FUTURE},
        {"dgop", ID(CDigicoinOperationPanel), TRADER_TYPE_DIGICOIN, TRADER_TYPE_STOCK},
        {"positionreduction", ID(CPositionReductionPanel), TRADER_TYPE_STOCK, TRADER_TYPE_FUTURE},
        {"sls", ID(CSecLendingSingleApplyPanel), TRADER_TYPE_SEC_LENDING, TRADER_TYPE_STOCK},
        {"slc", ID(CSecLendingComposeApplyPanel), TRADER_TYPE_SEC_LENDING, TRADER_TYPE_STOCK},
        {"slbm", ID(CBasketsSecLendingManagePanel), TRADER_TYPE_LMT, TRADER_TYPE_STOCK},
        {"slbt", ID(CSecLendingBatchApplyPanel), TRADER_TYPE_SEC_LENDING, TRADER_TYPE_STOCK},
        {"ficcshcash", ID(CFiccSHCashTradePanel), TRADER_TYPE_FICC, TRADER_TYPE_STOCK},
        {"ficcszcash", ID(CFiccSZCashTradePanel), TRADER_TYPE_FAST_TRADE, TRADER_TYPE_STOCK},
        {"ficcbjcash", ID(CFiccBJCashTradePanel), TRADER_TYPE_FICC, TRADER_TYPE_STOCK},
        {"ficcdealer", ID(CFiccCashDealersPanel), TRADER_TYPE_FICC, TRADER_TYPE_STOCK},
        {"bif", ID(CBondInfoPanel), TRADER_TYPE_INTERBANK, TRADER_TYPE_STOCK},
        {"invest", ID(CInvestAdvicePanel), TRADER_TYPE_STOCK, kNone},
        {"elecp", ID(CAssetsElectronicPanel), TRADER_TYPE_ELECTRONIC, TRADER_TYPE_STOCK},
        {"pfmg", ID(CPortfolioMainPanel), TRADER_TYPE_PORTFOLIO, TRADER_TYPE_STOCK},
        {"crdam", ID(CAppointmentMarginPanel), TRADER_TYPE_CREDIT, TRADER_TYPE_STOCK},
        {"crdaq", ID(CQueryAppointmentInfoPanel), TRADER_TYPE_CREDIT, TRADER_TYPE_STOCK},
        {"ficcrtgs", ID(CRTGSClearInfoPanel), TRADER_TYPE_FICC, TRADER_TYPE_STOCK},
        {"t0strategy", ID(CT0StrategyPanel), TRADER_TYPE_CREDIT, TRADER_TYPE_FUTURE},
    };
    return entries;
}

TEST_F(PanelsTest, EveryCatalogueClassOpensWithItsKeyTitleAndHeadings)
{
    // The id goes up by one per panel, 40 for gridorder and 41 for act, so a panel that reported a
    // fixed id instead of the one it was given would fail.
    int id = 40;
    for (const Entry& entry : catalogue()) {
        // Adds the key to any failure message below; without it a failing row could not be told
        // from the others.
        SCOPED_TRACE(entry.key);
        // The panel is deleted at the end of its round, so panels of different rows are never
        // alive together.
        std::unique_ptr<ITradeDockableWidget> panel(entry.make(id));
        EXPECT_EQ(panel->id(), QString::fromLatin1(entry.key));
        EXPECT_EQ(panel->widgetID(), id);
        EXPECT_TRUE(isChinese(panel->windowTitle())) << panel->windowTitle().toStdString();
        EXPECT_FALSE(panel->isAcquired());
        // Splits the catalogue into table panels and order entry forms. A table is checked by its
        // column headings; whatever is not a table has to be a COperationPanel, so a class of
        // neither kind fails in the other branch.
        if (auto* table = qobject_cast<CTablePanel*>(panel.get())) {
            // ASSERT leaves the whole test, not just this round, so after a table without columns
            // the remaining keys are not checked.
            ASSERT_FALSE(table->definition().columns.isEmpty());
            for (const CColumnEntry& column : table->definition().columns)
                EXPECT_TRUE(isChinese(column.heading)) << column.field;
        } else {
            EXPECT_NE(qobject_cast<COperationPanel*>(panel.get()), nullptr);
        }
        // Asks by key alone, without the panel; the next check asks the panel itself.
        EXPECT_TRUE(ITradeDockableWidget::allowInTradeType(entry.key, entry.allowed));
        // Says something only about rows without a refused type: those must be allowed in the
        // integrated view. For a row that has one, the second operand is already true.
        EXPECT_TRUE(panel->allowedInTradeType(TRADER_TYPE_INTEGRATED) || entry.refused != kNone);
        if (entry.refused != kNone) {
            EXPECT_FALSE(ITradeDockableWidget::allowInTradeType(entry.key, entry.refused));
        }
        CDockWidgetInfo info;
        EXPECT_TRUE(ITradeDockableWidget::getDockWidgetInfo(entry.key, info));
        // The title in the dock information and the one getTitle gives for the allowed trade type
        // must agree, so a title changed in one place shows up here.
        EXPECT_EQ(info.title, getTitle(entry.key, entry.allowed));
        ++id;
    }
    CDockWidgetInfo info;
    EXPECT_FALSE(ITradeDockableWidget::getDockWidgetInfo("ops", info));
    // A composite key is not one of the module's keys: the views' own rule decides it.
    EXPECT_FALSE(ITradeDockableWidget::getDockWidgetInfo("opt|8", info));
    // The key opt has no row in the catalogue, since several classes report it;
    // OrderEntriesByTradeTypeAreNamedAfterIt covers those. Here it only has to be known to the
    // lookup, and the key read back shows that the call filled info.
    EXPECT_TRUE(ITradeDockableWidget::getDockWidgetInfo("opt", info));
    EXPECT_EQ(info.key, "opt");
}

TEST_F(PanelsTest, OneClassServesKeysThatShareIt)
{
    COffIpoRunPanel run(1);
    // The catalogue lists this class under oir. The key is changed first and the interface reset
    // afterwards, and the title must then be the one that belongs to oirp.
    run.setQsID("oirp");
    run.resetUiByQsId();
    EXPECT_EQ(run.windowTitle(), QStringLiteral("网下报价执行"));
    CTaskPanelNew basketTasks(2, "nbkt", TRADER_TYPE_COMPOSE);
    CTaskPanelNew tasks(3, "ntsk", TRADER_TYPE_STOCK);
    // The two titles are compared with each other rather than with fixed texts, so rewording one
    // does not break the test as long as they stay different.
    EXPECT_NE(basketTasks.windowTitle(), tasks.windowTitle());
    EXPECT_EQ(basketTasks.id(), "nbkt");
}

TEST_F(PanelsTest, OrderEntriesByTradeTypeAreNamedAfterIt)
{
    struct Case
    {
        std::function<COperationPanel*()> make;
        int type;
    };
    // The constructors differ in their arguments, but the panels must agree in one thing: they
    // report the key opt together with the trade type written beside them.
    const Case cases[] = {
        {[] { return new CStockOperationPanel(0); }, TRADER_TYPE_STOCK},
        {[] { return new CFutureOperationPanel(0); }, TRADER_TYPE_FUTURE},
        {[] { return new CCreditOperationPanel(0); }, TRADER_TYPE_CREDIT},
        {[] { return new COutterFutureOperationPanel(0, nullptr, ""); }, TRADER_TYPE_OUTER},
        {[] { return new COTCOperationPanel(0, 0x200); }, TRADER_TYPE_OTC},
        {[] { return new CIncomeSwapNewOperationPanel(0, 0x800000); }, TRADER_TYPE_INCOME_SWAP},
        {[] { return new COffIpoOperationPanel(0); }, TRADER_TYPE_OFF_IPO},
        {[] { return new COperationSmartOrderPanel(0); }, TRADER_TYPE_FAST_TRADE},
        {[] { return new CTransferInputPanel(0); }, TRADER_TYPE_TRANSFER_INPUT},
    };
    for (const Case& c : cases) {
        std::unique_ptr<COperationPanel> panel(c.make());
        EXPECT_EQ(panel->id(), "opt");
        EXPECT_EQ(panel->tradeType(), c.type);
        // The expected title comes from getOptPanelName, so its wording is not repeated here.
        EXPECT_EQ(panel->windowTitle(), getOptPanelName(c.type));
        // The button starts disabled and its tooltip gives the reason, that a trading back end is
        // needed. OperationPanelKeepsWhatItWasHanded checks that filling in the form does not
        // enable it.
        EXPECT_FALSE(panel->orderButton()->isEnabled());
        EXPECT_EQ(panel->orderButton()->toolTip(), QStringLiteral("需要交易后台"));
    }
    COperationPanel plain(5, nullptr, "");
    EXPECT_EQ(plain.id(), "opt");
    // Here the key is a constructor argument, so the panel reports ficcpledge and not opt, and the
    // form constant goes with the title 质押券.
    CFiccOperationPanel ficc(6, "ficcpledge", FICC_WIDGET_PLEDGE);
    EXPECT_EQ(ficc.id(), "ficcpledge");
    EXPECT_EQ(ficc.ficcForm(), FICC_WIDGET_PLEDGE);
    EXPECT_EQ(ficc.windowTitle(), QStringLiteral("质押券"));
}

TEST_F(PanelsTest, TableShowsOnlyTheHandedAccountsAndTheFilter)
{
    // An integrated view mixes businesses: the rows of A1001 and C3001 appear together, and the
    // later switch to credit leaves one of the two.
    CPositionsPanel positions(1, TRADER_TYPE_INTEGRATED);
    EXPECT_EQ(positions.rowCount(), 0);
    EXPECT_TRUE(positions.isEmptyNoticeShown());
    hand(positions, {"A1001", "C3001"});
    EXPECT_EQ(positions.rowCount(), 2); // the futures position's account was not handed
    EXPECT_FALSE(positions.isEmptyNoticeShown());

    // The filter narrows what was handed, here from two rows to one. It cannot widen it, as the
    // next filter shows: F2001 was never handed, so the table goes empty.
    positions.setDataFilterAccKeys({"C3001"});
    ASSERT_EQ(positions.rowCount(), 1);
    EXPECT_EQ(positions.cellText(0, "account"), "C3001");
    positions.setDataFilterAccKeys({"F2001"}); // filtered to an account not handed
    EXPECT_EQ(positions.rowCount(), 0);
    EXPECT_TRUE(positions.isEmptyNoticeShown());
    // An empty filter lifts the restriction. Were F2001 still set, the credit row expected below
    // could not appear.
    positions.setDataFilterAccKeys({});

    positions.setTradeType(TRADER_TYPE_CREDIT);
    ASSERT_EQ(positions.rowCount(), 1);
    // cellText takes a Chinese column name here and the English name account above; both ways of
    // naming a column have to keep working.
    EXPECT_EQ(positions.cellText(0, "证券代码"), "601318");

    // Takes a handed account back. C3001 supplied the one credit row, so nothing is left.
    positions.ignoreAccount("C3001");
    EXPECT_EQ(positions.rowCount(), 0);
}

// Hand-outs and refreshes that change no row must not refill the table: refilling
// measures every cell again and drops the order the user sorted the rows in.
TEST_F(PanelsTest, RebuildThatChangesNoRowKeepsTheRowsAsTheUserSortedThem)
{
    CPositionsPanel positions(1, TRADER_TYPE_INTEGRATED);
    hand(positions, {"A1001", "C3001"});
    ASSERT_EQ(positions.rowCount(), 2);
    // Read rather than assumed, so the test does not depend on which position the profile lists
    // first.
    const QString firstInProfile = positions.cellText(0, "证券代码");
    auto* view = positions.findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    // Picks the direction that brings the other row to the top: with 600000 first the sort is
    // descending, otherwise ascending.
    view->sortByColumn(1, firstInProfile == "600000" ? Qt::DescendingOrder : Qt::AscendingOrder);
    const QString firstSorted = positions.cellText(0, "证券代码");
    // Without this guard the check further down would prove nothing: if sorting had left the first
    // row in place, a refill in profile order would look the same as no refill.
    ASSERT_NE(firstSorted, firstInProfile);

    hand(positions, {"A1001"});       // handed again
    positions.ignoreAccount("F2001"); // never handed
    // The one check below covers these three steps together, so when it fails, run them singly to
    // find the one that refilled the table.
    positions.refresh();
    EXPECT_EQ(positions.cellText(0, "证券代码"), firstSorted);

    positions.ignoreAccount("C3001"); // a row goes: the table is built anew
    ASSERT_EQ(positions.rowCount(), 1);
    EXPECT_EQ(positions.cellText(0, "account"), "A1001");
}

TEST_F(PanelsTest, FiguresAndTheirHeadingsAreRightAlignedAndColumnsFitTheirContent)
{
    CQuotesPanel quotes(1, TRADER_TYPE_STOCK);
    ASSERT_EQ(quotes.rowCount(), 2); // quotes belong to no account
    const auto& columns = quotes.definition().columns;
    auto* view = quotes.findChild<QTableView*>();
    ASSERT_TRUE(view);
    for (int c = 0; c < columns.size(); ++c) {
        // The mask leaves a set of flags; the conversion to bool makes it comparable with numeric.
        // The comparison works both ways: figures must be aligned right, and text columns must not
        // be.
        EXPECT_EQ(bool(quotes.cellAlignment(0, c) & Qt::AlignRight), columns[c].numeric) << columns[c].field;
        // Read from the model behind the view, because cellAlignment answers for cells and not for
        // headings.
        const auto heading = view->model()->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
        EXPECT_EQ(bool(heading & Qt::AlignRight), columns[c].numeric) << "heading of " << columns[c].field;
    }
    EXPECT_EQ(quotes.cellText(1, "涨跌"), "-0.06");

    // Columns are as wide as their content: a wide table leaves its spare width at the right.
    quotes.resize(2400, 300);
    // The layout gives the view its final size when the panel is shown; measured earlier, the
    // viewport would not yet reflect the 2400 pixels.
    quotes.show();
    const int last = columns.size() - 1;
    // Position plus width is the right edge of the last column. In a window 2400 wide it must stay
    // below about 1200, which fails if the last column is stretched to fill the view.
    EXPECT_LT(view->columnViewportPosition(last) + view->columnWidth(last), view->viewport()->width() / 2);
}

TEST_F(PanelsTest, AccountsPanelShowsTheHandedAccountsAndKeepsTheFuturesFilter)
{
    CAccountsPanelNew accounts(1, TRADER_TYPE_FUTURE);
    EXPECT_TRUE(accounts.isEmptyNoticeShown());
    hand(accounts, {"F2001"});
    ASSERT_EQ(accounts.rowCount(), 1);
    EXPECT_EQ(accounts.cellText(0, "名称"), QStringLiteral("期货账户-商品套利"));

    std::vector<int> announced;
    QObject::connect(&accounts, &CAccountsPanelNew::sigFutureFilterChanged,
                     [&](int filter) { announced.push_back(filter); });
    // Set twice on purpose: the second call changes nothing, so the list of announcements must
    // hold one entry and not two.
    accounts.setFutureFilter(FUTURE_FILTER_HEDGE);
    accounts.setFutureFilter(FUTURE_FILTER_HEDGE);
    EXPECT_EQ(accounts.getFutureFilter(), FUTURE_FILTER_HEDGE);
    EXPECT_EQ(announced, std::vector<int>{FUTURE_FILTER_HEDGE});

    COrdersPanel orders(2, TRADER_TYPE_FUTURE);
    hand(orders, {"F2001"});
    EXPECT_EQ(orders.rowCount(), 1);
    // The filter does not pass between the panels by itself; the test carries it from the accounts
    // panel to the orders panel, as their owner has to.
    orders.setFutureFilter(accounts.getFutureFilter()); // the sample order is a speculation
    EXPECT_EQ(orders.rowCount(), 0);
}

TEST_F(PanelsTest, OrdersPanelCountsAndShowsRunningOrders)
{
    COrdersPanel orders(1, TRADER_TYPE_STOCK);
    std::vector<int> counts;
    // Connected before any account is handed, so an announcement made during the hand-out is
    // counted too.
    QObject::connect(&orders, &COrdersPanel::sigRunningOrders, [&](EVroTraderType type, int count) {
        EXPECT_EQ(type, TRADER_TYPE_STOCK);
        counts.push_back(count);
    });
    hand(orders, {"A1001"});
    EXPECT_EQ(orders.rowCount(), 2);
    // A1001 has two stock orders. The partly filled one is still running and stays; the other is
    // hidden.
    orders.showRunning();
    ASSERT_EQ(orders.rowCount(), 1);
    EXPECT_EQ(orders.cellText(0, "状态"), QStringLiteral("部分成交"));
    // Announced once, when it changed from none: the terminal's uncompleted orders, the stock order
    // 0001 shown here and the futures order 0003 that this stock view does not show.
    EXPECT_EQ(counts, std::vector<int>{2});

    // A view handed no account says so rather than that there is nothing; one that was handed
    // accounts but shows no rows has no data.
    COrdersPanel unhanded(3, TRADER_TYPE_STOCK);
    ASSERT_TRUE(unhanded.isEmptyNoticeShown());
    EXPECT_EQ(unhanded.emptyNotice(), QStringLiteral("本视图未分配账户，无可显示的记录"));
    // F2001 is a futures account and this is a stock view, so there is an account but no row,
    // which is what separates the two notices.
    hand(unhanded, {"F2001"});
    ASSERT_TRUE(unhanded.isEmptyNoticeShown());
    EXPECT_EQ(unhanded.emptyNotice(), QStringLiteral("暂无数据"));

    // The data-query view looks across the businesses of the accounts it was handed.
    COrdersPanel query(4, TRADER_TYPE_RISK_CONTROL);
    // Two stock orders of A1001 and one futures order of F2001 make three rows.
    hand(query, {"A1001", "F2001"});
    EXPECT_EQ(query.rowCount(), 3);

    // A view that shows none of those orders still tells the terminal's count, not its own rows.
    COrdersPanel other(2, TRADER_TYPE_RISK_CONTROL);
    QObject::connect(&other, &COrdersPanel::sigRunningOrders,
                     [&](EVroTraderType, int count) { counts.push_back(count); });
    other.showRunning();
    ASSERT_EQ(other.rowCount(), 0);
    // The second 2 comes from the other panel, which adds to the same list although it has no
    // rows. The outer parentheses keep the comma inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(counts, (std::vector<int>{2, 2}));
}

TEST_F(PanelsTest, CommandsPanelShowsItsSwitchesAndLinksTheChosenCommand)
{
    CNewCommandsPanel commands(1, TRADER_TYPE_STOCK);
    int announced = 0;
    QObject::connect(&commands, &CCommandsPanelBase::sigAutoAcceptChanged, [&](bool) { ++announced; });
    commands.setAutoAccept(true);
    EXPECT_TRUE(commands.isAutoAccept());
    // The two switches are independent: turning on automatic acceptance must not turn on automatic
    // cancelling.
    EXPECT_FALSE(commands.isAutoCancel());
    EXPECT_EQ(announced, 0); // a switch set from outside is not announced back

    hand(commands, {"C3001"});
    ASSERT_EQ(commands.rowCount(), 1); // CMD-103 serves A1001 and C3001
    CFillCommandGroupParamPtr param;
    std::set<int> linked;
    QObject::connect(&commands, &CCommandsPanelBase::sigCommandGroup,
                     [&](CFillCommandGroupParamPtr p) { param = p; });
    // The set arrives by reference and is copied, because it need not outlive the signal.
    QObject::connect(&commands, &CCommandsPanelBase::sigLinkageTask,
                     [&](std::set<int>& ids) { linked = ids; });
    // Emitting the signal by hand replaces the user's activation of row 0. The panel turns the row
    // into its command and sends both signals before the emit returns, so the checks need no event
    // loop.
    Q_EMIT commands.sigRowActivated(0);
    ASSERT_TRUE(param);
    ASSERT_EQ(param->commands.size(), 1u);
    // The commands are keyed by number: the command shown as CMD-103 arrives as 103.
    EXPECT_EQ(param->commands.begin()->first, 103);
    EXPECT_EQ(linked, std::set<int>{103});
}

TEST_F(PanelsTest, MessagePanelSelectsAndFiltersByLevel)
{
    CMessagePanel messages(1, TRADER_TYPE_STOCK);
    ASSERT_EQ(messages.rowCount(), 3);
    EXPECT_EQ(messages.cellText(1, "类别"), QStringLiteral("成交消息"));
    // Every message tells its time; the urgent one stands out in bold red, the others do not.
    const QAbstractItemModel* model = messages.findChild<QTableView*>()->model();
    for (int row = 0; row < messages.rowCount(); ++row) {
        EXPECT_FALSE(messages.cellText(row, "time").isEmpty()) << row;
        const bool urgent = messages.cellText(row, "级别") == QStringLiteral("紧急");
        // The column is fixed by position, so a column inserted before the title means changing
        // this index.
        const QModelIndex title = model->index(row, 3);
        // Comparing with urgent tests both directions: the urgent title must be bold, and the
        // others must not be. The colour check below works the same way.
        EXPECT_EQ(model->data(title, Qt::FontRole).value<QFont>().bold(), urgent) << row;
        EXPECT_EQ(model->data(title, Qt::ForegroundRole).value<QBrush>().color() ==
                      GK::CUiResource::instance()->getColor("clr_global_red"),
                  urgent)
            << row;
    }
    // Level 0 is the urgent one, which a single message has.
    messages.showLevelMessages(0);
    ASSERT_EQ(messages.rowCount(), 1);
    EXPECT_EQ(messages.cellText(0, "级别"), QStringLiteral("紧急"));
    auto message = boost::make_shared<CMessage>();
    message->messageId = 2;
    // Pointing at a message lifts the level filter, which could otherwise hide it, and makes it
    // current. The message with id 2 is in the second row, so currentRow is 1, counted from 0.
    messages.showMessage(message);
    EXPECT_EQ(messages.rowCount(), 3); // all levels again
    EXPECT_EQ(messages.currentRow(), 1);
}

// A live switch of theme paints the figures and the splitter handles in the new theme's colours,
// there and back.
TEST_F(PanelsTest, FiguresAndSplittersFollowALiveSwitchOfTheme)
{
    CQuotesPanel quotes(1, TRADER_TYPE_STOCK);
    ASSERT_GT(quotes.rowCount(), 0);
    const QAbstractItemModel* model = quotes.findChild<QTableView*>()->model();
    // Finds the first figure that moved and returns its painted colour and whether it fell. Empty
    // and zero changes are passed over, since they are neither a rise nor a fall.
    auto riseOrFall = [&] {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString change = quotes.cellText(row, "涨跌");
            if (!change.isEmpty() && change != "0")
                return std::make_pair(
                    model->data(model->index(row, 3), Qt::ForegroundRole).value<QBrush>().color(),
                    change.startsWith('-'));
        }
        // With no such row the colour is invalid, so the comparison with the theme's colour fails
        // instead of passing unnoticed.
        return std::make_pair(QColor(), false);
    };
    GK::CDragWidgetList list(Qt::Horizontal);
    list.addFixedWidget(new QWidget);
    list.addStretchWidget(new QWidget, 1);
    list.resize(300, 50);
    // The list is given the name of a colour and not the colour itself, so the colour can be
    // looked up again when the theme changes.
    list.setSplitterColorKey("clr_graph_background");
    list.show();
    GK::CUiResource* theme = GK::CUiResource::instance();
    // The return to dark makes the switch run in both directions, whichever theme was active at
    // the start.
    for (const char* name : {"dark", "new", "dark"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(theme->setTheme(name));
        // Lets pending style and paint events run, so that the colours read below are those of the
        // new theme.
        QApplication::processEvents();
        const auto [colour, fall] = riseOrFall();
        EXPECT_EQ(colour, theme->getColor(fall ? "clr_global_fall" : "clr_global_rise"));
        // In a QSplitter handle 0 is always hidden, so the handle between the two widgets is
        // number 1. The pixel in the middle is taken to stay clear of any border.
        const QImage image = list.splitter()->handle(1)->grab().toImage();
        EXPECT_EQ(QColor(image.pixel(image.width() / 2, image.height() / 2)),
                  theme->getColor("clr_graph_background"));
    }
    // The theme is shared by the whole process and would otherwise carry over into the tests that
    // follow.
    theme->setTheme("new");
}

TEST_F(PanelsTest, QuotesAndInstrumentsMarkOptionalCodes)
{
    CQuotesPanel quotes(1, TRADER_TYPE_STOCK);
    quotes.updateSingleCode(TRADER_TYPE_STOCK, 0, "000001");
    EXPECT_EQ(quotes.cellText(1, "自选"), QStringLiteral("★"));
    // The second argument selects the action: 0 marked 000001 above, and 2 with an empty code
    // clears the marks.
    quotes.updateSingleCode(TRADER_TYPE_STOCK, 2, QString());
    EXPECT_TRUE(quotes.optionalCodes().isEmpty());
    quotes.updateHedgeExpr(TRADER_TYPE_STOCK, 0, "IF2406-510300");
    // The hedge expression becomes a row of its own beside the two quotes.
    EXPECT_EQ(quotes.rowCount(), 3);

    CInstrumentsPanel instruments(2, TRADER_TYPE_STOCK);
    instruments.updateOptionalStatus(TRADER_TYPE_STOCK, 0, {"600000", "000001"});
    // Action 1 removes: from 600000 and 000001 it takes 600000, and 000001 remains.
    instruments.updateOptionalStatus(TRADER_TYPE_STOCK, 1, {"600000"});
    EXPECT_EQ(instruments.optionalCodes(), QSet<QString>{"000001"});
    instruments.refreshBondTenderWinBidAmount("600000", 1.5);
    EXPECT_EQ(instruments.cellText(0, "中标金额"), "1.5");
}

// A business that buys or sells, handed by the navigation, shows that side in the form's own box;
// any other business leaves the side as it was.
TEST_F(PanelsTest, ABuyingOrSellingBusinessSetsTheSideTheFormShows)
{
    const struct
    {
        int business;
        const char* business_name;
        const char* side;
    } cases[] = {
        {102, "卖出", "卖出"},      {101, "买入", "买入"},      {9002, "卖出", "卖出"},
        {9003, "零股卖出", "卖出"}, {2001, "两融买入", "买入"}, {2002, "两融卖出", "卖出"},
        {7004, "基金卖出", "卖出"}, {1002, "组合卖出", "卖出"}, {103, "质押出入库", "买入"},
        {11, "下单", "买入"},
    };
    for (const auto& c : cases) {
        // A new form for each case, because the side persists between calls. Starting from 买入, the
        // sell cases prove a change, and 103 and 11 prove that the side is left alone.
        CStockOperationPanel entry(1);
        ASSERT_EQ(entry.operationText(), QStringLiteral("买入"));
        entry.setCurrentOperationType(c.business);
        // The business is kept even when it does not touch the side: 103 is stored and named in
        // the status text while the side stays 买入.
        EXPECT_EQ(entry.tradeOperationType(), c.business);
        EXPECT_EQ(entry.statusText(), QStringLiteral("业务: %1").arg(QString::fromUtf8(c.business_name)));
        EXPECT_EQ(entry.operationText(), QString::fromUtf8(c.side)) << c.business;
    }
}

// A business the user holds no account in says so, in the account box and where the funds show.
TEST_F(PanelsTest, AnOrderEntryWithoutAccountsSaysSo)
{
    CStockOperationPanel entry(1);
    // The empty list hands over no account, which is the state under test.
    hand(entry, {});
    EXPECT_TRUE(entry.currentAccountKey().empty());
    EXPECT_EQ(entry.availableText(), QStringLiteral("—"));
    QStringList placeholders;
    // Searches the whole form, because the account box is not reachable by an accessor used here;
    // one box with the placeholder is enough.
    for (QComboBox* box : entry.findChildren<QComboBox*>())
        placeholders << box->placeholderText();
    EXPECT_TRUE(placeholders.contains(QStringLiteral("本业务暂无可用账户")));
}

TEST_F(PanelsTest, OperationPanelKeepsWhatItWasHanded)
{
    CStockOperationPanel entry(1);
    hand(entry, {"A1001", "C3001"});
    // The first account handed becomes the current one, and its available funds are shown with
    // thousands separators and two decimals.
    EXPECT_EQ(entry.currentAccountKey(), "A1001");
    EXPECT_EQ(entry.availableText(), "1,250,300.00");

    entry.setSelectStock("600000");
    EXPECT_EQ(entry.getSelectStock(), "600000");
    entry.setCurrentOperationType(OPERATION_TYPE_SELL);
    EXPECT_EQ(entry.operationText(), QStringLiteral("卖出"));
    entry.setCurrentOperationType(99); // unknown: kept as it was
    EXPECT_EQ(entry.currentOperationType(), OPERATION_TYPE_SELL);

    // A command overwrites the form: the code goes from 600000 to 601318, the side from 卖出 back to
    // 买入, and volume and price are filled from the command.
    entry.setSingleCommand("CMD-103");
    EXPECT_EQ(entry.getSelectStock(), "601318");
    EXPECT_EQ(entry.operationText(), QStringLiteral("买入"));
    EXPECT_EQ(entry.volume(), 6000);
    EXPECT_EQ(entry.price(), 43.0);
    EXPECT_EQ(entry.singleCommand(), "CMD-103");

    // Relies on C3001 being the third account of the profile; with the accounts in another order
    // the checks on the account key below would fail.
    CPositionParam position;
    position.account = getUserConfig()->getAccountDatas()[2]->toInfo(); // C3001
    position.code = "601318";
    position.volume = 8000;
    std::set<std::string> linked;
    QObject::connect(&entry, &COperationPanel::sigLinkagePosition,
                     [&](std::set<std::string>& keys) { linked = keys; });
    // Closing a held position means selling it, so the side turns to 卖出, the whole 8000 is
    // entered, and the form moves from A1001 to the account that holds the position and announces
    // that account.
    entry.closePosition(position);
    EXPECT_EQ(entry.operationText(), QStringLiteral("卖出"));
    EXPECT_EQ(entry.currentAccountKey(), "C3001");
    EXPECT_EQ(linked, std::set<std::string>{"C3001"});
    EXPECT_EQ(entry.volume(), 8000);

    entry.setEnableCmdOrder("CMD-101", false);
    EXPECT_FALSE(entry.isCommandOrderEnabled("CMD-101"));
    // A command that was never switched is enabled by default, and disabling one leaves the others
    // as they were.
    EXPECT_TRUE(entry.isCommandOrderEnabled("CMD-102"));
    entry.showTypeUi(3);
    EXPECT_EQ(entry.showType(), 3);
    EXPECT_EQ(entry.uiUpdateCount(), 1);
    entry.manualClosePositions(TRADER_TYPE_STOCK);
    EXPECT_EQ(entry.manualCloseType(), TRADER_TYPE_STOCK);
    EXPECT_FALSE(entry.orderButton()->isEnabled());

    CFutureOperationPanel futures(2);
    // The same position given to a futures form reads 卖出平仓, since futures orders tell closing from
    // opening.
    futures.closePosition(position);
    EXPECT_EQ(futures.operationText(), QStringLiteral("卖出平仓"));
    futures.setPreDefineStrategy(QStringLiteral("跨期套利"));
    EXPECT_TRUE(futures.statusText().contains(QStringLiteral("跨期套利")));
}

TEST_F(PanelsTest, OuterFutureInitRunsOnceAndDigicoinIsOne)
{
    CDigicoinOperationPanel digicoin(1);
    // The conversion needs no cast, so this line compiles only while the digital coin form derives
    // from the outer futures form. The calls below go through the base for the same reason.
    COutterFutureOperationPanel* outer = &digicoin;
    EXPECT_FALSE(outer->isInitialised());
    outer->init();
    // A repeated call must be harmless and leave the form initialised.
    outer->init();
    EXPECT_TRUE(outer->isInitialised());
    EXPECT_EQ(digicoin.id(), "dgop");
    EXPECT_EQ(digicoin.tradeType(), TRADER_TYPE_DIGICOIN);
}

TEST_F(PanelsTest, DestructionNotificationRunsOnce)
{
    int calls = 0;
    ITradeDockableWidget* seen = nullptr;
    // Created on the heap so that the test decides when the panel is destroyed.
    auto* panel = new CDealDetailPanel(1, TRADER_TYPE_STOCK);
    const int kept = panel->subscribeDestruct([&](ITradeDockableWidget* p) {
        ++calls;
        seen = p;
    });
    // This callback fails the test if it ever runs, which proves that its id, once unsubscribed,
    // no longer takes part.
    const int dropped = panel->subscribeDestruct([&](ITradeDockableWidget*) { ADD_FAILURE(); });
    panel->unsubscribeDestruct(dropped);
    Q_UNUSED(kept);
    // The address is saved before the delete and afterwards used for comparison alone; the panel
    // must not be accessed through it or through seen.
    ITradeDockableWidget* expected = panel;
    delete panel;
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, expected);
}

TEST_F(PanelsTest, GridCentreAdaptorIsMadeOnce)
{
    grid_center::initNodeManagerAdaptor();
    grid_center::CNodeManagerAdaptor* first = grid_center::CNodeManagerAdaptor::instance();
    ASSERT_NE(first, nullptr);
    grid_center::CGridCenterPanel grid(1, TRADER_TYPE_STOCK);
    // Opening a panel must reuse the adaptor made above; a second one would show up as a different
    // address.
    EXPECT_EQ(grid_center::CNodeManagerAdaptor::instance(), first);
    hand(grid, {"A1001"});
    EXPECT_EQ(grid.rowCount(), 1);
}

TEST_F(PanelsTest, InsFeePanelIsAllowedWhereItsModuleIs)
{
    // Asked of the class, without a panel. The catalogue row for fee covers futures and interbank;
    // stock and OTC are added here.
    EXPECT_TRUE(CInsFeePanel::isAllowCreate(TRADER_TYPE_STOCK));
    EXPECT_FALSE(CInsFeePanel::isAllowCreate(TRADER_TYPE_OTC));
}

} // namespace

// The fixture's unnamed namespace is visible throughout the file, so this test belongs to the same
// suite although it stands outside.
TEST_F(PanelsTest, QuoteGraphOpensOnTheFirstSampleSeriesUntilOneIsChosen)
{
    CIndexMainPanel graph(1, 0, false);
    EXPECT_EQ(graph.chart()->seriesTitle(), "沪深300");
    EXPECT_EQ(graph.chart()->values().size(), 12);
    graph.switchSector("上证50");
    EXPECT_EQ(graph.chart()->seriesTitle(), "上证50");
    // value(0) gives zero for an empty list, so a missing series fails the check instead of
    // stopping the run on a bad index.
    EXPECT_EQ(graph.chart()->values().value(0), 2688.1);
    graph.switchSector("证券"); // a sector without a series draws none
    EXPECT_TRUE(graph.chart()->values().isEmpty());

    loadEditedProfile("trader", [](QJsonObject& root) {
        QJsonObject records = root.value("records").toObject();
        records.remove("series");
        // toObject returned a copy, so without this insert the removal of the series would be
        // lost.
        root.insert("records", records);
    });
    // A new panel is opened because the profile has just been replaced; with no series to start
    // from, it shows its general title and draws nothing.
    CIndexMainPanel bare(2, 0, false);
    EXPECT_EQ(bare.chart()->seriesTitle(), "行情图表");
    EXPECT_TRUE(bare.chart()->values().isEmpty());
}
