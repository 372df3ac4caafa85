/*
 * Shows the sector, formula and data trees as tabs and turns clicks in them into events for the
 * window. Double clicks open a sector, formula or external data series, while the check marks of
 * position sectors are gathered into a set that goes out with the switch event. The checked
 * sectors belong to one root at a time, which is remembered between clicks. The style decides the
 * order of the tabs and the models setting decides which trees exist, so methods that reach a tree
 * from outside test its pointer first.
 */
#include "windows/CNavigationTreeWidget.h"

#include "platform/panels/DataTrees.h"
#include "platform/services/Environment.h"
#include "platform/utils/Singleton.h"
#include "platform/widgets/Style.h"
#include "platform/widgets/UiResource.h"
#include "windows/WindowEvents.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>

namespace TC {

namespace {

CSectorManager* sectors()
{
    return utils::CSingletonT<CSectorManager>::instance();
}

bool modelsHidden()
{
    return ttservice::ConfigCollector::instance()->getHideModel();
}

// The sector items that open external data instead of switching the graph.
bool isOutsideDataItem(const QString& text)
{
    return text == QStringLiteral("外部数据") || text == QStringLiteral("投中产品分析") ||
           text == QStringLiteral("投前产品分析");
}

// The concise style's tab headers and tab texts (theme keys).
const char* const kTabHeaderImage = "ic_img_tab_page_top_bg";
const char* const kTabHeaderImageSelected = "ic_img_tab_page_top_bg_i";
const char* const kTabText = "clr_text_default_new";
const char* const kTabFont = "fnt_default_normal_fix";

// These two travel as the id of ID_EVENT_OPEN_OUTSIDE_DATA, and the two below as the id of
// ID_EVENT_SWITCH_SECTOR.
constexpr int kOutsideDataSeries = 8;
constexpr int kOutsideDataTable = 4;
constexpr int kSectorSwitchIndex = 2;
constexpr int kSectorSwitchGroup = 3;

} // namespace

// The first parameter is not used. The tab order built here is relied on by keyPressEvent, which
// finds the tree to act on by the index of the current tab.
CNavigationTreeWidget::CNavigationTreeWidget(int, QWidget* parent)
    : GK::CBaseWidget(QStringLiteral("navi_tree_widget"), parent)
{
    m_tabs = new QTabWidget(this);
    const bool concise = conciseStyle();
    if (concise) {
        GK::CStyle::setTabHeaderImage(m_tabs->tabBar(), kTabHeaderImage, kTabHeaderImage,
                                      kTabHeaderImageSelected, kTabHeaderImageSelected);
        m_tabs->setTabPosition(QTabWidget::North);
    } else {
        m_tabs->setTabPosition(QTabWidget::South);
    }
    m_tabs->setDocumentMode(true);
    m_tabs->tabBar()->setUsesScrollButtons(false);
    m_tabs->tabBar()->setExpanding(true);

    m_sectorPanel = new CSectorTreePanel(this, 0);
    m_sectorTree = new CSectorTree(this, 0, false);
    m_sectorPanel->setTree(m_sectorTree);
    connect(m_sectorTree, &CSectorTree::itemDoubleClicked, this,
            &CNavigationTreeWidget::slotSectorTreeItemDoubleClicked);
    connect(m_sectorTree, &CSectorTree::itemClicked, this, &CNavigationTreeWidget::slotTreeItemClick);

    // With hidden models the sector tab is the only one; the formula, data and extended-data trees
    // are not created.
    if (!modelsHidden()) {
        m_formulaPanel = new CFormulaTreePanel(this, 0);
        m_indexTree = new CIndexTree(this, 0);
        m_formulaPanel->setTree(m_indexTree);
        connect(m_indexTree, &CIndexTree::sigOpenFormula, this, &CNavigationTreeWidget::slotOpenFormula);
        m_windPanel = new CWindDataTreePanel(this);
        m_windTree = new CWindDataTree(this);
        m_windTree->setFrameStyle(0);
        m_windPanel->setWindTree(m_windTree);
        connect(m_windPanel, &CWindDataTreePanel::sigOpenFormula, this,
                &CNavigationTreeWidget::slotOpenWindFormula);
        if (concise) {
            addTextTab(m_formulaPanel, QStringLiteral("模型"));
            addTextTab(m_sectorPanel, QStringLiteral("板块"));
            // The data tab is hidden but still holds its index. The concise order is thus model 0,
            // sector 1, data 2 and extended data 3.
            m_tabs->setTabVisible(addTextTab(m_windPanel, QStringLiteral("数据")), false);
        } else {
            m_tabs->addTab(m_sectorPanel, QStringLiteral("板块"));
            // In the standard order the sector is 0, the hidden data tab 1, the model 2 and the
            // extended data 3.
            m_tabs->setTabVisible(m_tabs->addTab(m_windPanel, QStringLiteral("数据")), false);
            m_tabs->addTab(m_formulaPanel, QStringLiteral("模型"));
        }
    } else {
        concise ? addTextTab(m_sectorPanel, QStringLiteral("板块"))
                : m_tabs->addTab(m_sectorPanel, QStringLiteral("板块"));
    }

    if (!modelsHidden()) {
        m_extendPanel = new CExtendDataTreePanel(this);
        m_extendTree = new CExtendDataListTree(this);
        m_extendTree->setFrameStyle(0);
        m_extendPanel->setTree(m_extendTree);
        connect(m_extendTree, &CExtendDataListTree::itemDoubleClicked, this,
                &CNavigationTreeWidget::slotExternalItemDoubleClicked);
        // The manager is shared and may outlive this widget. Passing the widget as context ends
        // the connection with it, so the lambda never touches a deleted tree.
        connect(utils::CSingletonT<CExtendDataManager>::instance(), &CExtendDataManager::sigCallBatchUpdate,
                this, [this](QString text) { m_extendTree->updateAllExtendData(text); });
        addTextTab(m_extendPanel, QStringLiteral("扩展数据"));
    }
}

// The text style is set per index, so the tab has to be added before it can be styled. The index
// is returned for callers that go on to hide the tab.
int CNavigationTreeWidget::addTextTab(QWidget* page, const QString& text)
{
    const int index = m_tabs->addTab(page, text);
    GK::CStyle::setTabTextInfo(m_tabs->tabBar(), index, kTabText, kTabFont, kTabText, kTabFont);
    return index;
}

// A missing environment configuration counts as the standard style.
bool CNavigationTreeWidget::conciseStyle() const
{
    const CConfig* config = getConfig();
    return config && config->conciseStyle();
}

// The item's type picks the action. An index item opens external data or switches the sector, a
// position sector has its check mark flipped, and other items switch the sector only when the
// sector manager knows them as parents.
void CNavigationTreeWidget::slotSectorTreeItemDoubleClicked(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    const QString text = item->text(0);
    if (item->type() == SECTOR_ITEM_INDEX) {
        if (isOutsideDataItem(text))
            deliverEvent(ID_EVENT_OPEN_OUTSIDE_DATA, kOutsideDataSeries, 86400, text);
        else
            deliverEvent(ID_EVENT_SWITCH_SECTOR, kSectorSwitchIndex, 0, text);
    } else if (item->type() == SECTOR_ITEM_POSITION) {
        if (sectors()->isPositionSector(text)) {
            const Qt::CheckState state = item->checkState(column);
            // A partly checked item has no clear opposite and is left alone. Otherwise the
            // opposite state is passed on: a checked item is handled as an unchecking, and the
            // reverse.
            if (state != Qt::PartiallyChecked)
                checkPositionSector(item, state == Qt::Checked ? Qt::Unchecked : Qt::Checked, column, true);
        } else {
            deliverEvent(ID_EVENT_SWITCH_SECTOR, kSectorSwitchGroup, 0, text);
        }
    } else if (sectors()->isParentTsector(text)) {
        deliverEvent(ID_EVENT_SWITCH_SECTOR, kSectorSwitchGroup, 0, text);
    }
    // With the tree as focus proxy, the focus set on this widget lands in the tree, and the
    // keyboard works there after a double click.
    setFocusProxy(m_sectorTree);
    setFocus(Qt::MouseFocusReason);
}

void CNavigationTreeWidget::slotTreeItemClick(QTreeWidgetItem* item, int column)
{
    // By the time of a click the check box already has its new state, so that state is passed as
    // it is. The double click computes the new state itself and passes true as the last argument.
    if (item)
        checkPositionSector(item, item->checkState(column), column, false);
}

// Applies a check or uncheck of a position sector and reports the resulting set. Other sectors and
// a partly checked state do nothing.
void CNavigationTreeWidget::checkPositionSector(QTreeWidgetItem* item, Qt::CheckState state, int column,
                                                bool flag)
{
    // The sector's name is the item's own text, whichever column was clicked.
    const QString text = item->text(0);
    if (!sectors()->isPositionSector(text))
        return;
    if (state == Qt::Checked) {
        // The root is the sector itself if it has children, else its parent. It stays empty for an
        // unknown sector or for one with neither.
        QString root;
        if (CSector* sector = sectors()->getSector(text)) {
            if (sector->hasChild())
                root = sector->sectorName();
            else if (sector->parent())
                root = sector->parent()->sectorName();
        }
        // Checked position sectors always come from one root.
        if (!m_checkedRoot.isEmpty() && m_checkedRoot != root)
            m_sectorTree->clearCheckedItmes();
        // Stored after the comparison and before the item is added. The old marks have to be
        // cleared first, or the new item would be cleared with them. If futures positions are
        // checked and a stock position is then checked, the futures marks go and the root becomes
        // the stock one.
        m_checkedRoot = root;
        QSet<QString> checked = m_sectorTree->addCheckedItem(item, column, flag);
        if (!checked.isEmpty())
            deliverEvent(ID_EVENT_SWITCH_SECTOR, kSectorSwitchGroup, 1, text, &checked);
    } else if (state == Qt::Unchecked) {
        // Param 0 marks an unchecking and 1 a checking. When the last sector is unchecked the set
        // is empty and no event is sent. The set is a local variable, so a receiver must copy what
        // it wants to keep.
        QSet<QString> remaining = m_sectorTree->delCheckedItem(item, column, flag);
        if (!remaining.isEmpty())
            deliverEvent(ID_EVENT_SWITCH_SECTOR, kSectorSwitchGroup, 0, text, &remaining);
    }
}

void CNavigationTreeWidget::slotExternalItemDoubleClicked(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    // Only items marked as series or table can open anything; an item without a mark reads as 0
    // through toInt.
    const int mark = item->data(0, Qt::UserRole).toInt();
    if (mark != EXTEND_DATA_SERIES && mark != EXTEND_DATA_TABLE)
        return;
    const QString text = item->text(0);
    if (text == QStringLiteral("宏观经济指标"))
        return; // it only folds and unfolds, as the tree does by itself
    const CExternalDataInfo* info = utils::CSingletonT<CExternalDataManager>::instance()->getDataInfo(text);
    if (!info)
        return; // an item without a record opens nothing
    // The record's kind chooses the id: kind 2 is sent as 4, a table, and any other kind as 8, a
    // series. The param comes from the record too.
    deliverEvent(ID_EVENT_OPEN_OUTSIDE_DATA, info->kind == 2 ? kOutsideDataTable : kOutsideDataSeries,
                 info->param, text);
}

void CNavigationTreeWidget::slotOpenFormula(QString name, CFormulaCatalogDetail*)
{
    deliverEvent(ID_EVENT_UPDATE_INDEX, 0, 0, name);
}

void CNavigationTreeWidget::slotOpenWindFormula(QString name, CWindDataInfo*)
{
    deliverEvent(ID_EVENT_UPDATE_INDEX, 0, 0, name);
}

void CNavigationTreeWidget::slotAddToBasket(QString sectorName)
{
    utils::CSingletonT<CFormulaManager>::instance()->addSectorToBasketTree(sectorName);
}

void CNavigationTreeWidget::keyPressEvent(QKeyEvent* event)
{
    GK::CBaseWidget::keyPressEvent(event);
    if (event->key() != Qt::Key_Delete)
        return;
    // The index is compared with the order the constructor built for the style: the formula tab is
    // 0 in the concise style and 2 in the standard one, and the extended data is 3 in both.
    const int index = m_tabs->currentIndex();
    const bool concise = conciseStyle();
    if (m_formulaPanel && index == (concise ? 0 : 2))
        m_formulaPanel->quickDeleteIndex();
    else if (m_sectorTree && index == (concise ? 1 : 0))
        m_sectorTree->quickDeleteIndex();
    else if (m_extendTree && index == 3)
        m_extendTree->quickDeleteIndex();
}

void CNavigationTreeWidget::resizeEvent(QResizeEvent* event)
{
    GK::CBaseWidget::resizeEvent(event);
    // The tabs are in no layout, so they follow the widget's size only through this line.
    m_tabs->setGeometry(rect());
    // One rectangle for the whole process: that of the first resize any data tree saw.
    static QRect first;
    static bool seen = false;
    if (!seen) {
        first = rect();
        seen = true;
    }
    // The signal goes out for any size other than the first. If the first was 200 by 600, a change
    // to 250 by 600 is reported and the way back to 200 by 600 is not.
    if (rect() != first)
        Q_EMIT sigWidgetResize(rect());
}

void CNavigationTreeWidget::paintEvent(QPaintEvent* event)
{
    GK::CBaseWidget::paintEvent(event);
    if (!conciseStyle())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), GK::CUiResource::instance()->getColor("clr_tree_background_new"));
}

