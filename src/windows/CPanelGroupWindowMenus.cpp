// The layout, template and panel menus of the group window, and window copies.

#include "core/CPanelGroup.h"
#include "core/CUiManager.h"
#include "core/FloatPlacement.h"
#include "core/ModuleSwitches.h"
#include "platform/data/CompositeKey.h"
#include "platform/data/SharedConstants.h"
#include "platform/dialogs/CommonDialogs.h"
#include "platform/dialogs/LayoutDialog.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/panels/Panels.h"
#include "platform/panels/QuoteGraphPanel.h"
#include "platform/services/Environment.h"
#include "platform/services/UserConfig.h"
#include "platform/widgets/NavWidgets.h"
#include "windows/CMainToolBar.h"
#include "windows/CPanelGroupWindow.h"
#include "windows/CTradeTypeTabWidget.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace TC {

namespace {

constexpr int kMaxListedTemplates = 10;
constexpr int kDefaultLayoutData = -1;
const QSize kPopSize(900, 600);
const char kIcon[] = "VroTradeClient.png";

enum ETemplateAction
{
    TEMPLATE_APPLY_ALL = 0,
    TEMPLATE_RENAME = 1,
    TEMPLATE_DELETE = 2,
};

CUserConfig* user()
{
    return getUserConfig();
}

bool isIntegratedView(int t)
{
    return t == ttservice::TRADER_TYPE_INTEGRATED || t == ttservice::TRADER_TYPE_FAST_TRADE;
}

// A portfolio menu key's caption: what follows "_" (the part before it orders the entries).
QString captionOf(const QString& key)
{
    const QStringList parts = key.split(QLatin1Char('_'));
    return parts.size() >= 2 ? parts[1] : key;
}

} // namespace

// --- Layout menu --------------------------------------------------------------------------

void CPanelGroupWindow::buildLayoutMenu()
{
    if (!m_layoutMenu)
        m_layoutMenu = new GK::CMenu(this);
    m_layoutMenu->clearAll();
    QAction* save = m_layoutMenu->addAction(QStringLiteral("保存当前布局"));
    connect(save, &QAction::triggered, this, &CPanelGroupWindow::slot_onSaveLayoutTriggered);
    QAction* manage = m_layoutMenu->addAction(QStringLiteral("布局管理"));
    connect(manage, &QAction::triggered, this, &CPanelGroupWindow::slot_onUseLayoutTriggered);
    m_layoutMenu->addSeparator();
    QMenu* defaults = m_layoutMenu->addMenu(QStringLiteral("默认布局"));
    QAction* applyDefault = defaults->addAction(QStringLiteral("应用"));
    applyDefault->setData(kDefaultLayoutData);
    connect(applyDefault, &QAction::triggered, this, &CPanelGroupWindow::slot_onDoUseDefaultLayoutTriggered);
    const QStringList names = user()->getTypedTemplates(tradeType());
    for (int i = 0; i < names.size() && i < kMaxListedTemplates; ++i) {
        if (names[i].isEmpty())
            continue;
        QMenu* sub = m_layoutMenu->addMenu(names[i]);
        QAction* apply = sub->addAction(QStringLiteral("应用"));
        apply->setData(i);
        connect(apply, &QAction::triggered, this, &CPanelGroupWindow::slot_onUseTemplateLayoutTriggered);
    }
}

void CPanelGroupWindow::slot_onLayoutTriggered(bool)
{
    buildLayoutMenu();
    m_layoutMenu->popup(QCursor::pos());
}

void CPanelGroupWindow::saveTemplate(const QString& name)
{
    if (!m_group)
        return;
    const ttservice::EVroTraderType type = tradeType();
    CLayoutPreviewGenerator(this, type).generate(name);
    m_group->saveLayoutToConfig();
    user()->saveLayoutToTemplate(groupID(), type, name);
}

void CPanelGroupWindow::slot_onSaveLayoutTriggered(bool)
{
    GK::CSimpleInputDialog dialog(QStringLiteral("输入要保存的模板名称"), kIcon,
                                  user()->getTypedTemplates(tradeType()), this);
    dialog.getInput([this](const QString& name) { saveTemplate(name); });
}

