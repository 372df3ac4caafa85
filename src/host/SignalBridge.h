#pragma once
// Turns SIGTERM, SIGINT and SIGHUP into a call on the GUI thread: the handler only writes a byte
// to a pipe, which a socket notifier reads in the event loop.

#include <functional>

namespace casement {

class SignalBridge
{
public:
    static void install(std::function<void()> onTerminate);
};

} // namespace casement
