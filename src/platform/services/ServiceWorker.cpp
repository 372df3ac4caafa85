/*
 * Runs posted jobs one at a time, in order, on a thread of its own. One mutex guards the queue and
 * both flags: m_wake tells the thread of a job or a stop, and m_idle tells drain() that nothing is
 * left.
 */
#include "platform/services/ServiceWorker.h"

#include <algorithm>
#include <vector>

namespace TC {

namespace {

// Every worker that exists, so that a host can stop them all at its end.
struct WorkerList
{
    QMutex mutex;
    std::vector<CServiceWorker*> workers;
};

WorkerList& workerList()
{
    static auto* list = new WorkerList; // never destroyed: workers may outlive static destruction
    return *list;
}

} // namespace

// m_thread is declared last in the class, so the mutex, conditions and queue exist before run()
// uses them.
CServiceWorker::CServiceWorker() : m_thread([this] { run(); })
{
    WorkerList& list = workerList();
    QMutexLocker lock(&list.mutex);
    list.workers.push_back(this);
}

CServiceWorker::~CServiceWorker()
{
    {
        WorkerList& list = workerList();
        QMutexLocker lock(&list.mutex);
        list.workers.erase(std::remove(list.workers.begin(), list.workers.end(), this), list.workers.end());
    }
    stop();
}

void CServiceWorker::stop()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stop = true;
        m_jobs.clear();
        m_wake.wakeAll();
    }
    // A job may stop its own worker, but a thread cannot join itself. After a join, a second
    // stop() finds nothing joinable.
    if (m_thread.joinable() && !isWorkerThread())
        m_thread.join();
}

void CServiceWorker::stopAll()
{
    WorkerList& list = workerList();
    QMutexLocker lock(&list.mutex);
    for (CServiceWorker* worker : list.workers)
        worker->stop();
}

void CServiceWorker::post(std::function<void()> job)
{
    QMutexLocker lock(&m_mutex);
    if (m_stop)
        return;
    m_jobs.push_back(std::move(job));
    m_wake.wakeAll();
}

void CServiceWorker::drain()
{
    // The calling job itself keeps m_busy true, so waiting here would never end.
    if (isWorkerThread())
        return;
    QMutexLocker lock(&m_mutex);
    // The running job has already left the queue, so m_busy must be checked too.
    while (!m_jobs.empty() || m_busy)
        m_idle.wait(&m_mutex);
}

void CServiceWorker::run()
{
    QMutexLocker lock(&m_mutex);
    for (;;) {
        while (m_jobs.empty() && !m_stop)
            m_wake.wait(&m_mutex);
        if (m_stop)
            break;
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        // Unlocked while the job runs, so it can post further jobs.
        lock.unlock();
        job();
        lock.relock();
        m_busy = false;
        if (m_jobs.empty())
            m_idle.wakeAll();
    }
    m_busy = false;
    m_idle.wakeAll();
}

} // namespace TC
