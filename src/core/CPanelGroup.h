#pragma once
// A workspace: the business panels that one group window and its floating
// windows show, for one current trade type at a time. Groups live in one
// static registry ordered by id; getGroup() of an absent id creates the
// group, findGroup() never does.
//
// One header, one source file per concern: CPanelGroup.cpp (registry, life,
// windows, fan-out, accounts), CPanelGroupFactory.cpp (creation),
// CPanelGroupAcquisition.cpp (acquisition, activation, floating windows),
// CPanelGroupLayout.cpp (layouts), CPanelGroupLinkage.cpp and
// CPanelGroupRouting.cpp (panel linkage and order-entry routes),
// CPanelGroupTabs.cpp (tabbed windows, floating windows' titles and stick,
// bond-tender routes). CPanelGroupWalk.h holds the walks over the panel
// table that these share, WorkspaceCheck.h the check of the tables against
// the dock trees.

#include "core/Export.h"
#include "platform/data/Records.h"
#include "platform/data/TradeTypes.h"
#include "platform/dock/Dock.h"
#include "platform/panels/PanelTypes.h"
#include "platform/panels/TradeDockableWidget.h"
#include "platform/services/ProxyClient.h"
#include "platform/services/UserConfig.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QVector>

#include <boost/enable_shared_from_this.hpp>
#include <boost/signals2/connection.hpp>
#include <map>
#include <string>
#include <vector>

namespace TC {

class CPanelGroupWindow;

using EVroTraderType = ttservice::EVroTraderType;
// Trade type -> panel key -> panels of that key in creation order.
using PanelTable = QMap<EVroTraderType, QMap<QString, QList<ITradeDockableWidget*>>>;

class CASEMENT_EXPORT CPanelGroup : public QObject, public boost::enable_shared_from_this<CPanelGroup>
{
    Q_OBJECT
    friend class CPanelGroupWindow;

public:
    CPanelGroup(int groupId, QObject* parent = nullptr);
    ~CPanelGroup() override;

    // Registry.
    static std::map<int, CPanelGroup*>& allGroups();
    // The group of `id`, created when there is none.
    static CPanelGroup* getGroup(int id);
    // The group of `id`, or null: for the look-ups that must not create one.
    static CPanelGroup* findGroup(int id);
    static int nextGroupID();
    static std::map<int, CPanelGroup*> s_allGroups;

    // A window the lock hid counts as shown in a saved layout: the unlock shows it again, and a
    // terminal that saves while locked (a restart, a quit) brings it back where it stood.
    static void setHiddenByLock(QWidget* window, bool hidden);
    static bool hiddenByLock(const QWidget* window);

    int groupID() const { return m_groupId; }
    EVroTraderType tradeType() const { return m_tradeType; }
    void setTradeType(EVroTraderType type);

    // Windows.
    void addWindow(GK::IDockWindow* window);
    void delWindow(GK::IDockWindow* window);
    QSet<GK::IDockWindow*> windows() const { return m_windows; }
    CPanelGroupWindow* mainWindow() const;
    void closeWindows();
    void topWindows(bool top);
    void raiseAllWindow();
    void minimizeAllWindow(bool hide);
    void raiseAllVisibleWindow();
    void setDragEnabled(bool enable);
    void showWindows(bool show);

    // Fan-out to panels.
    void onTimer(QFlags<ETimerUpdateFlag> flags);
    void prepareActives();
    void refreshAccounts();
    void clearContent();
    void loadAccountGroupSettings();
    void moneyUnitChange();
    void emptyStringChange();
    void tradeVolumeSettingModify(int a, int b);
    void updateTradeUi();
    void ignoreCurAccounts();
    void ignoreAccount(std::string accountKey);
    void pendReleaseAll();
    void testDoPendReleaseAll();

    // Accounts.
    void requestAccounts();

