#include "platform/widgets/EventWidget.h"

#include <QPointer>

namespace GK {

bool CEventDeliverer::deliverEvent(QWidget* sender, int type, int id, int param, QString text, void* data)
{
    // A handler may delete widgets on the way (closing a window): guard the walk.
    QPointer<QWidget> widget = sender;
    while (widget) {
        QPointer<QWidget> parent = widget->parentWidget();
        if (auto* handler = dynamic_cast<IEventHandler*>(widget.data())) {
            if (handler->handleEvent(type, id, param, text, data))
                return true;
        }
        widget = parent;
    }
    return false;
}

} // namespace GK
