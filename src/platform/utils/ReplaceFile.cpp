#include "platform/utils/ReplaceFile.h"

#include "platform/utils/BoundedFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace utils {

namespace {

constexpr int kMaxLinkHops = 16;
constexpr int kScratchTries = 8;

bool failWith(QString* error, const QString& path, const QString& why)
{
    if (error)
        *error = QStringLiteral("%1: %2").arg(path, why);
    return false;
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The file a write to `path` must replace outside the data folder: links are followed to their end.
QString finalTarget(const QString& path)
{
    QString target = QFileInfo(path).absoluteFilePath();
    for (int hop = 0; hop < kMaxLinkHops && QFileInfo(target).isSymLink(); ++hop)
        target = QFileInfo(target).symLinkTarget();
    return target;
}

// A new scratch file beside `leaf` in the open folder `dir`, open for writing; -1 when none could be made.
int openScratch(int dir, const QByteArray& leaf, mode_t mode, QByteArray* scratch)
{
    for (int attempt = 0; attempt < kScratchTries; ++attempt) {
        *scratch = leaf + ".new-" + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        const int fd =
            ::openat(dir, scratch->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= size_t(written);
    }
    return true;
}

// The file's data reaches the disk before the rename can: the content the rename puts in place
// is whole. Only this file's pages are written and waited for.
bool writeOutData(int fd)
{
#ifdef __linux__
    if (::sync_file_range(
            fd, 0, 0, SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER) == 0)
        return true;
    if (errno != ENOSYS && errno != EINVAL && errno != ESPIPE)
        return false;
#endif
    return ::fdatasync(fd) == 0;
}

} // namespace

bool replaceFile(const QString& path, const QByteArray& bytes, QString* error, unsigned mode)
{
    // Below the data folder the entry at `path` is replaced, whatever it is; a link or special
    // file there is set aside first. Elsewhere the file a link points at is replaced.
    const bool ownFolder = isBelowDataFolder(path);
    QString why;
    if (ownFolder && !prepareDataFile(path, &why))
        return failWith(error, path, why);
    const QString target = ownFolder ? QFileInfo(path).absoluteFilePath() : finalTarget(path);
    QByteArray leaf;
    const int dir = openParentFolder(target, true, &leaf, &why);
    if (dir < 0)
        return failWith(error, path, why);
    struct stat existing
    {};
    const bool replacing = ::fstatat(dir, leaf.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
    if (replacing && !S_ISREG(existing.st_mode)) {
        ::close(dir);
        return failWith(error, path, QStringLiteral("不是普通文件"));
    }
    // A file that is replaced is not readable by others meanwhile if it was not before.
    const mode_t created = mode != kKeepMode ? mode_t(mode) : replacing ? S_IRUSR | S_IWUSR : 0666;
    QByteArray scratch;
    const int fd = openScratch(dir, leaf, created, &scratch);
    if (fd < 0) {
        why = systemError();
        ::close(dir);
        return failWith(error, path, why);
    }
    bool ok = writeAll(fd, bytes) && writeOutData(fd);
    if (ok && (mode != kKeepMode || replacing))
        ok = ::fchmod(fd, mode != kKeepMode ? mode_t(mode) : existing.st_mode & 07777) == 0;
    why = ok ? QString() : systemError();
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = systemError();
    }
    if (ok && ::renameat(dir, scratch.constData(), dir, leaf.constData()) != 0) {
        ok = false;
        why = systemError();
    }
    if (!ok)
        ::unlinkat(dir, scratch.constData(), 0);
    ::close(dir);
    return ok || failWith(error, path, why);
}

} // namespace utils
