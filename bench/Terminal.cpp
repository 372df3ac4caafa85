/*
 * Prepares the data folder of the benchmark's terminal, starts that terminal inside the current
 * process, and builds the bare window it is compared with. prepareDataFolder() writes a profile
 * and saved layouts; start() loads both from such a folder and brings up the main window, which
 * the click and count methods then need. Terminal and baseline take their tabs from the same
 * holder kinds, and frontTables() checks either one and returns the viewports in front. PaintWatch
 * waits for those viewports to paint, and settle() lets the event loop run for a set time.
 */
#include "Terminal.h"

#include "Workspace.h"

#include "core/CPanelGroup.h"
#include "core/CUiManager.h"
#include "platform/dock/Dock.h"
#include "platform/panels/KeyedPanels.h"
#include "platform/services/Environment.h"
#include "platform/services/LayoutRecords.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/Log.h"
#include "platform/widgets/EventWidget.h"
#include "platform/widgets/NavWidgets.h"
#include "platform/widgets/UiResource.h"
#include "windows/CPanelGroupWindow.h"
#include "windows/CTradeTypeTabWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace bench {

namespace {

// Rights and user rights of the sample trader that the workspace leaves out:
// the start page (a window of its own) and the quote graph area (a second dock area).
const char* const kLeftOutRight = "showWebIndex";
constexpr int kQuoteGraphAuth = 12;
// Tab holders of a hidden trade type's layout; their pages share the hidden panels.
constexpr int kHiddenHolders = 5;
// Widget ids of the baseline's panels, far from the factory's numbers.
constexpr int kBareWidgetIds = 1000000;
// Pixels between the terminal's window and the baseline's, to the terminal's right.
constexpr int kBaselineGap = 40;

// One tab holder as the layout describes it: a page for each kind in the given order, the first in
// front.
std::unique_ptr<GK::ILayoutElement> holderTree(const QVector<TableKind>& kinds)
{
    auto pages = std::make_unique<GK::CLayoutPages>();
    for (TableKind kind : kinds)
        pages->pages << GK::CLayoutPage{QString::fromLatin1(panelKey(kind)), QString(), QStringLiteral("0")};
    pages->current = 0;
    return pages;
}

std::unique_ptr<GK::ILayoutElement> splitTree(Qt::Orientation orientation,
                                              std::vector<std::unique_ptr<GK::ILayoutElement>> children)
{
    auto container = std::make_unique<GK::CLayoutContainer>();
    container->orientation = orientation;
    // Has to come before the next line, which moves the children out and with them their number.
    container->factors = GK::saneFactors({}, int(children.size()));
    container->children = std::move(children);
    return container;
}

// Two columns of two holders each.
std::unique_ptr<GK::ILayoutElement> workspaceTree()
{
    std::vector<std::unique_ptr<GK::ILayoutElement>> columns;
    // Column 0 takes holders 0 and 1, column 1 holders 2 and 3. barePage() numbers them the same
    // way, so each place shows the same kinds on both sides.
    for (int column = 0; column < 2; ++column) {
        std::vector<std::unique_ptr<GK::ILayoutElement>> rows;
        rows.push_back(holderTree(holderKinds(column * 2)));
        rows.push_back(holderTree(holderKinds(column * 2 + 1)));
        columns.push_back(splitTree(Qt::Vertical, std::move(rows)));
    }
    return splitTree(Qt::Horizontal, std::move(columns));
}

// A row of holders that together hold `panels` pages.
std::unique_ptr<GK::ILayoutElement> hiddenTree(int panels)
{
    std::vector<std::unique_ptr<GK::ILayoutElement>> holders;
    // Panels are dealt out in turn. With 12 panels, holder 0 gets numbers 0, 5 and 10 and holder 2
    // gets 2 and 7. Odd numbers are instruments and even ones quotes, so the step of 5 makes the
    // kinds alternate within a holder.
    for (int h = 0; h < kHiddenHolders; ++h) {
        QVector<TableKind> kinds;
        for (int p = h; p < panels; p += kHiddenHolders)
            kinds << (p % 2 ? TableKind::Instruments : TableKind::Quotes);
        holders.push_back(holderTree(kinds));
    }
    return splitTree(Qt::Horizontal, std::move(holders));
}

// Each type gets one main window with the same rectangle, which BareSwap also uses to place
// itself.
TC::CTypedLayoutSetting typedLayout(int type, std::unique_ptr<GK::ILayoutElement> tree)
{
    TC::CLayoutWindow window;
    window.shown = true;
    window.isMainWindow = true;
    window.geometry = windowRect();
    window.setDockElement(std::move(tree));
    TC::CTypedLayoutSetting layout;
    layout.tradeType = type;
    layout.windows << window;
    return layout;
}

// Takes the built-in sample and changes only its quote and instrument records and its two lists of
// rights; the rest goes into the new file as it is.
bool writeProfile(const QString& path, QString* error)
{
    QFile source(QStringLiteral(":/profiles/trader.json"));
    if (!source.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("the sample trader profile is not built in");
        return false;
    }
    QJsonObject root = QJsonDocument::fromJson(source.readAll()).object();
    // toObject() returns a copy, so the changed records have to be put back into the root.
    QJsonObject sets = root.value("records").toObject();
    sets.insert("quotes", records(TableKind::Quotes));
    sets.insert("instruments", records(TableKind::Instruments));
    root.insert("records", sets);
    QJsonArray rights;
    for (const QJsonValue& right : root.value("rights").toArray())
        if (right.toString() != QLatin1String(kLeftOutRight))
            rights.append(right);
    root.insert("rights", rights);
    QJsonArray auths;
    for (const QJsonValue& auth : root.value("userAuths").toArray())
        if (auth.toInt() != kQuoteGraphAuth)
            auths.append(auth);
    root.insert("userAuths", auths);
    QFile target(path);
    if (!target.open(QIODevice::WriteOnly) || target.write(QJsonDocument(root).toJson()) < 0) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

// Searches the panel's children at any depth; a null panel gives a null table, which
// tableProblem() reports.
QTableView* tableOf(QWidget* panel)
{
    return panel ? panel->findChild<QTableView*>() : nullptr;
}

// Why a table is not one of the workspace's, or empty when it is.
QString tableProblem(QTableView* view)
{
    if (!view || !view->model())
        return QStringLiteral("a page without a table");
    // Rows and columns must both match, so a table that is empty or only partly filled is refused
    // and not timed.
    if (view->model()->rowCount() != kRows || view->model()->columnCount() != kColumns)
        return QStringLiteral("a table of %1 rows and %2 columns")
            .arg(view->model()->rowCount())
            .arg(view->model()->columnCount());
    return QString();
}

// Builds with plain Qt splitters and tab widgets the arrangement that workspaceTree() describes
// for the terminal. `nextId` goes by reference and keeps counting across pages, so no two bare
// panels share an id.
QWidget* barePage(int type, int& nextId)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* columns = new QSplitter(Qt::Horizontal);
    for (int column = 0; column < 2; ++column) {
        auto* rows = new QSplitter(Qt::Vertical);
        for (int holder = column * 2; holder < column * 2 + 2; ++holder) {
            auto* tabs = new QTabWidget;
            tabs->setDocumentMode(true);
            for (TableKind kind : holderKinds(holder)) {
                // Panels of the terminal library itself, so the two sides differ in what surrounds
                // the tables and not in the tables.
                TC::CTablePanel* panel = nullptr;
                if (kind == TableKind::Quotes)
                    panel = new TC::CQuotesPanel(nextId++, type);
                else
                    panel = new TC::CInstrumentsPanel(nextId++, type);
                tabs->addTab(panel, panel->title());
            }
            rows->addWidget(tabs);
        }
        columns->addWidget(rows);
    }
    layout->addWidget(columns);
    return page;
}

} // namespace

