// Live dock trees: store and rebuild, damaged stored trees, detaching and
// showing again, closing tabs, numbering and the last active copy.
#include "platform/dock/TestPanels.h"
#include "support/Fixture.h"

#include <QFile>

#include <QSignalSpy>
#include <QSplitter>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <cmath>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace docktest;
using GK::CDockContainer;
using GK::CDockPanel;
using GK::CDockWidget;
using GK::IDockElement;
using GK::ILayoutElement;

namespace {

// A top-level window around a dock area, as a group window has.
struct Host
{
    explicit Host(int groupId = 1, QSize size = QSize(1200, 800))
    {
        window.resize(size);
        panel = new CDockPanel(groupId, nullptr, &window);
        panel->setGeometry(window.rect());
    }
    void show()
    {
        window.show();
        casement::test::waitFor([this] { return window.isVisible() && window.testAttribute(Qt::WA_Mapped); });
        QCoreApplication::processEvents();
    }
    QWidget window;
    CDockPanel* panel;
};

// Counts the events of one type that reach one object.
class EventCounter : public QObject
{
public:
    EventCounter(QObject* watched, QEvent::Type type, int* count) : m_type(type), m_count(count)
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            ++*m_count;
        return false;
    }

private:
    QEvent::Type m_type;
    int* m_count;
};

std::unique_ptr<ILayoutElement> readFixture(const QString& name)
{
    QFile file(casement::test::sourcePath("tests/fixtures/layouts/" + name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return ILayoutElement::fromJson(QJsonDocument::fromJson(file.readAll()).object());
}

QStringList storedKeys(const ILayoutElement* tree)
{
    QStringList keys;
    if (!tree)
        return keys;
    if (tree->kind() == ILayoutElement::Kind::Pages) {
        for (const auto& page : static_cast<const GK::CLayoutPages*>(tree)->pages)
            keys << page.panelId;
        return keys;
    }
    for (const auto& child : static_cast<const GK::CLayoutContainer*>(tree)->children)
        keys << storedKeys(child.get());
    return keys;
}

const char* const kShapes[] = {
    R"({"pages":[{"panel":"odr","param":"p1","pair":"3"}],"current":0})",
    R"({"pages":[{"panel":"odr"},{"panel":"dal"},{"panel":"pst"}],"current":2})",
    R"({"split":"h","factors":[0.3,0.7],"children":[{"pages":[{"panel":"odr"}]},{"pages":[{"panel":"dal"}]}]})",
    R"({"split":"v","factors":[0.15,0.6,0.25],"children":[{"pages":[{"panel":"odr"},{"panel":"act"}],"current":1},
        {"pages":[{"panel":"dal"}]},{"pages":[{"panel":"pst"}]}]})",
    R"({"split":"h","factors":[0.62,0.38],"children":[
        {"split":"v","factors":[0.1,0.9],"children":[{"pages":[{"panel":"odr"}]},{"pages":[{"panel":"dal"}]}]},
        {"split":"v","factors":[0.55,0.45],"children":[{"pages":[{"panel":"pst"}]},
          {"split":"h","factors":[0.2,0.8],"children":[{"pages":[{"panel":"act"}]},{"pages":[{"panel":"opt"},{"panel":"msg"}]}]}]}]})",
};

} // namespace

// Every shape survives store and rebuild unchanged: before its first show,
// while shown, after being detached, and rebuilt from its second store.
TEST(DockTree, ShapesRoundTripBeforeAndAfterShow)
{
    for (const char* shape : kShapes) {
        SCOPED_TRACE(shape);
        const auto stored = parse(shape);
        ASSERT_TRUE(stored);
        Factory factory;
        IDockElement* live = IDockElement::fromConfig(stored.get(), true, factory.function());
        ASSERT_TRUE(live);
        EXPECT_EQ(factory.calls, storedKeys(stored.get())); // once per page, in tree order

        auto beforeShow = live->toConfig();
        EXPECT_TRUE(beforeShow->equals(*stored)) << text(beforeShow.get()).toStdString();
        // Stored again, from that store, before anything was ever shown.
        Factory second;
        std::unique_ptr<IDockElement> rebuilt(
            IDockElement::fromConfig(beforeShow.get(), true, second.function()));
        EXPECT_TRUE(rebuilt->toConfig()->equals(*stored));

        Host host;
        host.panel->setRootElement(live);
        host.show();
        EXPECT_TRUE(host.panel->checkTree().isEmpty()) << host.panel->checkTree().join("; ").toStdString();
        auto shown = live->toConfig();
        EXPECT_TRUE(shown->equals(*stored)) << text(shown.get()).toStdString();
        host.window.resize(700, 500);
        QCoreApplication::processEvents();
        EXPECT_TRUE(live->toConfig()->equals(*stored)) << "after a resize";
        host.panel->clear();
        EXPECT_TRUE(live->toConfig()->equals(*stored)) << "detached";
        delete live;
    }
}

