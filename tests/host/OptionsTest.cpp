/*
 * Feeds parseOptions literal argument lists and NAME=value environment lists, then checks the
 * Options it fills in or, when it returns false, the error text. Each parse gets a fresh Options,
 * so no value carries over from an earlier one.
 */
#include "host/Options.h"

#include <gtest/gtest.h>

using casement::Options;
using casement::parseOptions;

TEST(Options, DefaultsToTheTraderProfileAndTheStandardFolder)
{
    Options o;
    QString error;
    ASSERT_TRUE(parseOptions({}, {}, &o, &error));
    EXPECT_EQ(o.profile, "trader");
    EXPECT_TRUE(o.dataDir.isEmpty());
    EXPECT_FALSE(o.relaunch);
}

TEST(Options, ReadsBothSpellingsOfValues)
{
    Options o;
    QString error;
    ASSERT_TRUE(parseOptions({"--profile", "risk", "--data-dir=/tmp/x"}, {}, &o, &error));
    EXPECT_EQ(o.profile, "risk");
    EXPECT_EQ(o.dataDir, "/tmp/x");
}

TEST(Options, RefusesBadArgumentsWithOneLineNamingTheCause)
{
    const struct
    {
        QStringList args;
        const char* cause;
    } cases[] = {
        {{"--colour"}, "unknown option --colour"},
        {{"--profile"}, "option --profile needs a value"},
        {{"--data-dir="}, "option --data-dir needs a value"},
        {{"stray"}, "unexpected argument \"stray\""},
        {{"reboot|"}, "unexpected argument \"reboot|\""},
        {{"restart|trader01"}, "unexpected argument \"restart|trader01\""},
    };
    for (const auto& c : cases) {
        Options o;
        QString error;
        EXPECT_FALSE(parseOptions(c.args, {}, &o, &error)) << c.cause;
        EXPECT_EQ(error, c.cause);
        EXPECT_FALSE(error.contains('\n'));
    }
}

TEST(Options, RelaunchKeepsProfileAndFolderFromTheEnvironment)
{
    const QStringList env = {"CASEMENT_PROFILE=/p/risk.json", "CASEMENT_DATA_DIR=/d/one", "HOME=/root"};
    Options o;
    QString error;
    ASSERT_TRUE(parseOptions({"reboot|trader01"}, env, &o, &error));
    EXPECT_TRUE(o.relaunch);
    EXPECT_FALSE(o.gmRelaunch);
    EXPECT_EQ(o.relaunchUser, "trader01");
    EXPECT_EQ(o.profile, "/p/risk.json");
    EXPECT_EQ(o.dataDir, "/d/one");

    // With no environment entries the profile falls back to "trader". Only the first bar
    // separates: "gmreboot|a|b" gives the user "a|b".
    Options gm;
    ASSERT_TRUE(parseOptions({"gmreboot|a|b"}, {}, &gm, &error));
    EXPECT_TRUE(gm.gmRelaunch);
    EXPECT_EQ(gm.relaunchUser, "a|b"); // the name travels whole, whatever it holds
    EXPECT_EQ(gm.profile, "trader");
}
