/*
 * Filters a snapshot of the data centre's records down to the numbers of the tasks still at work;
 * the caller passes the snapshot from one step to the next.
 */
#include "mainwindow/LocalTasks.h"

#include "platform/services/DataCenter.h"

namespace TC {

namespace {

constexpr int kStatusEnded = 7;
constexpr int kStatusPaused = 4;
constexpr int kCommandKindA = 1;
constexpr int kCommandKindB = 2;

} // namespace

bool isRunningLocalTask(const ttservice::CLocalTask& task)
{
    // With kind 1 and a clear flag, status 6 counts as running, while 4 and 7 do not.
    return task.status < kStatusEnded && task.status != kStatusPaused &&
           (task.commandKind == kCommandKindA || task.commandKind == kCommandKindB) && !task.flag;
}

std::vector<boost::shared_ptr<ttservice::IData>> collectLocalTasks()
{
    // getVector copies the records while it holds the data centre's lock.
    return ttservice::TraderCenter::instance()->getDataCenter()->getAccountData()->getVector(
        ttservice::DATA_TYPE_LOCAL_TASK);
}

std::set<QString> runningLocalTaskNumbers(const std::vector<boost::shared_ptr<ttservice::IData>>& records)
{
    std::set<QString> numbers;
    for (const auto& record : records) {
        // A null record or one of another type casts to null and is skipped.
        const auto* task = dynamic_cast<const ttservice::CLocalTask*>(record.get());
        if (task && isRunningLocalTask(*task))
            numbers.insert(QString::number(task->taskNo));
    }
    return numbers;
}

} // namespace TC