// A shown container's shares follow the pixel sizes it was given.
TEST(DockTree, SharesBecomeSizesOnceShown)
{
    Factory factory;
    const auto stored = parse(kShapes[2]);
    Host host(1, QSize(1000, 600));
    host.panel->setRootElement(IDockElement::fromConfig(stored.get(), true, factory.function()));
    host.show();
    auto* container = qobject_cast<CDockContainer*>(host.panel->rootElement());
    ASSERT_TRUE(container);
    const QList<int> sizes = container->findChild<QSplitter*>()->sizes();
    ASSERT_EQ(sizes.size(), 2);
    EXPECT_NEAR(double(sizes[0]) / (sizes[0] + sizes[1]), 0.3, 0.01);
}

// A container's handles take the cursor of the lock: the splitter's direction while dragging is
// on, the arrow while it is off. Applying the same state again sets no cursor: Qt would apply the
// pointer's cursor to the whole window each time, and every trade-type switch applies it.
TEST(DockTree, HandlesWearTheCursorOfTheLockAndAnUnchangedLockSetsNone)
{
    const struct
    {
        const char* shape;
        Qt::CursorShape dragging;
    } cases[] = {{kShapes[2], Qt::SplitHCursor}, {kShapes[3], Qt::SplitVCursor}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        Factory factory;
        const auto stored = parse(c.shape);
        Host host(1, QSize(1000, 600));
        host.panel->setRootElement(IDockElement::fromConfig(stored.get(), true, factory.function()));
        host.show();
        auto* container = qobject_cast<CDockContainer*>(host.panel->rootElement());
        ASSERT_TRUE(container);
        auto* splitter = container->findChild<QSplitter*>();
        int changes = 0;
        std::vector<std::unique_ptr<EventCounter>> counters;
        for (int i = 1; i < splitter->count(); ++i)
            counters.push_back(
                std::make_unique<EventCounter>(splitter->handle(i), QEvent::CursorChange, &changes));
        for (const bool enabled : {false, true, false}) {
            container->setDragEnabled(enabled);
            for (int i = 1; i < splitter->count(); ++i) {
                EXPECT_EQ(splitter->handle(i)->cursor().shape(), enabled ? c.dragging : Qt::ArrowCursor);
                EXPECT_EQ(splitter->handle(i)->isEnabled(), enabled);
            }
            const int before = changes;
            container->setDragEnabled(enabled);
            EXPECT_EQ(changes, before) << "the same state applied again";
        }
    }
}

struct DamagedCase
{
    const char* name;
    QString fixture;  // a file under tests/fixtures/layouts, or
    const char* json; // an inline tree
    QString expected; // the stored form of what loads
};

