/*
 * Answers the time of day and the elapsed seconds from one shared state behind a mutex, and packs
 * dates and times into integers. A value set through CClock is returned in place of the running
 * clock until reset(). The two clocks are set separately.
 */
#include "platform/utils/Clock.h"

#include <QElapsedTimer>
#include <QMutex>

#include <optional>

namespace utils {

namespace {

struct ClockState
{
    QMutex mutex; // the restart thread reads the wall clock too
    QElapsedTimer started;
    std::optional<double> seconds;
    std::optional<QDateTime> wall;
    ClockState() { started.start(); }
};

ClockState& state()
{
    static ClockState s;
    return s;
}

} // namespace

double clock()
{
    ClockState& s = state();
    QMutexLocker lock(&s.mutex);
    if (s.seconds)
        return *s.seconds;
    return double(s.started.nsecsElapsed()) / 1e9;
}

double clockMSec()
{
    return clock() * 1000.0;
}

QDateTime currentDateTime()
{
    ClockState& s = state();
    QMutexLocker lock(&s.mutex);
    if (s.wall)
        return *s.wall;
    return QDateTime::currentDateTime();
}

int dateToInt(const QDate& date)
{
    // Year 2031, month 4, day 9 gives 20310409. An invalid date gives 0, which intToDate() turns
    // back into an invalid one.
    return date.isValid() ? date.year() * 10000 + date.month() * 100 + date.day() : 0;
}

QDate intToDate(int yyyymmdd)
{
    return QDate(yyyymmdd / 10000, (yyyymmdd / 100) % 100, yyyymmdd % 100);
}

int timeToInt(const QTime& time)
{
    // Invalid is -1, since 0 is midnight; 9:05:07 gives 90507.
    return time.isValid() ? time.hour() * 10000 + time.minute() * 100 + time.second() : -1;
}

QTime intToTime(int hhmmss)
{
    return QTime(hhmmss / 10000, (hhmmss / 100) % 100, hhmmss % 100);
}

void CClock::set(double seconds)
{
    QMutexLocker lock(&state().mutex);
    state().seconds = seconds;
}

void CClock::setDateTime(const QDateTime& when)
{
    QMutexLocker lock(&state().mutex);
    state().wall = when;
}

void CClock::advance(double seconds)
{
    ClockState& s = state();
    QMutexLocker lock(&s.mutex);
    // Advancing a running clock stops it: the elapsed time so far plus `seconds` becomes the fixed
    // value.
    s.seconds = (s.seconds ? *s.seconds : double(s.started.nsecsElapsed()) / 1e9) + seconds;
    if (s.wall)
        s.wall = s.wall->addMSecs(qint64(seconds * 1000.0));
}

void CClock::reset()
{
    QMutexLocker lock(&state().mutex);
    state().seconds.reset();
    state().wall.reset();
}

} // namespace utils
