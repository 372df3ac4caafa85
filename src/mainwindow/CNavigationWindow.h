#pragma once
// The navigation bar: a small always-on-top bar that users who work in
// navigation style have instead of the main window. Its buttons pop the main
// trading panels out into floating windows, reach the quote choice and the
// settings, minimise or raise everything and quit; its clock opens a separate
// clock window. It also keeps a settings menu whose export writes the user
// configuration to a sealed file.

#include "core/Export.h"
#include "platform/widgets/BaseWidget.h"

#include <QList>
#include <QPointer>
#include <QTimer>

class QLabel;
class QMenu;

namespace GK {
class CPushButton;
}

namespace TC {

class CMainWindow;
class CTimeWidget;

// The clock on the bar: date and time, ticking every 200 ms.
class CNavigationTimeWidget : public GK::CBaseWidget
{
    Q_OBJECT
public:
    explicit CNavigationTimeWidget(QWidget* parent);
    QString dateText() const { return m_date; }
    QString timeText() const { return m_time; }

public Q_SLOTS:
    void slotTimeout();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString m_date;
    QString m_time;
    QTimer m_timer;
};

class CASEMENT_EXPORT CNavigationWindow : public GK::CBaseWindow
{
    Q_OBJECT
public:
    // Button and menu ids.
    enum
    {
        ID_OPTION_ORDER_ENTRY = 10001,
        ID_OPTION_ORDERS = 10002,
        ID_OPTION_POSITIONS = 10003,
        ID_OPTION_DEALS = 10004,
        ID_OPTION_MESSAGES = 10005,
        ID_OPTION_POOL = 10006,
        ID_OPTION_QUOTES = 10007,
        ID_OPTION_SETTING = 10008,
        ID_OPTION_MIN = 10009,
        ID_OPTION_MAX = 10010,
        ID_OPTION_CLOSE = 10011,
        ID_MENU_EXPORT = 10012,
        ID_MENU_IMPORT = 10013,
        ID_MENU_SETTING = 10014,
        ID_MENU_ABOUT = 10015,
        ID_MENU_TIME = 10016,
    };

    explicit CNavigationWindow(QWidget* parent);
    ~CNavigationWindow() override;

    void quit();
    void setMainWindow(CMainWindow* window);
    void setQuoteStatus(bool connected);
    bool handleEvent(int type, int id, int param, QString text, void* data) override;

    // The panel key that a button id pops out ("" for ids without a panel).
    static QString dockableKey(int id);
    void showDockableWidget(int id);
    void showAloneTimeWidget();
    // Writes the user configuration, without secrets, sealed to `file`; false (reported to the user) on
    // failure.
    bool exportSettingTo(const QString& file);

    QMenu* settingMenu() const { return m_menu; }
    GK::CPushButton* quoteButton() const { return m_quoteButton; }
    CTimeWidget* aloneTimeWidget() const { return m_aloneClock; }
    CNavigationTimeWidget* timeWidget() const { return m_clock; }
    QList<QWidget*> leftButtons() const { return m_leftButtons; }
    QList<QWidget*> rightButtons() const { return m_rightButtons; }

public Q_SLOTS:
    void slot_onDoToggleTriggered(bool checked, int id, QString text);
    void slot_onCloseWindow();
    void slotTimerFirstShow();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createUi();
    void resizeLayout();
    void exportSetting();
    void importSetting();
    void showAbout();
    void minimizedAllWidget();
    void maximizedAllWidget();

    QPoint m_pressPos;
    bool m_dragging = false;
    int m_height;
    int m_width;
    bool m_quitting = false;
    bool m_firstShow = true;
    QLabel* m_icon = nullptr;
    QList<QWidget*> m_leftButtons;
    QList<QWidget*> m_rightButtons;
    GK::CPushButton* m_quoteButton = nullptr;
    QMenu* m_menu = nullptr;
    QPointer<CMainWindow> m_mainWindow;
    CNavigationTimeWidget* m_clock = nullptr;
    CTimeWidget* m_aloneClock = nullptr;
};

// The separate clock window ("北京时间").
class CASEMENT_EXPORT CTimeWidget : public GK::CBaseWidget
{
    Q_OBJECT
public:
    explicit CTimeWidget(QWidget* parent = nullptr);
    QString dateText() const { return m_date; }
    QString timeText() const { return m_time; }
    QString closeBoxColourKey() const { return m_closeKey; }

public Q_SLOTS:
    void timerUpdate();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QRect closeBox() const;
    QString m_title;
    QString m_date;
    QString m_time;
    bool m_dragging = false;
    QPoint m_pressGlobal;
    QPoint m_windowPos;
    int m_linePos = 30;
    QString m_closeKey;
    QTimer m_timer;
};

} // namespace TC
