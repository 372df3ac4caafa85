/*
 * Builds the settings dialog, moves values between its widgets and the stored settings, and
 * announces what changed. The constructor creates the pages, registers each under an id and then
 * loads the values; opening a page loads them again, and Ok or Apply writes them back, saves the
 * file and only then notifies listeners. A list row, a stacked page and a page id share one index,
 * which makes navigation work. Static calls reach the dialog through a single guarded pointer that
 * the constructor sets. The restart-time editor keeps its rows sorted and unique, holding the
 * stored text beside the displayed one.
 */
#include "platform/dialogs/SettingsDialog.h"

#include "platform/data/SharedConstants.h"
#include "platform/dialogs/CommonDialogs.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/dialogs/PasswordDialogs.h"
#include "platform/dialogs/ServiceDialogs.h"
#include "platform/services/Environment.h"
#include "platform/services/UserConfig.h"
#include "platform/services/UserSettings.h"
#include "platform/utils/Log.h"
#include "platform/widgets/UiResource.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace TC {

namespace {

// Holds the dialog constructed last. QPointer turns null by itself when that dialog is destroyed,
// so the destructor has nothing to reset and instance() does not return a dangling pointer.
QPointer<CSettingDialogNew>& current()
{
    static QPointer<CSettingDialogNew> dialog;
    return dialog;
}

// Panels whose floating windows may be kept on top.
struct StickPanel
{
    // The key ties a check box to its entry in the stored stick map; the title is only the label
    // on screen.
    const char* key;
    const char* title;
};
const StickPanel kStickPanels[] = {
    {PANEL_KEY_ODR, "委托"}, {PANEL_KEY_DAL, "成交"}, {PANEL_KEY_PST, "持仓"},
    {PANEL_KEY_CMD, "指令"}, {PANEL_KEY_OPT, "下单"},
};

// A page's form: fields keep the width they need instead of stretching across the page.
QFormLayout* pageForm(QWidget* page)
{
    auto* form = new QFormLayout(page);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    return form;
}

// One stored restart time of day: HHMMSS, hours up to 24, minutes and seconds below 60.
bool isRestartTime(const QString& text)
{
    // Compiled once and anchored at both ends, so exactly six digits are needed: 083000 and 240000
    // pass, while 83000 and 250000 do not.
    static const QRegularExpression valid(QStringLiteral("^(?:[01]\\d|2[0-4])[0-5]\\d[0-5]\\d$"));
    return valid.match(text).hasMatch();
}

// 083000 reads 08:30:00.
QString shownTime(const QString& hhmmss)
{
    // Cuts at fixed positions, so the text must already be six digits; both ways into insert() see
    // to that.
    return QStringLiteral("%1:%2:%3").arg(hhmmss.left(2), hhmmss.mid(2, 2), hhmmss.mid(4, 2));
}

} // namespace

// --- CRestartTimesEdit --------------------------------------------------------------

