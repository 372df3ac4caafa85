#pragma once
// Whether a panel key may exist for a trade type for the logged-in user:
// the panel module's own answer, refined by rights, user type, edition and
// module switches. Asked anew at every call.

#include "platform/data/TradeTypes.h"

#include <QString>

namespace TC {

bool isPanelAllowed(const QString& key, ttservice::EVroTraderType tradeType, bool flag);

// A composite key "key|n" of the integrated and fast-trade views: the panel key and
// the trade type n, read from the leading decimal digits of the second part (none give
// 0, so "opt|8x" is 8 and "opt| 8" is 0). False unless the text has exactly two parts.
bool splitCompositeKey(const QString& text, QString* key, int* tradeType);

} // namespace TC
