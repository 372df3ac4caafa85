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

enum EArgType
{
    ARG_TEXT,
    ARG_INT,
    ARG_BOOL,
    ARG_ACCOUNT, // a key of the profile's accounts
    ARG_SERVER,  // a quote server of the profile's "quoteServers"
};

struct CArgSpec
{
    const char* name;
    EArgType type;
    bool required;
    int min = 0; // integers only
    int max = 0;
};

struct CEventSpec
{
    const char* service;
    const char* raise;
    std::vector<CArgSpec> args;
};

constexpr int kLastProxyStatus = PROXY_STATUS_RECONNECT_FAILED;
constexpr int kLastMessageType = 15;
constexpr int kMaxInt = 0x7fffffff;

const std::vector<CEventSpec>& eventSpecs()
{
    static const std::vector<CEventSpec> rules = {
        {"proxy",
         "sig_loginStatus",
         {{"status", ARG_INT, true, 0, kLastProxyStatus}, {"text", ARG_TEXT, false}}},
        {"proxy", "sig_kickedOut", {{"text", ARG_TEXT, false}}},
        {"proxy", "sig_forceQuit", {{"text", ARG_TEXT, false}}},
        {"trade", "sigPushKickUser", {{"text", ARG_TEXT, false}}},
        {"trade", "sigForceQuit", {{"text", ARG_TEXT, false}}},
        {"trade",
         "sigPopTradeError",
         {{"code", ARG_INT, false, 0, kMaxInt},
          {"title", ARG_TEXT, false},
          {"text", ARG_TEXT, true},
          {"level", ARG_INT, false, 0, kMaxInt}}},
        {"trade", "accountChanged", {{"account", ARG_ACCOUNT, true}}},
        {"trade", "accountAssetChanged", {{"account", ARG_ACCOUNT, true}}},
        {"trade", "loginRequested", {}},
        {"trade", "resetTimeChanged", {}},
        {"trade", "sigNewCommand", {{"title", ARG_TEXT, false}, {"text", ARG_TEXT, true}}},
        {"trade", "sigNewStopLoss", {{"text", ARG_TEXT, true}}},
        {"trade", "sigShowSystemTips", {{"title", ARG_TEXT, false}, {"text", ARG_TEXT, true}}},
        {"trade", "sigSignTraderType", {{"type", ARG_INT, true, 1, kMaxInt}, {"on", ARG_BOOL, true}}},
        {"trade",
         "sigBondTenderState",
         {{"code", ARG_TEXT, true}, {"state", ARG_TEXT, true}, {"amount", ARG_TEXT, false}}},
        {"quote", "sigStatus", {{"server", ARG_SERVER, true}, {"state", ARG_INT, true, 0, 1}}},
        {"message",
         "sigPopInfo",
         {{"type", ARG_INT, true, 0, kLastMessageType},
          {"title", ARG_TEXT, false},
          {"text", ARG_TEXT, true},
          {"count", ARG_INT, false, 0, kMaxInt}}},
        {"message", "sigTwinkleIcon", {{"type", ARG_INT, true, 0, kLastMessageType}}},
        {"user",
         "sigSendNoticeEvent",
         {{"a", ARG_INT, false, -kMaxInt, kMaxInt},
          {"b", ARG_INT, false, -kMaxInt, kMaxInt},
          {"c", ARG_INT, false, -kMaxInt, kMaxInt},
          {"text", ARG_TEXT, true}}},
        {"user", "slot_pushUserEnable", {{"enabled", ARG_BOOL, true}}},
        {"user", "slot_pushProjectEnable", {{"project", ARG_TEXT, true}, {"enabled", ARG_BOOL, true}}},
        {"update", "sigQuitClientImmediately", {}},
        {"gmssl", "sigGmDoReboot", {}},
    };
    return rules;
}

const CEventSpec* findSpec(const QString& service, const QString& raise)
{
    for (const CEventSpec& rule : eventSpecs())
        if (service == QLatin1String(rule.service) && raise == QLatin1String(rule.raise))
            return &rule;
    return nullptr;
}

bool knownService(const QString& service)
{
    for (const CEventSpec& rule : eventSpecs())
        if (service == QLatin1String(rule.service))
            return true;
    return false;
}

// Checks one argument's value; the reason when it is bad.
QString badValue(const CArgSpec& arg, const QJsonValue& value, const CServiceEventContext& context)
{
    switch (arg.type) {
    case ARG_TEXT:
        return value.isString() ? QString() : QStringLiteral("应为文本");
    case ARG_BOOL:
        return value.isBool() ? QString() : QStringLiteral("应为 true 或 false");
    case ARG_INT:
        if (!value.isDouble() || value.toDouble() != double(value.toInt()))
            return QStringLiteral("应为整数");
        if (value.toInt() < arg.min || value.toInt() > arg.max)
            return QStringLiteral("应在 %1 到 %2 之间").arg(arg.min).arg(arg.max);
        return {};
    case ARG_ACCOUNT:
        if (!value.isString())
            return QStringLiteral("应为文本");
        return context.accountKeys.contains(value.toString()) ? QString()
                                                              : QStringLiteral("不是本用户的账户");
    case ARG_SERVER:
        if (!value.isString())
            return QStringLiteral("应为文本");
        return context.quoteServers.contains(value.toString())
                   ? QString()
                   : QStringLiteral("不是 settings.quoteServers 中的行情服务器");
    }
    return {};
}

