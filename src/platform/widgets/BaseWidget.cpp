/*
 * Provides the base widgets of the interface: windows that place themselves on screens, a
 * frameless window that handles its own borders and title, an icon button, and two kinds of widget
 * rows or columns. CCustomWindow sorts each pointer position into edge, title or content, and its
 * mouse handlers start a resize, a move or a maximise from that. CDragWidgetList keeps the wanted
 * length of fixed widgets and the factors of stretch widgets beside its QSplitter, and works out
 * the splitter's sizes from them whenever its content or size changes. Colours, sizes and icons
 * come from the shared CUiResource, whose theme signal refreshes buttons and splitter colours.
 */
#include "platform/widgets/BaseWidget.h"

#include "platform/widgets/Style.h"
#include "platform/widgets/UiResource.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace GK {

namespace {

CUiResource* ui()
{
    return CUiResource::instance();
}

// Expects at least one edge: an empty set would get the vertical resize cursor.
Qt::CursorShape cursorFor(Qt::Edges edges)
{
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        // Left with top, or neither of them (right with bottom), lies on the falling diagonal;
        // left with bottom and right with top lie on the rising one.
        const bool falling = (edges & Qt::LeftEdge) == bool(edges & Qt::TopEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    return horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

} // namespace

// --- CBaseWidget -------------------------------------------------------------

CBaseWidget::CBaseWidget(QWidget* parent) : CEventWidgetT<QWidget>(parent) {}
CBaseWidget::CBaseWidget(const QString& text, QWidget* parent) : CEventWidgetT<QWidget>(parent), m_text(text)
{}

void CBaseWidget::setActive(bool active, bool notify)
{
    // The state is set before the signal, so receivers already see it. The signal goes out even
    // when the value did not change; `notify` is the way to keep it quiet.
    m_active = active;
    update();
    if (notify)
        Q_EMIT sigActiveChanged(active);
}

// --- CBaseWindow -------------------------------------------------------------

CBaseWindow::CBaseWindow(QWidget* parent, Qt::WindowFlags flags) : CEventWidgetT<QWidget>(parent, flags) {}

bool CBaseWindow::shown() const
{
    return isVisible() && !isMinimized();
}

bool CBaseWindow::maximized() const
{
    return isMaximized();
}

int CBaseWindow::currentScreen() const
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    // The screen under the frame's centre counts. When the centre lies on no screen, for instance
    // in a gap between two, Qt's own assignment decides.
    if (QScreen* at = QGuiApplication::screenAt(frameGeometry().center()))
        return screens.indexOf(at);
    return screens.indexOf(screen());
}

void CBaseWindow::showInScreen(int index)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    // An index that no longer exists, such as that of an unplugged screen, falls back to the
    // primary screen.
    QScreen* target =
        index >= 0 && index < screens.size() ? screens[index] : QGuiApplication::primaryScreen();
    if (!target)
        return;
    // Place the normal geometry on the target first: the window manager maximises on the screen it is on.
    if (isMaximized())
        showNormal();
    const QRect area = target->availableGeometry();
    // This size is what the window returns to when it is later restored, so it is cut to the
    // screen's available area.
    setGeometry(centerRect(area, qMin(width(), area.width()), qMin(height(), area.height())));
    showMaximized();
}

void CBaseWindow::showInScreen(int screen, const QRect& normal)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* target =
        screen >= 0 && screen < screens.size() ? screens[screen] : QGuiApplication::primaryScreen();
    if (!target)
        return;
    // The window leaves the maximised state first, so that the resize below applies to its normal
    // geometry.
    if (isMaximized())
        showNormal();
    const QRect area = target->availableGeometry();
    const QSize minimum = minimumSize();
    // A size as wide or as high as the whole area is rejected too: restoring to it would look much
    // like staying maximised. The fallback on an area of 1920x1080 is 1536x864. Only the size of
    // `normal` is used; its position is not.
    const bool usable = normal.width() >= minimum.width() && normal.height() >= minimum.height() &&
                        normal.width() < area.width() && normal.height() < area.height();
    // Four fifths of the screen leave the panels their room and the title its place.
    const QSize size =
        usable ? normal.size() : (area.size() * 4 / 5).expandedTo(minimum).boundedTo(area.size());
    // showInScreen(int) takes its size from width() and height(), so the resize has to come before
    // it.
    resize(size);
    showInScreen(screen);
}