CRestartTimesEdit::CRestartTimesEdit(QWidget* parent)
    : QWidget(parent), m_list(new QListWidget(this)), m_time(new QTimeEdit(QTime(8, 30), this)),
      m_remove(new QPushButton(QStringLiteral("删除"), this))
{
    m_time->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    auto* add = new QPushButton(QStringLiteral("添加"), this);
    connect(add, &QPushButton::clicked, this, [this] { addTime(m_time->time()); });
    connect(m_remove, &QPushButton::clicked, this, &CRestartTimesEdit::removeSelected);
    connect(m_list, &QListWidget::itemSelectionChanged, this,
            [this] { m_remove->setEnabled(!m_list->selectedItems().isEmpty()); });
    // The selection signal fires only on a change, so the button needs its initial state set here,
    // while the list is empty.
    m_remove->setEnabled(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A handful of rows: the list shows them without growing the page.
    m_list->setFixedHeight(m_list->fontMetrics().height() * 6);
    auto* editRow = new QHBoxLayout;
    editRow->setContentsMargins(0, 0, 0, 0);
    editRow->addWidget(m_time);
    editRow->addWidget(add);
    editRow->addWidget(m_remove);
    editRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(editRow);
    layout->addWidget(m_list);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void CRestartTimesEdit::setTimes(const QStringList& times)
{
    // Replaces the whole list. Texts that are not valid times are dropped, and the rest go through
    // insert(), so the input may be unsorted or hold duplicates.
    m_list->clear();
    for (const QString& time : times)
        if (isRestartTime(time))
            insert(time);
}

QStringList CRestartTimesEdit::times() const
{
    QStringList times;
    // Reads the stored form kept in the user role, not the visible text: the row showing 08:30:00
    // gives 083000.
    for (int i = 0; i < m_list->count(); ++i)
        times << m_list->item(i)->data(Qt::UserRole).toString();
    return times;
}

void CRestartTimesEdit::addTime(const QTime& time)
{
    // A QTime ends at 23:59:59, so a row such as 240000 can enter only through setTimes().
    // Milliseconds are cut off by the format.
    if (time.isValid())
        insert(time.toString(QStringLiteral("HHmmss")));
}

void CRestartTimesEdit::removeSelected()
{
    // Deleting a QListWidgetItem also takes it out of its list. selectedItems() returns a separate
    // list of pointers, so the rows can go while it is walked.
    qDeleteAll(m_list->selectedItems());
}

// In the order of the day, each time once.
void CRestartTimesEdit::insert(const QString& hhmmss)
{
    // Finds the first later row. Texts of equal length compare as strings in time order: adding
    // 093000 to 083000 and 130000 stops at index 1 and lands between them. With no later row, the
    // index equals the count and the item is appended.
    int at = 0;
    for (; at < m_list->count(); ++at) {
        const QString here = m_list->item(at)->data(Qt::UserRole).toString();
        if (here == hhmmss)
            return;
        if (here > hhmmss)
            break;
    }
    auto* item = new QListWidgetItem(shownTime(hhmmss));
    item->setData(Qt::UserRole, hhmmss);
    m_list->insertItem(at, item);
}

// --- CSettingDialogNew --------------------------------------------------------------

CSettingDialogNew::CSettingDialogNew(QWidget* parent)
    : GK::CCommonDialog(QStringLiteral("系统设置"), parent), m_list(new QListWidget(this)),
      m_pages(new QStackedWidget(this)), m_notice(new QLabel(this))
{
    // Makes this dialog the one that instance() and the static showSettingPage() calls use; a
    // dialog constructed later would take its place.
    current() = this;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_notice);
    auto* body = new QHBoxLayout;
    m_list->setFixedWidth(140);
    body->addWidget(m_list);
    body->addWidget(m_pages, 1);
    layout->addLayout(body, 1);
    // The order of these calls is the order of the navigation rows. Each builder also sets the
    // member pointers to its edits, so all of them must run before load().
    page(ID_SETTING_NAVI_TRADE_AUTOLOCK, autoLockPage());
    page(ID_SETTING_NAVI_TRADE_AUTORESTART, restartPage());
    page(ID_SETTING_NAVI_TRADE_REFRESH, refreshPage());
    page(ID_SETTING_NAVI_TRADE_CANCEL, cancelPage());
    page(ID_SETTING_NAVI_TRADE_WINDOW, windowPage());
    page(ID_SETTING_NAVI_TRADE_PASSWORD, passwordPage());
    page(ID_SETTING_NAVI_THEME, themePage());
    m_accountGroup = new CAccountGroupPage;
    page(ID_SETTING_NAVI_ACCOUNTGROUP, m_accountGroup);
    page(ID_SETTING_NAVI_TRADE_CONSTANTS, backendPage(QStringLiteral("常用数量")));
    page(ID_SETTING_NAVI_PYTHONLIB_DOWNLOAD_SETTING, backendPage(QStringLiteral("策略库下载")));
    connect(m_list, &QListWidget::currentRowChanged, m_pages, &QStackedWidget::setCurrentIndex);
    auto* box =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this);
    box->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    box->button(QDialogButtonBox::Apply)->setText(QStringLiteral("应用"));
    box->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    connect(box, &QDialogButtonBox::accepted, this, [this] {
        apply();
        accept();
    });
    // The Apply button has a role that triggers neither accepted nor rejected of the box, so its
    // own click is connected, and the dialog stays open.
    connect(box->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, [this] { apply(); });
    // Cancel writes nothing back. Edited values stay in the widgets until the next openPage()
    // loads the stored ones over them.
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
    resize(620, 420);
    // Needs every page built, since it writes to their edits without checking for null.
    load();
}

