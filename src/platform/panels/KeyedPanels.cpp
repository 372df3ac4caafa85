/*
 * Implements the terminal's table panels, each tied to a panel entry that is looked up by key.
 * Many constructors only pass the entry, an id and a trade type to the common table base; the
 * others add row handlers, actions, widgets or rows. Overrides of sourceRecords supply or extend
 * the records, acceptRecord decides which are shown, and onRebuilt works on the resulting rows.
 * Setters therefore store their state first and call refresh afterwards. What the user chooses
 * leaves as signals, with values that the helpers at the top build from the record of the row.
 */
#include "platform/panels/KeyedPanels.h"

#include "platform/data/SettingPages.h"
#include "platform/data/SharedConstants.h"
#include "platform/dock/Dock.h"
#include "platform/services/AssistCenter.h"
#include "platform/services/ProxyClient.h"
#include "platform/services/SampleRecords.h"
#include "platform/services/TradeClient.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/Log.h"
#include "platform/widgets/EventWidget.h"
#include "platform/widgets/SeriesChart.h"
#include "platform/widgets/UiResource.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace TC {

namespace {

// Passed to the base by panels whose constructor takes no trade type and that belong to no single
// one.
constexpr int kNoTradeType = ttservice::TRADER_TYPE_NONE;

const QString kAccount = QStringLiteral("account");
// Calls of selectRowWhere spell this key out as a literal, so a change here has to be made there
// as well.
const QString kCode = QStringLiteral("证券代码");
const QString kOptionalMark = QStringLiteral("★");

// Marks the rows whose code is among the optional codes.
QList<QVariantMap> markOptional(QList<QVariantMap> records, const QSet<QString>& codes)
{
    // The list is taken by value, so the marks stay out of the caller's records. Leaving early
    // also avoids the loop, whose non-const iteration would detach the shared list and copy it for
    // nothing.
    if (codes.isEmpty())
        return records;
    for (QVariantMap& record : records)
        if (codes.contains(record.value(kCode).toString()))
            record.insert(QStringLiteral("自选"), kOptionalMark);
    return records;
}

void applyCodeOp(QSet<QString>& codes, int op, const QSet<QString>& given)
{
    // A clear empties the whole set whatever codes are given, and an unknown operation leaves it
    // as it is. A caller that wants a clear to remove only the given codes must handle that case
    // itself, as CInstrumentsPanel does.
    switch (op) {
    case CODE_SET_ADD:
        codes.unite(given);
        break;
    case CODE_SET_REMOVE:
        codes.subtract(given);
        break;
    case CODE_SET_CLEAR:
        codes.clear();
        break;
    default:
        break;
    }
}

ttservice::IDataPtr dataOf(const QVariantMap& record)
{
    auto data = boost::make_shared<ttservice::IData>("COffIpoInfo");
    data->key = record.value(QStringLiteral("key")).toString().toStdString();
    // The complete record travels along, because COffIpoRunPanel::initCmds makes its rows from
    // these fields and not from the key.
    data->fields = record;
    return data;
}

TC::CPositionParam positionOf(const QVariantMap& record, const ttservice::CAccountInfoPtr& account)
{
    TC::CPositionParam position;
    position.account = account;
    position.code = record.value(kCode).toString();
    position.name = record.value(QStringLiteral("证券名称")).toString();
    // The held quantity stands in only when the record has no available quantity at all; an
    // available quantity of 0 is used as it is, so nothing beyond it is offered.
    QString volume =
        record.value(QStringLiteral("可用数量"), record.value(QStringLiteral("持仓数量"))).toString();
    position.volume = volume.remove(QLatin1Char(',')).toDouble();
    position.fields = record;
    return position;
}

// A position record of one account, as the transfer, option-combination and OTC
// panels hand it on: the account and the volume that may be moved.
template <typename Detail> boost::shared_ptr<Detail> positionDetailOf(const QVariantMap& record)
{
    auto detail = boost::make_shared<Detail>();
    detail->accountKey = record.value(kAccount).toString().toStdString();
    // Going through positionOf makes the choice of quantity and the removal of commas the same for
    // all detail types. The account can stay null here because only the volume is taken from the
    // result.
    detail->volume = positionOf(record, {}).volume;
    return detail;
}

TC::CPortfolioRevolvingParam revolvingOf(const QVariantMap& record)
{
    // Keys that the record lacks leave empty strings in the parameter, so a receiver has to expect
    // an empty code or market.
    TC::CPortfolioRevolvingParam param;
    param.code = record.value(kCode).toString().toStdString();
    param.market = record.value(QStringLiteral("市场后缀")).toString().toStdString();
    return param;
}

// The shell's event by which a panel of orders, deals or positions reports that it is offline.
constexpr int kPanelOfflineCheckEvent = 131;

} // namespace

// --- Accounts, orders, deals, positions ------------------------------------------------

CAccountsPanelNew::CAccountsPanelNew(int id, int tradeType, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_ACT), id, tradeType, parent)
{
    registerPanelMetaTypes();
    connect(this, &CTablePanel::sigRowActivated, this, &CAccountsPanelNew::onRowActivated);
    // The accounts of this panel's market are grouped on that market's page.
    setSettingsAction(
        {QStringLiteral("账户分组设置…"),
         [this] {
             // The trade type is read when the action runs. A type without an account group market
             // opens the page for stock account groups.
             const CAccountGroupMarket* market = accountGroupMarketOfTradeType(this->tradeType());
             const int page = market ? market->page : int(ID_SETTING_NAVI_STOCK_ACCGROUPCFG);
             Q_EMIT sig_showSettingPageWithParam(ID_SETTING_NAVI_ACCOUNTGROUP, QString::number(page));
         },
         nullptr});
}

QList<QVariantMap> CAccountsPanelNew::sourceRecords() const
{
    // The accounts panel shows the accounts it was handed.
    QList<QVariantMap> records;
    for (const ttservice::CAccountInfo& account : accounts()) {
        QVariantMap record = account.fields;
        // The account key is written in every case, even over a field of that name, because
        // onRowActivated uses it to find the account again.
        record.insert(kAccount, QString::fromStdString(account.getKey()));
        // The account's own fields take precedence: the caption and the name are filled in only
        // where its fields don't have them.
        if (!record.contains(QStringLiteral("账户")))
            record.insert(QStringLiteral("账户"), QString::fromStdString(account.getKey()));
        if (!record.contains(QStringLiteral("名称")))
            record.insert(QStringLiteral("名称"), account.name);
        records << record;
    }
    return records;
}

void CAccountsPanelNew::setFutureFilter(TC::EFutureFilter filter)
{
    // Setting the current filter again is silent, so a receiver that answers the signal by handing
    // the same value back does not start an endless exchange.
    if (m_futureFilter == filter)
        return;
    m_futureFilter = filter;
    const QString text = futureFilterText(filter);
    // This panel only shows the filter and announces it; its account rows are not narrowed by it.
    // CTradeRecordsPanel applies such a filter to records.
    setNote(text.isEmpty() ? QString() : QStringLiteral("期货筛选：%1").arg(text));
    Q_EMIT sigFutureFilterChanged(int(filter));
}

void CAccountsPanelNew::onRowActivated(int row)
{
    const QVariantMap record = rowRecord(row);
    const std::string key = record.value(kAccount).toString().toStdString();
    list<ttservice::CAccountInfoPtr> chosen;
    // If the key leads to no account the list stays empty, but the signal still goes out with the
    // key. Receivers must cope with an empty list.
    if (ttservice::CAccountInfoPtr account = accountInfo(key))
        chosen.push_back(account);
    Q_EMIT sigLinkageFilter(QString::fromStdString(key), chosen);
}

