// The navigation tables as data, which rows become nodes for a user, and
// what a click on a node does.

#include "core/CoreFixture.h"
#include "windows/CPanelGroupNavWidget.h"
#include "windows/NavigationRules.h"
#include "windows/NavigationTables.h"

#include <QJsonArray>

#include <gtest/gtest.h>
#include <map>

using namespace TC;
using casement::test::addToList;
using casement::test::removeFromList;
using casement::test::setUserType;

namespace {

// Adds nothing to the fixture; it only groups these tests under a name of their own.
class Navigation : public casement::test::CasementTest
{};

// Keeps the order of the table, which the checks on a first or last id rely on.
QVector<int> ids(const QVector<CNavRow>& rows)
{
    QVector<int> list;
    for (const CNavRow& row : rows)
        list << row.id;
    return list;
}

// Looks a row up by table and id together, as one id may stand in several tables. The type must
// have a table, since its pointer is followed unchecked; an unknown id gives null. The result
// points into the table and is not a copy.
const CNavRow* row(int type, int id)
{
    for (const CNavRow& r : *navigationTable(type))
        if (r.id == id)
            return &r;
    return nullptr;
}

// Puts groups and functions into one set, so a test can ask whether an id is shown without knowing
// which of the two it is.
QSet<int> shown(const CNavBuild& build)
{
    QSet<int> all;
    for (const CNavNode& node : build.groups)
        all << node.id;
    for (const CNavNode& node : build.functions)
        all << node.id;
    return all;
}

// Searches the functions only, so the id of a group gives an empty title, just like an id that is
// not shown.
QString title(const CNavBuild& build, int id)
{
    for (const CNavNode& node : build.functions)
        if (node.id == id)
            return node.title;
    return {};
}

// Builds the tree with the current user's own choices: the builder asks for each key through the
// callback, so a profile or a choice must be set before this call.
CNavBuild build(int type)
{
    return buildNavigation(type,
                           [type](const QString& key) { return getUserConfig()->isAlwaysShown(type, key); });
}

} // namespace

TEST_F(Navigation, TablesHoldTheirRowsIdsAndSets)
{
    // The counts below add up to 606 over 29 tables, while the tables use only 173 different ids
    // between them, so ids are widely shared.
    const std::map<int, int> rowsPerTable = {
        {0x1, 45},      {0x2, 37},       {0x4, 26},       {0x8, 42},       {0x10, 19},      {0x20, 36},
        {0x40, 25},     {0x80, 31},      {0x100, 31},     {0x200, 13},     {0x400, 26},     {0x800, 14},
        {0x1000, 31},   {0x2000, 7},     {0x4000, 23},    {0x8000, 15},    {0x20000, 10},   {0x100000, 21},
        {0x200000, 6},  {0x400000, 8},   {0x800000, 21},  {0x1000000, 37}, {0x2000000, 9},  {0x4000000, 8},
        {0x8000000, 7}, {0x10000000, 9}, {0x40000000, 3}, {0xc5dff, 40},   {0x20000000, 6},
    };
    EXPECT_EQ(navigationTableTypes().size(), 29);
    int total = 0;
    QSet<int> used;
    for (const auto& [type, count] : rowsPerTable) {
        ASSERT_TRUE(navigationTable(type)) << std::hex << type;
        EXPECT_EQ(navigationTable(type)->size(), count) << std::hex << type;
        total += navigationTable(type)->size();
        for (const CNavRow& r : *navigationTable(type))
            used << r.id;
    }
    EXPECT_EQ(total, 606);
    EXPECT_EQ(navigationNodeIds().size(), 173);
    // Every node of the catalogue is used by some table, and no table uses another id.
    const QVector<int> catalogue = navigationNodeIds();
    // Comparing the two sets checks both directions at once: an id that no table uses fails it,
    // and so does an id that the catalogue lacks.
    EXPECT_EQ(used, QSet<int>(catalogue.begin(), catalogue.end()));
    EXPECT_EQ(navigationTable(0x10000), nullptr);
    EXPECT_EQ(navigationTable(0x80000), nullptr);

    // How many rows use each user-type set: a check on every row's set at once.
    const int rowsPerSet[] = {106, 104, 103, 49, 30, 29, 29, 22, 20, 16, 14, 10, 9, 9,
                              6,   5,   5,   5,  5,  5,  4,  4,  3,  2,  2,  2,  1, 1};
    std::map<int, int> counted;
    for (const auto& [type, count] : rowsPerTable)
        for (const CNavRow& r : *navigationTable(type))
            for (int set = 1; set <= 28; ++set)
                if (r.userTypes == navigationUserTypeSet(set))
                    ++counted[set];
    for (int set = 1; set <= 28; ++set)
        EXPECT_EQ(counted[set], rowsPerSet[set - 1]) << "S" << set;
}

