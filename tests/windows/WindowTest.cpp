// The group window: its parameter strings, the tab row, the menus built from
// rights, clicks on navigation nodes, and the faults mended in templates,
// window copies and password changes.

#include "WindowFixture.h"

#include "core/CUiManager.h"
#include "core/WorkspaceCheck.h"
#include "mainwindow/CMainWindow.h"
#include "platform/data/SharedConstants.h"
#include "platform/dialogs/CommonDialogs.h"
#include "platform/dialogs/LayoutDialog.h"
#include "platform/dialogs/ServiceDialogs.h"
#include "platform/dialogs/SettingsDialog.h"
#include "platform/panels/Panels.h"
#include "platform/panels/QuoteGraphPanel.h"
#include "platform/services/Environment.h"
#include "platform/services/TradeClient.h"
#include "platform/services/TradeStatistics.h"
#include "platform/utils/Singleton.h"
#include "platform/widgets/NavWidgets.h"
#include "platform/widgets/SplitButtonContainer.h"
#include "platform/widgets/UiResource.h"
#include "windows/CDockableConfigDialog.h"
#include "windows/CMainToolBar.h"
#include "windows/CPanelGroupNavWidget.h"
#include "windows/CTradeTypeTabWidget.h"
#include "windows/WindowEvents.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSplitter>
#include <QToolButton>
#include <QWheelEvent>

#include <QJsonArray>

#include <functional>
#include <gtest/gtest.h>

using namespace TC;
using namespace casement::test;

