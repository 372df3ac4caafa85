// Preloaded into a program whose start-up is timed: when the program's main
// window has been painted for the first time, writes one line to the file
// descriptor named by CASEMENT_BENCH_PROBE_FD:
//     <CLOCK_MONOTONIC nanoseconds> <resident kilobytes>
// The main window is the first top-level widget whose class inherits the class
// named by CASEMENT_BENCH_PROBE_WINDOW. The same probe serves the terminal and
// its bare baseline, so both are measured alike: the frame counts as painted
// once the paint that reached the window has been flushed and the event loop
// is back (a zero timer started from within that paint). With
// CASEMENT_BENCH_PROBE_EXIT set the program ends right after the report, so a
// profiler sees the start-up and nothing after it.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

long residentKilobytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

class FirstPaintProbe : public QObject
{
public:
    FirstPaintProbe(int fd, QByteArray windowClass) : m_fd(fd), m_windowClass(std::move(windowClass)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_armed || event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (!window->inherits(m_windowClass.constData()))
            return false;
        m_armed = true;
        QTimer::singleShot(0, this, [this] { report(); });
        return false;
    }

private:
    void report()
    {
        const long long now = monotonicNanoseconds();
        char line[64];
        const int length = std::snprintf(line, sizeof line, "%lld %ld\n", now, residentKilobytes());
        if (write(m_fd, line, size_t(length)) != length)
            std::fprintf(stderr, "first-paint probe: the report could not be written\n");
        close(m_fd);
        QCoreApplication::instance()->removeEventFilter(this);
        if (std::getenv("CASEMENT_BENCH_PROBE_EXIT"))
            _exit(0);
    }

    int m_fd;
    QByteArray m_windowClass;
    bool m_armed = false;
};

void installProbe()
{
    const char* fd = std::getenv("CASEMENT_BENCH_PROBE_FD");
    const char* windowClass = std::getenv("CASEMENT_BENCH_PROBE_WINDOW");
    if (!fd || !windowClass)
        return;
    auto* probe = new FirstPaintProbe(std::atoi(fd), windowClass);
    probe->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(probe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
