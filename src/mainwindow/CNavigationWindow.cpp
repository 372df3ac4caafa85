#include "mainwindow/CNavigationWindow.h"

#include "core/CPanelGroup.h"
#include "core/CUiManager.h"
#include "mainwindow/CMainWindow.h"
#include "platform/data/SharedConstants.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/services/Environment.h"
#include "platform/services/UserConfig.h"
#include "platform/services/UserSettings.h"
#include "platform/utils/Clock.h"
#include "platform/utils/CryptConfig.h"
#include "platform/utils/Log.h"
#include "platform/widgets/UiResource.h"
#include "windows/WindowEvents.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>

namespace TC {

namespace {

const int kIconLeft = 20;
const int kIconGap = 40;
const int kButtonGap = 40;
const int kRightMargin = 10;
const int kRightButtonGap = 20;
const int kAboutArea = 80;
const int kFirstShowRaiseMs = 500;
const int kQuitDelayMs = 50;
const int kTickMs = 200;

GK::CUiResource* ui()
{
    return GK::CUiResource::instance();
}

struct ButtonRow
{
    int id;
    const char* image;
    const char* tip;
};

const ButtonRow kLeftButtons[] = {
    {CNavigationWindow::ID_OPTION_ORDER_ENTRY, "tc_img_btn_option_buysell", "下单"},
    {CNavigationWindow::ID_OPTION_ORDERS, "tc_img_btn_option_order", "委托"},
    {CNavigationWindow::ID_OPTION_POSITIONS, "tc_img_btn_option_position", "持仓"},
    {CNavigationWindow::ID_OPTION_DEALS, "tc_img_btn_option_deal", "成交"},
    {CNavigationWindow::ID_OPTION_POOL, "tc_img_btn_option_pool", "股票池"},
};
const ButtonRow kRightButtons[] = {
    {CNavigationWindow::ID_OPTION_QUOTES, "tc_img_btn_option_quotes_nomal", "行情连接"},
    {CNavigationWindow::ID_OPTION_SETTING, "tc_img_btn_option_setting", "更多设置"},
    {CNavigationWindow::ID_OPTION_MIN, "tc_img_btn_option_min", "全局最小化"},
    {CNavigationWindow::ID_OPTION_MAX, "tc_img_btn_option_max", "全局最大化"},
    {CNavigationWindow::ID_OPTION_CLOSE, "tc_img_btn_option_close", "退出程序"},
};

struct MenuRow
{
    int id; // 0: a separator
    const char* text;
    const char* icon;
};
const MenuRow kMenu[] = {
    {CNavigationWindow::ID_MENU_EXPORT, "导出布局", "tc_img_navigation_setting_export"},
    {CNavigationWindow::ID_MENU_IMPORT, "导入布局", "tc_img_navigation_setting_import"},
    {0, nullptr, nullptr},
    {CNavigationWindow::ID_MENU_SETTING, "设置", "tc_img_navigation_setting_setting"},
    {0, nullptr, nullptr},
    {CNavigationWindow::ID_MENU_ABOUT, "关于", "tc_img_navigation_setting_about"},
    {CNavigationWindow::ID_MENU_TIME, "北京时间", "tc_img_navigation_setting_time"},
};

// The user configuration's record of the quote-server parameters.

// The export carries no secret: any key that names a password is left out, at any depth.
QJsonValue withoutSecrets(const QJsonValue& value)
{
    if (value.isObject()) {
        QJsonObject clean;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            if (!it.key().contains(QLatin1String("password"), Qt::CaseInsensitive))
                clean.insert(it.key(), withoutSecrets(it.value()));
        return clean;
    }
    if (value.isArray()) {
        QJsonArray clean;
        const QJsonArray items = value.toArray();
        for (const QJsonValue& item : items)
            clean.append(withoutSecrets(item));
        return clean;
    }
    return value;
}

} // namespace

// --- the bar's clock ---------------------------------------------------------------

CNavigationTimeWidget::CNavigationTimeWidget(QWidget* parent)
    : GK::CBaseWidget(QStringLiteral("CNavigationTimeWidget"), parent)
{
    setFixedSize(80, 50);
    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, &CNavigationTimeWidget::slotTimeout);
    m_timer.start();
}

