/*
 * Builds the tool bar of a window and turns what the user does there into events for that window.
 * A click on a child reaches CMainToolBar::handleEvent as a button event with an id; a table turns
 * simple ids into window events, and a switch opens menus, the data-query view or the
 * trade-management pop-up. The current trade type ties the parts together: it decides the checked
 * state of the data-query tab and the height of the bar. Several children exist only for certain
 * users or only in the main window, so their pointers may stay null and are tested before use.
 * Menus are rebuilt each time they open, so that their ticks show the present state.
 */
#include "windows/CMainToolBar.h"

#include "platform/dialogs/PasswordDialogs.h"

#include "platform/dialogs/CommonDialogs.h"
#include "platform/dialogs/LayoutDialog.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/dock/Dock.h"
#include "platform/services/Environment.h"
#include "platform/services/ProxyClient.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/Log.h"
#include "platform/utils/Singleton.h"
#include "platform/widgets/NavWidgets.h"
#include "platform/widgets/UiResource.h"
#include "windows/WindowEvents.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace TC {

namespace {

// The logo sends this event type and the bar's handleEvent takes it. The bar consumes the type
// whatever the id, but opens the box only for the id below.
constexpr int kAboutEventType = 9;
constexpr int kAboutEventId = 1;
constexpr int kLauncherHeight = 26;
// Smallest size of a tab button before scaling; sizeHint goes above it when the text needs more
// room.
const QSize kQueryButtonSize(76, 37);

// The buttons whose click only raises an event, with the click's id and param or with none.
// Every click is consumed here: the ids 201 to 203 mean other things to the window.
struct ButtonEvent
{
    int button;
    int event;
    // With false the event goes out with id 0 and param 0, the defaults of raiseEvent. With true a
    // click on BUTTON_LOCK_LAYOUT, for example, forwards 208 and the click's own param.
    bool withClick;
};
// handleEvent searches this table before its switch, so a button listed here never reaches a case
// of its own there. An id belongs in one of the two places, not in both.
const ButtonEvent kButtonEvents[] = {
    {CMainToolBar::BUTTON_LAYOUT, ID_EVENT_LAYOUT_MENU, false},
    {CMainToolBar::BUTTON_VIEW, ID_EVENT_PANEL_MENU, false},
    {CMainToolBar::BUTTON_COPY, ID_EVENT_COPY_WINDOW, false},
    {CMainToolBar::BUTTON_IGNORED, ID_EVENT_IGNORED, false},
    {CMainToolBar::BUTTON_SETTINGS, ID_EVENT_SHOW_SETTINGS, false},
    {CMainToolBar::BUTTON_STAY_ON_TOP, ID_EVENT_STAY_ON_TOP, true},
    {CMainToolBar::BUTTON_LOCK_LAYOUT, ID_EVENT_LOCK_LAYOUT, true},
    {CMainToolBar::BUTTON_LOCK_TERMINAL, ID_EVENT_LOCK_TERMINAL, false},
    {CMainToolBar::BUTTON_REFRESH, ID_EVENT_REFRESH_DATA, false},
    {CMainToolBar::BUTTON_SET_THEME, ID_EVENT_SET_THEME, false},
    {CMainToolBar::BUTTON_DATA_CENTER, ID_EVENT_DATA_CENTER, true},
};
const QSize kPopupSize(990, 240);
const QSize kPopupMinimum(200, 110);

GK::CUiResource* ui()
{
    return GK::CUiResource::instance();
}

// Turns a design size into pixels for the current interface scale, rounded to the nearest whole:
// 26 at a scale of 1.25 gives 32.5 and so 33. Sizes taken from ui()->getSize() are used without
// passing through here.
int scaled(int pixels)
{
    return qRound(pixels * ui()->scale());
}

CUserConfig* user()
{
    return getUserConfig();
}

// Users whose work is only to approve or to watch get neither data-query nor trade-management tab.
bool withoutQueryTabs()
{
    const int type = user()->getUserType();
    return type == USER_TYPE_500 || type == USER_TYPE_300 || user()->hasTraderApproveOnly();
}

// The brand: the broker's image, or the product's logo, clickable for the about box.
class CBrandLogo : public QLabel
{
public:
    CBrandLogo(int height, QWidget* parent) : QLabel(parent), m_height(height)
    {
        setCursor(Qt::PointingHandCursor);
        setToolTip(QStringLiteral("关于"));
        reload();
        // The logo pixmap may differ between themes, so it is fetched again, and the label takes
        // the size of the new one.
        connect(ui(), &GK::CUiResource::sigThemeChanged, this, [this] { reload(); });
    }

protected:
    void mouseReleaseEvent(QMouseEvent*) override
    {
        GK::CEventDeliverer::deliverEvent(this, kAboutEventType, kAboutEventId, 0);
    }

private:
    // The broker's image when the broker is set and one ships, else the product's logo.
    void reload()
    {
        // A path that is set but cannot be loaded gives a null pixmap, which falls back to the
        // product's logo just as an empty path does.
        const QString ownImage = getConfig()->brokerImage();
        const QPixmap own = ownImage.isEmpty() ? QPixmap() : QPixmap(ownImage);
        const QPixmap image = own.isNull()
                                  ? ui()->getPixmap("img_main_tool_bar_logo", QSize(m_height, m_height))
                                  : own.scaledToHeight(m_height, Qt::SmoothTransformation);
        setPixmap(image);
        // A pixmap reports its size in device pixels while a widget is sized in logical ones. An
        // image of 68 by 68 with a device pixel ratio of 2 needs a label of 34 by 34.
        setFixedSize(image.size() / image.devicePixelRatio());
    }

