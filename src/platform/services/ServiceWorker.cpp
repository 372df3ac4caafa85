#include "platform/services/ServiceWorker.h"

namespace TC {

CServiceWorker::CServiceWorker() : m_thread([this] { run(); }) {}

CServiceWorker::~CServiceWorker()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stop = true;
        m_wake.wakeAll();
    }
    m_thread.join();
}

void CServiceWorker::post(std::function<void()> job)
{
    QMutexLocker lock(&m_mutex);
    m_jobs.push_back(std::move(job));
    m_wake.wakeAll();
}

void CServiceWorker::drain()
{
    if (isWorkerThread())
        return;
    QMutexLocker lock(&m_mutex);
    while (!m_jobs.empty() || m_busy)
        m_idle.wait(&m_mutex);
}

void CServiceWorker::run()
{
    QMutexLocker lock(&m_mutex);
    for (;;) {
        while (m_jobs.empty() && !m_stop)
            m_wake.wait(&m_mutex);
        if (m_jobs.empty() && m_stop)
            break;
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        lock.unlock();
        job();
        lock.relock();
        m_busy = false;
        if (m_jobs.empty())
            m_idle.wakeAll();
    }
    m_idle.wakeAll();
}

} // namespace TC
