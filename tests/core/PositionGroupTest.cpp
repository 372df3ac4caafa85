// The model-terminal group: its factory, acquisition, results, titles and the
// ways its window and group end without touching what is gone.

#include "core/CPositionPanelGroup.h"
#include "core/CUiManager.h"
#include "core/CoreFixture.h"
#include "platform/services/IndexConfig.h"
#include "windows/CPositionPanelGroupWindow.h"

#include <QCoreApplication>
#include <QEvent>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

using namespace TC;
using casement::test::CasementTest;

namespace {

CUiManager* ui()
{
    return utils::CSingletonT<CUiManager>::instance();
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

se::RPCGroupResultPtr resultOf(const QString& code)
{
    auto result = boost::make_shared<se::RPCGroupResult>();
    result->rows << QVariantMap{{"类别", "持仓"}, {"证券代码", code}, {"证券名称", "样本"}};
    return result;
}

// A terminal opened through the UI manager as the formula side opens it.
CPositionPanelGroupWindow* openTerminal(int id, const QString& reference)
{
    ui()->slotInitPositionView(id, 86400, reference);
    return ui()->getPositionGroup(id)->mainWindow();
}

} // namespace

TEST_F(CasementTest, PositionGroupFactoryMakesEachKeyAndRefusesTheRest)
{
    CPositionPanelGroup group(2001);
    struct Case
    {
        const char* key;
        bool groupBase;
    };
    const Case cases[] = {
        {"positionPanel", true},           {"buyPositionPanel", true},
        {"sellPositionPanel", true},       {"allowBuyListPanel", true},
        {"allowSellListPanel", true},      {"operationDetailPanel", true},
        {"historySummarizingPanel", true}, {"historySectorSummarizingPanel", true},
        {"positionAnalyzePanel", false},   {"distributionConditionPanel", false},
        {"styleBoxPanel", false},          {"brinsonIndustryPanel", false},
    };
    for (const Case& c : cases) {
        GK::IDockableWidget* panel = group.createWidget(c.key);
        ASSERT_NE(panel, nullptr) << c.key;
        EXPECT_EQ(panel->id(), c.key);
        EXPECT_EQ(dynamic_cast<CGroupBaseDockWidget*>(panel) != nullptr, c.groupBase) << c.key;
        EXPECT_EQ(panel->panelGroupID(), 2001) << c.key;
        EXPECT_TRUE(panel->isHidden()) << c.key;
        EXPECT_EQ(group.panels(c.key).size(), 1) << c.key;
    }
    EXPECT_EQ(group.panels("distributionConditionPanel").front()->widgetID(), 0);
    EXPECT_EQ(group.panels("brinsonIndustryPanel").front()->widgetID(), 2001);
    for (const char* refused : {"F7index", "quograph", ""}) {
        EXPECT_EQ(group.createWidget(refused), nullptr) << refused;
        EXPECT_EQ(group.acquireWidget(QString(refused)), nullptr) << refused;
        EXPECT_TRUE(group.panels(refused).isEmpty()) << refused;
    }
}

TEST_F(CasementTest, PositionGroupSecondAcquireMakesACopyWithTheFirstParameter)
{
    CPositionPanelGroup group(2001);
    group.setKlinePeriod(300);
    GK::IDockableWidget* first = group.acquireWidget(QString("buyPositionPanel"));
    ASSERT_NE(first, nullptr);
    first->setParam("列宽=80");
    GK::IDockableWidget* second = group.acquireWidget(QString("buyPositionPanel"));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->param(), "列宽=80");
    EXPECT_EQ(second->widgetID(), first->widgetID() + 1); // the class's own counter
    EXPECT_EQ(static_cast<CGroupBaseDockWidget*>(second)->klinePeriod(), 300);
    // A released copy is used again before a new one is made.
    first->release();
    EXPECT_EQ(group.acquireWidget(QString("buyPositionPanel")), first);
    EXPECT_EQ(group.getAcquiredWidget("buyPositionPanel"), first);
    // A first copy without a parameter does not blank the next: the first one held is taken.
    GK::IDockableWidget* plain = group.acquireWidget(QString("sellPositionPanel"));
    GK::IDockableWidget* sized = group.acquireWidget(QString("sellPositionPanel"));
    ASSERT_TRUE(plain && sized);
    ASSERT_TRUE(plain->param().isEmpty());
    sized->setParam("列宽=60");
    GK::IDockableWidget* third = group.acquireWidget(QString("sellPositionPanel"));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->param(), "列宽=60");
}

