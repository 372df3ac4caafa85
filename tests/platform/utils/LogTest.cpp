/*
 * Checks what a log line contains, when its arguments are evaluated at all, and how the settable
 * clock moves. The log tests read their lines back from a LogCapture. Level, file categories and
 * clock are changed through static calls rather than on an object of the test, so a test that
 * changes the level or the clock sets it again before it ends.
 */
#include "platform/utils/Log.h"
#include "platform/utils/Clock.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

namespace {

struct Probe
{
    void say(int n) { TLOG_INFO("count %1% of %2%", n, QString("二")); }
};

} // namespace

TEST(Log, QualifiedFunctionNames)
{
    // The return type and parameters must go, but the first parentheses of operator() belong to
    // the name, and the blanks and commas inside template arguments must not split it.
    const struct
    {
        const char* pretty;
        const char* name;
    } cases[] = {
        {"void TC::CUiManager::init()", "TC::CUiManager::init"},
        {"static TC::CPanelGroup* TC::CPanelGroup::getGroup(int)", "TC::CPanelGroup::getGroup"},
        {"bool {anonymous}::Probe::operator()(int) const", "{anonymous}::Probe::operator()"},
        {"std::map<int, int> f(std::map<int, int>)", "f"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utils::qualifiedFunctionName(c.pretty), c.name);
}

TEST(Log, StandardLineCarriesObjectFunctionAndFormattedText)
{
    casement::test::LogCapture capture;
    Probe probe;
    probe.say(3);
    ASSERT_EQ(capture.lines().size(), 1);
    const QString line = capture.lines().front();
    EXPECT_TRUE(line.contains("{anonymous}::Probe::say] count 3 of 二")) << line.toStdString();
    EXPECT_TRUE(line.contains(QString::asprintf("[%p]", static_cast<void*>(&probe)))) << line.toStdString();
}

TEST(Log, NothingIsFormattedWhenTheLevelOrCategoryIsOff)
{
    casement::test::LogCapture capture;
    utils::CLogCenter::setLevel(utils::LOG_LEVEL_ERROR);
    int evaluated = 0;
    // Counts its own calls, so zero afterwards proves that the macros skipped their arguments, not
    // just the output.
    auto costly = [&] { return ++evaluated; };
    TLOG_INFO_S("%1%", costly());
    DBG_FILE(37, "%d", costly());
    EXPECT_EQ(evaluated, 0);
    utils::CLogCenter::setFileCategoryEnabled(37, true);
    // The level is still ERROR here: an enabled category is enough for the line to appear.
    DBG_FILE(37, "Panel group (id=%d) construct.", 4);
    utils::CLogCenter::setLevel(utils::LOG_LEVEL_INFO);
    ASSERT_EQ(capture.lines().size(), 1);
    EXPECT_EQ(capture.lines().front(), "TTDbgFile [37] Panel group (id=4) construct.");
}

TEST(Clock, SetAdvanceAndReset)
{
    utils::CClock::set(10.0);
    utils::CClock::setDateTime(QDateTime(QDate(2026, 12, 29), QTime(9, 29, 59)));
    utils::CClock::advance(1.5);
    EXPECT_DOUBLE_EQ(utils::clock(), 11.5);
    // One advance moves both clocks: 10.0 becomes 11.5, and 09:29:59 becomes 09:30:00.500.
    EXPECT_EQ(utils::currentDateTime().time(), QTime(9, 30, 0, 500));
    utils::CClock::reset(); // back to the real clock
    EXPECT_LE(qAbs(utils::currentDateTime().secsTo(QDateTime::currentDateTime())), 60);
    EXPECT_EQ(utils::dateToInt(QDate(2026, 1, 2)), 20260102);
    EXPECT_EQ(utils::intToTime(93000), QTime(9, 30));
}