CTradeRecordsPanel::CTradeRecordsPanel(const char* key, int id, int tradeType, QWidget* parent)
    : CTablePanel(panelEntry(key), id, tradeType, parent)
{
    // Orders, deals and positions on screen stop being current when the trading proxy's login
    // fails: the panel says so to the window that shows it, which tells the user.
    connect(getProxyClient(), &CProxyClient::sig_loginStatus, this, [this](EProxyConnectionStatus status) {
        // A panel that is not on screen stays silent, so one failed login is reported only by the
        // panels the user can see.
        if (isProxyLoginFail(status) && isVisible())
            GK::CEventDeliverer::deliverEvent(this, kPanelOfflineCheckEvent, 0, 0, panelKey());
    });
    registerPanelMetaTypes();
}

void CTradeRecordsPanel::setFilter(QString filter, list<ttservice::CAccountInfoPtr> accounts)
{
    m_filterText = filter;
    // Null entries are skipped and an account listed twice counts once. The filter text is only
    // stored; the rows are narrowed by the account keys.
    std::set<std::string> keys;
    for (const ttservice::CAccountInfoPtr& account : accounts)
        if (account)
            keys.insert(account->getKey());
    setDataFilterAccKeys(keys);
}

void CTradeRecordsPanel::setFutureFilter(TC::EFutureFilter filter)
{
    m_futureFilter = filter;
    refresh();
}

bool CTradeRecordsPanel::acceptRecord(const QVariantMap& record) const
{
    // The hedge filter concerns futures alone: with a filter set, records of other trade types
    // still pass, so a mixed table keeps them.
    if (m_futureFilter == FUTURE_FILTER_ALL)
        return true;
    if (tradeTypeFromValue(record.value(QStringLiteral("tradeType"))) != ttservice::TRADER_TYPE_FUTURE)
        return true;
    // A futures record without a hedge flag is a speculation, the exchanges' default.
    const QString flag = record.value(QStringLiteral("投保"), QStringLiteral("投机")).toString();
    // The flag is compared as text, so the names used in the records and those of futureFilterText
    // must be identical.
    return flag == futureFilterText(m_futureFilter);
}

CDealDetailPanel::CDealDetailPanel(int id, int tradeType, QWidget* parent)
    : CTradeRecordsPanel(PANEL_KEY_DAL, id, tradeType, parent)
{}

COrdersPanel::COrdersPanel(int id, int tradeType, QWidget* parent)
    : CTradeRecordsPanel(PANEL_KEY_ODR, id, tradeType, parent)
{}

void COrdersPanel::showRunning()
{
    // acceptRecord reads the flag, so it has to be set before the refresh that filters the rows
    // again.
    m_runningOnly = true;
    setNote(QStringLiteral("仅显示未完成委托"));
    refresh();
}

bool COrdersPanel::acceptRecord(const QVariantMap& record) const
{
    // A record without a running mark counts as completed. The running test comes on top of the
    // futures filter, so a row must pass both.
    if (m_runningOnly && !record.value(QStringLiteral("running")).toBool())
        return false;
    return CTradeRecordsPanel::acceptRecord(record);
}

// The count is of the uncompleted orders the terminal holds, those the cancel shortcuts act on, not
// of the rows this panel happens to show: a view with other accounts or a filter must not make the
// status bar say otherwise.
void COrdersPanel::onRebuilt()
{
    std::list<ttservice::COrderDetailPtr> uncompleted;
    CAssistCenter::instance()->getUnCompleteOrder(uncompleted);
    const int running = int(uncompleted.size());
    // Rebuilds are frequent and the count seldom changes, so equal counts are not announced again.
    // showEvent treats a negative stored count as none taken yet.
    if (running == m_lastRunning)
        return;
    m_lastRunning = running;
    Q_EMIT sigRunningOrders(ttservice::EVroTraderType(tradeType()), running);
}

void COrdersPanel::showEvent(QShowEvent* event)
{
    CTradeRecordsPanel::showEvent(event);
    // The count of the first rows went out before anything listened (the panel is connected after
    // it is made): a panel coming on screen says it again.
    if (m_lastRunning >= 0)
        Q_EMIT sigRunningOrders(ttservice::EVroTraderType(tradeType()), m_lastRunning);
}

CPositionsPanel::CPositionsPanel(int id, int tradeType, QWidget* parent)
    : CTradeRecordsPanel(PANEL_KEY_PST, id, tradeType, parent)
{
    // A double click asks the order entry to close the position.
    connect(this, &CTablePanel::sigRowActivated, this,
            [this](int row) { Q_EMIT sigClosePosition(positionAt(row), false, false); });
    auto chosen = [this] { return hasSelection(); };
    // The single close takes the current row, while the two batch actions take all selected rows.
    // The basket action also needs the compose trade type, which its condition reads each time it
    // is asked.
    addActions({
        {QStringLiteral("平仓"), [this] { Q_EMIT sigClosePosition(positionAt(currentRow()), false, false); },
         chosen},
        {QStringLiteral("批量平仓"), [this] { Q_EMIT sigClosePositions(selectedPositions(), false, false); },
         chosen},
        {QStringLiteral("篮子批量平仓"),
         [this] { Q_EMIT sigBatchPositions(selectedPositions(), TEMP_BATCH_ORDER_CLOSE); },
         [this] { return hasSelection() && this->tradeType() == ttservice::TRADER_TYPE_COMPOSE; }},
    });
}

TC::CPositionParam CPositionsPanel::positionAt(int row) const
{
    const QVariantMap record = rowRecord(row);
    // The account is looked up from the key in the record at the time of the call. The lookup can
    // yield null, so receivers of the position must be ready for one without an account.
    return positionOf(record, accountInfo(record.value(kAccount).toString().toStdString()));
}

QVector<TC::CPositionParam> CPositionsPanel::selectedPositions() const
{
    QVector<TC::CPositionParam> positions;
    for (int row : selectedRows())
        positions << positionAt(row);
    return positions;
}

// --- Quotes, instruments, messages -------------------------------------------------------

CQuotesPanel::CQuotesPanel(int id, int tradeType, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_QTE), id, tradeType, parent)
{
    connect(this, &CTablePanel::sigRowActivated, this,
            [this](int row) { Q_EMIT sigSelectStock(rowRecord(row).value(kCode).toString()); });
}

void CQuotesPanel::updateSingleCode(int, int op, QString code)
{
    // The one code is wrapped in a set to share the common operation. On a clear the code does not
    // matter: all marks go.
    applyCodeOp(m_optional, op, {code});
    refresh();
}

void CQuotesPanel::updateHedgeExpr(int, int op, QString expr)
{
    // Adding an expression that is already listed falls through the other branches without effect,
    // so two adds of the same text give one row. A list is used, not a set, to keep the order of
    // arrival.
    if (op == CODE_SET_ADD && !m_hedgeExprs.contains(expr))
        m_hedgeExprs << expr;
    else if (op == CODE_SET_REMOVE)
        m_hedgeExprs.removeAll(expr);
    else if (op == CODE_SET_CLEAR)
        m_hedgeExprs.clear();
    refresh();
}