namespace {

// Drives the group window and the widgets built around it (tab row, tool bar, menus, navigation
// tree, dialogs) and checks the state each step leaves behind. Most tests open a window with
// openGroupWindow, act on it through a slot, a click or handleEvent, and read the result back from
// the window, its panel group or the user config. The profile, user config, theme, script switches
// and docking lock are reached through shared accessors, so a test sets them before it builds the
// widget that reads them. Work that Qt defers is flushed before the check. A modal box blocks its
// caller, so its answer is queued before the call that opens it.
class GroupWindow : public CasementTest
{};

// Records the UI events that reach it.
class CEventSink : public GK::CBaseWidget
{
public:
    // The text and the pointer that come with an event are dropped: the tests compare these three
    // numbers.
    struct Event
    {
        int type, id, param;
    };
    // In order of arrival. Tests index it by position, so they either clear it before a step or
    // count on from the events already there.
    QList<Event> events;
    // Takes every event and reports it as consumed, so that a sender that looks at the answer goes
    // on as it would with a window that handled it.
    bool handleEvent(int type, int id, int param, QString, void*) override
    {
        events.append({type, id, param});
        return true;
    }
};

// Separators are left out so that positions and counts in the tests mean choices alone. A sub-menu
// gives its own title; its entries are not walked, so a test calls this again on action->menu()
// for them.
QStringList actionTexts(const QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

// The text must match whole, and the first match wins. The result is null when no action has the
// text, and the tool bar test uses it without a check, so the captions there must be those the
// menu has in that state.
QAction* actionNamed(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

TEST_F(GroupWindow, ParameterStringsRoundTripAndMalformedOnesAreIgnored)
{
    CPanelGroupWindow* window = openGroupWindow(3);
    // Stored as unlocked first, so that the locked state found below cannot come from the stored
    // value.
    getUserConfig()->setSetting("navWidgetLocked", false);
    // The part before the star is a comma-separated list of node-state pairs. Of its four pieces
    // only "2000-0" has that form: the empty piece, "abc" and the three-part "3000-1-1" are passed
    // over, and the text after the star adds nothing. The map is left with the single entry 2000 =
    // false.
    window->setNavTreeParam("2000-0,,abc,3000-1-1*ignored");
    CPanelGroupNavWidget* nav = window->navWidget();
    EXPECT_EQ(nav->expandState(), (QMap<int, bool>{{2000, false}}));
    EXPECT_TRUE(nav->isLocked()); // restored locked whatever was stored
    // The written text covers more than what was read: node 1000 was not in the input and still
    // comes out as "1000-1", open. So the round trip keeps the closed node and fills in the
    // others.
    const QString written = window->navTreeParam();
    EXPECT_TRUE(written.endsWith("*"));
    EXPECT_TRUE(written.contains("2000-0"));
    EXPECT_TRUE(written.contains("1000-1"));
    // The setting was false at the start of the test, so the window has written the restored lock
    // back to the config as well as to the button.
    EXPECT_EQ(getUserConfig()->setting("navWidgetLocked").toBool(), true);

    // An empty list before the star is valid and clears the map, unlike a malformed piece, which
    // is passed over. With no node recorded as closed, no "-0" may be written.
    window->setNavTreeParam("*");
    EXPECT_TRUE(nav->expandState().isEmpty());
    EXPECT_FALSE(window->navTreeParam().contains("-0"));

    // With the quote-graph right the frame parameter is the split container's text.
    ASSERT_TRUE(window->quoteDockPanel());
    window->setFrameParam("300,400");
    EXPECT_EQ(window->frameParam(), "300,400");
    window->close();

    // Without it there is no quote area, and the frame parameter is empty.
    loadEditedProfile("trader", [](QJsonObject& p) { p.insert("userAuths", QJsonArray{8, 9, 13}); });
    // The rights count when a window is built, so this needs a new window, opened after the
    // profile was replaced. It takes an id of its own to get a group of its own.
    CPanelGroupWindow* plain = openGroupWindow(4);
    EXPECT_FALSE(plain->quoteDockPanel());
    // Setting the parameter without a quote area must be harmless: the text is dropped, and
    // reading it back gives an empty string and not the "300,400" passed in.
    plain->setFrameParam("300,400");
    EXPECT_EQ(plain->frameParam(), QString());
    plain->close();
}

TEST_F(GroupWindow, TabRowOrdersMarksClosesAndScrolls)
{
    // The row stands alone, without a window around it. What its methods change is seen in its own
    // button list and in the user config.
    CTradeTypeTabWidget row(0, nullptr);
    const QVector<ttservice::EVroTraderType> types = row.getTraderTypes();
    ASSERT_GE(types.size(), 5);
    // The five leading tabs are pinned in this order; the tabs behind them are left open here, as
    // they depend on the profile.
    EXPECT_EQ(types.mid(0, 5),
              (QVector<ttservice::EVroTraderType>{
                  ttservice::TRADER_TYPE_STOCK, ttservice::TRADER_TYPE_FUTURE, ttservice::TRADER_TYPE_CREDIT,
                  ttservice::TRADER_TYPE_STOCK_OPTION, ttservice::TRADER_TYPE_HGT}));
    // Merged futures: no tab of futures options.
    EXPECT_FALSE(types.contains(ttservice::TRADER_TYPE_FUTURE_OPTION));
    GK::CArrowButtonWidgetList* list = row.buttonList();
    EXPECT_EQ(list->checkedId(), int(ttservice::TRADER_TYPE_STOCK));
    EXPECT_EQ(CTradeTypeTabWidget::getTradeTypeTabName(0x100), "北证\r\n股转");

    // A type without a tab gets one when it is activated, but the tab is not checked: checkedId()
    // gives 0, which stands for no checked tab, and the stock tab loses its check.
    row.activeTradeType(0x10000);
    EXPECT_TRUE(list->isExistBtn(0x10000));
    EXPECT_EQ(list->checkedId(), 0);

    // The set is a bit mask of trade types, with 0x2 for futures. It is read before the calls
    // below, because the close button after the first call is compared with the bit as it was
    // then, and the set after the second call must equal this value again.
    const int set = getUserConfig()->getTraderTypeSet();
    row.signTradeType(ttservice::TRADER_TYPE_FUTURE);
    EXPECT_EQ(list->isCloseBtnVisible(ttservice::TRADER_TYPE_FUTURE), (set & 0x2) != 0);
    row.signTradeType(ttservice::TRADER_TYPE_FUTURE);
    EXPECT_EQ(getUserConfig()->getTraderTypeSet(), set);

    row.delTradeType(ttservice::TRADER_TYPE_CREDIT);
    EXPECT_FALSE(list->isExistBtn(ttservice::TRADER_TYPE_CREDIT));
    EXPECT_FALSE(row.getTraderTypes().contains(ttservice::TRADER_TYPE_CREDIT));
    row.delTradeType(0x4000); // no such tab
    // With the second argument given, the call puts the mark on the tab as told. The calls above
    // leave it out and are checked against the user's set instead.
    row.signTradeType(ttservice::TRADER_TYPE_TRANSFER_INPUT, true);
    EXPECT_TRUE(list->isSigned(ttservice::TRADER_TYPE_TRANSFER_INPUT));

    // Too many tabs for the height: the column scrolls, and a checked tab is brought into view.
    row.resize(row.width(), 300);
    // The row has to be on the screen here: a child of a hidden widget reports itself as not
    // visible, and the scroll range needs a finished layout at the height of 300.
    row.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(list->canScrollDown());
    EXPECT_FALSE(list->canScrollUp());
    // The last tab is the one farthest from the top. The column could not scroll up before, so
    // being able to do so after the check proves that it moved to reach this tab.
    const int last = list->buttonIds().last();
    list->setChecked(last);
    EXPECT_TRUE(list->button(last)->isVisible());
    EXPECT_TRUE(list->canScrollUp());
}

// A business chosen in the tool bar's trade-management pop-up switches the window as its tab does.
TEST_F(GroupWindow, ATradeManagementChoiceSwitchesAsItsTabDoes)
{
    CPanelGroupWindow* window = openGroupWindow(3);
    // Opens the pop-up; popup() is asked for after this call and not before.
    window->toolBar()->showTradeManagement();
    ASSERT_TRUE(window->toolBar()->popup());
    for (const auto type : {ttservice::TRADER_TYPE_FUTURE, ttservice::TRADER_TYPE_FICC}) {
        // A tab caption may hold a CR LF pair that breaks it into two rows. The pop-up writes the
        // same caption in one row, so the pair is removed before the texts are compared.
        const QString caption = QString(ttservice::tabCaption(type)).remove(QStringLiteral("\r\n"));
        QToolButton* open = nullptr;
        // The button is found by its text, so a caption that differs from the tab's leaves open
        // null and stops the test at the assertion with the caption looked for.
        for (QToolButton* button : window->toolBar()->popup()->findChildren<QToolButton*>())
            if (button->text() == caption)
                open = button;
        ASSERT_TRUE(open) << caption.toStdString();
        open->click();
        // Both sides are checked because a switch has two effects: the group takes the type, and
        // the tab row checks the matching tab. A choice that reached only one of them would leave
        // the window showing two types at once.
        EXPECT_EQ(window->panelGroup()->tradeType(), type) << caption.toStdString();
        EXPECT_EQ(window->tabRow()->buttonList()->checkedId(), int(type)) << caption.toStdString();
    }
    window->close();
}

// The pop-up shows the working copy of the trade-type set, filled from the user's set at
// every opening.
TEST_F(GroupWindow, TradeManagementShowsAFreshCopyOfTheTradeTypeSetAtEachOpening)
{
    CPanelGroupWindow* window = openGroupWindow(3);
    CUserConfigShadow* shadow = utils::CSingletonT<CUserManager>::instance()->getUserConfigShadow();
    const int set = getUserConfig()->getTraderTypeSet();
    // Empties the working copy, so that finding the user's set in it after the opening proves that
    // the opening filled it.
    shadow->setTraderTypeSet(0, true);
    window->toolBar()->showTradeManagement();
    EXPECT_EQ(shadow->getTraderTypeSet(), set);
    // Gives the check box that shares a parent with the button of this caption, or null when there
    // is no such button. The pop-up is asked for at each call, so the lambda also serves after a
    // second opening.
    auto common = [&](ttservice::EVroTraderType type) -> QCheckBox* {
        const QString caption = QString(ttservice::tabCaption(type)).remove(QStringLiteral("\r\n"));
        for (QToolButton* button : window->toolBar()->popup()->findChildren<QToolButton*>())
            if (button->text() == caption)
                return button->parentWidget()->findChild<QCheckBox*>();
        return nullptr;
    };
    QCheckBox* box = common(ttservice::TRADER_TYPE_FUTURE);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->isChecked(), (set & ttservice::TRADER_TYPE_FUTURE) != 0);
    // A copy changed and left: the next opening starts from the user's set again.
    shadow->setTraderType(ttservice::TRADER_TYPE_FUTURE, (set & ttservice::TRADER_TYPE_FUTURE) == 0);
    // The bit was set to the opposite of the user's, so the two sets differ in futures whatever
    // the profile holds. With a user's set of 0x3, for example, the copy becomes 0x1. Without a
    // difference the check after the next opening would prove nothing.
    ASSERT_NE(shadow->getTraderTypeSet(), set);
    window->toolBar()->popup()->hide();
    // Hiding and showing counts as a new opening, which must discard the change made to the copy.
    window->toolBar()->showTradeManagement();
    EXPECT_EQ(shadow->getTraderTypeSet(), set);
    // Looked up again and not reused, since the earlier pointer belongs to the first opening and
    // the pop-up may have been filled anew.
    box = common(ttservice::TRADER_TYPE_FUTURE);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->isChecked(), (set & ttservice::TRADER_TYPE_FUTURE) != 0);
    window->close();
}

// A lock of the dock layout, from the window's event or the docking engine's announcement,
// reaches the stored drag flag and the trees of every group; the panel menu unlocks.
TEST_F(GroupWindow, EveryLockOfTheLayoutReachesTheStoredFlagAndEveryGroup)
{
    // Two groups are open because the lock is raised on the first one alone and must show in the
    // second one's tree as well.
    CPanelGroupWindow* first = openGroupWindow(3);
    CPanelGroupWindow* second = openGroupWindow(4);
    // True when no holder of either window differs from the wanted state and the stored flag
    // agrees too. With no holders the loop finds nothing to object to and the flag alone decides,
    // which is why the first tree is asserted to be filled.
    auto treesDrag = [&](bool enabled) {
        for (CPanelGroupWindow* window : {first, second})
            for (GK::CDockWidget* holder : window->dockPanel()->getAllDockWidget())
                if (holder->dragEnabled() != enabled)
                    return false;
        return getUserConfig()->dragEnabled() == enabled;
    };
    ASSERT_FALSE(first->dockPanel()->getAllDockWidget().isEmpty());
    // Lock and unlock take turns, so from the second case on each one starts in the state opposite
    // to what it must reach, and a call without effect is noticed. Note the inversion: a lock
    // parameter of 1 means that dragging is off, so dragAfter is false. The last case leaves the
    // docking engine unlocked.
    const struct
    {
        const char* source;
        std::function<void()> lock;
        bool dragAfter;
    } cases[] = {
        {"window event, locked", [&] { first->handleEvent(ID_EVENT_DOCK_LOCK, 0, 1, {}, nullptr); }, false},
        {"window event, unlocked", [&] { first->handleEvent(ID_EVENT_DOCK_LOCK, 0, 0, {}, nullptr); }, true},
        {"docking engine, locked", [] { GK::CDockWindowManager::instance()->setLocked(true); }, false},
        {"docking engine, unlocked", [] { GK::CDockWindowManager::instance()->setLocked(false); }, true},
    };
    for (const auto& c : cases) {
        c.lock();
        EXPECT_TRUE(treesDrag(c.dragAfter)) << c.source;
    }
    first->close();
    second->close();
}

TEST_F(GroupWindow, TabRowsOfSpecialUsers)
{
    loadEditedProfile("trader", [](QJsonObject& root) { addToList(root, "rights", "changeSharesHolder"); });
    // The whole list is compared, not just its beginning: this right cuts the row down to exactly
    // two tabs.
    EXPECT_EQ(
        CTradeTypeTabWidget(0, nullptr).getTraderTypes(),
        (QVector<ttservice::EVroTraderType>{ttservice::TRADER_TYPE_STOCK, ttservice::TRADER_TYPE_CREDIT}));
    loadEditedProfile("trader", [](QJsonObject& root) { addToList(root, "rights", "riskTyped"); });
    CTradeTypeTabWidget risk(0, nullptr);
    // For this user no button list is built at all, so buttonList() is null. That differs from a
    // row whose tabs are all withheld: there the list exists and still shows its navigation
    // button. Code that uses the list has to allow for null.
    EXPECT_EQ(risk.buttonList(), nullptr);
    EXPECT_EQ(risk.width(), 0);
    // With no tabs there is nothing to activate: the row stays empty and the user's types stay.
    const int set = getUserConfig()->getTraderTypeSet();
    // Elsewhere, activating a type without a tab adds one. Here there is no list to add it to, so
    // the call must return without creating buttons, width or a change to the user's set.
    risk.activeTradeType(0x1);
    EXPECT_EQ(risk.buttonList(), nullptr);
    EXPECT_EQ(risk.width(), 0);
    EXPECT_TRUE(risk.findChildren<QAbstractButton*>().isEmpty());
    EXPECT_EQ(getUserConfig()->getTraderTypeSet(), set);
}

// Each tab asks its own test of the profile: a tab can be withheld while the trade type is held,
// or offered for one the profile does not grant; a type not named has its tab as the grant says.
TEST_F(GroupWindow, TabsFollowTheProfilesTabAnswers)
{
    using namespace ttservice;
    struct Case
    {
        const char* name;
        // Keyed by the name of a trade type: true offers the tab, false withholds it, and a name
        // left out follows the grant.
        QJsonObject tabs;
        QVector<EVroTraderType> present, absent;
    };
    // The empty object of the first case shows the plain grants, against which the others are
    // read: gold has its tab there and loses it by a false in the second case; the off-exchange
    // entry has none there and gains it by a true in the third, while gold, not named, keeps its
    // own.
    const Case cases[] = {
        {"granted types",
         {},
         {TRADER_TYPE_FUTURE, TRADER_TYPE_GOLD, TRADER_TYPE_DIGICOIN},
         {TRADER_TYPE_RISK_CONTROL, TRADER_TYPE_OFF_IPO}},
        {"withheld while held",
         {{"GOLD", false}, {"DIGICOIN", false}, {"FAST_TRADE", false}},
         {TRADER_TYPE_STOCK, TRADER_TYPE_FUTURE},
         {TRADER_TYPE_GOLD, TRADER_TYPE_DIGICOIN, TRADER_TYPE_FAST_TRADE}},
        {"offered though not granted", {{"OFF_IPO", true}}, {TRADER_TYPE_OFF_IPO, TRADER_TYPE_GOLD}, {}},
    };
    for (const Case& c : cases) {
        loadEditedProfile("trader", [&c](QJsonObject& p) { p.insert("tradeTypeTabs", c.tabs); });
        // A fresh row is built for each case, after the profile was loaded, so no tab of an
        // earlier case can remain.
        const QVector<EVroTraderType> types = CTradeTypeTabWidget(0, nullptr).getTraderTypes();
        for (EVroTraderType type : c.present)
            EXPECT_TRUE(types.contains(type)) << c.name << " " << std::hex << int(type);
        for (EVroTraderType type : c.absent)
            EXPECT_FALSE(types.contains(type)) << c.name << " " << std::hex << int(type);
    }

    // No tab at all: the row is as wide as its list, whose navigation button stays.
    loadEditedProfile("trader", [](QJsonObject& p) {
        // Built from the profile's own list of granted types, so that each of them is answered
        // with false and none falls back on its grant.
        QJsonObject none;
        for (const QJsonValue& type : p.value("tradeTypes").toArray())
            none.insert(type.toString(), false);
        p.insert("tradeTypeTabs", none);
        // The combination tab and the merged futures tab hang on rights as well as on the answers
        // above, so these two rights must go too before the row is really empty.
        removeFromList(p, "rights", "showComposeTradeType");
        removeFromList(p, "rights", "mergeFuture");
    });
    CTradeTypeTabWidget row(0, nullptr);
    ASSERT_TRUE(row.getTraderTypes().isEmpty());
    row.show();
    QCoreApplication::processEvents();
    // An empty row does not shrink to zero: it keeps the width of its list, since the navigation
    // button in it is still needed.
    EXPECT_EQ(row.width(), row.buttonList()->width());
    EXPECT_TRUE(row.buttonList()->isVisible());
    EXPECT_TRUE(row.buttonList()->navButton()->isVisible());
}

// Walks every trade type: offered alone, a type with a caption gets its one tab through its own
// test of the user module, and a type without one gets none.
TEST_F(GroupWindow, EveryTradeTypeWithACaptionHasItsOwnTab)
{
    for (const ttservice::CTradeTypeRow& row : ttservice::kTradeTypes) {
        // The object names each type of the table, with true for the row at hand alone. Since no
        // name is left out, none of the others can get a tab through its grant.
        loadEditedProfile("trader", [&row](QJsonObject& p) {
            QJsonObject only;
            for (const ttservice::CTradeTypeRow& other : ttservice::kTradeTypes)
                only.insert(QString::fromLatin1(other.name), other.type == row.type);
            p.insert("tradeTypeTabs", only);
            // With this right the futures tab stays whatever the answers say and would turn up as
            // a second tab beside the one under test.
            removeFromList(p, "rights", "mergeFuture");
            // The combination tab asks a right of its own.
            removeFromList(p, "rights", "showComposeTradeType");
            // Given back for the one row that needs it; for the other rows its absence keeps the
            // combination tab from joining in.
            if (row.type == ttservice::TRADER_TYPE_COMPOSE)
                addToList(p, "rights", "showComposeTradeType");
        });
        const QVector<ttservice::EVroTraderType> tabs = CTradeTypeTabWidget(0, nullptr).getTraderTypes();
        if (row.caption[0] == '\0') {
            EXPECT_TRUE(tabs.isEmpty()) << row.name;
        } else {
            // Comparing with a list of one checks both directions: the type has its tab, and no
            // other type has one.
            EXPECT_EQ(tabs, QVector<ttservice::EVroTraderType>{row.type}) << row.name;
        }
    }
}

TEST_F(GroupWindow, MenusRebuiltAtEveryOpeningKeepNoOldSubMenus)
{
    CPanelGroupWindow* window = openGroupWindow(3);
    window->panelGroup()->setTradeType(ttservice::TRADER_TYPE_INTEGRATED); // its order entries are a sub-menu
    // findChildren goes through all levels, so the count takes in nested sub-menus and those that
    // are still children of the menu although no action shows them any more.
    auto subMenus = [](QMenu* menu) { return menu->findChildren<QMenu*>().size(); };
    // The first build sets the measure. Deferred deletions are flushed before counting, because a
    // menu released with deleteLater stays a child until that event is delivered.
    window->buildPanelMenu();
    window->buildLayoutMenu();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int panelSubMenus = subMenus(window->panelMenu());
    const int layoutSubMenus = subMenus(window->layoutMenu());
    // A count of zero would make the comparison at the end hold without testing anything.
    ASSERT_GT(panelSubMenus, 0);
    ASSERT_GT(layoutSubMenus, 0);
    // Five rebuilds make a leftover plain: if each one left its old sub-menu behind, a menu with
    // one sub-menu would end with six.
    for (int i = 0; i < 5; ++i) {
        window->buildPanelMenu();
        window->buildLayoutMenu();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(subMenus(window->panelMenu()), panelSubMenus);
    EXPECT_EQ(subMenus(window->layoutMenu()), layoutSubMenus);
    window->close();
}

TEST_F(GroupWindow, MenusAreBuiltFromRights)
{
    CPanelGroupWindow* window = openGroupWindow(3);
    window->buildPanelMenu();
    QStringList items = actionTexts(window->panelMenu());
    EXPECT_TRUE(items.contains("功能导航"));
    // The caption is asked of getTitle and not written out, so the check follows the title of the
    // type. 0x1 is the stock type, the one the group starts with.
    EXPECT_TRUE(items.contains(getTitle("odr", 0x1)));
    window->close();

    // The full-business query view offers its six keys; the copiable ones come again in the copy part.
    loadEditedProfile("trader", [](QJsonObject&) {});
    window = openGroupWindow(4);
    // The type is set before the menu is built, since the entries are chosen for the group's type
    // at that moment.
    window->panelGroup()->setTradeType(ttservice::TRADER_TYPE_PB_FULL);
    window->buildPanelMenu();
    items = actionTexts(window->panelMenu());
    for (int i = 0; i < SHORT_PANEL_KEY_COUNT; ++i) {
        // The keys the group may not create are skipped, so the check holds for whatever rights
        // the profile gives and asks only that an allowed key is offered.
        if (window->panelGroup()->isAllowCreateWidget(g_shortPanelKeys[i], ttservice::TRADER_TYPE_PB_FULL,
                                                      false)) {
            EXPECT_TRUE(items.contains(getTitle(g_shortPanelKeys[i], ttservice::TRADER_TYPE_PB_FULL))) << i;
        }
    }

    // The integrated view's order entries, per trade type; the share-transfer name follows its switch.
    window->panelGroup()->setTradeType(ttservice::TRADER_TYPE_INTEGRATED);
    window->buildPanelMenu();
    // The order entries are the sub-menu of this view, and they are found by having a menu and not
    // by their title. If there were several, the last would be taken.
    QMenu* opt = nullptr;
    for (QAction* action : window->panelMenu()->actions())
        if (action->menu())
            opt = action->menu();
    ASSERT_TRUE(opt);
    EXPECT_TRUE(actionTexts(opt).contains("股票"));
    EXPECT_TRUE(actionTexts(opt).contains("北证/股转"));
    luawrapper::LuaModuleCtrl::setSwitch("mdl_auth", "mdl_auth_bj_merge_stock", true);
    // The caption is picked while the menu is built, so the switch shows only after another build.
    // The sub-menu found earlier belongs to the previous build and is looked up again below.
    window->buildPanelMenu();
    for (QAction* action : window->panelMenu()->actions()) {
        if (action->menu()) {
            EXPECT_TRUE(actionTexts(action->menu()).contains("全国股转"));
        }
    }
    window->close();

    loadEditedProfile("trader", [](QJsonObject& root) { addToList(root, "rights", "riskTyped"); });
    // The right is read anew by a window opened after the profile was loaded. For this user the
    // panel menu leaves out the entry for the navigation.
    window = openGroupWindow(5);
    window->buildPanelMenu();
    EXPECT_FALSE(actionTexts(window->panelMenu()).contains("功能导航"));
    window->close();
}

TEST_F(GroupWindow, ToolBarMenusAndTheirFirstChoices)
{
    // Declared before the bars, so that it outlives them: locals are destroyed in reverse order,
    // and both bars hold its address.
    CEventSink sink;
    CMainToolBar group(42, TOOLBAR_TYPE_GROUP, &sink);
    EXPECT_EQ(actionTexts(group.buildSettingMenu()), QStringList({"刷新"}));
    EXPECT_EQ(group.launcherArea(), nullptr);

    CMainToolBar main(42, TOOLBAR_TYPE_MAIN, &sink);
    // The lock item says what the docking engine's lock is, and its choice asks for the other state.
    GK::CDockWindowManager* docking = GK::CDockWindowManager::instance();
    // Set before the menu is built, because the caption of the lock item is chosen at that moment:
    // a locked layout offers to unlock it, an unlocked one to lock it.
    docking->setLocked(true);
    EXPECT_EQ(actionTexts(main.buildSettingMenu()),
              QStringList({"面板复制", "置顶", "解锁布局", "锁定终端", "对象查看器", "线程查看器", "刷新",
                           "数据管理"}));
    // The stay-on-top item says whether the window stays on top, and its choice asks for the other state.
    EXPECT_FALSE(actionNamed(main.buildSettingMenu(), "置顶")->isChecked());
    main.onSettingChosen(CMainToolBar::SETTING_STAY_ON_TOP);
    main.onSettingChosen(CMainToolBar::SETTING_LOCK_LAYOUT);
    // Both choices ask for the opposite of what is: the sink does not stay on top, so the first
    // event carries 1; the docking engine is locked, so the second carries 0.
    ASSERT_EQ(sink.events.size(), 2);
    EXPECT_EQ(sink.events[0].type, ID_EVENT_STAY_ON_TOP);
    EXPECT_EQ(sink.events[0].param, 1);
    EXPECT_EQ(sink.events[1].type, ID_EVENT_LOCK_LAYOUT);
    EXPECT_EQ(sink.events[1].param, 0);
    docking->setLocked(false);
    // The bar reads the state from the widget it was given, so setting the flag on the sink is
    // enough to turn the item and its next request around.
    sink.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    EXPECT_EQ(actionTexts(main.buildSettingMenu()).at(2), "锁定布局");
    EXPECT_TRUE(actionNamed(main.buildSettingMenu(), "置顶")->isChecked());
    main.onSettingChosen(CMainToolBar::SETTING_LOCK_LAYOUT);
    main.onSettingChosen(CMainToolBar::SETTING_STAY_ON_TOP);
    ASSERT_EQ(sink.events.size(), 4);
    // The choices were made in the other order this time, lock first, so the third event belongs
    // to the lock and the fourth to staying on top. With both states reversed, the parameters are
    // 1 and 0.
    EXPECT_EQ(sink.events[2].param, 1);
    EXPECT_EQ(sink.events[3].param, 0);

    // The data-query button switches once; a second press does nothing more.
    sink.events.clear();
    main.dataQueryButton()->click();
    // The button stays down after the first press, so the second must neither raise it nor send
    // the switch again: one event is expected for two clicks.
    main.dataQueryButton()->click();
    ASSERT_EQ(sink.events.size(), 1);
    EXPECT_EQ(sink.events[0].type, ID_EVENT_SWITCH_TRADE_TYPE);
    EXPECT_EQ(sink.events[0].param, int(ttservice::TRADER_TYPE_RISK_CONTROL));
    EXPECT_TRUE(main.dataQueryButton()->isChecked());
    // Before it switches, the bar records under its own group id the type to go back to, here 0x1.
    EXPECT_EQ(getUserConfig()->layoutSetting(main.panelGroupID()).dataQueryReturnType, 0x1);

    EXPECT_EQ(actionTexts(main.buildThemeMenu()), QStringList({"海蓝色", "蔚蓝色"}));
}

// Each click of the bar that only raises an event raises its own, with the click's id and
// param where the bar passes them on; every click is consumed, unknown ids too.
TEST_F(GroupWindow, ToolBarClicksRaiseTheirEvents)
{
    CEventSink sink;
    CMainToolBar bar(42, TOOLBAR_TYPE_MAIN, &sink);
    // Any value but 0 will do: the events that do not pass the parameter on carry 0, so a
    // parameter passed by mistake shows up.
    constexpr int kParam = 7;
    // Of these buttons 207, 208 and 213 hand on the click's id and parameter; for the others the
    // event carries two zeros. A receiver may read the parameter of those three only.
    const struct
    {
        int button, event, id, param;
    } cases[] = {
        {201, ID_EVENT_LAYOUT_MENU, 0, 0},        {202, ID_EVENT_PANEL_MENU, 0, 0},
        {203, ID_EVENT_COPY_WINDOW, 0, 0},        {205, ID_EVENT_IGNORED, 0, 0},
        {206, ID_EVENT_SHOW_SETTINGS, 0, 0},      {207, ID_EVENT_STAY_ON_TOP, 207, kParam},
        {208, ID_EVENT_LOCK_LAYOUT, 208, kParam}, {209, ID_EVENT_LOCK_TERMINAL, 0, 0},
        {210, ID_EVENT_REFRESH_DATA, 0, 0},       {212, ID_EVENT_SET_THEME, 0, 0},
        {213, ID_EVENT_DATA_CENTER, 213, kParam},
    };
    for (const auto& c : cases) {
        // Cleared for each click, so that the size of one below counts the events of this click
        // alone.
        sink.events.clear();
        EXPECT_TRUE(bar.handleEvent(ID_EVENT_BUTTON_CLICKED, c.button, kParam, {}, nullptr)) << c.button;
        ASSERT_EQ(sink.events.size(), 1) << c.button;
        EXPECT_EQ(sink.events[0].type, c.event) << c.button;
        EXPECT_EQ(sink.events[0].id, c.id) << c.button;
        EXPECT_EQ(sink.events[0].param, c.param) << c.button;
    }
    sink.events.clear();
    // An id the bar does not know is still reported as consumed, so it does not travel on, but no
    // event comes of it.
    EXPECT_TRUE(bar.handleEvent(ID_EVENT_BUTTON_CLICKED, 299, kParam, {}, nullptr));
    EXPECT_TRUE(sink.events.isEmpty());
}

TEST_F(GroupWindow, LayoutMenuListsTheFirstTenTemplates)
{
    CPanelGroupWindow* window = openGroupWindow(3);
    // Templates are saved from the user config by group id, without a look at the window, so the
    // layout on the screen has to be stored first.
    window->panelGroup()->saveLayoutToConfig();
    // The number is padded to two digits, giving names that end in 00 to 11, so that sorting by
    // name and the order of saving agree.
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(getUserConfig()->saveLayoutToTemplate(
            3, 0x1, QStringLiteral("模板%1").arg(i, 2, 10, QChar('0'))));
    window->buildLayoutMenu();
    const QStringList items = actionTexts(window->layoutMenu());
    EXPECT_EQ(items.mid(0, 3), QStringList({"保存当前布局", "布局管理", "默认布局"}));
    // Three fixed entries and ten templates. Of the twelve saved, those ending in 00 to 09 are
    // listed and 10 and 11 are left to the layout dialog.
    EXPECT_EQ(items.size(), 3 + 10);
    EXPECT_TRUE(items.contains("模板09"));
    EXPECT_FALSE(items.contains("模板10"));
    window->close();
}

namespace {

// A tree as the user sees it: each group with its expansion, then its functions.
QStringList treeShape(GK::CTreeWidget* tree)
{
    QStringList shape;
    // Covers two levels, the groups and the functions under them; anything deeper would not be
    // recorded.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* group = tree->topLevelItem(i);
        // A group reads "id caption open" or "id caption closed", for example "1000 交易 closed". A
        // function below it starts with two spaces, and the patterns of the navigation test rely
        // on them to tell the two apart.
        shape << QStringLiteral("%1 %2 %3")
                     .arg(group->data(0, Qt::UserRole).toInt())
                     .arg(group->text(0))
                     .arg(group->isExpanded() ? "open" : "closed");
        for (int j = 0; j < group->childCount(); ++j)
            shape << QStringLiteral("  %1 %2")
                         .arg(group->child(j)->data(0, Qt::UserRole).toInt())
                         .arg(group->child(j)->text(0));
    }
    return shape;
}

} // namespace

TEST_F(GroupWindow, NavigationOpenedAfterSwitchesShowsWhatABuildGivesNow)
{
    CPanelGroupWindow* window = openGroupWindow(3);
    CPanelGroupNavWidget* nav = window->navWidget();
    CPanelGroup* group = window->panelGroup();
    ASSERT_FALSE(nav->isVisible());
    // Switches with the navigation closed, its stored state changing on the way as a layout's does.
    window->setNavTreeParam("2000-0*");
    // The last switch goes back to stock, the type expected of the tree when it is opened. The
    // stops before it are there so that a tree filled on the way would hold the wrong nodes.
    for (ttservice::EVroTraderType type :
         {ttservice::TRADER_TYPE_FUTURE, ttservice::TRADER_TYPE_CREDIT, ttservice::TRADER_TYPE_STOCK})
        window->handleEvent(ID_EVENT_TAB_CLICKED, 0, type, {}, nullptr);
    // Changes the state while no tree is shown. It must be kept as given and reported by param()
    // at once, not put off until the tree is filled.
    nav->setParam("1000-0,3000-1");
    EXPECT_EQ(nav->param().split(',').filter("1000-").value(0).toStdString(), "1000-0")
        << "the closed tree's state is kept";
    // A rule that changes while the tree is closed: the PB broker's switch takes node 2035 away.
    luawrapper::LuaModuleCtrl::setSwitch("mdl_auth", "mdl_auth_pb_broker", true);
    window->handleEvent(ID_EVENT_NAV_BUTTON_TOGGLED, 0, 1, {}, nullptr);
    ASSERT_TRUE(nav->isVisible());
    ASSERT_EQ(nav->tradeType(), ttservice::TRADER_TYPE_STOCK);

    // The reference: a navigation that saw none of the switches, given the same state and type and
    // filled once. If the two trees read alike, nothing stale is left in the one on the screen.
    CPanelGroupNavWidget fresh(window, nullptr);
    const QMap<int, bool> field = nav->expandState();
    // Puts the map back into the text form setParam reads, for example "1000-0,3000-1". It is
    // taken from the field of the shown navigation, so both start from the same state.
    QStringList state;
    for (auto it = field.begin(); it != field.end(); ++it)
        state << QStringLiteral("%1-%2").arg(it.key()).arg(it.value() ? 1 : 0);
    fresh.setParam(state.join(','));
    fresh.setTradeType(group->tradeType());
    // The tree on the screen, not through the accessor, which fills a tree when asked.
    const QStringList shown = treeShape(nav->findChild<GK::CTreeWidget*>());
    EXPECT_EQ(shown.join('\n').toStdString(), treeShape(fresh.tree()).join('\n').toStdString());
    EXPECT_TRUE(shown.filter(QRegularExpression("^  2035 ")).isEmpty());
    // Shows that the missing node 2035 is the work of the switch and not of a tree that was left
    // empty.
    EXPECT_FALSE(shown.filter(QRegularExpression("^  2004 ")).isEmpty());
    EXPECT_TRUE(shown.contains("1000 交易 closed"));
    EXPECT_EQ(nav->param(), fresh.param());
    window->close();
}

TEST_F(GroupWindow, NodeClicksShowWhatTheyStandFor)
{
    CPanelGroupWindow* window = openGroupWindow(3);
    CPanelGroupNavWidget* nav = window->navWidget();
    CPanelGroup* group = window->panelGroup();

    // Sets the type of the tree alone; the group is still at stock. The click on the node is what
    // takes the group to credit, checked right after it.
    nav->setTradeType(ttservice::TRADER_TYPE_CREDIT);
    nav->handleEvent(ID_EVENT_TREE_ITEM_CLICKED, CPanelGroupNavWidget::TREE_ID, 1024, {}, nullptr);
    EXPECT_EQ(group->tradeType(), ttservice::TRADER_TYPE_CREDIT);
    auto* entry = dynamic_cast<COperationPanel*>(group->getOnlyWidget("opt"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->tradeOperationType(), 2017);
    EXPECT_TRUE(entry->statusText().contains("转股回售"));

    nav->setTradeType(ttservice::TRADER_TYPE_STOCK);
    // Node 1060 opens the orders narrowed to the running ones, and the status passed on is the
    // type of the tree. Node 8002 below hands over its own number instead, so the same field holds
    // either a trade type or a node id.
    nav->handleEvent(ID_EVENT_TREE_ITEM_CLICKED, CPanelGroupNavWidget::TREE_ID, 1060, {}, nullptr);
    auto* orders = dynamic_cast<CTablePanel*>(group->getOnlyWidget("odr"));
    ASSERT_TRUE(orders);
    EXPECT_TRUE(orders->runningOnly());
    EXPECT_EQ(orders->runningStatus(), ttservice::TRADER_TYPE_STOCK) << "the tree's trade type, whole";
    EXPECT_TRUE(orders->isAcquired());
    nav->handleEvent(ID_EVENT_TREE_ITEM_CLICKED, CPanelGroupNavWidget::TREE_ID, 8002, {}, nullptr);
    auto* transfers = dynamic_cast<CTablePanel*>(group->getOnlyWidget("st"));
    ASSERT_TRUE(transfers);
    EXPECT_EQ(transfers->runningStatus(), 8002);

    // The account panel is one widget with several views: the node chooses view 3, and the note
    // under the table names it.
    nav->handleEvent(ID_EVENT_TREE_ITEM_CLICKED, CPanelGroupNavWidget::TREE_ID, 2019, {}, nullptr);
    auto* accounts = dynamic_cast<CTablePanel*>(group->getOnlyWidget("act"));
    ASSERT_TRUE(accounts);
    EXPECT_EQ(accounts->uiType(), 3);
    EXPECT_EQ(accounts->note(), "视图: 产品信息");

    // The transfer dialogs belong to the navigation that last asked for them: a click in a
    // second window shows the dialog over that window, and only there.
    CPanelGroupWindow* second = openGroupWindow(4);
    struct Dialog
    {
        int type, node;
        const char* className;
    };
    // The dialogs are known by class name through inherits(), which goes by Qt's meta-object, so
    // the name has to carry its namespace.
    for (const Dialog& d : {Dialog{0x1, 8001, "TC::CFundsTransferDialog"},
                            Dialog{0x800, 20001, "TC::CElectronicTransferDialog"},
                            Dialog{0x800, 20003, "TC::CTransferPositionDialog"}}) {
        // The first navigation asks twice, around the second one. The last round shows that the
        // dialog comes back to the first window and does not stay with whoever took it over.
        for (CPanelGroupNavWidget* asking : {nav, second->navWidget(), nav}) {
            asking->setTradeType(ttservice::EVroTraderType(d.type));
            asking->handleEvent(ID_EVENT_TREE_ITEM_CLICKED, CPanelGroupNavWidget::TREE_ID, d.node, {},
                                nullptr);
            QWidgetList shown;
            for (QWidget* w : QApplication::allWidgets())
                if (w->isVisible() && w->inherits(d.className))
                    shown << w;
            // Counted over all widgets of the process: each click must leave a single visible
            // dialog, so a second window takes the dialog over and does not add one.
            ASSERT_EQ(shown.size(), 1) << d.className;
            EXPECT_EQ(shown.front()->parentWidget(), asking) << d.className;
            // A widget given a new parent turns into a child inside it unless it keeps its window
            // flag, so this is checked apart from the parent.
            EXPECT_TRUE(shown.front()->isWindow()) << d.className;
        }
        // Closed before the next kind of dialog is tried, hidden ones included.
        for (QWidget* w : QApplication::allWidgets())
            if (w->inherits(d.className))
                w->close();
    }
    second->close();

    // A group node raises no switch and opens nothing; a click outside the tree's id is ignored.
    const int panels = panelCount(group);
    nav->handleEvent(ID_EVENT_TREE_ITEM_CLICKED, CPanelGroupNavWidget::TREE_ID, 1000, {}, nullptr);
    nav->handleEvent(ID_EVENT_TREE_ITEM_CLICKED, 99, 2004, {}, nullptr);
    EXPECT_EQ(panelCount(group), panels);
    window->close();
}

TEST_F(GroupWindow, TemplateNamesAreInputNotPaths)
{
    // The name chooses no part of the path of its preview.
    for (const QString& name :
         {QStringLiteral("../../outside"), QStringLiteral("/etc/passwd"), QStringLiteral("a\\b:c")}) {
        // Whatever the name is, the file is called by forty hexadecimal digits, so separators,
        // drive colons and ".." in a name have no way into the path.
        const QString file = layoutPreviewFile(0x1, name);
        EXPECT_EQ(QFileInfo(file).absolutePath(), QDir(dataDir()).filePath("previews"));
        EXPECT_TRUE(QFileInfo(file).fileName().contains(QRegularExpression("^[0-9a-f]{40}\\.png$")));
    }
    CPanelGroupWindow* window = openGroupWindow(3);
    // The same holds when a file is really written: the picture lands in the folder of the
    // previews, and the place the name points at stays empty.
    EXPECT_TRUE(CLayoutPreviewGenerator(window, 0x1).generate("../../outside"));
    EXPECT_TRUE(QFile::exists(layoutPreviewFile(0x1, "../../outside")));
    EXPECT_FALSE(QFile::exists(QDir(dataDir()).filePath("../outside.png")));

    // An empty name is refused in the dialog; an existing one asks before it is replaced.
    GK::CSimpleInputDialog dialog("输入要保存的模板名称", "VroTradeClient.png", {"早盘"}, window);
    // Blanks alone count as an empty name. The hint is asked with isHidden(), since the dialog
    // itself is not shown and isVisible() would be false in any case.
    dialog.edit()->setText("   ");
    EXPECT_FALSE(dialog.tryAccept());
    EXPECT_FALSE(dialog.hint()->isHidden());
    dialog.edit()->setText("早盘");
    // Queued before tryAccept(), which does not return while the question is open. Each answer
    // serves one box, so the second question below needs its own.
    answerNextBox(QMessageBox::No);
    EXPECT_FALSE(dialog.tryAccept());
    answerNextBox(QMessageBox::Yes);
    EXPECT_TRUE(dialog.tryAccept());
    window->close();
}

TEST_F(GroupWindow, CopiedWindowSharesNothingWithItsSource)
{
    CPanelGroupWindow* source = openGroupWindow(3);
    source->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Qt hides a window when its flags are changed, so it has to be shown again before it is
    // copied.
    source->show();
    QPointer<CPanelGroupWindow> copy = source->copyWindow();
    ASSERT_TRUE(copy);
    const int copyId = copy->groupID();
    EXPECT_NE(copyId, 3);
    EXPECT_TRUE(copy->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    CUserConfig* user = getUserConfig();
    ASSERT_TRUE(user->layoutSettings().contains(copyId));
    // The record was copied from group 3, so the id inside it must have been changed too; left at
    // 3, the record would disagree with the key it is stored under.
    EXPECT_EQ(user->layoutSetting(copyId).groupId, copyId);
    EXPECT_TRUE(user->layoutSetting(copyId).typedLayouts.value(0x1) ==
                user->layoutSetting(3).typedLayouts.value(0x1));
    EXPECT_EQ(copy->dockPanel()->getDockableWidgets().size(),
              source->dockPanel()->getDockableWidgets().size());

    // Changing or closing the copy leaves the source whole.
    const CPanelGroupLayoutSetting sourceRecord = user->layoutSetting(3);
    // If the two records shared their layouts, emptying those of the copy would show up in the
    // comparison of group 3 with the record kept by value above.
    user->layoutSetting(copyId).typedLayouts.clear();
    copy->close();
    QCoreApplication::processEvents();
    // Closing a copy takes its record out of the config, so closed copies do not pile up there,
    // while the record of the source must stay as it was.
    EXPECT_FALSE(user->layoutSettings().contains(copyId));
    EXPECT_TRUE(user->layoutSetting(3) == sourceRecord);
    EXPECT_TRUE(source->panelGroup());
    EXPECT_FALSE(source->dockPanel()->getDockableWidgets().isEmpty());
    EXPECT_TRUE(source->dockPanel()->checkTree().isEmpty());
    source->close();
}

TEST_F(GroupWindow, PasswordRepliesAfterTheBarAreDroppedAndNoPasswordIsLogged)
{
    LogCapture log;
    const int shownBefore = getMsgService()->shownMessages().size();
    // Made on the heap so that it can be deleted while its request is still under way.
    auto* bar = new CMainToolBar(42, TOOLBAR_TYPE_MAIN, nullptr);
    bar->slotChangePassword("wrong-old-secret", "brand-new-secret");
    delete bar;
    // The bar is already gone when the pending work is let through. A reply that comes now has no
    // receiver, so the number of messages shown must not change.
    CTradeClient::instance()->drain();
    QCoreApplication::processEvents();
    EXPECT_EQ(getMsgService()->shownMessages().size(), shownBefore);
    for (const QString& line : log.lines()) {
        EXPECT_FALSE(line.contains("wrong-old-secret"));
        EXPECT_FALSE(line.contains("brand-new-secret"));
    }

    const QString first = GK::CChangePasswordDialog::encrypt("brand-new-secret");
    // The same password gives two different texts, so a stored one cannot be checked by encrypting
    // again and comparing; verify() has to be used, which takes the salt from the stored text.
    const QString second = GK::CChangePasswordDialog::encrypt("brand-new-secret");
    EXPECT_TRUE(first.startsWith("$argon2id$"));
    EXPECT_NE(first, second); // salted
    EXPECT_FALSE(first.contains("brand-new-secret"));
    EXPECT_TRUE(GK::CChangePasswordDialog::verify(first, "brand-new-secret"));
    EXPECT_FALSE(GK::CChangePasswordDialog::verify(first, "other"));
}

TEST_F(GroupWindow, AFailedPasswordChangeSaysWhy)
{
    CMainToolBar bar(42, TOOLBAR_TYPE_MAIN, nullptr);
    // The slot shows its message in a modal box and would wait there for good, so the answer is
    // queued first. The same goes for the successful change below.
    answerNextBox(QMessageBox::Ok);
    bar.slotUpdateTTUserPassword(utils::TTError(3), {}, {}, "x");
    EXPECT_EQ(getMsgService()->shownMessages().last(), "修改密码失败");
    answerNextBox(QMessageBox::Ok);
    bar.slotUpdateTTUserPassword(utils::TTError(), {}, {}, "new-one");
    EXPECT_EQ(getMsgService()->shownMessages().last(), "修改密码成功");
    // After a success the client keeps the new password in its encrypted form, which is why it is
    // put to verify() and not compared.
    EXPECT_TRUE(GK::CChangePasswordDialog::verify(getProxyClient()->password(), "new-one"));
}

TEST_F(GroupWindow, TemplatesAreSavedWithAPreviewRenamedDeletedAndApplied)
{
    CPanelGroupWindow* window = openGroupWindow(3);
    // Runs from the event loop of the input dialog that the save below opens. It waits until that
    // dialog is up, for three seconds at most, then types the name and accepts.
    QTimer::singleShot(0, [] {
        waitFor([] { return qobject_cast<GK::CSimpleInputDialog*>(QApplication::activeModalWidget()); },
                3000);
        auto* input = qobject_cast<GK::CSimpleInputDialog*>(QApplication::activeModalWidget());
        input->edit()->setText("早盘");
        input->tryAccept();
    });
    window->slot_onSaveLayoutTriggered(true);
    ASSERT_EQ(getUserConfig()->getTypedTemplates(0x1), QStringList({"早盘"}));
    EXPECT_TRUE(QFile::exists(layoutPreviewFile(0x1, "早盘")));

    CLayoutDialog dialog(3, window);
    dialog.loadLayouts(0x1, getUserConfig()->getTypedTemplates(0x1));
    EXPECT_FALSE(dialog.preview()->pixmap(Qt::ReturnByValue).isNull());
    dialog.renameCurrent("午盘");
    EXPECT_EQ(getUserConfig()->getTypedTemplates(0x1), QStringList({"午盘"}));
    // The preview's file name is derived from the template's name, so a renamed template must take
    // its picture along; otherwise it would lose the preview and leave the old file behind.
    EXPECT_TRUE(QFile::exists(layoutPreviewFile(0x1, "午盘")));
    EXPECT_FALSE(QFile::exists(layoutPreviewFile(0x1, "早盘")));

    // exec() blocks, so the choice is queued and fires inside its loop. With the dialog as
    // context, the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.applyCurrent(); });
    EXPECT_EQ(dialog.exec(), CLayoutDialog::RESULT_APPLIED);

    // The renamed template is still the current one after it was applied. Deleting it must clear
    // three places: the config, the preview file and the list of the dialog.
    dialog.deleteCurrent();
    EXPECT_TRUE(getUserConfig()->getTypedTemplates(0x1).isEmpty());
    EXPECT_FALSE(QFile::exists(layoutPreviewFile(0x1, "午盘")));
    EXPECT_EQ(dialog.list()->count(), 0);
    window->close();
}

TEST_F(GroupWindow, AlwaysShownDialogWritesEveryListedKeyOnlyWhenConfirmed)
{
    getUserConfig()->setAlwaysShown(0x1, "quograph", false);
    getUserConfig()->setAlwaysShown(0x1, "odr", false);
    // Writes each box as its key with + for checked and - for not, so one comparison covers which
    // boxes exist, their order and their state.
    auto texts = [](const CDockableConfigDialog& d) {
        QStringList keys;
        for (GK::CCheckBox* box : d.checkBoxes())
            keys << box->sid() + (box->isChecked() ? "+" : "-");
        return keys;
    };
    {
        // Five keys go in and three boxes come out: the two quote keys get none. "odr" starts
        // unchecked because it was stored as false above.
        CDockableConfigDialog dialog(0x1, {"act", "dal", "odr", "quograph", "quostarry"}, nullptr);
        EXPECT_EQ(texts(dialog), QStringList({"act+", "dal+", "odr-"}));
        dialog.handleEvent(ID_EVENT_BUTTON_CLICKED, CDockableConfigDialog::BUTTON_INVERT, 0, {}, nullptr);
        EXPECT_EQ(texts(dialog), QStringList({"act-", "dal-", "odr+"}));
        dialog.handleEvent(ID_EVENT_BUTTON_CLICKED, CDockableConfigDialog::BUTTON_INVERT, 0, {}, nullptr);
        dialog.handleEvent(ID_EVENT_BUTTON_CLICKED, CDockableConfigDialog::BUTTON_ALL, 0, {}, nullptr);
        dialog.handleEvent(ID_EVENT_BUTTON_CLICKED, CDockableConfigDialog::BUTTON_CANCEL, 0, {}, nullptr);
        // The button for all had checked the box before the dialog was cancelled, so the stored
        // false proves that the boxes are written on confirmation and not as they change.
        EXPECT_FALSE(getUserConfig()->isAlwaysShown(0x1, "odr"));
    }
    CDockableConfigDialog dialog(0x1, {"act", "dal", "odr", "quograph"}, nullptr);
    // Index 1 is "dal", as the boxes follow the order of the keys: act, dal, odr.
    dialog.checkBoxes()[1]->setChecked(false);
    dialog.handleEvent(ID_EVENT_BUTTON_CLICKED, CDockableConfigDialog::BUTTON_OK, 0, {}, nullptr);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(getUserConfig()->isAlwaysShown(0x1, "dal"));
    EXPECT_FALSE(getUserConfig()->isAlwaysShown(0x1, "odr"));
    EXPECT_TRUE(getUserConfig()->isAlwaysShown(0x1, "act"));
    EXPECT_FALSE(getUserConfig()->isAlwaysShown(0x1, "quograph")); // never listed, never changed
    // A type without a map gets an empty one when the dialog looks it up.
    ASSERT_FALSE(getUserConfig()->hasAlwaysShownMap(0x8));
    CDockableConfigDialog credit(0x8, {"act"}, nullptr);
    EXPECT_TRUE(getUserConfig()->hasAlwaysShownMap(0x8));

    // The navigation leaves the hidden one out and takes its panel out of the group's windows.
    CPanelGroupWindow* window = openGroupWindow(3);
    // Filling the tree is also what applies the stored answers: it leaves out the nodes of hidden
    // keys and closes their panels in the group.
    window->navWidget()->loadNavTree();
    EXPECT_FALSE(window->navWidget()->tree()->node(2004));
    // A hidden key still counts as offered. Were it dropped here too, the dialog would have no box
    // with which to bring the panel back.
    EXPECT_TRUE(window->navWidget()->offeredKeys().count("dal"));
    for (GK::IDockableWidget* panel : window->dockPanel()->getDockableWidgets())
        EXPECT_NE(panel->panelKey(), "dal");
    window->close();
}

// Every entry reads as the navigation names it, a strategy window too; a list longer than the
// dialog scrolls down as the wheel turns down and the bar goes down.
TEST_F(GroupWindow, AlwaysShownDialogNamesEveryEntryAndScrollsItsList)
{
    // Twenty-three keys in all, enough to make the list longer than the dialog, which the
    // scrolling part below needs.
    std::set<QString> keys{"sgydg"};
    for (const char* key :
         {"act",       "dal",     "odr",    "pst",    "qte",     "itm", "cmd", "ntsk", "ast", "fdf",  "stlm",
          "blacklist", "storage", "sgngrp", "invest", "prodast", "mts", "ms",  "st",   "nsp", "ntvt", "gdct"})
        keys.insert(key);
    CDockableConfigDialog dialog(0x1, keys, nullptr);
    QStringList titles;
    for (GK::CCheckBox* box : dialog.checkBoxes()) {
        // A box whose text equals its key has found no title and fell back on the key.
        EXPECT_NE(box->text(), box->sid()) << "a raw key";
        titles << box->text();
    }
    EXPECT_TRUE(titles.contains("双向网格")) << titles.join(' ').toStdString();

    dialog.show();
    QApplication::processEvents();
    auto* scroll = dialog.findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    QScrollBar* bar = scroll->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the list is longer than the dialog";
    GK::CCheckBox* first = dialog.checkBoxes().first();
    // Measured against the viewport and not the list, so the value drops when the content moves
    // up.
    const int top = first->mapTo(scroll->viewport(), QPoint(0, 0)).y();
    // An angle of -120 is one notch of the wheel turned towards the user, which scrolls down. The
    // pixel delta is left empty, as it is with an ordinary mouse.
    QWheelEvent down(QPointF(10, 10), QPointF(scroll->viewport()->mapToGlobal(QPoint(10, 10))), QPoint(),
                     QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(scroll->viewport(), &down);
    EXPECT_GT(bar->value(), 0) << "the wheel scrolls";
    EXPECT_LT(first->mapTo(scroll->viewport(), QPoint(0, 0)).y(), top)
        << "the list moves up as it scrolls down";
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    GK::CCheckBox* last = dialog.checkBoxes().last();
    // Compares the lower edge of the last entry with the height of the viewport: at the end of the
    // bar the entry must show whole and not just begin inside.
    EXPECT_LE(last->mapTo(scroll->viewport(), QPoint(0, last->height())).y(), scroll->viewport()->height())
        << "at the bottom of the bar the last entry shows";
}

// The quote area's caption names what its graphs show: after the default layout is applied the
// model chosen before is no longer named above the graph that replaced it.
TEST_F(GroupWindow, TheQuoteCaptionFollowsTheGraphsOfAnAppliedLayout)
{
    CPanelGroupWindow* window = openGroupWindow(3);
    auto* area = window->findChild<CQuoteGraphMainPanel*>();
    ASSERT_TRUE(area);
    area->updateIndex("双均线择时", 0, 0);
    ASSERT_EQ(area->caption(), "模型：双均线择时");
    window->slot_onDoUseDefaultLayoutTriggered(true);
    QCoreApplication::processEvents();
    // Looked up again, since applying a layout may replace the quote area and the earlier pointer
    // must not be relied on.
    area = window->findChild<CQuoteGraphMainPanel*>();
    ASSERT_TRUE(area);
    auto* graph = qobject_cast<CIndexMainPanel*>(area->dockPanel()->getDockableWidgets().value(0));
    ASSERT_TRUE(graph);
    EXPECT_EQ(area->caption(), graph->indexName().isEmpty() ? QStringLiteral("行情图表")
                                                            : QStringLiteral("模型：") + graph->indexName());
    // Needed beside the check above: if the old graph had stayed, its name and the caption would
    // still agree with each other.
    EXPECT_NE(area->caption(), "模型：双均线择时");
    window->close();
}

// Hiding every panel of a holder (the stock layout's orders and deals) takes the holder out too,
// as closing its last tab does: the rest of the tree closes up around it.
TEST_F(GroupWindow, HidingEveryPanelOfAHolderLeavesNoEmptyHolder)
{
    getUserConfig()->setAlwaysShown(0x1, "odr", false);
    getUserConfig()->setAlwaysShown(0x1, "dal", false);
    CPanelGroupWindow* window = openGroupWindow(3);
    // The hidden keys take effect here, after the layout with all its panels was loaded, so panels
    // are really removed from a standing tree.
    window->navWidget()->loadNavTree();
    QStringList keys;
    for (GK::IDockableWidget* panel : window->dockPanel()->getDockableWidgets())
        keys << panel->panelKey();
    EXPECT_FALSE(keys.contains("odr") || keys.contains("dal")) << keys.join(',').toStdString();
    // The positions must still be there: an emptied tree would pass the check for missing keys as
    // well.
    EXPECT_TRUE(keys.contains("pst")) << keys.join(',').toStdString();
    // The check gives a list of complaints, empty for a sound layout. Joined into one text, they
    // are printed when the test fails.
    EXPECT_EQ(checkGroupLayout(*window->panelGroup()).join("; ").toStdString(), "");
    window->close();
}

TEST_F(GroupWindow, OrderServiceNodesOpenTheMainWindowsDialogsAndSwitchNothing)
{
    CUiManager::instance()->init();
    loginAll();
    auto* main = dynamic_cast<CMainWindow*>(CUiManager::instance()->mainWindow());
    ASSERT_TRUE(main);
    CPanelGroupWindow* window = openGroupWindow(3);
    // The group and the tree are given different types on purpose. If a click switched the group
    // to the type of the tree, futures would turn into stock and the check in the loop would see
    // it.
    window->panelGroup()->setTradeType(ttservice::TRADER_TYPE_FUTURE);
    CPanelGroupNavWidget* nav = window->navWidget();
    nav->setTradeType(ttservice::TRADER_TYPE_STOCK);
    // Sorted, because Qt gives the top-level widgets in no fixed order.
    auto shownTitles = [] {
        QStringList titles;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<COrderServiceDialog*>(w))
                titles << w->windowTitle();
        titles.sort();
        return titles;
    };
    // A click in a secondary window's tree reaches the main window's dialogs; the trees' own
    // group keeps its trade type.
    const struct
    {
        int node;
        const char* title;
    } cases[] = {{4001, "接口单"}, {5001, "文件单"}, {6001, "信号单"}};
    // Grows with each case, since the dialogs opened before stay open: after the second click two
    // titles are expected, after the third all three.
    QStringList expected;
    for (const auto& c : cases) {
        nav->handleEvent(ID_EVENT_TREE_ITEM_CLICKED, CPanelGroupNavWidget::TREE_ID, c.node, {}, nullptr);
        expected << QString::fromUtf8(c.title);
        expected.sort();
        EXPECT_EQ(shownTitles(), expected) << c.node;
        EXPECT_EQ(window->panelGroup()->tradeType(), ttservice::TRADER_TYPE_FUTURE) << c.node;
    }
    window->close();
    // Undoes the init() at the top, so that the main window does not live on into the tests that
    // follow.
    CUiManager::instance()->stop();
}

TEST_F(GroupWindow, APanelClosedFromTheMenuLeavesItsTabAndReopensInAWindowOfItsOwn)
{
    loginAll();
    CPanelGroupWindow* window = openGroupWindow(3);
    CPanelGroup* group = window->panelGroup();
    ITradeDockableWidget* commands = group->getOnlyWidget("cmd");
    ASSERT_TRUE(commands && commands->isAcquired());
    // Looks through the holders of the main window alone, so it is also false for a panel that is
    // open in a floating window, which is what the second half of the test expects.
    auto holdsCommands = [window] {
        for (GK::CDockWidget* holder : window->dockPanel()->getAllDockWidget())
            if (holder->getFirstWidgetById("cmd"))
                return true;
        return false;
    };
    ASSERT_TRUE(holdsCommands());
    // Taken before the panel is closed. Closing keeps the panel object, so the count after
    // reopening must be the same; one more would mean that a second panel was made.
    const int panels = panelCount(group);

    window->slot_onDoTogglePanelsTriggered(false, 0, "cmd");
    EXPECT_FALSE(commands->isAcquired());
    EXPECT_FALSE(holdsCommands()) << "a closed panel keeps no tab in the window";
    EXPECT_EQ(window->dockPanel()->checkTree(), QStringList());

    // Opening it again reuses the panel: it comes up in a floating window of its own.
    window->slot_onDoTogglePanelsTriggered(true, 0, "cmd");
    EXPECT_TRUE(commands->isAcquired());
    EXPECT_EQ(panelCount(group), panels);
    EXPECT_EQ(window->dockPanel()->checkTree(), QStringList());
    EXPECT_FALSE(holdsCommands());
    // window() gives the top-level widget around the panel, and the cast tells a floating dock
    // window from the group window.
    auto* floating = qobject_cast<GK::CDockWindow*>(commands->window());
    ASSERT_TRUE(floating);
    EXPECT_EQ(floating->dockPanel()->checkTree(), QStringList());

    // Closed again from the menu, the floating window goes with its last tab.
    QPointer<GK::CDockWindow> gone(floating);
    window->slot_onDoTogglePanelsTriggered(false, 0, "cmd");
    EXPECT_FALSE(commands->isAcquired());
    // Closing may finish through the event loop, so the test waits. A window that is hidden but
    // not yet deleted counts as gone.
    EXPECT_TRUE(waitFor([&] { return gone.isNull() || !gone->isVisible(); }));
    window->close();
}

TEST_F(GroupWindow, PortfolioMenuListsThePortfoliosAndBringsUpTheChosenOne)
{
    CPanelGroupWindow* window = openGroupWindow(3);
    CPanelGroup* group = window->panelGroup();
    group->setTradeType(ttservice::TRADER_TYPE_PORTFOLIO);
    // Builds the menu anew at each call, because the check marks are set while it is built, and
    // gives the sub-menu of this title or null.
    auto portfolioMenu = [window](const QString& title) -> QMenu* {
        window->buildPanelMenu();
        for (QAction* action : window->panelMenu()->actions())
            if (action->menu() && action->text() == title)
                return action->menu();
        return nullptr;
    };
    QMenu* stocks = portfolioMenu("股票组合");
    ASSERT_TRUE(stocks);
    ASSERT_TRUE(portfolioMenu("债券组合"));
    ASSERT_EQ(actionTexts(stocks), QStringList{"稳健增长一号"});
    EXPECT_FALSE(stocks->actions().first()->isChecked());
    EXPECT_FALSE(actionTexts(window->panelMenu()).contains("功能导航"));

    stocks->actions().first()->trigger();
    auto* main = dynamic_cast<CPortfolioMainPanel*>(group->getOnlyWidget("pfmg"));
    ASSERT_TRUE(main);
    // The choice has to reach the panel in several places: it names the portfolio, comes up in the
    // view, selects the row of that name and shows its figures in the note.
    EXPECT_EQ(main->poppedPortfolio(), "稳健增长一号");
    EXPECT_TRUE(main->isAcquired()) << "the portfolio panel comes up with the view";
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->cellText(main->currentRow(), "组合名称"), "稳健增长一号");
    EXPECT_TRUE(main->note().contains("5,620,000.00")) << main->note().toStdString();
    // The next opening of the menu shows the chosen view checked, and the other not.
    EXPECT_TRUE(portfolioMenu("股票组合")->actions().first()->isChecked());
    EXPECT_FALSE(portfolioMenu("债券组合")->actions().first()->isChecked());

    // A parameter that names no portfolio changes nothing.
    window->slot_portfolioPanelTriggered(true, 0, "没有的组合");
    // The unknown name is passed over without clearing the choice made before.
    EXPECT_EQ(main->poppedPortfolio(), "稳健增长一号");
    window->close();
}

TEST_F(GroupWindow, TheNavigationBelowAQuoteAreaLeavesTheDivisionWhereItIs)
{
    CPanelGroupWindow* window = openGroupWindow(3);
    ASSERT_TRUE(window->splitContainer()) << "the sample trader has the quote area";
    QSplitter* split = window->splitContainer()->splitter();
    window->setFrameParam("290,432");
    window->showSecondaryMenu(ttservice::TRADER_TYPE_STOCK);
    CPanelGroupNavWidget* nav = window->navWidget();
    // One size as it is, one smaller and one larger, so the division is checked when the window
    // shrinks and when it grows.
    for (const QSize& size : {QSize(1280, 800), QSize(1100, 760), QSize(1300, 820)}) {
        window->resize(size);
        QCoreApplication::processEvents();
        // The first number of the frame parameter is the share of the quote area in the splitter,
        // so what the window would store and what it shows must be the same after each resize.
        EXPECT_EQ(split->sizes().value(0), window->frameParam().section(',', 0, 0).toInt()) << size.width();
        EXPECT_GT(split->sizes().value(0), 200) << "the quote area keeps its share";
        EXPECT_EQ(nav->height(), nav->parentWidget()->height())
            << "the navigation runs the trading area's height";
    }
    // Unlocked, it floats over the dock area and still covers the trading area from top to bottom.
    nav->setLockBtnChecked(false);
    // Setting the button does not move the navigation by itself in this test; this call passes
    // from the docked to the floating mode. The resize after it must stretch the floating
    // navigation too, which no longer has a splitter to do it.
    window->updateSecondaryMenuDisplayMode(false);
    window->resize(1200, 780);
    QCoreApplication::processEvents();
    EXPECT_EQ(nav->height(), nav->parentWidget()->height());
    EXPECT_GT(split->sizes().value(0), 200);
    window->close();
}

TEST_F(GroupWindow, TheNavigationKeepsTheWidthTheUserGaveIt)
{
    CPanelGroupWindow* window = openGroupWindow(3);
    window->showSecondaryMenu(ttservice::TRADER_TYPE_STOCK);
    QCoreApplication::processEvents();
    CPanelGroupNavWidget* nav = window->navWidget();
    ASSERT_TRUE(nav->isVisible() && nav->isLocked());
    // Dragged wider: the splitter gives it 240 pixels.
    QSplitter* split = window->dragList()->splitter();
    QList<int> sizes = split->sizes();
    // The two sizes set below must add up to the old total: a splitter spreads a difference over
    // its parts, and the navigation would then not get exactly 240.
    const int total = sizes.value(0) + sizes.value(1);
    split->setSizes({240, total - 240});
    QCoreApplication::processEvents();
    ASSERT_EQ(nav->width(), 240);
    // Runs one step, lets the layout settle and gives the resulting width, so each expectation
    // below reads as a step and its width.
    auto widthAfter = [&](const std::function<void()>& step) {
        step();
        QCoreApplication::processEvents();
        return nav->width();
    };
    EXPECT_EQ(widthAfter([&] {
                  window->hideSecondaryMenu();
                  window->showSecondaryMenu(ttservice::TRADER_TYPE_STOCK);
              }),
              240);
    // Setting the window's own parameter again must not bring a default width back in place of the
    // one the user chose.
    EXPECT_EQ(widthAfter([&] { window->setNavTreeParam(window->navTreeParam()); }), 240);
    // The lock steps the width it has by 10, both ways.
    EXPECT_EQ(widthAfter([&] {
                  nav->setLockBtnChecked(false);
                  window->updateSecondaryMenuDisplayMode(false);
              }),
              250);
    // Unlocking took 240 to 250; locking takes the 10 away again. Both steps work on the current
    // width, so locking and unlocking over and over does not let it drift.
    EXPECT_EQ(widthAfter([&] {
                  nav->setLockBtnChecked(true);
                  window->updateSecondaryMenuDisplayMode(true);
              }),
              240);

    // The arrows stand at the middle of the trading area, below the quote area: 51 a border margin
    // beyond the navigation's right edge, 50 at the left of the drag list once the navigation is hidden.
    ASSERT_TRUE(window->splitContainer());
    const QWidget* list = window->dragList();
    const int a = GK::CUiResource::instance()->getSize("siz_arrow_button_width");
    GK::CPushButton* close = window->navCloseArrow();
    // The arrow is centred over the height of the list: a list 500 high and an arrow 100 high
    // leave (500 - 100) / 2 = 200 above it.
    const int middle = list->y() + (list->height() - close->height()) / 2;
    // An arrow covers no panel of the dock area: the area keeps a strip of its own for them.
    auto coversAPanel = [window](const QWidget* arrow) {
        // The arrow and the panels have different parents, so their rectangles are compared in
        // screen coordinates.
        const QRect at(arrow->mapToGlobal(QPoint(0, 0)), arrow->size());
        for (GK::IDockableWidget* panel : window->dockPanel()->getDockableWidgets())
            if (panel->isVisible() && QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size()).intersects(at))
                return true;
        return false;
    };
    EXPECT_FALSE(coversAPanel(close));
    EXPECT_TRUE(close->isVisible());
    // With a list at x 0, a margin of 1 and both the size a and the arrow 12 wide, the arrow
    // starts at 0 + 1 + 12 + 240 - 12 = 241, one margin past the navigation.
    EXPECT_EQ(close->geometry().topLeft(),
              QPoint(list->x() + window->borderMargin() + a + 240 - close->width(), middle));
    EXPECT_TRUE(window->outerList()->rect().contains(close->geometry()));
    window->hideSecondaryMenu();
    window->setNavTreeParam(window->navTreeParam());
    QCoreApplication::processEvents();
    GK::CPushButton* open = window->navOpenArrow();
    EXPECT_EQ(open->geometry().topLeft(), QPoint(list->x() + window->borderMargin(), middle));
    EXPECT_FALSE(coversAPanel(open));
    EXPECT_TRUE(window->outerList()->rect().contains(open->geometry()));
    window->close();
}

TEST_F(GroupWindow, ACopyShowsItsNavigationAsWideAsTheSource)
{
    loginAll();
    CPanelGroupWindow* window = openGroupWindow(3);
    window->showSecondaryMenu(ttservice::TRADER_TYPE_STOCK);
    QCoreApplication::processEvents();
    const int width = window->navWidget()->width();
    ASSERT_LT(width, 200);
    // The copy is shown while its layout loads; its navigation comes up open, as the source's was.
    CPanelGroupWindow* copy = window->copyWindow();
    ASSERT_TRUE(copy);
    // Brought to the size of the source, as the widths of the dock areas below can be equal only
    // in windows of equal width.
    copy->resize(window->size());
    QCoreApplication::processEvents();
    ASSERT_TRUE(copy->navWidget()->isVisible());
    // Compared with the width read before copying, so the copy is held to what the source showed
    // at that time.
    EXPECT_EQ(copy->navWidget()->width(), width);
    EXPECT_EQ(copy->dockPanel()->width(), window->dockPanel()->width());
    copy->close();
    window->close();
}

TEST_F(GroupWindow, TheBrandNameTakesTheColourOfEachTheme)
{
    ASSERT_TRUE(GK::CUiResource::instance()->setTheme("new"));
    CMainToolBar bar(42, TOOLBAR_TYPE_MAIN, nullptr);
    QLabel* name = nullptr;
    // The label is found by its text, the key of the broker, and kept through the changes of
    // theme: the label itself must be restyled, not a new one made.
    for (QLabel* label : bar.findChildren<QLabel*>())
        if (label->text() == getConfig()->brokerKey())
            name = label;
    ASSERT_TRUE(name);
    // Ends with the theme the bar was built in, so the colour has to change back as well as away.
    for (const char* theme : {"dark", "skyblue", "new"}) {
        ASSERT_TRUE(GK::CUiResource::instance()->setTheme(theme));
        EXPECT_TRUE(name->styleSheet().contains(GK::colorSheet("clr_main_toolbar_text_default"))) << theme;
    }
    // A name left with the first theme's colour would be dark on dark.
    const QString light = GK::colorSheet("clr_main_toolbar_text_default");
    ASSERT_TRUE(GK::CUiResource::instance()->setTheme("dark"));
    // The two themes must differ in this colour, or a label that was left alone would pass the
    // check after it.
    EXPECT_NE(GK::colorSheet("clr_main_toolbar_text_default"), light);
    EXPECT_TRUE(name->styleSheet().contains(GK::colorSheet("clr_main_toolbar_text_default")));
}

TEST_F(GroupWindow, TransferInputTabIsSignedAsTheTradeClientHoldsIt)
{
    loadEditedProfile("trader", [](QJsonObject& root) {
        // toObject() gives a copy, so the changed settings have to be inserted into the root
        // again; otherwise the edit would be lost.
        QJsonObject settings = root.value("settings").toObject();
        settings.insert("transferSigned", true);
        root.insert("settings", settings);
    });
    CPanelGroupWindow* first = openGroupWindow(3);
    ASSERT_TRUE(first->tabRow());
    EXPECT_TRUE(first->tabRow()->buttonList()->isSigned(ttservice::TRADER_TYPE_TRANSFER_INPUT));
    // The server takes the mark away: windows built from then on show none.
    CTradeStatistics::instance()->signTraderType(ttservice::TRADER_TYPE_TRANSFER_INPUT, false);
    EXPECT_FALSE(CTradeStatistics::getTransferSigned());
    // Built after the mark was taken away. The mark is read while the row is built, so a window
    // opened later shows the state of that time.
    CPanelGroupWindow* second = openGroupWindow(4);
    EXPECT_FALSE(second->tabRow()->buttonList()->isSigned(ttservice::TRADER_TYPE_TRANSFER_INPUT));
}

// Node 3002 opens the settings at the account-group page set to the tree's market, and each
// market's page lists the accounts that serve it.
TEST_F(GroupWindow, AccountGroupNodeOpensTheSettingsAtTheMarketsPage)
{
    CSettingDialogNew settings(nullptr);
    CPanelGroupWindow* window = openGroupWindow(3);
    CPanelGroupNavWidget* nav = window->navWidget();
    // Two accounts appear twice: A1001 on the pages of stock and HGT, F2001 on those of futures
    // and futures options. An account is listed on every page whose market it serves, not on one
    // alone.
    const struct
    {
        int treeType;
        int page;
        QStringList accounts;
    } cases[] = {
        {ttservice::TRADER_TYPE_STOCK, ID_SETTING_NAVI_STOCK_ACCGROUPCFG, {"A1001"}},
        {ttservice::TRADER_TYPE_FUTURE, ID_SETTING_NAVI_FUTURE_ACCGROUPCFG, {"F2001"}},
        {ttservice::TRADER_TYPE_CREDIT, ID_SETTING_NAVI_CREDIT_ACCGROUPCFG, {"C3001"}},
        {ttservice::TRADER_TYPE_STOCK_OPTION, ID_SETTING_NAVI_OPTION_ACCGROUPCFG, {"O5001"}},
        {ttservice::TRADER_TYPE_HGT, ID_SETTING_NAVI_HKSTOCK_ACCGROUPCFG, {"A1001"}},
        {ttservice::TRADER_TYPE_FUTURE_OPTION, ID_SETTING_NAVI_FT_OPTION_ACCGROUPCFG, {"F2001"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // Hidden before each click, so that being visible afterwards is the work of this click and
        // not of the one before.
        settings.hide();
        nav->setTradeType(ttservice::EVroTraderType(c.treeType));
        nav->handleEvent(ID_EVENT_TREE_ITEM_CLICKED, CPanelGroupNavWidget::TREE_ID, 3002, {}, nullptr);
        EXPECT_TRUE(settings.isVisible());
        EXPECT_EQ(settings.currentPage(), ID_SETTING_NAVI_ACCOUNTGROUP);
        EXPECT_EQ(settings.accountGroupPage()->marketPage(), c.page);
        EXPECT_EQ(settings.accountGroupPage()->accountKeys(), c.accounts);
    }
    // A market without accounts says so.
    settings.accountGroupPage()->setMarketPage(ID_SETTING_NAVI_OUTSTOCK_ACCGROUPCFG);
    // The page must end up empty here and not keep the accounts of the market shown last.
    EXPECT_TRUE(settings.accountGroupPage()->accountKeys().isEmpty());
}

// The brand's frame: with a broker, its image and name within (20, 5, 0, 5); without, the
// product's logo, 34 high, within (10, 5, 0, 0), and no brand at all in the Brae edition,
// which keeps the theme button all the same. The user's name stands centred.
TEST_F(GroupWindow, BrandFrameFollowsTheBrokerAndTheEdition)
{
    const struct
    {
        const char* name;
        QString broker;
        bool brae;
        bool brand;
        QMargins margins;
        // At a scale of 1 and a bar 56 high, -10 gives 46, the height left between the margins of
        // 5 above and below; 34 is taken as it stands.
        int logoHeight; // below 0: that much less than the tool bar's height
    } cases[] = {
        {"broker", "sample", false, true, QMargins(20, 5, 0, 5), -10},
        {"broker in the Brae edition", "sample", true, true, QMargins(20, 5, 0, 5), -10},
        {"no broker", "", false, true, QMargins(10, 5, 0, 0), 34},
        {"no broker in the Brae edition", "", true, false, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loadEditedProfile("trader", [&](QJsonObject& root) {
            // A copy again, which has to be put back into the root after the two values are
            // changed.
            QJsonObject environment = root.value("environment").toObject();
            environment["brokerKey"] = c.broker;
            environment["braeClient"] = c.brae;
            root["environment"] = environment;
        });
        const int height = GK::CUiResource::instance()->getSize("tc_siz_mainwindow_toolbar_height");
        const qreal scale = GK::CUiResource::instance()->scale();
        // Each number is scaled and rounded by itself, as sums of rounded values can be a pixel
        // off: at a scale of 1.5, 5 gives 8 while 10 gives 15.
        auto scaled = [scale](int pixels) { return qRound(pixels * scale); };
        CMainToolBar bar(40, 1, nullptr);
        QLabel* logo = nullptr;
        // The logo is known by its tool tip, which is there with the broker's image and with the
        // product's logo alike. It stays null where there is no brand.
        for (QLabel* label : bar.findChildren<QLabel*>())
            if (label->toolTip() == QStringLiteral("关于"))
                logo = label;
        ASSERT_EQ(logo != nullptr, c.brand);
        if (logo) {
            EXPECT_EQ(logo->parentWidget()->contentsMargins(),
                      QMargins(scaled(c.margins.left()), scaled(c.margins.top()), scaled(c.margins.right()),
                               scaled(c.margins.bottom())));
            EXPECT_EQ(logo->height(),
                      c.logoHeight < 0 ? height - scaled(-c.logoHeight) : scaled(c.logoHeight));
        }
        bool themeButton = false;
        for (GK::CPushButton* button : bar.findChildren<GK::CPushButton*>())
            themeButton = themeButton || button->buttonId() == 216;
        // Checked in all four cases, because the button must not disappear together with the
        // brand.
        EXPECT_TRUE(themeButton);
        EXPECT_EQ(bar.userNameLabel()->alignment(), Qt::AlignCenter);
    }
}

namespace {

// The image plug-ins mapped into this process.
QSet<QString> mappedImagePlugins()
{
    QSet<QString> plugins;
    // This file exists on Linux. Where it cannot be opened the set stays empty, and a comparison
    // of two such sets holds without saying anything.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return plugins;
    // Read in one go, since files under /proc report a size of 0 and a loop up to the end of the
    // file could stop at once.
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/"))
            plugins.insert(QString::fromLocal8Bit(line.mid(line.indexOf('/'))));
    return plugins;
}

} // namespace

// The brand takes the broker's image only where one ships: a broker without one gets the
// product's logo without a search through Qt's image plug-ins for a file that is not there.
TEST_F(GroupWindow, TheBrokersImageIsTakenOnlyWhereOneShips)
{
    // The broker with an image comes last: a plug-in stays mapped once it is loaded, so reading
    // that image first would hide a search made in the other two cases.
    const struct
    {
        QString broker;
        QString image;
    } cases[] = {
        {"", ""},
        {"sample", ""},
        {"shipped", ":/brokers/shipped.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.broker.toStdString());
        loadEditedProfile("trader", [&](QJsonObject& root) {
            QJsonObject environment = root.value("environment").toObject();
            environment["brokerKey"] = c.broker;
            root["environment"] = environment;
        });
        EXPECT_EQ(getConfig()->brokerImage(), c.image);
        // Taken right before the bar is built, so that only its construction is measured and not
        // the loading of the profile.
        const QSet<QString> before = mappedImagePlugins();
        CMainToolBar bar(40, 1, nullptr);
        // Reading an image that is there asks the plug-ins (Qt's way); none is there to read.
        if (c.image.isEmpty()) {
            EXPECT_EQ(mappedImagePlugins(), before);
        }
        QLabel* logo = nullptr;
        for (QLabel* label : bar.findChildren<QLabel*>())
            if (label->toolTip() == QStringLiteral("关于"))
                logo = label;
        ASSERT_TRUE(logo);
        const QImage shown = logo->pixmap(Qt::ReturnByValue).toImage();
        ASSERT_FALSE(shown.isNull());
        // The image shipped for this test has this colour at its centre, which tells it from the
        // product's logo without comparing whole pictures.
        const bool own = shown.pixelColor(shown.rect().center()) == QColor(200, 30, 30);
        EXPECT_EQ(own, !c.image.isEmpty());
    }
}

// The brand shows the broker's image and the broker's text; the user's name is the user
// name, or the other name text for rotation users of the sibling product.
TEST_F(GroupWindow, BrandShowsTheBrokerAndTheBarTheUsersName)
{
    for (const bool rotation : {false, true}) {
        SCOPED_TRACE(rotation ? "rotation user" : "trader");
        // The trader's case returns without an edit and so loads the profile as it is; the
        // rotation case adds one right to a copy of the list and puts the list back.
        loadEditedProfile("trader", [&](QJsonObject& root) {
            if (!rotation)
                return;
            QJsonArray rights = root.value("rights").toArray();
            rights.append("lyrRotate");
            root.insert("rights", rights);
        });
        CMainToolBar bar(40, 1, nullptr);
        ASSERT_TRUE(bar.userNameLabel());
        // The right alone decides which of the two names is shown; the user is the same in both
        // rounds.
        EXPECT_EQ(bar.userNameLabel()->text(),
                  rotation ? getUserConfig()->displayName() : getUserConfig()->getUserName());
        QStringList texts;
        for (QLabel* label : bar.findChildren<QLabel*>())
            texts << label->text();
        // The brand must show the broker's text and not the product's title, whichever name the
        // user's label takes.
        EXPECT_TRUE(texts.contains(getConfig()->brokerKey())) << texts.join('|').toStdString();
        EXPECT_FALSE(texts.contains(getConfig()->productTitle()));
    }
}
