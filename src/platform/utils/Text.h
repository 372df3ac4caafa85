#pragma once
// Text conversion. File names and texts are UTF-8 throughout; GBK is decoded
// only where a file's content is GBK.

#include "platform/utils/Export.h"

#include <QByteArray>
#include <QString>

namespace utils {

QByteArray toGbk(const QString& text);

} // namespace utils

namespace GK {

// Number formatting of the widget framework: digits grouped by thousands.
enum ENumberFormatFlag
{
    NUMBER_FORMAT_NONE = 0,
    NUMBER_FORMAT_NO_GROUPING = 1,
};
CASEMENT_PLATFORM_EXPORT QString formatLonglongNumber(long long value, int decimals, int flags);
// `invalid` is shown for a value that is not a finite number.
CASEMENT_PLATFORM_EXPORT QString formatDoubleNumber(double value, int decimals, int flags, bool trimZeros,
                                                    const QString& invalid);

} // namespace GK
