#pragma once
// Zip archives: writing a small one, reading the items of an archive and unpacking them under a
// folder, and the MD5 digest that a package description gives for an archive.
// Unpacking never writes outside the folder: links, absolute names, drive
// letters, backslashes and ".." parts are refused item by item, and nothing is
// written through a link that already stands under the folder.

#include "platform/utils/Export.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct zip;

namespace utils {

// Hexadecimal MD5 digest of a file; empty when it cannot be read.
CASEMENT_PLATFORM_EXPORT QString fileMd5Hex(const QString& path);

// Whether an item name is a relative path of plain parts, safe to unpack under a folder.
bool isSafeZipItemName(const QString& name);

// One item of an archive to write: its name, its bytes and its Unix mode (0100755 for a program).
struct ZipEntry
{
    QString name;
    QByteArray content;
    unsigned mode = 0100644;
    qint64 modified = 0; // seconds since the epoch; 0: the time of writing
};

// Writes a new archive of `entries`, in order, in place of whatever stood at `path`.
bool writeZip(const QString& path, const QList<ZipEntry>& entries, QString* error = nullptr);

enum class EUnzipResult
{
    Unpacked,
    Refused,  // a link or a name that would land outside the folder, or a link on the way
    Failed,   // the item could not be read or written
    TooLarge, // the item would pass the bytes still allowed
};

class CASEMENT_PLATFORM_EXPORT CZipArchive
{
public:
    CZipArchive() = default;
    ~CZipArchive();
    CZipArchive(const CZipArchive&) = delete;
    CZipArchive& operator=(const CZipArchive&) = delete;

    bool open(const QString& path, QString* error = nullptr);
    void close();
    int count() const;
    QString itemName(int index) const;
    // The sum of the unpacked sizes the archive declares for its items.
    qint64 declaredSize() const;
    // Unpacks one item under `baseDir`, keeping its executable bit, writing at most
    // `*budget` bytes (when given) and taking what it wrote from it.
    // A file already there is replaced whole, or left whole when the write fails.
    EUnzipResult unzipItem(int index, const QString& baseDir, QString* error = nullptr,
                           qint64* budget = nullptr);

private:
    struct zip* m_zip = nullptr;
};

} // namespace utils
