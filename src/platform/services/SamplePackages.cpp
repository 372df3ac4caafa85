#include "platform/services/SamplePackages.h"

#include "platform/utils/BoundedFile.h"
#include "platform/utils/Log.h"
#include "platform/utils/ReplaceFile.h"
#include "platform/utils/Zip.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace TC {

namespace {

const char* const kSampleVersion = "1.0";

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
    // An archive laid out once stays: a description handed out earlier gives its digest.
    QString error;
    if (!QFileInfo(archive).isFile() &&
        !utils::writeZip(
            archive,
            {{tag, sampleProgram(tag), 0100755},
             {QStringLiteral("readme.txt"),
              QStringLiteral("终端附带的示例客户端 %1，版本 %2。\n").arg(tag, kSampleVersion).toUtf8()}},
            &error)) {
        TLOG_ERROR_S("Sample package %1% cannot be written: %2%", archive, error);
        return QString();
    }
    const QString description = folder.filePath(tag + QStringLiteral(".ini"));
    // Addresses go out in their encoded, plain ASCII form: the launcher reads the description in
    // the GBK code page, and the downloader takes only a strict address (no space), so a data
    // folder with a Chinese name and a space reads back as it is.
    const QByteArray text =
        QStringLiteral("[%1]\nfilename=%2\nmd5=%3\nisforceupdate=0\nversion=%4\nurl=%5\n")
            .arg(tag, QFileInfo(archive).fileName(), utils::fileMd5Hex(archive),
                 QLatin1String(kSampleVersion), QString::fromLatin1(QUrl::fromLocalFile(archive).toEncoded()))
            .toUtf8();
    if (!writeFile(description, text)) {
        TLOG_ERROR_S("Sample package description %1% cannot be written", description);
        return QString();
    }
    return QString::fromLatin1(QUrl::fromLocalFile(description).toEncoded());
}

} // namespace TC