void CBaseWindow::showInRect(const QRect& rect)
{
    // 320x240 is the floor even for a window that sets a smaller minimum of its own.
    const QSize minimum = QSize(320, 240).expandedTo(minimumSize());
    const QRect fitted = fitToScreens(rect, minimum);
    if (isMaximized() || isFullScreen())
        showNormal();
    setGeometry(fitted);
    show();
}

QRect CBaseWindow::fitToScreens(const QRect& rect, const QSize& minimum)
{
    QList<QRect> areas;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens)
        areas << screen->availableGeometry();
    return fitToScreens(rect, areas, screens.indexOf(QGuiApplication::primaryScreen()), minimum);
}

// Picks the screen that shares the largest area with `rect`, then sizes and shifts the rectangle
// to lie wholly inside it. Take two 1920x1080 screens side by side and an 800x600 rectangle at x
// 1800: the overlaps are 120x600 and 680x600, so the second screen wins and the left edge moves to
// 1920. Screens are passed in as plain rectangles, so the result depends on the arguments alone.
QRect CBaseWindow::fitToScreens(const QRect& rect, const QList<QRect>& screens, int primary,
                                const QSize& minimum)
{
    if (screens.isEmpty())
        return rect;
    int best = -1;
    qint64 bestArea = 0;
    for (int i = 0; i < screens.size(); ++i) {
        const QRect common = rect.normalized() & screens[i];
        const qint64 area = qint64(common.width()) * common.height();
        // The strict comparison keeps the earlier screen on a tie and leaves `best` at -1 when
        // nothing overlaps.
        if (area > bestArea) {
            bestArea = area;
            best = i;
        }
    }
    const bool onScreen = best >= 0;
    // The bound also covers a primary index of -1, which indexOf gives when the primary screen is
    // not in the list.
    const QRect area = screens[onScreen ? best : qBound(0, primary, screens.size() - 1)];
    const QSize size = rect.size().expandedTo(minimum).boundedTo(area.size());
    // A rectangle that no screen shows any more is centred on the primary one.
    QPoint topLeft = onScreen ? rect.topLeft() : centerRect(area, size.width(), size.height()).topLeft();
    // QRect::right() is left + width - 1, hence the + 1: on 0..1919 a width of 800 allows a left
    // edge up to 1120. The size was limited to the area before, so the upper bound is not below
    // the lower one.
    topLeft.setX(qBound(area.left(), topLeft.x(), area.right() - size.width() + 1));
    topLeft.setY(qBound(area.top(), topLeft.y(), area.bottom() - size.height() + 1));
    return QRect(topLeft, size);
}

// --- CCustomWindow -----------------------------------------------------------

CCustomWindow::CCustomWindow(int titleHeight, QWidget* parent, Qt::WindowFlags flags)
    : CBaseWindow(parent, flags | Qt::Window | Qt::FramelessWindowHint), m_titleHeight(titleHeight)
{
    // Hover events reach the window from over its children too: that is how the
    // edge cursor is set and reset.
    setAttribute(Qt::WA_Hover);
}

CCustomWindow::CCustomWindow(int titleHeight, const QString& backgroundImage,
                             const QString& maximizedBackgroundImage, QWidget* parent, Qt::WindowFlags flags)
    : CCustomWindow(titleHeight, parent, flags)
{
    m_backgroundImage = backgroundImage;
    m_maximizedBackgroundImage = maximizedBackgroundImage;
}

int CCustomWindow::borderMargin() const
{
    // A maximised or full-screen window has no border, so the title begins at its very top.
    return isMaximized() || isFullScreen() ? 0 : ui()->getSize("siz_window_border_margin");
}

void CCustomWindow::toggleMaximized()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

// The base does nothing here. It is called with the current size after each resize and each change
// of window state.
void CCustomWindow::resetLayout(QSize) {}

bool CCustomWindow::isMoveArea(const QPoint& pos) const
{
    // The area includes the top border, so it overlaps the edges: callers that need to tell them
    // apart ask edgesAt as well.
    return pos.y() >= 0 && pos.y() < borderMargin() + m_titleHeight && rect().contains(pos);
}

