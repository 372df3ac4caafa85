/*
 * Covers window placement, the custom frame, button events and the list containers, largely by
 * giving widgets exact sizes and comparing the resulting geometry. Fitting to screens is tested as
 * plain arithmetic on rectangles; the tests that show windows let the event loop run, through
 * waitFor or processEvents, before they check what depends on it. Theme-dependent tests use a
 * fixture that loads the "new" theme, and the one that switches themes loads it again at the end,
 * because the resource object is shared.
 */
#include "platform/widgets/BaseWidget.h"
#include "platform/widgets/UiResource.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using GK::CBaseWindow;

namespace {

struct Received
{
    int type, id, param;
};

// Stands in for an ancestor that handles events. It records each event before deciding on it; a
// button click then counts as handled, and other types go on to the base class.
class CRecorder : public GK::CBaseWidget
{
public:
    bool handleEvent(int type, int id, int param, QString text, void* data) override
    {
        received.push_back({type, id, param});
        return type == GK::ID_EVENT_BUTTON_CLICKED || CBaseWidget::handleEvent(type, id, param, text, data);
    }
    std::vector<Received> received;
};

// Opens the frame's protected parts to the tests: isMoveArea becomes public, and laidOut keeps the
// size given to the latest layout. At 400 by 300 the last pixels are x = 399 and y = 299, which
// the edge cases rely on.
class CTestWindow : public GK::CCustomWindow
{
public:
    CTestWindow() : CCustomWindow(30) { resize(400, 300); }
    using CCustomWindow::isMoveArea;
    QSize laidOut;

protected:
    void resetLayout(QSize size) override { laidOut = size; }
};

// Widgets are drawn by the theme's style, as in the terminal.
class Widgets : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without its theme.
    void SetUp() override { ASSERT_TRUE(GK::CUiResource::instance()->setTheme("new")); }
};

} // namespace

TEST(BaseWindow, FitToScreens)
{
    const QList<QRect> one = {QRect(0, 0, 1920, 1040)};
    const QList<QRect> two = {QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 984)};
    const QSize minimum(320, 240);
    // A rectangle that still touches a screen is moved and cut only as far as needed: 1500 + 800
    // passes 1920, so x becomes 1120. One that touches none is centred on the primary screen: the
    // integer centre of 1920 by 1040 is (959, 519), and taking off half of 800 by 600 gives (559,
    // 219). Across two screens the larger share decides: of 1000 pixels in width, 120 lie on the
    // first and 880 on the second, so x becomes 1920 and y 984 - 900 = 84.
    const struct
    {
        const char* name;
        QList<QRect> screens;
        int primary;
        QRect rect;
        QRect expected;
    } cases[] = {
        {"inside stays", one, 0, QRect(100, 100, 800, 600), QRect(100, 100, 800, 600)},
        {"over the right edge moves in", one, 0, QRect(1500, 100, 800, 600), QRect(1120, 100, 800, 600)},
        {"above the top moves down", one, 0, QRect(100, -50, 800, 600), QRect(100, 0, 800, 600)},
        {"too large is cut", one, 0, QRect(-10, -10, 3000, 2000), QRect(0, 0, 1920, 1040)},
        {"too small grows", one, 0, QRect(10, 10, 100, 50), QRect(10, 10, 320, 240)},
        {"gone screen: centred on primary", one, 0, QRect(2500, 200, 800, 600), QRect(559, 219, 800, 600)},
        {"empty: minimum on primary", one, 0, QRect(), QRect(799, 399, 320, 240)},
        {"second screen keeps it", two, 0, QRect(2000, 100, 800, 600), QRect(2000, 100, 800, 600)},
        {"mostly on second is cut there", two, 0, QRect(1800, 500, 1000, 900), QRect(1920, 84, 1000, 900)},
        {"gone screen with primary second", two, 1, QRect(-3000, 0, 800, 600), QRect(2159, 191, 800, 600)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CBaseWindow::fitToScreens(c.rect, c.screens, c.primary, minimum), c.expected) << c.name;
}

