// Tab dragging and the tree edits behind it.
#include "platform/dock/DockDrag.h"

#include "platform/dock/Dock.h"
#include "platform/dock/DockableWidget.h"
#include "platform/widgets/UiResource.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTabBar>

namespace GK {

namespace {

const char* const kPreviewColor = "clr_dock_drop_preview";
// The outer quarter of a holder on each side splits it; the middle joins it.
constexpr double kEdgeShare = 0.25;

// A translucent frame over the place where a dropped tab would land. It lets
// the pointer through, so it never becomes a drop target itself.
class CDropPreview : public QWidget
{
public:
    CDropPreview() : QWidget(nullptr)
    {
        // childAt() passes over widgets with this attribute, so dockTargetAt still finds the
        // holder underneath while the preview covers it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setObjectName(QStringLiteral("dockDropPreview"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QColor color = CUiResource::instance()->getColor(kPreviewColor);
        // The pen is made before the alpha is lowered, so the outline keeps the full colour and
        // just the filling turns translucent.
        painter.setPen(QPen(color, qMax(2, fontMetrics().height() / 8)));
        color.setAlpha(70);
        painter.setBrush(color);
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};

// Escape cancels a running drag.
class CEscapeFilter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // cancel() deletes this filter, so nothing after the call may use a member. Returning
            // true keeps the key press from its receiver.
            CDockDrag::cancel();
            return true;
        }
        return false;
    }
};

// The one drag of the process. The QPointers turn null when their objects are destroyed, so
// isActive() reports false if the source or the tab vanishes in mid-drag. The escape filter is a
// plain pointer that begin() creates and cancel() deletes.
struct DragState
{
    QPointer<CDockWidget> source;
    QPointer<IDockableWidget> widget;
    QPointer<CDropPreview> preview;
    CEscapeFilter* escape = nullptr;
    QPoint last;
    bool active = false;
};

DragState& state()
{
    static DragState s;
    return s;
}

// An element in a container has the splitter as its parent, and the container is the splitter's
// parent, hence two steps up. A panel's root element gets null here and is found by rootPanel
// instead.
CDockContainer* parentContainer(const IDockElement* element)
{
    QWidget* splitter = element ? element->parentWidget() : nullptr;
    return splitter ? qobject_cast<CDockContainer*>(splitter->parentWidget()) : nullptr;
}

CDockPanel* rootPanel(const IDockElement* element)
{
    auto* panel = element ? qobject_cast<CDockPanel*>(element->parentWidget()) : nullptr;
    return panel && panel->rootElement() == element ? panel : nullptr;
}

CDockWidget* holderOf(const IDockableWidget* widget)
{
    QWidget* stack = widget ? widget->parentWidget() : nullptr;
    return stack ? qobject_cast<CDockWidget*>(stack->parentWidget()) : nullptr;
}

QRect globalRect(const QWidget* widget, const QRect& local)
{
    return QRect(widget->mapToGlobal(local.topLeft()), local.size());
}

// Group -1 goes with any group; otherwise the numbers must match, so 3 accepts 3 and -1 but not 4.
bool sameGroup(const CDockWidget* a, const CDockWidget* b)
{
    return a->panelGroupID() == -1 || b->panelGroupID() == -1 || a->panelGroupID() == b->panelGroupID();
}

// The topmost visible dock element at `globalPos`: a holder, or an empty dock area.
QWidget* dockTargetAt(const QPoint& globalPos)
{
    QList<QWidget*> windows;
    if (QWidget* top = QApplication::topLevelAt(globalPos))
        windows << top;
    // The window on top was added first, so it is searched first. The others matter when it holds
    // no dock element at this point.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!windows.contains(w) && w->isVisible() && w->frameGeometry().contains(globalPos))
            windows << w;
    for (QWidget* window : windows) {
        if (!window->isVisible())
            continue;
        // Climbs from the innermost child to the first holder or panel. A panel that already has a
        // root ends the whole search with null, for instance on a splitter handle between two
        // holders, and targetAt turns null into Float.
        for (QWidget* w = window->childAt(window->mapFromGlobal(globalPos)); w; w = w->parentWidget()) {
            if (auto* holder = qobject_cast<CDockWidget*>(w))
                return holder;
            if (auto* panel = qobject_cast<CDockPanel*>(w))
                return panel->rootElement() ? nullptr : panel;
        }
    }
    return nullptr;
}