// Gives the edges that a press at `pos` would drag, or none. With a margin of 4 the corner reach
// is 12: (2, 10) is on the left border and near the top, so it yields left and top, while (10, 10)
// touches no border and yields nothing.
Qt::Edges CCustomWindow::edgesAt(const QPoint& pos) const
{
    if (isMaximized() || isFullScreen())
        return {};
    const int m = borderMargin();
    // Corners grab a little further along each edge, so that they are easy to hit.
    const int corner = 3 * m;
    Qt::Edges edges;
    const bool nearLeft = pos.x() < corner, nearRight = pos.x() >= width() - corner;
    const bool nearTop = pos.y() < corner, nearBottom = pos.y() >= height() - corner;
    if (pos.x() < m)
        edges |= Qt::LeftEdge;
    if (pos.x() >= width() - m)
        edges |= Qt::RightEdge;
    if (pos.y() < m)
        edges |= Qt::TopEdge;
    if (pos.y() >= height() - m)
        edges |= Qt::BottomEdge;
    // The wider corner reach only adds a second edge to a position that is already on a border;
    // alone it never makes one.
    if (edges & (Qt::LeftEdge | Qt::RightEdge)) {
        if (nearTop)
            edges |= Qt::TopEdge;
        if (nearBottom)
            edges |= Qt::BottomEdge;
    }
    if (edges & (Qt::TopEdge | Qt::BottomEdge)) {
        if (nearLeft)
            edges |= Qt::LeftEdge;
        if (nearRight)
            edges |= Qt::RightEdge;
    }
    return edges;
}

void CCustomWindow::updateCursor(const QPoint& pos)
{
    const Qt::Edges edges = edgesAt(pos);
    if (edges)
        setCursor(cursorFor(edges));
    else if (testAttribute(Qt::WA_SetCursor))
        unsetCursor();
}

bool CCustomWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverMove:
        // While the left button is held the cursor stays as it was, so a drag does not make it
        // flicker.
        if (!(QApplication::mouseButtons() & Qt::LeftButton))
            updateCursor(static_cast<QHoverEvent*>(event)->pos());
        break;
    case QEvent::HoverLeave:
        if (testAttribute(Qt::WA_SetCursor))
            unsetCursor();
        break;
    case QEvent::WindowStateChange:
        // The border margin follows the state, so the content is laid out again.
        resetLayout(size());
        update();
        break;
    default:
        break;
    }
    // Every event still goes to the base class, the handled ones included.
    return CBaseWindow::event(event);
}

void CCustomWindow::resizeEvent(QResizeEvent* event)
{
    CBaseWindow::resizeEvent(event);
    resetLayout(size());
}

void CCustomWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return CBaseWindow::mousePressEvent(event);
    const Qt::Edges edges = edgesAt(event->pos());
    // Edges are tested before the title, because the top border belongs to both.
    if (edges) {
        if (windowHandle() && windowHandle()->startSystemResize(edges))
            event->accept();
        return;
    }
    // The press only records where it happened. The move starts with the first real motion, so a
    // plain click or a double click on the title does not hand the pointer to the window manager.
    if (isMoveArea(event->pos()) && !isMaximized() && !isFullScreen()) {
        m_movePending = true;
        m_manualMove = false;
        m_pressGlobal = event->globalPos();
        m_pressTopLeft = pos();
        event->accept();
        return;
    }
    CBaseWindow::mousePressEvent(event);
}

void CCustomWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_movePending || !(event->buttons() & Qt::LeftButton))
        return CBaseWindow::mouseMoveEvent(event);
    event->accept();
    if (!m_manualMove) {
        if (event->globalPos() == m_pressGlobal)
            return;
        // The window manager follows the pointer from here on; it does not catch up with this
        // first motion, which a real pointer makes a pixel or two long.
        if (windowHandle() && windowHandle()->startSystemMove()) {
            // The window manager has the pointer now, and further motions go to the base class.
            m_movePending = false;
            return;
        }
        // No window manager to ask (or it declines): follow the pointer by hand.
        m_manualMove = true;
    }
    // The position is worked out from the press each time, so rounding or lost events do not add
    // up: pressed at (500, 300) with the window at (400, 290), a pointer at (520, 310) puts it at
    // (420, 300).
    move(m_pressTopLeft + event->globalPos() - m_pressGlobal);
}

void CCustomWindow::mouseReleaseEvent(QMouseEvent* event)
{
    m_movePending = false;
    m_manualMove = false;
    CBaseWindow::mouseReleaseEvent(event);
}

void CCustomWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click must not leave a move waiting, or the next motion would drag the window just
    // toggled.
    m_movePending = false;
    if (event->button() == Qt::LeftButton && isMoveArea(event->pos()) && !edgesAt(event->pos())) {
        toggleMaximized();
        event->accept();
        return;
    }
    CBaseWindow::mouseDoubleClickEvent(event);
}

