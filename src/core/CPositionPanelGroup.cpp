/*
 * Makes, owns and feeds the panels of a model terminal and looks after the windows that hold them.
 * m_panels lists the copies made for a key, and m_windows holds the group's windows, whose
 * pointers can outlive the windows and so pass isLive before use. Results come in through
 * showPositionView, setFormulaData and setFormulaAllData; the group keeps the latest state, pushes
 * it to panels that exist, and hands it to linked panels made later as they are wired. Layouts
 * draw their panels from acquireWidget, which prefers a free copy to a new one.
 */
#include "core/CPositionPanelGroup.h"

#include "core/CUiManager.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/Log.h"
#include "windows/CPositionPanelGroupWindow.h"

#include <QDateTime>
#include <QElapsedTimer>

namespace TC {

namespace {

// Title and icon of the plain floating windows that popWidgetWindow and loadLayoutFromConfig open.
const char* const kWindowTitle = "模型终端";
const char* const kWindowIcon = "VroIndexClient.png";
// This key is handled apart: setFormulaData passes it over, and its panel is fed by
// setFormulaAllData.
const QString kOperationDetail = QStringLiteral("operationDetailPanel");

// Each analysis class numbers its panels with a process-wide counter of its own.
template <typename Panel> int nextNumber()
{
    // A static in a template exists once per instantiation, so the first CPositionWidget gets 0,
    // the next 1, and the first CBuyDetailWidget gets 0 again. A number is not reused after its
    // panel is deleted.
    static int counter = 0;
    return counter++;
}

struct PanelMaker
{
    const char* key;
    // A plain function pointer, so the lambdas in the table must not capture. They spell out their
    // return type because otherwise each would return its own panel type and not convert to this
    // one.
    GK::IDockableWidget* (*make)(int groupId);
};

// The factory table: a key outside it (and "F7index") makes nothing.
const PanelMaker kPanelMakers[] = {
    {"positionPanel",
     [](int) -> GK::IDockableWidget* { return new CPositionWidget(nextNumber<CPositionWidget>(), false); }},
    {"buyPositionPanel",
     [](int) -> GK::IDockableWidget* { return new CBuyDetailWidget(nextNumber<CBuyDetailWidget>(), false); }},
    {"sellPositionPanel",
     [](int) -> GK::IDockableWidget* {
         return new CSellDetailWidget(nextNumber<CSellDetailWidget>(), false);
     }},
    {"allowBuyListPanel",
     [](int) -> GK::IDockableWidget* { return new CAllowBuyListWidget(nextNumber<CAllowBuyListWidget>()); }},
    {"allowSellListPanel",
     [](int) -> GK::IDockableWidget* {
         return new CAllowSellListWidget(nextNumber<CAllowSellListWidget>());
     }},
    {"operationDetailPanel",
     [](int) -> GK::IDockableWidget* {
         return new COperationDetailWidget(nextNumber<COperationDetailWidget>());
     }},
    {"historySummarizingPanel",
     [](int) -> GK::IDockableWidget* {
         return new CHistorySummarizingWidget(nextNumber<CHistorySummarizingWidget>());
     }},
    {"historySectorSummarizingPanel",
     [](int) -> GK::IDockableWidget* {
         return new CHistorySectorSummarizingWidget(nextNumber<CHistorySectorSummarizingWidget>());
     }},
    {"positionAnalyzePanel",
     [](int) -> GK::IDockableWidget* {
         return new CPositionAnalyzePanel(nextNumber<CPositionAnalyzePanel>(), nullptr, false);
     }},
    {"distributionConditionPanel",
     [](int) -> GK::IDockableWidget* { return new CDistributionConditionPanel(0, true); }},
    {"styleBoxPanel",
     [](int) -> GK::IDockableWidget* { return new CStyleBoxPanel(nextNumber<CStyleBoxPanel>()); }},
    {"brinsonIndustryPanel",
     [](int groupId) -> GK::IDockableWidget* { return new CBrinsonPanel(groupId, true); }},
};

// Keys whose panels give their acquired copy back before a default layout is built.
const char* const kReleasedForDefault[] = {
    "positionPanel",           "buyPositionPanel",
    "sellPositionPanel",       "allowBuyListPanel",
    "allowSellListPanel",      "operationDetailPanel",
    "historySummarizingPanel", "historySectorSummarizingPanel",
    "positionAnalyzePanel",    "distributionConditionPanel",
    "styleBoxPanel",
};

// Keys that a result reaches, in order.
const char* const kResultKeys[] = {
    "positionPanel",           "buyPositionPanel",
    "sellPositionPanel",       "allowBuyListPanel",
    "allowSellListPanel",      "operationDetailPanel",
    "historySummarizingPanel", "historySectorSummarizingPanel",
    "positionAnalyzePanel",    "distributionConditionPanel",
    "styleBoxPanel",           "brinsonIndustryPanel",
};

// The one manager shared by the groups; wirePanel connects the stock-linking signals of the panels
// to it.
CUiManager* uiManager()
{
    return utils::CSingletonT<CUiManager>::instance();
}

// Gives null for a null window and also for a window whose widget is not a CBaseWindow, so callers
// test only the result. The window itself is read here, so isLive has to come first.
GK::CBaseWindow* baseWindow(GK::IDockWindow* window)
{
    return window ? dynamic_cast<GK::CBaseWindow*>(window->asWidget()) : nullptr;
}

// A window of the set that has gone meanwhile is no longer registered with the dock system.
bool isLive(GK::IDockWindow* window)
{
    // The pointer is only compared by address and not followed, so a window that is already
    // deleted may be asked about. That is why this test has to precede every other use of an entry
    // of m_windows.
    return window && GK::CDockWindowManager::instance()->getAllWindows().contains(window);
}

// Puts the panels into one new holder as tabs, in the order given. Null entries are skipped, so a
// key that yields no panel makes the holder smaller instead of failing. The holder passes to the
// caller.
GK::CDockWidget* dockWidgetOf(int groupId, std::initializer_list<GK::IDockableWidget*> panels)
{
    auto* holder = new GK::CDockWidget(groupId);
    for (GK::IDockableWidget* panel : panels)
        if (panel)
            holder->addDockableWidget(panel);
    return holder;
}

QString titleOf(const QString& model, uint32_t time)
{
    // A reference without a time gets a title without a date instead of one that shows the epoch.
    if (time == 0)
        return QStringLiteral("岚拓极速交易终端 - %1").arg(model);
    // The time counts seconds since the epoch and is shown as a local date: 86400 on a machine at
    // UTC+8 is 08:00 on the second day, so the title of model M ends in "M(1970-01-02)".
    const QString date = QDateTime::fromSecsSinceEpoch(time).toLocalTime().toString("yyyy-MM-dd");
    // Both places are filled in one call, so a model name that itself contains "%2" is not
    // mistaken for the date's place.
    return QStringLiteral("岚拓极速交易终端 - %1(%2)").arg(model, date);
}

} // namespace

CPositionPanelGroup::CPositionPanelGroup(int id) : m_id(id)
{
    // The manager reports windows of the whole process, not just this group's; the two slots
    // filter them by group ID.
    GK::CDockWindowManager* dock = GK::CDockWindowManager::instance();
    connect(dock, &GK::CDockWindowManager::sigAddWindow, this, &CPositionPanelGroup::slotAddWindow);
    connect(dock, &GK::CDockWindowManager::sigDelWindow, this, &CPositionPanelGroup::slotDelWindow);
}

CPositionPanelGroup::~CPositionPanelGroup()
{
    // The group is cut off from signals in both directions before its panels are released, so a
    // window event cannot reach a group that is half gone. Windows are not closed here; that takes
    // closeWindows or closeAllWindows.
    QObject::disconnect(this, nullptr, nullptr, nullptr);
    GK::CDockWindowManager::instance()->disconnect(this);
    releaseAll();
}

template <typename Panel> Panel* CPositionPanelGroup::firstPanel(const QString& key) const
{
    // value() returns an empty list for an unknown key without adding an entry to the table. Only
    // the front panel is looked at, and one of another type gives null.
    const QList<GK::IDockableWidget*> list = m_panels.value(key);
    return list.isEmpty() ? nullptr : dynamic_cast<Panel*>(list.front());
}

// --- Factory and acquisition ----------------------------------------------------------

GK::IDockableWidget* CPositionPanelGroup::createWidget(QString key)
{
    // Makes a panel, wires it, then lists it. A key without a maker returns null and leaves the
    // table as it was. The caller gets a panel that is not yet acquired; prepareAcquired does that
    // part.
    GK::IDockableWidget* panel = nullptr;
    for (const PanelMaker& maker : kPanelMakers)
        if (key == QLatin1String(maker.key)) {
            panel = maker.make(m_id);
            break;
        }
    if (!panel)
        return nullptr;
    // Wired before it enters m_panels, so the panel already has the current product by the time
    // setProduct or setFormulaData can find it.
    wirePanel(panel);
    panel->hide();
    panel->setPanelGroupID(m_id);
    m_panels[key].append(panel);
    // A panel that goes by itself (its tree was deleted) leaves the table.
    connect(panel, &QObject::destroyed, this, [this, key](QObject* gone) {
        // operator[] would create an entry if the key were missing, but the empty list is then
        // removed again below, so no empty list stays behind.
        QList<GK::IDockableWidget*>& list = m_panels[key];
        // When destroyed is emitted only the QObject part is left, so a dynamic_cast to the panel
        // type would fail. The pointer serves purely as an address to look for.
        list.removeAll(static_cast<GK::IDockableWidget*>(gone));
        if (list.isEmpty())
            m_panels.remove(key);
    });
    return panel;
}

void CPositionPanelGroup::wirePanel(GK::IDockableWidget* panel)
{
    // Panels of the linked type get the signals, the product and the last result; the three index
    // panels tested below get only the product. Other types pass through unchanged.
    if (auto* linked = dynamic_cast<CGroupBaseDockWidget*>(panel)) {
        CUiManager* ui = uiManager();
        // Direct: the manager fills the reference argument before the signal returns.
        connect(linked, &CGroupBaseDockWidget::sigGetStockName, ui, &CUiManager::slotGetStockName,
                Qt::DirectConnection);
        // Default connections suffice for the linking signals, as they bring nothing back to the
        // sender.
        connect(linked, &CGroupBaseDockWidget::sigLinkStock, ui, &CUiManager::slotLinkStock);
        connect(linked, &CGroupBaseDockWidget::sigLinkMultiStock, ui, &CUiManager::slotLinkMultiStock);
        connect(linked, &CGroupBaseDockWidget::sigRecoverLayout, this,
                &CPositionPanelGroup::slotRecoverLayout);
        connect(linked, &CGroupBaseDockWidget::sigSetTableBackgroundColor, this,
                &CPositionPanelGroup::slotSetTableBackgroundColor);
        // A panel made after a result has come in starts with the kept state and need not wait for
        // the next setFormulaData.
        linked->setLinkProduct(m_product);
        linked->setData(m_lastResult, m_reference);
    } else if (dynamic_cast<CDistributionConditionPanel*>(panel) || dynamic_cast<CBrinsonPanel*>(panel) ||
               dynamic_cast<CStyleBoxPanel*>(panel)) {
        // The tests above have settled the type, and the three classes share this base, so an
        // unchecked cast is enough.
        static_cast<IIndexDockableWidget*>(panel)->setProduct(m_product);
    }
}

// Both forms of acquireWidget end here, so a reused panel leaves in the same state as a new one.
// Its own parameter is overwritten with param even when that is empty.
GK::IDockableWidget* CPositionPanelGroup::prepareAcquired(GK::IDockableWidget* panel, const QString& param)
{
    panel->acquire();
    panel->setParam(param);
    panel->setPanelGroupID(m_id);
    // The period is the one from the latest showPositionView, which must therefore store it before
    // a layout is built.
    if (auto* linked = dynamic_cast<CGroupBaseDockWidget*>(panel))
        linked->setKlinePeroid(m_klinePeriod);
    return panel;
}

GK::IDockableWidget* CPositionPanelGroup::acquireWidget(QString key)
{
    // A new copy starts with the first parameter that a panel of the key holds.
    QString param;
    GK::IDockableWidget* chosen = nullptr;
    // The loop goes on after a free copy is found, because the parameter may sit in a later one.
    // With A free and without a parameter, and B docked with "x", A is chosen and given "x". The
    // walk runs over a copy of the list.
    for (GK::IDockableWidget* panel : m_panels.value(key)) {
        if (!panel || panel->id() != key)
            continue;
        if (param.isEmpty())
            param = panel->param();
        if (!chosen && !panel->isAcquiredByDock())
            chosen = panel;
    }
    // With no free copy a further one is made, so a key can have several panels docked at once.
    if (!chosen)
        chosen = createWidget(key);
    return chosen ? prepareAcquired(chosen, param) : nullptr;
}

GK::IDockableWidget* CPositionPanelGroup::acquireWidget(const GK::CLayoutPage* page)
{
    if (!page)
        return nullptr;
    // Here the parameter comes from the stored page, not from other copies, so the search can stop
    // at the first free panel.
    GK::IDockableWidget* chosen = nullptr;
    for (GK::IDockableWidget* panel : m_panels.value(page->panelId))
        if (panel && panel->id() == page->panelId && !panel->isAcquiredByDock()) {
            chosen = panel;
            break;
        }
    if (!chosen)
        chosen = createWidget(page->panelId);
    if (!chosen)
        return nullptr;
    // The pair ID is stored as text and read as a decimal number; text that is not a number gives
    // 0.
    if (chosen->isPairEnable())
        chosen->setPairID(page->pairId.toInt(nullptr, 10));
    return prepareAcquired(chosen, page->param);
}

GK::IDockableWidget* CPositionPanelGroup::getAcquiredWidget(QString key)
{
    // Finds the first docked copy and ignores the free ones; null means that no copy of the key is
    // docked.
    for (GK::IDockableWidget* panel : m_panels.value(key))
        if (panel && panel->isAcquiredByDock())
            return panel;
    return nullptr;
}

// Kept for callers outside the shell; nothing here calls it.
GK::IDockableWidget* CPositionPanelGroup::getWidget(QString key)
{
    // A panel is made only if the key has none yet, and whether it is docked is not asked, so the
    // result may already sit in a window. This differs from acquireWidget, which hands out free
    // copies.
    if (m_panels.value(key).isEmpty())
        createWidget(key);
    for (GK::IDockableWidget* panel : m_panels.value(key))
        if (panel && panel->id() == key)
            return panel;
    return nullptr;
}

IIndexDockableWidget* CPositionPanelGroup::activateWidget(QString key)
{
    // Asks the windows in turn and stops at the first one that yields a panel of the index type. A
    // window without the key, or one that yields another type, leaves the search running.
    for (GK::IDockWindow* window : QSet<GK::IDockWindow*>(m_windows)) {
        if (!isLive(window) || !window->dockPanel())
            continue;
        if (auto* panel = dynamic_cast<IIndexDockableWidget*>(window->dockPanel()->activateWidget(key)))
            return panel;
    }
    return nullptr;
}

// Builds three columns: positions and operation details on the left, the analysis in the middle,
// buys, sells and history on the right. The caller takes over the tree and has to put it into a
// window or dock panel.
GK::IDockElement* CPositionPanelGroup::createDefaultLayout()
{
    // Without this the docked copies would not count as free and acquireWidget would make new
    // ones. One docked copy per key is given back, which matches the one per key that the layout
    // takes.
    for (const char* key : kReleasedForDefault)
        if (GK::IDockableWidget* panel = getAcquiredWidget(key))
            panel->release();

    auto* root = new GK::CDockContainer(m_id, Qt::Horizontal);
    auto* left = new GK::CDockContainer(m_id, Qt::Vertical);
    left->addElement(dockWidgetOf(m_id, {acquireWidget("positionPanel")}));
    // The buy and sell lists share one holder as two tabs, so switching the lists on adds a single
    // element to the column.
    if (m_allowListVisible)
        left->addElement(
            dockWidgetOf(m_id, {acquireWidget("allowBuyListPanel"), acquireWidget("allowSellListPanel")}));
    left->addElement(dockWidgetOf(m_id, {acquireWidget("operationDetailPanel")}));
    left->adjustLengthsByFactors({1, 1});

    auto* middle = new GK::CDockContainer(m_id, Qt::Vertical);
    middle->addElement(dockWidgetOf(m_id, {acquireWidget("positionAnalyzePanel")}));

    auto* right = new GK::CDockContainer(m_id, Qt::Vertical);
    right->addElement(dockWidgetOf(m_id, {acquireWidget("buyPositionPanel")}));
    right->addElement(dockWidgetOf(m_id, {acquireWidget("sellPositionPanel")}));
    right->addElement(dockWidgetOf(
        m_id, {acquireWidget("historySectorSummarizingPanel"), acquireWidget("historySummarizingPanel")}));
    right->adjustLengthsByFactors({1, 1});

    root->addElement(left);
    root->addElement(middle);
    root->addElement(right);
    return root;
}

// Looks for the terminal among the group's windows and returns null if none is open. isLive comes
// before the cast because dynamic_cast reads the object, which must still exist.
CPositionPanelGroupWindow* CPositionPanelGroup::mainWindow() const
{
    for (GK::IDockWindow* window : m_windows)
        if (isLive(window))
            if (auto* terminal = dynamic_cast<CPositionPanelGroupWindow*>(window))
                return terminal;
    return nullptr;
}

// --- What the formula side sends --------------------------------------------------------

void CPositionPanelGroup::showPositionView(int windowGroupId, int klinePeriod, const QString& reference)
{
    const ComposeFormulaResultRef ref = ComposeFormulaResultRef::genRef(reference);
    // The period and the product have to be stored before createDefaultLayout runs, since the
    // panels it acquires are set up from these members.
    m_klinePeriod = klinePeriod;
    setProduct(ref.getStock());
    m_modelName = ref.name;

    // An open terminal is brought forward and keeps its layout; windowGroupId counts only when a
    // new one is made.
    if (CPositionPanelGroupWindow* window = mainWindow()) {
        if (window->isMinimized())
            window->showNormal();
        // Inserting a window that is already in the set changes nothing.
        m_windows.insert(window);
        window->show();
        window->raise();
        return;
    }
    auto* window = new CPositionPanelGroupWindow(windowGroupId, createDefaultLayout());
    window->setModelName(m_modelName);
    window->resize(1200, 800);
    window->show();
    // Entered by hand because slotAddWindow accepts only windows that carry m_id, while this one
    // is built with windowGroupId, which may differ.
    m_windows.insert(window);
}

void CPositionPanelGroup::setFormulaData(const QString& reference, se::RPCGroupResultPtr result)
{
    // The new state is stored before the panels are visited, so a panel made from here on is wired
    // with this result and not with the previous one.
    m_reference = ComposeFormulaResultRef::genRef(reference);
    m_modelName = m_reference.name;
    m_lastResult = result;
    setProduct(m_reference.getStock());

    // Without an open terminal only the title is skipped; panels that exist still take the result.
    if (CPositionPanelGroupWindow* window = mainWindow())
        window->setTitle(titleOf(m_modelName, m_reference.time));

    // Only the first panel of each key takes the result; further copies keep theirs.
    for (const char* key : kResultKeys) {
        const QList<GK::IDockableWidget*> list = m_panels.value(key);
        if (list.isEmpty() || !list.front())
            continue;
        GK::IDockableWidget* panel = list.front();
        if (panel->id() == kOperationDetail)
            continue; // its data come with setFormulaAllData
        // The type tests run in order and the first match wins. Linked panels take the result with
        // the full reference, the analysis panel takes it with the model name alone.
        if (auto* linked = dynamic_cast<CGroupBaseDockWidget*>(panel))
            linked->setData(m_lastResult, m_reference);
        else if (auto* analyze = dynamic_cast<CPositionAnalyzePanel*>(panel))
            analyze->setData(m_lastResult, m_modelName);
        else if (auto* distribution = dynamic_cast<CDistributionConditionPanel*>(panel)) {
            // This panel is not given the result, just the stock and the time that the reference
            // names.
            distribution->setProduct(m_reference.getStock());
            distribution->setTimetag(m_reference.time);
        } else if (auto* other = dynamic_cast<IIndexDockableWidget*>(panel))
            other->setTimetag(m_reference.time);
    }
}

void CPositionPanelGroup::setFormulaAllData(const QString& reference, void* data)
{
    // The kept reference is replaced, but product, model name and title stay as they were. The
    // data pointer is handed straight on and not kept by the group; without a detail panel it is
    // dropped.
    m_reference = ComposeFormulaResultRef::genRef(reference);
    if (auto* details = firstPanel<COperationDetailWidget>(kOperationDetail))
        details->setData(data, m_reference);
}

// Kept for callers outside the shell; nothing here calls it.
void CPositionPanelGroup::setStartShowDate(const QString& reference, int date)
{
    // The reference is used here just for its name and is not kept, so the group's current
    // reference stays in force.
    const ComposeFormulaResultRef ref = ComposeFormulaResultRef::genRef(reference);
    if (auto* details = firstPanel<COperationDetailWidget>(kOperationDetail))
        details->setStartShowDate(ref.name, date);
}

void CPositionPanelGroup::setProduct(const QString& product)
{
    // Results often repeat the same stock; returning here spares the linked panels a new link each
    // time.
    if (product == m_product)
        return;
    m_product = product;
    for (const QList<GK::IDockableWidget*>& list : m_panels)
        for (GK::IDockableWidget* panel : list)
            if (auto* linked = dynamic_cast<CGroupBaseDockWidget*>(panel))
                linked->setLinkProduct(product);
}

// --- Slots -------------------------------------------------------------------------------

void CPositionPanelGroup::slotSetTableBackgroundColor(int row, int column, QString colour)
{
    // The colour goes to every linked panel of the group, the sender included. The walk runs over
    // a copy of the table, so panels may come or go while it lasts.
    for (const QList<GK::IDockableWidget*>& list : QMap<QString, QList<GK::IDockableWidget*>>(m_panels))
        for (GK::IDockableWidget* panel : list)
            if (auto* linked = dynamic_cast<CGroupBaseDockWidget*>(panel))
                linked->setTableBackgroundColor(row, column, colour);
}

void CPositionPanelGroup::slotRecoverLayout(GK::IDockableWidget*)
{
    CPositionPanelGroupWindow* terminal = mainWindow();
    if (m_windows.isEmpty() || !terminal)
        return;
    // The windows are gathered first and closed afterwards: closing one can lead to slotDelWindow,
    // which would change m_windows in the middle of the walk.
    QList<GK::CBaseWindow*> others;
    for (GK::IDockWindow* window : m_windows)
        if (window != terminal && isLive(window))
            if (GK::CBaseWindow* base = baseWindow(window))
                others << base;
    for (GK::CBaseWindow* base : others)
        base->close();
    // The sender sits in the old tree: the tree goes only once the signal has returned,
    // and its panels are taken out first, so the new tree can use them again.
    GK::CDockPanel* panel = terminal->dockPanel();
    if (GK::IDockElement* old = panel->rootElement()) {
        panel->clear();
        old->releaseWidget();
        old->deleteLater();
    }
    // Must come after releaseWidget above: createDefaultLayout looks for free panels, and those
    // still held by the old tree would be doubled.
    panel->setRootElement(createDefaultLayout());
    terminal->show();
    m_windows.insert(terminal);
}

void CPositionPanelGroup::slotAddWindow(GK::IDockWindow* window)
{
    DBG_FILE(37, "Panel group (id=%d, this=%p) function '%s'.", m_id, static_cast<void*>(this),
             "TC::CPositionPanelGroup::slotAddWindow");
    // The signal comes for windows of other groups too, so only those carrying this group's ID are
    // entered.
    if (window && window->panelGroupID() == m_id)
        m_windows.insert(window);
}

void CPositionPanelGroup::slotDelWindow(GK::IDockWindow* window)
{
    DBG_FILE(37, "Panel group (id=%d, this=%p) function '%s'.", m_id, static_cast<void*>(this),
             "TC::CPositionPanelGroup::slotDelWindow");
    // The group ID is read from the window itself, so the signal has to arrive while the window
    // still exists. An entry that is not removed here stays in the set and is held back by isLive.
    if (window && window->panelGroupID() == m_id)
        m_windows.remove(window);
}

// --- Windows ------------------------------------------------------------------------------

void CPositionPanelGroup::releaseAll()
{
    for (const QList<GK::IDockableWidget*>& list : m_panels)
        for (GK::IDockableWidget* panel : list)
            if (panel) {
                // Cuts the destroyed handler first; otherwise each deferred deletion would come
                // back later and look for its key in a table that is already cleared.
                panel->disconnect(this);
                // Deletion waits for the event loop, so a panel that is still inside one of its
                // own signals is not destroyed under it.
                panel->deleteLater();
            }
    m_panels.clear();
}

void CPositionPanelGroup::closeWindowsOf(bool keepGroup)
{
    // The list is complete before the first window closes, as closing may change m_windows. It
    // also means that saving on close is switched off for the terminals before the first close()
    // runs.
    QList<GK::CBaseWindow*> bases;
    for (GK::IDockWindow* window : m_windows)
        if (isLive(window))
            if (GK::CBaseWindow* base = baseWindow(window)) {
                // A terminal closed because its group goes (or the program ends) must not
                // save into, or look up again, the group that is going.
                if (auto* terminal = dynamic_cast<CPositionPanelGroupWindow*>(window))
                    terminal->clearSaveOnClose();
                bases << base;
            }
    Q_UNUSED(keepGroup);
    for (GK::CBaseWindow* base : bases)
        base->close();
}

void CPositionPanelGroup::closeWindows()
{
    closeWindowsOf(false);
}

void CPositionPanelGroup::closeAllWindows()
{
    closeWindowsOf(true);
}

// Kept for callers outside the shell; nothing here calls it.
void CPositionPanelGroup::raiseAllWindow()
{
    // Windows that are gone, or whose widget is not a CBaseWindow, are passed over. A copy of the
    // set is walked because the repeated hiding and showing can set off other handlers.
    for (GK::IDockWindow* window : QSet<GK::IDockWindow*>(m_windows)) {
        GK::CBaseWindow* base = isLive(window) ? baseWindow(window) : nullptr;
        if (!base)
            continue;
        // In front of other programs without staying on top: the topmost flag on, then off,
        // each time at the window's own place, since changing the flags hides the window.
        const QRect frame = base->geometry();
        for (bool top : {true, false}) {
            base->setWindowFlag(Qt::WindowStaysOnTopHint, top);
            base->setGeometry(frame);
            base->show();
        }
        // Also brings a minimized or maximized window back to its normal state before it is
        // raised.
        base->showNormal();
        base->raise();
        base->show();
    }
}

void CPositionPanelGroup::hideWindows()
{
    // Goes through the plain widget, so it hides windows of every type, whereas setVisible reaches
    // only those that are a CBaseWindow.
    for (GK::IDockWindow* window : QSet<GK::IDockWindow*>(m_windows))
        if (isLive(window))
            window->asWidget()->hide();
}

void CPositionPanelGroup::setVisible(bool visible)
{
    for (GK::IDockWindow* window : QSet<GK::IDockWindow*>(m_windows))
        if (GK::CBaseWindow* base = isLive(window) ? baseWindow(window) : nullptr)
            base->setVisible(visible);
}

void CPositionPanelGroup::setDragEnabled(bool enabled)
{
    // Affects the windows open at the time of the call; the setting is not kept here for windows
    // opened later.
    for (GK::IDockWindow* window : QSet<GK::IDockWindow*>(m_windows))
        if (isLive(window) && window->dockPanel())
            window->dockPanel()->setDragEnabled(enabled);
}

GK::IDockWindow* CPositionPanelGroup::findWindow(GK::IDockableWidget* panel)
{
    // The panel is matched by address, so another copy with the same key does not count. A panel
    // that is not docked in one of the group's windows gives null.
    for (GK::IDockWindow* window : m_windows)
        if (isLive(window) && window->dockPanel() &&
            window->dockPanel()->getDockableWidgets().contains(panel))
            return window;
    return nullptr;
}

GK::IDockWindow* CPositionPanelGroup::popWidgetWindow(QString key)
{
    // A key without a maker yields null and no window is opened.
    auto* panel = dynamic_cast<IIndexDockableWidget*>(acquireWidget(key));
    if (!panel)
        return nullptr;
    auto* holder = new GK::CDockWidget(m_id);
    holder->addDockableWidget(panel);
    auto* window = new GK::CDockWindow(kWindowTitle, kWindowIcon, holder);
    // The new window is shown only if a terminal is open to centre it on; otherwise the caller
    // receives it without it having been shown.
    if (CPositionPanelGroupWindow* terminal = mainWindow()) {
        QRect rect(0, 0, 900, 600);
        // The size stays 900 by 600 and only the place moves: with the terminal's centre at (1000,
        // 700) the top left corner lands at (551, 401).
        rect.moveCenter(terminal->geometry().center());
        window->showInRect(rect);
    }
    return window;
}

// --- Stored form -------------------------------------------------------------------------

CPanelGroupLayoutSetting CPositionPanelGroup::saveLayout()
{
    CPanelGroupLayoutSetting setting;
    setting.groupId = m_id;
    // Writes one record per live window with a dock panel. The set has no fixed order, so neither
    // do the records, and the loader must not rely on their sequence.
    for (GK::IDockWindow* window : m_windows) {
        if (!isLive(window) || !window->dockPanel())
            continue;
        CLayoutWindow stored;
        if (GK::CBaseWindow* base = baseWindow(window)) {
            stored.isMainWindow = window->isMainWindow();
            stored.screen = base->currentScreen();
            stored.maximized = base->maximized();
            // The normal rectangle is stored beside the maximized flag, so the flag does not cost
            // the window its ordinary size.
            stored.geometry = base->normalRect();
            stored.shown = base->shown();
        }
        // A navigation parameter that is not empty marks a terminal: loadLayoutFromConfig builds a
        // CPositionPanelGroupWindow for such a record even if it is not flagged as the main
        // window.
        if (auto* terminal = dynamic_cast<CPositionPanelGroupWindow*>(window))
            stored.navParam = terminal->navParam();
        // A window without a root is still recorded, but without a tree.
        if (GK::IDockElement* root = window->dockPanel()->rootElement())
            stored.setDockElement(root->toConfig());
        setting.positionWindows << stored;
    }
    return setting;
}

// Kept for callers outside the shell: a model terminal always opens with the default layout.
void CPositionPanelGroup::loadLayout(const CPanelGroupLayoutSetting& setting, int groupId)
{
    // Works on a copy so the group ID can be replaced without touching the caller's setting; -1
    // keeps the stored ID.
    CPanelGroupLayoutSetting copy = setting;
    if (groupId != -1)
        copy.groupId = groupId;
    loadLayoutFromConfig(copy);
}

void CPositionPanelGroup::loadLayoutFromConfig(const CPanelGroupLayoutSetting& setting)
{
    const char* const self = "TC::CPositionPanelGroup::loadLayoutFromConfig";
    QElapsedTimer clock;
    clock.start();
    DBG_FILE(41, "%s : load layout from config begins.", self);
    // pendRelease here and testDoPendRelease near the end bracket the rebuild, so the new trees
    // have to be built between the two calls.
    for (const QList<GK::IDockableWidget*>& list : m_panels)
        for (GK::IDockableWidget* panel : list)
            if (auto* trade = dynamic_cast<ITradeDockableWidget*>(panel))
                trade->pendRelease();
    DBG_FILE(41, "%s : after release all.", self);

    // Old roots of the windows that stay are collected here and deleted only at the end, after the
    // new trees are built.
    QList<GK::IDockElement*> kept;
    for (GK::IDockWindow* window : QSet<GK::IDockWindow*>(m_windows)) {
        if (!isLive(window)) {
            // The dead pointer is removed by its address, without reading the window. The walk
            // runs over a copy, so removing from the set is allowed.
            m_windows.remove(window);
            continue;
        }
        GK::CDockPanel* panel = window->dockPanel();
        GK::CBaseWindow* base = baseWindow(window);
        // A floating window goes away. Its panels are taken out of the tree first, so they do not
        // go down with the window and the new trees can use them.
        if (!window->isMainWindow() && base) {
            if (panel && panel->rootElement())
                panel->rootElement()->releaseWidget();
            m_windows.remove(window);
            base->deleteLater();
        } else if (panel && panel->rootElement()) {
            // Other windows stay and just lose their content; clear() takes the root out of the
            // dock panel, and the kept list holds the pointer for the deletion below.
            kept << panel->rootElement();
            panel->clear();
        }
    }
    DBG_FILE(35, "%s d2 - d1 = %f msec.", self, double(clock.elapsed()));
    DBG_FILE(41, "%s : before load window layouts...", self);

    // Stored pages get their panels through acquireWidget, so free panels of the group are reused
    // before new ones are made. The lambda captures this and is used only within this function's
    // loop.
    const GK::DockFactory factory = [this](const GK::CLayoutPage* page) { return acquireWidget(page); };
    CPositionPanelGroupWindow* terminal = nullptr;
    for (const CLayoutWindow& record : setting.positionWindows) {
        // A record without a tree is skipped, except in the main group, where fromConfig is still
        // asked; if that gives nothing, the record is skipped after all.
        if (!record.tree() && setting.groupId != GK::ID_PANEL_GROUP_MAIN)
            continue;
        GK::IDockElement* tree =
            GK::IDockElement::fromConfig(record.tree(), getUserConfig()->elementBuildFlag(), factory);
        DBG_FILE(35, "%s : Window root element from config time = %f msec.", self, double(clock.elapsed()));
        if (!tree)
            continue;
        // The tree takes this group's own ID, whatever ID the setting was stored under.
        tree->setPanelGroupID(m_id);
        if (record.isMainWindow || !record.navParam.isEmpty()) {
            auto* window = new CPositionPanelGroupWindow(m_id, tree);
            window->setNavParam(record.navParam);
            if (record.maximized)
                window->showInScreen(record.screen, record.geometry);
            else
                window->showInRect(record.geometry);
            // With several terminal records the last one built is remembered, and that one is
            // shown again after the loop.
            terminal = window;
            m_windows.insert(window);
        } else {
            auto* window = new GK::CDockWindow(kWindowTitle, kWindowIcon, tree);
            window->showInRect(record.geometry);
            m_windows.insert(window);
        }
        DBG_FILE(35, "%s Window show time = %f msec.", self, double(clock.elapsed()));
    }
    // Only a setting stored for the main group, or given that ID by loadLayout, reaches this
    // second showing.
    if (setting.groupId == GK::ID_PANEL_GROUP_MAIN && terminal)
        terminal->showInScreen(-1);

    for (const QList<GK::IDockableWidget*>& list : m_panels)
        for (GK::IDockableWidget* panel : list)
            if (auto* trade = dynamic_cast<ITradeDockableWidget*>(panel))
                trade->testDoPendRelease();
    // deleteLater puts the deletion off until control returns to the event loop, when the new
    // layout is already in place.
    for (GK::IDockElement* root : kept)
        root->deleteLater();
}

} // namespace TC
