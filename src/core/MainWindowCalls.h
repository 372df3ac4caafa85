#pragma once
// What the manager, its groups and the group windows ask of the main window. The main window
// stands above them (the manager makes it), so they reach it through this and need none of its
// headers; the main window is the one window that implements it.

#include "core/Export.h"

namespace TC {

class CASEMENT_EXPORT IMainWindowCalls
{
public:
    virtual void startOrderService() = 0;
    virtual void showOrderServiceDialog(int kind) = 0;
    virtual void setRunningOrders(int count) = 0;
    // Brings the lock dialog forward, a minimised one too.
    virtual void showLockDialog() = 0;
    virtual void openQuoterAnalysisDialog() = 0;
    // Brings the navigation bar back above the other top-most windows.
    virtual void topNavigationWinodw() = 0;
    // The main window's share of placing its stored layout: its first show and its dialogs.
    virtual void firstShowTrigger() = 0;
    virtual void reloadSubDialogs() = 0;

protected:
    ~IMainWindowCalls() = default;
};

} // namespace TC
