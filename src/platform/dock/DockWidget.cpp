// The tab holder: a tab row over a stack of panels.
#include "platform/dock/Dock.h"
#include "platform/dock/DockDrag.h"
#include "platform/dock/DockableWidget.h"
#include "platform/widgets/UiResource.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace GK {

namespace {

// Shows a row of tabs over a stack of panels, where a panel has the same index in m_widgets, in
// the stack and in the tab row. Inserting, taking and the destruction of a panel must keep the
// three in step, because the current tab's index selects the page. Mouse events of the tab row
// come in through eventFilter and become tab changes or calls to CDockDrag. Closing takes the
// panel out, gives up its copy number, releases it and lets CDockDrag prune the holder if it is
// now empty.
const char* const kCloseIcon = "img_tab_btn_close_unchecked";
const char* const kBorderColor = "clr_dock_border";
// Titles longer than this many lines of text height are elided (font-relative, so it scales).
constexpr int kTitleEms = 12;

QString fullTitle(const IDockableWidget* widget)
{
    QString title = widget->title().isEmpty() ? widget->id() : widget->title();
    const int number = CDockWindowManager::instance()->shownWidgetNo(widget);
    // Only copies from the second on show their number: number 2 of "Chart" reads "Chart 2",
    // number 1 just "Chart".
    if (number >= 2)
        title += QStringLiteral(" %1").arg(number);
    return title;
}

QIcon closeIcon(const QWidget* widget)
{
    QIcon icon = CUiResource::instance()->getIcon(kCloseIcon);
    return icon.isNull() ? widget->style()->standardIcon(QStyle::SP_TitleBarCloseButton) : icon;
}

} // namespace

CDockWidget::CDockWidget(int groupId, QWidget* parent)
    : IDockElement(groupId, parent), m_tabs(new QTabBar(this)), m_stack(new QStackedWidget(this))
{
    // Opaque, painting what the window shows beneath: a tab or a page that repaints does not
    // repaint the dock area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_tabs->setDocumentMode(true);
    m_tabs->setExpanding(false);
    m_tabs->setElideMode(Qt::ElideRight);
    m_tabs->setUsesScrollButtons(true);
    m_tabs->setDrawBase(false);
    // The filter sees the row's mouse events before the row does, so drag moves can be swallowed
    // and plain clicks let through.
    m_tabs->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 0, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(m_tabs);
    layout->addWidget(m_stack, 1);
    connect(m_tabs, &QTabBar::currentChanged, this, &CDockWidget::onCurrentChanged);
    connect(CDockWindowManager::instance(), &CDockWindowManager::sigChangeCustomID, this,
            &CDockWidget::refreshTitles);
}

CDockWidget::~CDockWidget()
{
    // Panels still in the stack are deleted by the base class destructor, after m_widgets is gone.
    // Left connected, their destroyed signal would call onWidgetDestroyed on a half-destroyed
    // holder.
    for (const QPointer<IDockableWidget>& widget : m_widgets)
        if (widget)
            disconnect(widget, nullptr, this, nullptr);
}

void CDockWidget::addDockableWidget(IDockableWidget* widget)
{
    insertDockableWidget(count(), widget);
}

void CDockWidget::insertDockableWidget(int index, IDockableWidget* widget)
{
    if (!widget || m_widgets.contains(widget))
        return;
    // With 3 tabs, 9 becomes 3 and -1 becomes 0. So -1 means first here, unlike in
    // CDockDrag::moveToHolder, where it means last.
    index = qBound(0, index, count());
    // A holder with group -1 leaves the panel's own group as it is.
    if (panelGroupID() != -1)
        widget->setPanelGroupID(panelGroupID());
    // The stack first: the tab row's currentChanged reads it.
    m_widgets.insert(index, widget);
    m_stack->insertWidget(index, widget);
    m_tabs->insertTab(index, QString());
    widget->installEventFilter(this);
    connect(widget, &IDockableWidget::sigCloseRequested, this, [this, widget] { onCloseRequested(widget); });
    connect(widget, &QObject::destroyed, this, &CDockWidget::onWidgetDestroyed);
    updateCloseButtons();
    refreshTitles();
    // Tab row and stack each adjust their current index on an insert, so the page is matched to
    // the current tab once more.
    onCurrentChanged(m_tabs->currentIndex());
}

