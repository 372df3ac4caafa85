#include "platform/panels/TablePanel.h"

#include "platform/services/UserConfig.h"
#include "platform/widgets/UiResource.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <map>

namespace TC {

namespace {

std::map<QString, CPanelSpec>& specs()
{
    static std::map<QString, CPanelSpec> table;
    return table;
}

QString displayText(const QVariant& value, bool numeric)
{
    if (!numeric || !value.canConvert<double>())
        return value.toString();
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

} // namespace

const CPanelSpec* findPanelSpec(const QString& key)
{
    auto it = specs().find(key);
    return it == specs().end() ? nullptr : &it->second;
}

void registerPanelSpecs(const QVector<CPanelSpec>& rows)
{
    for (const CPanelSpec& row : rows)
        specs()[QString::fromLatin1(row.key)] = row;
}

CTablePanel::CTablePanel(const CPanelSpec& spec, int widgetId, int tradeType, QWidget* parent)
    : ITradeDockableWidget(QString::fromLatin1(spec.key), widgetId, tradeType, parent), m_spec(spec),
      m_view(new QTableView(this)), m_model(new QStandardItemModel(this)), m_empty(new QLabel(m_view->viewport()))
{
    setWindowTitle(spec.title);
    setCopiable(spec.copiable);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);
    m_view->viewport()->installEventFilter(this);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setText(QStringLiteral("暂无数据"));
    m_empty->setForegroundRole(QPalette::PlaceholderText);

    QStringList headings;
    for (const CColumnSpec& column : spec.columns)
        headings << column.heading;
    m_model->setHorizontalHeaderLabels(headings);
    m_view->setModel(m_model);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setAlternatingRowColors(true);
    m_view->setShowGrid(false);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    m_view->horizontalHeader()->setHighlightSections(false);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->setSortingEnabled(true);
    connect(m_view, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        Q_EMIT sigRowActivated(index.row());
    });
    rebuild();
}

void CTablePanel::setDataFilterAccKeys(const std::set<std::string>& keys)
{
    m_filter = keys;
    rebuild();
}

int CTablePanel::rowCount() const { return m_model->rowCount(); }

QString CTablePanel::cellText(int row, const char* field) const
{
    for (int c = 0; c < m_spec.columns.size(); ++c)
        if (qstrcmp(m_spec.columns[c].field, field) == 0) {
            const QStandardItem* item = m_model->item(row, c);
            return item ? item->text() : QString();
        }
    return QString();
}

void CTablePanel::refresh() { rebuild(); }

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

bool CTablePanel::acceptRecord(const QVariantMap&) const { return true; }

bool CTablePanel::eventFilter(QObject* watched, QEvent* event)
{
    // The empty notice covers the table's body, below the headings.
    if (watched == m_view->viewport() && event->type() == QEvent::Resize)
        m_empty->setGeometry(m_view->viewport()->rect());
    return ITradeDockableWidget::eventFilter(watched, event);
}

void CTablePanel::rebuild()
{
    m_model->removeRows(0, m_model->rowCount());
    if (*m_spec.recordSet) {
        std::set<std::string> handed;
        for (const ttservice::CAccountInfo& account : accounts())
            handed.insert(account.getKey());
        const QColor rise = GK::CUiResource::instance()->getColor("clr_global_rise");
        const QColor fall = GK::CUiResource::instance()->getColor("clr_global_fall");
        const QList<QVariantMap> records = getUserConfig()->sampleRecords(QString::fromLatin1(m_spec.recordSet));
        for (const QVariantMap& record : records) {
            const std::string account = record.value("account").toString().toStdString();
            if (record.contains("account") && !handed.count(account))
                continue;
            if (!m_filter.empty() && !m_filter.count(account))
                continue;
            if (!acceptRecord(record))
                continue;
            QList<QStandardItem*> row;
            for (const CColumnSpec& column : m_spec.columns) {
                const QVariant value = record.value(QString::fromLatin1(column.field));
                auto* item = new QStandardItem(displayText(value, column.numeric));
                if (column.numeric) {
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                    item->setData(value.toDouble(), Qt::UserRole);
                }
                if (column.colourBySign && value.toDouble() != 0)
                    item->setForeground(value.toDouble() > 0 ? rise : fall);
                row << item;
            }
            m_model->appendRow(row);
        }
    }
    m_empty->setVisible(m_model->rowCount() == 0);
    m_view->resizeColumnsToContents();
}

} // namespace TC
