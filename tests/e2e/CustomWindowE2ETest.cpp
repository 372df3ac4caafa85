// The frameless window under a real window manager, driven by a real pointer:
// moved by its title, resized by its border, maximised and restored by a
// double click on the title.
#include "e2e/Pointer.h"
#include "platform/widgets/BaseWidget.h"
#include "platform/widgets/UiResource.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

using casement::e2e::doubleClickAt;
using casement::e2e::pointerAt;
using casement::e2e::xdo;
using casement::test::waitFor;

namespace {

class CProbeWindow : public GK::CCustomWindow
{
public:
    CProbeWindow() : CCustomWindow(30) { setMinimumSize(320, 240); }
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        CCustomWindow::mousePressEvent(event);
    }
};

class CustomWindowE2E : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GK::CUiResource::instance()->setTheme("new"));
        window.showInRect(QRect(200, 150, 500, 350));
        ASSERT_TRUE(waitFor([&] { return window.isVisible() && window.windowHandle()->isExposed(); }));
        start = window.geometry();
    }

    // Presses at `local`, drags the pointer by `delta` in steps, releases.
    void drag(const QPoint& local, const QPoint& delta, const std::function<bool()>& done)
    {
        const QPoint from = window.mapToGlobal(local);
        ASSERT_TRUE(pointerAt(from));
        const int before = window.presses;
        ASSERT_TRUE(xdo({"mousedown", "1"}));
        ASSERT_TRUE(waitFor([&] { return window.presses > before; }));
        // A real pointer's first motion is a pixel; the window manager follows from there.
        ASSERT_TRUE(pointerAt(from + QPoint(1, 1)));
        QApplication::processEvents();
        for (int step = 1; step <= 10; ++step) {
            ASSERT_TRUE(pointerAt(from + delta * step / 10));
            QApplication::processEvents();
        }
        ASSERT_TRUE(xdo({"mouseup", "1"}));
        EXPECT_TRUE(waitFor(done)) << window.geometry().x() << "," << window.geometry().y() << " "
                                   << window.width() << "x" << window.height();
    }

    void doubleClickTitle()
    {
        ASSERT_TRUE(doubleClickAt(window.mapToGlobal(QPoint(window.width() / 2, 15))));
    }

    CProbeWindow window;
    QRect start;
};

} // namespace

TEST_F(CustomWindowE2E, MovedByItsTitle)
{
    // Within the first pixel of motion, which starts the move and is not followed.
    drag(QPoint(250, 15), QPoint(120, 80), [&] {
        const QPoint moved = window.pos() - start.topLeft() - QPoint(120, 80);
        return qAbs(moved.x()) <= 1 && qAbs(moved.y()) <= 1;
    });
    EXPECT_EQ(window.size(), start.size());
}

TEST_F(CustomWindowE2E, ResizedByItsBorder)
{
    const int m = window.borderMargin();
    drag(QPoint(window.width() - 1, window.height() - 1), QPoint(100, 60),
         [&] { return window.size() == start.size() + QSize(100, 60); });
    EXPECT_EQ(window.pos(), start.topLeft());
    // The left edge moves the left side and keeps the right one.
    const QRect before = window.geometry();
    drag(QPoint(m / 2, window.height() / 2), QPoint(-50, 0), [&] {
        return window.geometry().left() == before.left() - 50 && window.geometry().right() == before.right();
    });
}

TEST_F(CustomWindowE2E, MaximisedAndRestoredByDoubleClick)
{
    doubleClickTitle();
    const QRect available = window.screen()->availableGeometry();
    ASSERT_TRUE(waitFor([&] { return window.maximized() && window.geometry() == available; }))
        << window.geometry().width() << "x" << window.geometry().height();
    EXPECT_EQ(window.borderMargin(), 0);
    doubleClickTitle();
    ASSERT_TRUE(waitFor([&] { return !window.maximized() && window.geometry() == start; }))
        << window.maximized() << " " << window.geometry().x() << "," << window.geometry().y() << " "
        << window.width() << "x" << window.height();
}

TEST_F(CustomWindowE2E, BroughtBackFromAScreenThatIsGone)
{
    window.showInRect(QRect(5000, 4000, 600, 400));
    const QRect available = window.screen()->availableGeometry();
    ASSERT_TRUE(waitFor([&] { return available.contains(window.geometry()) && window.width() == 600; }));
    window.showInScreen(-1);
    ASSERT_TRUE(waitFor([&] { return window.maximized() && window.geometry() == available; }));
    EXPECT_EQ(window.currentScreen(), 0);
}
