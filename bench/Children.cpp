/*
 * Starts programs with fork and execve and measures them from outside through pipes, /proc and
 * waitpid. A timed child gets a pipe on a fixed descriptor, over which the preloaded probe sends
 * lines: first the paint report, then any later time, so the waits must be called in that order. A
 * piped child instead answers requests on its standard input and output. Both keep surplus bytes
 * in a buffer for the next read, and both kill and reap a program still running when they are
 * destroyed. Times share the monotonic clock, so values from different processes can be
 * subtracted.
 */
#include "Children.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace bench {

namespace {

// The descriptor the probe writes to in the child.
constexpr int kProbeFd = 3;

// argv or envp for execve, built before the fork so the child allocates nothing.
class CStrings
{
public:
    void add(const QByteArray& text) { m_texts.push_back(text); }
    // The pointers lead into the stored texts, so the object must outlive the execve call and
    // nothing may be added after this. The closing null marks the end of the list for execve.
    char** pointers()
    {
        m_pointers.clear();
        for (QByteArray& text : m_texts)
            m_pointers.push_back(text.data());
        m_pointers.push_back(nullptr);
        return m_pointers.data();
    }

private:
    std::vector<QByteArray> m_texts;
    std::vector<char*> m_pointers;
};

// The program's own path goes first, as argv[0] by convention.
CStrings argumentsOf(const QString& program, const QStringList& arguments)
{
    CStrings argv;
    argv.add(program.toLocal8Bit());
    for (const QString& argument : arguments)
        argv.add(argument.toLocal8Bit());
    return argv;
}

// This process's environment with `extra` added (and any earlier value of those names left out).
CStrings environmentWith(const QList<QByteArray>& extra)
{
    CStrings envp;
    for (char** entry = environ; *entry; ++entry) {
        const QByteArray text(*entry);
        // The name keeps its '=', so that a variable LD is not taken for LD_PRELOAD. An entry
        // without '=' gives an empty name, which every text starts with, and is dropped as soon as
        // there is any extra entry.
        const QByteArray name = text.left(text.indexOf('=') + 1);
        bool replaced = false;
        for (const QByteArray& e : extra)
            replaced = replaced || e.startsWith(name);
        if (!replaced)
            envp.add(text);
    }
    for (const QByteArray& e : extra)
        envp.add(e);
    return envp;
}

} // namespace

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

long residentKilobytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field counts resident pages: with pages of 4096 bytes, 25000 pages are 100000
    // kilobytes. An unreadable file gives 0.
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

TimedChild::TimedChild(const QString& program, const QStringList& arguments, const QString& probeLibrary,
                       const QString& windowClass, const QString& logFile,
                       const QList<QByteArray>& extraEnvironment)
{
    int fds[2];
    // Close-on-exec keeps these ends out of other programs started meanwhile. On failure the
    // members stay at -1, which the waits report as a program that could not be started.
    if (pipe2(fds, O_CLOEXEC) != 0)
        return;
    CStrings argv = argumentsOf(program, arguments);
    CStrings envp =
        environmentWith(QList<QByteArray>{"LD_PRELOAD=" + probeLibrary.toLocal8Bit(),
                                          "CASEMENT_BENCH_PROBE_FD=" + QByteArray::number(kProbeFd),
                                          "CASEMENT_BENCH_PROBE_WINDOW=" + windowClass.toLatin1()} +
                        extraEnvironment);
    const QByteArray path = program.toLocal8Bit();
    const QByteArray log = logFile.toLocal8Bit();
    char** argvp = argv.pointers();
    char** envpp = envp.pointers();
    // Read before the fork, so the cost of fork and exec is part of the start-up time.
    m_startNs = monotonicNanoseconds();
    m_pid = fork();
    // Between fork and exec the child makes system calls only. If the write end already is
    // descriptor 3, dup2 onto itself would leave close-on-exec set, so that case clears the flag
    // instead.
    if (m_pid == 0) {
        const int out = open(log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        // The probe's descriptor must outlive the exec: a copy made by dup2 does.
        if (fds[1] == kProbeFd)
            fcntl(kProbeFd, F_SETFD, 0);
        else
            dup2(fds[1], kProbeFd);
        execve(path.constData(), argvp, envpp);
        // Reached only when execve failed. _exit skips the exit handlers and the stdio buffers
        // copied from the parent, which would otherwise be written twice.
        _exit(127);
    }
    // With this copy left open, the read would not see the end of the pipe when the child dies,
    // and would wait for the timeout.
    close(fds[1]);
    if (m_pid < 0) {
        close(fds[0]);
        return;
    }
    m_readFd = fds[0];
}

TimedChild::~TimedChild()
{
    if (m_readFd >= 0)
        close(m_readFd);
    // After waitExit has reaped the program m_pid is -1, so no signal goes to a process that was
    // given the same number later.
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
}

bool TimedChild::readLine(QByteArray* line, QString* error, int timeoutSeconds)
{
    if (m_pid < 0 || m_readFd < 0) {
        *error = QStringLiteral("the program could not be started");
        return false;
    }
    // One deadline covers the whole line, however many reads it takes.
    const long long deadline = monotonicNanoseconds() + timeoutSeconds * 1000000000LL;
    while (!m_buffer.contains('\n')) {
        const int left = int((deadline - monotonicNanoseconds()) / 1000000);
        pollfd p{m_readFd, POLLIN, 0};
        if (left <= 0 || poll(&p, 1, left) <= 0) {
            *error = QStringLiteral("no report within %1 s").arg(timeoutSeconds);
            return false;
        }
        char buffer[128];
        const ssize_t n = read(m_readFd, buffer, sizeof buffer);
        if (n <= 0) {
            *error = QStringLiteral("the program ended before its report");
            return false;
        }
        m_buffer.append(buffer, int(n));
    }
    const int end = m_buffer.indexOf('\n');
    *line = m_buffer.left(end).trimmed();
    // What follows the line stays for the next call: if two reports arrive in one read, the second
    // is returned without polling.
    m_buffer.remove(0, end + 1);
    return true;
}

bool TimedChild::waitFirstPaint(StartupSample* sample, QString* error, int timeoutSeconds)
{
    QByteArray line;
    if (!readLine(&line, error, timeoutSeconds))
        return false;
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() != 2) {
        *error = QStringLiteral("an unreadable report: %1").arg(QString::fromLatin1(line));
        return false;
    }
    // The report is a time in nanoseconds and a size in kilobytes. With a start at 5000000000,
    // "5320000000 153600" gives 320 ms and 150 MB.
    sample->milliseconds = double(fields[0].toLongLong() - m_startNs) / 1e6;
    sample->residentMb = fields[1].toDouble() / 1024.0;
    return true;
}

