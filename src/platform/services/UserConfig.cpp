// The profile: reading and checking it, and the rights that answer from it.

#include "platform/services/UserConfig.h"

#include "platform/services/Environment.h"
#include "platform/services/ProfileSchema.h"
#include "platform/services/SampleRecords.h"
#include "platform/utils/BoundedFile.h"
#include "platform/utils/Clock.h"
#include "platform/utils/Log.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <climits>
#include <sodium.h>

namespace TC {

namespace {

// The profile format this build reads.
constexpr int kProfileFormat = 1;
constexpr qint64 kMaxProfileBytes = qint64(16) * 1024 * 1024;
const char* const kSwitchCatalogs[] = {"mdl_auth", "mdl_order", "mdl_tradetype", "mdl_alg", "mdl_risk"};

// Reads typed fields of a JSON object, remembering the first bad one.
class CFieldReader
{
public:
    CFieldReader(QString file, CLoadError* error) : m_file(std::move(file)), m_error(error) {}

    bool ok() const { return m_ok; }
    bool fail(const QString& field, const QString& reason)
    {
        if (m_ok && m_error) {
            m_error->file = m_file;
            m_error->field = field;
            m_error->reason = reason;
        }
        m_ok = false;
        return false;
    }

    // Each returns false (and records the field) when the value is present but of the wrong type,
    // or absent while required.
    bool string(const QJsonObject& o, const QString& key, const QString& path, QString* out,
                bool required = false)
    {
        const QJsonValue v = o.value(key);
        if (v.isUndefined())
            return !required || fail(path, QStringLiteral("缺少此字段"));
        if (!v.isString())
            return fail(path, QStringLiteral("应为文本"));
        *out = v.toString();
        return true;
    }
    bool integer(const QJsonObject& o, const QString& key, const QString& path, int* out,
                 bool required = false)
    {
        const QJsonValue v = o.value(key);
        if (v.isUndefined())
            return !required || fail(path, QStringLiteral("缺少此字段"));
        if (!isInt(v))
            return fail(path, QStringLiteral("应为整数"));
        *out = v.toInt();
        return true;
    }
    bool boolean(const QJsonObject& o, const QString& key, const QString& path, bool* out)
    {
        const QJsonValue v = o.value(key);
        if (v.isUndefined())
            return true;
        if (!v.isBool())
            return fail(path, QStringLiteral("应为 true 或 false"));
        *out = v.toBool();
        return true;
    }
    bool object(const QJsonObject& o, const QString& key, const QString& path, QJsonObject* out,
                bool required = false)
    {
        const QJsonValue v = o.value(key);
        if (v.isUndefined())
            return !required || fail(path, QStringLiteral("缺少此字段"));
        if (!v.isObject())
            return fail(path, QStringLiteral("应为对象"));
        *out = v.toObject();
        return true;
    }
    bool array(const QJsonObject& o, const QString& key, const QString& path, QJsonArray* out,
               bool required = false)
    {
        const QJsonValue v = o.value(key);
        if (v.isUndefined())
            return !required || fail(path, QStringLiteral("缺少此字段"));
        if (!v.isArray())
            return fail(path, QStringLiteral("应为数组"));
        *out = v.toArray();
        return true;
    }
    bool strings(const QJsonObject& o, const QString& key, QStringList* out)
    {
        QJsonArray a;
        if (!array(o, key, key, &a))
            return false;
        for (int i = 0; i < a.size(); ++i) {
            if (!a[i].isString())
                return fail(QStringLiteral("%1[%2]").arg(key).arg(i), QStringLiteral("应为文本"));
            *out << a[i].toString();
        }
        return true;
    }
    bool integers(const QJsonObject& o, const QString& key, QSet<int>* out)
    {
        QJsonArray a;
        if (!array(o, key, key, &a))
            return false;
        for (int i = 0; i < a.size(); ++i) {
            if (!isInt(a[i]))
                return fail(QStringLiteral("%1[%2]").arg(key).arg(i), QStringLiteral("应为整数"));
            out->insert(a[i].toInt());
        }
        return true;
    }
    bool tradeTypes(const QJsonArray& a, const QString& path, int* out)
    {
        int set = 0;
        for (int i = 0; i < a.size(); ++i) {
            if (!a[i].isString() && !(isInt(a[i]) && a[i].toInt() > 0))
                return fail(QStringLiteral("%1[%2]").arg(path).arg(i), QStringLiteral("不是已知的交易类型"));
            const int type = tradeTypeFromValue(a[i].toVariant());
            if (type == 0)
                return fail(QStringLiteral("%1[%2]").arg(path).arg(i), QStringLiteral("不是已知的交易类型"));
            set |= type;
        }
        *out = set;
        return true;
    }

