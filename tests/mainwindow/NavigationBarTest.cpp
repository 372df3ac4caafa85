// The navigation bar and its clocks, and the configuration export.

#include "support/Fixture.h"

#include "mainwindow/CNavigationWindow.h"
#include "mainwindow/MainWindowFixture.h"
#include "platform/dock/Dock.h"
#include "platform/services/Environment.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/Clock.h"
#include "platform/utils/CryptConfig.h"
#include "platform/widgets/UiResource.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace casement::test;

namespace {

// The event goes straight to the widget through sendEvent, so it is handled before this returns
// and the real pointer does not matter. A move has no button of its own, hence NoButton as the
// event's button; `buttons` says which ones are held down, and that is what turns a move into a
// drag.
void hover(QWidget* w, QPoint pos, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent move(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, buttons, {});
    QApplication::sendEvent(w, &move);
}

// The cast is unchecked: pass only widgets that really are GK::CPushButton, such as the entries of
// the bar's two button lists.
int idOf(QWidget* w)
{
    return static_cast<GK::CPushButton*>(w)->buttonId();
}

TEST(NavigationBar, ButtonsKeysAndQuoteStatus)
{
    TC::CNavigationWindow bar(nullptr);
    QList<int> left;
    QList<int> right;
    for (QWidget* w : bar.leftButtons())
        left << idOf(w);
    for (QWidget* w : bar.rightButtons())
        right << idOf(w);
    // Order counts here as well as content. 10005 is missing from the left buttons although it
    // still has a dockable key below.
    EXPECT_EQ(left, (QList<int>{10001, 10002, 10003, 10004, 10006}));
    EXPECT_EQ(right, (QList<int>{10007, 10008, 10009, 10010, 10011}));
    EXPECT_TRUE(bar.windowFlags() & Qt::WindowStaysOnTopHint);
    // Left buttons run from the left, right ones end before the clock at the right edge.
    for (int i = 1; i < bar.leftButtons().size(); ++i)
        EXPECT_GT(bar.leftButtons()[i]->x(), bar.leftButtons()[i - 1]->x());
    // QRect::right() is x + width - 1, so a 10 pixel margin needs the extra 1: in a bar 1000 wide
    // the clock's right is 989.
    EXPECT_EQ(bar.timeWidget()->geometry().right(), bar.width() - 10 - 1);
    EXPECT_LT(bar.rightButtons().last()->geometry().right(), bar.timeWidget()->x());

    // Ids that open no dockable panel must give an empty key, be it a real button (10007) or an
    // unknown id (42).
    const QMap<int, QString> keys = {{10001, "opt"}, {10002, "odr"}, {10003, "pfcurpst"},
                                     {10004, "dal"}, {10005, "msg"}, {10006, "pfresstock"},
                                     {10007, ""},    {42, ""}};
    for (auto it = keys.begin(); it != keys.end(); ++it)
        EXPECT_EQ(TC::CNavigationWindow::dockableKey(it.key()), it.value()) << it.key();

    bar.setQuoteStatus(false);
    EXPECT_EQ(bar.quoteButton()->image(), "tc_img_btn_option_quotes_break");
    bar.setQuoteStatus(true);
    EXPECT_EQ(bar.quoteButton()->image(), "tc_img_btn_option_quotes_nomal");
    EXPECT_EQ(bar.settingMenu()->actions().size(), 7); // five items, two separators
}

TEST(NavigationBar, CloseIsRefusedUntilQuit)
{
    // Created with new because WA_DeleteOnClose makes an accepted close delete the bar; the
    // QPointer turns null when that happens.
    auto* bar = new TC::CNavigationWindow(nullptr);
    QPointer<TC::CNavigationWindow> watched(bar);
    bar->setAttribute(Qt::WA_DeleteOnClose);
    bar->show();
    bar->handleEvent(GK::ID_EVENT_BUTTON_CLICKED, TC::CNavigationWindow::ID_OPTION_CLOSE, 0, {}, nullptr);
    // close() returns false when the close event is ignored, and then WA_DeleteOnClose does not
    // delete the bar either.
    EXPECT_FALSE(bar->close());
    EXPECT_TRUE(bar->isVisible());
    bar->showAloneTimeWidget();
    QPointer<TC::CTimeWidget> clock(bar->aloneTimeWidget());
    bar->quit();
    // Checked before the wait below, while the clock still exists: quit() hides it at once, and
    // the deletion comes later.
    EXPECT_FALSE(clock->isVisible());
    ASSERT_TRUE(waitFor([&] {
        // A deferred delete is a posted event that ordinary event processing may leave waiting, so
        // it is delivered by name on each round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !watched;
    }));
    EXPECT_FALSE(clock); // the bar takes its clock with it
}

TEST(NavigationBar, ClocksFollowTheClockAndTheStandaloneOneIsMadeOnce)
{
    utils::CClock::setDateTime(QDateTime(QDate(2026, 5, 4), QTime(9, 30, 5)));
    TC::CNavigationWindow bar(nullptr);
    // A known position, from which the standalone clock's place is worked out below.
    bar.move(300, 400);
    EXPECT_TRUE(bar.timeWidget()->timeText().isEmpty()); // nothing before the first tick
    bar.timeWidget()->slotTimeout();
    EXPECT_EQ(bar.timeWidget()->timeText(), "09:30:05");
    EXPECT_EQ(bar.timeWidget()->dateText(), "2026-05-04");

    // A double click on the bar's clock opens the standalone clock; asked again, it is the same window.
    QTest::mouseDClick(bar.timeWidget(), Qt::LeftButton);
    TC::CTimeWidget* clock = bar.aloneTimeWidget();
    ASSERT_TRUE(clock);
    EXPECT_TRUE(clock->isVisible());
    // With a bar 900 wide and a clock 100 high this is (600, 280): a third along the bar, and 20
    // pixels clear above it.
    EXPECT_EQ(clock->pos(), QPoint(300 + bar.width() / 3, 400 - clock->height() - 20));
    EXPECT_EQ(clock->timeText(), "09:30:05");
    clock->hide();
    bar.showAloneTimeWidget();
    EXPECT_EQ(bar.aloneTimeWidget(), clock);
    EXPECT_TRUE(clock->isVisible());

    // The close box lights up under the pointer and hides the clock; a press left of it drags.
    const QPoint inBox(clock->width() - 10, 10);
    hover(clock, inBox);
    EXPECT_EQ(clock->closeBoxColourKey(), "ic_clr_timewidget_close_bg");
    hover(clock, QPoint(20, 60));
    EXPECT_EQ(clock->closeBoxColourKey(), "ic_clr_timewidget_bg");
    const QPoint start = clock->pos();
    // Same height as the close box but far to its left, so the press starts a drag. From (20, 10)
    // to (50, 30) the window must move by (30, 20).
    QTest::mousePress(clock, Qt::LeftButton, {}, QPoint(20, 10));
    hover(clock, QPoint(50, 30), Qt::LeftButton);
    QTest::mouseRelease(clock, Qt::LeftButton, {}, QPoint(50, 30));
    EXPECT_EQ(clock->pos(), start + QPoint(30, 20));
    QTest::mousePress(clock, Qt::LeftButton, {}, inBox);
    EXPECT_FALSE(clock->isVisible());
    utils::CClock::reset();
}

class ExportTest : public CasementTest
{
protected:
    // A failed load marks the test failed but still returns the text, since ASSERT macros cannot
    // be used in a function that returns a value.
    QString read(const QString& file)
    {
        QString text;
        EXPECT_TRUE(utils::CCryptConfig::load(file, TC::getVroAppDataDir(), &text));
        return text;
    }
};

TEST_F(ExportTest, ExportHoldsTheConfigurationButNoPassword)
{
    TC::getUserConfig()->setSetting("lockPassword", "hunter2");
    TC::getUserConfig()->setSetting("exportMarker", "标记");
    const QString file = QDir(dataDir()).filePath("export.xml");
    TC::CNavigationWindow bar(nullptr);
    ASSERT_TRUE(bar.exportSettingTo(file));
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_FALSE(raw.readAll().contains("exportMarker")); // sealed
    const QString text = read(file);
    // This also shows that the text really was read, without which the absence checks below would
    // prove nothing.
    EXPECT_TRUE(text.contains(QStringLiteral("标记")));
    EXPECT_FALSE(text.contains("hunter2"));
    // Matches the setting's name too: "lockPassword" itself must be gone, not just its value.
    EXPECT_FALSE(text.contains("password", Qt::CaseInsensitive));
    EXPECT_FALSE(text.contains(TC::getUserConfig()->passwordHash()));
}

TEST_F(ExportTest, ExportReplacesTheQuoteServersByThoseInUseNow)
{
    // The user configuration starts with an address different from the one in the quoters'
    // configuration, so the export shows which of them it took.
    TC::getUserConfig()->setSetting("quoteServers", QVariantMap{{"main", "10.0.0.1:7709"}});
    TC::getQuotersConfig()->setValue("main", "10.20.30.40:7709");
    TC::getQuotersConfig()->setValue("wholeQuoteLevel", 2);
    const QString file = QDir(dataDir()).filePath("export.xml");
    TC::CNavigationWindow bar(nullptr);
    ASSERT_TRUE(bar.exportSettingTo(file));
    const QJsonObject settings =
        QJsonDocument::fromJson(read(file).toUtf8()).object().value("settings").toObject();
    const QJsonObject servers = settings.value("quoteServers").toObject();
    EXPECT_EQ(servers.value("main").toString(), "10.20.30.40:7709");
    // Going through QVariant accepts the level whether it was written as a number or as a string;
    // QJsonValue::toInt() would give 0 for a string.
    EXPECT_EQ(servers.value("wholeQuoteLevel").toVariant().toInt(), 2);
    // The export also writes the servers back into the user configuration, not just into the file.
    EXPECT_EQ(TC::getUserConfig()->setting("quoteServers").toMap().value("main").toString(),
              "10.20.30.40:7709");
}

TEST_F(ExportTest, AFailedWriteIsReportedAndLeavesTheOldFileWhole)
{
    const QString dir = QDir(dataDir()).filePath("locked");
    QDir().mkpath(dir);
    const QString file = QDir(dir).filePath("export.xml");
    TC::CNavigationWindow bar(nullptr);
    ASSERT_TRUE(bar.exportSettingTo(file));
    const QString before = read(file);

    // A folder that takes no new file, even for the superuser.
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
    // execute() returns the exit code, or a negative value if chattr cannot start or crashes, so
    // only 0 means that the flag was set.
    const bool immutable = QProcess::execute("chattr", {"+i", dir}) == 0;
    QFile probe(QDir(dir).filePath("probe"));
    // If a file can still be created, the failure cannot be provoked; the probe is removed and the
    // flag cleared before skipping.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QProcess::execute("chattr", {"-i", dir});
        GTEST_SKIP() << "no way to refuse a write here";
    }
    // Makes the new content differ, so that an overwritten file could not pass for the old one.
    TC::getUserConfig()->setSetting("exportMarker", "changed");
    QStringList shown;
    QTimer answer;
    // The failure box blocks exportSettingTo until it is answered, so the timer must already be
    // running; it fires inside the box's own event loop, notes the text and closes it.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                shown << box->text();
                box->done(QMessageBox::Ok);
            }
    });
    answer.start(10);
    EXPECT_FALSE(bar.exportSettingTo(file));
    // Undone before the next ASSERT, which may leave the test early, and the flag goes first
    // because an immutable folder refuses a change of permissions.
    if (immutable)
        QProcess::execute("chattr", {"-i", dir});
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().startsWith(QStringLiteral("导出配置失败")));
    EXPECT_EQ(read(file), before);
    // Hidden files are listed too, so a leftover temporary file with a dot name would also show.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"export.xml"});
}

} // namespace

