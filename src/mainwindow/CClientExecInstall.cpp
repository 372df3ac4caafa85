// The installer of a launcher: the package description, the archive download,
// the digest check and the unpacking on a worker thread.

#include "mainwindow/CClientExecWidget.h"

#include "mainwindow/CServiceButtons.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/services/ClientManager.h"
#include "platform/utils/Download.h"
#include "platform/utils/Log.h"
#include "platform/utils/Zip.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QSettings>

#include <atomic>
#include <boost/make_shared.hpp>
#include <boost/thread/thread.hpp>

namespace TC {

namespace {

std::atomic<int> g_runningUnpackings{0};

const char* const kArchiveSuffix = ".zip";

QString emptyName(const QString& name)
{
    return name.isEmpty() ? QStringLiteral("empty name") : name;
}

} // namespace

// What one unpacking needs and what it found. The worker holds it, so the
// launcher may go while the worker runs; `owner` is read on the GUI thread only.
struct CBaseClientExecWidget::UnzipJob
{
    QString tag;
    QString archive;
    QString target;
    QString md5;
    QPointer<CBaseClientExecWidget> owner;
    std::atomic<bool> abandoned{false};

    bool archiveMissing = false;
    bool digestWrong = false;
    bool unreadable = false;
    QStringList failedItems;

    void run();
};

void CBaseClientExecWidget::UnzipJob::run()
{
    const std::string t = tag.toStdString();
    if (!QFileInfo(archive).isFile()) {
        archiveMissing = true;
        TLOG_ERROR_S("[%s] CBaseClientExecWidget::unzipFile : %s file not found!", t, archive);
        return;
    }
    const QString digest = utils::fileMd5Hex(archive);
    if (md5.isEmpty() || digest.compare(md5, Qt::CaseInsensitive) != 0) {
        digestWrong = true;
        QFile::remove(archive);
        TLOG_ERROR_S("[%s] CBaseClientExecWidget::unzipFile : md5 of %s is %s, the description gives %s", t,
                     archive, digest, md5);
        return;
    }
    utils::CZipArchive zip;
    QString error;
    if (!zip.open(archive, &error)) {
        unreadable = true;
        QFile::remove(archive);
        TLOG_ERROR_S("[%s] CBaseClientExecWidget::unzipFile : cannot open %s: %s", t, archive, error);
        return;
    }
    QDir().mkpath(target);
    const int count = zip.count();
    TLOG_INFO_S("[%s] CBaseClientExecWidget::unzipFile : start unzip file %s", t, archive);
    for (int i = 0; i < count && !abandoned; ++i) {
        const QString name = zip.itemName(i);
        if (zip.unzipItem(i, target, &error) == utils::EUnzipResult::Unpacked) {
            TLOG_INFO_S("[%s] unzip name : %s", t, emptyName(name));
            continue;
        }
        failedItems << emptyName(name);
        TLOG_ERROR_S("[%s] unzip failed name : %s (%s)", t, emptyName(name), error);
    }
    zip.close();
    QFile::remove(archive);
    TLOG_INFO_S("[%s] CBaseClientExecWidget::unzipFile : unzip file %s finished!", t, archive);
}

int CBaseClientExecWidget::runningUnpackings()
{
    return g_runningUnpackings;
}

CBaseClientExecWidget::~CBaseClientExecWidget()
{
    if (m_job)
        m_job->abandoned = true;
}

QString CBaseClientExecWidget::archiveName() const
{
    const QString name = GK::CHttpDownLoader::fileNameOf(m_archiveUrl);
    return name.endsWith(QLatin1String(kArchiveSuffix)) && name.size() > int(qstrlen(kArchiveSuffix))
               ? name
               : QString();
}

QString CBaseClientExecWidget::archivePath() const
{
    const QString name = archiveName();
    return name.isEmpty() ? QString() : m_programDir + QDir::separator() + name;
}

QString CBaseClientExecWidget::descriptionPath() const
{
    const QString name =
        GK::CHttpDownLoader::fileNameOf(const_cast<CBaseClientExecWidget*>(this)->updateCfgUrl());
    return name.isEmpty() ? QString() : m_programDir + QDir::separator() + name;
}

void CBaseClientExecWidget::checkCfgFile()
{
    const std::string t = clientTag();
    const QString address = updateCfgUrl();
    if (address.isEmpty() || descriptionPath().isEmpty()) {
        TLOG_INFO("[%s] CBaseClientExecWidget::checkCfgFile : g_lyrlib_url is empty!", t);
        GK::CMessageBox::information(this, QStringLiteral("提示"),
                                     QStringLiteral("获取cfg文件下载路径失败！"));
        backToIdle();
        return;
    }
    if (!parseConfigFile()) {
        TLOG_INFO("[%s] CBaseClientExecWidget::checkCfgFile : cfg file don't need to download!", t);
        startProcess();
        return;
    }
    if (!m_cfgDownloader) {
        m_cfgDownloader = new GK::CHttpDownLoader(this);
        connect(m_cfgDownloader, &GK::CHttpDownLoader::sigDownFinish, this,
                &CBaseClientExecWidget::slotCfgDownFinish);
    }
    m_cfgDownloader->setFilePath(m_programDir);
    if (m_cfgDownloader->startRequest(address, true, false)) {
        m_cfgDownloading = true;
        TLOG_INFO("[%s] CBaseClientExecWidget::checkCfgFile : cfg file start to download!", t);
        return;
    }
    TLOG_INFO("[%s] CBaseClientExecWidget::checkCfgFile : download cfg error, errorCode = %d", t,
              m_cfgDownloader->getErrorCode());
    backToIdle();
}

bool CBaseClientExecWidget::parseConfigFile()
{
    const std::string t = clientTag();
    const QString path = descriptionPath();
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        m_needUpdate = true;
        TLOG_INFO("[%s] CBaseClientExecWidget::parseConfigFile : %s is not found!", t, path);
        return true;
    }
    QSettings ini(path, QSettings::IniFormat);
    ini.setIniCodec("GBK");
    ini.beginGroup(tag());
    // A value with a comma reads as a list; the parts are joined back.
    auto text = [&ini](const char* key) {
        return ini.value(QLatin1String(key)).toStringList().join(QLatin1Char(','));
    };
    m_description.md5 = text("md5").trimmed();
    m_description.forceUpdate = ini.value(QStringLiteral("isforceupdate"), 0).toInt();
    m_description.version = text("version").trimmed();
    m_description.archiveUrl = text("url").trimmed();
    m_archiveUrl = m_description.archiveUrl;

