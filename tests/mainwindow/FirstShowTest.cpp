// The checks that run once after the main window first shows, each driven by the
// profile: the update hint, the quote-server walk, the mini quote window, the
// algorithm-rights balloon, the web index dialog and the reserved message.

#include "mainwindow/MainWindowFixture.h"

#include "mainwindow/CClientExecWidget.h"
#include "mainwindow/CTradeRiskNoticeDialog.h"
#include "platform/dialogs/GlobalMessageDialog.h"
#include "platform/dialogs/LoginNotices.h"
#include "platform/dialogs/ServiceDialogs.h"
#include "platform/services/ClientServices.h"
#include "platform/services/Environment.h"
#include "platform/services/QuoteClient.h"
#include "platform/services/UserConfig.h"
#include "windows/WindowEvents.h"

#include <QCheckBox>
#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace TC;
using namespace casement::test;

namespace {

// The mini quote program counts as installed once its folders are there.
void installMiniQuote()
{
    // mkpath makes the missing parents and also succeeds when the folders are already there. A
    // failed assertion here leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(QDir().mkpath(QDir(getVroAppDataDir()).filePath("miniquote/userdata")));
}

// Sets one key and keeps the part's other keys. toObject() gives a copy, so the changed part has
// to be inserted back; a part that is missing starts as an empty object.
void setIn(QJsonObject& root, const char* part, const char* key, const QJsonValue& value)
{
    QJsonObject object = root.value(part).toObject();
    object.insert(key, value);
    root.insert(part, object);
}

// Lists the visible top-level windows of one type. Hidden ones are left out, so a dialog that is
// made but not shown does not count.
template <typename T> QList<T*> shownWindows()
{
    QList<T*> out;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* typed = qobject_cast<T*>(window); typed && typed->isVisible())
            out << typed;
    return out;
}

// Titles of the pop-up messages on screen at the moment of the call.
QStringList popUpTitles()
{
    QStringList titles;
    for (GK::CGlobalMessageDialog* message : GK::CGlobalMessageDialog::shownMessages())
        titles << message->title();
    return titles;
}

// Looks through both dialog classes, so a test can ask by title without saying which class shows
// it.
int shownBackendDialogs(const QString& title)
{
    int count = 0;
    for (CBackendDialog* dialog : shownWindows<CBackendDialog>())
        count += dialog->windowTitle() == title ? 1 : 0;
    for (CQuoteServersDialog* dialog : shownWindows<CQuoteServersDialog>())
        count += dialog->windowTitle() == title ? 1 : 0;
    return count;
}

// Builds a last-login record in which only the restart flag and the messages vary. The messages go
// by position: headline, time, body.
QJsonObject lastLogin(bool restart, const QJsonArray& messages)
{
    return QJsonObject{
        {"time", "2026-03-01 08:30:00"}, {"ip", "10.0.0.8"}, {"restart", restart}, {"messages", messages}};
}

} // namespace

