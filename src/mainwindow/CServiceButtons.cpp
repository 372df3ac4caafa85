/*
 * Gives a push button and a check box an id; a click on the button is delivered as a framework
 * event carrying it.
 */
#include "mainwindow/CServiceButtons.h"

#include "platform/widgets/EventWidget.h"

namespace TC {

CTextButton::CTextButton(int id, const QString& text, QWidget* parent) : QPushButton(text, parent), m_id(id)
{
    setFocusPolicy(Qt::TabFocus);
    // Without this, Enter inside a dialog could click the button.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this](bool checked) {
        GK::CEventDeliverer::deliverEvent(this, GK::ID_EVENT_BUTTON_CLICKED, m_id, checked ? 1 : 0);
    });
}

CIdCheckBox::CIdCheckBox(int id, const QString& text, QWidget* parent) : QCheckBox(text, parent), m_id(id) {}

} // namespace TC