TEST_F(CasementTest, RaisingTheTerminalWindowsLeavesNoneOnTopOrMoved)
{
    CPositionPanelGroupWindow* window = openTerminal(2002, "2002|模型甲|600000|0");
    ASSERT_NE(window, nullptr);
    CPositionPanelGroup* group = ui()->getPositionGroup(2002);
    // A window kept on top and a minimised one: both come back in front, in place, not on top.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window->setGeometry(120, 90, 900, 640);
    window->show();
    const QRect frame = window->geometry();
    window->showMinimized();
    group->raiseAllWindow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window->geometry(), frame);
    group->closeAllWindows();
    flushDeletes();
}

TEST_F(CasementTest, PositionViewOpensOneTerminalWithTheDefaultLayout)
{
    CPositionPanelGroupWindow* window = openTerminal(2001, "2001|双均线择时|600000|0");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), QSize(1200, 800));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    CPositionPanelGroup* group = ui()->getPositionGroup(2001);
    EXPECT_EQ(group->product(), "600000");
    EXPECT_EQ(window->modelName(), "双均线择时");

    auto* root = qobject_cast<GK::CDockContainer*>(window->dockPanel()->rootElement());
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->count(), 3);
    EXPECT_EQ(qobject_cast<GK::CDockContainer*>(root->elementAt(0))->count(), 2);
    EXPECT_EQ(qobject_cast<GK::CDockContainer*>(root->elementAt(2))->count(), 3);
    QStringList keys;
    for (GK::IDockableWidget* panel : window->dockPanel()->getDockableWidgets())
        keys << panel->id();
    EXPECT_EQ(keys, (QStringList{"positionPanel", "operationDetailPanel", "positionAnalyzePanel",
                                 "buyPositionPanel", "sellPositionPanel", "historySectorSummarizingPanel",
                                 "historySummarizingPanel"}));
    // Of the other analysis panels only the distribution-condition, Brinson and style-box panels
    // follow the product.
    for (GK::IDockableWidget* panel : window->dockPanel()->getDockableWidgets())
        if (panel->id() == "positionAnalyzePanel") {
            EXPECT_FALSE(static_cast<CTablePanel*>(panel)->note().contains("600000"));
        }
    auto* box = dynamic_cast<CStyleBoxPanel*>(group->acquireWidget(QString("styleBoxPanel")));
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->note().contains("600000"));

    window->showMinimized();
    EXPECT_EQ(openTerminal(2001, "2001|双均线择时|600000|0"), window);
    EXPECT_FALSE(window->isMinimized());
    int terminals = 0;
    for (GK::IDockWindow* w : group->windows())
        terminals += dynamic_cast<CPositionPanelGroupWindow*>(w) != nullptr;
    EXPECT_EQ(terminals, 1);
}

TEST_F(CasementTest, ResultReachesTheFirstPanelOfEachKeyAndNamesTheWindow)
{
    CPositionPanelGroupWindow* window = openTerminal(2001, "2001|双均线择时|600000|0");
    ASSERT_NE(window, nullptr);
    CPositionPanelGroup* group = ui()->getPositionGroup(2001);
    auto* copy = static_cast<CGroupBaseDockWidget*>(group->acquireWidget(QString("positionPanel")));
    auto* style = static_cast<CStyleBoxPanel*>(group->acquireWidget(QString("styleBoxPanel")));
    const int copyCount = copy->dataCount();

    // 1767225600: 2026-01-01 00:00 UTC.
    ui()->slotFormulaData(0, "2001|双均线择时|000001|1767225600", resultOf("000001"));
    auto* first = static_cast<CGroupBaseDockWidget*>(group->panels("positionPanel").front());
    EXPECT_EQ(first->rowCount(), 1);
    EXPECT_EQ(first->reference().name, "双均线择时");
    EXPECT_EQ(copy->dataCount(), copyCount);  // a second copy keeps its old data
    EXPECT_EQ(copy->linkProduct(), "000001"); // but follows the product
    EXPECT_EQ(style->timetag(), 1767225600u);
    const QString date = QDateTime::fromSecsSinceEpoch(1767225600).toString("yyyy-MM-dd");
    EXPECT_EQ(window->title(), QString("岚拓极速交易终端 - 双均线择时(%1)").arg(date));
    EXPECT_EQ(window->windowTitle(), window->title());

    ui()->slotFormulaData(0, "2001|趋势跟踪|000001", resultOf("000001"));
    EXPECT_EQ(window->title(), "岚拓极速交易终端 - 趋势跟踪");

    COperationDetailData details;
    details["000001"].push_back(resultOf("000001"));
    details["600000"].push_back(resultOf("600000"));
    ui()->slotFormulaAllData(2001, "2001|趋势跟踪|000001", &details);
    EXPECT_EQ(static_cast<CTablePanel*>(group->panels("operationDetailPanel").front())->rowCount(), 2);
}