bool TimedChild::waitReport(long long* nanoseconds, QString* error, int timeoutSeconds)
{
    QByteArray line;
    if (!readLine(&line, error, timeoutSeconds))
        return false;
    bool number = false;
    *nanoseconds = line.toLongLong(&number);
    if (!number)
        *error = QStringLiteral("an unreadable report: %1").arg(QString::fromLatin1(line));
    return number;
}

bool TimedChild::waitExit(long long* endNs, QString* error, int timeoutSeconds)
{
    const long long deadline = monotonicNanoseconds() + timeoutSeconds * 1000000000LL;
    // Polled each tenth of a millisecond: the end is seen that soon after the process is gone.
    const timespec step{0, 100000};
    while (m_pid > 0) {
        int status = 0;
        // WNOHANG returns 0 while the program runs, which lets the loop keep its deadline. After a
        // timeout m_pid is still set, so the destructor kills the program.
        const pid_t done = waitpid(m_pid, &status, WNOHANG);
        const long long now = monotonicNanoseconds();
        if (done == m_pid) {
            *endNs = now;
            m_pid = -1;
            return true;
        }
        if (done < 0 && errno != EINTR) {
            *error = QStringLiteral("the program cannot be waited for");
            return false;
        }
        if (now > deadline) {
            *error = QStringLiteral("the program was still running after %1 s").arg(timeoutSeconds);
            return false;
        }
        nanosleep(&step, nullptr);
    }
    *error = QStringLiteral("the program could not be started");
    return false;
}

double TimedChild::cpuSeconds() const
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(m_pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // Fields after the command name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // utime and stime are fields 14 and 15 of the line, 12 and 13 after the name.
    if (fields.size() < 13)
        return 0;
    // User and system time are in clock ticks: 30 + 20 ticks at 100 a second are 0.5 s.
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

PipedChild::PipedChild(const QString& program, const QStringList& arguments, int cpu)
{
    int toChild[2];
    int fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0)
        return;
    if (pipe2(fromChild, O_CLOEXEC) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return;
    }
    CStrings argv = argumentsOf(program, arguments);
    const QByteArray path = program.toLocal8Bit();
    char** argvp = argv.pointers();
    m_pid = fork();
    if (m_pid == 0) {
        if (cpu >= 0) {
            cpu_set_t set;
            CPU_ZERO(&set);
            CPU_SET(cpu, &set);
            sched_setaffinity(0, sizeof set, &set); // kept across the exec
        }
        // The copies made by dup2 stay open across the exec, while the pipe's own descriptors
        // close. The second tick terminal thus does not inherit the first one's pipe.
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        execve(path.constData(), argvp, environ);
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    m_in = toChild[1];
    m_out = fromChild[0];
    if (m_pid < 0) {
        close(m_in);
        close(m_out);
        m_in = m_out = -1;
    }
}

PipedChild::~PipedChild()
{
    if (m_in >= 0)
        close(m_in);
    if (m_out >= 0)
        close(m_out);
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
}

bool PipedChild::writeLine(const QByteArray& line)
{
    const QByteArray text = line + '\n';
    // A line written only in part counts as a failure.
    return m_in >= 0 && write(m_in, text.constData(), size_t(text.size())) == text.size();
}

// Gives no reason for a failure, and unlike TimedChild::readLine leaves blanks around the text in
// place.
bool PipedChild::readLine(QByteArray* line, int timeoutSeconds)
{
    const long long deadline = monotonicNanoseconds() + timeoutSeconds * 1000000000LL;
    while (!m_buffer.contains('\n')) {
        const int left = int((deadline - monotonicNanoseconds()) / 1000000);
        pollfd p{m_out, POLLIN, 0};
        if (m_out < 0 || left <= 0 || poll(&p, 1, left) <= 0)
            return false;
        char buffer[256];
        const ssize_t n = read(m_out, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        m_buffer.append(buffer, int(n));
    }
    const int end = m_buffer.indexOf('\n');
    *line = m_buffer.left(end);
    m_buffer.remove(0, end + 1);
    return true;
}

// Waits without a time limit. A failed execve shows as exit code 127; -1 stands for a failed fork
// or an end by a signal.
int runToEnd(const QString& program, const QStringList& arguments)
{
    CStrings argv = argumentsOf(program, arguments);
    const QByteArray path = program.toLocal8Bit();
    char** argvp = argv.pointers();
    const pid_t pid = fork();
    if (pid == 0) {
        execve(path.constData(), argvp, environ);
        _exit(127);
    }
    if (pid < 0)
        return -1;
    int status = 0;
    // A signal can interrupt the wait before the child has ended, so it is then repeated.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace bench