CSettingDialogNew::~CSettingDialogNew() = default;

CSettingDialogNew* CSettingDialogNew::instance()
{
    return current().data();
}

QWidget* CSettingDialogNew::page(int id, QWidget* content)
{
    // The three appends must stay together: position i in m_pageIds, the list and the stack means
    // the same page. The row text is the content's window title, so that has to be set before this
    // call. The stack takes ownership of the content.
    m_pageIds << id;
    m_list->addItem(content->windowTitle());
    m_pages->addWidget(content);
    return content;
}

QWidget* CSettingDialogNew::autoLockPage()
{
    auto* w = new QWidget;
    w->setWindowTitle(QStringLiteral("自动锁屏"));
    auto* form = pageForm(w);
    m_autoLock = new QCheckBox(QStringLiteral("无操作时自动锁定终端"), w);
    m_autoLockSeconds = new QSpinBox(w);
    // The spin box clamps what load() gives it: a stored 5 shows as 10, and the next apply() then
    // writes 10 and reports an auto-lock change.
    m_autoLockSeconds->setRange(10, 86400);
    m_autoLockSeconds->setSuffix(QStringLiteral(" 秒"));
    form->addRow(m_autoLock);
    form->addRow(QStringLiteral("空闲时间"), m_autoLockSeconds);
    return w;
}

QWidget* CSettingDialogNew::restartPage()
{
    auto* w = new QWidget;
    w->setWindowTitle(QStringLiteral("自动重新初始化"));
    auto* form = pageForm(w);
    m_autoRestart = new QCheckBox(QStringLiteral("每天在以下时间自动重新初始化"), w);
    m_restartTimes = new CRestartTimesEdit(w);
    form->addRow(m_autoRestart);
    form->addRow(QStringLiteral("时间"), m_restartTimes);
    return w;
}

QWidget* CSettingDialogNew::refreshPage()
{
    auto* w = new QWidget;
    w->setWindowTitle(QStringLiteral("刷新频率"));
    auto* form = pageForm(w);
    m_intervalA = new QDoubleSpinBox(w);
    m_intervalB = new QDoubleSpinBox(w);
    for (QDoubleSpinBox* box : {m_intervalA, m_intervalB}) {
        // Both intervals share these limits, so a stored 0.3 is shown, and later written, as 0.5.
        box->setRange(0.5, 600);
        box->setDecimals(1);
        box->setSuffix(QStringLiteral(" 秒"));
    }
    form->addRow(QStringLiteral("行情与委托刷新"), m_intervalA);
    form->addRow(QStringLiteral("资金与持仓刷新"), m_intervalB);
    return w;
}

QWidget* CSettingDialogNew::cancelPage()
{
    auto* w = new QWidget;
    w->setWindowTitle(QStringLiteral("撤单确认"));
    auto* form = pageForm(w);
    m_confirmCancel = new QCheckBox(QStringLiteral("快捷键撤单前询问"), w);
    form->addRow(m_confirmCancel);
    return w;
}

QWidget* CSettingDialogNew::windowPage()
{
    auto* w = new QWidget;
    w->setWindowTitle(QStringLiteral("窗口"));
    auto* form = pageForm(w);
    m_navigationStyle = new QCheckBox(QStringLiteral("导航栏风格"), w);
    form->addRow(m_navigationStyle);
    form->addRow(new QLabel(QStringLiteral("浮动窗口置顶："), w));
    for (const StickPanel& p : kStickPanels) {
        auto* box = new QCheckBox(QString::fromUtf8(p.title), w);
        // load() and apply() find the panel of a box through this property, so neither depends on
        // the order of the boxes.
        box->setProperty("panelKey", QString::fromLatin1(p.key));
        m_stick << box;
        form->addRow(box);
    }
    return w;
}

QWidget* CSettingDialogNew::passwordPage()
{
    auto* w = new QWidget;
    w->setWindowTitle(QStringLiteral("登录密码"));
    auto* form = pageForm(w);
    auto* change = new QPushButton(QStringLiteral("修改密码..."), w);
    connect(change, &QPushButton::clicked, this, &CSettingDialogNew::changePassword);
    // The user name is read once, when the page is built; load() does not refresh it.
    form->addRow(QStringLiteral("用户 %1").arg(getUserConfig()->getUserNameQs()), change);
    return w;
}