TEST(BaseWindow, ShowInRectKeepsTheWindowOnAScreen)
{
    CBaseWindow window;
    // Far beyond any real screen, so the window must be brought back to the primary one with its
    // size unchanged.
    window.showInRect(QRect(100000, 100000, 500, 400));
    ASSERT_TRUE(casement::test::waitFor([&] { return window.shown(); }));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(available.contains(window.geometry()))
        << window.geometry().x() << "," << window.geometry().y();
    EXPECT_EQ(window.geometry().size(), QSize(500, 400));
    EXPECT_EQ(window.currentScreen(), 0);
}

// A window shown maximised comes back, when restored, to the normal rectangle it was given, unless
// that leaves it no room: smaller than its minimum, or as large as the screen.
TEST(BaseWindow, MaximisedWindowsRestoreToAUsableNormalSize)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize minimum(area.width() / 3, area.height() / 3);
    // The size expected when the normal one is unusable. On an area of 1920 by 1040 it is 1536 by
    // 832, well above the minimum of 640 by about 347.
    const QSize fifths = area.size() * 4 / 5;
    const struct
    {
        QSize normal;
        QSize restored;
    } cases[] = {
        {area.size() / 2, area.size() / 2},
        {minimum / 2, fifths},
        {area.size(), fifths},
        {QSize(), fifths},
    };
    for (const auto& c : cases) {
        GK::CBaseWindow window;
        window.setMinimumSize(minimum);
        window.showInScreen(-1, QRect(area.topLeft(), c.normal));
        EXPECT_TRUE(window.isMaximized());
        window.showNormal();
        EXPECT_EQ(window.size(), c.restored) << c.normal.width() << "x" << c.normal.height();
        // A second call on the same window must replace the normal rectangle remembered from the
        // first.
        window.showInScreen(-1, QRect(area.topLeft(), area.size() / 2));
        EXPECT_EQ(window.normalRect().size(), area.size() / 2);
    }
}

TEST(CustomWindow, EdgesAndMoveArea)
{
    CTestWindow window;
    const int m = window.borderMargin();
    // With no margin the edge cases below would have nothing to hit.
    ASSERT_GT(m, 0);
    const struct
    {
        QPoint pos;
        Qt::Edges edges;
    } cases[] = {
        {{200, 150}, {}},
        {{0, 150}, Qt::LeftEdge},
        {{399, 150}, Qt::RightEdge},
        {{200, 0}, Qt::TopEdge},
        {{200, 299}, Qt::BottomEdge},
        {{0, 0}, Qt::LeftEdge | Qt::TopEdge},
        {{399, 299}, Qt::RightEdge | Qt::BottomEdge},
        {{m, 1}, Qt::LeftEdge | Qt::TopEdge}, // corners reach along the edge
        {{399, 299 - m}, Qt::RightEdge | Qt::BottomEdge},
    };
    for (const auto& c : cases)
        EXPECT_EQ(window.edgesAt(c.pos), c.edges) << c.pos.x() << "," << c.pos.y();
    // The constructor passed 30 to the base class: 10 pixels below the margin is still within that
    // height, 40 is past it.
    EXPECT_TRUE(window.isMoveArea(QPoint(200, m + 10)));
    EXPECT_FALSE(window.isMoveArea(QPoint(200, m + 40)));
}

TEST(CustomWindow, DoubleClickOnTitleMaximisesAndLaysOut)
{
    CTestWindow window;
    window.show();
    ASSERT_TRUE(casement::test::waitFor([&] { return window.isVisible(); }));
    EXPECT_EQ(window.laidOut, window.size());
    QTest::mouseDClick(&window, Qt::LeftButton, {}, QPoint(200, 15));
    ASSERT_TRUE(casement::test::waitFor([&] { return window.maximized(); }));
    // A maximised window has no border, so even its corner offers no edge to resize by.
    EXPECT_EQ(window.borderMargin(), 0);
    EXPECT_TRUE(window.edgesAt(QPoint(0, 0)) == Qt::Edges());
    QTest::mouseDClick(&window, Qt::LeftButton, {}, QPoint(200, 15));
    ASSERT_TRUE(casement::test::waitFor([&] { return !window.maximized(); }));
    // A double click below the title is the content's, not the frame's.
    QTest::mouseDClick(&window, Qt::LeftButton, {}, QPoint(200, 200));
    // Lets a wrongly started change of state take effect before the check; without this the test
    // could pass too early.
    QApplication::processEvents();
    EXPECT_FALSE(window.maximized());
}

