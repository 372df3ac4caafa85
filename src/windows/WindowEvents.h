#pragma once
// The shell's own UI event codes, raised up the widget tree to the windows.

#include "platform/widgets/EventWidget.h"

namespace TC {

// Ids of a window's own buttons: the arrows that open and fold a group window's navigation,
// and the system buttons at the top right of the group and model-terminal windows. The tool
// bar gives 201 to 203 to its own buttons too (layout, panels, copy): they never reach the
// window, since the bar consumes every click.
enum ESystemButton
{
    BUTTON_NAV_OPEN = 50,
    BUTTON_NAV_CLOSE = 51,
    BUTTON_MINIMIZE = 201,
    BUTTON_MAXIMIZE = 202,
    BUTTON_CLOSE = 203,
};

// The framework's event types, named once in the event bus header.
using GK::ID_EVENT_BUTTON_CLICKED;
using GK::ID_EVENT_DOCK_LOCK;
using GK::ID_EVENT_FOLD_STATUS_CHANGED;
using GK::ID_EVENT_NAV_BUTTON_TOGGLED;
using GK::ID_EVENT_NAV_HIDE_CHECK;
using GK::ID_EVENT_NAV_HIDE_CHECK_2;
using GK::ID_EVENT_NAV_STATE_QUERY;
using GK::ID_EVENT_TAB_CLICKED;
using GK::ID_EVENT_TAB_CLOSED;
using GK::ID_EVENT_TREE_ITEM_CLICKED;
using GK::ID_EVENT_TREE_ITEM_EVENT;

// The shell's own events. Beside each: who raises it, then who handles it. "Main window"
// handles an event before it passes the others to the group window's handler.
enum EShellEvent
{
    ID_EVENT_PANEL_OFFLINE_CHECK = 131,     // panels; main window
    ID_EVENT_SHOW_ORDER_SERVICE = 1095,     // other modules; main window
    ID_EVENT_SELECT_QUOTER = 1096,          // navigation bar, other modules; main window
    ID_EVENT_RELOAD_QUOTERS = 1110,         // other modules; main window
    ID_EVENT_ACTIVATE_PANEL = 1187,         // other modules; group window
    ID_EVENT_LAYOUT_MENU = 1193,            // tool bar; group window
    ID_EVENT_PANEL_MENU = 1194,             // tool bar; group window
    ID_EVENT_COPY_WINDOW = 1195,            // tool bar; group window
    ID_EVENT_SHOW_SETTINGS = 1196,          // tool bar, navigation bar; main window
    ID_EVENT_IGNORED = 1197,                // tool bar; main window
    ID_EVENT_STAY_ON_TOP = 1198,            // tool bar; main window
    ID_EVENT_LOCK_LAYOUT = 1199,            // tool bar; main window
    ID_EVENT_LOCK_TERMINAL = 1200,          // tool bar; main window
    ID_EVENT_REFRESH_DATA = 1201,           // tool bar; group window
    ID_EVENT_SWITCH_TRADE_TYPE = 1211,      // tool bar; group window
    ID_EVENT_BASKET_SETTING_CHANGED = 1213, // other modules; main window
    ID_EVENT_VIEW_ORDER = 1214,             // other modules; main window
    ID_EVENT_VIEW_MESSAGE = 1215,           // other modules; main window
    ID_EVENT_VIEW_SIGNAL_GROUP = 1216,      // other modules; main window
    ID_EVENT_VIEW_MESSAGE_BY_ID = 1217,     // other modules; main window
    ID_EVENT_VIEW_MESSAGE_BY_ID_2 = 1218,   // other modules; main window
    ID_EVENT_SET_THEME = 1237,              // tool bar; main window
    ID_EVENT_DATA_CENTER = 1256,            // tool bar; main window
    ID_EVENT_TRADE_VOLUME_SETTING = 1274,   // other modules; main window
    ID_EVENT_SHOW_CLOCK = 1282,             // navigation bar's clock; navigation bar
    ID_EVENT_SUBSCRIBE_MAIN_QUOTE = 1290,   // other modules; main window
    ID_EVENT_SETTINGS_CHANGED = 1292,       // other modules; main window, then group window
    ID_EVENT_SHOW_MINI_QUOTE = 1295,        // strategy launcher; main window
    ID_EVENT_DOWNLOAD_STRATEGY_LIB = 1304,  // strategy launcher; main window
    ID_EVENT_DUE_REMIND_DIALOG = 1314,      // other modules; main window
    ID_EVENT_DUE_REMIND_STATUS = 1315,      // other modules; main window
    ID_EVENT_AUTO_REPURCHASE = 1316,        // other modules; main window
    ID_EVENT_IPO_PURCHASE = 1317,           // other modules; main window
    ID_EVENT_AUTO_REPAY = 1318,             // other modules; main window
    ID_EVENT_UNFOLD_OR_FOLD_ALL = 1334,     // other modules; main window
    ID_EVENT_ACTIVATE_TRADE_TYPE = 1336,    // other modules; group window
    ID_EVENT_SIGN_TRADE_TYPE = 1337,        // other modules; group window
    ID_EVENT_NAV_LEAVE = 1338,              // navigation widget; group window
    ID_EVENT_NAV_LOCK_TOGGLED = 1339,       // navigation widget; group window
    ID_EVENT_NAV_NODE_CLICKED = 1340,       // navigation widget; group window
    ID_EVENT_NAV_RESIZED = 1341,            // navigation widget; group window
    ID_EVENT_UPDATE_INDEX = 3055,           // data trees; group window
    ID_EVENT_SWITCH_SECTOR = 3056,          // data trees; group window
    ID_EVENT_OPEN_OUTSIDE_DATA = 3073,      // data trees; nobody
    ID_EVENT_SWITCH_STOCK = 3180,           // other modules; group window
};

// Bits of ID_EVENT_SETTINGS_CHANGED's id.
enum ESettingsChanged
{
    SETTINGS_CHANGED_GREEK = 0x100,
    SETTINGS_CHANGED_WINDOW_STICK = 0x1000,
    SETTINGS_CHANGED_ORDERS = 0x4000,
    SETTINGS_CHANGED_TRADE_TYPES = 0x10000,
};

} // namespace TC
