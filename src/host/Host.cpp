/*
 * Takes the process from its arguments to its exit code in one line of stages. Options, data
 * folder, profile, login lock and display are checked in that order, and the first that fails
 * prints one line and ends the run with its own code. After that the QApplication is built, the
 * log opened, the stored state and theme applied, the signals connected and the UI manager
 * started. The data folder is the thread through it all: lock, scratch sweep, logs, state and the
 * relaunch environment depend on it, so it is settled before them. Once the event loop ends, the
 * workers stop before the lock is released.
 */
#include "host/Host.h"

#include "core/CUiManager.h"
#include "host/Options.h"
#include "host/SignalBridge.h"
#include "mainwindow/CAutoRebootLogic.h"
#include "mainwindow/CMainWindow.h"
#include "platform/services/Environment.h"
#include "platform/services/ProxyClient.h"
#include "platform/services/ServiceWorker.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/BoundedFile.h"
#include "platform/utils/Log.h"
#include "platform/widgets/UiResource.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>

#include <cstdio>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace casement {

namespace {

// Each refusing stage has its own number, so a calling script can tell them apart. A relaunch for
// the wrong user shares EXIT_USAGE with bad arguments.
enum EExit
{
    EXIT_OK = 0,
    EXIT_USAGE = 2,
    EXIT_PROFILE = 3,
    EXIT_DATA_DIR = 4,
    EXIT_LOCKED = 5,
    EXIT_NO_DISPLAY = 6,
};

// The data folder's own files lie at most this deep (users/<user>/state.json).
constexpr int kScratchSweepDepth = 3;

// Hands back the code it was given, so a caller prints and leaves in one return. It writes to
// stderr because the log is configured only after every stage that can fail has passed.
int fail(int code, const QString& line)
{
    std::fprintf(stderr, "casement: %s\n", qPrintable(line));
    return code;
}

// Uses the generic location and adds the folder name itself, since the application name is not set
// yet when this runs. With no location from Qt, a home of /home/u gives
// /home/u/.local/share/casement.
QString standardDataDir()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dir.isEmpty())
        dir = QDir::home().filePath(".local/share");
    return QDir(dir).filePath("casement");
}

// The folder exists (made if need be) and a file can be written in it.
bool usableDataDir(const QString& dir, QString* error)
{
    // mkpath() also succeeds when the folder is already there, so a first start and a later one
    // take the same path.
    if (!QDir().mkpath(dir)) {
        *error = QStringLiteral("data folder %1 cannot be created").arg(dir);
        return false;
    }
    // Creating a real file asks the file system itself instead of reading permission bits.
    // QTemporaryFile deletes it again when the probe leaves scope.
    QTemporaryFile probe(QDir(dir).filePath(".write-test-XXXXXX"));
    if (!probe.open()) {
        *error = QStringLiteral("data folder %1 is not writable: %2").arg(dir, probe.errorString());
        return false;
    }
    return true;
}

// The X display named by DISPLAY answers (local displays only; others are trusted).
bool displayReachable(QString* error)
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // Another platform plugin, such as offscreen, needs no X server. The prefix test also catches
    // xcb with options after a colon.
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return true;
    // Wayland counts only while no plugin is forced: with QT_QPA_PLATFORM=xcb the X socket is
    // still tried.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && platform.isEmpty())
        return true;
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty()) {
        *error = QStringLiteral("no display: DISPLAY is not set");
        return false;
    }
    if (!display.startsWith(':'))
        return true;
    // The screen part is cut off: ":1.0" gives "1", and so the socket /tmp/.X11-unix/X1.
    const QString number = display.mid(1).section('.', 0, 0);
    const QByteArray path = QStringLiteral("/tmp/.X11-unix/X%1").arg(number).toLocal8Bit();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.constData());
    bool reached = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (!reached) {
        // The abstract socket of the same name.
        address.sun_path[0] = '\0';
        // An abstract name starts with a zero byte and is measured by the length passed to
        // connect(). The length therefore ends with the last character of the path; the whole
        // structure's size would name a different socket, padded with zeros.
        std::snprintf(address.sun_path + 1, sizeof address.sun_path - 1, "%s", path.constData());
        reached = ::connect(fd, reinterpret_cast<sockaddr*>(&address),
                            socklen_t(offsetof(sockaddr_un, sun_path) + 1 + path.size())) == 0;
    }
    ::close(fd);
    if (!reached)
        *error = QStringLiteral("no display: cannot connect to %1").arg(display);
    return reached;
}

// What a relaunch needs to find the same profile and data folder.
void passOnToRelaunch(const Options& options, const QString& dataDir)
{
    // A profile that is a file becomes an absolute path, so the new process finds it from another
    // working folder. A built-in name such as "trader" matches no file and is passed on as it is.
    const QFileInfo file(options.profile);
    qputenv(kProfileEnv, (file.exists() ? file.absoluteFilePath() : options.profile).toUtf8());
    qputenv(kDataDirEnv, QDir(dataDir).absolutePath().toUtf8());
}

} // namespace

