/*
 * Runs the worker threads behind the named strands, and stores and distributes the records of the
 * trading services. The data centre fills its store from the profile's samples when it is built;
 * delayed samples arrive later through publish() on an engine thread. Publishing stores the record
 * first, then copies the matching subscribers under the centre's lock and calls them after letting
 * it go. Each subscriber has a lock of its own, which publish() and the release of a subscription
 * share, so that a released callback is not entered again.
 */
#include "platform/services/DataCenter.h"

#include "platform/data/RiskRecords.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/Log.h"
#include "platform/utils/Singleton.h"

#include <boost/asio/deadline_timer.hpp>
#include <boost/make_shared.hpp>
#include <future>

namespace net {

namespace {

// Two workers let handlers of different strands run side by side; those of one strand still run
// one after another.
const int kEngineThreads = 2;

} // namespace

// The work object has to exist before the threads start: without it run() would return at once for
// lack of handlers, and the workers would end.
RPCEngine::RPCEngine() : m_work(std::make_unique<boost::asio::io_service::work>(m_io))
{
    for (int i = 0; i < kEngineThreads; ++i)
        m_threads.create_thread([this] { m_io.run(); });
}

RPCEngine::~RPCEngine()
{
    m_work.reset();
    // Stopping does not wait for the queue: handlers and timers that have not started are dropped.
    // The join below then waits just for the handlers already running.
    m_io.stop();
    try {
        m_threads.join_all();
    } catch (...) {
        // A destructor must not throw; workers that cannot be joined end with the process.
        TLOG_ERROR_S("The data centre's threads could not be joined");
    }
}

boost::shared_ptr<RPCEngine::Strand> RPCEngine::getStrand(const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The reference is to the map's own slot, empty on first request, so filling it below also
    // stores the strand. The lock keeps two threads from making two strands for one name.
    boost::shared_ptr<Strand>& strand = m_strands[name];
    if (!strand)
        strand = boost::make_shared<Strand>(m_io);
    return strand;
}

void RPCEngine::drainStrand(const std::string& name)
{
    // Shared with the handler because the worker may still be inside set_value() when the waiting
    // thread wakes and leaves this function.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> reached = done->get_future();
    // A strand runs posted handlers in order, so this marker runs after those posted earlier.
    // Never call this from a handler of the same strand: the marker could not run until that
    // handler returned, and the wait would not end.
    getStrand(name)->post([done] { done->set_value(); });
    reached.wait();
}

} // namespace net

namespace ttservice {

namespace {

// The profile's warning records: "arriveAfter" seconds, when given, makes the
// record come later from the engine's threads, as a live service would send it.
boost::shared_ptr<CFundRiskWarningInfo> warningFromSample(const QVariantMap& sample)
{
    auto record = boost::make_shared<CFundRiskWarningInfo>();
    record->key = sample.value("key").toString().toStdString();
    // The whole sample is kept beside the typed members, so keys without a member can still be
    // read from the record.
    record->fields = sample;
    record->recordId = sample.value("recordId").toInt();
    record->codeA = sample.value("codeA").toString().toStdString();
    record->codeB = sample.value("codeB").toString().toStdString();
    // The one member here with a default of its own: a sample that leaves it out counts as 1,
    // while the others fall back to 0, false or an empty text.
    record->liveState = sample.value("liveState", 1).toInt();
    record->body = sample.value("body").toString().toStdString();
    record->offersDoNotRemind = sample.value("offersDoNotRemind").toBool();
    record->lineType = sample.value("lineType").toInt();
    record->suppressed = sample.value("suppressed").toInt();
    record->lineText = sample.value("lineText").toString().toStdString();
    return record;
}

// The profile's sample tasks: "taskNo", "status", "commandKind" (the kind of the command the
// task works) and "flag".
boost::shared_ptr<CLocalTask> taskFromSample(const QVariantMap& sample)
{
    auto record = boost::make_shared<CLocalTask>();
    record->key = sample.value("key").toString().toStdString();
    record->fields = sample;
    record->taskNo = sample.value("taskNo").toInt();
    record->status = sample.value("status").toInt();
    record->commandKind = sample.value("commandKind").toInt();
    record->flag = sample.value("flag").toBool();
    return record;
}

} // namespace

std::vector<boost::shared_ptr<IData>> CAccountData::getVector(int dataType) const
{
    // The caller gets a copy of the list and can walk it without the lock, but the records in it
    // are shared with the store. Looking up with find() keeps an unknown type from adding an empty
    // entry.
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_records.find(dataType);
    return found == m_records.end() ? std::vector<boost::shared_ptr<IData>>() : found->second;
}

void CAccountData::add(int dataType, const boost::shared_ptr<IData>& record)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records[dataType].push_back(record);
}

void CAccountData::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.clear();
}

