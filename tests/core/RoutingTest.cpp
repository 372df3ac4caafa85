// Order-entry routes, as a table of (view, request, order entry reached), and the
// faults the routes must not have.

#include "core/CPanelGroup.h"
#include "core/CUiManager.h"
#include "core/CoreFixture.h"
#include "platform/dock/Dock.h"
#include "platform/panels/Panels.h"
#include "windows/CPanelGroupWindow.h"
#include "windows/CTradeTypeTabWidget.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <gtest/gtest.h>

using namespace TC;
using namespace ttservice;
using casement::test::CasementTest;

namespace {

CAccountInfoPtr account(const char* key, int brokerType)
{
    auto info = boost::make_shared<CAccountInfo>();
    info->key = key;
    info->brokerType = brokerType;
    return info;
}

CPositionParam position(const char* code, CAccountInfoPtr owner)
{
    CPositionParam p;
    p.account = std::move(owner);
    p.code = code;
    p.volume = 100;
    return p;
}

COrderCommandPtr command(const char* key, int type, EOperationType op = OPERATION_TYPE_BUY,
                         const char* market = "")
{
    auto c = boost::make_shared<COrderCommand>();
    c->key = key;
    c->commandId = 900;
    c->traderType = type;
    c->instrument = "019547";
    if (op != OPERATION_TYPE_NONE)
        c->codeParams.push_back({op, market, "019547"});
    return c;
}

CFillCommandGroupParamPtr group(const COrderCommandPtr& c, int activation = 0)
{
    auto p = boost::make_shared<CFillCommandGroupParam>();
    p->activation = activation;
    if (c)
        p->commands[c->commandId] = c;
    return p;
}

class Routing : public casement::test::ShellTest
{
protected:
    // The keys of the order entries, of any trade type, for which `got` holds.
    QStringList reached(const std::function<bool(COperationPanel*)>& got)
    {
        QStringList keys;
        for (const auto& byKey : main()->panelTable())
            for (const auto& list : byKey)
                for (ITradeDockableWidget* panel : list)
                    if (auto* entry = dynamic_cast<COperationPanel*>(panel))
                        if (got(entry) && !keys.contains(entry->id()))
                            keys << entry->id();
        return keys;
    }
    template <typename T> T* shown(const char* key)
    {
        return dynamic_cast<T*>(main()->getFirstVisibleWidget(key));
    }
    void open(const QString& key)
    {
        ASSERT_TRUE(main()->activateWidget(key, true, false)) << key.toStdString();
    }
};

struct Route
{
    int view;
    const char* request;
    std::function<void(CPanelGroup*)> send;
    std::function<bool(COperationPanel*)> got;
    QStringList expected;
};

} // namespace