QList<QVariantMap> CQuotesPanel::sourceRecords() const
{
    // The stars are set before the hedge expressions are appended, so an expression row carries no
    // star even if its text is among the optional codes.
    QList<QVariantMap> records = markOptional(CTablePanel::sourceRecords(), m_optional);
    // A hedge expression has no quote of its own here: it shows as a row without figures.
    for (const QString& expr : m_hedgeExprs)
        records << QVariantMap{{kCode, expr}, {QStringLiteral("证券名称"), QStringLiteral("对冲组合")}};
    return records;
}

bool CQuotesPanel::isCanTrade(ttservice::EVroTraderType type)
{
    // Written as a list of exclusions: a trade type not named here, including one added later,
    // counts as tradable.
    return type != ttservice::TRADER_TYPE_RISK_CONTROL && type != ttservice::TRADER_TYPE_PB_FULL &&
           type != ttservice::TRADER_TYPE_NONE;
}

CInstrumentsPanel::CInstrumentsPanel(int id, int tradeType, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_ITM), id, tradeType, parent)
{
    // Two signals leave for one double click, the stock choice first and the command panel's
    // refresh second. Both carry the same code, read once from the row.
    connect(this, &CTablePanel::sigRowActivated, this, [this](int row) {
        const QString code = rowRecord(row).value(kCode).toString();
        Q_EMIT sigSelectStock(code);
        Q_EMIT sigRefreshCommandPanel(code);
    });
    // The connection is made for each instruments panel whatever its trade type; onBondTenderState
    // then sorts out the panels it does not concern.
    connect(CTradeClient::instance(), &CTradeClient::sigBondTenderState, this,
            &CInstrumentsPanel::onBondTenderState);
}

void CInstrumentsPanel::onBondTenderState(const QString& code, const QString& state, const QString& amount)
{
    // Without this test the instruments panels of other markets would pass on the same state too,
    // and receivers would see it several times.
    if (tradeType() != ttservice::TRADER_TYPE_BTD)
        return;
    // The trading service's states of a tendered bond, each with the signal that hands it on.
    struct CTenderState
    {
        const char* state;
        void (CInstrumentsPanel::*signal)(QString);
    };
    // Pairing each state with a pointer to a signal keeps the dispatch in one loop. A new state
    // needs a line here, or it ends in the error below with no signal sent.
    static const CTenderState kStates[] = {
        {"AllocationDealFinished", &CInstrumentsPanel::sigBondAllocationDealFinishedTenderBond},
        {"AllocationSettleFinished", &CInstrumentsPanel::sigBondAllocationSettleFinishedTenderBond},
        {"AllocationLocked", &CInstrumentsPanel::sigBondAllocationLockedTenderBond},
        {"AllocationApproving", &CInstrumentsPanel::sigBondAllocationApprovingTenderBond},
        {"AllocationRunning", &CInstrumentsPanel::sigBondAllocationRunningTenderBond},
        {"AllocationStopped", &CInstrumentsPanel::sigBondAllocationStoppedTenderBond},
        {"ExecutionLocked", &CInstrumentsPanel::sigBondExecutionLockedTenderBond},
        {"ExecutionDealFinished", &CInstrumentsPanel::sigBondExecutionDealFinishedTenderBond},
        {"ExecutionApproving", &CInstrumentsPanel::sigBondExecutionApprovingTenderBond},
        {"ExecutionRunning", &CInstrumentsPanel::sigBondExecutionRunningTenderBond},
        {"ExecutionStopped", &CInstrumentsPanel::sigBondExecutionStoppedTenderBond},
        {"ExecutionSettleFinished", &CInstrumentsPanel::sigBondExecutionSettleFinishedTenderBond},
    };
    for (const CTenderState& entry : kStates)
        if (state == QLatin1String(entry.state)) {
            // The signal has one text argument, so the amount is joined to the code by a bar: code
            // "X1" with amount "500" gives "X1|500", and without an amount just "X1". States are
            // compared exactly, upper and lower case included.
            Q_EMIT(this->*entry.signal)(amount.isEmpty() ? code : code + QLatin1Char('|') + amount);
            return;
        }
    TLOG_ERROR("Bond tender state %1% of %2% is none that the instruments panel knows.", state, code);
}

void CInstrumentsPanel::updateOptionalStatus(int, int op, const QSet<QString>& codes)
{
    // A clear names the codes that were chosen; only those leave.
    if (op == CODE_SET_CLEAR)
        m_optional.subtract(codes);
    else
        applyCodeOp(m_optional, op, codes);
    refresh();
}

void CInstrumentsPanel::refreshBondTenderWinBidAmount(const QString& code, double amount)
{
    // Indexing creates the entry for a code that is new. The figure is kept apart from the rows,
    // so it survives a refresh and shows as soon as a row with that code is there.
    m_tender[code].insert(QStringLiteral("中标金额"), amount);
    refresh();
}

void CInstrumentsPanel::refreshBondTenderReportData(const QString& code, double amount, double rate)
{
    // Both figures are stored before the one refresh, so the table does not show a new amount
    // beside an old rate. The amount shares its key with refreshBondTenderWinBidAmount, and the
    // later call wins.
    m_tender[code].insert(QStringLiteral("中标金额"), amount);
    m_tender[code].insert(QStringLiteral("申报利率"), rate);
    refresh();
}

QList<QVariantMap> CInstrumentsPanel::sourceRecords() const
{
    QList<QVariantMap> records = markOptional(CTablePanel::sourceRecords(), m_optional);
    for (QVariantMap& record : records) {
        // A code without figures yields an empty map, and its record stays as it is.
        const QVariantMap figures = m_tender.value(record.value(kCode).toString());
        // Inserting replaces a value of the same name, so tender figures override what the base
        // record says.
        for (auto it = figures.begin(); it != figures.end(); ++it)
            record.insert(it.key(), it.value());
    }
    return records;
}

CMessagePanel::CMessagePanel(int id, int tradeType, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_MSG), id, tradeType, parent)
{
    // Virtual calls made while the base is being constructed don't reach this class's overrides.
    // Refreshing in this constructor's body makes the category, level and colour handling below
    // apply to the first rows.
    refresh();
}

QList<QVariantMap> CMessagePanel::sourceRecords() const
{
    static const char* const kLevels[] = {"紧急", "重要", "普通"};
    QList<QVariantMap> records = CTablePanel::sourceRecords();
    for (QVariantMap& record : records) {
        const int category = record.value(QStringLiteral("category")).toInt();
        // A record without a level counts as 2, which is 普通. onRebuilt and acceptRecord use the
        // same default, and the three must stay alike, or a row would be named by one level and
        // filtered by another.
        const int level = record.value(QStringLiteral("level"), 2).toInt();
        // The range test guards the index into the table of names. A category outside it leaves
        // the record without a category caption instead of reading past the end; the level test
        // below does the same.
        if (category >= 0 && category < MESSAGE_CATEGORY_COUNT)
            record.insert(QStringLiteral("类别"), QString::fromStdString(g_messageCategoryNames[category]));
        if (level >= 0 && level < 3)
            record.insert(QStringLiteral("级别"), QString::fromUtf8(kLevels[level]));
    }
    return records;
}

void CMessagePanel::onRebuilt()
{
    // Level 0 is the urgent one. The colouring works on the rows of the table, after filtering, so
    // the row numbers are those of the view and not of the source records.
    const QColor urgent = GK::CUiResource::instance()->getColor("clr_global_red");
    for (int row = 0; row < rowCount(); ++row)
        if (rowRecord(row).value(QStringLiteral("level"), 2).toInt() == 0)
            emphasiseRow(row, urgent);
}

