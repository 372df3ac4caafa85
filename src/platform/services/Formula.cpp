/*
 * Converts the reference of a formula result to and from one line of text with '|' between its
 * four parts.
 */
#include "platform/services/Formula.h"

#include <QStringList>

namespace TC {

ComposeFormulaResultRef ComposeFormulaResultRef::genRef(const QString& text)
{
    const QStringList parts = text.split('|');
    ComposeFormulaResultRef ref;
    // value() gives an empty string for a missing part, so "7|abc" yields group 7, no stock and
    // time 0.
    ref.groupId = parts.value(0).toInt();
    ref.name = parts.value(1);
    ref.stock = parts.value(2);
    ref.time = parts.value(3).toUInt();
    return ref;
}

QString ComposeFormulaResultRef::toText() const
{
    return QStringList{QString::number(groupId), name, stock, time ? QString::number(time) : QString()}.join(
        '|');
}

} // namespace TC
