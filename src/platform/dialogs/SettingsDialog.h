#pragma once
// The settings dialog: pages that edit the settings the shell itself reads
// (auto-lock, restart times, refresh intervals, cancel confirmation,
// navigation style, window stick, password). Applying raises the settings
// event with the bits of what changed, up to the window that owns the dialog.

#include "platform/data/SettingPages.h"
#include "platform/dialogs/CommonDialog.h"
#include "platform/utils/Export.h"

#include <boost/signals2/signal.hpp>

class QCheckBox;
class QLabel;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QTime;
class QTimeEdit;
class QListWidget;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

namespace TC {

class CAccountGroupPage;

class IUiManager;

// The settings event and its bits that this dialog raises.
enum ESettingEvent
{
    SETTING_EVENT_CHANGED = 1292,
    SETTING_EVENT_THEME = 1237,
    SETTING_BIT_AUTO_LOCK = 0x40,
    SETTING_BIT_NAVIGATION_STYLE = 0x800,
    SETTING_BIT_WINDOW_STICK = 0x1000,
};

// The restart times of day: a list of times, each added with a time editor and taken away by
// its button. It reads and gives the stored form, one HHMMSS text a time, in the order of the day;
// a stored time that no editor shows (240000) is kept as it was.
class CRestartTimesEdit : public QWidget
{
    Q_OBJECT
public:
    explicit CRestartTimesEdit(QWidget* parent = nullptr);
    void setTimes(const QStringList& times);
    QStringList times() const;
    // Adds the time unless the list holds it already.
    void addTime(const QTime& time);
    void removeSelected();
    QTimeEdit* timeEdit() const { return m_time; }
    QListWidget* list() const { return m_list; }

private:
    void insert(const QString& hhmmss);
    QListWidget* m_list;
    QTimeEdit* m_time;
    QPushButton* m_remove;
};

class CASEMENT_PLATFORM_EXPORT CSettingDialogNew : public GK::CCommonDialog
{
    Q_OBJECT
public:
    explicit CSettingDialogNew(QWidget* parent);
    ~CSettingDialogNew() override;

    // Opens the dialog (made by the main window) at a page; `text` is shown above it.
    static void showSettingPage(int page, int subPage = 0, const QString& text = QString());
    // Opens a page with the parameter it reads (a panel passes its trade type in decimal).
    static void showSettingPage(int page, const QString& param);
    static CSettingDialogNew* instance();
    void setUiManager(IUiManager* manager) { m_manager = manager; }
    void openPage(int page, int subPage, const QString& text);
    int currentPage() const;
    // The text or parameter of the last opening.
    QString pageParameter() const { return m_parameter; }
    void queryAccountProductGroupData(bool) {}

    // Reads the settings into the pages.
    void load();
    // Writes the pages' values, saves, and raises what changed; returns the bits raised.
    int apply();

    // Raised when the restart settings were applied.
    boost::signals2::signal<void()> restartSettingsChanged;

    // The edits, for tests and for the pages' own wiring.
    QCheckBox* autoLock() const { return m_autoLock; }
    QCheckBox* autoRestart() const { return m_autoRestart; }
    CRestartTimesEdit* restartTimes() const { return m_restartTimes; }
    QList<QCheckBox*> windowStick() const { return m_stick; }
    // One button per theme, in the order of the theme event's ids 5, 6, 7.
    QList<QRadioButton*> themes() const { return m_themes; }
    CAccountGroupPage* accountGroupPage() const { return m_accountGroup; }

private:
    QWidget* page(int id, QWidget* content);
    QWidget* autoLockPage();
    QWidget* restartPage();
    QWidget* refreshPage();
    QWidget* cancelPage();
    QWidget* windowPage();
    QWidget* passwordPage();
    QWidget* themePage();
    QWidget* backendPage(const QString& title);
    void changePassword();

    IUiManager* m_manager = nullptr;
    QString m_parameter;
    CAccountGroupPage* m_accountGroup = nullptr;
    QListWidget* m_list;
    QStackedWidget* m_pages;
    QList<int> m_pageIds;
    QLabel* m_notice;
    QCheckBox* m_autoLock = nullptr;
    QSpinBox* m_autoLockSeconds = nullptr;
    QCheckBox* m_autoRestart = nullptr;
    CRestartTimesEdit* m_restartTimes = nullptr;
    QDoubleSpinBox* m_intervalA = nullptr;
    QDoubleSpinBox* m_intervalB = nullptr;
    QCheckBox* m_confirmCancel = nullptr;
    QCheckBox* m_navigationStyle = nullptr;
    QList<QCheckBox*> m_stick;
    QList<QRadioButton*> m_themes;
};

} // namespace TC
