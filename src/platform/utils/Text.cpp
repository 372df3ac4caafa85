/*
 * Converts text to GBK bytes and formats numbers with a comma between thousands. Both number
 * functions first make plain digits and then pass them to grouped, which needs a '.' as decimal
 * point and a leading '-' for negatives.
 */
#include "platform/utils/Text.h"

#include <cmath>

#include <QTextCodec>

namespace utils {

namespace {
QTextCodec* gbk()
{
    static QTextCodec* codec = QTextCodec::codecForName("GBK");
    return codec;
}
} // namespace

QByteArray toGbk(const QString& text)
{
    // Without a GBK codec in Qt the bytes are in the locale's encoding.
    return gbk() ? gbk()->fromUnicode(text) : text.toLocal8Bit();
}

} // namespace utils

namespace GK {

namespace {

QString grouped(const QString& digits, int flags)
{
    if (flags & NUMBER_FORMAT_NO_GROUPING)
        return digits;
    const bool negative = digits.startsWith('-');
    const int dot = digits.indexOf('.');
    QString whole = digits.mid(negative ? 1 : 0, (dot < 0 ? digits.size() : dot) - (negative ? 1 : 0));
    const QString fraction = dot < 0 ? QString() : digits.mid(dot);
    // Commas go in from the right, so earlier positions stay valid: "-1234567.5" has the whole
    // part "1234567", split at 4 and then 1, giving "-1,234,567.5".
    for (int i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, ',');
    return (negative ? "-" : "") + whole + fraction;
}

} // namespace

QString formatLonglongNumber(long long value, int decimals, int flags)
{
    if (decimals <= 0)
        return grouped(QString::number(value), flags);
    return formatDoubleNumber(double(value), decimals, flags, false, QString());
}

QString formatDoubleNumber(double value, int decimals, int flags, bool trimZeros, const QString& invalid)
{
    if (!std::isfinite(value))
        return invalid;
    QString text = QString::number(value, 'f', qMax(0, decimals));
    // The '.' test keeps "100" from becoming "1".
    if (trimZeros && text.contains('.')) {
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
    }
    return grouped(text, flags);
}

} // namespace GK
