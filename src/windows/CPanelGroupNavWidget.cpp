// The function navigation: construction, tree builds, expand state and lock;
// the click handling is in the second half.

#include "windows/CPanelGroupNavWidget.h"

#include "core/CPanelGroup.h"
#include "core/CUiManager.h"
#include "core/MainWindowCalls.h"
#include "platform/dialogs/CommonDialogs.h"
#include "platform/dialogs/SettingsDialog.h"
#include "platform/services/QuoteClient.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/Check.h"
#include "platform/widgets/NavWidgets.h"
#include "platform/widgets/UiResource.h"
#include "windows/CDockableConfigDialog.h"
#include "windows/CPanelGroupWindow.h"
#include "windows/NavigationRules.h"
#include "windows/WindowEvents.h"

#include <QContextMenuEvent>
#include <QVBoxLayout>

namespace TC {

namespace {

constexpr int kIndentation = 10;
// This equals the gap between the two margins in resizeLayout (15 - 5), so the lock button keeps
// its place when the lock toggles: at width 160 its right edge is at 160 - 15 = 145, at 150 it is
// at 150 - 5 = 145. Change both together.
constexpr int kLockStep = 10;
const QSize kGroupNodeSize(100, 26);
const QSize kFunctionNodeSize(100, 20);
const char kNodeFont[] = "tc_fnt_groupwindow_navtree_txt";

GK::CUiResource* ui()
{
    return GK::CUiResource::instance();
}

} // namespace

// Colours are written into the style sheet as text, so a theme change reaches the tree only
// through the connection to themeChanged, which builds the sheet anew.
CPanelGroupNavWidget::CPanelGroupNavWidget(CPanelGroupWindow* window, QWidget* parent)
    : GK::CBaseWidget(QStringLiteral("plov_tarnwick_brokerwidget"), parent), m_window(window)
{
    setObjectName(QStringLiteral("plov_tarnwick_brokerwidget"));
    reloadUi();
    m_menu = new GK::CMenu(this);
    QAction* settings = m_menu->addAction(QStringLiteral("常显设置"));
    connect(settings, &QAction::triggered, this, &CPanelGroupNavWidget::onAlwaysShownSettings);
    addAction(settings);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    connect(ui(), &GK::CUiResource::sigThemeChanged, this, &CPanelGroupNavWidget::themeChanged);
}

// Defined here because the header only forward-declares CNavBuild, and the unique_ptr needs the
// complete type to delete it.
CPanelGroupNavWidget::~CPanelGroupNavWidget() = default;

// Meant to run once, from the constructor: QWidget::setLayout does not replace a layout that is
// already installed. The tree comes first because resetStyleSheet and loadNavTree both return
// early without it.
void CPanelGroupNavWidget::reloadUi()
{
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(2, 2, 0, 0);
    layout->setSpacing(0);
    m_tree = new GK::CTreeWidget(TREE_ID, this);
    resetStyleSheet();
    m_tree->setIndentation(qRound(kIndentation * ui()->scale()));
    m_tree->setTextElideMode(Qt::ElideNone);
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_tree);
    loadNavTree();
    m_lockButton = new GK::CPushButton(LOCK_BUTTON_ID, "img_nav_tree_widget_locked", this);
    m_lockButton->setToolTip(QStringLiteral("锁定导航"));
    m_lockButton->hide();
    setLayout(layout);
}

void CPanelGroupNavWidget::themeChanged()
{
    resetStyleSheet();
}