TEST_F(Widgets, PushButtonClickRaisesEventFiveToAnAncestor)
{
    CRecorder top;
    QWidget middle(&top); // not an event widget: the event passes it by
    GK::CPushButton button(204, "img_mainbar_set", &middle);
    button.setToolTip("设置");
    EXPECT_FALSE(button.icon().isNull());
    EXPECT_EQ(button.sizeHint(), QSize(GK::CUiResource::instance()->getSize("siz_push_button"),
                                       GK::CUiResource::instance()->getSize("siz_push_button")));
    button.click();
    ASSERT_EQ(top.received.size(), 1u);
    EXPECT_EQ(top.received[0].type, GK::ID_EVENT_BUTTON_CLICKED);
    EXPECT_EQ(top.received[0].id, 204);
    // A button that is not checkable reports 0; once checkable, the click below turns it on and
    // reports the new state, 1.
    EXPECT_EQ(top.received[0].param, 0);

    button.setCheckable(true);
    button.click();
    ASSERT_EQ(top.received.size(), 2u);
    EXPECT_EQ(top.received[1].param, 1);

    button.setImage("img_mainbar_layout");
    EXPECT_EQ(button.image(), "img_mainbar_layout");
    EXPECT_FALSE(button.icon().isNull());
}

TEST_F(Widgets, WidgetListFixedAndStretchWidgets)
{
    GK::CWidgetList list(Qt::Horizontal);
    auto* fixed = new QWidget;
    fixed->setFixedWidth(50);
    auto* one = new QWidget;
    auto* three = new QWidget;
    list.addStretchWidget(one, 1);
    list.addStretchWidget(three, 3);
    // Inserted last but at index 0, so it must come before the two stretch widgets.
    list.insertFixedWidget(0, fixed);
    list.resize(450, 40);
    list.show();
    QApplication::processEvents();
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.widgetAt(0), fixed);
    EXPECT_EQ(fixed->width(), 50);
    // The fixed widget takes 50 of the 450 pixels; the other 400 are shared 1 to 3, with no
    // spacing in between.
    EXPECT_EQ(one->width(), 100);
    EXPECT_EQ(three->width(), 300);
    EXPECT_EQ(list.widgetAt(7), nullptr);

    list.removeWidget(one);
    EXPECT_EQ(list.count(), 2);
    // Removal takes the widget out of the layout but not from its parent, so the list still
    // deletes it unless the caller gives it a new one.
    EXPECT_EQ(one->parentWidget(), &list);
}

