#pragma once
// The scheduled automatic restart: a deadline timer on an I/O service of its
// own, run by a worker thread, armed for the soonest configured time of day.
// When it expires, sigRestart is raised on the worker thread; the main window
// receives it queued, asks the user, and calls reboot().

#include <QObject>
#include <QStringList>

#include <boost/asio/deadline_timer.hpp>
#include <boost/asio/io_service.hpp>
#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/connection.hpp>
#include <boost/thread/thread.hpp>
#include <functional>
#include <memory>
#include <mutex>

namespace TC {

// Set to "1" in the environment of a relaunch by a terminal that was locked: the new
// process comes back locked. It travels with the process, never through a file.
inline constexpr const char* kRelaunchLockedEnv = "CASEMENT_RELAUNCH_LOCKED";

class CAutoRebootLogic : public QObject, public boost::enable_shared_from_this<CAutoRebootLogic>
{
    Q_OBJECT
public:
    // Starts a program with its arguments as a list (no shell); false when it did not start.
    using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;

    CAutoRebootLogic();
    ~CAutoRebootLogic() override;

    // Starts the worker thread and makes the timer.
    void start();
    // Recomputes the soonest restart time and arms the timer for it.
    void updateResetTimer();
    void startResetTimer(int seconds);
    // Cancels a pending wait.
    void stopTimer();
    void onTimer(const boost::system::error_code& error);
    // Starts the program anew for the same user and ends this one. When the new
    // process cannot be started, this one goes on (the caller tells the user): the
    // duplicate-login lock is taken again and the next restart is scheduled.
    bool reboot(bool gmReboot);
    // Cancels the wait, lets the worker finish and joins it. Safe to call twice.
    void shutdown();

    // The delay the timer was last armed with, -1 when no wait is pending.
    int pendingSeconds() const;
    bool isRunning() const { return m_thread.joinable(); }
    void setLauncher(Launcher launcher) { m_launcher = std::move(launcher); }
    // The argument the new process gets: "reboot|USER" or "gmreboot|USER".
    static QString relaunchArgument(bool gmReboot);

Q_SIGNALS:
    void sigRestart();

private:
    void cancelLocked();

    boost::asio::io_service m_io;
    std::unique_ptr<boost::asio::io_service::work> m_work;
    boost::shared_ptr<boost::asio::deadline_timer> m_timer;
    boost::thread m_thread;
    // The timer does not tolerate concurrent use; every operation on it holds this.
    mutable std::mutex m_mutex;
    int m_pending = -1;
    int m_generation = 0;
    Launcher m_launcher;
    boost::signals2::scoped_connection m_tradeBinding;
};

} // namespace TC