    // Applies the rule of a part of the profile.
    bool part(const QJsonObject& root, const QString& key)
    {
        CFieldProblem problem;
        return checkProfilePart(key, root.value(key), &problem) || fail(problem.path, problem.reason);
    }

private:
    // An integer within the range of int, checked before any conversion.
    static bool isInt(const QJsonValue& v)
    {
        const double d = v.toDouble();
        return v.isDouble() && d >= INT_MIN && d <= INT_MAX && d == double(int(d));
    }

    QString m_file;
    CLoadError* m_error;
    bool m_ok = true;
};

QString profilePath(const QString& nameOrFile)
{
    if (nameOrFile.contains('/') || nameOrFile.endsWith(QLatin1String(".json")))
        return nameOrFile;
    return QStringLiteral(":/profiles/%1.json").arg(nameOrFile);
}

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The trade types an account of a broker type serves when the profile names none.
int brokerTradeTypes(int brokerType)
{
    using namespace ttservice;
    switch (brokerType) {
    case BROKER_TYPE_STOCK:
        return TRADER_TYPE_STOCK | TRADER_TYPE_COMPOSE | TRADER_TYPE_HGT | TRADER_TYPE_NEEQ |
               TRADER_TYPE_ETF | TRADER_TYPE_SGT | TRADER_TYPE_FAST_TRADE | TRADER_TYPE_PORTFOLIO_REVOLVING |
               TRADER_TYPE_FICC | TRADER_TYPE_BTD | TRADER_TYPE_OFF_IPO | TRADER_TYPE_LMT | TRADER_TYPE_TOC |
               TRADER_TYPE_PB_FULL | TRADER_TYPE_RISK_CONTROL | TRADER_TYPE_BROKER_FINANCING |
               TRADER_TYPE_SEC_LENDING;
    case BROKER_TYPE_FUTURE:
        return TRADER_TYPE_FUTURE | TRADER_TYPE_FUTURE_OPTION | TRADER_TYPE_COMPOSE | TRADER_TYPE_FAST_TRADE |
               TRADER_TYPE_PB_FULL | TRADER_TYPE_RISK_CONTROL;
    case BROKER_TYPE_CREDIT:
        return TRADER_TYPE_CREDIT | TRADER_TYPE_COMPOSE | TRADER_TYPE_FAST_TRADE | TRADER_TYPE_PB_FULL |
               TRADER_TYPE_RISK_CONTROL;
    case BROKER_TYPE_GOLD:
        return TRADER_TYPE_GOLD | TRADER_TYPE_PB_FULL;
    case BROKER_TYPE_STOCK_OPTION:
        return TRADER_TYPE_STOCK_OPTION | TRADER_TYPE_FAST_TRADE | TRADER_TYPE_PB_FULL |
               TRADER_TYPE_RISK_CONTROL;
    case BROKER_TYPE_OUTER:
        return TRADER_TYPE_OUTER | TRADER_TYPE_ELECTRONIC | TRADER_TYPE_DIGICOIN;
    case BROKER_TYPE_INTERBANK:
        return TRADER_TYPE_INTERBANK | TRADER_TYPE_IRS | TRADER_TYPE_TRANSFER_INPUT;
    case BROKER_TYPE_OTC:
        return TRADER_TYPE_OTC | TRADER_TYPE_INCOME_SWAP | TRADER_TYPE_PORTFOLIO;
    case BROKER_TYPE_FICC:
        return TRADER_TYPE_FICC;
    case BROKER_TYPE_OFF_IPO:
        return TRADER_TYPE_OFF_IPO;
    case BROKER_TYPE_HGT:
        return TRADER_TYPE_HGT | TRADER_TYPE_FAST_TRADE;
    case BROKER_TYPE_SGT:
        return TRADER_TYPE_SGT | TRADER_TYPE_FAST_TRADE;
    default:
        return 0;
    }
}

} // namespace

QString CLoadError::text() const
{
    if (field.isEmpty())
        return QStringLiteral("%1: %2").arg(file, reason);
    return QStringLiteral("%1: 字段 \"%2\" %3").arg(file, field, reason);
}

bool userTypeInList(int userType, const int* list)
{
    for (; list && *list != USER_TYPE_LIST_END; ++list)
        if (*list == userType)
            return true;
    return false;
}

CUserConfig::CUserConfig() = default;

void CUserConfig::resetProfile()
{
    m_profileName.clear();
    m_sample = false;
    m_userName.clear();
    m_displayName.clear();
    m_userType = USER_TYPE_TRADER;
    m_passwordHash.clear();
    m_rights.clear();
    m_userAuths.clear();
    m_settings.clear();
    m_profileTraderTypes = 0;
    m_tradeTypeTabs.clear();
    m_traderTypeSet = 0;
    m_accounts.clear();
    m_records.clear();
    m_serviceEvents.clear();
    m_dealerRights.clear();
    m_tradeOps.clear();
    m_braeUserType = 0;
    m_meskReset = ttservice::CMeskAutoResetTimeData();
}

bool CUserConfig::loadProfile(const QString& nameOrFile, CLoadError* error)
{
    CLoadError local;
    CLoadError* err = error ? error : &local;
    const QString path = profilePath(nameOrFile);
    *err = CLoadError{path, QString(), QString()};
    QByteArray bytes;
    if (!utils::readBoundedFile(path, kMaxProfileBytes, utils::ELinkPolicy::Follow, &bytes, &err->reason))
        return false;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        err->reason = QStringLiteral("不是有效的 JSON (偏移 %1: %2)")
                          .arg(parseError.offset)
                          .arg(parseError.errorString());
        return false;
    }
    if (!doc.isObject()) {
        err->reason = QStringLiteral("顶层应为对象");
        return false;
    }
    resetProfile();
    if (!readProfile(doc.object(), path, err)) {
        resetProfile();
        return false;
    }
    if (m_profileName.isEmpty())
        m_profileName = QFileInfo(path).completeBaseName();
    TLOG_INFO("Profile %1% loaded: user %2%, type %3%.", m_profileName, m_userName, m_userType);
    return true;
}

