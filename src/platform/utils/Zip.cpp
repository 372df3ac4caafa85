/*
 * Reads, unpacks and writes zip archives through libzip, and computes the MD5 of a file. A
 * CZipArchive holds one read-only archive between open and close; unzipItem checks an item's name,
 * its mode and the folders on its way before it creates anything, then streams the data into a
 * QSaveFile. writeZip works on its own, with an archive handle that lives only for the call.
 * itemMode and writeZip use the same layout for the Unix mode, so modes written here are read back
 * unchanged.
 */
#include "platform/utils/Zip.h"

#include "platform/utils/BoundedFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <list>
#include <sys/stat.h>
#include <zip.h>

namespace utils {

namespace {

const int kReadChunk = 64 * 1024;

QString fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return text;
}

// The unix mode an item carries, or 0 when the archive was made elsewhere.
unsigned itemMode(struct zip* archive, int index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, zip_uint64_t(index), 0, &system, &attributes) != 0)
        return 0;
    // The Unix mode sits in the upper 16 bits of the attributes. A result of 0 makes unzipItem
    // treat the item as neither a link nor executable.
    return system == ZIP_OPSYS_UNIX ? (attributes >> 16) : 0;
}

// Whether any part of `relative` below `base` that exists is a link (or not a folder, for
// the parts before the last): writing there could land outside `base`.
bool linkOnTheWay(const QString& base, const QString& relative)
{
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path = base;
    for (int i = 0; i < parts.size(); ++i) {
        path += QLatin1Char('/') + parts.at(i);
        struct stat info
        {};
        // lstat looks at the entry itself, where stat would follow a link and hide it. For "a/b/c"
        // the paths base/a, base/a/b and base/a/b/c are tested in turn.
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
            return false; // nothing stands here, nor below
        if (S_ISLNK(info.st_mode))
            return true;
        if (i < parts.size() - 1 && !S_ISDIR(info.st_mode))
            return true;
    }
    return false;
}

} // namespace

QString fileMd5Hex(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Md5);
    // The hash reads the file through the device in pieces, so a large archive is not loaded
    // whole. A read error gives an empty string, just as a failed open does.
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

bool isSafeZipItemName(const QString& name)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QChar(0)) || drive.match(name).hasMatch())
        return false;
    // "a/b/" splits into "a", "b" and "", and the empty last part is let through; "a//b" and
    // "a/../b" are refused.
    const QStringList parts = name.split(QLatin1Char('/'));
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        // A trailing "/" marks a folder; any other empty or "." part is not a plain name.
        if (part.isEmpty() && i == parts.size() - 1 && i > 0)
            continue;
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

CZipArchive::~CZipArchive()
{
    close();
}

bool CZipArchive::open(const QString& path, QString* error)
{
    // An archive opened earlier is released first. When opening fails, the object is left closed,
    // with a count of 0.
    close();
    int code = 0;
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (m_zip)
        return true;
    zip_error_t zipError;
    zip_error_init_with_code(&zipError, code);
    fail(error, QString::fromUtf8(zip_error_strerror(&zipError)));
    zip_error_fini(&zipError);
    return false;
}

void CZipArchive::close()
{
    // The archive is read-only, so there is nothing to save: zip_discard frees the handle without
    // the write step of zip_close, which can fail and leave it open.
    if (m_zip)
        zip_discard(m_zip);
    m_zip = nullptr;
}

int CZipArchive::count() const
{
    return m_zip ? int(zip_get_num_entries(m_zip, 0)) : 0;
}

QString CZipArchive::itemName(int index) const
{
    if (!m_zip)
        return QString();
    // libzip guesses the encoding of the stored name and hands it back as UTF-8.
    const char* name = zip_get_name(m_zip, zip_uint64_t(index), ZIP_FL_ENC_GUESS);
    return name ? QString::fromUtf8(name) : QString();
}

qint64 CZipArchive::declaredSize() const
{
    qint64 total = 0;
    for (int i = 0; i < count(); ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // Each size is capped at 2^62 and the loop stops once the total reaches 2^62. The total
        // before an addition is thus below 2^62, and the sum stays below 2^63, within qint64.
        // Items that declare no size add nothing.
        if (zip_stat_index(m_zip, zip_uint64_t(i), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE))
            total += qint64(qMin<zip_uint64_t>(stat.size, zip_uint64_t(1) << 62));
        if (total >= qint64(1) << 62)
            break;
    }
    return total;
}

