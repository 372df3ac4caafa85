#pragma once
// Writes a text to a file sealed with the data folder's key (see CEncryptedIni),
// atomically: when the write fails the file that was there stays whole.

#include "platform/utils/Export.h"

#include <QString>

namespace utils {

class CASEMENT_PLATFORM_EXPORT CCryptConfig
{
public:
    static bool save(const QString& file, const QString& text, const QString& keyDir,
                     QString* error = nullptr);
    // Reads back what save() wrote; false when the file is missing or sealed with another key.
    static bool load(const QString& file, const QString& keyDir, QString* text);
};

} // namespace utils
