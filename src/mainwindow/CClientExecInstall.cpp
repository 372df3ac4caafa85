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
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <boost/make_shared.hpp>
#include <boost/thread/thread.hpp>
#include <vector>

namespace TC {

namespace {

// Raised on the GUI thread and lowered on the workers, hence atomic. It spans all launchers, not
// one.
std::atomic<int> g_runningUnpackings{0};

const char* const kArchiveSuffix = ".zip";

// Keeps the log and the user's message readable when an archive item has no name.
QString emptyName(const QString& name)
{
    return name.isEmpty() ? QStringLiteral("empty name") : name;
}

} // namespace

// Limits of one unpacking: a package that would pass them is not installed.
constexpr qint64 kMaxUnpackedBytes = CBaseClientExecWidget::kMaxArchiveBytes;
constexpr qint64 kMaxExpansion = 100;
// Counted apart from the bytes, since empty files and folders use up no byte budget yet still fill
// the disk with entries.
constexpr int kMaxItems = 100000;

// What one unpacking needs and what it found. The worker holds it, so the
// launcher may go while the worker runs; `owner` is read on the GUI thread only.
struct CBaseClientExecWidget::UnzipJob
{
    QString tag;
    QString archive;
    QString target;
    QString md5;
    // Becomes null by itself when the launcher is destroyed, which is how a late result finds out
    // that nobody waits for it.
    QPointer<CBaseClientExecWidget> owner;
    // Set by the launcher's destructor and read by the worker between items.
    std::atomic<bool> abandoned{false};

    // The results from here on are written by run() and read by onUnzipDone() only after run() has
    // returned, so they need no lock.
    bool installed = false;
    bool digestWrong = false;
    QString why; // for the user, when nothing was installed
    QStringList failedItems;

