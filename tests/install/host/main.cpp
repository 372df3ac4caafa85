// A host outside the terminal's tree, built from the installed headers alone:
//   sample_host PROFILE DATA_DIR
// It starts the terminal as the terminal's own host does, reports once the main
// window shows and the login proxy (which the library's start connects) has
// logged in, and ends the terminal through the orderly shutdown. Any Qt
// warning but those the offscreen platform gives of itself fails the run, so a
// theme key or icon that the installed library cannot find is caught.

#include "core/CUiManager.h"
#include "mainwindow/CMainWindow.h"
#include "platform/services/Environment.h"
#include "platform/services/ProxyClient.h"
#include "platform/services/ServiceWorker.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/Log.h"
#include "platform/widgets/UiResource.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kShowDeadlineMs = 30000;
constexpr int kPollMs = 50;

const char* const kPlatformNotes[] = {"This plugin does not support", "QStandardPaths: XDG_RUNTIME_DIR",
                                      "propagateSizeHints"};

int g_warnings = 0;

void countWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    for (const char* note : kPlatformNotes)
        if (text.contains(QLatin1String(note)))
            return;
    ++g_warnings;
}

int fail(const QString& line)
{
    std::fprintf(stderr, "sample_host: %s\n", qPrintable(line));
    return 1;
}

// Once the main window shows and the proxy has logged in, says so and ends the terminal
// without the question.
void quitOnceShown(QTimer* poll, QElapsedTimer* waited)
{
    auto* main = dynamic_cast<TC::CMainWindow*>(TC::CUiManager::instance()->mainWindow());
    const bool loggedIn = TC::isProxyLoginSuccess(TC::CProxyClient::getProxyLoginStatus());
    if (main && main->isVisible() && loggedIn) {
        poll->stop();
        std::printf("main window shown: %s\n", qPrintable(main->windowTitle()));
        std::printf("proxy logged in\n");
        std::fflush(stdout);
        main->quitWithoutQuestion();
        return;
    }
    if (waited->elapsed() > kShowDeadlineMs) {
        poll->stop();
        std::fprintf(stderr, "sample_host: the main window did not show, or the proxy did not log in\n");
        QCoreApplication::exit(1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return fail("usage: sample_host PROFILE DATA_DIR");
    const QString profile = QString::fromLocal8Bit(argv[1]);
    const QString dataDir = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    qInstallMessageHandler(countWarnings);
    if (!QDir().mkpath(dataDir))
        return fail("cannot make the data folder " + dataDir);

    TC::CUserConfig* user = TC::getUserConfig();
    TC::CLoadError loadError;
    if (!user->loadProfile(profile, &loadError))
        return fail(loadError.text());
    TC::setDataRoot(dataDir);
    QString error;
    if (!TC::getProxyClient()->lockDupLogin(&error))
        return fail(error);

    QApplication app(argc, argv);
    utils::CLogCenter::configure(QDir(dataDir).filePath("logs"));
    QString notice;
    user->loadState(dataDir, &notice);
    GK::CUiResource::instance()->setTheme(user->setting("theme", TC::getConfig()->theme()).toString());

    TC::CUiManager* manager = TC::CUiManager::instance();
    manager->init();
    manager->start();

    QTimer poll;
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&poll, &QTimer::timeout, [&poll, &waited] { quitOnceShown(&poll, &waited); });
    poll.start(kPollMs);
    const int code = app.exec();
    TC::CServiceWorker::stopAll(); // before the libraries' own teardown
    TC::getProxyClient()->unlockDupLogin();
    std::printf("terminal ended with %d, %d warnings\n", code, g_warnings);
    return code != 0 ? code : (g_warnings ? 1 : 0);
}
