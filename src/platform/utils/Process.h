#pragma once
// Starting other programs and ending this one.

#include <QString>
#include <QStringList>

namespace utils {

// Starts `program` with `arguments` as a list, with no shell in between, so no
// argument is ever read as a command. False when it could not be started.
bool startProcess(const QString& program, const QStringList& arguments, const QString& workingDir = QString(),
                  qint64* pid = nullptr);

// Ends the program's processes: this process only. Other processes are never
// ended by name, even when they run the same program.
void endProgramProcesses(int exitCode = 0);

} // namespace utils
