#pragma once
// Trade-risk warning records that the trading services publish, and the
// acknowledgement that the terminal sends back for them.

#include "platform/data/Records.h"
#include "platform/utils/Export.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ttservice {

// Data type of the warning records in the data centre.
inline constexpr int DATA_TYPE_FUND_RISK_WARNING = 8866;

// A warning about a key-monitored security.
class CFundRiskWarningInfo : public IData
{
public:
    // Line types.
    enum
    {
        LINE_TYPE_CODE = 0,       // the codes go into the acknowledgement
        LINE_TYPE_DISCLAIMER = 5, // carries the disclaimer line
    };

    CFundRiskWarningInfo() : IData("CFundRiskWarningInfo") {}
    int recordId = 0;
    std::string codeA;
    std::string codeB;
    int liveState = 1; // 0: withdrawn
    std::string body;  // Base64
    bool offersDoNotRemind = false;
    int lineType = LINE_TYPE_CODE;
    int suppressed = 0;
    std::string lineText;
};
using CFundRiskWarningInfoPtr = boost::shared_ptr<CFundRiskWarningInfo>;

// One acknowledged warning.
class CTradeRiskWarningRecord : public IData
{
public:
    CTradeRiskWarningRecord() : IData("CTradeRiskWarningRecord") {}
    int recordId = 0;
    std::string user;
    std::string code;
    std::string clientVersion;
    std::string mac;
    std::string ip;
    int64_t time = 0;
    bool acknowledged = false;
    std::string body;
    std::string toString() const;
};

// A request that stores data on the trading server.
class CASEMENT_PLATFORM_EXPORT COperateDataReq : public IData
{
public:
    // Operation of the risk acknowledgement.
    enum
    {
        OPERATION_RISK_WARNING = 16404,
        SUB_OPERATION_RISK_WARNING = 2,
    };

    COperateDataReq() : IData("COperateDataReq") {}
    int operation = 0;
    int subOperation = 0;
    std::vector<boost::shared_ptr<CTradeRiskWarningRecord>> dataList;
    std::string toString() const;
};
using COperateDataReqPtr = boost::shared_ptr<COperateDataReq>;

} // namespace ttservice
