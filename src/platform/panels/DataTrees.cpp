/*
 * Fills several tree widgets with sample entries and keeps the tables behind them. The sector
 * manager builds a fixed forest of sectors, and the sector tree copies it into items when it is
 * constructed; after that the two are linked only by name. The trees reach the sector and external
 * data managers through the singleton template, so they share one instance of each. Items are
 * looked up by the text of column 0. Panels take over a tree, and some pass on its deletes or turn
 * its double clicks into signals.
 */
#include "platform/panels/DataTrees.h"

#include "platform/services/UserConfig.h"
#include "platform/services/UserSettings.h"
#include "platform/utils/Log.h"
#include "platform/utils/Singleton.h"

#include <QVBoxLayout>

namespace ttservice {

ConfigCollector* ConfigCollector::instance()
{
    return utils::CSingletonT<ConfigCollector>::instance();
}

bool ConfigCollector::getHideModel() const
{
    return TC::userSettings().hideModel.value();
}

} // namespace ttservice

namespace TC {

namespace {

// Visits a parent before its children and returns the first exact match, so of two items with the
// same caption the upper one is found. The iterator accepts only a non-const tree, hence the cast;
// nothing is changed through it.
QTreeWidgetItem* findIn(const QTreeWidget* tree, const QString& text)
{
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
        if ((*it)->text(0) == text)
            return *it;
    return nullptr;
}

void prepareTree(QTreeWidget* tree)
{
    tree->setHeaderHidden(true);
    tree->setFrameShape(QFrame::NoFrame);
    tree->setExpandsOnDoubleClick(true);
}

// The sample external data records.
const CExternalDataInfo kExternalData[] = {
    {QStringLiteral("GDP同比"), 1, 86400},
    {QStringLiteral("CPI同比"), 1, 86400},
    {QStringLiteral("产品净值"), 2, 1},
};

} // namespace

// --- Sectors --------------------------------------------------------------------------

CSector::CSector(const QString& name, CSector* parent, bool position)
    : m_name(name), m_parent(parent), m_position(position)
{}

// A parent is added before its children because add() hangs a child on the pointer it is given.
// The names must all differ, since m_byName is both the index and the list the destructor deletes
// from.
CSectorManager::CSectorManager()
{
    CSector* index = add(QStringLiteral("指数板块"), nullptr, false);
    for (const char* name : {"沪深300", "上证50", "中证500"})
        add(QString::fromUtf8(name), index, false);
    CSector* industry = add(QStringLiteral("行业板块"), nullptr, false);
    for (const char* name : {"银行", "证券"})
        add(QString::fromUtf8(name), industry, false);
    CSector* stocks = add(QStringLiteral("股票持仓"), nullptr, true);
    for (const char* name : {"一号产品持仓", "二号产品持仓"})
        add(QString::fromUtf8(name), stocks, true);
    CSector* futures = add(QStringLiteral("期货持仓"), nullptr, true);
    add(QStringLiteral("期货一号持仓"), futures, true);
}

CSectorManager::~CSectorManager()
{
    // The map holds roots and children alike, so this frees the whole forest. CSector deletes no
    // children, which keeps each one from being freed twice.
    qDeleteAll(m_byName);
}

CSector* CSectorManager::add(const QString& name, CSector* parent, bool position)
{
    auto* sector = new CSector(name, parent, position);
    m_byName.insert(name, sector);
    if (parent)
        parent->addChild(sector);
    else
        m_roots << sector;
    return sector;
}

CSector* CSectorManager::getSector(const QString& name) const
{
    // An unknown name gives a null pointer and adds no entry to the map; the queries below rely on
    // that.
    return m_byName.value(name);
}

bool CSectorManager::isPositionSector(const QString& name) const
{
    const CSector* sector = getSector(name);
    return sector && sector->isPosition();
}

bool CSectorManager::isParentTsector(const QString& name) const
{
    const CSector* sector = getSector(name);
    return sector && sector->hasChild();
}

bool CSectorManager::isParentSector(const QString& root, const QString& name) const
{
    // Climbs from the named sector and compares ancestors only. For 沪深300 the first step finds the
    // parent 指数板块, so that root gives true; 指数板块 asked about itself has no parent and gives false,
    // as does an unknown name.
    for (const CSector* s = getSector(name); s; s = s->parent())
        if (s->parent() && s->parent()->sectorName() == root)
            return true;
    return false;
}

const CExternalDataInfo* CExternalDataManager::getDataInfo(const QString& name) const
{
    for (const CExternalDataInfo& info : kExternalData)
        if (info.name == name)
            return &info;
    return nullptr;
}

void CFormulaManager::addSectorToBasketTree(const QString& sectorName)
{
    m_basket << sectorName;
    TLOG_INFO_S("add sector %1% to the basket tree", sectorName.toStdString());
}

// --- Trees --------------------------------------------------------------------------------

CSectorTree::CSectorTree(QWidget* parent, int, bool) : QTreeWidget(parent)
{
    prepareTree(this);
    for (CSector* root : utils::CSingletonT<CSectorManager>::instance()->roots()) {
        // A root gets the group type even when it is a position sector, so it has no check box and
        // clearCheckedItmes passes over it.
        auto* item = new QTreeWidgetItem(this, {root->sectorName()}, SECTOR_ITEM_GROUP);
        for (CSector* child : root->children())
            addBranch(item, child);
        item->setExpanded(true);
    }
    new QTreeWidgetItem(this, {QStringLiteral("外部数据")}, SECTOR_ITEM_INDEX);
}

void CSectorTree::addBranch(QTreeWidgetItem* parent, CSector* sector)
{
    // The type is fixed when the item is made, and other methods use it to tell position items
    // from the rest. Setting a check state is what makes Qt draw a box, so only position items get
    // one.
    const int type = sector->isPosition() ? SECTOR_ITEM_POSITION : SECTOR_ITEM_INDEX;
    auto* item = new QTreeWidgetItem(parent, {sector->sectorName()}, type);
    if (sector->isPosition())
        item->setCheckState(0, Qt::Unchecked);
    for (CSector* child : sector->children())
        addBranch(item, child);
}

QTreeWidgetItem* CSectorTree::findItem(const QString& text) const
{
    return findIn(this, text);
}

QSet<QString>& CSectorTree::addCheckedItem(QTreeWidgetItem* item, int column, bool)
{
    // A null item changes nothing. The result is a reference to the tree's own set, so a caller
    // that writes to it changes the tree's record. The set holds captions, not items.
    if (item) {
        item->setCheckState(column, Qt::Checked);
        m_checked.insert(item->text(0));
    }
    return m_checked;
}

QSet<QString>& CSectorTree::delCheckedItem(QTreeWidgetItem* item, int column, bool)
{
    if (item) {
        item->setCheckState(column, Qt::Unchecked);
        m_checked.remove(item->text(0));
    }
    return m_checked;
}

void CSectorTree::clearCheckedItmes()
{
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        if ((*it)->type() == SECTOR_ITEM_POSITION)
            (*it)->setCheckState(0, Qt::Unchecked);
    m_checked.clear();
}

void CSectorTree::quickDeleteIndex()
{
    // Deleting an item takes it and its children out of the tree; without a current item this
    // deletes null, which does nothing.
    delete currentItem();
}

void CSectorTree::updateSector(int, const QString& name, const QString& value)
{
    if (QTreeWidgetItem* item = findItem(name))
        item->setText(0, value);
}

void CSectorTree::addSector(const QString& name, CSector* sector)
{
    if (!sector)
        return;
    // Here name is the caption of the item to hang the branch under, not that of the new sector.
    // If no item has it, nothing is added.
    QTreeWidgetItem* parent = findItem(name);
    if (parent)
        addBranch(parent, sector);
}

CIndexTree::CIndexTree(QWidget* parent, int) : QTreeWidget(parent)
{
    prepareTree(this);
    auto* mine = new QTreeWidgetItem(this, {QStringLiteral("我的模型")});
    for (const QVariantMap& model : getUserConfig()->sampleRecords(QStringLiteral("models")))
        new QTreeWidgetItem(mine, {model.value(QStringLiteral("key")).toString()}, 1);
    mine->setExpanded(true);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (!item || item->type() != 1)
            return;
        // The detail lives on the stack, so the pointer in the signal is valid only during the
        // emission. A receiver must be called directly and copy what it needs.
        CFormulaCatalogDetail detail{item->text(0)};
        Q_EMIT sigOpenFormula(item->text(0), &detail);
    });
}

