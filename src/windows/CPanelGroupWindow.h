#pragma once
// The top-level window of one panel group: a frameless window with its own
// system buttons, the main tool bar across the top, the trade-type tabs down
// the left side, the function navigation beside the dock area that shows the
// group's panels of the current trade type, and the layout, template and
// panel menus. One source file per concern: CPanelGroupWindow.cpp (frame,
// parameters, navigation placement), CPanelGroupWindowEvents.cpp (UI events,
// trade types) and CPanelGroupWindowMenus.cpp (menus, window copies).

#include "core/Export.h"
#include "platform/data/Records.h"
#include "platform/data/TradeTypes.h"
#include "platform/dock/Dock.h"
#include "platform/widgets/BaseWidget.h"

#include <QPointer>

namespace GK {
class CMenu;
}

namespace TC {

class CMainToolBar;
class CPanelGroup;
class CPanelGroupNavWidget;
class CTradeTypeTabWidget;
class CLayoutDialog;
class CQuoteGraphMainPanel;
class CSplitButtonContainer;
class CNavigationTreeWidget;

enum ETOOLBARTYPE
{
    TOOLBAR_TYPE_GROUP = 0,
    TOOLBAR_TYPE_MAIN = 1,
};

class CASEMENT_EXPORT CPanelGroupWindow : public GK::CCustomWindow, public GK::IDockWindow
{
    Q_OBJECT
public:
    CPanelGroupWindow(int groupId, QWidget* parent, ETOOLBARTYPE toolBarType);
    ~CPanelGroupWindow() override;

    int groupID() const;
    ttservice::EVroTraderType tradeType() const;
    int getPanelGropId() const;
    CPanelGroup* panelGroup() const { return m_group; }
    CMainToolBar* toolBar() const { return m_toolBar; }
    void setPanelGroupID(int id) override;
    void setDeleteGroupOnClose(bool on) { m_deleteGroupOnClose = on; }
    bool deleteGroupOnClose() const { return m_deleteGroupOnClose; }

    GK::CDockPanel* dockPanel() const override { return m_dockPanel; }
    QWidget* asWidget() override { return this; }
    void setRootElement(GK::IDockElement* root);
    void setQuoteRootElement(GK::IDockElement* root);
    GK::CDockPanel* quoteDockPanel() const;
    void setFirstWidgetActive();

    virtual QString frameParam() const;
    virtual void setFrameParam(const QString& param);
    QString navTreeParam() const;
    void setNavTreeParam(const QString& param);

    void showInScreen(int screen) override;
    using GK::CCustomWindow::showInScreen;
    void showInRect(const QRect& rect) override;

    // Trade types and panels.
    void uiSetTradeType(ttservice::EVroTraderType type);
    void switchTradeType();
    void doReloadTradeTypeSet();
    void activeTradeTypeWidget(int type);
    void signTradeTypeWidget(int type);
    void delTradeTypeWidget(int type);
    void uiSetLocked(bool locked);
    void viewPanel(QString key);
    void viewOrder();
    void viewMessage();
    void viewMessage(boost::shared_ptr<ttservice::CMessage> message);
    void setPanelParam(const QString& key, int operation);
    void setPanelRunningStatus(const QString& key, int value);
    void setPanelUIType(const QString& key, int type);
    virtual void reloadOrders();
    virtual void showViewFuncDialog(int) {}

    bool handleEvent(int type, int id, int param, QString text, void* data) override;
    bool sendTempHandleEvent(int type, int id, int param, QString text, void* data);

    // Placement of the function navigation.
    void showSecondaryMenu(int tradeType);
    void hideSecondaryMenu();
    void updateSecondaryMenuDisplayMode(bool locked);
    bool isSecondaryMenuLocked() const;
    bool mouseInNavWidget() const;
    bool isTradeTypeNavWidgetOpen() const;
    void setNavBtnState(bool checked);
    void setNavBtnEnable(bool enabled);

    // Stubs kept for callers.
    void clearMessageNum() {}
    void resetExpandVisible(ttservice::EVroTraderType) {}
    void setExpandStatus(int) {}
    int getExpandStatus() const { return 2; }

