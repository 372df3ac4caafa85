#pragma once
// The base of the framework's dialogs: an event widget with a title, laid out
// by its subclass.

#include "platform/widgets/EventWidget.h"

#include <QDialog>

namespace GK {

class CCommonDialog : public CEventWidgetT<QDialog>
{
    Q_OBJECT
public:
    explicit CCommonDialog(const QString& title, QWidget* parent = nullptr);
};

// Centres `dialog` on the screen that holds `anchor` (or the primary screen).
void widgetCenterScreen(QWidget* anchor, QWidget* dialog);

} // namespace GK
