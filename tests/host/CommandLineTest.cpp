// The executable's answers to bad input: one line naming the cause, a non-zero
// exit, no crash, and nothing written where it should not be.

#include "support/Fixture.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <csignal>
#include <gtest/gtest.h>

namespace {

struct ProcessRun
{
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString out;
    QString err;
};

ProcessRun runCasement(const QStringList& args, const QMap<QString, QString>& env = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    for (auto it = env.begin(); it != env.end(); ++it) {
        if (it.value().isNull())
            environment.remove(it.key());
        else
            environment.insert(it.key(), it.value());
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CASEMENT_BINARY_DIR "/bin/casement"), args);
    ProcessRun run;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.status = process.exitStatus();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The environment of a terminal that runs on until it is told to end: offscreen, and under the
// address sanitizer without the one report that is the logging library's own (its appender,
// freed at exit, is deleted through a base of another size).
QProcessEnvironment runningEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    if (environment.contains("ASAN_OPTIONS"))
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":new_delete_type_mismatch=0");
    return environment;
}

// Starts the terminal on the data folder and waits until its log says it is up.
::testing::AssertionResult startedUp(QProcess& process, const QString& dataDir, const QString& logsDir = {})
{
    process.setProcessEnvironment(runningEnvironment());
    process.start(QStringLiteral(CASEMENT_BINARY_DIR "/bin/casement"), {"--data-dir", dataDir});
    if (!process.waitForStarted(10000))
        return ::testing::AssertionFailure() << "the terminal did not start";
    const QString log =
        QDir(logsDir.isEmpty() ? QDir(dataDir).filePath("logs") : logsDir).filePath("casement.log");
    const bool up = casement::test::waitFor(
        [&] {
            QFile file(log);
            return file.open(QIODevice::ReadOnly) && file.readAll().contains("terminal is up");
        },
        30000);
    if (!up)
        return ::testing::AssertionFailure() << "the log never said the terminal is up";
    return ::testing::AssertionSuccess();
}

void expectOneLineFailure(const ProcessRun& run, const QString& cause)
{
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_NE(run.exitCode, 0);
    const QStringList lines = run.err.trimmed().split('\n');
    EXPECT_EQ(lines.size(), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(cause)) << run.err.toStdString();
}

} // namespace

TEST(CommandLine, HelpAndVersionNeedNothingElse)
{
    const ProcessRun help = runCasement({"--help"}, {{"DISPLAY", QString()}});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("--profile NAME|FILE"));
    const ProcessRun version = runCasement({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith("casement "));
}

