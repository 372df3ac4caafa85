#pragma once
// Turns SIGTERM, SIGINT and SIGHUP into a call on the GUI thread: the handler only writes a byte
// to a pipe, which a socket notifier reads in the event loop.

#include <functional>

namespace casement {

class SignalBridge
{
public:
    static void install(std::function<void()> onTerminate);
    // A closed pipe on standard output or error makes writes to it fail instead of ending the
    // terminal. Caught rather than ignored, so that the programs it starts get the default again.
    static void surviveClosedPipes();
};

} // namespace casement
