// The visibility rules of the navigation rows and the actions of a click.
// Every rule asks the user configuration and the module switches anew: the
// answers are never cached between builds or clicks.

#include "windows/NavigationRules.h"

#include "platform/data/TradeTypes.h"
#include "platform/panels/TradeDockableWidget.h"
#include "platform/services/Environment.h"
#include "platform/services/UserConfig.h"

#include <QHash>

#include <optional>

namespace TC {

namespace {

using ttservice::TRADER_TYPE_FAST_TRADE;
using ttservice::TRADER_TYPE_INTEGRATED;

CUserConfig* user()
{
    return getUserConfig();
}

bool on(const char* catalog, const char* name)
{
    return luawrapper::LuaModuleCtrl::checkModule(catalog, name);
}

bool authOn(const char* name)
{
    return on("mdl_auth", name);
}

bool orderOn(const char* name)
{
    return on("mdl_order", name);
}

bool pbBroker()
{
    return authOn("mdl_auth_pb_broker");
}

int userType()
{
    return user()->getUserType();
}

bool anyFiccDeal()
{
    CUserConfig* u = user();
    return u->hasFiccManualDeal() || u->hasFiccConsultDeal() || u->hasFiccInquiryDeal() ||
           u->hasFiccBiddingDeal();
}

// --- Titles ------------------------------------------------------------------------

QString shownTitle(const CNavRow& row)
{
    switch (row.id) {
    case 5000:
    case 5001:
        if (authOn("mdl_auth_order_service_rename"))
            return QStringLiteral("便捷交易");
        return user()->setting(QStringLiteral("customField0"), QStringLiteral("文件单")).toString();
    case 1062:
        if (!orderOn("mdl_order_pb_display"))
            return row.title;
        if (userType() == USER_TYPE_100)
            return QStringLiteral("撤销建议");
        if (userType() == USER_TYPE_101 || userType() == USER_TYPE_200 || userType() == USER_TYPE_102)
            return QStringLiteral("撤销决策");
        return row.title;
    case 1001:
        return user()->isPbManager() ? QStringLiteral("建议买入") : row.title;
    case 1002:
        return user()->isPbManager() ? QStringLiteral("建议卖出") : row.title;
    case 1074:
        return getOptPanelName(TRADER_TYPE_FAST_TRADE);
    default:
        return row.title;
    }
}

// --- Rules for every row -----------------------------------------------------------

struct CRowRule
{
    int node;
    bool (*skipped)(const CNavRow& row);
};

const CRowRule kEveryRowRules[] = {
    {1074,
     [](const CNavRow& r) {
         return r.key == QLatin1String("fopt") &&
                ((pbBroker() && (userType() == USER_TYPE_TRADER || userType() == USER_TYPE_91)) ||
                 !hasCommandExcuteAuth());
     }},
    {1062, [](const CNavRow&) { return user()->isLyrRotateUser(); }},
    {1107, [](const CNavRow&) { return !getConfig()->isBraeClient() && !authOn("mdl_auth_invest_advice"); }},
    {20001, [](const CNavRow&) { return userType() == USER_TYPE_101 && user()->getBraeUserType() == 1; }},
    {20003,
     [](const CNavRow&) {
         return !authOn("mdl_auth_electronic_transfer_position") || (user()->getBraeUserType() & 0x2);
     }},
    {2003, [](const CNavRow&) { return !hasTraderShowPosition(); }},
    {1021, [](const CNavRow&) { return !authOn("mdl_auth_future_basket"); }},
    {2016,
     [](const CNavRow&) {
         return userType() != USER_TYPE_200 || !authOn("mdl_auth_ibank_downstream_interface");
     }},
    {30000, [](const CNavRow&) { return !user()->hasStrategyOrderService(); }},
    {30001, [](const CNavRow&) { return !user()->hasStrategyOrderService(); }},
    {30002, [](const CNavRow&) { return !user()->hasStrategyOrderService(); }},
    {1005, [](const CNavRow&) { return !user()->hasKeyMonitorSecurityAuth(); }},
    {1112,
     [](const CNavRow& r) {
         return r.key == QLatin1String("dgop") && !on("mdl_tradetype", "mdl_tradetype_digicoin");
     }},
    {1110, [](const CNavRow&) { return !getConfig()->isBraeClient(); }},
    {1098, [](const CNavRow&) { return !user()->hasMergeFuture(); }},
    {1118, [](const CNavRow&) { return !authOn("mdl_auth_t0_strategy"); }},
};

bool skippedForEveryRow(const CNavRow& row)
{
    for (const CRowRule& rule : kEveryRowRules)
        if (rule.node == row.id && rule.skipped(row))
            return true;
    return false;
}

// --- Group rows --------------------------------------------------------------------

bool groupRecorded(const CNavRow& row)
{
    CUserConfig* u = user();
    if (!row.userTypes.contains(userType()))
        return row.id == 8000 && u->hasFundTransfer();
    switch (row.id) {
    case 4000:
        return u->hasOrderService();
    case 5000:
        return u->hasUserAuth(USER_AUTH_FILE_ORDER);
    case 6000:
        return u->hasUserAuth(USER_AUTH_SIGNAL_ORDER);
    case 7000:
        return orderOn("mdl_order_bank_transfer") && u->isAllowMoneyTransfer();
    case 8000:
        return u->hasFundTransfer() || authOn("mdl_auth_show_transfer_stock");
    case 10000:
        return authOn("mdl_auth_credit_appointment_margin");
    default:
        return true;
    }
}

// --- Per-node rules of function rows -----------------------------------------------

const int kTradeOpNodes[] = {1003, 1004, 1006, 1007, 1008, 1009, 1010, 1016, 1017, 1018, 1019,
                             1020, 1021, 1024, 1026, 1027, 1028, 1029, 1032, 1033, 1034, 1035,
                             1037, 1038, 1039, 1040, 1041, 1042, 1043, 1044, 1115};

struct CNodeRule
{
    std::initializer_list<int> nodes;
    bool (*passes)();
};

const CNodeRule kNodeRules[] = {
    {{1048}, [] { return orderOn("mdl_order_ib_pledge"); }},
    {{1049}, [] { return orderOn("mdl_order_ib_outright_repo"); }},
    {{1050}, [] { return orderOn("mdl_order_ib_distribution"); }},
    {{1051}, [] { return orderOn("mdl_order_ib_offered_credit"); }},
    {{1052}, [] { return orderOn("mdl_order_ib_put"); }},
    {{1061},
     [] {
         return orderOn("mdl_order_futures_hedge") && on("mdl_alg", "mdl_alg_vro") &&
                user()->hasUserAuth(EUserAuth(0)) && user()->hasUserAuth(EUserAuth(2));
     }},
    {{1064, 1065}, [] { return orderOn("mdl_order_etf_hedge"); }},
    {{1068, 1087}, [] { return user()->hasSpotTrade(); }},
    {{1069}, [] { return user()->hasSotcTrade(); }},
    {{1070}, [] { return !pbBroker() || orderOn("mdl_order_newstock_purchase"); }},
    {{1077}, [] { return orderOn("mdl_order_otc_asset"); }},
    {{1078, 2025, 2026}, [] { return orderOn("mdl_order_otc_deposit"); }},
    {{1086}, [] { return user()->hasQuotationRepurchase(); }},
    {{1088},
     [] { return user()->hasPledgeAgreeRepurchase() && !authOn("mdl_auth_hide_sh_fixincome_agree"); }},
    {{1089},
     [] {
         return user()->hasPledgeAgreeRepurchase() && !authOn("mdl_auth_hide_sz_fixincome") &&
                !authOn("mdl_auth_hide_sz_fixincome_agree");
     }},
    {{1090}, [] { return user()->hasFiccGenericPledgeRepo(); }},
    {{1091}, [] { return user()->hasFiccPledgeLoad(); }},
    {{1092}, [] { return !pbBroker() || orderOn("mdl_order_basket_position_adjust"); }},
    {{1093, 1111}, [] { return hasGridStrategy(); }},
    {{1096, 1107, 2035, 2036}, [] { return !pbBroker(); }},
    {{1105}, [] { return anyFiccDeal() && !authOn("mdl_auth_hide_sh_fixincome_cash"); }},
    {{1106},
     [] {
         return anyFiccDeal() && !authOn("mdl_auth_hide_sz_fixincome") &&
                !authOn("mdl_auth_hide_sz_fixincome_cash");
     }},
    {{1113}, [] { return user()->hasShangHaiRepoConfirmTrade(); }},
    {{1114}, [] { return user()->hasShenZhenRepoConfirmTrade(); }},
    {{1116},
     [] {
         return (user()->hasFiccConsultDeal() && authOn("mdl_auth_bj_fixincome_cash_consult")) ||
                (user()->hasFiccMatchDeal() && authOn("mdl_auth_bj_fixincome_match_deal"));
     }},
    {{1117}, [] { return authOn("mdl_auth_ficc_bond_convert_and_sellback"); }},
    {{2013}, [] { return hasTradeTypeAuth(ttservice::TRADER_TYPE_COMPOSE) && !pbBroker(); }},
    {{2017}, [] { return authOn("mdl_auth_revolving_public_stock"); }},
    {{2022}, [] { return orderOn("mdl_order_signal_group") && hasAuthSignalGroup() && !pbBroker(); }},
    {{2037}, [] { return authOn("mdl_auth_credit_appointment_query"); }},
    {{2038}, [] { return authOn("mdl_auth_tboard_manager"); }},
    {{2039}, [] { return authOn("mdl_auth_rtgs_data_query"); }},
    {{4001}, [] { return user()->hasOrderService(); }},
    {{5001}, [] { return user()->hasUserAuth(USER_AUTH_FILE_ORDER); }},
    {{6001}, [] { return user()->hasUserAuth(USER_AUTH_SIGNAL_ORDER); }},
    {{7001, 7002}, [] { return orderOn("mdl_order_bank_transfer") && user()->isAllowMoneyTransfer(); }},
    {{8002}, [] { return authOn("mdl_auth_show_transfer_stock"); }},
    {{10001}, [] { return authOn("mdl_auth_credit_appointment_margin"); }},
};

bool nodePasses(int node)
{
    if (std::find(std::begin(kTradeOpNodes), std::end(kTradeOpNodes), node) != std::end(kTradeOpNodes)) {
        const int op = translateTradeOpType(node, 0);
        return op == 0 || hasTradeOpTypeAuth(op);
    }
    for (const CNodeRule& rule : kNodeRules)
        for (int n : rule.nodes)
            if (n == node)
                return rule.passes();
    return true;
}

// Keys of the fast-trade view that name the panel of one trade type.
const QHash<int, QString>& fastTradeBuildKeys()
{
    static const QHash<int, QString> keys = {
        {2019, "act|16777216"},
        {1001, "opt|1"},
        {1071, "opt|1"},
        {1015, "opt|2"},
        {1023, "opt|8"},
        {1030, "opt|128"},
        {1060, "odr|16777216"},
        {1062, "cmd|16777216"},
        {1094, "opt|4"},
        {1100, "ficcincash|1048576"},
        {1101, "opt|32768"},
        {1102, "opt|1073741824"},
        {1108, "ficcshcash|1048576"},
        {1109, "ficcszcash|1048576"},
    };
    return keys;
}

// The click composes keys for a list of its own: 1026 is among them; 1060, 1062 and 2019 are not.
const QHash<int, QString>& fastTradeClickKeys()
{
    static const QHash<int, QString> keys = {
        {1001, "opt|1"},
        {1071, "opt|1"},
        {1015, "opt|2"},
        {1023, "opt|8"},
        {1026, "opt|32"},
        {1030, "opt|128"},
        {1094, "opt|4"},
        {1100, "ficcincash|1048576"},
        {1101, "opt|32768"},
        {1102, "opt|1073741824"},
        {1108, "ficcshcash|1048576"},
        {1109, "ficcszcash|1048576"},
    };
    return keys;
}

// What happens to a function row, -1 skipped, 0 recorded without a key, 1 recorded with its key.
struct CFunctionVerdict
{
    bool recorded = false;
    bool keyed = false;
    QString key;
};

CFunctionVerdict judgeFunction(int tradeType, const CNavRow& row)
{
    CFunctionVerdict verdict;
    CUserConfig* u = user();
    if (!row.userTypes.contains(userType())) {
        if (row.id == 8001)
            verdict.recorded = u->hasFundTransfer();
        else if (row.id == 8004)
            verdict.recorded = authOn("mdl_auth_node_fund_transfer");
        return verdict;
    }
    if (tradeType == TRADER_TYPE_FAST_TRADE && !navHasAuthFastTrade(row.id))
        return verdict;
    if (tradeType == TRADER_TYPE_INTEGRATED) {
        if (!navHasAuthIntegrated(row.id))
            return verdict;
    } else if (!nodePasses(row.id)) {
        return verdict;
    }
    verdict.recorded = true;
    if (row.key.isEmpty())
        return verdict;
    verdict.keyed = true;
    verdict.key = tradeType == TRADER_TYPE_FAST_TRADE ? fastTradeBuildKeys().value(row.id, row.key) : row.key;
    return verdict;
}

} // namespace

CNavBuild buildNavigation(int tradeType, const AlwaysShownFunc& alwaysShown)
{
    CNavBuild build;
    const QVector<CNavRow>* table = navigationTable(tradeType);
    if (!table)
        return build;
    QVector<CNavNode> groups;
    std::set<int> pending;
    for (const CNavRow& row : *table) {
        const CNavNode node{row.id, shownTitle(row)};
        if (skippedForEveryRow(row))
            continue;
        if (isNavGroup(row.id)) {
            if (groupRecorded(row)) {
                groups << node;
                pending.insert(row.id);
            }
            continue;
        }
        const CFunctionVerdict verdict = judgeFunction(tradeType, row);
        if (!verdict.recorded)
            continue;
        if (verdict.keyed) {
            build.offeredKeys.insert(verdict.key);
            if (alwaysShown && !alwaysShown(verdict.key)) {
                build.closedKeys << verdict.key;
                continue;
            }
        }
        build.functions << node;
        pending.erase(navGroupOf(row.id));
    }
    // A group is shown only when one of its functions was recorded after it.
    for (const CNavNode& group : groups)
        if (!pending.count(group.id))
            build.groups << group;
    return build;
}

int translateTradeOpType(int node, int fallback)
{
    static const QHash<int, int> operations = {
        {1001, 101},  {1002, 102},  {1003, 103},  {1004, 131},  {1006, 105},  {1007, 111},  {1008, 109},
        {1009, 113},  {1010, 118},  {1015, 11},   {1016, 12},   {1017, 13},   {1018, 4002}, {1019, 14},
        {1020, 15},   {1021, 16},   {1024, 2017}, {1026, 3001}, {1027, 3002}, {1028, 3004}, {1029, 3006},
        {1032, 9001}, {1033, 9002}, {1034, 9003}, {1035, 9004}, {1037, 5001}, {1038, 5010}, {1039, 5011},
        {1040, 5008}, {1041, 5003}, {1042, 5006}, {1043, 5009}, {1044, 5012}, {1115, 9005},
    };
    return operations.value(node, fallback);
}

bool navHasAuthFastTrade(int node)
{
    CUserConfig* u = user();
    switch (node) {
    case 1001:
    case 1002:
        return !u->isQuellan() || u->hasSetTraderType(ttservice::TRADER_TYPE_STOCK);
    case 1100:
        return u->hasSpotTrade();
    case 1101:
        return on("mdl_tradetype", "mdl_tradetype_interbank");
    case 1102:
        return on("mdl_tradetype", "mdl_tradetype_transfer_input");
    case 1103:
        return u->hasUserAuth(USER_AUTH_BLOCK_TRADE);
    case 1108:
    case 1109:
        return anyFiccDeal();
    default:
        return true;
    }
}

bool navHasAuthIntegrated(int node)
{
    static const QHash<int, int> typeOfNode = {
        {1011, 0x4},    {1012, 0x4},    {2013, 0x4},      {2032, 0x4},       {1013, 0x8},
        {1014, 0x8},    {1023, 0x8},    {1015, 0x2},      {1022, 0x2},       {1025, 0x10},
        {1026, 0x20},   {1030, 0x80},   {1031, 0x4000},   {1036, 0x100},     {1046, 0x400},
        {1053, 0x1000}, {1054, 0x1000}, {1055, 0x1000},   {1056, 0x1000},    {1057, 0x1000},
        {1058, 0x1000}, {1064, 0x1000}, {1073, 0x800000}, {1074, 0x1000000}, {1099, 0x40000000},
    };
    CUserConfig* u = user();
    switch (node) {
    case 1001:
    case 1002:
        return hasTradeTypeAuth(ttservice::TRADER_TYPE_STOCK) &&
               (!u->isQuellan() || u->hasSetTraderType(ttservice::TRADER_TYPE_STOCK));
    case 1048:
        return orderOn("mdl_order_ib_pledge");
    case 4001:
        return u->hasOrderService();
    case 5001:
        return u->hasUserAuth(USER_AUTH_FILE_ORDER);
    case 6001:
        return u->hasUserAuth(USER_AUTH_SIGNAL_ORDER);
    default:
        return !typeOfNode.contains(node) || hasTradeTypeAuth(typeOfNode.value(node));
    }
}

bool isNavRootNode(int node)
{
    return node >= 1000 && node <= 8000 && node % 1000 == 0;
}

// --- Clicks --------------------------------------------------------------------------

namespace {

using Step = CNavStep;

// What the standard row action of a trade type knows.
struct CClickEntry
{
    int tradeType;
    int accountPage; // 0: no account market
    std::optional<int> (*operation)(int node);
    bool actViews; // "act" rows set the accounts panel's view mode
};

std::optional<int> opMap(int node, std::initializer_list<std::pair<int, int>> map, int other)
{
    for (const auto& [n, op] : map)
        if (n == node)
            return op;
    return other;
}

const CClickEntry kClickEntries[] = {
    {0x1, ID_SETTING_NAVI_STOCK_ACCGROUPCFG,
     [](int n) -> std::optional<int> { return translateTradeOpType(n, 101); }, true},
    {0x2, ID_SETTING_NAVI_FUTURE_ACCGROUPCFG,
     [](int n) -> std::optional<int> { return translateTradeOpType(n, 11); }, true},
    {0x4, ID_SETTING_NAVI_FUTURE_ACCGROUPCFG,
     [](int n) {
         return opMap(n, {{1001, 1001}, {1002, 1002}}, 0);
     },
     true},
    {0x8, ID_SETTING_NAVI_CREDIT_ACCGROUPCFG,
     [](int n) {
         return opMap(n, {{1001, 2001}, {1002, 2002}, {1023, 2003}, {1024, 2017}}, 0);
     },
     true},
    {0x10, 0,
     [](int n) {
         return opMap(n, {{1025, 8001}}, 0);
     },
     true},
    {0x20, ID_SETTING_NAVI_OPTION_ACCGROUPCFG,
     [](int n) -> std::optional<int> { return translateTradeOpType(n, 3001); }, true},
    {0x40, 0, [](int) -> std::optional<int> { return std::nullopt; }, true},
    {0x80, ID_SETTING_NAVI_HKSTOCK_ACCGROUPCFG,
     [](int n) -> std::optional<int> { return translateTradeOpType(n, 9001); }, true},
    {0x100, ID_SETTING_NAVI_NEEQ_ACCGROUPCFG,
     [](int n) -> std::optional<int> { return translateTradeOpType(n, 0); }, true},
    {0x200, 0,
     [](int n) {
         return opMap(n, {{1076, 15001}, {1077, 15002}, {1078, 15003}, {1079, 15004}}, 0);
     },
     false},
    {0x400, ID_SETTING_NAVI_FT_OPTION_ACCGROUPCFG,
     [](int n) {
         return opMap(n, {{1046, 4001}}, 0);
     },
     true},
    {0x800, 0, [](int) -> std::optional<int> { return 24001; }, true},
    {0x1000, ID_SETTING_NAVI_STOCK_ACCGROUPCFG,
     [](int n) {
         return opMap(n,
                      {{1053, 7001},
                       {1054, 7002},
                       {1055, 7003},
                       {1056, 7004},
                       {1057, 7005},
                       {1058, 7006},
                       {1064, 7007}},
                      7001);
     },
     true},
    {0x2000, 0, [](int) -> std::optional<int> { return std::nullopt; }, true},
    {0x4000, ID_SETTING_NAVI_SKSTOCK_ACCGROUPCFG, [](int) -> std::optional<int> { return 3001; }, true},
    {0x8000, 0,
     [](int n) {
         return opMap(
             n, {{1047, 11002}, {1048, 11001}, {1049, 11007}, {1050, 11009}, {1051, 11010}, {1052, 11012}},
             11002);
     },
     false},
    {0x20000, 0, [](int) -> std::optional<int> { return 101; }, false},
    {0x100000, 0, [](int) -> std::optional<int> { return std::nullopt; }, false},
    {0x200000, 0, [](int) -> std::optional<int> { return 18001; }, false},
    {0x400000, 0, [](int) -> std::optional<int> { return std::nullopt; }, false},
    {0x800000, ID_SETTING_NAVI_OUTSTOCK_ACCGROUPCFG, [](int) -> std::optional<int> { return std::nullopt; },
     true},
    {0x2000000, 0,
     [](int n) {
         return opMap(n, {{1081, 17002}}, 17001);
     },
     false},
    {0x4000000, 0, [](int) -> std::optional<int> { return 16001; }, false},
    {0x8000000, 0, [](int) -> std::optional<int> { return 21001; }, false},
    {0x10000000, 0,
     [](int n) {
         return opMap(n, {{1085, 22002}}, 22001);
     },
     false},
    {0x40000000, 0, [](int) -> std::optional<int> { return 23000; }, false},
    // Securities lending has no tree of its own; its rows are shown and get their running status.
    {0x20000000, 0, [](int) -> std::optional<int> { return std::nullopt; }, false},
};

const CClickEntry* clickEntry(int tradeType)
{
    for (const CClickEntry& entry : kClickEntries)
        if (entry.tradeType == tradeType)
            return &entry;
    return nullptr;
}

// Only these pairs of key and node show a running status.
void runningStatus(QVector<Step>& steps, const QString& key, int node, int treeType)
{
    const bool applies = (key == QLatin1String("cmd") && node == 1062) ||
                         (key == QLatin1String("odr") && node == 1060) ||
                         ((key == QLatin1String("ntsk") || key == QLatin1String("nbkt")) && node == 1059);
    if (applies)
        steps << Step{Step::RUNNING_STATUS, key, treeType};
}

void accountView(QVector<Step>& steps, int node)
{
    if (node == 2019)
        steps << Step{Step::VIEW_MODE, "act", 3};
    else if (node == 2001)
        steps << Step{Step::VIEW_MODE, "act", 0};
}

QVector<const CNavRow*> matchingRows(int treeType, int node)
{
    QVector<const CNavRow*> rows;
    if (const QVector<CNavRow>* table = navigationTable(treeType))
        for (const CNavRow& row : *table)
            if (row.id == node && !row.key.isEmpty())
                rows << &row;
    return rows;
}

void integratedSteps(QVector<Step>& steps, int node)
{
    if (node == 3002) {
        steps << Step{Step::ACCOUNT_GROUP_PAGE, {}, ID_SETTING_NAVI_STOCK_ACCGROUPCFG};
        return;
    }
    static const QHash<int, std::pair<const char*, int>> orderEntries = {
        {1001, {"opt|1", 101}},     {1002, {"opt|1", 102}},     {1011, {"opt|4", 1001}},
        {1012, {"opt|4", 1002}},    {1013, {"opt|8", 2001}},    {1014, {"opt|8", 2002}},
        {1023, {"opt|8", 2003}},    {1015, {"opt|2", 11}},      {1025, {"opt|16", 8001}},
        {1026, {"opt|32", 3001}},   {1030, {"opt|128", 3001}},  {1031, {"opt|16384", 3001}},
        {1036, {"opt|256", 3001}},  {1046, {"opt|1024", 4001}}, {1053, {"opt|4096", 7001}},
        {1054, {"opt|4096", 7002}}, {1055, {"opt|4096", 7003}}, {1056, {"opt|4096", 7004}},
        {1057, {"opt|4096", 7005}}, {1058, {"opt|4096", 7006}}, {1064, {"opt|4096", 7007}},
    };
    for (const CNavRow* row : matchingRows(TRADER_TYPE_INTEGRATED, node)) {
        if (row->key == QLatin1String("opt")) {
            const auto entry = orderEntries.value(node, {"opt", 0});
            steps << Step{Step::SHOW, entry.first, 0} << Step{Step::OPERATION, entry.first, entry.second};
        } else if (row->key == QLatin1String("act")) {
            accountView(steps, node);
        } else {
            steps << Step{Step::SHOW, row->key, 0};
            runningStatus(steps, row->key, node, TRADER_TYPE_INTEGRATED);
        }
    }
}

void fastTradeSteps(QVector<Step>& steps, int node)
{
    for (const CNavRow* row : matchingRows(TRADER_TYPE_FAST_TRADE, node)) {
        QString key = row->key;
        if (key == QLatin1String("act"))
            accountView(steps, node);
        if (key == QLatin1String("opt"))
            key = fastTradeClickKeys().value(node, key);
        steps << Step{Step::SHOW, key, 0};
        if (node == 1071)
            steps << Step{Step::OPERATION, key, TRADE_OP_BLOCK_TRADE};
        runningStatus(steps, key, node, TRADER_TYPE_FAST_TRADE);
    }
}

void nodeActions(QVector<Step>& steps, int treeType, int node)
{
    CUserConfig* u = user();
    const bool stockLike =
        treeType == ttservice::TRADER_TYPE_STOCK || treeType == ttservice::TRADER_TYPE_CREDIT;
    if (node == 8001 && stockLike && u->hasFundTransfer())
        steps << Step{Step::FUNDS_TRANSFER, {}, 0};
    if (node == 8004 && treeType == ttservice::TRADER_TYPE_STOCK && authOn("mdl_auth_node_fund_transfer"))
        steps << Step{Step::FUNDS_TRANSFER, {}, 1};
    if (node == 8001 && treeType == ttservice::TRADER_TYPE_STOCK_OPTION &&
        authOn("mdl_auth_fund_transfer_option") && u->hasFundTransfer())
        steps << Step{Step::FUNDS_TRANSFER, {}, 0};
}

void standardSteps(QVector<Step>& steps, const CClickEntry& entry, int node)
{
    const int type = entry.tradeType;
    if (node == 3002 && entry.accountPage)
        steps << Step{Step::ACCOUNT_GROUP_PAGE, {}, entry.accountPage};
    nodeActions(steps, type, node);
    if (type == ttservice::TRADER_TYPE_ELECTRONIC && (node == 20001 || node == 20003)) {
        // These two rows open their dialogs instead of a panel.
        steps << Step{node == 20001 ? Step::ELECTRONIC_TRANSFER : Step::POSITION_TRANSFER, {}, 0};
        return;
    }
    for (const CNavRow* row : matchingRows(type, node)) {
        const QString& key = row->key;
        steps << Step{Step::SHOW, key, 0};
        if (key == QLatin1String("opt")) {
            if (const std::optional<int> op = entry.operation(node))
                steps << Step{Step::OPERATION, key, *op};
        } else if (key == QLatin1String("act") && entry.actViews) {
            accountView(steps, node);
            if (type == ttservice::TRADER_TYPE_CREDIT && node == 2018)
                steps << Step{Step::VIEW_MODE, key, 2};
        } else if (key == QLatin1String("st") && node == 8002 &&
                   (type == ttservice::TRADER_TYPE_STOCK || type == ttservice::TRADER_TYPE_CREDIT)) {
            steps << Step{Step::RUNNING_STATUS, key, 8002};
        } else if (key == QLatin1String("qte") && type == ttservice::TRADER_TYPE_FUTURE) {
            if (node == 2036)
                steps << Step{Step::VIEW_MODE, key, 2};
            else if (node == 2035)
                steps << Step{Step::VIEW_MODE, key, 0};
        } else {
            runningStatus(steps, key, node, type);
        }
    }
}

} // namespace

QVector<CNavStep> navClickSteps(int treeType, int node)
{
    QVector<Step> steps;
    switch (node) {
    case 4001:
        return {Step{Step::ORDER_SERVICE, {}, 2}};
    case 5001:
        return {Step{Step::ORDER_SERVICE, {}, 1}};
    case 6001:
        return {Step{Step::ORDER_SERVICE, {}, 0}};
    case 2034:
        return {Step{Step::DATA_QUERY, {}, 0}};
    case 30001:
        return {Step{Step::INTERACTIVE, "showGridStrategy", 0}};
    case 30002:
        return {Step{Step::INTERACTIVE, "showOptionStrategy", 0}};
    default:
        break;
    }
    if (!isNavRootNode(node))
        steps << Step{Step::SWITCH_TRADE_TYPE, {}, treeType};
    if (treeType == TRADER_TYPE_INTEGRATED)
        integratedSteps(steps, node);
    else if (treeType == TRADER_TYPE_FAST_TRADE)
        fastTradeSteps(steps, node);
    else if (const CClickEntry* entry = clickEntry(treeType))
        standardSteps(steps, *entry, node);
    return steps;
}

} // namespace TC