// Paints the window's background into `widget`, which is this window or a widget inside it.
// `region` is in the coordinates of `widget`.
void CCustomWindow::paintBackdrop(QPainter& painter, const QWidget* widget, const QRegion& region) const
{
    const QPoint offset = widget == this ? QPoint() : widget->mapTo(this, QPoint());
    // Title and image are placed relative to the window's origin: for a widget at (50, 30) they
    // start at (-50, -30), so the pieces painted by different widgets join without a seam. A title
    // height of 0 gives an empty band and no title fill.
    const QRect title(-offset, QSize(width(), m_titleHeight > 0 ? borderMargin() + m_titleHeight : 0));
    const QString& image = isMaximized() || isFullScreen() ? m_maximizedBackgroundImage : m_backgroundImage;
    // Every area that shows the window beneath it paints through here, at each paint: a plain fill
    // is filled, not rendered as an image of the window's size.
    const QColor fill = image.isEmpty() ? ui()->getColor("clr_window_bg") : ui()->solidImageColor(image);
    if (fill.isValid()) {
        for (const QRect& exposed : region)
            painter.fillRect(exposed, fill);
    } else {
        painter.save();
        // The image is laid out over the whole window, so the clip keeps it to the exposed part.
        // restore() lifts the clip again before the title is filled.
        painter.setClipRegion(region);
        ui()->getIcon(image).paint(&painter, QRect(-offset, size()));
        painter.restore();
    }
    const QColor titleBackground = ui()->getColor("clr_title_bg");
    // The title colour goes over the background, so a translucent colour lets it show through.
    for (const QRect& exposed : region)
        if (const QRect band = exposed & title; !band.isEmpty())
            painter.fillRect(band, titleBackground);
}

