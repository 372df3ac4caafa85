#pragma once
// The function navigation tables: per trade type the ordered rows from which
// the navigation tree is built and to which its clicks are mapped. A node id
// keeps one meaning in every table; a table's row may differ from the
// catalogue in its title, its panel key or its allowed user types.

#include <QString>
#include <QVector>

namespace TC {

// One row of a table. A multiple of 1000 is a group row; every other id is a
// function row of the group id / 1000 * 1000.
struct CNavRow
{
    int id = 0;
    QString title;
    QString key;
    QVector<int> userTypes;
};

// The rows of the table of exactly this trade type; null when it has none.
const QVector<CNavRow>* navigationTable(int tradeType);
// The trade types that have a table, in the order the tables are kept.
QVector<int> navigationTableTypes();
// The ids of the node catalogue, ascending.
QVector<int> navigationNodeIds();
// The user-type sets the tables draw from, by number (1 to 28); empty for 0 and others.
QVector<int> navigationUserTypeSet(int number);

inline bool isNavGroup(int id)
{
    return id % 1000 == 0;
}
inline int navGroupOf(int id)
{
    return id / 1000 * 1000;
}

// A list built the way the stored tables build theirs: the first value is
// ignored, the following ones are collected up to a closing 0.
QVector<int> makeIntList(int ignored, std::initializer_list<int> values);

} // namespace TC