QWidget* CSettingDialogNew::themePage()
{
    auto* w = new QWidget;
    w->setWindowTitle(QStringLiteral("界面风格"));
    auto* form = pageForm(w);
    for (const SThemeChoice& t : themeChoices()) {
        auto* button = new QRadioButton(t.title, w);
        // The name is compared with the current theme, while the id is what the theme event
        // carries. Radio buttons under one parent exclude each other, so no button group is
        // needed.
        button->setProperty("theme", t.theme);
        button->setProperty("themeId", t.id);
        m_themes << button;
        form->addRow(button);
    }
    return w;
}

// A page without edits: load() and apply() have nothing to do for it.
QWidget* CSettingDialogNew::backendPage(const QString& title)
{
    auto* w = new QWidget;
    w->setWindowTitle(title);
    auto* layout = new QVBoxLayout(w);
    auto* text = new QLabel(CBackendDialog::backendText(title), w);
    text->setWordWrap(true);
    layout->addWidget(text);
    layout->addStretch(1);
    return w;
}

void CSettingDialogNew::changePassword()
{
    GK::CChangePasswordDialog dialog(-1, QStringLiteral("修改密码"), QString(), QString(), this);
    // The handler runs while exec() is still on the stack. It puts the result of encrypt() into
    // the user object and the setting, then writes the file at once, so Cancel in the settings
    // dialog does not take a password change back.
    connect(&dialog, &GK::CChangePasswordDialog::sigChangePassword, this, [](QString, QString password) {
        const QString hash = GK::CChangePasswordDialog::encrypt(password);
        CUserConfig* user = getUserConfig();
        user->setPasswordHash(hash);
        userSettings().passwordHash.setValue(hash);
        user->saveToFile();
    });
    if (dialog.exec() == QDialog::Accepted)
        GK::CMessageBox::information(this, QStringLiteral("修改密码"), QStringLiteral("修改密码成功"));
}

void CSettingDialogNew::load()
{
    const CUserConfig* user = getUserConfig();
    m_autoLock->setChecked(userSettings().autoLock.value());
    m_autoLockSeconds->setValue(userSettings().autoLockSeconds.value());
    m_autoRestart->setChecked(user->autoRestartEnabled());
    m_restartTimes->setTimes(user->restartTimes());
    m_intervalA->setValue(user->configuredIntervalA());
    m_intervalB->setValue(user->configuredIntervalB());
    m_confirmCancel->setChecked(userSettings().confirmCancelOrder.value());
    m_navigationStyle->setChecked(user->isNavigationStyle());
    const QMap<QString, bool> stick = user->windowStickMap();
    // A panel missing from the stored map counts as not kept on top.
    for (QCheckBox* box : m_stick)
        box->setChecked(stick.value(box->property("panelKey").toString(), false));
    const QString theme = GK::CUiResource::instance()->theme();
    // Checking the matching button is what moves the selection. In an exclusive set,
    // setChecked(false) does not clear the button that is checked, so the other calls change
    // nothing visible.
    for (QRadioButton* button : m_themes)
        button->setChecked(theme == button->property("theme").toString());
}

