// Which local tasks count as running when the user quits.

#include "mainwindow/LocalTasks.h"
#include "platform/services/DataCenter.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

using namespace TC;

namespace {

boost::shared_ptr<ttservice::IData> task(int number, int status, int kind, bool flag)
{
    auto record = boost::make_shared<ttservice::CLocalTask>();
    record->taskNo = number;
    record->status = status;
    record->commandKind = kind;
    record->flag = flag;
    return record;
}

} // namespace

class LocalTasksTest : public casement::test::CasementTest
{};

TEST_F(LocalTasksTest, StatusKindAndFlagDecide)
{
    const struct
    {
        int status;
        int kind;
        bool flag;
        bool running;
    } cases[] = {
        {0, 1, false, true},  {6, 2, false, true},  {3, 1, false, true},  {4, 1, false, false},
        {7, 1, false, false}, {8, 2, false, false}, {2, 0, false, false}, {2, 3, false, false},
        {2, 1, true, false},  {-1, 2, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.status << " " << c.kind << " " << c.flag);
        const auto record = task(1, c.status, c.kind, c.flag);
        EXPECT_EQ(isRunningLocalTask(static_cast<const ttservice::CLocalTask&>(*record)), c.running);
    }
}

TEST_F(LocalTasksTest, NumbersOfTheDataCentresRunningTasksEachOnce)
{
    auto* data = ttservice::TraderCenter::instance()->getDataCenter()->getAccountData();
    data->clear();
    data->add(ttservice::DATA_TYPE_LOCAL_TASK, task(12, 2, 1, false));
    data->add(ttservice::DATA_TYPE_LOCAL_TASK, task(12, 3, 2, false)); // the same number again
    data->add(ttservice::DATA_TYPE_LOCAL_TASK, task(5, 4, 1, false));  // paused
    data->add(ttservice::DATA_TYPE_LOCAL_TASK, task(30, 1, 2, false));
    data->add(ttservice::DATA_TYPE_LOCAL_TASK + 1, task(99, 1, 1, false)); // another data type
    EXPECT_EQ(runningLocalTaskNumbers(collectLocalTasks()), (std::set<QString>{"12", "30"}));
}

TEST_F(LocalTasksTest, TheProfilesSampleTasksAreDataCentreRecords)
{
    // The sample trader's first task runs, its second has ended. (A data centre of its own:
    // the process's one may hold what other tests put there.)
    ttservice::CDataCenter fresh;
    EXPECT_EQ(runningLocalTaskNumbers(fresh.getAccountData()->getVector(ttservice::DATA_TYPE_LOCAL_TASK)),
              (std::set<QString>{"1"}));
}
