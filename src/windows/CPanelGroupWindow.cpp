// The group window: construction, frame, docking hooks and parameter strings.

#include "windows/CPanelGroupWindow.h"

#include "core/CPanelGroup.h"
#include "core/CUiManager.h"
#include "mainwindow/CMainToolBar.h"
#include "platform/services/Environment.h"
#include "platform/services/TradeClient.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/Log.h"
#include "platform/widgets/UiResource.h"
#include "windows/WindowEvents.h"

#include <QCloseEvent>
#include <QPainter>

namespace TC {

namespace {

enum ESystemButton
{
    BUTTON_NAV_OPEN = 50,
    BUTTON_NAV_CLOSE = 51,
    BUTTON_MINIMIZE = 201,
    BUTTON_MAXIMIZE = 202,
    BUTTON_CLOSE = 203,
};

constexpr int kDockStretch = 5;
constexpr int kOuterStretch = 1;
const QSize kMinimumSize(640, 480);

GK::CUiResource* ui()
{
    return GK::CUiResource::instance();
}

// Trade types a window may show; any other value shows stocks.
ttservice::EVroTraderType shownType(ttservice::EVroTraderType t)
{
    const int value = int(t);
    if ((value & 0x7ff4ffff) != 0 || t == ttservice::TRADER_TYPE_RISK_CONTROL ||
        t == ttservice::TRADER_TYPE_PORTFOLIO_REVOLVING || t == ttservice::TRADER_TYPE_PORTFOLIO)
        return t;
    return ttservice::TRADER_TYPE_STOCK;
}

} // namespace

CPanelGroupWindow::CPanelGroupWindow(int groupId, QWidget* parent, ETOOLBARTYPE toolBarType)
    : GK::CCustomWindow(ui()->getSize("tc_siz_mainwindow_title_height"), parent), GK::IDockWindow(groupId,
                                                                                                  true),
      m_toolBarType(toolBarType)
{
    setWindowTitle(getConfig()->productTitle());
    setWindowIcon(ui()->getIcon("tc_img_btn_navigation_window_icon"));
    createSystemBtns();
    m_group = CPanelGroup::getGroup(groupId);
    new GK::CBaseWidget(QStringLiteral("fixed_widget"), this);
    m_dockPanel = new GK::CDockPanel(groupId, nullptr, this);
    m_dockPanel->installEventFilter(this);
    createWidgets();
    GK::IDockWindow::setPanelGroupID(groupId);
    m_toolBar->setPanelGroupID(groupId);
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(kMinimumSize);
    announce();
}

CPanelGroupWindow::~CPanelGroupWindow()
{
    // The tree belongs to the group: it survives the window.
    if (m_dockPanel)
        m_dockPanel->clear();
    withdraw();
}

void CPanelGroupWindow::createSystemBtns()
{
    m_minButton = new GK::CPushButton(BUTTON_MINIMIZE, "img_mainbar_btn_min", this);
    m_maxButton = new GK::CPushButton(BUTTON_MAXIMIZE,
                                      maximized() ? "img_mainbar_btn_restore" : "img_mianbar_btn_max", this);
    m_closeButton = new GK::CPushButton(BUTTON_CLOSE, "img_tab_btn_close_unchecked", this);
    m_minButton->setToolTip(QStringLiteral("最小化"));
    m_maxButton->setToolTip(QStringLiteral("最大化"));
    m_closeButton->setToolTip(QStringLiteral("关闭"));
    for (GK::CPushButton* button : {m_minButton, m_maxButton, m_closeButton})
        button->setAutoRaise(true);
}

void CPanelGroupWindow::createWidgets()
{
    m_toolBar = new CMainToolBar(titleHeight(), m_toolBarType, this);
    m_outerList = new GK::CWidgetList(Qt::Horizontal, this);
    m_outerList->setSpacing(0);
    m_outerList->setMargins(0);
    m_dragList = new GK::CDragWidgetList(Qt::Horizontal, m_outerList);
    m_dragList->setSplitterColor(ui()->getColor("clr_graph_background"));
    m_dockPanel->show();
    m_dockPanel->setParent(m_dragList);
    m_dragList->addStretchWidget(m_dockPanel, kDockStretch);
    m_outerList->addStretchWidget(m_dragList, kOuterStretch);
}

int CPanelGroupWindow::groupID() const
{
    return m_group ? m_group->groupID() : -1;
}

ttservice::EVroTraderType CPanelGroupWindow::tradeType() const
{
    return m_group ? m_group->tradeType() : ttservice::TRADER_TYPE_STOCK;
}

int CPanelGroupWindow::getPanelGropId() const
{
    return m_toolBar ? m_toolBar->panelGroupID() : 0;
}

void CPanelGroupWindow::setPanelGroupID(int id)
{
    GK::IDockWindow::setPanelGroupID(id);
    if (m_toolBar)
        m_toolBar->setPanelGroupID(id);
}

void CPanelGroupWindow::setRootElement(GK::IDockElement* root)
{
    if (!m_dockPanel)
        return;
    m_dockPanel->setRootElement(root);
    m_dockPanel->setPanelGroupID(panelGroupID());
}

void CPanelGroupWindow::setQuoteRootElement(GK::IDockElement*)
{
    // The quote graph area joins the window with the model terminal's work.
}

GK::CDockPanel* CPanelGroupWindow::quoteDockPanel() const
{
    return nullptr;
}

void CPanelGroupWindow::setFirstWidgetActive()
{
    if (!m_dockPanel)
        return;
    const QList<GK::IDockableWidget*> panels = m_dockPanel->getDockableWidgets();
    if (panels.isEmpty() || !panels.front())
        return;
    GK::IDockableWidget* chosen = panels.front();
    chosen->raise();
    chosen->setActive(true, false);
}

QString CPanelGroupWindow::frameParam() const
{
    return QString();
}

void CPanelGroupWindow::setFrameParam(const QString&) {}

QString CPanelGroupWindow::navTreeParam() const
{
    CUserConfig* user = getUserConfig();
    user->setSetting("navButtonChecked", false);
    user->setSetting("navWidgetLocked", false);
    return QStringLiteral("*");
}

void CPanelGroupWindow::setNavTreeParam(const QString&)
{
    if (!m_group || !m_dockPanel)
        return;
    m_dockPanel->show();
    if (m_dragList)
        m_dragList->updateLength();
}

void CPanelGroupWindow::showInScreen(int screen)
{
    GK::CCustomWindow::showInScreen(screen);
    m_maxButton->setImage("img_mainbar_btn_restore");
}

void CPanelGroupWindow::showInRect(const QRect& rect)
{
    GK::CCustomWindow::showInRect(rect);
    m_maxButton->setImage("img_mianbar_btn_max");
}

void CPanelGroupWindow::resetLayout(QSize s)
{
    const int m = borderMargin();
    const int toolBarHeight = ui()->getSize("tc_siz_mainwindow_toolbar_height");
    int y = m;
    if (m_closeButton)
        y = (toolBarHeight - m_closeButton->height()) / 2 - m;
    int x = s.width() - m - 20;
    int used = 20;
    if (m_closeButton) {
        m_closeButton->move(x - m_closeButton->width(), y);
        x -= m_closeButton->width() + 20;
        used = m_closeButton->width() + 40;
    }
    if (m_maxButton) {
        m_maxButton->move(x - m_maxButton->width(), y);
        x -= m_maxButton->width() + 20;
        used += m_maxButton->width() + 20;
    }
    if (m_minButton) {
        m_minButton->move(x - m_minButton->width(), y);
        used += m_minButton->width() + 20;
    }
    int barHeight = 0;
    if (m_toolBar) {
        m_toolBar->setGeometry(m, m, s.width() - (2 * m + 2) - used, m_toolBar->height());
        m_toolBar->raise();
        barHeight = m_toolBar->height();
    }
    if (m_outerList)
        m_outerList->setGeometry(m + 1, m + barHeight - 1, s.width() - 2 * m - 2,
                                 s.height() - 2 * m - m_contentBottomGap - barHeight);
    for (GK::CPushButton* button : {m_maxButton, m_minButton, m_closeButton})
        if (button)
            button->raise();
}

void CPanelGroupWindow::paintEvent(QPaintEvent* event)
{
    GK::CCustomWindow::paintEvent(event);
    QPainter painter(this);
    const int arrow = ui()->getSize("siz_arrow_button_width");
    const int toolBarHeight = ui()->getSize("tc_siz_mainwindow_toolbar_height");
    painter.fillRect(QRect(0, 0, arrow + 1, toolBarHeight + 50),
                     ui()->getColor("clr_tc_main_window_icon_bg"));
    painter.setPen(ui()->getColor("clr_tc_main_window_bottom_border"));
    painter.drawLine(arrow + 1, toolBarHeight - 2, width() - 1, toolBarHeight - 2);
    painter.setPen(ui()->getColor("clr_mainwindow_frame_border"));
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

void CPanelGroupWindow::closeEvent(QCloseEvent* event)
{
    if (m_deleteGroupOnClose) {
        const int id = panelGroupID();
        // The group's own windows go with it; this one is already closing.
        if (m_group) {
            m_group->delWindow(this);
            delete m_group;
            m_group = nullptr;
        }
        getUserConfig()->layoutSettings().remove(id);
    }
    event->accept();
}

bool CPanelGroupWindow::isMoveArea(const QPoint& pos) const
{
    return pos.y() < titleHeight() && !childAt(pos);
}

// --- Trade types and panels -----------------------------------------------------------

void CPanelGroupWindow::uiSetTradeType(ttservice::EVroTraderType type)
{
    type = shownType(type);
    if (m_toolBar)
        m_toolBar->setTradeType(type);
}

void CPanelGroupWindow::setTradeType(ttservice::EVroTraderType type)
{
    if (m_group)
        m_group->setTradeType(type);
}

void CPanelGroupWindow::switchTradeType()
{
    // Moves along the tab row, which joins the window with the navigation work.
}

void CPanelGroupWindow::viewPanel(QString key)
{
    if (m_group)
        m_group->activateWidget(key, true, false);
}

void CPanelGroupWindow::viewOrder()
{
    viewPanel("odr");
}
void CPanelGroupWindow::viewMessage()
{
    viewPanel("msg");
}
void CPanelGroupWindow::viewMessage(boost::shared_ptr<ttservice::CMessage>)
{
    viewPanel("msg");
}

void CPanelGroupWindow::reloadOrders()
{
    for (const auto& [id, group] : std::map<int, CPanelGroup*>(CPanelGroup::allGroups())) {
        if (!group)
            continue;
        if (ITradeDockableWidget* orders = group->getWidget("odr", group->tradeType())) {
            orders->ignoreCurAccouunts();
            orders->refreshAccounts();
        }
    }
}

bool CPanelGroupWindow::sendTempHandleEvent(int type, int id, int param, QString text, void* data)
{
    return handleEvent(type, id, param, std::move(text), data);
}

bool CPanelGroupWindow::handleEvent(int type, int id, int param, QString text, void* data)
{
    switch (type) {
    case GK::EVENT_BUTTON_CLICKED:
        if (id == BUTTON_MINIMIZE) {
            showMinimized();
            return true;
        }
        if (id == BUTTON_MAXIMIZE) {
            toggleMaximized();
            m_maxButton->setImage(isMaximized() ? "img_mainbar_btn_restore" : "img_mianbar_btn_max");
            return true;
        }
        if (id == BUTTON_CLOSE) {
            close();
            return true;
        }
        break;
    case GK::EVENT_LAYOUT_LOCK:
        if (m_toolBar)
            m_toolBar->setLayoutLocked(param != 0);
        getUserConfig()->setDragEnabled(param == 0);
        CUiManager::instance()->setDragEnabled(param == 0);
        return true;
    case GK::EVENT_TRADE_TAB_CLICKED:
    case ID_EVENT_NAV_NODE_CLICKED:
        if (m_group && m_group->tradeType() != param)
            setTradeType(ttservice::EVroTraderType(param));
        return true;
    case ID_EVENT_ACTIVATE_PANEL:
        if (m_group)
            m_group->activateWidget(text, true, false);
        return true;
    case ID_EVENT_SETTINGS_CHANGED:
        if (id & SETTINGS_CHANGED_ORDERS)
            reloadOrders();
        return true;
    default:
        break;
    }
    return GK::CCustomWindow::handleEvent(type, id, param, text, data);
}

} // namespace TC
