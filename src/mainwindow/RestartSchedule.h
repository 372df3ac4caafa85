#pragma once
// When the next automatic restart is due: the times the user set, merged with
// those the management console set, as seconds from now.

#include <QDateTime>
#include <QStringList>

#include <string>

namespace TC {

// Seconds of a day; as a delay it stands for "no restart time".
inline constexpr int kNoRestartDelay = 86400;

// Adds the console's times ("08:30|15:10") to `times` as HHMMSS texts ("083000"),
// skipping empty and negative pieces and texts already in the list.
QStringList mergeConsoleRestartTimes(QStringList times, const std::string& consoleTimes);

// The smallest delay in seconds from `now` to any of `times` (HHMMSS texts, today or,
// when not later than now, tomorrow). An entry that is not a number, is negative, reaches
// 250000 or has 60 or more minutes or seconds counts as the last valid entry before it, or
// 08:50:00. Always above 0; kNoRestartDelay when no entry gives a delay below a day.
int secondsUntilRestart(const QStringList& times, const QDateTime& now);

} // namespace TC