// The order matters in prepareDataFolder(), where the first types take the panels left over;
// runTickPhase() visits the whole list to have the hidden panels created.
QVector<int> hiddenTradeTypes()
{
    using namespace ttservice;
    return {TRADER_TYPE_CREDIT, TRADER_TYPE_GOLD, TRADER_TYPE_OUTER, TRADER_TYPE_HGT,
            TRADER_TYPE_NEEQ,   TRADER_TYPE_OTC,  TRADER_TYPE_ETF,   TRADER_TYPE_INTERBANK};
}

// Keeps a fixed order: write the profile, load it, load the folder's state, put the benchmark's
// layouts over that state, save. Returns the profile's path, which start() takes, or an empty
// string on failure.
QString prepareDataFolder(const QString& dir, QString* error)
{
    const QString profile = QDir(dir).filePath(QStringLiteral("bench-profile.json"));
    if (!QDir().mkpath(dir) || !writeProfile(profile, error))
        return QString();
    TC::CUserConfig* user = TC::getUserConfig();
    TC::CLoadError loadError;
    if (!user->loadProfile(profile, &loadError)) {
        *error = loadError.text();
        return QString();
    }
    TC::setDataRoot(dir);
    QString notice;
    user->loadState(dir, &notice);
    // Taken by reference, so the edits below change the configuration's own record and not a copy.
    TC::CPanelGroupLayoutSetting& record = user->layoutSetting(GK::ID_PANEL_GROUP_MAIN);
    record.groupId = GK::ID_PANEL_GROUP_MAIN;
    record.tradeType = kTypeStock;
    for (int type : {kTypeStock, kTypeFuture})
        record.typedLayouts[type] = typedLayout(type, workspaceTree());
    // With 8 types and, say, 20 panels, each type gets 20 / 8 = 2 and the first 20 % 8 = 4 types
    // get one more: 4 * 3 + 4 * 2 = 20.
    const QVector<int> hidden = hiddenTradeTypes();
    for (int i = 0; i < hidden.size(); ++i) {
        // The hidden panels shared out over the types, the first ones taking the remainder.
        const int panels = kHiddenPanels / hidden.size() + (i < kHiddenPanels % hidden.size() ? 1 : 0);
        record.typedLayouts[hidden[i]] = typedLayout(hidden[i], hiddenTree(panels));
    }
    // The last-login note is a window of its own over the workspace.
    user->setSetting(QStringLiteral("showLastLogin"), false);
    if (!user->saveToFile(error))
        return QString();
    return profile;
}

