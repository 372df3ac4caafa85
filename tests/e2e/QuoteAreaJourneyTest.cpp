// The trader's quote area and model terminal worked with the real pointer:
// sectors switched from the data trees, a sample model opened into the model
// terminal, a panel opened from its tree, the terminal pinned, unpinned,
// closed and opened again; a quote graph dragged out of the main window is
// found where it was after the terminal starts again; and a user without the
// quote-graph right gets no quote area.

#include "e2e/JourneySupport.h"
#include "e2e/WindowSearch.h"

#include "core/CPositionPanelGroup.h"
#include "core/CQuotePanelGroup.h"
#include "platform/panels/DataTrees.h"
#include "platform/panels/KeyedPanels.h"
#include "platform/panels/OperationPanel.h"
#include "platform/panels/QuoteGraphPanel.h"
#include "platform/panels/TechnicalNodeTree.h"
#include "platform/services/IndexConfig.h"
#include "platform/widgets/ExpandWidget.h"
#include "platform/widgets/SeriesChart.h"
#include "windows/CMainToolBar.h"
#include "windows/CNavigationTreeWidget.h"
#include "windows/CPositionPanelGroupWindow.h"

#include <QJsonArray>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

#include <csignal>

using namespace TC;
using namespace casement::journey;

namespace {

constexpr int kButtonExit = 203;

CPositionPanelGroupWindow* modelTerminal()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* terminal = qobject_cast<CPositionPanelGroupWindow*>(w); terminal && terminal->isVisible())
            return terminal;
    return nullptr;
}

GK::CPushButton* ownButton(QWidget* window, int id)
{
    for (auto* button : window->findChildren<GK::CPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (button->buttonId() == id)
            return button;
    return nullptr;
}

bool clickTabOf(QTabWidget* tabs, const QString& text)
{
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == text)
            return clickAt(tabs->tabBar()->mapToGlobal(tabs->tabBar()->tabRect(i).center())) &&
                   waitFor([tabs, i] { return tabs->currentIndex() == i; });
    return false;
}

QVector<double> sampleSeries(const QString& name)
{
    QVector<double> values;
    for (const QVariantMap& record : getUserConfig()->sampleRecords("series"))
        if (record.value("key").toString() == name)
            for (const QVariant& v : record.value("values").toList())
                values << v.toDouble();
    return values;
}

QStringList keysIn(GK::CDockPanel* panel)
{
    QStringList keys;
    for (GK::IDockableWidget* w : panel->getDockableWidgets())
        keys << w->id();
    return keys;
}

// The tabs of every holder of a dock area whose close button shows, and those that have none.
struct CloseButtons
{
    int shown = 0;
    int hidden = 0;
};

CloseButtons closeButtonsIn(GK::CDockPanel* panel)
{
    CloseButtons count;
    for (GK::CDockWidget* holder : panel->getAllDockWidget())
        for (int i = 0; i < holder->count(); ++i) {
            QWidget* button = holder->tabBar()->tabButton(i, QTabBar::RightSide);
            ++(button && button->isVisible() ? count.shown : count.hidden);
        }
    return count;
}

// Opens the settings menu by its button and chooses the item that starts with `prefix` ("解锁"
// or "锁定"), from inside the menu's own loop; returns the item's whole text, empty when no
// item started so.
QString chooseLockItem(CMainWindow* main, const QString& prefix)
{
    auto* button = buttonOf<GK::CPushButton>(main->toolBar(), CMainToolBar::BUTTON_SETTINGS_MENU);
    if (!button)
        return {};
    QString chosen;
    bool done = false;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !exposed(menu) || done)
            return;
        done = true;
        poll.stop();
        for (QAction* action : menu->actions())
            if (action->text().endsWith(QStringLiteral("布局")) && action->text().startsWith(prefix))
                chosen = action->text();
        if (chosen.isEmpty() || !clickAction(menu, menuAction(menu, chosen)))
            menu->close();
    });
    poll.start();
    if (!click(button) || !waitFor([&] { return done && !QApplication::activePopupWidget(); }, 10000))
        return {};
    settle(200);
    return chosen;
}

