// The real executable on a virtual display: it starts, shows the main window,
// refuses a second start on its data folder, and ends cleanly on SIGTERM with
// the user state saved.

#include "support/Fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <gtest/gtest.h>

namespace {

const QString kProgram = QStringLiteral(CASEMENT_BINARY_DIR "/bin/casement");

bool mainWindowShown()
{
    QProcess search;
    search.start("xdotool", {"search", "--onlyvisible", "--name", "Casement"});
    search.waitForFinished(3000);
    return search.exitCode() == 0 && !search.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

TEST(TerminalRun, StartsShowsRefusesASecondStartAndQuitsOnTerm)
{
    QTemporaryDir dir;
    QProcess terminal;
    terminal.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    terminal.start(kProgram, {"--data-dir", dir.path()});
    ASSERT_TRUE(terminal.waitForStarted(5000));
    ASSERT_TRUE(casement::test::waitFor(mainWindowShown, 20000));

    QProcess second;
    second.start(kProgram, {"--data-dir", dir.path()});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_NE(second.exitCode(), 0);
    EXPECT_EQ(second.readAllStandardError().trimmed().count('\n'), 0);

    ::kill(pid_t(terminal.processId()), SIGTERM);
    ASSERT_TRUE(terminal.waitForFinished(15000));
    EXPECT_EQ(terminal.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(terminal.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath("users/trader01/state.json")));
    EXPECT_FALSE(mainWindowShown());
}