void CNavigationTimeWidget::slotTimeout()
{
    const QDateTime now = utils::currentDateTime();
    m_date = now.toString(QStringLiteral("yyyy-MM-dd"));
    m_time = now.toString(QStringLiteral("hh:mm:ss"));
    update();
}

void CNavigationTimeWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    const int h = height();
    const int w = width();
    p.setPen(ui()->getColor(QStringLiteral("clr_navigation_time_time_text")));
    p.setFont(ui()->getFont(QStringLiteral("fnt_navigation_time_time_text")));
    p.drawText(QRect(0, 0, w, h / 2 + 1), Qt::AlignHCenter | Qt::AlignBottom, m_time);
    p.setPen(ui()->getColor(QStringLiteral("clr_navigation_time_date_text")));
    p.setFont(ui()->getFont(QStringLiteral("fnt_navigation_time_date_text")));
    p.drawText(QRect(0, h / 2 + 5, w, h / 2 + 5), Qt::AlignHCenter | Qt::AlignTop, m_date);
    p.setPen(ui()->getColor(QStringLiteral("clr_navigation_time_split")));
    p.drawLine(0, (h - 26) / 2, 0, h - (h - 26) / 2);
}

void CNavigationTimeWidget::mouseDoubleClickEvent(QMouseEvent*)
{
    deliverEvent(ID_EVENT_SHOW_CLOCK, 0, 0, QString(), nullptr);
}

// --- the bar -------------------------------------------------------------------------

CNavigationWindow::CNavigationWindow(QWidget* parent)
    : GK::CBaseWindow(parent, Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                                  Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint),
      m_height(ui()->getSize(QStringLiteral("tc_siz_navigation_winodw_height"))),
      m_width(ui()->getSize(QStringLiteral("tc_siz_navigation_winodw_width")))
{
    setWindowIcon(QIcon(QStringLiteral(":/icons/logo.svg")));
    setFixedSize(m_width, m_height);
    createUi();
    resizeLayout();
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
}

CNavigationWindow::~CNavigationWindow()
{
    delete m_aloneClock;
}

void CNavigationWindow::createUi()
{
    m_icon = new QLabel(this);
    const int side = m_height * 3 / 5;
    m_icon->setPixmap(
        ui()->getPixmap(QStringLiteral("tc_img_btn_navigation_window_icon"), QSize(side, side)));
    m_icon->setFixedSize(side, side);
    auto make = [this](const ButtonRow& definition) {
        auto* button = new GK::CPushButton(definition.id, QLatin1String(definition.image), this);
        button->setToolTip(QString::fromUtf8(definition.tip));
        button->resize(button->sizeHint());
        return button;
    };
    for (const ButtonRow& definition : kLeftButtons)
        m_leftButtons << make(definition);
    for (const ButtonRow& definition : kRightButtons) {
        GK::CPushButton* button = make(definition);
        m_rightButtons << button;
        if (definition.id == ID_OPTION_QUOTES)
            m_quoteButton = button;
    }
    // Kept for the items it offers; no control of the bar opens it.
    m_menu = new QMenu(this);
    for (const MenuRow& definition : kMenu) {
        if (!definition.id) {
            m_menu->addSeparator();
            continue;
        }
        const QString text = QString::fromUtf8(definition.text);
        QAction* action = m_menu->addAction(ui()->getIcon(QLatin1String(definition.icon)), text);
        const int id = definition.id;
        connect(action, &QAction::triggered, this,
                [this, id, text](bool checked) { slot_onDoToggleTriggered(checked, id, text); });
    }
    m_clock = new CNavigationTimeWidget(this);
}