class QuoteAreaJourney : public Journey
{};

} // namespace

TEST_F(QuoteAreaJourney, SectorsModelTerminalAndAGraphDraggedOut)
{
    CMainWindow* main = startTerminal();
    ASSERT_TRUE(main);
    ASSERT_TRUE(waitFor([main] { return exposed(main); }));
    auto* area = main->findChild<CQuoteGraphMainPanel*>();
    auto* trees = main->findChild<CNavigationTreeWidget*>();
    ASSERT_TRUE(area && trees);
    auto* graph = qobject_cast<CIndexMainPanel*>(area->dockPanel()->getDockableWidgets().value(0));
    ASSERT_TRUE(graph);
    settle(300);
    // Before any choice the graph shows the lead index.
    EXPECT_EQ(graph->chart()->values(), sampleSeries("沪深300"));
    screenshot("journey-quote-start");

    // Sectors from the sector tree: the graph draws each one's series.
    ASSERT_TRUE(clickTabOf(trees->tabControl(), "板块"));
    for (const char* sector : {"上证50", "中证500"}) {
        QTreeWidgetItem* item = findItem(trees->sectorTree(), sector);
        ASSERT_TRUE(item) << sector;
        ASSERT_TRUE(doubleClickAt(itemPoint(trees->sectorTree(), item)));
        ASSERT_TRUE(waitFor([&] { return graph->sectorName() == sector; })) << sector;
        EXPECT_EQ(graph->chart()->values(), sampleSeries(sector));
        EXPECT_EQ(area->caption(), QStringLiteral("板块：%1").arg(sector));
    }
    screenshot("journey-quote-sector");

    // A sample model from the model tree opens the model terminal.
    ASSERT_TRUE(clickTabOf(trees->tabControl(), "模型"));
    QTreeWidgetItem* model = findItem(trees->indexTree(), "双均线择时");
    ASSERT_TRUE(model);
    ASSERT_TRUE(doubleClickAt(itemPoint(trees->indexTree(), model)));
    QPointer<CPositionPanelGroupWindow> terminal;
    ASSERT_TRUE(waitFor([&] { return (terminal = modelTerminal()) && exposed(terminal); }));
    EXPECT_TRUE(terminal->title().startsWith("岚拓极速交易终端 - 双均线择时("))
        << terminal->title().toStdString();
    EXPECT_EQ(graph->indexName(), "双均线择时");
    const int groupId = terminal->panelGroupID();
    EXPECT_FALSE(keysIn(terminal->dockPanel()).contains("distributionConditionPanel"));

    // A panel from its tree joins the dock area.
    auto* nodes = terminal->findChild<CTechnicalNodeTree*>();
    ASSERT_TRUE(nodes);
    QTreeWidgetItem* node = findItem(nodes->tree(), "分布情况");
    ASSERT_TRUE(node);
    ASSERT_TRUE(clickAt(itemPoint(nodes->tree(), node)));
    ASSERT_TRUE(
        waitFor([&] { return keysIn(terminal->dockPanel()).contains("distributionConditionPanel"); }));
    // The floating navigation folds away once the pointer leaves it, uncovering the new panel.
    GK::CExpandWidget* nav = terminal->navPanel();
    ASSERT_TRUE(pointerAt(terminal->mapToGlobal(QPoint(terminal->width() * 3 / 4, terminal->height() / 2))));
    ASSERT_TRUE(waitFor([nav] { return nav->status() == GK::CExpandWidget::STATUS_FOLDED; }));
    GK::IDockableWidget* opened = nullptr;
    for (GK::IDockableWidget* w : terminal->dockPanel()->getDockableWidgets())
        if (w->id() == "distributionConditionPanel")
            opened = w;
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->isVisible());
    EXPECT_GE(opened->mapToGlobal(QPoint(0, 0)).x(), nav->mapToGlobal(QPoint(nav->width(), 0)).x() - 1)
        << "nothing of the navigation lies over the opened panel";
    screenshot("journey-model-terminal");

    // Pinned at first; the pin button unpins it and pins it again.
    GK::CPushButton* pin = terminal->pinButton();
    ASSERT_TRUE(pin);
    ASSERT_TRUE(terminal->windowFlags() & Qt::WindowStaysOnTopHint);
    ASSERT_TRUE(click(pin));
    ASSERT_TRUE(
        waitFor([&] { return !(terminal->windowFlags() & Qt::WindowStaysOnTopHint) && exposed(terminal); }));
    EXPECT_EQ(pin->toolTip(), "置顶");
    ASSERT_TRUE(waitFor([&] { return click(pin); }));
    ASSERT_TRUE(
        waitFor([&] { return (terminal->windowFlags() & Qt::WindowStaysOnTopHint) && exposed(terminal); }));
    EXPECT_EQ(pin->toolTip(), "取消置顶");

    // Closed by its own button: its layout is stored, and it opens again with the default one.
    auto& stored = utils::CSingletonT<CUserConfigManager>::instance()->layoutSettings();
    ASSERT_FALSE(stored.contains(groupId));
    ASSERT_TRUE(click(ownButton(terminal, kButtonExit)));
    ASSERT_TRUE(waitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return terminal.isNull();
    }));
    EXPECT_TRUE(stored.contains(groupId));
    ASSERT_TRUE(doubleClickAt(itemPoint(trees->indexTree(), model)));
    ASSERT_TRUE(waitFor([&] { return (terminal = modelTerminal()) && exposed(terminal); }));
    EXPECT_FALSE(keysIn(terminal->dockPanel()).contains("distributionConditionPanel"));
    EXPECT_TRUE(keysIn(terminal->dockPanel()).contains("positionPanel"));
    terminal->close();
    ASSERT_TRUE(waitFor([&] { return terminal.isNull() || !terminal->isVisible(); }));

    // The quote graph dragged out of the main window floats in a quote window of its own.
    CQuotePanelGroup* quotes = CUiManager::instance()->quotePanelGroup();
    ASSERT_TRUE(quotes->windows().isEmpty());
    const QRect frame = main->frameGeometry();
    ASSERT_TRUE(dragTab(tabPoint(graph), QPoint(frame.right() + 100, frame.top() + 300),
                        [&] { return quotes->windows().size() == 1 && graph->window() != main; }));
    QWidget* floating = graph->window();
    ASSERT_TRUE(waitFor([floating] { return exposed(floating); }));
    settle(300);
    const QRect placed = floating->frameGeometry();
    screenshot("journey-quote-dragged");

    // The orderly save, then the terminal again from the same data folder: the graph is back there.
    static_cast<IUiManager*>(CUiManager::instance())->saveLayoutToConfig();
    ASSERT_TRUE(getUserConfig()->saveToFile());
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    QCoreApplication::processEvents();
    QProcess again;
    again.setProcessChannelMode(QProcess::ForwardedChannels);
    again.start(QStringLiteral(CASEMENT_BINARY_DIR "/bin/casement"), {"--data-dir", dataDir()});
    ASSERT_TRUE(again.waitForStarted(5000));
    ASSERT_TRUE(
        waitFor([] { return !casement::e2e::firstVisibleWindow("trader01 - Casement").isEmpty(); }, 20000));
    QString id;
    ASSERT_TRUE(waitFor(
        [&] { return !(id = casement::e2e::firstVisibleWindow("^Casement 交易终端$")).isEmpty(); }, 10000));
    settle(500);
    const QRect back = casement::e2e::windowGeometry(id);
    EXPECT_LE((back.topLeft() - placed.topLeft()).manhattanLength(), 2)
        << back.x() << "," << back.y() << " vs " << placed.x() << "," << placed.y();
    EXPECT_EQ(back.size(), floating->geometry().size());
    screenshot("journey-quote-restarted");
    ::kill(pid_t(again.processId()), SIGTERM);
    ASSERT_TRUE(again.waitForFinished(15000));
    EXPECT_EQ(again.exitCode(), 0);
}

