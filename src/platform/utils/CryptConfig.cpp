/*
 * Keeps one text as a single entry of a sealed ini file, so load() finds what save() wrote by the
 * same section and key.
 */
#include "platform/utils/CryptConfig.h"

#include "platform/utils/IniFile.h"

namespace utils {

namespace {

const char* const kSection = "config";
const char* const kKey = "content";

} // namespace

bool CCryptConfig::save(const QString& file, const QString& text, const QString& keyDir, QString* error)
{
    CEncryptedIni sealed(file, keyDir);
    sealed.setValue(kSection, kKey, text);
    return sealed.save(error);
}

bool CCryptConfig::load(const QString& file, const QString& keyDir, QString* text)
{
    const CEncryptedIni sealed(file, keyDir);
    // A missing file counts as readable, so exists() has to be asked as well.
    if (!sealed.exists() || !sealed.isReadable())
        return false;
    *text = sealed.value(kSection, kKey).toString();
    return true;
}

} // namespace utils
