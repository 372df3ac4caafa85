#pragma once
// The program directory: where the program lives, and where the launchers keep
// the package descriptions and archives they fetch. Tests point it elsewhere.

#include "platform/utils/Export.h"

#include <QString>

namespace utils {

CASEMENT_PLATFORM_EXPORT QString getAppDir();
// An empty folder restores the application's own directory.
void setAppDir(const QString& dir);

} // namespace utils
