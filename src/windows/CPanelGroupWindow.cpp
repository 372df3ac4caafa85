// The group window: construction, frame, docking hooks and parameter strings.

#include "windows/CPanelGroupWindow.h"

#include "core/CPanelGroup.h"
#include "core/CUiManager.h"
#include "platform/data/SharedConstants.h"
#include "platform/panels/KeyedPanels.h"
#include "platform/panels/QuoteGraphPanel.h"
#include "platform/services/AssistCenter.h"
#include "platform/services/Environment.h"
#include "platform/services/TradeClient.h"
#include "platform/services/TradeStatistics.h"
#include "platform/services/UserConfig.h"
#include "platform/services/UserSettings.h"
#include "platform/utils/Check.h"
#include "platform/utils/Log.h"
#include "platform/widgets/NavWidgets.h"
#include "platform/widgets/SplitButtonContainer.h"
#include "platform/widgets/UiResource.h"
#include "windows/CMainToolBar.h"
#include "windows/CNavigationTreeWidget.h"
#include "windows/CPanelGroupNavWidget.h"
#include "windows/CTradeTypeTabWidget.h"
#include "windows/WindowEvents.h"

#include <QCloseEvent>
#include <QCursor>
#include <QPainter>
#include <QTimer>
#include <QWindow>