bool CUserConfig::readProfile(const QJsonObject& root, const QString& file, CLoadError* error)
{
    CFieldReader r(file, error);
    int format = kProfileFormat;
    if (!r.integer(root, "format", "format", &format))
        return false;
    if (format != kProfileFormat)
        return r.fail("format", QStringLiteral("不支持的格式 %1").arg(format));
    r.string(root, "name", "name", &m_profileName);
    r.boolean(root, "sample", "sample", &m_sample);

    QJsonObject user;
    if (!r.object(root, "user", "user", &user, true))
        return false;
    r.string(user, "name", "user.name", &m_userName, true);
    r.string(user, "displayName", "user.displayName", &m_displayName);
    r.integer(user, "type", "user.type", &m_userType, true);
    r.string(user, "passwordHash", "user.passwordHash", &m_passwordHash, true);
    if (!r.ok())
        return false;
    if (!isPlainUserName(m_userName))
        return r.fail("user.name",
                      QStringLiteral("应为 1 到 64 个字母、数字、'_'、'-' 或 '.' (不可为 \".\" 或 \"..\")"));
    QString hashProblem;
    if (!isAcceptablePasswordHash(m_passwordHash, &hashProblem))
        return r.fail("user.passwordHash", hashProblem);

    QStringList rights;
    QStringList switches;
    if (!r.strings(root, "rights", &rights) || !r.integers(root, "userAuths", &m_userAuths) ||
        !r.integers(root, "tradeOps", &m_tradeOps) || !r.integers(root, "dealerRights", &m_dealerRights) ||
        !r.integer(root, "braeUserType", "braeUserType", &m_braeUserType) ||
        !r.strings(root, "switches", &switches))
        return false;
    m_rights = QSet<QString>(rights.begin(), rights.end());
    for (int i = 0; i < switches.size(); ++i) {
        const QString catalog = switches[i].section('.', 0, 0);
        const bool known = std::any_of(std::begin(kSwitchCatalogs), std::end(kSwitchCatalogs),
                                       [&](const char* c) { return catalog == QLatin1String(c); });
        if (!known || switches[i].section('.', 1).isEmpty())
            return r.fail(QStringLiteral("switches[%1]").arg(i), QStringLiteral("应为 \"目录.开关名\""));
    }

    QJsonArray types;
    if (!r.array(root, "tradeTypes", "tradeTypes", &types, true) || !r.part(root, "tradeTypes") ||
        !r.tradeTypes(types, "tradeTypes", &m_profileTraderTypes))
        return false;

    if (!r.part(root, "tradeTypeTabs"))
        return false;
    const QJsonObject tabs = root.value("tradeTypeTabs").toObject();
    for (auto it = tabs.begin(); it != tabs.end(); ++it) {
        const int type = tradeTypeFromValue(it.key());
        if (type == 0)
            return r.fail("tradeTypeTabs." + it.key(), QStringLiteral("不是已知的交易类型"));
        m_tradeTypeTabs.insert(type, it.value().toBool());
    }

    QJsonObject environment, settings, records, meskReset;
    if (!r.part(root, "environment") || !r.part(root, "settings") || !r.part(root, "records") ||
        !r.part(root, "meskResetTime") || !r.object(root, "environment", "environment", &environment) ||
        !r.object(root, "settings", "settings", &settings) ||
        !r.object(root, "records", "records", &records) ||
        !r.object(root, "meskResetTime", "meskResetTime", &meskReset))
        return false;
    m_settings = settings.toVariantMap();
    QString resetTimes;
    if (!r.boolean(meskReset, "enabled", "meskResetTime.enabled", &m_meskReset.enabled) ||
        !r.string(meskReset, "times", "meskResetTime.times", &resetTimes))
        return false;
    m_meskReset.times = resetTimes.toStdString();

    QJsonArray accounts;
    if (!r.array(root, "accounts", "accounts", &accounts))
        return false;
    for (int i = 0; i < accounts.size(); ++i) {
        const QString path = QStringLiteral("accounts[%1]").arg(i);
        if (!accounts[i].isObject())
            return r.fail(path, QStringLiteral("应为对象"));
        const QJsonObject a = accounts[i].toObject();
        auto account = boost::make_shared<CAccount>();
        QString key;
        QJsonObject fields;
        if (!r.string(a, "key", path + ".key", &key, true) ||
            !r.string(a, "name", path + ".name", &account->name) ||
            !r.integer(a, "brokerType", path + ".brokerType", &account->brokerType, true) ||
            !r.integer(a, "secondaryTypeCode", path + ".secondaryTypeCode", &account->secondaryTypeCode) ||
            !r.object(a, "fields", path + ".fields", &fields))
            return false;
        account->key = key.toStdString();
        account->fields = fields.toVariantMap();
        m_accounts << account;
    }

    for (auto it = records.begin(); it != records.end(); ++it) {
        if (!it.value().isArray())
            return r.fail("records." + it.key(), QStringLiteral("应为数组"));
        const QJsonArray list = it.value().toArray();
        QList<QVariantMap>& out = m_records[it.key()];
        for (int i = 0; i < list.size(); ++i) {
            if (!list[i].isObject())
                return r.fail(QStringLiteral("records.%1[%2]").arg(it.key()).arg(i),
                              QStringLiteral("应为对象"));
            out << list[i].toObject().toVariantMap();
        }
    }

    QJsonArray events;
    if (!r.array(root, "events", "events", &events))
        return false;
    CServiceEventContext context;
    for (const CAccountPtr& account : m_accounts)
        context.accountKeys.insert(QString::fromStdString(account->key));
    for (const char* list : {"first", "second"})
        for (const QString& server : settings.value("quoteServers").toObject().value(list).toObject().keys())
            context.quoteServers.insert(server);
    QString field, reason;
    if (!parseServiceEvents(events, context, &m_serviceEvents, &field, &reason))
        return r.fail(field, reason);

    luawrapper::LuaModuleCtrl::setSwitches(switches);
    getConfig()->load(environment.toVariantMap());
    m_traderTypeSet = m_profileTraderTypes;
    return true;
}

