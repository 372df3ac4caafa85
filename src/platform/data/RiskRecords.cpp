/*
 * Turns an acknowledgement request into text by joining the texts of its records.
 */
#include "platform/data/RiskRecords.h"

#include <fmt/format.h>

namespace ttservice {

std::string CTradeRiskWarningRecord::toString() const
{
    // Doubled braces print as single ones.
    return fmt::format("{{id={0} user={1} code={2} version={3} mac={4} ip={5} time={6} ack={7} body={8}}}",
                       recordId, user, code, clientVersion, mac, ip, time, acknowledged ? 1 : 0, body);
}

std::string COperateDataReq::toString() const
{
    std::string text = fmt::format("COperateDataReq {0} {1} [", operation, subOperation);
    // Entries follow each other without a separator; a null one prints as null.
    for (const auto& item : dataList)
        text += item ? item->toString() : std::string("null");
    return text + "]";
}

} // namespace ttservice
