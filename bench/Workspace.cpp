#include "Workspace.h"

#include <QJsonObject>

namespace bench {

namespace {

// Columns as the terminal's catalogue names them: record field (= heading) and whether a figure.
struct Column
{
    const char* field;
    bool numeric;
};

const Column kQuoteColumns[kColumns] = {
    {"证券代码", false}, {"证券名称", false}, {"最新价", true}, {"涨跌", true},
    {"涨跌幅", true},    {"成交量", true},    {"昨收", true},   {"自选", false},
};

const Column kInstrumentColumns[kColumns] = {
    {"证券代码", false}, {"证券名称", false}, {"市场", false},    {"类别", false},
    {"昨收", true},      {"自选", false},     {"中标金额", true}, {"申报利率", true},
};

const Column* columnsOf(TableKind kind)
{
    return kind == TableKind::Quotes ? kQuoteColumns : kInstrumentColumns;
}

// One row's texts by field; figures are texts, so both programs show them as written.
QStringList rowTexts(TableKind kind, bool future, int row)
{
    const QString code = future ? QStringLiteral("rb24%1").arg(row + 10, 2, 10, QChar('0'))
                                : QStringLiteral("6000%1").arg(row + 10, 2, 10, QChar('0'));
    const QString name =
        future ? QStringLiteral("螺纹钢%1号").arg(row + 1) : QStringLiteral("示例证券%1").arg(row + 1);
    const double close = future ? 3600 + row * 7 : 7.0 + row * 0.37;
    const double change = (row % 3 == 0 ? -1 : 1) * (0.02 + row * 0.01) * (future ? 100 : 1);
    const QString closeText = QString::number(close, 'f', future ? 0 : 2);
    const QString optional = row % 2 == 0 ? QStringLiteral("是") : QStringLiteral("否");
    if (kind == TableKind::Quotes)
        return {code,
                name,
                QString::number(close + change, 'f', future ? 0 : 2),
                QString::number(change, 'f', future ? 0 : 2),
                QStringLiteral("%1%").arg(change / close * 100, 0, 'f', 2),
                QStringLiteral("%1,%2").arg(100 + row * 13).arg(row * 37 % 1000, 3, 10, QChar('0')),
                closeText,
                optional};
    return {code,
            name,
            future ? QStringLiteral("上期所") : QStringLiteral("上交所"),
            future ? QStringLiteral("期货") : QStringLiteral("A股"),
            closeText,
            optional,
            QStringLiteral("%1,000.00").arg(500 + row * 25),
            QString::number(2.1 + row * 0.05, 'f', 2)};
}

} // namespace

const char* panelKey(TableKind kind)
{
    return kind == TableKind::Quotes ? "qte" : "itm";
}

QString panelTitle(TableKind kind)
{
    return kind == TableKind::Quotes ? QStringLiteral("行情") : QStringLiteral("证券");
}

QVector<TableKind> holderKinds(int holder)
{
    if (holder % 2 == 0)
        return {TableKind::Quotes, TableKind::Instruments, TableKind::Quotes};
    return {TableKind::Instruments, TableKind::Quotes, TableKind::Instruments};
}

Table table(TableKind kind, const QString& tradeTypeName)
{
    Table t;
    const Column* columns = columnsOf(kind);
    for (int c = 0; c < kColumns; ++c) {
        t.headings << QString::fromUtf8(columns[c].field);
        t.numeric << columns[c].numeric;
    }
    for (int row = 0; row < kRows; ++row)
        t.rows << rowTexts(kind, tradeTypeName == QLatin1String("FUTURE"), row);
    return t;
}

QJsonArray records(TableKind kind)
{
    QJsonArray list;
    const Column* columns = columnsOf(kind);
    for (const char* type : {"STOCK", "FUTURE"}) {
        const Table t = table(kind, QString::fromLatin1(type));
        for (const QStringList& texts : t.rows) {
            QJsonObject record{{"key", texts[0]}, {"tradeType", type}};
            for (int c = 0; c < kColumns; ++c)
                record.insert(QString::fromUtf8(columns[c].field), texts[c]);
            list.append(record);
        }
    }
    return list;
}

} // namespace bench
