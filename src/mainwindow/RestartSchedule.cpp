#include "mainwindow/RestartSchedule.h"

namespace TC {

namespace {

constexpr int kFallbackTime = 85000; // 08:50:00
constexpr int kTimeBound = 250000;   // hours up to 24 pass
constexpr int kSixty = 60;

bool validTime(const QString& text, int* value)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    // A negative time would give a delay that stays negative after a day is added.
    if (!ok || v < 0 || v >= kTimeBound || (v / 100) % 100 >= kSixty || v % 100 >= kSixty)
        return false;
    *value = v;
    return true;
}

// Seconds since the epoch of `date` at the time of day `hhmmss`; 24 hours and more
// run into the next day.
qint64 secondsAt(const QDate& date, int hhmmss)
{
    const qint64 start = QDateTime(date, QTime(0, 0)).toSecsSinceEpoch();
    return start + qint64(hhmmss / 10000) * 3600 + qint64((hhmmss / 100) % 100) * 60 + hhmmss % 100;
}

} // namespace

QStringList mergeConsoleRestartTimes(QStringList times, const std::string& consoleTimes)
{
    const QStringList pieces = QString::fromStdString(consoleTimes).split('|');
    for (QString piece : pieces) {
        piece.remove(':');
        if (piece.isEmpty() || piece.trimmed().startsWith('-'))
            continue; // a negative time is no time of day
        piece += QStringLiteral("00");
        if (!times.contains(piece))
            times << piece;
    }
    return times;
}

int secondsUntilRestart(const QStringList& times, const QDateTime& now)
{
    const qint64 nowSeconds = now.toSecsSinceEpoch();
    int timeOfDay = kFallbackTime;
    qint64 soonest = kNoRestartDelay;
    for (const QString& entry : times) {
        int value = 0;
        if (validTime(entry, &value))
            timeOfDay = value;
        qint64 delay = secondsAt(now.date(), timeOfDay) - nowSeconds;
        if (delay <= 0)
            delay += kNoRestartDelay;
        if (delay <= 0)
            continue; // never due at once: a restart would follow every start
        soonest = std::min(soonest, delay);
    }
    return int(soonest);
}

} // namespace TC
