/*
 * Compares picked entries of the shared tables and string constants with literal values, so that
 * an entry inserted, dropped or moved shows up as a wrong neighbour. The first test brings QString
 * and std::string constants to one type, compares them in a single loop and then checks the table
 * sizes. The second looks for repeated panel keys and holds the display names of trade types
 * against the name table. Both only read constants, so they can run in either order.
 */
#include "platform/data/SharedConstants.h"
#include "platform/data/TradeTypes.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace TC;

TEST(SharedConstantsTest, TablesHoldTheirValuesInOrder)
{
    struct Case
    {
        QString actual;
        const char* expected;
    };
    // The name table has the integrated view at 16, and tradeTypeNameOfIndex steps over it: index
    // 15 reads entry 15, 16 reads entry 17 and 27 reads entry 28. That leaves nothing for index
    // 28, which is why it is empty below.
    const Case cases[] = {
        {g_panelKeys[0], "act"},
        {g_panelKeys[3], "opt"},
        {g_panelKeys[11], "cmd"},
        {g_panelKeys[60], "ibodr"},
        {g_panelKeys[63], "btdrd"},
        {g_panelKeys[66], "btdexec"},
        {g_panelKeys[94], "ficcconvertresale"},
        {g_panelKeys[95], "t0strategy"},
        {g_shortPanelKeys[5], "cpt"},
        {g_tradeTypeNames[16], "综合"},
        {g_tradeTypeNames[23], "境外电子盘"},
        {g_tradeTypeNames[28], "数字货币"},
        {tradeTypeNameOfIndex(15), "日内回转"},
        {tradeTypeNameOfIndex(16), "固收业务"},
        {tradeTypeNameOfIndex(27), "数字货币"},
        {QString::fromStdString(g_messageCategoryNames[5]), "成交消息"},
        {QString::fromStdString(g_messageCategoryNames[7]), "模型消息"},
        {QString::fromStdString(g_messageCategoryNames[12]), "改单消息"},
        {QString::fromStdString(g_priorityNames[0]), "紧急"},
        {g_panelObjectNames[1], "positionPanel"},
        {g_panelObjectNames[24], "positionPanel"},
        {g_panelObjectNames[26], "trafficWatchPanel"},
        {QString::fromStdString(SERVICE_RC_DP_TEST), "rc_dp_test"},
        {QString::fromStdString(MESK_PORTFOLI), "vro_mesk_portfoli"},
        {QString::fromStdString(MESK_BONDINFO_DETAIL), "vro_mesk_bondinfo_detail"},
        {QString::fromStdString(CURRENCY_AUD), "036"},
        {QString::fromStdString(CODE_206365), "206365"},
        {QString::fromStdString(DATE_FAR_FUTURE), "20990101"},
        {TEXT_PRE_CLOSE_PERCENT, "昨收盘%"},
        {TEXT_TWO_BLANKS, "  "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, QString::fromUtf8(c.expected));
    EXPECT_EQ(std::size(g_panelKeys), 96u);
    EXPECT_EQ(std::size(g_shortPanelKeys), 6u);
    EXPECT_EQ(std::size(g_tradeTypeNames), 29u);
    EXPECT_TRUE(tradeTypeNameOfIndex(28).isEmpty());
}

TEST(SharedConstantsTest, PanelKeysAreDistinctAndDisplayNamesComeFromTheNameTable)
{
    // A set drops repeats, so its size reaches the key count only if no two keys are equal.
    QSet<QString> keys(std::begin(g_panelKeys), std::end(g_panelKeys));
    EXPECT_EQ(keys.size(), PANEL_KEY_COUNT);
    // A trade type's display name is its entry of the name table, the integrated view's between
    // the sixteenth and the seventeenth type; a type the table does not name has none.
    const struct
    {
        ttservice::EVroTraderType type;
        const char* name;
    } cases[] = {
        {ttservice::TRADER_TYPE_STOCK, "股票"},
        {ttservice::TRADER_TYPE_PORTFOLIO_REVOLVING, "日内回转"},
        {ttservice::TRADER_TYPE_INTEGRATED, "综合"},
        {ttservice::TRADER_TYPE_FICC, "固收业务"},
        {ttservice::TRADER_TYPE_ELECTRONIC, "境外电子盘"},
        {ttservice::TRADER_TYPE_DIGICOIN, "数字货币"},
        {ttservice::TRADER_TYPE_SGT, ""},
        {ttservice::TRADER_TYPE_OFF_IPO, ""},
    };
    // Qt treats a null and an empty QString as equal, so either will do for a type without a name.
    for (const auto& c : cases)
        EXPECT_EQ(ttservice::displayName(c.type), QString::fromUtf8(c.name)) << std::hex << int(c.type);
}
