// What a user reaches from the panels' context menus: each entry asks the group for what its
// panel's counterpart asks, and the panel the group routes it to shows the effect.

#include "core/CPanelGroup.h"
#include "core/CUiManager.h"
#include "core/CoreFixture.h"
#include "platform/dialogs/CommonDialogs.h"
#include "platform/dialogs/SettingsDialog.h"
#include "platform/dock/Dock.h"
#include "platform/panels/Panels.h"
#include "platform/services/TradeClient.h"
#include "windows/CPanelGroupWindow.h"

#include <QApplication>

#include <functional>

#include <gtest/gtest.h>

using namespace TC;
using casement::test::ShellTest;

namespace {

class PanelActions : public ShellTest
{
protected:
    static COperationPanel* entry() { return shown<COperationPanel>("opt"); }
    // Chooses the rows of a table panel as the user would before opening its menu.
    static void choose(const char* key, QList<int> rows)
    {
        auto* panel = shown<CTablePanel>(key);
        ASSERT_TRUE(panel) << key;
        ASSERT_GT(panel->rowCount(), rows.last()) << key;
        panel->selectRows(rows);
    }
    static CSettingDialogNew* settings() { return CSettingDialogNew::instance(); }
    // The check that the entry brought up the table panel `key` as a tab of the main window.
    static std::function<void()> tabInTheMainWindow(const char* key)
    {
        return [key] {
            auto* table = shown<CTablePanel>(key);
            ASSERT_TRUE(table) << key;
            EXPECT_EQ(table->window(), main()->mainWindow()) << key << " is a tab in the main window";
        };
    }
};

} // namespace

