#pragma once
// The top-level window of one panel group: a frameless window with its own
// system buttons, the main tool bar across the top and, below it, the dock
// area that shows the group's panels of the current trade type.

#include "core/Export.h"
#include "platform/data/Records.h"
#include "platform/data/TradeTypes.h"
#include "platform/dock/Dock.h"
#include "platform/widgets/BaseWidget.h"

#include <QPointer>

namespace TC {

class CMainToolBar;
class CPanelGroup;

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
    void showInRect(const QRect& rect) override;

    // Trade types and panels.
    void uiSetTradeType(ttservice::EVroTraderType type);
    void switchTradeType();
    void viewPanel(QString key);
    void viewOrder();
    void viewMessage();
    void viewMessage(boost::shared_ptr<ttservice::CMessage> message);
    virtual void reloadOrders();

    bool handleEvent(int type, int id, int param, QString text, void* data) override;
    bool sendTempHandleEvent(int type, int id, int param, QString text, void* data);

protected:
    void resetLayout(QSize size) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool isMoveArea(const QPoint& pos) const override;
    void setTradeType(ttservice::EVroTraderType type);

private:
    void createSystemBtns();
    void createWidgets();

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
    GK::CWidgetList* m_outerList = nullptr;
};

} // namespace TC
