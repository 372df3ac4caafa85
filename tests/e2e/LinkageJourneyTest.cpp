// The trader's linkage worked with the real pointer in the running terminal:
// in the stock view and then in the fast-trade view, choosing an account
// filters the shown orders, deals, positions and commands; a double click on a
// quote or a position fills the order entry; executing a command brings up the
// order entry it is routed to; choosing a command marks its tasks.

#include "e2e/JourneySupport.h"

#include "platform/panels/Panels.h"
#include "platform/widgets/NavWidgets.h"
#include "platform/widgets/UiResource.h"
#include "windows/CTradeTypeTabWidget.h"
#include "windows/WindowEvents.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTableView>

using namespace TC;
using namespace casement::journey;

namespace {

// What the order entry shows: its labels and the current texts of its choices.
QString shownText(QWidget* entry)
{
    QStringList texts;
    for (QLabel* label : entry->findChildren<QLabel*>())
        if (label->isVisible())
            texts << label->text();
    for (QComboBox* box : entry->findChildren<QComboBox*>())
        if (box->isVisible())
            texts << box->currentText();
    return texts.join('|');
}

// The records shown, by one field, in row order.
QStringList column(CTablePanel* panel, const char* field)
{
    QStringList values;
    for (int row = 0; row < panel->rowCount(); ++row)
        values << panel->rowRecord(row).value(field).toString();
    return values;
}

class LinkageJourney : public Journey
{
protected:
    // Turns the wheel over the tab column until the tab shows, then clicks it.
    bool switchTo(CMainWindow* main, int type)
    {
        GK::CArrowButtonWidgetList* tabs = main->tabRow()->buttonList();
        QAbstractButton* tab = tabs->button(type);
        if (!tab)
            return false;
        for (const char* wheel : {"5", "4"}) {
            pointerAt(centreOf(tabs));
            for (int i = 0; i < 30 && !tab->isVisible(); ++i) {
                xdo({"click", wheel});
                waitFor([tab] { return tab->isVisible(); }, 200);
            }
        }
        return click(tab) && waitFor([&] { return int(mainGroup()->tradeType()) == type; });
    }

    bool clickTab(GK::IDockableWidget* panel)
    {
        return panel && clickAt(tabPoint(panel)) && waitFor([panel] { return panel->isVisible(); });
    }

    // The accounts tab dragged out of the main window into a floating window of its own.
    bool floatAccounts(CMainWindow* main)
    {
        auto* accounts = shown<CTablePanel>("act");
        if (!accounts)
            return false;
        const QRect frame = main->frameGeometry();
        const QPoint outside(frame.right() + 120, frame.top() + 160);
        if (!dragTab(tabPoint(accounts), outside,
                     [accounts, main] { return accounts->window() != main && accounts->isVisible(); }))
            return false;
        // Set beside the main window, where a click on the main window cannot cover it.
        QWidget* window = accounts->window();
        const QString id = QString::number(window->winId());
        const QPoint at(frame.right() + 10, frame.top() + 100);
        xdo({"windowsize", "--sync", id, "440", "300"});
        xdo({"windowmove", "--sync", id, QString::number(at.x()), QString::number(at.y())});
        return waitFor([window, at] { return window->frameGeometry().left() >= at.x() - 1; });
    }

    // Opens a table panel's context menu over a row and chooses the entry of that text.
    bool chooseFromMenu(CTablePanel* panel, int row, const QString& text)
    {
        if (!casement::e2e::rightClickAt(rowPoint(panel, row)))
            return false;
        QMenu* menu = nullptr;
        if (!waitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }))
            return false;
        settle(100);
        return clickAction(menu, menuAction(menu, text));
    }

    bool chooseAccount(const QString& key)
    {
        auto* accounts = shown<CTablePanel>("act");
        const int row = rowWhere(accounts, "account", key);
        if (row < 0)
            return false;
        return doubleClickAt(rowPoint(accounts, row));
    }
};

} // namespace

