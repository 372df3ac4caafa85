#pragma once
// The local tasks still running when the user quits: they are named in the
// exit question, since quitting pauses them.

#include "platform/data/Records.h"

#include <QString>

#include <set>
#include <vector>

namespace TC {

// Running: status below 7 and not 4 (the task's finished and paused states), working a
// command of kind 1 or 2, and the record's flag clear.
bool isRunningLocalTask(const ttservice::CLocalTask& task);

// The local task records (data type 541), copied out of the data centre under its lock.
std::vector<boost::shared_ptr<ttservice::IData>> collectLocalTasks();

// The task numbers of the running ones, in decimal, each once.
std::set<QString> runningLocalTaskNumbers(const std::vector<boost::shared_ptr<ttservice::IData>>& records);

} // namespace TC