namespace casement::test {

// A pop-out opens at the icon's position as the icon itself maps it, half the window's
// height above that point: right of and below the icon by the icon's own offset.
TEST_F(MainWindowTest, NavigationBarPopsPanelsOutAtTheIconsMappedPosition)
{
    start();
    TC::CNavigationWindow bar(nullptr);
    bar.move(0, 280);
    bar.show();
    QLabel* icon = nullptr;
    for (QLabel* label : bar.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (!label->pixmap(Qt::ReturnByValue).isNull())
            icon = label;
    ASSERT_TRUE(icon);
    // At (0, 0) the icon's offset would vanish and the check could not tell this mapping from a
    // plain one.
    ASSERT_NE(icon->pos(), QPoint(0, 0));
    // pos() is relative to the bar but is mapped by the icon, so the offset counts twice: an icon
    // at (10, 8) in a bar whose contents start at (0, 280) gives (20, 296).
    const QPoint point = icon->mapToGlobal(icon->pos());
    // Remembered so that only a window opened by the click is taken for the pop-out.
    const QList<QWidget*> before = QApplication::topLevelWidgets();
    bar.handleEvent(GK::ID_EVENT_BUTTON_CLICKED, TC::CNavigationWindow::ID_OPTION_ORDER_ENTRY, 0, {},
                    nullptr);
    QWidget* popped = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!before.contains(window) && window->isVisible() && dynamic_cast<GK::CDockWindow*>(window))
            popped = window;
    ASSERT_TRUE(popped);
    // For the point (20, 296) and a window 400 high, the top left corner is (20, 96).
    EXPECT_EQ(popped->geometry().topLeft(), QPoint(point.x(), point.y() - popped->height() / 2));
    popped->close();
}

} // namespace casement::test