bool CMessagePanel::acceptRecord(const QVariantMap& record) const
{
    // A negative m_level means that no level filter is set and everything passes.
    return m_level < 0 || record.value(QStringLiteral("level"), 2).toInt() == m_level;
}

void CMessagePanel::showMessage(boost::shared_ptr<ttservice::CMessage> message)
{
    if (!message)
        return;
    // The level filter is lifted first, since it might hide the very row that is to be selected.
    // Its note goes with it, and the refresh brings the rows back before the search.
    if (m_level >= 0) {
        m_level = -1;
        setNote(QString());
        refresh();
    }
    // A message that has no row in the table is still shown to the user, with its title and
    // content in the note.
    if (!selectRowWhere("messageId", message->messageId))
        setNote(QStringLiteral("%1：%2").arg(message->title, message->content));
}

void CMessagePanel::showLevelMessages(int level)
{
    static const char* const kLevels[] = {"紧急", "重要", "普通"};
    // A level outside 0 to 2 becomes -1, which shows all messages: 1 gives the note for 重要, while
    // 3 removes the filter. This also keeps the index into kLevels below within bounds.
    m_level = level >= 0 && level < 3 ? level : -1;
    setNote(m_level < 0 ? QString()
                        : QStringLiteral("仅显示%1消息").arg(QString::fromUtf8(kLevels[m_level])));
    refresh();
}

void CMessagePanel::showEvent(QShowEvent* event)
{
    CTablePanel::showEvent(event);
    // Active here means on screen: it follows the show and hide events, not the keyboard focus.
    // The base handles the event first, so receivers find the panel already updated.
    Q_EMIT sig_activeChanged(true);
}

void CMessagePanel::hideEvent(QHideEvent* event)
{
    CTablePanel::hideEvent(event);
    Q_EMIT sig_activeChanged(false);
}

// --- Commands and tasks -------------------------------------------------------------------

CCommandsPanelBase::CCommandsPanelBase(const char* key, int id, int tradeType, QWidget* parent)
    : CTablePanel(panelEntry(key), id, tradeType, parent),
      m_accept(new QCheckBox(QStringLiteral("自动接收"), this)),
      m_cancel(new QCheckBox(QStringLiteral("自动撤销"), this)),
      m_dispatch(new QCheckBox(QStringLiteral("自动分派"), this))
{
    registerPanelMetaTypes();
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(6, 2, 6, 2);
    bar->addWidget(m_accept);
    bar->addWidget(m_cancel);
    bar->addWidget(m_dispatch);
    bar->addStretch(1);
    // Index 0 puts the three switches above the table that the base has already laid out, and the
    // box layout takes ownership of the bar.
    boxLayout()->insertLayout(0, bar);
    // Only the user's toggles are announced: a switch set from outside came from the announcement.
    connect(m_accept, &QCheckBox::clicked, this, &CCommandsPanelBase::sigAutoAcceptChanged);
    connect(m_cancel, &QCheckBox::clicked, this, &CCommandsPanelBase::sigAutoCancelChanged);
    connect(m_dispatch, &QCheckBox::clicked, this, &CCommandsPanelBase::sigAutoDispatchChanged);
    connect(this, &CTablePanel::sigRowActivated, this, &CCommandsPanelBase::onRowActivated);
    // Choosing a command marks its tasks.
    connect(this, &CTablePanel::sigRowClicked, this, [this](int row) {
        const QVariantMap record = rowRecord(row);
        // An empty record has no command. Without this return its missing id would read as 0 and
        // the signal would link tasks to command 0.
        if (record.isEmpty())
            return;
        set<int> ids{record.value(QStringLiteral("commandId")).toInt()};
        Q_EMIT sigLinkageTask(ids);
    });
    auto chosen = [this] { return hasSelection(); };
    // Basket and ETF commands take patches: what is left of them ordered again.
    auto patchable = [this] {
        const int type = this->tradeType();
        return hasSelection() &&
               (type == ttservice::TRADER_TYPE_COMPOSE || type == ttservice::TRADER_TYPE_ETF);
    };
    // Ending and resuming share one signal, told apart by the flag: true ends the command, false
    // resumes it. The key is read when the action runs, so it belongs to the row that is current
    // then.
    addActions({
        {QStringLiteral("结束执行"), [this] { Q_EMIT sigCmdFinished(chosenCommandKey(), true); }, chosen},
        {QStringLiteral("恢复执行"), [this] { Q_EMIT sigCmdFinished(chosenCommandKey(), false); }, chosen},
        {QStringLiteral("补单"),
         [this] { Q_EMIT sigPatchCommand(QString::fromStdString(chosenCommandKey())); }, patchable},
        {QStringLiteral("组合补单"),
         [this] { Q_EMIT sigPatchCommandForCompose(QString::fromStdString(chosenCommandKey())); }, patchable},
    });
}

std::string CCommandsPanelBase::chosenCommandKey() const
{
    const QVariantMap record = rowRecord(currentRow());
    // The key is obtained by building the command from the record, so it has the form that the
    // command itself gives. Without a current record the result is an empty string.
    return record.isEmpty() ? std::string() : commandFromRecord(record)->getKey();
}

void CCommandsPanelBase::setAutoAccept(bool on)
{
    // setChecked does not raise clicked, the one signal connected in the constructor, so a value
    // set here is not announced again. The two setters below depend on the same thing.
    m_accept->setChecked(on);
}
void CCommandsPanelBase::setAutoCancel(bool on)
{
    m_cancel->setChecked(on);
}
void CCommandsPanelBase::setAutoDispatch(bool on)
{
    m_dispatch->setChecked(on);
}
bool CCommandsPanelBase::isAutoAccept() const
{
    return m_accept->isChecked();
}
bool CCommandsPanelBase::isAutoCancel() const
{
    return m_cancel->isChecked();
}

void CCommandsPanelBase::onRowActivated(int row)
{
    // A double click hands the command to the order entry and shows its tasks.
    const QVariantMap record = rowRecord(row);
    if (record.isEmpty())
        return;
    // The command is built once and its id serves both signals, so the order entry and the task
    // panel are sure to speak of the same command.
    ttservice::COrderCommandPtr command = commandFromRecord(record);
    auto param = boost::make_shared<CFillCommandGroupParam>();
    // The order entry takes commands as a group keyed by id, so a single command is sent as a
    // group of one.
    param->commands[command->commandId] = command;
    Q_EMIT sigCommandGroup(param);
    set<int> ids{command->commandId};
    Q_EMIT sigLinkageTask(ids);
}

CNewCommandsPanel::CNewCommandsPanel(int id, int tradeType, QWidget* parent)
    : CCommandsPanelBase(PANEL_KEY_CMD, id, tradeType, parent)
{}

void CNewCommandsPanel::setFilter(QString, list<ttservice::CAccountInfoPtr> accounts)
{
    // The filter text is ignored and only the accounts count. Nulls and repeated accounts drop out
    // on the way into the set, just as in CTradeRecordsPanel::setFilter, from which this class
    // does not inherit.
    std::set<std::string> keys;
    for (const ttservice::CAccountInfoPtr& account : accounts)
        if (account)
            keys.insert(account->getKey());
    setDataFilterAccKeys(keys);
}

void CNewCommandsPanel::loadAccountGroupSettings()
{
    refresh();
}