// Commands and command groups: which order entry is filled in each view.
TEST_F(Routing, CommandsReachTheOrderEntryOfTheirView)
{
    loadEditedProfile("trader", [](QJsonObject& root) {
        casement::test::addToList(root, "switches", "mdl_auth.mdl_auth_bj_fixincome_cash_consult");
    });
    start();
    const auto stock = group(command("K-STOCK", TRADER_TYPE_STOCK));
    const auto quiet = group(command("K-QUIET", TRADER_TYPE_STOCK), FILL_COMMAND_NO_ACTIVATE);
    const auto basket = group(command("K-BASKET", TRADER_TYPE_COMPOSE));
    const auto bjBond = group(command("K-BJ", TRADER_TYPE_FICC, OPERATION_TYPE_FICC_BOND_BUY, "BJ"));
    const auto shBond = group(command("K-SHB", TRADER_TYPE_FICC, OPERATION_TYPE_FICC_BOND_SELL, "SH"));
    const auto shAgree = group(command("K-SHA", TRADER_TYPE_FICC, OPERATION_TYPE_AGREE_REPO_FINANCE, "SH"));
    const auto szAgree = group(command("K-SZA", TRADER_TYPE_FICC, OPERATION_TYPE_AGREE_REPO_LEND, "SZ"));
    const auto quote = group(command("K-QR", TRADER_TYPE_FICC, OPERATION_TYPE_QUOTE_REPO_FINANCE, "SH"));
    const auto fastQuote = group(command("K-QRF", TRADER_TYPE_FICC, OPERATION_TYPE_QUOTE_REPO_FINANCE, "SH"));
    const auto spot = group(command("K-SPOT", TRADER_TYPE_FICC, OPERATION_TYPE_FICC_PLEDGE_IN, "SZ"));
    const auto bare = group(command("K-BARE", TRADER_TYPE_FICC, OPERATION_TYPE_NONE));
    const auto interbank = group(command("K-IB", TRADER_TYPE_INTERBANK));
    auto filled = [](const CFillCommandGroupParamPtr& p) {
        return [p](COperationPanel* e) { return e->commandGroup() == p; };
    };
    auto single = [](const char* key) {
        return [key](COperationPanel* e) { return e->singleCommand() == key; };
    };
    auto sendGroup = [](const CFillCommandGroupParamPtr& p) {
        return [p](CPanelGroup* g) { g->slotCommandGroup(p); };
    };
    const Route routes[] = {
        {0x2, "quiet command, no fast order panel yet", sendGroup(quiet), filled(quiet), {}},
        {0x1, "stock command", sendGroup(stock), filled(stock), {"fopt"}},
        {0x4, "basket command", sendGroup(basket), filled(basket), {"opt"}},
        {0x1000000, "Beijing bond trade", sendGroup(bjBond), single("K-BJ"), {"ficcbjcash|1048576"}},
        {0x100000, "Shanghai bond trade", sendGroup(shBond), single("K-SHB"), {"ficcshcash"}},
        // The fast-trade view reaches every fixed-income order entry by its composite key.
        {0x1000000,
         "Shanghai agreement repurchase",
         sendGroup(shAgree),
         single("K-SHA"),
         {"ficcshagree|1048576"}},
        {0x1000000, "quotation repurchase", sendGroup(fastQuote), single("K-QRF"), {"ficcpurchase|1048576"}},
        {0x100000, "Shenzhen agreement repurchase", sendGroup(szAgree), single("K-SZA"), {"ficcszagree"}},
        {0x100000, "quotation repurchase", sendGroup(quote), single("K-QR"), {"ficcpurchase"}},
        {0x1000000, "other fixed income", sendGroup(spot), single("K-SPOT"), {"ficcincash|1048576"}},
        {0x100000, "fixed income without instruments", sendGroup(bare), filled(bare), {}},
        {0x1000000, "interbank command", sendGroup(interbank), single("K-IB"), {"opt|32768"}},
    };
    for (const Route& route : routes) {
        view(route.view);
        route.send(main());

        EXPECT_EQ(reached(route.got).join(' ').toStdString(), route.expected.join(' ').toStdString())
            << route.request << " in view " << route.view;
    }
    // The quiet command was not brought forward, so no fast order panel was made for it.
    view(0x2);
    EXPECT_EQ(main()->getOnlyWidget("fopt"), nullptr);
}

// Splitting and finishing commands in the integrated view go by the command's own trade type.
TEST_F(Routing, IntegratedViewFollowsTheCommandsTradeType)
{
    loadEditedProfile("trader", [](QJsonObject& root) {
        QJsonObject records = root.value("records").toObject();
        QJsonArray commands = records.value("commands").toArray();
        commands.append(QJsonObject{{"key", "CMD-IB"},
                                    {"commandId", 201},
                                    {"tradeType", "INTERBANK"},
                                    {"instrument", "190210"},
                                    {"operation", 1}});
        commands.append(QJsonObject{{"key", "CMD-BLK"},
                                    {"commandId", 202},
                                    {"tradeType", "STOCK"},
                                    {"instrument", "600000"},
                                    {"operation", 58}});
        records.insert("commands", commands);
        root.insert("records", records);
    });
    start();
    view(TRADER_TYPE_INTEGRATED);
    open("opt|1");
    TC::sSplitCmdInfo info;
    info.splitCount = 3;
    main()->slotSplitCommand("CMD-101", info);
    EXPECT_EQ(reached([](COperationPanel* e) { return e->singleCommand() == "CMD-101"; }),
              QStringList{"opt|1"});
    // The integrated view has no interbank bit: the order entry cannot be made there.
    main()->slotSplitCommand("CMD-IB", info);
    EXPECT_TRUE(reached([](COperationPanel* e) { return e->singleCommand() == "CMD-IB"; }).isEmpty());
    EXPECT_EQ(main()->getOnlyWidget("opt|32768"), nullptr);

    main()->slotCmdFinished("CMD-101", true);
    EXPECT_EQ(reached([](COperationPanel* e) { return !e->isCommandOrderEnabled("CMD-101"); }),
              QStringList{"opt|1"});
    // A block trade goes to the block trading panel, and no order entry hears of it.
    main()->slotCmdFinished("CMD-BLK", true);
    EXPECT_TRUE(reached([](COperationPanel* e) { return !e->isCommandOrderEnabled("CMD-BLK"); }).isEmpty());
    // Outside the integrated view a command's own trade type does not matter.
    view(TRADER_TYPE_STOCK);
    main()->slotCmdFinished("CMD-103", true);
    EXPECT_EQ(reached([](COperationPanel* e) { return !e->isCommandOrderEnabled("CMD-103"); }),
              QStringList{"opt"});
}