void CNavigationWindow::resizeLayout()
{
    const int h = m_height;
    auto centre = [h](QWidget* w, int x) { w->move(x, (h - w->height()) / 2); };
    int x = kIconLeft;
    if (m_icon) {
        centre(m_icon, x);
        x += m_icon->width() + kIconGap;
    }
    for (QWidget* button : m_leftButtons) {
        centre(button, x);
        x += button->width() + kButtonGap;
    }
    x = m_width - kRightMargin;
    centre(m_clock, x - m_clock->width());
    x = x - m_clock->width() - kRightMargin;
    for (int i = m_rightButtons.size() - 1; i >= 0; --i) {
        QWidget* button = m_rightButtons.at(i);
        centre(button, x - button->width());
        x = x - button->width() - kRightButtonGap;
    }
}

bool CNavigationWindow::handleEvent(int type, int id, int param, QString text, void* data)
{
    if (type == ID_EVENT_SHOW_CLOCK) {
        showAloneTimeWidget();
        return true;
    }
    if (type != GK::ID_EVENT_BUTTON_CLICKED)
        return GK::CBaseWindow::handleEvent(type, id, param, text, data);
    switch (id) {
    case ID_OPTION_CLOSE:
        close();
        break;
    case ID_OPTION_MIN:
        minimizedAllWidget();
        break;
    case ID_OPTION_MAX:
        maximizedAllWidget();
        break;
    case ID_OPTION_QUOTES:
        if (m_mainWindow)
            m_mainWindow->sendTempHandleEvent(ID_EVENT_SELECT_QUOTER, 0, 0, QString(), nullptr);
        break;
    case ID_OPTION_SETTING:
        if (m_mainWindow)
            m_mainWindow->sendTempHandleEvent(ID_EVENT_SHOW_SETTINGS, 0, 0, QString(), nullptr);
        break;
    default:
        showDockableWidget(id);
        break;
    }
    return true;
}

QString CNavigationWindow::dockableKey(int id)
{
    switch (id) {
    case ID_OPTION_ORDER_ENTRY:
        return PANEL_KEY_OPT;
    case ID_OPTION_ORDERS:
        return PANEL_KEY_ODR;
    case ID_OPTION_POSITIONS:
        return PANEL_KEY_PFCURPST;
    case ID_OPTION_DEALS:
        return PANEL_KEY_DAL;
    case ID_OPTION_MESSAGES:
        return PANEL_KEY_MSG;
    case ID_OPTION_POOL:
        return PANEL_KEY_PFRESSTOCK;
    default:
        return QString();
    }
}

void CNavigationWindow::showDockableWidget(int id)
{
    CPanelGroup* group = CPanelGroup::getGroup(GK::ID_PANEL_GROUP_MAIN);
    if (!group)
        return;
    // The icon's position, mapped by the icon itself: the window opens right of and below it.
    const QPoint point = m_icon ? m_icon->mapToGlobal(m_icon->pos()) : mapToGlobal(QPoint(0, 0));
    group->popWidgetWindow(dockableKey(id), point, id == ID_OPTION_ORDER_ENTRY);
}

void CNavigationWindow::minimizedAllWidget()
{
    utils::CSingletonT<CUiManager>::instance()->minimizeAllWindow(true);
    // The bar stays: it is the user's one way back to the windows, by its "maximise all"; minimised
    // with them, nothing on screen would bring them back.
    if (m_aloneClock)
        m_aloneClock->hide();
}

void CNavigationWindow::maximizedAllWidget()
{
    utils::CSingletonT<CUiManager>::instance()->raiseAllWindow();
    if (m_aloneClock) {
        m_aloneClock->show();
        m_aloneClock->raise();
    }
}

void CNavigationWindow::showAloneTimeWidget()
{
    if (!m_aloneClock) {
        m_aloneClock = new CTimeWidget(nullptr);
        m_aloneClock->move(x() + width() / 3, y() - m_aloneClock->height() - 20);
    }
    m_aloneClock->show();
}

void CNavigationWindow::slot_onDoToggleTriggered(bool, int id, QString)
{
    switch (id) {
    case ID_MENU_EXPORT:
        exportSetting();
        break;
    case ID_MENU_IMPORT:
        importSetting();
        break;
    case ID_MENU_SETTING:
        if (m_mainWindow)
            m_mainWindow->sendTempHandleEvent(ID_EVENT_SHOW_SETTINGS, 0, 0, QString(), nullptr);
        break;
    case ID_MENU_ABOUT:
        showAbout();
        break;
    default:
        break; // "北京时间" has no action
    }
}