void CIndexTree::quickDeleteIndex()
{
    // Models have type 1 and the group above them has Qt's default type 0, so the group itself
    // can't be deleted this way.
    if (currentItem() && currentItem()->type() == 1)
        delete currentItem();
}

CWindDataTree::CWindDataTree(QWidget* parent) : QTreeWidget(parent)
{
    prepareTree(this);
}

CExtendDataListTree::CExtendDataListTree(QWidget* parent) : QTreeWidget(parent)
{
    prepareTree(this);
    reCreateAllTree();
}

void CExtendDataListTree::reCreateAllTree()
{
    // Clearing first lets the method be called again without doubling the entries. Items added
    // later through addExtendData go too.
    clear();
    auto* macro = new QTreeWidgetItem(this, {QStringLiteral("宏观经济指标")});
    macro->setData(0, Qt::UserRole, EXTEND_DATA_SERIES);
    for (const char* name : {"GDP同比", "CPI同比", "社融规模"})
        addExtendData(macro->text(0), QString::fromUtf8(name));
    auto* products = new QTreeWidgetItem(this, {QStringLiteral("产品数据")});
    addExtendData(products->text(0), QStringLiteral("产品净值"));
    products->setExpanded(true);
}

QTreeWidgetItem* CExtendDataListTree::findItem(const QString& text) const
{
    return findIn(this, text);
}