    // Forwarders to single panels.
    void setAutoAccept(bool on);
    void setAutoCancel(bool on);
    void setAutoDispatch(bool on);
    void viewOrder();
    void viewMessage(boost::shared_ptr<ttservice::CMessage> message);
    void viewMessage(int level);
    void updateSingleCode(int tradeType, int op, QString code);
    void updateOptionalStatus(int tradeType, int op, const QSet<QString>& codes);
    void updateHedgeExpr(int tradeType, int op, QString expr);
    void updateFutureHedge(ttservice::CFutureHedgeParamPair& pair);
    void updateAccountAvailable();
    void basketSettingChanged(QString text);
    void expandOrFoldAll(bool expand);
    // An instrument to switch the order entry to (group window event handling).
    void switchStock(const QString& code);

    // Creation and permission.
    bool isAllowCreateWidget(const QString& key, EVroTraderType tradeType, bool flag);
    ITradeDockableWidget* createWidget(const QString& key, EVroTraderType tradeType, bool flag);

    // Acquisition, lookup, activation and floating windows.
    GK::IDockableWidget* acquireWidget(const GK::CLayoutPage* page, EVroTraderType tt);
    GK::IDockableWidget* acquireWidgetByID(const QString& key, bool flag);
    // Gives a panel made outside the layout (the custom order-entry window) to the group as an
    // acquired one: in the table under `tt`, with its accounts, its ticks and its number.
    void adoptPanel(ITradeDockableWidget* panel, EVroTraderType tt);
    ITradeDockableWidget* getWidget(const QString& key, EVroTraderType tt);
    ITradeDockableWidget* getWidget(const QString& key);
    ITradeDockableWidget* getOnlyWidget(const QString& key);
    ITradeDockableWidget* getFirstVisibleWidget(const QString& key);
    ITradeDockableWidget* getActiveOptVisible(const QString& key);
    ITradeDockableWidget* activateWidget(const QString& key, bool pop, bool flag);
    ITradeDockableWidget* popTradeWidget(const QString& key, bool flag);
    void popWidgetWindow(const QString& key, QPoint pos, bool forceNew);
    void getTitle(const QString& key, QString& title);
    void getWindowTitle(GK::IDockElement* tree, QString& title);
    void setWindowStick();
    void setWindowStick(GK::CDockWindow* window);
    GK::CDockWindow* getTopBatchWindow() const;
    void updateHSgtMarketWidget();
    void updateGreek();
    void clearAllocationBondPanel(QString text);
    void clearExecutionBondPanel(QString text);

    // Layouts.
    void loadAllWindows();
    void loadLayoutFromConfig();
    void saveLayoutToConfig();
    void clearAllElement();
    void clearFirstActiveType(EVroTraderType tt);

    // What the group holds, for checks and tests.
    const PanelTable& panelTable() const { return widgets; }
    const QMap<EVroTraderType, QVector<GK::IDockElement*>>& rootElements() const { return m_rootElements; }
    GK::IDockElement* quoteRootElement() const { return m_quoteRootElement; }
    // A panel that the navigation bar popped into a window of its own: never acquired, by design.
    bool isNavigationPop(const ITradeDockableWidget* panel) const { return m_navigationPops.contains(panel); }