void CNavigationWindow::exportSetting()
{
    const QString file = QFileDialog::getSaveFileName(
        this, QStringLiteral("导出当前配置"), QStringLiteral("."), QStringLiteral("XML files (*.xml)"));
    if (!file.isEmpty())
        exportSettingTo(file);
}

bool CNavigationWindow::exportSettingTo(const QString& file)
{
    // The file carries the quote servers in use now, not those of the last start.
    userSettings().quoteServers.setValue(getQuotersConfig()->values());
    utils::CSingletonT<CUiManager>::instance()->saveLayoutToConfig();
    const QJsonDocument state = QJsonDocument::fromJson(getUserConfig()->saveToString().toUtf8());
    const QString text = QString::fromUtf8(
        QJsonDocument(withoutSecrets(state.object()).toObject()).toJson(QJsonDocument::Indented));
    QString error;
    if (utils::CCryptConfig::save(file, text, getVroAppDataDir(), &error))
        return true;
    TLOG_ERROR("Export of the configuration to %1% failed: %2%", file, error);
    GK::CMessageBox::warning(this, QStringLiteral("提示"), QStringLiteral("导出配置失败：%1").arg(error));
    return false;
}

// Kept as the bar has it: the chosen file is not read.
void CNavigationWindow::importSetting()
{
    QFileDialog::getOpenFileName(this, QStringLiteral("导入配置"), QStringLiteral("."),
                                 QStringLiteral("XML Files(*.xml)"));
}

void CNavigationWindow::showAbout()
{
    auto* about = new QMessageBox(
        QMessageBox::Information, QStringLiteral("关于"),
        QStringLiteral("%1\n版本 %2").arg(getConfig()->productTitle(), QStringLiteral(CASEMENT_VERSION)),
        QMessageBox::Ok, QApplication::activeWindow());
    about->button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->adjustSize();
    if (QScreen* s = screen())
        about->move(GK::centerRect(s->availableGeometry(), about->width(), about->height()).topLeft());
    about->show();
    about->raise();
}

void CNavigationWindow::setMainWindow(CMainWindow* window)
{
    m_mainWindow = window;
}

void CNavigationWindow::setQuoteStatus(bool connected)
{
    m_quoteButton->setImage(connected ? QStringLiteral("tc_img_btn_option_quotes_nomal")
                                      : QStringLiteral("tc_img_btn_option_quotes_break"));
}

void CNavigationWindow::quit()
{
    m_quitting = true;
    if (m_aloneClock)
        m_aloneClock->close();
    QTimer::singleShot(kQuitDelayMs, this, &CNavigationWindow::slot_onCloseWindow);
}

void CNavigationWindow::slot_onCloseWindow()
{
    close();
}

void CNavigationWindow::slotTimerFirstShow()
{
    raise();
}

void CNavigationWindow::showEvent(QShowEvent* event)
{
    GK::CBaseWindow::showEvent(event);
    if (!m_firstShow)
        return;
    m_firstShow = false;
    QTimer::singleShot(kFirstShowRaiseMs, this, &CNavigationWindow::slotTimerFirstShow);
}

void CNavigationWindow::closeEvent(QCloseEvent* event)
{
    if (m_quitting) {
        event->accept();
        return;
    }
    // The bar stands for the main window: closing it asks to close the terminal.
    event->ignore();
    if (m_mainWindow)
        m_mainWindow->close();
}

void CNavigationWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ui()->getColor(QStringLiteral("clr_navigation_winodw_background")));
}

void CNavigationWindow::mousePressEvent(QMouseEvent* event)
{
    utils::CSingletonT<CUiManager>::instance()->raiseAllVisibleWindow();
    raise();
    GK::CBaseWindow::mousePressEvent(event);
    m_dragging = true;
    m_pressPos = event->pos();
}

void CNavigationWindow::mouseMoveEvent(QMouseEvent* event)
{
    GK::CBaseWindow::mouseMoveEvent(event);
    if (!m_dragging)
        return;
    const QPoint delta = event->pos() - m_pressPos;
    if (!delta.isNull())
        move(pos() + delta);
}