void CNewCommandsPanel::refreshCommandPanel(const QString& code)
{
    // Selects the row and filters nothing. The result of the search is dropped, so a code without
    // a row goes unreported.
    selectRowWhere("证券代码", code);
}

namespace grid_center {

namespace {
CNodeManagerAdaptor* s_adaptor = nullptr;
}

CNodeManagerAdaptor* CNodeManagerAdaptor::instance()
{
    // Null until initNodeManagerAdaptor has run, so code that uses the adaptor must see to that
    // first.
    return s_adaptor;
}

void initNodeManagerAdaptor()
{
    // Later calls do nothing, which lets each grid panel call this from its constructor while the
    // nodes are loaded only once.
    if (s_adaptor)
        return;
    // One adaptor for the process; it lives until the process ends.
    s_adaptor = new CNodeManagerAdaptor;
    // The nodes are read from the sample records a single time here; panels opened later show this
    // same list and don't read the profile again.
    s_adaptor->m_nodes = getUserConfig()->sampleRecords(QStringLiteral("gridStrategies"));
}

CGridCenterPanel::CGridCenterPanel(int id, int tradeType, QWidget* parent)
    : CCommandsPanelBase(PANEL_KEY_GDCT, id, tradeType, parent)
{
    // The adaptor has to exist before the refresh, because sourceRecords uses the instance without
    // testing it for null.
    initNodeManagerAdaptor();
    refresh();
}

QList<QVariantMap> CGridCenterPanel::sourceRecords() const
{
    return CNodeManagerAdaptor::instance()->nodes();
}

} // namespace grid_center

CInvestAdvicePanel::CInvestAdvicePanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_INVEST), id, kNoTradeType, parent)
{
    registerPanelMetaTypes();
    connect(this, &CTablePanel::sigRowActivated, this, [this](int row) {
        const QVariantMap record = rowRecord(row);
        // An empty record would otherwise be turned into a command and handed to the order entry.
        if (record.isEmpty())
            return;
        ttservice::COrderCommandPtr command = commandFromRecord(record);
        auto param = boost::make_shared<CFillCommandGroupParam>();
        // Advice goes out in the same form as a command from the commands panel, a group of one
        // keyed by its id, so one kind of receiver can take both. No task link is sent, unlike
        // there.
        param->commands[command->commandId] = command;
        Q_EMIT sigCommandGroup(param);
    });
}

// The panel key comes from the caller, so one class serves several task panels. The converted
// bytes live only until the base initialiser ends, so the pointer may be used while the entry is
// looked up and must not be kept.
CTaskPanelNew::CTaskPanelNew(int id, const QString& key, int tradeType, QWidget* parent)
    : CTablePanel(panelEntry(key.toLatin1().constData()), id, tradeType, parent)
{}

void CTaskPanelNew::setLinkageCommands(std::set<int>& commandIds)
{
    // The ids are copied, so the caller may change its set afterwards.
    m_commands = commandIds;
    QStringList ids;
    for (int id : commandIds)
        ids << QString::number(id);
    // The set is ordered and free of duplicates, so the note lists the ids in ascending order:
    // commands 7 and 3 read "指令 3、7 的任务". An empty set removes the note and, through acceptRecord,
    // the filter.
    setNote(ids.isEmpty() ? QString() : QStringLiteral("指令 %1 的任务").arg(ids.join(QStringLiteral("、"))));
    refresh();
}

void CTaskPanelNew::expandOrFoldAll(bool expand)
{
    m_expanded = expand;
    setNote(expand ? QString() : QStringLiteral("已折叠全部任务"));
}

bool CTaskPanelNew::acceptRecord(const QVariantMap& record) const
{
    // No linked commands means no restriction. Once some are linked, a task without a command id
    // counts as command 0 and normally drops out.
    return m_commands.empty() || m_commands.count(record.value(QStringLiteral("commandId")).toInt());
}

// --- Baskets, hedges, credit -----------------------------------------------------------

CBasketsPanel::CBasketsPanel(int id, int tradeType, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_BSK), id, tradeType, parent)
{
    refresh();
    connect(this, &CTablePanel::sigRowActivated, this, [this](int row) {
        // The name is remembered before the signal goes out, so the stored basket is already the
        // new one while receivers run.
        m_current = rowRecord(row).value(QStringLiteral("篮子名称")).toString();
        Q_EMIT sigFillComposeLastBasket(m_current);
    });
    // The baskets are read again from the trading service; the order entries follow.
    addActions({
        {QStringLiteral("重新载入篮子设置"), [this] { Q_EMIT sigBasketSettingChanged(); }, nullptr},
        {QStringLiteral("重新载入篮子成分"),
         [this] {
             // The panel's own rows are read first, so they are up to date when an order entry
             // reacts to the signal.
             refresh();
             Q_EMIT sigBasketContentChanged();
         },
         nullptr},
    });
}

void CBasketsPanel::setCurrentBasket(const QString& name)
{
    // The name is kept whether or not a row carries it; the selection only follows if one does.
    m_current = name;
    selectRowWhere("篮子名称", name);
}

void CBasketsPanel::updateBasketSettingChange(QString text)
{
    // An empty text takes the note away instead of showing a bare caption.
    setNote(text.isEmpty() ? QString() : QStringLiteral("篮子设置：%1").arg(text));
}

CHedgesPanel::CHedgesPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_HDG), id, kNoTradeType, parent)
{
    refresh();
}

void CHedgesPanel::updateHedgeParamPair(const ttservice::CFutureHedgeParamPair& pair)
{
    // A pair is identified by both contracts in their order, so A with B and B with A are two
    // entries. Sending A, B with 0.8 and then with 0.9 leaves one entry at 0.9.
    for (ttservice::CFutureHedgeParamPair& known : m_pairs)
        if (known.first == pair.first && known.second == pair.second) {
            known.ratio = pair.ratio;
            refresh();
            // Leaving here keeps a known pair from also being appended below as a second row.
            return;
        }
    m_pairs << pair;
    refresh();
}

QList<QVariantMap> CHedgesPanel::sourceRecords() const
{
    // The pairs received at run time are added after the base's records on each rebuild, so a
    // refresh does not lose them.
    QList<QVariantMap> records = CTablePanel::sourceRecords();
    for (const ttservice::CFutureHedgeParamPair& pair : m_pairs)
        records << QVariantMap{{QStringLiteral("主合约"), pair.first},
                               {QStringLiteral("对冲合约"), pair.second},
                               {QStringLiteral("对冲比例"), pair.ratio}};
    return records;
}

// The compact type is only stored here; the panel entry is the same for all types.
CCompactsPanel::CCompactsPanel(int id, int compactType, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_CPT), id, kNoTradeType, parent), m_compactType(compactType)
{}

// Like the task panel, this class is shared by several keys, and the caller's key picks the entry.
// The refresh in the body loads the rows as soon as the panel exists.
CCreditComponentCommonPanel::CCreditComponentCommonPanel(int id, const QString& key, QWidget* parent)
    : CTablePanel(panelEntry(key.toLatin1().constData()), id, kNoTradeType, parent)
{
    refresh();
}

CInsFeePanel::CInsFeePanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_FEE), id, kNoTradeType, parent)
{
    refresh();
}

bool CInsFeePanel::isAllowCreate(ttservice::EVroTraderType type)
{
    // The answer comes from the common rule for panel keys and trade types, so this class holds no
    // list of its own that could drift away from it.
    return ITradeDockableWidget::allowInTradeType(PANEL_KEY_FEE, type);
}

