#include "platform/utils/ReplaceFile.h"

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

// The file a write to `path` must replace: links are followed to their end.
QString finalTarget(const QString& path)
{
    QString target = QFileInfo(path).absoluteFilePath();
    for (int hop = 0; hop < kMaxLinkHops && QFileInfo(target).isSymLink(); ++hop)
        target = QFileInfo(target).symLinkTarget();
    return target;
}

// A new scratch file beside `target`, open for writing; -1 when none could be made.
int openScratch(const QString& target, mode_t mode, QByteArray* scratch)
{
    for (int attempt = 0; attempt < kScratchTries; ++attempt) {
        *scratch = QFile::encodeName(target) + ".new-" +
                   QByteArray::number(QRandomGenerator::global()->generate(), 16);
        const int fd = ::open(scratch->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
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

bool replaceFile(const QString& path, const QByteArray& bytes, QString* error)
{
    const QString target = finalTarget(path);
    struct stat existing
    {};
    const bool replacing = ::stat(QFile::encodeName(target).constData(), &existing) == 0;
    if (replacing && !S_ISREG(existing.st_mode))
        return failWith(error, path, QStringLiteral("不是普通文件"));
    // A file that is replaced is not readable by others meanwhile if it was not before.
    QByteArray scratch;
    const int fd = openScratch(target, replacing ? S_IRUSR | S_IWUSR : 0666, &scratch);
    if (fd < 0)
        return failWith(error, path, systemError());
    bool ok = writeAll(fd, bytes) && writeOutData(fd);
    if (ok && replacing)
        ok = ::fchmod(fd, existing.st_mode & 07777) == 0;
    QString why = ok ? QString() : systemError();
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = systemError();
    }
    if (ok && ::rename(scratch.constData(), QFile::encodeName(target).constData()) != 0) {
        ok = false;
        why = systemError();
    }
    if (!ok) {
        ::unlink(scratch.constData());
        return failWith(error, path, why);
    }
    return true;
}

} // namespace utils