void CCustomWindow::paintEvent(QPaintEvent* event)
{
    // Only what is exposed is filled: the content covers most of the window, and whatever of it
    // changes is not painted over by the window first.
    QPainter painter(this);
    paintBackdrop(painter, this, event->region());
    if (isMaximized() || isFullScreen())
        return;
    painter.setPen(ui()->getColor("clr_window_border"));
    // A one-pixel outline reaches one pixel beyond the rectangle's size to the right and below;
    // without the -1 those two sides would fall outside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// --- CPushButton -------------------------------------------------------------

CPushButton::CPushButton(int id, const QString& imageKey, QWidget* parent)
    : QToolButton(parent), m_id(id), m_imageKey(imageKey)
{
    setAutoRaise(true);
    // A click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    reloadIcon();
    // The click is passed on as an event with the button's id. The last value is 1 only when a
    // checkable button is now checked; a plain button sends 0.
    connect(this, &QToolButton::clicked, this, [this](bool checked) {
        CEventDeliverer::deliverEvent(this, ID_EVENT_BUTTON_CLICKED, m_id, checked ? 1 : 0);
    });
    connect(ui(), &CUiResource::sigThemeChanged, this, &CPushButton::reloadIcon);
}

void CPushButton::setImage(const QString& imageKey)
{
    m_imageKey = imageKey;
    reloadIcon();
}

void CPushButton::reloadIcon()
{
    // The size is read anew as well as the icon, since this also runs when the theme changes.
    const int side = ui()->getSize("siz_button_icon");
    setIconSize(QSize(side, side));
    setIcon(m_imageKey.isEmpty() ? QIcon() : ui()->getIcon(m_imageKey));
}

QSize CPushButton::sizeHint() const
{
    if (!text().isEmpty() && toolButtonStyle() != Qt::ToolButtonIconOnly)
        return QToolButton::sizeHint();
    // An icon-only button is square, with at least 2 pixels around the icon: a 24 pixel icon needs
    // 28 even when the theme says 20.
    const int side = qMax(ui()->getSize("siz_push_button"), iconSize().width() + 4);
    return QSize(side, side);
}

// --- CWidgetList -------------------------------------------------------------

CWidgetList::CWidgetList(Qt::Orientation orientation, QWidget* parent)
    : CBaseWidget(parent),
      m_layout(new QBoxLayout(
          orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

void CWidgetList::addFixedWidget(QWidget* widget)
{
    m_layout->addWidget(widget, 0);
}

void CWidgetList::addStretchWidget(QWidget* widget, int stretch)
{
    m_layout->addWidget(widget, stretch);
}

void CWidgetList::insertFixedWidget(int index, QWidget* widget)
{
    m_layout->insertWidget(index, widget, 0);
}

void CWidgetList::removeWidget(QWidget* widget)
{
    // Only the layout lets go of the widget. Its parent and visibility stay as they are, so the
    // caller has to hide, move or delete it.
    m_layout->removeWidget(widget);
}

// Takes every widget out of the list; they stay children of the list, hidden.
QWidget* CWidgetList::widgetAt(int index) const
{
    // An index out of range gives null, as does an item that is not a widget.
    QLayoutItem* item = m_layout->itemAt(index);
    return item ? item->widget() : nullptr;
}

int CWidgetList::count() const
{
    return m_layout->count();
}

void CWidgetList::setSpacing(int spacing)
{
    m_layout->setSpacing(spacing);
}

void CWidgetList::setMargins(int margins)
{
    m_layout->setContentsMargins(margins, margins, margins, margins);
}

// --- CDragWidgetList ---------------------------------------------------------

CDragWidgetList::CDragWidgetList(Qt::Orientation orientation, QWidget* parent)
    : CBaseWidget(parent), m_splitter(new QSplitter(orientation, this))
{
    // Dragging stops at a widget's minimum size instead of folding it to nothing.
    m_splitter->setChildrenCollapsible(false);
    auto* layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_splitter);
    // The signal comes from moving a handle, not from setSizes, so applyLengths does not trigger
    // it.
    connect(m_splitter, &QSplitter::splitterMoved, this, &CDragWidgetList::storeFixedLengths);
}

void CDragWidgetList::addFixedWidget(QWidget* widget)
{
    insertFixedWidget(m_splitter->count(), widget);
}

void CDragWidgetList::addStretchWidget(QWidget* widget, int stretch)
{
    // A factor of 0 marks a fixed widget in m_stretch, so a stretch widget gets at least 1.
    m_stretch.insert(widget, qMax(1, stretch));
    m_splitter->addWidget(widget);
    m_splitter->setStretchFactor(m_splitter->indexOf(widget), qMax(1, stretch));
    // Adding a widget brings a new handle, which has to take on the current drag setting.
    applyDragEnabled();
    applyLengths();
}

void CDragWidgetList::insertFixedWidget(int index, QWidget* widget)
{
    // Measured before the splitter takes it: from then on the splitter decides its length.
    const bool horizontal = m_splitter->orientation() == Qt::Horizontal;
    m_fixedLength.insert(widget, horizontal ? widget->width() : widget->height());
    m_stretch.insert(widget, 0);
    m_splitter->insertWidget(index, widget);
    m_splitter->setStretchFactor(m_splitter->indexOf(widget), 0);
    applyDragEnabled();
    applyLengths();
}

// Takes the widget out of the list; it stays a child of the list, as visible as it was.
void CDragWidgetList::removeWidget(QWidget* widget)
{
    if (m_splitter->indexOf(widget) < 0)
        return;
    // Visibility and position are read before setParent, which hides the widget and takes it out
    // of the splitter. The isHidden() part counts a widget that was not hidden itself but whose
    // list is not on screen yet.
    const bool visible = widget->isVisible() || !widget->isHidden();
    const QRect geometry(widget->mapTo(this, QPoint(0, 0)), widget->size());
    // The maps are keyed by pointer, so an entry must not outlive the widget's place in the list.
    m_stretch.remove(widget);
    m_fixedLength.remove(widget);
    widget->setParent(this);
    widget->setGeometry(geometry);
    widget->setVisible(visible);
    updateLength();
}

// Takes every widget out of the list; they stay children of the list, hidden.
void CDragWidgetList::clear()
{
    // The new parent takes the widget out of the splitter at once, so the count falls and index 0
    // is the next one.
    while (m_splitter->count()) {
        QWidget* widget = m_splitter->widget(0);
        widget->setParent(this);
        widget->hide();
    }
    m_stretch.clear();
    m_fixedLength.clear();
}

QWidget* CDragWidgetList::widgetAt(int index) const
{
    return m_splitter->widget(index);
}

int CDragWidgetList::count() const
{
    return m_splitter->count();
}

// Fixed widgets keep their current length; the stretch widgets share the rest by their factors.
void CDragWidgetList::updateLength()
{
    for (int i = 0; i < m_splitter->count(); ++i) {
        QWidget* widget = m_splitter->widget(i);
        // What a fixed widget measures now becomes its wanted length, replacing the stored one. A
        // widget without a stretch entry counts as fixed.
        if (m_stretch.value(widget, 0) == 0)
            m_fixedLength.insert(widget, m_splitter->orientation() == Qt::Horizontal ? widget->width()
                                                                                     : widget->height());
    }
    applyLengths();
}

// After the user dragged a border, the fixed widgets keep what the user gave them.
void CDragWidgetList::storeFixedLengths()
{
    const QList<int> sizes = m_splitter->sizes();
    // Hidden widgets report 0 here; skipping them keeps the length they get back when shown again.
    for (int i = 0; i < m_splitter->count(); ++i)
        if (m_stretch.value(m_splitter->widget(i), 0) == 0 && sizes.value(i) > 0)
            m_fixedLength.insert(m_splitter->widget(i), sizes.value(i));
}

// Two passes: the first notes fixed lengths and marks each stretch widget with its negated factor,
// the second shares out what is left. With 1000 pixels, handles of 4, one fixed widget of 200 and
// factors 1 and 3, the list is 200, -1, -3; the rest is 1000 - 8 - 200 = 792, which gives 198 and
// 594.
void CDragWidgetList::applyLengths()
{
    const bool horizontal = m_splitter->orientation() == Qt::Horizontal;
    int total = horizontal ? m_splitter->width() : m_splitter->height();
    int stretchSum = 0;
    QList<int> sizes;
    for (int i = 0; i < m_splitter->count(); ++i) {
        QWidget* widget = m_splitter->widget(i);
        const int stretch = m_stretch.value(widget, 0);
        if (widget->isHidden()) {
            sizes << 0;
            continue;
        }
        // Handle i stands before widget i, and the one before the first widget is not shown, so it
        // takes no room.
        if (i > 0)
            total -= m_splitter->handleWidth();
        if (stretch == 0) {
            const int length = m_fixedLength.value(widget);
            sizes << length;
            total -= length;
        } else {
            sizes << -stretch;
            stretchSum += stretch;
        }
    }
    // Fixed widgets longer than the whole list leave a rest of 0, not a negative one that would
    // upset the sharing.
    const int rest = qMax(0, total);
    for (int& size : sizes)
        if (size < 0)
            size = stretchSum ? rest * -size / stretchSum : 0;
    m_splitter->setSizes(sizes);
}

void CDragWidgetList::setDragEnabled(bool enabled)
{
    m_dragEnabled = enabled;
    applyDragEnabled();
}

void CDragWidgetList::applyDragEnabled()
{
    for (int i = 1; i < m_splitter->count(); ++i) {
        QSplitterHandle* handle = m_splitter->handle(i);
        // A disabled handle gets no mouse input, so the lengths can no longer be dragged.
        handle->setEnabled(m_dragEnabled);
        // Only a change: setting the same cursor again still makes Qt apply it to the window.
        const bool ownCursor = handle->testAttribute(Qt::WA_SetCursor);
        if (m_dragEnabled && ownCursor)
            handle->unsetCursor();
        else if (!m_dragEnabled && (!ownCursor || handle->cursor().shape() != Qt::ArrowCursor))
            handle->setCursor(Qt::ArrowCursor);
    }
}

void CDragWidgetList::setSplitterColor(const QColor& color)
{
    m_splitter->setProperty(CStyle::splitterColorProperty(), color);
    // Each handle is a widget of its own and is asked to repaint, so that the new property shows.
    for (int i = 0; i < m_splitter->count(); ++i)
        m_splitter->handle(i)->update();
}

void CDragWidgetList::setSplitterColorKey(const QString& key)
{
    // One connection is enough for later keys too: the lambda reads m_splitterColorKey when the
    // theme changes, not the key given here.
    if (m_splitterColorKey.isEmpty())
        connect(ui(), &CUiResource::sigThemeChanged, this,
                [this] { setSplitterColor(ui()->getColor(m_splitterColorKey)); });
    m_splitterColorKey = key;
    setSplitterColor(ui()->getColor(key));
}

void CDragWidgetList::resizeEvent(QResizeEvent* event)
{
    CBaseWidget::resizeEvent(event);
    // Fixed widgets keep their length when the list is resized, and the stretch widgets take up
    // the difference.
    applyLengths();
}

} // namespace GK
