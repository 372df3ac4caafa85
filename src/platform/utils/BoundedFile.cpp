/*
 * Reaches files through open folder descriptors, and not by name, where it can. The data folder
 * setting decides the route: openParentFolder() walks a path below it one level at a time without
 * following links, and opens the parent of other paths directly. readBoundedFile() reads through
 * that walk under ELinkPolicy::Refuse, and prepareDataFile() uses it with creation on, to clear
 * the way for a file reached by name. sweepScratchFiles() walks down a tree on its own and does
 * not depend on the setting.
 */
#include "platform/utils/BoundedFile.h"

#include "platform/utils/Clock.h"
#include "platform/utils/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace utils {

namespace {

constexpr int kDirFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

QString& folderSetting()
{
    static QString dir;
    return dir;
}

QString sizeText(qint64 bytes)
{
    return QStringLiteral("%1 MB").arg(bytes / (qint64(1024) * 1024));
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The parts of `path` below the data folder, or false when it does not lie below it.
bool partsBelowDataFolder(const QString& path, QStringList* parts)
{
    const QString root = folderSetting();
    if (root.isEmpty())
        return false;
    // Resolves ".." in the text before comparing: with the root /d, the path /d/a/../b/x.ini
    // yields the parts b and x.ini, while /d/../e/x.ini is not below.
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The slash is part of the prefix, or /data2/x would pass as lying below /data.
    if (!clean.startsWith(root + QLatin1Char('/')))
        return false;
    *parts = clean.mid(root.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return !parts->isEmpty();
}

// Finds a free name beside the entry, since a rename would replace a file that already had it. Two
// settings aside of one path within the same second get the plain stamp, then the stamp with -2.
QString asideName(const QString& path)
{
    const QString stamp = currentDateTime().toString("yyyyMMdd-hhmmss");
    QString candidate = QStringLiteral("%1.damaged-%2").arg(path, stamp);
    for (int n = 2; entryExists(candidate); ++n)
        candidate = QStringLiteral("%1.damaged-%2-%3").arg(path, stamp).arg(n);
    return candidate;
}

// Sets aside the entry `name` of the open folder `dir` (shown as `shown` in the notice).
bool setAsideAt(int dir, const QByteArray& name, const QString& shown)
{
    const QString aside = asideName(shown);
    const QByteArray asideLeaf = QFile::encodeName(QFileInfo(aside).fileName());
    if (::renameat(dir, name.constData(), dir, asideLeaf.constData()) != 0) {
        TLOG_ERROR_S("%1% is not a plain file or folder and could not be set aside: %2%", shown,
                     systemError(errno));
        return false;
    }
    TLOG_ERROR_S("%1% is not a plain file or folder; set aside as %2%.", shown, aside);
    return true;
}

// Opens the folder `name` of the open folder `dir` without following a link; with `create`, a
// missing one is made and a link or special file in its place is set aside first.
int openChildFolder(int dir, const QByteArray& name, bool create, const QString& shown, QString* reason)
{
    struct stat info
    {};
    const bool exists = ::fstatat(dir, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && !S_ISDIR(info.st_mode)) {
        if (!create) {
            *reason = QStringLiteral("%1 不是目录").arg(shown);
            return -1;
        }
        if (!setAsideAt(dir, name, shown)) {
            *reason = QStringLiteral("%1 不是目录，且无法移开").arg(shown);
            return -1;
        }
    }
    // After a set-aside `info` still describes the old entry, so the folder is made in that case
    // too. EEXIST is accepted: another program may have made the folder in between, and the open
    // below settles what it is.
    if ((!exists || !S_ISDIR(info.st_mode)) && create && ::mkdirat(dir, name.constData(), 0777) != 0 &&
        errno != EEXIST) {
        *reason = QStringLiteral("无法建立目录 %1: %2").arg(shown, systemError(errno));
        return -1;
    }
    const int child = ::openat(dir, name.constData(), kDirFlags | O_NOFOLLOW);
    if (child < 0)
        *reason = errno == ENOENT ? QStringLiteral("文件不存在")
                                  : QStringLiteral("%1: %2").arg(shown, systemError(errno));
    return child;
}

} // namespace

void setDataFolder(const QString& dir)
{
    // Stored absolute and without a trailing slash, which the prefix test in
    // partsBelowDataFolder() relies on. Empty is kept empty, as QDir would turn it into the
    // current folder.
    folderSetting() = dir.isEmpty() ? QString() : QDir::cleanPath(QDir(dir).absolutePath());
}

QString dataFolder()
{
    return folderSetting();
}

bool isBelowDataFolder(const QString& path)
{
    QStringList parts;
    return partsBelowDataFolder(path, &parts);
}

// The caller owns the returned descriptor and must close it. `leaf` is filled in even when the
// call fails.
int openParentFolder(const QString& path, bool create, QByteArray* leaf, QString* reason)
{
    QStringList parts;
    *leaf = QFile::encodeName(QFileInfo(path).fileName());
    if (!partsBelowDataFolder(path, &parts)) {
        const QString parent = QFileInfo(path).absolutePath();
        if (create)
            QDir().mkpath(parent);
        const int fd = ::open(QFile::encodeName(parent).constData(), kDirFlags);
        if (fd < 0)
            *reason = errno == ENOENT ? QStringLiteral("文件不存在") : systemError(errno);
        return fd;
    }
    QString shown = folderSetting();
    if (create)
        QDir().mkpath(shown);
    int dir = ::open(QFile::encodeName(shown).constData(), kDirFlags);
    if (dir < 0) {
        *reason = errno == ENOENT ? QStringLiteral("文件不存在") : systemError(errno);
        return -1;
    }
    // Stops before the last part, which is the file itself: for a/b/x.ini it opens a, then b
    // within a. Each parent is closed once its child has been tried; a failed child leaves -1,
    // which ends the loop and is returned with its reason.
    for (int i = 0; i + 1 < parts.size() && dir >= 0; ++i) {
        shown += QLatin1Char('/') + parts[i];
        const int child = openChildFolder(dir, QFile::encodeName(parts[i]), create, shown, reason);
        ::close(dir);
        dir = child;
    }
    return dir;
}

bool readBoundedFile(const QString& path, qint64 maxBytes, ELinkPolicy links, QByteArray* bytes,
                     QString* reason, unsigned tightenMode)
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
    // Without O_NONBLOCK, opening a FIFO for reading would wait for a writer before fstat() could
    // reject it. O_NOCTTY keeps a terminal device from becoming the controlling one.
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int fd = -1;
    if (links == ELinkPolicy::Refuse) {
        QByteArray leaf;
        const int dir = openParentFolder(path, false, &leaf, reason);
        if (dir < 0)
            return false;
        fd = ::openat(dir, leaf.constData(), flags | O_NOFOLLOW);
        // close() may change errno, which the message below needs from openat().
        const int error = errno;
        ::close(dir);
        errno = error;
    } else {
        fd = ::open(QFile::encodeName(path).constData(), flags);
    }
    if (fd < 0) {
        const int error = errno;
        *reason = error == ENOENT  ? QStringLiteral("文件不存在")
                  : error == ELOOP ? QStringLiteral("是符号链接，不予读取")
                                   : QStringLiteral("无法读取: %1").arg(systemError(error));
        return false;
    }
    struct stat info
    {};
    // Asks the open descriptor, not the name, so type, size and mode belong to the file that is
    // read.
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
            *reason = QStringLiteral("无法读取: %1").arg(systemError(errno));
            ok = false;
            break;
        }
        if (got == 0)
            break;
        // A file of exactly the cap passes. With a cap of 100000, a first block of 65536 leaves
        // room for 34464, and a second block of 40000 is refused.
        if (bytes->size() + got > maxBytes) {
            *reason = QStringLiteral("文件过大 (上限 %1)").arg(sizeText(maxBytes));
            ok = false;
            break;
        }
        bytes->append(buffer, int(got));
    }
    // The mask drops the file type bits: a regular file with st_mode 0100644 is compared as 0644,
    // and changed when 0600 is asked for.
    if (ok && tightenMode != 0 && (info.st_mode & 07777) != tightenMode)
        ::fchmod(fd, tightenMode);
    ::close(fd);
    // A failed read hands back nothing, not the part that was read.
    if (!ok)
        bytes->clear();
    return ok;
}