TEST_F(Widgets, DragListFixedWidgetKeepsItsLengthAndDraggingCanBeOff)
{
    GK::CDragWidgetList list(Qt::Horizontal);
    auto* nav = new QWidget;
    // The width set before adding is the length the list has to keep; the height follows the list.
    nav->resize(160, 100);
    auto* dock = new QWidget;
    list.addFixedWidget(nav);
    list.addStretchWidget(dock, 5);
    list.resize(800, 300);
    list.show();
    ASSERT_TRUE(casement::test::waitFor([&] { return list.isVisible(); }));
    const int handle = list.splitter()->handleWidth();
    EXPECT_EQ(nav->width(), 160);
    EXPECT_EQ(dock->width(), 800 - 160 - handle);

    list.resize(1000, 300);
    QApplication::processEvents();
    // The 200 pixels gained all go to the stretch widget.
    EXPECT_EQ(nav->width(), 160);
    EXPECT_EQ(dock->width(), 1000 - 160 - handle);

    nav->resize(150, nav->height());
    // Makes the list take over the width nav was just given; the 10 pixels freed go to dock.
    list.updateLength();
    EXPECT_EQ(nav->width(), 150);
    EXPECT_EQ(dock->width(), 1000 - 150 - handle);

    list.setDragEnabled(false);
    // QSplitter's handle i stands before widget i, and handle 0 is never visible, so 1 is the one
    // between nav and dock.
    EXPECT_FALSE(list.splitter()->handle(1)->isEnabled());
    auto* extra = new QWidget;
    list.addStretchWidget(extra, 1);
    // A handle that comes into being while dragging is off must be disabled too, not just those
    // present at the call.
    EXPECT_FALSE(list.splitter()->handle(2)->isEnabled());
    // Off, the handles show the arrow; on, the splitter's own cursor again.
    for (int i : {1, 2}) {
        EXPECT_TRUE(list.splitter()->handle(i)->testAttribute(Qt::WA_SetCursor));
        EXPECT_EQ(list.splitter()->handle(i)->cursor().shape(), Qt::ArrowCursor);
    }
    list.setDragEnabled(true);
    EXPECT_TRUE(list.splitter()->handle(2)->isEnabled());
    // Cleared by unsetting the cursor; setting another shape would leave the attribute on.
    for (int i : {1, 2})
        EXPECT_FALSE(list.splitter()->handle(i)->testAttribute(Qt::WA_SetCursor));

    // Taken out, the widget stays over the list, as visible as it was.
    list.removeWidget(nav);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(nav->parentWidget(), &list);
    EXPECT_TRUE(nav->isVisible());
    list.clear();
    EXPECT_EQ(list.count(), 0);
    // Unlike removeWidget, clear hides the widgets it takes out.
    EXPECT_TRUE(dock->isHidden());
}

TEST_F(Widgets, SplitterColourIsPainted)
{
    GK::CDragWidgetList list(Qt::Horizontal);
    auto* left = new QWidget;
    left->resize(100, 50);
    list.addFixedWidget(left);
    list.addStretchWidget(new QWidget, 1);
    list.resize(300, 50);
    list.setSplitterColor(QColor(10, 200, 30));
    list.show();
    QApplication::processEvents();
    QSplitterHandle* handle = list.splitter()->handle(1);
    // Grabbing renders the handle itself, and its middle pixel stays clear of anything drawn along
    // the edges.
    const QImage image = handle->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(image.width() / 2, image.height() / 2)), QColor(10, 200, 30));
}

// A table narrower than its view: the header past the last column wears the header's colour and
// its edge line in every theme, not the table's background.
TEST_F(Widgets, TheHeaderPastTheLastColumnIsPartOfTheHeader)
{
    QStandardItemModel model(1, 2);
    QTableView view;
    view.setModel(&model);
    // Stretched, the last column would fill the view and leave nothing past it to look at.
    view.horizontalHeader()->setStretchLastSection(false);
    view.horizontalHeader()->resizeSection(0, 60);
    view.horizontalHeader()->resizeSection(1, 60);
    view.resize(400, 200);
    view.show();
    QApplication::processEvents();
    QHeaderView* header = view.horizontalHeader();
    for (const char* theme : {"new", "skyblue", "dark"}) {
        SCOPED_TRACE(theme);
        ASSERT_TRUE(GK::CUiResource::instance()->setTheme(theme));
        QApplication::processEvents();
        const QImage image = header->grab().toImage();
        // Both columns are 60 wide, so this is x = 60 + 60 + 20 = 140, well inside a view 400
        // wide.
        const int past = header->sectionViewportPosition(1) + header->sectionSize(1) + 20;
        ASSERT_LT(past, image.width());
        GK::CUiResource* ui = GK::CUiResource::instance();
        EXPECT_EQ(QColor(image.pixel(past, image.height() / 2)), ui->getColor("clr_table_header_bg"));
        // The bottom row of pixels carries the edge line, while the pixel at half height above
        // shows the fill.
        EXPECT_EQ(QColor(image.pixel(past, image.height() - 1)), ui->getColor("clr_border"));
        // Were the two colours equal in a theme, the fill check could not tell the header from the
        // table's background.
        EXPECT_NE(ui->getColor("clr_table_header_bg"), view.palette().color(QPalette::Base));
    }
    ASSERT_TRUE(GK::CUiResource::instance()->setTheme("new"));
}