namespace TC {

namespace {

constexpr int kDockStretch = 5;
constexpr int kOuterStretch = 1;
constexpr int kNavWidth = 160;
constexpr int kNavigationTreeWidth = 200;
constexpr int kQuoteGroupId = 1000;
// The split container: style, handle width and fold button of the framework.
constexpr int kSplitStyle = 2;
constexpr int kSplitHandle = 3;
constexpr int kSplitButton = 1;
constexpr int kQuoteHeight = 500;
constexpr int kQuoteHeightRevolving = 330;
const QSize kMinimumSize(640, 480);

GK::CUiResource* ui()
{
    return GK::CUiResource::instance();
}

// Whether the trade client reports a transfer waiting to be signed: the tab of transfer input carries a mark.
bool transferSigned()
{
    return CTradeStatistics::getTransferSigned();
}

bool withoutNavigation(ttservice::EVroTraderType t)
{
    return t == ttservice::TRADER_TYPE_RISK_CONTROL || t == ttservice::TRADER_TYPE_PORTFOLIO;
}

} // namespace

CPanelGroupWindow::CPanelGroupWindow(int groupId, QWidget* parent, ETOOLBARTYPE toolBarType)
    : GK::CCustomWindow(ui()->getSize("tc_siz_mainwindow_title_height"), QStringLiteral("tc_img_main_window"),
                        QStringLiteral("tc_img_main_window_max"), parent),
      GK::IDockWindow(groupId, true), m_toolBarType(toolBarType)
{
    setWindowTitle(getConfig()->productTitle());
    setWindowIcon(ui()->getIcon("VroTradeClient.png"));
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
    // Placed by hand in resetLayout: they need their own size, not a child's default.
    for (GK::CPushButton* button : {m_minButton, m_maxButton, m_closeButton}) {
        button->setAutoRaise(true);
        button->setFixedSize(button->sizeHint());
    }
}

CTradeTypeTabWidget* CPanelGroupWindow::createTabRow()
{
    auto* row = new CTradeTypeTabWidget(0, m_outerList);
    row->signTradeType(ttservice::TRADER_TYPE_TRANSFER_INPUT, transferSigned());
    return row;
}

void CPanelGroupWindow::createWidgets()
{
    m_toolBar = new CMainToolBar(titleHeight(), m_toolBarType, this);
    m_outerList = new GK::CWidgetList(Qt::Horizontal, this);
    m_outerList->setSpacing(0);
    m_outerList->setMargins(0);
    if (!getUserConfig()->isPortfolioRevolving()) {
        m_tabRow = createTabRow();
        m_outerList->addFixedWidget(m_tabRow);
    }
    m_dragList = new GK::CDragWidgetList(Qt::Horizontal, m_outerList);
    m_navWidget = new CPanelGroupNavWidget(this, m_dragList);
    m_navWidget->setBaseWidth(qRound(kNavWidth * ui()->scale()));
    m_navWidget->resize(m_navWidget->shownWidth(), m_navWidget->height());
    m_navWidget->hide();
    m_dragList->addFixedWidget(m_navWidget);
    m_dragList->installEventFilter(this);
    m_dragList->setSplitterColorKey("clr_graph_background");
    m_dockPanel->show();
    m_dockPanel->setParent(m_dragList);
    m_dragList->addStretchWidget(m_dockPanel, kDockStretch);
    m_navOpenArrow = new GK::CPushButton(BUTTON_NAV_OPEN, "tc_img_btn_dock_window_left", m_outerList);
    m_navCloseArrow = new GK::CPushButton(BUTTON_NAV_CLOSE, "tc_img_btn_dock_window_right", m_outerList);
    // The keys name where the arrows stand, at the left edge and at the navigation's right edge;
    // their images point the way the navigation goes.
    m_navOpenArrow->setToolTip(QStringLiteral("展开功能导航"));
    m_navCloseArrow->setToolTip(QStringLiteral("收起功能导航"));
    m_navOpenArrow->show();
    m_navCloseArrow->hide();
    styleArrows();
    connect(ui(), &GK::CUiResource::sigThemeChanged, this, &CPanelGroupWindow::styleArrows);
    m_outerList->addStretchWidget(m_dragList, kOuterStretch);
    if (getUserConfig()->hasUserAuth(USER_AUTH_QUOTE_GRAPH))
        createQuoteArea();
}

void CPanelGroupWindow::createQuoteArea()
{
    m_quoteGraphPanel = new CQuoteGraphMainPanel(kQuoteGroupId, panelGroupID(), this);
    addCustomDockPanel(m_quoteGraphPanel->dockPanel());
    m_quoteGraphPanel->setParentGroupID(panelGroupID());
    // The model terminal is reached from the quote graph's formula signals.
    CUiManager* manager = CUiManager::instance();
    connect(m_quoteGraphPanel, &CQuoteGraphMainPanel::sigFormulaData, manager, &CUiManager::slotFormulaData);
    connect(m_quoteGraphPanel, &CQuoteGraphMainPanel::sigFormulaAllData, manager,
            &CUiManager::slotFormulaAllData);
    connect(m_quoteGraphPanel, &CQuoteGraphMainPanel::sigInitPositionView, manager,
            &CUiManager::slotInitPositionView);
    m_quoteDragList = new GK::CDragWidgetList(Qt::Horizontal, this);
    m_navigationTree = new CNavigationTreeWidget(0, m_quoteDragList);
    m_navigationTree->resize(qRound(kNavigationTreeWidth * ui()->scale()), m_navigationTree->height());
    m_quoteDragList->addFixedWidget(m_navigationTree);
    m_quoteDragList->setSplitterColorKey("clr_graph_background");
    m_quoteGraphPanel->show();
    m_quoteGraphPanel->setParent(m_quoteDragList);
    m_quoteDragList->addStretchWidget(m_quoteGraphPanel, kDockStretch);
    m_splitContainer = new CSplitButtonContainer(Qt::Vertical, kSplitStyle, kSplitHandle, kSplitButton, this);
    m_splitContainer->setSplitterInfo(0, QString());
    m_splitContainer->setChildren(m_quoteDragList, m_outerList, true,
                                  getUserConfig()->isPortfolioRevolving() ? kQuoteHeightRevolving
                                                                          : kQuoteHeight);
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
    if (!SOFT_CHECK(m_dockPanel))
        return;
    m_dockPanel->setRootElement(root);
    m_dockPanel->setPanelGroupID(panelGroupID());
}

void CPanelGroupWindow::setQuoteRootElement(GK::IDockElement* root)
{
    if (root)
        for (GK::IDockableWidget* panel : root->getDockableWidgets())
            if (panel)
                panel->setParentGroupID(panelGroupID());
    if (!m_quoteGraphPanel)
        return;
    if (root)
        m_quoteGraphPanel->dockPanel()->setRootElement(root);
    else
        m_quoteGraphPanel->createDefault();
    // A model or sector named above graphs that are gone would not be what the area shows.
    m_quoteGraphPanel->captionFromGraphs();
}

GK::CDockPanel* CPanelGroupWindow::quoteDockPanel() const
{
    if (!getUserConfig()->hasUserAuth(USER_AUTH_QUOTE_GRAPH) || !m_quoteGraphPanel)
        return nullptr;
    return m_quoteGraphPanel->dockPanel();
}

void CPanelGroupWindow::setFirstWidgetActive()
{
    if (!SOFT_CHECK(m_dockPanel))
        return;
    const QList<GK::IDockableWidget*> panels = m_dockPanel->getDockableWidgets();
    GK::IDockableWidget* chosen = panels.isEmpty() ? nullptr : panels.front();
    // A portfolio view stands for the panels it holds: the first of them takes the focus.
    if (auto* portfolio = dynamic_cast<CPortfolioMainPanel*>(chosen)) {
        const QList<GK::IDockableWidget*> own = portfolio->getDockableWidgets();
        if (GK::IDockableWidget* first = own.isEmpty() ? nullptr : own.front())
            chosen = first;
    }
    if (!chosen)
        return;
    chosen->raise();
    chosen->setActive(true, false);
}

QString CPanelGroupWindow::frameParam() const
{
    return m_splitContainer ? m_splitContainer->param() : QString();
}

void CPanelGroupWindow::setFrameParam(const QString& param)
{
    if (m_splitContainer)
        m_splitContainer->setParam(param);
}

QString CPanelGroupWindow::navTreeParam() const
{
    userSettings().navButtonChecked.setValue(m_tabRow ? m_tabRow->isNavButtonOpen() : false);
    userSettings().navWidgetLocked.setValue(m_navWidget ? m_navWidget->isLocked() : false);
    // The data trees' part is always empty.
    return (m_navWidget ? m_navWidget->param() : QString()) + QStringLiteral("*");
}

void CPanelGroupWindow::setNavTreeParam(const QString& param)
{
    if (!m_group)
        return;
    const ttservice::EVroTraderType type = m_group->tradeType();
    if (withoutNavigation(type)) {
        if (m_tabRow) {
            for (GK::CPushButton* arrow : {m_navOpenArrow, m_navCloseArrow})
                if (arrow && m_navOpenArrow && m_navCloseArrow) {
                    arrow->setEnabled(false);
                    arrow->hide();
                }
            m_tabRow->setNavBtnEnable(false);
        }
        if (m_dragList && m_dockPanel) {
            m_dragList->clear();
            m_dragList->addStretchWidget(m_dockPanel, kDockStretch);
            m_dockPanel->show();
            m_dockPanel->setLeftGap(0);
            updateDragLength();
            m_dragList->setDragEnabled(false);
        }
        return;
    }
    const QStringList parts = param.split(QLatin1Char('*'));
    if (!parts.isEmpty() && m_navWidget)
        m_navWidget->setParam(parts.first());
    const bool navChecked = userSettings().navButtonChecked.value();
    setNavBtnEnable(true);
    if (m_tabRow)
        m_tabRow->setNavBtnState(navChecked);
    // The dock area shows before the navigation is placed: alone in the list, the navigation would take
    // all of its length, and keep it.
    if (m_dockPanel)
        m_dockPanel->show();
    if (m_navWidget && m_dragList) {
        // Restored as locked whatever was stored: kept as callers expect it.
        m_navWidget->setLockBtnChecked(true);
        if (m_dragList->widgetAt(0) == m_navWidget)
            keepNavigationDocked();
        else
            updateSecondaryMenuDisplayMode(true);
        if (navChecked)
            showSecondaryMenu(type);
    }
    placeArrows();
    if (m_navOpenArrow && m_navCloseArrow && m_navWidget) {
        const bool open = m_navWidget->isVisible() || (navChecked && !m_navWidget->isHidden());
        m_navCloseArrow->setVisible(open);
        m_navOpenArrow->setVisible(!open);
    }
    if (m_dragList)
        updateDragLength();
}

// Arrow 50 at the left border of the dock area, arrow 51 at the navigation's right edge, both centred.
// The drag list keeps each fixed widget at the length it has now. Until the window is shown its splitter has
// no size of its own, and what it gave the navigation is no length to keep.
void CPanelGroupWindow::updateDragLength()
{
    if (!m_dragList)
        return;
    if (!isVisible() && m_navWidget && m_dragList->splitter()->indexOf(m_navWidget) >= 0)
        m_navWidget->resize(m_navWidget->shownWidth(), m_navWidget->height());
    m_dragList->updateLength();
}

// Out of the list, the navigation is sized by hand: it covers the trading area from top to bottom.
void CPanelGroupWindow::fitFloatingNavigation()
{
    if (!m_splitContainer || !m_navWidget || !m_dragList || m_dragList->splitter()->indexOf(m_navWidget) >= 0)
        return;
    m_navWidget->resize(m_navWidget->width(), m_dragList->height());
}

bool CPanelGroupWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_dragList && event->type() == QEvent::Resize)
        fitFloatingNavigation();
    return GK::CCustomWindow::eventFilter(watched, event);
}

