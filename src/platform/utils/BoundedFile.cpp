#include "platform/utils/BoundedFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace utils {

namespace {

QString sizeText(qint64 bytes)
{
    return QStringLiteral("%1 MB").arg(bytes / (qint64(1024) * 1024));
}

} // namespace

bool readBoundedFile(const QString& path, qint64 maxBytes, ELinkPolicy links, QByteArray* bytes,
                     QString* reason)
{
    bytes->clear();
    if (path.startsWith(QLatin1Char(':'))) {
        QFile resource(path);
        if (!resource.open(QIODevice::ReadOnly)) {
            *reason = QStringLiteral("文件不存在");
            return false;
        }
        *bytes = resource.readAll();
        return true;
    }
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    if (links == ELinkPolicy::Refuse)
        flags |= O_NOFOLLOW;
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0) {
        const int error = errno;
        *reason = error == ENOENT ? QStringLiteral("文件不存在")
                  : error == ELOOP
                      ? QStringLiteral("是符号链接，不予读取")
                      : QStringLiteral("无法读取: %1").arg(QString::fromLocal8Bit(std::strerror(error)));
        return false;
    }
    struct stat info
    {};
    bool ok = ::fstat(fd, &info) == 0;
    if (ok && !S_ISREG(info.st_mode)) {
        *reason = QStringLiteral("不是普通文件");
        ok = false;
    } else if (ok && info.st_size > maxBytes) {
        *reason = QStringLiteral("文件过大 (上限 %1)").arg(sizeText(maxBytes));
        ok = false;
    }
    // Read no more than the cap allows, even if the file grows meanwhile.
    while (ok) {
        char buffer[64 * 1024];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            *reason = QStringLiteral("无法读取: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
            ok = false;
            break;
        }
        if (got == 0)
            break;
        if (bytes->size() + got > maxBytes) {
            *reason = QStringLiteral("文件过大 (上限 %1)").arg(sizeText(maxBytes));
            ok = false;
            break;
        }
        bytes->append(buffer, int(got));
    }
    ::close(fd);
    if (!ok)
        bytes->clear();
    return ok;
}

} // namespace utils