IDockableWidget* CDockWidget::removeDockableWidget(const QString& key)
{
    IDockableWidget* widget = getFirstWidgetById(key);
    takeDockableWidget(widget);
    return widget;
}

// Gives the panel back hidden and without a parent, so the caller is responsible for it. The
// holder stays in the tree even when this was its last tab; pruning is left to callers.
void CDockWidget::takeDockableWidget(IDockableWidget* widget)
{
    const int index = widget ? m_widgets.indexOf(widget) : -1;
    if (index < 0)
        return;
    // Done first, so that nothing the panel does later, its destruction included, reaches this
    // holder.
    disconnect(widget, nullptr, this, nullptr);
    widget->removeEventFilter(this);
    // Stack and list shrink before the tab row, because removeTab can report a new current index,
    // which onCurrentChanged applies to the stack at once.
    m_stack->removeWidget(widget);
    m_widgets.removeAt(index);
    m_tabs->removeTab(index);
    widget->hide();
    widget->setParent(nullptr);
}

IDockableWidget* CDockWidget::getFirstWidgetById(const QString& key) const
{
    for (const QPointer<IDockableWidget>& widget : m_widgets)
        if (widget && widget->id() == key)
            return widget;
    return nullptr;
}

IDockableWidget* CDockWidget::currentWidget() const
{
    return widgetAt(m_tabs->currentIndex());
}

void CDockWidget::setCurrentWidget(IDockableWidget* widget)
{
    const int index = widget ? m_widgets.indexOf(widget) : -1;
    // A null panel or one from another holder leaves the current tab as it is.
    if (index >= 0)
        m_tabs->setCurrentIndex(index);
}

int CDockWidget::count() const
{
    return int(m_widgets.size());
}

IDockableWidget* CDockWidget::widgetAt(int index) const
{
    // The result can be null even for a valid index, when the panel has been destroyed but its
    // entry is still listed.
    return index >= 0 && index < count() ? m_widgets.at(index).data() : nullptr;
}

void CDockWidget::setTitleBtnVisible(bool visible)
{
    m_titleButtons = visible;
    updateCloseButtons();
}

bool CDockWidget::closeDockableWidget(IDockableWidget* widget)
{
    // This is the route of the close button, which the layout lock blocks; releaseDockableWidget
    // itself does not look at the lock.
    return m_dragEnabled && releaseDockableWidget(widget);
}

bool CDockWidget::releaseDockableWidget(IDockableWidget* widget)
{
    if (!widget || !m_widgets.contains(widget))
        return false;
    takeDockableWidget(widget);
    // The number is filed under the panel's ids, so they are read before release() hands the panel
    // on.
    CDockWindowManager::instance()->removeWidgetNo(widget->panelGroupID(), widget->getTradeType(),
                                                   widget->id(), widget->widgetID());
    widget->release();
    // Comes last because it may take this holder out of the tree and schedule its deletion.
    CDockDrag::pruneIfEmpty(this);
    return true;
}

void CDockWidget::setPanelGroupID(int groupId)
{
    // Every layout load sets the id again; titles (whose copy numbers are per group) change only
    // when the id does.
    bool changed = groupId != panelGroupID();
    IDockElement::setPanelGroupID(groupId);
    // Panels are compared one by one, since a panel can have a different group even when the
    // holder's id stays the same.
    for (const QPointer<IDockableWidget>& widget : m_widgets)
        if (widget && widget->panelGroupID() != groupId) {
            widget->setPanelGroupID(groupId);
            changed = true;
        }
    if (changed)
        refreshTitles();
}

IDockableWidget* CDockWidget::activateWidget(const QString& key)
{
    IDockableWidget* widget = getFirstWidgetById(key);
    setCurrentWidget(widget);
    return widget;
}

