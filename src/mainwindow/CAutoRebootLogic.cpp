#include "mainwindow/CAutoRebootLogic.h"

#include "core/ModuleSwitches.h"
#include "mainwindow/RestartSchedule.h"
#include "platform/services/Environment.h"
#include "platform/services/ProxyClient.h"
#include "platform/services/TradeClient.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/Clock.h"
#include "platform/utils/Log.h"
#include "platform/utils/Process.h"

#include <QCoreApplication>

#include <boost/bind/bind.hpp>

namespace TC {

CAutoRebootLogic::CAutoRebootLogic()
    : m_work(std::make_unique<boost::asio::io_service::work>(m_io)),
      m_launcher([](const QString& program, const QStringList& arguments) {
          return utils::startProcess(program, arguments);
      })
{
    // The trade client may tell from its own thread; the schedule is read on this object's thread.
    m_tradeBinding = CTradeClient::instance()->resetTimeChanged.connect([this] {
        QMetaObject::invokeMethod(
            this, [this] { updateResetTimer(); }, Qt::QueuedConnection);
    });
}

CAutoRebootLogic::~CAutoRebootLogic()
{
    m_tradeBinding.disconnect();
    if (m_thread.joinable() && m_thread.get_id() == boost::this_thread::get_id()) {
        // The last owner was the wait that just ended on the worker: it cannot join itself.
        m_work.reset();
        m_thread.detach();
        return;
    }
    try {
        shutdown();
    } catch (...) {
        // A destructor must not throw; a worker that cannot be joined ends with the process.
        TLOG_ERROR("[reboot] the restart thread could not be stopped");
    }
}

void CAutoRebootLogic::start()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_thread.joinable())
        return;
    m_thread = boost::thread([this] { m_io.run(); });
    m_timer = boost::make_shared<boost::asio::deadline_timer>(m_io);
}

void CAutoRebootLogic::updateResetTimer()
{
    CUserConfig* user = getUserConfig();
    if (!user->autoRestartEnabled()) {
        // Turning the restart off also drops a wait armed while it was on.
        stopTimer();
        return;
    }
    QStringList times = user->restartTimes();
    if (authOn("mdl_auth_mesk_control_resettime")) {
        const auto console = user->getAutoResetData();
        if (console && console->enabled && !console->times.empty())
            times = mergeConsoleRestartTimes(times, console->times);
    }
    if (times.isEmpty()) {
        stopTimer();
        return;
    }
    const int delay = secondsUntilRestart(times, utils::currentDateTime());
    if (delay != kNoRestartDelay)
        startResetTimer(delay);
}

void CAutoRebootLogic::startResetTimer(int seconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_timer || seconds <= 0) // a wait that ends at once would restart in a loop
        return;
    cancelLocked();
    m_timer->expires_from_now(boost::posix_time::seconds(seconds));
    const int generation = ++m_generation;
    m_pending = seconds;
    auto self = shared_from_this();
    m_timer->async_wait([self, generation](const boost::system::error_code& error) {
        {
            std::lock_guard<std::mutex> lock(self->m_mutex);
            if (generation == self->m_generation)
                self->m_pending = -1;
        }
        self->onTimer(error);
    });
    TLOG_INFO("[restart] next restart in %1% seconds", seconds);
}

void CAutoRebootLogic::stopTimer()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    cancelLocked();
}

void CAutoRebootLogic::cancelLocked()
{
    if (!m_timer || m_pending < 0)
        return;
    boost::system::error_code ignored;
    m_timer->cancel(ignored);
    m_pending = -1;
}

void CAutoRebootLogic::onTimer(const boost::system::error_code& error)
{
    if (error) {
        TLOG_INFO_BARE("[restart] timer error");
        return;
    }
    Q_EMIT sigRestart();
}

int CAutoRebootLogic::pendingSeconds() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pending;
}

QString CAutoRebootLogic::relaunchArgument(bool gmReboot)
{
    const QStringList fields{gmReboot ? QStringLiteral("gmreboot") : QStringLiteral("reboot"),
                             getUserConfig()->getUserNameQs()};
    return fields.join('|');
}

bool CAutoRebootLogic::reboot(bool gmReboot)
{
    const QString program = QCoreApplication::applicationFilePath();
    const QString argument = relaunchArgument(gmReboot);
    if (m_launcher(program, {argument})) {
        TLOG_INFO("[reboot] started %1% %2%", program, argument);
        shutdown();
        GK::killProcesses(getConfig()->processName(), GK::KILL_PROCESS_FLAG_SELF, false);
        return true;
    }
    // The caller tells the user; this object touches no widget.
    TLOG_ERROR("[reboot] could not start %1%; the terminal goes on.", program);
    QString error;
    if (!getProxyClient()->lockDupLogin(&error))
        TLOG_ERROR("[reboot] the login lock could not be taken again: %1%", error);
    updateResetTimer();
    return false;
}

void CAutoRebootLogic::shutdown()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        cancelLocked();
        m_work.reset();
    }
    // With no work left the loop returns once the cancelled wait has run.
    if (m_thread.joinable() && m_thread.get_id() != boost::this_thread::get_id())
        m_thread.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_timer.reset();
}

} // namespace TC
