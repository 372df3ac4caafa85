// Panels shown as tabs, floating-window titles, and the bond-tender routes between the
// instruments, allocation and execution panels.

#include "core/CPanelGroup.h"
#include "core/CUiManager.h"
#include "core/CoreFixture.h"
#include "platform/dock/Dock.h"
#include "platform/panels/Panels.h"
#include "windows/CPanelGroupWindow.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <clocale>
#include <gtest/gtest.h>

using namespace TC;
using casement::test::CasementTest;

namespace {

class Tabs : public casement::test::ShellTest
{
protected:
    void start(int type)
    {
        ShellTest::start();
        view(type);
    }
    // The tab holder of the main window that holds `key`, or null.
    GK::CDockWidget* holderOf(const QString& key)
    {
        QList<GK::CDockWidget*> holders = main()->mainWindow()->dockPanel()->findChildren<GK::CDockWidget*>();
        for (GK::CDockWidget* holder : holders)
            if (holder->getFirstWidgetById(key))
                return holder;
        return nullptr;
    }
    CPanelBondTenderAllocationPanel* allocation()
    {
        return dynamic_cast<CPanelBondTenderAllocationPanel*>(main()->getWidget("btdallo"));
    }
    CPanelBondTenderExecutionPanel* execution()
    {
        return dynamic_cast<CPanelBondTenderExecutionPanel*>(main()->getWidget("btdexec"));
    }
    // code -> amount of a bond-tender panel's rows.
    static QMap<QString, double> amounts(CTablePanel* panel)
    {
        QMap<QString, double> out;
        for (int row = 0; row < panel->rowCount(); ++row)
            out[panel->rowRecord(row).value("证券代码").toString()] =
                panel->rowRecord(row).value("金额").toDouble();
        return out;
    }
};

// A locale that writes a decimal comma, made for the test when the system has none.
bool useCommaLocale(QTemporaryDir& dir)
{
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name))
            return true;
    if (QProcess::execute("localedef", {"-i", "de_DE", "-f", "UTF-8", dir.filePath("de_DE.UTF-8")}) != 0)
        return false;
    qputenv("LOCPATH", QFile::encodeName(dir.path()));
    return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
}

} // namespace

// An unshown panel goes into the main window's fullest tab holder; a shown one comes to the
// front; one that already sits beside the order entry stays as it is.
TEST_F(Tabs, ShowTabPlacesThePanelOnce)
{
    start(ttservice::TRADER_TYPE_STOCK);
    main()->mainWindow()->show();
    GK::CDockWidget* fullest = holderOf("act");
    ASSERT_TRUE(fullest);
    const int before = fullest->count();
    main()->slotShowTab("ast");
    EXPECT_EQ(holderOf("ast"), fullest);
    EXPECT_EQ(fullest->count(), before + 1);
    auto* assets = main()->getFirstVisibleWidget("ast");
    ASSERT_TRUE(assets && assets->isAcquired());
    EXPECT_FALSE(assets->accounts().isEmpty()); // handed the logged-in accounts

    // Shown again while another tab is in front: brought to the front, not added twice.
    fullest->setCurrentWidget(fullest->getFirstWidgetById("act"));
    main()->slotShowTab("ast");
    EXPECT_EQ(fullest->count(), before + 1);
    EXPECT_EQ(fullest->currentWidget(), assets);

    // Beside the order entry already: nothing changes.
    GK::CDockWidget* entryHolder = holderOf("opt");
    ASSERT_TRUE(entryHolder && entryHolder->count() > 1);
    GK::IDockableWidget* front = entryHolder->currentWidget();
    GK::IDockableWidget* beside = entryHolder->widgetAt(front == entryHolder->widgetAt(0) ? 1 : 0);
    ASSERT_FALSE(beside->copiable());
    main()->slotShowTab(beside->id());
    EXPECT_EQ(entryHolder->currentWidget(), front);
    // A copiable panel is never shown as a tab.
    const int windows = main()->windows().size();
    main()->slotShowTab("qte");
    EXPECT_EQ(main()->windows().size(), windows);
}

// The bond-tender event text: lead and amount split at the last bar, amounts rounded to
// four decimals, large ones too.
TEST_F(Tabs, BondTenderTextsReachTheirPanels)
{
    start(ttservice::TRADER_TYPE_BTD);
    CPanelGroup* group = main();
    group->slotBondAllocationShowTab("ABC|12.345678");
    group->slotBondAllocationShowTab("DEF|");
    group->slotBondAllocationShowTab("GHI");
    group->slotBondAllocationSettleFinishedTenderBond("JKL|1234567.123456");
    ASSERT_TRUE(allocation());
    const QMap<QString, double> shown = amounts(allocation());
    EXPECT_DOUBLE_EQ(shown.value("ABC"), 12.3457);
    EXPECT_DOUBLE_EQ(shown.value("DEF", -1), 0.0);
    EXPECT_DOUBLE_EQ(shown.value("GHI", -1), 0.0);
    EXPECT_DOUBLE_EQ(shown.value("JKL"), 1234567.1235);
    // Locked, approving, running and stopped clear the allocation panel.
    group->slotBondAllocationStoppedTenderBond("ABC|1");
    EXPECT_EQ(allocation()->rowCount(), 0);

    group->slotBondExecutionShowTab("B1|2.5");
    group->slotBondExecutionDealFinishedTenderBond("B2|3");
    group->slotBondExecutionSettleFinishedTenderBond("B3|4");
    ASSERT_TRUE(execution());
    EXPECT_EQ(amounts(execution()), (QMap<QString, double>{{"B1", 2.5}, {"B2", 3.0}, {"B3", 4.0}}));
    group->slotBondExecutionRunningTenderBond("B2|0");
    EXPECT_EQ(amounts(execution()).keys(), (QStringList{"B1", "B3"}));
}

