#pragma once
// The keyed panels of the catalogue. Each is a table panel configured by its
// catalogue row; a class has members only for what the shell calls on it and
// the linkage signals it raises (their signatures are spelled as the shell
// connects them).

#include "platform/panels/PanelTypes.h"
#include "platform/panels/TablePanel.h"
#include "platform/services/Formula.h"
#include "platform/utils/Export.h"

#include <QMap>
#include <QSet>

class QCheckBox;

namespace GK {
class CDockPanel;
}

namespace GK {
class CSeriesChart;
}

namespace TC {

// The row of a key that the catalogue registered; a Qt warning and an empty row when there is none.
const CPanelEntry& panelEntry(const char* key);

// --- Accounts, orders, deals, positions ------------------------------------------------

class CASEMENT_PLATFORM_EXPORT CAccountsPanelNew : public CTablePanel
{
    Q_OBJECT
public:
    CAccountsPanelNew(int id, int tradeType, QWidget* parent = nullptr);
    void setFutureFilter(TC::EFutureFilter filter);
    TC::EFutureFilter getFutureFilter() const { return m_futureFilter; }

Q_SIGNALS:
    // The user picked accounts: the other panels show only theirs.
    void sigLinkageFilter(const QString& filter, const list<ttservice::CAccountInfoPtr>& accounts);
    void sigFutureFilterChanged(int filter);

protected:
    QList<QVariantMap> sourceRecords() const override;
    void onAccountsChanged() override { refresh(); }

private:
    void onRowActivated(int row);
    TC::EFutureFilter m_futureFilter = FUTURE_FILTER_ALL;
};

// Orders, deals and positions share the account filter and the futures filter.
class CASEMENT_PLATFORM_EXPORT CTradeRecordsPanel : public CTablePanel
{
    Q_OBJECT
public:
    // Shows the records of these accounts only (an empty list: all handed).
    virtual void setFilter(QString filter, list<ttservice::CAccountInfoPtr> accounts);
    QString filterText() const { return m_filterText; }
    void setFutureFilter(TC::EFutureFilter filter);
    TC::EFutureFilter getFutureFilter() const { return m_futureFilter; }

protected:
    CTradeRecordsPanel(const char* key, int id, int tradeType, QWidget* parent);
    bool acceptRecord(const QVariantMap& record) const override;

private:
    QString m_filterText;
    TC::EFutureFilter m_futureFilter = FUTURE_FILTER_ALL;
};

class CASEMENT_PLATFORM_EXPORT CDealDetailPanel : public CTradeRecordsPanel
{
    Q_OBJECT
public:
    CDealDetailPanel(int id, int tradeType, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT COrdersPanel : public CTradeRecordsPanel
{
    Q_OBJECT
public:
    COrdersPanel(int id, int tradeType, QWidget* parent = nullptr);
    // Shows the running orders only.
    void showRunning();

Q_SIGNALS:
    void sigRunningOrders(ttservice::EVroTraderType tradeType, int count);

protected:
    bool acceptRecord(const QVariantMap& record) const override;
    void onRebuilt() override;
    void showEvent(QShowEvent* event) override;

private:
    bool m_runningOnly = false;
    int m_lastRunning = -1;
};

class CASEMENT_PLATFORM_EXPORT CPositionsPanel : public CTradeRecordsPanel
{
    Q_OBJECT
public:
    CPositionsPanel(int id, int tradeType, QWidget* parent = nullptr);
    // The position of a shown row, as the order entry takes it.
    TC::CPositionParam positionAt(int row) const;
    QVector<TC::CPositionParam> selectedPositions() const;

Q_SIGNALS:
    void sigClosePosition(TC::CPositionParam position, bool direct, bool quick);
    void sigClosePositions(QVector<TC::CPositionParam> positions, bool direct, bool quick);
    void sigBatchPositions(QVector<TC::CPositionParam> positions, TC::FTempBatchOrderFlag flags);
};

// --- Quotes, instruments, messages -------------------------------------------------------

class CASEMENT_PLATFORM_EXPORT CQuotesPanel : public CTablePanel
{
    Q_OBJECT
public:
    CQuotesPanel(int id, int tradeType, QWidget* parent = nullptr);
    // Adds, removes or clears (`op`, an ECodeSetOp) an optional code of a trade type.
    void updateSingleCode(int tradeType, int op, QString code);
    // Adds, removes or clears (`op`, an ECodeSetOp) a hedge expression, shown as a row of its own.
    void updateHedgeExpr(int tradeType, int op, QString expr);
    QSet<QString> optionalCodes() const { return m_optional; }
    // Whether the quotes of a trade type lead to an order entry (a copiable quotes panel).
    static bool isCanTrade(ttservice::EVroTraderType type);

Q_SIGNALS:
    void sigSelectStock(QString code);
    void sigSingleCodeOption(int tradeType, int op, QString code);
    void sigUpdateOptionalStatus(int tradeType, int op, QString code);
    void sigHedgeExprOption(int tradeType, int op, QString expr);
    void sigFutureHedgeOption(ttservice::CFutureHedgeParamPair pair, int count);
    void sigDragPositionActive();

protected:
    QList<QVariantMap> sourceRecords() const override;

private:
    QSet<QString> m_optional;
    QStringList m_hedgeExprs;
};

class CASEMENT_PLATFORM_EXPORT CInstrumentsPanel : public CTablePanel
{
    Q_OBJECT
public:
    CInstrumentsPanel(int id, int tradeType, QWidget* parent = nullptr);
    // The optional codes changed: `op` (an ECodeSetOp) adds, removes or clears the codes given.
    void updateOptionalStatus(int tradeType, int op, const QSet<QString>& codes);
    QSet<QString> optionalCodes() const { return m_optional; }
    // Bond tender figures handed back by the tender panels, shown in the bond's row.
    void refreshBondTenderWinBidAmount(const QString& code, double amount);
    void refreshBondTenderReportData(const QString& code, double amount, double rate);

Q_SIGNALS:
    void sigSelectStock(QString code);
    void sigRefreshCommandPanel(QString code);
    void sigSingleCodeOption(int tradeType, int op, QString code);
    void sigBondAllocationDealFinishedTenderBond(QString text);
    void sigBondAllocationSettleFinishedTenderBond(QString text);
    void sigBondExecutionLockedTenderBond(QString text);
    void sigBondExecutionDealFinishedTenderBond(QString text);
    void sigBondExecutionApprovingTenderBond(QString text);
    void sigBondExecutionRunningTenderBond(QString text);
    void sigBondExecutionStoppedTenderBond(QString text);
    void sigBondExecutionSettleFinishedTenderBond(QString text);
    void sigBondAllocationLockedTenderBond(QString text);
    void sigBondAllocationApprovingTenderBond(QString text);
    void sigBondAllocationRunningTenderBond(QString text);
    void sigBondAllocationStoppedTenderBond(QString text);

protected:
    QList<QVariantMap> sourceRecords() const override;

private:
    // A state of a tendered bond from the trading service, handed on by the signal of that state.
    void onBondTenderState(const QString& code, const QString& state, const QString& amount);
    QSet<QString> m_optional;
    QMap<QString, QVariantMap> m_tender; // code -> figures
};

class CASEMENT_PLATFORM_EXPORT CMessagePanel : public CTablePanel
{
    Q_OBJECT
public:
    CMessagePanel(int id, int tradeType, QWidget* parent = nullptr);
    // Selects the message (all levels shown again).
    void showMessage(boost::shared_ptr<ttservice::CMessage> message);
    // Shows the messages of one level only (0 urgent, 1 important, 2 normal; other: all).
    void showLevelMessages(int level);

Q_SIGNALS:
    void sig_activeChanged(bool active);

protected:
    QList<QVariantMap> sourceRecords() const override;
    bool acceptRecord(const QVariantMap& record) const override;
    // Urgent messages stand out from the others.
    void onRebuilt() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int m_level = -1;
};

// --- Commands and tasks -------------------------------------------------------------------

// Commands to execute, with the automatic accept, cancel and dispatch switches.
class CASEMENT_PLATFORM_EXPORT CCommandsPanelBase : public CTablePanel
{
    Q_OBJECT
public:
    void setAutoAccept(bool on);
    void setAutoCancel(bool on);
    void setAutoDispatch(bool on);
    bool isAutoAccept() const;
    bool isAutoCancel() const;

Q_SIGNALS:
    void sigCmdFinished(std::string commandKey, bool finished);
    void sigAutoAcceptChanged(bool on);
    void sigAutoCancelChanged(bool on);
    void sigAutoDispatchChanged(bool on);
    void sigPatchCommand(QString text);
    void sigPatchCommandForCompose(QString text);
    void sigCommandGroup(TC::CFillCommandGroupParamPtr param);
    void sigLinkageTask(set<int>& commandIds);

protected:
    CCommandsPanelBase(const char* key, int id, int tradeType, QWidget* parent);

private:
    void onRowActivated(int row);
    // The key of the command chosen; empty when none is.
    std::string chosenCommandKey() const;
    QCheckBox* m_accept;
    QCheckBox* m_cancel;
    QCheckBox* m_dispatch;
};

class CASEMENT_PLATFORM_EXPORT CNewCommandsPanel : public CCommandsPanelBase
{
    Q_OBJECT
public:
    CNewCommandsPanel(int id, int tradeType, QWidget* parent = nullptr);
    void setFilter(QString filter, list<ttservice::CAccountInfoPtr> accounts);
    void loadAccountGroupSettings() override;
    // Selects the first command on the instrument.
    void refreshCommandPanel(const QString& code);
};

namespace grid_center {

// The grid centre's shared node adaptor: the grid strategies of the profile, read once.
class CNodeManagerAdaptor
{
public:
    static CNodeManagerAdaptor* instance(); // null before initNodeManagerAdaptor()
    QList<QVariantMap> nodes() const { return m_nodes; }

private:
    friend void initNodeManagerAdaptor();
    QList<QVariantMap> m_nodes;
};

// Creates the adaptor on the first call; later calls change nothing.
CASEMENT_PLATFORM_EXPORT void initNodeManagerAdaptor();

class CASEMENT_PLATFORM_EXPORT CGridCenterPanel : public CCommandsPanelBase
{
    Q_OBJECT
public:
    CGridCenterPanel(int id, int tradeType, QWidget* parent = nullptr);

protected:
    QList<QVariantMap> sourceRecords() const override;
};

} // namespace grid_center

class CASEMENT_PLATFORM_EXPORT CInvestAdvicePanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CInvestAdvicePanel(int id, QWidget* parent = nullptr);

Q_SIGNALS:
    void sigCommandGroup(TC::CFillCommandGroupParamPtr param);
};

class CASEMENT_PLATFORM_EXPORT CTaskPanelNew : public CTablePanel
{
    Q_OBJECT
public:
    CTaskPanelNew(int id, const QString& key, int tradeType, QWidget* parent = nullptr);
    // Shows the tasks of these commands only (empty: all).
    void setLinkageCommands(std::set<int>& commandIds);
    void expandOrFoldAll(bool expand);
    bool isExpanded() const { return m_expanded; }

protected:
    bool acceptRecord(const QVariantMap& record) const override;

private:
    std::set<int> m_commands;
    bool m_expanded = true;
};

// --- Baskets, hedges, credit -----------------------------------------------------------

class CASEMENT_PLATFORM_EXPORT CBasketsPanel : public CTablePanel
{
    Q_OBJECT
public:
    CBasketsPanel(int id, int tradeType, QWidget* parent = nullptr);
    void setCurrentBasket(const QString& name);
    QString currentBasket() const { return m_current; }
    void updateBasketSettingChange(QString text);

Q_SIGNALS:
    void sigBasketSettingChanged();
    void sigBasketContentChanged();
    void sigFillComposeLastBasket(QString basket);

private:
    QString m_current;
};

class CASEMENT_PLATFORM_EXPORT CHedgesPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CHedgesPanel(int id, QWidget* parent = nullptr);
    // Adds the pair, or updates the ratio of a pair already shown.
    void updateHedgeParamPair(const ttservice::CFutureHedgeParamPair& pair);

protected:
    QList<QVariantMap> sourceRecords() const override;

private:
    QList<ttservice::CFutureHedgeParamPair> m_pairs;
};

class CASEMENT_PLATFORM_EXPORT CCompactsPanel : public CTablePanel
{
    Q_OBJECT
public:
    // `compactType` 0 shows every contract kind.
    CCompactsPanel(int id, int compactType, QWidget* parent = nullptr);
    int compactType() const { return m_compactType; }

private:
    int m_compactType;
};

class CASEMENT_PLATFORM_EXPORT CCreditComponentCommonPanel : public CTablePanel
{
    Q_OBJECT
public:
    CCreditComponentCommonPanel(int id, const QString& key, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CInsFeePanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CInsFeePanel(int id, QWidget* parent = nullptr);
    static bool isAllowCreate(ttservice::EVroTraderType type);
};

// --- Options ---------------------------------------------------------------------------------

class CASEMENT_PLATFORM_EXPORT COptionCoveredPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit COptionCoveredPanel(int id, QWidget* parent = nullptr);

Q_SIGNALS:
    void sigClosePosition(TC::CPositionParam position, bool direct, bool quick);

public Q_SLOTS:
    // The option order entry chose an instrument: select its covered position.
    void slotSelectSecuCode(QString code);
};

class CASEMENT_PLATFORM_EXPORT COptionDMeltCoveredPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit COptionDMeltCoveredPanel(int id, QWidget* parent = nullptr);

Q_SIGNALS:
    void sigTransferPosition(ttservice::SmtTransferPositionPtr position);
};

