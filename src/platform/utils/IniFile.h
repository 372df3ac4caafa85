#pragma once
// Ini files: a plain one (sections of "key=value" lines) and an encrypted one
// whose content is sealed with a random key kept in an owner-only file of the
// data folder. No key is built into the program.

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace utils {

// A plain ini file, read at construction and written by save().
class CIniFile
{
public:
    explicit CIniFile(QString path);

    QVariant value(const QString& section, const QString& key, const QVariant& fallback = QVariant()) const;
    void setValue(const QString& section, const QString& key, const QVariant& value);
    // Sets one value and saves at once.
    bool write(const QString& section, const QString& key, const QVariant& value);
    QStringList sections() const { return m_sections.keys(); }
    QStringList keys(const QString& section) const { return m_sections.value(section).keys(); }
    bool exists() const;
    // False with a reason when the file could not be written; the old file is then whole.
    bool save(QString* error = nullptr);
    QString path() const { return m_path; }

private:
    QString m_path;
    QMap<QString, QVariantMap> m_sections;
};

// An ini file sealed with libsodium's secretbox. The key lives in
// `keyDir`/casement.key (mode 0600), made on first use.
class CEncryptedIni
{
public:
    CEncryptedIni(QString path, QString keyDir);

    QVariant value(const QString& section, const QString& key, const QVariant& fallback = QVariant()) const;
    void setValue(const QString& section, const QString& key, const QVariant& value);
    bool write(const QString& section, const QString& key, const QVariant& value);
    QStringList sections() const { return m_sections.keys(); }
    bool exists() const;
    // False when the file exists but cannot be opened with the key (damaged, or another key).
    bool isReadable() const { return m_readable; }
    QString loadError() const { return m_loadError; }
    bool save(QString* error = nullptr);
    QString path() const { return m_path; }

    static QString keyFile(const QString& keyDir);

private:
    bool load();

    QString m_path;
    QString m_keyDir;
    QMap<QString, QVariantMap> m_sections;
    bool m_readable = true;
    QString m_loadError;
};

// The name the restart marker and the configuration export use.
using Configuration = CEncryptedIni;

} // namespace utils
