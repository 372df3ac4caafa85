// Placeholder base widgets: plain Qt behaviour until the framework lands.
#include "platform/widgets/BaseWidget.h"

#include <QGuiApplication>
#include <QScreen>

namespace GK {

CBaseWidget::CBaseWidget(QWidget* parent) : CEventWidgetT<QWidget>(parent) {}
CBaseWidget::CBaseWidget(const QString& text, QWidget* parent) : CEventWidgetT<QWidget>(parent), m_text(text)
{}
void CBaseWidget::setActive(bool active, bool notify)
{
    m_active = active;
    if (notify)
        Q_EMIT sigActiveChanged(active);
}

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
    return QGuiApplication::screens().indexOf(screen());
}
void CBaseWindow::showInScreen(int)
{
    showMaximized();
}
void CBaseWindow::showInRect(const QRect& rect)
{
    setGeometry(rect);
    show();
}
QRect CBaseWindow::fitToScreens(const QRect& rect, const QSize&)
{
    return rect;
}

CCustomWindow::CCustomWindow(int titleHeight, QWidget* parent, Qt::WindowFlags flags)
    : CBaseWindow(parent, flags | Qt::FramelessWindowHint), m_titleHeight(titleHeight)
{}
int CCustomWindow::borderMargin() const
{
    return 4;
}
void CCustomWindow::toggleMaximized()
{
    isMaximized() ? showNormal() : showMaximized();
}
void CCustomWindow::resetLayout(QSize) {}
bool CCustomWindow::isMoveArea(const QPoint& pos) const
{
    return pos.y() < m_titleHeight;
}
bool CCustomWindow::event(QEvent* event)
{
    return CBaseWindow::event(event);
}
void CCustomWindow::resizeEvent(QResizeEvent* event)
{
    CBaseWindow::resizeEvent(event);
    resetLayout(size());
}
void CCustomWindow::mousePressEvent(QMouseEvent* event)
{
    CBaseWindow::mousePressEvent(event);
}
void CCustomWindow::mouseMoveEvent(QMouseEvent* event)
{
    CBaseWindow::mouseMoveEvent(event);
}
void CCustomWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    CBaseWindow::mouseDoubleClickEvent(event);
}
void CCustomWindow::paintEvent(QPaintEvent* event)
{
    CBaseWindow::paintEvent(event);
}
Qt::Edges CCustomWindow::edgesAt(const QPoint&) const
{
    return {};
}

CPushButton::CPushButton(int id, const QString& imageKey, QWidget* parent)
    : QToolButton(parent), m_id(id), m_imageKey(imageKey)
{}
void CPushButton::setImage(const QString& imageKey)
{
    m_imageKey = imageKey;
}

CWidgetList::CWidgetList(Qt::Orientation orientation, QWidget* parent)
    : CBaseWidget(parent),
      m_layout(new QBoxLayout(
          orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this))
{}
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
    m_layout->removeWidget(widget);
}
void CWidgetList::clear()
{
    while (m_layout->count())
        delete m_layout->takeAt(0);
}
QWidget* CWidgetList::widgetAt(int index) const
{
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

CDragWidgetList::CDragWidgetList(Qt::Orientation orientation, QWidget* parent)
    : CBaseWidget(parent), m_splitter(new QSplitter(orientation, this))
{
    auto* layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);
}
void CDragWidgetList::addFixedWidget(QWidget* widget)
{
    m_splitter->addWidget(widget);
}
void CDragWidgetList::addStretchWidget(QWidget* widget, int stretch)
{
    m_splitter->addWidget(widget);
    m_splitter->setStretchFactor(m_splitter->count() - 1, stretch);
}
void CDragWidgetList::insertFixedWidget(int index, QWidget* widget)
{
    m_splitter->insertWidget(index, widget);
}
void CDragWidgetList::removeWidget(QWidget* widget)
{
    widget->setParent(nullptr);
}
void CDragWidgetList::clear()
{
    while (m_splitter->count())
        m_splitter->widget(0)->setParent(nullptr);
}
QWidget* CDragWidgetList::widgetAt(int index) const
{
    return m_splitter->widget(index);
}
int CDragWidgetList::count() const
{
    return m_splitter->count();
}
void CDragWidgetList::updateLength() {}
void CDragWidgetList::setDragEnabled(bool enabled)
{
    m_dragEnabled = enabled;
}
void CDragWidgetList::setSplitterColor(const QColor&) {}

} // namespace GK