QList<IDockableWidget*> CDockWidget::getDockableWidgets() const
{
    QList<IDockableWidget*> list;
    for (const QPointer<IDockableWidget>& widget : m_widgets)
        if (widget)
            list << widget;
    return list;
}

void CDockWidget::setDragEnabled(bool enabled)
{
    m_dragEnabled = enabled;
    // Locking ends a running drag, whichever holder it started from.
    if (!enabled && CDockDrag::isActive())
        CDockDrag::cancel();
    updateCloseButtons();
}

void CDockWidget::releaseWidget()
{
    // Loops over a copy of the list, because takeDockableWidget removes entries from m_widgets.
    // The emptied holder is not pruned here; the caller disposes of it.
    for (IDockableWidget* widget : getDockableWidgets()) {
        takeDockableWidget(widget);
        CDockWindowManager::instance()->removeWidgetNo(widget->panelGroupID(), widget->getTradeType(),
                                                       widget->id(), widget->widgetID());
        widget->release();
    }
}

std::unique_ptr<ILayoutElement> CDockWidget::toConfig() const
{
    auto pages = std::make_unique<CLayoutPages>();
    for (const QPointer<IDockableWidget>& widget : m_widgets) {
        if (widget)
            pages->pages << CLayoutPage{widget->id(), widget->param(), QString::number(widget->getPairID())};
    }
    if (pages->pages.isEmpty())
        return nullptr;
    // Destroyed panels are not stored, so the index is limited to the pages written: current 2
    // with two pages becomes 1. No current tab (-1) becomes 0.
    pages->current = qBound(0, m_tabs->currentIndex(), int(pages->pages.size()) - 1);
    return pages;
}

bool CDockWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tabs) {
        // Titles are shortened to a width taken from the font, so a new font or style means
        // shortening them again.
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            refreshTitles();
        return tabBarMouse(event);
    }
    if (event->type() == QEvent::WindowTitleChange)
        refreshTitles();
    return false;
}

// Presses pick the tab and make it the active copy; a move beyond the drag
// distance starts a drag, which follows the pointer until the release.
bool CDockWidget::tabBarMouse(QEvent* event)
{
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        // tabAt gives -1 beside the tabs, and the test before CDockDrag::begin then keeps such a
        // press from starting a drag.
        m_pressIndex = m_tabs->tabAt(mouse->pos());
        m_pressPos = mouse->pos();
        if (IDockableWidget* widget = widgetAt(m_pressIndex)) {
            m_tabs->setCurrentIndex(m_pressIndex);
            CDockWindowManager::instance()->activatePanel(widget);
        }
        return false;
    }
    // Only the holder that contains the dragged panel steers the drag; another drag in progress is
    // left alone.
    const bool dragging =
        CDockDrag::isActive() && CDockDrag::dragged() && m_widgets.contains(CDockDrag::dragged());
    if (type == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton)) {
        if (dragging) {
            CDockDrag::moveTo(mouse->globalPos());
            return true;
        }
        // The distance is the sum of both axes: 6 right and 5 down make 11, enough for a drag
        // distance of 10. begin is tried last and refuses while the layout is locked, leaving the
        // move to the tab row.
        if (m_pressIndex >= 0 &&
            (mouse->pos() - m_pressPos).manhattanLength() >= QApplication::startDragDistance() &&
            CDockDrag::begin(this, m_pressIndex)) {
            CDockDrag::moveTo(mouse->globalPos());
            return true;
        }
        return false;
    }
    if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
        // Reset before the drop, so no member of this holder is touched after the drop has changed
        // the tree.
        m_pressIndex = -1;
        if (dragging) {
            CDockDrag::drop(mouse->globalPos());
            return true;
        }
    }
    return false;
}

