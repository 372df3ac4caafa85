/*
 * Brings termination signals into Qt's event loop through a pipe and gives SIGPIPE a handler that
 * does nothing. install() needs the application object to exist, since the notifier becomes its
 * child.
 */
#include "host/SignalBridge.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace casement {

namespace {

int g_pipe[2] = {-1, -1};

// Calls only write(), which is allowed in a signal handler. A byte lost to a full pipe does not
// matter: those already there wake the reader.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
}

} // namespace

void SignalBridge::surviveClosedPipes()
{
    struct sigaction action
    {};
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGPIPE, &action, nullptr);
}

void SignalBridge::install(std::function<void()> onTerminate)
{
    // Non-blocking, so the read loop ends on an empty pipe and the handler cannot hang. Without a
    // pipe the signals keep their earlier actions.
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(
        notifier, &QSocketNotifier::activated, notifier, [notifier, onTerminate = std::move(onTerminate)] {
            char byte;
            while (::read(g_pipe[0], &byte, 1) > 0) {
            }
            notifier->setEnabled(false); // once is enough; a second signal finds the quit under way
            onTerminate();
        });
    struct sigaction action
    {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

} // namespace casement
