// The group window's answers to the events of its navigation and tool bar, and how it moves
// between trade types: the next tab, a rebuilt tab row, the shown type and the data-query height.

#include "WindowFixture.h"

#include "platform/services/TradeStatistics.h"
#include "platform/widgets/NavWidgets.h"
#include "platform/widgets/SplitButtonContainer.h"
#include "platform/widgets/UiResource.h"
#include "windows/CMainToolBar.h"
#include "windows/CPanelGroupNavWidget.h"
#include "windows/CTradeTypeTabWidget.h"
#include "windows/WindowEvents.h"

#include <QCursor>

#include <gtest/gtest.h>

using namespace TC;
using namespace casement::test;
using ttservice::EVroTraderType;

namespace {

class WindowEvents : public CasementTest
{
protected:
    void SetUp() override
    {
        CasementTest::SetUp();
        window = openGroupWindow(3);
        // The pointer stays away from the window, so that it is in no navigation.
        window->move(300, 300);
        QCursor::setPos(0, 0);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        if (window)
            window->close();
        QCoreApplication::processEvents();
        CasementTest::TearDown();
    }

    // The navigation shown or hidden, docked, with the arrows as the window keeps them.
    void placeNavigation(bool shown)
    {
        if (shown)
            window->showSecondaryMenu(window->tradeType());
        else
            window->hideSecondaryMenu();
        window->navOpenArrow()->setVisible(!shown);
        window->navCloseArrow()->setVisible(shown);
        QCoreApplication::processEvents();
    }
    bool navShown() const { return window->navWidget()->isVisible(); }
    bool openArrowShown() const { return window->navOpenArrow()->isVisible(); }
    bool closeArrowShown() const { return window->navCloseArrow()->isVisible(); }

    QPointer<CPanelGroupWindow> window;
};

// A size of the theme changed for one test.
class ThemeSize
{
public:
    ThemeSize(const char* key, int pixels) : m_key(key), m_old(GK::CUiResource::instance()->getSize(key))
    {
        GK::CUiResource::instance()->setSize(m_key, pixels);
    }
    ~ThemeSize() { GK::CUiResource::instance()->setSize(m_key, m_old); }

private:
    QString m_key;
    int m_old;
};

} // namespace

// The arrows and the navigation button open and close the navigation, and the arrows follow.
TEST_F(WindowEvents, ArrowsAndTheNavigationButtonOpenAndCloseTheNavigation)
{
    struct Case
    {
        const char* name;
        bool shownBefore;
        int type, id, param;
        bool shownAfter, openArrow, closeArrow;
    };
    const Case cases[] = {
        {"arrow 50 opens", false, ID_EVENT_BUTTON_CLICKED, BUTTON_NAV_OPEN, 0, true, false, true},
        {"arrow 50 on an open one", true, ID_EVENT_BUTTON_CLICKED, BUTTON_NAV_OPEN, 0, true, false, true},
        {"arrow 51 closes", true, ID_EVENT_BUTTON_CLICKED, BUTTON_NAV_CLOSE, 0, false, true, false},
        {"arrow 51 on a closed one", false, ID_EVENT_BUTTON_CLICKED, BUTTON_NAV_CLOSE, 0, false, true, false},
        {"button on", false, ID_EVENT_NAV_BUTTON_TOGGLED, 0, 1, true, false, true},
        {"button off", true, ID_EVENT_NAV_BUTTON_TOGGLED, 0, 0, false, true, false},
    };
    for (const Case& c : cases) {
        placeNavigation(c.shownBefore);
        EXPECT_TRUE(window->handleEvent(c.type, c.id, c.param, QString(), nullptr)) << c.name;
        QCoreApplication::processEvents();
        EXPECT_EQ(navShown(), c.shownAfter) << c.name;
        EXPECT_EQ(openArrowShown(), c.openArrow) << c.name;
        EXPECT_EQ(closeArrowShown(), c.closeArrow) << c.name;
        EXPECT_EQ(window->isTradeTypeNavWidgetOpen(), c.shownAfter) << c.name;
    }
}

