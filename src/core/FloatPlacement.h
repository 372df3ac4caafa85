#pragma once
// Where a new floating window opens, so that it does not land exactly on one that is already
// shown there and hide it.

#include <QList>
#include <QPoint>
#include <QRect>

namespace TC {

// `start` when no shown floating window has its corner at that spot (within half a step);
// otherwise the rectangle moved down and to the right by `step` until a free spot is found. A
// cascade that would leave `area` starts again at the area's top left corner; when every spot
// tried is taken, `start`.
QRect cascadeRect(const QRect& start, const QList<QPoint>& taken, const QRect& area, int step = 30);

} // namespace TC
