#include "platform/utils/IniFile.h"

#include "platform/utils/BoundedFile.h"
#include "platform/utils/Log.h"
#include "platform/utils/ReplaceFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace utils {

namespace {

// Sealed files begin with this, then the nonce, then the sealed text.
const QByteArray kMagic = QByteArrayLiteral("CSE1");
const char* const kKeyFileName = "casement.key";
constexpr qint64 kMaxIniBytes = qint64(16) * 1024 * 1024;
constexpr qint64 kMaxKeyBytes = 4096;
constexpr unsigned kKeyMode = 0600;

bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error, unsigned mode = kKeepMode)
{
    return replaceFile(path, bytes, error, mode);
}

// The content of an ini file through the safe-file layer: a link or special file in its place
// is set aside with a notice, and only a regular file up to the cap is read.
bool readIniBytes(const QString& path, qint64 cap, QByteArray* bytes, QString* reason, unsigned tighten = 0)
{
    if (!prepareDataFile(path, reason))
        return false;
    return readBoundedFile(path, cap, ELinkPolicy::Refuse, bytes, reason, tighten);
}

// A section or key name that QSettings writes as it stands.
bool plainIniName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        const ushort u = c.unicode();
        const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                           u == '_' || u == '-' || u == '.';
        if (!plain)
            return false;
    }
    return true;
}

bool isHexDigit(ushort u)
{
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

// A value of text, a number or a truth value, quoted and escaped as QSettings reads it back;
// false for any other type, and for text that QSettings would read as a typed value ("@...").
bool appendPlainIniValue(const QVariant& value, QByteArray* out)
{
    switch (value.userType()) {
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
        break;
    default:
        return false;
    }
    const QString text = value.toString();
    if (text.startsWith('@'))
        return false;
    out->append('"');
    // A \x escape takes every hex digit after it: a digit that follows one is escaped too.
    bool afterHexEscape = false;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (afterHexEscape && isHexDigit(u)) {
            out->append("\\x").append(QByteArray::number(u, 16));
            continue;
        }
        afterHexEscape = false;
        if (u == '"' || u == '\\') {
            out->append('\\').append(char(u));
        } else if (u < 0x20 || u >= 0x7f) {
            out->append("\\x").append(QByteArray::number(u, 16));
            afterHexEscape = true;
        } else {
            out->append(char(u));
        }
    }
    out->append('"');
    return true;
}

// The text of an ini file, made in memory, as QSettings reads it back. QSettings can only write
// a file, and it syncs that file and a lock file beside it to the disk: each sync waits for the
// file system's journal, and with it for every other program's writes, seconds on a busy disk.
// False when a name or a value is one that QSettings escapes or types in its own way.
bool plainIniText(const QMap<QString, QVariantMap>& sections, QByteArray* text)
{
    text->clear();
    for (auto section = sections.begin(); section != sections.end(); ++section) {
        if (section.value().isEmpty())
            continue;
        if (!plainIniName(section.key()))
            return false;
        // Keys outside any group are QSettings' [General] section, which is what "General" holds.
        text->append('[').append(section.key().toLatin1()).append("]\n");
        for (auto kv = section.value().begin(); kv != section.value().end(); ++kv) {
            if (!plainIniName(kv.key()))
                return false;
            text->append(kv.key().toLatin1()).append('=');
            if (!appendPlainIniValue(kv.value(), text))
                return false;
            text->append('\n');
        }
        text->append('\n');
    }
    return true;
}

// The same text as QSettings writes it, for what only QSettings encodes (lists, byte arrays,
// other types, names it escapes): written to a scratch file and read back.
QByteArray iniTextThroughQSettings(const QString& path, const QMap<QString, QVariantMap>& sections)
{
    // Made in the system's temporary folder, never beside the file: nothing is left there.
    QTemporaryFile file(QDir::temp().filePath(QFileInfo(path).fileName() + ".XXXXXX"));
    if (!file.open())
        return QByteArray();
    const QString scratch = file.fileName();
    {
        QSettings ini(scratch, QSettings::IniFormat);
        for (auto it = sections.begin(); it != sections.end(); ++it) {
            // Keys outside any group are QSettings' [General] section.
            const bool general = it.key() == QLatin1String("General");
            if (!general)
                ini.beginGroup(it.key());
            for (auto kv = it.value().begin(); kv != it.value().end(); ++kv)
                ini.setValue(kv.key(), kv.value());
            if (!general)
                ini.endGroup();
        }
        ini.sync();
    }
    // QSettings replaced the file by renaming a new one over it: read it by its name.
    QFile written(scratch);
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
}

QJsonObject sectionsToJson(const QMap<QString, QVariantMap>& sections)
{
    QJsonObject root;
    for (auto it = sections.begin(); it != sections.end(); ++it)
        root.insert(it.key(), QJsonObject::fromVariantMap(it.value()));
    return root;
}

QMap<QString, QVariantMap> sectionsFromJson(const QJsonObject& root)
{
    QMap<QString, QVariantMap> out;
    for (auto it = root.begin(); it != root.end(); ++it)
        out.insert(it.key(), it.value().toObject().toVariantMap());
    return out;
}

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Writes a new key file readable by its owner only; the mode is set at creation,
// so the key is never visible to others, not even for a moment.
bool createKeyFile(const QString& path, QByteArray* key)
{
    key->resize(crypto_secretbox_KEYBYTES);
    randombytes_buf(key->data(), size_t(key->size()));
    return writeAtomically(path, *key, nullptr, kKeyMode);
}