// The allocation and execution panels drive each other and the instruments panel through the group.
TEST_F(Tabs, BondTenderPanelsDriveEachOther)
{
    start(ttservice::TRADER_TYPE_BTD);
    CPanelBondTenderAllocationPanel* allo = allocation();
    CPanelBondTenderExecutionPanel* exec = execution();
    auto* instruments = dynamic_cast<CInstrumentsPanel*>(main()->getWidget("itm"));
    ASSERT_TRUE(allo && exec && instruments);
    Q_EMIT allo->sigBondExecutionShowTab("600000|88.5");
    EXPECT_DOUBLE_EQ(amounts(exec).value("600000"), 88.5);
    Q_EMIT exec->sigBondAllocationShowTab("600000|11.25");
    EXPECT_DOUBLE_EQ(amounts(allo).value("600000"), 11.25);

    // The instruments panel of the view shown gets the figures.
    main()->setTradeType(ttservice::TRADER_TYPE_STOCK);
    instruments = dynamic_cast<CInstrumentsPanel*>(main()->getWidget("itm"));
    ASSERT_TRUE(instruments);
    Q_EMIT exec->sigRefreshBondTenderReportData("600000|1.5|2");
    Q_EMIT allo->sigRefreshBondTenderWinBidAmount("000001|7.123456");
    QMap<QString, QVariantMap> rows;
    for (int row = 0; row < instruments->rowCount(); ++row)
        rows[instruments->rowRecord(row).value("证券代码").toString()] = instruments->rowRecord(row);
    EXPECT_DOUBLE_EQ(rows["600000"].value("中标金额").toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(rows["600000"].value("申报利率").toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(rows["000001"].value("中标金额").toDouble(), 7.123456); // not rounded

    // The instruments panel's tender states reach the group too.
    main()->setTradeType(ttservice::TRADER_TYPE_BTD);
    instruments = dynamic_cast<CInstrumentsPanel*>(main()->getWidget("itm"));
    ASSERT_TRUE(instruments);
    Q_EMIT instruments->sigBondAllocationDealFinishedTenderBond("X9|5");
    EXPECT_DOUBLE_EQ(amounts(allo).value("X9"), 5.0);
    Q_EMIT instruments->sigBondExecutionLockedTenderBond("Y9|6");
    EXPECT_DOUBLE_EQ(amounts(exec).value("Y9"), 6.0);
}

// The allocation panel behind another tab comes to the front; a copiable one is not shown,
// but still refreshed.
TEST_F(Tabs, ACopiableAllocationPanelIsRefreshedNotShown)
{
    start(ttservice::TRADER_TYPE_BTD);
    GK::CDockWidget* holder = holderOf("btdallo");
    ASSERT_TRUE(holder && allocation());
    ASSERT_NE(holder->currentWidget(), allocation());
    allocation()->setCopiable(true);
    main()->slotBondAllocationShowTab("ABC|1.5");
    EXPECT_NE(holder->currentWidget(), allocation());
    EXPECT_DOUBLE_EQ(amounts(allocation()).value("ABC"), 1.5);
    allocation()->setCopiable(false);
    main()->slotBondAllocationShowTab("ABC|2.5");
    EXPECT_EQ(holder->currentWidget(), allocation());
    EXPECT_DOUBLE_EQ(amounts(allocation()).value("ABC"), 2.5);
}

// Amounts are read with a decimal point whatever the user's locale.
TEST_F(Tabs, AmountsIgnoreTheLocale)
{
    QTemporaryDir dir;
    if (!useCommaLocale(dir))
        GTEST_SKIP() << "no locale with a decimal comma can be made here";
    start(ttservice::TRADER_TYPE_BTD);
    main()->slotBondAllocationShowTab("ABC|12.345678");
    main()->setTradeType(ttservice::TRADER_TYPE_STOCK);
    main()->slotRefreshBondTenderWinBidAmount("600000|3.75");
    std::setlocale(LC_NUMERIC, "C");
    auto* allo = dynamic_cast<CPanelBondTenderAllocationPanel*>(
        main()->getWidget("btdallo", ttservice::TRADER_TYPE_BTD));
    ASSERT_TRUE(allo);
    EXPECT_DOUBLE_EQ(amounts(allo).value("ABC"), 12.3457);
    auto* instruments = dynamic_cast<CInstrumentsPanel*>(main()->getWidget("itm"));
    ASSERT_TRUE(instruments);
    ASSERT_TRUE(instruments->selectRowWhere("证券代码", "600000"));
    EXPECT_DOUBLE_EQ(instruments->rowRecord(instruments->currentRow()).value("中标金额").toDouble(), 3.75);
}

// Titles of floating windows come from their only panel, for five keys.
TEST_F(Tabs, FloatingWindowTitles)
{
    const struct
    {
        const char* key;
        const char* title;
    } cases[] = {{"opt", "下单"}, {"odr", "委托"},        {"pfcurpst", "持仓"},
                 {"dal", "成交"}, {"pfresstock", "券池"}, {"pst", "产品"}};
    for (const auto& c : cases) {
        QString title = "产品";
        main()->getTitle(c.key, title);
        EXPECT_EQ(title, QString::fromUtf8(c.title)) << c.key;
    }
}
