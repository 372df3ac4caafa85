#include "platform/dialogs/CommonDialog.h"

#include "platform/widgets/DialogFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace GK {

namespace {

constexpr int kInnerMargin = 8;
constexpr int kFrameExtra = 6;

} // namespace

CCommonDialog::CCommonDialog(QWidget* parent) : CCommonDialog(QString(), parent) {}

CCommonDialog::CCommonDialog(const QString& title, QWidget* parent) : CEventWidgetT<QDialog>(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    if (!title.isEmpty())
        setWindowTitle(title);
}

void CCommonDialog::setInnerWidget(QWidget* widget)
{
    // The layout is made on first use, so subclasses with layouts of their own are not disturbed.
    if (!m_innerLayout) {
        m_innerLayout = new QVBoxLayout(this);
        m_innerLayout->setContentsMargins(kInnerMargin, kInnerMargin, kInnerMargin, kInnerMargin);
        m_innerLayout->setSpacing(0);
    }
    if (m_inner)
        m_innerLayout->removeWidget(m_inner);
    m_inner = widget;
    m_innerLayout->addWidget(widget);
}

int CCommonDialog::frameHeight() const
{
    return 2 * kInnerMargin + kFrameExtra;
}

int CCommonDialog::titleBarHeight()
{
    return CDialogFrame::titleBarHeight();
}

int CCommonDialog::frameWidth()
{
    return CDialogFrame::borderWidth();
}

void CCommonDialog::takeFrame()
{
    CDialogFrame::attach(this);
}

void widgetCenterScreen(QWidget* anchor, QWidget* dialog)
{
    if (!dialog)
        return;
    QScreen* screen = anchor && anchor->isVisible() ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize size = dialog->frameGeometry().size().expandedTo(dialog->sizeHint());
    dialog->move(screen->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2));
}

} // namespace GK