// The arrows lie over the panels' own labels and borders: a tab of their own keeps them in
// sight on every theme.
void CPanelGroupWindow::styleArrows()
{
    const QString sheet =
        QStringLiteral("QToolButton { background: %1; border: 1px solid %2; border-radius: 3px; }"
                       "QToolButton:hover { background: %3; }")
            .arg(ui()->getColor("clr_button_bg").name(), ui()->getColor("clr_border_strong").name(),
                 ui()->getColor("clr_button_hover_bg").name());
    for (GK::CPushButton* arrow : {m_navOpenArrow, m_navCloseArrow})
        if (arrow) {
            arrow->setAutoRaise(false);
            arrow->setStyleSheet(sheet);
        }
}

void CPanelGroupWindow::placeArrows()
{
    if (!m_navOpenArrow || !m_navCloseArrow || !m_navWidget || !m_dragList)
        return;
    const int m = borderMargin();
    const int arrow = ui()->getSize("siz_arrow_button_width");
    const QSize size(arrow, qRound(arrow * 2.5));
    // Measured from the drag list: above it a quote area may take part of the window, and the
    // navigation's own height is the whole content's.
    const int left = m_dragList->x();
    const int top = m_dragList->y() + (m_dragList->height() - size.height()) / 2;
    m_navOpenArrow->setGeometry(left + m, top, size.width(), size.height());
    m_navCloseArrow->setGeometry(left + m + arrow + m_navWidget->width() - size.width(), top, size.width(),
                                 size.height());
    m_navOpenArrow->raise();
    m_navCloseArrow->raise();
    // The arrows stand over the dock area's left edge: a strip of their own keeps the panels'
    // labels clear of them, in both states of the navigation.
    if (m_dockPanel)
        m_dockPanel->setLeftGap(m_navOpenArrow->isEnabled() ? m + arrow + 2 : 0);
}