EUnzipResult CZipArchive::unzipItem(int index, const QString& baseDir, QString* error, qint64* budget)
{
    const QString name = itemName(index);
    const unsigned mode = m_zip ? itemMode(m_zip, index) : 0;
    // A closed archive or an index out of range yields an empty name, which is refused here before
    // libzip is asked for the item.
    if (!isSafeZipItemName(name) || S_ISLNK(mode)) {
        fail(error, QStringLiteral("refused"));
        return EUnzipResult::Refused;
    }
    const QString base = QDir::cleanPath(QDir(baseDir).absolutePath());
    const QString target = QDir::cleanPath(base + QLatin1Char('/') + name);
    // The slash after `base` matters: without it "/data/skin2/x" would pass as lying below
    // "/data/skin".
    if (!target.startsWith(base + QLatin1Char('/')) || linkOnTheWay(base, target.mid(base.size() + 1))) {
        fail(error, QStringLiteral("refused"));
        return EUnzipResult::Refused;
    }
    if (name.endsWith(QLatin1Char('/'))) {
        if (QDir().mkpath(target))
            return EUnzipResult::Unpacked;
        fail(error, QStringLiteral("cannot make folder"));
        return EUnzipResult::Failed;
    }
    QDir().mkpath(QFileInfo(target).absolutePath());
    zip_file_t* item = zip_fopen_index(m_zip, zip_uint64_t(index), 0);
    if (!item) {
        fail(error, QString::fromUtf8(zip_strerror(m_zip)));
        return EUnzipResult::Failed;
    }
    // The data goes to a temporary file that takes the target's name only in commit(), so until
    // then an older file there keeps its content.
    QSaveFile out(target);
    bool ok = out.open(QIODevice::WriteOnly);
    bool tooLarge = false;
    QByteArray buffer(kReadChunk, Qt::Uninitialized);
    while (ok) {
        const zip_int64_t got = zip_fread(item, buffer.data(), zip_uint64_t(buffer.size()));
        if (got < 0)
            ok = false;
        if (got <= 0)
            break;
        // The bytes really unpacked are counted, not the declared size. With a budget of 100000, a
        // first chunk of 65536 leaves 34464; a second full chunk exceeds that and is not written.
        // Bytes already taken for the cancelled file are not given back to the budget.
        if (budget && got > *budget) {
            ok = false;
            tooLarge = true;
            break;
        }
        if (budget)
            *budget -= got;
        ok = out.write(buffer.constData(), got) == got;
    }
    if (tooLarge) {
        zip_fclose(item);
        out.cancelWriting();
        fail(error, QStringLiteral("too large"));
        return EUnzipResult::TooLarge;
    }
    if (!ok)
        fail(error,
             out.errorString().isEmpty() ? QString::fromUtf8(zip_file_strerror(item)) : out.errorString());
    zip_fclose(item);
    // commit() runs only after every read and write succeeded.
    if (!ok || !out.commit()) {
        out.cancelWriting();
        fail(error, out.errorString());
        return EUnzipResult::Failed;
    }
    // The base is 0644 and only the execute bits come from the archive, so 0100775 becomes 0755.
    // Group write, set-user-ID and similar bits are dropped.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                     QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther;
    if (mode & S_IXUSR)
        permissions |= QFile::ExeOwner | QFile::ExeUser;
    if (mode & S_IXGRP)
        permissions |= QFile::ExeGroup;
    if (mode & S_IXOTH)
        permissions |= QFile::ExeOther;
    QFile::setPermissions(target, permissions);
    return EUnzipResult::Unpacked;
}

bool writeZip(const QString& path, const QList<ZipEntry>& entries, QString* error)
{
    // libzip writes a scratch file beside the archive and renames it: the folders on the way
    // must be folders of the data folder, not links out of it.
    if (!prepareDataFile(path, error))
        return false;
    // From here on the previous archive is gone, even if a later step fails.
    QFile::remove(path);
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        if (error)
            *error = QStringLiteral("cannot create %1 (libzip error %2)").arg(path).arg(code);
        return false;
    }
    // libzip reads the buffers when the archive closes.
    std::list<QByteArray> contents;
    for (const ZipEntry& entry : entries) {
        // The source refers to these bytes without copying them, and the final 0 tells libzip not
        // to free them. List nodes do not move, so each array stays put until the archive is
        // closed or discarded.
        const QByteArray& bytes = contents.emplace_back(entry.content);
        zip_source_t* source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        // With ZIP_FL_OVERWRITE a later entry replaces an earlier one of the same name.
        const zip_int64_t index = source ? zip_file_add(archive, entry.name.toUtf8().constData(), source,
                                                        ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8)
                                         : -1;
        if (index < 0 ||
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(entry.mode) << 16) != 0 ||
            (entry.modified != 0 &&
             zip_file_set_mtime(archive, zip_uint64_t(index), time_t(entry.modified), 0) != 0)) {
            // A successful zip_file_add takes over the source; freeing it is up to this function
            // only when the add failed.
            if (source && index < 0)
                zip_source_free(source);
            if (error)
                *error = QString::fromUtf8(zip_strerror(archive));
            zip_discard(archive);
            return false;
        }
    }
    // A failed zip_close leaves the archive open, so its error text can still be read and the
    // handle must then be discarded.
    if (zip_close(archive) != 0) {
        if (error)
            *error = QString::fromUtf8(zip_strerror(archive));
        zip_discard(archive);
        return false;
    }
    return true;
}

} // namespace utils