// Positions and instruments: which order entry is reached, and which close goes to the service.
TEST_F(Routing, PositionsAndInstrumentsReachTheOrderEntryOfTheirView)
{
    start();
    const CAccountInfoPtr credit = account("C3001", BROKER_TYPE_CREDIT);
    const CAccountInfoPtr sgt = account("S9001", BROKER_TYPE_SGT);
    const CAccountInfoPtr stock = account("A1001", BROKER_TYPE_STOCK);
    auto closing = [](const char* code) {
        return [code](COperationPanel* e) { return e->statusText() == QStringLiteral("平仓 %1").arg(code); };
    };
    auto close = [](CPositionParam p) {
        return [p](CPanelGroup* g) { g->slotClosePosition(p, false, false); };
    };
    auto selected = [](const char* code) {
        return [code](COperationPanel* e) { return e->getSelectStock() == code; };
    };
    const Route routes[] = {
        {0x1,
         "quote chosen",
         [](CPanelGroup* g) { g->slotQuotesSelectStock("600036"); },
         selected("600036"),
         {"opt"}},
        {0x1, "position to close", close(position("600001", stock)), closing("600001"), {"opt"}},
        {0x4, "position in a basket view", close(position("600002", stock)), closing("600002"), {}},
        {0x100000, "position in fixed income", close(position("600003", stock)), closing("600003"), {}},
        {0xc5dff,
         "credit position, entry not open",
         close(position("600004", credit)),
         closing("600004"),
         {}},
        {0x20,
         "option combination",
         [](CPanelGroup* g) {
             auto d = boost::make_shared<CStkOptCombPositionDetail>();
             d->strategy = "牛市价差";
             g->slotCloseOptionCombPosition(d);
         },
         [](COperationPanel* e) { return e->statusText().contains("牛市价差"); },
         {"opt"}},
        {0x8,
         "credit contract",
         [](CPanelGroup* g) { g->slotCompactId("C3001", "HT-7", "600000", VRO_COMPACT_TYPE_FINANCE); },
         [](COperationPanel* e) { return e->statusText() == "合约 HT-7"; },
         {"opt"}},
        {0x1,
         "credit contract outside credit",
         [](CPanelGroup* g) { g->slotCompactId("C3001", "HT-8", "600000", VRO_COMPACT_TYPE_FINANCE); },
         [](COperationPanel* e) { return e->statusText() == "合约 HT-8"; },
         {}},
        {0x4,
         "batch of positions",
         [stock](CPanelGroup* g) {
             g->slotBatchPositions({position("1", stock), position("2", stock), position("3", stock)}, {});
         },
         [](COperationPanel* e) { return e->batchCount() == 3; },
         {"opt"}},
        {0x1,
         "batch outside baskets",
         [stock](CPanelGroup* g) {
             g->slotBatchPositions({position("1", stock), position("2", stock)}, {});
         },
         [](COperationPanel* e) { return e->batchCount() == 2; },
         {}},
        {0x1000,
         "command patch",
         [](CPanelGroup* g) { g->slotPatchCommand("PATCH-1"); },
         [](COperationPanel* e) { return e->patchText() == "PATCH-1"; },
         {"opt"}},
        {0x1,
         "command patch outside baskets",
         [](CPanelGroup* g) { g->slotPatchCommand("PATCH-2"); },
         [](COperationPanel* e) { return e->patchText() == "PATCH-2"; },
         {}},
    };
    for (const Route& route : routes) {
        view(route.view);
        route.send(main());
        EXPECT_EQ(reached(route.got).join(' ').toStdString(), route.expected.join(' ').toStdString())
            << route.request << " in view " << route.view;
    }

    // With the entries of the accounts' trade types open, the integrated view reaches them;
    // Shenzhen-Hong Kong positions go to the Hong Kong order entry.
    view(TRADER_TYPE_INTEGRATED);
    open("opt|8");
    open("opt|128");
    main()->slotClosePosition(position("600005", credit), false, false);
    main()->slotClosePosition(position("00700", sgt), false, false);
    EXPECT_EQ(reached(closing("600005")), QStringList{"opt|8"});
    EXPECT_EQ(reached(closing("00700")), QStringList{"opt|128"});
}