    bool fetch = false;
    QString installed = m_manager ? m_manager->getVersion() : QString();
    if (installed.isEmpty() || m_archiveUrl.isEmpty()) {
        fetch = true;
        installed = m_description.version;
    }
    if (m_archiveUrl.isEmpty())
        TLOG_INFO("[%s] CBaseClientExecWidget::parseConfigFile : download url is empty", t);
    if (m_description.forceUpdate != 0 || installed != m_description.version) {
        m_needUpdate = true;
        TLOG_INFO("[%s] CBaseClientExecWidget::parseConfigFile : need update version = %s", t,
                  m_description.version);
    }
    return fetch;
}

void CBaseClientExecWidget::slotCfgDownFinish()
{
    if (!m_cfgDownloading)
        return;
    m_cfgDownloading = false;
    const std::string t = clientTag();
    if (!m_cfgDownloader->succeeded()) {
        TLOG_ERROR("[%s] CBaseClientExecWidget::slotCfgDownFinish : cfg download failed, errorCode = %d", t,
                   m_cfgDownloader->getErrorCode());
        backToIdle();
        return;
    }
    TLOG_INFO("[%s] CBaseClientExecWidget::slotCfgDownFinish : cfg download finished!", t);
    parseConfigFile();
    startProcess();
}

void CBaseClientExecWidget::startProcess()
{
    const QString program = m_manager ? m_manager->getProgramPath() : QString();
    const bool missing = !QFileInfo::exists(program);
    if (!missing && !m_needUpdate) {
        m_button->setText(QStringLiteral("启动中"));
        update();
        m_manager->startClient();
        backToIdle();
        return;
    }
    if (missing)
        TLOG_INFO("[%1%] process %2% is not found!", clientTag(), program);
    if (m_archiveFetched) {
        // The archive of this click is in place and still there is no program: it does not hold one.
        TLOG_ERROR("[%1%] the package holds no program %2%", clientTag(), program);
        backToIdle();
        if (missing)
            Q_EMIT sigUnzipFailed(QStringLiteral("安装包中没有程序"));
        return;
    }
    if (!m_button->isHidden())
        startDownload();
    if (m_downloading)
        showProgress(true);
    else if (!m_unpacking)
        backToIdle();
    update();
}

