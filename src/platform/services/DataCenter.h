#pragma once
// The data centre of the trading services, and the RPC engine whose named
// strands run notifications one at a time on its worker threads.
//
// Records that a service publishes are kept by data type and handed to every
// subscriber of that type on the publishing thread; a subscriber that wants
// them elsewhere wraps its callback (for instance in a strand).

#include "platform/data/Records.h"
#include "platform/utils/Export.h"

#include <boost/asio/io_service.hpp>
#include <boost/asio/strand.hpp>
#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/thread/thread.hpp>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace net {

class CASEMENT_PLATFORM_EXPORT RPCEngine
{
public:
    using Strand = boost::asio::io_service::strand;

    RPCEngine();
    ~RPCEngine();
    RPCEngine(const RPCEngine&) = delete;
    RPCEngine& operator=(const RPCEngine&) = delete;

    // The strand of that name, made on first request; the same one afterwards.
    boost::shared_ptr<Strand> getStrand(const std::string& name);
    boost::asio::io_service& ioService() { return m_io; }
    // Returns once every handler posted to the strand before the call has run.
    void drainStrand(const std::string& name);

private:
    boost::asio::io_service m_io;
    std::unique_ptr<boost::asio::io_service::work> m_work;
    boost::thread_group m_threads;
    std::mutex m_mutex;
    std::map<std::string, boost::shared_ptr<Strand>> m_strands;
};

} // namespace net

namespace ttservice {

// Records of the logged-in accounts, by data type.
class CASEMENT_PLATFORM_EXPORT CAccountData
{
public:
    std::vector<boost::shared_ptr<IData>> getVector(int dataType) const;
    void add(int dataType, const boost::shared_ptr<IData>& record);
    // Forgets every record (the accounts logged out).
    void clear();

private:
    mutable std::mutex m_mutex;
    std::map<int, std::vector<boost::shared_ptr<IData>>> m_records;
};

class CASEMENT_PLATFORM_EXPORT CDataCenter
{
public:
    using Callback = boost::function<void(boost::shared_ptr<IData>)>;

    CDataCenter();
    CAccountData* getAccountData() { return &m_accountData; }
    // Subscribes to new records of `dataType`; the subscription lasts as long as the
    // returned object. After it is released no further call of `callback` begins.
    boost::shared_ptr<void> subscribe(const std::string& account, int dataType, const std::string& filter,
                                      Callback callback);
    // A service raises a new record: it is stored, then handed to each subscriber.
    void publish(int dataType, const boost::shared_ptr<IData>& record);
    int subscriberCount(int dataType) const;

private:
    struct Subscriber;
    void loadSamples();
    void unsubscribe(Subscriber* subscriber);

    CAccountData m_accountData;
    mutable std::mutex m_mutex;
    std::vector<boost::shared_ptr<Subscriber>> m_subscribers;
};

class CASEMENT_PLATFORM_EXPORT TraderCenter
{
public:
    static TraderCenter* instance();
    CDataCenter* getDataCenter();

private:
    std::unique_ptr<CDataCenter> m_dataCenter;
};

} // namespace ttservice
