// The application as the host sets it up: the last window on screen closing ends nothing.

#include "host/Host.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

TEST(Application, OutlivesTheLastWindowOnScreen)
{
    const bool before = QApplication::quitOnLastWindowClosed();
    casement::setUpApplication();
    // A dialog as the one window on screen: the user closes it, and the event loop goes on
    // until the terminal's own shutdown ends it.
    QDialog last;
    last.show();
    bool closedWhileRunning = false;
    QTimer::singleShot(0, &last, [&] {
        last.reject();
        closedWhileRunning = true;
    });
    constexpr int kOwnShutdown = 7;
    QTimer::singleShot(400, [] { QCoreApplication::exit(kOwnShutdown); });
    EXPECT_EQ(QCoreApplication::exec(), kOwnShutdown);
    EXPECT_TRUE(closedWhileRunning);
    QApplication::setQuitOnLastWindowClosed(before);
}