bool CUserConfig::checkPassword(const QString& password) const
{
    if (!sodiumReady() || m_passwordHash.isEmpty())
        return false;
    const QByteArray hash = m_passwordHash.toLatin1();
    const QByteArray pass = password.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), pass.constData(), size_t(pass.size())) == 0;
}

void CUserConfig::setPasswordHash(const QString& hash)
{
    m_passwordHash = hash;
}

void CUserConfig::setTraderTypeSet(int set, bool notify)
{
    m_traderTypeSet = set;
    if (notify)
        Q_EMIT sigTraderTypeSetChanged(set);
}

bool CUserConfig::checkTradingAuthTimeValid() const
{
    const QVariantList hours = profileValue("tradingHours").toList();
    if (hours.size() != 2)
        return true;
    const int now = utils::timeToInt(utils::currentDateTime().time());
    return now >= hours[0].toInt() && now <= hours[1].toInt();
}

boost::shared_ptr<ttservice::CMeskAutoResetTimeData> CUserConfig::getAutoResetData() const
{
    return boost::make_shared<ttservice::CMeskAutoResetTimeData>(m_meskReset);
}

CUserConfig* getUserConfig()
{
    return utils::CSingletonT<CUserManager>::instance()->getUserConfig();
}

void CUserConfigShadow::setTraderTypeSet(int set, bool discardEdits)
{
    if (m_edited && !discardEdits)
        return;
    m_traderTypeSet = set;
    m_edited = false;
}