bool parseOne(const QJsonValue& entry, const QString& path, const CServiceEventContext& context,
              CServiceEvent* event, QString* field, QString* reason)
{
    auto fail = [&](const QString& f, const QString& r) {
        *field = f;
        *reason = r;
        return false;
    };
    if (!entry.isObject())
        return fail(path, QStringLiteral("应为对象"));
    const QJsonObject o = entry.toObject();
    const QJsonValue after = o.value("after");
    if (after.isUndefined())
        return fail(path + ".after", QStringLiteral("缺少此字段"));
    // Bounded like every other delay: the timer takes whole milliseconds in an int.
    if (!after.isDouble() || !(after.toDouble() >= 0 && after.toDouble() <= kMaxDelaySeconds))
        return fail(path + ".after", QStringLiteral("应为 0 到 %1 之间的秒数").arg(kMaxDelaySeconds));
    const QJsonValue service = o.value("service");
    if (!service.isString())
        return fail(path + ".service",
                    service.isUndefined() ? QStringLiteral("缺少此字段") : QStringLiteral("应为文本"));
    if (!knownService(service.toString()))
        return fail(path + ".service", QStringLiteral("未知的服务 \"%1\"").arg(service.toString()));
    const QJsonValue raise = o.value("raise");
    if (!raise.isString())
        return fail(path + ".raise",
                    raise.isUndefined() ? QStringLiteral("缺少此字段") : QStringLiteral("应为文本"));
    const CEventSpec* rule = findSpec(service.toString(), raise.toString());
    if (!rule)
        return fail(path + ".raise",
                    QStringLiteral("服务 \"%1\" 没有通知 \"%2\"").arg(service.toString(), raise.toString()));

    event->after = after.toDouble();
    event->service = service.toString();
    event->raise = raise.toString();
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (it.key() == "after" || it.key() == "service" || it.key() == "raise")
            continue;
        const auto arg = std::find_if(rule->args.begin(), rule->args.end(),
                                      [&](const CArgSpec& a) { return it.key() == QLatin1String(a.name); });
        if (arg == rule->args.end())
            return fail(path + "." + it.key(), QStringLiteral("不是 %1 的参数").arg(raise.toString()));
        const QString bad = badValue(*arg, it.value(), context);
        if (!bad.isEmpty())
            return fail(path + "." + it.key(), bad);
        event->args.insert(it.key(), it.value().toVariant());
    }
    for (const CArgSpec& arg : rule->args)
        if (arg.required && !o.contains(QLatin1String(arg.name)))
            return fail(path + "." + arg.name, QStringLiteral("缺少此字段"));
    return true;
}

CAccountPtr accountOf(const QString& key)
{
    for (const CAccountPtr& account : getUserConfig()->getAccountDatas())
        if (account && QString::fromStdString(account->getKey()) == key)
            return account;
    return {};
}

} // namespace