class CASEMENT_PLATFORM_EXPORT COptionPriceTPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit COptionPriceTPanel(int id, QWidget* parent = nullptr);
    void updateGreek();
    int greekUpdates() const { return m_greekUpdates; }

private:
    int m_greekUpdates = 0;
};

class CASEMENT_PLATFORM_EXPORT CTBoardManagerPanel : public CTablePanel
{
    Q_OBJECT
public:
    CTBoardManagerPanel(int id, int tradeType, QWidget* parent = nullptr);

Q_SIGNALS:
    void sigSelectStock(QString code, int tradeType);
};

class CASEMENT_PLATFORM_EXPORT COptionStrategyPositionPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit COptionStrategyPositionPanel(int id, QWidget* parent = nullptr);

Q_SIGNALS:
    void sigCloseOptionCombPosition(ttservice::CStkOptCombPositionDetailPtr detail);
};

// --- Over the counter, offline IPO, bond tender ----------------------------------------------

class CASEMENT_PLATFORM_EXPORT COtcPositionsPanel : public CTablePanel
{
    Q_OBJECT
public:
    COtcPositionsPanel(int id, int tradeType, QWidget* parent = nullptr);

Q_SIGNALS:
    void sigOtcPositionDetail(ttservice::COTCPositionDetailPtr detail);
};