    // Target height of the image in pixels, already scaled by the caller. It is kept because each
    // theme change loads the image again.
    int m_height;
};

} // namespace

// --- CDataQueryBtn ------------------------------------------------------------------------------

CDataQueryBtn::CDataQueryBtn(int id, QWidget* parent) : QAbstractButton(parent), m_id(id)
{
    // A checkable button flips its own state before clicked is emitted, which is why the handler
    // below flips it back. Without that, a second click on the active data-query tab would leave
    // it unchecked while its view is still shown.
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setFont(ui()->getFont("fnt_nav_dataquery_text_btn_normal"));
    connect(this, &QAbstractButton::clicked, this, [this] {
        // The bar decides the checked state; a click only asks.
        setChecked(!isChecked());
        // Sent after the state is restored, so the receiver finds the button as it was before the
        // click and can set the outcome with setCheckedStyled.
        GK::CEventDeliverer::deliverEvent(this, GK::ID_EVENT_BUTTON_CLICKED, m_id, 0);
    });
}

void CDataQueryBtn::setCheckedStyled(bool checked)
{
    // Every trade-type switch passes here: an unchanged state repaints nothing.
    if (checked == isChecked())
        return;
    setChecked(checked);
    update();
}

// The text is measured in the normal font, but paintEvent draws it bold when the button is
// checked. The extra 20 pixels of width therefore also have to hold the wider bold text, because
// createUi fixes the button to this size.
QSize CDataQueryBtn::sizeHint() const
{
    const QFontMetrics metrics(font());
    return QSize(qMax(scaled(kQueryButtonSize.width()), metrics.horizontalAdvance(text()) + scaled(20)),
                 qMax(scaled(kQueryButtonSize.height()), metrics.height() + scaled(12)));
}

void CDataQueryBtn::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // One colour for the checked and one for the unchecked button, in every state of each.
    const QColor fill =
        ui()->getColor(isChecked() ? "clr_data_query_btn_checked" : "clr_data_query_btn_unchecked");
    // The fill leaves a gap above and below. At scale 1 a button 37 high gets a fill from row 5 to
    // row 33, which is 29 rows; the indicator and the text are placed relative to this rectangle,
    // not to the whole button.
    const QRect r = rect().adjusted(0, scaled(5), 0, -scaled(3));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(r, scaled(3), scaled(3));
    if (isChecked())
        p.fillRect(QRect(r.left() + scaled(8), r.bottom() - scaled(2) + 1, r.width() - scaled(16), scaled(2)),
                   ui()->getColor("clr_tab_indicator"));
    // The bold face is set on a copy used by the painter only. Calling setFont on the button from
    // here would change the font that sizeHint measures and ask for another repaint.
    QFont f = font();
    f.setBold(isChecked());
    p.setFont(f);
    p.setPen(ui()->getColor("clr_data_query_btn_text"));
    p.drawText(r, Qt::AlignCenter, text());
}

// --- CCommonBusinessWidget ------------------------------------------------------------------------

