// The catalogue rows of every panel key: title, the trade types where the
// panel may exist, whether it may be copied, its columns and its record set.
// They are registered once, when the library is loaded.

#include "platform/data/SharedConstants.h"
#include "platform/panels/PanelTypes.h"
#include "platform/panels/TablePanel.h"

#include <QLoggingCategory>

namespace TC {

namespace {

using namespace ttservice;

// Short names: the column lists below read as tables.
const auto T = &CColumnEntry::text;
// N and S differ in the sign: the S columns below are changes, profits and money movements, which
// can fall under zero, such as 涨跌, while prices, volumes and balances use N.
const auto N = &CColumnEntry::number;
const auto S = &CColumnEntry::signedNumber;

// Trade-type masks of the panel modules.
constexpr int kEverywhere = TRADER_TYPE_ALL;
// A mask joins trade types with a bitwise or, so one row can cover several. This one already
// contains TRADER_TYPE_CREDIT. Widening it reaches three rows: 信号组, 重点监控证券 and 对冲.
constexpr int kStockLike = TRADER_TYPE_STOCK | TRADER_TYPE_CREDIT | TRADER_TYPE_HGT | TRADER_TYPE_SGT |
                           TRADER_TYPE_NEEQ | TRADER_TYPE_FAST_TRADE;
// Future options count as futures here, so a row with kFutures, such as 平价, may exist for both.
// Stock options are not included and need kOptions as well.
constexpr int kFutures = TRADER_TYPE_FUTURE | TRADER_TYPE_FUTURE_OPTION;
constexpr int kOptions = TRADER_TYPE_STOCK_OPTION;
constexpr int kCredit = TRADER_TYPE_CREDIT;
constexpr int kBasket = TRADER_TYPE_COMPOSE | TRADER_TYPE_ETF;
// Rows with kOtc apply to both types. The 转托管 rows name TRADER_TYPE_TOC alone instead, so they
// stay out of plain over-the-counter trading.
constexpr int kOtc = TRADER_TYPE_OTC | TRADER_TYPE_TOC;
// Shares TRADER_TYPE_FICC with kFicc below but not the second type: 债券持仓 applies to interbank and
// not to fast trade, 质押券 the other way round.
constexpr int kBonds = TRADER_TYPE_INTERBANK | TRADER_TYPE_FICC;
// Securities lending gets the 网下 rows through this mask. The 转融券 rows do not use it; they join
// TRADER_TYPE_SEC_LENDING with TRADER_TYPE_LMT.
constexpr int kOffIpo = TRADER_TYPE_OFF_IPO | TRADER_TYPE_SEC_LENDING;
constexpr int kRevolving = TRADER_TYPE_PORTFOLIO_REVOLVING;
// Each row with this mask has an empty column list and an empty record set name. Fixed-income rows
// that do have columns, such as 交易商, name TRADER_TYPE_FICC alone.
constexpr int kFicc = TRADER_TYPE_FICC | TRADER_TYPE_FAST_TRADE;

// In these lists the first string names the column and the second is its heading. They are equal
// except where the name is account, time, title or content, so changing a heading does not have to
// change the name.
QVector<CColumnEntry> orderColumns()
{
    return {T("account", "账户"),      T("委托编号", "委托编号"), T("证券代码", "证券代码"),
            T("证券名称", "证券名称"), T("方向", "方向"),         N("委托价格", "委托价格"),
            N("委托数量", "委托数量"), N("成交数量", "成交数量"), T("状态", "状态"),
            T("委托时间", "委托时间")};
}

// Nine rows share this list, from 成交 and 交割单 to the bond and offline IPO deals. Some of them, such
// as 成交合同, name no record set, so a column added here also reaches panels without records.
QVector<CColumnEntry> dealColumns()
{
    return {T("account", "账户"),      T("成交编号", "成交编号"), T("证券代码", "证券代码"),
            T("证券名称", "证券名称"), T("方向", "方向"),         N("成交价格", "成交价格"),
            N("成交数量", "成交数量"), N("成交金额", "成交金额"), T("成交时间", "成交时间")};
}

// The most widely shared list: its rows take their records from positions, revolvingPositions or
// revolvingStocks, or name no set at all. A column added for one of these panels appears in the
// others too.
QVector<CColumnEntry> positionColumns()
{
    return {T("account", "账户"),  T("证券代码", "证券代码"), T("证券名称", "证券名称"),
            T("方向", "方向"),     N("持仓数量", "持仓数量"), N("可用数量", "可用数量"),
            N("成本价", "成本价"), N("最新价", "最新价"),     S("浮动盈亏", "浮动盈亏")};
}

// Used by 行情, 平价, T型报价, T型看板 and 行情图表, which all read the quotes set, so these names have to fit
// only one kind of record.
QVector<CColumnEntry> quoteColumns()
{
    return {T("证券代码", "证券代码"), T("证券名称", "证券名称"), N("最新价", "最新价"), S("涨跌", "涨跌"),
            S("涨跌幅", "涨跌幅"),     N("成交量", "成交量"),     N("昨收", "昨收"),     T("自选", "自选")};
}

// The account column is named 账户 here, while the other lists that have one name it account; the
// two names are not interchangeable. 维持担保比例 is a text column, unlike the amounts before it.
QVector<CColumnEntry> accountColumns()
{
    return {T("账户", "账户"),
            T("名称", "名称"),
            T("币种", "币种"),
            N("可用资金", "可用资金"),
            N("总资产", "总资产"),
            N("保证金", "保证金"),
            T("维持担保比例", "维持担保比例")};
}

QVector<CColumnEntry> commandColumns()
{
    return {T("指令编号", "指令编号"), T("证券代码", "证券代码"), T("证券名称", "证券名称"),
            T("方向", "方向"),         N("指令数量", "指令数量"), T("下达人", "下达人"),
            T("状态", "状态")};
}

// Serves two record sets: tasks for 算法任务 and 任务, and basketTasks for 篮子任务. Renaming a column has
// to suit both.
QVector<CColumnEntry> taskColumns()
{
    return {T("account", "账户"),      T("任务编号", "任务编号"), T("算法", "算法"),
            T("证券代码", "证券代码"), N("目标数量", "目标数量"), N("已完成", "已完成"),
            T("状态", "状态")};
}

QVector<CColumnEntry> messageColumns()
{
    return {T("time", "时间"), T("类别", "类别"), T("级别", "级别"), T("title", "标题"),
            T("content", "内容")};
}

// The two bid columns at the end, 中标金额 and 申报利率, belong to the shared list, so 证券 gets them as
// well as 债券信息.
QVector<CColumnEntry> instrumentColumns()
{
    return {T("证券代码", "证券代码"), T("证券名称", "证券名称"), T("市场", "市场"),
            T("类别", "类别"),         N("昨收", "昨收"),         T("自选", "自选"),
            N("中标金额", "中标金额"), N("申报利率", "申报利率")};
}

QVector<CColumnEntry> assetColumns()
{
    return {T("account", "账户"), N("总资产", "总资产"), N("可用资金", "可用资金"), N("持仓市值", "持仓市值"),
            S("当日盈亏", "当日盈亏")};
}

// Only the movement 发生金额 is signed; the balance 余额 is a plain number.
QVector<CColumnEntry> moneyColumns()
{
    return {T("account", "账户"),      T("日期", "日期"), T("业务", "业务"),
            S("发生金额", "发生金额"), N("余额", "余额"), T("备注", "备注")};
}

// 到期日 is text, as are the other date and time columns in these lists, such as 委托时间 and 申购日期.
QVector<CColumnEntry> compactColumns()
{
    return {T("account", "账户"),      T("合约编号", "合约编号"), T("证券代码", "证券代码"),
            T("证券名称", "证券名称"), T("合约类型", "合约类型"), N("合约数量", "合约数量"),
            N("合约金额", "合约金额"), T("到期日", "到期日")};
}

QVector<CColumnEntry> subjectColumns()
{
    return {T("证券代码", "证券代码"), T("证券名称", "证券名称"), N("融资保证金比例", "融资保证金比例"),
            N("融券保证金比例", "融券保证金比例"), N("折算率", "折算率")};
}

QVector<CColumnEntry> debtColumns()
{
    return {T("account", "账户"), T("负债类型", "负债类型"), N("负债金额", "负债金额"),
            N("已还金额", "已还金额"), N("利息", "利息")};
}

QVector<CColumnEntry> basketColumns()
{
    return {T("篮子名称", "篮子名称"), N("成份数", "成份数"), T("创建人", "创建人"),
            T("更新时间", "更新时间")};
}

QVector<CColumnEntry> hedgeColumns()
{
    return {T("主合约", "主合约"), T("对冲合约", "对冲合约"), N("对冲比例", "对冲比例")};
}

// 债券持仓 and 票据持仓 fill these columns from bondPositions, but 质押 fills them from pledges, so both
// sets have to suit the same names.
QVector<CColumnEntry> bondColumns()
{
    return {T("account", "账户"),      T("证券代码", "证券代码"), T("证券名称", "证券名称"),
            N("持仓面额", "持仓面额"), N("净价", "净价"),         N("全价", "全价"),
            S("浮动盈亏", "浮动盈亏")};
}

// 询价区间 holds a range and not a single price, which is why it is a text column.
QVector<CColumnEntry> offIpoColumns()
{
    return {T("证券代码", "证券代码"), T("证券名称", "证券名称"), T("申购日期", "申购日期"),
            T("询价区间", "询价区间"), T("状态", "状态")};
}

QVector<CColumnEntry> tenderColumns()
{
    return {T("证券代码", "证券代码"), N("金额", "金额"), T("状态", "状态")};
}

// Seven rows use this list. 黑白名单, 券池 and 重点监控证券 read the same blacklist set; the other four name
// no record set.
QVector<CColumnEntry> listColumns()
{
    return {T("证券代码", "证券代码"), T("证券名称", "证券名称"), T("原因", "原因"), T("设置人", "设置人")};
}

QVector<CColumnEntry> gridColumns()
{
    return {T("account", "账户"),      T("策略编号", "策略编号"), T("证券代码", "证券代码"),
            T("证券名称", "证券名称"), N("网格间距", "网格间距"), T("状态", "状态")};
}

QVector<CColumnEntry> feeColumns()
{
    return {T("证券类别", "证券类别"), N("佣金费率", "佣金费率"), N("印花税", "印花税"),
            N("过户费", "过户费")};
}

QVector<CColumnEntry> portfolioColumns()
{
    return {T("组合名称", "组合名称"), T("组合类型", "组合类型"), N("市值", "市值"), S("收益", "收益")};
}

QVector<CColumnEntry> signalColumns()
{
    return {T("信号组", "信号组"), T("策略", "策略"), N("成员数", "成员数"), T("状态", "状态")};
}

// Gives the 下单 row an empty list. Other rows without columns pass {} directly, with the same
// result.
QVector<CColumnEntry> orderEntryColumns()
{
    return {};
}

// Builds one entry; the arguments stand in the field order of CPanelEntry, which kUnknown below
// also follows. The title is decoded as UTF-8 whatever the locale, so this source has to stay in
// that encoding. The columns come by value and are moved on, which saves a second copy of each
// list.
CPanelEntry row(const char* key, const char* title, int types, bool copiable, QVector<CColumnEntry> columns,
                const char* records)
{
    return {key, QString::fromUtf8(title), types, copiable, std::move(columns), records};
}

// Keys tell the rows apart, not titles: 资金流水 is the title of both PANEL_KEY_FDF and PANEL_KEY_MS.
// Several rows may name the same record set, and an empty name stands for none. A new panel key
// needs a row here, or panelEntry() answers with its fallback.
QVector<CPanelEntry> catalogueRows()
{
    // Masks can be combined within a row. For 费率, TRADER_TYPE_STOCK | kFutures | kCredit |
    // kOptions comes to five types: stock, future, future option, credit and stock option.
    return {
        // Everywhere: the panels of every trade type.
        row(PANEL_KEY_ACT, "账户", kEverywhere, false, accountColumns(), ""),
        row(PANEL_KEY_DAL, "成交", kEverywhere, true, dealColumns(), "deals"),
        row(PANEL_KEY_MSG, "消息", kEverywhere, false, messageColumns(), "messages"),
        row(PANEL_KEY_ODR, "委托", kEverywhere, true, orderColumns(), "orders"),
        row(PANEL_KEY_PST, "持仓", kEverywhere, true, positionColumns(), "positions"),
        row(PANEL_KEY_QTE, "行情", kEverywhere, true, quoteColumns(), "quotes"),
        row(PANEL_KEY_ITM, "证券", kEverywhere, true, instrumentColumns(), "instruments"),
        row(PANEL_KEY_CMD, "指令", kEverywhere, false, commandColumns(), "commands"),
        row(PANEL_KEY_NTSK, "算法任务", kEverywhere, false, taskColumns(), "tasks"),
        row(PANEL_KEY_TSK, "任务", kEverywhere, false, taskColumns(), "tasks"),
        row(PANEL_KEY_AST, "资产状况", kEverywhere, false, assetColumns(), "assets"),
        row(PANEL_KEY_FDF, "资金流水", kEverywhere, false, moneyColumns(), "moneyStream"),
        row(PANEL_KEY_BLACKLIST, "黑白名单", kEverywhere, false, listColumns(), "blacklist"),
        row(PANEL_KEY_STORAGE, "券池", kEverywhere, false, listColumns(), "blacklist"),
        row(PANEL_KEY_STLM, "交割单", kEverywhere, false, dealColumns(), "deals"),
        row(PANEL_KEY_SGNGRP, "信号组", kStockLike | kFutures, false, signalColumns(), "signalGroups"),
        row(PANEL_KEY_INVEST, "投资建议", kEverywhere, false, commandColumns(), "commands"),
        row(PANEL_KEY_PRODAST, "产品资产", kEverywhere, false, assetColumns(), "assets"),
        row(PANEL_KEY_FEE, "费率", TRADER_TYPE_STOCK | kFutures | kCredit | kOptions, false, feeColumns(),
            "fees"),
        row(PANEL_KEY_POSITIONREDUCTION, "减持额度", TRADER_TYPE_STOCK | kCredit, false, positionColumns(),
            "positions"),
        row(PANEL_KEY_T0STRATEGY, "T0策略", TRADER_TYPE_STOCK | kCredit, false, gridColumns(),
            "gridStrategies"),
        // Stock and the markets like it.
        row(PANEL_KEY_STKKEYMONITOR, "重点监控证券", kStockLike, false, listColumns(), "blacklist"),
        row(PANEL_KEY_MTS, "银证转账", TRADER_TYPE_STOCK | kFutures | kCredit, false, moneyColumns(),
            "moneyStream"),
        row(PANEL_KEY_MS, "资金流水", TRADER_TYPE_STOCK | kFutures | kCredit, false, moneyColumns(),
            "moneyStream"),
        row(PANEL_KEY_ST, "股份划转", TRADER_TYPE_STOCK | kCredit, false, positionColumns(), "positions"),
        row(PANEL_KEY_NSP, "新股申购", TRADER_TYPE_STOCK | kCredit | TRADER_TYPE_NEEQ, false, offIpoColumns(),
            "newStocks"),
        row(PANEL_KEY_NTVT, "网络投票", TRADER_TYPE_STOCK | kCredit, false, offIpoColumns(), ""),
        row(PANEL_KEY_GRIDORDER, "网格交易", TRADER_TYPE_STOCK | kCredit | TRADER_TYPE_ELECTRONIC, false, {},
            ""),
        row(PANEL_KEY_GDCT, "网格中心", TRADER_TYPE_STOCK | kCredit, false, gridColumns(), "gridStrategies"),
        row(PANEL_KEY_BTR, "大宗交易", TRADER_TYPE_STOCK | kCredit, false, {}, ""),
        row(PANEL_KEY_MMHG, "手动多空对冲", TRADER_TYPE_STOCK | kFutures, false, {}, ""),
        row(PANEL_KEY_FOPT, "快速下单", kEverywhere, false, {}, ""),
        row(PANEL_KEY_DGOP, "数字货币下单", TRADER_TYPE_DIGICOIN, false, {}, ""),
        row(PANEL_KEY_OPT, "下单", kEverywhere, true, orderEntryColumns(), ""),
        // Baskets and ETF.
        row(PANEL_KEY_BSK, "篮子", kBasket, false, basketColumns(), "baskets"),
        row(PANEL_KEY_NBKT, "篮子任务", kBasket, false, taskColumns(), "basketTasks"),
        row(PANEL_KEY_BPA, "篮子持仓调整", kBasket, false, positionColumns(), "positions"),
        row(PANEL_KEY_ETFCMPSTK, "ETF成份股", kBasket, false, positionColumns(), ""),
        row(PANEL_KEY_ETFHDG, "ETF对冲", kBasket | kFutures, false, hedgeColumns(), "hedges"),
        // Futures.
        row(PANEL_KEY_HDG, "对冲", kFutures | kStockLike, false, hedgeColumns(), "hedges"),
        row(PANEL_KEY_PRT, "平价", kFutures, false, quoteColumns(), "quotes"),
        // Credit.
        row(PANEL_KEY_CPT, "合约", kCredit | TRADER_TYPE_PB_FULL, true, compactColumns(), "compacts"),
        row(PANEL_KEY_SBJ, "标的证券", kCredit, false, subjectColumns(), "creditSubjects"),
        row(PANEL_KEY_EAM, "担保品", kCredit, false, subjectColumns(), "creditSubjects"),
        row(PANEL_KEY_TRC, "担保品划转记录", kCredit, false, moneyColumns(), ""),
        row(PANEL_KEY_DBT, "负债", kCredit, false, debtColumns(), "debts"),
        row(PANEL_KEY_CAD, "信用资产明细", kCredit, false, debtColumns(), "debts"),
        row(PANEL_KEY_CHQ, "资金查询", kCredit, false, assetColumns(), "assets"),
        row(PANEL_KEY_CRDACT, "信用账户详情", kCredit, false, assetColumns(), "assets"),
        row(PANEL_KEY_CRDAM, "预约保证金", kCredit, false, compactColumns(), ""),
        row(PANEL_KEY_CRDAQ, "预约信息查询", kCredit, false, compactColumns(), "compacts"),
        row(PANEL_KEY_PLD, "质押", kCredit | kBonds, false, bondColumns(), "pledges"),
        // Stock options.
        row(PANEL_KEY_OPC, "备兑持仓", kOptions, false, positionColumns(), "positions"),
        row(PANEL_KEY_ODMC, "备兑解锁", kOptions, false, positionColumns(), "positions"),
        row(PANEL_KEY_PRICET, "T型报价", kOptions | TRADER_TYPE_FUTURE | TRADER_TYPE_FUTURE_OPTION, false,
            quoteColumns(), "quotes"),
        row(PANEL_KEY_TBM, "T型看板", kOptions | TRADER_TYPE_FUTURE_OPTION, false, quoteColumns(), "quotes"),
        row(PANEL_KEY_OPST, "期权策略交易", kOptions, false, positionColumns(), ""),
        row(PANEL_KEY_OPSP, "期权组合持仓", kOptions, false, positionColumns(), ""),
        // Over the counter and transfer of custody.
        row(PANEL_KEY_NDL, "场外成交", kOtc, true, dealColumns(), "deals"),
        row(PANEL_KEY_NPN, "场外持仓", kOtc, true, positionColumns(), "positions"),
        row(PANEL_KEY_OTCOI, "场外委托", kOtc, true, orderColumns(), "orders"),
        row(PANEL_KEY_OTCBPN, "票据持仓", kOtc, false, bondColumns(), "bondPositions"),
        row(PANEL_KEY_OTCDCT, "成交合同", kOtc, false, dealColumns(), ""),
        row(PANEL_KEY_TDAL, "转托管成交", TRADER_TYPE_TOC, false, dealColumns(), ""),
        row(PANEL_KEY_TPST, "转托管持仓", TRADER_TYPE_TOC, false, positionColumns(), ""),
        row(PANEL_KEY_RTP, "利率互换持仓", TRADER_TYPE_IRS, false, positionColumns(), ""),
        row(PANEL_KEY_RTD, "利率互换成交", TRADER_TYPE_IRS, false, dealColumns(), ""),
        // Interbank, fixed income and bonds.
        row(PANEL_KEY_BDL, "债券成交", kBonds, false, dealColumns(), "deals"),
        row(PANEL_KEY_BPN, "债券持仓", kBonds, false, bondColumns(), "bondPositions"),
        row(PANEL_KEY_IBODR, "银行间委托", TRADER_TYPE_INTERBANK, true, orderColumns(), "orders"),
        row(PANEL_KEY_IBDD, "银行间成交下行", TRADER_TYPE_INTERBANK, false, dealColumns(), "deals"),
        row(PANEL_KEY_BIF, "债券信息", kBonds, false, instrumentColumns(), "instruments"),
        row(PANEL_KEY_RNSL, "预约流水", TRADER_TYPE_FICC, false, moneyColumns(), ""),
        row(PANEL_KEY_FICCSHCASH, "上交所现券交易", kFicc, false, {}, ""),
        row(PANEL_KEY_FICCSZCASH, "深交所现券交易", kFicc, false, {}, ""),
        row(PANEL_KEY_FICCBJCASH, "北交所现券交易", kFicc, false, {}, ""),
        row(PANEL_KEY_FICCDEALER, "交易商", TRADER_TYPE_FICC, false, listColumns(), ""),
        row(PANEL_KEY_FICCRTGS, "RTGS清算信息", TRADER_TYPE_FICC, false, moneyColumns(), ""),
        row(PANEL_KEY_FICCPURCHASE, "报价回购", kFicc, false, {}, ""),
        row(PANEL_KEY_FICCINCASH, "现券交易", kFicc, false, {}, ""),
        row(PANEL_KEY_FICCSHAGREE, "上交所协议回购", kFicc, false, {}, ""),
        row(PANEL_KEY_FICCSZAGREE, "深交所协议回购", kFicc, false, {}, ""),
        row(PANEL_KEY_FICCSHCONFIRM, "上交所回购确认", kFicc, false, {}, ""),
        row(PANEL_KEY_FICCSZCONFIRM, "深交所回购确认", kFicc, false, {}, ""),
        row(PANEL_KEY_FICCPLEDGEREPO, "质押式回购", kFicc, false, {}, ""),
        row(PANEL_KEY_FICCPLEDGE, "质押券", kFicc, false, {}, ""),
        row(PANEL_KEY_FICCCONVERTRESALE, "可转债回售", kFicc, false, {}, ""),
        // Bond tender.
        row(PANEL_KEY_BTDRD, "投标记录", TRADER_TYPE_BTD, false, tenderColumns(), ""),
        row(PANEL_KEY_BTDALLO, "中标分配", TRADER_TYPE_BTD, false, tenderColumns(), ""),
        row(PANEL_KEY_BTDEXEC, "分销执行", TRADER_TYPE_BTD, false, tenderColumns(), ""),
        // Offline IPO and securities lending.
        row(PANEL_KEY_OII, "网下发行信息", kOffIpo, false, offIpoColumns(), "offIpo"),
        row(PANEL_KEY_OIPR, "网下报价记录", kOffIpo, false, offIpoColumns(), "offIpo"),
        row(PANEL_KEY_OIR, "网下发行执行", kOffIpo, false, offIpoColumns(), "offIpo"),
        row(PANEL_KEY_OIRP, "网下报价执行", kOffIpo, false, offIpoColumns(), "offIpo"),
        row(PANEL_KEY_OID, "网下成交", kOffIpo, false, dealColumns(), ""),
        row(PANEL_KEY_OIP, "网下持仓", kOffIpo, false, positionColumns(), ""),
        row(PANEL_KEY_SLS, "转融券单笔申请", TRADER_TYPE_SEC_LENDING | TRADER_TYPE_LMT, false, listColumns(),
            ""),
        row(PANEL_KEY_SLC, "转融券组合申请", TRADER_TYPE_SEC_LENDING | TRADER_TYPE_LMT, false, listColumns(),
            ""),
        row(PANEL_KEY_SLBM, "转融券篮子管理", TRADER_TYPE_SEC_LENDING | TRADER_TYPE_LMT, false,
            basketColumns(), "baskets"),
        row(PANEL_KEY_SLBT, "转融券批量申请", TRADER_TYPE_SEC_LENDING | TRADER_TYPE_LMT, false, listColumns(),
            ""),
        row(PANEL_KEY_LMTOC, "转融通合约", TRADER_TYPE_LMT, false, compactColumns(), ""),
        // Electronic trading, index and portfolio.
        row(PANEL_KEY_ELECP, "电子盘资产", TRADER_TYPE_ELECTRONIC, false, assetColumns(), "assets"),
        row(PANEL_KEY_QUOGRAPH, "行情图表", kEverywhere, true, quoteColumns(), "quotes"),
        row(PANEL_KEY_PFMG, "投组管理", TRADER_TYPE_PORTFOLIO, false, portfolioColumns(), "portfolios"),
        // Portfolio revolving.
        row(PANEL_KEY_PFPST, "日内回转持仓", kRevolving, false, positionColumns(), "revolvingPositions"),
        row(PANEL_KEY_PFCURPST, "当前回转持仓", kRevolving, false, positionColumns(), "revolvingPositions"),
        row(PANEL_KEY_PFPUBLICSTOCK, "公共券池", kRevolving, false, positionColumns(), "revolvingStocks"),
        row(PANEL_KEY_PFRESSTOCK, "资源券池", kRevolving, false, positionColumns(), "revolvingStocks"),
        row(PANEL_KEY_POMO, "持仓违规", kRevolving, false, positionColumns(), ""),
    };
}

// Registered while the library loads, before any panel is made.
[[maybe_unused]] const bool kRegistered = [] {
    // This runs during static initialisation, so the row and column builders must not depend on an
    // application object or on globals that another source file sets up at run time. The lambda
    // returns a value only because a constant needs one to be initialised.
    registerPanelEntries(catalogueRows());
    return true;
}();

} // namespace

// Looks a row up by key and always returns a usable reference, so callers need no null check. A
// caller that has to tell a missing row from a real one can test for the empty key.
const CPanelEntry& panelEntry(const char* key)
{
    // Static, because the function returns a reference to it that must outlive the call. The
    // fallback allows every trade type but has no title, columns or record set and may not be
    // copied.
    static const CPanelEntry kUnknown{"", QString(), TRADER_TYPE_ALL, false, {}, ""};
    const CPanelEntry* definition = findPanelEntry(QString::fromLatin1(key));
    if (definition)
        return *definition;
    // Reached for a misspelt key, and also for a good key asked for before the rows are
    // registered.
    qWarning("No catalogue row for the panel key %s", key);
    return kUnknown;
}

// Maps a filter to the hedge flag text; FUTURE_FILTER_HEDGE, value 2, gives 套保, for example.
QString futureFilterText(EFutureFilter filter)
{
    // There is no default label, so a compiler that checks enum switches can point out a filter
    // added later without a text.
    switch (filter) {
    case FUTURE_FILTER_SPECULATION:
        return QStringLiteral("投机");
    case FUTURE_FILTER_HEDGE:
        return QStringLiteral("套保");
    case FUTURE_FILTER_ARBITRAGE:
        return QStringLiteral("套利");
    // Leaves the switch for the empty string below, which means no restriction by hedge flag. A
    // number outside the enum, cast from an int, ends there too.
    case FUTURE_FILTER_ALL:
        break;
    }
    return QString();
}

// Unlike the catalogue rows, these types are not registered at load: this has to be called before
// a queued connection first carries one of them, because Qt must copy the arguments and finds
// their types by name.
void registerPanelMetaTypes()
{
    // The initialiser of a local static runs once, even when several threads arrive together, so
    // later calls only pass the check and register nothing again.
    static const bool registered = [] {
        // The quoted names must match the spelling in the signal signatures, namespace included,
        // or the lookup by name fails. A further linkage type needs a line here and its
        // Q_DECLARE_METATYPE in PanelTypes.h.
        qRegisterMetaType<TC::CPositionParam>("TC::CPositionParam");
        qRegisterMetaType<QVector<TC::CPositionParam>>("QVector<TC::CPositionParam>");
        // The flags type is registered, not the plain enum ETempBatchOrderFlag, so signals have to
        // carry FTempBatchOrderFlag.
        qRegisterMetaType<TC::FTempBatchOrderFlag>("TC::FTempBatchOrderFlag");
        qRegisterMetaType<TC::CFillCommandGroupParamPtr>("TC::CFillCommandGroupParamPtr");
        qRegisterMetaType<TC::CPortfolioRevolvingParam>("TC::CPortfolioRevolvingParam");
        qRegisterMetaType<TC::EFutureFilter>("TC::EFutureFilter");
        qRegisterMetaType<ttservice::SmtTransferPositionPtr>("ttservice::SmtTransferPositionPtr");
        qRegisterMetaType<ttservice::COTCPositionDetailPtr>("ttservice::COTCPositionDetailPtr");
        qRegisterMetaType<ttservice::CStkOptCombPositionDetailPtr>("ttservice::CStkOptCombPositionDetailPtr");
        qRegisterMetaType<ttservice::EVROCompactType>("ttservice::EVROCompactType");
        return true;
    }();
    // The variable exists only for its initialiser; this keeps the compiler from warning that it
    // is unused.
    Q_UNUSED(registered);
}

} // namespace TC
