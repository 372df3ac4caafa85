#pragma once
// Records that panels hand to their group through the linkage signals, and
// the group on to the order entries. The signal signatures are a contract
// spelled exactly (string connections match by spelling), which is why the
// short forms `list`, `set` and `string` are brought into TC below.

#include "platform/data/Records.h"
#include "platform/services/AssistCenter.h"

#include <QFlags>
#include <QMetaType>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <boost/shared_ptr.hpp>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ttservice {

using IDataPtr = boost::shared_ptr<IData>;

// Kinds of credit contract.
enum EVROCompactType : int
{
    VRO_COMPACT_TYPE_FINANCE = 0,
    VRO_COMPACT_TYPE_SECURITY = 1,
};

// A stock-option combination position.
class CStkOptCombPositionDetail : public IData
{
public:
    CStkOptCombPositionDetail() : IData("CStkOptCombPositionDetail") {}
    std::string accountKey;
    QString strategy;
    double volume = 0;
};
using CStkOptCombPositionDetailPtr = boost::shared_ptr<CStkOptCombPositionDetail>;

// A covered position moved out of the covered lock.
class SmtTransferPosition : public IData
{
public:
    SmtTransferPosition() : IData("SmtTransferPosition") {}
    std::string accountKey;
    QString code;
    double volume = 0;
};
using SmtTransferPositionPtr = boost::shared_ptr<SmtTransferPosition>;

// One over-the-counter position.
class COTCPositionDetail : public IData
{
public:
    COTCPositionDetail() : IData("COTCPositionDetail") {}
    std::string accountKey;
    QString code;
    double volume = 0;
};
using COTCPositionDetailPtr = boost::shared_ptr<COTCPositionDetail>;

} // namespace ttservice

namespace TC {

// The linkage signatures are spelled with these short forms.
using std::list;
using std::set;
using std::string;

// A position that a panel asks to close or trade.
struct CPositionParam
{
    ttservice::CAccountInfoPtr account;
    QString code;
    QString name;
    double volume = 0;
    QVariantMap fields; // the position's display fields
};

// How a batch of positions becomes a basket order.
enum ETempBatchOrderFlag
{
    TEMP_BATCH_ORDER_NONE = 0,
    TEMP_BATCH_ORDER_CLOSE = 1,
    TEMP_BATCH_ORDER_ALL_VOLUME = 2,
};
Q_DECLARE_FLAGS(FTempBatchOrderFlag, ETempBatchOrderFlag)

// A command group (or single command) to fill into an order entry.
struct CFillCommandGroupParam
{
    int source = 0;
    // 2: fill in without bringing the order entry forward.
    int activation = 0;
    std::set<int> groupIds;
    std::map<int, ttservice::COrderCommandPtr> commands;
};
using CFillCommandGroupParamPtr = boost::shared_ptr<CFillCommandGroupParam>;
// Activation value that leaves the order entry where it is.
inline constexpr int FILL_COMMAND_NO_ACTIVATE = 2;

// A portfolio-revolving position: code and market suffix, joined they name the instrument.
struct CPortfolioRevolvingParam
{
    std::string code;
    std::string market;
    QString instrument() const { return QString::fromStdString(code + market); }
};

// What a change to a set of chosen codes (or of hedge expressions) does. The linkage signals
// and the panels' update calls carry it as a plain int, which is their contract.
enum ECodeSetOp : int
{
    CODE_SET_ADD = 0,
    CODE_SET_REMOVE = 1,
    CODE_SET_CLEAR = 2,
};

// Which futures records the orders, deals and positions panels show, by hedge flag.
enum EFutureFilter : int
{
    FUTURE_FILTER_ALL = 0,
    FUTURE_FILTER_SPECULATION = 1,
    FUTURE_FILTER_HEDGE = 2,
    FUTURE_FILTER_ARBITRAGE = 3,
};
// The hedge flag text of a filter ("投机", "套保", "套利"); empty for all.
QString futureFilterText(EFutureFilter filter);

// The form numbers of the fixed-income order entry.
enum FICC_WIDGET_TYPE : int
{
    FICC_WIDGET_QUOTATION_REPURCHASE = 1,
    FICC_WIDGET_PLEDGE_AGREE = 2,
    FICC_WIDGET_SPOT = 3,
    FICC_WIDGET_PLEDGE_REPO = 4,
    FICC_WIDGET_PLEDGE = 5,
    FICC_WIDGET_SH_CONFIRM = 6,
    FICC_WIDGET_SZ_CONFIRM = 7,
    FICC_WIDGET_CONVERT_RESALE = 8,
};

// Kinds of operation the fixed-income order entries are chosen by.
inline bool isFiccBondTrade(ttservice::EOperationType op)
{
    return op == ttservice::OPERATION_TYPE_FICC_BOND_BUY || op == ttservice::OPERATION_TYPE_FICC_BOND_SELL;
}
inline bool isAgreementRepurchase(ttservice::EOperationType op)
{
    return op == ttservice::OPERATION_TYPE_AGREE_REPO_FINANCE ||
           op == ttservice::OPERATION_TYPE_AGREE_REPO_LEND;
}
inline bool isQuotationRepurchase(ttservice::EOperationType op)
{
    return op == ttservice::OPERATION_TYPE_QUOTE_REPO_FINANCE ||
           op == ttservice::OPERATION_TYPE_QUOTE_REPO_LEND;
}

// Registers the linkage types for queued connections; safe to call often.
void registerPanelMetaTypes();

} // namespace TC

Q_DECLARE_OPERATORS_FOR_FLAGS(TC::FTempBatchOrderFlag)
Q_DECLARE_METATYPE(TC::CPositionParam)
Q_DECLARE_METATYPE(QVector<TC::CPositionParam>)
Q_DECLARE_METATYPE(TC::FTempBatchOrderFlag)
Q_DECLARE_METATYPE(TC::CFillCommandGroupParamPtr)
Q_DECLARE_METATYPE(TC::CPortfolioRevolvingParam)
Q_DECLARE_METATYPE(TC::EFutureFilter)
Q_DECLARE_METATYPE(ttservice::SmtTransferPositionPtr)
Q_DECLARE_METATYPE(ttservice::COTCPositionDetailPtr)
Q_DECLARE_METATYPE(ttservice::CStkOptCombPositionDetailPtr)
Q_DECLARE_METATYPE(ttservice::EVROCompactType)