// The tab index a drop at `local` (tab row coordinates) would take.
int tabIndexAt(const QTabBar* tabs, const QPoint& local)
{
    // A tab's centre decides between before and after: with two tabs 100 pixels wide, x = 40 gives
    // 0, x = 60 gives 1 and x = 180 gives 2, the place behind the last tab.
    for (int i = 0; i < tabs->count(); ++i) {
        const QRect r = tabs->tabRect(i);
        if (local.x() < r.center().x())
            return i;
    }
    return tabs->count();
}

// Needs a running drag, which targetAt has checked, since the source is used without a null test.
// The returns that set no area mean that this holder takes no drop at this point.
CDockDrag::Target holderTarget(CDockWidget* holder, const QPoint& globalPos)
{
    CDockDrag::Target t;
    t.holder = holder;
    const DragState& s = state();
    const bool self = holder == s.source;
    if (!holder->dragEnabled() || !sameGroup(holder, s.source))
        return t;
    const QPoint local = holder->mapFromGlobal(globalPos);
    const QRect tabRow = holder->tabBar()->geometry();
    if (local.y() < tabRow.bottom() + 1) {
        const QPoint inTabs = holder->tabBar()->mapFromGlobal(globalPos);
        t.index = tabIndexAt(holder->tabBar(), inTabs);
        if (self) {
            const int from = holder->getDockableWidgets().indexOf(s.widget);
            // The index counts the dragged tab too, so for tab 2 both 2 (before itself) and 3
            // (right behind itself) change nothing.
            if (t.index == from || t.index == from + 1)
                return t; // it would stay where it is
        }
        t.area = CDockDrag::Area::Tabs;
        // The marker stands at the left edge of the tab that would be pushed on, or at the right
        // edge of the last tab for a drop at the end.
        const int x = t.index < holder->tabBar()->count() ? holder->tabBar()->tabRect(t.index).left()
                                                          : holder->tabBar()->tabRect(t.index - 1).right();
        const int w = qMax(2, holder->fontMetrics().height() / 5);
        t.preview = globalRect(holder->tabBar(), QRect(x - w / 2, 0, w, holder->tabBar()->height()));
        return t;
    }
    const QRect body(0, tabRow.bottom() + 1, holder->width(), holder->height() - tabRow.bottom() - 1);
    // Position within the body as a share of its size, so the edge zones grow with the holder. In
    // a body of 400 by 300, the point (80, 45) gives 0.2 and 0.15: both are below kEdgeShare, and
    // Top wins as the nearer edge.
    const double fx = double(local.x() - body.left()) / qMax(1, body.width());
    const double fy = double(local.y() - body.top()) / qMax(1, body.height());
    struct Edge
    {
        CDockDrag::Area area;
        double distance;
        QRect part;
    };
    // Right and Bottom take the remainder, so the halves cover an odd length fully: a width of 401
    // gives 200 and 201.
    const int hw = body.width() / 2, hh = body.height() / 2;
    const Edge edges[] = {
        {CDockDrag::Area::Left, fx, QRect(body.left(), body.top(), hw, body.height())},
        {CDockDrag::Area::Right, 1 - fx,
         QRect(body.left() + hw, body.top(), body.width() - hw, body.height())},
        {CDockDrag::Area::Top, fy, QRect(body.left(), body.top(), body.width(), hh)},
        {CDockDrag::Area::Bottom, 1 - fy,
         QRect(body.left(), body.top() + hh, body.width(), body.height() - hh)},
    };
    const Edge* nearest = nullptr;
    // On a tie the earlier entry stays, so in a corner Left and Right win over Top and Bottom.
    for (const Edge& e : edges)
        if (e.distance < kEdgeShare && (!nearest || e.distance < nearest->distance))
            nearest = &e;
    // A holder cannot split off or join its own only tab.
    if (self && holder->count() == 1)
        return t;
    // A source with several tabs can be split by one of its own, but its middle is no target,
    // since the tab is already in it.
    if (nearest) {
        t.area = nearest->area;
        t.preview = globalRect(holder, nearest->part);
    } else if (!self) {
        t.area = CDockDrag::Area::Center;
        t.preview = globalRect(holder, body);
    }
    return t;
}

} // namespace