// --- Options ---------------------------------------------------------------------------------

COptionCoveredPanel::COptionCoveredPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_OPC), id, ttservice::TRADER_TYPE_STOCK_OPTION, parent)
{
    registerPanelMetaTypes();
    connect(this, &CTablePanel::sigRowActivated, this, [this](int row) {
        const QVariantMap record = rowRecord(row);
        // Sends the same kind of position as the positions panel, built by the same helper, with
        // the account looked up again from the record's key.
        Q_EMIT sigClosePosition(
            positionOf(record, accountInfo(record.value(kAccount).toString().toStdString())), false, false);
    });
}

void COptionCoveredPanel::slotSelectSecuCode(QString code)
{
    selectRowWhere("证券代码", code);
}

COptionDMeltCoveredPanel::COptionDMeltCoveredPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_ODMC), id, ttservice::TRADER_TYPE_STOCK_OPTION, parent)
{
    registerPanelMetaTypes();
    connect(this, &CTablePanel::sigRowActivated, this, [this](int row) {
        const QVariantMap record = rowRecord(row);
        // The helper fills what the detail types have in common, account key and volume. What
        // differs is set afterwards by each panel: the code here and for OTC positions, the
        // strategy for option combinations.
        auto position = positionDetailOf<ttservice::SmtTransferPosition>(record);
        position->code = record.value(kCode).toString();
        Q_EMIT sigTransferPosition(position);
    });
}

COptionPriceTPanel::COptionPriceTPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_PRICET), id, kNoTradeType, parent)
{
    refresh();
}

void COptionPriceTPanel::updateGreek()
{
    // The counter goes up with each call, even when the refreshed rows turn out the same.
    ++m_greekUpdates;
    refresh();
}

CTBoardManagerPanel::CTBoardManagerPanel(int id, int tradeType, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_TBM), id, tradeType, parent)
{
    connect(this, &CTablePanel::sigRowActivated, this, [this](int row) {
        // The trade type goes along with the code because this panel can be made for different
        // types, and the code alone would not say which one was meant.
        Q_EMIT sigSelectStock(rowRecord(row).value(kCode).toString(), this->tradeType());
    });
}

COptionStrategyPositionPanel::COptionStrategyPositionPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_OPSP), id, ttservice::TRADER_TYPE_STOCK_OPTION, parent)
{
    registerPanelMetaTypes();
    connect(this, &CTablePanel::sigRowActivated, this, [this](int row) {
        const QVariantMap record = rowRecord(row);
        auto detail = positionDetailOf<ttservice::CStkOptCombPositionDetail>(record);
        // The records of combinations carry the strategy's name under 证券名称, the key that holds the
        // security's name in other panels.
        detail->strategy = record.value(QStringLiteral("证券名称")).toString();
        Q_EMIT sigCloseOptionCombPosition(detail);
    });
}

// --- Over the counter, offline IPO, bond tender ----------------------------------------------

COtcPositionsPanel::COtcPositionsPanel(int id, int tradeType, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_NPN), id, tradeType, parent)
{
    registerPanelMetaTypes();
    connect(this, &CTablePanel::sigRowActivated, this, [this](int row) {
        const QVariantMap record = rowRecord(row);
        auto detail = positionDetailOf<ttservice::COTCPositionDetail>(record);
        detail->code = record.value(kCode).toString();
        Q_EMIT sigOtcPositionDetail(detail);
    });
}

COffIpoInfoPanel::COffIpoInfoPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_OII), id, kNoTradeType, parent)
{
    refresh();
    // A double click opens the run view with the chosen issue.
    connect(this, &CTablePanel::sigRowActivated, this, [this](int row) {
        // The run view takes a list, so the one chosen issue is wrapped in a vector. The key in
        // the signal names the panel to open, whose initCmds turns such data into rows.
        const std::vector<ttservice::IDataPtr> data{dataOf(rowRecord(row))};
        Q_EMIT sigOffIpoShowTab(PANEL_KEY_OIR, data);
    });
}

COffIpoRunPanel::COffIpoRunPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_OIR), id, kNoTradeType, parent)
{
    refresh();
}

void COffIpoRunPanel::resetUiByQsId()
{
    // The title is taken again from the entry that belongs to this panel's id. If there is none,
    // title and rows both stay as they are.
    const CPanelEntry* definition = findPanelEntry(id());
    if (!definition)
        return;
    setWindowTitle(definition->title);
    refresh();
}

void COffIpoRunPanel::initCmds(const std::vector<ttservice::IDataPtr>& data)
{
    // Each hand-over replaces the previous one; nothing is added up. Null items are skipped.
    m_handed.clear();
    for (const ttservice::IDataPtr& item : data)
        if (item)
            m_handed << item->fields;
    // Kept apart from the list itself, so that a hand-over with no usable items shows an empty
    // table. Judging by an empty list would bring the base's records back instead.
    m_hasHanded = true;
    refresh();
}

QList<QVariantMap> COffIpoRunPanel::sourceRecords() const
{
    return m_hasHanded ? m_handed : CTablePanel::sourceRecords();
}

// The text by which the tender panels hand a chosen bond on: its code and amount, after a bar.
QString tenderText(const QVariantMap& record)
{
    // Code "X1" with amount 500 gives "X1|500". The bar is there even when the record has no
    // amount, so a receiver can split the text in the same way each time.
    return record.value(kCode).toString() + QLatin1Char('|') +
           record.value(QStringLiteral("金额")).toString();
}

CPanelBondTenderAllocationPanel::CPanelBondTenderAllocationPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_BTDALLO), id, ttservice::TRADER_TYPE_BTD, parent)
{
    auto chosen = [this] { return hasSelection(); };
    // Both actions send the current row in the same code-and-amount text and differ only in the
    // signal: one moves on to the execution view, the other reports the amount won.
    addActions({
        {QStringLiteral("转入执行"),
         [this] { Q_EMIT sigBondExecutionShowTab(tenderText(rowRecord(currentRow()))); }, chosen},
        {QStringLiteral("回填中标金额"),
         [this] { Q_EMIT sigRefreshBondTenderWinBidAmount(tenderText(rowRecord(currentRow()))); }, chosen},
    });
}

void CPanelBondTenderAllocationPanel::put(const QString& code, double amount, const QString& state)
{
    // A code has at most one row. A known code gets the new amount and state and keeps its place:
    // put as 待分配 and later as 已结算, it remains one row with the later state. An unknown code is
    // appended.
    for (QVariantMap& row : m_rows)
        if (row.value(kCode).toString() == code) {
            row.insert(QStringLiteral("金额"), amount);
            row.insert(QStringLiteral("状态"), state);
            refresh();
            // Without this return the updated bond would be appended a second time.
            return;
        }
    m_rows << QVariantMap{{kCode, code}, {QStringLiteral("金额"), amount}, {QStringLiteral("状态"), state}};
    refresh();
}

void CPanelBondTenderAllocationPanel::refreshSettleStatusBond(const QString& code, double amount)
{
    put(code, amount, QStringLiteral("已结算"));
}

void CPanelBondTenderAllocationPanel::refreshWinBidAllocationPanel(bool, const QString& code, double amount)
{
    // The flag is not used. The bond goes back to waiting for allocation even if its row already
    // had another state.
    put(code, amount, QStringLiteral("待分配"));
}

void CPanelBondTenderAllocationPanel::clearAllocationPanel()
{
    m_rows.clear();
    refresh();
}