// Each input of the first-show checks, set in the profile, has its one effect; with
// the defaults none of them shows anything.
TEST_F(MainWindowTest, FirstShowChecksFollowTheProfile)
{
    const QString hint = QStringLiteral("版本更新");
    const QString algo = QStringLiteral("三方算法权限获取失败");
    // Each case edits a freshly loaded profile and names the effects expected of it; the effects
    // marked false are checked as well, so a check that fires for the wrong input is caught.
    const struct
    {
        const char* name;
        std::function<void(QJsonObject&)> edit;
        // Expects both one more counted hint and a pop-up with the update title.
        bool hint;
        // Expects exactly one visible dialog with the quote-server title.
        bool quoterSelect;
        // Expects exactly one more "showMainView" request to the quote client.
        bool miniQuote;
        bool algoBalloon;
    } cases[] = {
        {"defaults", [](QJsonObject&) {}, false, false, false, false},
        {"update waits",
         [](QJsonObject& r) {
             setIn(r, "settings", "update", QJsonObject{{"need", true}, {"version", "2.1"}});
         },
         true, false, false, false},
        {"forced update",
         [](QJsonObject& r) {
             // A forced update gives no hint here, though "need" is set as in the case before.
             setIn(r, "settings", "update", QJsonObject{{"need", true}, {"force", true}});
         },
         false, false, false, false},
        {"servers connected or unknown",
         [](QJsonObject& r) {
             // Neither 3 nor -1 opens the server dialog.
             setIn(r, "settings", "quoteServers", QJsonObject{{"first", QJsonObject{{"a", 3}, {"b", -1}}}});
         },
         false, false, false, false},
        {"a server down",
         [](QJsonObject& r) {
             // The 0 of "b" in the first map is enough, and still only one dialog opens although
             // the second map has a 0 too.
             setIn(r, "settings", "quoteServers",
                   QJsonObject{{"first", QJsonObject{{"a", 3}, {"b", 0}, {"c", 1}}},
                               {"second", QJsonObject{{"z", 0}}}});
         },
         false, true, false, false},
        {"only the second map has a server down",
         [](QJsonObject& r) {
             // The same 0 in the second map opens nothing while the first map has none.
             setIn(r, "settings", "quoteServers",
                   QJsonObject{{"first", QJsonObject{{"a", 3}}}, {"second", QJsonObject{{"z", 0}}}});
         },
         false, false, false, false},
        {"strategy client with the trade client",
         [](QJsonObject& r) { setIn(r, "settings", "startStrategyWithTradeClient", true); }, false, false,
         true, false},
        {"algorithm rights failed", [](QJsonObject& r) { setIn(r, "settings", "algoRightsFailed", true); },
         false, false, false, true},
    };
    for (const auto& c : cases) {
        loadEditedProfile("trader", c.edit);
        installMiniQuote();
        // Pop-ups left by the previous case would otherwise be found by title in this one.
        GK::CGlobalMessageDialog::closeMessage();
        // The counters belong to shared instances and keep growing from case to case, so each case
        // compares the difference, not the total.
        const int hintsBefore = CUpdateManager::instance()->hintsShown();
        const int sentBefore = QuoteSubClient::instance()->sentParams().count("showMainView");
        CMainWindow main;
        // Called directly, so the checks have run by the time the expectations below are read.
        main.slotTimerFirstShow();
        EXPECT_EQ(CUpdateManager::instance()->hintsShown() - hintsBefore, c.hint ? 1 : 0) << c.name;
        EXPECT_EQ(popUpTitles().contains(hint), c.hint) << c.name;
        EXPECT_EQ(shownBackendDialogs(QStringLiteral("行情服务器")), c.quoterSelect ? 1 : 0) << c.name;
        EXPECT_EQ(QuoteSubClient::instance()->sentParams().count("showMainView") - sentBefore,
                  c.miniQuote ? 1 : 0)
            << c.name;
        EXPECT_EQ(popUpTitles().contains(algo), c.algoBalloon) << c.name;
    }
}

// The web index dialog names the address and says that there is no web engine; it is
// made anew at each call, and freed with the main window.
// The main window makes the trade-risk notice once, hidden, and keeps it while it lives; without
// the switch there is none.
TEST_F(MainWindowTest, TheTradeRiskNoticeIsMadeOnceAndKeptOnlyWithItsSwitch)
{
    CMainWindow* main = start();
    ASSERT_TRUE(main);
    // The first call comes before the switch is turned on and must leave no notice behind.
    main->tryShowTradeRiskDialog();
    EXPECT_EQ(main->tradeRiskNotice(), nullptr);
    luawrapper::LuaModuleCtrl::setSwitch("mdl_auth", "mdl_auth_fund_risk_warning", true);
    // The same window now makes the notice, so the switch is looked at on each call and not just
    // when the window is made.
    main->tryShowTradeRiskDialog();
    QPointer<CTradeRiskNoticeDialog> notice = main->tradeRiskNotice();
    ASSERT_TRUE(notice);
    // As a child of the main window the notice is deleted along with it.
    EXPECT_EQ(notice->parentWidget(), main);
    EXPECT_FALSE(notice->isVisible()) << "no warning asks for it";
    main->tryShowTradeRiskDialog();
    EXPECT_EQ(main->tradeRiskNotice(), notice.data());
    // The pointer alone would not reveal a second notice made and left unused, so the children are
    // counted too.
    EXPECT_EQ(main->findChildren<CTradeRiskNoticeDialog*>().size(), 1);
}

