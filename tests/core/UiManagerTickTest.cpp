#include "core/CPanelGroup.h"
#include "core/CUiManager.h"
#include "platform/utils/Clock.h"
#include "support/Fixture.h"

#include <QTimer>

#include <gtest/gtest.h>

using namespace TC;

namespace {

class UiManagerTick : public casement::test::CasementTest
{
protected:
    // Ticks with the clock at `now` and returns the flags the stock panels of group 0 got.
    int tickAt(double now, ITradeDockableWidget* probe)
    {
        utils::CClock::set(now);
        const int before = probe->timerCount();
        CUiManager::instance()->slotTimeout();
        return probe->timerCount() == before ? 0 : int(probe->lastTimerFlags());
    }
    ITradeDockableWidget* probe()
    {
        CPanelGroup* group = CPanelGroup::getGroup(0);
        return group->getWidget("odr", ttservice::TRADER_TYPE_STOCK);
    }
};

} // namespace

TEST_F(UiManagerTick, FlagsFollowTheirIntervals)
{
    getUserConfig()->setSetting("configuredIntervalA", 20.0);
    getUserConfig()->setSetting("configuredIntervalB", 20.0);
    ITradeDockableWidget* panel = probe();
    ASSERT_TRUE(panel);
    CUiManager* manager = CUiManager::instance();
    // Not initialised: nothing, and nothing remembered.
    EXPECT_EQ(tickAt(10.0, panel), 0);
    manager->init();
    // A tick that comes early lacks the quarter-second flag: the timer is precise, and each of
    // its ticks arms the next from its own time, so that a late tick is not followed by an early one.
    QTimer* timer = nullptr;
    for (QTimer* child : manager->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isActive() && child->interval() == 250)
            timer = child;
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
    EXPECT_TRUE(timer->isSingleShot());
    timer->stop();
    utils::CClock::set(5.0);
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
    EXPECT_TRUE(timer->isActive()) << "the tick armed the next";
    const int first = tickAt(10.0, panel);
    EXPECT_EQ(first, TIMER_UPDATE_EVERY_2S | TIMER_UPDATE_EVERY_250MS | TIMER_UPDATE_EVERY_5S);
    manager->stop();
    EXPECT_EQ(tickAt(10.25, panel), 0);
}

TEST_F(UiManagerTick, AfterAllFireTheQuarterSecondFlagAloneUntilTheEighthTick)
{
    getUserConfig()->setSetting("configuredIntervalA", 10.0);
    getUserConfig()->setSetting("configuredIntervalB", 10.0);
    ITradeDockableWidget* panel = probe();
    CUiManager::instance()->init();
    const double start = 1800.5;
    EXPECT_EQ(tickAt(start, panel), 63);
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(tickAt(start + 0.25 * i, panel), TIMER_UPDATE_EVERY_250MS) << i;
    EXPECT_EQ(tickAt(start + 2.0, panel), TIMER_UPDATE_EVERY_250MS | TIMER_UPDATE_EVERY_2S);
}
