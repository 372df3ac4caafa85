/*
 * Runs a captioned dock area of quote graphs and passes each switch of model or sector on to every
 * graph in it. A switch sets the caption first, which also makes this panel the focus panel, and
 * then walks the graphs found in the dock tree at that moment. A model switch goes one step
 * further: it looks the name up among the profile's sample models and sends the stored result out
 * through the three formula signals. The focus panel and the counter for default graph ids are
 * shared by all instances.
 */
#include "platform/panels/QuoteGraphPanel.h"

#include "platform/panels/AnalysisPanels.h"
#include "platform/panels/DataCenterDialog.h"
#include "platform/panels/DataTrees.h"
#include "platform/panels/KeyedPanels.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/Singleton.h"

#include <QLabel>
#include <QVBoxLayout>

#include <boost/make_shared.hpp>

namespace TC {

namespace {

// A day in seconds: 24 * 3600.
constexpr int kDayPeriod = 86400;
// Widget ids of the default quote graphs, apart from the numbering of the groups' factories.
int defaultGraphId = 5000;
// A QPointer falls back to null when the panel is destroyed, so the getter cannot hand out a
// dangling one.
QPointer<CQuoteGraphMainPanel> focusPanel;

} // namespace

CQuoteGraphMainPanel::CQuoteGraphMainPanel(int dockGroupId, int parentGroupId, QWidget* parent)
    : GK::CBaseWidget(parent), m_dockPanel(new GK::CDockPanel(dockGroupId, nullptr, this)),
      m_caption(new QLabel(this)), m_dockGroupId(dockGroupId), m_parentGroupId(parentGroupId)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_caption->setContentsMargins(8, 3, 8, 3);
    layout->addWidget(m_caption);
    layout->addWidget(m_dockPanel, 1);
    setCaption(QStringLiteral("行情图表"));
}

void CQuoteGraphMainPanel::createDefault()
{
    auto* graph = new CIndexMainPanel(++defaultGraphId, 0, false);
    graph->acquire();
    graph->setPanelGroupID(m_dockGroupId);
    graph->setParentGroupID(m_parentGroupId);
    auto* holder = new GK::CDockWidget(m_dockGroupId);
    holder->addDockableWidget(graph);
    m_dockPanel->setRootElement(holder);
}

// The root is fetched before the dock panel is cleared, as it is still needed for the comparison
// with `held`. deleteLater leaves the tree alive until control is back in the event loop, so
// callers further up the stack can finish with it.
void CQuoteGraphMainPanel::clearAllWindow(const GK::IDockElement* held)
{
    GK::IDockElement* root = m_dockPanel->rootElement();
    if (!root)
        return;
    m_dockPanel->clear();
    if (root != held)
        root->deleteLater();
}

void CQuoteGraphMainPanel::setParentGroupID(int id)
{
    // Kept as well as passed on, because createDefault gives it to a graph made later.
    m_parentGroupId = id;
    for (CIndexMainPanel* graph : graphs())
        graph->setParentGroupID(id);
}

QList<CIndexMainPanel*> CQuoteGraphMainPanel::graphs() const
{
    QList<CIndexMainPanel*> list;
    for (GK::IDockableWidget* panel : m_dockPanel->getDockableWidgets())
        if (auto* graph = qobject_cast<CIndexMainPanel*>(panel))
            list << graph;
    return list;
}

QString CQuoteGraphMainPanel::caption() const
{
    return m_caption->text();
}

// Besides setting the text this marks the panel as the focus panel, from the constructor on: a
// newly built panel has the focus until another one sets its caption.
void CQuoteGraphMainPanel::setCaption(const QString& text)
{
    m_caption->setText(text);
    focusPanel = this;
}

