// Linkage between panels through their group: the connections made when a
// panel is created, and the slots that find the target panel and call it.

#include "core/CPanelGroup.h"

#include "core/CPanelGroupWalk.h"
#include "core/CUiManager.h"
#include "platform/data/SharedConstants.h"
#include "platform/dialogs/SettingsDialog.h"
#include "platform/panels/Panels.h"
#include "platform/utils/Log.h"

#include <QByteArray>

namespace TC {

namespace {

using ttservice::EVroTraderType;

// Where a panel's signal goes: a slot of the group, a signal of the group (a
// relay, so that the group re-emits it as its own), or a slot of the UI manager.
enum class To
{
    GroupSlot,
    GroupSignal,
    Manager,
};

// Both signatures are bare text without the code that SIGNAL and SLOT put in front; linkSignal
// adds it. The compiler doesn't check them, so a renamed signal or slot has to be renamed here by
// hand too.
struct Link
{
    const char* signal;
    To to;
    // Member of the group or of the UI manager, as `to` says. It may take fewer arguments than the
    // signal, but those it takes must match the signal's leading arguments in type and order.
    const char* target;
};

// A row applies when the panel's key equals one of `keys`, and one key may stand in several rows.
// PANEL_KEY_CMD stands in three and so gets 6 + 1 + 1 = 8 connections.
struct KeyLinks
{
    // An initializer_list doesn't own its elements. The lists stay valid because the rows are
    // brace-initialised inside a static array, which keeps the backing arrays alive as long as the
    // table; a row assembled at run time would not have that guarantee.
    std::initializer_list<const char*> keys;
    std::initializer_list<Link> links;
};

// Connections made at creation, by panel key, in the order they are made.
const KeyLinks kKeyLinks[] = {
    {{PANEL_KEY_ACT},
     {{"sigLinkageFilter(const QString&, const list<ttservice::CAccountInfoPtr>&)", To::GroupSlot,
       "slotLinkageFilter(const QString&, const list<ttservice::CAccountInfoPtr>&)"}}},
    {{PANEL_KEY_MSG}, {{"sig_activeChanged(bool)", To::GroupSlot, "slotMessageActiveChanged(bool)"}}},
    {{PANEL_KEY_ODR},
     {{"sigRunningOrders(ttservice::EVroTraderType, int)", To::GroupSlot,
       "slotRunningOrders(ttservice::EVroTraderType, int)"}}},
    {{PANEL_KEY_PST},
     {{"sigClosePosition(TC::CPositionParam, bool, bool)", To::GroupSlot,
       "slotClosePosition(TC::CPositionParam, bool, bool)"},
      {"sigClosePositions(QVector<TC::CPositionParam>, bool, bool)", To::GroupSlot,
       "slotClosePositions(QVector<TC::CPositionParam>, bool, bool)"},
      {"sigBatchPositions(QVector<TC::CPositionParam>, TC::FTempBatchOrderFlag)", To::GroupSlot,
       "slotBatchPositions(QVector<TC::CPositionParam>, TC::FTempBatchOrderFlag)"}}},
    {{PANEL_KEY_QTE},
     {{"sigSelectStock(QString)", To::GroupSlot, "slotQuotesSelectStock(QString)"},
      {"sigSingleCodeOption(int, int, QString)", To::Manager, "slotSingleCodeOption(int, int, QString)"},
      {"sigUpdateOptionalStatus(int, int, QString)", To::Manager,
       "slotUpdateOptionalStatus(int, int, QString)"},
      {"sigHedgeExprOption(int, int, QString)", To::Manager, "slotHedgeExprOption(int, int, QString)"},
      {"sigFutureHedgeOption(ttservice::CFutureHedgeParamPair, int)", To::Manager,
       "slotFutureHedgeOption(ttservice::CFutureHedgeParamPair, int)"},
      {"sigDragPositionActive()", To::GroupSlot, "slotDragPositionActive()"}}},
    {{PANEL_KEY_CMD, PANEL_KEY_GDCT},
     {{"sigCmdFinished(std::string, bool)", To::GroupSlot, "slotCmdFinished(std::string, bool)"},
      {"sigAutoAcceptChanged(bool)", To::GroupSignal, "sigAutoAcceptChanged(bool)"},
      {"sigAutoCancelChanged(bool)", To::GroupSignal, "sigAutoCancelChanged(bool)"},
      {"sigAutoDispatchChanged(bool)", To::GroupSignal, "sigAutoDispatchChanged(bool)"},
      {"sigPatchCommand(QString)", To::GroupSlot, "slotPatchCommand(QString)"},
      {"sigPatchCommandForCompose(QString)", To::GroupSlot, "slotPatchCommand(QString)"}}},
    {{PANEL_KEY_CMD, PANEL_KEY_GDCT, PANEL_KEY_INVEST},
     {{"sigCommandGroup(TC::CFillCommandGroupParamPtr)", To::GroupSlot,
       "slotCommandGroup(TC::CFillCommandGroupParamPtr)"}}},
    {{PANEL_KEY_CMD, PANEL_KEY_GDCT},
     {{"sigLinkageTask(set<int>&)", To::GroupSlot, "slotLinkageTask(set<int>&)"}}},
    {{PANEL_KEY_ITM},
     {{"sigSelectStock(QString)", To::GroupSignal, "sigSelectStock(QString)"},
      {"sigBondAllocationDealFinishedTenderBond(QString)", To::GroupSlot,
       "slotBondAllocationDealFinishedTenderBond(QString)"},
      {"sigBondAllocationSettleFinishedTenderBond(QString)", To::GroupSlot,
       "slotBondAllocationSettleFinishedTenderBond(QString)"},
      {"sigBondExecutionLockedTenderBond(QString)", To::GroupSlot,
       "slotBondExecutionLockedTenderBond(QString)"},
      {"sigBondExecutionDealFinishedTenderBond(QString)", To::GroupSlot,
       "slotBondExecutionDealFinishedTenderBond(QString)"},
      {"sigBondExecutionApprovingTenderBond(QString)", To::GroupSlot,
       "slotBondExecutionApprovingTenderBond(QString)"},
      {"sigBondExecutionRunningTenderBond(QString)", To::GroupSlot,
       "slotBondExecutionRunningTenderBond(QString)"},
      {"sigBondExecutionStoppedTenderBond(QString)", To::GroupSlot,
       "slotBondExecutionStoppedTenderBond(QString)"},
      {"sigBondExecutionSettleFinishedTenderBond(QString)", To::GroupSlot,
       "slotBondExecutionSettleFinishedTenderBond(QString)"},
      {"sigBondAllocationLockedTenderBond(QString)", To::GroupSlot,
       "slotBondAllocationLockedTenderBond(QString)"},
      {"sigBondAllocationApprovingTenderBond(QString)", To::GroupSlot,
       "slotBondAllocationApprovingTenderBond(QString)"},
      {"sigBondAllocationRunningTenderBond(QString)", To::GroupSlot,
       "slotBondAllocationRunningTenderBond(QString)"},
      {"sigBondAllocationStoppedTenderBond(QString)", To::GroupSlot,
       "slotBondAllocationStoppedTenderBond(QString)"},
      {"sigRefreshCommandPanel(QString)", To::GroupSlot, "slotRefreshCommandPanel(QString)"},
      {"sigSingleCodeOption(int, int, QString)", To::Manager, "slotSingleCodeOption(int, int, QString)"}}},
    {{PANEL_KEY_BSK},
     {{"sigBasketSettingChanged()", To::GroupSignal, "sigBasketSettingChanged()"},
      {"sigBasketContentChanged()", To::GroupSignal, "sigBasketContentChanged()"},
      {"sigFillComposeLastBasket(QString)", To::GroupSignal, "sigFillComposeLastBasket(QString)"}}},
    {{PANEL_KEY_OPC},
     {{"sigClosePosition(TC::CPositionParam, bool, bool)", To::GroupSlot,
       "slotClosePosition(TC::CPositionParam, bool, bool)"}}},
    {{PANEL_KEY_ODMC},
     {{"sigTransferPosition(ttservice::SmtTransferPositionPtr)", To::GroupSignal,
       "sigUpdataTransferPosition(ttservice::SmtTransferPositionPtr)"}}},
    {{PANEL_KEY_NPN},
     {{"sigOtcPositionDetail(ttservice::COTCPositionDetailPtr)", To::GroupSignal,
       "sigUpdataOtcPositionDetail(ttservice::COTCPositionDetailPtr)"}}},
    {{PANEL_KEY_OII},
     {{"sigOffIpoShowTab(const QString&, const std::vector< ttservice::IDataPtr >&)", To::GroupSlot,
       "slotShowTabWithVPtr(const QString&, const std::vector< ttservice::IDataPtr >&)"}}},
    {{PANEL_KEY_BTDALLO},
     {{"sigBondExecutionShowTab(QString)", To::GroupSlot, "slotBondExecutionShowTab(QString)"},
      {"sigRefreshBondTenderWinBidAmount(QString)", To::GroupSlot,
       "slotRefreshBondTenderWinBidAmount(QString)"}}},
    {{PANEL_KEY_BTDEXEC},
     {{"sigBondAllocationShowTab(QString)", To::GroupSlot, "slotBondAllocationShowTab(QString)"},
      {"sigRefreshBondTenderReportData(QString)", To::GroupSlot,
       "slotRefreshBondTenderReportData(QString)"}}},
    // The T-board's second argument is dropped.
    {{PANEL_KEY_TBM}, {{"sigSelectStock(QString, int)", To::GroupSlot, "slotQuotesSelectStock(QString)"}}},
    {{PANEL_KEY_OPSP},
     {{"sigCloseOptionCombPosition(ttservice::CStkOptCombPositionDetailPtr)", To::GroupSlot,
       "slotCloseOptionCombPosition(ttservice::CStkOptCombPositionDetailPtr)"}}},
    {{PANEL_KEY_PFPST, PANEL_KEY_PFCURPST},
     {{"sigPfRevolvingPosition(TC::CPortfolioRevolvingParam, bool)", To::GroupSlot,
       "slotPfRevolvingPosition(TC::CPortfolioRevolvingParam, bool)"}}},
    {{PANEL_KEY_PFRESSTOCK},
     {{"sigPfRevolvingPositionParam(TC::CPortfolioRevolvingParam, bool)", To::GroupSlot,
       "slotPfRevolvingPosition(TC::CPortfolioRevolvingParam, bool)"}}},
};

// Qt's string-based connect reads the first character of a member name as its kind: 2 marks a
// signal. The SIGNAL macro does the same, but it works on source text and can't take a signature
// held in a variable.
QByteArray signalOf(const char* signature)
{
    return QByteArray("2") + signature;
}

// The counterpart of signalOf: 1 marks a slot, as the SLOT macro does.
QByteArray slotOf(const char* signature)
{
    return QByteArray("1") + signature;
}

// The string-form connection; a signature that does not match is a Qt warning.
void linkSignal(QObject* sender, const char* signal, QObject* receiver, const char* target, To to)
{
    // GroupSlot and Manager both end in a slot, so GroupSignal is the one case that needs the
    // signal code. With the wrong code Qt would look the name up among the wrong kind of member
    // and make no connection.
    const QByteArray member = to == To::GroupSignal ? signalOf(target) : slotOf(target);
    // The temporary from signalOf lives until the end of this statement, which is long enough for
    // connect. The connection isn't unique: linking the same panel twice would deliver each signal
    // twice.
    QObject::connect(sender, signalOf(signal).constData(), receiver, member.constData());
}

// Accepts null and answers false, so entries of the panel table can be passed without a check of
// their own.
bool isOrderEntry(const ITradeDockableWidget* panel)
{
    return panel && panel->id() == PANEL_KEY_OPT;
}

} // namespace

// --- Connections made at creation ---------------------------------------------------

void CPanelGroup::connectLinkage(ITradeDockableWidget* panel, const QString& key)
{
    // Fetched once for the whole table; it is the receiver of the rows marked To::Manager, while
    // the group itself receives the others.
    QObject* manager = CUiManager::instance();
    // The search goes on after a match, because the links of one key may be spread over several
    // rows. Stopping at the first would cost PANEL_KEY_CMD its command-group and task links.
    for (const KeyLinks& row : kKeyLinks) {
        bool matches = false;
        for (const char* k : row.keys)
            matches = matches || key == QLatin1String(k);
        // A key that stands in no row is normal: the panel gets no connection from the table.
        if (!matches)
            continue;
        // The panel is the sender in every row. Connections that run from the group to a panel
        // can't be written in the table and are made separately below.
        for (const Link& link : row.links)
            linkSignal(panel, link.signal, link.to == To::Manager ? manager : this, link.target, link.to);
    }
    // Depends on the trade type as well as the key, which a table row can't express. The signal
    // ends in slotFutureFilterChanged, which passes the filter on to the futures panels.
    if (key == PANEL_KEY_ACT && panel->tradeType() == ttservice::TRADER_TYPE_FUTURE)
        connect(panel, SIGNAL(sigFutureFilterChanged(int)), this, SLOT(slotFutureFilterChanged(int)));
    // The reverse direction: the group sends and the panel receives. The signal starts in a
    // stock-option order entry, is re-emitted by the group through the relay in
    // connectOrderEntryLinkage, and arrives here.
    if (key == PANEL_KEY_OPC)
        connect(this, SIGNAL(sigSelectSecuCode(QString)), panel, SLOT(slotSelectSecuCode(QString)));
}

// Wires one order entry to the group, the dock manager and the UI manager. Call it once per panel,
// since apart from the two dock connections nothing here guards against duplicates. The panel must
// not be null, as its trade type is read at once.
void CPanelGroup::connectOrderEntryLinkage(ITradeDockableWidget* panel)
{
    // Held as an int and compared with the enumerators below; it is the panel's own trade type,
    // not the group's m_tradeType.
    const int type = panel->tradeType();
    QObject* dock = GK::CDockWindowManager::instance();
    QObject* manager = CUiManager::instance();

    // By trade type.
    if (type == ttservice::TRADER_TYPE_STOCK || type == ttservice::TRADER_TYPE_FUTURE ||
        (type == ttservice::TRADER_TYPE_OUTER && dynamic_cast<COutterFutureOperationPanel*>(panel)))
        connect(panel, SIGNAL(sigUpdateUi()), this, SLOT(slogUpdateUi()));
    // Credit entries are the receiving end of a relay: the PANEL_KEY_ODMC panel emits
    // sigTransferPosition, the group re-emits it as sigUpdataTransferPosition, and the entry takes
    // it here.
    if (type == ttservice::TRADER_TYPE_CREDIT) {
        connect(this, SIGNAL(sigUpdataTransferPosition(ttservice::SmtTransferPositionPtr)), panel,
                SLOT(slotUpdataTransferPosition(ttservice::SmtTransferPositionPtr)));
        connect(panel, SIGNAL(sigShowTab(const QString&)), this, SLOT(slotShowTab(const QString&)));
        // Leads to slogUpdateUi, which refreshes the order entries of the group's current trade
        // type and not just the one that sent the signal.
        connect(panel, SIGNAL(sigUpdateUi()), this, SLOT(slogUpdateUi()));
    }
    if (type == ttservice::TRADER_TYPE_STOCK_OPTION)
        connect(panel, SIGNAL(sigShowTab(const QString&)), this, SLOT(slotShowTab(const QString&)));
    // The end of the second relay of this kind: sigOtcPositionDetail from the PANEL_KEY_NPN panel
    // comes out of the group as sigUpdataOtcPositionDetail.
    if (type == ttservice::TRADER_TYPE_OTC || type == ttservice::TRADER_TYPE_TOC)
        connect(this, SIGNAL(sigUpdataOtcPositionDetail(ttservice::COTCPositionDetailPtr)), panel,
                SLOT(slotUpdataOtcPositionDetail(ttservice::COTCPositionDetailPtr)));

    // The common list.
    connect(this, SIGNAL(sigBasketSettingChanged()), panel, SLOT(slotBasketSettingChanged()));
    // The three basket signals come from the PANEL_KEY_BSK panel, are re-emitted by the group and
    // so reach every order entry connected here, without the basket panel knowing any of them.
    connect(this, SIGNAL(sigBasketContentChanged()), panel, SLOT(slotBasketContentChanged()));
    connect(this, SIGNAL(sigFillComposeLastBasket(QString)), panel, SLOT(slotFillComposeLastBasket(QString)));
    // Signal to signal: the group passes the text on as its own signal and runs no code in
    // between.
    connect(panel, SIGNAL(sigBasketSettingChangedStr(QString)), this,
            SIGNAL(sigBasketSettingChangedStr(QString)));
    // The set travels by non-const reference, so this relies on a direct call, which Qt makes when
    // the panel and the group live in the same thread.
    connect(panel, SIGNAL(sigLinkagePosition(set<string>&)), this, SLOT(slotLinkagePosition(set<string>&)));
    // Once per group, with its first order entry: every further connection would call the
    // group again for the same notification.
    connect(dock, SIGNAL(sigDragPositionActive()), this, SLOT(slotDragPositionActive()),
            Qt::UniqueConnection);
    connect(dock, SIGNAL(sigChangeCustomID(int, QString)), this, SLOT(slotUpdateCustomID(int, QString)),
            Qt::UniqueConnection);
    // Emitted by slotServerTimeUpdate when the validity of the trading authorisation time changes,
    // not on each tick.
    connect(this, SIGNAL(sigTraderTradingAuthChanged()), panel, SLOT(slotTraderTradingAuthChanged()));
    // Goes straight to the UI manager and bypasses the group, as sigSingleCodeOption does further
    // down.
    connect(panel, SIGNAL(sigUpdateTradeUi()), manager, SLOT(slotUpdateTradeUi()));
    // Tested by class and not by trade type, so panels wired here that aren't a COperationPanel
    // are left out of the tool bar update.
    if (dynamic_cast<COperationPanel*>(panel))
        connect(this, SIGNAL(sigUpdateOpAccountToolBar()), panel, SLOT(slotUpdateOpAccountToolBar()));
    if (type == ttservice::TRADER_TYPE_HGT || type == ttservice::TRADER_TYPE_SGT)
        connect(this, SIGNAL(sigUpdateAccountAvailable()), panel, SLOT(slotUpdateAccountAvailable()));
    // Both option types pass their account check on through the group; the instrument relay that
    // follows is for stock options alone.
    if (type == ttservice::TRADER_TYPE_STOCK_OPTION || type == ttservice::TRADER_TYPE_FUTURE_OPTION)
        connect(panel, SIGNAL(sigAccountCheck(QSet<QString>, bool)), this,
                SIGNAL(sigAccountCheck(QSet<QString>, bool)));
    if (type == ttservice::TRADER_TYPE_STOCK_OPTION)
        connect(panel, SIGNAL(sigSelectSecuCode(QString)), this, SIGNAL(sigSelectSecuCode(QString)));
    connect(panel, SIGNAL(sigSingleCodeOption(int, int, QString)), manager,
            SLOT(slotSingleCodeOption(int, int, QString)));
    // Ends in slotActiveWidget, which activates the panel named by the first argument and may read
    // a basket name from the second.
    connect(panel, SIGNAL(sigActiveWidget(const QString&, const QVariant&)), this,
            SLOT(slotActiveWidget(const QString&, const QVariant&)));
}

// The three signals differ in how much the panel supplies: a page, a page with a parameter, or a
// page with a sub-page and a parameter. Each has its own slot, which fills in the rest.
void CPanelGroup::connectSettingPages(ITradeDockableWidget* panel)
{
    connect(panel, SIGNAL(sig_showSettingPage(int)), this, SLOT(slotShowSettingPage(int)));
    connect(panel, SIGNAL(sig_showSettingPageWithParam(int, QString)), this,
            SLOT(slotShowSettingPageWithParam(int, QString)));
    connect(panel, SIGNAL(sig_showSettingPageWithSubPage(int, int, QString)), this,
            SLOT(slotShowSettingPageWithSubPage(int, int, QString)));
}

// --- Linkage slots ----------------------------------------------------------------------

void CPanelGroup::slotLinkageFilter(const QString& filter, const list<ttservice::CAccountInfoPtr>& accounts)
{
    // Without a main window the filter is dropped, not kept for later.
    if (!mainWindow())
        return;
    // Hidden panels keep their old filter.
    auto visible = [this](const char* key) {
        // isVisible() is asked in addition to the lookup, so a panel that the lookup returns but
        // that isn't on screen is skipped. A null result passes through dynamic_cast as null, so
        // missing, hidden and foreign panels all end in the same failed `if` below.
        ITradeDockableWidget* panel = getFirstVisibleWidget(key);
        return panel && panel->isVisible() ? panel : nullptr;
    };
    if (auto* orders = dynamic_cast<COrdersPanel*>(visible(PANEL_KEY_ODR)))
        orders->setFilter(filter, accounts);
    if (auto* deals = dynamic_cast<CDealDetailPanel*>(visible(PANEL_KEY_DAL)))
        deals->setFilter(filter, accounts);
    if (auto* positions = dynamic_cast<CPositionsPanel*>(visible(PANEL_KEY_PST)))
        positions->setFilter(filter, accounts);
    if (auto* commands = dynamic_cast<CNewCommandsPanel*>(visible(PANEL_KEY_CMD)))
        commands->setFilter(filter, accounts);
}

// Unlike slotLinkageFilter, this reaches hidden panels too, and every panel under each of the
// three keys. It works on the futures entries of the table whatever trade type the group shows
// now.
void CPanelGroup::slotFutureFilterChanged(int filter)
{
    const auto value = EFutureFilter(filter);
    // value() gives an empty result for a trade type that isn't in the table and adds no entry, so
    // the loops below simply do nothing.
    const auto future = widgets.value(ttservice::TRADER_TYPE_FUTURE);
    for (ITradeDockableWidget* panel : future.value(PANEL_KEY_ODR))
        if (auto* orders = dynamic_cast<COrdersPanel*>(panel))
            orders->setFutureFilter(value);
    for (ITradeDockableWidget* panel : future.value(PANEL_KEY_DAL))
        if (auto* deals = dynamic_cast<CDealDetailPanel*>(panel))
            deals->setFutureFilter(value);
    for (ITradeDockableWidget* panel : future.value(PANEL_KEY_PST))
        if (auto* positions = dynamic_cast<CPositionsPanel*>(panel))
            positions->setFutureFilter(value);
}

// The time argument is ignored; the signal is just the occasion to ask the user configuration
// again. Only a change is passed on: answers of true, true, false after a stored true give one
// signal, at the third call.
void CPanelGroup::slotServerTimeUpdate(int)
{
    const bool valid = getUserConfig()->checkTradingAuthTimeValid();
    if (valid == tradingAuthValid)
        return;
    // Stored before the signal goes out, so that a receiver which leads back here finds the new
    // value and the signal isn't emitted again.
    tradingAuthValid = valid;
    Q_EMIT sigTraderTradingAuthChanged();
}

void CPanelGroup::slotRunningOrders(ttservice::EVroTraderType tradeType, int count)
{
    // Other groups, and counts for a trade type other than the current one, are ignored. The
    // outgoing signal carries the count alone, so its receivers couldn't tell the types apart
    // themselves.
    if (m_groupId == GK::ID_PANEL_GROUP_MAIN && tradeType == m_tradeType)
        Q_EMIT sigRunningOrders(count);
}

void CPanelGroup::slogUpdateUi()
{
    // A panel both in the table and docked is updated twice, as callers expect.
    for (const auto& list : widgets.value(m_tradeType))
        for (ITradeDockableWidget* panel : list)
            if (auto* entry = isOrderEntry(panel) ? dynamic_cast<COperationPanel*>(panel) : nullptr)
                entry->updateOpWidgetUi();
    // Walks a copy, so windows may be added to or removed from m_windows during the loop without
    // upsetting the iteration. The copy holds plain pointers and doesn't keep a window alive.
    for (GK::IDockWindow* window : QSet<GK::IDockWindow*>(m_windows)) {
        if (!window || !window->dockPanel())
            continue;
        // Docked panels come as the dock library's base type, which isOrderEntry doesn't take; the
        // same test for null and id is therefore written out here.
        for (GK::IDockableWidget* docked : window->dockPanel()->getDockableWidgets())
            if (auto* entry = docked && docked->id() == PANEL_KEY_OPT ? dynamic_cast<COperationPanel*>(docked)
                                                                      : nullptr)
                entry->updateOpWidgetUi();
    }
}

void CPanelGroup::slotloadAccountGroupSettings()
{
    // Goes through all trade types in the table and not just the current one, with at most one
    // commands panel refreshed for each.
    for (EVroTraderType type : widgets.keys())
        if (auto* commands = firstPanel<CNewCommandsPanel>(type, PANEL_KEY_CMD))
            commands->loadAccountGroupSettings();
}

void CPanelGroup::slotLinkagePosition(set<string>& accountKeys)
{
    // The keys go to a single positions panel, the first visible one. If there is none, the
    // selection is dropped.
    if (auto* positions = dynamic_cast<CPositionsPanel*>(getFirstVisibleWidget(PANEL_KEY_PST)))
        positions->setDataFilterAccKeys(accountKeys);
}

void CPanelGroup::slotLinkageTask(set<int>& commandIds)
{
    // Two keys can hold a task panel. PANEL_KEY_NTSK has precedence; PANEL_KEY_NBKT is tried when
    // the first lookup gives nothing or a panel of another class.
    auto* tasks = dynamic_cast<CTaskPanelNew*>(getFirstVisibleWidget(PANEL_KEY_NTSK));
    if (!tasks)
        tasks = dynamic_cast<CTaskPanelNew*>(getFirstVisibleWidget(PANEL_KEY_NBKT));
    if (tasks)
        tasks->setLinkageCommands(commandIds);
}

void CPanelGroup::expandOrFoldAll(bool expand)
{
    // Looks under PANEL_KEY_NBKT alone, without the two-key search of slotLinkageTask.
    if (auto* tasks = dynamic_cast<CTaskPanelNew*>(getFirstVisibleWidget(PANEL_KEY_NBKT)))
        tasks->expandOrFoldAll(expand);
}

void CPanelGroup::slotActiveWidget(const QString& key, const QVariant& param)
{
    // The panel is activated whatever its class; the parameter matters just when it turns out to
    // be a baskets panel. If the parameter isn't a map or has no basket name, the panel is given
    // an empty string.
    if (auto* baskets = dynamic_cast<CBasketsPanel*>(activateWidget(key, true, false)))
        baskets->setCurrentBasket(param.toMap().value(QStringLiteral("basketname")).toString());
}

void CPanelGroup::basketSettingChanged(QString text)
{
    if (auto* baskets = dynamic_cast<CBasketsPanel*>(getFirstVisibleWidget(PANEL_KEY_BSK)))
        baskets->updateBasketSettingChange(text);
}

void CPanelGroup::slotRefreshCommandPanel(QString code)
{
    // Asks by key and by the group's current trade type, so commands panels of other trade types
    // aren't refreshed.
    if (auto* commands = dynamic_cast<CNewCommandsPanel*>(getWidget(PANEL_KEY_CMD, m_tradeType)))
        commands->refreshCommandPanel(code);
}

void CPanelGroup::slotDragPositionActive()
{
    // Reached both from the quotes panel and from the dock manager. The callback uses the panel
    // without a null test, so it relies on forEachPanel to hand out real panels.
    forEachPanel([](ITradeDockableWidget* panel) {
        if (panel->id() == PANEL_KEY_OPT || panel->id() == PANEL_KEY_QTE)
            panel->update();
    });
}

void CPanelGroup::slotUpdateCustomID(int tradeType, QString key)
{
    // find() and not operator[], which would add an empty entry to the table for an unknown trade
    // type. A number or key that isn't in the table ends the call quietly.
    auto byType = widgets.find(EVroTraderType(tradeType));
    if (byType == widgets.end())
        return;
    auto list = byType->find(key);
    if (list == byType->end())
        return;
    for (ITradeDockableWidget* panel : *list)
        if (panel)
            panel->update();
}

// The settings dialog is the main window's; the parameter is the text the page reads.
void CPanelGroup::slotShowSettingPage(int page)
{
    // The page gets the current trade type as a decimal number in text form.
    CSettingDialogNew::showSettingPage(page, QString::number(int(m_tradeType)));
}

void CPanelGroup::slotShowSettingPageWithParam(int page, QString param)
{
    // The parameter is passed on as it is, even when empty; the sub-page variant below replaces an
    // empty one.
    CSettingDialogNew::showSettingPage(page, param);
}

void CPanelGroup::slotShowSettingPageWithSubPage(int page, int subPage, QString param)
{
    // An empty parameter stands for the current trade type, as in slotShowSettingPage; a non-empty
    // text is passed on unchanged.
    CSettingDialogNew::showSettingPage(page, subPage,
                                       param.isEmpty() ? QString::number(int(m_tradeType)) : param);
}

} // namespace TC
