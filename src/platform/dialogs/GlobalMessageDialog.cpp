/*
 * Stacks message pop-ups upwards from a corner, the newest at the bottom. One function-local State
 * holds the corner, the limit and the list of pop-ups for the whole process. showSingleMessage()
 * makes room, adds the new pop-up and lays out the stack before showing it. Pop-ups delete
 * themselves on closing, so the list holds QPointers and is pruned before use.
 */
#include "platform/dialogs/GlobalMessageDialog.h"

#include "platform/widgets/UiResource.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace GK {

namespace {

constexpr int kWidth = 300;
constexpr int kGap = 6;

struct State
{
    // A null point means that no corner was set; placeAll() then uses the primary screen's
    // available area.
    QPoint rightBottom;
    int maxShown = 5;
    QList<QPointer<CGlobalMessageDialog>> shown;
};

State& state()
{
    static State s;
    return s;
}

void prune()
{
    auto& shown = state().shown;
    shown.erase(std::remove_if(shown.begin(), shown.end(),
                               [](const QPointer<CGlobalMessageDialog>& d) { return d.isNull(); }),
                shown.end());
}

} // namespace

// A pop-up is a window of its own, owned by the main window so that it goes with it.
CGlobalMessageDialog::CGlobalMessageDialog(const QString& title, const QString& text, int setting,
                                           bool autoClose, QWidget* owner)
    : QFrame(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_title(title),
      m_text(text), m_setting(setting)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The window system names the pop-up by its message.
    setWindowTitle(title);
    setFrameShape(QFrame::Box);
    CUiResource* ui = CUiResource::instance();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 10);
    // Title and text come from services and servers: shown as they stand, never as markup.
    auto* heading = new QLabel(title, this);
    heading->setTextFormat(Qt::PlainText);
    heading->setFont(ui->getFont("fnt_title"));
    auto* body = new QLabel(text, this);
    body->setTextFormat(Qt::PlainText);
    body->setWordWrap(true);
    body->setFont(ui->getFont("fnt_default"));
    layout->addWidget(heading);
    layout->addWidget(body);
    setFixedWidth(kWidth);
    // A setting of 5 checks after 5 seconds. If the pointer is over the pop-up then, it gets
    // another 5 seconds and closes at 10 wherever the pointer is. Zero or less uses kShowMSec.
    const int showMSec = setting > 0 ? setting * 1000 : kShowMSec;
    if (autoClose)
        QTimer::singleShot(showMSec, this, [this, showMSec] {
            if (!underMouse())
                close();
            else
                QTimer::singleShot(showMSec, this, &QWidget::close);
        });
}

CGlobalMessageDialog* CGlobalMessageDialog::showSingleMessage(const QString& title, const QString& text,
                                                              int setting, int, bool autoClose,
                                                              const QString&, QObject*, QWidget* mainWindow)
{
    prune();
    auto& shown = state().shown;
    // Leaves room for one more: with a limit of 5 and 5 shown, the oldest goes. After the limit
    // was lowered to 2, the same loop drops four.
    while (!shown.isEmpty() && shown.size() >= state().maxShown)
        if (CGlobalMessageDialog* oldest = shown.takeFirst())
            oldest->close();
    auto* dialog = new CGlobalMessageDialog(title, text, setting, autoClose, mainWindow);
    shown << dialog;
    // The height must be settled first, since placeAll() stacks by it.
    dialog->adjustSize();
    placeAll();
    dialog->show();
    return dialog;
}

void CGlobalMessageDialog::placeAll()
{
    prune();
    QPoint corner = state().rightBottom;
    if (corner.isNull())
        if (QScreen* screen = QGuiApplication::primaryScreen())
            corner = screen->availableGeometry().bottomRight();
    int bottom = corner.y() - kGap;
    // With the corner at (1000, 800), a newest pop-up 60 high goes to (694, 734), and the next
    // one, 40 high, to (694, 688).
    for (int i = state().shown.size() - 1; i >= 0; --i) {
        CGlobalMessageDialog* d = state().shown[i];
        d->move(corner.x() - d->width() - kGap, bottom - d->height());
        bottom -= d->height() + kGap;
    }
}

void CGlobalMessageDialog::closeMessage()
{
    prune();
    // Iterates over a copy, so the shared list is already empty while the pop-ups close.
    const auto shown = state().shown;
    state().shown.clear();
    for (const auto& d : shown)
        if (d)
            d->close();
}

void CGlobalMessageDialog::setRightBottom(const QPoint& point)
{
    state().rightBottom = point;
    placeAll();
}

// Ignores zero and negative numbers. A lower limit closes nothing by itself; it takes effect with
// the next message.
void CGlobalMessageDialog::setGlobalMessageNumber(int number)
{
    if (number > 0)
        state().maxShown = number;
}

QList<CGlobalMessageDialog*> CGlobalMessageDialog::shownMessages()
{
    prune();
    QList<CGlobalMessageDialog*> out;
    for (const auto& d : state().shown)
        out << d.data();
    return out;
}

void CGlobalMessageDialog::mousePressEvent(QMouseEvent*)
{
    close();
}

} // namespace GK
