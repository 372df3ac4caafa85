// Floating windows of a group: which stay on top by the window-stick map, and the trees a
// group keeps when one of them is deleted.

#include "core/CPanelGroup.h"
#include "core/CoreFixture.h"
#include "platform/dock/Dock.h"
#include "platform/services/LayoutRecords.h"
#include "platform/services/UserConfig.h"

#include <QPointer>

#include <gtest/gtest.h>
#include <memory>

using namespace TC;
using casement::test::CasementTest;
using casement::test::OpenGroup;

namespace {

bool onTop(const QWidget* w)
{
    return w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

} // namespace

TEST_F(CasementTest, FloatingWindowsStayOnTopAsTheMapSaysOfTheirPanels)
{
    using Stick = QVariantMap;
    const struct
    {
        QStringList keys; // the panels of the window
        Stick stick;
        bool wasOnTop;
        bool onTop;
    } cases[] = {
        {{"odr"}, {{"odr", true}}, false, true},
        {{"odr", "dal"}, {{"dal", true}}, false, true},
        {{"odr", "dal"}, {{"odr", false}, {"dal", false}}, true, false},
        {{"odr", "dal"}, {{"odr", false}}, true, true}, // an unmapped panel keeps it on top
        {{"odr"}, {}, true, true},
        {{"odr"}, {{"odr", false}}, false, false},
        {{"odr", "dal"}, {{"odr", false}, {"dal", true}}, false, true},
    };
    CPanelGroup* group = CPanelGroup::getGroup(0);
    for (const auto& c : cases) {
        auto* holder = new GK::CDockWidget(0);
        for (const QString& key : c.keys)
            holder->addDockableWidget(group->getWidget(key, ttservice::TRADER_TYPE_STOCK));
        auto window = std::make_unique<GK::CDockWindow>("窗口", "VroTradeClient.png", holder);
        ASSERT_TRUE(group->windows().contains(window.get()));
        window->setWindowFlag(Qt::WindowStaysOnTopHint, c.wasOnTop);
        window->show();
        getUserConfig()->setSetting("windowStick", c.stick);
        group->setWindowStick();
        EXPECT_EQ(onTop(window.get()), c.onTop) << c.keys.join(',').toStdString();
    }
}

TEST_F(CasementTest, ADeletedTreeLeavesAGapAndTheOtherTreesInTheirPlaces)
{
    // Three floating records of the stock layout, each with the default main window's tree.
    CPanelGroupLayoutSetting defaults;
    ASSERT_TRUE(CSyncUserConfig().getDefaultLayoutSetting(defaults));
    const CTypedLayoutSetting stock = defaults.typedLayouts.value(ttservice::TRADER_TYPE_STOCK);
    ASSERT_FALSE(stock.windows.isEmpty());
    CPanelGroupLayoutSetting& record = getUserConfig()->layoutSetting(42);
    CTypedLayoutSetting& typed = record.typedLayouts[ttservice::TRADER_TYPE_STOCK];
    for (int i = 0; i < 3; ++i) {
        CLayoutWindow window = stock.windows.front();
        window.isMainWindow = false;
        typed.windows << window;
    }
    OpenGroup group(42);
    group.createRootElement(ttservice::TRADER_TYPE_STOCK, false);
    const QVector<GK::IDockElement*> trees = group.rootElements().value(ttservice::TRADER_TYPE_STOCK);
    ASSERT_EQ(trees.size(), 3);
    ASSERT_TRUE(trees[0] && trees[1] && trees[2]);

    // An element the group does not hold changes nothing.
    auto stranger = std::make_unique<GK::CDockWidget>(42);
    group.slotDelElement(stranger.get());
    EXPECT_EQ(group.rootElements().value(ttservice::TRADER_TYPE_STOCK), trees);

    delete trees[1];
    const QVector<GK::IDockElement*> after = group.rootElements().value(ttservice::TRADER_TYPE_STOCK);
    EXPECT_EQ(after, (QVector<GK::IDockElement*>{trees[0], nullptr, trees[2]}));
}
