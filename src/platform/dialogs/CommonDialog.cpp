#include "platform/dialogs/CommonDialog.h"

#include <QGuiApplication>
#include <QScreen>

namespace GK {

CCommonDialog::CCommonDialog(const QString& title, QWidget* parent) : CEventWidgetT<QDialog>(parent)
{
    setWindowTitle(title);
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