// Leaving the navigation hides it only when it floats unlocked; the lock event docks it or lets it float.
TEST_F(WindowEvents, LeavingHidesAnUnlockedNavigationAndTheLockDocksIt)
{
    CPanelGroupNavWidget* nav = window->navWidget();
    GK::CDragWidgetList* list = window->dragList();
    struct Case
    {
        const char* name;
        bool locked;
        bool shownAfter;
    };
    for (const Case& c : {Case{"locked stays", true, true}, Case{"unlocked goes", false, false}}) {
        placeNavigation(true);
        nav->setLockBtnChecked(c.locked);
        EXPECT_TRUE(window->handleEvent(ID_EVENT_NAV_LEAVE, 0, 0, QString(), nullptr)) << c.name;
        EXPECT_EQ(navShown(), c.shownAfter) << c.name;
        EXPECT_EQ(window->isTradeTypeNavWidgetOpen(), c.shownAfter) << c.name;
    }
    // The pointer over the navigation keeps an unlocked one shown.
    placeNavigation(true);
    QCursor::setPos(nav->mapToGlobal(nav->rect().center()));
    window->handleEvent(ID_EVENT_NAV_LEAVE, 0, 0, QString(), nullptr);
    EXPECT_TRUE(navShown());
    QCursor::setPos(0, 0);

    // Unlocked, the navigation leaves the list and floats over the dock area; locked, it is the first again.
    nav->setLockBtnChecked(true);
    ASSERT_EQ(list->widgetAt(0), nav);
    window->handleEvent(ID_EVENT_NAV_LOCK_TOGGLED, 3000, 0, QString(), nullptr);
    EXPECT_NE(list->widgetAt(0), nav);
    EXPECT_EQ(list->widgetAt(0), window->dockPanel());
    window->handleEvent(ID_EVENT_NAV_LOCK_TOGGLED, 3000, 1, QString(), nullptr);
    EXPECT_EQ(list->widgetAt(0), nav);
    EXPECT_EQ(list->widgetAt(1), window->dockPanel());
}

// A resized navigation puts the arrows back where the user looks for them, shown or not: the
// open arrow at the window's left border, the close arrow on the navigation's right edge, both
// halfway down the navigation.
TEST_F(WindowEvents, AResizedNavigationPlacesBothArrows)
{
    GK::CPushButton* open = window->navOpenArrow();
    GK::CPushButton* close = window->navCloseArrow();
    CPanelGroupNavWidget* nav = window->navWidget();
    GK::CDragWidgetList* list = window->dragList();
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "navigation shown" : "navigation hidden");
        placeNavigation(shown);
        open->move(0, 0);
        close->move(0, 0);
        EXPECT_TRUE(window->handleEvent(ID_EVENT_NAV_RESIZED, 0, 0, QString(), nullptr));
        const QRect navigation(nav->mapTo(window, QPoint(0, 0)), nav->size());
        EXPECT_EQ(open->x(), list->x() + window->borderMargin());
        // At the navigation's edge: it reaches past it into the strip the dock area keeps clear.
        EXPECT_LE(close->geometry().left(), navigation.right() + 1);
        EXPECT_GT(close->geometry().right(), navigation.right());
        for (const QWidget* arrow : {open, close})
            EXPECT_LE(qAbs(arrow->geometry().center().y() - list->geometry().center().y()), 1);
        EXPECT_EQ(open->size(), close->size());
        EXPECT_GT(close->height(), 2 * close->width()) << "an upright arrow";
    }
}

// The shown trade type: the tool bar, the tabs and the navigation take what a window may show.
TEST_F(WindowEvents, TheShownTradeTypeIsOneAWindowMayShow)
{
    struct Case
    {
        int asked;
        int shown;
        int checkedTab; // 0: no tab checked
    };
    const Case cases[] = {
        {0, 0x1, 0x1},
        {0x2, 0x2, 0x2},
        {0x10000, 0x10000, 0},
        {0x30000, 0x1, 0x1},
        {0x90000, 0x1, 0x1},
        {int(0x80000000), 0x1, 0x1},
        {0x20000, 0x20000, 0}, // no tab of its own
        {0x80000, 0x80000, 0x80000},
        {0xc5dff, 0xc5dff, 0},
    };
    GK::CArrowButtonWidgetList* tabs = window->tabRow()->buttonList();
    for (const Case& c : cases) {
        window->uiSetTradeType(EVroTraderType(c.asked));
        EXPECT_EQ(int(window->toolBar()->tradeType()), c.shown) << std::hex << c.asked;
        EXPECT_EQ(int(window->navWidget()->tradeType()), c.shown) << std::hex << c.asked;
        EXPECT_EQ(tabs->checkedId(), c.checkedTab) << std::hex << c.asked;
    }
}

// Another module activates a trade type's tab: the tab row marks it (adding the tab when there is
// none); the group stays where it is until the user or a module switches it.
TEST_F(WindowEvents, ActivatingATradeTypeMarksItsTabAndLeavesTheGroup)
{
    const EVroTraderType before = window->tradeType();
    const QVector<EVroTraderType> tabs = window->tabRow()->getTraderTypes();
    const EVroTraderType other = tabs.value(tabs.indexOf(before) == 0 ? 1 : 0);
    ASSERT_NE(other, before);
    EXPECT_TRUE(window->handleEvent(ID_EVENT_ACTIVATE_TRADE_TYPE, 0, int(other), QString(), nullptr));
    EXPECT_EQ(window->tabRow()->buttonList()->checkedId(), int(other));
    EXPECT_EQ(window->tabRow()->tradeType(), other);
    EXPECT_EQ(window->tradeType(), before);
}

