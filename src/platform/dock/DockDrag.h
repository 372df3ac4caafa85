#pragma once
// Dragging a tab, and the changes of tree shape it makes. A drag starts on a
// tab of a holder, follows the pointer (showing where the tab would land) and
// ends with a drop: on a tab row (reorder, or join that holder), on the middle
// of a holder (join it), on one of its edges (split it), or outside every dock
// area (float it in a new window). The mouse handling of CDockWidget enters
// here; so can a caller that drives a drag itself (begin, moveTo, drop).

#include <QPoint>
#include <QPointer>
#include <QRect>

namespace GK {

class CDockContainer;
class CDockPanel;
class CDockWidget;
class CDockWindow;
class IDockElement;
class IDockableWidget;

class CDockDrag
{
public:
    enum class Area
    {
        None,   // nothing would happen (locked, another group, onto itself)
        Tabs,   // into a holder's tab row at `index`
        Center, // into a holder, as its last tab
        Left,
        Right,
        Top,
        Bottom,
        Root,  // into an empty dock area
        Float, // out into a new floating window
    };
    struct Target
    {
        Area area = Area::None;
        QPointer<CDockWidget> holder;
        QPointer<CDockPanel> panel;
        int index = -1;
        QRect preview; // global
    };

    // Starts dragging tab `index` of `source`; false while its layout is locked.
    static bool begin(CDockWidget* source, int index);
    static bool isActive();
    // The panel being dragged, null when no drag runs.
    static IDockableWidget* dragged();
    // Follows the pointer: shows where the tab would land.
    static void moveTo(const QPoint& globalPos);
    // The position the running drag last followed.
    static QPoint lastPosition();
    // Drops at `globalPos`; true when the tree changed.
    static bool drop(const QPoint& globalPos);
    static void cancel();
    // Where a drop at `globalPos` would land.
    static Target targetAt(const QPoint& globalPos);
    // The drop preview while it is shown (for tests and screenshots), else null.
    static QWidget* previewWidget();

    // Tree edits shared by the drag, the close button and the windows.
    // Moves `widget` out of its holder into `target` as tab `index` (-1: last).
    static void moveToHolder(IDockableWidget* widget, CDockWidget* target, int index);
    // Puts `widget` in a new holder beside `target` (area Left/Right/Top/Bottom).
    static CDockWidget* splitHolder(IDockableWidget* widget, CDockWidget* target, Area area);
    // Puts `widget` in a new floating window whose frame starts at `globalPos`.
    static CDockWindow* floatWidget(IDockableWidget* widget, const QPoint& globalPos);
    // Removes a holder that has no tab left, collapsing what is left of its parents.
    static void pruneIfEmpty(CDockWidget* holder);
    // Takes `element` out of its tree (collapsing a container left with one
    // part) and schedules it for deletion.
    static void removeElement(IDockElement* element);

private:
    static void showPreview(const Target& target);
    static void hidePreview();
};

} // namespace GK
