#pragma once
// Records the services hand around, always in boost::shared_ptr.
// Each carries its typed fields plus a free map of display fields, which the
// table panels show and the sample profiles fill.

#include "platform/utils/Export.h"

#include <QMetaType>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <atomic>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <string>
#include <vector>

namespace ttservice {

// Base of every record. Counts live instances per kind for the object viewer.
class CASEMENT_PLATFORM_EXPORT IData
{
public:
    explicit IData(const char* kind);
    IData(const IData& other);
    IData& operator=(const IData& other) = default;
    virtual ~IData();

    virtual std::string getKey() const { return key; }

    std::string key;
    QVariantMap fields; // display fields by column key

    // Live and total constructions of each kind, for diagnostics.
    struct Counts
    {
        long long constructed = 0;
        long long destructed = 0;
    };
    static std::vector<std::pair<std::string, Counts>> counts();

private:
    const char* kindName;
};

// One trading account.
class CAccountInfo : public IData
{
public:
    CAccountInfo() : IData("CAccountInfo") {}
    QString name;       // display name
    int brokerType = 0; // which trade types it serves, see TC::isBrokerTypeMatchTradeType
    int secondaryTypeCode = 0;
};
using CAccountInfoPtr = boost::shared_ptr<CAccountInfo>;

// What an order does; the fixed-income routing tests ranges of these.
enum EOperationType : int
{
    OPERATION_TYPE_NONE = 0,
    OPERATION_TYPE_BUY = 1,
    OPERATION_TYPE_SELL = 2,
    OPERATION_TYPE_BUY_OPEN = 3,
    OPERATION_TYPE_SELL_CLOSE = 4,
    OPERATION_TYPE_SELL_OPEN = 5,
    OPERATION_TYPE_BUY_CLOSE = 6,
    OPERATION_TYPE_FINANCE_BUY = 7,
    OPERATION_TYPE_SHORT_SELL = 8,
    // Fixed income: cash bond trades, pledge agreement repurchases, quotation repurchases.
    OPERATION_TYPE_FICC_BOND_BUY = 20,
    OPERATION_TYPE_FICC_BOND_SELL = 21,
    OPERATION_TYPE_AGREE_REPO_FINANCE = 30,
    OPERATION_TYPE_AGREE_REPO_LEND = 31,
    OPERATION_TYPE_QUOTE_REPO_FINANCE = 40,
    OPERATION_TYPE_QUOTE_REPO_LEND = 41,
    OPERATION_TYPE_FICC_PLEDGE_IN = 50,
    // Block trades occupy 57 to 64.
    OPERATION_TYPE_BLOCK_FIRST = 57,
    OPERATION_TYPE_BLOCK_LAST = 64,
};

// One instrument of a command: operation and market.
struct CCodeOrderParam
{
    EOperationType operationType = OPERATION_TYPE_NONE;
    std::string market;
    std::string code;
};

// A command (instruction) to execute.
class COrderCommand : public IData
{
public:
    COrderCommand() : IData("COrderCommand") {}
    int commandId = 0;
    int traderType = 0;
    std::vector<std::string> accountKeys;
    QString instrument;
    int operation = 0;
    double volume = 0;
    double price = 0;
    // The instruments of the command; routing looks at the first.
    std::vector<CCodeOrderParam> codeParams;
};
using COrderCommandPtr = boost::shared_ptr<COrderCommand>;

// An order as the trade service reports it.
class COrderDetail : public IData
{
public:
    COrderDetail() : IData("COrderDetail") {}
    std::string accountKey;
    int traderType = 0;
    bool running = false;
    std::string stockName;     // UTF-8
    std::string operationName; // UTF-8
    long long remainingVolume = 0;
};
using COrderDetailPtr = boost::shared_ptr<COrderDetail>;

// A message of one of the sixteen categories.
class CMessage : public IData
{
public:
    CMessage() : IData("CMessage") {}
    int messageId = 0;
    int category = 0;
    int level = 2; // 0 urgent, 1 important, 2 normal
    QString title;
    QString content;
};
using CMessagePtr = boost::shared_ptr<CMessage>;

// Data type of the local task records in the data centre.
inline constexpr int DATA_TYPE_LOCAL_TASK = 541;

// A task the terminal runs itself on a command (an algorithm working it): its number, its
// status, the kind of the command it works and whether it was set aside (flag).
class CLocalTask : public IData
{
public:
    CLocalTask() : IData("CLocalTask") {}
    int taskNo = 0;
    int status = 0;
    int commandKind = 0;
    bool flag = false;
};
using CLocalTaskPtr = boost::shared_ptr<CLocalTask>;

// A futures hedge parameter pair.
class CFutureHedgeParamPair : public IData
{
public:
    CFutureHedgeParamPair() : IData("CFutureHedgeParamPair") {}
    QString first;
    QString second;
    double ratio = 1.0;
};

} // namespace ttservice

namespace TC {

// An account of the user configuration.
class CAccount : public ttservice::CAccountInfo
{
public:
    ttservice::CAccountInfoPtr toInfo() const { return boost::make_shared<ttservice::CAccountInfo>(*this); }
};
using CAccountPtr = boost::shared_ptr<CAccount>;

} // namespace TC

Q_DECLARE_METATYPE(ttservice::CAccountInfo)
Q_DECLARE_METATYPE(ttservice::CAccountInfoPtr)
Q_DECLARE_METATYPE(ttservice::COrderCommandPtr)
Q_DECLARE_METATYPE(ttservice::CMessagePtr)
Q_DECLARE_METATYPE(ttservice::CFutureHedgeParamPair)