void CPanelGroupNavWidget::resetStyleSheet()
{
    if (!SOFT_CHECK(m_tree))
        return;
    using GK::colorSheet;
    using GK::imageSheet;
    // Item heights follow the scale, so that larger text is not cut.
    const QString height = QString::number(qRound(18 * ui()->scale()));
    const QString pad(40, QLatin1Char(' '));
    const QStringList rules = {
        QStringLiteral("QTreeView { background: %1; color: %10; selection-background-color: %2; "
                       "show-decoration-selected: 1; font-size: 10pt;}"),
        "QTreeView::item { margin: 1px; height: " + height + "px; text-align: right; color: %10 ;}",
        "QTreeView::item:hover{background-color:%3}",
        "QTreeView::item:selected { color: %4; background: %5; }",
        "QTreeWidget::branch:has-siblings:adjoins-item {border-image: none; image: none;background: %1;}",
        "QTreeWidget::branch:has-siblings:!adjoins-item{border-image: none; image: none;background: %1;}",
        QStringLiteral("QTreeWidget::branch:!has-children:!has-siblings:adjoins-item"
                       "{border-image: none; image: none;background: %1;}"),
        "QTreeView::branch:closed:has-children:hover {%6;background: %1;}",
        "QTreeView::branch:open:has-children:hover {%7;background: %1;}",
        "QTreeView::branch:closed:has-children {%8;background: %1;}",
        "QTreeView::branch:open:has-children {%9;background: %1;}",
    };
    QString sheet;
    for (const QString& rule : rules)
        sheet += pad + rule;
    sheet += pad;
    // The first call fills the nine lowest markers, %1 to %9, and leaves %10 for the second. Qt
    // replaces markers by number, not by position, so a new colour needs the next free number and
    // its argument in the matching place.
    sheet = sheet
                .arg(colorSheet("clr_nav_tree_bg"), colorSheet("clr_nav_tree_selection_bg"),
                     colorSheet("clr_nav_tree_hover_bg"), colorSheet("clr_text_highlight_default"),
                     colorSheet("clr_nav_tree_selection_bg"), imageSheet("img_tree_view_branch_close_hover"),
                     imageSheet("img_tree_view_branch_open_hover"), imageSheet("img_tree_view_branch_close"),
                     imageSheet("img_tree_view_branch_open"))
                .arg(colorSheet("clr_tree_text"));
    m_tree->setStyleSheet(sheet);
    // The tree leaves a 2 pixel strip at the left and top. With auto-fill on, the widget paints it
    // from this palette colour, so it matches the tree's background.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ui()->getColor("clr_nav_tree_bg"));
    setPalette(palette);
    m_tree->update();
}

// Rebuilds even when the type is unchanged. loadNavTree only adds to the offered keys, so they are
// emptied first, or keys of the former type would stay among them. The saved expansion is kept
// across types.
void CPanelGroupNavWidget::setTradeType(ttservice::EVroTraderType type)
{
    m_tradeType = type;
    m_offeredKeys.clear();
    loadNavTree();
}

void CPanelGroupNavWidget::loadNavTree()
{
    if (!SOFT_CHECK(m_tree))
        return;
    const int type = m_tradeType;
    // Fetched once per build; a type without a map gets an empty one.
    const QMap<QString, bool> shown = getUserConfig()->alwaysShownMap(type);
    // A key that the user's map does not mention counts as shown; only an explicit false hides it.
    m_build = std::make_unique<CNavBuild>(
        buildNavigation(type, [&shown](const QString& key) { return shown.value(key, true); }));
    m_offeredKeys.insert(m_build->offeredKeys.begin(), m_build->offeredKeys.end());
    closePanels(m_build->closedKeys);
    // Every group expanded, then the stored state: what expandAll() and setExpandStatus() leave.
    m_groupExpanded.clear();
    // A group without a saved entry starts open: with {3: false} saved, groups 3 and 5 come out as
    // 3 closed and 5 open.
    for (const CNavNode& group : m_build->groups)
        m_groupExpanded.insert(group.id, m_expandState.value(group.id, true));
    m_treeWaiting = true;
    // isVisible() is also false while a parent is hidden, so a navigation that is itself set to
    // show still waits if its window is not on screen. showEvent or tree() fills it later.
    if (isVisible())
        fillTree();
}

// Safe to call repeatedly: it works only when a build is waiting, and the flag drops before the
// nodes are touched. Groups are added before the functions that name them as parent, and the
// stored expansion comes last so that it overrides expandAll().
void CPanelGroupNavWidget::fillTree()
{
    if (!m_tree || !m_treeWaiting || !m_build)
        return;
    m_treeWaiting = false;
    m_tree->deleteAllNodes();
    for (const CNavNode& group : m_build->groups)
        m_tree->addRootNode(group.title, group.id, QString(), kNodeFont, kGroupNodeSize);
    for (const CNavNode& function : m_build->functions)
        m_tree->addNode(function.title, navGroupOf(function.id), function.id, QString(), kNodeFont,
                        kFunctionNodeSize);
    m_tree->expandAll();
    m_tree->setExpandStatus(m_groupExpanded);
}

GK::CTreeWidget* CPanelGroupNavWidget::tree()
{
    fillTree();
    return m_tree;
}

// While a build waits, the tree still holds the nodes of the build before it, or none, so the map
// answers. Once filled, the tree answers, because folds made by the user are not written back to
// m_groupExpanded.
QMap<int, bool> CPanelGroupNavWidget::shownExpandState() const
{
    return m_treeWaiting ? m_groupExpanded : m_tree->saveExpandStatus();
}

void CPanelGroupNavWidget::showEvent(QShowEvent* event)
{
    fillTree();
    GK::CBaseWidget::showEvent(event);
}

