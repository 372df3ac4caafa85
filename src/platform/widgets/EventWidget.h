#pragma once
// The UI event bus. An event (type, id, param, text, data) travels up from
// the sending widget through its ancestors; each event widget on the way
// gets handleEvent(), and the first that returns true consumes it. An
// override that does not consume an event calls its base class's handler.
// The data pointer belongs to the sender and is valid during delivery only.

#include "platform/utils/Export.h"

#include <QString>
#include <QWidget>

namespace GK {

// Framework event types the shell uses, each under its one name; beside each,
// who raises it and who handles it.
enum EFrameworkEvent
{
    // Raised by every framework button with its id; handled by the window, bar or dialog
    // that holds the button.
    ID_EVENT_BUTTON_CLICKED = 5,
    // Raised by a dock area when the layout is locked or unlocked (param: the new lock state);
    // handled by the group window.
    ID_EVENT_DOCK_LOCK = 57,
    // Raised by a node tree on a click (param: the node); handled by the navigation widget
    // and the model-terminal window.
    ID_EVENT_TREE_ITEM_CLICKED = 175,
    // Raised by a node tree on a double click (param: the node); handled by the navigation widget.
    ID_EVENT_TREE_ITEM_EVENT = 177,
    // Raised by an expand widget whose status changed (param: the new status); handled by the
    // model-terminal window.
    ID_EVENT_FOLD_STATUS_CHANGED = 179,
    // Raised by the trade-type tab row on a click (param: the tab's trade type); handled by the
    // group window.
    ID_EVENT_TAB_CLICKED = 211,
    // Raised by the tab row's close box (id: the tab's trade type); handled by the group window.
    ID_EVENT_TAB_CLOSED = 285,
    // Raised by the tab row's navigation button (param: checked); handled by the group window.
    ID_EVENT_NAV_BUTTON_TOGGLED = 287,
    // Raised when the pointer leaves the tab row; handled by the group window's auto-hide check.
    ID_EVENT_NAV_HIDE_CHECK = 288,
    // Raised when the pointer comes over the tab row; consumed by the group window.
    ID_EVENT_NAV_STATE_QUERY = 289,
    // Raised when the pointer leaves the navigation button; handled by the group window's
    // auto-hide check.
    ID_EVENT_NAV_HIDE_CHECK_2 = 290,
};

class IEventHandler
{
public:
    virtual ~IEventHandler() = default;
    virtual bool handleEvent(int type, int id, int param, QString text, void* data) = 0;
};

class CASEMENT_PLATFORM_EXPORT CEventDeliverer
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