// The next tab's type, wrapping after the last; a type without a tab moves nowhere.
TEST_F(WindowEvents, SwitchingGoesToTheNextTabAndWraps)
{
    const QVector<EVroTraderType> tabs = window->tabRow()->getTraderTypes();
    ASSERT_GE(tabs.size(), 3);
    struct Case
    {
        EVroTraderType from, to;
    };
    const Case cases[] = {
        {tabs[0], tabs[1]},
        {tabs[1], tabs[2]},
        {tabs.last(), tabs.first()},
        {ttservice::TRADER_TYPE_RISK_CONTROL, ttservice::TRADER_TYPE_RISK_CONTROL},
    };
    for (const Case& c : cases) {
        window->panelGroup()->setTradeType(c.from);
        window->switchTradeType();
        EXPECT_EQ(window->tradeType(), c.to) << std::hex << int(c.from);
    }
}

// The switch event moves the group and gives the tool bar the data-query height or the title's.
TEST_F(WindowEvents, TheSwitchEventSetsTheToolBarHeightOfTheView)
{
    ThemeSize title("tc_siz_mainwindow_title_height", 40);
    ThemeSize bar("tc_siz_mainwindow_toolbar_height", 56);
    struct Case
    {
        int param;
        int height;
    };
    for (const Case& c : {Case{0x10000, 56}, Case{0x2, 40}, Case{0x10000, 56}, Case{0x1, 40}}) {
        EXPECT_TRUE(window->handleEvent(ID_EVENT_SWITCH_TRADE_TYPE, 0, c.param, QString(), nullptr));
        EXPECT_EQ(int(window->tradeType()), c.param);
        EXPECT_EQ(window->toolBar()->height(), c.height) << std::hex << c.param;
        // Laid out again: the content starts below the bar.
        const QWidget* content =
            window->splitContainer() ? static_cast<QWidget*>(window->splitContainer()) : window->outerList();
        EXPECT_EQ(content->y(), window->borderMargin() + c.height - 1) << std::hex << c.param;
    }
}

// A rebuilt tab row keeps the group's type when it still has a tab, else goes to the first tab;
// the transfer-input mark is the trade client's, as at construction.
TEST_F(WindowEvents, ARebuiltTabRowKeepsOrLeavesTheGroupsType)
{
    CTradeStatistics::instance()->signTraderType(ttservice::TRADER_TYPE_TRANSFER_INPUT, true);
    struct Case
    {
        const char* name;
        QJsonObject tabs;
        EVroTraderType before, after;
    };
    const Case cases[] = {
        {"kept", QJsonObject{}, ttservice::TRADER_TYPE_CREDIT, ttservice::TRADER_TYPE_CREDIT},
        {"gone", QJsonObject{{"CREDIT", false}}, ttservice::TRADER_TYPE_CREDIT, ttservice::TRADER_TYPE_STOCK},
        {"gone, first is futures", QJsonObject{{"STOCK", false}, {"CREDIT", false}},
         ttservice::TRADER_TYPE_CREDIT, ttservice::TRADER_TYPE_FUTURE},
    };
    for (const Case& c : cases) {
        loadEditedProfile("trader", [](QJsonObject&) {});
        window->panelGroup()->setTradeType(c.before);
        loadEditedProfile("trader", [&c](QJsonObject& p) { p.insert("tradeTypeTabs", c.tabs); });
        QPointer<CTradeTypeTabWidget> old = window->tabRow();
        window->doReloadTradeTypeSet();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(old.isNull()) << c.name;
        CTradeTypeTabWidget* row = window->tabRow();
        ASSERT_TRUE(row) << c.name;
        EXPECT_EQ(window->outerList()->widgetAt(0), row) << c.name;
        EXPECT_EQ(window->tradeType(), c.after) << c.name;
        EXPECT_EQ(row->buttonList()->checkedId(), int(c.after)) << c.name;
        EXPECT_TRUE(row->buttonList()->isSigned(ttservice::TRADER_TYPE_TRANSFER_INPUT)) << c.name;
    }

    // A row without tabs changes nothing of the group.
    window->panelGroup()->setTradeType(ttservice::TRADER_TYPE_FUTURE);
    loadEditedProfile("trader", [](QJsonObject& p) {
        QJsonObject none;
        for (const QJsonValue& type : p.value("tradeTypes").toArray())
            none.insert(type.toString(), false);
        p.insert("tradeTypeTabs", none);
        removeFromList(p, "rights", "showComposeTradeType");
        removeFromList(p, "rights", "mergeFuture"); // merged futures keep their tab
    });
    window->doReloadTradeTypeSet();
    EXPECT_TRUE(window->tabRow()->getTraderTypes().isEmpty());
    EXPECT_EQ(window->tradeType(), ttservice::TRADER_TYPE_FUTURE);
}