// A direct close goes to the trade service with the trade type of the view (or of the
// account, in the integrated view), and no order entry hears of it.
TEST_F(Routing, DirectClosesGoToTheTradeService)
{
    start();
    const QStringList before = COrderClient::instance()->requests();
    view(TRADER_TYPE_STOCK);
    main()->slotClosePosition(position("600000", account("A1001", BROKER_TYPE_STOCK)), true, true);
    view(TRADER_TYPE_INTEGRATED);
    main()->slotClosePosition(position("rb2410", account("F2001", BROKER_TYPE_FUTURE)), true, false);
    view(TRADER_TYPE_FUTURE);
    main()->slotClosePositions({position("rb2410", account("F2001", BROKER_TYPE_FUTURE))}, true, false);
    const QStringList requests = COrderClient::instance()->requests().mid(before.size());
    EXPECT_EQ(requests, (QStringList{"close A1001 600000 100 type 1 quick", "close F2001 rb2410 100 type 2",
                                     "close batch [F2001 rb2410] type 2 quick"}));
    EXPECT_TRUE(reached([](COperationPanel* e) { return e->statusText().startsWith("平仓"); }).isEmpty());
}

// Closing several stock positions hands the order entry a manual close of the type shown
// before; without the basket right nothing happens.
TEST_F(Routing, ClosingSeveralStockPositionsAsksForAManualClose)
{
    start();
    view(TRADER_TYPE_STOCK);
    const CAccountInfoPtr stock = account("A1001", BROKER_TYPE_STOCK);
    main()->slotClosePositions({position("600000", stock)}, false, false);
    EXPECT_EQ(reached([](COperationPanel* e) { return e->manualCloseType() == TRADER_TYPE_STOCK; }),
              QStringList{"opt"});
    // The window shows the basket view; the group itself stays where it was.
    ASSERT_TRUE(main()->mainWindow() && main()->mainWindow()->tabRow());
    EXPECT_EQ(main()->mainWindow()->tabRow()->tradeType(), TRADER_TYPE_COMPOSE);
    EXPECT_EQ(main()->tradeType(), TRADER_TYPE_STOCK);

    loadEditedProfile("trader", [](QJsonObject& root) {
        casement::test::removeFromList(root, "rights", "showComposeTradeType");
    });
    view(TRADER_TYPE_CREDIT);
    main()->slotClosePositions({position("600000", stock)}, false, false);
    EXPECT_TRUE(
        reached([](COperationPanel* e) { return e->manualCloseType() == TRADER_TYPE_CREDIT; }).isEmpty());
}

// Gestures on the sample records: a double click on a quote, a position or a command
// fills the order entry it is routed to.
TEST_F(Routing, GesturesOnSampleRecordsFillTheOrderEntry)
{
    start();
    view(TRADER_TYPE_STOCK);
    auto* quotes = shown<CQuotesPanel>("qte");
    auto* positions = shown<CPositionsPanel>("pst");
    auto* commands = shown<CNewCommandsPanel>("cmd");
    auto* entry = shown<COperationPanel>("opt");
    ASSERT_TRUE(quotes && positions && commands && entry);
    ASSERT_GT(quotes->rowCount(), 0);
    Q_EMIT quotes->sigRowActivated(0);
    EXPECT_EQ(entry->getSelectStock(), quotes->rowRecord(0).value("证券代码").toString());

    ASSERT_GT(positions->rowCount(), 0);
    Q_EMIT positions->sigRowActivated(0);
    const CPositionParam p = positions->positionAt(0);
    EXPECT_EQ(entry->getSelectStock(), p.code);
    EXPECT_EQ(entry->currentAccountKey(), p.account->getKey());
    EXPECT_EQ(entry->operationText(), "卖出");

    ASSERT_GT(commands->rowCount(), 0);
    Q_EMIT commands->sigRowActivated(0);
    auto* fast = dynamic_cast<COperationPanel*>(main()->getFirstVisibleWidget("fopt"));
    ASSERT_TRUE(fast);
    EXPECT_TRUE(fast->isVisible());
    ASSERT_TRUE(fast->commandGroup());
    EXPECT_EQ(fast->getSelectStock(), commands->rowRecord(0).value("instrument").toString());

    // The fast-trade view shows the records of the markets it trades in, and fills its own order entry.
    view(TRADER_TYPE_FAST_TRADE);
    quotes = shown<CQuotesPanel>("qte");
    commands = shown<CNewCommandsPanel>("cmd");
    entry = shown<COperationPanel>("opt");
    ASSERT_TRUE(quotes && commands && entry);
    ASSERT_GT(quotes->rowCount(), 0);
    ASSERT_GT(commands->rowCount(), 0);
    Q_EMIT quotes->sigRowActivated(quotes->rowCount() - 1);
    EXPECT_EQ(entry->getSelectStock(),
              quotes->rowRecord(quotes->rowCount() - 1).value("证券代码").toString());
    Q_EMIT commands->sigRowActivated(0);
    EXPECT_TRUE(entry->commandGroup());
    EXPECT_EQ(main()->getOnlyWidget("fopt"), nullptr);
}

