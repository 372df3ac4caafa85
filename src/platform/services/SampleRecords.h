#pragma once
// The profile's sample records as the services hand them out. A record is a
// map of display fields; a few keys also fill the typed members:
// "key", "account", "accounts", "tradeType", "running", "commandId", "groupId",
// "instrument", "operation", "volume", "price", "category", "level", "title", "content"; an order's
// name, side and remaining volume come from "证券名称", "方向", "委托数量" less "成交数量".

#include "platform/data/Records.h"

#include <QVariant>
#include <QVariantMap>

namespace TC {

// A trade type written as a number or as the enumerator's name without prefix ("STOCK"); 0 when neither.
int tradeTypeFromValue(const QVariant& value);

ttservice::COrderCommandPtr commandFromRecord(const QVariantMap& record);
ttservice::COrderDetailPtr orderFromRecord(const QVariantMap& record);

} // namespace TC
