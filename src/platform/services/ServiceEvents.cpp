/*
 * Turns the profile's list of timed events into checked CServiceEvent values and later raises them
 * as if their services had sent them. The table in eventRows() serves both halves: parsing takes a
 * notification's argument rules from its row, and raise() calls the same row's function. Rows for
 * proxy, trade and quote go through those clients, while the other rows post to workers the script
 * keeps by service name. startServices() connects the proxy and the quote client, then sets one
 * timer per event on the application's thread. Arguments are judged while parsing, so the rows
 * read them without checking again.
 */
#include "platform/services/ServiceEvents.h"

#include "platform/services/ClientServices.h"
#include "platform/services/Environment.h"
#include "platform/services/GmSSLManager.h"
#include "platform/services/ProfileSchema.h"
#include "platform/services/ProxyClient.h"
#include "platform/services/QuoteClient.h"
#include "platform/services/ServiceWorker.h"
#include "platform/services/Services.h"
#include "platform/services/TradeClient.h"
#include "platform/services/TradeStatistics.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/Log.h"
#include "platform/utils/Singleton.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <vector>

namespace TC {

namespace {

using namespace utils::json;

// The highest status an event may give. A status added after this one is refused by the parser
// until this constant follows it.
constexpr int kLastProxyStatus = PROXY_STATUS_RECONNECT_FAILED;
constexpr int kLastMessageType = 15;
constexpr int kMaxInt = 0x7fffffff;

// The sets of names an argument may have to be one of: what the profile itself holds.
const char* const kAccounts = "accounts";
// Both constants are keys, not data: a rule names its set by the key, and parseServiceEvents()
// fills that set under the same key.
const char* const kQuoteServers = "quoteServers";

// The rule holds only the name of the set. The keys themselves come with the check, so the rule
// can be built into the static table before a profile is known.
CRule account()
{
    return nameIn(kAccounts, QStringLiteral("不是本用户的账户"));
}

CRule quoteServer()
{
    return nameIn(kQuoteServers, QStringLiteral("不是 settings.quoteServers 中的行情服务器"));
}

// Puts a job on the thread the script keeps for the event's service.
using CPost = std::function<void(std::function<void()>)>;
using CRaise = void (*)(const QVariantMap& args, const CPost& post);

// One scripted notification: its service, its name, the arguments it takes, and how its
// service raises it. Made only with all four, so that a notification that parses is raised.
struct CEventRow
{
    CEventRow(const char* service, const char* raise, CRule::CFields args, CRaise fire)
        : service(service), raise(raise), args(std::move(args)), fire(fire)
    {}
    // The table keeps the bare pointers, so both names must be literals or live as long as the
    // table does.
    const char* service;
    const char* raise;
    CRule::CFields args;
    // A plain function pointer, so a row's lambda can capture nothing: all it works with comes
    // through args and post.
    CRaise fire;
};

// An optional text that was left out comes back as an empty string, and the notification is raised
// with that.
QString textOf(const QVariantMap& a)
{
    return a.value("text").toString();
}

// Finds the account again by its key when the event is raised, since the event carries only the
// key. The result is null if the user's list has no such account at that moment.
CAccountPtr accountOf(const QVariantMap& a)
{
    const QString key = a.value("account").toString();
    for (const CAccountPtr& account : getUserConfig()->getAccountDatas())
        if (account && QString::fromStdString(account->getKey()) == key)
            return account;
    return {};
}

// The category's setting is read where the shell writes it; the service then raises what the
// setting asks for from its own thread.
void raiseMessage(const QVariantMap& a, const CPost& post, bool popInfo)
{
    // A sigPopInfo entry can lead to a pop-up, a twinkle, both or neither, while a sigTwinkleIcon
    // entry passes popInfo as false and can only twinkle. With popDialog on and twinkle off, the
    // first raises one signal and the second none.
    const auto type = EMsgTypeDef(a.value("type").toInt());
    const CMsgSetting setting = getUserConfig()->getMsgSetting(type);
    CMsgService* messages = getMsgService();
    const bool pop = popInfo && setting.popDialog;
    const QString title = a.value("title").toString();
    const QString text = textOf(a);
    const int count = a.value("count", 1).toInt();
    // Captures by value: the job may run after the caller's arguments are gone.
    post([=] {
        if (pop)
            Q_EMIT messages->sigPopInfo(type, title, text, count);
        if (setting.twinkle)
            Q_EMIT messages->sigTwinkleIcon(type);
    });
}

// The user module reaches the main window's own slots by name, queued to its thread.
void onMainWindow(const CPost& post, const std::function<void(QWidget*)>& call)
{
    // The window is looked up now but used later. The QPointer reads null once the window is
    // destroyed, so a job that runs after that, or that never had a window, does nothing.
    const QPointer<QWidget> main = CEnv::mainWindow();
    post([main, call] {
        if (main)
            call(main);
    });
}

const std::vector<CEventRow>& eventRows()
{
    // Built on first use and never changed afterwards, so the row pointers findRow() gives out
    // stay valid. To add a notification, add a row: the parser and raise() both pick it up from
    // here.
    static const std::vector<CEventRow> rows = {
        {"proxy",
         "sig_loginStatus",
         {{"status", int32(0, kLastProxyStatus).required()}, {"text", text()}},
         [](const QVariantMap& a, const CPost&) {
             // The cast relies on the rule above, which has already held the status between 0 and
             // kLastProxyStatus.
             getProxyClient()->raiseLoginStatus(EProxyConnectionStatus(a.value("status").toInt()), textOf(a));
         }},
        {"proxy",
         "sig_kickedOut",
         {{"text", text()}},
         [](const QVariantMap& a, const CPost&) { getProxyClient()->kickOut(textOf(a)); }},
        {"proxy",
         "sig_forceQuit",
         {{"text", text()}},
         [](const QVariantMap& a, const CPost&) {
             CProxyClient* proxy = getProxyClient();
             // The job takes its own copy of the text, because the argument map is only borrowed
             // for the length of this call.
             proxy->runOnWorker([proxy, text = textOf(a)] { Q_EMIT proxy->sig_forceQuit(text); });
         }},
        {"trade",
         "sigPushKickUser",
         {{"text", text()}},
         [](const QVariantMap& a, const CPost&) {
             CTradeClient* trade = CTradeClient::instance();
             trade->runOnWorker(
                 [trade, text = textOf(a)] { Q_EMIT trade->sigPushKickUser(text.toStdString()); });
         }},
        {"trade",
         "sigForceQuit",
         {{"text", text()}},
         [](const QVariantMap& a, const CPost&) {
             CTradeClient* trade = CTradeClient::instance();
             trade->runOnWorker([trade, text = textOf(a)] { Q_EMIT trade->sigForceQuit(text); });
         }},
        {"trade",
         "sigPopTradeError",
         {{"code", int32(0, kMaxInt)},
          {"title", text()},
          {"text", text().required()},
          {"level", int32(0, kMaxInt)}},
         [](const QVariantMap& a, const CPost&) {
             CTradeClient* trade = CTradeClient::instance();
             trade->runOnWorker([trade, a] {
                 // Left-out arguments get their defaults here: code becomes 0, title becomes
                 // empty, but level becomes 1.
                 Q_EMIT trade->sigPopTradeError(a.value("code").toInt(), a.value("title").toString(),
                                                textOf(a), a.value("level", 1).toInt());
             });
         }},
        {"trade",
         "accountChanged",
         {{"account", account().required()}},
         [](const QVariantMap& a, const CPost&) {
             CTradeClient* trade = CTradeClient::instance();
             // accountOf() runs in the capture, on the raising thread, so the worker receives the
             // account found and does not search the user's list itself.
             trade->runOnWorker([trade, account = accountOf(a)] { trade->accountChanged(account); });
         }},
        {"trade",
         "accountAssetChanged",
         {{"account", account().required()}},
         [](const QVariantMap& a, const CPost&) {
             CTradeClient* trade = CTradeClient::instance();
             trade->runOnWorker([trade, account = accountOf(a)] { trade->accountAssetChanged(account); });
         }},
        {"trade",
         "loginRequested",
         {},
         [](const QVariantMap&, const CPost&) {
             CTradeClient* trade = CTradeClient::instance();
             trade->runOnWorker([trade] { trade->loginRequested(); });
         }},
        {"trade",
         "resetTimeChanged",
         {},
         [](const QVariantMap&, const CPost&) {
             CTradeClient* trade = CTradeClient::instance();
             trade->runOnWorker([trade] { trade->resetTimeChanged(); });
         }},
        {"trade",
         "sigNewCommand",
         {{"title", text()}, {"text", text().required()}},
         [](const QVariantMap& a, const CPost&) {
             // The signal belongs to the statistics object, yet it is raised through the trade
             // client's worker like the other trade rows.
             CTradeClient::instance()->runOnWorker([a] {
                 Q_EMIT CTradeStatistics::instance()->sigNewCommand(a.value("title").toString(), textOf(a));
             });
         }},
        {"trade",
         "sigNewStopLoss",
         {{"text", text().required()}},
         [](const QVariantMap& a, const CPost&) {
             CTradeClient::instance()->runOnWorker(
                 [text = textOf(a)] { Q_EMIT CTradeStatistics::instance()->sigNewStopLoss(text); });
         }},
        // A push of the trading server; the command-group tip manager shows it once initialised.
        {"trade",
         "sigShowSystemTips",
         {{"title", text()}, {"text", text().required()}},
         [](const QVariantMap& a, const CPost&) {
             CTradeClient* trade = CTradeClient::instance();
             // The script's name for this differs from what is fired: commandGroupTip goes out
             // here, and CCommandGroupTipManager, connected to it by init(), passes it on as its
             // own sigShowSystemTips.
             trade->runOnWorker(
                 [trade, a] { trade->commandGroupTip(a.value("title").toString(), textOf(a)); });
         }},
        {"trade",
         "sigSignTraderType",
         {{"type", int32(1, kMaxInt).required()}, {"on", boolean().required()}},
         [](const QVariantMap& a, const CPost&) {
             // Calls signTraderType() instead of emitting the signal the row is named after. The
             // range above starts at 1, so a type of 0 never gets here.
             CTradeClient::instance()->runOnWorker([a] {
                 CTradeStatistics::instance()->signTraderType(
                     ttservice::EVroTraderType(a.value("type").toInt()), a.value("on").toBool());
             });
         }},
        {"trade",
         "sigBondTenderState",
         {{"code", text().required()}, {"state", text().required()}, {"amount", text()}},
         [](const QVariantMap& a, const CPost&) {
             CTradeClient* trade = CTradeClient::instance();
             trade->runOnWorker([trade, a] {
                 Q_EMIT trade->sigBondTenderState(a.value("code").toString(), a.value("state").toString(),
                                                  a.value("amount").toString());
             });
         }},
        {"quote",
         "sigStatus",
         {{"server", quoteServer().required()}, {"state", int32(0, 1).required()}},
         [](const QVariantMap& a, const CPost&) {
             CQuoteClient::instance()->raiseServerStatus(a.value("server").toString(),
                                                         a.value("state").toInt());
         }},
        {"message",
         "sigPopInfo",
         {{"type", int32(0, kLastMessageType).required()},
          {"title", text()},
          {"text", text().required()},
          {"count", int32(0, kMaxInt)}},
         [](const QVariantMap& a, const CPost& post) { raiseMessage(a, post, true); }},
        {"message",
         "sigTwinkleIcon",
         {{"type", int32(0, kLastMessageType).required()}},
         [](const QVariantMap& a, const CPost& post) { raiseMessage(a, post, false); }},
        {"user",
         "sigSendNoticeEvent",
         {{"a", int32(-kMaxInt, kMaxInt)},
          {"b", int32(-kMaxInt, kMaxInt)},
          {"c", int32(-kMaxInt, kMaxInt)},
          {"text", text().required()}},
         [](const QVariantMap& a, const CPost& post) {
             CUserConfig* user = getUserConfig();
             post([user, a] {
                 // Each of the three numbers reads as 0 when the entry leaves it out.
                 Q_EMIT user->sigSendNoticeEvent(a.value("a").toInt(), a.value("b").toInt(),
                                                 a.value("c").toInt(), textOf(a));
             });
         }},
        {"user",
         "slot_pushUserEnable",
         {{"enabled", boolean().required()}},
         [](const QVariantMap& a, const CPost& post) {
             onMainWindow(post, [enabled = a.value("enabled").toBool()](QWidget* main) {
                 // The slot is found by its name and argument types at run time, so renaming it or
                 // changing its parameters still compiles but the call no longer arrives. The
                 // queued call copies its arguments and runs in the window's thread.
                 QMetaObject::invokeMethod(main, "slot_pushUserEnable", Qt::QueuedConnection,
                                           Q_ARG(bool, enabled));
             });
         }},
        {"user",
         "slot_pushProjectEnable",
         {{"project", text().required()}, {"enabled", boolean().required()}},
         [](const QVariantMap& a, const CPost& post) {
             onMainWindow(post, [a](QWidget* main) {
                 QMetaObject::invokeMethod(main, "slot_pushProjectEnable", Qt::QueuedConnection,
                                           Q_ARG(QString, a.value("project").toString()),
                                           Q_ARG(bool, a.value("enabled").toBool()));
             });
         }},
        {"update",
         "sigQuitClientImmediately",
         {},
         [](const QVariantMap&, const CPost& post) {
             CUpdateManager* update = CUpdateManager::instance();
             post([update] { Q_EMIT update->sigQuitClientImmediately(); });
         }},
        {"gmssl",
         "sigGmDoReboot",
         {},
         [](const QVariantMap&, const CPost& post) {
             GmSSLManager* gmssl = GmSSLManager::instance();
             post([gmssl] { Q_EMIT gmssl->sigGmDoReboot(); });
         }},
    };
    return rows;
}

// Both names must match, as a notification is known only within its service. Null means there is
// no such pair.
const CEventRow* findRow(const QString& service, const QString& raise)
{
    for (const CEventRow& row : eventRows())
        if (service == QLatin1String(row.service) && raise == QLatin1String(row.raise))
            return &row;
    return nullptr;
}

// An empty result means the value is accepted, any other text is the reason for refusal. Checking
// the service by itself puts the error on the service field rather than on the notification.
QString knownService(const QJsonValue& service)
{
    for (const CEventRow& row : eventRows())
        if (service.toString() == QLatin1String(row.service))
            return {};
    return QStringLiteral("未知的服务 \"%1\"").arg(service.toString());
}

// Bounded like every other delay: the timer takes whole milliseconds in an int.
QString delay(const QJsonValue& after)
{
    return after.isDouble() && after.toDouble() >= 0 && after.toDouble() <= kMaxDelaySeconds
               ? QString()
               : QStringLiteral("应为 0 到 %1 之间的秒数").arg(kMaxDelaySeconds);
}

// The members that belong to the entry and not to the notification. parseOne() uses the list
// twice, to let them past the argument rules and to keep them out of args, so a new member of this
// kind has to be added here.
const char* const kEntryKeys[] = {"after", "service", "raise"};

// Works in two passes, because the allowed arguments are known only once the service and the
// notification are. On failure the event may be partly filled, and the caller drops it.
bool parseOne(const QJsonValue& entry, const QString& path, const CNames& names, CServiceEvent* event,
              CFieldProblem* problem)
{
    static const CRule entryRule = object({{"after", anyValue().required().then(delay)},
                                           {"service", text().required().then(knownService)},
                                           {"raise", text().required()}});
    if (!entryRule.check(entry, path, problem))
        return false;
    const QJsonObject o = entry.toObject();
    event->after = o.value("after").toDouble();
    event->service = o.value("service").toString();
    event->raise = o.value("raise").toString();
    // A known service can still lack the notification: "quote" with "sigForceQuit" passes the
    // first pass and is refused here, at the entry's ".raise" path.
    const CEventRow* row = findRow(event->service, event->raise);
    if (!row) {
        *problem = CFieldProblem{
            path + ".raise", QStringLiteral("服务 \"%1\" 没有通知 \"%2\"").arg(event->service, event->raise)};
        return false;
    }
    // Every other member is one of the notification's arguments.
    CRule::CFields args = row->args;
    // These were checked in the first pass. Without them here, otherKeys() would refuse "after",
    // "service" and "raise" as unknown arguments.
    for (const char* key : kEntryKeys)
        args.emplace_back(key, anyValue());
    const CRule argsRule =
        object(std::move(args)).otherKeys(refused(QStringLiteral("不是 %1 的参数").arg(event->raise)));
    // The names go in with this check because the account and quote server rules need their sets.
    if (!argsRule.check(entry, path, problem, &names))
        return false;
    // Only members present in the entry are stored, which lets the rows' defaults work: without
    // "count", value("count", 1) gives 1.
    for (auto it = o.begin(); it != o.end(); ++it)
        if (std::none_of(std::begin(kEntryKeys), std::end(kEntryKeys),
                         [&](const char* key) { return it.key() == QLatin1String(key); }))
            event->args.insert(it.key(), it.value().toVariant());
    return true;
}

} // namespace

bool parseServiceEvents(const QJsonArray& list, const CServiceEventContext& context,
                        QVector<CServiceEvent>* events, QString* field, QString* reason)
{
    const CNames names = {{kAccounts, context.accountKeys}, {kQuoteServers, context.quoteServers}};
    // The output holds this list only. After a failure it keeps the entries before the bad one, so
    // callers go by the returned value. An empty list succeeds with no events.
    events->clear();
    for (int i = 0; i < list.size(); ++i) {
        CServiceEvent event;
        CFieldProblem problem;
        if (!parseOne(list[i], QStringLiteral("events[%1]").arg(i), names, &event, &problem)) {
            *field = problem.path;
            *reason = problem.reason;
            return false;
        }
        events->append(event);
    }
    return true;
}

namespace {

bool g_servicesStartEnabled = true;
bool g_servicesStarted = false;

} // namespace

void setServicesStartEnabled(bool enabled)
{
    g_servicesStartEnabled = enabled;
}

void startServices()
{
    // A call made while starting is disabled leaves g_servicesStarted false, so a later call can
    // still start the services once it is enabled.
    if (!g_servicesStartEnabled || g_servicesStarted)
        return;
    // Set before connecting, so a call that comes back in here during the connects returns at
    // once.
    g_servicesStarted = true;
    getProxyClient()->connectAtStart();
    CQuoteClient::instance()->connectAtStart();
    CServiceEventScript::instance()->start(getUserConfig()->serviceEvents());
}

CServiceEventScript* CServiceEventScript::instance()
{
    return utils::CSingletonT<CServiceEventScript>::instance();
}

// Defined here, where CServiceWorker is complete: the header only declares it, and the map's
// unique_ptr needs the full type to delete a worker.
CServiceEventScript::~CServiceEventScript() = default;

// Makes the service's worker on first use, so a service without events costs no thread. The map
// has no lock, so raise() and drain() belong on one thread, the application's, where the timers
// fire.
CServiceWorker* CServiceEventScript::worker(const QString& service)
{
    std::unique_ptr<CServiceWorker>& slot = m_workers[service];
    if (!slot)
        slot = std::make_unique<CServiceWorker>();
    return slot.get();
}

void CServiceEventScript::drain()
{
    // Reaches only the workers made by worker(). Jobs given to the proxy, trade and quote clients
    // are not waited for.
    for (auto& entry : m_workers)
        entry.second->drain();
}

void CServiceEventScript::start(const QVector<CServiceEvent>& events)
{
    for (const CServiceEvent& event : events)
        QTimer::singleShot(int(event.after * 1000), QCoreApplication::instance(),
                           [this, event] { raise(event); });
}

void CServiceEventScript::raise(const CServiceEvent& event)
{
    // sigPushKickUser is emitted with a std::string, and a queued connection can copy only
    // argument types registered with Qt. The static does this once, before the first event is
    // raised.
    static const int registered = qRegisterMetaType<std::string>("std::string");
    Q_UNUSED(registered);
    TLOG_INFO("Service event: %1% raises %2%.", event.service, event.raise);
    // The post callback holds the event by reference, so a row must call it before returning and
    // never keep it inside a job. An event with no matching row is logged and nothing more.
    if (const CEventRow* row = findRow(event.service, event.raise))
        row->fire(event.args,
                  [this, &event](std::function<void()> job) { worker(event.service)->post(std::move(job)); });
}

} // namespace TC