    void run();
    bool unpackInto(utils::CZipArchive& zip, const QString& folder);
    bool moveIn(const QString& folder);
};

// Unpacks beside the target and moves the result in only when every item is in place
// and the digest held: the installed client is the whole package or the one before it.
void CBaseClientExecWidget::UnzipJob::run()
{
    const std::string t = tag.toStdString();
    if (!QFileInfo(archive).isFile()) {
        why = QStringLiteral("安装包不存在");
        TLOG_ERROR_S("[%s] CBaseClientExecWidget::unzipFile : %s file not found!", t, archive);
        return;
    }
    const QString digest = utils::fileMd5Hex(archive);
    // A description without a digest counts as a mismatch, so nothing is installed unchecked. Hex
    // digits may come in either case.
    if (md5.isEmpty() || digest.compare(md5, Qt::CaseInsensitive) != 0) {
        digestWrong = true;
        why = QStringLiteral("安装包校验失败");
        // With the file gone, startDownload() cannot offer the same bad archive for reuse.
        QFile::remove(archive);
        TLOG_ERROR_S("[%s] CBaseClientExecWidget::unzipFile : md5 of %s is %s, the description gives %s", t,
                     archive, digest, md5);
        return;
    }
    utils::CZipArchive zip;
    QString error;
    if (!zip.open(archive, &error)) {
        why = QStringLiteral("安装包无法打开");
        QFile::remove(archive);
        TLOG_ERROR_S("[%s] CBaseClientExecWidget::unzipFile : cannot open %s: %s", t, archive, error);
        return;
    }
    // The scratch folder lies beside the target so that moveIn() can use rename(), which fails
    // across file systems. A target /opt/tc/client gives /opt/tc/.client.unpack- plus six
    // characters, a name sweepInstallLeftovers() recognises. QTemporaryDir removes the folder with
    // whatever was not moved out.
    const QFileInfo targetInfo(target);
    QDir().mkpath(targetInfo.absolutePath());
    QTemporaryDir folder(QDir(targetInfo.absolutePath())
                             .filePath(QStringLiteral(".%1.unpack-XXXXXX").arg(targetInfo.fileName())));
    if (!folder.isValid()) {
        why = QStringLiteral("无法建立解压目录");
        TLOG_ERROR_S("[%s] CBaseClientExecWidget::unzipFile : no folder to unpack into beside %s", t, target);
    } else if (unpackInto(zip, folder.path()) && !abandoned) {
        // Abandonment is asked about for the last time just before this call; a move once begun
        // runs to its end or to its undo.
        installed = moveIn(folder.path());
    }
    // From here the archive goes whether or not the install worked, so a retry starts from a new
    // download.
    zip.close();
    QFile::remove(archive);
    TLOG_INFO_S("[%s] CBaseClientExecWidget::unzipFile : unzip file %s finished!", t, archive);
}

bool CBaseClientExecWidget::UnzipJob::unpackInto(utils::CZipArchive& zip, const QString& folder)
{
    const std::string t = tag.toStdString();
    const int count = zip.count();
    // The smaller limit applies: an archive of 2 MB may unpack to 200 MB at most, or to
    // kMaxUnpackedBytes if that is less.
    const qint64 allowed = qMin(kMaxUnpackedBytes, kMaxExpansion * QFileInfo(archive).size());
    // The declared size is only the archive's own claim, so this test refuses early but does not
    // replace the running budget below.
    if (count > kMaxItems || zip.declaredSize() > allowed) {
        why = QStringLiteral("安装包过大，未安装");
        TLOG_ERROR_S(
            "[%s] CBaseClientExecWidget::unzipFile : %s holds %d items of %d bytes in all, more than allowed",
            t, archive, count, zip.declaredSize());
        return false;
    }
    TLOG_INFO_S("[%s] CBaseClientExecWidget::unzipFile : start unzip file %s", t, archive);
    // One budget is handed by pointer to every unzipItem() call, so the limit covers the items
    // together and not each one alone.
    qint64 budget = allowed;
    QString error;
    for (int i = 0; i < count; ++i) {
        if (abandoned)
            return false;
        const QString name = zip.itemName(i);
        const utils::EUnzipResult result = zip.unzipItem(i, folder, &error, &budget);
        if (result == utils::EUnzipResult::Unpacked) {
            TLOG_INFO_S("[%s] unzip name : %s", t, emptyName(name));
            continue;
        }
        // The first failure ends the unpacking, so the list gets at most one name. run() then
        // skips moveIn() and the installed client stays untouched.
        failedItems << emptyName(name);
        TLOG_ERROR_S("[%s] unzip failed name : %s", t, emptyName(name));
        TLOG_ERROR_S("[%s] CBaseClientExecWidget::unzipFile : %s", t, error);
        why = result == utils::EUnzipResult::Refused
                  ? QStringLiteral("安装包含有不安全的项目 %1，未安装").arg(emptyName(name))
              : result == utils::EUnzipResult::TooLarge
                  ? QStringLiteral("安装包过大，未安装")
                  : QStringLiteral("解压失败: %1，未安装").arg(emptyName(name));
        return false;
    }
    return true;
}

namespace {

// Plain calls on a directory entry: none of them follows a link that stands at `path`.
bool renameEntry(const QString& from, const QString& to)
{
    // rename() replaces an existing file in one step, but it cannot put a file over a folder;
    // moveIn() clears such cases first.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}
// Fails for folders and on file systems without hard links; replace() then falls back to
// moveAside().
bool hardLinkEntry(const QString& from, const QString& to)
{
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}
// The umask narrows the mode. The call fails when anything already has that name, so a success
// means the folder is new and may be removed by undo().
bool makeDirEntry(const QString& path)
{
    return ::mkdir(QFile::encodeName(path).constData(), 0777) == 0;
}

// The moves of one install, so that a failure can put back what was there.
class InstallJournal
{
public:
    // The aside folder must outlive the journal's use and share a file system with the target, as
    // entries go there and back by rename() and link().
    explicit InstallJournal(const QString& asideDir) : m_aside(asideDir) {}

    // Moves whatever stands at `path` (a link, a file, a folder) aside, never following it.
    bool moveAside(const QString& path)
    {
        const QString backup = nextBackup();
        if (!renameEntry(path, backup))
            return false;
        // Recorded only after the rename has worked, so undo() reverses nothing that did not
        // happen.
        m_steps.push_back({path, backup, false});
        return true;
    }
    bool makeDir(const QString& path)
    {
        if (!makeDirEntry(path))
            return false;
        m_steps.push_back({path, QString(), true});
        return true;
    }
    // Puts `from` in place of `to` in one rename; what stood there is kept aside by a hard link
    // (a link's own entry, never its target), or moved aside where no hard link can be made.
    bool replace(const QString& from, const QString& to)
    {
        // exists() looks through a link and is false for a dangling one, so the link itself is
        // asked about too.
        const QFileInfo there(to);
        QString backup;
        if (there.exists() || there.isSymLink()) {
            backup = nextBackup();
            if (!hardLinkEntry(to, backup)) {
                if (!moveAside(to))
                    return false;
                // moveAside() has already recorded the old entry as a step of its own. With the
                // backup empty, undo() first unlinks the new file and then, one step further back,
                // returns the old one.
                backup.clear();
            }
        }
        // After a hard link the old file still stands at `to` until this rename swaps it, so the
        // name is never missing. If the rename fails, no step is needed.
        if (!renameEntry(from, to))
            return false;
        m_steps.push_back({to, backup, false});
        return true;
    }
    void undo()
    {
        // Runs backwards so that files leave a new folder before rmdir(), which removes only empty
        // ones, and so that a new folder is gone before the old entry returns to its name.
        for (auto step = m_steps.rbegin(); step != m_steps.rend(); ++step) {
            if (step->madeDir)
                ::rmdir(QFile::encodeName(step->path).constData());
            else if (step->backup.isEmpty())
                ::unlink(QFile::encodeName(step->path).constData());
            else
                renameEntry(step->backup, step->path);
        }
        m_steps.clear();
    }

private:
    // One of three undo actions: madeDir means rmdir, an empty backup means unlink, and otherwise
    // the backup is renamed over the path.
    struct Step
    {
        QString path;
        QString backup; // empty: nothing stood there
        bool madeDir;
    };
    // Numbers instead of names, so a/x and b/x do not collide: the first entry kept becomes 0, the
    // next 1.
    QString nextBackup() { return m_aside + QStringLiteral("/%1").arg(m_next++); }

    QString m_aside;
    int m_next = 0;
    std::vector<Step> m_steps;
};

// isDir() follows links, so a link to a folder has to be ruled out, or items would be written to
// wherever it points.
bool isRealDir(const QFileInfo& info)
{
    return !info.isSymLink() && info.isDir();
}

} // namespace

// Moves the unpacked items over those of the installed client, one rename each, so that
// what the client wrote itself (settings, history, logs) stays and the folder keeps its
// mode. What stands in an item's way (a link, a file where the package has a folder) is
// moved aside, never followed; a failure puts everything back as it was.
bool CBaseClientExecWidget::UnzipJob::moveIn(const QString& folder)
{
    const std::string t = tag.toStdString();
    const QFileInfo targetInfo(target);
    // Deleted when this method returns: on success the replaced entries go with it, and on failure
    // undo() has already moved them back.
    QTemporaryDir aside(QDir(targetInfo.absolutePath())
                            .filePath(QStringLiteral(".%1.aside-XXXXXX").arg(targetInfo.fileName())));
    if (!aside.isValid()) {
        why = QStringLiteral("无法替换已安装的程序");
        TLOG_ERROR_S("[%s] CBaseClientExecWidget::unzipFile : no folder to keep %s aside", t, target);
        return false;
    }
    // The whole list is taken before the first move, because renaming items while the iterator
    // walks would change the tree under it.
    QStringList items;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        items << QDir(folder).relativeFilePath(it.next());
    items.sort(); // a folder comes before what it holds
    // The empty item stands for the target folder itself. Coming first, it creates a missing
    // target or moves a link or file of that name aside before anything goes into it.
    items.prepend(QString());

    InstallJournal journal(aside.path());
    for (const QString& item : items) {
        const QString from = item.isEmpty() ? folder : folder + QLatin1Char('/') + item;
        const QString to = item.isEmpty() ? target : target + QLatin1Char('/') + item;
        const QFileInfo there(to);
        const bool occupied = there.exists() || there.isSymLink();
        bool done = true;
        // A real folder on both sides needs nothing. If the package has folder bin and the target
        // has a file bin, that file goes to aside/0, bin is made, and bin/app is then renamed into
        // it.
        if (isRealDir(QFileInfo(from))) {
            if (!isRealDir(there))
                done = (!occupied || journal.moveAside(to)) && journal.makeDir(to);
        } else {
            // The opposite case: a folder where the package has a file is moved aside whole, since
            // no rename can replace it with a file.
            done = (!isRealDir(there) || journal.moveAside(to)) && journal.replace(from, to);
        }
        if (!done) {
            // Saved first, because the system calls in undo() may overwrite errno.
            const int error = errno;
            journal.undo();
            why = QStringLiteral("无法安装到 %1").arg(target);
            TLOG_ERROR_S("[%s] CBaseClientExecWidget::unzipFile : %s cannot be put in place: %s", t, to,
                         QString::fromLocal8Bit(std::strerror(error)));
            return false;
        }
    }
    return true;
}

namespace {

// What an install cut short left beside `target`: the unpacking and aside folders (and the
// old folder of earlier versions), by the installer's own names only. Only once they are an
// hour old: a terminal of another data folder may be installing into the same folder now.
void sweepInstallLeftovers(const QString& target)
{
    const QFileInfo info(target);
    // Escaped so that a dot in the install folder's name matches only a dot.
    const QString name = QRegularExpression::escape(info.fileName());
    static constexpr qint64 kMinAgeSeconds = 3600;
    // Anchored at both ends: for "client" it matches ".client.unpack-a1B2c3" but neither "client"
    // itself nor ".client.unpack-a1B2c3.bak". The six characters are what QTemporaryDir puts in
    // place of XXXXXX.
    const QRegularExpression own(QRegularExpression::anchoredPattern(
        QStringLiteral("\\.%1\\.(unpack|aside)-[A-Za-z0-9]{6}|%1\\.old-[A-Za-z0-9]{6}").arg(name)));
    // At 12:00 a folder last changed at 10:50 is removed and one changed at 11:10 is kept.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-kMinAgeSeconds);
    const QFileInfoList entries =
        QDir(info.absolutePath())
            .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // A link of that name is not the installer's: it makes none.
        if (!own.match(entry.fileName()).hasMatch() || entry.isSymLink() || !entry.isDir() ||
            entry.lastModified() > before)
            continue;
        if (QDir(entry.absoluteFilePath()).removeRecursively())
            TLOG_INFO_S("Removed %1%, left by an interrupted install.", entry.absoluteFilePath());
    }
}

} // namespace

int CBaseClientExecWidget::runningUnpackings()
{
    return g_runningUnpackings;
}

// Does not wait for the worker. The flag makes it stop before its next item, and the shared job
// stays alive until the worker lets go of it.
CBaseClientExecWidget::~CBaseClientExecWidget()
{
    if (m_job)
        m_job->abandoned = true;
}

QString CBaseClientExecWidget::archiveName() const
{
    // An empty result means the address cannot be used, and startDownload() refuses it.
    // "client.ZIP" passes; a bare ".zip" does not, as it must be longer than the suffix.
    const QString name = GK::CHttpDownLoader::fileNameOf(m_archiveUrl);
    return name.endsWith(QLatin1String(kArchiveSuffix), Qt::CaseInsensitive) &&
                   name.size() > int(qstrlen(kArchiveSuffix))
               ? name
               : QString();
}

QString CBaseClientExecWidget::archivePath() const
{
    // Without a name the path stays empty, instead of naming the program folder itself.
    const QString name = archiveName();
    return name.isEmpty() ? QString() : m_programDir + QDir::separator() + name;
}

QString CBaseClientExecWidget::descriptionPath() const
{
    // The const_cast is there because updateCfgUrl() is not a const method.
    const QString name =
        GK::CHttpDownLoader::fileNameOf(const_cast<CBaseClientExecWidget*>(this)->updateCfgUrl());
    return name.isEmpty() ? QString() : m_programDir + QDir::separator() + name;
}

// First step of the chain. A usable description on disk leads straight to startProcess();
// otherwise one is downloaded and slotCfgDownFinish() carries on from there.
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
    // Made once and reused, so the finish signal is connected only once and one download does not
    // run the slot twice.
    if (!m_cfgDownloader) {
        m_cfgDownloader = new GK::CHttpDownLoader(this);
        m_cfgDownloader->setMaxBytes(kMaxDescriptionBytes);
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
    showWhy(QStringLiteral("无法下载安装包说明"));
}

// True means that a description has to be fetched, not that parsing worked. The other result is
// m_needUpdate, which is only ever raised here; startDownload() and slotUnzipFinished() lower it.
bool CBaseClientExecWidget::parseConfigFile()
{
    const std::string t = clientTag();
    const QString path = descriptionPath();
    // A description too large for one is not read; a fresh one is fetched in its place.
    if (!path.isEmpty() && QFileInfo(path).isFile() && QFileInfo(path).size() > kMaxDescriptionBytes) {
        TLOG_ERROR("[%s] CBaseClientExecWidget::parseConfigFile : %s is larger than a description", t, path);
        QFile::remove(path);
    }
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        m_needUpdate = true;
        TLOG_INFO("[%s] CBaseClientExecWidget::parseConfigFile : %s is not found!", t, path);
        return true;
    }
    QSettings ini(path, QSettings::IniFormat);
    // The codec has to be set before the first value is read, or non-ASCII text would be decoded
    // wrongly.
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
    // A description fetched from afar may not send the installer to a file of this machine.
    if (QUrl(m_archiveUrl).isLocalFile() && !QUrl(updateCfgUrl()).isLocalFile()) {
        TLOG_ERROR(
            "[%s] CBaseClientExecWidget::parseConfigFile : a remote description names the local file %s", t,
            m_archiveUrl);
        // An empty address also makes this method ask for a fresh description below.
        m_archiveUrl.clear();
    }

