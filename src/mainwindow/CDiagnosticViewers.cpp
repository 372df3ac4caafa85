#include "mainwindow/CDiagnosticViewers.h"

#include "mainwindow/CServiceButtons.h"
#include "platform/data/Records.h"
#include "platform/services/ResponseChecker.h"
#include "platform/utils/Singleton.h"
#include "platform/utils/Text.h"
#include "platform/widgets/UiResource.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace TC {

namespace {

const int kInitialWidth = 760;
const int kInitialHeight = 450;
const int kFirstColumnWidth = 150;

QString figure(qint64 value)
{
    return GK::formatLonglongNumber(value, 0, GK::NUMBER_FORMAT_NONE);
}

} // namespace

// --- model ---------------------------------------------------------------------------

CDiagnosticModel::CDiagnosticModel(QStringList headers, int highlightColumn, QObject* parent)
    : QAbstractTableModel(parent), m_headers(std::move(headers)), m_highlight(highlightColumn)
{}

void CDiagnosticModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void CDiagnosticModel::updateData(const Row& row)
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].key != row.key)
            continue;
        m_rows[i] = row;
        Q_EMIT dataChanged(index(i, 0), index(i, columnCount() - 1));
        return;
    }
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows.append(row);
    endInsertRows();
}

qint64 CDiagnosticModel::columnSum(int column) const
{
    qint64 sum = 0;
    for (const Row& row : m_rows)
        sum += row.values.value(column);
    return sum;
}

int CDiagnosticModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int CDiagnosticModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_headers.size();
}

QVariant CDiagnosticModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return row.texts.value(index.column());
    case SortRole:
        if (index.column() == 0)
            return row.texts.value(0);
        return row.values.value(index.column());
    case Qt::ForegroundRole:
        return GK::CUiResource::instance()->getColor(index.column() == m_highlight
                                                         ? QStringLiteral("clr_global_rise")
                                                         : QStringLiteral("clr_text_default"));
    case Qt::TextAlignmentRole:
        return index.column() == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                   : int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

QVariant CDiagnosticModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_headers.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

// --- dialog --------------------------------------------------------------------------

CDiagnosticDialog::CDiagnosticDialog(const QString& title, const QStringList& headers, int sortColumn,
                                     int highlightColumn, const QList<int>& statColumns)
    : m_model(new CDiagnosticModel(headers, highlightColumn, this)),
      m_sorted(new QSortFilterProxyModel(this)), m_table(new QTableView(this)), m_statColumns(statColumns)
{
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(6, 4, 6, 4);
    bar->addWidget(new CTextButton(ID_REFRESH, QStringLiteral("刷新"), this));
    bar->addStretch(1);
    layout->addLayout(bar);
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(CDiagnosticModel::SortRole);
    m_table->setModel(m_sorted);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(sortColumn, Qt::DescendingOrder);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setColumnWidth(0, kFirstColumnWidth);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(m_table, 1);
    if (!m_statColumns.isEmpty())
        layout->addWidget(makeStatisticsRow(headers.size()));
    resize(kInitialWidth, kInitialHeight);
}

// A one-row table under the main one, its columns kept as wide and as scrolled as the main
// table's, so that each sum stands under its column.
QTableView* CDiagnosticDialog::makeStatisticsRow(int columns)
{
    m_stats = new QTableView(this);
    auto* cells = new QStandardItemModel(1, columns, m_stats);
    m_stats->setModel(cells);
    m_stats->horizontalHeader()->hide();
    m_stats->verticalHeader()->hide();
    m_stats->horizontalHeader()->setStretchLastSection(true);
    m_stats->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_stats->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_stats->setSelectionMode(QAbstractItemView::NoSelection);
    m_stats->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_stats->setFocusPolicy(Qt::NoFocus);
    m_stats->setFixedHeight(m_stats->verticalHeader()->defaultSectionSize() + 2 * m_stats->frameWidth());
    for (int c = 0; c < columns; ++c)
        m_stats->setColumnWidth(c, m_table->columnWidth(c));
    connect(m_table->horizontalHeader(), &QHeaderView::sectionResized, m_stats,
            [this](int column, int, int width) { m_stats->setColumnWidth(column, width); });
    connect(m_table->horizontalScrollBar(), &QScrollBar::valueChanged, m_stats->horizontalScrollBar(),
            &QScrollBar::setValue);
    return m_stats;
}

void CDiagnosticDialog::reload()
{
    load();
    updateStatistics();
}

void CDiagnosticDialog::updateStatistics()
{
    if (!m_stats)
        return;
    auto* cells = static_cast<QStandardItemModel*>(m_stats->model());
    const QColor colour = GK::CUiResource::instance()->getColor(QStringLiteral("clr_text_default"));
    for (int c = 0; c < cells->columnCount(); ++c) {
        auto* cell = new QStandardItem(c == 0                      ? QStringLiteral("合计")
                                       : m_statColumns.contains(c) ? figure(m_model->columnSum(c))
                                                                   : QString());
        cell->setForeground(colour);
        cell->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        cells->setItem(0, c, cell);
    }
}

bool CDiagnosticDialog::handleEvent(int type, int id, int param, QString text, void* data)
{
    if (type == GK::EVENT_BUTTON_CLICKED && id == ID_REFRESH) {
        reload();
        return true;
    }
    return CServiceDialog::handleEvent(type, id, param, text, data);
}

// --- thread viewer ---------------------------------------------------------------------

namespace {

CDiagnosticModel::Row speedRow(const std::string& key, int ms)
{
    const QString name = QString::fromStdString(key);
    return {name, {name, figure(ms)}, {CResponseSpeedDialog::kNotMeasured, ms}};
}

} // namespace

CResponseSpeedDialog::CResponseSpeedDialog()
    : CDiagnosticDialog(QStringLiteral("线程查看器"), {QStringLiteral("名称"), QStringLiteral("速度(ms)")}, 1,
                        -1)
{
    connect(utils::CSingletonT<CResponseChecker>::instance(), &CResponseChecker::sigNotify, this,
            &CResponseSpeedDialog::slotCheckCallBack);
    reload();
}

void CResponseSpeedDialog::load()
{
    model()->clear();
    CResponseChecker* checker = utils::CSingletonT<CResponseChecker>::instance();
    for (const std::string& key : checker->getAllKeys())
        model()->updateData(speedRow(key, kNotMeasured));
    checker->check();
}

void CResponseSpeedDialog::slotCheckCallBack(const std::string& key, int ms)
{
    model()->updateData(speedRow(key, ms));
}

// --- object viewer ---------------------------------------------------------------------

CObjectCounterDialog::CObjectCounterDialog()
    : CDiagnosticDialog(QStringLiteral("对象查看器"),
                        {QStringLiteral("数据ID"), QStringLiteral("构造数量"), QStringLiteral("析构数量"),
                         QStringLiteral("存活数量")},
                        3, 3, {1, 2, 3})
{
    reload();
}

void CObjectCounterDialog::load()
{
    model()->clear();
    // A snapshot: the view changes only on "刷新". Kinds made exactly once are not listed.
    for (const auto& entry : ttservice::IData::counts()) {
        const ttservice::IData::Counts& c = entry.second;
        if (c.constructed == 1)
            continue;
        const QString kind = QString::fromStdString(entry.first);
        const qint64 alive = c.constructed - c.destructed;
        model()->updateData({kind,
                             {kind, figure(c.constructed), figure(c.destructed), figure(alive)},
                             {0, c.constructed, c.destructed, alive}});
    }
}

} // namespace TC
