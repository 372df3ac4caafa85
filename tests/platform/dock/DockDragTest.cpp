// Tab dragging driven through the drag's entry points (begin, moveTo, drop)
// with global positions, and through mouse events on the tab row.
#include "platform/dock/DockDrag.h"
#include "platform/dock/TestPanels.h"
#include "support/Fixture.h"

#include <QSignalSpy>
#include <QSplitter>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace docktest;
using GK::CDockContainer;
using GK::CDockDrag;
using GK::CDockPanel;
using GK::CDockWidget;
using GK::IDockElement;
using Area = GK::CDockDrag::Area;

namespace {

// Two holders side by side, each half the width: odr, dal and pst on the left, act alone on the
// right. The tests pick tabs by these positions, so index 1 of holder 0 is dal.
const char* const kTwoHolders =
    R"({"split":"h","factors":[0.5,0.5],"children":[{"pages":[{"panel":"odr"},{"panel":"dal"},{"panel":"pst"}]},{"pages":[{"panel":"act"}]}]})";

// A window with a dock area at a known place on the (virtual) screen.
struct Host
{
    // The order matters: the tree is built at its final size, then the window is shown and mapped
    // and its events are run. Before that, tab rectangles and global positions would not be the
    // ones a drop is tested against.
    explicit Host(const char* tree = kTwoHolders)
    {
        window.setGeometry(100, 100, 1000, 700);
        panel = new CDockPanel(1, nullptr, &window);
        panel->setGeometry(window.rect());
        const auto stored = parse(tree);
        panel->setRootElement(IDockElement::fromConfig(stored.get(), true, factory.function()));
        window.show();
        casement::test::waitFor([this] { return window.testAttribute(Qt::WA_Mapped); });
        QCoreApplication::processEvents();
    }
    // The drag is static state shared by all tests. A failed assertion can leave a test in
    // mid-drag, and this ends it while the widgets it refers to still exist.
    ~Host() { CDockDrag::cancel(); }
    CDockWidget* holder(int index) const
    {
        // The root is a container while there is a split, and the holder itself once the split has
        // dissolved; the index is ignored then. A nested container at that index gives null.
        auto* container = qobject_cast<CDockContainer*>(panel->rootElement());
        return container ? qobject_cast<CDockWidget*>(container->elementAt(index))
                         : qobject_cast<CDockWidget*>(panel->rootElement());
    }
    QStringList keys(CDockWidget* h) const
    {
        QStringList list;
        for (auto* w : h->getDockableWidgets())
            list << w->id();
        return list;
    }
    QString shape() const { return text(panel->rootElement()->toConfig().get()); }
    void expectSound() const
    {
        // checkTree returns its complaints as a list; they are printed when there are any.
        EXPECT_TRUE(panel->checkTree().isEmpty()) << panel->checkTree().join("; ").toStdString();
    }
    // Declared before the window so that it is destroyed after it: the panels it made go with the
    // window while the factory still exists.
    Factory factory;
    QWidget window;
    CDockPanel* panel;
};

// The middle of a holder's body (below its tab row) at fractions of it.
QPoint bodyAt(CDockWidget* h, double fx, double fy)
{
    // QRect::bottom is the last row inside the rectangle, hence the 1. With a tab row 25 high at
    // the top of a holder 425 high, the body starts at 25 and fy 0.5 gives 225. Measuring from
    // there keeps small fractions such as 0.05 off the tab row, where a drop means something else.
    const int top = h->tabBar()->geometry().bottom() + 1;
    return h->mapToGlobal(QPoint(int(h->width() * fx), top + int((h->height() - top) * fy)));
}

// False if the drag is refused at the start as well as if the drop changes nothing. moveTo comes
// before the drop, as with a real mouse.
bool dragTo(CDockWidget* source, int index, const QPoint& target)
{
    if (!CDockDrag::begin(source, index))
        return false;
    CDockDrag::moveTo(target);
    return CDockDrag::drop(target);
}

} // namespace