void CUserConfigShadow::setTraderType(int type, bool on)
{
    const int set = on ? (m_traderTypeSet | type) : (m_traderTypeSet & ~type);
    m_edited = m_edited || set != m_traderTypeSet;
    m_traderTypeSet = set;
}

QString CUserManager::getCustomField(int index, const QString& fallback) const
{
    const QString text = m_config.setting(QStringLiteral("customField%1").arg(index)).toString();
    return text.isEmpty() ? fallback : text;
}

bool hasTradeTypeAuth(int type)
{
    return type != 0 && (getUserConfig()->profileTraderTypes() & type) == type;
}

bool hasTradeOpTypeAuth(int op)
{
    return getUserConfig()->hasTradeOp(op);
}

bool hasCommandExcuteAuth()
{
    return getUserConfig()->hasRight("commandExecute");
}

bool hasGridStrategy()
{
    return getUserConfig()->hasRight("gridStrategy");
}

bool hasAccpeterExcuteCmdAuth()
{
    return getUserConfig()->hasRight("accepterExecuteCommand");
}

bool hasTraderShowPosition()
{
    return getUserConfig()->hasRight("traderShowPosition");
}

bool hasAuthSignalGroup()
{
    return getUserConfig()->hasRight("signalGroup");
}

bool hasIBankDownStreamInterfaceAuth()
{
    return getUserConfig()->hasRight("interbankDownstreamInterface");
}

bool hasTraderOnlineIPO()
{
    return getUserConfig()->hasRight("traderOnlineIpo");
}

bool hasShowComposeTradeType()
{
    return getUserConfig()->hasRight("showComposeTradeType");
}

bool hasShowFiccTradeTypeList()
{
    return getUserConfig()->hasRight("showFiccTradeTypeList");
}

bool CUserConfig::showsTradeTypeTab(int type) const
{
    auto it = m_tradeTypeTabs.constFind(type);
    if (it != m_tradeTypeTabs.constEnd())
        return *it;
    return type != 0 && (m_profileTraderTypes & type) == type;
}

namespace {
bool showsTab(int type)
{
    return getUserConfig()->showsTradeTypeTab(type);
}
} // namespace