    // Menus (the layout and panel menus are built anew at each opening).
    bool isTradeDockWidgetCopiable(const QString& key, ttservice::EVroTraderType type) const;
    void createIntegratedOptMenu(GK::CMenu* parent);
    GK::CMenu* layoutMenu() const { return m_layoutMenu; }
    GK::CMenu* panelMenu() const { return m_panelMenu; }
    // Builds the menus without showing them (the slots build and show).
    void buildLayoutMenu();
    void buildPanelMenu();
    // Copies the window into a new group; the new window, or null.
    CPanelGroupWindow* copyWindow();

    CTradeTypeTabWidget* tabRow() const { return m_tabRow; }
    CPanelGroupNavWidget* navWidget() const { return m_navWidget; }
    GK::CDragWidgetList* dragList() const { return m_dragList; }
    GK::CWidgetList* outerList() const { return m_outerList; }
    GK::CPushButton* navOpenArrow() const { return m_navOpenArrow; }
    GK::CPushButton* navCloseArrow() const { return m_navCloseArrow; }
    CSplitButtonContainer* splitContainer() const { return m_splitContainer; }

public Q_SLOTS:
    void slot_onLayoutTriggered(bool checked);
    void slot_onSaveLayoutTriggered(bool checked);
    void slot_onUseLayoutTriggered(bool checked);
    void slot_onDoUseLayoutTriggered(bool checked, int action, QString name);
    void slot_onDoUseDefaultLayoutTriggered(bool checked);
    void slot_onTogglePanelsTriggered(bool checked);
    void slot_onDoTogglePanelsTriggered(bool checked, int id, QString key);
    void slot_onToggleManagementPanelsTriggered(bool checked, int id, QString param);
    void slot_onCopyPanelsTriggered(bool checked);
    void slot_viewMessages();
    void slot_onUseTemplateLayoutTriggered(bool checked);
    void slot_portfolioPanelTriggered(bool checked, int id, QString param);

protected:
    void resetLayout(QSize size) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool isMoveArea(const QPoint& pos) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void setTradeType(ttservice::EVroTraderType type);
    void ui_setTradeType(ttservice::EVroTraderType type);
    void testRefreshData();

private:
    // The group's shown floating windows take this window as their owner again, and so stand above it.
    void ownFloatingWindows();
    void createSystemBtns();
    void createWidgets();
    void createQuoteArea();
    CTradeTypeTabWidget* createTabRow();
    void placeArrows();
    void styleArrows();
    void fitFloatingNavigation();
    void updateDragLength();
    void keepNavigationDocked();
    void autoHideNavigation();
    void reloadGroup(bool clearQuoteArea);
    void saveTemplate(const QString& name);
    void addPortfolioMenus(GK::CMenu* menu);

    GK::CDockPanel* m_dockPanel = nullptr;
    bool m_deleteGroupOnClose = true;
    int m_contentBottomGap = 3;
    ETOOLBARTYPE m_toolBarType;
    CPanelGroup* m_group = nullptr;
    CMainToolBar* m_toolBar = nullptr;
    GK::CDragWidgetList* m_dragList = nullptr;
    GK::CPushButton* m_minButton = nullptr;
    GK::CPushButton* m_maxButton = nullptr;
    GK::CPushButton* m_closeButton = nullptr;
    GK::CPushButton* m_navOpenArrow = nullptr;
    GK::CPushButton* m_navCloseArrow = nullptr;
    CLayoutDialog* m_layoutDialog = nullptr;
    // The quote graph area and its data trees: only with the quote-graph right.
    CQuoteGraphMainPanel* m_quoteGraphPanel = nullptr;
    CSplitButtonContainer* m_splitContainer = nullptr;
    GK::CWidgetList* m_outerList = nullptr;
    CTradeTypeTabWidget* m_tabRow = nullptr;
    GK::CDragWidgetList* m_quoteDragList = nullptr;
    CNavigationTreeWidget* m_navigationTree = nullptr;
    CPanelGroupNavWidget* m_navWidget = nullptr;
    GK::CMenu* m_layoutMenu = nullptr;
    GK::CMenu* m_panelMenu = nullptr;
};

} // namespace TC