bool parseServiceEvents(const QJsonArray& list, const CServiceEventContext& context,
                        QVector<CServiceEvent>* events, QString* field, QString* reason)
{
    events->clear();
    for (int i = 0; i < list.size(); ++i) {
        CServiceEvent event;
        if (!parseOne(list[i], QStringLiteral("events[%1]").arg(i), context, &event, field, reason))
            return false;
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
    if (!g_servicesStartEnabled || g_servicesStarted)
        return;
    g_servicesStarted = true;
    getProxyClient()->connectAtStart();
    CQuoteClient::instance()->connectAtStart();
    CServiceEventScript::instance()->start(getUserConfig()->serviceEvents());
}

CServiceEventScript* CServiceEventScript::instance()
{
    return utils::CSingletonT<CServiceEventScript>::instance();
}

CServiceEventScript::~CServiceEventScript() = default;

CServiceWorker* CServiceEventScript::worker(const QString& service)
{
    std::unique_ptr<CServiceWorker>& slot = m_workers[service];
    if (!slot)
        slot = std::make_unique<CServiceWorker>();
    return slot.get();
}

void CServiceEventScript::drain()
{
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
    static const int registered = qRegisterMetaType<std::string>("std::string");
    Q_UNUSED(registered);
    TLOG_INFO("Service event: %1% raises %2%.", event.service, event.raise);
    const QVariantMap& a = event.args;
    const QString text = a.value("text").toString();
    const QString& name = event.raise;

    if (event.service == "proxy") {
        CProxyClient* proxy = getProxyClient();
        if (name == "sig_loginStatus")
            proxy->raiseLoginStatus(EProxyConnectionStatus(a.value("status").toInt()), text);
        else if (name == "sig_kickedOut")
            proxy->kickOut(text);
        else if (name == "sig_forceQuit")
            proxy->runOnWorker([proxy, text] { Q_EMIT proxy->sig_forceQuit(text); });
        return;
    }
    if (event.service == "trade") {
        CTradeClient* trade = CTradeClient::instance();
        const CAccountPtr account = accountOf(a.value("account").toString());
        if (name == "sigPushKickUser")
            trade->runOnWorker([trade, text] { Q_EMIT trade->sigPushKickUser(text.toStdString()); });
        else if (name == "sigForceQuit")
            trade->runOnWorker([trade, text] { Q_EMIT trade->sigForceQuit(text); });
        else if (name == "sigPopTradeError")
            trade->runOnWorker([trade, a, text] {
                Q_EMIT trade->sigPopTradeError(a.value("code").toInt(), a.value("title").toString(), text,
                                               a.value("level", 1).toInt());
            });
        else if (name == "accountChanged")
            trade->runOnWorker([trade, account] { trade->accountChanged(account); });
        else if (name == "accountAssetChanged")
            trade->runOnWorker([trade, account] { trade->accountAssetChanged(account); });
        else if (name == "loginRequested")
            trade->runOnWorker([trade] { trade->loginRequested(); });
        else if (name == "resetTimeChanged")
            trade->runOnWorker([trade] { trade->resetTimeChanged(); });
        else if (name == "sigNewCommand")
            trade->runOnWorker([a, text] {
                Q_EMIT CTradeStatistics::instance()->sigNewCommand(a.value("title").toString(), text);
            });
        else if (name == "sigNewStopLoss")
            trade->runOnWorker([text] { Q_EMIT CTradeStatistics::instance()->sigNewStopLoss(text); });
        else if (name == "sigShowSystemTips")
            // A push of the trading server; the command-group tip manager shows it once initialised.
            trade->runOnWorker(
                [trade, a, text] { trade->commandGroupTip(a.value("title").toString(), text); });
        else if (name == "sigSignTraderType")
            trade->runOnWorker([a] {
                CTradeStatistics::instance()->signTraderType(
                    ttservice::EVroTraderType(a.value("type").toInt()), a.value("on").toBool());
            });
        else if (name == "sigBondTenderState")
            trade->runOnWorker([trade, a] {
                Q_EMIT trade->sigBondTenderState(a.value("code").toString(), a.value("state").toString(),
                                                 a.value("amount").toString());
            });
        return;
    }
    if (event.service == "quote") {
        CQuoteClient::instance()->raiseServerStatus(a.value("server").toString(), a.value("state").toInt());
        return;
    }
    if (event.service == "message") {
        // The category's setting is read where the shell writes it; the service then raises
        // what the setting asks for from its own thread.
        const auto type = EMsgTypeDef(a.value("type").toInt());
        const CMsgSetting setting = getUserConfig()->getMsgSetting(type);
        CMsgService* messages = getMsgService();
        const bool pop = name == "sigPopInfo" && setting.popDialog;
        const QString title = a.value("title").toString();
        const int count = a.value("count", 1).toInt();
        worker("message")->post([=] {
            if (pop)
                Q_EMIT messages->sigPopInfo(type, title, text, count);
            if (setting.twinkle)
                Q_EMIT messages->sigTwinkleIcon(type);
        });
        return;
    }
    if (event.service == "user") {
        CUserConfig* user = getUserConfig();
        const QPointer<QWidget> main = CEnv::mainWindow();
        if (name == "sigSendNoticeEvent")
            worker("user")->post([user, a, text] {
                Q_EMIT user->sigSendNoticeEvent(a.value("a").toInt(), a.value("b").toInt(),
                                                a.value("c").toInt(), text);
            });
        // The user module reaches the main window's own slots by name, queued to its thread.
        else if (name == "slot_pushUserEnable")
            worker("user")->post([main, a] {
                if (main)
                    QMetaObject::invokeMethod(main, "slot_pushUserEnable", Qt::QueuedConnection,
                                              Q_ARG(bool, a.value("enabled").toBool()));
            });
        else if (name == "slot_pushProjectEnable")
            worker("user")->post([main, a] {
                if (main)
                    QMetaObject::invokeMethod(main, "slot_pushProjectEnable", Qt::QueuedConnection,
                                              Q_ARG(QString, a.value("project").toString()),
                                              Q_ARG(bool, a.value("enabled").toBool()));
            });
        return;
    }
    if (event.service == "update" && name == "sigQuitClientImmediately") {
        CUpdateManager* update = CUpdateManager::instance();
        worker("update")->post([update] { Q_EMIT update->sigQuitClientImmediately(); });
        return;
    }
    if (event.service == "gmssl" && name == "sigGmDoReboot") {
        GmSSLManager* gmssl = GmSSLManager::instance();
        worker("gmssl")->post([gmssl] { Q_EMIT gmssl->sigGmDoReboot(); });
    }
}

} // namespace TC