TEST_F(Navigation, RowsDifferFromTheCatalogueWhereTheirTableSays)
{
    // The same id can carry another title and key in another table: 2002 has the key "odr" in
    // table 0x1 and "ibodr" in table 0x8000. A row must therefore be read from the table of its
    // own trade type.
    struct Case
    {
        int type, id;
        const char* title;
        const char* key;
    } cases[] = {
        {0x1, 2002, "当日委托", "odr"},           {0x8000, 2002, "债券委托", "ibodr"},
        {0x4000000, 2002, "利率互换委托", "rto"}, {0x1, 1059, "撤销任务", "ntsk"},
        {0x4, 1059, "撤销任务", "nbkt"},          {0x1, 1074, "指令执行", "fopt"},
        {0x1000000, 1074, "快捷交易", "opt"},     {0x1, 3000, "证券账户管理", ""},
        {0x200, 2004, "场外成交", "ndl"},         {0xc5dff, 1026, "股票期权", "opt"},
    };
    for (const Case& c : cases) {
        const CNavRow* r = row(c.type, c.id);
        ASSERT_TRUE(r) << c.type << " " << c.id;
        EXPECT_EQ(r->title, QString::fromUtf8(c.title)) << c.id;
        EXPECT_EQ(r->key, QString::fromUtf8(c.key)) << c.id;
    }
    EXPECT_EQ(ids(*navigationTable(0x2000)).first(), 2000);
    EXPECT_EQ(ids(*navigationTable(0x1)).last(), 8004);
    EXPECT_FALSE(ids(*navigationTable(0x40000000)).contains(2000));
    EXPECT_TRUE(row(0x400, 3001)->userTypes.isEmpty());
    // The zero ends the list, so the 6 behind it is dropped, and the leading 7 does not become an
    // element.
    EXPECT_EQ(makeIntList(7, {4, 5, 0, 6}), QVector<int>({4, 5}));
}

