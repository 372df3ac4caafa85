// The profile: reading and checking it, and the rights that answer from it.

#include "platform/services/UserConfig.h"

#include "platform/services/Environment.h"
#include "platform/services/ProfileSchema.h"
#include "platform/services/SampleRecords.h"
#include "platform/services/UserSettings.h"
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

// 16 * 1024 * 1024 = 16,777,216 bytes, the limit that loadProfile hands to readBoundedFile.
constexpr qint64 kMaxProfileBytes = qint64(16) * 1024 * 1024;

// A missing or non-array value gives an empty list, because toArray() then returns an empty array;
// callers need no check for absent keys.
QStringList stringsOf(const QJsonValue& list)
{
    QStringList out;
    for (const QJsonValue item : list.toArray())
        out << item.toString();
    return out;
}

// Duplicates collapse in the set, so [3, 3, 5] gives {3, 5}; an absent list gives an empty set.
QSet<int> intsOf(const QJsonValue& list)
{
    QSet<int> out;
    for (const QJsonValue item : list.toArray())
        out.insert(item.toInt());
    return out;
}

// A bare name means a built-in resource: "demo" becomes ":/profiles/demo.json". Text with a slash
// or ending in ".json" is taken as a path unchanged, so "demo.json" is looked for in the working
// directory.
QString profilePath(const QString& nameOrFile)
{
    if (nameOrFile.contains('/') || nameOrFile.endsWith(QLatin1String(".json")))
        return nameOrFile;
    return QStringLiteral(":/profiles/%1.json").arg(nameOrFile);
}

bool sodiumReady()
{
    // sodium_init returns 0 on first success, 1 when already initialised and -1 on failure, hence
    // >= 0. The static runs it once, and a failure is remembered for the rest of the process.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The trade types an account of a broker type serves when the profile names none.
int brokerTradeTypes(int brokerType)
{
    using namespace ttservice;
    // The types are bit flags, so each case returns a mask that isBrokerTypeMatchTradeType tests
    // with &.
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
        // An unknown broker type serves nothing: a zero mask matches no trade type.
        return 0;
    }
}

} // namespace

// The field is empty when the file as a whole failed (unreadable, not JSON, no top-level object)
// and holds the path of the offending value when the profile check failed. The values go into one
// arg() call, so a "%1" inside a file name is not replaced in turn.
QString CLoadError::text() const
{
    if (field.isEmpty())
        return QStringLiteral("%1: %2").arg(file, reason);
    return QStringLiteral("%1: 字段 \"%2\" %3").arg(file, field, reason);
}

bool userTypeInList(int userType, const int* list)
{
    // The list must end with USER_TYPE_LIST_END, the only thing that stops the scan. A null list
    // counts as empty, and the end mark itself is never reported as found.
    for (; list && *list != USER_TYPE_LIST_END; ++list)
        if (*list == userType)
            return true;
    return false;
}

CUserConfig::CUserConfig() = default;

// readProfile adds to several of these members (it ORs trade types, appends accounts and inserts
// tabs), so they must be empty before it runs. A member added to the profile has to be cleared
// here too, or it would carry over from the previous user.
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

// A file that cannot be read or parsed leaves the current profile in place, since the reset comes
// after those checks. A failure in readProfile instead leaves an empty profile, never a mix of
// two. The caller may pass no error; a local one then takes the details.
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
    // From here on the previous profile is gone.
    resetProfile();
    if (!readProfile(doc.object(), path, err)) {
        resetProfile();
        return false;
    }
    // A profile without a name takes its file's: "desk.a.json" gives "desk.a", as only the last
    // suffix is dropped.
    if (m_profileName.isEmpty())
        m_profileName = QFileInfo(path).completeBaseName();
    TLOG_INFO("Profile %1% loaded: user %2%, type %3%.", m_profileName, m_userName, m_userType);
    return true;
}