    bool fetch = false;
    // With no known installed version the description's own is used, so the comparison below
    // raises no update; startProcess() notices a missing program by itself. With 1.2 installed and
    // 1.3 described, the update flag is raised but no new description is fetched.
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
    // Ignores a finish signal that comes while no description download is under way.
    if (!m_cfgDownloading)
        return;
    m_cfgDownloading = false;
    const std::string t = clientTag();
    if (!m_cfgDownloader->succeeded()) {
        TLOG_ERROR("[%s] CBaseClientExecWidget::slotCfgDownFinish : cfg download failed, errorCode = %d", t,
                   m_cfgDownloader->getErrorCode());
        backToIdle();
        showWhy(m_cfgDownloader->getErrorCode() == GK::CHttpDownLoader::ERROR_TOO_LARGE
                    ? QStringLiteral("安装包说明过大，已停止下载")
                    : QStringLiteral("无法下载安装包说明"));
        return;
    }
    TLOG_INFO("[%s] CBaseClientExecWidget::slotCfgDownFinish : cfg download finished!", t);
    // The return value is dropped on purpose of order: a description that has just arrived is used
    // as it is, since fetching again on true could go round without end. A missing address is
    // reported later by startDownload().
    parseConfigFile();
    startProcess();
}

// Decides between starting and installing. It runs once the description is settled and again from
// slotUnzipFinished(), so it must cope with both a fresh click and a finished install.
void CBaseClientExecWidget::startProcess()
{
    const QString program = m_manager ? m_manager->getProgramPath() : QString();
    const bool missing = !QFileInfo::exists(program);
    // Without a manager the path is empty and counts as missing, so m_manager is not null inside
    // this branch.
    if (!missing && !m_needUpdate) {
        m_button->setText(QStringLiteral("启动中"));
        update();
        m_manager->startClient();
        backToIdle();
        return;
    }
    if (missing)
        TLOG_INFO("[%1%] process %2% is not found!", clientTag(), program);
    // Breaks the circle of download, unpack and download again that a package without the program
    // would cause.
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
    // A running download shows its progress, a running unpacking is left alone, and if neither
    // began the launcher becomes idle again.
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
        showWhy(QStringLiteral("安装包说明中没有下载地址"));
        return;
    }
    if (archiveName().isEmpty()) {
        TLOG_ERROR("[%s] CBaseClientExecWidget::startDownload : %s names no plain .zip file", t,
                   m_archiveUrl);
        showWhy(QStringLiteral("安装包地址不是 zip 文件: %1").arg(m_archiveUrl));
        return;
    }
    // When an update is due, an archive on disk may be the old version, so it is fetched anew
    // without asking.
    if (m_needUpdate) {
        TLOG_INFO("[%s] CBaseClientExecWidget::startDownload : download update!", t);
        m_needUpdate = false;
    } else if (QFileInfo(archivePath()).isFile()) {
        const auto answer = GK::CMessageBox::question(
            0, this, QStringLiteral("提示"), QStringLiteral("文件已存在，您希望重新下载吗？"),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, false);
        if (answer != QMessageBox::Ok) {
            // Set before the call, because unzipFile(false) unpacks on this thread and emits its
            // result before it returns; startProcess() may already read the flag by then.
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
    showWhy(QStringLiteral("无法下载安装包"));
}

void CBaseClientExecWidget::stopDownload()
{
    if (!m_downloading)
        return;
    // Cleared first, so that a finish signal raised by stopping is ignored in slotDownFinish().
    m_downloading = false;
    m_downloader->stopDownLoad();
    TLOG_INFO("[%s] CBaseClientExecWidget::stopDownload : download stopped!", clientTag());
}

void CBaseClientExecWidget::slotDownProgress(qint64 received, qint64 total)
{
    // An unknown total, 0 or negative, also ends here once bytes have arrived, so the bar stays as
    // it is. Completion is left to slotDownFinish().
    if (!m_progress || received >= total)
        return;
    // A progress bar counts in int, so a total of 3000000000 bytes is capped at 2147483647.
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
        showWhy(m_downloader->getErrorCode() == GK::CHttpDownLoader::ERROR_TOO_LARGE
                    ? QStringLiteral("安装包过大，已停止下载")
                    : QStringLiteral("下载安装包失败"));
        return;
    }
    TLOG_INFO("[%s] CBaseClientExecWidget::slotDownFinish : zip download finished!", t);
    m_archiveFetched = true;
    unzipFile(true);
    // The worker is already running, but its result is queued to this thread and cannot arrive
    // before this slot returns, so the "unpacking" text does not overwrite a final state.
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

QString CBaseClientExecWidget::installTarget() const
{
    // The client is installed beside the download folder: /opt/tc/download and an install folder
    // "client" give /opt/tc/client.
    QDir parent(m_programDir);
    parent.cdUp();
    return QDir::toNativeSeparators(parent.absolutePath()) + QDir::separator() +
           (m_manager ? m_manager->getInstallDir() : QString());
}

void CBaseClientExecWidget::setClientManager(IClientManager* manager)
{
    m_manager = manager;
    // Leftovers are cleared as soon as the target is known. An empty install folder is skipped, as
    // the target would then be the shared parent.
    if (m_manager && !m_manager->getInstallDir().isEmpty())
        sweepInstallLeftovers(installTarget());
}

void CBaseClientExecWidget::unzipFile(bool onWorker)
{
    // Everything the worker needs is copied into the job here on the GUI thread, so run() reads no
    // member of the widget.
    auto job = boost::make_shared<UnzipJob>();
    job->tag = tag();
    job->archive = archivePath();
    job->md5 = m_description.md5;
    job->target = installTarget();
    job->owner = this;
    if (!onWorker) {
        job->run();
        onUnzipDone(job);
        return;
    }
    m_job = job;
    m_unpacking = true;
    ++g_runningUnpackings;
    // The lambda's copy of the pointer keeps the job alive on the detached thread. The result is
    // posted to the application object because the widget may be gone by then; the owner is tested
    // on the GUI thread, so it cannot vanish between the test and the call.
    boost::thread([job] {
        job->run();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [job] {
                if (job->owner)
                    job->owner->onUnzipDone(job);
            },
            Qt::QueuedConnection);
        // Lowered after the result has been posted, so whoever reads zero knows that the results
        // are already in the event queue.
        --g_runningUnpackings;
    }).detach();
}

