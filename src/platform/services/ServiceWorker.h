#pragma once
// The worker thread of an in-process service: jobs run one after another, off
// the GUI thread, as a real service raises its notifications on its own thread.

#include "platform/utils/Export.h"

#include <QMutex>
#include <QWaitCondition>

#include <deque>
#include <functional>
#include <thread>

namespace TC {

class CASEMENT_PLATFORM_EXPORT CServiceWorker
{
public:
    CServiceWorker();
    ~CServiceWorker();
    CServiceWorker(const CServiceWorker&) = delete;
    CServiceWorker& operator=(const CServiceWorker&) = delete;

    // After stop() (or stopAll()) a posted job is dropped.
    void post(std::function<void()> job);
    // Returns once every job posted before the call has run.
    void drain();
    bool isWorkerThread() const { return std::this_thread::get_id() == m_thread.get_id(); }
    // Lets the job that runs finish, drops those that wait, and ends the thread.
    void stop();
    // Stops every service's worker. A host calls it once its event loop has ended: the services
    // live as long as the process, and a worker still running a job while the process exits
    // would meet libraries (the log among them) already torn down.
    static void stopAll();

private:
    void run();

    QMutex m_mutex;
    QWaitCondition m_wake;
    QWaitCondition m_idle;
    std::deque<std::function<void()>> m_jobs;
    bool m_stop = false;
    bool m_busy = false;
    std::thread m_thread;
};

} // namespace TC