// Faults the routes must not have: a null command parameter and a null command are ignored,
// never dereferenced; a position without an account is closed in its own view and ignored
// only where the account's trade type picks the order entry.
TEST_F(Routing, NullRequestsAreIgnored)
{
    start();
    for (int type : {0x1, 0x1000000, 0x100000}) {
        view(type);
        main()->slotCommandGroup(nullptr);
        main()->slotCommandGroup(group(nullptr));
        auto withNull = boost::make_shared<CFillCommandGroupParam>();
        withNull->commands[1] = nullptr;
        main()->slotCommandGroup(withNull);
    }
    view(TRADER_TYPE_STOCK);
    open("opt");
    const int before = COrderClient::instance()->requests().size();
    main()->slotClosePosition(position("600000", nullptr), true, false);
    ASSERT_EQ(COrderClient::instance()->requests().size(), before + 1);
    EXPECT_TRUE(COrderClient::instance()->requests().last().contains("600000"));
    main()->slotClosePosition(position("600001", nullptr), false, false);
    EXPECT_EQ(reached([](COperationPanel* e) { return e->statusText() == "平仓 600001"; }),
              QStringList{"opt"});

    view(TRADER_TYPE_INTEGRATED);
    open("opt|1");
    main()->slotClosePosition(position("600002", nullptr), false, false);
    main()->slotClosePosition(position("600002", nullptr), true, false);
    EXPECT_EQ(COrderClient::instance()->requests().size(), before + 1);
    EXPECT_TRUE(reached([](COperationPanel* e) { return e->statusText() == "平仓 600002"; }).isEmpty());
}

// Portfolio revolving: a position goes to the floating order entry already on its instrument,
// else a free one, else a new one; a new one stands once in its list.
TEST_F(Routing, RevolvingPositionsFindOrOpenTheirFloatingOrderEntry)
{
    loadProfile("revolving");
    start();
    ASSERT_EQ(main()->tradeType(), TRADER_TYPE_PORTFOLIO_REVOLVING);
    // The revolving view trades stocks: it shows the stock orders.
    auto* orders = dynamic_cast<COrdersPanel*>(main()->getFirstVisibleWidget("odr"));
    ASSERT_TRUE(orders);
    EXPECT_GT(orders->rowCount(), 0);
    auto* days = dynamic_cast<CRotaryTradeDaysPositionPanel*>(main()->getWidget("pfpst"));
    ASSERT_TRUE(days);
    auto floating = [this] {
        QList<COperationPanel*> out;
        for (GK::IDockWindow* w : main()->windows())
            if (!w->isMainWindow() && w->dockPanel())
                for (GK::IDockableWidget* p : w->dockPanel()->getDockableWidgets())
                    if (auto* e = dynamic_cast<COperationPanel*>(p))
                        out << e;
        return out;
    };
    CPortfolioRevolvingParam sh{"600000", ".SH"};
    CPortfolioRevolvingParam sz{"000001", ".SZ"};
    Q_EMIT days->sigPfRevolvingPosition(sh, true);
    ASSERT_EQ(floating().size(), 1);
    COperationPanel* first = floating().front();
    EXPECT_EQ(first->getSelectStock(), "600000.SH");
    EXPECT_TRUE(first->isVisible());
    // The same instrument again: the same order entry, no second window.
    Q_EMIT days->sigPfRevolvingPosition(sh, true);
    EXPECT_EQ(floating().size(), 1);
    Q_EMIT days->sigPfRevolvingPosition(sz, true);
    ASSERT_EQ(floating().size(), 2);
    const QList<ITradeDockableWidget*> list = main()->panelTable()[TRADER_TYPE_PORTFOLIO_REVOLVING]["opt"];
    for (COperationPanel* e : floating())
        EXPECT_EQ(list.count(e), 1);
    // Deleting a floating order entry leaves no dangling entry behind.
    delete first;
    EXPECT_FALSE(main()->panelTable()[TRADER_TYPE_PORTFOLIO_REVOLVING]["opt"].contains(first));

    // Outside the revolving view nothing happens.
    loadProfile("trader");
    CPanelGroup* other = CPanelGroup::getGroup(3);
    const int windows = other->windows().size();
    other->slotPfRevolvingPosition(sh, true);
    EXPECT_EQ(other->windows().size(), windows);
}
