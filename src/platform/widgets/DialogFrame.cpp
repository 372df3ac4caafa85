/*
 * Replaces the window manager's frame on dialogs with one painted in theme colours. An
 * application-wide event filter catches a dialog's polish event and hands the dialog to attach(),
 * which creates a frame object owned by that dialog. The constructor makes the window frameless
 * and reserves room through contents margins. From then on the frame works as an event filter on
 * the dialog, painting, placing the close button and turning presses into system moves or resizes.
 */
#include "platform/widgets/DialogFrame.h"

#include "platform/widgets/BaseWidget.h"
#include "platform/widgets/UiResource.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace GK {

namespace {

const char* const kFrameProperty = "casementDialogFrame";
constexpr int kBorder = 1;

CUiResource* ui()
{
    return CUiResource::instance();
}

// Gives dialogs their frame when they are polished, which Qt does just before the first show,
// while their window flags can still change without a window to recreate.
class CDialogWatcher : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Polish || !watched->isWidgetType())
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        // A dialog embedded in another widget is not a window and gets no frame.
        if (dialog && dialog->isWindow())
            CDialogFrame::attach(dialog);
        return false;
    }
};

} // namespace

void CDialogFrame::install()
{
    // Repeated calls install one filter; a call before the application object exists does nothing,
    // so a later one can still succeed.
    static CDialogWatcher* watcher = nullptr;
    if (watcher || !qApp)
        return;
    watcher = new CDialogWatcher(qApp);
    qApp->installEventFilter(watcher);
}

bool CDialogFrame::hasFrame(const QDialog* dialog)
{
    return dialog->property(kFrameProperty).toBool();
}

void CDialogFrame::attach(QDialog* dialog)
{
    // The dialog becomes the parent of the frame object and deletes it.
    if (!hasFrame(dialog) && !(dialog->windowFlags() & Qt::FramelessWindowHint))
        new CDialogFrame(dialog);
}

CDialogFrame::CDialogFrame(QDialog* dialog)
    : QObject(dialog), m_dialog(dialog), m_close(new CPushButton(0, "img_sys_btn_exit", dialog))
{
    dialog->setProperty(kFrameProperty, true);
    // Limits and size are read before the flags and margins change, so they still describe the
    // content alone.
    const bool fixed = dialog->minimumSize() == dialog->maximumSize();
    const bool sized = dialog->testAttribute(Qt::WA_Resized);
    const QSize size = dialog->size();
    dialog->setWindowFlags(dialog->windowFlags() | Qt::FramelessWindowHint);
    const int title = titleHeight();
    dialog->setContentsMargins(kBorder, title, kBorder, kBorder);
    // A size the dialog chose for its content keeps that room for its content.
    const QSize grown = size + QSize(2 * kBorder, title + kBorder);
    // A fixed dialog needs its limits moved too, since a plain resize would be clamped to the old
    // ones. With a title height of 30, 300x200 grows to 302x231.
    if (fixed)
        dialog->setFixedSize(grown);
    else if (sized)
        dialog->resize(grown);
    m_close->setToolTip(QStringLiteral("关闭"));
    m_close->setAutoRaise(true);
    m_close->setFocusPolicy(Qt::NoFocus);
    connect(m_close, &QToolButton::clicked, dialog, &QDialog::reject);
    dialog->installEventFilter(this);
    placeCloseButton();
}

int CDialogFrame::titleHeight() const
{
    return titleBarHeight();
}

int CDialogFrame::titleBarHeight()
{
    return ui()->getSize("siz_window_title_height");
}

int CDialogFrame::borderWidth()
{
    return kBorder;
}

void CDialogFrame::placeCloseButton()
{
    const int title = titleHeight();
    const int side = title - 6;
    m_close->setFixedSize(side, side);
    // With a title height of 30 and a width of 400, the button is 24 square at x 372, y 3.
    m_close->move(m_dialog->width() - kBorder - side - 3, (title - side) / 2);
    m_close->raise();
}

void CDialogFrame::paint()
{
    QPainter painter(m_dialog);
    const QRect all = m_dialog->rect();
    const int title = titleHeight();
    painter.fillRect(QRect(0, 0, all.width(), title), ui()->getColor("clr_title_bg"));
    painter.setPen(ui()->getColor("clr_border"));
    painter.drawLine(kBorder, title - 1, all.width() - kBorder - 1, title - 1);
    painter.setPen(ui()->getColor("clr_window_border"));
    // A one-pixel pen draws a rectangle one pixel larger than its size, hence the adjustment to
    // keep the right and bottom lines visible.
    painter.drawRect(all.adjusted(0, 0, -1, -1));
    painter.setFont(ui()->getFont("fnt_dialog_title"));
    painter.setPen(ui()->getColor("clr_text_default"));
    // The text ends 6 pixels before the close button: it starts at 10 and is 16 narrower than the
    // button's x.
    const QRect text(10, 0, m_close->x() - 16, title);
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(m_dialog->windowTitle(), Qt::ElideRight, text.width()));
}

// The title strip moves the dialog; a resizable dialog is resized by its border.
bool CDialogFrame::press(const QPoint& pos)
{
    QWindow* window = m_dialog->windowHandle();
    // The native window handle is null until the window has been created.
    if (!window)
        return false;
    const bool resizable = m_dialog->minimumSize() != m_dialog->maximumSize();
    const int grip = 4;
    Qt::Edges edges;
    if (pos.x() < grip)
        edges |= Qt::LeftEdge;
    if (pos.x() >= m_dialog->width() - grip)
        edges |= Qt::RightEdge;
    if (pos.y() >= m_dialog->height() - grip)
        edges |= Qt::BottomEdge;
    // Resizing is tested before moving, so the strip's left and right ends resize. The top edge
    // only moves the dialog. Left and bottom together give a corner resize.
    if (resizable && edges)
        return window->startSystemResize(edges);
    if (pos.y() < titleHeight())
        return window->startSystemMove();
    return false;
}

bool CDialogFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_dialog)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        paint();
        break;
    case QEvent::Resize:
        placeCloseButton();
        break;
    case QEvent::WindowTitleChange:
        m_dialog->update(0, 0, m_dialog->width(), titleHeight());
        break;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The press is consumed only if a system move or resize began; otherwise the dialog
        // handles it as usual.
        if (mouse->button() == Qt::LeftButton && press(mouse->pos()))
            return true;
        break;
    }
    default:
        break;
    }
    // Returning false lets the dialog's own paint handler run afterwards, on top of the frame.
    return false;
}

} // namespace GK