TEST_F(Navigation, RowsShowAsTheUserAndSwitchesAllow)
{
    // Each case names the rights to take away and the switches to add, then the ids that must and
    // must not show. An id in neither set is not checked. User type 500 shows the use of pairs:
    // 8004 is absent in its first case and present once the switch is added.
    struct Case
    {
        const char* what;
        int userType;
        QStringList removeRights, switches;
        int type;
        QSet<int> present, absent;
    } cases[] = {
        {"trader's stock tree",
         90,
         {},
         {},
         0x1,
         {1000, 1001, 1002, 1074, 1070, 1062, 1005, 1093, 4001, 5001, 6001, 2003, 2035, 7001, 8000, 8001,
          8002, 30001},
         {1003, 1107, 2022, 8004}},
        {"fund transfer for a type outside both lists",
         500,
         {},
         {},
         0x1,
         {2000, 8000, 8001},
         {8002, 8004, 1000}},
        {"node fund transfer switch",
         500,
         {},
         {"mdl_auth.mdl_auth_node_fund_transfer"},
         0x1,
         {8000, 8001, 8004},
         {}},
        {"a group without any function is not shown",
         90,
         {"sotcTrade"},
         {},
         0x200000,
         {2000, 2001},
         {1000, 1069}},
        {"without rights a group row is refused",
         90,
         {"orderService", "fundTransfer"},
         {},
         0x1,
         {},
         {4000, 4001, 8001}},
        {"the PB broker hides what it must",
         90,
         {},
         {"mdl_auth.mdl_auth_pb_broker"},
         0x1,
         {2001},
         {1070, 1074, 2035}},
        {"no command execution, no command executor", 90, {"commandExecute"}, {}, 0x1, {1062}, {1074}},
    };
    for (const Case& c : cases) {
        // Each case starts from the built-in profile again, so removed rights and added switches
        // do not pile up from one case to the next.
        loadEditedProfile("trader", [&](QJsonObject& root) {
            setUserType(root, c.userType);
            for (const QString& right : c.removeRights)
                removeFromList(root, "rights", right);
            for (const QString& sw : c.switches)
                addToList(root, "switches", sw);
        });
        const QSet<int> nodes = shown(build(c.type));
        for (int id : c.present)
            EXPECT_TRUE(nodes.contains(id)) << c.what << ": " << id;
        for (int id : c.absent)
            EXPECT_FALSE(nodes.contains(id)) << c.what << ": " << id;
    }
}

TEST_F(Navigation, AlwaysShownMapHidesAndStillOffersTheKey)
{
    getUserConfig()->setAlwaysShown(0x1, "dal", false);
    const CNavBuild stock = build(0x1);
    EXPECT_FALSE(shown(stock).contains(2004));
    // A hidden key must still be offered, or the user would have no way to turn it on again;
    // closedKeys tells that it is off at present.
    EXPECT_TRUE(stock.offeredKeys.count("dal"));
    EXPECT_EQ(stock.closedKeys, QStringList({"dal"}));

    // A build gives a type without a map an empty one, as the user's state then keeps it.
    CPanelGroupNavWidget nav(nullptr, nullptr);
    // Without this check the test could pass on a map that was there already and would say nothing
    // about the build.
    ASSERT_FALSE(getUserConfig()->hasAlwaysShownMap(0x2));
    nav.setTradeType(ttservice::TRADER_TYPE_FUTURE);
    EXPECT_TRUE(getUserConfig()->hasAlwaysShownMap(0x2));
    EXPECT_TRUE(getUserConfig()->alwaysShownMap(0x2).isEmpty());

    const CNavBuild fast = build(0x1000000);
    // The number after the bar is the trade type in decimal: 16777216 is 0x1000000, the type built
    // here. The key "opt" is offered without such a suffix.
    EXPECT_TRUE(fast.offeredKeys.count("cmd|16777216"));
    EXPECT_TRUE(fast.offeredKeys.count("act|16777216"));
    EXPECT_TRUE(fast.offeredKeys.count("opt"));
    EXPECT_TRUE(fast.offeredKeys.count("odr|16777216"));
}

// Securities lending builds no tree: nothing shows, no key is offered, an always-shown choice closes
// nothing; its table still serves a click.
TEST_F(Navigation, SecuritiesLendingHasNoTreeYetItsClicksWork)
{
    getUserConfig()->setAlwaysShown(0x20000000, "dal", false);
    const CNavBuild lending = build(0x20000000);
    EXPECT_TRUE(shown(lending).isEmpty());
    EXPECT_TRUE(lending.offeredKeys.empty());
    EXPECT_TRUE(lending.closedKeys.isEmpty());
    const QVector<CNavRow>* table = navigationTable(0x20000000);
    ASSERT_TRUE(table && !table->isEmpty());
    bool clickable = false;
    // One row that has a key and yields steps is enough; rows without a key do not count.
    for (const CNavRow& row : *table)
        clickable = clickable || (!row.key.isEmpty() && !navClickSteps(0x20000000, row.id).isEmpty());
    EXPECT_TRUE(clickable);
}

