/*
 * Shows the parts of a model's result as tables. The panel entries with their columns are
 * registered while the library loads, and each constructor then looks up its own entry by key.
 * Data handed to setData are filtered to the rows of the panel's side, and showRows stores them
 * and refreshes the table. In the other direction, a double click on a row passes through the
 * event filter to linkRow, which signals the instrument to the outside.
 */
#include "platform/panels/AnalysisPanels.h"

#include "platform/data/TradeTypes.h"

#include <QDateTime>
#include <QEvent>
#include <QMouseEvent>
#include <QTableView>

namespace TC {

namespace {

// Short names: the column lists below read as tables.
const auto T = &CColumnEntry::text;
const auto N = &CColumnEntry::number;
const auto S = &CColumnEntry::signedNumber;

// linkRow reads the code from a row's record under "证券代码", the same name as the first column here.
QVector<CColumnEntry> resultColumns()
{
    return {T("证券代码", "证券代码"), T("证券名称", "证券名称"), T("日期", "日期"),
            N("数量", "数量"),         N("价格", "价格"),         S("盈亏", "盈亏")};
}

QVector<CColumnEntry> summaryColumns()
{
    return {T("项目", "项目"), T("数值", "数值")};
}

constexpr int kAnywhere = ttservice::TRADER_TYPE_ALL;

CPanelEntry row(const char* key, const char* title, QVector<CColumnEntry> columns)
{
    return {key, QString::fromUtf8(title), kAnywhere, false, std::move(columns), ""};
}

// Registered while the library loads, before any panel is made.
[[maybe_unused]] const bool kRegistered = [] {
    // Each key that a constructor below passes needs a row here, because the base constructor
    // dereferences what findPanelEntry returns.
    registerPanelEntries({
        row("positionPanel", "模型持仓", resultColumns()),
        row("buyPositionPanel", "买入明细", resultColumns()),
        row("sellPositionPanel", "卖出明细", resultColumns()),
        row("allowBuyListPanel", "允许买入", resultColumns()),
        row("allowSellListPanel", "允许卖出", resultColumns()),
        row("operationDetailPanel", "操作明细", resultColumns()),
        row("historySummarizingPanel", "历史汇总", resultColumns()),
        row("historySectorSummarizingPanel", "行业历史汇总", resultColumns()),
        row("positionAnalyzePanel", "持仓分析", resultColumns()),
        row("distributionConditionPanel", "分布情况", summaryColumns()),
        row("styleBoxPanel", "风格箱", summaryColumns()),
        row("brinsonIndustryPanel", "Brinson行业分析", summaryColumns()),
    });
    return true;
}();

// These strings are initialised after kRegistered, in the order of the file, so the registration
// above must not use them.
const QString kKind = QStringLiteral("类别");
const QString kCode = QStringLiteral("证券代码");
const QString kName = QStringLiteral("证券名称");

// The rows of a result that belong to one side of it ("持仓", "买入", ...).
QList<QVariantMap> rowsOfKind(const se::RPCGroupResultPtr& result, const QString& kind)
{
    // An empty kind takes every row, and a null result gives an empty list.
    QList<QVariantMap> rows;
    if (!result)
        return rows;
    for (const QVariantMap& r : result->rows)
        if (kind.isEmpty() || r.value(kKind).toString() == kind)
            rows << r;
    return rows;
}

// The day is that of the local time zone: 1700000000 gives 2023-11-14 in UTC but 2023-11-15 at
// UTC+8. Zero stands for no date and gives an empty text.
QString dateText(uint32_t time)
{
    return time == 0 ? QString() : QDateTime::fromSecsSinceEpoch(time).toString("yyyy-MM-dd");
}

// The side of the result each group-base panel shows.
QString kindOf(const QString& key)
{
    // A key that is not listed, such as operationDetailPanel, gives an empty kind, which
    // rowsOfKind takes as all rows.
    static const QMap<QString, QString> kinds{
        {"positionPanel", "持仓"},
        {"buyPositionPanel", "买入"},
        {"sellPositionPanel", "卖出"},
        {"allowBuyListPanel", "允许买入"},
        {"allowSellListPanel", "允许卖出"},
        {"historySummarizingPanel", "历史汇总"},
        {"historySectorSummarizingPanel", "行业汇总"},
    };
    return kinds.value(key);
}

} // namespace

// --- Base ------------------------------------------------------------------------------

IIndexDockableWidget::IIndexDockableWidget(const char* key, int widgetId, QWidget* parent)
    : CTablePanel(*findPanelEntry(QString::fromLatin1(key)), widgetId, ttservice::TRADER_TYPE_NONE, parent)
{
    // While the CTablePanel constructor runs, a virtual call does not yet reach this class's
    // sourceRecords. From here on it does, and it returns the still empty m_rows.
    refresh();
}

void IIndexDockableWidget::setProduct(const QString& product)
{
    m_product = product;
    updateNote();
}

// Counts as a hand-out of data as well, so a result followed by its date raises dataCount by two.
// Setting the product does not count.
void IIndexDockableWidget::setTimetag(uint32_t time)
{
    m_time = time;
    ++m_dataCount;
    updateNote();
}

// The rows have to be stored before the refresh, since sourceRecords returns m_rows. An empty list
// is stored and counted like any other.
void IIndexDockableWidget::showRows(const QList<QVariantMap>& rows)
{
    m_rows = rows;
    ++m_dataCount;
    refresh();
}

void IIndexDockableWidget::updateNote()
{
    QStringList parts;
    if (!m_product.isEmpty())
        parts << QStringLiteral("标的：%1").arg(m_product);
    if (m_time != 0)
        parts << QStringLiteral("日期：%1").arg(dateText(m_time));
    setNote(parts.join(QStringLiteral("  ")));
}

CGroupBaseDockWidget::CGroupBaseDockWidget(const char* key, int widgetId, QWidget* parent)
    : IIndexDockableWidget(key, widgetId, parent)
{
    // Qt delivers the mouse events of a table to its viewport, so a filter on the view itself
    // would miss the double clicks.
    if (auto* view = findChild<QTableView*>())
        view->viewport()->installEventFilter(this);
}

void CGroupBaseDockWidget::setData(se::RPCGroupResultPtr result, const ComposeFormulaResultRef& reference)
{
    m_result = result;
    m_reference = reference;
    // The side follows id(), not the class, so setQsID also changes which rows are taken at the
    // next call.
    showRows(rowsOfKind(result, kindOf(id())));
}

void CGroupBaseDockWidget::setLinkProduct(const QString& product)
{
    m_linkProduct = product;
    setProduct(product);
}

void CGroupBaseDockWidget::setTableBackgroundColor(int, int, const QString& colour)
{
    m_background = colour;
}

void CGroupBaseDockWidget::linkRow(int row)
{
    const QString code = rowRecord(row).value(kCode).toString();
    if (code.isEmpty())
        return;
    CStockDetailPtr detail;
    // The detail is passed by reference and read on the next line, so a receiver has to be
    // connected directly and fill it before the emit returns. If none does, it stays null and the
    // link goes out with an empty name.
    Q_EMIT sigGetStockName(code, detail);
    Q_EMIT sigLinkStock(0, code, 0, detail ? detail->name : QString());
}

bool CGroupBaseDockWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        auto* view = findChild<QTableView*>();
        if (view && watched == view->viewport()) {
            // Both the event position and indexAt use viewport coordinates. A double click on the
            // empty area below the rows gives an invalid index and links nothing.
            const QModelIndex index = view->indexAt(static_cast<QMouseEvent*>(event)->pos());
            if (index.isValid())
                linkRow(index.row());
        }
    }
    // The event is passed on even after a link, so the table's own handling of the double click
    // still takes place.
    return IIndexDockableWidget::eventFilter(watched, event);
}