void CDockWidget::paintEvent(QPaintEvent* event)
{
    IDockElement::paintEvent(event);
    QPainter painter(this);
    paintWindowBackdrop(this, painter, event->region());
    // The one-pixel frame around the pages, as four solid strips: the raster engine fills those
    // directly, where an outlined rectangle of the holder's size took longer than the rest of a
    // trade-type switch's own work.
    const QColor colour = CUiResource::instance()->getColor(kBorderColor);
    // One pixel larger than the stack on each side: a stack at (1, 30) sized 200 by 100 gives a
    // frame at (0, 29) sized 202 by 102. The layout's margins of 1 leave room for it left, right
    // and below.
    const QRect frame = m_stack->geometry().adjusted(-1, -1, 1, 1);
    painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), 1), colour);
    painter.fillRect(QRect(frame.left(), frame.bottom(), frame.width(), 1), colour);
    painter.fillRect(QRect(frame.left(), frame.top(), 1, frame.height()), colour);
    painter.fillRect(QRect(frame.right(), frame.top(), 1, frame.height()), colour);
}

void CDockWidget::refreshTitles()
{
    const QFontMetrics metrics(m_tabs->font());
    // With a text height of 16 a title gets at most 192 pixels; the tooltip keeps the full text.
    const int maxWidth = metrics.height() * kTitleEms;
    for (int i = 0; i < count(); ++i) {
        const IDockableWidget* widget = m_widgets.at(i);
        if (!widget)
            continue;
        const QString title = fullTitle(widget);
        m_tabs->setTabText(i, metrics.elidedText(title, Qt::ElideRight, maxWidth));
        m_tabs->setTabToolTip(i, title);
    }
}

void CDockWidget::updateCloseButtons()
{
    const bool visible = m_titleButtons && m_dragEnabled;
    const QTabBar::ButtonPosition side = QTabBar::RightSide;
    for (int i = 0; i < count(); ++i) {
        auto* button = qobject_cast<QToolButton*>(m_tabs->tabButton(i, side));
        // Buttons are made when first needed and afterwards only hidden or shown, so locking and
        // unlocking reuses them.
        if (!button && visible) {
            button = new QToolButton(m_tabs);
            button->setAutoRaise(true);
            button->setIcon(closeIcon(this));
            button->setToolTip(QStringLiteral("关闭"));
            button->setFocusPolicy(Qt::NoFocus);
            const int edge = m_tabs->fontMetrics().height();
            button->setIconSize(QSize(edge * 2 / 3, edge * 2 / 3));
            button->setFixedSize(edge, edge);
            // The tab is looked up at click time, since its index shifts when other tabs come or
            // go. Emitting the panel's own signal sends the click through onCloseRequested, just
            // like a request from the panel.
            connect(button, &QToolButton::clicked, this, [this, button] {
                for (int t = 0; t < count(); ++t)
                    if (m_tabs->tabButton(t, QTabBar::RightSide) == button)
                        if (IDockableWidget* widget = widgetAt(t))
                            Q_EMIT widget->sigCloseRequested();
            });
            m_tabs->setTabButton(i, side, button);
        }
        if (button)
            button->setVisible(visible);
    }
}

void CDockWidget::onCloseRequested(IDockableWidget* widget)
{
    closeDockableWidget(widget);
}

void CDockWidget::onWidgetDestroyed(QObject* gone)
{
    // The stack drops the page by itself; the tab and the list follow.
    for (int i = count() - 1; i >= 0; --i) {
        // By the time destroyed is emitted the QPointer is usually null already, so a null entry
        // counts as gone too. Walking backwards keeps the indices still to be visited valid after
        // a removal.
        if (!m_widgets.at(i) || static_cast<QObject*>(m_widgets.at(i).data()) == gone) {
            m_widgets.removeAt(i);
            m_tabs->removeTab(i);
        }
    }
    CDockDrag::pruneIfEmpty(this);
}

void CDockWidget::onCurrentChanged(int index)
{
    // The index is -1 once the last tab is gone, and there is no page to select then.
    if (index >= 0 && index < m_stack->count())
        m_stack->setCurrentIndex(index);
}

} // namespace GK
