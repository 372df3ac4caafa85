#include "windows/CPositionPanelGroupWindow.h"

#include "core/CPositionPanelGroup.h"
#include "core/CUiManager.h"
#include "platform/panels/TechnicalNodeTree.h"
#include "platform/services/IndexConfig.h"
#include "platform/widgets/ExpandWidget.h"
#include "platform/widgets/UiResource.h"
#include "windows/WindowEvents.h"

#include <QCloseEvent>
#include <QLabel>

namespace TC {

namespace {

const char* const kTitle = "岚拓极速交易终端";

CUiManager* uiManager()
{
    return utils::CSingletonT<CUiManager>::instance();
}

} // namespace

CPositionPanelGroupWindow::CPositionPanelGroupWindow(int groupId, GK::IDockElement* root)
    : GK::CCustomWindow(kTitleBarHeight, QStringLiteral("img_dock_window"),
                        QStringLiteral("img_dock_window_max"), nullptr, Qt::WindowFlags()),
      GK::IDockWindow(groupId, true)
{
    setWindowIcon(GK::CUiResource::instance()->getIcon("VroIndexClient.png"));
    m_dockPanel = new GK::CDockPanel(groupId, root, this);
    setWindowFlags(windowFlags() | Qt::Dialog);
    GK::IDockWindow::setPanelGroupID(groupId);
    buildTitleBar();
    setMinimumSize(800, 600);
    setTitle(QString::fromUtf8(kTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    announce();
}

CPositionPanelGroupWindow::~CPositionPanelGroupWindow()
{
    withdraw();
    // The tree's panels belong to the group; the tree goes once its panels are out.
    if (GK::IDockElement* root = m_dockPanel->rootElement()) {
        m_dockPanel->setRootElement(nullptr);
        root->deleteLater();
    }
    m_dockPanel->deleteLater();
}

QWidget* CPositionPanelGroupWindow::newSpacer()
{
    auto* spacer = new GK::CBaseWidget(QStringLiteral("fixed_widget"), this);
    spacer->setFixedWidth(kSpacerWidth);
    return spacer;
}

void CPositionPanelGroupWindow::buildTitleBar()
{
    m_dragList = new GK::CDragWidgetList(Qt::Horizontal, this);
    m_navPanel = new GK::CExpandWidget(QStringLiteral("功能导航"), m_dragList);
    auto* tree = new CTechnicalNodeTree(0, 0, m_navPanel);
    tree->setFixedWidth(kNavWidth);
    m_navPanel->setCentreWidget(tree);
    m_navPanel->resize(kNavWidth, m_navPanel->height());
    m_navPanel->setStatus(GK::CExpandWidget::STATUS_FLOATING);
    m_dragList->insertFixedWidget(0, newSpacer());
    m_navPanel->raise();
    m_dragList->addStretchWidget(m_dockPanel, 1);
    m_dragList->setDragEnabled(false);

    m_minButton = new GK::CPushButton(BUTTON_MINIMIZE, "img_sys_btn_min", this);
    m_maxButton =
        new GK::CPushButton(BUTTON_MAXIMIZE, isMaximized() ? "img_sys_btn_restore" : "img_sys_btn_max", this);
    m_exitButton = new GK::CPushButton(BUTTON_CLOSE, "img_sys_btn_exit", this);
    for (GK::CPushButton* button : {m_minButton, m_maxButton, m_exitButton})
        button->setAutoRaise(true);
    m_minButton->setToolTip(QStringLiteral("最小化"));
    m_maxButton->setToolTip(QStringLiteral("最大化"));
    m_exitButton->setToolTip(QStringLiteral("关闭"));

    m_titleLabel = new QLabel(QString::fromUtf8(kTitle), this);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setFont(GK::CUiResource::instance()->getFont("fnt_dialog_title"));
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    if (m_pinned) {
        m_pinButton = new GK::CPushButton(BUTTON_PIN, "img_dock_window_top", this);
        m_pinButton->setFixedHeight(22);
        m_pinButton->setToolTip(QStringLiteral("取消置顶"));
        m_pinButton->setAutoRaise(true);
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    }
}

void CPositionPanelGroupWindow::resetLayout(QSize size)
{
    const int m = borderMargin();
    const int w = size.width();
    const int h = size.height();
    m_dragList->setGeometry(m, m + kTitleBarHeight, w - 2 * m, h - 2 * m - kTitleBarHeight);
    m_navPanel->setFixedHeight(m_dragList->height());
    // The system buttons stand at the top edge, each overlapping the next by a pixel.
    int x = w - m - 15;
    for (GK::CPushButton* button : {m_exitButton, m_maxButton, m_minButton}) {
        const QSize hint = button->sizeHint();
        button->setGeometry(x - hint.width(), m, hint.width(), hint.height());
        x += 1 - hint.width();
    }
    // The title runs up to the buttons; the pin, raised above it, covers the title's end.
    m_titleLabel->setGeometry(m + 5, m, qMax(0, x), kTitleBarHeight);
    if (m_pinButton) {
        const QSize hint(m_pinButton->sizeHint().width(), m_pinButton->height());
        m_pinButton->setGeometry(x - hint.width(), m + (kTitleBarHeight - hint.height()) / 2, hint.width(),
                                 hint.height());
        m_pinButton->raise();
    }
}

QString CPositionPanelGroupWindow::navParam() const
{
    return QStringLiteral("%1*%2").arg(m_navPanel->status()).arg(m_navPanel->width());
}

void CPositionPanelGroupWindow::setNavParam(const QString& text)
{
    const QStringList parts = text.split('*');
    if (parts.size() != 2)
        return;
    const int status = parts[0].toInt();
    const int width = parts[1].toInt();
    if (status == GK::CExpandWidget::STATUS_FLOATING) {
        placeNavWidget(GK::CExpandWidget::STATUS_FOLDED);
        m_navPanel->setStatus(GK::CExpandWidget::STATUS_FLOATING);
    } else if (status == GK::CExpandWidget::STATUS_FOLDED) {
        m_navPanel->setFixedWidth(width);
        m_dragList->updateLength();
    }
}

void CPositionPanelGroupWindow::placeNavWidget(int status)
{
    QWidget* first = m_dragList->count() > 0 ? m_dragList->widgetAt(0) : nullptr;
    if (status == GK::CExpandWidget::STATUS_DOCKED) {
        if (first != m_navPanel) {
            if (first) {
                m_dragList->removeWidget(first);
                first->deleteLater();
            }
            m_dragList->insertFixedWidget(0, m_navPanel);
        }
    } else {
        if (first) {
            m_dragList->removeWidget(first);
            if (first != m_navPanel)
                first->deleteLater();
        }
        m_dragList->insertFixedWidget(0, newSpacer());
        m_navPanel->show();
        m_navPanel->move(0, 0);
        m_navPanel->raise();
    }
    m_dragList->updateLength();
    m_dragList->setDragEnabled(status == GK::CExpandWidget::STATUS_DOCKED);
}

bool CPositionPanelGroupWindow::handleEvent(int type, int id, int param, QString text, void* data)
{
    if (type == ID_EVENT_BUTTON_CLICKED) {
        if (id == BUTTON_PIN && m_pinButton) {
            const bool onTop = windowFlags() & Qt::WindowStaysOnTopHint;
            setWindowFlags(windowFlags() ^ Qt::WindowStaysOnTopHint);
            m_pinButton->setImage(onTop ? "img_dock_window_untop" : "img_dock_window_top");
            m_pinButton->setToolTip(onTop ? QStringLiteral("置顶") : QStringLiteral("取消置顶"));
            show(); // changing the window flags hides a window
        } else if (id == BUTTON_MINIMIZE) {
            showMinimized();
            return true;
        } else if (id == BUTTON_MAXIMIZE) {
            toggleMaximized();
            m_maxButton->setImage(isMaximized() ? "img_sys_btn_restore" : "img_sys_btn_max");
            return true;
        } else if (id == BUTTON_CLOSE) {
            close();
            return true;
        }
    }
    if (type == ID_EVENT_TREE_ITEM_CLICKED) {
        openNodePanel(param);
        return true;
    }
    if (type == ID_EVENT_FOLD_STATUS_CHANGED) {
        placeNavWidget(param);
        return true;
    }
    return GK::CCustomWindow::handleEvent(type, id, param, text, data);
}

void CPositionPanelGroupWindow::openNodePanel(int node)
{
    const QString key = getDockID(node);
    CPositionPanelGroup* group = uiManager()->getPositionGroup(panelGroupID());
    if (!group || group->activateWidget(key))
        return;
    GK::IDockableWidget* panel = group->acquireWidget(key);
    if (!panel)
        return; // a node whose key gives no panel changes nothing
    // The first tab holder of the dock area takes it; an empty area gets one.
    QList<GK::CDockWidget*> holders = m_dockPanel->getAllDockWidget();
    if (!holders.isEmpty()) {
        holders.front()->addDockableWidget(panel);
        holders.front()->setCurrentWidget(panel); // the user asked to see it
    } else {
        auto* holder = new GK::CDockWidget(panelGroupID());
        holder->addDockableWidget(panel);
        m_dockPanel->setRootElement(holder);
    }
    m_dragList->updateLength();
}

bool CPositionPanelGroupWindow::activateNodePanel(int node)
{
    const QString key = getDockID(node);
    for (GK::IDockWindow* window : GK::CDockWindowManager::instance()->getAllWindows())
        if (window->panelGroupID() == panelGroupID() && window->dockPanel() &&
            window->dockPanel()->activateWidget(key))
            return true;
    return false;
}

void CPositionPanelGroupWindow::setRootElement(GK::IDockElement* root)
{
    m_dockPanel->setRootElement(root);
    m_dockPanel->setPanelGroupID(panelGroupID());
    m_dragList->updateLength();
}

void CPositionPanelGroupWindow::setTitle(const QString& title)
{
    m_titleLabel->setText(title);
    setWindowTitle(title);
    update();
}

QString CPositionPanelGroupWindow::title() const
{
    return m_titleLabel->text();
}

void CPositionPanelGroupWindow::setSubTitle(const QString& text)
{
    m_subTitle = text;
    update();
}

void CPositionPanelGroupWindow::closeEvent(QCloseEvent* event)
{
    if (m_saveOnClose) {
        m_saveOnClose = false; // once: removing the group closes this window again
        const int id = panelGroupID();
        if (CPositionPanelGroup* group = uiManager()->getPositionGroup(id)) {
            group->releaseAll();
            utils::CSingletonT<CUserConfigManager>::instance()->layoutSettings()[id] = group->saveLayout();
        }
        uiManager()->removePositionGroup(id);
    }
    GK::CCustomWindow::closeEvent(event);
    event->accept();
}

} // namespace TC