// Stored trees with unknown panels, empty holders, absurd sizes: what is sound loads.
TEST(DockTree, DamagedTreesLoadWhatTheyCan)
{
    const DamagedCase cases[] = {
        {"unknown panels", "dock-unknown-panels.json", nullptr,
         R"({"children":[{"current":0,"pages":[{"pair":"0","panel":"odr","param":"all"},{"pair":"0","panel":"dal","param":""}]},)"
         R"({"current":0,"pages":[{"pair":"4","panel":"pst","param":""}]}],"factors":[0.3,0.7],"split":"v"})"},
        {"absurd sizes", "dock-absurd-sizes.json", nullptr,
         R"({"children":[{"current":0,"pages":[{"pair":"0","panel":"odr","param":""}]},{"current":0,"pages":[{"pair":"0","panel":"dal","param":""}]},)"
         R"({"current":0,"pages":[{"pair":"0","panel":"pst","param":""}]},{"current":0,"pages":[{"pair":"0","panel":"act","param":""}]}],)"
         R"("factors":[0.25,0.25,0.25,0.25],"split":"v"})"},
        {"mixed damage", "damaged-tree.json", nullptr,
         R"({"children":[{"current":0,"pages":[{"pair":"0","panel":"odr","param":"running"}]},{"current":0,"pages":[{"pair":"0","panel":"pst","param":""}]}],)"
         R"("factors":[0.5,0.5],"split":"h"})"},
        {"nothing known", QString(), R"({"pages":[{"panel":"gone"},{"panel":"retired"}]})", "null"},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto stored = c.fixture.isEmpty() ? parse(c.json) : readFixture(c.fixture);
        ASSERT_TRUE(stored);
        Factory factory;
        std::unique_ptr<IDockElement> live(IDockElement::fromConfig(stored.get(), false, factory.function()));
        EXPECT_EQ(factory.calls, storedKeys(stored.get()));
        if (c.expected == "null") {
            EXPECT_FALSE(live);
            continue;
        }
        ASSERT_TRUE(live);
        auto back = live->toConfig();
        EXPECT_EQ(text(back.get()), c.expected);
        Host host;
        host.panel->setRootElement(live.release());
        host.show();
        EXPECT_TRUE(host.panel->checkTree().isEmpty()) << host.panel->checkTree().join("; ").toStdString();
        EXPECT_TRUE(host.panel->rootElement()->toConfig()->equals(*back));
        host.panel->clear();
    }
}

// Trees made in code (not read from text) may hold what the reader would drop.
TEST(DockTree, BuiltTreesWithEmptyPartsAndAbsurdDepthLoad)
{
    // An empty holder and a container of one part.
    auto root = std::make_unique<GK::CLayoutContainer>();
    root->children.push_back(std::make_unique<GK::CLayoutPages>());
    auto one = std::make_unique<GK::CLayoutContainer>();
    auto pages = std::make_unique<GK::CLayoutPages>();
    pages->pages << GK::CLayoutPage{"odr", "", "0"};
    pages->current = 7;
    one->children.push_back(std::move(pages));
    root->children.push_back(std::move(one));
    root->factors = {std::nan(""), -1};
    Factory factory;
    std::unique_ptr<IDockElement> live(IDockElement::fromConfig(root.get(), false, factory.function()));
    ASSERT_TRUE(qobject_cast<CDockWidget*>(live.get()));
    EXPECT_EQ(text(live->toConfig().get()),
              R"({"current":0,"pages":[{"pair":"0","panel":"odr","param":""}]})");

    // Forty levels: the part below the depth limit is cut, the rest loads.
    std::unique_ptr<ILayoutElement> deep;
    for (int level = 0; level < 40; ++level) {
        auto container = std::make_unique<GK::CLayoutContainer>();
        auto leaf = std::make_unique<GK::CLayoutPages>();
        leaf->pages << GK::CLayoutPage{level % 2 ? "dal" : "pst", QString::number(level), "0"};
        container->children.push_back(std::move(leaf));
        if (deep)
            container->children.push_back(std::move(deep));
        container->factors = {0.5, 0.5};
        deep = std::move(container);
    }
    Factory deepFactory;
    std::unique_ptr<IDockElement> tree(IDockElement::fromConfig(deep.get(), false, deepFactory.function()));
    ASSERT_TRUE(tree);
    const int loaded = tree->getDockableWidgets().size();
    EXPECT_GT(loaded, 5);
    EXPECT_LT(loaded, 40);
    Host host;
    host.panel->setRootElement(tree.release());
    host.show();
    EXPECT_TRUE(host.panel->checkTree().isEmpty()) << host.panel->checkTree().join("; ").toStdString();
    host.panel->clear();
}

