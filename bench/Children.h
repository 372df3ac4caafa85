#pragma once
// Programs the benchmark starts: timed start-ups (fork, exec, first paint
// reported by the preloaded probe), idle processor use, and the in-process
// phases run as children of their own.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace bench {

long long monotonicNanoseconds();
// Resident memory of this process, in kilobytes.
long residentKilobytes();

struct StartupSample
{
    double milliseconds = 0; // fork to the first painted main window
    double residentMb = 0;   // resident memory at that moment
};

// A started program whose first paint is being waited for.
class TimedChild
{
public:
    // Starts `program` with `arguments`, the probe preloaded and told which window to wait for,
    // and `extraEnvironment` ("NAME=value") besides. Output of the program goes to `logFile`.
    TimedChild(const QString& program, const QStringList& arguments, const QString& probeLibrary,
               const QString& windowClass, const QString& logFile,
               const QList<QByteArray>& extraEnvironment = {});
    ~TimedChild();
    TimedChild(const TimedChild&) = delete;
    TimedChild& operator=(const TimedChild&) = delete;

    // Waits for the probe's report; false (with the reason) when none came in time.
    bool waitFirstPaint(StartupSample* sample, QString* error, int timeoutSeconds = 60);
    // The probe's next report line: CLOCK_MONOTONIC nanoseconds of what it was asked to time.
    bool waitReport(long long* nanoseconds, QString* error, int timeoutSeconds = 60);
    // Waits for the program to end; `endNs` is CLOCK_MONOTONIC when its end was seen (within a
    // millisecond). False, with the reason, when it was still running at the timeout.
    bool waitExit(long long* endNs, QString* error, int timeoutSeconds = 60);
    // Processor time the program has used so far, in seconds.
    double cpuSeconds() const;
    pid_t pid() const { return m_pid; }

private:
    bool readLine(QByteArray* line, QString* error, int timeoutSeconds);
    pid_t m_pid = -1;
    int m_readFd = -1;
    long long m_startNs = 0;
    QByteArray m_buffer;
};

// A program spoken to by lines on its standard input and output, kept on one processor.
class PipedChild
{
public:
    // `cpu` < 0 leaves the program free to run anywhere.
    PipedChild(const QString& program, const QStringList& arguments, int cpu);
    ~PipedChild();
    PipedChild(const PipedChild&) = delete;
    PipedChild& operator=(const PipedChild&) = delete;

    bool writeLine(const QByteArray& line);
    // The next line (without its end); false when none came in time or the program ended.
    bool readLine(QByteArray* line, int timeoutSeconds = 120);

private:
    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    QByteArray m_buffer;
};

// Runs a program to its end; its exit code, or -1 when it could not run or was killed.
int runToEnd(const QString& program, const QStringList& arguments);

} // namespace bench