void CBaseClientExecWidget::onUnzipDone(const boost::shared_ptr<UnzipJob>& job)
{
    // A job run on the GUI thread was never stored in m_job, so only the matching worker job is
    // dropped.
    if (m_job == job)
        m_job.reset();
    m_unpacking = false;
    if (job->digestWrong) {
        // A description that names a wrong digest is not trusted again: the next click fetches a fresh one.
        QFile::remove(descriptionPath());
    }
    if (!job->installed) {
        // The launcher is idle again before the signal goes out, so a receiver finds it ready for
        // another click.
        backToIdle();
        Q_EMIT sigUnzipFailed(job->why.isEmpty() ? QStringLiteral("安装包无效") : job->why);
        return;
    }
    Q_EMIT sigUnzipFinished();
}

void CBaseClientExecWidget::slotUnzipFinished()
{
    // Without this, startProcess() would take the update as still due and not start the program
    // just installed.
    m_needUpdate = false;
    const QString program = m_manager ? m_manager->getProgramPath() : QString();
    // Noted before startProcess(), and true only with a manager, which is why m_manager can be
    // used below without a test. A package without its program records no version.
    const bool present = QFileInfo::exists(program);
    startProcess();
    const QString description = descriptionPath();
    if (!present || description.isEmpty() || !QFileInfo(description).isFile())
        return;
    QSettings ini(description, QSettings::IniFormat);
    ini.setIniCodec("GBK");
    m_manager->setVersion(ini.value(tag() + QStringLiteral("/version")).toString().trimmed());
    // With the description gone, the next checkCfgFile() has to fetch a new one, and that is how a
    // later version is noticed.
    QFile::remove(description);
}

} // namespace TC
