#include "core/CPanelGroup.h"
#include "core/CQuotePanelGroup.h"
#include "core/CoreFixture.h"

#include <gtest/gtest.h>

using namespace TC;
using casement::test::CasementTest;

namespace {

CPanelGroupLayoutSetting quoteRecord(bool shown, const QRect& geometry)
{
    auto pages = std::make_unique<GK::CLayoutPages>();
    pages->pages << GK::CLayoutPage{"quograph", "上证指数", "0"} << GK::CLayoutPage{"odr", "", "0"};
    CLayoutWindow window;
    window.shown = shown;
    window.geometry = geometry;
    window.setDockElement(std::move(pages));
    CPanelGroupLayoutSetting record;
    record.tradeType = 1;
    record.typedLayouts[1].tradeType = 1;
    record.typedLayouts[1].windows << window;
    return record;
}

} // namespace

TEST_F(CasementTest, QuoteGroupRestoresEveryRecordAndSavesOne)
{
    // Panels of the main factory take widget ids first; the quote group counts on its own.
    CPanelGroup::getGroup(0)->createWidget("odr", ttservice::TRADER_TYPE_STOCK, false);
    getUserConfig()->quoteGroupLayouts() = {quoteRecord(true, QRect(20, 20, 300, 200)),
                                            quoteRecord(false, QRect(60, 60, 300, 200))};
    CQuotePanelGroup group(1000);
    group.loadLayoutFromConfig();
    const QSet<GK::IDockWindow*> windows = group.windows();
    ASSERT_EQ(windows.size(), 2);
    QList<int> ids;
    for (GK::IDockWindow* window : windows) {
        EXPECT_TRUE(window->asWidget()->isVisible()); // a stored hidden window comes back shown
        EXPECT_EQ(window->panelGroupID(), 1000);
        // Only quote graphs are made; the stored order panel is left out.
        const QList<GK::IDockableWidget*> panels = window->dockPanel()->getDockableWidgets();
        ASSERT_EQ(panels.size(), 1);
        EXPECT_EQ(panels.front()->id(), "quograph");
        ids << panels.front()->widgetID();
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<int>{1, 2}));

    group.saveLayoutToConfig();
    const QVector<CPanelGroupLayoutSetting>& saved = getUserConfig()->quoteGroupLayouts();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.front().typedLayouts.value(1).windows.size(), 2);

    // A window of another group never joins.
    GK::CDockWindow other("x", "", new GK::CDockWidget(5));
    EXPECT_EQ(group.windows().size(), 2);
    // The group holds no history panel, so asking to toggle one hides or shows no window.
    for (auto type : {ttservice::TRADER_TYPE_STOCK, ttservice::TRADER_TYPE_FUTURE})
        group.showHistoryQuickPanel(type);
    EXPECT_EQ(group.windows(), windows);
    for (GK::IDockWindow* window : windows)
        EXPECT_TRUE(window->asWidget()->isVisible());
    group.closeWindows();
    for (GK::IDockWindow* window : windows)
        EXPECT_FALSE(window->asWidget()->isVisible());
}

TEST_F(CasementTest, QuoteGroupWithoutWindowsSavesOneEmptyRecord)
{
    getUserConfig()->quoteGroupLayouts() = {quoteRecord(true, QRect(20, 20, 300, 200)),
                                            quoteRecord(true, QRect(60, 60, 300, 200))};
    CQuotePanelGroup group(1000);
    group.saveLayoutToConfig();
    ASSERT_EQ(getUserConfig()->quoteGroupLayouts().size(), 1);
    EXPECT_TRUE(getUserConfig()->quoteGroupLayouts().front().typedLayouts.value(1).windows.isEmpty());
}
