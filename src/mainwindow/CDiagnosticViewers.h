#pragma once
// Two diagnostic windows of the settings menu: the thread viewer, which times
// a round trip to each service thread, and the object viewer, which counts
// the records made and destroyed per kind. Each window deletes itself when
// closed; several may be open at once.

#include "mainwindow/CServiceDialog.h"

#include <QAbstractTableModel>
#include <QVector>

#include <string>

class QStandardItemModel;
class QSortFilterProxyModel;
class QTableView;

namespace TC {

// A table of rows with a key, some columns of figures and a text per cell.
class CDiagnosticModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Row
    {
        QString key;
        QStringList texts;
        QVector<qint64> values; // what a column of figures sorts by; the first column sorts by its text
    };

    CDiagnosticModel(QStringList headers, int highlightColumn, QObject* parent);
    void clear();
    // Replaces the row of the same key, or adds it.
    void updateData(const Row& row);
    const QVector<Row>& rows() const { return m_rows; }
    // The sum of a column's figures over every row.
    qint64 columnSum(int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static constexpr int SortRole = Qt::UserRole + 1;

private:
    QStringList m_headers;
    int m_highlight;
    QVector<Row> m_rows;
};

class CDiagnosticDialog : public CServiceDialog
{
    Q_OBJECT
public:
    enum
    {
        ID_REFRESH = 0,
    };
    bool handleEvent(int type, int id, int param, QString text, void* data) override;
    CDiagnosticModel* model() const { return m_model; }
    QTableView* table() const { return m_table; }
    // The statistics row under the table: one cell per column, the sum under each column
    // that has one; null when no column has a statistic.
    QTableView* statisticsRow() const { return m_stats; }

protected:
    // `statColumns`: the columns whose sum the statistics row shows.
    CDiagnosticDialog(const QString& title, const QStringList& headers, int sortColumn, int highlightColumn,
                      const QList<int>& statColumns = {});
    // Fills the model; `reload` runs it and brings the statistics row up to date.
    virtual void load() = 0;
    void reload();

private:
    QTableView* makeStatisticsRow(int columns);
    void updateStatistics();
    CDiagnosticModel* m_model;
    QSortFilterProxyModel* m_sorted;
    QTableView* m_table;
    QTableView* m_stats = nullptr;
    QList<int> m_statColumns;
};

// "线程查看器": the response time of each service thread, in milliseconds.
class CResponseSpeedDialog : public CDiagnosticDialog
{
    Q_OBJECT
public:
    CResponseSpeedDialog();
    static constexpr int kNotMeasured = 2147483647;

public Q_SLOTS:
    void slotCheckCallBack(const std::string& key, int ms);

protected:
    void load() override;
};

// "对象查看器": records constructed, destructed and alive, per kind.
class CObjectCounterDialog : public CDiagnosticDialog
{
    Q_OBJECT
public:
    CObjectCounterDialog();

protected:
    void load() override;
};

} // namespace TC
