// The start-up baseline: a bare Qt program that shows the workspace's panels
// (the same tables, rows and texts) in splitters and tabs, at the main
// window's place, and does nothing else.

#include "Workspace.h"

#include <QApplication>
#include <QHeaderView>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A table panel as plain Qt: a sortable, read-only table of the rows.
QWidget* barePanel(const bench::Table& table)
{
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new QTableView(panel);
    auto* model = new QStandardItemModel(panel);
    model->setHorizontalHeaderLabels(table.headings);
    for (const QStringList& texts : table.rows) {
        QList<QStandardItem*> row;
        for (int c = 0; c < texts.size(); ++c) {
            auto* item = new QStandardItem(texts[c]);
            if (table.numeric[c])
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            row << item;
        }
        model->appendRow(row);
    }
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setAlternatingRowColors(true);
    view->setShowGrid(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setStretchLastSection(true);
    view->setSortingEnabled(true);
    view->resizeColumnsToContents();
    layout->addWidget(view);
    return panel;
}

QTabWidget* bareHolder(int holder)
{
    auto* tabs = new QTabWidget;
    tabs->setDocumentMode(true);
    for (bench::TableKind kind : bench::holderKinds(holder)) {
        const bench::Table table = bench::table(kind, QStringLiteral("STOCK"));
        tabs->addTab(barePanel(table), bench::panelTitle(kind));
    }
    return tabs;
}

} // namespace

// The window the first-paint probe waits for.
class BareMainWindow : public QWidget
{
    Q_OBJECT
public:
    BareMainWindow()
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* columns = new QSplitter(Qt::Horizontal);
        for (int column = 0; column < 2; ++column) {
            auto* rows = new QSplitter(Qt::Vertical);
            rows->addWidget(bareHolder(column * 2));
            rows->addWidget(bareHolder(column * 2 + 1));
            columns->addWidget(rows);
        }
        layout->addWidget(columns);
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BareMainWindow window;
    window.setGeometry(bench::windowRect());
    window.show();
    return app.exec();
}

#include "BareTerminal.moc"