int CSettingDialogNew::apply()
{
    CUserConfig* user = getUserConfig();
    int bits = 0;
    bool restartChanged = false;
    // Writes `value` to the setting; true when it differs from what was stored.
    auto put = [](const auto& setting, const auto& value) {
        // The comparison has to come before the write, or the stored value would already equal the
        // new one and no change would be seen.
        const bool changed = setting.stored() != QVariant::fromValue(value);
        setting.setValue(value);
        return changed;
    };
    const CUserSettings& s = userSettings();
    // Both are written, whichever changed.
    const bool autoLockChanged = put(s.autoLock, m_autoLock->isChecked());
    // put() stands left of the || on purpose of its side effect: with the operands swapped, a
    // changed check box would short-circuit and the seconds would not be written.
    if (put(s.autoLockSeconds, m_autoLockSeconds->value()) || autoLockChanged)
        bits |= SETTING_BIT_AUTO_LOCK;
    // The |= operator on bool evaluates its right side every time, so both restart settings are
    // written even when the first has already changed.
    restartChanged |= put(s.autoRestart, m_autoRestart->isChecked());
    restartChanged |= put(s.restartTimes, m_restartTimes->times());
    // The results for the intervals and the cancel confirmation are dropped: changing only these
    // saves them but sets no bit and raises no signal.
    put(s.configuredIntervalA, m_intervalA->value());
    put(s.configuredIntervalB, m_intervalB->value());
    put(s.confirmCancelOrder, m_confirmCancel->isChecked());
    if (put(s.navigationStyle, m_navigationStyle->isChecked()))
        bits |= SETTING_BIT_NAVIGATION_STYLE;
    // The map is built and compared as a whole with every panel in it, so a stored map that lacks
    // a key counts as changed even if that box is unchecked.
    QVariantMap stick;
    for (QCheckBox* box : m_stick)
        stick.insert(box->property("panelKey").toString(), box->isChecked());
    if (put(s.windowStick, stick))
        bits |= SETTING_BIT_WINDOW_STICK;
    QString error;
    // Saving precedes the notifications, so listeners run after the write. A failure is only
    // logged; the signal and events below still go out, because the settings already hold the new
    // values.
    if (!user->saveToFile(&error))
        TLOG_ERROR("settings could not be saved: %1%", error);
    if (restartChanged)
        restartSettingsChanged();
    // One event carries all bits: auto-lock and window stick together give 0x40 | 0x1000 = 0x1040.
    // With no bit set, no event is sent.
    if (bits)
        deliverEvent(SETTING_EVENT_CHANGED, bits, 0);
    // The window that owns the dialog switches the theme, live.
    for (QRadioButton* button : m_themes)
        if (button->isChecked() &&
            GK::CUiResource::instance()->theme() != button->property("theme").toString())
            deliverEvent(SETTING_EVENT_THEME, button->property("themeId").toInt(), 0);
    // Zero does not mean that nothing changed: restart times, intervals, cancel confirmation and
    // theme are not part of the bits.
    return bits;
}

void CSettingDialogNew::openPage(int pageId, int subPage, const QString& text)
{
    // Runs on every opening, even if the dialog is already visible, so edits that were not applied
    // are replaced by the stored values.
    load();
    m_parameter = text;
    // A number is a parameter for the page (a trade type), not a line for the user.
    bool number = false;
    // Only the success flag matters here. "12" is a parameter and leaves the notice hidden, "abc"
    // is shown as a notice, and an empty text is no number but is hidden as well.
    text.toLongLong(&number);
    m_notice->setText(number ? QString() : text);
    m_notice->setVisible(!number && !text.isEmpty());
    // The account-group page reads its market from the parameter.
    if (pageId == ID_SETTING_NAVI_ACCOUNTGROUP && number)
        m_accountGroup->setMarketPage(text.toInt());
    // A non-zero subPage takes precedence over pageId. The account-group check above looks at
    // pageId alone.
    const int index = m_pageIds.indexOf(subPage ? subPage : pageId);
    // An unknown id gives index -1 and opens the first page. Changing the row also switches the
    // stack, through the connection made in the constructor.
    m_list->setCurrentRow(index < 0 ? 0 : index);
    show();
    // show() does nothing for a window that is already visible, so raising and activating are what
    // bring it forward then.
    raise();
    activateWindow();
}

int CSettingDialogNew::currentPage() const
{
    const int row = m_list->currentRow();
    // Gives 0 when no row is current, so callers can take 0 as no page.
    return row >= 0 && row < m_pageIds.size() ? m_pageIds[row] : 0;
}

void CSettingDialogNew::showSettingPage(int pageId, int subPage, const QString& text)
{
    // Does nothing when no dialog exists; this call does not create one.
    if (CSettingDialogNew* dialog = instance())
        dialog->openPage(pageId, subPage, text);
}

void CSettingDialogNew::showSettingPage(int pageId, const QString& param)
{
    // The parameter travels as the text of openPage(), which tells numbers from notices, so a
    // trade type must be passed as plain decimal digits.
    showSettingPage(pageId, 0, param);
}

} // namespace TC