// Walks every trade type: each has its table but the three that the navigation has no tree for,
// and a click on any row of a table that names a panel does more than switch the trade type.
TEST_F(Navigation, EveryTradeTypeHasItsTableAndItsClicks)
{
    const QSet<int> treeless = {ttservice::TRADER_TYPE_RISK_CONTROL, ttservice::TRADER_TYPE_DIGICOIN,
                                ttservice::TRADER_TYPE_PORTFOLIO};
    for (const ttservice::CTradeTypeRow& type : ttservice::kTradeTypes) {
        const QVector<CNavRow>* table = navigationTable(type.type);
        // Compares two truth values, so it fails both for a type that lacks its table and for one
        // of the three treeless types that has one.
        EXPECT_EQ(table == nullptr, treeless.contains(type.type)) << type.name;
        if (!table)
            continue;
        for (const CNavRow& r : *table) {
            // Rows without a key name no panel, and groups are no functions, so neither has to do
            // more here.
            if (r.key.isEmpty() || isNavGroup(r.id))
                continue;
            const QVector<CNavStep> steps = navClickSteps(type.type, r.id);
            // any_of is false for an empty list, so a row whose click yields no steps at all fails
            // as well.
            EXPECT_TRUE(std::any_of(steps.begin(), steps.end(),
                                    [](const CNavStep& s) { return s.kind != CNavStep::SWITCH_TRADE_TYPE; }))
                << type.name << " " << r.id;
        }
    }
    // The other direction: a table whose type is not among the known trade types would never be
    // reached by the loop above.
    for (int type : navigationTableTypes())
        EXPECT_TRUE(ttservice::tradeTypeRow(type)) << std::hex << type;
}

TEST_F(Navigation, TitlesFollowSwitchesAndUserType)
{
    const std::pair<int, const char*> cases[] = {
        {100, "撤销建议"}, {101, "撤销决策"}, {200, "撤销决策"}, {90, "撤销指令"}};
    for (const auto& [type, expected] : cases) {
        // The switch is on in all four cases, so the titles differ by user type alone; 101 and 200
        // share one. The capture is written `type = type` because C++17 does not let a lambda
        // capture a structured binding by its plain name.
        loadEditedProfile("trader", [type = type](QJsonObject& root) {
            setUserType(root, type);
            addToList(root, "switches", "mdl_order.mdl_order_pb_display");
        });
        EXPECT_EQ(title(build(0x1), 1062), QString::fromUtf8(expected)) << type;
    }
}

