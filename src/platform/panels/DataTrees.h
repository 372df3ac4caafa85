#pragma once
// The data trees of the quote graph area, as the formula side provides them:
// sectors (index, industry and position sectors), models, external data and
// extended data, with a few sample entries, and the managers that know them.

#include "platform/utils/Export.h"
#include "platform/widgets/BaseWidget.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTreeWidget>

namespace ttservice {

// What the configuration says of the model side: whether models are hidden.
class CASEMENT_PLATFORM_EXPORT ConfigCollector
{
public:
    static ConfigCollector* instance();
    // The profile setting "hideModel" (off unless set).
    bool getHideModel() const;
};

} // namespace ttservice

namespace TC {

struct CFormulaCatalogDetail
{
    QString name;
};

struct CWindDataInfo
{
    QString name;
};

// Item types of the sector tree.
enum ESectorItemType
{
    SECTOR_ITEM_GROUP = 0,
    SECTOR_ITEM_INDEX = 2,
    SECTOR_ITEM_POSITION = 3,
};

// Marks of the extended data tree's data items (column 0, Qt::UserRole).
enum EExtendDataMark
{
    EXTEND_DATA_SERIES = 1,
    EXTEND_DATA_TABLE = 2,
};

class CSector
{
public:
    CSector(const QString& name, CSector* parent, bool position);
    QString sectorName() const { return m_name; }
    bool hasChild() const { return !m_children.isEmpty(); }
    CSector* parent() const { return m_parent; }
    bool isPosition() const { return m_position; }
    const QList<CSector*>& children() const { return m_children; }
    void addChild(CSector* child) { m_children << child; }

private:
    QString m_name;
    CSector* m_parent;
    bool m_position;
    QList<CSector*> m_children;
};

// The sectors by name: the sample index, industry and position sectors.
class CASEMENT_PLATFORM_EXPORT CSectorManager : public QObject
{
    Q_OBJECT
public:
    CSectorManager();
    ~CSectorManager() override;
    CSector* getSector(const QString& name) const;
    bool isPositionSector(const QString& name) const;
    // Whether `name` is a sector that holds others.
    bool isParentTsector(const QString& name) const;
    // Whether `root` lies above `name`.
    bool isParentSector(const QString& root, const QString& name) const;
    QList<CSector*> roots() const { return m_roots; }

    // A sector manager that loads its sectors from a quote server asks for another server
    // when none answers. These sectors are the profile's samples, so nothing here raises it.
Q_SIGNALS:
    void sigPopQuoterSelectDialog();

private:
    CSector* add(const QString& name, CSector* parent, bool position);
    QList<CSector*> m_roots;
    QMap<QString, CSector*> m_byName;
};

// A record of external data: its kind (2: a table, otherwise a series) and its parameter.
struct CExternalDataInfo
{
    QString name;
    int kind = 0;
    int param = 0;
};

class CASEMENT_PLATFORM_EXPORT CExternalDataManager
{
public:
    // Null for a name without a record.
    const CExternalDataInfo* getDataInfo(const QString& name) const;
};

// Announces that extended data were updated in a batch.
class CASEMENT_PLATFORM_EXPORT CExtendDataManager : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void sigCallBatchUpdate(QString text);
};

class CASEMENT_PLATFORM_EXPORT CFormulaManager : public QObject
{
    Q_OBJECT
public:
    // Puts a sector into the basket tree; there is no basket tree here, so it is logged.
    void addSectorToBasketTree(const QString& sectorName);
    QStringList basketSectors() const { return m_basket; }
    // The window the formula side's dialogs belong to (the main window).
    void setMainWidget(QWidget* widget) { m_mainWidget = widget; }
    QWidget* mainWidget() const { return m_mainWidget; }

    // A formula engine raises it when an index it computes has new values (name and its four
    // parameters). There is no formula engine here, so nothing raises it on its own.
Q_SIGNALS:
    void sigUpdateIndex(QString name, int a, int b, int c, int d);

private:
    QStringList m_basket;
    QPointer<QWidget> m_mainWidget;
};

// --- Trees and their panels ------------------------------------------------------------

class CASEMENT_PLATFORM_EXPORT CSectorTree : public QTreeWidget
{
    Q_OBJECT
public:
    CSectorTree(QWidget* parent, int mode, bool editable);
    QTreeWidgetItem* findItem(const QString& text) const;
    // Marks the item checked and gives the set of checked position sectors.
    QSet<QString>& addCheckedItem(QTreeWidgetItem* item, int column, bool flag);
    QSet<QString>& delCheckedItem(QTreeWidgetItem* item, int column, bool flag);
    void clearCheckedItmes();
    void quickDeleteIndex();
    void updateSector(int action, const QString& name, const QString& value);
    void addSector(const QString& name, CSector* sector);

private:
    void addBranch(QTreeWidgetItem* parent, CSector* sector);
    QSet<QString> m_checked;
};

class CASEMENT_PLATFORM_EXPORT CIndexTree : public QTreeWidget
{
    Q_OBJECT
public:
    CIndexTree(QWidget* parent, int mode);
    void quickDeleteIndex();

Q_SIGNALS:
    void sigOpenFormula(QString name, CFormulaCatalogDetail* detail);
};

class CASEMENT_PLATFORM_EXPORT CWindDataTree : public QTreeWidget
{
    Q_OBJECT
public:
    explicit CWindDataTree(QWidget* parent);
};

class CASEMENT_PLATFORM_EXPORT CExtendDataListTree : public QTreeWidget
{
    Q_OBJECT
public:
    explicit CExtendDataListTree(QWidget* parent);
    QTreeWidgetItem* findItem(const QString& text) const;
    void addExtendData(const QString& group, const QString& name);
    void updateAllExtendData(const QString& text);
    QString lastBatchUpdate() const { return m_lastUpdate; }
    void reCreateAllTree();
    void quickDeleteIndex();

private:
    QString m_lastUpdate;
};

// A panel that holds one tree.
class CASEMENT_PLATFORM_EXPORT CTreeHolderPanel : public GK::CBaseWidget
{
    Q_OBJECT
public:
    explicit CTreeHolderPanel(QWidget* parent);
    void setTree(QTreeWidget* tree);
    QTreeWidget* heldTree() const { return m_tree; }

private:
    QTreeWidget* m_tree = nullptr;
};

class CASEMENT_PLATFORM_EXPORT CSectorTreePanel : public CTreeHolderPanel
{
    Q_OBJECT
public:
    CSectorTreePanel(QWidget* parent, int mode) : CTreeHolderPanel(parent) { Q_UNUSED(mode); }
};

class CASEMENT_PLATFORM_EXPORT CFormulaTreePanel : public CTreeHolderPanel
{
    Q_OBJECT
public:
    CFormulaTreePanel(QWidget* parent, int mode) : CTreeHolderPanel(parent) { Q_UNUSED(mode); }
    void exportFormula(const QString& name);
    void quickDeleteIndex();
};

class CASEMENT_PLATFORM_EXPORT CWindDataTreePanel : public CTreeHolderPanel
{
    Q_OBJECT
public:
    explicit CWindDataTreePanel(QWidget* parent);
    void setWindTree(CWindDataTree* tree);

Q_SIGNALS:
    void sigOpenFormula(QString name, CWindDataInfo* info);
};

class CASEMENT_PLATFORM_EXPORT CExtendDataTreePanel : public CTreeHolderPanel
{
    Q_OBJECT
public:
    explicit CExtendDataTreePanel(QWidget* parent) : CTreeHolderPanel(parent) {}
};

} // namespace TC