void CPanelGroupWindow::reloadGroup(bool clearQuoteArea)
{
    if (!m_group)
        return;
    if (clearQuoteArea && m_quoteGraphPanel)
        m_quoteGraphPanel->clearAllWindow(m_group->quoteRootElement());
    m_group->loadAllWindows();
    m_group->loadLayoutFromConfig();
    m_group->requestAccounts();
}

void CPanelGroupWindow::slot_onUseLayoutTriggered(bool)
{
    if (!m_layoutDialog)
        m_layoutDialog = new CLayoutDialog(groupID(), this);
    m_layoutDialog->loadLayouts(tradeType(), user()->getTypedTemplates(tradeType()));
    if (m_layoutDialog->exec() == CLayoutDialog::RESULT_APPLIED)
        reloadGroup(true);
}

void CPanelGroupWindow::slot_onDoUseDefaultLayoutTriggered(bool)
{
    if (!m_group)
        return;
    user()->loadLayoutFromDefault(groupID(), tradeType());
    reloadGroup(true);
}

void CPanelGroupWindow::slot_onUseTemplateLayoutTriggered(bool)
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action || !m_group)
        return;
    const int index = action->data().toInt();
    const QStringList names = user()->getTypedTemplates(tradeType());
    if (index < 0 || index >= names.size() || names[index].isEmpty())
        return;
    const QString& name = names[index];
    if (GK::CMessageBox::question(
            0, this, QStringLiteral("提示"), QStringLiteral("确定应用布局[%1]吗?").arg(name),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, false) != QMessageBox::Yes)
        return;
    const ttservice::EVroTraderType type = tradeType();
    user()->loadLayoutFromTemplate(groupID(), type, name);
    m_group->clearFirstActiveType(type);
    reloadGroup(true);
}

void CPanelGroupWindow::slot_onDoUseLayoutTriggered(bool, int action, QString name)
{
    switch (action) {
    case TEMPLATE_APPLY_ALL:
        if (!m_group)
            return;
        m_group->saveLayoutToConfig();
        for (ttservice::EVroTraderType type : ttservice::allTraderTypes)
            user()->loadLayoutFromTemplate(groupID(), type, name);
        reloadGroup(false);
        return;
    case TEMPLATE_RENAME: {
        GK::CSimpleInputDialog dialog(QStringLiteral("输入新的模板名称"), kIcon,
                                      user()->getTypedTemplates(tradeType()), this, name);
        const int type = tradeType();
        dialog.getInput([type, name](const QString& to) { user()->renameTemplate(type, name, to); });
        return;
    }
    case TEMPLATE_DELETE:
        user()->deleteTemplate(tradeType(), name);
        return;
    default:
        return;
    }
}

// --- Panel menu ----------------------------------------------------------------------------

bool CPanelGroupWindow::isTradeDockWidgetCopiable(const QString& key, ttservice::EVroTraderType type) const
{
    if (key == PANEL_KEY_QTE)
        return CQuotesPanel::isCanTrade(type);
    return ITradeDockableWidget::isCopiable(key);
}