// The panel group keeps the tree of a hidden trade type and shows it again: the same objects, no rebuild.
TEST(DockTree, DetachedTreeShowsAgainWithTheSamePanels)
{
    Factory factory;
    const auto stored = parse(kShapes[4]);
    Host first;
    IDockElement* tree = IDockElement::fromConfig(stored.get(), true, factory.function());
    first.panel->setRootElement(tree);
    first.show();
    const QList<GK::IDockableWidget*> panels = tree->getDockableWidgets();
    QSignalSpy deleted(tree, &IDockElement::sigDelete);

    first.panel->clear();
    EXPECT_EQ(first.panel->rootElement(), nullptr);
    EXPECT_EQ(tree->parentWidget(), nullptr);
    EXPECT_FALSE(tree->isVisible());
    QCoreApplication::processEvents();

    Host second;
    second.show();
    second.panel->setRootElement(tree);
    QCoreApplication::processEvents();
    EXPECT_EQ(tree->getDockableWidgets(), panels);
    EXPECT_EQ(factory.calls.size(), panels.size()); // nothing was made again
    for (auto* panel : panels)
        EXPECT_TRUE(panel->isAcquiredByDock());
    EXPECT_TRUE(tree->isVisible());
    EXPECT_TRUE(second.panel->checkTree().isEmpty());
    EXPECT_TRUE(tree->toConfig()->equals(*stored));
    EXPECT_EQ(deleted.count(), 0);

    // Handing the tree to another area takes it from the one that showed it.
    first.panel->setRootElement(tree);
    EXPECT_EQ(second.panel->rootElement(), nullptr);
    EXPECT_EQ(tree->dockPanel(), first.panel);
    first.panel->clear();
    delete tree;
}

