#include "platform/widgets/EventWidget.h"

#include <QPointer>
#include <QVector>

namespace GK {

bool CEventDeliverer::deliverEvent(QWidget* sender, int type, int id, int param, QString text, void* data)
{
    // A handler may delete widgets on the way (closing a window): the chain is
    // taken first, and each link is guarded.
    QVector<QPointer<QWidget>> chain;
    for (QWidget* widget = sender; widget; widget = widget->parentWidget())
        chain << widget;
    for (const QPointer<QWidget>& widget : qAsConst(chain)) {
        if (!widget)
            break; // gone with what it belonged to
        auto* handler = dynamic_cast<IEventHandler*>(widget.data());
        if (handler && handler->handleEvent(type, id, param, text, data))
            return true;
    }
    return false;
}

} // namespace GK
