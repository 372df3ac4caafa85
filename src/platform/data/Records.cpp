#include "platform/data/Records.h"

#include <QMutex>

#include <map>

namespace ttservice {

namespace {

struct Registry
{
    QMutex mutex; // records are made on service threads too
    std::map<std::string, IData::Counts> counts;
};

Registry& registry()
{
    static Registry r;
    return r;
}

void count(const char* kind, bool constructed)
{
    QMutexLocker lock(&registry().mutex);
    IData::Counts& c = registry().counts[kind];
    ++(constructed ? c.constructed : c.destructed);
}

} // namespace

IData::IData(const char* kind) : kindName(kind)
{
    count(kindName, true);
}

IData::IData(const IData& other) : key(other.key), fields(other.fields), kindName(other.kindName)
{
    count(kindName, true);
}

IData::~IData()
{
    count(kindName, false);
}

std::vector<std::pair<std::string, IData::Counts>> IData::counts()
{
    QMutexLocker lock(&registry().mutex);
    return {registry().counts.begin(), registry().counts.end()};
}

} // namespace ttservice

namespace {

// Records cross threads in queued calls: their types are known to the meta-type system from the start.
const bool g_recordTypesRegistered = [] {
    qRegisterMetaType<ttservice::CAccountInfo>("ttservice::CAccountInfo");
    qRegisterMetaType<ttservice::CAccountInfoPtr>("ttservice::CAccountInfoPtr");
    qRegisterMetaType<ttservice::COrderCommandPtr>("ttservice::COrderCommandPtr");
    qRegisterMetaType<ttservice::CMessagePtr>("ttservice::CMessagePtr");
    qRegisterMetaType<ttservice::CFutureHedgeParamPair>("ttservice::CFutureHedgeParamPair");
    return true;
}();

} // namespace