bool CDockDrag::begin(CDockWidget* source, int index)
{
    IDockableWidget* widget = source ? source->widgetAt(index) : nullptr;
    if (!widget || !source->dragEnabled() || CDockWindowManager::instance()->isLocked())
        return false;
    // Ends a drag that is still running, so its escape filter is removed before a new one replaces
    // the pointer.
    cancel();
    DragState& s = state();
    s.source = source;
    s.widget = widget;
    s.active = true;
    s.escape = new CEscapeFilter;
    // Installed on the application, so Escape is caught whichever widget has the focus.
    qApp->installEventFilter(s.escape);
    return true;
}

bool CDockDrag::isActive()
{
    return state().active && state().source && state().widget;
}

IDockableWidget* CDockDrag::dragged()
{
    return isActive() ? state().widget.data() : nullptr;
}

void CDockDrag::moveTo(const QPoint& globalPos)
{
    if (!isActive())
        return;
    state().last = globalPos;
    showPreview(targetAt(globalPos));
    Q_EMIT CDockWindowManager::instance()->sigDragPositionActive();
}

CDockDrag::Target CDockDrag::targetAt(const QPoint& globalPos)
{
    Target t;
    if (!isActive())
        return t;
    QWidget* under = dockTargetAt(globalPos);
    if (auto* holder = qobject_cast<CDockWidget*>(under))
        return holderTarget(holder, globalPos);
    if (auto* panel = qobject_cast<CDockPanel*>(under)) {
        t.panel = panel;
        // The group rule of sameGroup, applied to a panel. A panel that refuses is still returned
        // without an area, so a drop on it does nothing rather than float the tab.
        if (panel->dragEnabled() && (panel->panelGroupID() == -1 || state().source->panelGroupID() == -1 ||
                                     panel->panelGroupID() == state().source->panelGroupID())) {
            t.area = Area::Root;
            t.preview = globalRect(panel, panel->rect());
        }
        return t;
    }
    t.area = Area::Float;
    return t;
}

bool CDockDrag::drop(const QPoint& globalPos)
{
    if (!isActive())
        return false;
    // The target and the widget must be read before cancel(), which clears the state both depend
    // on. The drag is thus over before the tree changes, and also when the drop is refused.
    const Target t = targetAt(globalPos);
    IDockableWidget* widget = state().widget;
    cancel();
    switch (t.area) {
    case Area::None:
        return false;
    case Area::Tabs:
        moveToHolder(widget, t.holder, t.index);
        break;
    case Area::Center:
        moveToHolder(widget, t.holder, -1);
        break;
    case Area::Left:
    case Area::Right:
    case Area::Top:
    case Area::Bottom:
        splitHolder(widget, t.holder, t.area);
        break;
    case Area::Root: {
        CDockWidget* source = holderOf(widget);
        auto* holder = new CDockWidget(source ? source->panelGroupID() : t.panel->panelGroupID());
        // The tab leaves its old holder before it enters the new one. The old holder is pruned
        // last, once the panel has its new root.
        if (source)
            source->takeDockableWidget(widget);
        holder->addDockableWidget(widget);
        t.panel->setRootElement(holder);
        CDockDrag::pruneIfEmpty(source);
        break;
    }
    case Area::Float:
        floatWidget(widget, globalPos);
        break;
    }
    CDockWindowManager::instance()->activatePanel(widget);
    return true;
}