    // The linkage signals and slots below are connected in string form, by
    // panel modules that know only these signatures: they are spelled exactly
    // as the panels spell theirs, and declared in the order of their indexes.
Q_SIGNALS:
    void sigSelectStock(QString code);
    void sigBasketSettingChanged();
    void sigBasketContentChanged();
    void sigAutoAcceptChanged(bool on);
    void sigAutoCancelChanged(bool on);
    void sigAutoDispatchChanged(bool on);
    void sigBasketSettingChangedStr(QString text);
    void sigAccountCheck(QSet<QString> accounts, bool checked);
    void sigRunningOrders(int count);
    void sigFillComposeLastBasket(QString basket);
    void sigSelectSecuCode(QString code);
    void sigUpdataCollateralPanelCanUseVol(std::string account, std::string code);
    void sigUpdataPositionToCollateralPanel(TC::CPositionParam position, bool first, bool second);
    void sigUpdataTransferPosition(ttservice::SmtTransferPositionPtr position);
    void sigUpdateAccountAvailable();
    void sigRefreshEmptyString();
    void sigRefreshAccount(const ttservice::CAccountInfoPtr& account);
    void sigTraderTradingAuthChanged();
    void sigUpdateOpAccountToolBar();
    void sigUpdataOtcPositionDetail(ttservice::COTCPositionDetailPtr detail);

public Q_SLOTS:
    // Tabs and bond tender.
    void slotShowTab(const QString& key);
    void slotShowTabWithVPtr(const QString& key, const std::vector<ttservice::IDataPtr>& data);
    void slotBondAllocationShowTab(QString text);
    void slotBondAllocationDealFinishedTenderBond(QString text);
    void slotBondAllocationSettleFinishedTenderBond(QString text);
    void slotBondAllocationLockedTenderBond(QString text);
    void slotBondAllocationApprovingTenderBond(QString text);
    void slotBondAllocationRunningTenderBond(QString text);
    void slotBondAllocationStoppedTenderBond(QString text);
    void slotBondExecutionShowTab(QString text);
    void slotBondExecutionLockedTenderBond(QString text);
    void slotBondExecutionApprovingTenderBond(QString text);
    void slotBondExecutionRunningTenderBond(QString text);
    void slotBondExecutionStoppedTenderBond(QString text);
    void slotBondExecutionDealFinishedTenderBond(QString text);
    void slotBondExecutionSettleFinishedTenderBond(QString text);
    void slotRefreshBondTenderReportData(QString text);
    void slotRefreshBondTenderWinBidAmount(QString text);
    void slotRefreshCommandPanel(QString code);
    // Life, windows and accounts.
    void slotProxyLoginStatus(TC::EProxyConnectionStatus status, QString text);
    void slotLoginStatus(ttservice::CAccountInfo account, int status);
    void slotMessageActiveChanged(bool active);
    void slotAddWindow(GK::IDockWindow* window);
    void slotDelWindow(GK::IDockWindow* window);
    void slotSetWindowStick(GK::IDockWindow* window);
    void slotLock(bool locked);
    // Order-entry routes and linkage.
    void slotQuotesSelectStock(QString code);
    void slotClosePosition(TC::CPositionParam position, bool first, bool second);
    void slotCloseOptionCombPosition(ttservice::CStkOptCombPositionDetailPtr detail);
    void slotCompactId(QString account, QString compactId, QString code, ttservice::EVROCompactType type);
    void slotClosePositions(QVector<TC::CPositionParam> positions, bool first, bool second);
    void slotBatchPositions(QVector<TC::CPositionParam> positions, TC::FTempBatchOrderFlag flags);
    void slotCmdFinished(std::string key, bool finished);
    void slotDelElement(GK::IDockElement* element);
    void slotRunningOrders(ttservice::EVroTraderType tradeType, int count);
    void slotPatchCommand(QString text);
    void slotShowSettingPage(int page);
    void slotShowSettingPageWithParam(int page, QString param);
    void slotShowSettingPageWithSubPage(int page, int subPage, QString param);
    void slotDragPositionActive();
    void slotPfRevolvingPosition(TC::CPortfolioRevolvingParam param, bool flag);
    void slotSplitCommand(std::string key, const TC::sSplitCmdInfo& info);
    void slotRefreshAccount(const ttservice::CAccountInfoPtr& account);
    void slotLinkageFilter(const QString& filter, const list<ttservice::CAccountInfoPtr>& accounts);
    void slotFutureFilterChanged(int filter);
    void slotServerTimeUpdate(int time);
    void slogUpdateUi();
    void slotCommandGroup(TC::CFillCommandGroupParamPtr param);
    void slotloadAccountGroupSettings();
    void slotLinkagePosition(set<string>& accountKeys);
    void slotUpdateCustomID(int tradeType, QString key);
    void slotLinkageTask(set<int>& commandIds);
    void slotActiveWidget(const QString& key, const QVariant& param);

protected:
    void requestAccount(const ttservice::CAccountInfo& account);
    void requestAccountsByTraderType(EVroTraderType type);
    void requestAccountByTraderType(EVroTraderType type, const ttservice::CAccountInfo& account);
    void onRefreshAccount(const ttservice::CAccountInfoPtr& account);
    bool hasActiveWidget(const QString& key);
    void onDestruct(ITradeDockableWidget* panel);
    ITradeDockableWidget* doPopTradeWidget(const QString& key, QSize size, bool temporary, QWidget* anchor,
                                           bool flag);
    bool isSameScreen(const QPoint& a, const QPoint& b);
    void showTab(const QString& key, const ITradeDockableWidget* panel);
    void addTabToMaxTabs(const QString& key);
    void closeTemporaryDock();

