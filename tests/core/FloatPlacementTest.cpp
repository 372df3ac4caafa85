// Where a new floating window opens beside the floats already shown.

#include "core/FloatPlacement.h"

#include <gtest/gtest.h>

using TC::cascadeRect;

TEST(FloatPlacement, ANewFloatCascadesPastTheFloatsAtItsSpot)
{
    const QRect area(0, 0, 1600, 900);
    const QRect start(350, 150, 900, 600);
    const struct
    {
        const char* what;
        QList<QPoint> taken;
        QRect area;
        QPoint expected;
    } cases[] = {
        {"nothing shown", {}, area, {350, 150}},
        {"a float elsewhere", {{10, 10}, {700, 200}}, area, {350, 150}},
        {"one at the spot", {{350, 150}}, area, {380, 180}},
        {"one moved a little by the window manager", {{356, 144}}, area, {380, 180}},
        {"two in cascade", {{350, 150}, {380, 180}}, area, {410, 210}},
        {"a gap in the cascade is used", {{350, 150}, {410, 210}}, area, {380, 180}},
        // 350 + 30k, 150 + 30k: the window leaves the area at the sixth step.
        {"the cascade starts again at the area's corner",
         {{350, 150}, {380, 180}, {410, 210}, {440, 240}, {470, 270}, {500, 300}},
         area,
         {0, 0}},
        {"the area's corner is taken too",
         {{350, 150}, {380, 180}, {410, 210}, {440, 240}, {470, 270}, {500, 300}, {0, 0}},
         area,
         {30, 30}},
        {"no area known", {{350, 150}}, QRect(), {380, 180}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect placed = cascadeRect(start, c.taken, c.area);
        EXPECT_EQ(placed.topLeft(), c.expected);
        EXPECT_EQ(placed.size(), start.size());
    }
}

TEST(FloatPlacement, EverySpotTakenKeepsTheStart)
{
    // A window as large as the area has no other spot in it.
    const QRect area(0, 0, 900, 600);
    const QRect start(0, 0, 900, 600);
    EXPECT_EQ(cascadeRect(start, {{0, 0}}, area), start);
}