void CBaseClientExecWidget::startDownload()
{
    const std::string t = clientTag();
    if (m_archiveUrl.isEmpty()) {
        TLOG_INFO("[%s] CBaseClientExecWidget::startDownload : download url is Empty!", t);
        return;
    }
    if (archiveName().isEmpty()) {
        TLOG_ERROR("[%s] CBaseClientExecWidget::startDownload : %s names no plain .zip file", t,
                   m_archiveUrl);
        return;
    }
    if (m_needUpdate) {
        TLOG_INFO("[%s] CBaseClientExecWidget::startDownload : download update!", t);
        m_needUpdate = false;
    } else if (QFileInfo(archivePath()).isFile()) {
        const auto answer = GK::CMessageBox::question(
            0, this, QStringLiteral("提示"), QStringLiteral("文件已存在，您希望重新下载吗？"),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, false);
        if (answer != QMessageBox::Ok) {
            m_archiveFetched = true;
            unzipFile(false);
            return;
        }
        TLOG_INFO("[%s] CBaseClientExecWidget::needDownload : download file %s again!", t, archivePath());
    }
    m_downloader->setFilePath(m_programDir);
    if (m_downloader->startRequest(m_archiveUrl, true, false)) {
        m_downloading = true;
        TLOG_INFO("[%s] CBaseClientExecWidget::startDownload : LYRClient start to download!", t);
        return;
    }
    TLOG_INFO("[%s] CBaseClientExecWidget::startDownload : download error, errorCode = %d", t,
              m_downloader->getErrorCode());
}

void CBaseClientExecWidget::stopDownload()
{
    if (!m_downloading)
        return;
    m_downloading = false;
    m_downloader->stopDownLoad();
    TLOG_INFO("[%s] CBaseClientExecWidget::stopDownload : download stopped!", clientTag());
}

void CBaseClientExecWidget::slotDownProgress(qint64 received, qint64 total)
{
    if (!m_progress || received >= total)
        return;
    if (total >= 1 && total != m_progress->maximum())
        m_progress->setRange(0, int(qMin<qint64>(total, INT_MAX)));
    m_progress->setValue(int(qBound<qint64>(0, received, INT_MAX)));
}

void CBaseClientExecWidget::slotDownFinish()
{
    if (!m_downloading)
        return;
    m_downloading = false;
    const std::string t = clientTag();
    if (!m_downloader->succeeded()) {
        TLOG_ERROR("[%s] CBaseClientExecWidget::slotDownFinish : zip download failed, errorCode = %d", t,
                   m_downloader->getErrorCode());
        backToIdle();
        return;
    }
    TLOG_INFO("[%s] CBaseClientExecWidget::slotDownFinish : zip download finished!", t);
    m_archiveFetched = true;
    unzipFile(true);
    if (isProgressVisible()) {
        m_progress->hide();
        m_button->setText(QStringLiteral("正在解压"));
        m_button->show();
        placeChildren();
        updateGeometry();
        Q_EMIT sigResizeWidgetSize(this);
    }
    update();
}

void CBaseClientExecWidget::unzipFile(bool onWorker)
{
    auto job = boost::make_shared<UnzipJob>();
    job->tag = tag();
    job->archive = archivePath();
    job->md5 = m_description.md5;
    QDir parent(m_programDir);
    parent.cdUp();
    job->target = QDir::toNativeSeparators(parent.absolutePath()) + QDir::separator() +
                  (m_manager ? m_manager->getInstallDir() : QString());
    job->owner = this;
    if (!onWorker) {
        job->run();
        onUnzipDone(job);
        return;
    }
    m_job = job;
    m_unpacking = true;
    ++g_runningUnpackings;
    boost::thread([job] {
        job->run();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [job] {
                if (job->owner)
                    job->owner->onUnzipDone(job);
            },
            Qt::QueuedConnection);
        --g_runningUnpackings;
    }).detach();
}

void CBaseClientExecWidget::onUnzipDone(const boost::shared_ptr<UnzipJob>& job)
{
    if (m_job == job)
        m_job.reset();
    m_unpacking = false;
    if (job->digestWrong) {
        // A description that names a wrong digest is not trusted again: the next click fetches a fresh one.
        QFile::remove(descriptionPath());
    }
    if (job->archiveMissing || job->digestWrong || job->unreadable || !job->failedItems.isEmpty()) {
        backToIdle();
        Q_EMIT sigUnzipFailed(job->failedItems.isEmpty()
                                  ? QStringLiteral("安装包无效")
                                  : QStringLiteral("解压失败: ") + job->failedItems.join(", "));
        return;
    }
    Q_EMIT sigUnzipFinished();
}

void CBaseClientExecWidget::slotUnzipFinished()
{
    m_needUpdate = false;
    const QString program = m_manager ? m_manager->getProgramPath() : QString();
    const bool present = QFileInfo::exists(program);
    startProcess();
    const QString description = descriptionPath();
    if (!present || description.isEmpty() || !QFileInfo(description).isFile())
        return;
    QSettings ini(description, QSettings::IniFormat);
    ini.setIniCodec("GBK");
    m_manager->setVersion(ini.value(tag() + QStringLiteral("/version")).toString().trimmed());
    QFile::remove(description);
}

} // namespace TC
