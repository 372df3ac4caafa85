// The element base and the rebuilding of a live tree from its stored form.
#include "platform/dock/Dock.h"
#include "platform/dock/DockableWidget.h"

#include <QSplitter>

namespace GK {

namespace {

// Turns a stored layout into live holders and containers, and gives tree elements their shared
// basics. fromConfig starts build at depth 0; build passes a page list to buildPages and anything
// else to buildContainer, which calls build again for its children. A null result means that
// nothing could be made there, so a branch without panels vanishes instead of leaving an empty
// holder.
IDockElement* build(const ILayoutElement* config, int depth, const DockFactory& factory);

IDockElement* buildPages(const CLayoutPages& stored, const DockFactory& factory)
{
    QList<IDockableWidget*> panels;
    int current = -1;
    for (int i = 0; i < stored.pages.size() && i < ILayoutElement::kMaxPages; ++i) {
        IDockableWidget* panel = factory(&stored.pages[i]);
        if (!panel || panels.contains(panel))
            continue;
        // The stored index also counts pages that were skipped, so it is mapped to the last kept
        // panel at or before it: with stored.current 2 and page 1 refused, page 2 ends up as panel
        // 1.
        if (i <= stored.current)
            current = int(panels.size());
        panels << panel;
    }
    if (panels.isEmpty())
        return nullptr;
    auto* holder = new CDockWidget(panels.first()->panelGroupID());
    for (IDockableWidget* panel : panels)
        holder->addDockableWidget(panel);
    // current is still -1 when every page up to the stored one was skipped; the first panel is
    // shown then.
    holder->setCurrentWidget(panels.value(qMax(current, 0)));
    return holder;
}

IDockElement* buildContainer(const CLayoutContainer& stored, int depth, const DockFactory& factory)
{
    QList<IDockElement*> parts;
    QVector<double> shares;
    for (size_t i = 0; i < stored.children.size() && int(i) < ILayoutElement::kMaxChildren; ++i) {
        if (IDockElement* part = build(stored.children[i].get(), depth + 1, factory)) {
            parts << part;
            // Taken only for parts that were built, so shares and parts keep the same indices; a
            // missing factor becomes -1.
            shares << stored.factors.value(int(i), -1);
        }
    }
    if (parts.isEmpty())
        return nullptr;
    if (parts.size() == 1) // a container of one part is that part
        return parts.first();
    auto* container = new CDockContainer(parts.first()->panelGroupID(), stored.orientation);
    for (IDockElement* part : parts)
        container->addElement(part);
    container->adjustLengthsByFactors(shares);
    return container;
}

IDockElement* build(const ILayoutElement* config, int depth, const DockFactory& factory)
{
    if (!config || depth > ILayoutElement::kMaxDepth)
        return nullptr;
    if (config->kind() == ILayoutElement::Kind::Pages)
        return buildPages(static_cast<const CLayoutPages&>(*config), factory);
    return buildContainer(static_cast<const CLayoutContainer&>(*config), depth, factory);
}

} // namespace

IDockElement::IDockElement(int groupId, QWidget* parent) : QWidget(parent), m_groupId(groupId) {}

IDockElement::~IDockElement()
{
    // Receivers use the pointer as a key only: the element is half gone.
    Q_EMIT sigDelete(this);
}

void IDockElement::setPanelGroupID(int groupId)
{
    m_groupId = groupId;
}

// `flag` (the caller's element-build flag) does not change how a tree is built.
IDockElement* IDockElement::fromConfig(const ILayoutElement* config, bool, const DockFactory& factory)
{
    if (!factory)
        return nullptr;
    return build(config, 0, factory);
}

CDockPanel* IDockElement::dockPanel() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* panel = qobject_cast<CDockPanel*>(w))
            return panel;
    return nullptr;
}

} // namespace GK
