#pragma once
// The clocks of the shell. Tests set them; nothing else in the shell reads
// the system clock directly.

#include "platform/utils/Export.h"

#include <QDate>
#include <QDateTime>

namespace utils {

// Seconds since the process started (monotonic).
CASEMENT_PLATFORM_EXPORT double clock();
// Milliseconds of the same clock.
CASEMENT_PLATFORM_EXPORT double clockMSec();
// The wall clock: local date and time.
CASEMENT_PLATFORM_EXPORT QDateTime currentDateTime();

// Dates as the services carry them: yyyymmdd and hhmmss integers.
CASEMENT_PLATFORM_EXPORT int dateToInt(const QDate& date);
CASEMENT_PLATFORM_EXPORT QDate intToDate(int yyyymmdd);
CASEMENT_PLATFORM_EXPORT int timeToInt(const QTime& time);
CASEMENT_PLATFORM_EXPORT QTime intToTime(int hhmmss);

// Test control of both clocks. While set, clock() and currentDateTime()
// answer the set values, and advance() moves both together.
class CASEMENT_PLATFORM_EXPORT CClock
{
public:
    static void set(double seconds);
    static void setDateTime(const QDateTime& when);
    static void advance(double seconds);
    static void reset();
};

} // namespace utils
