#pragma once
// The clocks of the shell. Tests set them; nothing else in the shell reads
// the system clock directly.

#include <QDate>
#include <QDateTime>

namespace utils {

// Seconds since the process started (monotonic).
double clock();
// Milliseconds of the same clock.
double clockMSec();
// The wall clock: local date and time.
QDateTime currentDateTime();

// Dates as the services carry them: yyyymmdd and hhmmss integers.
int dateToInt(const QDate& date);
QDate intToDate(int yyyymmdd);
int timeToInt(const QTime& time);
QTime intToTime(int hhmmss);

// Test control of both clocks. While set, clock() and currentDateTime()
// answer the set values, and advance() moves both together.
class CClock
{
public:
    static void set(double seconds);
    static void setDateTime(const QDateTime& when);
    static void advance(double seconds);
    static void reset();
};

} // namespace utils
