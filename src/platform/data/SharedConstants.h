#pragma once
// Constants shared with the neighbouring modules: panel keys, names of trade
// types, message categories and panel objects, service names, keys of the
// management console, order-side keys, instrument and currency codes and a few
// short texts. Each is spelled once here; tables are indexed from 0 and their
// order is part of the contract (a panel key's index is its panel-menu id).

#include "platform/data/TradeTypes.h"
#include "platform/utils/Export.h"

#include <QString>

#include <array>
#include <string>

namespace TC {

inline constexpr int PANEL_KEY_COUNT = 96;
inline constexpr int SHORT_PANEL_KEY_COUNT = 6;
// The trade-type name table: every row of the trade types that has a display name.
inline constexpr int TRADE_TYPE_NAME_COUNT = [] {
    int count = 0;
    for (const ttservice::CTradeTypeRow& row : ttservice::kTradeTypes)
        count += row.displayName[0] != '\0' ? 1 : 0;
    return count;
}();
inline constexpr int MESSAGE_CATEGORY_COUNT = 16;
inline constexpr int PRIORITY_NAME_COUNT = 3;
inline constexpr int PANEL_OBJECT_NAME_COUNT = 27;
// The integrated view's entry in the trade-type name table.
inline constexpr int TRADE_TYPE_NAME_INTEGRATED_INDEX = [] {
    int index = 0;
    for (const ttservice::CTradeTypeRow& row : ttservice::kTradeTypes) {
        if (row.type == ttservice::TRADER_TYPE_INTEGRATED)
            return index;
        index += row.displayName[0] != '\0' ? 1 : 0;
    }
    return -1;
}();

// Panel keys, in the order of the panel-key table, which is built from them. Code names a
// key by its constant, never by its text. They are character arrays, not QStrings, so that
// the static tables of other files may hold them whatever the order of initialisation.
inline constexpr char PANEL_KEY_ACT[] = "act";
inline constexpr char PANEL_KEY_DAL[] = "dal";
inline constexpr char PANEL_KEY_MSG[] = "msg";
inline constexpr char PANEL_KEY_OPT[] = "opt";
inline constexpr char PANEL_KEY_ODR[] = "odr";
inline constexpr char PANEL_KEY_PST[] = "pst";
inline constexpr char PANEL_KEY_QTE[] = "qte";
inline constexpr char PANEL_KEY_NTSK[] = "ntsk";
inline constexpr char PANEL_KEY_ITM[] = "itm";
inline constexpr char PANEL_KEY_BSK[] = "bsk";
inline constexpr char PANEL_KEY_NBKT[] = "nbkt";
inline constexpr char PANEL_KEY_CMD[] = "cmd";
inline constexpr char PANEL_KEY_HDG[] = "hdg";
inline constexpr char PANEL_KEY_BPA[] = "bpa";
inline constexpr char PANEL_KEY_CPT[] = "cpt";
inline constexpr char PANEL_KEY_SBJ[] = "sbj";
inline constexpr char PANEL_KEY_EAM[] = "eam";
inline constexpr char PANEL_KEY_AST[] = "ast";
inline constexpr char PANEL_KEY_PLD[] = "pld";
inline constexpr char PANEL_KEY_STKKEYMONITOR[] = "stkkeymonitor";
inline constexpr char PANEL_KEY_FDF[] = "fdf";
inline constexpr char PANEL_KEY_OPC[] = "opc";
inline constexpr char PANEL_KEY_PRT[] = "prt";
inline constexpr char PANEL_KEY_STLM[] = "stlm";
inline constexpr char PANEL_KEY_BLACKLIST[] = "blacklist";
inline constexpr char PANEL_KEY_NDL[] = "ndl";
inline constexpr char PANEL_KEY_NPN[] = "npn";
inline constexpr char PANEL_KEY_STORAGE[] = "storage";
inline constexpr char PANEL_KEY_FEE[] = "fee";
inline constexpr char PANEL_KEY_BDL[] = "bdl";
inline constexpr char PANEL_KEY_BPN[] = "bpn";
inline constexpr char PANEL_KEY_ODMC[] = "odmc";
inline constexpr char PANEL_KEY_PRICET[] = "pricet";
inline constexpr char PANEL_KEY_OPST[] = "opst";
inline constexpr char PANEL_KEY_OPSP[] = "opsp";
inline constexpr char PANEL_KEY_DBT[] = "dbt";
inline constexpr char PANEL_KEY_ETFHDG[] = "etfhdg";
inline constexpr char PANEL_KEY_ETFCMPSTK[] = "etfcmpstk";
inline constexpr char PANEL_KEY_POMO[] = "pomo";
inline constexpr char PANEL_KEY_CHQ[] = "chq";
inline constexpr char PANEL_KEY_MTS[] = "mts";
inline constexpr char PANEL_KEY_MS[] = "ms";
inline constexpr char PANEL_KEY_CAD[] = "cad";
inline constexpr char PANEL_KEY_NTVT[] = "ntvt";
inline constexpr char PANEL_KEY_RTP[] = "rtp";
inline constexpr char PANEL_KEY_RTD[] = "rtd";
inline constexpr char PANEL_KEY_TDAL[] = "tdal";
inline constexpr char PANEL_KEY_TPST[] = "tpst";
inline constexpr char PANEL_KEY_RNSL[] = "rnsl";
inline constexpr char PANEL_KEY_NSP[] = "nsp";
inline constexpr char PANEL_KEY_CRDACT[] = "crdact";
inline constexpr char PANEL_KEY_LMTOC[] = "lmtoc";
inline constexpr char PANEL_KEY_SGNGRP[] = "sgngrp";
inline constexpr char PANEL_KEY_FF[] = "ff";
inline constexpr char PANEL_KEY_ST[] = "st";
inline constexpr char PANEL_KEY_PRODAST[] = "prodast";
inline constexpr char PANEL_KEY_OTCBPN[] = "otcbpn";
inline constexpr char PANEL_KEY_OTCDCT[] = "otcdct";
inline constexpr char PANEL_KEY_OTCAPR[] = "otcapr";
inline constexpr char PANEL_KEY_RTO[] = "rto";
inline constexpr char PANEL_KEY_IBODR[] = "ibodr";
inline constexpr char PANEL_KEY_IBDD[] = "ibdd";
inline constexpr char PANEL_KEY_OTCOI[] = "otcoi";
inline constexpr char PANEL_KEY_BTDRD[] = "btdrd";
inline constexpr char PANEL_KEY_BTDQY[] = "btdqy";
inline constexpr char PANEL_KEY_BTDALLO[] = "btdallo";
inline constexpr char PANEL_KEY_BTDEXEC[] = "btdexec";
inline constexpr char PANEL_KEY_OII[] = "oii";
inline constexpr char PANEL_KEY_OIR[] = "oir";
inline constexpr char PANEL_KEY_OIRP[] = "oirp";
inline constexpr char PANEL_KEY_OID[] = "oid";
inline constexpr char PANEL_KEY_OIP[] = "oip";
inline constexpr char PANEL_KEY_OIPR[] = "oipr";
inline constexpr char PANEL_KEY_FICCPURCHASE[] = "ficcpurchase";
inline constexpr char PANEL_KEY_FICCINCASH[] = "ficcincash";
inline constexpr char PANEL_KEY_FICCSHAGREE[] = "ficcshagree";
inline constexpr char PANEL_KEY_FICCSZAGREE[] = "ficcszagree";
inline constexpr char PANEL_KEY_FICCPLEDGEREPO[] = "ficcpledgerepo";
inline constexpr char PANEL_KEY_GRIDORDER[] = "gridorder";
inline constexpr char PANEL_KEY_POSITIONREDUCTION[] = "positionreduction";
inline constexpr char PANEL_KEY_BTR[] = "btr";
inline constexpr char PANEL_KEY_FICCSHCASH[] = "ficcshcash";
inline constexpr char PANEL_KEY_FICCSZCASH[] = "ficcszcash";
inline constexpr char PANEL_KEY_FICCPLEDGE[] = "ficcpledge";
inline constexpr char PANEL_KEY_FICCDEALER[] = "ficcdealer";
inline constexpr char PANEL_KEY_BIF[] = "bif";
inline constexpr char PANEL_KEY_INVEST[] = "invest";
inline constexpr char PANEL_KEY_ELECP[] = "elecp";
inline constexpr char PANEL_KEY_PFPA[] = "pfpa";
inline constexpr char PANEL_KEY_PFM[] = "pfm";
inline constexpr char PANEL_KEY_PFMG[] = "pfmg";
inline constexpr char PANEL_KEY_GDCT[] = "gdct";
inline constexpr char PANEL_KEY_CRDAM[] = "crdam";
inline constexpr char PANEL_KEY_CRDAQ[] = "crdaq";
inline constexpr char PANEL_KEY_FICCCONVERTRESALE[] = "ficcconvertresale";
inline constexpr char PANEL_KEY_T0STRATEGY[] = "t0strategy";
// Keys of the catalogue that the panel menu does not offer.
inline constexpr char PANEL_KEY_TSK[] = "tsk";
inline constexpr char PANEL_KEY_MMHG[] = "mmhg";
inline constexpr char PANEL_KEY_FOPT[] = "fopt";
inline constexpr char PANEL_KEY_DGOP[] = "dgop";
inline constexpr char PANEL_KEY_TRC[] = "trc";
inline constexpr char PANEL_KEY_TBM[] = "tbm";
inline constexpr char PANEL_KEY_FICCBJCASH[] = "ficcbjcash";
inline constexpr char PANEL_KEY_FICCRTGS[] = "ficcrtgs";
inline constexpr char PANEL_KEY_FICCSHCONFIRM[] = "ficcshconfirm";
inline constexpr char PANEL_KEY_FICCSZCONFIRM[] = "ficcszconfirm";
inline constexpr char PANEL_KEY_SLS[] = "sls";
inline constexpr char PANEL_KEY_SLC[] = "slc";
inline constexpr char PANEL_KEY_SLBM[] = "slbm";
inline constexpr char PANEL_KEY_SLBT[] = "slbt";
inline constexpr char PANEL_KEY_QUOGRAPH[] = "quograph";
inline constexpr char PANEL_KEY_PFPST[] = "pfpst";
inline constexpr char PANEL_KEY_PFCURPST[] = "pfcurpst";
inline constexpr char PANEL_KEY_PFPUBLICSTOCK[] = "pfpublicstock";
inline constexpr char PANEL_KEY_PFRESSTOCK[] = "pfresstock";
// Keys that name no panel of the catalogue: older layouts' name of the basket tasks, which
// acquisition renames, and the quote star chart of other modules, which the always-shown
// choice leaves out as it does the quote graph.
inline constexpr char PANEL_KEY_BKT[] = "bkt";
inline constexpr char PANEL_KEY_QUOSTARRY[] = "quostarry";
// Keys of navigation rows whose function is a dialog or another module, not a panel: the
// funds transfers, within the node and between nodes, and the two strategy services.
inline constexpr char PANEL_KEY_FT[] = "ft";
inline constexpr char PANEL_KEY_FTN[] = "ftn";
inline constexpr char PANEL_KEY_SGYDG[] = "sgydg";
inline constexpr char PANEL_KEY_SGYOAI[] = "sgyoai";

extern CASEMENT_PLATFORM_EXPORT const QString g_panelKeys[PANEL_KEY_COUNT];
// Used in place of the full table by the full-business query view.
extern CASEMENT_PLATFORM_EXPORT const QString g_shortPanelKeys[SHORT_PANEL_KEY_COUNT];
// Entries 0-15 name allTraderTypes[0..15], 16 the integrated view, 17-28 allTraderTypes[16..27];
// built from the trade-type rows.
extern const std::array<QString, TRADE_TYPE_NAME_COUNT> g_tradeTypeNames;
extern const std::string g_messageCategoryNames[MESSAGE_CATEGORY_COUNT];
extern const std::string g_priorityNames[PRIORITY_NAME_COUNT];
extern const QString g_panelObjectNames[PANEL_OBJECT_NAME_COUNT];

// The trade-type name of allTraderTypes[index]; empty outside the array.
CASEMENT_PLATFORM_EXPORT QString tradeTypeNameOfIndex(int index);

// Service names.
extern const std::string SERVICE_TT_LOGIN, SERVICE_TT_LOGOUT, SERVICE_FUTURE_TRADE, SERVICE_FUTURE_QUOTE,
    SERVICE_STOCK_TRADE, SERVICE_STOCK_QUOTE, SERVICE_PROXY, SERVICE_WEBSERVICE, SERVICE_MANAGERSERVICE,
    SERVICE_TRADINGMONITOR, SERVICE_RISKCONTROL, SERVICE_INDEXSERVICE, SERVICE_BROKERSERVICE, SERVICE_RC_ACC,
    SERVICE_RC_ACC_POLLING, SERVICE_RC_ACC_TEST, SERVICE_RC_PD, SERVICE_RC_PD_POLLING, SERVICE_RC_PD_TEST,
    SERVICE_RC_GD, SERVICE_RC_GD_POLLING, SERVICE_RC_GD_TEST, SERVICE_RC_GRP, SERVICE_RC_GRP_POLLING,
    SERVICE_RC_GRP_TEST, SERVICE_RC_PRDGRP, SERVICE_RC_PRDGRP_POLLING, SERVICE_RC_PRDGRP_TEST, SERVICE_RC_PDU,
    SERVICE_RC_PDU_POLLING, SERVICE_RC_PDU_TEST, SERVICE_RC_DP, SERVICE_RC_DP_POLLING, SERVICE_RC_DP_TEST;

// Keys of the management console.
extern const std::string MESK_ACCOUNT_GROUP, MESK_ACCOUNT, MESK_ASSET, MESK_AUTH_TEMPLATE, MESK_CATEGORY,
    MESK_CREDIT, MESK_DATA_STATISTICS, MESK_DEPARTMENT, MESK_GRADEFUND, MESK_INSTITUTION, MESK_INSTRUMENT_FEE,
    MESK_LOAN_REPURCHASE, MESK_LOGIN, MESK_PLATFORM_AND_BROKER, MESK_PRODUCT_GROUP, MESK_PRODUCT,
    MESK_QUOTER_SOURCE, MESK_RCAPPROVAL, MESK_RCGLOBAL, MESK_RCTEMPLATE, MESK_ROLE, MESK_SYS_LOG,
    MESK_SYS_SETTING, MESK_SYS_STATUS, MESK_SYS_TOPOLOGY, MESK_TRADEDATE, MESK_USER, MESK_UTILS, MESK_WELCOME,
    MESK_RCREPORT, MESK_DISTRIBUTE, MESK_PORTFOLI, MESK_VALUATION, MESK_NEWPORTFOLI, MESK_OTCDATA,
    MESK_BONDINFO_DETAIL;

// Order-side keys and their joiner.
extern const std::string ORDER_SIDE_BUY, ORDER_SIDE_SELL, ORDER_SIDE_POS, ORDER_SIDE_COMPACT,
    ORDER_SIDE_BUYPOS, ORDER_SIDE_SELLPOS, ORDER_SIDE_JOINER;

// Number texts (there is none for ten).
extern const std::string NUMBER_TEXT_0, NUMBER_TEXT_1, NUMBER_TEXT_2, NUMBER_TEXT_3, NUMBER_TEXT_4,
    NUMBER_TEXT_5, NUMBER_TEXT_6, NUMBER_TEXT_7, NUMBER_TEXT_8, NUMBER_TEXT_9, NUMBER_TEXT_12, NUMBER_TEXT_11,
    NUMBER_TEXT_13, NUMBER_TEXT_14, NUMBER_TEXT_15, NUMBER_TEXT_16, NUMBER_TEXT_17, NUMBER_TEXT_18,
    NUMBER_TEXT_19;

// Repurchase instrument codes, four rows of nine, with a separator between rows two and three.
extern const std::string CODE_204001, CODE_204002, CODE_204003, CODE_204004, CODE_204007, CODE_204014,
    CODE_204028, CODE_204091, CODE_204182;
extern const std::string CODE_131810, CODE_131811, CODE_131800, CODE_131809, CODE_131801, CODE_131802,
    CODE_131803, CODE_131805, CODE_131806;
extern const std::string CODE_ROW_SEPARATOR;
extern const std::string CODE_206001, CODE_206007, CODE_206014, CODE_206021, CODE_206030, CODE_206090,
    CODE_206180, CODE_206270, CODE_206365;
extern const std::string CODE_131981, CODE_131982, CODE_131983, CODE_131984, CODE_131985, CODE_131986,
    CODE_131987, CODE_131988, CODE_131989;

// Currency codes (ISO 4217 numeric).
extern const std::string CURRENCY_CNY, CURRENCY_USD, CURRENCY_HKD, CURRENCY_CAD, CURRENCY_JPY, CURRENCY_AUD,
    CURRENCY_CHF, CURRENCY_GBP, CURRENCY_SGD, CURRENCY_NZD, CURRENCY_MOP, CURRENCY_KRW, CURRENCY_EUR;

// Short texts.
extern const std::string TEXT_JOINER;
extern const std::string TEXT_EMPTY_1, TEXT_EMPTY_2, TEXT_EMPTY_3;
extern const std::string TEXT_SYSTEM;
extern const std::string DATE_FAR_FUTURE;
extern const std::string TEXT_UNDERSCORES;
extern const std::string TEXT_MASK;
extern const QString TEXT_TWO_BLANKS;
extern const QString TEXT_SPACED_SLASH;
extern const QString TEXT_PERCENT;
extern const QString TEXT_PRICE_SPREAD;
extern const QString TEXT_OPEN_PERCENT;
extern const QString TEXT_PRE_CLOSE_PERCENT;

} // namespace TC
