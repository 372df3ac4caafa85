#pragma once
// The tool bar across the top of every group window: the brand, the two
// data-query tab buttons, the layout, panel and theme buttons and, in the
// main window only, the settings buttons, the companion-client launchers and
// the user's name. Clicks become UI events for the window.

#include "platform/data/Records.h"
#include "platform/data/TradeTypes.h"
#include "platform/services/TradeClient.h"
#include "platform/widgets/BaseWidget.h"

// The reply document travels by value in the bar's signal; this header is not installed.
#include <mongo/bson/bson.h>

#include <QAbstractButton>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>

#include <functional>

class QLabel;

namespace GK {
class CMenu;
}

namespace TC {

class CTradeTypeManageWidget;

// A tab-like button of the bar whose colours follow its checked state.
class CDataQueryBtn : public QAbstractButton
{
    Q_OBJECT
public:
    CDataQueryBtn(int id, QWidget* parent);
    int buttonId() const { return m_id; }
    // Checks or unchecks the button and restyles it in one step.
    void setCheckedStyled(bool checked);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_id;
};

// The trade-management pop-up under its button; it hides itself when the pointer stays away.
class CCommonBusinessWidget : public GK::CEventWidgetT<QWidget>
{
    Q_OBJECT
public:
    static constexpr int CLOSE_BUTTON_ID = 215;
    static constexpr int AUTO_HIDE_MSEC = 3000;

    explicit CCommonBusinessWidget(QWidget* parent);
    void setOpener(CDataQueryBtn* button) { m_opener = button; }
    CTradeTypeManageWidget* manageWidget() const { return m_manage; }
    bool timerActive() const { return m_timer.isActive(); }
    bool handleEvent(int type, int id, int param, QString text, void* data) override;

public Q_SLOTS:
    void slotTimeout();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CTradeTypeManageWidget* m_manage;
    QPointer<CDataQueryBtn> m_opener;
    GK::CPushButton* m_close;
    QTimer m_timer;
    bool m_pointerInside = false;
};

class CMainToolBar : public GK::CWidgetList
{
    Q_OBJECT
public:
    enum EButton
    {
        BUTTON_LAYOUT = 201,
        BUTTON_VIEW = 202,
        BUTTON_COPY = 203,
        BUTTON_SETTINGS_MENU = 204,
        BUTTON_IGNORED = 205,
        BUTTON_SETTINGS = 206,
        BUTTON_STAY_ON_TOP = 207,
        BUTTON_LOCK_LAYOUT = 208,
        BUTTON_LOCK_TERMINAL = 209,
        BUTTON_REFRESH = 210,
        BUTTON_DATA_QUERY = 211,
        BUTTON_SET_THEME = 212,
        BUTTON_DATA_CENTER = 213,
        BUTTON_TRADE_MANAGEMENT = 214,
        BUTTON_THEME_MENU = 216,
    };
    // Codes of the settings menu's items.
    enum ESettingCode
    {
        SETTING_SHOW_SETTINGS = 0,
        SETTING_COPY = 1,
        SETTING_STAY_ON_TOP = 2,
        SETTING_LOCK_LAYOUT = 3,
        SETTING_LOCK_TERMINAL = 4,
        SETTING_REFRESH = 8,
        SETTING_DATA_CENTER = 9,
        SETTING_OBJECT_VIEWER = 10,
        SETTING_THREAD_VIEWER = 11,
    };

    CMainToolBar(int height, int toolBarType, QWidget* parent);

    int panelGroupID() const { return m_groupId; }
    void setPanelGroupID(int id) { m_groupId = id; }
    // The bar shows no lock button; its menu's lock item reads the docking engine's lock, the one flag
    // that the tabs' close buttons and the drag rules follow.
    bool layoutLocked() const;
    // Whether the bar's window stays on top, as its menu's item shows it.
    bool stayOnTop() const;
    void setTradeType(ttservice::EVroTraderType type);
    ttservice::EVroTraderType tradeType() const { return m_tradeType; }
    void updateToolBarHeight();
    // The bar's height for a trade type: taller in the data-query view.
    static int heightFor(ttservice::EVroTraderType type);

    // Builds the menus without showing them (the buttons build and show).
    GK::CMenu* buildSettingMenu();
    GK::CMenu* buildThemeMenu();
    void onSettingChosen(int code);
    CDataQueryBtn* dataQueryButton() const { return m_dataQueryBtn; }
    CDataQueryBtn* tradeManagementButton() const { return m_tradeManageBtn; }
    CCommonBusinessWidget* popup() const { return m_popup; }
    GK::CWidgetList* launcherArea() const { return m_launcherArea; }
    // The main window fills what only its bar offers: the companion-client launchers, each placed
    // in the launcher area as high as a button row, and the diagnostic viewers of the settings menu.
    void addLauncher(QWidget* launcher);
    void setViewers(std::function<void()> showObjectViewer, std::function<void()> showThreadViewer);
    QLabel* userNameLabel() const { return m_userName; }
    void showTradeManagement();

    bool handleEvent(int type, int id, int param, QString text, void* data) override;

Q_SIGNALS:
    void sigUpdateTTUserPassword(const utils::TTError& error, const boost::shared_ptr<ttservice::IData>& data,
                                 bson::bo document, QString newPassword);

public Q_SLOTS:
    void slotRefreshDataFinished();
    void slotResizeWidgetSize(QWidget* launcher);
    void slotChangePassword(QString oldPassword, QString newPassword);
    void slotUpdateTTUserPassword(const utils::TTError& error,
                                  const boost::shared_ptr<ttservice::IData>& data, const bson::bo& document,
                                  QString newPassword);
    void slotSettingMenuTriggered();
    void slotChildMenuTriggered();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createUi();
    void addSpace(int pixels);
    GK::CPushButton* addButton(int id, const char* image, const QString& tip);
    void showDataQuery();
    void raiseEvent(int event, int id = 0, int param = 0);
    bool isMain() const { return m_toolBarType == 1; }

    int m_toolBarType;
    GK::CWidgetList* m_innerList = nullptr;
    GK::CPushButton* m_viewBtn = nullptr;
    CDataQueryBtn* m_tradeManageBtn = nullptr;
    CDataQueryBtn* m_dataQueryBtn = nullptr;
    CCommonBusinessWidget* m_popup = nullptr;
    ttservice::EVroTraderType m_tradeType = ttservice::TRADER_TYPE_STOCK;
    int m_groupId = 0;
    // The companion-client launchers take this place in the main window.
    GK::CWidgetList* m_launcherArea = nullptr;
    std::function<void()> m_showObjectViewer;
    std::function<void()> m_showThreadViewer;
    QLabel* m_userName = nullptr;
    GK::CMenu* m_settingMenu = nullptr;
    GK::CMenu* m_themeMenu = nullptr;
};

} // namespace TC

Q_DECLARE_METATYPE(utils::TTError)
