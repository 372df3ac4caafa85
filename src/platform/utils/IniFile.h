#pragma once
// Ini files: a plain one (sections of "key=value" lines) and an encrypted one
// whose content is sealed with a random key kept in an owner-only file of the
// data folder. No key is built into the program.

#include "platform/utils/Export.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

namespace utils {

// What both ini files hold: values by section and key, and the file they are kept in.
class CASEMENT_PLATFORM_EXPORT CIniSections
{
public:
    virtual ~CIniSections() = default;
    QVariant value(const QString& section, const QString& key, const QVariant& fallback = QVariant()) const;
    void setValue(const QString& section, const QString& key, const QVariant& value);
    QStringList keys(const QString& section) const { return m_sections.value(section).keys(); }
    bool exists() const;
    // False with a reason when the file could not be written; the old file is then whole.
    virtual bool save(QString* error = nullptr) = 0;

protected:
    explicit CIniSections(QString path) : m_path(std::move(path)) {}

    QString m_path;
    QMap<QString, QVariantMap> m_sections;
};

// A plain ini file, read at construction and written by save().
class CIniFile : public CIniSections
{
public:
    explicit CIniFile(QString path);
    bool save(QString* error = nullptr) override;
};

// An ini file sealed with libsodium's secretbox. The key lives in
// `keyDir`/casement.key (mode 0600), made on first use.
class CASEMENT_PLATFORM_EXPORT CEncryptedIni : public CIniSections
{
public:
    CEncryptedIni(QString path, QString keyDir);
    // False when the file exists but cannot be opened with the key (damaged, or another key).
    bool isReadable() const { return m_readable; }
    QString loadError() const { return m_loadError; }
    bool save(QString* error = nullptr) override;
    static QString keyFile(const QString& keyDir);

private:
    bool load();
    QString m_keyDir;
    bool m_readable = true;
    QString m_loadError;
};

// The name the restart marker and the configuration export use.
using Configuration = CEncryptedIni;

} // namespace utils
