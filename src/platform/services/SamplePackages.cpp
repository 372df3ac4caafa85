#include "platform/services/SamplePackages.h"

#include "platform/utils/BoundedFile.h"
#include "platform/utils/Log.h"
#include "platform/utils/ReplaceFile.h"
#include "platform/utils/Zip.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

namespace TC {

namespace {

const char* const kSampleVersion = "1.0";
// The time its items carry (2026-01-01): the archive is the same at every start.
constexpr qint64 kSampleTime = 1767225600;

// The client: it leaves a line in its log beside itself and stays, so that the launcher sees it
// running; the terminal's "--show-login" choice is passed on as it is.
QByteArray sampleProgram(const QString& tag)
{
    return QStringLiteral(
               "#!/bin/sh\n"
               "# The sample %1 client of the terminal.\n"
               "here=$(dirname \"$0\")\n"
               "echo \"$(date '+%Y-%m-%d %H:%M:%S') %1 %2 pid $$ started $*\" >> \"$here/started.log\"\n"
               "exec sleep 600\n")
        .arg(tag, QLatin1String(kSampleVersion))
        .toUtf8();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    return utils::replaceFile(path, bytes);
}

// The program's own copy of the sample archive, the same bytes at every start: its items carry
// a fixed time.
QByteArray sampleArchive(const QString& tag, QString* error)
{
    const QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("sample.zip"));
    const QList<utils::ZipEntry> entries = {
        {tag, sampleProgram(tag), 0100755, kSampleTime},
        {QStringLiteral("readme.txt"),
         QStringLiteral("终端附带的示例客户端 %1，版本 %2。\n").arg(tag, kSampleVersion).toUtf8(), 0100644,
         kSampleTime},
    };
    QFile file(path);
    if (!scratch.isValid() || !utils::writeZip(path, entries, error) || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace

QString samplePackageAddress(const QString& dataDir, const QString& tag)
{
    static const QRegularExpression plain(
        QRegularExpression::anchoredPattern(QStringLiteral("[a-z][a-z0-9_]{0,31}")));
    if (dataDir.isEmpty() || !plain.match(tag).hasMatch())
        return QString();
    const QDir folder(QDir(dataDir).filePath(QStringLiteral("samples/") + tag));
    // The folders are made through the safe-file layer: a link on the way is set aside.
    if (!utils::prepareDataFile(folder.filePath(tag + QStringLiteral(".ini")), nullptr, false))
        return QString();
    const QString archive =
        folder.filePath(QStringLiteral("%1-%2.zip").arg(tag, QLatin1String(kSampleVersion)));
    QString error;
    const QByteArray own = sampleArchive(tag, &error);
    if (own.isEmpty()) {
        TLOG_ERROR_S("Sample package %1% cannot be made: %2%", archive, error);
        return QString();
    }
    // The digest is the program's own copy's: an archive planted in the data folder fails it.
    QByteArray there;
    QString unread;
    if ((!utils::readBoundedFile(archive, own.size(), utils::ELinkPolicy::Refuse, &there, &unread) ||
         there != own) &&
        !utils::replaceFile(archive, own, &error)) {
        TLOG_ERROR_S("Sample package %1% cannot be written: %2%", archive, error);
        return QString();
    }
    const QString description = folder.filePath(tag + QStringLiteral(".ini"));
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(own, QCryptographicHash::Md5).toHex());
    // Addresses go out in their encoded, plain ASCII form: the launcher reads the description in
    // the GBK code page, and the downloader takes only a strict address (no space), so a data
    // folder with a Chinese name and a space reads back as it is.
    const QByteArray text =
        QStringLiteral("[%1]\nfilename=%2\nmd5=%3\nisforceupdate=0\nversion=%4\nurl=%5\n")
            .arg(tag, QFileInfo(archive).fileName(), digest, QLatin1String(kSampleVersion),
                 QString::fromLatin1(QUrl::fromLocalFile(archive).toEncoded()))
            .toUtf8();
    if (!writeFile(description, text)) {
        TLOG_ERROR_S("Sample package description %1% cannot be written", description);
        return QString();
    }
    return QString::fromLatin1(QUrl::fromLocalFile(description).toEncoded());
}

} // namespace TC