// Checked in whole first, so that what follows converts only values of the right type.
bool CUserConfig::readProfile(const QJsonObject& root, const QString& file, CLoadError* error)
{
    // Reports the problem together with the file and returns false, so that a failing step can be
    // written as a single return.
    auto fail = [&](const CFieldProblem& problem) {
        if (error)
            *error = CLoadError{file, problem.path, problem.reason};
        return false;
    };
    CFieldProblem problem;
    if (!checkProfile(root, &problem))
        return fail(problem);
    m_profileName = root.value("name").toString();
    m_sample = root.value("sample").toBool();
    const QJsonObject user = root.value("user").toObject();
    m_userName = user.value("name").toString();
    m_displayName = user.value("displayName").toString();
    m_userType = user.value("type").toInt();
    m_passwordHash = user.value("passwordHash").toString();

    const QStringList rights = stringsOf(root.value("rights"));
    m_rights = QSet<QString>(rights.begin(), rights.end());
    m_userAuths = intsOf(root.value("userAuths"));
    m_tradeOps = intsOf(root.value("tradeOps"));
    m_dealerRights = intsOf(root.value("dealerRights"));
    m_braeUserType = root.value("braeUserType").toInt();
    const QStringList switches = stringsOf(root.value("switches"));

    // Each entry adds its bits to one mask, which starts at 0 after resetProfile: entries of 1 and
    // 4 give 5.
    for (const QJsonValue type : root.value("tradeTypes").toArray())
        m_profileTraderTypes |= tradeTypeFromValue(type.toVariant());
    const QJsonObject tabs = root.value("tradeTypeTabs").toObject();
    // These entries override the trade types when showsTradeTypeTab decides, so a stored false
    // matters as much as a stored true.
    for (auto it = tabs.begin(); it != tabs.end(); ++it)
        m_tradeTypeTabs.insert(tradeTypeFromValue(it.key()), it.value().toBool());

    const QJsonObject environment = root.value("environment").toObject();
    const QJsonObject settings = root.value("settings").toObject();
    m_settings = settings.toVariantMap();
    const QJsonObject meskReset = root.value("meskResetTime").toObject();
    // An absent switch keeps the default of CMeskAutoResetTimeData, while absent times become an
    // empty text.
    m_meskReset.enabled = meskReset.value("enabled").toBool(m_meskReset.enabled);
    m_meskReset.times = meskReset.value("times").toString().toStdString();

    for (const QJsonValue entry : root.value("accounts").toArray()) {
        const QJsonObject a = entry.toObject();
        auto account = boost::make_shared<CAccount>();
        account->key = a.value("key").toString().toStdString();
        // Passing the account's current value as the default keeps what CAccount was constructed
        // with when the profile leaves the field out; the secondary type code below works the same
        // way.
        account->name = a.value("name").toString(account->name);
        account->brokerType = a.value("brokerType").toInt();
        account->secondaryTypeCode = a.value("secondaryTypeCode").toInt(account->secondaryTypeCode);
        account->fields = a.value("fields").toObject().toVariantMap();
        m_accounts << account;
    }

    const QJsonObject records = root.value("records").toObject();
    for (auto it = records.begin(); it != records.end(); ++it) {
        // operator[] creates the entry, so a kind whose array is empty is still known, with no
        // records.
        QList<QVariantMap>& out = m_records[it.key()];
        for (const QJsonValue record : it.value().toArray())
            out << record.toObject().toVariantMap();
    }

    // The events are parsed with the account keys and quote-server names of this same profile, so
    // accounts and settings have to be read before this point.
    CServiceEventContext context;
    for (const CAccountPtr& account : m_accounts)
        context.accountKeys.insert(QString::fromStdString(account->key));
    // Server names are the keys of the "first" and "second" objects in the quote-server setting. A
    // missing level turns into an empty object and adds nothing.
    for (const char* list : {"first", "second"})
        for (const QString& server :
             settings.value(userSettings().quoteServers.key()).toObject().value(list).toObject().keys())
            context.quoteServers.insert(server);
    // The last step that can fail; the caller then clears what was read so far.
    if (!parseServiceEvents(root.value("events").toArray(), context, &m_serviceEvents, &problem.path,
                            &problem.reason))
        return fail(problem);

    // Switches and environment live outside this object and resetProfile does not restore them, so
    // they are applied only once nothing can fail any more.
    luawrapper::LuaModuleCtrl::setSwitches(switches);
    getConfig()->load(environment.toVariantMap());
    // The working set starts equal to the profile's types. setTraderTypeSet may change it later,
    // while the rights checks go on reading m_profileTraderTypes.
    m_traderTypeSet = m_profileTraderTypes;
    return true;
}

bool CUserConfig::checkPassword(const QString& password) const
{
    // Without a stored hash no password is accepted, not even an empty one.
    if (!sodiumReady() || m_passwordHash.isEmpty())
        return false;
    const QByteArray hash = m_passwordHash.toLatin1();
    const QByteArray pass = password.toUtf8();
    // The stored string carries its own salt and cost settings, so verification needs nothing
    // else; 0 means a match. The length is in UTF-8 bytes, not characters: two Chinese characters
    // usually count as 6.
    return crypto_pwhash_str_verify(hash.constData(), pass.constData(), size_t(pass.size())) == 0;
}