CCommonBusinessWidget::CCommonBusinessWidget(QWidget* parent)
    : GK::CEventWidgetT<QWidget>(parent, Qt::Tool | Qt::FramelessWindowHint),
      m_manage(new CTradeTypeManageWidget(this)),
      m_close(new GK::CPushButton(CLOSE_BUTTON_ID, "img_tab_btn_close_unchecked", this))
{
    // Qt::Tool makes the pop-up a window of its own although it has a parent, so it can reach
    // beyond the bar, while the parent still deletes it.
    setAttribute(Qt::WA_Hover);
    resize(scaled(kPopupSize.width()), scaled(kPopupSize.height()));
    setMinimumSize(scaled(kPopupMinimum.width()), scaled(kPopupMinimum.height()));
    auto* layout = new QVBoxLayout(this);
    // One pixel is left free on each side for the border that paintEvent draws; with no margin the
    // tile widget would cover it.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_manage);
    m_close->setAutoRaise(true);
    m_close->setToolTip(QStringLiteral("关闭"));
    // The close button is in no layout. Its size is fixed here because resizeEvent computes its
    // position from that size.
    m_close->setFixedSize(scaled(20), scaled(20));
    // The interval is set once and each start() counts it afresh. As a single shot, the timer
    // fires once after the pop-up opens or the pointer leaves, unless it is stopped first.
    m_timer.setInterval(AUTO_HIDE_MSEC);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CCommonBusinessWidget::slotTimeout);
}

void CCommonBusinessWidget::slotTimeout()
{
    hide();
    m_timer.stop();
}

// Consumes the click on its own close button and passes everything else on, starting from the
// opener button. With no opener the event is reported as not handled.
bool CCommonBusinessWidget::handleEvent(int type, int id, int param, QString text, void* data)
{
    if (type == GK::ID_EVENT_BUTTON_CLICKED && id == CLOSE_BUTTON_ID) {
        hide();
        m_timer.stop();
        return true;
    }
    // The tiles' requests go to the window that opened the pop-up.
    if (m_opener)
        return GK::CEventDeliverer::deliverEvent(m_opener, type, id, param, text, data);
    return false;
}

// The countdown starts as soon as the pop-up is shown, so it disappears after 3000 ms even if the
// pointer never enters it.
void CCommonBusinessWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_timer.start();
}

// The timeout, the close button and the deactivation all end here, which makes it the one place
// where the pop-up unchecks its opener. The opener is held by a QPointer, so a button deleted in
// the meantime is skipped.
void CCommonBusinessWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (m_opener)
        m_opener->setCheckedStyled(false);
    m_timer.stop();
}

// While the pointer is inside there is no countdown, and the flag also keeps event() from closing
// the pop-up.
void CCommonBusinessWidget::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    m_timer.stop();
    m_pointerInside = true;
}

void CCommonBusinessWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    // Starts the full 3000 ms again, whatever was left when the pointer came in.
    m_timer.start();
    m_pointerInside = false;
}

void CCommonBusinessWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Puts the button in the lower right corner, 40 from the right edge and 20 from the bottom. At
    // scale 1 in a pop-up of 990 by 240, the 20 by 20 button lands at 930, 200.
    m_close->move(width() - scaled(40) - m_close->width(), height() - scaled(20) - m_close->height());
    // The tile widget fills the pop-up and shares this area, so the button has to lie above it to
    // be seen and clicked.
    m_close->raise();
}

bool CCommonBusinessWidget::event(QEvent* event)
{
    // Losing activation closes the pop-up only while the pointer is outside. With the pointer
    // inside, a dialog opened from a tile can take the activation without the pop-up vanishing.
    if (event->type() == QEvent::WindowDeactivate && !m_pointerInside)
        close();
    return QWidget::event(event);
}

void CCommonBusinessWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ui()->getColor("clr_menu_bg"));
    p.setPen(ui()->getColor("clr_border_strong"));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// --- CMainToolBar -----------------------------------------------------------------------------------

