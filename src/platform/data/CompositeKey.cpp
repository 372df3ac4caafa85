/*
 * Builds and splits the text made of panel key, bar and trade type; the round trip normalises the
 * number, so "opt|08" comes back as "opt|8".
 */
#include "platform/data/CompositeKey.h"

#include <QStringList>

#include <limits>

namespace TC {

namespace {

const QChar kBar = QLatin1Char('|');

int leadingNumber(const QString& text)
{
    // Sixty-four bits leave room for one digit past the int limit, so the check below acts before
    // n can overflow.
    qint64 n = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        n = n * 10 + (c.unicode() - '0');
        if (n > std::numeric_limits<int>::max())
            return 0; // more than an int holds: no trade type
    }
    return int(n);
}

} // namespace

CCompositeKey::CCompositeKey(QString key, int tradeType) : m_key(std::move(key)), m_tradeType(tradeType) {}

std::optional<CCompositeKey> CCompositeKey::parse(const QString& text)
{
    // Empty parts are kept: "opt|" gives type 0, and "|8" an empty key.
    const QStringList parts = text.split(kBar);
    if (parts.size() != 2)
        return std::nullopt;
    return CCompositeKey(parts[0], leadingNumber(parts[1]));
}

QString CCompositeKey::panelKeyOf(const QString& text)
{
    const std::optional<CCompositeKey> composite = parse(text);
    return composite ? composite->key() : text;
}

QString CCompositeKey::text() const
{
    return m_key + kBar + QString::number(m_tradeType);
}

} // namespace TC