// Writes the label directly instead of through setCaption, so naming the graphs leaves the focus
// panel as it is. An index name wins over a sector name.
void CQuoteGraphMainPanel::captionFromGraphs()
{
    const QList<CIndexMainPanel*> shown = graphs();
    const CIndexMainPanel* graph = shown.isEmpty() ? nullptr : shown.first();
    if (graph && !graph->indexName().isEmpty())
        m_caption->setText(QStringLiteral("模型：%1").arg(graph->indexName()));
    else if (graph && !graph->sectorName().isEmpty())
        m_caption->setText(QStringLiteral("板块：%1").arg(graph->sectorName()));
    else
        m_caption->setText(QStringLiteral("行情图表"));
}

CQuoteGraphMainPanel* CQuoteGraphMainPanel::getFocusMainPanel()
{
    return focusPanel.data();
}

void CQuoteGraphMainPanel::showDataCenterDialog()
{
    if (!m_dataCenter)
        m_dataCenter = new CDataCenterDialog(this);
    m_dataCenter->show();
    m_dataCenter->raise();
    m_dataCenter->activateWindow();
}

CDataCenterDialog* CQuoteGraphMainPanel::dataCenterDialog() const
{
    return m_dataCenter;
}

void CQuoteGraphMainPanel::updateIndex(const QString& name, int a, int b, int c, int d)
{
    setCaption(QStringLiteral("模型：%1").arg(name));
    for (CIndexMainPanel* graph : graphs())
        graph->updateIndex(name, a, b, c, d);
    openSampleModel(name);
}

void CQuoteGraphMainPanel::switchToSector(const QString& name)
{
    setCaption(QStringLiteral("板块：%1").arg(name));
    for (CIndexMainPanel* graph : graphs())
        graph->switchSector(name);
}

void CQuoteGraphMainPanel::switchToPositionSector(const QString& name, bool, const QSet<QString>& sectors)
{
    QStringList names = sectors.values();
    // A QSet has no fixed order; sorting gives the same caption for the same sectors.
    names.sort();
    setCaption(QStringLiteral("持仓板块：%1").arg(names.join(QStringLiteral("、"))));
    // The checked sectors share one root: the graph draws the root's series.
    QString root = name;
    // Climbs to the topmost ancestor: for A > B > C, the name C ends as A. A name the manager does
    // not find stays as given.
    for (const CSector* s = utils::CSingletonT<CSectorManager>::instance()->getSector(name); s;
         s = s->parent())
        root = s->sectorName();
    for (CIndexMainPanel* graph : graphs())
        graph->switchSector(root);
}

// A sample model of the profile ("models": key, stock, time, rows) is computed already:
// its result goes out as the formula side would send it.
void CQuoteGraphMainPanel::openSampleModel(const QString& name)
{
    const QList<QVariantMap> models = getUserConfig()->sampleRecords(QStringLiteral("models"));
    for (int i = 0; i < models.size(); ++i) {
        const QVariantMap& model = models[i];
        if (model.value(QStringLiteral("key")).toString() != name)
            continue;
        ComposeFormulaResultRef ref;
        // The id follows the record's place in the whole list, not among matches: a model at index
        // 2 gets 2002. The first record with the key wins.
        ref.groupId = kFirstModelGroupId + i;
        ref.name = name;
        ref.stock = model.value(QStringLiteral("stock")).toString();
        ref.time = model.value(QStringLiteral("time")).toUInt();
        const QString text = ref.toText();

        auto result = boost::make_shared<se::RPCGroupResult>();
        result->formula = name;
        COperationDetailData details;
        for (const QVariant& row : model.value(QStringLiteral("rows")).toList()) {
            const QVariantMap fields = row.toMap();
            result->rows << fields;
            // Rows of one stock code share a single result, created when the code first turns up.
            auto& byStock = details[fields.value(QStringLiteral("证券代码")).toString()];
            if (byStock.empty())
                byStock.push_back(boost::make_shared<se::RPCGroupResult>());
            byStock.front()->rows << fields;
        }
        Q_EMIT sigInitPositionView(ref.groupId, kDayPeriod, text);
        Q_EMIT sigFormulaData(ref.groupId, text, result);
        // `details` is a local passed by address: a receiver must read or copy it during the emit
        // and not keep the pointer.
        Q_EMIT sigFormulaAllData(ref.groupId, text, &details);
        return;
    }
}

} // namespace TC