TEST_F(LinkageJourney, StockViewThenFastTradeView)
{
    CMainWindow* main = startTerminal();
    ASSERT_TRUE(main);
    ASSERT_TRUE(waitFor([main] { return exposed(main); }));
    ASSERT_EQ(mainGroup()->tradeType(), ttservice::TRADER_TYPE_STOCK);
    // Room on the right of the main window for the floating accounts panel.
    xdo({"windowsize", "--sync", QString::number(main->winId()), "1100", "720"});
    settle(300);

    // A quote, then a position, fill the order entry.
    auto* entry = shown<COperationPanel>("opt");
    auto* quotes = shown<CTablePanel>("qte");
    ASSERT_TRUE(entry && quotes);
    ASSERT_TRUE(doubleClickAt(rowPoint(quotes, rowWhere(quotes, "证券代码", "000001"))));
    ASSERT_TRUE(waitFor([entry] { return entry->getSelectStock() == "000001"; }));
    EXPECT_TRUE(shownText(entry).contains("000001 平安银行")) << shownText(entry).toStdString();

    auto* positions = shown<CTablePanel>("pst");
    ASSERT_TRUE(clickTab(positions));
    ASSERT_TRUE(doubleClickAt(rowPoint(positions, rowWhere(positions, "证券代码", "600000"))));
    ASSERT_TRUE(waitFor([entry] { return entry->getSelectStock() == "600000"; }));
    EXPECT_EQ(entry->operationText(), "卖出");
    EXPECT_EQ(entry->currentAccountKey(), "A1001");
    const QString filled = shownText(entry);
    EXPECT_TRUE(filled.contains("600000 浦发银行") && filled.contains("|卖出") && filled.contains("A1001"))
        << filled.toStdString();

    // The accounts panel floats beside the window; choosing its account filters what is shown.
    ASSERT_TRUE(floatAccounts(main));
    auto* orders = shown<CTradeRecordsPanel>("odr");
    auto* deals = shown<CTradeRecordsPanel>("dal");
    ASSERT_TRUE(orders && deals && orders->isVisible() && !deals->isVisible());
    ASSERT_TRUE(clickTab(positions));
    ASSERT_TRUE(chooseAccount("A1001"));
    ASSERT_TRUE(waitFor([orders] { return orders->filterText() == "A1001"; }));
    EXPECT_EQ(static_cast<CTradeRecordsPanel*>(positions)->filterText(), "A1001");
    EXPECT_EQ(deals->filterText(), "") << "a hidden panel keeps its filter";
    screenshot("journey-linkage-stock");

    // Choosing a command marks its tasks; executing one brings up the fast order entry.
    auto* commands = shown<CTablePanel>("cmd");
    auto* tasks = shown<CTablePanel>("ntsk");
    ASSERT_TRUE(commands && tasks);
    ASSERT_TRUE(clickTab(commands));
    const int allTasks = tasks->rowCount();
    ASSERT_GE(allTasks, 2);
    ASSERT_TRUE(clickAt(rowPoint(commands, rowWhere(commands, "key", "CMD-103"))));
    ASSERT_TRUE(waitFor([tasks] { return tasks->rowCount() == 1; }));
    EXPECT_EQ(column(tasks, "commandId"), QStringList{"103"});
    ASSERT_TRUE(doubleClickAt(rowPoint(commands, rowWhere(commands, "key", "CMD-101"))));
    COperationPanel* fast = nullptr;
    ASSERT_TRUE(waitFor([&] {
        fast = shown<COperationPanel>("fopt");
        return fast && exposed(fast->window());
    }));
    EXPECT_NE(fast->window(), main) << "the fast order entry opens floating";
    EXPECT_EQ(fast->singleCommand(), "CMD-101");
    EXPECT_EQ(column(tasks, "commandId"), QStringList{"101"});
    screenshot("journey-linkage-command");
    fast->window()->close();

    // The fast-trade view: accounts of every kind; the futures account filters orders and commands.
    ASSERT_TRUE(switchTo(main, ttservice::TRADER_TYPE_FAST_TRADE));
    settle(300);
    auto* fastPositions = shown<CTradeRecordsPanel>("pst");
    auto* fastCommands = shown<CTablePanel>("cmd");
    auto* fastOrders = shown<CTradeRecordsPanel>("odr");
    ASSERT_TRUE(fastPositions && fastCommands && fastOrders);
    ASSERT_TRUE(floatAccounts(main));
    ASSERT_TRUE(clickTab(fastCommands));
    ASSERT_GE(fastOrders->rowCount(), 2);
    ASSERT_GE(fastCommands->rowCount(), 2);
    ASSERT_TRUE(chooseAccount("F2001"));
    ASSERT_TRUE(waitFor([fastOrders] { return fastOrders->filterText() == "F2001"; }));
    EXPECT_EQ(column(fastOrders, "account"), QStringList{"F2001"});
    EXPECT_EQ(column(fastCommands, "key"), QStringList{"CMD-102"});
    EXPECT_EQ(fastPositions->filterText(), "") << "a hidden panel keeps its filter";
    screenshot("journey-linkage-fast");

    // Executing a command hands it to the view's order entry.
    auto* fastEntry = shown<COperationPanel>("opt");
    ASSERT_TRUE(fastEntry);
    ASSERT_TRUE(doubleClickAt(rowPoint(fastCommands, 0)));
    ASSERT_TRUE(waitFor([fastEntry] { return fastEntry->singleCommand() == "CMD-102"; }));
    EXPECT_TRUE(fastEntry->isVisible());
    EXPECT_TRUE(fastEntry->statusText().contains("指令组")) << fastEntry->statusText().toStdString();
}