// Each key is looked up in every holder of every window of the group, and one call releases at
// most the first match per holder. Without a window, a group or keys it does nothing.
void CPanelGroupNavWidget::closePanels(const QStringList& keys)
{
    CPanelGroup* group = m_window ? m_window->panelGroup() : nullptr;
    if (!group || keys.isEmpty())
        return;
    for (GK::IDockWindow* window : group->windows()) {
        if (!window || !window->dockPanel())
            continue;
        // Each goes as a closed tab does, so that no holder stays empty and no panel stays
        // acquired outside every tree.
        for (GK::CDockWidget* holder : window->dockPanel()->getAllDockWidget())
            if (holder)
                for (const QString& key : keys)
                    holder->releaseDockableWidget(holder->getFirstWidgetById(key));
    }
}

// Writes groups as id-state pairs in ascending id order: {1: true, 4: false} becomes "1-1,4-0".
// The window appends "*" to this text and splits there when restoring, so the text must not
// contain that character.
QString CPanelGroupNavWidget::param() const
{
    if (!SOFT_CHECK(m_tree))
        return QString();
    QStringList items;
    const QMap<int, bool> state = shownExpandState();
    for (auto it = state.begin(); it != state.end(); ++it)
        items << QStringLiteral("%1-%2").arg(it.key()).arg(it.value() ? 1 : 0);
    return items.join(QLatin1Char(','));
}

// Reads what param() writes. A part without exactly two pieces is skipped, so "7" or "1-2-3"
// changes nothing; an empty text forgets the saved state and opens every group.
void CPanelGroupNavWidget::setParam(const QString& text)
{
    QMap<int, bool> state;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList pieces = part.split(QLatin1Char('-'), Qt::SkipEmptyParts);
        if (pieces.size() != 2)
            continue;
        state.insert(pieces[0].toInt(), pieces[1].toInt() != 0);
    }
    if (!SOFT_CHECK(m_tree))
        return;
    m_expandState = state;
    // Groups the text does not name keep their present state: with 1 open and 4 closed, "1-0"
    // closes 1 and leaves 4 closed.
    for (auto group = m_groupExpanded.begin(); group != m_groupExpanded.end(); ++group)
        group.value() = state.isEmpty() ? true : state.value(group.key(), group.value());
    // The nodes in the tree are outdated here; fillTree applies the map just updated.
    if (m_treeWaiting)
        return;
    if (state.isEmpty())
        m_tree->expandAll();
    else
        m_tree->setExpandStatus(state);
}

// A rebuild reads m_expandState, not the tree, so folds must be saved first to survive it; the
// window does this before hiding the navigation. The whole map is replaced, so entries for groups
// outside the current build are dropped.
void CPanelGroupNavWidget::saveTreeToMap()
{
    if (SOFT_CHECK(m_tree))
        m_expandState = shownExpandState();
}

void CPanelGroupNavWidget::setLockBtnChecked(bool locked)
{
    const bool changed = locked != m_locked;
    m_locked = locked;
    // The window sets the lock on each layout load, so stepping without this test would narrow the
    // navigation by 10 every time. m_locked is already updated because resize() can lead to
    // resizeLayout, which picks its margin from it.
    if (changed) {
        m_width = qMax(0, m_width + (locked ? -kLockStep : kLockStep));
        resize(m_width, height());
    }
    if (m_lockButton)
        m_lockButton->setImage(locked ? "img_nav_tree_widget_unlock" : "img_nav_tree_widget_locked");
}

void CPanelGroupNavWidget::resizeLayout()
{
    if (!m_lockButton)
        return;
    const int margin = m_locked ? 5 : 15;
    m_lockButton->move(width() - (m_lockButton->width() + margin), 5);
}

void CPanelGroupNavWidget::resizeEvent(QResizeEvent* event)
{
    GK::CBaseWidget::resizeEvent(event);
    // Only a width it has on screen is the user's: a hidden widget is sized by whoever lays it out.
    if (isVisible() && width() > 0)
        m_width = width();
    resizeLayout();
    deliverEvent(ID_EVENT_NAV_RESIZED, 0, 0);
}

void CPanelGroupNavWidget::leaveEvent(QEvent* event)
{
    GK::CBaseWidget::leaveEvent(event);
    deliverEvent(ID_EVENT_NAV_LEAVE, 0, 0);
}

void CPanelGroupNavWidget::contextMenuEvent(QContextMenuEvent* event)
{
    GK::CBaseWidget::contextMenuEvent(event);
    if (m_tree && m_menu)
        m_menu->popup(QCursor::pos());
}

