/*
 * Walks a floating window's corner diagonally from its wanted place until no taken corner is near,
 * giving up after 64 tries or on leaving the area a second time.
 */
#include "core/FloatPlacement.h"

#include <cstdlib>

namespace TC {

namespace {

constexpr int kMaxTries = 64;

// With step 30 the limit is 30 / 2 + 1 = 16, so corners up to 15 apart on both axes clash.
bool isTaken(const QPoint& corner, const QList<QPoint>& taken, int step)
{
    for (const QPoint& p : taken)
        if (std::abs(p.x() - corner.x()) < step / 2 + 1 && std::abs(p.y() - corner.y()) < step / 2 + 1)
            return true;
    return false;
}

} // namespace

QRect cascadeRect(const QRect& start, const QList<QPoint>& taken, const QRect& area, int step)
{
    if (step <= 0)
        return start;
    QRect candidate = start;
    bool restarted = false;
    for (int i = 0; i < kMaxTries; ++i) {
        if (!isTaken(candidate.topLeft(), taken, step))
            return candidate;
        candidate.translate(step, step);
        if (area.isValid() && !area.contains(candidate)) {
            if (restarted)
                break;
            restarted = true;
            candidate.moveTopLeft(area.topLeft());
        }
    }
    return start;
}

} // namespace TC