CMainToolBar::CMainToolBar(int height, int toolBarType, QWidget* parent)
    : GK::CWidgetList(Qt::Horizontal, parent), m_toolBarType(toolBarType)
{
    // Qt can carry a type of its user through a queued connection only when it is registered, so
    // this comes before the bar's signals are connected.
    qRegisterMetaType<utils::TTError>("utils::TTError");
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedHeight(height);
    setMargins(0);
    setSpacing(0);
    // Needs m_toolBarType, which the initialiser list has set, because the settings buttons,
    // launcher area and user name depend on isMain().
    createUi();
    setMouseTracking(true);
    connect(CTradeClient::instance(), &CTradeClient::sigRefreshDataFinished, this,
            &CMainToolBar::slotRefreshDataFinished);
    connect(this, &CMainToolBar::sigUpdateTTUserPassword, this, &CMainToolBar::slotUpdateTTUserPassword);
    // A style sheet holds the colour as text and does not follow the theme, so the name's sheet is
    // written again. The label exists in the main window's bar only.
    connect(ui(), &GK::CUiResource::sigThemeChanged, this, [this] {
        if (m_userName)
            m_userName->setStyleSheet(QStringLiteral("color: %1;").arg(GK::colorSheet("clr_text_mian_bar")));
        update();
    });
}

// Gaps are real widgets, since the list's own spacing is 0 and the distances differ. They let
// mouse events through to what lies beneath.
void CMainToolBar::addSpace(int pixels)
{
    auto* space = new QWidget(m_innerList);
    space->setFixedWidth(scaled(pixels));
    space->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_innerList->addFixedWidget(space);
}

GK::CPushButton* CMainToolBar::addButton(int id, const char* image, const QString& tip)
{
    auto* button = new GK::CPushButton(id, image, m_innerList);
    button->setToolTip(tip);
    m_innerList->addFixedWidget(button);
    return button;
}

// Adds the children from left to right, so the order of the calls is the order on screen. The
// users named by withoutQueryTabs get neither tab, and portfolio-revolving users get the first one
// only; m_tradeManageBtn and m_dataQueryBtn then stay null.
void CMainToolBar::createUi()
{
    // The row is laid out for the taller toolbar height, whichever height the bar has at the
    // moment.
    const int T = ui()->getSize("tc_siz_mainwindow_toolbar_height");
    m_innerList = new GK::CWidgetList(Qt::Horizontal, this);
    m_innerList->setMargins(0);
    m_innerList->setSpacing(0);

    // Brand: the broker's image and name, else the product's logo but in the Brae edition.
    const bool broker = !getConfig()->brokerKey().isEmpty();
    if (broker || !getConfig()->isBraeClient()) {
        auto* brand = new GK::CWidgetList(Qt::Horizontal, m_innerList);
        if (broker)
            brand->setContentsMargins(scaled(20), scaled(5), 0, scaled(5));
        else
            brand->setContentsMargins(scaled(10), scaled(5), 0, 0);
        brand->setSpacing(scaled(5));
        brand->setFixedHeight(T);
        // A broker's image fills the row less the margins of 5 above and below: at scale 1 a row
        // of 60 gives an image of 50. The product's logo keeps a height of 34.
        brand->addFixedWidget(new CBrandLogo(broker ? T - scaled(10) : scaled(34), brand));
        if (broker) {
            auto* name = new QLabel(getConfig()->brokerKey(), brand);
            name->setFont(ui()->getFont("fnt_default_normal_fix"));
            // The colour is the theme's: a switch of theme repaints the name with the new one.
            auto paintName = [name] {
                name->setStyleSheet(
                    QStringLiteral("color: %1;").arg(GK::colorSheet("clr_main_toolbar_text_default")));
            };
            paintName();
            // The label is the context of the connection, so Qt drops the connection with the
            // label and the lambda never uses a deleted one.
            connect(ui(), &GK::CUiResource::sigThemeChanged, name, paintName);
            name->setAttribute(Qt::WA_TransparentForMouseEvents);
            brand->addFixedWidget(name);
        }
        brand->adjustSize();
        m_innerList->addFixedWidget(brand);
    }
    addSpace(getConfig()->isBraeClient() ? 45 : 20);

    if (!withoutQueryTabs()) {
        m_tradeManageBtn = new CDataQueryBtn(BUTTON_TRADE_MANAGEMENT, m_innerList);
        m_tradeManageBtn->setText(QStringLiteral("交易管理"));
        m_tradeManageBtn->setToolTip(QStringLiteral("管理常用交易业务"));
        m_tradeManageBtn->setFixedSize(m_tradeManageBtn->sizeHint());
        m_innerList->addFixedWidget(m_tradeManageBtn);
    }
    addSpace(10);
    if (!withoutQueryTabs() && !user()->isPortfolioRevolving()) {
        m_dataQueryBtn = new CDataQueryBtn(BUTTON_DATA_QUERY, m_innerList);
        m_dataQueryBtn->setText(QStringLiteral("数据查询"));
        m_dataQueryBtn->setToolTip(QStringLiteral("切换到数据查询"));
        m_dataQueryBtn->setFixedSize(m_dataQueryBtn->sizeHint());
        m_dataQueryBtn->setCheckedStyled(m_tradeType == ttservice::TRADER_TYPE_RISK_CONTROL);
        m_innerList->addFixedWidget(m_dataQueryBtn);
        addSpace(10);
    }
    auto* separator = new QLabel(m_innerList);
    separator->setPixmap(ui()->getPixmap("img_toolbar_seperator", QSize(scaled(2), scaled(20))));
    m_innerList->addFixedWidget(separator);
    addSpace(10);
    addSpace(10);
    addButton(BUTTON_LAYOUT, "img_mainbar_layout", QStringLiteral("布局"));
    if (isMain()) {
        addSpace(20);
        addButton(BUTTON_SETTINGS_MENU, "img_mainbar_set", QStringLiteral("设置菜单"));
        addSpace(20);
        addButton(BUTTON_SETTINGS, "img_mainbar_detail_set", QStringLiteral("系统设置"));
    }
    addSpace(20);
    m_viewBtn = addButton(BUTTON_VIEW, "img_mainbar_view", QStringLiteral("窗口"));
    addSpace(20);
    // Every edition has the button; the Brae edition has no theme menu behind it.
    addButton(BUTTON_THEME_MENU, "img_mainbar_theme", QStringLiteral("主题"));
    // Takes all the free width and so pushes the launchers and the user name to the right edge.
    m_innerList->addStretchWidget(new QWidget(m_innerList), 1);
    if (isMain()) {
        m_launcherArea = new GK::CWidgetList(Qt::Horizontal, m_innerList);
        m_launcherArea->setSpacing(scaled(8));
        m_innerList->addFixedWidget(m_launcherArea);
        addSpace(24);
        // Rotation users of the sibling product show their other name text.
        m_userName = new QLabel(user()->isLyrRotateUser() ? user()->displayName() : user()->getUserName(),
                                m_innerList);
        m_userName->setFont(ui()->getFont("fnt_default_normal_fix"));
        m_userName->setStyleSheet(QStringLiteral("color: %1;").arg(GK::colorSheet("clr_text_mian_bar")));
        m_userName->setFixedHeight(T);
        m_userName->setAlignment(Qt::AlignCenter);
        m_userName->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_innerList->addFixedWidget(m_userName);
        addSpace(20);
    }
    addStretchWidget(m_innerList, 1);
}