// --- The panels ---------------------------------------------------------------------

CPositionWidget::CPositionWidget(int id, bool, QWidget* parent)
    : CGroupBaseDockWidget("positionPanel", id, parent)
{}

CBuyDetailWidget::CBuyDetailWidget(int id, bool, QWidget* parent)
    : CGroupBaseDockWidget("buyPositionPanel", id, parent)
{}

CSellDetailWidget::CSellDetailWidget(int id, bool, QWidget* parent)
    : CGroupBaseDockWidget("sellPositionPanel", id, parent)
{}

CAllowBuyListWidget::CAllowBuyListWidget(int id, QWidget* parent)
    : CGroupBaseDockWidget("allowBuyListPanel", id, parent)
{}

CAllowSellListWidget::CAllowSellListWidget(int id, QWidget* parent)
    : CGroupBaseDockWidget("allowSellListPanel", id, parent)
{}

COperationDetailWidget::COperationDetailWidget(int id, QWidget* parent)
    : CGroupBaseDockWidget("operationDetailPanel", id, parent)
{}

// The cast is unchecked, so the pointer must really be to COperationDetailData; null empties the
// table. Rows come in the order of the stock codes, as QMap sorts its keys, and null results in a
// group are skipped. The rows are copied, so the sender's data are not needed after the call.
void COperationDetailWidget::setData(void* data, const ComposeFormulaResultRef&)
{
    QList<QVariantMap> rows;
    if (const auto* details = static_cast<const COperationDetailData*>(data))
        for (const auto& results : *details)
            for (const auto& result : results)
                rows << rowsOfKind(result, QString());
    showRows(rows);
}

void COperationDetailWidget::setStartShowDate(const QString&, int date)
{
    m_startDate = date;
}

CHistorySummarizingWidget::CHistorySummarizingWidget(int id, QWidget* parent)
    : CGroupBaseDockWidget("historySummarizingPanel", id, parent)
{}

CHistorySectorSummarizingWidget::CHistorySectorSummarizingWidget(int id, QWidget* parent)
    : CGroupBaseDockWidget("historySectorSummarizingPanel", id, parent)
{}

// Derives from IIndexDockableWidget directly, so it has the note with product and date but not the
// double click that links an instrument.
CPositionAnalyzePanel::CPositionAnalyzePanel(int id, QWidget* parent, bool)
    : IIndexDockableWidget("positionAnalyzePanel", id, parent)
{}

void CPositionAnalyzePanel::setData(se::RPCGroupResultPtr result, const QString& modelName)
{
    m_model = modelName;
    // Takes the same side of the result as positionPanel, with the kind written out here because
    // kindOf has no entry for this panel's key.
    showRows(rowsOfKind(result, QStringLiteral("持仓")));
}

CDistributionConditionPanel::CDistributionConditionPanel(int id, bool, QWidget* parent)
    : IIndexDockableWidget("distributionConditionPanel", id, parent)
{}

CStyleBoxPanel::CStyleBoxPanel(int id, QWidget* parent) : IIndexDockableWidget("styleBoxPanel", id, parent) {}

CBrinsonPanel::CBrinsonPanel(int id, bool, QWidget* parent)
    : IIndexDockableWidget("brinsonIndustryPanel", id, parent)
{}

} // namespace TC