void CPanelGroupWindow::showSecondaryMenu(int tradeType)
{
    if (!m_navWidget)
        return;
    m_navWidget->show();
    m_navWidget->raise();
    m_navWidget->setTradeType(ttservice::EVroTraderType(tradeType));
    // The list keeps the length it last saw; a hidden widget's is not to be trusted.
    m_navWidget->resize(m_navWidget->shownWidth(), m_navWidget->height());
    if (m_dragList) {
        updateDragLength();
        m_dragList->setDragEnabled(true);
    }
    setNavBtnState(true);
    placeArrows();
}

void CPanelGroupWindow::hideSecondaryMenu()
{
    if (!m_navWidget)
        return;
    m_navWidget->saveTreeToMap();
    m_navWidget->hide();
    if (m_dragList)
        updateDragLength();
    setNavBtnState(false);
}

void CPanelGroupWindow::updateSecondaryMenuDisplayMode(bool locked)
{
    if (!m_dragList || !m_navWidget)
        return;
    if (locked && m_dragList->widgetAt(0) == m_dockPanel) {
        m_navWidget->resize(m_navWidget->shownWidth(), m_navWidget->height());
        m_dragList->insertFixedWidget(0, m_navWidget);
        updateDragLength();
        m_dragList->setDragEnabled(true);
    } else if (!locked && m_dragList->widgetAt(0) == m_navWidget) {
        // Unlocked, the navigation floats over the dock area.
        m_dragList->removeWidget(m_navWidget);
        fitFloatingNavigation();
        m_navWidget->raise();
        updateDragLength();
        m_dragList->setDragEnabled(false);
    }
}