struct CDataCenter::Subscriber
{
    int dataType = 0;
    Callback callback;
    // Recursive, so that a callback can release its own subscription or publish again on the same
    // thread without blocking itself.
    std::recursive_mutex calling; // held while the callback runs, so that release waits for it
    bool active = true;
};

namespace {
// Seven days are 604800 seconds, or 604800000 milliseconds, which still fits a 32-bit long in the
// conversion below.
constexpr double kMaxArriveAfterSeconds = 7 * 86400.0;
} // namespace

CDataCenter::CDataCenter()
{
    loadSamples();
}

void CDataCenter::loadSamples()
{
    for (const QVariantMap& sample : TC::getUserConfig()->sampleRecords("tasks"))
        m_accountData.add(DATA_TYPE_LOCAL_TASK, taskFromSample(sample));
    for (const QVariantMap& sample : TC::getUserConfig()->sampleRecords("riskWarnings")) {
        const boost::shared_ptr<IData> record = warningFromSample(sample);
        // Range-checked before it becomes milliseconds: the profile's check bounds it too.
        const double delay = sample.value("arriveAfter").toDouble();
        // Written as a negation so that NaN lands here too, along with a missing, negative or too
        // long delay. Such a record is only stored, not published, as nobody can have subscribed
        // while the constructor runs.
        if (!(delay > 0 && delay <= kMaxArriveAfterSeconds)) {
            m_accountData.add(DATA_TYPE_FUND_RISK_WARNING, record);
            continue;
        }
        auto* engine = utils::CSingletonT<net::RPCEngine>::instance();
        // A delay of 2.5 becomes 2500 milliseconds.
        auto timer = boost::make_shared<boost::asio::deadline_timer>(
            engine->ioService(), boost::posix_time::milliseconds(static_cast<long>(delay * 1000)));
        // The handler holds the timer itself; otherwise the timer would be destroyed at the end of
        // this loop pass, which cancels the wait.
        timer->async_wait([this, timer, record](const boost::system::error_code& error) {
            if (!error)
                publish(DATA_TYPE_FUND_RISK_WARNING, record);
        });
    }
}

boost::shared_ptr<void> CDataCenter::subscribe(const std::string&, int dataType, const std::string&,
                                               Callback callback)
{
    // The account and the filter are not looked at: the data type alone decides what a subscriber
    // receives. Records stored earlier are not replayed; getVector() gives those.
    auto subscriber = boost::make_shared<Subscriber>();
    subscriber->dataType = dataType;
    subscriber->callback = std::move(callback);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_subscribers.push_back(subscriber);
    }
    Subscriber* raw = subscriber.get();
    // The deleter holds the real owner, so the subscriber outlives its own removal. It also uses
    // the centre, so the handle must be released before the centre goes.
    return boost::shared_ptr<void>(raw, [this, subscriber](void*) { unsubscribe(subscriber.get()); });
}

void CDataCenter::unsubscribe(Subscriber* subscriber)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_subscribers.begin(); it != m_subscribers.end(); ++it) {
            if (it->get() == subscriber) {
                m_subscribers.erase(it);
                break;
            }
        }
    }
    // Taken after the list's lock is free, since a running callback may need that lock to
    // subscribe or publish. Waiting here lets a call on another thread finish first.
    std::lock_guard<std::recursive_mutex> calling(subscriber->calling);
    // Needed besides the removal from the list: a publish() under way may already have copied this
    // subscriber, and it checks the flag before calling.
    subscriber->active = false;
}

void CDataCenter::publish(int dataType, const boost::shared_ptr<IData>& record)
{
    // Stored first, so that a callback asking getVector() already finds the record.
    m_accountData.add(dataType, record);
    std::vector<boost::shared_ptr<Subscriber>> receivers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& subscriber : m_subscribers)
            if (subscriber->dataType == dataType)
                receivers.push_back(subscriber);
    }
    // Called without the centre's lock, so callbacks may subscribe, release or publish. If the
    // second receiver is released by another thread while the first is being called, it is found
    // inactive and skipped.
    for (const auto& subscriber : receivers) {
        std::lock_guard<std::recursive_mutex> calling(subscriber->calling);
        if (subscriber->active)
            subscriber->callback(record);
    }
}

int CDataCenter::subscriberCount(int dataType) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int n = 0;
    for (const auto& subscriber : m_subscribers)
        n += subscriber->dataType == dataType ? 1 : 0;
    return n;
}

TraderCenter* TraderCenter::instance()
{
    return utils::CSingletonT<TraderCenter>::instance();
}

CDataCenter* TraderCenter::getDataCenter()
{
    // Built on first request, which is also when the profile's samples are loaded.
    if (!m_dataCenter)
        m_dataCenter = std::make_unique<CDataCenter>();
    return m_dataCenter.get();
}

} // namespace ttservice
