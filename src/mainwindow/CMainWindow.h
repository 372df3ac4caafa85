#pragma once
// The main window: the group window of the main group, and the place where
// the terminal starts and ends.

#include "core/Export.h"
#include "windows/CPanelGroupWindow.h"

class QStatusBar;

namespace TC {

class CStatusBar;

class CASEMENT_EXPORT CMainWindow : public CPanelGroupWindow
{
    Q_OBJECT
public:
    CMainWindow();
    ~CMainWindow() override;

    CStatusBar* statusBar() const { return m_statusBar; }
    void firstShowTrigger();
    void startOrderService();
    void topNavigationWinodw();
    void openQuoterAnalysisDialog();
    // Ends the terminal through the orderly shutdown, without asking.
    void quitWithoutQuestion();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resetLayout(QSize size) override;

private:
    void shutdown();
    CStatusBar* m_statusBar;
    bool m_forceQuit = false;
    bool m_closing = false;
};

} // namespace TC