// Can be called with no drag running. The preview is just hidden, for use in the next drag, and
// `last` is kept, so lastPosition() still answers afterwards.
void CDockDrag::cancel()
{
    DragState& s = state();
    hidePreview();
    if (s.escape) {
        qApp->removeEventFilter(s.escape);
        delete s.escape;
        s.escape = nullptr;
    }
    s.active = false;
    s.source = nullptr;
    s.widget = nullptr;
}

QPoint CDockDrag::lastPosition()
{
    return state().last;
}

QWidget* CDockDrag::previewWidget()
{
    CDropPreview* preview = state().preview;
    return preview && preview->isVisible() ? preview : nullptr;
}

void CDockDrag::showPreview(const Target& target)
{
    // A Float target has neither holder nor panel, so it gets no host and the preview is hidden.
    QWidget* host = target.holder ? target.holder->window() : target.panel ? target.panel->window() : nullptr;
    if (target.preview.isNull() || !host) {
        hidePreview();
        return;
    }
    DragState& s = state();
    // The preview is a child of the window it was last shown in and is destroyed with it; the
    // QPointer is then null and a new one is made.
    if (!s.preview)
        s.preview = new CDropPreview;
    // setParent hides the widget, so the show() below is needed after each change of window as
    // well.
    if (s.preview->parentWidget() != host)
        s.preview->setParent(host);
    s.preview->setGeometry(QRect(host->mapFromGlobal(target.preview.topLeft()), target.preview.size()));
    s.preview->raise();
    s.preview->show();
}

void CDockDrag::hidePreview()
{
    if (CDropPreview* preview = state().preview)
        preview->hide();
}

void CDockDrag::moveToHolder(IDockableWidget* widget, CDockWidget* target, int index)
{
    CDockWidget* source = holderOf(widget);
    if (!widget || !target)
        return;
    if (source == target) {
        const int from = source->getDockableWidgets().indexOf(widget);
        if (index < 0)
            index = target->count();
        // Moving B in A B C D to index 3: once B is out, D has moved to 2, so B is inserted at 2
        // and the row reads A C B D. A negative index becomes 4, then 3, which is the end.
        if (index > from)
            --index; // the tab leaves its place first
    }
    if (source)
        source->takeDockableWidget(widget);
    target->insertDockableWidget(index < 0 ? target->count() : index, widget);
    target->setCurrentWidget(widget);
    if (source != target)
        pruneIfEmpty(source);
}

// The tab gets a new holder beside the target. If the target's container already runs in the
// wanted direction, the holder joins that row; otherwise a new container takes the target's place
// and holds both.
CDockWidget* CDockDrag::splitHolder(IDockableWidget* widget, CDockWidget* target, Area area)
{
    if (!widget || !target)
        return nullptr;
    const Qt::Orientation orientation =
        area == Area::Left || area == Area::Right ? Qt::Horizontal : Qt::Vertical;
    const bool before = area == Area::Left || area == Area::Top;
    CDockWidget* source = holderOf(widget);
    if (source)
        source->takeDockableWidget(widget);
    auto* holder = new CDockWidget(target->panelGroupID());
    holder->setDragEnabled(target->dragEnabled());
    holder->addDockableWidget(widget);

    CDockContainer* parent = parentContainer(target);
    if (parent && parent->orientation() == orientation) {
        // Beside the target in its own row: the target's share is halved.
        const int index = parent->indexOf(target);
        // Read before the insertion, because insertElement takes room from all the elements.
        // Writing the list back leaves the neighbours as they were: splitting the first of {0.6,
        // 0.4} gives {0.3, 0.3, 0.4}.
        QVector<double> shares = parent->factors();
        const double half = shares.value(index) / 2;
        parent->insertElement(before ? index : index + 1, holder);
        shares[index] = half;
        shares.insert(before ? index : index + 1, half);
        parent->adjustLengthsByFactors(shares);
    } else {
        auto* container = new CDockContainer(target->panelGroupID(), orientation);
        // Set directly, as there are no children to pass it to yet; the insertions below call
        // updateHandles, which reads it.
        container->m_dragEnabled = target->dragEnabled();
        if (parent) {
            // This leaves the target hidden and without a parent until addElement puts it into the
            // new container and shows it again.
            parent->replaceElement(target, container);
        } else if (CDockPanel* panel = rootPanel(target)) {
            panel->m_root = nullptr;
            target->setParent(nullptr);
            panel->adoptRoot(container);
        }
        container->addElement(target);
        container->insertElement(before ? 0 : 1, holder);
        container->adjustLengthsByFactors({0.5, 0.5});
        // Sent once both parts are in place, and not when the container went into a parent
        // container, since the panel's root is then unchanged.
        if (CDockPanel* panel = rootPanel(container))
            Q_EMIT panel->sigRootChanged(container);
    }
    // Must come last: pruning can dissolve the container that holds the source, which may be the
    // very `parent` used above.
    pruneIfEmpty(source);
    return holder;
}