// Docked already, the navigation stays where it is, at the length it is shown with: taken out of
// the list and put back, its tree (which has a style sheet of its own) would be polished again at
// every layout load, that is at every trade-type switch.
void CPanelGroupWindow::keepNavigationDocked()
{
    m_navWidget->resize(m_navWidget->shownWidth(), m_navWidget->height());
    updateDragLength();
    m_dragList->setDragEnabled(true);
}

bool CPanelGroupWindow::isSecondaryMenuLocked() const
{
    return m_navWidget && m_navWidget->isLocked();
}

bool CPanelGroupWindow::isTradeTypeNavWidgetOpen() const
{
    return m_tabRow && m_tabRow->isNavButtonOpen();
}

void CPanelGroupWindow::setNavBtnState(bool checked)
{
    if (m_tabRow)
        m_tabRow->setNavBtnState(checked);
}

bool CPanelGroupWindow::mouseInNavWidget() const
{
    if (m_tabRow && m_tabRow->buttonListContainsCursor())
        return true;
    if (!m_navWidget || !m_navWidget->isVisible() || !m_dragList)
        return false;
    return m_navWidget->geometry().contains(m_dragList->mapFromGlobal(QCursor::pos()));
}

void CPanelGroupWindow::setNavBtnEnable(bool on)
{
    if (!m_tabRow)
        return;
    if (m_navOpenArrow && m_navCloseArrow) {
        m_navOpenArrow->setEnabled(on);
        m_navCloseArrow->setEnabled(on);
        m_navOpenArrow->setVisible(on);
        if (!on)
            m_navCloseArrow->hide();
    }
    m_tabRow->setNavBtnEnable(on);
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
    const QRect content(m + 1, m + barHeight - 1, s.width() - 2 * m - 2,
                        s.height() - 2 * m - m_contentBottomGap - barHeight);
    if (m_splitContainer)
        m_splitContainer->setGeometry(content);
    else if (m_outerList)
        m_outerList->setGeometry(content);
    if (m_navWidget) {
        // The navigation runs the height of the trading area. Below a quote area that is less than the
        // content's height, and a fixed content height would push the division up over the quote area.
        if (m_splitContainer) {
            m_navWidget->setMinimumHeight(0);
            m_navWidget->setMaximumHeight(QWIDGETSIZE_MAX);
            fitFloatingNavigation();
        } else {
            m_navWidget->setFixedHeight(qMax(0, s.height() - 2 * m - m_contentBottomGap - barHeight));
        }
        CUserConfig* user = getUserConfig();
        if (user->isRiskTypedUser() || user->hasTraderApproveOnly()) {
            m_navWidget->setFixedWidth(0);
            if (m_dragList)
                m_dragList->setDragEnabled(false);
        }
    }
    placeArrows();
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

// A floating window stands above the window that owns it, but the window manager learns that owner
// only when the float itself is shown. A window shown for the first time after its floats (the main
// window of a navigation-style user) would come up over them: they take it as their owner for their
// next showing, and once the caller has raised this window they are raised above it again.
void CPanelGroupWindow::showEvent(QShowEvent* event)
{
    GK::CCustomWindow::showEvent(event);
    ownFloatingWindows();
    QTimer::singleShot(0, this, &CPanelGroupWindow::ownFloatingWindows);
}

void CPanelGroupWindow::ownFloatingWindows()
{
    QWindow* own = windowHandle();
    if (!m_group || !own)
        return;
    for (GK::IDockWindow* dock : m_group->windows()) {
        QWidget* floating = dock ? dock->asWidget() : nullptr;
        if (!floating || dynamic_cast<CPanelGroupWindow*>(floating) || !floating->isVisible() ||
            !floating->windowHandle())
            continue;
        floating->windowHandle()->setTransientParent(own);
        floating->raise();
    }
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

void CPanelGroupWindow::reloadOrders()
{
    CAssistCenter::instance()->reloadOrders();
    for (const auto& [id, group] : std::map<int, CPanelGroup*>(CPanelGroup::allGroups())) {
        if (!group)
            continue;
        if (ITradeDockableWidget* orders = group->getWidget(PANEL_KEY_ODR, group->tradeType())) {
            orders->ignoreCurAccouunts();
            orders->refreshAccounts();
        }
    }
}

} // namespace TC