TEST(DockDrag, ReorderWithinTheTabRow)
{
    Host host;
    CDockWidget* left = host.holder(0);
    // A third of the width past a tab's centre is safely in its right half: in a tab 60 wide, that
    // is 50 from its left edge.
    QTabBar* tabs = left->tabBar();
    // odr dropped past the right half of pst goes last.
    ASSERT_TRUE(dragTo(
        left, 0, tabs->mapToGlobal(tabs->tabRect(2).center() + QPoint(tabs->tabRect(2).width() / 3, 0))));
    EXPECT_EQ(host.keys(left), (QStringList{"dal", "pst", "odr"}));
    EXPECT_EQ(left->currentWidget()->id(), "odr");
    // Dropping a tab onto its own place changes nothing.
    EXPECT_FALSE(dragTo(left, 1, tabs->mapToGlobal(tabs->tabRect(1).center())));
    EXPECT_EQ(host.keys(left), (QStringList{"dal", "pst", "odr"}));
    host.expectSound();
}

TEST(DockDrag, IntoAnotherHolderByTabRowAndByMiddle)
{
    Host host;
    CDockWidget* left = host.holder(0);
    CDockWidget* right = host.holder(1);
    QTabBar* rightTabs = right->tabBar();
    // Two pixels into act's tab is its left half, so dal lands before it. The drop on the body
    // further down adds its tab at the end.
    ASSERT_TRUE(dragTo(left, 1, rightTabs->mapToGlobal(rightTabs->tabRect(0).topLeft() + QPoint(2, 2))));
    EXPECT_EQ(host.keys(left), (QStringList{"odr", "pst"}));
    EXPECT_EQ(host.keys(right), (QStringList{"dal", "act"}));
    ASSERT_TRUE(dragTo(left, 0, bodyAt(right, 0.5, 0.5)));
    EXPECT_EQ(host.keys(right), (QStringList{"dal", "act", "odr"}));
    // The last tab leaves: the holder goes and the container gives its place to the other.
    QSignalSpy deleted(left, &IDockElement::sigDelete);
    ASSERT_TRUE(dragTo(left, 0, bodyAt(right, 0.5, 0.5)));
    ASSERT_TRUE(flushDeletes([&] { return deleted.count() == 1; }));
    // The right holder itself becomes the root and is not rebuilt, so pointers to it stay good.
    EXPECT_EQ(host.panel->rootElement(), right);
    EXPECT_EQ(host.keys(right), (QStringList{"dal", "act", "odr", "pst"}));
    host.expectSound();
}

// Each edge of a holder splits it on that side; a split in the container's own direction joins that row.
TEST(DockDrag, ToAnEdgeSplitsWithAPreview)
{
    struct Case
    {
        Area area;
        double fx, fy;
        const char* shape;
    };
    // Left and Right drop dal on the edge of its own holder: the half it had is shared as 0.25 and
    // 0.25 in the same row, and act keeps 0.5. Top and Bottom drop it on act's holder, whose half
    // then becomes a vertical container with factors of its own.
    const Case cases[] = {
        {Area::Left, 0.05, 0.5, R"({"split":"h","factors":[0.25,0.25,0.5],"children":[
            {"pages":[{"panel":"dal"}]},{"pages":[{"panel":"odr"},{"panel":"pst"}]},{"pages":[{"panel":"act"}]}]})"},
        {Area::Right, 0.95, 0.5, R"({"split":"h","factors":[0.25,0.25,0.5],"children":[
            {"pages":[{"panel":"odr"},{"panel":"pst"}]},{"pages":[{"panel":"dal"}]},{"pages":[{"panel":"act"}]}]})"},
        {Area::Top, 0.5, 0.05,
         R"({"split":"h","factors":[0.5,0.5],"children":[{"pages":[{"panel":"odr"},{"panel":"pst"}]},
            {"split":"v","factors":[0.5,0.5],"children":[{"pages":[{"panel":"dal"}]},{"pages":[{"panel":"act"}]}]}]})"},
        {Area::Bottom, 0.5, 0.95,
         R"({"split":"h","factors":[0.5,0.5],"children":[{"pages":[{"panel":"odr"},{"panel":"pst"}]},
            {"split":"v","factors":[0.5,0.5],"children":[{"pages":[{"panel":"act"}]},{"pages":[{"panel":"dal"}]}]}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.area));
        Host host(
            R"({"split":"h","factors":[0.5,0.5],"children":[{"pages":[{"panel":"odr"},{"panel":"pst"}]},{"pages":[{"panel":"act"}]}]})");
        // The first holder gets "dal" split off: drag it from a holder of its own.
        CDockWidget* source = host.holder(0);
        TestPanel* dal = host.factory.make("dal");
        // Goes in between odr and pst, so it is index 1 when the drag begins.
        source->insertDockableWidget(1, dal);
        CDockWidget* target = c.area == Area::Left || c.area == Area::Right ? source : host.holder(1);
        const QPoint at = bodyAt(target, c.fx, c.fy);
        ASSERT_TRUE(CDockDrag::begin(source, 1));
        EXPECT_EQ(CDockDrag::dragged(), dal);
        CDockDrag::moveTo(at);
        EXPECT_EQ(CDockDrag::targetAt(at).area, c.area);
        QWidget* preview = CDockDrag::previewWidget();
        ASSERT_TRUE(preview);
        const QRect targetRect(target->mapToGlobal(QPoint(0, 0)), target->size());
        EXPECT_TRUE(targetRect.contains(QRect(preview->mapToGlobal(QPoint(0, 0)), preview->size())));
        // Tells a preview of part of the holder from one that covers it all. For a holder of 500
        // by 700 the limit is 210000: half the holder, 175000, passes and the whole, 350000, does
        // not.
        EXPECT_LT(preview->width() * preview->height(), target->width() * target->height() * 3 / 5);
        ASSERT_TRUE(CDockDrag::drop(at));
        EXPECT_FALSE(CDockDrag::previewWidget());
        // Compared as parsed trees, so the line breaks and blanks in the expected texts do not
        // matter.
        EXPECT_TRUE(host.panel->rootElement()->toConfig()->equals(*parse(c.shape)))
            << host.shape().toStdString();
        host.expectSound();
    }
}

