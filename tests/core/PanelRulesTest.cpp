#include "core/CPanelGroup.h"
#include "core/CoreFixture.h"
#include "platform/services/Environment.h"

#include <gtest/gtest.h>

using namespace TC;
using casement::test::CasementTest;

namespace {

class PanelRules : public CasementTest
{
protected:
    bool allowed(const QString& key, int type, bool flag = false)
    {
        return CPanelGroup::getGroup(0)->isAllowCreateWidget(key, EVroTraderType(type), flag);
    }
    void switchOn(const char* catalog, const char* name, bool on = true)
    {
        luawrapper::LuaModuleCtrl::setSwitch(catalog, name, on);
    }
};

} // namespace

TEST_F(PanelRules, RowsDecideOnlyWhereThePanelModuleAllows)
{
    // "ff" is always refused; "pfresstock" stands where the module allows it.
    EXPECT_FALSE(allowed("ff", 0x1));
    EXPECT_TRUE(allowed("pfresstock", 0x20000));
    // A key the module refuses for the type stays refused whatever its row says.
    EXPECT_FALSE(allowed("ficcshcash", 0x1));
    EXPECT_FALSE(allowed("ficcdealer", 0x2));
    // "nbkt" is refused in stocks for every user; "ntsk" in the integrated view, 0x4 and 0x1000.
    EXPECT_FALSE(allowed("nbkt", 0x1));
    EXPECT_TRUE(allowed("nbkt", 0x4));
    for (int type : {0xc5dff, 0x4, 0x1000})
        EXPECT_FALSE(allowed("ntsk", type)) << type;
    EXPECT_TRUE(allowed("ntsk", 0x1));
    // A key without a row keeps the module's answer: "dal" is everywhere, "cpt" credit only.
    EXPECT_TRUE(allowed("dal", 0x1));
    EXPECT_TRUE(allowed("cpt", 0x8));
    EXPECT_FALSE(allowed("cpt", 0x1));
    // "ops" has no row and the module does not know it; a one-part key stays refused in the views.
    for (int type : {0x1, 0xc5dff, 0x1000000})
        EXPECT_FALSE(allowed("ops", type)) << type;
}

TEST_F(PanelRules, MergedFuturesRefuseEveryKeyOfFuturesOptions)
{
    ASSERT_TRUE(getUserConfig()->hasMergeFuture());
    EXPECT_FALSE(allowed("odr", 0x400));
    EXPECT_FALSE(allowed("pricet", 0x400));
    EXPECT_TRUE(allowed("pricet", 0x2));
    loadEditedProfile("trader",
                      [](QJsonObject& p) { casement::test::removeFromList(p, "rights", "mergeFuture"); });
    EXPECT_FALSE(allowed("pricet", 0x2));
}

TEST_F(PanelRules, BrokerSwitchAndUserTypeGovernOrderEntry)
{
    loadEditedProfile("trader", [](QJsonObject& p) { casement::test::setUserType(p, 102); });
    EXPECT_TRUE(allowed("opt", 0x1));
    switchOn("mdl_auth", "mdl_auth_pb_broker");
    for (int type : {0x1, 0x2, 0x8})
        EXPECT_FALSE(allowed("opt", type)) << type;
    EXPECT_FALSE(allowed("fopt", 0x1000000, false));
    EXPECT_TRUE(allowed("fopt", 0x1000000, true));
}

TEST_F(PanelRules, CommandsAndTheEdition)
{
    EXPECT_TRUE(allowed("cmd", 0x10000));
    getConfig()->load({{"braeClient", true}});
    EXPECT_FALSE(allowed("cmd", 0x10000));
    loadEditedProfile("trader", [](QJsonObject& p) { casement::test::setUserType(p, 200); });
    getConfig()->load({{"braeClient", false}});
    EXPECT_FALSE(allowed("cmd", 0x10000000));
    EXPECT_TRUE(allowed("cmd", 0x1));
}

TEST_F(PanelRules, CompositeKeysInTheIntegratedAndFastTradeViews)
{
    ASSERT_TRUE(hasTradeTypeAuth(0x8));
    EXPECT_TRUE(allowed("opt|8", 0xc5dff));
    EXPECT_TRUE(allowed("opt|8x", 0xc5dff)); // leading digits, as the factory reads them
    EXPECT_FALSE(allowed("opt| 8", 0xc5dff));
    EXPECT_FALSE(allowed("opt|32768", 0xc5dff)); // no bit in common with the view
    EXPECT_TRUE(allowed("opt|32768", 0x1000000) == hasTradeTypeAuth(0x8000));
    // Three parts are not a composite key: the module's refusal stands in both views.
    EXPECT_FALSE(allowed("opt|8|1", 0xc5dff));
    EXPECT_FALSE(allowed("opt|8|1", 0x1000000));
    EXPECT_FALSE(allowed("opt|8", 0x1)); // only the two views take composite keys
}

TEST_F(PanelRules, KeyMonitorIsDecidedByItsRightAlone)
{
    EXPECT_TRUE(allowed("stkkeymonitor", 0x1));
    loadEditedProfile(
        "trader", [](QJsonObject& p) { casement::test::removeFromList(p, "rights", "keyMonitorSecurity"); });
    EXPECT_FALSE(allowed("stkkeymonitor", 0x1));
}