void CExtendDataListTree::addExtendData(const QString& group, const QString& name)
{
    // The group is found by caption, so it must be in the tree before its entries; an unknown
    // group puts the entry at the top level.
    QTreeWidgetItem* parent = findItem(group);
    auto* item = parent ? new QTreeWidgetItem(parent, {name}) : new QTreeWidgetItem(this, {name});
    const CExternalDataInfo* info = utils::CSingletonT<CExternalDataManager>::instance()->getDataInfo(name);
    // Kind 2 gives a table: 产品净值 has it. GDP同比 has kind 1 and 社融规模 has no record at all, so both
    // are marked as series.
    item->setData(0, Qt::UserRole, info && info->kind == 2 ? EXTEND_DATA_TABLE : EXTEND_DATA_SERIES);
}

void CExtendDataListTree::updateAllExtendData(const QString& text)
{
    m_lastUpdate = text;
}

void CExtendDataListTree::quickDeleteIndex()
{
    // Only an item without children can be deleted, which protects a group while it still holds
    // entries.
    if (currentItem() && currentItem()->childCount() == 0)
        delete currentItem();
}

// --- Panels ---------------------------------------------------------------------------------

CTreeHolderPanel::CTreeHolderPanel(QWidget* parent) : GK::CBaseWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void CTreeHolderPanel::setTree(QTreeWidget* tree)
{
    m_tree = tree;
    // The panel becomes the Qt parent and so the owner of the tree; m_tree only points to it.
    tree->setParent(this);
    layout()->addWidget(tree);
}

void CFormulaTreePanel::exportFormula(const QString& name)
{
    TLOG_INFO("export formula %1%", name.toStdString());
}

void CFormulaTreePanel::quickDeleteIndex()
{
    // The cast gives null when no tree is held or when it is of another class, and the call is
    // then dropped.
    if (auto* tree = qobject_cast<CIndexTree*>(heldTree()))
        tree->quickDeleteIndex();
}

CWindDataTreePanel::CWindDataTreePanel(QWidget* parent) : CTreeHolderPanel(parent) {}

void CWindDataTreePanel::setWindTree(CWindDataTree* tree)
{
    setTree(tree);
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (!item)
            return;
        // As in the model tree, the info object ends with this handler, so receivers may use the
        // pointer only while the signal is being delivered.
        CWindDataInfo info{item->text(0)};
        Q_EMIT sigOpenFormula(item->text(0), &info);
    });
}

} // namespace TC
