#include "platform/data/TradeTypes.h"

namespace ttservice {

const CTradeTypeRow* tradeTypeRow(int type)
{
    for (const CTradeTypeRow& row : kTradeTypes)
        if (row.type == type)
            return &row;
    return nullptr;
}

QString tabCaption(EVroTraderType type, bool neeqBeijing)
{
    if (type == TRADER_TYPE_NEEQ && !neeqBeijing)
        return QStringLiteral("全国\r\n股转");
    const CTradeTypeRow* row = tradeTypeRow(type);
    return row ? QString::fromUtf8(row->caption) : QString();
}

QString displayName(EVroTraderType type)
{
    const CTradeTypeRow* row = tradeTypeRow(type);
    return row ? QString::fromUtf8(row->displayName) : QString();
}

QString traderTypeName(int type)
{
    const CTradeTypeRow* row = tradeTypeRow(type);
    return row ? QString::fromLatin1(row->name) : QStringLiteral("0x%1").arg(type, 0, 16);
}

} // namespace ttservice
