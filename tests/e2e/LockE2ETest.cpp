// The lock under a real window manager: quitting from the lock asks for the password
// first, and a lock dialog that the window manager minimised comes back whichever way
// the user reaches for the terminal.

#include "e2e/JourneySupport.h"
#include "platform/dialogs/LockDialog.h"
#include "platform/services/OrderServices.h"
#include "windows/WindowEvents.h"

#include <QLineEdit>
#include <QPushButton>

using namespace casement::journey;
using namespace TC;

namespace {

class LockJourney : public Journey
{
protected:
    GK::CLockDialog* lock(CMainWindow* main)
    {
        main->handleEvent(ID_EVENT_LOCK_TERMINAL, 0, 0, {}, nullptr);
        GK::CLockDialog* dialog = main->lockDialog();
        if (!dialog || !waitFor([&] { return exposed(dialog); }, 10000))
            return nullptr;
        settle(300);
        return dialog;
    }
    static bool questionUp()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        return box && exposed(box);
    }
};

// Answers each question that comes up with Esc, from inside its own loop, as a user would.
class EscapeAnswerer
{
public:
    EscapeAnswerer()
    {
        m_timer.setInterval(50);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !exposed(box) || box->property("answered").toBool())
                return;
            box->setProperty("answered", true);
            m_asked << box->text();
            xdo({"windowactivate", "--sync", QString::number(box->winId())});
            key("Escape");
        });
        m_timer.start();
    }
    QStringList asked() const { return m_asked; }

private:
    QTimer m_timer;
    QStringList m_asked;
};

} // namespace

TEST_F(LockJourney, QuitFromTheLockAsksForThePasswordFirst)
{
    CMainWindow* main = startTerminal();
    ASSERT_TRUE(main);
    GK::CLockDialog* dialog = lock(main);
    ASSERT_TRUE(dialog);
    auto* quit = childWithText<QPushButton>(dialog, QStringLiteral("退出"));
    ASSERT_TRUE(quit);

    // Without the password, and with a wrong one, the quit button asks nothing and ends nothing.
    EscapeAnswerer answerer;
    ASSERT_TRUE(click(quit));
    settle(500);
    EXPECT_TRUE(answerer.asked().isEmpty());
    ASSERT_TRUE(xdo({"windowactivate", "--sync", QString::number(dialog->winId())}));
    dialog->passwordEdit()->setFocus();
    ASSERT_TRUE(xdo({"type", "wrong-password"}));
    ASSERT_TRUE(click(quit));
    settle(500);
    EXPECT_TRUE(answerer.asked().isEmpty());
    EXPECT_TRUE(exposed(dialog));
    EXPECT_TRUE(CUiManager::instance()->inited());
    screenshot("lock-wrong-password");

    // With the password the exit question comes; Esc answers Cancel and the terminal stays locked.
    ASSERT_TRUE(xdo({"windowactivate", "--sync", QString::number(dialog->winId())}));
    dialog->passwordEdit()->setFocus();
    ASSERT_TRUE(xdo({"type", "casement-sample"}));
    ASSERT_TRUE(click(quit));
    ASSERT_TRUE(waitFor([&] { return answerer.asked().size() == 1 && !questionUp(); }, 10000));
    EXPECT_TRUE(answerer.asked().value(0).contains(QStringLiteral("退出")))
        << answerer.asked().value(0).toStdString();
    EXPECT_TRUE(main->isLocked());
    EXPECT_TRUE(exposed(dialog));
    EXPECT_TRUE(CUiManager::instance()->inited());
    EXPECT_TRUE(COrderServiceManager::instance()->cancelledModelOrders().isEmpty());
    EXPECT_TRUE(dialog->tryUnlock("casement-sample"));
}

TEST_F(LockJourney, AMinimisedLockDialogComesBackWhicheverWayTheTerminalIsReached)
{
    CMainWindow* main = startTerminal();
    ASSERT_TRUE(main);
    GK::CLockDialog* dialog = lock(main);
    ASSERT_TRUE(dialog);
    const struct
    {
        const char* what;
        std::function<void()> reach;
    } ways[] = {
        {"the tray icon", [&] { main->slotSysTrayIconActived(QSystemTrayIcon::Trigger); }},
        {"a balloon", [&] { main->slotMessageClicked(); }},
        {"a panel asked for", [&] { CUiManager::instance()->slotActivateWidget(0, "cmd"); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        EXPECT_FALSE(main->isVisible()) << "before";
        ASSERT_TRUE(xdo({"windowminimize", "--sync", QString::number(dialog->winId())}));
        ASSERT_TRUE(waitFor([&] { return dialog->isMinimized(); }, 10000));
        EXPECT_FALSE(main->isVisible()) << "minimised";
        way.reach();
        EXPECT_TRUE(waitFor([&] { return exposed(dialog) && !dialog->isMinimized(); }, 10000));
        EXPECT_FALSE(main->isVisible());
        settle(300);
    }
    screenshot("lock-back-from-minimised");
    EXPECT_TRUE(dialog->tryUnlock("casement-sample"));
}
