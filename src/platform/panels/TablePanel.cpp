#include "platform/panels/TablePanel.h"

#include "platform/data/SharedConstants.h"
#include "platform/services/SampleRecords.h"
#include "platform/services/UserConfig.h"
#include "platform/widgets/UiResource.h"

#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace TC {

namespace {

// The record fields that decide whether a record shows.
const QString kAccountField = QStringLiteral("account");
const QString kAccountsField = QStringLiteral("accounts");
const QString kTradeTypeField = QStringLiteral("tradeType");
const QString kRunningField = QStringLiteral("running");

// The records a view shows: the fast-trade and the portfolio-revolving views trade in the
// markets whose accounts they serve.
int shownTradeTypes(int type)
{
    using namespace ttservice;
    if (type == TRADER_TYPE_FAST_TRADE)
        return TRADER_TYPE_STOCK | TRADER_TYPE_FUTURE | TRADER_TYPE_CREDIT | TRADER_TYPE_STOCK_OPTION |
               TRADER_TYPE_HGT | TRADER_TYPE_SGT;
    if (type == TRADER_TYPE_PORTFOLIO_REVOLVING)
        return TRADER_TYPE_STOCK | TRADER_TYPE_PORTFOLIO_REVOLVING;
    // Baskets trade stocks: the basket view shows the stock business of its accounts.
    if (type == TRADER_TYPE_COMPOSE)
        return TRADER_TYPE_STOCK | TRADER_TYPE_COMPOSE;
    // The query views look across every business of the accounts they were handed.
    if (type == TRADER_TYPE_RISK_CONTROL || type == TRADER_TYPE_PB_FULL)
        return TRADER_TYPE_ALL;
    return type;
}

std::map<QString, CPanelEntry>& definitions()
{
    static std::map<QString, CPanelEntry> table;
    return table;
}

const int kRecordRole = Qt::UserRole + 1;

// The number a figure stands for; sample figures may be grouped ("1,250.00") or a percentage.
double numberOf(const QVariant& value)
{
    QString text = value.toString();
    text.remove(QLatin1Char(',')).remove(QLatin1Char('%'));
    return text.trimmed().toDouble();
}

QString displayText(const QVariant& value, bool numeric)
{
    if (!numeric || value.type() == QVariant::String)
        return value.toString(); // texts stand as the profile wrote them
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        return value.toString();
    // Figures keep the precision they came with, grouped for reading.
    const QString raw = value.toString();
    const int dot = raw.indexOf('.');
    const int decimals = dot < 0 ? 0 : qMin(4, int(raw.size() - dot - 1));
    return QLocale(QLocale::Chinese, QLocale::China).toString(number, 'f', decimals);
}

// Meta ids of the record kinds that table panels show; the display-setting refreshes
// choose their tables by them.
struct KeyMeta
{
    const char* key;
    int metaId;
};
const KeyMeta kKeyMetas[] = {
    {PANEL_KEY_ODR, 542}, {PANEL_KEY_ACT, 543}, {PANEL_KEY_DAL, 544},
    {PANEL_KEY_MSG, 545}, {PANEL_KEY_PST, 546}, {PANEL_KEY_CMD, 547},
};
// The account funds are a plain data table; every other kind is drawn as a high-performance one.
constexpr int kDataTableMeta = 543;

int metaOfKey(const char* key)
{
    for (const KeyMeta& row : kKeyMetas)
        if (qstrcmp(row.key, key) == 0)
            return row.metaId;
    return 0;
}

} // namespace

class CTablePanel::CPanelDataTable : public CDataTable
{
public:
    CPanelDataTable(CTablePanel* panel, int metaId) : m_panel(panel), m_metaId(metaId) {}
    int getTradeType() const override { return m_panel->tradeType(); }
    int getMetaID() const override { return m_metaId; }
    void refreshDatas() override { m_panel->refresh(); }
    void updateGgtHeader() override { m_panel->resetHeadings(); }

private:
    CTablePanel* m_panel;
    int m_metaId;
};

class CTablePanel::CPanelHpfTable : public CHpfDataTable, public GK::IHighPerformancePanel
{
public:
    // The panel's model redraws the panel's headings when asked to.
    class Model : public CHpfDataModel
    {
    public:
        Model(CTablePanel* panel, int metaId) : CHpfDataModel(panel->tradeType(), metaId), m_panel(panel) {}
        void resetColumnHeader() override
        {
            CHpfDataModel::resetColumnHeader();
            m_panel->resetHeadings();
        }

