#pragma once
// The one test fixture: a private data folder, a profile loaded into the user
// configuration, and helpers to wait on conditions and answer modal dialogs.

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace casement::test {

void installMessageHandler();
void prepareApplication();
int finish(int result);

// Warnings seen since the last call that the handler allowed (for tests that expect one).
QStringList takeAllowedWarnings();
// Expects one warning containing `text` during the fixture's test; it then does not fail the test.
void expectWarning(const QString& text);
// Fails the running test for every expected warning that did not come.
void checkExpectedWarnings();
// The warnings that failed the test so far, in order (for a test that must say where one came).
QStringList unexpectedWarnings();

// Processes events until `condition` holds or `timeoutMs` passes; false on time-out.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000);

// The path of a file of the source tree (fixtures, profiles).
QString sourcePath(const QString& relative);

// One entry of a profile's "events": `after` seconds from the start, the named service raises
// `raise` with the given arguments.
QJsonObject scriptedEvent(double after, const char* service, const char* raise, QJsonObject args = {});

// Lines written to the logs while the capture lives; with a level, the standard logger
// writes from that level on meanwhile (debug lines too), and then as before.
class LogCapture
{
public:
    LogCapture();
    explicit LogCapture(int level);
    ~LogCapture();
    QStringList lines() const;
    bool contains(const QString& text) const;

private:
    int m_sink;
    std::shared_ptr<QStringList> m_lines;
    int m_previousLevel = -1;
};

class CasementTest : public ::testing::Test
{
protected:
    // Loads `profile` ("trader" unless a test calls useProfile before SetUp ends).
    void SetUp() override;
    void TearDown() override;
    void loadProfile(const QString& profile);
    // Loads a built-in profile changed by `edit` (rights, switches, user type, ...).
    void loadEditedProfile(const QString& profile, const std::function<void(QJsonObject&)>& edit);
    QString dataDir() const { return m_dir->path(); }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

} // namespace casement::test