bool hasShowStockTradeType()
{
    return showsTab(ttservice::TRADER_TYPE_STOCK);
}
bool hasShowFutureTradeType()
{
    return showsTab(ttservice::TRADER_TYPE_FUTURE);
}
bool hasShowCreditTradeType()
{
    return showsTab(ttservice::TRADER_TYPE_CREDIT);
}
bool hasShowStockOptionTradeType()
{
    return showsTab(ttservice::TRADER_TYPE_STOCK_OPTION);
}
bool hasShowHGTTradeType()
{
    return showsTab(ttservice::TRADER_TYPE_HGT);
}
bool hasShowNeeqTradeType()
{
    return showsTab(ttservice::TRADER_TYPE_NEEQ);
}
bool hasShowOTCTradeType()
{
    return showsTab(ttservice::TRADER_TYPE_OTC);
}
bool hasShowFutureOptionTradeType()
{
    return showsTab(ttservice::TRADER_TYPE_FUTURE_OPTION);
}
bool hasShowEtfTradeType()
{
    return showsTab(ttservice::TRADER_TYPE_ETF);
}
bool hasShowGoldTradeType()
{
    return showsTab(ttservice::TRADER_TYPE_GOLD);
}
bool hasShowOuterTradeType()
{
    return showsTab(ttservice::TRADER_TYPE_OUTER);
}
bool hasShowInterBankTradeType()
{
    return showsTab(ttservice::TRADER_TYPE_INTERBANK);
}
bool hasShowPBFullTradeType()
{
    return showsTab(ttservice::TRADER_TYPE_PB_FULL);
}
bool hasShowFiccTradeType()
{
    return showsTab(ttservice::TRADER_TYPE_FICC);
}
bool hasShowBrokerFinancingTradeType()
{
    return showsTab(ttservice::TRADER_TYPE_BROKER_FINANCING);
}
bool hasShowLmtTradeType()
{
    return showsTab(ttservice::TRADER_TYPE_LMT);
}
bool hasShowUSTradeType()
{
    return showsTab(ttservice::TRADER_TYPE_INCOME_SWAP);
}
bool hasFastTradeType()
{
    return showsTab(ttservice::TRADER_TYPE_FAST_TRADE);
}
bool hasTransferInputType()
{
    return showsTab(ttservice::TRADER_TYPE_TRANSFER_INPUT);
}
bool hasElectronicType()
{
    return showsTab(ttservice::TRADER_TYPE_ELECTRONIC);
}
bool hasShowTOCTradeType()
{
    return showsTab(ttservice::TRADER_TYPE_TOC);
}
bool hasShowIRSTradeType()
{
    return showsTab(ttservice::TRADER_TYPE_IRS);
}
bool hasShowBTDTradeType()
{
    return showsTab(ttservice::TRADER_TYPE_BTD);
}
bool hasShowOffIpoTradeType()
{
    return showsTab(ttservice::TRADER_TYPE_OFF_IPO);
}
bool hasShowSecLendingTradeType()
{
    return showsTab(ttservice::TRADER_TYPE_SEC_LENDING);
}
bool hasPortfolioTradeType()
{
    return showsTab(ttservice::TRADER_TYPE_PORTFOLIO);
}
bool hasShowDigicoinTradeType()
{
    return showsTab(ttservice::TRADER_TYPE_DIGICOIN);
}

bool isBrokerTypeMatchTradeType(int brokerType, int tradeType, int)
{
    return tradeType != 0 && (brokerTradeTypes(brokerType) & tradeType) != 0;
}

ttservice::EVroTraderType getTraderTypeByBrokerType(int brokerType)
{
    using namespace ttservice;
    struct BrokerTradeType
    {
        int broker;
        EVroTraderType type;
    };
    static const BrokerTradeType kTypes[] = {
        {BROKER_TYPE_STOCK, TRADER_TYPE_STOCK},
        {BROKER_TYPE_FUTURE, TRADER_TYPE_FUTURE},
        {BROKER_TYPE_CREDIT, TRADER_TYPE_CREDIT},
        {BROKER_TYPE_GOLD, TRADER_TYPE_GOLD},
        {BROKER_TYPE_STOCK_OPTION, TRADER_TYPE_STOCK_OPTION},
        {BROKER_TYPE_OUTER, TRADER_TYPE_OUTER},
        {BROKER_TYPE_INTERBANK, TRADER_TYPE_INTERBANK},
        {BROKER_TYPE_OTC, TRADER_TYPE_OTC},
        {BROKER_TYPE_FICC, TRADER_TYPE_FICC},
        {BROKER_TYPE_HGT, TRADER_TYPE_HGT},
        {BROKER_TYPE_SGT, TRADER_TYPE_SGT},
        {BROKER_TYPE_OFF_IPO, TRADER_TYPE_OFF_IPO},
    };
    for (const BrokerTradeType& row : kTypes)
        if (row.broker == brokerType)
            return row.type;
    return TRADER_TYPE_NONE;
}

} // namespace TC
