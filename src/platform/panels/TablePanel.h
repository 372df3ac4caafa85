#pragma once
// One table panel serves most panel classes: each is configured by a row of
// data (key, title, trade types, copiable, columns, record set) and shows the
// records of the accounts it was handed. It neither places orders nor
// invents prices.

#include "platform/panels/TradeDockableWidget.h"
#include "platform/utils/Export.h"
#include "platform/widgets/Tables.h"

#include <QColor>
#include <QSet>
#include <QString>
#include <QVector>

#include <memory>
#include <set>
#include <string>

class QLabel;
class QTableView;
class QStandardItemModel;
class QSortFilterProxyModel;

namespace TC {

struct CColumnEntry
{
    const char* field; // key of the record's display field
    QString heading;   // Chinese heading
    bool numeric;      // right-aligned, coloured by sign where `signed`
    bool colourBySign;

    static CColumnEntry text(const char* field, const char* heading)
    {
        return {field, QString::fromUtf8(heading), false, false};
    }
    static CColumnEntry number(const char* field, const char* heading)
    {
        return {field, QString::fromUtf8(heading), true, false};
    }
    // A figure that shows gain in one colour and loss in another.
    static CColumnEntry signedNumber(const char* field, const char* heading)
    {
        return {field, QString::fromUtf8(heading), true, true};
    }
};

struct CPanelEntry
{
    const char* key;
    QString title;
    int tradeTypes; // where the panel may exist (TRADER_TYPE_ALL: everywhere)
    bool copiable;
    QVector<CColumnEntry> columns;
    const char* recordSet; // sample record set shown ("" for none)
};

// The row of a key; null when the key has none. Later rows of the same key win.
const CPanelEntry* findPanelEntry(const QString& key);
// Registers rows (the catalogue of panel classes does this once at start).
void registerPanelEntries(const QVector<CPanelEntry>& definitions);

class CASEMENT_PLATFORM_EXPORT CTablePanel : public ITradeDockableWidget
{
    Q_OBJECT
public:
    CTablePanel(const CPanelEntry& definition, int widgetId, int tradeType, QWidget* parent = nullptr);
    ~CTablePanel() override;

    // The panel's table as the table manager knows it: a data table for the account funds
    // ("act"), a high-performance table for every other key.
    GK::IBaseTable* table() const;
    // The meta id of the records the panel shows (0 for kinds no setting selects).
    int refreshCount() const { return m_refreshes; }
    int headerResetCount() const { return m_headerResets; }

    const CPanelEntry& definition() const { return m_definition; }
    // Shows only the records of these accounts (empty: all accounts handed).
    void setDataFilterAccKeys(const std::set<std::string>& keys);
    // Rows shown now, for tests and linkage.
    int rowCount() const;
    QString cellText(int row, const char* field) const;
    // Rows of the accounts handed and the filter, after a refresh.
    void refresh();

    void requestAccount(const ttservice::CAccountInfo& account) override;
    void clear() override;
    void onTimer(QFlags<TC::ETimerUpdateFlag> flags) override;
    void ignoreAccount(const std::string& accountKey) override;
    void ignoreCurAccouunts() override;
    void setTradeType(int type) override;
    // A view mode of the panel's key (the accounts panel: 0 funds, 2 overall, 3 products); its name shows in
    // the note.
    void setUIType(int type) override;
    int uiType() const { return m_uiType; }
    // With the running status on, only records still running are shown.
    void showRunningStatus(int status) override;
    int runningStatus() const { return m_runningStatus; }
    bool runningOnly() const { return m_runningOnly; }

    // Selects the first row whose field holds the value; false when none does.
    bool selectRowWhere(const char* field, const QVariant& value);
    // The selected row, -1 when none.
    int currentRow() const;
    // Every selected row, in order; and whether any is.
    QList<int> selectedRows() const;
    bool hasSelection() const;
    // Selects these rows (and only these), as the user would.
    void selectRows(const QList<int>& rows);
    // Whether the empty notice shows, and what it says.
    bool isEmptyNoticeShown() const;
    QString emptyNotice() const;
    // Alignment of a cell, for the look of figures.
    Qt::Alignment cellAlignment(int row, int column) const;
    // The one-line note under the table ("" hides it).
    QString note() const;
    // The record a shown row came from.
    QVariantMap rowRecord(int row) const;

Q_SIGNALS:
    // A row double-clicked (the user acts on it) and clicked (the user chooses it).
    void sigRowActivated(int row);
    void sigRowClicked(int row);

protected:
    void setNote(const QString& text);
    // Draws a shown row in a colour of its own and in bold, for rows that ask for attention.
    void emphasiseRow(int row, const QColor& colour);
    // Called after every rebuild of the rows.
    virtual void onRebuilt() {}
    // The handed account of a key; null when it was not handed.
    ttservice::CAccountInfoPtr accountInfo(const std::string& key) const;
    // The panel's column layout, for bars above or below the table.
    class QVBoxLayout* boxLayout() const;
    // The records the panel draws from: the profile's set by default.
    virtual QList<QVariantMap> sourceRecords() const;
    // Which records of the set this panel shows; all by default.
    virtual bool acceptRecord(const QVariantMap& record) const;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class CPanelDataTable;
    class CPanelHpfTable;
    void resetHeadings();
    void resortRows();
    bool recordVisible(const QVariantMap& record, const std::set<std::string>& handed) const;
    void rebuild();
    CPanelEntry m_definition;
    QTableView* m_view;
    QStandardItemModel* m_model;
    QLabel* m_empty;
    QLabel* m_note;
    std::set<std::string> m_filter;
    QList<QVariantMap> m_shown;
    // What the rows were last built with, so that a rebuild that would change nothing is skipped.
    bool m_built = false;
    QColor m_riseColour;
    QColor m_fallColour;
    int m_uiType = 0;
    bool m_runningOnly = false;
    int m_runningStatus = 0;
    int m_refreshes = 0;
    int m_headerResets = 0;
    std::unique_ptr<CPanelDataTable> m_dataTable;
    std::unique_ptr<CPanelHpfTable> m_hpfTable;
};

} // namespace TC
