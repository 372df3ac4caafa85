#pragma once
// Whether a panel key may exist for a trade type for the logged-in user:
// the panel module's own answer, refined by rights, user type, edition and
// module switches. Asked anew at every call.

#include "platform/data/TradeTypes.h"

#include <QString>
#include <vector>

namespace TC {

bool isPanelAllowed(const QString& key, ttservice::EVroTraderType tradeType, bool flag);
// The keys that have a rule of their own, in the rules' order.
std::vector<QString> panelRuleKeys();
// The keys of the factory's catalogue of keyed panels, in its order ("opt", the fixed-income
// order entries and composite keys are made by trade type, not from it).
std::vector<QString> panelCatalogueKeys();

} // namespace TC
