/*
 * Keeps the export and column-width settings shared by the whole program in one object, and ties
 * each table's entry in the table manager to its lifetime.
 */
#include "platform/widgets/Tables.h"

#include "platform/utils/Singleton.h"

namespace GK {

namespace {

struct ExportSettings
{
    bool allowed = false;
    std::function<QString()> getDir;
    std::function<void(const QString&)> setDir;
    bool adjustColumnWidth = false;
};

ExportSettings& exportSettings()
{
    return *utils::CSingletonT<ExportSettings>::instance();
}

} // namespace

IBaseTable::IBaseTable()
{
    // Only the address may be used here: the derived part is not built yet, so refresh() cannot be
    // called.
    CTableManager::instance()->addTable(this);
}

IBaseTable::~IBaseTable()
{
    CTableManager::instance()->removeTable(this);
}

void IBaseTable::setExportDataAuth(bool allowed)
{
    exportSettings().allowed = allowed;
}

bool IBaseTable::exportDataAuth()
{
    return exportSettings().allowed;
}

void IBaseTable::setGetExportDirFunc(std::function<QString()> func)
{
    exportSettings().getDir = std::move(func);
}

void IBaseTable::setSetExportDirFunc(std::function<void(const QString&)> func)
{
    exportSettings().setDir = std::move(func);
}

QString IBaseTable::exportDir()
{
    const auto& get = exportSettings().getDir;
    // Calling an empty std::function throws, so without a getter the answer is an empty string.
    return get ? get() : QString();
}

void IBaseTable::rememberExportDir(const QString& dir)
{
    // With no setter installed the folder is dropped silently.
    if (const auto& set = exportSettings().setDir)
        set(dir);
}

CTableManager* CTableManager::instance()
{
    return utils::CSingletonT<CTableManager>::instance();
}

void CTableManager::setAdjustColumnWidth(bool on)
{
    exportSettings().adjustColumnWidth = on;
}

bool CTableManager::adjustColumnWidth()
{
    return exportSettings().adjustColumnWidth;
}

void CBaseHighPerformanceTable::resort()
{
    // Counted before the sort, so a doResort() that reads resortCount() finds the current call
    // included.
    ++m_resorts;
    doResort();
}

} // namespace GK