TEST_F(QuoteAreaJourney, NoQuoteAreaWithoutTheQuoteGraphRight)
{
    loadEditedProfile("trader", [](QJsonObject& root) {
        QJsonArray rights;
        for (const QJsonValue& v : root.value("userAuths").toArray())
            if (v.toInt() != 12)
                rights.append(v);
        root.insert("userAuths", rights);
    });
    CMainWindow* main = startTerminal();
    ASSERT_TRUE(main);
    ASSERT_TRUE(waitFor([main] { return exposed(main); }));
    settle(300);
    EXPECT_EQ(main->findChild<CQuoteGraphMainPanel*>(), nullptr);
    EXPECT_EQ(main->findChild<CNavigationTreeWidget*>(), nullptr);
    EXPECT_EQ(main->splitContainer(), nullptr);
    EXPECT_EQ(main->quoteDockPanel(), nullptr);
    // The trading area takes the whole window below the tool bar.
    EXPECT_GT(main->outerList()->height(), main->height() * 3 / 4);
    EXPECT_TRUE(shown<COperationPanel>("opt") && shown<COperationPanel>("opt")->isVisible());
    screenshot("journey-no-quote-area");
}

// The layout lock is one flag from the first frame: the settings menu's item, the close buttons
// of every holder (the quote area's included) and the drag of a tab all follow it.
TEST_F(QuoteAreaJourney, TheLayoutLockIsOneFlagForTheMenuTheTabsAndTheDrags)
{
    getUserConfig()->setDragEnabled(false); // as a user left it
    CMainWindow* main = startTerminal();
    ASSERT_TRUE(main);
    ASSERT_TRUE(waitFor([main] { return exposed(main); }));
    settle(300);
    GK::CDockPanel* areas[] = {main->dockPanel(), main->quoteDockPanel()};
    ASSERT_TRUE(areas[0] && areas[1]);
    auto* graph = areas[1]->getDockableWidgets().value(0);
    auto* commands = shown<COperationPanel>("opt");
    ASSERT_TRUE(graph && commands);
    const QPoint from = tabPoint(commands);
    const QPoint away = main->mapToGlobal(QPoint(main->width() * 3 / 4, main->height() * 2 / 3));
    auto dragStarts = [&] {
        pointerAt(from);
        xdo({"mousedown", "1"});
        for (int i = 1; i <= 6; ++i)
            pointerAt(from + (away - from) * i / 6);
        const bool started = waitFor([] { return GK::CDockDrag::isActive(); }, 1500);
        // Back where it started, so a drag that did start changes nothing.
        pointerAt(from);
        waitFor([&] { return !GK::CDockDrag::isActive() || GK::CDockDrag::lastPosition() == from; }, 1500);
        xdo({"mouseup", "1"});
        waitFor([] { return !GK::CDockDrag::isActive(); }, 3000);
        return started;
    };
    auto expectLocked = [&](bool locked) {
        for (GK::CDockPanel* area : areas) {
            const CloseButtons buttons = closeButtonsIn(area);
            EXPECT_EQ(buttons.shown == 0, locked) << buttons.shown << " shown";
            EXPECT_EQ(buttons.hidden == 0, !locked) << buttons.hidden << " hidden";
        }
        EXPECT_EQ(dragStarts(), !locked);
    };

    // Locked at the first frame: no close button anywhere, no drag, and the menu offers to unlock.
    SCOPED_TRACE("at start");
    expectLocked(true);
    screenshot("layout-locked-at-start");
    ASSERT_EQ(chooseLockItem(main, QStringLiteral("解锁")), QStringLiteral("解锁布局"));
    {
        SCOPED_TRACE("unlocked");
        expectLocked(false);
        EXPECT_TRUE(getUserConfig()->dragEnabled());
        screenshot("layout-unlocked");
    }
    ASSERT_EQ(chooseLockItem(main, QStringLiteral("锁定")), QStringLiteral("锁定布局"));
    {
        SCOPED_TRACE("locked again");
        expectLocked(true);
        EXPECT_FALSE(getUserConfig()->dragEnabled());
    }
    GK::CDockWindowManager::instance()->setLocked(false);
}