class CASEMENT_PLATFORM_EXPORT COffIpoInfoPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit COffIpoInfoPanel(int id, QWidget* parent = nullptr);

Q_SIGNALS:
    void sigOffIpoShowTab(const QString& key, const std::vector<ttservice::IDataPtr>& data);
};

// One class for the offline IPO run views "oir" and "oirp": the key picks the view.
class CASEMENT_PLATFORM_EXPORT COffIpoRunPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit COffIpoRunPanel(int id, QWidget* parent = nullptr);
    // Rebuilds the view for the key just set with setQsID.
    void resetUiByQsId();
    // Shows the issues handed by the information panel.
    void initCmds(const std::vector<ttservice::IDataPtr>& data);

protected:
    QList<QVariantMap> sourceRecords() const override;

private:
    QList<QVariantMap> m_handed;
    bool m_hasHanded = false;
};

class CASEMENT_PLATFORM_EXPORT CPanelBondTenderAllocationPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CPanelBondTenderAllocationPanel(int id, QWidget* parent = nullptr);
    void refreshSettleStatusBond(const QString& code, double amount);
    void refreshWinBidAllocationPanel(bool editable, const QString& code, double amount);
    void clearAllocationPanel();

Q_SIGNALS:
    void sigBondExecutionShowTab(QString text);
    void sigRefreshBondTenderWinBidAmount(QString text);