TEST_F(Navigation, ClicksRunTheirStepsInOrder)
{
    using S = CNavStep;
    // The steps are listed in the order they must run: node 1024 of 0x8 first switches to that
    // type, then shows "opt", then hands it operation 2017. The last value depends on the kind of
    // step; for the running status of node 1060 it is the trade type, 0x1 or 0x1000000. Node 1000
    // has no steps, and type 0x10000, which has no table, still yields the switch.
    struct Case
    {
        int type, node;
        QVector<S> steps;
    } cases[] = {
        {0x1, 1000, {}},
        {0x1, 30000, {{S::SWITCH_TRADE_TYPE, {}, 0x1}}},
        {0x1, 4001, {{S::ORDER_SERVICE, {}, 2}}},
        {0x1, 2034, {{S::DATA_QUERY, {}, 0}}},
        {0x1, 30002, {{S::INTERACTIVE, "showOptionStrategy", 0}}},
        {0x1, 8001, {{S::SWITCH_TRADE_TYPE, {}, 0x1}, {S::FUNDS_TRANSFER, {}, 0}, {S::SHOW, "ft", 0}}},
        {0x1, 1060, {{S::SWITCH_TRADE_TYPE, {}, 0x1}, {S::SHOW, "odr", 0}, {S::RUNNING_STATUS, "odr", 0x1}}},
        {0x1, 2019, {{S::SWITCH_TRADE_TYPE, {}, 0x1}, {S::SHOW, "act", 0}, {S::VIEW_MODE, "act", 3}}},
        {0x1, 8002, {{S::SWITCH_TRADE_TYPE, {}, 0x1}, {S::SHOW, "st", 0}, {S::RUNNING_STATUS, "st", 8002}}},
        {0x1,
         3002,
         {{S::SWITCH_TRADE_TYPE, {}, 0x1}, {S::ACCOUNT_GROUP_PAGE, {}, ID_SETTING_NAVI_STOCK_ACCGROUPCFG}}},
        {0x8, 1024, {{S::SWITCH_TRADE_TYPE, {}, 0x8}, {S::SHOW, "opt", 0}, {S::OPERATION, "opt", 2017}}},
        {0x100, 1039, {{S::SWITCH_TRADE_TYPE, {}, 0x100}, {S::SHOW, "opt", 0}, {S::OPERATION, "opt", 5011}}},
        {0x2, 1018, {{S::SWITCH_TRADE_TYPE, {}, 0x2}, {S::SHOW, "opt", 0}, {S::OPERATION, "opt", 4002}}},
        {0x2, 2036, {{S::SWITCH_TRADE_TYPE, {}, 0x2}, {S::SHOW, "qte", 0}, {S::VIEW_MODE, "qte", 2}}},
        {0x40, 1104, {{S::SWITCH_TRADE_TYPE, {}, 0x40}, {S::SHOW, "opt", 0}}},
        {0x800, 20001, {{S::SWITCH_TRADE_TYPE, {}, 0x800}, {S::ELECTRONIC_TRANSFER, {}, 0}}},
        {0xc5dff,
         1030,
         {{S::SWITCH_TRADE_TYPE, {}, 0xc5dff}, {S::SHOW, "opt|128", 0}, {S::OPERATION, "opt|128", 3001}}},
        {0xc5dff, 2019, {{S::SWITCH_TRADE_TYPE, {}, 0xc5dff}, {S::VIEW_MODE, "act", 3}}},
        {0x1000000,
         1071,
         {{S::SWITCH_TRADE_TYPE, {}, 0x1000000}, {S::SHOW, "opt|1", 0}, {S::OPERATION, "opt|1", 113}}},
        {0x1000000,
         1060,
         {{S::SWITCH_TRADE_TYPE, {}, 0x1000000}, {S::SHOW, "odr", 0}, {S::RUNNING_STATUS, "odr", 0x1000000}}},
        {0x10000, 2001, {{S::SWITCH_TRADE_TYPE, {}, 0x10000}}},
    };
    for (const Case& c : cases) {
        const QVector<S> steps = navClickSteps(c.type, c.node);
        // The sizes are compared on their own because the second check can only say yes or no; a
        // missing or extra step then shows as a number.
        EXPECT_EQ(steps.size(), c.steps.size()) << std::hex << c.type << std::dec << " " << c.node;
        EXPECT_TRUE(steps == c.steps) << std::hex << c.type << std::dec << " " << c.node;
    }
}

// The navigation and the order entry read one operations table: a code that a click hands an
// order entry and the table does not name would be dropped by the entry without a word.
TEST_F(Navigation, EveryOperationAClickHandsIsABusinessTheOrderEntryNames)
{
    int handed = 0;
    for (int type : navigationTableTypes())
        for (const CNavRow& row : *navigationTable(type))
            for (const CNavStep& step : navClickSteps(type, row.id))
                if (step.kind == CNavStep::OPERATION && step.value != TRADE_OP_NONE) {
                    ++handed;
                    EXPECT_NE(tradeOperation(step.value), nullptr)
                        << std::hex << type << std::dec << " " << row.id << " " << step.value;
                }
    // Guards against an empty pass: if clicks stopped yielding operations, the loop above would
    // check nothing and still succeed.
    EXPECT_GT(handed, 50);
}
