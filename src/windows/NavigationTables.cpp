// The navigation tables as data: the catalogue names every node once with its
// usual title, key and user-type set; each table lists its node ids in display
// order with what differs from the catalogue. The expanded tables are built
// once, at their first use.

#include "windows/NavigationTables.h"

#include "platform/data/SharedConstants.h"
#include "platform/data/TradeTypes.h"

#include <QHash>

#include <algorithm>

#include <iterator>
#include <map>

namespace TC {

namespace {

// A catalogue row holds what a node has by default, and a table row overrides parts of it.
// expanded() merges the two, so an edit here reaches each table that lists the id and leaves that
// field at null or -1. Tables with their own value for the field don't change.
struct CNavCatalogueRow
{
    // The id joins the catalogue to the tables and must be unique here. expanded() indexes the
    // rows by it, and inserting a second row with the same id into that index would replace the
    // first one, while the id would be listed twice for navigationNodeIds().
    int id;
    // The title is UTF-8 text and does not identify a node: 1095, 1097 and 1098 all carry the same
    // one. Code that has to tell nodes apart needs the id.
    const char* title;
    // Many nodes share one key, for example 1001 and 1002 both have PANEL_KEY_OPT. A search by key
    // can therefore match several rows of the same table.
    const char* key;
    // The number counts from 1 into kUserTypeSets, so 5 means the fifth list there. Inserting or
    // removing a list in the middle of kUserTypeSets shifts the numbers after it and changes who
    // is meant by the rows here and in the tables. A new list belongs at the end.
    int set; // 0: nobody
};

// A row of a table: null title or key and set -1 keep the catalogue's.
struct CNavDiff
{
    // The id must exist in kCatalogue, because expanded() takes the row's defaults from there. The
    // position of the row in its array is the position of the node in the finished table, so
    // moving a row moves the node.
    int id;
    // Used where a table words a node differently. In kFuture, node 2035 gets "自选合约" in place of
    // the catalogue's "自选股", while its null key keeps PANEL_KEY_QTE.
    const char* title;
    // Points one table's node at another panel key without touching the other tables. In kCompose,
    // node 1059 gets PANEL_KEY_NBKT, while in kStock the same node keeps the catalogue's
    // PANEL_KEY_NTSK.
    const char* key;
    // Zero and -1 differ here: 0 is a real override that gives the node to nobody, and -1 falls
    // back to the catalogue's number. A new row that should change nothing needs -1, since leaving
    // the field out would initialise it to 0 and empty the user types.
    int set;
};

// Ties a trade type to its array of rows. The arrays have different lengths and so cannot share
// one array type, which is why each is held as a pointer to its first row plus a length.
struct CNavTableDef
{
    // Becomes the key under which navigationTable() finds the finished rows, so each trade type
    // should have a single entry in kTables.
    int tradeType;
    // Points at one of the static arrays above and owns nothing. The arrays live as long as the
    // program, so the pointer needs no clean-up.
    const CNavDiff* rows;
    // The pointer carries no length, so the loop in expanded() relies on this number to stop. It
    // has to come from the same array as the pointer: a larger value would read past the end, a
    // smaller one would drop the last nodes.
    int count;
};

// The user-type sets, numbered from 1.
const std::initializer_list<int> kUserTypeSets[] = {
    {80, 90, 91, 100, 101, 200, 301, 400},
    {80, 90, 91, 100, 101, 301},
    {80, 90, 91, 100, 101, 102, 200, 300, 301, 400, 500},
    {90, 91, 100, 101, 102, 200, 300, 301, 400, 500},
    {80, 90, 91, 100, 101, 200, 301},
    {90, 91, 100, 101, 200, 301},
    {80, 90, 91, 100, 101, 102, 200, 300, 400, 500},
    {80, 90, 91, 100, 101, 200, 400},
    {80, 90, 91, 100, 101, 102, 200, 301, 400, 500},
    {80, 90, 91, 200, 301, 400},
    {90, 91, 200, 301, 400},
    {80, 90, 91, 100, 101, 102, 200, 301},
    {90, 91, 100, 101, 102, 200, 301},
    {80, 90, 91, 100, 101, 102, 200, 301, 400},
    {90, 91, 100, 101, 102, 200, 301, 400, 500},
    {80, 90, 91, 100, 101, 102, 200},
    {80, 90, 91, 100, 101, 102, 300, 301, 400, 500},
    {80, 90, 91, 100, 101, 102, 200, 300, 400, 500, 3000},
    {80, 90, 91, 100, 101, 200},
    {80, 90, 91, 100, 101, 400},
    {80, 90, 91, 100, 101, 102, 200, 400, 500},
    {90, 91, 100, 101, 301},
    {90, 91, 100, 101, 200, 301, 400},
    {80, 90, 91, 92, 100, 101, 102, 200, 300, 301, 400, 500},
    {90, 91, 101, 200, 301},
    {80, 90, 91, 100, 101, 301, 400, 500},
    {200},
    {80, 90, 91, 100, 200, 300, 400, 500},
};

// Generated rows: keep them in the order shown to the user.
const CNavCatalogueRow kCatalogue[] = {
    {1000, "交易", "", 1},
    {1001, "买入", PANEL_KEY_OPT, 5},
    {1002, "卖出", PANEL_KEY_OPT, 1},
    {1003, "质押出入库", PANEL_KEY_OPT, 1},
    {1004, "北交所可转债转让", PANEL_KEY_OPT, 1},
    {1005, "重点监控证券", PANEL_KEY_STKKEYMONITOR, 24},
    {1006, "LOF申赎", PANEL_KEY_OPT, 1},
    {1007, "货基申赎", PANEL_KEY_OPT, 1},
    {1008, "沪伦通", PANEL_KEY_OPT, 1},
    {1009, "大宗交易", PANEL_KEY_OPT, 1},
    {1010, "转股回售", PANEL_KEY_OPT, 1},
    {1011, "组合买入", PANEL_KEY_OPT, 5},
    {1012, "组合卖出", PANEL_KEY_OPT, 5},
    {1013, "两融买入", PANEL_KEY_OPT, 5},
    {1014, "两融卖出", PANEL_KEY_OPT, 1},
    {1015, "下单", PANEL_KEY_OPT, 1},
    {1016, "展期", PANEL_KEY_OPT, 1},
    {1017, "对冲", PANEL_KEY_OPT, 1},
    {1018, "行权", PANEL_KEY_OPT, 1},
    {1019, "套利", PANEL_KEY_OPT, 1},
    {1020, "表格", PANEL_KEY_OPT, 1},
    {1021, "篮子", PANEL_KEY_OPT, 1},
    {1023, "融资融券", PANEL_KEY_OPT, 1},
    {1024, "转股回售", PANEL_KEY_OPT, 1},
    {1025, "贵金属", PANEL_KEY_OPT, 6},
    {1026, "买卖", PANEL_KEY_OPT, 1},
    {1027, "行权", PANEL_KEY_OPT, 1},
    {1028, "锁定", PANEL_KEY_OPT, 1},
    {1029, "组合构建", PANEL_KEY_OPT, 1},
    {1030, "深港通", PANEL_KEY_OPT, 1},
    {1031, "深港通", PANEL_KEY_OPT, 1},
    {1032, "买入", PANEL_KEY_OPT, 1},
    {1033, "卖出", PANEL_KEY_OPT, 1},
    {1034, "零股卖出", PANEL_KEY_OPT, 1},
    {1035, "表格", PANEL_KEY_OPT, 1},
    {1036, "北证/股转", PANEL_KEY_OPT, 1},
    {1037, "普通买卖", PANEL_KEY_OPT, 1},
    {1038, "股转买卖", PANEL_KEY_OPT, 1},
    {1039, "北交所买卖", PANEL_KEY_OPT, 1},
    {1040, "北交所申购", PANEL_KEY_OPT, 1},
    {1041, "股转协议转让", PANEL_KEY_OPT, 1},
    {1042, "股转盘后协议转让", PANEL_KEY_OPT, 1},
    {1043, "股转大宗交易", PANEL_KEY_OPT, 1},
    {1044, "北交所大宗", PANEL_KEY_OPT, 1},
    {1046, "期货期权", PANEL_KEY_OPT, 1},
    {1047, "现券买卖", PANEL_KEY_OPT, 8},
    {1048, "质押式回购", PANEL_KEY_OPT, 8},
    {1049, "买断式回购", PANEL_KEY_OPT, 8},
    {1050, "债券分销", PANEL_KEY_OPT, 8},
    {1051, "同业拆借", PANEL_KEY_OPT, 8},
    {1052, "债券回售", PANEL_KEY_OPT, 8},
    {1053, "成份股买入", PANEL_KEY_OPT, 6},
    {1054, "成份股卖出", PANEL_KEY_OPT, 6},
    {1055, "基金买入", PANEL_KEY_OPT, 6},
    {1056, "基金卖出", PANEL_KEY_OPT, 6},
    {1057, "申购", PANEL_KEY_OPT, 6},
    {1058, "赎回", PANEL_KEY_OPT, 6},
    {1059, "撤销任务", PANEL_KEY_NTSK, 10},
    {1060, "撤销委托", PANEL_KEY_ODR, 10},
    {1061, "期货套利", PANEL_KEY_HDG, 9},
    {1062, "撤销指令", PANEL_KEY_CMD, 9},
    {1063, "买入卖出", PANEL_KEY_OPT, 5},
    {1064, "一键套利", PANEL_KEY_OPT, 6},
    {1065, "自动套利", PANEL_KEY_ETFHDG, 6},
    {1069, "理财产品", PANEL_KEY_OPT, 1},
    {1070, "新股申购", PANEL_KEY_NSP, 5},
    {1071, "大宗交易", PANEL_KEY_OPT, 5},
    {1072, "转融通出借", PANEL_KEY_OPT, 1},
    {1073, "收益互换", PANEL_KEY_OPT, 1},
    {1074, "指令执行", PANEL_KEY_FOPT, 1},
    {1075, "多腿套利", PANEL_KEY_MMHG, 1},
    {1076, "场外开放式基金", PANEL_KEY_OPT, 8},
    {1077, "场外资管计划", PANEL_KEY_OPT, 8},
    {1078, "场外存款", PANEL_KEY_OPT, 8},
    {1079, "现货", PANEL_KEY_OPT, 8},
    {1080, "债券转托管", PANEL_KEY_OPT, 8},
    {1081, "基金转托管", PANEL_KEY_OPT, 8},
    {1082, "利率互换", PANEL_KEY_OPT, 8},
    {1083, "债券投标", PANEL_KEY_OPT, 20},
    {1084, "非公开发行", PANEL_KEY_OPT, 20},
    {1085, "公开发行", PANEL_KEY_OPT, 20},
    {1086, "报价回购", PANEL_KEY_FICCPURCHASE, 1},
    {1087, "上海固收交易", PANEL_KEY_FICCINCASH, 1},
    {1088, "上海协议回购", PANEL_KEY_FICCSHAGREE, 1},
    {1089, "深圳协议回购", PANEL_KEY_FICCSZAGREE, 1},
    {1090, "通用质押式回购", PANEL_KEY_FICCPLEDGEREPO, 1},
    {1091, "通用质押出入库", PANEL_KEY_FICCPLEDGE, 1},
    {1092, "调仓自由交易", PANEL_KEY_BPA, 5},
    {1093, "网格下单", PANEL_KEY_GRIDORDER, 5},
    {1094, "组合下单", PANEL_KEY_OPT, 1},
    {1095, "T型报价板", PANEL_KEY_PRICET, 1},
    {1096, "期权策略", PANEL_KEY_OPST, 1},
    {1097, "T型报价板", PANEL_KEY_PRICET, 1},
    {1098, "T型报价板", PANEL_KEY_PRICET, 1},
    {1099, "转账录入", PANEL_KEY_OPT, 1},
    {1100, "上交所固收平台", PANEL_KEY_OPT, 19},
    {1101, "银行间交易", PANEL_KEY_OPT, 8},
    {1102, "交易资金划转", PANEL_KEY_OPT, 19},
    {1103, "深交所上交所大宗", PANEL_KEY_BTR, 19},
    {1104, "期货交易", PANEL_KEY_OPT, 17},
    {1105, "上海债券交易", PANEL_KEY_FICCSHCASH, 8},
    {1106, "深圳债券交易", PANEL_KEY_FICCSZCASH, 8},
    {1107, "投资建议", PANEL_KEY_INVEST, 13},
    {1108, "上海债券交易", PANEL_KEY_OPT, 19},
    {1109, "深圳债券交易", PANEL_KEY_OPT, 19},
    {1110, "电子盘资金", PANEL_KEY_ELECP, 25},
    {1111, "策略控制台", PANEL_KEY_GDCT, 9},
    {1112, "数字货币交易", PANEL_KEY_DGOP, 17},
    {1113, "上海回购确认申报", PANEL_KEY_FICCSHCONFIRM, 1},
    {1114, "深圳回购确认申报", PANEL_KEY_FICCSZCONFIRM, 1},
    {1115, "H股全流通", PANEL_KEY_OPT, 1},
    {1116, "北交债券交易", PANEL_KEY_FICCSZCASH, 8},
    {1117, "转股回售", PANEL_KEY_FICCCONVERTRESALE, 1},
    {1118, "日内算法", PANEL_KEY_T0STRATEGY, 5},
    {2000, "查询", "", 3},
    {2001, "账号资金", PANEL_KEY_ACT, 3},
    {2002, "当日委托", PANEL_KEY_ODR, 3},
    {2003, "当日持仓", PANEL_KEY_PST, 3},
    {2004, "当日成交", PANEL_KEY_DAL, 3},
    {2013, "篮子管理", PANEL_KEY_BSK, 5},
    {2014, "回转持仓", PANEL_KEY_PFPST, 3},
    {2015, "负债资产", PANEL_KEY_DBT, 18},
    {2016, "下行成交", PANEL_KEY_IBDD, 27},
    {2017, "公共券池", PANEL_KEY_PFPUBLICSTOCK, 3},
    {2018, "综合查询", PANEL_KEY_ACT, 3},
    {2019, "产品信息", PANEL_KEY_ACT, 3},
    {2020, "股票列表", PANEL_KEY_ITM, 3},
    {2021, "ETF成份股查询", PANEL_KEY_ETFCMPSTK, 3},
    {2022, "信号组", PANEL_KEY_SGNGRP, 6},
    {2023, "场外委托", PANEL_KEY_OTCOI, 7},
    {2024, "场外持仓", PANEL_KEY_NPN, 7},
    {2025, "存单列表", PANEL_KEY_OTCBPN, 7},
    {2026, "合同信息", PANEL_KEY_OTCDCT, 7},
    {2028, "网下申购成交", PANEL_KEY_OID, 7},
    {2029, "网下申购持仓", PANEL_KEY_OIP, 7},
    {2030, "新股询价结果", PANEL_KEY_OIPR, 28},
    {2031, "证券列表", PANEL_KEY_OII, 7},
    {2032, "负债合约", PANEL_KEY_CPT, 14},
    {2033, "指令列表", PANEL_KEY_CMD, 14},
    {2034, "数据查询", "", 16},
    {2035, "自选股", PANEL_KEY_QTE, 3},
    {2036, "套利策略", PANEL_KEY_QTE, 3},
    {2037, "约券记录", PANEL_KEY_CRDAQ, 7},
    {2038, "T型管理", PANEL_KEY_TBM, 3},
    {2039, "RTGS清算信息", PANEL_KEY_FICCRTGS, 3},
    {3000, "账户管理", "", 2},
    {3001, "账户设置", "", 0},
    {3002, "账户分组", "", 2},
    {4000, "接口单", "", 2},
    {4001, "接口单", "", 2},
    {5000, "文件单", "", 2},
    {5001, "文件单", "", 2},
    {6000, "信号单", "", 2},
    {6001, "信号单", "", 2},
    {7000, "银证转账", "", 12},
    {7001, "银证转账", PANEL_KEY_MTS, 12},
    {7002, "转账流水", PANEL_KEY_MS, 12},
    {8000, "划拨", "", 16},
    {8001, "资金划拨", PANEL_KEY_FT, 0},
    {8002, "股份划拨", PANEL_KEY_ST, 16},
    {8004, "节点间资金划拨", PANEL_KEY_FTN, 0},
    {9000, "投标信息", "", 7},
    {9001, "投标记录", PANEL_KEY_BTDRD, 7},
    {9005, "债券列表", PANEL_KEY_ITM, 7},
    {10000, "约券", "", 12},
    {10001, "约定融券", PANEL_KEY_CRDAM, 12},
    {20000, "出入金管理", "", 17},
    {20001, "资金划拨", PANEL_KEY_PST, 26},
    {20002, "划拨流水", PANEL_KEY_FDF, 17},
    {20003, "指令移仓", PANEL_KEY_PST, 26},
    {30000, "策略交易", "", 1},
    {30001, "双向网格", PANEL_KEY_SGYDG, 5},
    {30002, "期权调仓", PANEL_KEY_SGYOAI, 5},
};

// stock
const CNavDiff kStock[] = {
    {1000, nullptr, nullptr, -1},  {1001, nullptr, nullptr, -1},        {1002, nullptr, nullptr, -1},
    {1003, nullptr, nullptr, -1},  {1004, nullptr, nullptr, -1},        {1010, nullptr, nullptr, -1},
    {1006, nullptr, nullptr, -1},  {1007, nullptr, nullptr, -1},        {1008, nullptr, nullptr, -1},
    {1009, nullptr, nullptr, -1},  {1074, nullptr, nullptr, -1},        {1107, nullptr, nullptr, -1},
    {1070, nullptr, nullptr, -1},  {1059, nullptr, nullptr, -1},        {1060, nullptr, nullptr, -1},
    {1062, nullptr, nullptr, -1},  {1005, nullptr, nullptr, -1},        {1093, nullptr, nullptr, -1},
    {1111, nullptr, nullptr, -1},  {4000, nullptr, nullptr, -1},        {4001, nullptr, nullptr, -1},
    {5000, nullptr, nullptr, -1},  {5001, nullptr, nullptr, -1},        {6000, nullptr, nullptr, -1},
    {6001, nullptr, nullptr, -1},  {2000, nullptr, nullptr, -1},        {2001, nullptr, nullptr, -1},
    {2019, nullptr, nullptr, -1},  {2002, nullptr, nullptr, -1},        {2004, nullptr, nullptr, -1},
    {2003, nullptr, nullptr, -1},  {2020, nullptr, nullptr, -1},        {2022, nullptr, nullptr, -1},
    {2035, nullptr, nullptr, -1},  {3000, "证券账户管理", nullptr, -1}, {3002, nullptr, nullptr, -1},
    {7000, nullptr, nullptr, -1},  {7001, nullptr, nullptr, -1},        {7002, nullptr, nullptr, -1},
    {8000, nullptr, nullptr, -1},  {8001, nullptr, nullptr, -1},        {8002, nullptr, nullptr, -1},
    {30000, nullptr, nullptr, -1}, {30001, nullptr, nullptr, -1},       {8004, nullptr, nullptr, -1},
};

// futures
const CNavDiff kFuture[] = {
    {1000, nullptr, nullptr, -1},        {1015, nullptr, nullptr, -1}, {1016, nullptr, nullptr, -1},
    {1017, nullptr, nullptr, -1},        {1018, nullptr, nullptr, -1}, {1019, nullptr, nullptr, -1},
    {1020, nullptr, nullptr, -1},        {1021, nullptr, nullptr, -1}, {1098, nullptr, nullptr, -1},
    {1096, nullptr, nullptr, -1},        {1074, nullptr, nullptr, -1}, {1107, nullptr, nullptr, -1},
    {1059, nullptr, nullptr, -1},        {1060, nullptr, nullptr, -1}, {1062, nullptr, nullptr, -1},
    {1061, nullptr, nullptr, -1},        {1111, nullptr, nullptr, -1}, {4000, nullptr, nullptr, -1},
    {4001, nullptr, nullptr, -1},        {5000, nullptr, nullptr, -1}, {5001, nullptr, nullptr, -1},
    {6000, nullptr, nullptr, -1},        {6001, nullptr, nullptr, -1}, {2000, nullptr, nullptr, -1},
    {2001, nullptr, nullptr, -1},        {2019, nullptr, nullptr, -1}, {2002, nullptr, nullptr, -1},
    {2004, nullptr, nullptr, -1},        {2003, nullptr, nullptr, -1}, {2036, nullptr, nullptr, -1},
    {2013, nullptr, nullptr, -1},        {2022, nullptr, nullptr, -1}, {2035, "自选合约", nullptr, -1},
    {3000, "期货账户管理", nullptr, -1}, {3002, nullptr, nullptr, -1}, {30000, nullptr, nullptr, -1},
    {30001, nullptr, nullptr, -1},
};

// combination
const CNavDiff kCompose[] = {
    {1000, nullptr, nullptr, 5},  {1001, nullptr, nullptr, -1},        {1002, nullptr, nullptr, 5},
    {1118, nullptr, nullptr, -1}, {1059, nullptr, PANEL_KEY_NBKT, -1}, {1060, nullptr, nullptr, -1},
    {1062, nullptr, nullptr, -1}, {1092, nullptr, nullptr, -1},        {4000, nullptr, nullptr, -1},
    {4001, nullptr, nullptr, -1}, {5000, nullptr, nullptr, -1},        {5001, nullptr, nullptr, -1},
    {6000, nullptr, nullptr, -1}, {6001, nullptr, nullptr, -1},        {2000, nullptr, nullptr, -1},
    {2001, nullptr, nullptr, -1}, {2019, nullptr, nullptr, -1},        {2002, nullptr, nullptr, -1},
    {2004, nullptr, nullptr, -1}, {2003, nullptr, nullptr, -1},        {2020, "代码列表", nullptr, -1},
    {2013, nullptr, nullptr, -1}, {2022, nullptr, nullptr, -1},        {2035, "自选代码", nullptr, -1},
    {3000, nullptr, nullptr, -1}, {3002, nullptr, nullptr, -1},
};

// margin credit
const CNavDiff kCredit[] = {
    {1000, nullptr, nullptr, -1},        {1001, nullptr, nullptr, -1},  {1002, nullptr, nullptr, -1},
    {1023, nullptr, nullptr, -1},        {1024, nullptr, nullptr, -1},  {1074, nullptr, nullptr, -1},
    {1107, nullptr, nullptr, -1},        {1070, nullptr, nullptr, -1},  {1059, nullptr, nullptr, -1},
    {1060, nullptr, nullptr, -1},        {1062, nullptr, nullptr, -1},  {1111, nullptr, nullptr, -1},
    {4000, nullptr, nullptr, -1},        {4001, nullptr, nullptr, -1},  {5000, nullptr, nullptr, -1},
    {5001, nullptr, nullptr, -1},        {6000, nullptr, nullptr, -1},  {6001, nullptr, nullptr, -1},
    {2000, nullptr, nullptr, -1},        {2001, nullptr, nullptr, -1},  {2018, nullptr, nullptr, -1},
    {2019, nullptr, nullptr, -1},        {2002, nullptr, nullptr, -1},  {2004, nullptr, nullptr, -1},
    {2003, nullptr, nullptr, -1},        {2020, nullptr, nullptr, -1},  {2037, nullptr, nullptr, -1},
    {1005, nullptr, nullptr, -1},        {2022, nullptr, nullptr, -1},  {2035, nullptr, nullptr, -1},
    {3000, "证券账户管理", nullptr, -1}, {3002, nullptr, nullptr, -1},  {7000, nullptr, nullptr, -1},
    {7001, nullptr, nullptr, -1},        {7002, nullptr, nullptr, -1},  {8000, nullptr, nullptr, 12},
    {8001, nullptr, nullptr, -1},        {8002, nullptr, nullptr, 12},  {10000, nullptr, nullptr, -1},
    {10001, nullptr, nullptr, -1},       {30000, nullptr, nullptr, -1}, {30001, nullptr, nullptr, -1},
};

// precious metals
const CNavDiff kGold[] = {
    {1000, nullptr, nullptr, 23}, {1025, nullptr, nullptr, -1}, {1059, nullptr, nullptr, 11},
    {1060, nullptr, nullptr, 11}, {1062, nullptr, nullptr, 15}, {4000, nullptr, nullptr, -1},
    {4001, nullptr, nullptr, -1}, {5000, nullptr, nullptr, -1}, {5001, nullptr, nullptr, -1},
    {6000, nullptr, nullptr, -1}, {6001, nullptr, nullptr, -1}, {2000, nullptr, nullptr, 4},
    {2001, nullptr, nullptr, 4},  {2019, nullptr, nullptr, -1}, {2002, nullptr, nullptr, 4},
    {2004, nullptr, nullptr, 4},  {2003, nullptr, nullptr, 4},  {2020, "合约列表", nullptr, -1},
    {2022, nullptr, nullptr, -1},
};

// stock options
const CNavDiff kStockOption[] = {
    {1000, nullptr, nullptr, -1},    {1026, nullptr, nullptr, -1},    {1027, nullptr, nullptr, -1},
    {1028, nullptr, nullptr, -1},    {1029, nullptr, nullptr, -1},    {1095, nullptr, nullptr, -1},
    {1096, nullptr, nullptr, -1},    {1074, nullptr, nullptr, -1},    {1107, nullptr, nullptr, -1},
    {1059, nullptr, nullptr, -1},    {1060, nullptr, nullptr, -1},    {1062, nullptr, nullptr, -1},
    {1111, nullptr, nullptr, -1},    {4000, nullptr, nullptr, -1},    {4001, nullptr, nullptr, -1},
    {5000, nullptr, nullptr, -1},    {5001, nullptr, nullptr, -1},    {6000, nullptr, nullptr, -1},
    {6001, nullptr, nullptr, -1},    {2000, nullptr, nullptr, -1},    {2001, nullptr, nullptr, -1},
    {2019, nullptr, nullptr, -1},    {2002, nullptr, nullptr, -1},    {2004, nullptr, nullptr, -1},
    {2003, nullptr, nullptr, -1},    {2020, "合约列表", nullptr, -1}, {2022, nullptr, nullptr, -1},
    {2035, "自选合约", nullptr, -1}, {2038, nullptr, nullptr, -1},    {3000, "股票期权账户管理", nullptr, -1},
    {3002, nullptr, nullptr, -1},    {8000, nullptr, nullptr, -1},    {8001, nullptr, nullptr, -1},
    {30000, nullptr, nullptr, -1},   {30001, nullptr, nullptr, -1},   {30002, nullptr, nullptr, -1},
};

// overseas futures
const CNavDiff kOuter[] = {
    {1000, nullptr, nullptr, 23},    {1104, nullptr, nullptr, -1}, {1112, nullptr, nullptr, -1},
    {1107, nullptr, nullptr, 25},    {1110, nullptr, nullptr, -1}, {1074, nullptr, nullptr, -1},
    {1061, nullptr, nullptr, -1},    {1062, nullptr, nullptr, -1}, {1059, nullptr, nullptr, 11},
    {1060, nullptr, nullptr, 11},    {1111, nullptr, nullptr, -1}, {4000, nullptr, nullptr, -1},
    {4001, nullptr, nullptr, -1},    {5000, nullptr, nullptr, -1}, {5001, nullptr, nullptr, -1},
    {6000, nullptr, nullptr, -1},    {6001, nullptr, nullptr, -1}, {2000, nullptr, nullptr, 4},
    {2001, nullptr, nullptr, 4},     {2019, nullptr, nullptr, -1}, {2002, nullptr, nullptr, 4},
    {2004, nullptr, nullptr, 4},     {2003, nullptr, nullptr, 4},  {2020, "合约列表", nullptr, -1},
    {2035, "自选合约", nullptr, -1},
};

// Hong Kong connect
const CNavDiff kHgt[] = {
    {1000, nullptr, nullptr, -1},          {1032, nullptr, nullptr, -1}, {1033, nullptr, nullptr, -1},
    {1034, nullptr, nullptr, -1},          {1115, nullptr, nullptr, -1}, {1035, nullptr, nullptr, -1},
    {1074, nullptr, nullptr, -1},          {1107, nullptr, nullptr, -1}, {1059, nullptr, nullptr, 11},
    {1060, nullptr, nullptr, 11},          {1062, nullptr, nullptr, 15}, {1111, nullptr, nullptr, -1},
    {4000, nullptr, nullptr, -1},          {4001, nullptr, nullptr, -1}, {5000, nullptr, nullptr, -1},
    {5001, nullptr, nullptr, -1},          {6000, nullptr, nullptr, -1}, {6001, nullptr, nullptr, -1},
    {2000, nullptr, nullptr, 4},           {2001, nullptr, nullptr, 4},  {2019, nullptr, nullptr, -1},
    {2002, nullptr, nullptr, 4},           {2004, nullptr, nullptr, 4},  {2003, nullptr, nullptr, 4},
    {2020, nullptr, nullptr, -1},          {2022, nullptr, nullptr, -1}, {2035, nullptr, nullptr, -1},
    {3000, "港股通账户管理", nullptr, -1}, {3002, nullptr, nullptr, -1}, {30000, nullptr, nullptr, -1},
    {30001, nullptr, nullptr, -1},
};

// share transfer
const CNavDiff kNeeq[] = {
    {1000, nullptr, nullptr, -1}, {1037, nullptr, nullptr, -1}, {1038, nullptr, nullptr, -1},
    {1039, nullptr, nullptr, -1}, {1040, nullptr, nullptr, -1}, {1041, nullptr, nullptr, -1},
    {1042, nullptr, nullptr, -1}, {1043, nullptr, nullptr, -1}, {1044, nullptr, nullptr, -1},
    {1074, nullptr, nullptr, -1}, {1107, nullptr, nullptr, -1}, {1059, nullptr, nullptr, -1},
    {1060, nullptr, nullptr, -1}, {1062, nullptr, nullptr, -1}, {4000, nullptr, nullptr, -1},
    {4001, nullptr, nullptr, -1}, {5000, nullptr, nullptr, -1}, {5001, nullptr, nullptr, -1},
    {6000, nullptr, nullptr, -1}, {6001, nullptr, nullptr, -1}, {2000, nullptr, nullptr, -1},
    {2001, nullptr, nullptr, -1}, {2019, nullptr, nullptr, -1}, {2002, nullptr, nullptr, -1},
    {2004, nullptr, nullptr, -1}, {2003, nullptr, nullptr, -1}, {2020, nullptr, nullptr, -1},
    {2022, nullptr, nullptr, -1}, {2035, nullptr, nullptr, -1}, {3000, "股转账户管理", nullptr, -1},
    {3002, nullptr, nullptr, -1},
};

// OTC
const CNavDiff kOtc[] = {
    {1000, nullptr, nullptr, 8},  {1076, nullptr, nullptr, -1}, {1077, nullptr, nullptr, -1},
    {1078, nullptr, nullptr, -1}, {1079, nullptr, nullptr, -1}, {1062, nullptr, nullptr, 21},
    {2000, nullptr, nullptr, 7},  {2001, nullptr, nullptr, 7},  {2004, "场外成交", PANEL_KEY_NDL, 7},
    {2023, nullptr, nullptr, -1}, {2024, nullptr, nullptr, -1}, {2025, nullptr, nullptr, -1},
    {2026, nullptr, nullptr, -1},
};

// futures options
const CNavDiff kFutureOption[] = {
    {1000, nullptr, nullptr, 23},    {1046, nullptr, nullptr, -1}, {1097, nullptr, nullptr, -1},
    {1096, nullptr, nullptr, -1},    {1074, nullptr, nullptr, -1}, {1107, nullptr, nullptr, -1},
    {1059, nullptr, nullptr, 11},    {1060, nullptr, nullptr, 11}, {1062, nullptr, nullptr, 15},
    {4000, nullptr, nullptr, -1},    {4001, nullptr, nullptr, -1}, {5000, nullptr, nullptr, -1},
    {5001, nullptr, nullptr, -1},    {6000, nullptr, nullptr, -1}, {6001, nullptr, nullptr, -1},
    {2000, nullptr, nullptr, 4},     {2001, nullptr, nullptr, 4},  {2019, nullptr, nullptr, -1},
    {2002, nullptr, nullptr, 4},     {2004, nullptr, nullptr, 4},  {2003, nullptr, nullptr, 4},
    {2020, "合约列表", nullptr, -1}, {2022, nullptr, nullptr, -1}, {3000, "期货期权账户管理", nullptr, 22},
    {3001, nullptr, nullptr, -1},    {3002, nullptr, nullptr, 22},
};

// overseas electronic trading
const CNavDiff kElectronic[] = {
    {1000, nullptr, nullptr, -1},    {1104, nullptr, nullptr, -1},  {1061, nullptr, nullptr, -1},
    {1062, nullptr, nullptr, -1},    {2000, nullptr, nullptr, -1},  {2001, nullptr, nullptr, -1},
    {2002, nullptr, nullptr, -1},    {2004, nullptr, nullptr, -1},  {2003, nullptr, nullptr, -1},
    {2020, "合约列表", nullptr, -1}, {20000, nullptr, nullptr, -1}, {20001, nullptr, nullptr, -1},
    {20002, nullptr, nullptr, -1},   {20003, nullptr, nullptr, -1},
};

// ETF creation and redemption
const CNavDiff kEtf[] = {
    {1000, nullptr, nullptr, 6},         {1053, nullptr, nullptr, -1}, {1054, nullptr, nullptr, -1},
    {1055, nullptr, nullptr, -1},        {1056, nullptr, nullptr, -1}, {1057, nullptr, nullptr, -1},
    {1058, nullptr, nullptr, -1},        {1064, nullptr, nullptr, -1}, {1065, nullptr, nullptr, -1},
    {1059, nullptr, PANEL_KEY_NBKT, 11}, {1060, nullptr, nullptr, 11}, {1062, nullptr, nullptr, 15},
    {4000, nullptr, nullptr, -1},        {4001, nullptr, nullptr, -1}, {5000, nullptr, nullptr, -1},
    {5001, nullptr, nullptr, -1},        {6000, nullptr, nullptr, -1}, {6001, nullptr, nullptr, -1},
    {2000, nullptr, nullptr, 4},         {2001, nullptr, nullptr, 4},  {2019, nullptr, nullptr, -1},
    {2002, nullptr, nullptr, 4},         {2004, nullptr, nullptr, 4},  {2003, nullptr, nullptr, 4},
    {2020, "代码列表", nullptr, -1},     {2021, nullptr, nullptr, -1}, {2022, nullptr, nullptr, -1},
    {2035, "自选代码", nullptr, -1},     {3000, nullptr, nullptr, 22}, {3001, nullptr, nullptr, -1},
    {3002, nullptr, nullptr, 22},
};

// full-business query
const CNavDiff kPbFull[] = {
    {2000, nullptr, nullptr, 4},     {2001, nullptr, nullptr, 4}, {2019, nullptr, nullptr, -1},
    {2002, nullptr, nullptr, 4},     {2004, nullptr, nullptr, 4}, {2003, nullptr, nullptr, 4},
    {2035, "自选代码", nullptr, -1},
};

// Shenzhen-Hong Kong connect
const CNavDiff kSgt[] = {
    {1000, nullptr, nullptr, -1},          {1030, nullptr, nullptr, -1}, {1074, nullptr, nullptr, -1},
    {1107, nullptr, nullptr, -1},          {1059, nullptr, nullptr, 11}, {1060, nullptr, nullptr, 11},
    {1062, nullptr, nullptr, 15},          {4000, nullptr, nullptr, -1}, {4001, nullptr, nullptr, -1},
    {5000, nullptr, nullptr, -1},          {5001, nullptr, nullptr, -1}, {6000, nullptr, nullptr, -1},
    {6001, nullptr, nullptr, -1},          {2000, nullptr, nullptr, 4},  {2001, nullptr, nullptr, 4},
    {2019, nullptr, nullptr, -1},          {2002, nullptr, nullptr, 4},  {2004, nullptr, nullptr, 4},
    {2003, nullptr, nullptr, 4},           {2020, nullptr, nullptr, -1}, {2022, nullptr, nullptr, -1},
    {3000, "深港通账户管理", nullptr, -1}, {3002, nullptr, nullptr, -1},
};

// interbank
const CNavDiff kInterbank[] = {
    {1000, nullptr, nullptr, 8},
    {1047, nullptr, nullptr, -1},
    {1048, nullptr, nullptr, -1},
    {1049, nullptr, nullptr, -1},
    {1050, nullptr, nullptr, -1},
    {1051, nullptr, nullptr, -1},
    {1052, nullptr, nullptr, -1},
    {1062, nullptr, nullptr, 21},
    {2000, nullptr, nullptr, 18},
    {2001, nullptr, nullptr, 18},
    {2002, "债券委托", PANEL_KEY_IBODR, 7},
    {2004, "债券成交", PANEL_KEY_BDL, 18},
    {2003, "债券持仓", PANEL_KEY_BPN, 18},
    {2015, nullptr, nullptr, -1},
    {2016, nullptr, nullptr, -1},
};

// portfolio revolving
const CNavDiff kPortfolioRevolving[] = {
    {1000, nullptr, nullptr, -1}, {1063, nullptr, nullptr, -1}, {1059, nullptr, nullptr, -1},
    {1060, nullptr, nullptr, -1}, {1062, nullptr, nullptr, -1}, {2000, nullptr, nullptr, -1},
    {2002, nullptr, nullptr, -1}, {2004, nullptr, nullptr, -1}, {2014, nullptr, nullptr, -1},
    {2017, nullptr, nullptr, -1},
};

// fixed income
const CNavDiff kFicc[] = {
    {1000, nullptr, nullptr, -1},    {1086, nullptr, nullptr, -1},    {1087, nullptr, nullptr, -1},
    {1088, nullptr, nullptr, -1},    {1089, nullptr, nullptr, -1},    {1090, nullptr, nullptr, -1},
    {1117, nullptr, nullptr, -1},    {1113, nullptr, nullptr, -1},    {1114, nullptr, nullptr, -1},
    {1105, nullptr, nullptr, -1},    {1106, nullptr, nullptr, -1},    {1116, nullptr, nullptr, -1},
    {1091, nullptr, nullptr, -1},    {2000, nullptr, nullptr, 4},     {2001, nullptr, nullptr, 4},
    {2002, nullptr, nullptr, 4},     {2004, nullptr, nullptr, 4},     {2003, nullptr, nullptr, 4},
    {2020, "债券列表", nullptr, -1}, {2035, "自选代码", nullptr, -1}, {2039, nullptr, nullptr, -1},
};

// broker wealth products
const CNavDiff kBrokerFinancing[] = {
    {1000, nullptr, nullptr, -1}, {1069, nullptr, nullptr, -1}, {2000, nullptr, nullptr, 4},
    {2001, nullptr, nullptr, 4},  {2002, nullptr, nullptr, 4},  {2004, nullptr, nullptr, 4},
};

// refinancing lending
const CNavDiff kLmt[] = {
    {1000, nullptr, nullptr, -1}, {1072, nullptr, nullptr, -1}, {2000, nullptr, nullptr, -1},
    {2001, nullptr, nullptr, -1}, {2002, nullptr, nullptr, -1}, {2004, nullptr, nullptr, -1},
    {2003, nullptr, nullptr, -1}, {2035, nullptr, nullptr, -1},
};

// income swap
const CNavDiff kIncomeSwap[] = {
    {1000, nullptr, nullptr, -1}, {1073, nullptr, nullptr, -1},
    {1059, nullptr, nullptr, 11}, {1060, nullptr, nullptr, 11},
    {1062, nullptr, nullptr, 15}, {4000, nullptr, nullptr, -1},
    {4001, nullptr, nullptr, -1}, {5000, nullptr, nullptr, -1},
    {5001, nullptr, nullptr, -1}, {6000, nullptr, nullptr, -1},
    {6001, nullptr, nullptr, -1}, {2000, nullptr, nullptr, 4},
    {2001, nullptr, nullptr, 4},  {2019, nullptr, nullptr, -1},
    {2002, nullptr, nullptr, 4},  {2004, nullptr, nullptr, 4},
    {2003, nullptr, nullptr, 4},  {2035, "自选代码", nullptr, -1},
    {2020, nullptr, nullptr, -1}, {3000, "收益互换账户管理", nullptr, -1},
    {3002, nullptr, nullptr, -1},
};

// fast trade
const CNavDiff kFastTrade[] = {
    {1000, nullptr, nullptr, -1},    {1074, "快捷交易", PANEL_KEY_OPT, -1}, {1107, nullptr, nullptr, -1},
    {1001, "股票下单", nullptr, 1},  {1026, "股票期权下单", nullptr, -1},   {1015, "期货下单", nullptr, -1},
    {1023, "信用下单", nullptr, -1}, {1030, "港股通下单", nullptr, -1},     {1094, nullptr, nullptr, -1},
    {1075, nullptr, nullptr, -1},    {1059, nullptr, nullptr, 1},           {1060, nullptr, nullptr, 1},
    {1062, nullptr, nullptr, 14},    {1070, nullptr, nullptr, -1},          {1071, nullptr, nullptr, -1},
    {1092, nullptr, nullptr, -1},    {1093, nullptr, nullptr, -1},          {1103, nullptr, nullptr, -1},
    {1100, nullptr, nullptr, -1},    {1108, nullptr, nullptr, -1},          {1109, nullptr, nullptr, -1},
    {1101, nullptr, nullptr, -1},    {1102, nullptr, nullptr, -1},          {1111, nullptr, nullptr, -1},
    {2000, nullptr, nullptr, 14},    {2001, nullptr, nullptr, 14},          {2019, nullptr, nullptr, 14},
    {2002, nullptr, nullptr, 14},    {2004, nullptr, nullptr, 14},          {2003, nullptr, nullptr, 14},
    {2033, nullptr, nullptr, -1},    {2032, nullptr, nullptr, -1},          {2013, nullptr, nullptr, -1},
    {2035, "自选代码", nullptr, -1}, {2034, nullptr, nullptr, -1},          {30000, nullptr, nullptr, -1},
    {30001, nullptr, nullptr, -1},
};

// transfer of custody
const CNavDiff kToc[] = {
    {1000, nullptr, nullptr, 8},
    {1080, nullptr, nullptr, -1},
    {1081, nullptr, nullptr, -1},
    {1062, nullptr, nullptr, 21},
    {2000, nullptr, nullptr, 7},
    {2001, nullptr, nullptr, 7},
    {2004, "转托管成交", PANEL_KEY_TDAL, 7},
    {2003, "债券持仓", PANEL_KEY_TPST, 7},
    {2024, nullptr, nullptr, -1},
};

// interest rate swap
const CNavDiff kIrs[] = {
    {1000, nullptr, nullptr, 8},
    {1082, nullptr, nullptr, -1},
    {1062, nullptr, nullptr, 21},
    {2000, nullptr, nullptr, 7},
    {2001, nullptr, nullptr, 7},
    {2002, "利率互换委托", PANEL_KEY_RTO, 7},
    {2004, "利率互换成交", PANEL_KEY_RTD, 7},
    {2003, "利率互换持仓", PANEL_KEY_RTP, 7},
};

// bond tender
const CNavDiff kBtd[] = {
    {1000, nullptr, nullptr, 20}, {1083, nullptr, nullptr, -1}, {2000, nullptr, nullptr, 7},
    {2001, nullptr, nullptr, 7},  {9000, nullptr, nullptr, -1}, {9001, nullptr, nullptr, -1},
    {9005, nullptr, nullptr, -1},
};

// offline IPO
const CNavDiff kOffIpo[] = {
    {1000, nullptr, nullptr, 20}, {1084, nullptr, nullptr, -1}, {1085, nullptr, nullptr, -1},
    {2000, nullptr, nullptr, 7},  {2001, nullptr, nullptr, 7},  {2028, nullptr, nullptr, -1},
    {2029, nullptr, nullptr, -1}, {2030, nullptr, nullptr, -1}, {2031, nullptr, nullptr, -1},
};

// transfer input
const CNavDiff kTransferInput[] = {
    {1000, nullptr, nullptr, 8},
    {1099, nullptr, nullptr, -1},
    {2034, nullptr, nullptr, -1},
};

// integrated view
const CNavDiff kIntegrated[] = {
    {1000, nullptr, nullptr, -1},    {1001, "股票买入", nullptr, -1},     {1002, "股票卖出", nullptr, -1},
    {1015, "期货交易", nullptr, -1}, {1011, nullptr, nullptr, -1},        {1012, nullptr, nullptr, -1},
    {1053, nullptr, nullptr, -1},    {1054, nullptr, nullptr, -1},        {1055, nullptr, nullptr, -1},
    {1056, nullptr, nullptr, -1},    {1057, nullptr, nullptr, -1},        {1058, nullptr, nullptr, -1},
    {1064, nullptr, nullptr, -1},    {1013, nullptr, nullptr, -1},        {1014, nullptr, nullptr, -1},
    {1023, nullptr, nullptr, -1},    {1026, "股票期权", nullptr, -1},     {1036, nullptr, nullptr, -1},
    {1030, "港股通", nullptr, -1},   {1031, nullptr, nullptr, -1},        {1025, nullptr, nullptr, -1},
    {1046, nullptr, nullptr, -1},    {1059, nullptr, PANEL_KEY_NBKT, -1}, {1060, nullptr, nullptr, -1},
    {1062, nullptr, nullptr, -1},    {4000, nullptr, nullptr, -1},        {4001, nullptr, nullptr, -1},
    {5000, nullptr, nullptr, -1},    {5001, nullptr, nullptr, -1},        {6000, nullptr, nullptr, -1},
    {6001, nullptr, nullptr, -1},    {2000, nullptr, nullptr, -1},        {2001, nullptr, nullptr, -1},
    {2019, nullptr, nullptr, -1},    {2002, nullptr, nullptr, -1},        {2004, nullptr, nullptr, -1},
    {2003, nullptr, nullptr, -1},    {2013, nullptr, nullptr, -1},        {3000, nullptr, nullptr, -1},
    {3002, nullptr, nullptr, -1},
};

// securities lending
const CNavDiff kSecLending[] = {
    {1000, nullptr, nullptr, -1}, {2001, nullptr, nullptr, -1}, {2002, nullptr, nullptr, -1},
    {2004, nullptr, nullptr, -1}, {2003, nullptr, nullptr, -1}, {2035, nullptr, nullptr, -1},
};

// This list decides which trade types have a navigation at all: an array of rows that is not
// entered here is not expanded, and navigationTable() answers null for its type. The order of the
// entries is what navigationTableTypes() returns. std::size takes each length from the array
// itself, so adding or removing rows needs no change here, but a new entry must name the same
// array twice.
const CNavTableDef kTables[] = {
    {ttservice::TRADER_TYPE_STOCK, kStock, int(std::size(kStock))},
    {ttservice::TRADER_TYPE_FUTURE, kFuture, int(std::size(kFuture))},
    {ttservice::TRADER_TYPE_COMPOSE, kCompose, int(std::size(kCompose))},
    {ttservice::TRADER_TYPE_CREDIT, kCredit, int(std::size(kCredit))},
    {ttservice::TRADER_TYPE_GOLD, kGold, int(std::size(kGold))},
    {ttservice::TRADER_TYPE_STOCK_OPTION, kStockOption, int(std::size(kStockOption))},
    {ttservice::TRADER_TYPE_OUTER, kOuter, int(std::size(kOuter))},
    {ttservice::TRADER_TYPE_HGT, kHgt, int(std::size(kHgt))},
    {ttservice::TRADER_TYPE_NEEQ, kNeeq, int(std::size(kNeeq))},
    {ttservice::TRADER_TYPE_OTC, kOtc, int(std::size(kOtc))},
    {ttservice::TRADER_TYPE_FUTURE_OPTION, kFutureOption, int(std::size(kFutureOption))},
    {ttservice::TRADER_TYPE_ELECTRONIC, kElectronic, int(std::size(kElectronic))},
    {ttservice::TRADER_TYPE_ETF, kEtf, int(std::size(kEtf))},
    {ttservice::TRADER_TYPE_PB_FULL, kPbFull, int(std::size(kPbFull))},
    {ttservice::TRADER_TYPE_SGT, kSgt, int(std::size(kSgt))},
    {ttservice::TRADER_TYPE_INTERBANK, kInterbank, int(std::size(kInterbank))},
    {ttservice::TRADER_TYPE_PORTFOLIO_REVOLVING, kPortfolioRevolving, int(std::size(kPortfolioRevolving))},
    {ttservice::TRADER_TYPE_FICC, kFicc, int(std::size(kFicc))},
    {ttservice::TRADER_TYPE_BROKER_FINANCING, kBrokerFinancing, int(std::size(kBrokerFinancing))},
    {ttservice::TRADER_TYPE_LMT, kLmt, int(std::size(kLmt))},
    {ttservice::TRADER_TYPE_INCOME_SWAP, kIncomeSwap, int(std::size(kIncomeSwap))},
    {ttservice::TRADER_TYPE_FAST_TRADE, kFastTrade, int(std::size(kFastTrade))},
    {ttservice::TRADER_TYPE_TOC, kToc, int(std::size(kToc))},
    {ttservice::TRADER_TYPE_IRS, kIrs, int(std::size(kIrs))},
    {ttservice::TRADER_TYPE_BTD, kBtd, int(std::size(kBtd))},
    {ttservice::TRADER_TYPE_OFF_IPO, kOffIpo, int(std::size(kOffIpo))},
    {ttservice::TRADER_TYPE_TRANSFER_INPUT, kTransferInput, int(std::size(kTransferInput))},
    {ttservice::TRADER_TYPE_INTEGRATED, kIntegrated, int(std::size(kIntegrated))},
    {ttservice::TRADER_TYPE_SEC_LENDING, kSecLending, int(std::size(kSecLending))},
};

// Turns a set number into the list of user types it stands for. Both expanded() and
// navigationUserTypeSet() go through here, so a number means the same list in the tables and to
// outside callers.
QVector<int> userTypeSet(int number)
{
    // Valid numbers run from 1 to the count of lists, which is 28, and number 28 reads index 27.
    // Anything outside gives an empty list, and that is how set 0 comes to mean nobody: node 3001
    // has set 0 and ends up with no user types. The cast keeps the comparison between signed
    // values, so a negative number is caught by the first test and not converted to a large
    // unsigned one.
    if (number < 1 || number > int(std::size(kUserTypeSets)))
        return {};
    // Built as the stored lists are: a leading value that is ignored, a closing 0.
    return makeIntList(0, kUserTypeSets[number - 1]);
}

// Holds the result of the one expansion. The three members are filled in the same pass and are
// read-only afterwards, since expanded() hands the object out as const.
struct CExpanded
{
    // Holds the finished rows by trade type. navigationTable() returns pointers to the vectors
    // stored in this map, so they must stay where they are, and nothing may be added or erased
    // once the build is done.
    std::map<int, QVector<CNavRow>> tables;
    // Kept beside the map because std::map iterates by ascending trade type number, which would
    // lose the order in which kTables lists the types.
    QVector<int> order;
    // Filled from the catalogue and not from the tables, so an id is included whether or not some
    // table lists it.
    QVector<int> ids;
};

// Builds the tables at the first call and returns the same object at each later one. Its callers
// are navigationTable(), navigationTableTypes() and navigationNodeIds(), and whichever runs first
// pays for the whole build, for all trade types and not just the one asked for.
const CExpanded& expanded()
{
    // The lambda runs once, as the initialiser of a local static. Since C++11 the language makes
    // other threads wait until that initialisation is finished, so no lock is needed here. The
    // lambda must not call expanded() again, directly or through a function such as
    // navigationTable(), because re-entering the initialisation of the same static is undefined
    // behaviour.
    static const CExpanded all = [] {
        CExpanded result;
        // An index that exists only during the build, so that each table row finds its defaults by
        // id without scanning the catalogue. It stores pointers to the rows, which is valid
        // because kCatalogue is static and does not move.
        QHash<int, const CNavCatalogueRow*> catalogue;
        // This loop has to finish before the tables are expanded, because a table may refer to a
        // node anywhere in the catalogue. Iterating by reference matters too: with a copy, the
        // address taken below would be that of a loop variable that is gone after the step.
        for (const CNavCatalogueRow& row : kCatalogue) {
            catalogue.insert(row.id, &row);
            result.ids << row.id;
        }
        // Each entry is expanded on its own. Two tables that list the same node get separate
        // CNavRow objects, so an override in one does not show in the other.
        for (const CNavTableDef& table : kTables) {
            // operator[] creates an empty vector for a type seen for the first time and returns
            // the existing one otherwise. With a trade type entered twice in kTables, the second
            // array would be appended to the first and the type would appear twice in the order
            // list. The reference stays valid while later types are added, because std::map does
            // not move its elements.
            QVector<CNavRow>& rows = result.tables[table.tradeType];
            result.order << table.tradeType;
            // Rows are taken from first to last, and this is where the display order is carried
            // over. In kCredit, node 1005 stands between 2037 and 2022, and it keeps that place
            // although its number is lower than theirs.
            for (int i = 0; i < table.count; ++i) {
                const CNavDiff& diff = table.rows[i];
                // value() gives a null pointer for an id that is not in the index, and unlike
                // operator[] it does not insert an entry for it.
                const CNavCatalogueRow* base = catalogue.value(diff.id);
                // States the rule that each id in a table must have a catalogue row. The lines
                // below read the defaults through this pointer. Q_ASSERT is normally compiled out
                // of release builds, so a newly added id should be exercised once in a debug
                // build. One call to navigationTable() is enough, as it expands all the tables.
                Q_ASSERT(base);
                CNavRow row;
                row.id = diff.id;
                // The test is on the pointer, so any string that is not null replaces the default,
                // whatever it contains. The literals have to be compiled as UTF-8, since fromUtf8
                // would turn bytes of another encoding into wrong characters.
                row.title = QString::fromUtf8(diff.title ? diff.title : base->title);
                // Title and key are overridden independently. In kFastTrade, node 1074 replaces
                // both, taking PANEL_KEY_OPT in place of PANEL_KEY_FOPT, while node 1001 replaces
                // the title and leaves its key null, so it keeps the catalogue's PANEL_KEY_OPT.
                row.key = QString::fromUtf8(diff.key ? diff.key : base->key);
                // The comparison is >= 0 and not > 0 so that a table can set a node to nobody with
                // 0. An override replaces the whole list and is not combined with the default. In
                // kGold, node 1059 has set 11, which gives 90, 91, 200, 301, 400; the catalogue's
                // set 10 has the same types plus 80, so type 80 loses the node in that table only.
                // In kCredit, node 8000 goes the other way: set 12 in place of 16 adds 301.
                row.userTypes = userTypeSet(diff.set >= 0 ? diff.set : base->set);
                rows << row;
            }
        }
        return result;
    }();
    // A reference to the static object, so no call copies the tables, and what is reached through
    // it stays valid until the static is destroyed at program exit.
    return all;
}

} // namespace

// Makes a list from values that end at the first 0. The first argument is unnamed and has no
// effect on the result. For example, makeIntList(5, {80, 90, 0, 91}) gives 80 and 90: the 5 is
// dropped, and the 91 is not reached.
QVector<int> makeIntList(int, std::initializer_list<int> values)
{
    QVector<int> list;
    for (int value : values) {
        // The 0 is an end mark and is not stored, so a list made here cannot contain it. Values
        // without a 0 are taken to the end, as happens with the user-type sets, none of which
        // contains one. Adding 0 to a set would cut off the values after it.
        if (value == 0)
            break;
        list << value;
    }
    // An empty list is a normal result. It comes out when there are no values or when the first
    // one is 0.
    return list;
}

// Finds the finished rows of a trade type, with titles, keys and user types already merged. The
// result is null for a type that has no entry in kTables, so callers have to test it before use.
// The pointer refers to shared data that lasts until program exit: callers may keep it but must
// not delete it. Rows are not filtered by user here; each one only carries its list of user types.
const QVector<CNavRow>* navigationTable(int tradeType)
{
    // Bound by reference on purpose. With a copy of the map, the pointer returned below would
    // refer to a local object and dangle as soon as the function returned.
    const auto& tables = expanded().tables;
    // find() leaves the map unchanged when the type is unknown. operator[] is not available on a
    // const map, and on a mutable one it would add an empty table for each unknown type asked
    // about.
    auto it = tables.find(tradeType);
    return it == tables.end() ? nullptr : &it->second;
}

// Gives the trade types that have a table, in the order of kTables and not by number. For each
// type returned, navigationTable() gives a pointer that is not null.
QVector<int> navigationTableTypes()
{
    // Returned by value, so a caller can change its list without affecting the stored one. QVector
    // shares its data until one side is written to, which keeps the copy cheap.
    return expanded().order;
}

// Gives the ids of the whole catalogue in ascending order, independent of trade type and user. An
// id in this list may therefore be absent from the table of a particular trade type.
QVector<int> navigationNodeIds()
{
    // Sorting needs a copy of its own, because the stored list is const and shared by all callers.
    // The non-const begin() below makes the QVector detach, so the sort works on separate data.
    QVector<int> ids = expanded().ids;
    // Sorting here means the result does not depend on where a new row is placed in the catalogue.
    // The display order is not affected by it, since that comes from the tables' own rows.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Makes the set lookup available outside this file, because userTypeSet() sits in the unnamed
// namespace and cannot be linked from elsewhere. The same numbering applies: 27 gives the single
// type 200, while 0, 29 or a negative number gives an empty list. It reads the sets directly and
// does not trigger the build of the tables.
QVector<int> navigationUserTypeSet(int number)
{
    return userTypeSet(number);
}

} // namespace TC
