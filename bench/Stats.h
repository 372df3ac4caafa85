/*
 * Gives the median of a list, 0 when it is empty; {9, 1, 4, 2} gives 3.
 */
#pragma once

#include <QVector>

#include <algorithm>

namespace bench {

inline double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int n = int(values.size());
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace bench
