/*
 * Passes commands to the listeners of commandSignal through a worker, and keeps the keys of
 * handed-back commands and the list of running orders. Commands go from offerCommand into the
 * worker's queue, and drain lets a caller wait for them. The keys and orders are guarded by
 * m_mutex; orders are read on first demand and then kept until reloadOrders.
 */
#include "platform/services/AssistCenter.h"

#include "platform/services/SampleRecords.h"
#include "platform/services/ServiceWorker.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/Log.h"
#include "platform/utils/Singleton.h"

namespace TC {

CAssistCenter* CAssistCenter::instance()
{
    CAssistCenter* center = utils::CSingletonT<CAssistCenter>::instance();
    if (!utils::CManualSingletonT<CAssistCenter>::instance())
        utils::CManualSingletonT<CAssistCenter>::setInstance(center);
    return center;
}

CAssistCenter::CAssistCenter() : m_worker(std::make_unique<CServiceWorker>()) {}

CAssistCenter::~CAssistCenter()
{
    // Queued jobs hold this and raise commandSignal, so the worker goes while the other members
    // still exist.
    m_worker.reset();
    if (utils::CManualSingletonT<CAssistCenter>::instance() == this)
        utils::CManualSingletonT<CAssistCenter>::setInstance(nullptr);
}

void CAssistCenter::offerCommand(const ttservice::COrderCommandPtr& command, int count, const QString& text,
                                 bool flag, const sSplitCmdInfo& split)
{
    // Everything is captured by value, since the caller's references may be gone when the job
    // runs.
    m_worker->post(
        [this, command, count, text, flag, split] { commandSignal(command, count, text, flag, split); });
}

void CAssistCenter::acceptCommands(int param)
{
    TLOG_INFO("Accept commands of group %1%.", param);
    // Group 2 offers just the records whose groupId is 2; a record without one reads as 0 and is
    // offered for param 0 alone.
    for (const QVariantMap& record : getUserConfig()->sampleRecords("commands"))
        if (param == 0 || record.value("groupId").toInt() == param)
            offerCommand(commandFromRecord(record));
}

void CAssistCenter::restorApprover(const ttservice::COrderCommandPtr& command)
{
    if (!command)
        return;
    TLOG_INFO("Command %1% handed back.", command->commandId);
    QMutexLocker lock(&m_mutex);
    m_handedBack.push_back(command->getKey());
}

std::vector<std::string> CAssistCenter::handedBack() const
{
    QMutexLocker lock(&m_mutex);
    return m_handedBack;
}

// The caller must hold m_mutex; locking it again here would deadlock, as the QMutex is not
// recursive.
void CAssistCenter::loadOrders()
{
    m_uncompleted.clear();
    for (const QVariantMap& record : getUserConfig()->sampleRecords("orders")) {
        ttservice::COrderDetailPtr order = orderFromRecord(record);
        if (order->running)
            m_uncompleted.push_back(order);
    }
    // Set even when no order is running, so an empty result is not read again on each query.
    m_loaded = true;
}

void CAssistCenter::reloadOrders()
{
    QMutexLocker lock(&m_mutex);
    loadOrders();
}

ttservice::COrderDetailPtr CAssistCenter::getLastUnCompleteOrder()
{
    QMutexLocker lock(&m_mutex);
    if (!m_loaded)
        loadOrders();
    return m_uncompleted.empty() ? ttservice::COrderDetailPtr() : m_uncompleted.back();
}

void CAssistCenter::getUnCompleteOrder(std::list<ttservice::COrderDetailPtr>& orders)
{
    QMutexLocker lock(&m_mutex);
    if (!m_loaded)
        loadOrders();
    orders = m_uncompleted;
}

void CAssistCenter::drain()
{
    m_worker->drain();
}

} // namespace TC