CDockWindow* CDockDrag::floatWidget(IDockableWidget* widget, const QPoint& globalPos)
{
    CDockWidget* source = holderOf(widget);
    if (!widget)
        return nullptr;
    QWidget* sourceWindow = source ? source->window() : nullptr;
    // A floating window that holds only this tab just moves.
    if (auto* window = qobject_cast<CDockWindow*>(sourceWindow)) {
        if (window->dockPanel()->rootElement() == source && source->count() == 1) {
            // Puts the pointer a quarter along the title bar at half its height: for a window 400
            // wide with a title of 30, a drop at (500, 300) moves it to (400, 285).
            window->move(globalPos - QPoint(window->width() / 4, window->titleHeight() / 2));
            return window;
        }
    }
    const QSize size = source ? source->size() : QSize(640, 480);
    const int groupId = source ? source->panelGroupID() : widget->panelGroupID();
    if (source)
        source->takeDockableWidget(widget);
    auto* holder = new CDockWidget(groupId);
    holder->addDockableWidget(widget);
    auto* window = new CDockWindow(widget->title(), QString(), holder, nullptr, Qt::WindowFlags(), groupId);
    // Title and borders are added to the height, so the content stays about as tall as the old
    // holder; the frame is at least 200 by 150.
    const int extra = window->titleHeight() + 2 * window->borderMargin();
    const QRect frame(globalPos - QPoint(size.width() / 4, extra / 2),
                      QSize(qMax(size.width(), 200), qMax(size.height() + extra, 150)));
    window->showInRect(frame);
    pruneIfEmpty(source);
    return window;
}

void CDockDrag::pruneIfEmpty(CDockWidget* holder)
{
    if (holder && holder->count() == 0)
        removeElement(holder);
}

// Takes an element out of its container or panel and deletes it later, tidying up the tree above.
// An element with neither is just hidden and deleted.
void CDockDrag::removeElement(IDockElement* element)
{
    if (!element)
        return;
    if (CDockContainer* parent = parentContainer(element)) {
        parent->takeElement(element);
        if (parent->count() == 1) {
            // A container of one part gives its place (and share) to that part.
            IDockElement* last = parent->elementAt(0);
            if (CDockContainer* grand = parentContainer(parent)) {
                // The remaining part has to move out before its container is deleted, or it would
                // be destroyed along with it. The same holds for adoptRoot below.
                grand->replaceElement(parent, last);
                parent->deleteLater();
            } else if (CDockPanel* panel = rootPanel(parent)) {
                panel->m_root = nullptr;
                parent->hide();
                parent->setParent(nullptr);
                panel->adoptRoot(last);
                parent->deleteLater();
                Q_EMIT panel->sigRootChanged(last);
            }
        } else if (parent->count() == 0) {
            // An emptied container is removed in the same way, which may go on up to the panel's
            // root.
            removeElement(parent);
        }
    } else if (CDockPanel* panel = rootPanel(element)) {
        panel->m_root = nullptr;
        element->hide();
        element->setParent(nullptr);
        Q_EMIT panel->sigRootChanged(nullptr);
    } else {
        element->hide();
        element->setParent(nullptr);
    }
    // Deletion waits for the event loop, so callers further up the stack can still finish with the
    // element.
    element->deleteLater();
}

} // namespace GK
