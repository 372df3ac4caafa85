#include "platform/services/ResponseChecker.h"

#include "platform/services/DataCenter.h"
#include "platform/services/TradeClient.h"
#include "platform/utils/Singleton.h"

#include <QCoreApplication>
#include <QPointer>

namespace TC {

namespace {

const bool g_stringRegistered = [] {
    qRegisterMetaType<std::string>("std::string");
    return true;
}();

} // namespace

CResponseChecker::CResponseChecker()
{
    m_clock.start();
    // The threads a real terminal depends on: the trading service's worker and
    // the strand that carries the data centre's notifications.
    watch("trade", [](std::function<void()> job) { CTradeClient::instance()->runOnWorker(std::move(job)); });
    watch("taskthreads", [](std::function<void()> job) {
        utils::CSingletonT<net::RPCEngine>::instance()->getStrand("taskthreads")->post(std::move(job));
    });
}

std::vector<std::string> CResponseChecker::getAllKeys() const
{
    std::vector<std::string> keys;
    for (const auto& poster : m_posters)
        keys.push_back(poster.first);
    return keys;
}

void CResponseChecker::watch(const std::string& key, Poster poster)
{
    m_posters.emplace_back(key, std::move(poster));
}

void CResponseChecker::check()
{
    QPointer<CResponseChecker> self(this);
    for (const auto& poster : m_posters) {
        const std::string key = poster.first;
        const qint64 started = m_clock.nsecsElapsed();
        poster.second([self, key, started] {
            // Back to the checker's thread; a checker gone meanwhile gets nothing.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, key, started] {
                    if (self)
                        self->answered(key, started);
                },
                Qt::QueuedConnection);
        });
    }
}

void CResponseChecker::answered(const std::string& key, qint64 startedNs)
{
    const int ms = int((m_clock.nsecsElapsed() - startedNs) / 1000000);
    Q_EMIT sigNotify(key, ms);
}

} // namespace TC