TEST(DockDrag, OutToAFloatingWindowAndBack)
{
    Host host;
    auto* manager = GK::CDockWindowManager::instance();
    QSignalSpy added(manager, &GK::CDockWindowManager::sigAddWindow);
    QSignalSpy removed(manager, &GK::CDockWindowManager::sigDelWindow);
    CDockWidget* left = host.holder(0);
    GK::IDockableWidget* dal = left->widgetAt(1);
    // The window is 1000 wide, so this point lies 200 beyond its right edge.
    const QPoint outside = host.window.mapToGlobal(QPoint(1200, 300));
    ASSERT_TRUE(CDockDrag::begin(left, 1));
    CDockDrag::moveTo(outside);
    EXPECT_EQ(CDockDrag::targetAt(outside).area, Area::Float);
    ASSERT_TRUE(CDockDrag::drop(outside));
    ASSERT_EQ(added.count(), 1);
    auto* window = dynamic_cast<GK::CDockWindow*>(qvariant_cast<GK::IDockWindow*>(added.at(0).at(0)));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->panelGroupID(), 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->geometry().contains(outside));
    // The very same widget has moved into the new window; it was not made again from its key.
    EXPECT_EQ(window->dockPanel()->getDockableWidgets(), QList<GK::IDockableWidget*>{dal});
    EXPECT_EQ(host.keys(left), (QStringList{"odr", "pst"}));
    EXPECT_TRUE(window->dockPanel()->checkTree().isEmpty());
    // Floating its only tab again just moves the window.
    auto* floatingHolder = window->dockPanel()->getAllDockWidget().value(0);
    const QPoint further(window->geometry().right() + 80, outside.y());
    ASSERT_TRUE(dragTo(floatingHolder, 0, further));
    // Still the one window from before: no second one was added for the move.
    EXPECT_EQ(added.count(), 1);
    EXPECT_TRUE(window->geometry().contains(further));

    // Back into the first holder's tab row: the empty floating window goes away.
    QPointer<GK::CDockWindow> guard = window;
    QTabBar* tabs = left->tabBar();
    window->raise();
    // The right half of odr's tab puts dal directly after it, which restores the order the test
    // began with.
    ASSERT_TRUE(
        dragTo(floatingHolder, 0,
               tabs->mapToGlobal(tabs->tabRect(0).center() + QPoint(tabs->tabRect(0).width() / 3, 0))));
    EXPECT_EQ(host.keys(left), (QStringList{"odr", "dal", "pst"}));
    ASSERT_TRUE(flushDeletes([&] { return !guard; }));
    EXPECT_EQ(removed.count(), 1);
    EXPECT_TRUE(manager->getAllWindows().isEmpty());
    host.expectSound();
}

