/*
 * Builds a two-level tree from two static node tables and turns clicks on its leaves into a UI
 * event that carries the node id. The same tables answer getDockID, so an id from a click leads
 * back to its panel key, and a new row serves both. Ids must be nonzero and unique across the two
 * tables: zero marks a group heading, and the lookup stops at its first match.
 */
#include "platform/panels/TechnicalNodeTree.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace TC {

namespace {

constexpr int kNodeRole = Qt::UserRole + 1;

struct Node
{
    int id;
    const char* key;
    const char* title;
};

// Nodes by group, in the order they are shown.
const Node kResultNodes[] = {
    {101, "positionPanel", "模型持仓"},      {102, "buyPositionPanel", "买入明细"},
    {103, "sellPositionPanel", "卖出明细"},  {104, "allowBuyListPanel", "允许买入"},
    {105, "allowSellListPanel", "允许卖出"}, {106, "operationDetailPanel", "操作明细"},
};
const Node kAnalysisNodes[] = {
    {201, "historySummarizingPanel", "历史汇总"},
    {202, "historySectorSummarizingPanel", "行业历史汇总"},
    {203, "positionAnalyzePanel", "持仓分析"},
    {204, "distributionConditionPanel", "分布情况"},
    {205, "styleBoxPanel", "风格箱"},
    {206, "brinsonIndustryPanel", "Brinson行业分析"},
};

// N is deduced from the table, so an added row shows up without a count to update.
template <size_t N> void addGroup(QTreeWidget* tree, const char* title, const Node (&nodes)[N])
{
    auto* group = new QTreeWidgetItem(tree, {QString::fromUtf8(title)});
    // Headings carry 0, which onItemClicked drops, so a click on one raises no event.
    group->setData(0, kNodeRole, 0);
    for (const Node& node : nodes) {
        auto* item = new QTreeWidgetItem(group, {QString::fromUtf8(node.title)});
        item->setData(0, kNodeRole, node.id);
    }
    group->setExpanded(true);
}

} // namespace

QString getDockID(int node)
{
    for (const Node& n : kResultNodes)
        if (n.id == node)
            return QString::fromLatin1(n.key);
    for (const Node& n : kAnalysisNodes)
        if (n.id == node)
            return QString::fromLatin1(n.key);
    return QString();
}

CTechnicalNodeTree::CTechnicalNodeTree(int, int, QWidget* parent)
    : GK::CBaseWidget(parent), m_tree(new QTreeWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);
    m_tree->setHeaderHidden(true);
    m_tree->setFrameShape(QFrame::NoFrame);
    addGroup(m_tree, "模型结果", kResultNodes);
    addGroup(m_tree, "绩效分析", kAnalysisNodes);
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { onItemClicked(item); });
}

// A click on leaf 203 delivers 203, for which getDockID gives "positionAnalyzePanel"; a null item
// counts as 0.
void CTechnicalNodeTree::onItemClicked(QTreeWidgetItem* item)
{
    const int node = item ? item->data(0, kNodeRole).toInt() : 0;
    if (node != 0)
        deliverEvent(GK::ID_EVENT_TREE_ITEM_CLICKED, 0, node);
}

} // namespace TC