void CNavigationTreeWidget::updateSector(int action, const QString& name, const QString& value)
{
    if (m_sectorTree)
        m_sectorTree->updateSector(action, name, value);
}

void CNavigationTreeWidget::addExtendData(const QString& group, const QString& name)
{
    if (m_extendTree)
        m_extendTree->addExtendData(group, name);
}

// The name is the one handed to the tree, while the sector is found by its id. An unknown id adds
// nothing.
void CNavigationTreeWidget::addSector(const QString& name, const QString& sectorId)
{
    if (CSector* sector = sectors()->getSector(sectorId))
        if (m_sectorTree)
            m_sectorTree->addSector(name, sector);
}

void CNavigationTreeWidget::exportFormula(const QString& name)
{
    if (m_formulaPanel)
        m_formulaPanel->exportFormula(name);
}

// Clears the check marks without sending an event. A remembered root is kept, and only an empty
// one is set to the stock positions, so a later check under another root clears the marks first.
void CNavigationTreeWidget::resetPositionSectors()
{
    if (!m_sectorTree)
        return;
    m_sectorTree->clearCheckedItmes();
    if (m_checkedRoot.isEmpty())
        m_checkedRoot = QStringLiteral("股票持仓");
}

// Finds the kind of the root that the sector is or lies under; the first match in the list wins. A
// name under none of the roots gets 2, the same as a stock position, so the result does not tell
// the two apart.
int CNavigationTreeWidget::positionSectorKind(const QString& name) const
{
    static const QList<QPair<QString, int>> kRoots{
        {QStringLiteral("股票持仓"), 2},     {QStringLiteral("期货持仓"), 1},
        {QStringLiteral("融资融券持仓"), 3}, {QStringLiteral("股票期权持仓"), 6},
        {QStringLiteral("深港通持仓"), 11},  {QStringLiteral("沪港通持仓"), 7},
    };
    for (const auto& [root, kind] : kRoots)
        if (root == name || sectors()->isParentSector(root, name))
            return kind;
    return 2;
}

void CNavigationTreeWidget::reCreateExtendData()
{
    if (m_extendTree)
        m_extendTree->reCreateAllTree();
}

} // namespace TC