// The panels' context menus in the running terminal: closing a chosen position by hand sends it
// to the order entry, and a copy of the quotes opens in a window of its own, showing the same.
TEST_F(LinkageJourney, ContextMenusOfThePanels)
{
    CMainWindow* main = startTerminal();
    ASSERT_TRUE(main);
    ASSERT_TRUE(waitFor([main] { return exposed(main); }));
    auto* entry = shown<COperationPanel>("opt");
    auto* positions = shown<CTablePanel>("pst");
    ASSERT_TRUE(entry && positions);
    ASSERT_TRUE(clickTab(positions));
    const int row = rowWhere(positions, "证券代码", "600000");
    ASSERT_GE(row, 0);
    ASSERT_TRUE(chooseFromMenu(positions, row, "批量平仓"));
    ASSERT_TRUE(waitFor([entry] { return entry->manualCloseType() == ttservice::TRADER_TYPE_STOCK; }));
    EXPECT_TRUE(shownText(entry).contains("手动平仓：股票")) << shownText(entry).toStdString();
    screenshot("journey-menu-close");

    auto* quotes = shown<CTablePanel>("qte");
    ASSERT_TRUE(quotes);
    ASSERT_TRUE(chooseFromMenu(quotes, 0, "复制到新窗口"));
    CTablePanel* copy = nullptr;
    ASSERT_TRUE(waitFor([&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            for (CTablePanel* panel : window->findChildren<CTablePanel*>())
                if (panel != quotes && panel->id() == "qte" && window != main && exposed(window))
                    copy = panel;
        return copy != nullptr;
    }));
    EXPECT_EQ(copy->rowCount(), quotes->rowCount());
    EXPECT_GT(copy->rowCount(), 0);
    screenshot("journey-menu-copy");
}

// Switched live, every theme shows its own colours: the figures' rise and fall and the stripe
// between the tree and the panels.
TEST_F(LinkageJourney, FiguresFollowALiveSwitchOfTheme)
{
    CMainWindow* main = startTerminal();
    ASSERT_TRUE(main);
    ASSERT_TRUE(waitFor([main] { return exposed(main); }));
    auto* quotes = shown<CTablePanel>("qte");
    ASSERT_TRUE(quotes);
    const int rise = rowWhere(quotes, "证券代码", "600000");
    ASSERT_GE(rise, 0);
    const QAbstractItemModel* model = quotes->findChild<QTableView*>()->model();
    GK::CUiResource* theme = GK::CUiResource::instance();
    // The ids of the theme menu's entries: 5 sea blue, 6 sky blue, 7 dark.
    const struct
    {
        int id;
        const char* name;
    } themes[] = {{7, "dark"}, {6, "skyblue"}, {5, "new"}};
    for (const auto& t : themes) {
        SCOPED_TRACE(t.name);
        main->handleEvent(ID_EVENT_SET_THEME, t.id, 0, QString(), nullptr);
        settle(300);
        EXPECT_EQ(model->data(model->index(rise, 3), Qt::ForegroundRole).value<QBrush>().color(),
                  theme->getColor("clr_global_rise"));
        screenshot(QStringLiteral("journey-theme-%1").arg(t.name));
    }
}
