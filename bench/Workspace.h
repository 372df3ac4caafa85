#pragma once
// The workspace every speed figure is taken on, described once so that the
// terminal and the bare baselines show the same thing: four tab holders in a
// two-by-two split, three table panels in each, twenty rows of eight columns
// in each table. Qt Core only: the bare program links nothing else of ours.

#include <QJsonArray>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

namespace bench {

constexpr int kHolders = 4;
constexpr int kPanelsPerHolder = 3;
constexpr int kRows = 20;
constexpr int kColumns = 8;

// Where the main window stands on the 1600x900 screen, for both programs.
inline QRect windowRect()
{
    return QRect(40, 30, 1480, 820);
}

// The two table kinds of the workspace, by their panel keys.
enum class TableKind
{
    Quotes,      // "qte"
    Instruments, // "itm"
};

const char* panelKey(TableKind kind);
// The title of a panel's tab, as the terminal's catalogue gives it.
QString panelTitle(TableKind kind);
// The kinds of the panels of holder `holder`, in tab order.
QVector<TableKind> holderKinds(int holder);

// A table as the user sees it: headings, which columns are figures, and the
// cell texts of every row.
struct Table
{
    QStringList headings;
    QVector<bool> numeric;
    QVector<QStringList> rows;
};

// The rows a table of `kind` shows in trade type `tradeTypeName` ("STOCK" or "FUTURE").
Table table(TableKind kind, const QString& tradeTypeName);

// The records of the profile's "quotes" and "instruments" sets: the rows of both trade types.
QJsonArray records(TableKind kind);

} // namespace bench