TEST(CommandLine, BadInputGivesOneLineNamingTheCause)
{
    QTemporaryDir dir;
    const QString data = dir.filePath("data");
    QFile broken(dir.filePath("broken.json"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{\"format\": 1, \"user\": {\"name\": \"x\", \"type\": \"ninety\"}}");
    broken.close();
    QFile notAFolder(dir.filePath("file"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();

    const struct
    {
        QStringList args;
        QString cause;
    } cases[] = {
        {{"--colour", "red"}, "unknown option --colour"},
        {{"--profile", "nobody", "--data-dir", data}, "nobody"},
        {{"--profile", broken.fileName(), "--data-dir", data}, "broken.json"},
        {{"--data-dir", notAFolder.fileName() + "/sub"}, "data folder"},
        {{"reboot|someone", "--data-dir", data}, "someone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        expectOneLineFailure(runCasement(c.args), c.cause);
    }
    // A refused start leaves no user state behind.
    EXPECT_FALSE(QDir(data).exists("users"));
}

TEST(CommandLine, NoDisplayIsAClearError)
{
    QTemporaryDir dir;
    const ProcessRun run =
        runCasement({"--data-dir", dir.path()},
                    {{"QT_QPA_PLATFORM", QString()}, {"DISPLAY", QString()}, {"WAYLAND_DISPLAY", QString()}});
    expectOneLineFailure(run, "no display");
}

TEST(CommandLine, SecondInstanceOnTheSameFolderIsRefusedAndAStaleLockIsNot)
{
    QTemporaryDir dir;
    // A live holder of the lock: this test process.
    QLockFile held(QDir(dir.path()).filePath("casement.lock"));
    ASSERT_TRUE(held.tryLock(0));
    expectOneLineFailure(runCasement({"--data-dir", dir.path()}, {{"DISPLAY", QString()}}), "");
    held.unlock();

    // A lock of a process that is gone: the start goes on (and here stops only at the display).
    QFile stale(QDir(dir.path()).filePath("casement.lock"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray("999999\ncasement\n") + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    const ProcessRun run =
        runCasement({"--data-dir", dir.path()},
                    {{"QT_QPA_PLATFORM", QString()}, {"DISPLAY", QString()}, {"WAYLAND_DISPLAY", QString()}});
    EXPECT_TRUE(run.err.contains("no display")) << run.err.toStdString();
}

// Interrupt and hang-up end the terminal as termination does: through the orderly
// shutdown, with the user state written and exit code 0.
TEST(CommandLine, InterruptAndHangUpEndThroughTheOrderlyShutdown)
{
    for (const int signal : {SIGINT, SIGHUP, SIGTERM}) {
        SCOPED_TRACE(signal);
        QTemporaryDir dir;
        QProcess process;
        ASSERT_TRUE(startedUp(process, dir.path()));
        ::kill(pid_t(process.processId()), signal);
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath("users/trader01/state.json")));
    }
}

// A logs folder that is a link to a folder outside: the terminal sets the link aside and writes
// its logs in a folder of its own, and nothing reaches the folder outside. (The log is set up by
// the program itself, so this runs the program.)
TEST(CommandLine, ALinkedLogsFolderLeadsNoLogOutside)
{
    QTemporaryDir dir;
    QTemporaryDir outside;
    const QString logs = QDir(dir.path()).filePath("logs");
    ASSERT_TRUE(QFile::link(outside.path(), logs));
    QProcess process;
    ASSERT_TRUE(startedUp(process, dir.path(), logs));
    ::kill(pid_t(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_FALSE(QFileInfo(logs).isSymLink());
    EXPECT_TRUE(
        QDir(outside.path()).isEmpty(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_EQ(QDir(dir.path()).entryList({"logs.damaged-*"}, QDir::AllEntries | QDir::System).size(), 1);
}

// Output and errors piped into a reader that went away (`casement 2>&1 | head -c1`) do not end
// the terminal: it runs on, and ends through the orderly shutdown with its state written.
TEST(CommandLine, AClosedPipeOnOutputDoesNotEndTheTerminal)
{
    QTemporaryDir dir;
    QProcess pipeline;
    pipeline.setProcessEnvironment(runningEnvironment());
    pipeline.start("bash",
                   {"-c", "\"$0\" --data-dir \"$1\" 2>&1 | head -c1 >/dev/null; exit ${PIPESTATUS[0]}",
                    QStringLiteral(CASEMENT_BINARY_DIR "/bin/casement"), dir.path()});
    ASSERT_TRUE(pipeline.waitForStarted(10000));
    const QString log = QDir(dir.path()).filePath("logs/casement.log");
    ASSERT_TRUE(casement::test::waitFor(
        [&] {
            QFile file(log);
            return pipeline.state() != QProcess::Running ||
                   (file.open(QIODevice::ReadOnly) && file.readAll().contains("terminal is up"));
        },
        30000));
    // The reader left after the first byte; the terminal wrote on meanwhile.
    ASSERT_FALSE(pipeline.waitForFinished(500)) << "exit code " << pipeline.exitCode();
    QFile lock(QDir(dir.path()).filePath("casement.lock"));
    ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
    const pid_t terminal = pid_t(lock.readLine().trimmed().toInt());
    ASSERT_GT(terminal, 0);
    ::kill(terminal, SIGTERM);
    ASSERT_TRUE(pipeline.waitForFinished(30000));
    EXPECT_EQ(pipeline.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath("users/trader01/state.json")));
}

// What an interrupted save left in the data folder (a scratch file of the state or of an ini
// file) is swept at the next start; other names, and links of such a name, stay.
TEST(CommandLine, TheStartSweepsScratchFilesOfInterruptedWrites)
{
    QTemporaryDir dir;
    const QDir data(dir.path());
    ASSERT_TRUE(data.mkpath("users/trader01"));
    const struct
    {
        const char* name;
        bool swept;
    } cases[] = {
        {"users/trader01/state.json.new-1a2b3c4d", true},
        {"local.ini.new-ff", true},
        {"users/trader01/state.json.new-notours", false},
        {"users/trader01/state.json.bak", false},
        {"notes.txt", false},
    };
    for (const auto& c : cases) {
        QFile file(data.filePath(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    ASSERT_TRUE(QFile::link(data.filePath("notes.txt"), data.filePath("quoters.ini.new-ab")));

    QProcess process;
    ASSERT_TRUE(startedUp(process, dir.path()));
    for (const auto& c : cases)
        EXPECT_EQ(!QFile::exists(data.filePath(c.name)), c.swept) << c.name;
    EXPECT_TRUE(QFileInfo(data.filePath("quoters.ini.new-ab")).isSymLink());
    ::kill(pid_t(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
}
