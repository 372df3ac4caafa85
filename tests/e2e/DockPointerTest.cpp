// Dragging tabs with the real pointer (xdotool) on a virtual display with a
// window manager: into another holder, onto an edge, out into a floating
// window and back.
#include "e2e/Pointer.h"
#include "platform/dock/DockDrag.h"
#include "platform/dock/TestPanels.h"
#include "support/Fixture.h"

#include <QCursor>
#include <QProcess>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace docktest;
using casement::e2e::dragTab;
using casement::e2e::screenshot;
using GK::CDockContainer;
using GK::CDockDrag;
using GK::CDockPanel;
using GK::CDockWidget;
using GK::IDockElement;

namespace {

QPoint tabCenter(CDockWidget* holder, int index)
{
    return holder->tabBar()->mapToGlobal(holder->tabBar()->tabRect(index).center());
}

QPoint bodyAt(CDockWidget* h, double fx, double fy)
{
    const int top = h->tabBar()->geometry().bottom() + 1;
    return h->mapToGlobal(QPoint(int(h->width() * fx), top + int((h->height() - top) * fy)));
}

QStringList keys(CDockWidget* h)
{
    QStringList list;
    if (h)
        for (auto* w : h->getDockableWidgets())
            list << w->id();
    return list;
}

} // namespace

TEST(DockPointer, DragToHolderEdgeFloatAndBack)
{
    Factory factory;
    QWidget window;
    window.setWindowTitle("dock");
    window.setGeometry(60, 60, 1000, 640);
    auto* panel = new CDockPanel(1, nullptr, &window);
    const auto stored = parse(R"({"split":"h","factors":[0.5,0.5],"children":[
        {"pages":[{"panel":"odr"},{"panel":"dal"},{"panel":"pst"}]},{"pages":[{"panel":"act"}]}]})");
    panel->setRootElement(IDockElement::fromConfig(stored.get(), true, factory.function()));
    window.show();
    panel->setGeometry(window.rect());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(casement::test::waitFor([&] { return window.isActiveWindow(); }));
    auto* root = qobject_cast<CDockContainer*>(panel->rootElement());
    auto* left = qobject_cast<CDockWidget*>(root->elementAt(0));
    auto* right = qobject_cast<CDockWidget*>(root->elementAt(1));

    // 1. "dal" into the other holder's tab row.
    ASSERT_TRUE(dragTab(tabCenter(left, 1),
                        tabCenter(right, 0) + QPoint(right->tabBar()->tabRect(0).width() / 3, 0), [&] {
                            return keys(right) == QStringList{"act", "dal"};
                        }));
    EXPECT_EQ(keys(left), (QStringList{"odr", "pst"}));

    // 2. "pst" onto the lower edge of the right holder: it splits, with a preview while held.
    bool previewSeen = false;
    ASSERT_TRUE(dragTab(
        tabCenter(left, 1), bodyAt(right, 0.5, 0.93),
        [&] {
            previewSeen = previewSeen || CDockDrag::previewWidget();
            auto* column = qobject_cast<CDockContainer*>(root->elementAt(1));
            return column && column->orientation() == Qt::Vertical && column->count() == 2;
        },
        "dock-split-preview"));
    auto* column = qobject_cast<CDockContainer*>(root->elementAt(1));
    EXPECT_EQ(keys(qobject_cast<CDockWidget*>(column->elementAt(1))), QStringList{"pst"});
    EXPECT_TRUE(panel->checkTree().isEmpty()) << panel->checkTree().join("; ").toStdString();

    // 3. "odr" out beyond the window: a floating window holds it.
    auto* manager = GK::CDockWindowManager::instance();
    const QPoint outside = window.frameGeometry().topRight() + QPoint(150, 200);
    ASSERT_TRUE(dragTab(tabCenter(left, 0), outside, [&] { return !manager->getAllWindows().isEmpty(); }));
    auto* floating = dynamic_cast<GK::CDockWindow*>(manager->getAllWindows().value(0));
    ASSERT_TRUE(floating);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(floating));
    QPointer<GK::CDockWindow> guard = floating;
    auto* floatingHolder = floating->dockPanel()->getAllDockWidget().value(0);
    EXPECT_EQ(keys(floatingHolder), QStringList{"odr"});
    // The emptied left holder went, and the outer row now holds the column alone.
    ASSERT_TRUE(flushDeletes([&] { return panel->rootElement() != root; }));
    QCoreApplication::processEvents();
    screenshot("dock-floating");

    // 4. And back, into the top holder's tab row: the floating window goes away.
    auto* top = panel->getAllDockWidget().value(0);
    ASSERT_TRUE(top);
    ASSERT_TRUE(dragTab(tabCenter(floatingHolder, 0),
                        tabCenter(top, 0) - QPoint(top->tabBar()->tabRect(0).width() / 3, 0), [&] {
                            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                            return keys(top).contains("odr") && !guard;
                        }));
    EXPECT_EQ(keys(top), (QStringList{"odr", "act", "dal"}));
    EXPECT_TRUE(manager->getAllWindows().isEmpty());
    EXPECT_TRUE(panel->checkTree().isEmpty()) << panel->checkTree().join("; ").toStdString();
    QCoreApplication::processEvents();
    screenshot("dock-back");
}