CPanelBondTenderExecutionPanel::CPanelBondTenderExecutionPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_BTDEXEC), id, ttservice::TRADER_TYPE_BTD, parent)
{
    auto chosen = [this] { return hasSelection(); };
    addActions({
        {QStringLiteral("查看分配"),
         [this] { Q_EMIT sigBondAllocationShowTab(tenderText(rowRecord(currentRow()))); }, chosen},
        // The report carries the amount and the rate; the stand-in knows no rate and sends 0.
        {QStringLiteral("回填申报数据"),
         [this] {
             // The receiver gets three parts, code, amount and rate, as in "X1|500|0".
             Q_EMIT sigRefreshBondTenderReportData(tenderText(rowRecord(currentRow())) +
                                                   QStringLiteral("|0"));
         },
         chosen},
    });
}

void CPanelBondTenderExecutionPanel::refreshExecutionPanel(const QString& code, double amount,
                                                           bool fromAllocation)
{
    // The state depends on where the bond comes from: handed over by the allocation it still waits
    // for execution, otherwise it is entered as dealt.
    const QString state = fromAllocation ? QStringLiteral("待执行") : QStringLiteral("已成交");
    // Follows the same rule as the allocation panel: one row per code, updated where it stands,
    // and appended only when the code is new.
    for (QVariantMap& row : m_rows)
        if (row.value(kCode).toString() == code) {
            row.insert(QStringLiteral("金额"), amount);
            row.insert(QStringLiteral("状态"), state);
            refresh();
            return;
        }
    m_rows << QVariantMap{{kCode, code}, {QStringLiteral("金额"), amount}, {QStringLiteral("状态"), state}};
    refresh();
}

void CPanelBondTenderExecutionPanel::clearExecutionPanel(const QString& code)
{
    // Runs from the end because removing a row shifts those after it; going forward would skip the
    // row behind each removed one. An empty code matches every row and so clears the panel.
    for (int i = m_rows.size() - 1; i >= 0; --i)
        if (code.isEmpty() || m_rows[i].value(kCode).toString() == code)
            m_rows.removeAt(i);
    refresh();
}

// --- Index, portfolio revolving, portfolio ---------------------------------------------------

CIndexMainPanel::CIndexMainPanel(int id, int, bool, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_QUOGRAPH), id, kNoTradeType, parent),
      m_chart(new GK::CSeriesChart(this))
{
    // The graph above, the quotes below.
    boxLayout()->insertWidget(0, m_chart, 3);
    // The chart was already created by the initialiser list, so the quotes can be loaded and the
    // first series drawn right here.
    refresh();
    showSeries(QString());
}

void CIndexMainPanel::updateIndex(const QString& name, int, int, int, int)
{
    // The four parameters are ignored. Index and sector are remembered separately, but there is
    // one graph, so the later of the two calls decides what it shows.
    m_index = name;
    setNote(QStringLiteral("指标：%1").arg(name));
    showSeries(name);
}

void CIndexMainPanel::switchSector(const QString& name)
{
    m_sector = name;
    showSeries(name);
}

// The profile's sample series of a name ("series": key, values); none draws an empty graph.
// Before any sector or model is chosen the graph opens on the first series, the market's
// lead index, as a quote graph opens on one.
void CIndexMainPanel::showSeries(const QString& name)
{
    // The series are read again on each call, so the graph follows the profile's current records
    // and nothing is cached here.
    const QList<QVariantMap> series = getUserConfig()->sampleRecords(QStringLiteral("series"));
    QString shown = name;
    if (shown.isEmpty() && !series.isEmpty())
        shown = series.first().value(QStringLiteral("key")).toString();
    QVector<double> values;
    for (const QVariantMap& record : series)
        if (!shown.isEmpty() && record.value(QStringLiteral("key")).toString() == shown) {
            for (const QVariant& value : record.value(QStringLiteral("values")).toList())
                values << value.toDouble();
            // The first series with the name is used; a second one of the same name is not
            // appended to it.
            break;
        }
    // A name without a series still becomes the title, above a graph without points, so the user
    // sees what was asked for.
    m_chart->setSeries(shown.isEmpty() ? QStringLiteral("行情图表") : shown, values);
}

CRotaryTradeDaysPositionPanel::CRotaryTradeDaysPositionPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_PFPST), id, kNoTradeType, parent)
{
    registerPanelMetaTypes();
    // The position is reduced to code and market; quantity and account do not travel along. Both
    // position panels pass true.
    connect(this, &CTablePanel::sigRowActivated, this,
            [this](int row) { Q_EMIT sigPfRevolvingPosition(revolvingOf(rowRecord(row)), true); });
}

CRotaryTradeCurrentPositionPanel::CRotaryTradeCurrentPositionPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_PFCURPST), id, kNoTradeType, parent)
{
    registerPanelMetaTypes();
    connect(this, &CTablePanel::sigRowActivated, this,
            [this](int row) { Q_EMIT sigPfRevolvingPosition(revolvingOf(rowRecord(row)), true); });
}

CRotaryResourceStockPanel::CRotaryResourceStockPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_PFRESSTOCK), id, kNoTradeType, parent)
{
    registerPanelMetaTypes();
    // Uses a signal of its own and passes false where the two position panels pass true.
    connect(this, &CTablePanel::sigRowActivated, this,
            [this](int row) { Q_EMIT sigPfRevolvingPositionParam(revolvingOf(rowRecord(row)), false); });
}

CPortfolioMainPanel::CPortfolioMainPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_PFMG), id, kNoTradeType, parent)
{
    refresh();
}

QList<GK::IDockableWidget*> CPortfolioMainPanel::getDockableWidgets() const
{
    QList<GK::IDockableWidget*> panels;
    // Collects the widgets of all docks into one flat list and skips docks that are null.
    for (GK::CDockPanel* dock : m_dockPanels)
        if (dock)
            panels << dock->getDockableWidgets();
    return panels;
}

void CPortfolioMainPanel::getMenuList(QMap<QString, QMap<QString, QString>>& menus) const
{
    // Keys are "order_caption": the number keeps the menu order.
    for (int row = 0; row < rowCount(); ++row) {
        // With the number in the key each row gets its own menu, even when two share a type. Row 0
        // of type T with the name N gives the menu "0_T" with the entry "0_N" and the value "N|1"
        // if N is the popped portfolio, otherwise "N|0".
        const QVariantMap record = rowRecord(row);
        const QString menu =
            QStringLiteral("%1_%2").arg(row).arg(record.value(QStringLiteral("组合类型")).toString());
        const QString name = record.value(QStringLiteral("组合名称")).toString();
        const QString state = name == m_popped ? QStringLiteral("1") : QStringLiteral("0");
        menus[menu][QStringLiteral("0_%1").arg(name)] = name + QLatin1Char('|') + state;
    }
}

bool CPortfolioMainPanel::popWidget(const QString& name)
{
    const char kName[] = "组合名称";
    // A failed call changes nothing: the portfolio popped earlier and its note remain.
    if (name.isEmpty() || !selectRowWhere(kName, name))
        return false;
    m_popped = name;
    // The search has just made the matching row the current one, so this reads the record of the
    // named portfolio.
    const QVariantMap record = rowRecord(currentRow());
    // All four texts are passed in one call, so they are put in together. With chained calls a
    // name that contains something like "%2" would itself be filled in.
    setNote(QStringLiteral("组合: %1  类型: %2  市值: %3  收益: %4")
                .arg(name, record.value(QStringLiteral("组合类型")).toString(),
                     record.value(QStringLiteral("市值")).toString(),
                     record.value(QStringLiteral("收益")).toString()));
    return true;
}

