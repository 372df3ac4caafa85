#pragma once
// The tables of the whole program register themselves with one table manager,
// so that a changed display setting can reach every table at once. Two kinds
// exist: data tables, which redraw their records, and high-performance tables,
// which refresh from a data model and sort again.

#include "platform/utils/Export.h"

#include <functional>
#include <set>

#include <QString>

namespace GK {

class CASEMENT_PLATFORM_EXPORT IBaseTable
{
public:
    IBaseTable();
    virtual ~IBaseTable();
    IBaseTable(const IBaseTable&) = delete;
    IBaseTable& operator=(const IBaseTable&) = delete;

    // Draws the table again from what it holds.
    virtual void refresh() = 0;

    // Whether tables may export their data, and where the export dialog starts.
    static void setExportDataAuth(bool allowed);
    static bool exportDataAuth();
    static void setGetExportDirFunc(std::function<QString()> func);
    static void setSetExportDirFunc(std::function<void(const QString&)> func);
    static QString exportDir();
    static void rememberExportDir(const QString& dir);
};

class CASEMENT_PLATFORM_EXPORT CTableManager
{
public:
    static CTableManager* instance();
    // Every table alive, in the set's order.
    const std::set<IBaseTable*>& getTables() const { return m_tables; }
    void addTable(IBaseTable* table) { m_tables.insert(table); }
    void removeTable(IBaseTable* table) { m_tables.erase(table); }
    // Whether tables fit their columns to the content when they refresh.
    static void setAdjustColumnWidth(bool on);
    static bool adjustColumnWidth();

private:
    std::set<IBaseTable*> m_tables;
};

// What a high-performance table draws from.
class IDataModel
{
public:
    virtual ~IDataModel() = default;
};

// The panel side of a high-performance table: the owner of its data model.
class IHighPerformancePanel
{
public:
    virtual IDataModel* getDataModel() const = 0;

protected:
    ~IHighPerformancePanel() = default;
};

class CASEMENT_PLATFORM_EXPORT CBaseHighPerformanceTable : public IBaseTable
{
public:
    explicit CBaseHighPerformanceTable(IHighPerformancePanel* panel = nullptr) : m_panel(panel) {}
    IHighPerformancePanel* getPanel() const { return m_panel; }
    // Sorts the rows again by the sort the user chose.
    void resort();
    int resortCount() const { return m_resorts; }

protected:
    virtual void doResort() {}
    void setPanel(IHighPerformancePanel* panel) { m_panel = panel; }

private:
    IHighPerformancePanel* m_panel;
    int m_resorts = 0;
};

} // namespace GK

namespace TC {

// A table of records with a trade type and the meta id of its record kind.
class CDataTable : public GK::IBaseTable
{
public:
    virtual int getTradeType() const = 0;
    virtual int getMetaID() const = 0;
    virtual void refreshDatas() = 0;
    // Sets the headings again for the Hong Kong connect currency.
    virtual void updateGgtHeader() = 0;
    void refresh() override { refreshDatas(); }
};

// The data model of a high-performance table: trade type and meta id of its records.
class CHpfDataModel : public GK::IDataModel
{
public:
    CHpfDataModel(int tradeType, int metaId) : m_tradeType(tradeType), m_metaId(metaId) {}
    int getTradeType() const { return m_tradeType; }
    int getMetaID() const { return m_metaId; }
    void setTradeType(int type) { m_tradeType = type; }
    // Sets the column headings again (a subclass redraws them).
    virtual void resetColumnHeader() {}

private:
    int m_tradeType;
    int m_metaId;
};

class CHpfDataTable : public GK::CBaseHighPerformanceTable
{
public:
    using GK::CBaseHighPerformanceTable::CBaseHighPerformanceTable;
};

} // namespace TC