TEST_F(CasementTest, RecoverLayoutClosesTheOtherWindowsAndRebuildsTheDefault)
{
    CPositionPanelGroupWindow* window = openTerminal(2001, "2001|双均线择时|600000|0");
    ASSERT_NE(window, nullptr);
    CPositionPanelGroup* group = ui()->getPositionGroup(2001);
    QPointer<QWidget> popped = group->popWidgetWindow("brinsonIndustryPanel")->asWidget();
    ASSERT_EQ(group->windows().size(), 2);
    QPointer<GK::IDockElement> oldRoot = window->dockPanel()->rootElement();
    auto* sender = static_cast<CGroupBaseDockWidget*>(group->panels("positionPanel").front());

    Q_EMIT sender->sigRecoverLayout(sender);
    flushDeletes();
    EXPECT_TRUE(popped.isNull());
    EXPECT_TRUE(oldRoot.isNull());
    EXPECT_EQ(group->windows().size(), 1);
    EXPECT_EQ(window->dockPanel()->getDockableWidgets().size(), 7);
    // The panels of the new tree are still the group's and take results.
    ui()->slotFormulaData(0, "2001|双均线择时|600000|0", resultOf("600000"));
    EXPECT_EQ(static_cast<CTablePanel*>(group->panels("positionPanel").front())->rowCount(), 1);
}

TEST_F(CasementTest, ClosingTheTerminalStoresItsLayoutAndEndsTheGroup)
{
    CPositionPanelGroupWindow* window = openTerminal(2001, "2001|双均线择时|600000|0");
    ASSERT_NE(window, nullptr);
    QPointer<QObject> group = ui()->getPositionGroup(2001);
    QPointer<QWidget> popped = ui()->getPositionGroup(2001)->popWidgetWindow("styleBoxPanel")->asWidget();
    QPointer<QWidget> terminal = window;

    window->close(); // removes the group, which closes its windows again
    flushDeletes();
    EXPECT_TRUE(terminal.isNull());
    EXPECT_TRUE(popped.isNull());
    EXPECT_TRUE(group.isNull());
    const auto& stored = utils::CSingletonT<CUserConfigManager>::instance()->layoutSettings();
    ASSERT_TRUE(stored.contains(2001));
    QStringList navParams;
    for (const CLayoutWindow& record : stored[2001].positionWindows)
        navParams << record.navParam;
    navParams.sort();
    EXPECT_EQ(navParams, (QStringList{"", "2*300"})); // the floating window and the terminal

    // A late result for the closed terminal makes a fresh group and no window.
    ui()->slotFormulaData(0, "2001|双均线择时|600000|0", resultOf("600000"));
    ui()->slotFormulaAllData(2001, "2001|双均线择时|600000|0", nullptr);
    EXPECT_EQ(ui()->getPositionGroup(2001)->mainWindow(), nullptr);
    flushDeletes();
}

TEST_F(CasementTest, RemovingTheGroupOrShuttingDownStoresNothing)
{
    auto& stored = utils::CSingletonT<CUserConfigManager>::instance()->layoutSettings();
    stored.clear();
    QPointer<QWidget> first = openTerminal(2001, "2001|甲|600000|0");
    QPointer<QWidget> second = openTerminal(2002, "2002|乙|600000|0");
    ui()->removePositionGroup(2001);
    ui()->closeDockWindows(); // the shutdown path: windows close, groups stay
    flushDeletes();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(stored.isEmpty());
    EXPECT_EQ(ui()->getPositionGroup(2002)->mainWindow(), nullptr);
}

TEST_F(CasementTest, StockNameComesFromTheInstrumentRecords)
{
    CStockDetailPtr detail;
    ui()->slotGetStockName("600000", detail);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->name, "浦发银行");
    CStockDetailPtr none;
    ui()->slotGetStockName("999999", none);
    EXPECT_FALSE(none);

    // A panel asks through its signal and gets the name before the signal returns.
    CPositionPanelGroup group(2001);
    auto* panel = static_cast<CGroupBaseDockWidget*>(group.createWidget("positionPanel"));
    CStockDetailPtr asked;
    Q_EMIT panel->sigGetStockName("600000", asked);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->code, "600000");
}
