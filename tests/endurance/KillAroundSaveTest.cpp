// The terminal killed at random moments around the save of the user state.
// The real executable runs on a data folder, is asked to quit (which saves),
// and is killed before, during or after that save. Whatever the moment, the
// next start must find the state as it was before the save or as the save
// wrote it: never the defaults, never an older copy, never a damaged file.
//
// CASEMENT_KILL_SEED and CASEMENT_KILL_ROUNDS choose the moments and how many.

#include "platform/services/UserConfig.h"
#include "support/Fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/types.h>

using casement::test::CasementTest;

namespace {

const char* const kSeedVariable = "CASEMENT_KILL_SEED";
const char* const kRoundsVariable = "CASEMENT_KILL_ROUNDS";
constexpr quint64 kDefaultSeed = 7;
constexpr int kDefaultRounds = 12;
// Enough templates that writing the state takes a while: more moments fall inside the write.
constexpr int kBulkTemplates = 400;
const char* const kRoundKey = "killRound";
// What the terminal logs once its layouts are loaded and its windows shown, and on its way
// out just before and just after it saves.
const char* const kUpLine = "Panel group 0 load layout";
const char* const kBeforeSaveLine = "before save layout";
const char* const kAfterSaveLine = "before close other windows";
constexpr int kStartTimeoutMs = 30000;

quint64 envNumber(const char* name, quint64 fallback)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The terminal on `dataDir`, offscreen; the log tells when it is up.
class Terminal
{
public:
    explicit Terminal(const QString& dataDir) : m_log(QDir(dataDir).filePath("logs/casement.log"))
    {
        m_logStart = QFileInfo(m_log).size();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("CASEMENT_LOG_LEVEL", "debug"); // the shutdown's steps are debug lines
        // The logging library frees its rolling policy with the wrong size in its own exit
        // handlers; under the address sanitizer that one check is off for the terminal, so that
        // its exit shows what is ours (the leak check stays on).
        const QString asan = environment.value("ASAN_OPTIONS");
        environment.insert("ASAN_OPTIONS",
                           asan + (asan.isEmpty() ? "" : ":") + QStringLiteral("new_delete_type_mismatch=0"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral(CASEMENT_BINARY_DIR "/bin/casement"), {"--data-dir", dataDir});
    }
    ~Terminal()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    // True once the terminal has logged `line`; false when it ended first or took too long.
    bool waitForLine(const char* line)
    {
        QElapsedTimer timer;
        timer.start();
        QFile log(m_log);
        while (timer.elapsed() < kStartTimeoutMs) {
            if (log.isOpen() || log.open(QIODevice::ReadOnly)) {
                log.seek(m_logStart);
                if (log.readAll().contains(line))
                    return true;
            }
            if (!running())
                return false;
            QThread::usleep(100);
        }
        return false;
    }
    // Signals the terminal while it runs; an ended one has no id (and 0 would be our own group).
    void signal(int number)
    {
        const qint64 pid = m_process.processId();
        if (pid > 0 && m_process.state() != QProcess::NotRunning)
            ::kill(pid_t(pid), number);
    }
    // Waits for the end; true when the process ended by itself (not by SIGKILL).
    bool waitForEnd()
    {
        m_process.waitForFinished(kStartTimeoutMs);
        return m_process.exitStatus() == QProcess::NormalExit;
    }
    bool running() { return m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(0); }
    int exitCode() const { return m_process.exitCode(); }
    QString output() { return QString::fromUtf8(m_process.readAll()); }

private:
    QString m_log;
    qint64 m_logStart = 0;
    QProcess m_process;
};

class KillAroundSave : public CasementTest
{
protected:
    QString statePath() const { return TC::getUserConfig()->stateFile(); }

    // The state of `round`, written compactly: the terminal writes it indented, so the bytes
    // on disk tell which of the two a start found.
    QByteArray writeRound(int round)
    {
        TC::getUserConfig()->setSetting(kRoundKey, round);
        const QByteArray bytes = QJsonDocument::fromJson(TC::getUserConfig()->saveToString().toUtf8())
                                     .toJson(QJsonDocument::Compact);
        QDir().mkpath(QFileInfo(statePath()).absolutePath());
        QFile file(statePath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return QByteArray();
        return bytes;
    }
    // What the next start finds, read as the host reads it: the notice it would show, and the
    // round of the state.
    int nextStart(QString* notice)
    {
        TC::CLoadError error;
        EXPECT_TRUE(TC::getUserConfig()->loadProfile("trader", &error)) << error.text().toStdString();
        TC::getUserConfig()->loadState(dataDir(), notice);
        return TC::getUserConfig()->setting(kRoundKey, -1).toInt();
    }
};

} // namespace

TEST_F(KillAroundSave, EveryNextStartFindsTheOldStateOrTheNew)
{
    const quint64 seed = envNumber(kSeedVariable, kDefaultSeed);
    const int rounds = int(envNumber(kRoundsVariable, kDefaultRounds));
    std::mt19937_64 random(seed);
    auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };

    // A large state: the defaults and many templates of them.
    TC::CUserConfig* user = TC::getUserConfig();
    const int type = user->layoutSetting(0).typedLayouts.firstKey();
    for (int i = 0; i < kBulkTemplates; ++i)
        ASSERT_TRUE(user->saveLayoutToTemplate(0, type, QStringLiteral("布局%1").arg(i)));

    // How long a quit takes from the signal to the end, measured on clean quits, and how long
    // its save takes.
    double quitMs = 0, saveMs = 0;
    int oldFound = 0, newFound = 0, killedBeforeQuit = 0, endedBeforeKill = 0;
    // Kills inside the save that left the old state, and the new.
    int savingOld = 0, savingNew = 0;
    bool inSave = false;
    for (int round = 0; round < rounds; ++round) {
        const QByteArray before = writeRound(round);
        ASSERT_FALSE(before.isEmpty());
        Terminal terminal(dataDir());
        ASSERT_TRUE(terminal.waitForLine(kUpLine))
            << "round " << round << " of seed " << seed
            << ": the terminal did not come up: " << terminal.output().toStdString();
        QString moment;
        inSave = false;
        if (round == 0) {
            // A quit left alone, to measure it.
            QElapsedTimer timer;
            timer.start();
            terminal.signal(SIGTERM);
            ASSERT_TRUE(terminal.waitForLine(kBeforeSaveLine));
            const qint64 saveStart = timer.nsecsElapsed();
            ASSERT_TRUE(terminal.waitForLine(kAfterSaveLine));
            saveMs = double(timer.nsecsElapsed() - saveStart) / 1e6;
            ASSERT_TRUE(terminal.waitForEnd());
            EXPECT_EQ(terminal.exitCode(), 0) << terminal.output().toStdString();
            quitMs = double(timer.elapsed());
            moment = QStringLiteral("no kill");
        } else if (const double roll = uniform(0, 1); roll < 0.15) {
            // Killed while it runs, with no quit asked: the state stays as it was.
            QThread::usleep(ulong(uniform(0, 50) * 1000));
            terminal.signal(SIGKILL);
            terminal.waitForEnd();
            ++killedBeforeQuit;
            moment = QStringLiteral("kill with no quit");
        } else if (roll < 0.55) {
            // Asked to quit and killed once it says it saves: inside the save, or just after.
            const double delay = uniform(0.5 * saveMs, 1.1 * saveMs);
            terminal.signal(SIGTERM);
            if (terminal.waitForLine(kBeforeSaveLine)) {
                QElapsedTimer timer;
                timer.start();
                while (double(timer.nsecsElapsed()) / 1e6 < delay && terminal.running())
                    QThread::usleep(50);
            }
            terminal.signal(SIGKILL);
            if (terminal.waitForEnd())
                ++endedBeforeKill;
            else
                inSave = true;
            moment = QStringLiteral("kill %1 ms into the save").arg(delay, 0, 'f', 2);
        } else {
            // Asked to quit, then killed at any moment of the quit, or after it.
            const double delay = uniform(0, 1.3 * quitMs);
            QElapsedTimer timer;
            timer.start();
            terminal.signal(SIGTERM);
            while (double(timer.nsecsElapsed()) / 1e6 < delay && terminal.running())
                QThread::usleep(200);
            terminal.signal(SIGKILL);
            if (terminal.waitForEnd()) {
                ++endedBeforeKill;
                quitMs = std::max(quitMs, double(timer.elapsed()));
            }
            moment = QStringLiteral("kill %1 ms after the quit").arg(delay, 0, 'f', 1);
        }

        QString notice;
        const int found = nextStart(&notice);
        const QString where = QStringLiteral("round %1 of seed %2 (%3)").arg(round).arg(seed).arg(moment);
        ASSERT_TRUE(notice.isEmpty()) << where.toStdString() << ": " << notice.toStdString();
        ASSERT_EQ(found, round) << where.toStdString() << ": the next start found the state of round "
                                << found;
        ASSERT_EQ(user->getTypedTemplates(type).size(), kBulkTemplates) << where.toStdString();
        const bool old = readAll(statePath()) == before;
        ++(old ? oldFound : newFound);
        if (inSave)
            ++(old ? savingOld : savingNew);
    }
    std::fprintf(stderr,
                 "kills of seed %llu: %d rounds, quit takes %.1f ms, its save %.1f ms; old state found %d "
                 "times, new %d; %d killed with no quit, %d inside the save (%d found the old state, %d the "
                 "new), %d ended before the kill\n",
                 (unsigned long long)seed, rounds, quitMs, saveMs, oldFound, newFound, killedBeforeQuit,
                 savingOld + savingNew, savingOld, savingNew, endedBeforeKill);
}