bool CMainToolBar::layoutLocked() const
{
    return GK::CDockWindowManager::instance()->isLocked();
}

bool CMainToolBar::stayOnTop() const
{
    return window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// Brings the bar in line with a trade type without raising an event. It suits a switch the window
// has already made; showDataQuery is the path that asks the window for one.
void CMainToolBar::setTradeType(ttservice::EVroTraderType type)
{
    m_tradeType = type;
    if (m_dataQueryBtn)
        m_dataQueryBtn->setCheckedStyled(type == ttservice::TRADER_TYPE_RISK_CONTROL);
    updateToolBarHeight();
}

void CMainToolBar::updateToolBarHeight()
{
    if (m_innerList)
        m_innerList->updateGeometry();
    setFixedHeight(heightFor(m_tradeType));
}

int CMainToolBar::heightFor(ttservice::EVroTraderType type)
{
    return ui()->getSize(type == ttservice::TRADER_TYPE_RISK_CONTROL ? "tc_siz_mainwindow_toolbar_height"
                                                                     : "tc_siz_mainwindow_title_height");
}

void CMainToolBar::resizeEvent(QResizeEvent* event)
{
    if (m_innerList)
        m_innerList->updateGeometry();
    GK::CWidgetList::resizeEvent(event);
}

void CMainToolBar::raiseEvent(int event, int id, int param)
{
    deliverEvent(event, id, param);
}

// Handles the about event first, then button clicks, and leaves all other types to the base class.
// Each button click is consumed, even one with an id that neither the table nor the switch knows.
bool CMainToolBar::handleEvent(int type, int id, int param, QString text, void* data)
{
    if (type == kAboutEventType) {
        if (id == kAboutEventId) {
            auto* about =
                new CAboutDialog(QApplication::activeWindow() ? QApplication::activeWindow() : window());
            // The dialog must have its final size before it is centred, because the position is
            // computed from its width and height.
            about->adjustSize();
            const QScreen* screen = this->screen();
            if (screen)
                about->move(
                    GK::centerRect(screen->availableGeometry(), about->width(), about->height()).topLeft());
            about->show();
            about->raise();
        }
        return true;
    }
    if (type != GK::ID_EVENT_BUTTON_CLICKED)
        return GK::CWidgetList::handleEvent(type, id, param, text, data);
    for (const ButtonEvent& row : kButtonEvents)
        if (row.button == id) {
            if (row.withClick)
                raiseEvent(row.event, id, param);
            else
                raiseEvent(row.event);
            return true;
        }
    switch (id) {
    case BUTTON_SETTINGS_MENU:
        // The menu is built at the click so that its ticks and lock text match the window now. The
        // choice itself arrives through slotSettingMenuTriggered while exec is running.
        buildSettingMenu()->exec(QCursor::pos());
        break;
    case BUTTON_DATA_QUERY:
        showDataQuery();
        break;
    case BUTTON_TRADE_MANAGEMENT:
        showTradeManagement();
        break;
    case BUTTON_THEME_MENU:
        // The builder returns null in the Brae edition, where the button then does nothing.
        if (GK::CMenu* menu = buildThemeMenu())
            menu->exec(QCursor::pos());
        break;
    default:
        break;
    }
    return true;
}

// Switches the window to the data-query view and remembers the type to come back to. If that view
// is already shown it only makes sure that the tab is checked.
void CMainToolBar::showDataQuery()
{
    // Leaving early protects the stored return type: a second click would otherwise save the
    // data-query type itself, and there would be nothing to return to.
    if (m_tradeType == ttservice::TRADER_TYPE_RISK_CONTROL) {
        if (m_dataQueryBtn)
            m_dataQueryBtn->setCheckedStyled(true);
        return;
    }
    // Must come before m_tradeType is overwritten below. From the stock view this stores
    // TRADER_TYPE_STOCK for the bar's panel group.
    user()->layoutSetting(m_groupId).dataQueryReturnType = m_tradeType;
    raiseEvent(ID_EVENT_SWITCH_TRADE_TYPE, 0, ttservice::TRADER_TYPE_RISK_CONTROL);
    m_tradeType = ttservice::TRADER_TYPE_RISK_CONTROL;
    if (m_dataQueryBtn)
        m_dataQueryBtn->setCheckedStyled(true);
    updateToolBarHeight();
}

// Opens the pop-up below its button, creating it at the first use and keeping it for later ones.
// Users without the tab have no button to place it under, and nothing is shown.
void CMainToolBar::showTradeManagement()
{
    if (!m_popup)
        m_popup = new CCommonBusinessWidget(this);
    if (!m_tradeManageBtn)
        return;
    // Set before show(), because hideEvent unchecks the opener and the tiles' events are sent
    // through it.
    m_popup->setOpener(m_tradeManageBtn);
    m_tradeManageBtn->setCheckedStyled(true);
    QPoint p = m_tradeManageBtn->mapToGlobal(m_tradeManageBtn->rect().bottomLeft()) + QPoint(-11, -12);
    const QScreen* screen = QGuiApplication::screenAt(p);
    // Without a screen at that point the area equals the pop-up's own rectangle, so the test below
    // finds no overflow and the position stays as it is.
    const QRect area = screen ? screen->availableGeometry() : QRect(p, m_popup->size());
    const QRect placed(p, m_popup->size());
    if (placed.bottom() > area.bottom() || placed.right() > area.right())
        p = QPoint(p.x() - m_popup->width() + width(), p.y() - height() - m_popup->height());
    m_popup->move(p);
    m_popup->show();
    m_popup->raise();
    // Each opening hands the user's current trader types to the shadow configuration before the
    // tiles load, so the order of these two calls matters.
    utils::CSingletonT<CUserManager>::instance()->getUserConfigShadow()->setTraderTypeSet(
        user()->getTraderTypeSet(), true);
    m_popup->manageWidget()->load();
}

// Refills one menu object on each call, so callers must not keep its actions from an earlier call.
// In a bar that is not the main window's, the refresh item is the only one that can appear.
GK::CMenu* CMainToolBar::buildSettingMenu()
{
    if (!m_settingMenu)
        m_settingMenu = new GK::CMenu(this);
    m_settingMenu->clear();
    auto add = [this](const QString& text, int code, bool checked) {
        QAction* action = m_settingMenu->addAction(text);
        action->setCheckable(true);
        action->setChecked(checked);
        // The code travels in the action's data, and slotSettingMenuTriggered reads it back. This
        // lets all the items share one slot.
        action->setData(code);
        connect(action, &QAction::triggered, this, &CMainToolBar::slotSettingMenuTriggered);
    };
    if (isMain()) {
        add(QStringLiteral("面板复制"), SETTING_COPY, false);
        add(QStringLiteral("置顶"), SETTING_STAY_ON_TOP, stayOnTop());
        // The lock item shows its state through its text and is never ticked: it offers to unlock
        // when the layout is locked and to lock when it is not.
        add(layoutLocked() ? QStringLiteral("解锁布局") : QStringLiteral("锁定布局"), SETTING_LOCK_LAYOUT,
            false);
        add(QStringLiteral("锁定终端"), SETTING_LOCK_TERMINAL, false);
        add(QStringLiteral("对象查看器"), SETTING_OBJECT_VIEWER, false);
        add(QStringLiteral("线程查看器"), SETTING_THREAD_VIEWER, false);
    }
    const int type = user()->getUserType();
    if (type == USER_TYPE_100 || type == USER_TYPE_101 || type == USER_TYPE_TRADER || type == USER_TYPE_91 ||
        type == USER_TYPE_80 || type == USER_TYPE_301)
        add(QStringLiteral("刷新"), SETTING_REFRESH, false);
    if (isMain() && user()->hasUserAuth(USER_AUTH_QUOTE_GRAPH) && !getConfig()->isBraeClient())
        add(QStringLiteral("数据管理"), SETTING_DATA_CENTER, false);
    return m_settingMenu;
}

void CMainToolBar::slotSettingMenuTriggered()
{
    // sender() is set only while a signal is being delivered, so a direct call of this slot does
    // nothing.
    if (auto* action = qobject_cast<QAction*>(sender()))
        onSettingChosen(action->data().toInt());
}

// Carries out a settings code, whether it comes from the menu or from a direct call. Codes without
// a case are ignored.
void CMainToolBar::onSettingChosen(int code)
{
    switch (code) {
    case SETTING_SHOW_SETTINGS:
        raiseEvent(ID_EVENT_SHOW_SETTINGS);
        break;
    case SETTING_COPY:
        raiseEvent(ID_EVENT_COPY_WINDOW);
        break;
    case SETTING_STAY_ON_TOP:
        // The item reads and asks for the window's own state, as the lock item does: a flag of the bar's
        // own, started inverted, showed the item ticked while the window was not on top, and made its
        // first choice ask for the state the window was already in.
        raiseEvent(ID_EVENT_STAY_ON_TOP, BUTTON_STAY_ON_TOP, stayOnTop() ? 0 : 1);
        break;
    case SETTING_LOCK_LAYOUT:
        // The param is the wanted state, not the present one: an unlocked layout sends 1 and a
        // locked one sends 0.
        raiseEvent(ID_EVENT_LOCK_LAYOUT, BUTTON_LOCK_LAYOUT, layoutLocked() ? 0 : 1);
        break;
    case SETTING_LOCK_TERMINAL:
        raiseEvent(ID_EVENT_LOCK_TERMINAL);
        break;
    case SETTING_OBJECT_VIEWER:
        // The viewers are optional callbacks from setViewers. Calling an empty std::function would
        // throw, hence the test.
        if (m_showObjectViewer)
            m_showObjectViewer();
        break;
    case SETTING_THREAD_VIEWER:
        if (m_showThreadViewer)
            m_showThreadViewer();
        break;
    case SETTING_REFRESH:
        raiseEvent(ID_EVENT_REFRESH_DATA);
        break;
    case SETTING_DATA_CENTER:
        raiseEvent(ID_EVENT_DATA_CENTER);
        break;
    default:
        break;
    }
}

GK::CMenu* CMainToolBar::buildThemeMenu()
{
    if (getConfig()->isBraeClient())
        return nullptr;
    if (!m_themeMenu)
        m_themeMenu = new GK::CMenu(this);
    m_themeMenu->clear();
    for (const SThemeChoice& theme : themeChoices()) {
        auto* item = new GK::CParameterAction(theme.title, theme.id, QString(), m_themeMenu);
        item->setCheckable(true);
        // The tick compares the theme itself, while the event sent on a choice carries the item's
        // id; the two are separate fields of a theme choice.
        item->setChecked(getConfig()->theme() == theme.theme);
        connect(item, &GK::CParameterAction::triggered, this, &CMainToolBar::slotChildMenuTriggered);
        m_themeMenu->addAction(item);
    }
    return m_themeMenu;
}

void CMainToolBar::slotChildMenuTriggered()
{
    if (auto* item = qobject_cast<GK::CParameterAction*>(sender()))
        raiseEvent(ID_EVENT_SET_THEME, item->actionId(), 0);
}

void CMainToolBar::slotRefreshDataFinished()
{
    TLOG_INFO("refreshDataFinish");
}

void CMainToolBar::slotChangePassword(QString oldPassword, QString newPassword)
{
    // The reply comes from the trade client's thread. It reaches the bar on the GUI thread, and
    // only while the bar lives: a reply that arrives after the bar is gone is dropped.
    QPointer<CMainToolBar> bar(this);
    auto callback = [bar, newPassword](const utils::TTError& error,
                                       const boost::shared_ptr<ttservice::IData>& data,
                                       const bson::bo& document) {
        // The bar is tested inside the posted function and not in the callback. Only on the GUI
        // thread, where widgets are deleted, can it not vanish between the test and the signal.
        QMetaObject::invokeMethod(
            qApp,
            [bar, error, data, document, newPassword] {
                if (bar)
                    Q_EMIT bar->sigUpdateTTUserPassword(error, data, document, newPassword);
            },
            Qt::QueuedConnection);
    };
    CTradeClient::changeUserPassword(user()->getUserName().toStdString(), oldPassword.toStdString(),
                                     newPassword.toStdString(), callback, false, 0);
}

void CMainToolBar::slotUpdateTTUserPassword(const utils::TTError& error,
                                            const boost::shared_ptr<ttservice::IData>&, const bson::bo&,
                                            QString newPassword)
{
    QString text;
    if (error.isSuccess()) {
        text = QStringLiteral("修改密码成功");
        // The proxy client takes the new password, in its encrypted form, only after the server
        // has accepted the change. On a failure it keeps the old one.
        getProxyClient()->setPassword(GK::CChangePasswordDialog::encrypt(newPassword));
    } else {
        text = error.getMessage().isEmpty() ? QStringLiteral("修改密码失败")
                                            : QStringLiteral("修改密码失败, ") + error.getMessage();
    }
    const CMsgSetting setting = user()->getMsgSetting(MSG_TYPE_SYSTEM);
    getMsgService()->showMsg(text, MSG_TYPE_SYSTEM, MSG_LEVEL_WARNING, setting.popDialog, setting.sound,
                             QString(), false);
    GK::CMessageBox::information(window(), QStringLiteral("修改密码"), text);
}

// Adds a launcher to the main window's bar, fixed at the scaled height and at the width it asks
// for. In other bars there is no launcher area, and the widget is left untouched with its caller.
void CMainToolBar::addLauncher(QWidget* launcher)
{
    if (!launcher || !m_launcherArea)
        return;
    launcher->setFixedHeight(scaled(kLauncherHeight));
    launcher->setFixedWidth(launcher->sizeHint().width());
    m_launcherArea->addFixedWidget(launcher);
}

void CMainToolBar::setViewers(std::function<void()> showObjectViewer, std::function<void()> showThreadViewer)
{
    m_showObjectViewer = std::move(showObjectViewer);
    m_showThreadViewer = std::move(showThreadViewer);
}

void CMainToolBar::slotResizeWidgetSize(QWidget* launcher)
{
    if (!launcher || !m_innerList)
        return;
    // addLauncher fixed the width, so a launcher whose content changes keeps its old width until
    // it is fixed again from a new hint.
    launcher->setFixedWidth(launcher->sizeHint().width());
    m_launcherArea->updateGeometry();
}

} // namespace TC