// The lock stops every drag, the close buttons and the borders; unlocking gives them back.
TEST(DockDrag, LockStopsDragsClosingAndBorders)
{
    Host host;
    auto* manager = GK::CDockWindowManager::instance();
    CDockWidget* left = host.holder(0);
    const QString before = host.shape();
    QSignalSpy locked(manager, &GK::CDockWindowManager::sigLock);
    manager->setLocked(true);
    EXPECT_EQ(locked.count(), 1);
    EXPECT_FALSE(host.panel->dragEnabled());
    EXPECT_FALSE(CDockDrag::begin(left, 0));
    EXPECT_FALSE(left->closeDockableWidget(left->widgetAt(0)));
    // The panel's own request to close has to be refused too. Nothing is checked here; the
    // comparison of shapes further down covers it.
    Q_EMIT left->widgetAt(0)->sigCloseRequested();
    EXPECT_FALSE(left->tabBar()->tabButton(0, QTabBar::RightSide)->isVisible());
    auto* splitter = host.panel->rootElement()->findChild<QSplitter*>();
    // QSplitter's handle 0 is hidden and of no use; the border between the first two children is
    // handle 1.
    EXPECT_FALSE(splitter->handle(1)->isEnabled());
    // A mouse drag on the tab row does nothing.
    QTabBar* tabs = left->tabBar();
    QTest::mousePress(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    // Moves 300 down with the left button held, far more than a drag needs to start, so only the
    // lock can be what prevents it.
    QMouseEvent move(QEvent::MouseMove, tabs->tabRect(0).center() + QPoint(0, 300), Qt::LeftButton,
                     Qt::LeftButton, {});
    QCoreApplication::sendEvent(tabs, &move);
    EXPECT_FALSE(CDockDrag::isActive());
    QTest::mouseRelease(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center() + QPoint(0, 300));
    // One comparison covers the refused drag, the refused close and the close request by signal.
    EXPECT_EQ(host.shape(), before);

    // A drag running when the lock comes is dropped; an unlocked area refuses nothing.
    manager->setLocked(false);
    EXPECT_TRUE(left->tabBar()->tabButton(0, QTabBar::RightSide)->isVisible());
    ASSERT_TRUE(CDockDrag::begin(left, 0));
    manager->setLocked(true);
    // Locking cancels the running drag by itself, without a further mouse event.
    EXPECT_FALSE(CDockDrag::isActive());
    manager->setLocked(false);
    // A holder that is locked by itself refuses drops.
    host.holder(1)->setDragEnabled(false);
    // The drag may start, since its source holder is not locked; it is the target that refuses.
    ASSERT_TRUE(CDockDrag::begin(left, 0));
    EXPECT_EQ(CDockDrag::targetAt(bodyAt(host.holder(1), 0.5, 0.5)).area, Area::None);
    EXPECT_FALSE(CDockDrag::drop(bodyAt(host.holder(1), 0.5, 0.5)));
    EXPECT_EQ(host.shape(), before);
}

// The tab row's own mouse handling starts, follows and ends a drag; Escape cancels one.
TEST(DockDrag, MouseOnTheTabRowDrivesTheDrag)
{
    Host host;
    CDockWidget* left = host.holder(0);
    CDockWidget* right = host.holder(1);
    QTabBar* tabs = left->tabBar();
    const QPoint press = tabs->tabRect(2).center();
    // Translated into the tab row's coordinates although it lies outside the row: the widget that
    // took the press goes on receiving the moves and the release.
    const QPoint into = tabs->mapFromGlobal(bodyAt(right, 0.5, 0.5));
    QTest::mousePress(tabs, Qt::LeftButton, {}, press);
    for (QPoint p : {press + QPoint(20, 0), into}) {
        // For a move Qt reports no changed button and the held one separately. The release below
        // is the other way round: the left button changed and none is held.
        QMouseEvent move(QEvent::MouseMove, p, tabs->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(tabs, &move);
    }
    EXPECT_TRUE(CDockDrag::isActive());
    EXPECT_TRUE(CDockDrag::previewWidget());
    QMouseEvent release(QEvent::MouseButtonRelease, into, tabs->mapToGlobal(into), Qt::LeftButton,
                        Qt::NoButton, {});
    QCoreApplication::sendEvent(tabs, &release);
    EXPECT_FALSE(CDockDrag::isActive());
    EXPECT_EQ(host.keys(right), (QStringList{"act", "pst"}));

    ASSERT_TRUE(CDockDrag::begin(left, 0));
    // The key goes to the window and not to the tab row, so cancelling must not depend on the row
    // having the focus.
    QTest::keyClick(&host.window, Qt::Key_Escape);
    EXPECT_FALSE(CDockDrag::isActive());
    host.expectSound();
}