// Goes file by file, so a folder without files is not created. QFile::copy() does not overwrite,
// so a file already present in `to` makes the copy fail. The first failure stops the work and
// leaves what has been copied.
bool copyDataFolder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // The path below `from` is kept: logs/a.txt there becomes logs/a.txt below `to`. Its
        // folder must exist before the copy.
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(file));
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

// The host's start-up, less what only a whole program needs (the log-in lock, signals).
bool InProcessTerminal::start(const QString& profile, const QString& dataDir, QString* error)
{
    TC::CUserConfig* user = TC::getUserConfig();
    TC::CLoadError loadError;
    if (!user->loadProfile(profile, &loadError)) {
        *error = loadError.text();
        return false;
    }
    TC::setDataRoot(dataDir);
    utils::CLogCenter::configure(QDir(dataDir).filePath(QStringLiteral("logs")));
    QString notice;
    user->loadState(dataDir, &notice);
    // Read after loadState(), so that a theme saved in the folder wins over the configured
    // default, and set before init() and start() bring up the interface.
    GK::CUiResource::instance()->setTheme(user->setting("theme", TC::getConfig()->theme()).toString());
    TC::CUiManager* manager = TC::CUiManager::instance();
    manager->init();
    manager->start();
    m_window = manager->mainWindow();
    // The tab row is demanded here because clickTradeType() uses it without a check of its own.
    if (!m_window || !m_window->tabRow()) {
        *error = QStringLiteral("the terminal has no main window with trade-type tabs");
        return false;
    }
    return true;
}

void InProcessTerminal::clickTradeType(int type)
{
    TC::CTradeTypeTabWidget* tabs = m_window->tabRow();
    // Buttons are looked up by id, and the id is the trade type; a type without a button gives
    // null and takes the event below.
    QAbstractButton* tab = tabs->buttonList() ? tabs->buttonList()->button(type) : nullptr;
    if (tab) {
        // A press and a release on the widget, so a timed switch includes the button's own
        // handling.
        QTest::mouseClick(tab, Qt::LeftButton);
        return;
    }
    // A trade type without a tab of its own is reached as its tab would reach it.
    GK::CEventDeliverer::deliverEvent(tabs, GK::ID_EVENT_TAB_CLICKED, type, type);
}

int InProcessTerminal::panelsInHiddenTradeTypes() const
{
    const TC::PanelTable& table = m_window->panelGroup()->panelTable();
    int count = 0;
    for (auto type = table.begin(); type != table.end(); ++type) {
        // The type in front is left out, so the result depends on the last switch: the same panels
        // count as hidden once another type is shown.
        if (type.key() == m_window->tradeType())
            continue;
        for (const auto& panels : type.value())
            for (TC::ITradeDockableWidget* panel : panels)
                count += panel ? 1 : 0;
    }
    return count;
}

QWidget* dockArea(TC::CPanelGroupWindow* window)
{
    return window->dockPanel();
}