void CPanelGroupWindow::buildPanelMenu()
{
    if (!m_panelMenu) {
        m_panelMenu = new GK::CMenu(this);
        m_panelMenu->setBatchMode(true);
    }
    m_panelMenu->clearAll();
    if (!m_group)
        return;
    const ttservice::EVroTraderType t = tradeType();
    const bool fullQuery = t == ttservice::TRADER_TYPE_PB_FULL;
    auto allowed = [this, t](const QString& key) { return m_group->isAllowCreateWidget(key, t, false); };
    // Open: some panel of the key is acquired, docked or floating. Only a panel that exists once is
    // ticked so: a copiable one's item stays unticked, since each choice opens another copy.
    auto open = [this](const QString& key) { return m_group->getFirstVisibleWidget(key) != nullptr; };
    auto addItem = [this](const QString& key, int id, bool checked) {
        auto* item = new GK::CParameterAction(getTitle(key, tradeType()), id, key, m_panelMenu);
        item->setCheckable(true);
        item->setChecked(checked);
        connect(item, &GK::CParameterAction::triggered, this,
                &CPanelGroupWindow::slot_onDoTogglePanelsTriggered);
        m_panelMenu->addAction(item);
    };
    if (fullQuery)
        for (int i = 0; i < SHORT_PANEL_KEY_COUNT; ++i)
            if (allowed(g_shortPanelKeys[i]) && !isTradeDockWidgetCopiable(g_shortPanelKeys[i], t))
                addItem(g_shortPanelKeys[i], i, open(g_shortPanelKeys[i]));
    for (int i = 0; i < PANEL_KEY_COUNT; ++i) {
        const QString& key = g_panelKeys[i];
        if (!allowed(key) || isTradeDockWidgetCopiable(key, t))
            continue;
        if (t == ttservice::TRADER_TYPE_INTEGRATED && !ITradeDockableWidget::hasAuthTradeType(key, t))
            continue;
        addItem(key, i, open(key));
    }
    m_panelMenu->addSeparator();
    const bool navigable = !user()->isRiskTypedUser() && !user()->hasTraderApproveOnly() &&
                           t != ttservice::TRADER_TYPE_RISK_CONTROL && t != ttservice::TRADER_TYPE_PORTFOLIO;
    if (navigable) {
        auto* nav = new GK::CParameterAction(QStringLiteral("功能导航"), 0, QString(), m_panelMenu);
        nav->setCheckable(true);
        nav->setChecked(m_tabRow && m_tabRow->isNavButtonOpen());
        connect(nav, &GK::CParameterAction::triggered, this,
                &CPanelGroupWindow::slot_onToggleManagementPanelsTriggered);
        m_panelMenu->addAction(nav);
        m_panelMenu->addSeparator();
    }
    if (t == ttservice::TRADER_TYPE_PORTFOLIO)
        addPortfolioMenus(m_panelMenu);
    if (fullQuery) {
        for (int i = 0; i < SHORT_PANEL_KEY_COUNT; ++i)
            if (allowed(g_shortPanelKeys[i]) && isTradeDockWidgetCopiable(g_shortPanelKeys[i], t))
                addItem(g_shortPanelKeys[i], i, false);
        return;
    }
    for (int i = 0; i < PANEL_KEY_COUNT; ++i) {
        const QString& key = g_panelKeys[i];
        if (key == PANEL_KEY_OPT && isIntegratedView(t))
            createIntegratedOptMenu(m_panelMenu);
        else if (allowed(key) && isTradeDockWidgetCopiable(key, t))
            addItem(key, i, false);
    }
}

void CPanelGroupWindow::addPortfolioMenus(GK::CMenu* menu)
{
    auto* main = dynamic_cast<CPortfolioMainPanel*>(m_group->getWidget(PANEL_KEY_PFMG, tradeType()));
    if (!main)
        return;
    QMap<QString, QMap<QString, QString>> lists;
    main->getMenuList(lists);
    if (!lists.isEmpty())
        menu->addSeparator();
    for (auto outer = lists.begin(); outer != lists.end(); ++outer) {
        if (outer.value().isEmpty())
            continue;
        QMenu* sub = menu->addMenu(captionOf(outer.key()));
        int id = 0;
        for (auto inner = outer.value().begin(); inner != outer.value().end(); ++inner) {
            const QStringList parts = inner.value().split(QLatin1Char('|'));
            if (parts.size() != 2)
                continue;
            auto* item = new GK::CParameterAction(captionOf(inner.key()), id++, parts[0], sub);
            item->setCheckable(true);
            item->setChecked(parts[1].toInt() != 0);
            connect(item, &GK::CParameterAction::triggered, this,
                    &CPanelGroupWindow::slot_portfolioPanelTriggered);
            sub->addAction(item);
        }
    }
}

