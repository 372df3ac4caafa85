// Details of the main window as its user meets them, with the real pointer: the
// theme menu ticks the theme chosen last time, the stay-on-top item shows the
// window's state and each choice does what it says, and the kick-out notice
// keeps its content inside its frame in every theme.

#include "e2e/JourneySupport.h"

#include "mainwindow/CKickUserDialog.h"
#include "platform/dialogs/CommonDialog.h"
#include "windows/CMainToolBar.h"

#include <QLabel>
#include <QPushButton>

using namespace TC;
using namespace casement::journey;

namespace {

class MainWindowDetails : public Journey
{
protected:
    static QWidget* barButton(CMainWindow* main, int id)
    {
        return buttonOf<GK::CPushButton>(main->toolBar(), id);
    }
    // Reads the window flags Qt holds for the widget, not the stacking the window manager really
    // gives it.
    static bool onTop(QWidget* window) { return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }
};

} // namespace

TEST_F(MainWindowDetails, TheThemeMenuTicksTheThemeChosenLastTime)
{
    // Must come before startTerminal(): the theme check after the start relies on this stored
    // value alone, as nothing else here sets a theme.
    getUserConfig()->setSetting("theme", "skyblue"); // as the user left it
    CMainWindow* main = startTerminal();
    ASSERT_TRUE(main);
    ASSERT_TRUE(waitFor([main] { return exposed(main); }, 10000));
    EXPECT_EQ(GK::CUiResource::instance()->theme(), "skyblue");
    QWidget* themes = barButton(main, CMainToolBar::BUTTON_THEME_MENU);
    // The list holds the ticks found before the choice is made, so the old theme is expected here
    // although another one is chosen in the same call.
    EXPECT_EQ(tickedItemsThenChoose(themes, QStringLiteral("海蓝色")), QStringList({"蔚蓝色"}));
    EXPECT_EQ(GK::CUiResource::instance()->theme(), "new");
    EXPECT_EQ(tickedItemsThenChoose(themes), QStringList({"海蓝色"}));
    screenshot("details-theme-menu");
}

TEST_F(MainWindowDetails, StayOnTopShowsTheWindowsStateAndEachChoiceDoesWhatItSays)
{
    CMainWindow* main = startTerminal();
    ASSERT_TRUE(main);
    ASSERT_TRUE(waitFor([main] { return exposed(main); }, 10000));
    QWidget* settings = barButton(main, CMainToolBar::BUTTON_SETTINGS_MENU);
    const QString item = QStringLiteral("置顶");
    ASSERT_FALSE(onTop(main));
    EXPECT_FALSE(tickedItemsThenChoose(settings, item).contains(item)) << "not on top at start";
    // Changing the flags of a shown window through setWindowFlags() hides it, so the wait asks for
    // both the new flag and a window that is exposed again before the menu is next used.
    ASSERT_TRUE(waitFor([&] { return exposed(main) && onTop(main); }));
    // The same item now takes the window off the top; its tick is still expected because it is
    // read before the choice.
    EXPECT_TRUE(tickedItemsThenChoose(settings, item).contains(item));
    ASSERT_TRUE(waitFor([&] { return exposed(main) && !onTop(main); }));
    EXPECT_FALSE(tickedItemsThenChoose(settings).contains(item));
}

TEST_F(MainWindowDetails, TheKickOutNoticeKeepsItsContentInsideItsFrameInEveryTheme)
{
    CMainWindow* main = startTerminal();
    ASSERT_TRUE(main);
    ASSERT_TRUE(waitFor([main] { return exposed(main); }, 10000));
    for (const QString& theme : GK::CUiResource::instance()->themeNames()) {
        SCOPED_TRACE(theme.toStdString());
        ASSERT_TRUE(GK::CUiResource::instance()->setTheme(theme));
        // The QPointer turns null if the notice is destroyed on close, which keeps the delete at
        // the end of the loop harmless either way.
        QPointer<CKickUserDialog> notice = new CKickUserDialog(main);
        notice->show();
        ASSERT_TRUE(waitFor([&] { return exposed(notice); }));
        const int t = GK::CCommonDialog::titleBarHeight();
        const int b = GK::CCommonDialog::frameWidth();
        // The content is 280 by 180, with the frame on all four sides and the title strip above: b
        // = 1 and t = 30 would give 282 by 212.
        EXPECT_EQ(notice->size(), QSize(280 + 2 * b, 180 + t + 2 * b));
        QLabel* image = nullptr;
        // Only a label with a picture counts, as one with plain text returns a null pixmap.
        for (QLabel* label : notice->findChildren<QLabel*>())
            if (!label->pixmap(Qt::ReturnByValue).isNull())
                image = label;
        ASSERT_TRUE(image);
        // Positions count from the content's corner at (b, t + b), so the image sits at (30, 20)
        // within it whatever the theme's measures.
        EXPECT_EQ(image->geometry(), QRect(b + 30, t + b + 20, 51, 51)) << "below the title strip";
        EXPECT_EQ(notice->okButton()->geometry(), QRect(b + 180, t + b + 138, 71, 23));
        for (QWidget* part : {static_cast<QWidget*>(image), static_cast<QWidget*>(notice->okButton())})
            EXPECT_TRUE(notice->rect().adjusted(b, t, -b, -b).contains(part->geometry()));
        screenshot("details-kick-out-" + theme);
        notice->close();
        delete notice;
    }
}
