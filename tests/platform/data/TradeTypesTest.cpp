// The trade-type rows: one per type, from which the canonical walk, the name table, the
// captions and the start-up gates are read.

#include "platform/data/TradeTypes.h"
#include "platform/data/SharedConstants.h"
#include "platform/services/SampleRecords.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace ttservice;

// Every bit of the type is one trade type and has exactly one row; the integrated view is the
// only combined value with a row. Each row's name reads back as its type, as profiles spell it.
TEST(TradeTypesTest, EveryBitHasOneRowAndItsNameReadsBack)
{
    for (int bit = 0; bit < 31; ++bit) {
        const int type = 1 << bit;
        int rows = 0;
        for (const CTradeTypeRow& row : kTradeTypes)
            rows += row.type == type ? 1 : 0;
        EXPECT_EQ(rows, 1) << std::hex << type;
    }
    QSet<QString> names;
    for (const CTradeTypeRow& row : kTradeTypes) {
        EXPECT_TRUE(isSingleTradeType(row.type) || row.type == TRADER_TYPE_INTEGRATED)
            << std::hex << row.type;
        names << QString::fromLatin1(row.name);
        EXPECT_EQ(TC::tradeTypeFromValue(QString::fromLatin1(row.name)), int(row.type)) << row.name;
        EXPECT_EQ(traderTypeName(row.type), QString::fromLatin1(row.name));
    }
    EXPECT_EQ(names.size(), int(std::size(kTradeTypes)));
    EXPECT_EQ(traderTypeName(0x3), "0x3");
}

// Walks every type: each has a display name but the three the name table leaves out, and a
// start-up switch but the types whose bit has no test. A type added without either fails here.
TEST(TradeTypesTest, EveryTypeHasANameAndASwitchOrNoneByTheParts)
{
    const QSet<int> unnamed = {TRADER_TYPE_SGT, TRADER_TYPE_INCOME_SWAP, TRADER_TYPE_OFF_IPO};
    const QSet<int> switchless = {TRADER_TYPE_ELECTRONIC,   TRADER_TYPE_PB_FULL,
                                  TRADER_TYPE_RISK_CONTROL, TRADER_TYPE_PORTFOLIO_REVOLVING,
                                  TRADER_TYPE_DIGICOIN,     TRADER_TYPE_PORTFOLIO,
                                  TRADER_TYPE_FAST_TRADE,   TRADER_TYPE_INTEGRATED};
    for (const CTradeTypeRow& row : kTradeTypes) {
        EXPECT_EQ(displayName(row.type).isEmpty(), unnamed.contains(row.type)) << row.name;
        EXPECT_EQ(row.gate.kind == CTradeTypeGate::ALWAYS, switchless.contains(row.type)) << row.name;
        if (row.gate.kind == CTradeTypeGate::SWITCHES_ON ||
            row.gate.kind == CTradeTypeGate::EITHER_SWITCH_ON) {
            EXPECT_TRUE(QByteArray(row.gate.first).startsWith("mdl_tradetype_")) << row.name;
        }
    }
}

// The walk's order is stored and shown (templates, the integrated view's order-entry menu), so
// reordering the rows must not move it; its names are the name table's with the integrated
// view's between the sixteenth and the seventeenth.
TEST(TradeTypesTest, TheCanonicalWalkAndTheNameTableComeFromTheRows)
{
    const std::vector<int> walk(allTraderTypes.begin(), allTraderTypes.end());
    const std::vector<int> expected = {0x1,       0x2,       0x4,        0x8,        0x10,     0x20,
                                       0x80,      0x100,     0x10000,    0x200,      0x400,    0x1000,
                                       0x40,      0x8000,    0x2000,     0x20000,    0x100000, 0x200000,
                                       0x400000,  0x1000000, 0x40000000, 0x20000000, 0x800,    0x80000,
                                       0x2000000, 0x4000000, 0x8000000,  0x40000};
    EXPECT_EQ(walk, expected);
    ASSERT_EQ(TC::g_tradeTypeNames.size(), 29u);
    for (std::size_t i = 0; i < allTraderTypes.size(); ++i) {
        const QString name = displayName(allTraderTypes[i]);
        EXPECT_FALSE(name.isEmpty()) << std::hex << int(allTraderTypes[i]);
        EXPECT_EQ(TC::g_tradeTypeNames[i < 16 ? i : i + 1], name) << i;
        EXPECT_EQ(TC::tradeTypeNameOfIndex(int(i)), name) << i;
    }
    EXPECT_EQ(TC::g_tradeTypeNames[TC::TRADE_TYPE_NAME_INTEGRATED_INDEX], QStringLiteral("综合"));
    EXPECT_EQ(TC::TRADE_TYPE_NAME_INTEGRATED_INDEX, 16);
}

// Captions: the three connect and role types and the combined views have none; "\r\n" splits
// the two-line ones, and the share-transfer tab has its second name.
TEST(TradeTypesTest, CaptionsOfTheTabs)
{
    for (EVroTraderType type :
         {TRADER_TYPE_SGT, TRADER_TYPE_RISK_CONTROL, TRADER_TYPE_PORTFOLIO_REVOLVING, TRADER_TYPE_INTEGRATED})
        EXPECT_TRUE(tabCaption(type).isEmpty()) << std::hex << int(type);
    EXPECT_EQ(tabCaption(TRADER_TYPE_STOCK_OPTION), QStringLiteral("股票\r\n期权"));
    EXPECT_EQ(tabCaption(TRADER_TYPE_NEEQ), QStringLiteral("北证\r\n股转"));
    EXPECT_EQ(tabCaption(TRADER_TYPE_NEEQ, false), QStringLiteral("全国\r\n股转"));
    EXPECT_EQ(tabCaption(TRADER_TYPE_OUTER), QStringLiteral("全球"));
    EXPECT_TRUE(tabCaption(EVroTraderType(0x3)).isEmpty());
}
