// The terminal's keys work in whichever window the user works in, by the real
// keyboard: the cancel keys in a floating window, Ctrl+Tab while a table or
// the tab widget at start holds the focus, and the keys of a portfolio-revolving
// user in the order entry the navigation bar opened.

#include "e2e/JourneySupport.h"

#include "mainwindow/CNavigationWindow.h"
#include "platform/panels/OperationPanel.h"
#include "platform/services/TradeClient.h"
#include "windows/CPanelGroupWindow.h"
#include "windows/CTradeTypeTabWidget.h"

#include <QDoubleSpinBox>

using namespace TC;
using namespace casement::journey;

namespace {

class KeysJourney : public Journey
{
protected:
    static int cancels() { return CTradeClient::instance()->requests().filter("cancel").size(); }

    // Presses `keys` in the window that has the focus and waits until a question was answered
    // with `answer`; its text, or empty when none came.
    static QString questionAfter(const QString& keys, const QString& answer)
    {
        CReturnAnswerer answerer(answer);
        if (!key(keys))
            return {};
        waitFor([&] { return !answerer.asked().isEmpty(); }, 5000);
        answerer.stop();
        settle(200);
        return answerer.asked().value(0);
    }

    // The next trade type of the main window's tab row after the group's own.
    static int nextTabType()
    {
        const QVector<ttservice::EVroTraderType> tabs = mainGroup()->mainWindow()->tabRow()->getTraderTypes();
        const int at = tabs.indexOf(mainGroup()->tradeType());
        return at < 0 ? -1 : int(tabs.value((at + 1) % tabs.size()));
    }
};

} // namespace

TEST_F(KeysJourney, TheCancelKeysWorkInAFloatingWindow)
{
    CMainWindow* main = startTerminal();
    ASSERT_TRUE(main);
    ASSERT_TRUE(waitFor([main] { return exposed(main); }, 10000));
    // Messages are not part of the layout: they open in a floating window of their own.
    auto* messages = dynamic_cast<CTablePanel*>(mainGroup()->activateWidget("msg", true, false));
    ASSERT_TRUE(messages);
    QWidget* floating = messages->window();
    ASSERT_NE(floating, main);
    ASSERT_TRUE(waitFor([floating] { return exposed(floating); }));
    ASSERT_TRUE(click(messages->findChild<QTableView*>()->viewport()));
    ASSERT_TRUE(waitFor([floating] { return QApplication::activeWindow() == floating; }));

    EXPECT_EQ(questionAfter("shift+F4", "Escape"), QStringLiteral("是否撤销所有未完成委托,共计:2条"));
    EXPECT_EQ(cancels(), 0) << "Cancel cancels nothing";
    // The last order still running is the futures order; the question names it.
    EXPECT_EQ(
        questionAfter("F4", "Return"),
        QStringLiteral("是否撤销最后一笔委托?\n股票名称: 螺纹钢2410\n操作类别: 买入开仓\n剩余数量: 20"));
    EXPECT_EQ(cancels(), 1);
    screenshot("keys-floating");
}

TEST_F(KeysJourney, CtrlTabMovesOnAtStartAndWhileATableHasTheFocus)
{
    CMainWindow* main = startTerminal();
    ASSERT_TRUE(main);
    ASSERT_TRUE(waitFor([main] { return exposed(main); }, 10000));
    ASSERT_TRUE(xdo({"windowactivate", "--sync", QString::number(main->winId())}));
    ASSERT_TRUE(waitFor([main] { return QApplication::activeWindow() == main; }));

    // At start, wherever the focus is.
    int next = nextTabType();
    ASSERT_GT(next, 0);
    ASSERT_NE(next, int(mainGroup()->tradeType()));
    ASSERT_TRUE(key("ctrl+Tab"));
    EXPECT_TRUE(waitFor([next] { return int(mainGroup()->tradeType()) == next; }))
        << "focus in "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");

    // With a row of a table clicked, the table has the focus and its own tab keys.
    auto* table = dynamic_cast<CTablePanel*>(mainGroup()->getFirstVisibleWidget("odr"));
    if (!table)
        table = dynamic_cast<CTablePanel*>(mainGroup()->activateWidget("odr", false, false));
    ASSERT_TRUE(table && table->window() == main);
    ASSERT_GT(table->rowCount(), 0);
    ASSERT_TRUE(clickAt(uncoveredRowPoint(table, 0)));
    auto* view = table->findChild<QTableView*>();
    ASSERT_TRUE(waitFor([view] { return view->hasFocus(); }));
    next = nextTabType();
    ASSERT_TRUE(key("ctrl+Tab"));
    EXPECT_TRUE(waitFor([next] { return int(mainGroup()->tradeType()) == next; }));
    screenshot("keys-ctrl-tab");
}

TEST_F(KeysJourney, ARevolvingUsersKeysWorkInTheOrderEntryOfTheNavigationBar)
{
    const RevolvingStart started = startRevolvingWithOrderEntry();
    ASSERT_TRUE(started.entry);
    COperationPanel* entry = started.entry;
    QWidget* floating = entry->window();
    // The user types a price: the spin box has the focus.
    auto* price = entry->findChildren<QDoubleSpinBox*>().value(0);
    ASSERT_TRUE(price);
    screenshot("keys-revolving-before");
    ASSERT_TRUE(click(price));
    ASSERT_TRUE(waitFor([floating] { return QApplication::activeWindow() == floating; }));

    casement::test::LogCapture log;
    ASSERT_TRUE(key("F2"));
    EXPECT_TRUE(waitFor([&] { return log.contains("Accept commands of group 0."); }));
    EXPECT_EQ(questionAfter("shift+F4", "Escape"), QStringLiteral("是否撤销所有未完成委托,共计:1条"));
    screenshot("keys-revolving");
}