bool entryExists(const QString& path)
{
    struct stat info
    {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

bool isOddEntry(const QString& path)
{
    struct stat info
    {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode) &&
           !S_ISDIR(info.st_mode);
}

QString setAside(const QString& path)
{
    QString aside = asideName(path);
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0)
        return QString();
    return aside;
}

bool prepareDataFile(const QString& path, QString* reason, bool leafToo)
{
    QString why;
    QByteArray leaf;
    // Opened for its effect: the walk makes or clears the folders, and the descriptor then lets
    // the leaf be checked in that very folder. A path with nothing at it yet succeeds.
    const int dir = openParentFolder(path, true, &leaf, &why);
    if (dir < 0) {
        if (reason)
            *reason = why;
        return false;
    }
    struct stat info
    {};
    bool ok = true;
    // A folder in the way is left for the caller to tell: nothing is moved from under it.
    if (leafToo && ::fstatat(dir, leaf.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
        ok = setAsideAt(dir, leaf, QFileInfo(path).absoluteFilePath());
        if (!ok && reason)
            *reason = QStringLiteral("%1 不是普通文件，且无法移开").arg(path);
    }
    ::close(dir);
    return ok;
}

namespace {

void sweepFolder(int dir, const QString& shown, int depth, int* removed)
{
    // layout.ini.new-3fa9 matches; .new-3fa9 has no name before it and a.new-3FA9 has capitals, so
    // both stay.
    static const QRegularExpression scratch(QRegularExpression::anchoredPattern(".+\\.new-[0-9a-f]{1,8}"));
    // closedir() closes the descriptor behind the listing; the duplicate keeps `dir` usable for
    // the subfolders below and for the caller's own close.
    DIR* listing = ::fdopendir(::dup(dir));
    if (!listing)
        return;
    QList<QByteArray> folders;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat info
        {};
        if (::fstatat(dir, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(info.st_mode)) {
            folders << name;
        } else if (S_ISREG(info.st_mode) && scratch.match(QFile::decodeName(name)).hasMatch() &&
                   ::unlinkat(dir, name.constData(), 0) == 0) {
            ++*removed;
            TLOG_INFO_S("Removed %1%/%2%, left by an interrupted write.", shown, QFile::decodeName(name));
        }
    }
    ::closedir(listing);
    // Depth 0 cleans this folder alone; 1 adds its direct subfolders.
    if (depth <= 0)
        return;
    for (const QByteArray& name : folders) {
        const int child = ::openat(dir, name.constData(), kDirFlags | O_NOFOLLOW);
        if (child < 0)
            continue;
        sweepFolder(child, shown + QLatin1Char('/') + QFile::decodeName(name), depth - 1, removed);
        ::close(child);
    }
}

} // namespace

int sweepScratchFiles(const QString& folder, int depth)
{
    const int dir = ::open(QFile::encodeName(folder).constData(), kDirFlags);
    if (dir < 0)
        return 0;
    int removed = 0;
    sweepFolder(dir, folder, depth, &removed);
    ::close(dir);
    return removed;
}

} // namespace utils
