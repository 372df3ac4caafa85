#include "platform/data/CompositeKey.h"
#include "platform/data/SharedConstants.h"

#include <gtest/gtest.h>

using namespace TC;

TEST(CompositeKeyTest, ParseReadsTheKeyAndTheLeadingDigitsOfTheTradeType)
{
    struct Case
    {
        const char* text;
        const char* key;
        int tradeType;
    };
    const Case cases[] = {
        {"opt|8", "opt", ttservice::TRADER_TYPE_CREDIT},
        {"ficcincash|1048576", "ficcincash", ttservice::TRADER_TYPE_FICC},
        {"opt|1073741824", "opt", 0x40000000},
        {"opt|8x", "opt", 8},         // digits up to the first other character
        {"opt| 8", "opt", 0},         // no leading digit
        {"opt|", "opt", 0},           // an empty second part is still a part
        {"opt|-8", "opt", 0},         // a sign is no digit
        {"|8", "", 8},                // an empty key part is kept as it is
        {"opt|4294967304", "opt", 0}, // more than an int holds, not wrapped round to 8
    };
    for (const Case& c : cases) {
        const std::optional<CCompositeKey> parsed = CCompositeKey::parse(QString::fromLatin1(c.text));
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->key(), QString::fromLatin1(c.key)) << c.text;
        EXPECT_EQ(int(parsed->tradeType()), c.tradeType) << c.text;
    }
}

TEST(CompositeKeyTest, TextsWithoutExactlyOneBarAreNoCompositeKeys)
{
    for (const char* text : {"opt", "", "opt|1|2", "opt||8", "||"}) {
        EXPECT_FALSE(CCompositeKey::parse(QString::fromLatin1(text))) << text;
        // Such a text names no panel of another trade type: it stands for itself.
        EXPECT_EQ(CCompositeKey::panelKeyOf(QString::fromLatin1(text)), QString::fromLatin1(text)) << text;
    }
    EXPECT_EQ(CCompositeKey::panelKeyOf(QStringLiteral("opt|8")), QStringLiteral("opt"));
}

TEST(CompositeKeyTest, TextIsTheStoredFormAndParsesBack)
{
    const CCompositeKey interbank(PANEL_KEY_OPT, ttservice::TRADER_TYPE_INTERBANK);
    EXPECT_EQ(interbank.text(), QStringLiteral("opt|32768"));
    EXPECT_EQ(CCompositeKey(PANEL_KEY_ODR, ttservice::TRADER_TYPE_FAST_TRADE).text(),
              QStringLiteral("odr|16777216"));
    const std::optional<CCompositeKey> back = CCompositeKey::parse(interbank.text());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->key(), interbank.key());
    EXPECT_EQ(back->tradeType(), interbank.tradeType());
}