    private:
        CTablePanel* m_panel;
    };

    // The table is its own panel side; it is handed over once every base is built.
    CPanelHpfTable(CTablePanel* panel, int metaId) : m_panel(panel), m_model(panel, metaId)
    {
        setPanel(this);
    }
    GK::IDataModel* getDataModel() const override { return const_cast<Model*>(&m_model); }
    void refresh() override { m_panel->refresh(); }
    void setTradeType(int type) { m_model.setTradeType(type); }

protected:
    void doResort() override { m_panel->resortRows(); }

private:
    CTablePanel* m_panel;
    Model m_model;
};

const CPanelEntry* findPanelEntry(const QString& key)
{
    auto it = definitions().find(key);
    return it == definitions().end() ? nullptr : &it->second;
}

void registerPanelEntries(const QVector<CPanelEntry>& rows)
{
    for (const CPanelEntry& row : rows)
        definitions()[QString::fromLatin1(row.key)] = row;
}

CTablePanel::CTablePanel(const CPanelEntry& definition, int widgetId, int tradeType, QWidget* parent)
    : ITradeDockableWidget(QString::fromLatin1(definition.key), widgetId, tradeType, parent),
      m_definition(definition), m_view(new QTableView(this)), m_model(new QStandardItemModel(this)),
      m_empty(new QLabel(m_view->viewport())), m_note(new QLabel(this))
{
    setWindowTitle(definition.title);
    setCopiable(definition.copiable);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);
    layout->addWidget(m_note);
    m_note->setContentsMargins(6, 2, 6, 2);
    m_note->hide();
    m_view->viewport()->installEventFilter(this);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setForegroundRole(QPalette::PlaceholderText);

    QStringList headings;
    for (const CColumnEntry& column : definition.columns)
        headings << column.heading;
    m_model->setHorizontalHeaderLabels(headings);
    // A heading stands over its values: figures are right-aligned, and so are their headings.
    for (int i = 0; i < definition.columns.size(); ++i) {
        const Qt::Alignment side = definition.columns.at(i).numeric ? Qt::AlignRight : Qt::AlignLeft;
        m_model->horizontalHeaderItem(i)->setTextAlignment(side | Qt::AlignVCenter);
    }
    m_view->setModel(m_model);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setAlternatingRowColors(true);
    m_view->setShowGrid(false);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    m_view->horizontalHeader()->setHighlightSections(false);
    // Columns are as wide as their content; spare width stays at the right, empty.
    m_view->horizontalHeader()->setStretchLastSection(false);
    m_view->setSortingEnabled(true);
    connect(m_view, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { Q_EMIT sigRowActivated(index.row()); });
    connect(m_view, &QTableView::clicked, this,
            [this](const QModelIndex& index) { Q_EMIT sigRowClicked(index.row()); });
    // Figures take their colours from the theme: a switch of theme paints them again.
    connect(GK::CUiResource::instance(), &GK::CUiResource::sigThemeChanged, this, [this] { rebuild(); });
    const int meta = metaOfKey(definition.key);
    if (meta == kDataTableMeta)
        m_dataTable = std::make_unique<CPanelDataTable>(this, meta);
    else
        m_hpfTable = std::make_unique<CPanelHpfTable>(this, meta);
    rebuild();
}

// The tables leave the manager before the panel's widgets go.
CTablePanel::~CTablePanel() = default;

GK::IBaseTable* CTablePanel::table() const
{
    if (m_dataTable)
        return m_dataTable.get();
    return m_hpfTable.get();
}

void CTablePanel::resetHeadings()
{
    ++m_headerResets;
    for (int i = 0; i < m_definition.columns.size(); ++i)
        m_model->setHorizontalHeaderItem(i, new QStandardItem(m_definition.columns[i].heading));
}

void CTablePanel::resortRows()
{
    const QHeaderView* header = m_view->horizontalHeader();
    if (header->sortIndicatorSection() >= 0 && header->sortIndicatorSection() < m_model->columnCount())
        m_model->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
}

void CTablePanel::setDataFilterAccKeys(const std::set<std::string>& keys)
{
    m_filter = keys;
    rebuild();
}

int CTablePanel::rowCount() const
{
    return m_model->rowCount();
}