    void createRootElement(EVroTraderType tt, bool requestAccounts);
    // The steps of a layout load for one window record: the group's own window (false when
    // there is none), and a floating window made for a record with its tree.
    bool placeMainRecord(const CLayoutWindow& record, GK::IDockElement* tree);
    void showQuoteTree(CPanelGroupWindow* window);
    void placeFloatingRecord(const CLayoutWindow& record, GK::IDockElement* tree);
    void saveLayoutElement();
    void releaseWindowsElement();
    void deleteAllWidget();
    void hideAllElement();

private:
    // The main window as its dock side, for the files that need no more of it.
    GK::IDockWindow* mainDockWindow() const;
    // Every panel of the table, or of one trade type, skipping nulls, in table order.
    template <typename F> void forEachPanel(F&& f);
    template <typename F> void forEachPanelOf(EVroTraderType type, F&& f);
    // The first panel of `key` under `type` of class T, or null.
    template <typename T> T* firstPanel(EVroTraderType type, const QString& key);
    void handAccounts(ITradeDockableWidget* panel);
    void enterPanel(ITradeDockableWidget* panel, EVroTraderType type, const QString& key);
    ITradeDockableWidget* createPanelOfKey(const QString& key, EVroTraderType tradeType);
    ITradeDockableWidget* createOrderEntry(const QString& key, EVroTraderType tradeType);
    ITradeDockableWidget* createComposite(const QString& key, EVroTraderType tradeType);
    ITradeDockableWidget* createFastOrder(const QString& key, EVroTraderType tradeType, bool flag);
    void finishPanel(ITradeDockableWidget* panel);
    void watchDestruction(ITradeDockableWidget* panel);
    // Linkage made at creation: by key, for order entries, and the setting-page signals.
    void connectLinkage(ITradeDockableWidget* panel, const QString& key);
    void connectOrderEntryLinkage(ITradeDockableWidget* panel);
    void connectSettingPages(ITradeDockableWidget* panel);
    void connectPanelGroupSignals();

    int m_groupId;
    EVroTraderType m_tradeType = ttservice::TRADER_TYPE_STOCK;
    PanelTable widgets;
    QSet<GK::IDockWindow*> m_windows;
    // The windows that "minimise all" hid, which "raise all" brings back.
    QList<QPointer<QWidget>> m_hiddenByMinimize;
    QMap<EVroTraderType, QVector<GK::IDockElement*>> m_rootElements;
    GK::IDockElement* m_quoteRootElement = nullptr;
    QPoint popCascadePoint;
    bool firstPop = true;
    QPoint popAnchorPoint;
    bool tradingAuthValid = false;
    std::map<EVroTraderType, bool> m_firstActiveTypes;
    // Destruction hooks of the panels this group created, by panel.
    QMap<ITradeDockableWidget*, int> m_destructHooks;
    QSet<const ITradeDockableWidget*> m_navigationPops;
    std::vector<boost::signals2::scoped_connection> m_connections;
};

// For risk-typed and approve-only users true only for 0x10000; otherwise always true.
CASEMENT_EXPORT bool hasTradeType(ttservice::EVroTraderType type);

} // namespace TC
