// The model-terminal window: pin button, navigation panel placement and
// parameter, node clicks and its layout.

#include "core/CPositionPanelGroup.h"
#include "core/CUiManager.h"
#include "platform/panels/TechnicalNodeTree.h"
#include "platform/widgets/ExpandWidget.h"
#include "support/Fixture.h"
#include "windows/CPositionPanelGroupWindow.h"
#include "windows/WindowEvents.h"

#include <gtest/gtest.h>

using namespace TC;
using casement::test::CasementTest;

namespace {

CPositionPanelGroupWindow* openTerminal(int id)
{
    auto* ui = utils::CSingletonT<CUiManager>::instance();
    ui->slotInitPositionView(id, 86400, QString("%1|双均线择时|600000|0").arg(id));
    return ui->getPositionGroup(id)->mainWindow();
}

int panelCount(CPositionPanelGroupWindow* window)
{
    return window->dockPanel()->getDockableWidgets().size();
}

} // namespace

TEST_F(CasementTest, PinButtonTogglesStayingOnTop)
{
    CPositionPanelGroupWindow* window = openTerminal(2001);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->pinButton(), nullptr);
    window->handleEvent(ID_EVENT_BUTTON_CLICKED, CPositionPanelGroupWindow::BUTTON_PIN, 0, {}, nullptr);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window->pinButton()->toolTip(), "置顶");
    EXPECT_TRUE(window->isVisible());
    window->handleEvent(ID_EVENT_BUTTON_CLICKED, CPositionPanelGroupWindow::BUTTON_PIN, 0, {}, nullptr);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window->pinButton()->toolTip(), "取消置顶");
    EXPECT_EQ(window->pinButton()->image(), "img_dock_window_top");
}

TEST_F(CasementTest, NodeClickActivatesOpensOrDoesNothing)
{
    CPositionPanelGroupWindow* window = openTerminal(2001);
    ASSERT_NE(window, nullptr);
    auto* tree = window->findChild<CTechnicalNodeTree*>();
    ASSERT_NE(tree, nullptr);
    const int before = panelCount(window);

    struct Case
    {
        const char* key; // "" : a node that names no panel
        int added;
    };
    const Case cases[] = {
        {"positionAnalyzePanel", 0}, {"brinsonIndustryPanel", 1}, {"brinsonIndustryPanel", 0}, {"", 0}};
    int expected = before;
    for (const Case& c : cases) {
        int node = 9999;
        for (int n : {101, 102, 103, 104, 105, 106, 201, 202, 203, 204, 205, 206})
            if (getDockID(n) == c.key)
                node = n;
        // The event comes from the tree, as a click sends it, and is consumed by the window.
        EXPECT_TRUE(tree->deliverEvent(ID_EVENT_TREE_ITEM_CLICKED, 0, node)) << c.key;
        expected += c.added;
        EXPECT_EQ(panelCount(window), expected) << c.key;
    }
}

TEST_F(CasementTest, NavigationParameterRoundTripAndPlacement)
{
    CPositionPanelGroupWindow* window = openTerminal(2001);
    ASSERT_NE(window, nullptr);
    GK::CExpandWidget* nav = window->navPanel();
    EXPECT_EQ(window->navParam(), "2*300");
    EXPECT_NE(window->dragList()->widgetAt(0), nav); // floating: a spacer holds its place

    // Docking by the user puts the panel into the list and allows dragging.
    nav->handleEvent(ID_EVENT_BUTTON_CLICKED, GK::CExpandWidget::BUTTON_PIN, 0, {}, nullptr);
    EXPECT_EQ(nav->status(), 1);
    EXPECT_EQ(window->dragList()->widgetAt(0), nav);
    EXPECT_TRUE(window->dragList()->isDragEnabled());

    window->setNavParam("2*300");
    EXPECT_EQ(nav->status(), 2);
    EXPECT_NE(window->dragList()->widgetAt(0), nav);
    EXPECT_FALSE(window->dragList()->isDragEnabled());

    window->setNavParam("0*250");
    EXPECT_EQ(nav->width(), 250);
    for (const char* ignored : {"1*250", "250", "0*1*2"}) {
        window->setNavParam(ignored);
        EXPECT_EQ(nav->status(), 2) << ignored;
        EXPECT_EQ(nav->width(), 250) << ignored;
    }
}

TEST_F(CasementTest, TerminalLaysOutBelowItsTitleBar)
{
    CPositionPanelGroupWindow* window = openTerminal(2001);
    ASSERT_NE(window, nullptr);
    window->resize(1000, 700);
    const int m = window->borderMargin();
    EXPECT_EQ(window->dragList()->geometry(), QRect(m, m + 30, 1000 - 2 * m, 700 - 2 * m - 30));
    // The system buttons stand at the top edge, from 15 pixels off the right one, a pixel over each other;
    // the pin is centred in the title bar to their left.
    int right = 1000 - m - 15;
    for (int id : {BUTTON_CLOSE, BUTTON_MAXIMIZE, BUTTON_MINIMIZE}) {
        GK::CPushButton* button = nullptr;
        for (GK::CPushButton* b :
             window->findChildren<GK::CPushButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (b->buttonId() == id)
                button = b;
        ASSERT_TRUE(button) << id;
        EXPECT_EQ(button->geometry().topRight(), QPoint(right - 1, m)) << id;
        right += 1 - button->width();
    }
    GK::CPushButton* pin = window->pinButton();
    EXPECT_EQ(pin->geometry().right(), right - 1);
    EXPECT_EQ(pin->y(), m + (30 - pin->height()) / 2);
}