// --- The rest ------------------------------------------------------------------------------------

CStockKeyMonitorQueryPanel::CStockKeyMonitorQueryPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_STKKEYMONITOR), id, kNoTradeType, parent)
{}

CCreditAssetsDetailPanel::CCreditAssetsDetailPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_CAD), id, kNoTradeType, parent)
{}

CETFCompStockPanel::CETFCompStockPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_ETFCMPSTK), id, kNoTradeType, parent)
{}

CMoneyTransferPanel::CMoneyTransferPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_MTS), id, kNoTradeType, parent)
{}

CMoneyStreamPanel::CMoneyStreamPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_MS), id, kNoTradeType, parent)
{}

CCreditSubjectsPanel::CCreditSubjectsPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_SBJ), id, kNoTradeType, parent)
{}

CAssuranceTransRecordsPanel::CAssuranceTransRecordsPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_TRC), id, kNoTradeType, parent)
{}

CDebtsPanel::CDebtsPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_DBT), id, kNoTradeType, parent)
{}

CDealDownPanel::CDealDownPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_IBDD), id, kNoTradeType, parent)
{}

CBasketPositionAdjustmentPanel::CBasketPositionAdjustmentPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_BPA), id, kNoTradeType, parent)
{}

CQueryCashPanel::CQueryCashPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_CHQ), id, kNoTradeType, parent)
{}

CAssetsStatusPanel::CAssetsStatusPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_AST), id, kNoTradeType, parent)
{}

CProductAssetPanel::CProductAssetPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_PRODAST), id, kNoTradeType, parent)
{}

CPledgesPanel::CPledgesPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_PLD), id, kNoTradeType, parent)
{}

CFundFlowPanel::CFundFlowPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_FDF), id, kNoTradeType, parent)
{}

CParitiesPanel::CParitiesPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_PRT), id, kNoTradeType, parent)
{}

CSettlementDetailPanel::CSettlementDetailPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_STLM), id, kNoTradeType, parent)
{}

CBlacklistPanel::CBlacklistPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_BLACKLIST), id, kNoTradeType, parent)
{}

CSignalGroupPanel::CSignalGroupPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_SGNGRP), id, kNoTradeType, parent)
{}

CRateTransferPositionsPanel::CRateTransferPositionsPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_RTP), id, kNoTradeType, parent)
{}

CRateTransferDealsPanel::CRateTransferDealsPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_RTD), id, kNoTradeType, parent)
{}

CTransOfCustodyDealDetailPanel::CTransOfCustodyDealDetailPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_TDAL), id, kNoTradeType, parent)
{}

CTransOfCustodyPositionsPanel::CTransOfCustodyPositionsPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_TPST), id, kNoTradeType, parent)
{}

COtcBillPositionsPanel::COtcBillPositionsPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_OTCBPN), id, kNoTradeType, parent)
{}

COtcDealContractPanel::COtcDealContractPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_OTCDCT), id, kNoTradeType, parent)
{}

CBondDealDetailPanel::CBondDealDetailPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_BDL), id, kNoTradeType, parent)
{}

CBondPositionsPanel::CBondPositionsPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_BPN), id, kNoTradeType, parent)
{}

CIBankOrdersPanel::CIBankOrdersPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_IBODR), id, kNoTradeType, parent)
{}

COffIpoPriceRecordsPanel::COffIpoPriceRecordsPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_OIPR), id, kNoTradeType, parent)
{}

COffIpoDealPanel::COffIpoDealPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_OID), id, kNoTradeType, parent)
{}

COffIpoPositionPanel::COffIpoPositionPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_OIP), id, kNoTradeType, parent)
{}

// Unlike the allocation and execution panels, which are fixed to the bond tender type, the records
// panel passes no trade type.
CPanelBondTenderRecordsPanel::CPanelBondTenderRecordsPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_BTDRD), id, kNoTradeType, parent)
{}

CStoragePanel::CStoragePanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_STORAGE), id, kNoTradeType, parent)
{}

// Passes no trade type, whereas COptionStrategyPositionPanel is fixed to stock options.
COptionStrategyTradePanel::COptionStrategyTradePanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_OPST), id, kNoTradeType, parent)
{}

CRotaryTradePublicStockPanel::CRotaryTradePublicStockPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_PFPUBLICSTOCK), id, kNoTradeType, parent)
{}

CEtfHedgesPanel::CEtfHedgesPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_ETFHDG), id, kNoTradeType, parent)
{}

CReservationSerialPanel::CReservationSerialPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_RNSL), id, kNoTradeType, parent)
{}

CPositionViolationPanel::CPositionViolationPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_POMO), id, kNoTradeType, parent)
{}

CNetVotePanel::CNetVotePanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_NTVT), id, kNoTradeType, parent)
{}

CLmtOutContractPanel::CLmtOutContractPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_LMTOC), id, kNoTradeType, parent)
{}

CCreditAccountDetailInfoPanel::CCreditAccountDetailInfoPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_CRDACT), id, kNoTradeType, parent)
{}

CPositionReductionPanel::CPositionReductionPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_POSITIONREDUCTION), id, kNoTradeType, parent)
{}

CSecLendingSingleApplyPanel::CSecLendingSingleApplyPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_SLS), id, kNoTradeType, parent)
{}

CSecLendingComposeApplyPanel::CSecLendingComposeApplyPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_SLC), id, kNoTradeType, parent)
{}

CBasketsSecLendingManagePanel::CBasketsSecLendingManagePanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_SLBM), id, kNoTradeType, parent)
{}

CSecLendingBatchApplyPanel::CSecLendingBatchApplyPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_SLBT), id, kNoTradeType, parent)
{}

CFiccCashDealersPanel::CFiccCashDealersPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_FICCDEALER), id, kNoTradeType, parent)
{}

CBondInfoPanel::CBondInfoPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_BIF), id, kNoTradeType, parent)
{}

CAssetsElectronicPanel::CAssetsElectronicPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_ELECP), id, kNoTradeType, parent)
{}

CAppointmentMarginPanel::CAppointmentMarginPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_CRDAM), id, kNoTradeType, parent)
{}

CQueryAppointmentInfoPanel::CQueryAppointmentInfoPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_CRDAQ), id, kNoTradeType, parent)
{}

CRTGSClearInfoPanel::CRTGSClearInfoPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_FICCRTGS), id, kNoTradeType, parent)
{}

CT0StrategyPanel::CT0StrategyPanel(int id, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_T0STRATEGY), id, kNoTradeType, parent)
{}

// Here and in the three classes below the caller chooses the trade type, so the same panel can be
// opened for different markets.
COtcDealDetailPanel::COtcDealDetailPanel(int id, int tradeType, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_NDL), id, tradeType, parent)
{}

COtcOrderInfoPanel::COtcOrderInfoPanel(int id, int tradeType, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_OTCOI), id, tradeType, parent)
{}

CNewSTKPurchasePanel::CNewSTKPurchasePanel(int id, int tradeType, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_NSP), id, tradeType, parent)
{}

CStockTransferPanel::CStockTransferPanel(int id, int tradeType, QWidget* parent)
    : CTablePanel(panelEntry(PANEL_KEY_ST), id, tradeType, parent)
{}
} // namespace TC
