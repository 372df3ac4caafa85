// The dock area of a window, and the sanity check of its tree.
#include "platform/dock/Dock.h"
#include "platform/dock/DockableWidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSet>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>

#include <cmath>

namespace GK {

namespace {

// Hosts one tree of dock elements, keeps it fitted to the contents rectangle and can report where
// its structure is broken. setRootElement swaps trees through detachRoot and adoptRoot, while
// stowRoot leaves the hidden tree as a child that stowedElements can find later. Changes of the
// layout lock arrive by signal and are passed down to the root. checkTree only collects problems:
// checkElement walks down recursively, with one set of seen objects shared by all branches.
void checkElement(const IDockElement* element, const QWidget* expectedParent, int depth,
                  QSet<const QObject*>& seen, QStringList& problems)
{
    const QString name = QString::fromLatin1(element->metaObject()->className());
    // A repeated element is reported but not entered again, which also ends the walk if the tree
    // loops back on itself.
    if (seen.contains(element)) {
        problems << QStringLiteral("%1 appears twice").arg(name);
        return;
    }
    seen.insert(element);
    if (element->parentWidget() != expectedParent)
        problems << QStringLiteral("%1 has a parent that does not hold it").arg(name);
    if (depth > ILayoutElement::kMaxDepth + 1)
        problems << QStringLiteral("the tree is deeper than %1 levels").arg(ILayoutElement::kMaxDepth);
    if (const auto* holder = qobject_cast<const CDockWidget*>(element)) {
        if (holder->count() == 0)
            problems << QStringLiteral("an empty tab holder");
        if (holder->tabBar()->count() != holder->count())
            problems << QStringLiteral("a tab holder whose tabs and pages differ");
        for (int i = 0; i < holder->count(); ++i) {
            const IDockableWidget* widget = holder->widgetAt(i);
            if (!widget) {
                problems << QStringLiteral("a tab without a panel");
                continue;
            }
            // Panels go into the same set as elements, so a panel listed by two holders is found
            // even when they sit in different branches.
            if (seen.contains(widget))
                problems << QStringLiteral("panel %1 is shown twice").arg(widget->id());
            seen.insert(widget);
            // A page's parent is the stack, and the stack's parent is the holder, hence the two
            // steps up.
            const QWidget* stack = widget->parentWidget();
            if (!qobject_cast<const QStackedWidget*>(stack) || stack->parentWidget() != holder)
                problems << QStringLiteral("panel %1 is not a page of its holder").arg(widget->id());
        }
        return;
    }
    const auto* container = qobject_cast<const CDockContainer*>(element);
    if (!container)
        return;
    // A container needs two parts to divide its space; buildContainer likewise returns a lone part
    // without wrapping it.
    if (container->count() < 2)
        problems << QStringLiteral("a container with %1 part(s)").arg(container->count());
    const QVector<double> shares = container->factors();
    double sum = 0;
    for (double s : shares)
        sum += s;
    // The tolerance absorbs floating-point rounding, so shares such as three thirds need not add
    // up to exactly 1.
    if (shares.size() != container->count() || std::abs(sum - 1.0) > 1e-6)
        problems << QStringLiteral("a container whose shares do not add up");
    for (int i = 0; i < container->count(); ++i) {
        const IDockElement* child = container->elementAt(i);
        if (!child) {
            problems << QStringLiteral("a container part that is no dock element");
            continue;
        }
        checkElement(child, child->parentWidget() ? child->parentWidget() : nullptr, depth + 1, seen,
                     problems);
        // Parts hang in a splitter inside the container, so the container is the grandparent of
        // each part.
        const QWidget* splitter = child->parentWidget();
        if (!qobject_cast<const QSplitter*>(splitter) || splitter->parentWidget() != container)
            problems << QStringLiteral("a container part held elsewhere");
    }
}

// The holders of a tree, walked by its structure (panels may hold dock areas of their own).
void collectHolders(IDockElement* element, QList<CDockWidget*>& list)
{
    // A holder ends the walk. A null element fails both casts and adds nothing, so an area without
    // a root yields an empty list.
    if (auto* holder = qobject_cast<CDockWidget*>(element)) {
        list << holder;
        return;
    }
    if (auto* container = qobject_cast<CDockContainer*>(element))
        for (int i = 0; i < container->count(); ++i)
            collectHolders(container->elementAt(i), list);
}

} // namespace

// The dock areas sit on plain containers in their windows: what shows beneath them is the window's
// own painting, or the palette's window colour in a window of another kind.
void paintWindowBackdrop(const QWidget* widget, QPainter& painter, const QRegion& region)
{
    if (const auto* frame = qobject_cast<const CCustomWindow*>(widget->window())) {
        frame->paintBackdrop(painter, widget, region);
        return;
    }
    for (const QRect& exposed : region)
        painter.fillRect(exposed, widget->palette().window());
}

CDockPanel::CDockPanel(int groupId, IDockElement* root, QWidget* parent)
    : CBaseWidget(parent), m_groupId(groupId)
{
    // The area paints what its window shows beneath it, so that a change inside it (a
    // trade-type switch replaces the whole tree) repaints the area and not the window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(CDockWindowManager::instance(), &CDockWindowManager::sigLock, this, [this](bool locked) {
        setDragEnabled(!locked);
        // The dock area tells its window that the layout lock changed.
        CEventDeliverer::deliverEvent(this, ID_EVENT_DOCK_LOCK, 0, locked ? 1 : 0);
    });
    // Must be set before setRootElement, which hands this value to the new tree.
    m_dragEnabled = !CDockWindowManager::instance()->isLocked();
    setRootElement(root);
}

