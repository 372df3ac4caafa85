#pragma once
// Which rows of a navigation table become nodes for the logged-in user, and
// what a click on a node does. Both are decisions without a widget: the
// navigation widget asks them and carries out the answer.

#include "platform/data/TradeOperations.h"
#include "platform/dialogs/CommonDialogs.h"
#include "windows/NavigationNodes.h"
#include "windows/NavigationTables.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <set>

namespace TC {

struct CNavNode
{
    int id = 0;
    QString title;
};

// One build of the tree of a trade type.
struct CNavBuild
{
    QVector<CNavNode> groups;    // shown group nodes, in table order
    QVector<CNavNode> functions; // shown function nodes, in table order
    std::set<QString> offeredKeys;
    // Keys hidden by the always-shown map: their panels are taken out of the group's windows.
    QStringList closedKeys;
};

// Whether a panel key is shown in the navigation of a trade type (a key not stored counts as shown).
using AlwaysShownFunc = std::function<bool(const QString& key)>;

CNavBuild buildNavigation(int tradeType, const AlwaysShownFunc& alwaysShown);

// The trade operation of a node's order-entry function; `fallback` for any other node.
ETradeOperationType translateTradeOpType(int node, ETradeOperationType fallback);
bool navHasAuthFastTrade(int node);
bool navHasAuthIntegrated(int node);
// The group nodes whose click raises no trade-type switch.
bool isNavRootNode(int node);

// One step of a click, in the order they run.
struct CNavStep
{
    enum EKind
    {
        SWITCH_TRADE_TYPE,  // raise the node-clicked event with the tree's trade type
        ORDER_SERVICE,      // value: the order-service kind
        DATA_QUERY,         // return to the tree's trade type from the data-query view
        INTERACTIVE,        // text to the quote subscription client
        ACCOUNT_GROUP_PAGE, // value: the market's account-group page
        FUNDS_TRANSFER,     // value: the direction
        ELECTRONIC_TRANSFER,
        POSITION_TRANSFER,
        SHOW,           // key
        OPERATION,      // key, value: the trade operation
        VIEW_MODE,      // key, value: the view mode, on a panel already present
        RUNNING_STATUS, // key, value: the tree's trade type, or the node (8002)
    };
    EKind kind;
    QString key;
    int value = 0;
    bool operator==(const CNavStep& o) const { return kind == o.kind && key == o.key && value == o.value; }
};

// What a click on `node` in the tree of `treeType` does, asked anew at every click.
QVector<CNavStep> navClickSteps(int treeType, int node);

} // namespace TC
