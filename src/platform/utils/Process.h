#pragma once
// Starting other programs and ending this one.

#include "platform/utils/Export.h"

#include <QString>
#include <QStringList>

namespace utils {

// Starts `program` with `arguments` as a list, with no shell in between, so no
// argument is ever read as a command. False when it could not be started.
CASEMENT_PLATFORM_EXPORT bool startProcess(const QString& program, const QStringList& arguments,
                                           const QString& workingDir = QString(), qint64* pid = nullptr);

// Ends the program's processes: this process only. Other processes are never
// ended by name, even when they run the same program.
void endProgramProcesses(int exitCode = 0);

} // namespace utils

namespace GK {

enum EKillProcessFlag
{
    KILL_PROCESS_FLAG_SELF = 0x1, // this process is among those ended
};

// The version of the program that runs under `processName`: this program's version when the
// name is its own, empty for any other name.
CASEMENT_PLATFORM_EXPORT QString version(const QString& processName);

// Ends the processes of the program `processName`. Only this process is ever ended (with the
// flag KILL_PROCESS_FLAG_SELF and the program's own name): other processes are not ended by
// name, even when they run the same program.
CASEMENT_PLATFORM_EXPORT void killProcesses(const QString& processName, int flags, bool wait);

} // namespace GK
