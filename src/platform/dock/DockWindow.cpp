// The dock side of windows, and the floating window that holds one tree.
#include "platform/dock/Dock.h"
#include "platform/dock/DockableWidget.h"
#include "platform/widgets/UiResource.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

namespace GK {

namespace {

const char* const kCloseIcon = "img_tab_btn_close_unchecked";
const char* const kStickIcon = "img_dock_window_stick";

// The title row is as tall as two lines of text, so it follows the font and the screen scale.
int titleHeightForFont()
{
    return QFontMetrics(QApplication::font()).height() * 2;
}

QToolButton* titleButton(QWidget* parent, const QString& iconKey, QStyle::StandardPixmap fallback,
                         const QString& tip)
{
    auto* button = new QToolButton(parent);
    QIcon icon = CUiResource::instance()->getIcon(iconKey);
    button->setIcon(icon.isNull() ? parent->style()->standardIcon(fallback) : icon);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    const int edge = parent->fontMetrics().height();
    button->setIconSize(QSize(edge, edge));
    return button;
}

} // namespace

IDockWindow::IDockWindow(int groupId, bool isMainWindow) : m_groupId(groupId), m_isMain(isMainWindow) {}

IDockWindow::~IDockWindow()
{
    withdraw();
}

void IDockWindow::setPanelGroupID(int groupId)
{
    m_groupId = groupId;
}

void IDockWindow::addCustomDockPanel(CDockPanel* panel)
{
    if (panel && !customDockPanels().contains(panel))
        m_custom << panel;
}

QList<CDockPanel*> IDockWindow::customDockPanels() const
{
    QList<CDockPanel*> list;
    for (const QPointer<CDockPanel>& panel : m_custom)
        if (panel)
            list << panel;
    return list;
}

void IDockWindow::announce()
{
    if (m_announced)
        return;
    m_announced = true;
    CDockWindowManager::instance()->registerWindow(this);
}

void IDockWindow::withdraw()
{
    if (!m_announced)
        return;
    m_announced = false;
    CDockWindowManager::instance()->unregisterWindow(this);
}

CDockWindow::CDockWindow(const QString& title, const QString& icon, IDockElement* root, QWidget* parent,
                         Qt::WindowFlags flags, int groupId)
    // A tool window: the window manager keeps it above the group window it belongs to.
    : CCustomWindow(titleHeightForFont(), parent, flags | Qt::Tool), IDockWindow(groupId != -1 ? groupId
                                                                                 : root ? root->panelGroupID()
                                                                                        : -1,
                                                                                 false)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    m_panel = new CDockPanel(panelGroupID(), nullptr, this);
    buildTitleBar(icon);
    m_panel->setRootElement(root);
    // A window whose last tab went elsewhere has nothing to show.
    connect(m_panel, &CDockPanel::sigRootChanged, this, [this](IDockElement* newRoot) {
        if (!newRoot) {
            hide();
            deleteLater();
        }
    });
    resize(640, 480);
    announce();
}

CDockWindow::~CDockWindow()
{
    withdraw();
}

// A floating window belongs to its group's window, and as a tool window it is kept above that
// window: a click in a maximised group window never buries it where nobody finds it.
void CDockWindow::showEvent(QShowEvent* event)
{
    CCustomWindow::showEvent(event);
    IDockWindow* owner = CDockWindowManager::instance()->mainWindow(panelGroupID());
    QWidget* ownerWidget = owner ? owner->asWidget() : nullptr;
    if (ownerWidget && ownerWidget != this && windowHandle() && ownerWidget->windowHandle())
        windowHandle()->setTransientParent(ownerWidget->windowHandle());
}

void CDockWindow::buildTitleBar(const QString& icon)
{
    m_titleBar = new QWidget(this);
    auto* row = new QHBoxLayout(m_titleBar);
    const int gap = fontMetrics().height() / 3;
    row->setContentsMargins(gap, 0, gap, 0);
    row->setSpacing(gap);
    auto* iconLabel = new QLabel(m_titleBar);
    const int edge = fontMetrics().height();
    const QPixmap pixmap =
        icon.isEmpty() ? QPixmap() : CUiResource::instance()->getPixmap(icon, QSize(edge, edge));
    iconLabel->setPixmap(pixmap);
    iconLabel->setVisible(!pixmap.isNull());
    m_titleLabel = new QLabel(windowTitle(), m_titleBar);
    m_stickButton =
        titleButton(m_titleBar, kStickIcon, QStyle::SP_TitleBarShadeButton, QStringLiteral("置顶"));
    m_stickButton->setCheckable(true);
    auto* close = titleButton(m_titleBar, kCloseIcon, QStyle::SP_TitleBarCloseButton, QStringLiteral("关闭"));
    row->addWidget(iconLabel);
    row->addWidget(m_titleLabel, 1);
    row->addWidget(m_stickButton);
    row->addWidget(close);
    connect(m_stickButton, &QToolButton::toggled, this, [this](bool on) {
        setStayOnTop(on);
        Q_EMIT CDockWindowManager::instance()->sigSetWindowStick(this);
    });
    connect(close, &QToolButton::clicked, this, &QWidget::close);
}

bool CDockWindow::isStayOnTop() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void CDockWindow::setStayOnTop(bool top)
{
    if (top == isStayOnTop())
        return;
    // Changing the flags hides the window, and a window manager may move it when it comes back.
    const QRect frame = geometry();
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, top);
    setGeometry(frame);
    if (visible)
        show();
    const QSignalBlocker blocker(m_stickButton);
    m_stickButton->setChecked(top);
}

void CDockWindow::resetLayout(QSize size)
{
    const int m = borderMargin();
    if (m_titleBar)
        m_titleBar->setGeometry(m, m, size.width() - 2 * m, titleHeight());
    if (m_panel)
        m_panel->setGeometry(m, m + titleHeight(), size.width() - 2 * m,
                             size.height() - 2 * m - titleHeight());
}

void CDockWindow::closeEvent(QCloseEvent* event)
{
    // The user closed the window: its panels go back to their group for reuse, and the emptied
    // tree goes at once. The window itself is deleted later; until then its group still counts
    // it, and a save meanwhile must find no empty holder in it.
    if (IDockElement* root = m_panel->rootElement()) {
        root->releaseWidget();
        m_panel->clear();
        root->deleteLater();
    }
    CCustomWindow::closeEvent(event);
    event->accept();
}

void CDockWindow::changeEvent(QEvent* event)
{
    CCustomWindow::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange && m_titleLabel)
        m_titleLabel->setText(windowTitle());
}

bool CDockWindow::isMoveArea(const QPoint& pos) const
{
    if (!m_titleBar || !m_titleBar->geometry().contains(pos))
        return false;
    QWidget* child = m_titleBar->childAt(m_titleBar->mapFrom(this, pos));
    return !qobject_cast<QToolButton*>(child);
}

} // namespace GK
