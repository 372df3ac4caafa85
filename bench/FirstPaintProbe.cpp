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
//
// With CASEMENT_BENCH_PROBE_QUIT=<milliseconds> the probe then closes the main
// window that long after the first paint, as its close button does, and
// answers the question that the close asks with a click on its "确定" button:
// press and release at the button's middle, as a pointer gives them. Just
// before the press it writes a second line, the CLOCK_MONOTONIC nanoseconds of
// the click; the benchmark then waits for the program's end.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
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

void writeLine(int fd, const char* line, int length)
{
    if (write(fd, line, size_t(length)) != length)
        std::fprintf(stderr, "first-paint probe: the report could not be written\n");
}

// The button of a question box that carries `text`.
QAbstractButton* buttonOf(QWidget* box, const QString& text)
{
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
        if (button->text() == text && button->isVisible())
            return button;
    return nullptr;
}

void click(QPointer<QAbstractButton> button)
{
    const QPoint middle = button->rect().center();
    const QPoint global = button->mapToGlobal(middle);
    QMouseEvent press(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    if (button)
        QApplication::sendEvent(button, &release);
}

class FirstPaintProbe : public QObject
{
public:
    FirstPaintProbe(int fd, QByteArray windowClass, int quitAfterMSec)
        : m_fd(fd), m_windowClass(std::move(windowClass)), m_quitAfterMSec(quitAfterMSec)
    {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (!m_armed && window->inherits(m_windowClass.constData())) {
            m_armed = true;
            m_window = window;
            QTimer::singleShot(0, this, [this] { report(); });
        } else if (m_closing && !m_answered && qobject_cast<QDialog*>(window) && buttonOf(window, m_ok)) {
            // The question has reached the screen: answered once its paint is flushed.
            m_answered = true;
            QTimer::singleShot(0, window, [this, window] { answer(window); });
        }
        return false;
    }

private:
    void report()
    {
        char line[64];
        writeLine(
            m_fd, line,
            std::snprintf(line, sizeof line, "%lld %ld\n", monotonicNanoseconds(), residentKilobytes()));
        if (std::getenv("CASEMENT_BENCH_PROBE_EXIT"))
            _exit(0);
        if (m_quitAfterMSec < 0) {
            close(m_fd);
            QCoreApplication::instance()->removeEventFilter(this);
            return;
        }
        QTimer::singleShot(m_quitAfterMSec, this, [this] {
            m_closing = true;
            if (m_window)
                m_window->close();
        });
    }

    void answer(QWidget* box)
    {
        QAbstractButton* ok = buttonOf(box, m_ok);
        if (!ok)
            return;
        char line[64];
        writeLine(m_fd, line, std::snprintf(line, sizeof line, "%lld\n", monotonicNanoseconds()));
        click(ok);
    }

    int m_fd;
    QByteArray m_windowClass;
    int m_quitAfterMSec;
    const QString m_ok = QString::fromUtf8("确定");
    QPointer<QWidget> m_window;
    bool m_armed = false;
    bool m_closing = false;
    bool m_answered = false;
};

void installProbe()
{
    const char* fd = std::getenv("CASEMENT_BENCH_PROBE_FD");
    const char* windowClass = std::getenv("CASEMENT_BENCH_PROBE_WINDOW");
    if (!fd || !windowClass)
        return;
    const char* quit = std::getenv("CASEMENT_BENCH_PROBE_QUIT");
    auto* probe = new FirstPaintProbe(std::atoi(fd), windowClass, quit ? std::atoi(quit) : -1);
    probe->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(probe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