TEST_F(MainWindowTest, WebIndexDialogNamesTheAddressWithoutFakingAPage)
{
    // Opening the page dialog by the first-show check takes the right; the address only decides
    // what it says. The later parts of this test take away one of the two in turn.
    loadEditedProfile("trader", [](QJsonObject& r) {
        setIn(r, "environment", "webIndex", "https://index.casement.example/home");
        addToList(r, "rights", "showWebIndex");
    });
    // Declared outside the block so that it can still be asked after the main window is gone.
    QPointer<CWebIndexDialog> first;
    {
        CMainWindow main;
        main.slotTimerFirstShow();
        const QList<CWebIndexDialog*> shown = shownWindows<CWebIndexDialog>();
        ASSERT_EQ(shown.size(), 1);
        first = shown.front();
        EXPECT_EQ(first->address(), "https://index.casement.example/home");
        EXPECT_TRUE(first->windowFlags() & Qt::WindowStaysOnTopHint);
        QStringList texts;
        for (QLabel* label : first->findChildren<QLabel*>())
            texts << label->text();
        // The labels are joined because the sentence is only a part of one label's text, whereas
        // the address below must be a label's whole text.
        EXPECT_TRUE(texts.join('\n').contains(QStringLiteral("不含网页浏览组件")))
            << texts.join('|').toStdString();
        EXPECT_TRUE(texts.contains("https://index.casement.example/home"));
        main.showWebIndexDialog();
        // The direct call adds a second dialog beside the open one, 1 + 1 = 2, instead of raising
        // the first.
        EXPECT_EQ(shownWindows<CWebIndexDialog>().size(), 2);
    }
    // The dialog was never closed, so only the end of the main window can have deleted it.
    EXPECT_TRUE(first.isNull());

    // Without the right nothing opens.
    loadEditedProfile("trader", [](QJsonObject& r) {
        // The address is set as before, so the missing right is the one difference.
        setIn(r, "environment", "webIndex", "https://index.casement.example/home");
    });
    {
        CMainWindow main;
        main.slotTimerFirstShow();
        EXPECT_TRUE(shownWindows<CWebIndexDialog>().isEmpty());
    }
    // Without an address the dialog still opens, and says that there is none.
    loadEditedProfile("trader", [](QJsonObject& r) { addToList(r, "rights", "showWebIndex"); });
    CMainWindow main;
    main.slotTimerFirstShow();
    const QList<CWebIndexDialog*> shown = shownWindows<CWebIndexDialog>();
    ASSERT_EQ(shown.size(), 1);
    QStringList texts;
    // Hidden labels are skipped here, as the comparison below is with the full list of what the
    // user can read.
    for (QLabel* label : shown.front()->findChildren<QLabel*>())
        if (label->isVisibleTo(shown.front()))
            texts << label->text();
    EXPECT_EQ(texts, QStringList{QStringLiteral("未配置首页地址。")});
}