QString CTablePanel::cellText(int row, const char* field) const
{
    for (int c = 0; c < m_definition.columns.size(); ++c)
        if (qstrcmp(m_definition.columns[c].field, field) == 0) {
            const QStandardItem* item = m_model->item(row, c);
            return item ? item->text() : QString();
        }
    return QString();
}

void CTablePanel::refresh()
{
    ++m_refreshes;
    rebuild();
}

void CTablePanel::requestAccount(const ttservice::CAccountInfo& account)
{
    ITradeDockableWidget::requestAccount(account);
    rebuild();
}

void CTablePanel::clear()
{
    ITradeDockableWidget::clear();
    rebuild();
}

void CTablePanel::onTimer(QFlags<TC::ETimerUpdateFlag> flags)
{
    // The sample records do not move between ticks: nothing to redraw.
    ITradeDockableWidget::onTimer(flags);
}

void CTablePanel::ignoreAccount(const std::string& accountKey)
{
    ITradeDockableWidget::ignoreAccount(accountKey);
    rebuild();
}

void CTablePanel::ignoreCurAccouunts()
{
    ITradeDockableWidget::ignoreCurAccouunts();
    rebuild();
}

bool CTablePanel::acceptRecord(const QVariantMap&) const
{
    return true;
}

bool CTablePanel::eventFilter(QObject* watched, QEvent* event)
{
    // The empty notice covers the table's body, below the headings.
    if (watched == m_view->viewport() && event->type() == QEvent::Resize)
        m_empty->setGeometry(m_view->viewport()->rect());
    return ITradeDockableWidget::eventFilter(watched, event);
}

QList<QVariantMap> CTablePanel::sourceRecords() const
{
    if (!*m_definition.recordSet)
        return {};
    return getUserConfig()->sampleRecords(QString::fromLatin1(m_definition.recordSet));
}

bool CTablePanel::recordVisible(const QVariantMap& record, const std::set<std::string>& handed) const
{
    // A record of an account shows when that account was handed (and passes the filter);
    // a record of several accounts when one of them does; a record of none always.
    const auto account = record.constFind(kAccountField);
    const auto accounts = account == record.cend() ? record.constFind(kAccountsField) : record.cend();
    if (account != record.cend() || accounts != record.cend()) {
        const QStringList owners =
            account != record.cend() ? QStringList{account->toString()} : accounts->toStringList();
        bool any = false;
        for (const QString& owner : owners) {
            const std::string key = owner.toStdString();
            if (handed.count(key) && (m_filter.empty() || m_filter.count(key)))
                any = true;
        }
        if (!any)
            return false;
    }
    // A panel of one trade type (or view) shows the records of that type.
    const int type = shownTradeTypes(tradeType());
    if (type != ttservice::TRADER_TYPE_NONE && type != ttservice::TRADER_TYPE_ALL) {
        const auto recordType = record.constFind(kTradeTypeField);
        if (recordType != record.cend()) {
            const int bits = tradeTypeFromValue(*recordType);
            if (bits != 0 && (bits & type) == 0)
                return false;
        }
    }
    if (m_runningOnly) {
        const auto running = record.constFind(kRunningField);
        if (running != record.cend() && !running->toBool())
            return false;
    }
    return acceptRecord(record);
}

void CTablePanel::setUIType(int type)
{
    static const QHash<QString, QHash<int, QString>> views = {
        {PANEL_KEY_ACT, {{0, "账号资金"}, {2, "综合查询"}, {3, "产品信息"}}},
        {PANEL_KEY_QTE, {{0, "自选"}, {2, "套利策略"}}},
    };
    m_uiType = type;
    const QString name = views.value(panelKey()).value(type);
    if (!name.isEmpty())
        setNote(QStringLiteral("视图: %1").arg(name));
}

void CTablePanel::showRunningStatus(int status)
{
    m_runningStatus = status;
    m_runningOnly = status != 0;
    setNote(m_runningOnly ? QStringLiteral("仅显示未完成") : QString());
    rebuild();
}