// Checks the pages in front and those behind, but returns only the front ones, in the order of the
// holders, which lets Side::timed() compare two results directly. A failure is an empty list with
// the reason in `problem`.
QList<QWidget*> frontTables(QWidget* area, QString* problem)
{
    QList<QWidget*> fronts;
    auto fail = [&](const QString& why) {
        *problem = why;
        return QList<QWidget*>();
    };
    // The terminal's dock area has a holder class of its own; any other widget, such as a page of
    // the baseline, is searched for Qt tab widgets.
    if (auto* dock = qobject_cast<GK::CDockPanel*>(area)) {
        const QList<GK::CDockWidget*> holders = dock->getAllDockWidget();
        if (holders.size() != kHolders)
            return fail(QStringLiteral("%1 tab holders").arg(holders.size()));
        for (GK::CDockWidget* holder : holders) {
            if (holder->count() != kPanelsPerHolder)
                return fail(QStringLiteral("a tab holder of %1 panels").arg(holder->count()));
            for (int i = 0; i < holder->count(); ++i)
                if (QString why = tableProblem(tableOf(holder->widgetAt(i))); !why.isEmpty())
                    return fail(why);
            // The loop above has found a table on each page, so the current one has it too. An
            // item view's paint events go to its viewport, so that is the widget PaintWatch has to
            // observe.
            fronts << tableOf(holder->currentWidget())->viewport();
        }
        return fronts;
    }
    const QList<QTabWidget*> holders = area->findChildren<QTabWidget*>();
    if (holders.size() != kHolders)
        return fail(QStringLiteral("%1 tab holders").arg(holders.size()));
    for (QTabWidget* holder : holders) {
        if (holder->count() != kPanelsPerHolder)
            return fail(QStringLiteral("a tab holder of %1 panels").arg(holder->count()));
        for (int i = 0; i < holder->count(); ++i)
            if (QString why = tableProblem(tableOf(holder->widget(i))); !why.isEmpty())
                return fail(why);
        fronts << tableOf(holder->currentWidget())->viewport();
    }
    return fronts;
}

BareSwap::BareSwap(const QSize& size) : m_window(new QWidget), m_stack(new QStackedWidget)
{
    int nextId = kBareWidgetIds;
    // Stocks become page 0 and futures page 1; runSwitchPhase() turns trade types into these
    // indexes.
    m_stack->addWidget(barePage(kTypeStock, nextId));
    m_stack->addWidget(barePage(kTypeFuture, nextId));
    auto* layout = new QVBoxLayout(m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
    m_window->setWindowTitle(QStringLiteral("bare baseline"));
    m_window->resize(size);
    // Beside the terminal's window, not over it: a window that covers another makes the display
    // server draw less of the covered one, and each side must reach the screen whole.
    m_window->move(windowRect().topRight() + QPoint(kBaselineGap, 0));
    m_window->show();
}

bool BareSwap::besideTerminal(const QWidget* terminal) const
{
    // Judged by the frames, title bars included, and against the baseline's screen, so a terminal
    // on another screen gives false.
    const QRect screen = m_window->screen()->geometry();
    return screen.contains(m_window->frameGeometry()) && screen.contains(terminal->frameGeometry()) &&
           !m_window->frameGeometry().intersects(terminal->frameGeometry());
}

BareSwap::~BareSwap()
{
    // The layout made the stack and its pages children of the window, so this deletes them too.
    delete m_window;
}

void BareSwap::show(int page)
{
    // Both pages were built in the constructor, so a switch only changes which one is visible.
    m_stack->setCurrentIndex(page);
}

QWidget* BareSwap::page(int index) const
{
    return m_stack->widget(index);
}

void PaintWatch::expect(const QList<QWidget*>& widgets)
{
    // Drops what an earlier wait left open when it timed out, so that it cannot hold up this one.
    m_waiting.clear();
    for (QWidget* widget : widgets) {
        // The filter stays on a widget between waits, and the set remembers which widgets have it.
        // A paint outside a wait finds nothing to remove.
        if (!m_watched.contains(widget)) {
            widget->installEventFilter(this);
            m_watched.insert(widget);
        }
        m_waiting.insert(widget);
    }
}

// With nothing to wait for it returns true at once. Otherwise each round handles pending events
// first and tests the time after, so a paint that arrives late in a round still counts.
bool PaintWatch::waitPainted(int timeoutMSec)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!m_waiting.isEmpty()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (m_waiting.isEmpty())
            break;
        if (elapsed.elapsed() > timeoutMSec)
            return false;
        // Nothing pending yet: sleep until something is, at most a few milliseconds.
        QTimer wake;
        // Without this timer the call below could sleep past the timeout when no event comes at
        // all.
        wake.start(2);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the event before the widget paints, but waitPainted() looks at the set only
    // when processEvents() has returned, with the paint done.
    if (event->type() == QEvent::Paint)
        m_waiting.remove(watched);
    return false;
}

// Runs the event loop for at least this long, whether or not it falls idle earlier. The 5 ms timer
// wakes the wait, so the elapsed time is tested even without other events.
void settle(int milliseconds)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < milliseconds) {
        QTimer wake;
        wake.start(5);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

} // namespace bench
