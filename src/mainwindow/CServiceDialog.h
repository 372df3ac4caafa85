#pragma once
// Base of the shell services' dialogs: a dialog that receives the UI events
// of the controls inside it.

#include "platform/widgets/EventWidget.h"

#include <QDialog>

namespace TC {

class CServiceDialog : public GK::CEventWidgetT<QDialog>
{
    Q_OBJECT
public:
    explicit CServiceDialog(QWidget* parent = nullptr) : GK::CEventWidgetT<QDialog>(parent) {}
};

} // namespace TC
