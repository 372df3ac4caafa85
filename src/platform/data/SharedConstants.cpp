/*
 * Holds the single definition of each shared table and text that the header declares. Nearly all
 * of it is plain data, where a table's order matters as much as its contents. The trade-type names
 * are the exception: they are gathered once, at start-up, from the trade-type rows. The lookup by
 * index does not read that table but goes through allTraderTypes, because the two number the types
 * differently. The header has to be included here, since its extern declarations are what make
 * these const objects visible to other files.
 */
#include "platform/data/SharedConstants.h"

#include "platform/data/TradeTypes.h"

namespace TC {

// The 96 entries fill the array exactly. A key put in the middle moves the ids of those after it;
// one dropped still compiles, but shifts the rest and leaves an empty last entry. The strings are
// built at start-up, so the static initialisers of other files must not read them.
const QString g_panelKeys[PANEL_KEY_COUNT] = {
    PANEL_KEY_ACT,
    PANEL_KEY_DAL,
    PANEL_KEY_MSG,
    PANEL_KEY_OPT,
    PANEL_KEY_ODR,
    PANEL_KEY_PST,
    PANEL_KEY_QTE,
    PANEL_KEY_NTSK,
    PANEL_KEY_ITM,
    PANEL_KEY_BSK,
    PANEL_KEY_NBKT,
    PANEL_KEY_CMD,
    PANEL_KEY_HDG,
    PANEL_KEY_BPA,
    PANEL_KEY_CPT,
    PANEL_KEY_SBJ,
    PANEL_KEY_EAM,
    PANEL_KEY_AST,
    PANEL_KEY_PLD,
    PANEL_KEY_STKKEYMONITOR,
    PANEL_KEY_FDF,
    PANEL_KEY_OPC,
    PANEL_KEY_PRT,
    PANEL_KEY_STLM,
    PANEL_KEY_BLACKLIST,
    PANEL_KEY_NDL,
    PANEL_KEY_NPN,
    PANEL_KEY_STORAGE,
    PANEL_KEY_FEE,
    PANEL_KEY_BDL,
    PANEL_KEY_BPN,
    PANEL_KEY_ODMC,
    PANEL_KEY_PRICET,
    PANEL_KEY_OPST,
    PANEL_KEY_OPSP,
    PANEL_KEY_DBT,
    PANEL_KEY_ETFHDG,
    PANEL_KEY_ETFCMPSTK,
    PANEL_KEY_POMO,
    PANEL_KEY_CHQ,
    PANEL_KEY_MTS,
    PANEL_KEY_MS,
    PANEL_KEY_CAD,
    PANEL_KEY_NTVT,
    PANEL_KEY_RTP,
    PANEL_KEY_RTD,
    PANEL_KEY_TDAL,
    PANEL_KEY_TPST,
    PANEL_KEY_RNSL,
    PANEL_KEY_NSP,
    PANEL_KEY_CRDACT,
    PANEL_KEY_LMTOC,
    PANEL_KEY_SGNGRP,
    PANEL_KEY_FF,
    PANEL_KEY_ST,
    PANEL_KEY_PRODAST,
    PANEL_KEY_OTCBPN,
    PANEL_KEY_OTCDCT,
    PANEL_KEY_OTCAPR,
    PANEL_KEY_RTO,
    PANEL_KEY_IBODR,
    PANEL_KEY_IBDD,
    PANEL_KEY_OTCOI,
    PANEL_KEY_BTDRD,
    PANEL_KEY_BTDQY,
    PANEL_KEY_BTDALLO,
    PANEL_KEY_BTDEXEC,
    PANEL_KEY_OII,
    PANEL_KEY_OIR,
    PANEL_KEY_OIRP,
    PANEL_KEY_OID,
    PANEL_KEY_OIP,
    PANEL_KEY_OIPR,
    PANEL_KEY_FICCPURCHASE,
    PANEL_KEY_FICCINCASH,
    PANEL_KEY_FICCSHAGREE,
    PANEL_KEY_FICCSZAGREE,
    PANEL_KEY_FICCPLEDGEREPO,
    PANEL_KEY_GRIDORDER,
    PANEL_KEY_POSITIONREDUCTION,
    PANEL_KEY_BTR,
    PANEL_KEY_FICCSHCASH,
    PANEL_KEY_FICCSZCASH,
    PANEL_KEY_FICCPLEDGE,
    PANEL_KEY_FICCDEALER,
    PANEL_KEY_BIF,
    PANEL_KEY_INVEST,
    PANEL_KEY_ELECP,
    PANEL_KEY_PFPA,
    PANEL_KEY_PFM,
    PANEL_KEY_PFMG,
    PANEL_KEY_GDCT,
    PANEL_KEY_CRDAM,
    PANEL_KEY_CRDAQ,
    PANEL_KEY_FICCCONVERTRESALE,
    PANEL_KEY_T0STRATEGY,
};

// Positions here are not panel-menu ids: "odr" is 3 in this table but 4 in the full one, and "cpt"
// is 5 instead of 14.
const QString g_shortPanelKeys[SHORT_PANEL_KEY_COUNT] = {PANEL_KEY_ACT, PANEL_KEY_DAL, PANEL_KEY_MSG,
                                                         PANEL_KEY_ODR, PANEL_KEY_PST, PANEL_KEY_CPT};

// The lambda runs once and lets the table be const although a loop fills it. The array's size was
// counted over the same rows with the same test for an empty name, so i ends exactly at the size;
// a change to one test must be made in the other, or the loop could write past the end.
const std::array<QString, TRADE_TYPE_NAME_COUNT> g_tradeTypeNames = [] {
    std::array<QString, TRADE_TYPE_NAME_COUNT> names;
    std::size_t i = 0;
    // A row without a display name takes no slot and the names after it close up, so an entry's
    // index can be lower than its row's.
    for (const ttservice::CTradeTypeRow& row : ttservice::kTradeTypes)
        if (row.displayName[0] != '\0')
            names[i++] = QString::fromUtf8(row.displayName);
    return names;
}();

// Sixteen names for sixteen slots: one left out would shift those after it and leave the last
// empty without a compile error.
const std::string g_messageCategoryNames[MESSAGE_CATEGORY_COUNT] = {
    "系统消息", "交易消息", "行情消息",   "风控消息",     "报警信息",     "成交消息",
    "转账消息", "模型消息", "停复牌消息", "自动分派消息", "算法触价消息", "算法有效时间消息",
    "改单消息", "净值异常", "算法消息",   "指令信息",
};

// The position is the message level: 0 urgent, 1 important, 2 normal, the default of CMessage.
// Check a level's range before indexing with it.
const std::string g_priorityNames[PRIORITY_NAME_COUNT] = {"紧急", "重要", "普通"};

// "positionPanel" stands at both 1 and 24, so a search by name stops at 1. The second entry also
// holds its place: without it "monitorMessagePanel" would move from 25 to 24.
const QString g_panelObjectNames[PANEL_OBJECT_NAME_COUNT] = {
    "indexMainPanel",       "positionPanel",       "buyPositionPanel",  "sellPositionPanel",
    "operationDetailPanel", "allowBuyListPanel",   "messagePanel",      "investBuy",
    "investSell",           "investPosition",      "investDealDetail",  "accountHedgePanel",
    "starryPanel",          "tradeMonitor",        "tradeUserSet",      "tradeTaskList",
    "stockTrade",           "futureTrade",         "commandTask",       "commandPanel",
    "tradeBaskets",         "tradeBlacks",         "orderService",      "operationStockPanel",
    "positionPanel",        "monitorMessagePanel", "trafficWatchPanel",
};

// Not interchangeable with g_tradeTypeNames[index]: that table has the integrated view at 16, so
// the name found here for index 16 stands there at 17.
QString tradeTypeNameOfIndex(int index)
{
    // Casting the size to int keeps the comparison signed; the index becomes a std::size_t only
    // once it is known not to be negative.
    if (index < 0 || index >= int(ttservice::allTraderTypes.size()))
        return QString();
    return ttservice::displayName(ttservice::allTraderTypes[std::size_t(index)]);
}

// Each rc_ service comes as a family of three: the plain name, then the same name with "_polling"
// and with "_test", as in rc_pd, rc_pd_polling and rc_pd_test.
const std::string SERVICE_TT_LOGIN = "tt_login", SERVICE_TT_LOGOUT = "tt_logout",
                  SERVICE_FUTURE_TRADE = "future_trade", SERVICE_FUTURE_QUOTE = "future_quote",
                  SERVICE_STOCK_TRADE = "stock_trade", SERVICE_STOCK_QUOTE = "stock_quote",
                  SERVICE_PROXY = "proxy", SERVICE_WEBSERVICE = "webservice",
                  SERVICE_MANAGERSERVICE = "managerservice", SERVICE_TRADINGMONITOR = "tradingmonitor",
                  SERVICE_RISKCONTROL = "riskcontrol", SERVICE_INDEXSERVICE = "indexservice",
                  SERVICE_BROKERSERVICE = "brokerservice", SERVICE_RC_ACC = "rc_acc",
                  SERVICE_RC_ACC_POLLING = "rc_acc_polling", SERVICE_RC_ACC_TEST = "rc_acc_test",
                  SERVICE_RC_PD = "rc_pd", SERVICE_RC_PD_POLLING = "rc_pd_polling",
                  SERVICE_RC_PD_TEST = "rc_pd_test", SERVICE_RC_GD = "rc_gd",
                  SERVICE_RC_GD_POLLING = "rc_gd_polling", SERVICE_RC_GD_TEST = "rc_gd_test",
                  SERVICE_RC_GRP = "rc_grp", SERVICE_RC_GRP_POLLING = "rc_grp_polling",
                  SERVICE_RC_GRP_TEST = "rc_grp_test", SERVICE_RC_PRDGRP = "rc_prdgrp",
                  SERVICE_RC_PRDGRP_POLLING = "rc_prdgrp_polling", SERVICE_RC_PRDGRP_TEST = "rc_prdgrp_test",
                  SERVICE_RC_PDU = "rc_pdu", SERVICE_RC_PDU_POLLING = "rc_pdu_polling",
                  SERVICE_RC_PDU_TEST = "rc_pdu_test", SERVICE_RC_DP = "rc_dp",
                  SERVICE_RC_DP_POLLING = "rc_dp_polling", SERVICE_RC_DP_TEST = "rc_dp_test";

// Each text is "vro_mesk_" followed by the rest of the constant's name in lower case, so
// MESK_SYS_LOG is "vro_mesk_sys_log".
const std::string MESK_ACCOUNT_GROUP = "vro_mesk_account_group", MESK_ACCOUNT = "vro_mesk_account",
                  MESK_ASSET = "vro_mesk_asset", MESK_AUTH_TEMPLATE = "vro_mesk_auth_template",
                  MESK_CATEGORY = "vro_mesk_category", MESK_CREDIT = "vro_mesk_credit",
                  MESK_DATA_STATISTICS = "vro_mesk_data_statistics", MESK_DEPARTMENT = "vro_mesk_department",
                  MESK_GRADEFUND = "vro_mesk_gradefund", MESK_INSTITUTION = "vro_mesk_institution",
                  MESK_INSTRUMENT_FEE = "vro_mesk_instrument_fee",
                  MESK_LOAN_REPURCHASE = "vro_mesk_loan_repurchase", MESK_LOGIN = "vro_mesk_login",
                  MESK_PLATFORM_AND_BROKER = "vro_mesk_platform_and_broker",
                  MESK_PRODUCT_GROUP = "vro_mesk_product_group", MESK_PRODUCT = "vro_mesk_product",
                  MESK_QUOTER_SOURCE = "vro_mesk_quoter_source", MESK_RCAPPROVAL = "vro_mesk_rcapproval",
                  MESK_RCGLOBAL = "vro_mesk_rcglobal", MESK_RCTEMPLATE = "vro_mesk_rctemplate",
                  MESK_ROLE = "vro_mesk_role", MESK_SYS_LOG = "vro_mesk_sys_log",
                  MESK_SYS_SETTING = "vro_mesk_sys_setting", MESK_SYS_STATUS = "vro_mesk_sys_status",
                  MESK_SYS_TOPOLOGY = "vro_mesk_sys_topology", MESK_TRADEDATE = "vro_mesk_tradedate",
                  MESK_USER = "vro_mesk_user", MESK_UTILS = "vro_mesk_utils",
                  MESK_WELCOME = "vro_mesk_welcome", MESK_RCREPORT = "vro_mesk_rcreport",
                  MESK_DISTRIBUTE = "vro_mesk_distribute",
                  // Spelled so by the console.
    MESK_PORTFOLI = "vro_mesk_portfoli", MESK_VALUATION = "vro_mesk_valuation",
                  MESK_NEWPORTFOLI = "vro_mesk_newportfoli", MESK_OTCDATA = "vro_mesk_otcdata",
                  MESK_BONDINFO_DETAIL = "vro_mesk_bondinfo_detail";

// "buypos" and "sellpos" are keys of their own, without the joiner: joining "buy" and "pos" with
// it gives "buy_pos", a different text.
const std::string ORDER_SIDE_BUY = "buy", ORDER_SIDE_SELL = "sell", ORDER_SIDE_POS = "pos",
                  ORDER_SIDE_COMPACT = "compact", ORDER_SIDE_BUYPOS = "buypos",
                  ORDER_SIDE_SELLPOS = "sellpos", ORDER_SIDE_JOINER = "_";

// These are separate strings, not a table, so 12 standing before 11 has no effect. As texts they
// compare by character: "12" sorts before "9".
const std::string NUMBER_TEXT_0 = "0", NUMBER_TEXT_1 = "1", NUMBER_TEXT_2 = "2", NUMBER_TEXT_3 = "3",
                  NUMBER_TEXT_4 = "4", NUMBER_TEXT_5 = "5", NUMBER_TEXT_6 = "6", NUMBER_TEXT_7 = "7",
                  NUMBER_TEXT_8 = "8", NUMBER_TEXT_9 = "9", NUMBER_TEXT_12 = "12", NUMBER_TEXT_11 = "11",
                  NUMBER_TEXT_13 = "13", NUMBER_TEXT_14 = "14", NUMBER_TEXT_15 = "15", NUMBER_TEXT_16 = "16",
                  NUMBER_TEXT_17 = "17", NUMBER_TEXT_18 = "18", NUMBER_TEXT_19 = "19";

const std::string CODE_204001 = "204001", CODE_204002 = "204002", CODE_204003 = "204003",
                  CODE_204004 = "204004", CODE_204007 = "204007", CODE_204014 = "204014",
                  CODE_204028 = "204028", CODE_204091 = "204091", CODE_204182 = "204182";
// Not in numeric order, unlike the other three rows: 131800 comes third, after 131810 and 131811.
const std::string CODE_131810 = "131810", CODE_131811 = "131811", CODE_131800 = "131800",
                  CODE_131809 = "131809", CODE_131801 = "131801", CODE_131802 = "131802",
                  CODE_131803 = "131803", CODE_131805 = "131805", CODE_131806 = "131806";
// This is no instrument code, so code that walks the rows has to treat it apart.
const std::string CODE_ROW_SEPARATOR = "/";
const std::string CODE_206001 = "206001", CODE_206007 = "206007", CODE_206014 = "206014",
                  CODE_206021 = "206021", CODE_206030 = "206030", CODE_206090 = "206090",
                  CODE_206180 = "206180", CODE_206270 = "206270", CODE_206365 = "206365";
// Shares its first three digits with the second row; the fourth tells them apart, 1319 here and
// 1318 there.
const std::string CODE_131981 = "131981", CODE_131982 = "131982", CODE_131983 = "131983",
                  CODE_131984 = "131984", CODE_131985 = "131985", CODE_131986 = "131986",
                  CODE_131987 = "131987", CODE_131988 = "131988", CODE_131989 = "131989";

// Kept as three-character text because a leading zero counts: "036" turned into a number and back
// would be "36" and match nothing.
const std::string CURRENCY_CNY = "156", CURRENCY_USD = "840", CURRENCY_HKD = "344", CURRENCY_CAD = "124",
                  CURRENCY_JPY = "392", CURRENCY_AUD = "036", CURRENCY_CHF = "756", CURRENCY_GBP = "826",
                  CURRENCY_SGD = "702", CURRENCY_NZD = "554", CURRENCY_MOP = "446", CURRENCY_KRW = "410",
                  CURRENCY_EUR = "978";

// The same character as the bar in composite keys, but CCompositeKey has its own constant, so a
// change here does not reach those keys.
const std::string TEXT_JOINER = "|";
const std::string TEXT_EMPTY_1, TEXT_EMPTY_2, TEXT_EMPTY_3;
const std::string TEXT_SYSTEM = "系统";
// Year, month and day at fixed width make text order equal date order, so "20251231" sorts before
// this.
const std::string DATE_FAR_FUTURE = "20990101";
const std::string TEXT_UNDERSCORES = "____";
const std::string TEXT_MASK = "XXXXXX";
// From here on the texts are QStrings, while those above are std::strings and need converting
// before the two can be joined.
const QString TEXT_TWO_BLANKS = QStringLiteral("  ");
// The blanks are part of the text: joining "a" and "b" with it gives "a / b".
const QString TEXT_SPACED_SLASH = QStringLiteral(" / ");
// In a text later passed to QString::arg, this sign followed by a digit reads as a place marker.
const QString TEXT_PERCENT = QStringLiteral("%");
const QString TEXT_PRICE_SPREAD = QStringLiteral("价差");
// This label and the next already end in the percent sign; adding TEXT_PERCENT would double it.
const QString TEXT_OPEN_PERCENT = QStringLiteral("今开盘%");
const QString TEXT_PRE_CLOSE_PERCENT = QStringLiteral("昨收盘%");

} // namespace TC