void CTablePanel::rebuild()
{
    std::set<std::string> handed;
    for (const ttservice::CAccountInfo& account : accounts())
        handed.insert(account.getKey());
    QList<QVariantMap> visible;
    bool ofAccounts = false;
    for (const QVariantMap& record : sourceRecords()) {
        ofAccounts |= record.contains(kAccountField) || record.contains(kAccountsField);
        if (recordVisible(record, handed))
            visible << record;
    }
    // Records of accounts that this view was handed none of: it says why it shows nothing.
    m_empty->setText(ofAccounts && handed.empty() ? QStringLiteral("本视图未分配账户，无可显示的记录")
                                                  : QStringLiteral("暂无数据"));
    const QColor rise = GK::CUiResource::instance()->getColor("clr_global_rise");
    const QColor fall = GK::CUiResource::instance()->getColor("clr_global_fall");
    // Account hand-outs, log-ins and refreshes ask for a rebuild many times over while the rows
    // stay the same; refilling the table and measuring its columns again is most of the cost of
    // starting a workspace, and would also drop the user's sort order and selection for nothing.
    if (m_built && visible == m_shown && rise == m_riseColour && fall == m_fallColour) {
        onRebuilt();
        return;
    }
    m_built = true;
    m_riseColour = rise;
    m_fallColour = fall;
    m_model->removeRows(0, m_model->rowCount());
    m_shown.clear();
    for (const QVariantMap& record : visible) {
        QList<QStandardItem*> row;
        for (const CColumnEntry& column : m_definition.columns) {
            const QVariant value = record.value(QString::fromUtf8(column.field));
            auto* item = new QStandardItem(displayText(value, column.numeric));
            if (column.numeric) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                item->setData(numberOf(value), Qt::UserRole);
            }
            const double sign = numberOf(value);
            if (column.colourBySign && sign != 0)
                item->setForeground(sign > 0 ? rise : fall);
            row << item;
        }
        if (!row.isEmpty())
            row.first()->setData(m_shown.size(), kRecordRole);
        m_model->appendRow(row);
        m_shown << record;
    }
    m_empty->setVisible(m_model->rowCount() == 0);
    m_view->resizeColumnsToContents();
    onRebuilt();
}

void CTablePanel::emphasiseRow(int row, const QColor& colour)
{
    for (int column = 0; column < m_model->columnCount(); ++column) {
        QStandardItem* item = m_model->item(row, column);
        if (!item)
            continue;
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
        item->setForeground(colour);
    }
}

QString CTablePanel::emptyNotice() const
{
    return m_empty->text();
}

QString CTablePanel::note() const
{
    return m_note->text();
}

void CTablePanel::setNote(const QString& text)
{
    m_note->setText(text);
    m_note->setVisible(!text.isEmpty());
}

ttservice::CAccountInfoPtr CTablePanel::accountInfo(const std::string& key) const
{
    for (const ttservice::CAccountInfo& account : accounts())
        if (account.getKey() == key)
            return boost::make_shared<ttservice::CAccountInfo>(account);
    return {};
}

QVBoxLayout* CTablePanel::boxLayout() const
{
    return static_cast<QVBoxLayout*>(layout());
}

void CTablePanel::setTradeType(int type)
{
    ITradeDockableWidget::setTradeType(type);
    if (m_hpfTable)
        m_hpfTable->setTradeType(type);
    rebuild();
}

bool CTablePanel::selectRowWhere(const char* field, const QVariant& value)
{
    const QString key = QString::fromUtf8(field);
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (rowRecord(row).value(key).toString() == value.toString()) {
            m_view->selectRow(row);
            m_view->scrollTo(m_model->index(row, 0));
            return true;
        }
    return false;
}

int CTablePanel::currentRow() const
{
    const QModelIndexList rows = m_view->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

QList<int> CTablePanel::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool CTablePanel::hasSelection() const
{
    return m_view->selectionModel()->hasSelection();
}

void CTablePanel::selectRows(const QList<int>& rows)
{
    m_view->clearSelection();
    for (int row : rows)
        m_view->selectionModel()->select(m_model->index(row, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

bool CTablePanel::isEmptyNoticeShown() const
{
    return !m_empty->isHidden();
}

Qt::Alignment CTablePanel::cellAlignment(int row, int column) const
{
    const QStandardItem* item = m_model->item(row, column);
    return item ? item->textAlignment() : Qt::Alignment();
}

QVariantMap CTablePanel::rowRecord(int row) const
{
    // Rows may have been sorted by the user: each remembers its record.
    const QStandardItem* item = m_model->item(row, 0);
    const int index = item ? item->data(kRecordRole).toInt() : -1;
    return index >= 0 && index < m_shown.size() ? m_shown[index] : QVariantMap();
}

} // namespace TC