bool readKey(const QString& keyDir, QByteArray* key)
{
    const QString path = CEncryptedIni::keyFile(keyDir);
    QString reason;
    // A link or special file in the key's place is set aside; a fresh key takes its place.
    if (!prepareDataFile(path, &reason))
        return false;
    if (!entryExists(path))
        return createKeyFile(path, key);
    // A key file loosened by hand is tightened again, on the file that was read.
    return readBoundedFile(path, kMaxKeyBytes, ELinkPolicy::Refuse, key, &reason, kKeyMode) &&
           key->size() == int(crypto_secretbox_KEYBYTES);
}

} // namespace

// --- CIniFile -------------------------------------------------------------------

CIniFile::CIniFile(QString path) : CIniSections(std::move(path))
{
    if (!entryExists(m_path))
        return;
    // QSettings reads by name: it is given a private copy of what the layer read.
    QByteArray bytes;
    QString reason;
    if (!readIniBytes(m_path, kMaxIniBytes, &bytes, &reason)) {
        if (entryExists(m_path)) // what was set aside has been told already
            TLOG_ERROR_S("%1% is not read: %2%", m_path, reason);
        return;
    }
    QTemporaryFile copy(QDir::temp().filePath(QFileInfo(m_path).fileName() + ".XXXXXX"));
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return;
    QSettings ini(copy.fileName(), QSettings::IniFormat);
    for (const QString& group : ini.childGroups()) {
        ini.beginGroup(group);
        for (const QString& key : ini.childKeys())
            m_sections[group].insert(key, ini.value(key));
        ini.endGroup();
    }
    for (const QString& key : ini.childKeys())
        m_sections["General"].insert(key, ini.value(key));
}

QVariant CIniSections::value(const QString& section, const QString& key, const QVariant& fallback) const
{
    return m_sections.value(section).value(key, fallback);
}

void CIniSections::setValue(const QString& section, const QString& key, const QVariant& value)
{
    m_sections[section].insert(key, value);
}

bool CIniSections::exists() const
{
    return QFileInfo(m_path).isFile();
}

bool CIniFile::save(QString* error)
{
    QByteArray text;
    if (!plainIniText(m_sections, &text))
        text = iniTextThroughQSettings(m_path, m_sections);
    return writeAtomically(m_path, text, error);
}

// --- CEncryptedIni ------------------------------------------------------------

CEncryptedIni::CEncryptedIni(QString path, QString keyDir)
    : CIniSections(std::move(path)), m_keyDir(std::move(keyDir))
{
    m_readable = load();
}

QString CEncryptedIni::keyFile(const QString& keyDir)
{
    return QDir(keyDir).filePath(kKeyFileName);
}

bool CEncryptedIni::load()
{
    if (!entryExists(m_path))
        return true;
    QByteArray sealed;
    if (!readIniBytes(m_path, kMaxIniBytes, &sealed, &m_loadError))
        return !entryExists(m_path); // a link or special file set aside leaves nothing to read
    const int header = kMagic.size() + int(crypto_secretbox_NONCEBYTES);
    QByteArray key;
    if (!sodiumReady() || !sealed.startsWith(kMagic) ||
        sealed.size() < header + int(crypto_secretbox_MACBYTES) || !readKey(m_keyDir, &key)) {
        m_loadError = QStringLiteral("not a sealed file, or no key");
        return false;
    }
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.constData() + kMagic.size());
    const auto* cipher = reinterpret_cast<const unsigned char*>(sealed.constData() + header);
    const size_t cipherSize = size_t(sealed.size() - header);
    std::vector<unsigned char> plain(cipherSize - crypto_secretbox_MACBYTES);
    if (crypto_secretbox_open_easy(plain.data(), cipher, cipherSize, nonce,
                                   reinterpret_cast<const unsigned char*>(key.constData())) != 0) {
        m_loadError = QStringLiteral("the key does not open it");
        return false;
    }
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(plain.data()), int(plain.size())));
    sodium_memzero(plain.data(), plain.size());
    if (!doc.isObject()) {
        m_loadError = QStringLiteral("damaged content");
        return false;
    }
    m_sections = sectionsFromJson(doc.object());
    return true;
}

bool CEncryptedIni::save(QString* error)
{
    QByteArray key;
    if (!sodiumReady() || !readKey(m_keyDir, &key)) {
        if (error)
            *error = QStringLiteral("%1: no key").arg(keyFile(m_keyDir));
        return false;
    }
    const QByteArray plain = QJsonDocument(sectionsToJson(m_sections)).toJson(QJsonDocument::Compact);
    QByteArray sealed = kMagic;
    QByteArray nonce(int(crypto_secretbox_NONCEBYTES), Qt::Uninitialized);
    randombytes_buf(nonce.data(), size_t(nonce.size()));
    sealed += nonce;
    QByteArray cipher(plain.size() + int(crypto_secretbox_MACBYTES), Qt::Uninitialized);
    crypto_secretbox_easy(reinterpret_cast<unsigned char*>(cipher.data()),
                          reinterpret_cast<const unsigned char*>(plain.constData()), size_t(plain.size()),
                          reinterpret_cast<const unsigned char*>(nonce.constData()),
                          reinterpret_cast<const unsigned char*>(key.constData()));
    sealed += cipher;
    return writeAtomically(m_path, sealed, error);
}

} // namespace utils