// Takes a finished hash, not a password, and changes it in memory only.
void CUserConfig::setPasswordHash(const QString& hash)
{
    m_passwordHash = hash;
}

void CUserConfig::setTraderTypeSet(int set, bool notify)
{
    m_traderTypeSet = set;
    // The signal goes out even when the set is the same as before; without notify the change is
    // silent.
    if (notify)
        Q_EMIT sigTraderTypeSetChanged(set);
}

bool CUserConfig::checkTradingAuthTimeValid() const
{
    const QVariantList hours = userSettings().tradingHours.fromProfile(*this).toList();
    // Anything but a pair of start and end means no restriction. Both ends belong to the allowed
    // span, and they must use the number form that timeToInt returns.
    if (hours.size() != 2)
        return true;
    const int now = utils::timeToInt(utils::currentDateTime().time());
    return now >= hours[0].toInt() && now <= hours[1].toInt();
}

boost::shared_ptr<ttservice::CMeskAutoResetTimeData> CUserConfig::getAutoResetData() const
{
    // The caller gets its own copy, so changing it leaves the profile as it was.
    return boost::make_shared<ttservice::CMeskAutoResetTimeData>(m_meskReset);
}

CUserConfig* getUserConfig()
{
    return utils::CSingletonT<CUserManager>::instance()->getUserConfig();
}

void CUserConfigShadow::setTraderTypeSet(int set, bool discardEdits)
{
    // Pending edits survive a refresh unless the caller discards them. With 5 edited to 7, a call
    // with (1, false) leaves 7, while (1, true) gives 1 and clears the edited mark.
    if (m_edited && !discardEdits)
        return;
    m_traderTypeSet = set;
    m_edited = false;
}

void CUserConfigShadow::setTraderType(int type, bool on)
{
    const int set = on ? (m_traderTypeSet | type) : (m_traderTypeSet & ~type);
    // The mark stays once set: turning bit 2 on and off again takes 5 to 7 and back to 5, still
    // edited. Setting a bit that is already on marks nothing.
    m_edited = m_edited || set != m_traderTypeSet;
    m_traderTypeSet = set;
}

QString CUserManager::getCustomField(int index, const QString& fallback) const
{
    // Fields are keyed by the index as decimal text, so index 3 reads "3". An empty text counts as
    // not set.
    const QString text = userSettings().customFields.value(m_config, QString::number(index));
    return text.isEmpty() ? fallback : text;
}

bool hasTradeTypeAuth(int type)
{
    // Every bit of the type must be present: with profile types 5, asking for 4 succeeds and
    // asking for 6 fails, as 5 & 6 is 4. Zero is refused explicitly because it would pass the mask
    // test.
    return type != 0 && (getUserConfig()->profileTraderTypes() & type) == type;
}

bool hasTradeOpTypeAuth(int op)
{
    return getUserConfig()->hasTradeOp(op);
}

bool hasCommandExcuteAuth()
{
    // The names passed to hasRight are those used in the profile's "rights" list, so renaming one
    // here would cut off existing profiles.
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
    // An explicit tab entry wins in both directions: it can hide a type the profile grants or show
    // one it does not. Only without an entry do the profile's trade types decide, by the same
    // all-bits test as hasTradeTypeAuth.
    auto it = m_tradeTypeTabs.constFind(type);
    if (it != m_tradeTypeTabs.constEnd())
        return *it;
    return type != 0 && (m_profileTraderTypes & type) == type;
}

namespace {
bool showsTab(int type)
{
    // The configuration is fetched on each call, so the answers follow a newly loaded profile.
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
    // This tab goes by the income-swap flag.
    return showsTab(ttservice::TRADER_TYPE_INCOME_SWAP);
}
bool hasFastTradeType()
{
    // Despite its name this is a tab test like its neighbours, so a tab entry can change the
    // answer; hasTradeTypeAuth tells whether the profile grants the type.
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
    // One shared bit is enough here, unlike in hasTradeTypeAuth: a gold broker matches a mask of
    // gold and stock together. The last parameter has no effect.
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
    // One main type per broker type, each also contained in that broker's mask in
    // brokerTradeTypes. A new broker type needs both a row here and a case there to keep the two
    // in agreement.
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
    // Callers must expect this for a broker type that has no row.
    return TRADER_TYPE_NONE;
}

} // namespace TC