void CNavigationWindow::mouseReleaseEvent(QMouseEvent* event)
{
    GK::CBaseWindow::mouseReleaseEvent(event);
    m_pressPos = QPoint();
    m_dragging = false;
}

void CNavigationWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_dragging = false;
    if (event->button() == Qt::LeftButton && QRect(0, 0, kAboutArea, height()).contains(event->pos()))
        showAbout();
}

// --- the separate clock --------------------------------------------------------------

CTimeWidget::CTimeWidget(QWidget* parent)
    : GK::CBaseWidget(QStringLiteral("time_widget"), parent), m_title(QStringLiteral("北京时间")),
      m_closeKey(QStringLiteral("ic_clr_timewidget_bg"))
{
    setFixedSize(180, 121);
    setWindowFlags(windowFlags() | Qt::Window | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
    setWindowIcon(QIcon(QStringLiteral(":/icons/logo.svg")));
    setMouseTracking(true);
    timerUpdate();
    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, &CTimeWidget::timerUpdate);
    m_timer.start();
}

void CTimeWidget::timerUpdate()
{
    const QDateTime now = utils::currentDateTime();
    m_date = now.toString(QStringLiteral("yyyy-MM-dd"));
    m_time = now.toString(QStringLiteral("hh:mm:ss"));
    update();
}

QRect CTimeWidget::closeBox() const
{
    return QRect(width() - 30, 0, 30, 30);
}

void CTimeWidget::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter p(this);
    p.fillRect(rect(), ui()->getColor(QStringLiteral("ic_clr_timewidget_bg")));
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QColor text = ui()->getColor(QStringLiteral("ic_clr_timewidget_text_color"));
    p.setPen(text);
    QFont font = ui()->getFont(QStringLiteral("fnt_time_widget_title"));
    p.setFont(font);
    p.drawText(QRect(QPoint(10, 5), QFontMetrics(font).size(0, m_title)), Qt::AlignLeft | Qt::AlignVCenter,
               m_title);
    p.fillRect(closeBox(), ui()->getColor(m_closeKey));
    p.drawPixmap(QRect(w - 20, 10, 12, 12),
                 ui()->getPixmap(QStringLiteral("time_widget_close"), QSize(12, 12)));
    const QColor line = ui()->getColor(QStringLiteral("ic_clr_timewidget_line"));
    p.setPen(QPen(line, 2));
    p.drawLine(0, m_linePos, w, m_linePos);
    p.setPen(text);
    font = ui()->getFont(QStringLiteral("fnt_time_widget_time_font"));
    p.setFont(font);
    const int t = QFontMetrics(font).height();
    p.drawText(QRect(20, 42, w - 20, t), Qt::AlignLeft | Qt::AlignVCenter, m_time);
    font = ui()->getFont(QStringLiteral("fnt_time_widget_date_font"));
    p.setFont(font);
    p.drawText(QRect(35, 45 + t, w - 35, QFontMetrics(font).height()), Qt::AlignLeft | Qt::AlignVCenter,
               m_date);
    p.setPen(QPen(line, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(1, 1, w - 2, h - 2));
}

void CTimeWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (QRect(0, 0, width() - 30, 30).contains(event->pos())) {
        m_dragging = true;
        m_pressGlobal = event->globalPos();
        m_windowPos = pos();
    } else if (closeBox().contains(event->pos())) {
        hide();
    }
}

void CTimeWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        move(m_windowPos + event->globalPos() - m_pressGlobal);
        return;
    }
    m_closeKey = closeBox().contains(event->pos()) ? QStringLiteral("ic_clr_timewidget_close_bg")
                                                   : QStringLiteral("ic_clr_timewidget_bg");
    update();
}

void CTimeWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

void CTimeWidget::leaveEvent(QEvent* event)
{
    GK::CBaseWidget::leaveEvent(event);
    m_closeKey = QStringLiteral("ic_clr_timewidget_bg");
    update();
}

} // namespace TC
