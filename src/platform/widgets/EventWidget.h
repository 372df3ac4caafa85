#pragma once
// The UI event bus. An event (type, id, param, text, data) travels up from
// the sending widget through its ancestors; each event widget on the way
// gets handleEvent(), and the first that returns true consumes it. An
// override that does not consume an event calls its base class's handler.
// The data pointer belongs to the sender and is valid during delivery only.

#include <QString>
#include <QWidget>

namespace GK {

// Framework event types the shell uses.
enum EFrameworkEvent
{
    EVENT_BUTTON_CLICKED = 5,
    EVENT_DOCK_LOCK = 57, // param: the new lock state
    EVENT_TREE_ITEM_CLICKED = 175,
    EVENT_TREE_ITEM_EVENT = 177, // a tree item was double-clicked (param: its node)
    EVENT_EXPAND_STATUS = 179,
    EVENT_TRADE_TAB_CLICKED = 211,
    EVENT_TRADE_TAB_CLOSED = 285,
    EVENT_TAB_NAV_BUTTON = 287,
    EVENT_TAB_POINTER_ENTER = 288, // the pointer left the tab list: an auto-hide check
    EVENT_TAB_STATE_QUERY = 289,   // the pointer came over the tab list
    EVENT_TAB_POINTER_LEAVE = 290, // the pointer left the navigation button: an auto-hide check
};

class IEventHandler
{
public:
    virtual ~IEventHandler() = default;
    virtual bool handleEvent(int type, int id, int param, QString text, void* data) = 0;
};

class CEventDeliverer
{
public:
    // Delivers from `sender` (included) up through its ancestors. True when consumed.
    static bool deliverEvent(QWidget* sender, int type, int id, int param, QString text = QString(),
                             void* data = nullptr);
};

// Mix-in that makes a widget class an event widget.
template <typename Base> class CEventWidgetT : public Base, public IEventHandler
{
public:
    using Base::Base;

    bool handleEvent(int, int, int, QString, void*) override { return false; }

    // Sends an event from this widget upward.
    bool deliverEvent(int type, int id, int param, QString text = QString(), void* data = nullptr)
    {
        return CEventDeliverer::deliverEvent(this, type, id, param, std::move(text), data);
    }
};

} // namespace GK
