#pragma once
// The key under which the integrated and fast-trade views hold a panel of another trade
// type: the panel key, "|" and that trade type in decimal ("opt|8"). Layouts store the
// text as it stands, so its form never changes.

#include "platform/data/TradeTypes.h"
#include "platform/utils/Export.h"

#include <QString>

#include <optional>

namespace TC {

class CASEMENT_PLATFORM_EXPORT CCompositeKey
{
public:
    CCompositeKey(QString key, int tradeType);

    // A text with exactly one bar. The trade type is read from the leading decimal digits
    // of the part after it: none, or more than an int holds, give 0, so "opt|8x" is 8 and
    // "opt| 8" is 0. Any other text (no bar, two bars) is no composite key.
    static std::optional<CCompositeKey> parse(const QString& text);

    // The panel key that a plain or composite key names: "opt" for both "opt" and "opt|8".
    // A text with bars that does not parse names no panel and comes back whole.
    static QString panelKeyOf(const QString& text);

    QString text() const;
    const QString& key() const { return m_key; }
    ttservice::EVroTraderType tradeType() const { return ttservice::EVroTraderType(m_tradeType); }

private:
    QString m_key;
    int m_tradeType;
};

} // namespace TC