void setUpApplication()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void applyStoredTheme()
{
    const QString theme = TC::getUserConfig()->setting("theme", TC::getConfig()->theme()).toString();
    // The configuration follows only when the theme could be set, so the menu does not tick one
    // that is not shown.
    if (GK::CUiResource::instance()->setTheme(theme))
        TC::getConfig()->setTheme(theme);
}

int runHost(int argc, char** argv)
{
    // Comes before the first output, because even --help may write into a pipe whose reader has
    // gone.
    SignalBridge::surviveClosedPipes();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    Options options;
    QString error;
    if (!parseOptions(arguments, QProcessEnvironment::systemEnvironment().toStringList(), &options, &error))
        return fail(EXIT_USAGE, error + QStringLiteral(" (see casement --help)"));
    // Help and version are answered before the data folder is touched, so they need no folder,
    // lock or display.
    if (options.help) {
        std::fputs(qPrintable(usageText()), stdout);
        return EXIT_OK;
    }
    if (options.version) {
        std::printf("casement %s\n", CASEMENT_VERSION);
        return EXIT_OK;
    }

    const QString dataDir = options.dataDir.isEmpty() ? standardDataDir() : options.dataDir;
    if (!usableDataDir(dataDir, &error))
        return fail(EXIT_DATA_DIR, error);
    TC::CUserConfig* user = TC::getUserConfig();
    TC::CLoadError loadError;
    if (!user->loadProfile(options.profile, &loadError))
        return fail(EXIT_PROFILE, loadError.text());
    // The argument names the user who was logged in before the restart. A profile that now belongs
    // to someone else must not come up in their place.
    if (options.relaunch && options.relaunchUser != user->getUserName())
        return fail(EXIT_USAGE, QStringLiteral("relaunch for user %1, but the profile is of user %2")
                                    .arg(options.relaunchUser, user->getUserName()));
    TC::setDataRoot(dataDir);
    if (!TC::getProxyClient()->lockDupLogin(&error))
        return fail(EXIT_LOCKED, error);
    // What an interrupted write left (a state's scratch file): the lock says that no other
    // terminal writes in this folder now.
    utils::sweepScratchFiles(dataDir, kScratchSweepDepth);
    // Asked before QApplication exists, because Qt aborts the process when its plugin cannot
    // connect; here the user gets a plain line and exit code 6.
    if (!displayReachable(&error))
        return fail(EXIT_NO_DISPLAY, error);
    passOnToRelaunch(options, dataDir);

    QApplication::setOrganizationName("Casement");
    QApplication::setApplicationName("casement");
    QApplication::setApplicationVersion(CASEMENT_VERSION);
    QApplication app(argc, argv);
    setUpApplication();
    utils::CLogCenter::configure(QDir(dataDir).filePath("logs"));
    if (qgetenv(kLogLevelEnv) == "debug")
        utils::CLogCenter::setLevel(utils::LOG_LEVEL_DEBUG);
    TLOG_INFO_S("casement %1% starts, profile %2%, data folder %3%%4%", CASEMENT_VERSION, options.profile,
                dataDir, options.relaunch ? QStringLiteral(", relaunched") : QString());

    QString notice;
    // Any notice is only collected here; there is no window yet to show it in.
    user->loadState(dataDir, &notice);
    applyStoredTheme();

    // SIGTERM, SIGINT and SIGHUP end the terminal through the orderly shutdown, without the question.
    SignalBridge::install([] {
        if (auto* main = dynamic_cast<TC::CMainWindow*>(TC::CUiManager::instance()->mainWindow()))
            main->quitWithoutQuestion();
        else
            QCoreApplication::quit();
    });

    TC::CUiManager* manager = TC::CUiManager::instance();
    manager->init();
    // A terminal that restarted while locked comes back locked, before anything shows.
    if (options.relaunch && qgetenv(TC::kRelaunchLockedEnv) == "1")
        if (auto* main = dynamic_cast<TC::CMainWindow*>(manager->mainWindow()))
            main->onLockWindowTriggered(true);
    manager->start();
    TLOG_INFO_S("terminal is up");
    // The zero timer fires once exec() runs, so the message comes up in a live event loop. The
    // text is captured by value.
    if (!notice.isEmpty())
        QTimer::singleShot(0, [notice] { TC::getMsgService()->showMsg(notice, 0, TC::MSG_LEVEL_WARNING); });
    const int code = app.exec();
    TC::CServiceWorker::stopAll(); // before the libraries' own teardown
    TLOG_INFO_S("casement ends with %1%", code);
    // Released after the workers have stopped, so that another terminal cannot take over the
    // folder while they still run.
    TC::getProxyClient()->unlockDupLogin();
    return code;
}

} // namespace casement