void CPanelGroupWindow::createIntegratedOptMenu(GK::CMenu* parent)
{
    const ttservice::EVroTraderType t = tradeType();
    QMenu* sub = parent->addMenu(getTitle(PANEL_KEY_OPT, t));
    for (int i = 0; i < int(ttservice::allTraderTypes.size()); ++i) {
        const int type = ttservice::allTraderTypes[size_t(i)];
        if (!((type & t) != 0 || t == ttservice::TRADER_TYPE_FAST_TRADE) || !hasTradeTypeAuth(type))
            continue;
        if (user()->isQuellan() && type == ttservice::TRADER_TYPE_STOCK && !user()->hasSetTraderType(1))
            continue;
        const QString key = CCompositeKey(PANEL_KEY_OPT, type).text();
        QString caption = tradeTypeNameOfIndex(i);
        if (type == ttservice::TRADER_TYPE_NEEQ && bjMergeStockOn())
            caption = QStringLiteral("全国股转");
        if (user()->isQuellan())
            caption = getTitle(key, ttservice::TRADER_TYPE_FAST_TRADE);
        auto* item = new GK::CParameterAction(caption, i, key, sub);
        connect(item, &GK::CParameterAction::triggered, this,
                &CPanelGroupWindow::slot_onDoTogglePanelsTriggered);
        sub->addAction(item);
    }
}

void CPanelGroupWindow::slot_onTogglePanelsTriggered(bool)
{
    if (!m_group)
        return;
    buildPanelMenu();
    m_panelMenu->popup(QCursor::pos());
}

void CPanelGroupWindow::slot_onDoTogglePanelsTriggered(bool checked, int, QString key)
{
    if (!m_group)
        return;
    const ttservice::EVroTraderType t = tradeType();
    ITradeDockableWidget* panel = m_group->getWidget(key, t);
    if (!panel)
        return;
    // Opening or closing a panel from the menu unlocks the layout.
    CUiManager::instance()->setLayoutLocked(false);
    if (panel->copiable() || checked) {
        m_group->doPopTradeWidget(key, kPopSize, false, nullptr, false);
        GK::CDockWindowManager::instance()->addWidgetNo(groupID(), t, panel->id(), panel->widgetID());
    } else {
        panel->deliverRelease();
    }
}

void CPanelGroupWindow::slot_onToggleManagementPanelsTriggered(bool, int, QString)
{
    if (isTradeTypeNavWidgetOpen()) {
        setNavBtnState(false);
        hideSecondaryMenu();
    } else {
        setNavBtnState(true);
        showSecondaryMenu(tradeType());
    }
}

void CPanelGroupWindow::slot_portfolioPanelTriggered(bool, int, QString parameter)
{
    if (!m_group)
        return;
    auto* main = dynamic_cast<CPortfolioMainPanel*>(m_group->getWidget(PANEL_KEY_PFMG, tradeType()));
    if (!main)
        return;
    // The view shows inside the portfolio panel: a panel that is in no dock area comes up first.
    if (!main->isAcquired())
        m_group->activateWidget(PANEL_KEY_PFMG, true, false);
    main->popWidget(parameter);
}

// --- Window copies ---------------------------------------------------------------------------

CPanelGroupWindow* CPanelGroupWindow::copyWindow()
{
    if (!m_dockPanel || !m_dockPanel->rootElement() || !m_group)
        return nullptr;
    const int newId = CPanelGroup::nextGroupID();
    m_group->saveLayoutToConfig();
    // A value copy: the stored trees are immutable and shared, nothing of the record can change under the
    // source.
    CPanelGroupLayoutSetting record = user()->layoutSetting(groupID());
    record.groupId = newId;
    user()->layoutSettings().insert(newId, record);
    CPanelGroup* group = CPanelGroup::getGroup(newId);
    CPanelGroupWindow* window = group->mainWindow();
    if (!window) {
        window = new CPanelGroupWindow(newId, nullptr, TOOLBAR_TYPE_GROUP);
        window->setWindowFlag(Qt::WindowStaysOnTopHint, windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        group->addWindow(window);
    }
    group->loadAllWindows();
    group->loadLayoutFromConfig();
    group->clearContent();
    group->refreshAccounts();
    group->requestAccounts();
    // The copy's record holds the original's place: exactly over it, the copy would look as if
    // nothing had happened. It opens a cascade step away, as a new floating window does.
    if (window->isVisible() && !window->isMaximized() && !isMaximized()) {
        const QScreen* screen = QGuiApplication::screenAt(geometry().center());
        const QRect area = screen ? screen->availableGeometry() : QRect();
        window->move(cascadeRect(window->geometry(), {geometry().topLeft()}, area).topLeft());
    }
    return window;
}

void CPanelGroupWindow::slot_onCopyPanelsTriggered(bool)
{
    copyWindow();
}

} // namespace TC