protected:
    QList<QVariantMap> sourceRecords() const override { return m_rows; }

private:
    void put(const QString& code, double amount, const QString& state);
    QList<QVariantMap> m_rows;
};

class CASEMENT_PLATFORM_EXPORT CPanelBondTenderExecutionPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CPanelBondTenderExecutionPanel(int id, QWidget* parent = nullptr);
    void refreshExecutionPanel(const QString& code, double amount, bool fromAllocation);
    void clearExecutionPanel(const QString& code);

Q_SIGNALS:
    void sigBondAllocationShowTab(QString text);
    void sigRefreshBondTenderReportData(QString text);

protected:
    QList<QVariantMap> sourceRecords() const override { return m_rows; }

private:
    QList<QVariantMap> m_rows;
};

// --- Index, portfolio revolving, portfolio ---------------------------------------------------

class CASEMENT_PLATFORM_EXPORT CIndexMainPanel : public CTablePanel
{
    Q_OBJECT
public:
    // `mode` 0 is the main quote graph; `standalone` false keeps it in a group.
    CIndexMainPanel(int id, int mode, bool standalone, QWidget* parent = nullptr);
    // Switches the index (formula) the graph shows.
    void updateIndex(const QString& name, int a, int b, int c = 0, int d = 0);
    QString indexName() const { return m_index; }
    // Switches the sector the graph shows.
    void switchSector(const QString& name);
    QString sectorName() const { return m_sector; }
    // What the graph shows now: the sample series of the sector or formula.
    GK::CSeriesChart* chart() const { return m_chart; }

Q_SIGNALS:
    void sigFormulaData(int group, QString reference, se::RPCGroupResultPtr result);
    void sigFormulaAllData(int group, QString reference, void* data);
    void sigInitPositionView(int a, int b, QString reference);

private:
    void showSeries(const QString& name);
    QString m_index;
    QString m_sector;
    GK::CSeriesChart* m_chart = nullptr;
};