// The reserved message shows when the record has a first or third text and the user's
// flag is set (a restart sets it); "<br>" breaks lines and markup becomes text; the
// user's choice of not seeing it again is kept.
TEST_F(MainWindowTest, ReservedMessageShowsAsTheRecordAndTheFlagSay)
{
    // Headline, time and body in that order. The body holds an escaped pair of angle brackets, a
    // line break and a bold tag, so one text covers all three conversions.
    const QJsonArray texts{"系统通知<br>请注意", "2026-03-01 09:00", "周五&lt;收市后&gt;<br>升级<b>服务</b>"};
    const struct
    {
        const char* name;
        std::function<void(QJsonObject&)> edit;
        bool shown;
        // Whether the dialog shows the time; read only in cases where the dialog is shown.
        bool timeShown;
        // The end of the log line, with first the user's flag and then the restart flag.
        const char* logged;
    } cases[] = {
        {"after a restart",
         [&](QJsonObject& r) { setIn(r, "settings", "lastLogin", lastLogin(true, texts)); }, true, true,
         "Yes, restart : Yes"},
        {"time hidden by the switch",
         [&](QJsonObject& r) {
             // The switch takes away the time alone; the dialog itself still opens.
             setIn(r, "settings", "lastLogin", lastLogin(true, texts));
             addToList(r, "switches", "mdl_auth.mdl_auth_hide_message_time");
         },
         true, false, "Yes, restart : Yes"},
        {"flag not set", [&](QJsonObject& r) { setIn(r, "settings", "lastLogin", lastLogin(false, texts)); },
         false, false, "No, restart : No"},
        {"only the time text",
         [&](QJsonObject& r) {
             // The flag is set, as the log says, yet nothing opens: a time without headline or
             // body is not a message.
             setIn(r, "settings", "lastLogin", lastLogin(true, QJsonArray{"", "2026-03-01 09:00", ""}));
         },
         false, false, "Yes, restart : Yes"},
    };
    for (const auto& c : cases) {
        loadEditedProfile("trader", c.edit);
        // Set up before the window and its checks, so that the line they log is caught.
        LogCapture log;
        CMainWindow main;
        main.slotTimerFirstShow();
        EXPECT_TRUE(log.contains(QStringLiteral("The user shows reserving information dialog : ") + c.logged))
            << c.name;
        const QList<GK::CReservedMessageDialog*> shown = shownWindows<GK::CReservedMessageDialog>();
        // Has to stop the test on a mismatch, because front() below needs a non-empty list.
        ASSERT_EQ(shown.size(), c.shown ? 1 : 0) << c.name;
        if (!c.shown)
            continue;
        GK::CReservedMessageDialog* dialog = shown.front();
        EXPECT_EQ(dialog->headline(), QStringLiteral("系统通知\n请注意"));
        // The entities become real angle brackets, "<br>" a new line, and the bold tag goes while
        // its text stays.
        EXPECT_EQ(dialog->body(), QStringLiteral("周五<收市后>\n升级服务"));
        EXPECT_EQ(dialog->isTimeShown(), c.timeShown) << c.name;
        EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    }

    // The user asks not to see it again: the flag is cleared and the dialog goes.
    loadEditedProfile("trader",
                      [&](QJsonObject& r) { setIn(r, "settings", "lastLogin", lastLogin(true, texts)); });
    CMainWindow main;
    main.slotTimerFirstShow();
    ASSERT_EQ(shownWindows<GK::CReservedMessageDialog>().size(), 1);
    QPointer<GK::CReservedMessageDialog> dialog = shownWindows<GK::CReservedMessageDialog>().front();
    // The restart in the record has set the flag, so the value read after the click shows a real
    // change.
    EXPECT_TRUE(getUserConfig()->setting("showReservedMessage").toBool());
    // Ticked before the button is pressed, since the press is what ends the dialog.
    dialog->hideNextTime()->setChecked(true);
    // The button is found by its caption, so a changed caption leaves the dialog open and the
    // expectations below fail.
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("我知道了"))
            button->click();
    // No event loop runs here, so the posted deletion has to be carried out by hand before the
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_FALSE(getUserConfig()->setting("showReservedMessage").toBool());
}

// The mini quote window after log-in follows the box that the user ticks in the strategy
// launcher's settings: the first-show check reads what that dialog writes.
TEST_F(MainWindowTest, MiniQuoteAfterLogInFollowsTheBoxTickedInTheStrategySettings)
{
    loadEditedProfile("trader", [](QJsonObject&) {});
    installMiniQuote();
    // Counts every such request since the client began, so the test works from the count taken
    // before its first window.
    auto miniQuoteAsks = [] { return QuoteSubClient::instance()->sentParams().count("showMainView"); };
    const int before = miniQuoteAsks();
    {
        // Gone at the end of the block, so the later window runs its first-show checks from the
        // beginning.
        CMainWindow main;
        main.slotTimerFirstShow();
    }
    EXPECT_EQ(miniQuoteAsks(), before) << "the box starts unticked";

    CStrategyClientExecWidget launcher(nullptr);
    {
        // Has to be in place before the event below, because the settings dialog is modal and the
        // call does not return until it is answered.
        ModalAnswer tick([](QWidget* dialog) {
            auto* box = dialog->findChild<QCheckBox*>();
            // Leaves only this callback when it fails, but keeps the lines after it from using a
            // null box.
            ASSERT_TRUE(box);
            EXPECT_FALSE(box->isChecked());
            box->setChecked(true);
            // The tick is confirmed with the dialog's own button, the way a user would store it.
            press(QStringLiteral("确定"))(dialog);
        });
        launcher.handleEvent(ID_EVENT_BUTTON_CLICKED, 1, 0, {}, nullptr);
        // Exactly one dialog was answered; with none, the box would never have been ticked.
        EXPECT_EQ(tick.count(), 1);
    }
    {
        // The profile is not loaded again in between, so this window reads what the dialog has
        // just stored.
        CMainWindow main;
        main.slotTimerFirstShow();
    }
    // The first window added nothing, so the one new request comes from the second.
    EXPECT_EQ(miniQuoteAsks(), before + 1);
}