void CPanelGroupNavWidget::onAlwaysShownSettings()
{
    CDockableConfigDialog dialog(m_tradeType, m_offeredKeys, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog's result is not read here: loadNavTree fetches the always-shown map again, and
    // the offered keys are collected from scratch. Cancelling leaves tree and keys untouched.
    m_offeredKeys.clear();
    loadNavTree();
}

bool CPanelGroupNavWidget::handleEvent(int type, int id, int param, QString text, void* data)
{
    switch (type) {
    case ID_EVENT_BUTTON_CLICKED:
        if (id == LOCK_BUTTON_ID) {
            setLockBtnChecked(!m_locked);
            // Sent after the toggle, so the parameter carries the new state: 1 means now locked.
            deliverEvent(ID_EVENT_NAV_LOCK_TOGGLED, LOCK_BUTTON_ID, m_locked ? 1 : 0);
        }
        return true;
    case ID_EVENT_TREE_ITEM_CLICKED:
        if (id == TREE_ID)
            onNodeClicked(param);
        return true;
    case ID_EVENT_TREE_ITEM_EVENT:
        return true;
    default:
        return GK::CBaseWidget::handleEvent(type, id, param, text, data);
    }
}

// --- Clicks ------------------------------------------------------------------------------

void CPanelGroupNavWidget::onNodeClicked(int node)
{
    if (!m_window || !m_window->panelGroup())
        return;
    // The steps are worked out once, from the type at the time of the click, so a step that
    // switches the type does not alter the ones after it. They run in list order.
    for (const CNavStep& step : navClickSteps(m_tradeType, node))
        runStep(step);
}

void CPanelGroupNavWidget::runStep(const CNavStep& step)
{
    // Looked up again for each step, since an earlier step may have changed what the window holds.
    CPanelGroup* group = m_window ? m_window->panelGroup() : nullptr;
    if (!group)
        return;
    CPanelGroupWindow* main = CUiManager::instance()->mainWindow();
    switch (step.kind) {
    case CNavStep::SWITCH_TRADE_TYPE:
        deliverEvent(ID_EVENT_NAV_NODE_CLICKED, 0, step.value);
        break;
    case CNavStep::ORDER_SERVICE:
        // Only the main window keeps the order-service dialogs.
        if (auto* mainWindow = dynamic_cast<IMainWindowCalls*>(main))
            mainWindow->showOrderServiceDialog(step.value);
        break;
    case CNavStep::DATA_QUERY: {
        // The cast also guards against a null main window, which is dereferenced just below.
        if (!dynamic_cast<IMainWindowCalls*>(main))
            break;
        // Stored before the switch, which could lead back to setTradeType on this widget and
        // overwrite m_tradeType.
        getUserConfig()->layoutSetting(main->getPanelGropId()).dataQueryReturnType = m_tradeType;
        CPanelGroup* mainGroup = main->panelGroup();
        if (mainGroup && mainGroup->tradeType() != ttservice::TRADER_TYPE_RISK_CONTROL)
            mainGroup->setTradeType(ttservice::TRADER_TYPE_RISK_CONTROL);
        break;
    }
    case CNavStep::INTERACTIVE:
        QuoteSubClient::instance()->sendInteractiveParam(step.key.toStdString());
        break;
    case CNavStep::ACCOUNT_GROUP_PAGE:
        CSettingDialogNew::showSettingPage(ID_SETTING_NAVI_ACCOUNTGROUP, QString::number(step.value));
        break;
    case CNavStep::FUNDS_TRANSFER:
        // The dialog is fetched with the stock type whatever the navigation shows; the
        // navigation's own type goes to showDialog.
        if (CFundsTransferDialog* dialog =
                CFundsTransferDialog::getDialog(this, ttservice::TRADER_TYPE_STOCK)) {
            dialog->showDialog(m_tradeType);
            dialog->setTransferDirType(TransferDirType(step.value));
        }
        break;
    case CNavStep::ELECTRONIC_TRANSFER:
        if (CElectronicTransferDialog* dialog = CElectronicTransferDialog::getDialog(this))
            dialog->showDialog(m_tradeType);
        break;
    case CNavStep::POSITION_TRANSFER:
        if (CTransferPositionDialog* dialog = CTransferPositionDialog::getDialog(this)) {
            dialog->raise();
            dialog->show();
        }
        break;
    case CNavStep::SHOW:
        m_window->viewPanel(step.key);
        break;
    case CNavStep::OPERATION:
        m_window->setPanelParam(step.key, step.value);
        break;
    case CNavStep::VIEW_MODE:
        // Acts only on a panel the group can return for this key; otherwise the step passes
        // without effect. The running status below works the same way.
        if (ITradeDockableWidget* panel = group->getOnlyWidget(step.key))
            panel->setUIType(step.value);
        break;
    case CNavStep::RUNNING_STATUS:
        if (ITradeDockableWidget* panel = group->getOnlyWidget(step.key))
            panel->showRunningStatus(step.value);
        break;
    }
}

} // namespace TC