class CASEMENT_PLATFORM_EXPORT CRotaryTradeDaysPositionPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CRotaryTradeDaysPositionPanel(int id, QWidget* parent = nullptr);

Q_SIGNALS:
    void sigPfRevolvingPosition(TC::CPortfolioRevolvingParam param, bool floating);
};

class CASEMENT_PLATFORM_EXPORT CRotaryTradeCurrentPositionPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CRotaryTradeCurrentPositionPanel(int id, QWidget* parent = nullptr);

Q_SIGNALS:
    void sigPfRevolvingPosition(TC::CPortfolioRevolvingParam param, bool floating);
};

class CASEMENT_PLATFORM_EXPORT CRotaryResourceStockPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CRotaryResourceStockPanel(int id, QWidget* parent = nullptr);

Q_SIGNALS:
    void sigPfRevolvingPositionParam(TC::CPortfolioRevolvingParam param, bool floating);
};

class CASEMENT_PLATFORM_EXPORT CPortfolioMainPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CPortfolioMainPanel(int id, QWidget* parent = nullptr);
    // The dock panels the portfolio view brings along (none: it shows in its own tab).
    QList<GK::CDockPanel*> getDockPanels() const { return m_dockPanels; }
    // The panels of those dock panels, in their order.
    QList<GK::IDockableWidget*> getDockableWidgets() const;
    // Sub-menu -> item -> "parameter|state", from the portfolios shown; the state is 1 for the
    // portfolio whose view is up.
    void getMenuList(QMap<QString, QMap<QString, QString>>& menus) const;
    // Brings up the view of one portfolio (by name): its row is chosen and its figures show in the
    // note. False when no portfolio has that name.
    bool popWidget(const QString& name);
    QString poppedPortfolio() const { return m_popped; }