// Each entry in the view where its panel's counterpart offers it, and what the user then sees.
TEST_F(PanelActions, EachEntryReachesThePanelItNames)
{
    start();
    main()->mainWindow()->show();
    const struct
    {
        const char* name;
        int view;
        const char* key;
        QList<int> rows; // chosen before the entry runs (none: no choice)
        const char* entry;
        std::function<void()> check;
    } cases[] = {
        {"positions closed together go to the order entry for a manual close",
         ttservice::TRADER_TYPE_STOCK,
         "pst",
         {0},
         "批量平仓",
         [] {
             ASSERT_TRUE(entry());
             EXPECT_EQ(entry()->manualCloseType(), ttservice::TRADER_TYPE_STOCK);
             EXPECT_EQ(entry()->statusText(), "手动平仓：股票");
         }},
        {"a basket closes the chosen positions",
         ttservice::TRADER_TYPE_COMPOSE,
         "pst",
         {0},
         "篮子批量平仓",
         [] {
             ASSERT_TRUE(entry());
             EXPECT_EQ(entry()->batchCount(), 1);
             EXPECT_EQ(entry()->statusText(), "批量持仓 1 笔");
         }},
        {"a finished command stops its orders",
         ttservice::TRADER_TYPE_STOCK,
         "cmd",
         {0},
         "结束执行",
         [] {
             const std::string key =
                 shown<CTablePanel>("cmd")->rowRecord(0).value("key").toString().toStdString();
             EXPECT_FALSE(entry()->isCommandOrderEnabled(key));
             EXPECT_EQ(entry()->statusText(),
                       QStringLiteral("指令 %1 已结束执行").arg(QString::fromStdString(key)));
         }},
        {"a basket command is patched",
         ttservice::TRADER_TYPE_COMPOSE,
         "cmd",
         {0},
         "补单",
         [] {
             const QString key = shown<CTablePanel>("cmd")->rowRecord(0).value("key").toString();
             EXPECT_EQ(entry()->patchText(), key);
             EXPECT_EQ(entry()->statusText(), "补单 " + key);
         }},
        {"a compose patch too",
         ttservice::TRADER_TYPE_COMPOSE,
         "cmd",
         {0},
         "组合补单",
         [] {
             EXPECT_EQ(entry()->patchText(), shown<CTablePanel>("cmd")->rowRecord(0).value("key").toString());
         }},
        {"the credit order entry shows the debts",
         ttservice::TRADER_TYPE_CREDIT,
         "opt",
         {},
         "查看负债",
         tabInTheMainWindow("dbt")},
        {"the option order entry shows the covered positions",
         ttservice::TRADER_TYPE_STOCK_OPTION,
         "opt",
         {},
         "查看备兑持仓",
         tabInTheMainWindow("opc")},
        {"the order entry brings up the orders",
         ttservice::TRADER_TYPE_STOCK,
         "opt",
         {},
         "查看委托",
         [] {
             auto* orders = shown<CTablePanel>("odr");
             ASSERT_TRUE(orders);
             EXPECT_TRUE(orders->isVisible());
         }},
        {"every order entry follows a form refresh",
         ttservice::TRADER_TYPE_STOCK,
         "opt",
         {},
         "刷新全部下单界面",
         [] { EXPECT_GE(entry()->uiUpdateCount(), 1); }},
        {"the order entries hear of the basket settings",
         ttservice::TRADER_TYPE_COMPOSE,
         "bsk",
         {},
         "重新载入篮子设置",
         [] { EXPECT_EQ(entry()->statusText(), "篮子设置已更新"); }},
        {"and of the basket contents",
         ttservice::TRADER_TYPE_COMPOSE,
         "bsk",
         {},
         "重新载入篮子成分",
         [] { EXPECT_EQ(entry()->statusText(), "篮子成分已更新"); }},
        {"the accounts open their market's grouping",
         ttservice::TRADER_TYPE_FUTURE,
         "act",
         {},
         "账户分组设置…",
         [] {
             EXPECT_TRUE(settings()->isVisible());
             EXPECT_EQ(settings()->currentPage(), ID_SETTING_NAVI_ACCOUNTGROUP);
             EXPECT_EQ(settings()->accountGroupPage()->marketPage(), ID_SETTING_NAVI_FUTURE_ACCGROUPCFG);
         }},
        {"a table opens the refresh settings for its view",
         ttservice::TRADER_TYPE_CREDIT,
         "odr",
         {},
         "刷新设置…",
         [] {
             EXPECT_EQ(settings()->currentPage(), ID_SETTING_NAVI_TRADE_REFRESH);
             EXPECT_EQ(settings()->pageParameter(), "8");
         }},
        {"the order entry opens its settings",
         ttservice::TRADER_TYPE_STOCK,
         "opt",
         {},
         "下单设置…",
         [] {
             EXPECT_EQ(settings()->currentPage(), ID_SETTING_NAVI_TRADE_CANCEL);
             EXPECT_EQ(settings()->pageParameter(), "1");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view(c.view);
        settings()->hide();
        // A panel that the view's layout lacks is opened first, as from the navigation tree.
        if (!main()->getFirstVisibleWidget(c.key))
            main()->activateWidget(c.key, true, false);
        if (!c.rows.isEmpty())
            choose(c.key, c.rows);
        auto* panel = dynamic_cast<ITradeDockableWidget*>(main()->getFirstVisibleWidget(c.key));
        ASSERT_TRUE(panel) << c.key;
        EXPECT_TRUE(panel->runAction(QString::fromUtf8(c.entry)))
            << panel->actionTexts().join(' ').toStdString();
        QCoreApplication::processEvents();
        c.check();
    }
}

// An entry shows only where it applies: in its view, and with a row chosen where it acts on rows.
TEST_F(PanelActions, EntriesShowWhereTheyApply)
{
    start();
    view(ttservice::TRADER_TYPE_STOCK);
    auto* positions = shown<CTablePanel>("pst");
    ASSERT_TRUE(positions && entry());
    positions->selectRows({});
    EXPECT_EQ(positions->actionTexts(), (QStringList{"复制到新窗口", "刷新设置…"}));
    EXPECT_FALSE(positions->runAction("批量平仓"));
    positions->selectRows({0});
    EXPECT_EQ(positions->actionTexts(), (QStringList{"平仓", "批量平仓", "复制到新窗口", "刷新设置…"}));
    EXPECT_EQ(entry()->actionTexts(),
              (QStringList{"刷新全部下单界面", "查看委托", "复制到新窗口", "下单设置…"}));
    auto* accounts = shown<CTablePanel>("act");
    ASSERT_TRUE(accounts);
    EXPECT_EQ(accounts->actionTexts(), QStringList{"账户分组设置…"}) << "the accounts are not copiable";
}

// A copiable panel asks its group, through the copy delegate, for a copy of itself: it floats
// beside, acquired by the same group and showing the same accounts and records.
TEST_F(PanelActions, ACopyFloatsInANewWindowOfTheSameGroup)
{
    start();
    main()->mainWindow()->show();
    auto* quotes = shown<CTablePanel>("qte");
    ASSERT_TRUE(quotes);
    const int windowsBefore = int(main()->windows().size());
    ASSERT_TRUE(quotes->runAction("复制到新窗口"));
    CTablePanel* copy = nullptr;
    for (GK::IDockableWidget* panel : main()->panelTable().value(main()->tradeType()).value("qte"))
        if (panel != quotes && panel->isAcquiredByDock())
            copy = dynamic_cast<CTablePanel*>(panel);
    ASSERT_TRUE(copy);
    auto* window = qobject_cast<GK::CDockWindow*>(copy->window());
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->panelGroupID(), GK::ID_PANEL_GROUP_MAIN);
    EXPECT_EQ(int(main()->windows().size()), windowsBefore + 1);
    EXPECT_EQ(copy->accounts().size(), quotes->accounts().size());
    EXPECT_EQ(copy->rowCount(), quotes->rowCount());
}

// The option order entry's instrument selects its covered position; a bond's tender state from
// the trading service reaches the allocation panel through the instruments panel.
TEST_F(PanelActions, OptionAndBondTenderRoadsRun)
{
    start();
    main()->mainWindow()->show();
    view(ttservice::TRADER_TYPE_STOCK_OPTION);
    ASSERT_TRUE(entry());
    ASSERT_TRUE(entry()->runAction("查看备兑持仓"));
    auto* covered = shown<CTablePanel>("opc");
    ASSERT_TRUE(covered);
    ASSERT_EQ(covered->rowCount(), 1);
    covered->selectRows({});
    main()->slotQuotesSelectStock("10007291");
    EXPECT_EQ(covered->currentRow(), 0);

    view(ttservice::TRADER_TYPE_BTD);
    auto* instruments = dynamic_cast<CInstrumentsPanel*>(main()->getWidget("itm", main()->tradeType()));
    ASSERT_TRUE(instruments);
    Q_EMIT CTradeClient::instance()->sigBondTenderState("019547", "AllocationDealFinished", "12.345678");
    auto* allocation =
        dynamic_cast<CPanelBondTenderAllocationPanel*>(main()->getWidget("btdallo", main()->tradeType()));
    ASSERT_TRUE(allocation);
    ASSERT_EQ(allocation->rowCount(), 1);
    EXPECT_EQ(allocation->rowRecord(0).value("证券代码").toString(), "019547");
    EXPECT_EQ(allocation->rowRecord(0).value("金额").toDouble(), 12.3457);

    // The allocation hands the chosen bond on to the execution, and its amount to the instruments.
    allocation->selectRows({0});
    ASSERT_TRUE(allocation->runAction("转入执行"));
    auto* execution =
        dynamic_cast<CPanelBondTenderExecutionPanel*>(main()->getWidget("btdexec", main()->tradeType()));
    ASSERT_TRUE(execution);
    ASSERT_EQ(execution->rowCount(), 1);
    EXPECT_EQ(execution->rowRecord(0).value("状态").toString(), "待执行");
    ASSERT_TRUE(allocation->runAction("回填中标金额"));
    execution->selectRows({0});
    ASSERT_TRUE(execution->runAction("查看分配"));
    EXPECT_EQ(allocation->rowRecord(0).value("状态").toString(), "待分配");
    ASSERT_TRUE(execution->runAction("回填申报数据"));
}