// An area keeps a tree it stows: hidden, still its child, shown again without being moved (a move
// polishes and re-resolves every widget of a large tree). Emptied, it keeps none, so that a window
// that goes takes no tree with it.
TEST(DockTree, AStowedTreeStaysInItsAreaUntilTheAreaIsEmptied)
{
    Factory factory;
    Host host;
    IDockElement* first = IDockElement::fromConfig(parse(kShapes[2]).get(), true, factory.function());
    IDockElement* second = IDockElement::fromConfig(parse(kShapes[1]).get(), true, factory.function());
    host.panel->setRootElement(first);
    host.show();
    int moves = 0;
    EventCounter parentChanges(first, QEvent::ParentChange, &moves);

    host.panel->stowRoot();
    EXPECT_EQ(host.panel->rootElement(), nullptr);
    EXPECT_EQ(first->parentWidget(), host.panel);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(host.panel->stowedElements(), QList<IDockElement*>{first});
    host.panel->setRootElement(second);
    host.panel->stowRoot();
    host.panel->setRootElement(first);
    EXPECT_EQ(host.panel->rootElement(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(first->geometry(), host.panel->contentsRect());
    EXPECT_EQ(host.panel->stowedElements(), QList<IDockElement*>{second});
    EXPECT_EQ(moves, 0);
    EXPECT_TRUE(host.panel->checkTree().isEmpty());

    QSignalSpy firstGone(first, &IDockElement::sigDelete);
    QSignalSpy secondGone(second, &IDockElement::sigDelete);
    host.panel->clear();
    EXPECT_EQ(host.panel->rootElement(), nullptr);
    EXPECT_TRUE(host.panel->stowedElements().isEmpty());
    EXPECT_EQ(first->parentWidget(), nullptr);
    EXPECT_EQ(second->parentWidget(), nullptr);
    delete host.panel;
    EXPECT_EQ(firstGone.count() + secondGone.count(), 0);
    delete first;
    delete second;
}

// The close button asks through the panel; the panel is released, not deleted;
// the emptied holder goes, and its container collapses.
TEST(DockTree, ClosingTheLastTabRemovesTheHolderAndCollapsesTheContainer)
{
    Factory factory;
    const auto stored = parse(kShapes[3]);
    Host host;
    host.panel->setRootElement(IDockElement::fromConfig(stored.get(), true, factory.function()));
    host.show();
    auto* container = qobject_cast<CDockContainer*>(host.panel->rootElement());
    ASSERT_TRUE(container);
    auto* middle = qobject_cast<CDockWidget*>(container->elementAt(1));
    QPointer<GK::IDockableWidget> dal = middle->widgetAt(0);
    QSignalSpy asked(dal.data(), &GK::IDockableWidget::sigCloseRequested);
    QSignalSpy deleted(middle, &IDockElement::sigDelete);

    auto* close = qobject_cast<QToolButton*>(middle->tabBar()->tabButton(0, QTabBar::RightSide));
    ASSERT_TRUE(close);
    EXPECT_FALSE(close->toolTip().isEmpty());
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_EQ(asked.count(), 1);
    ASSERT_TRUE(dal);
    EXPECT_FALSE(dal->isAcquiredByDock());
    EXPECT_EQ(dal->parentWidget(), nullptr);
    ASSERT_TRUE(flushDeletes([&] { return deleted.count() == 1; }));
    EXPECT_EQ(container->count(), 2);
    EXPECT_NEAR(container->factors()[0], 0.15 / 0.4, 1e-9); // the others keep their proportion
    EXPECT_TRUE(host.panel->checkTree().isEmpty()) << host.panel->checkTree().join("; ").toStdString();

    // Two parts left; closing one leaves one holder, which takes the container's place.
    QSignalSpy rootChanged(host.panel, &CDockPanel::sigRootChanged);
    QSignalSpy containerGone(container, &IDockElement::sigDelete);
    auto* last = qobject_cast<CDockWidget*>(container->elementAt(1));
    ASSERT_TRUE(last->closeDockableWidget(last->widgetAt(0)));
    ASSERT_TRUE(flushDeletes([&] { return containerGone.count() == 1; }));
    auto* root = qobject_cast<CDockWidget*>(host.panel->rootElement());
    ASSERT_TRUE(root);
    EXPECT_EQ(rootChanged.count(), 1);
    EXPECT_EQ(root->count(), 2);
    EXPECT_TRUE(host.panel->checkTree().isEmpty());
}

// A tab counts only the copies a user can see: one kept in a hidden window, one in a tree its area
// keeps hidden and one in no holder keep their numbers, but the first copy on screen reads without a number.
TEST(DockTree, TheNumberATabShowsLeavesOutCopiesNoUserSees)
{
    auto* manager = GK::CDockWindowManager::instance();
    Factory factory(2);
    Host hidden;
    Host shown;
    TestPanel* inHidden = factory.make("odr");
    TestPanel* cached = factory.make("odr");
    TestPanel* stowed = factory.make("odr");
    TestPanel* first = factory.make("odr");
    TestPanel* second = factory.make("odr");
    for (TestPanel* copy : {inHidden, cached, stowed, first, second})
        manager->addWidgetNo(2, 1, "odr", copy->widgetID());
    auto* hiddenHolder = new CDockWidget(2);
    hiddenHolder->addDockableWidget(inHidden);
    hidden.panel->setRootElement(hiddenHolder);
    hidden.window.hide();
    // A tree its area keeps hidden is as unseen as a hidden window's.
    auto* stowedHolder = new CDockWidget(2);
    stowedHolder->addDockableWidget(stowed);
    shown.panel->setRootElement(stowedHolder);
    shown.panel->stowRoot();
    auto* holder = new CDockWidget(2);
    holder->addDockableWidget(first);
    holder->addDockableWidget(second);
    shown.panel->setRootElement(holder);
    shown.show();
    EXPECT_EQ(holder->tabBar()->tabText(0), "委托");
    EXPECT_EQ(holder->tabBar()->tabText(1), "委托 2");
    EXPECT_EQ(manager->getWidgetNo(2, 1, "odr", first->widgetID()), 4);
    EXPECT_EQ(hiddenHolder->tabBar()->tabText(0), "委托");
    for (TestPanel* copy : {inHidden, cached, stowed, first, second})
        manager->removeWidgetNo(2, 1, "odr", copy->widgetID());
}

// The n-th copy of a key carries its number; the copy the user last clicked or focused is the active one.
TEST(DockTree, NumberingAndLastActiveCopy)
{
    auto* manager = GK::CDockWindowManager::instance();
    Factory factory;
    Host host;
    auto* holder = new CDockWidget(1);
    QList<TestPanel*> copies;
    for (int i = 0; i < 3; ++i) {
        copies << factory.make("odr");
        manager->addWidgetNo(1, 1, "odr", copies[i]->widgetID());
        holder->addDockableWidget(copies[i]);
    }
    host.panel->setRootElement(holder);
    host.show();
    QTabBar* tabs = holder->tabBar();
    EXPECT_EQ(tabs->tabText(0), "委托");
    EXPECT_EQ(tabs->tabText(1), "委托 2");
    EXPECT_EQ(tabs->tabText(2), "委托 3");
    EXPECT_EQ(tabs->tabToolTip(2), "委托 3");

    // A freed number is given again while the limit holds; without it numbers only grow.
    ASSERT_TRUE(holder->closeDockableWidget(copies[1]));
    EXPECT_EQ(manager->getWidgetNo(1, 1, "odr", copies[1]->widgetID()), -1);
    TestPanel* fourth = factory.make("odr");
    manager->addWidgetNo(1, 1, "odr", fourth->widgetID());
    EXPECT_EQ(manager->getWidgetNo(1, 1, "odr", fourth->widgetID()), 2);
    manager->setLimitMaxNo(false);
    manager->addWidgetNo(1, 1, "odr", 900);
    EXPECT_EQ(manager->getWidgetNo(1, 1, "odr", 900), 4);
    manager->setLimitMaxNo(true);

    // Clicking a tab, and focus moving into a panel, make that copy the last active one.
    EXPECT_EQ(manager->getActiveWidgetID(1, 1, "odr"), -1);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(holder->currentWidget(), copies[2]);
    EXPECT_EQ(manager->getActiveWidgetID(1, 1, "odr"), copies[2]->widgetID());
    EXPECT_TRUE(copies[2]->isActive());
    host.window.activateWindow();
    holder->setCurrentWidget(copies[0]);
    copies[0]->edit->setFocus();
    ASSERT_TRUE(
        casement::test::waitFor([&] { return manager->isLastActive(1, 1, "odr", copies[0]->widgetID()); }));
    EXPECT_FALSE(manager->isLastActive(1, 1, "odr", copies[2]->widgetID()));
    EXPECT_FALSE(copies[2]->isActive());
    host.panel->clear();
    delete holder;
    // Panels that go with their holder, never closed, are no longer any key's active copy.
    EXPECT_EQ(manager->getActiveWidgetID(1, 1, "odr"), -1);
}

// Long titles are cut to a width that follows the font; the tool tip keeps the whole title.
TEST(DockTree, LongTitlesAreElidedByFontWidth)
{
    Factory factory;
    auto holder = std::make_unique<CDockWidget>(1);
    TestPanel* panel = factory.make("msg");
    const QString title = QString("很长的标题").repeated(12);
    panel->setWindowTitle(title);
    holder->addDockableWidget(panel);
    const QString shown = holder->tabBar()->tabText(0);
    EXPECT_NE(shown, title);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
    EXPECT_EQ(holder->tabBar()->tabToolTip(0), title);
    QFont big = holder->tabBar()->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    holder->tabBar()->setFont(big);
    EXPECT_GT(holder->tabBar()->tabText(0).size(), shown.size() - 2); // as many characters at twice the size
}

// Floating windows announce themselves and withdraw; the registry answers from them.
TEST(DockTree, WindowsRegisterWithTheManager)
{
    struct MainWindow : QWidget, GK::IDockWindow
    {
        MainWindow() : GK::IDockWindow(7, true), panel(new CDockPanel(7, nullptr, this)) { announce(); }
        ~MainWindow() override { withdraw(); }
        CDockPanel* dockPanel() const override { return panel; }
        QWidget* asWidget() override { return this; }
        CDockPanel* panel;
    };
    auto* manager = GK::CDockWindowManager::instance();
    QSignalSpy added(manager, &GK::CDockWindowManager::sigAddWindow);
    QSignalSpy removed(manager, &GK::CDockWindowManager::sigDelWindow);
    Factory factory(7);
    auto* holder = new CDockWidget(7);
    holder->addDockableWidget(factory.make("opt"));
    auto* floating = new GK::CDockWindow("下单", "VroTradeClient.png", holder);
    EXPECT_EQ(floating->panelGroupID(), 7);
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(manager->mainWindow(7), nullptr);
    {
        MainWindow main;
        EXPECT_EQ(manager->mainWindow(7), &main);
        EXPECT_EQ(manager->getAllWindows().size(), 2);
        // Shown, a floating window belongs to its group's window, which the window manager keeps it
        // above.
        main.show();
        floating->show();
        ASSERT_TRUE(floating->windowHandle());
        EXPECT_EQ(floating->windowHandle()->transientParent(), main.windowHandle());
        floating->hide();
    }
    EXPECT_EQ(manager->mainWindow(7), nullptr);
    delete floating;
    EXPECT_EQ(removed.count(), 2);
    EXPECT_EQ(qvariant_cast<GK::IDockWindow*>(removed.last().at(0)), static_cast<GK::IDockWindow*>(floating));
    EXPECT_TRUE(manager->getAllWindows().isEmpty());
}