private:
    QList<GK::CDockPanel*> m_dockPanels;
    QString m_popped;
};

// --- The rest: panels that show their records and nothing more --------------------------------

class CASEMENT_PLATFORM_EXPORT CStockKeyMonitorQueryPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CStockKeyMonitorQueryPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CCreditAssetsDetailPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CCreditAssetsDetailPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CETFCompStockPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CETFCompStockPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CMoneyTransferPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CMoneyTransferPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CMoneyStreamPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CMoneyStreamPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CCreditSubjectsPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CCreditSubjectsPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CAssuranceTransRecordsPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CAssuranceTransRecordsPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CDebtsPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CDebtsPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CDealDownPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CDealDownPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CBasketPositionAdjustmentPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CBasketPositionAdjustmentPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CQueryCashPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CQueryCashPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CAssetsStatusPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CAssetsStatusPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CProductAssetPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CProductAssetPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CPledgesPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CPledgesPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CFundFlowPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CFundFlowPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CParitiesPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CParitiesPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CSettlementDetailPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CSettlementDetailPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CBlacklistPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CBlacklistPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CSignalGroupPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CSignalGroupPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CRateTransferPositionsPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CRateTransferPositionsPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CRateTransferDealsPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CRateTransferDealsPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CTransOfCustodyDealDetailPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CTransOfCustodyDealDetailPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CTransOfCustodyPositionsPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CTransOfCustodyPositionsPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT COtcBillPositionsPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit COtcBillPositionsPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT COtcDealContractPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit COtcDealContractPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CBondDealDetailPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CBondDealDetailPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CBondPositionsPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CBondPositionsPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CIBankOrdersPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CIBankOrdersPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT COffIpoPriceRecordsPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit COffIpoPriceRecordsPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT COffIpoDealPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit COffIpoDealPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT COffIpoPositionPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit COffIpoPositionPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CPanelBondTenderRecordsPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CPanelBondTenderRecordsPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CStoragePanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CStoragePanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT COptionStrategyTradePanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit COptionStrategyTradePanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CRotaryTradePublicStockPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CRotaryTradePublicStockPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CEtfHedgesPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CEtfHedgesPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CReservationSerialPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CReservationSerialPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CPositionViolationPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CPositionViolationPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CNetVotePanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CNetVotePanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CLmtOutContractPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CLmtOutContractPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CCreditAccountDetailInfoPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CCreditAccountDetailInfoPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CPositionReductionPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CPositionReductionPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CSecLendingSingleApplyPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CSecLendingSingleApplyPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CSecLendingComposeApplyPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CSecLendingComposeApplyPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CBasketsSecLendingManagePanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CBasketsSecLendingManagePanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CSecLendingBatchApplyPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CSecLendingBatchApplyPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CFiccCashDealersPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CFiccCashDealersPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CBondInfoPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CBondInfoPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CAssetsElectronicPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CAssetsElectronicPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CAppointmentMarginPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CAppointmentMarginPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CQueryAppointmentInfoPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CQueryAppointmentInfoPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CRTGSClearInfoPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CRTGSClearInfoPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CT0StrategyPanel : public CTablePanel
{
    Q_OBJECT
public:
    explicit CT0StrategyPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT COtcDealDetailPanel : public CTablePanel
{
    Q_OBJECT
public:
    COtcDealDetailPanel(int id, int tradeType, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT COtcOrderInfoPanel : public CTablePanel
{
    Q_OBJECT
public:
    COtcOrderInfoPanel(int id, int tradeType, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CNewSTKPurchasePanel : public CTablePanel
{
    Q_OBJECT
public:
    CNewSTKPurchasePanel(int id, int tradeType, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CStockTransferPanel : public CTablePanel
{
    Q_OBJECT
public:
    CStockTransferPanel(int id, int tradeType, QWidget* parent = nullptr);
};
} // namespace TC