void CDockPanel::setPanelGroupID(int groupId)
{
    m_groupId = groupId;
    if (m_root)
        m_root->setPanelGroupID(groupId);
}

void CDockPanel::setRootElement(IDockElement* root)
{
    if (root == m_root)
        return;
    // Runs before the null check, so passing null simply empties the area.
    detachRoot();
    if (!root)
        return;
    // A tree moves: the area that showed it lets go of it.
    if (CDockPanel* previous = root->dockPanel())
        if (previous->m_root == root)
            previous->detachRoot();
    root->setDragEnabled(m_dragEnabled);
    adoptRoot(root);
}

void CDockPanel::adoptRoot(IDockElement* root)
{
    m_root = root;
    if (root) {
        // A tree stowed here earlier is still a child of this area and only needs to be fitted and
        // shown again.
        if (root->parentWidget() != this)
            root->setParent(this);
        root->setGeometry(contentsRect());
        root->show();
    }
}

void CDockPanel::detachRoot()
{
    if (!m_root)
        return;
    IDockElement* root = m_root;
    // Cleared first, so that whatever hiding or reparenting sets off already finds the area empty.
    m_root = nullptr;
    root->hide();
    // From here no parent will delete the tree: the caller has to place it elsewhere or delete it,
    // as CDockWindow::closeEvent does after clear().
    root->setParent(nullptr);
}

// Unlike detachRoot, the tree stays a child, so it is deleted with the area unless it is moved out
// first.
void CDockPanel::stowRoot()
{
    if (!m_root)
        return;
    m_root->hide();
    m_root = nullptr;
}

QList<IDockElement*> CDockPanel::stowedElements() const
{
    QList<IDockElement*> kept;
    // Direct children only: the elements nested inside a stowed tree belong to that tree and must
    // not be listed as trees themselves.
    for (IDockElement* element : findChildren<IDockElement*>(QString(), Qt::FindDirectChildrenOnly))
        if (element != m_root)
            kept << element;
    return kept;
}

// Lets go of the shown tree and the stowed ones without deleting them. A caller that wants them
// gone must fetch their pointers beforehand, since the area cannot find them afterwards.
void CDockPanel::clear()
{
    detachRoot();
    for (IDockElement* kept : stowedElements())
        kept->setParent(nullptr);
}

IDockableWidget* CDockPanel::activateWidget(const QString& key)
{
    return m_root ? m_root->activateWidget(key) : nullptr;
}

QList<IDockableWidget*> CDockPanel::getDockableWidgets() const
{
    return m_root ? m_root->getDockableWidgets() : QList<IDockableWidget*>();
}

QList<CDockWidget*> CDockPanel::getAllDockWidget() const
{
    QList<CDockWidget*> list;
    collectHolders(m_root, list);
    return list;
}

void CDockPanel::setDragEnabled(bool enabled)
{
    // Kept even when there is no root, so that a tree set later gets the current state.
    m_dragEnabled = enabled;
    if (m_root)
        m_root->setDragEnabled(enabled);
}

QStringList CDockPanel::checkTree() const
{
    QStringList problems;
    if (!m_root)
        return problems;
    QSet<const QObject*> seen;
    checkElement(m_root, this, 0, seen, problems);
    for (const CDockWidget* holder : getAllDockWidget())
        if (holder->dockPanel() != this)
            problems << QStringLiteral("a tab holder that belongs to another dock area");
    return problems;
}

void CDockPanel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    paintWindowBackdrop(this, painter, event->region());
}

void CDockPanel::resizeEvent(QResizeEvent* event)
{
    CBaseWidget::resizeEvent(event);
    // The root is in no layout, so its geometry has to be set by hand whenever the area changes
    // size.
    if (m_root)
        m_root->setGeometry(contentsRect());
}

void CDockPanel::setLeftGap(int pixels)
{
    // A margin of the area itself: the tree keeps the rest, and a control laid over the gap by the
    // window covers no panel.
    if (contentsMargins().left() == pixels)
        return;
    setContentsMargins(pixels, 0, 0, 0);
    // The contents rectangle has shrunk from the left: a gap of 40 in an area 600 wide puts the
    // root at x 40 with width 560.
    if (m_root)
        m_root->setGeometry(contentsRect());
}

} // namespace GK
