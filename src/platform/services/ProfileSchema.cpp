/*
 * Holds the rules a profile must meet and checks a JSON profile against them before its values are
 * used. Small rule makers for trade types, settings, records and the environment are combined into
 * one rule for the whole profile, which checkProfile applies. Saved user settings are treated more
 * gently: dropBadStateSettings removes the bad entries and keeps the rest. The checks of password
 * hashes and user names stand as functions of their own and are also used inside the profile rule.
 * Throughout, a check function returns an empty string for a good value and the problem's text for
 * a bad one.
 */
#include "platform/services/ProfileSchema.h"

#include "platform/services/SampleRecords.h"
#include "platform/services/UserSettings.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <sodium.h>
#include <utility>
#include <vector>

namespace TC {

namespace {

using namespace utils::json;

// The profile format this build reads.
constexpr int kProfileFormat = 1;
// The sample profiles' hash costs; a stored hash may ask at most four times as much.
constexpr qint64 kSampleMemoryKiB = 65536;
constexpr qint64 kSampleTimeCost = 2;
constexpr qint64 kSampleLanes = 1;
// Multiplied with the sample costs this allows 65536 * 4 = 262144 KiB of memory, 2 * 4 = 8 passes
// and 1 * 4 = 4 lanes.
constexpr qint64 kCostFactor = 4;
constexpr int kMaxUserNameBytes = 64;
// The one combined value a profile may name as a trade type: the integrated view.
constexpr qint64 kIntegratedTradeType = 0xc5dff;

// The catalogues a switch may belong to; switchName refuses a switch from any other.
const char* const kSwitchCatalogs[] = {"mdl_auth", "mdl_order", "mdl_tradetype", "mdl_alg", "mdl_risk"};

QString unknownTradeType()
{
    return QStringLiteral("不是已知的交易类型");
}

// A trade type the user holds: its name (looked up once every entry has its type), one bit,
// or the integrated view.
CRule oneTradeType()
{
    return anyValue().then([](const QJsonValue& value) {
        // A name passes here unseen; knownTradeType() judges it in the second look at the same
        // list.
        if (value.isString())
            return QString();
        const double d = value.toDouble();
        // A number with a single bit shares no bit with the number below it: 4 & 3 is 0 and
        // passes, 6 & 5 is 4 and fails. The range and floor tests come first, so that the
        // conversion to an integer is exact and loses no fraction.
        const bool oneBit =
            d >= 1 && d <= double(1u << 30) && std::floor(d) == d && (qint64(d) & (qint64(d) - 1)) == 0;
        // The integrated view has several bits set and would fail the one-bit test, so it is
        // compared by itself. The isDouble() test turns away booleans, lists and null.
        return value.isDouble() && (oneBit || d == double(kIntegratedTradeType)) ? QString()
                                                                                 : unknownTradeType();
    });
}

// A trade type's name or number that stands for a known type.
CRule knownTradeType()
{
    return anyValue().then([](const QJsonValue& value) {
        // 0 is the answer for a value that names no trade type.
        return tradeTypeFromValue(value.toVariant()) != 0 ? QString() : unknownTradeType();
    });
}

// The rules of the settings of these kinds, in the table's order.
CRule::CFields settingRules(std::initializer_list<ESettingKind> kinds)
{
    CRule::CFields rules;
    // Walks the settings table itself, so a new setting of one of these kinds is checked without a
    // change here.
    for (const CSettingBase* setting : userSettings().all())
        if (std::find(kinds.begin(), kinds.end(), setting->kind()) != kinds.end())
            rules.emplace_back(setting->key(), setting->rule());
    return rules;
}

const CRule& settingsRule()
{
    // Built once, at the first check, from the settings table as it stands then. A profile may set
    // both the user's own settings and those that belong to the profile.
    static const CRule rule = object(settingRules({ESettingKind::USER, ESettingKind::PROFILE}));
    return rule;
}

const CRule& environmentRule()
{
    static const CRule rule = object({
        {"productTitle", text()},
        {"brokerKey", text()},
        {"processName", text()},
        {"conciseStyle", boolean()},
        {"theme", text()},
        {"braeClient", boolean()},
        {"downloads", mapOf(text())},
        {"webIndex", text()},
        {"globalMessageNumber", integer(1, 100)},
    });
    return rule;
}

// The sets of sample records: lists of records with typed members, whose display fields
// may hold anything.
CRule recordsRule()
{
    const CRule::CFields typedMembers = {
        {"key", text()},
        {"account", text()},
        {"accounts", listOf(text())},
        {"tradeType", textOrInteger(0, INT_MAX)},
        {"running", boolean()},
        {"commandId", integer()},
        {"groupId", integer()},
        {"instrument", text()},
        {"market", text()},
        {"operation", integer()},
        {"volume", number(-1e15, 1e15)},
        {"price", number(-1e15, 1e15)},
        {"messageId", integer()},
        {"category", integer()},
        {"level", integer()},
        {"title", text()},
        {"content", text()},
    };
    // The local tasks the data centre holds are records with members of their own.
    CRule::CFields taskMembers = typedMembers;
    // Only this copy grows; typedMembers stays as it is for the other record sets below.
    taskMembers.insert(
        taskMembers.end(),
        {{"taskNo", integer()}, {"status", integer()}, {"commandKind", integer()}, {"flag", boolean()}});
    const CRule warnings = listOf(object({
        {"key", text()},
        {"recordId", integer()},
        {"lineType", integer()},
        {"lineText", text()},
        {"codeA", text()},
        {"codeB", text()},
        {"body", text()},
        {"offersDoNotRemind", boolean()},
        {"liveState", integer()},
        {"suppressed", integer()},
        {"arriveAfter", number(0, kMaxDelaySeconds)},
    }));
    const CRule series = listOf(object({{"key", text()}, {"values", listOf(number(-1e15, 1e15))}}));
    const CRule models = listOf(
        object({{"key", text()}, {"stock", text()}, {"time", integer()}, {"rows", listOf(anyValue())}}));
    // These four sets have rules of their own. A set under any other name, such as "modelOrders"
    // or "memoryOrders", must be a list of records with the common typed members.
    return object({{"riskWarnings", warnings},
                   {"series", series},
                   {"models", models},
                   {"tasks", listOf(object(std::move(taskMembers)))}})
        .otherKeys(listOf(object(typedMembers)));
}

QString supportedFormat(const QJsonValue& value)
{
    return value.toInt() == kProfileFormat ? QString() : QStringLiteral("不支持的格式 %1").arg(value.toInt());
}

QString plainUserName(const QJsonValue& value)
{
    return isPlainUserName(value.toString())
               ? QString()
               : QStringLiteral("应为 1 到 64 个字母、数字、'_'、'-' 或 '.' (不可为 \".\" 或 \"..\")");
}

QString acceptableHash(const QJsonValue& value)
{
    QString reason;
    return isAcceptablePasswordHash(value.toString(), &reason) ? QString() : reason;
}

// A switch is named in its catalogue: "catalogue.name".
QString switchName(const QJsonValue& value)
{
    const QString name = value.toString();
    // The catalogue ends at the first dot and the rest is the switch's name, further dots
    // included: "mdl_order.a.b" is "a.b" in "mdl_order". Both "mdl_order" and "mdl_order." leave
    // the name empty and are refused.
    const QString catalog = name.section('.', 0, 0);
    const bool known = std::any_of(std::begin(kSwitchCatalogs), std::end(kSwitchCatalogs),
                                   [&](const char* c) { return catalog == QLatin1String(c); });
    return known && !name.section('.', 1).isEmpty() ? QString() : QStringLiteral("应为 \"目录.开关名\"");
}

// The whole profile, checked in the order its reader takes it. A field named twice has its
// look-up checked once every field before it has its type.
const CRule& profileRule()
{
    // The order of the fields is part of the rule. In "user", for example, the name and hash are
    // first checked to be text, and only after the type is known to be a number are their contents
    // judged. Keep the repeated entries behind the plain ones when adding fields.
    static const CRule rule = object({
        {"format", int32().then(supportedFormat)},
        {"name", text()},
        {"sample", boolean()},
        {"user", object({{"name", text().required()},
                         {"displayName", text()},
                         {"type", int32().required()},
                         {"passwordHash", text().required()},
                         {"name", anyValue().then(plainUserName)},
                         {"passwordHash", anyValue().then(acceptableHash)}})
                     .required()},
        {"rights", listOf(text())},
        {"userAuths", listOf(int32())},
        {"tradeOps", listOf(int32())},
        {"dealerRights", listOf(int32())},
        {"braeUserType", int32()},
        {"switches", listOf(text())},
        {"switches", listOf(anyValue().then(switchName))},
        {"tradeTypes", listOf(oneTradeType(), 1).required()},
        {"tradeTypes", listOf(knownTradeType())},
        {"tradeTypeTabs", mapOf(boolean())},
        {"tradeTypeTabs", mapOf(anyValue()).keys(knownTradeType())},
        {"environment", environmentRule()},
        {"settings", settingsRule()},
        {"records", recordsRule()},
        {"meskResetTime", object({{"enabled", boolean()}, {"times", text()}})},
        {"accounts", listOf(object({{"key", text().required()},
                                    {"name", text()},
                                    {"brokerType", int32().required()},
                                    {"secondaryTypeCode", int32()},
                                    {"fields", object({})}}))},
        // Each entry is checked against its service's notification once the accounts are known.
        {"events", listOf(anyValue())},
    });
    return rule;
}

} // namespace

bool checkProfile(const QJsonObject& root, CFieldProblem* problem)
{
    // The empty path stands for the root, so problems are named from the top of the profile.
    return profileRule().check(root, QString(), problem);
}
// Removes, one by one, the saved settings that break their rule, so a single bad value does not
// cost the user the others. Only settings of the USER kind are tested against the table; keys
// outside it stay untouched. `problems` may be null, and the bad entries are removed all the same.
void dropBadStateSettings(QJsonObject& settings, QList<CFieldProblem>* problems)
{
    static const CRule::CFields rules = settingRules({ESettingKind::USER});
    for (const auto& [key, rule] : rules) {
        const QJsonValue value = settings.value(key);
        CFieldProblem problem;
        // An absent setting is no problem; only values that are there are checked.
        if (value.isUndefined() || rule.check(value, QStringLiteral("settings.") + key, &problem))
            continue;
        settings.remove(key);
        if (problems)
            *problems << problem;
    }
    // The hash gets a further look at its content. An empty or non-string value is not judged in
    // this step.
    const QJsonValue hash = settings.value("passwordHash");
    QString reason;
    if (hash.isString() && !hash.toString().isEmpty() &&
        !isAcceptablePasswordHash(hash.toString(), &reason)) {
        settings.remove("passwordHash");
        if (problems)
            *problems << CFieldProblem{QStringLiteral("settings.passwordHash"), reason};
    }
}

// Accepts an Argon2id hash in three steps: the text has the expected form, libsodium can read it,
// and its costs are within the limits. `reason` must point to a string, as it is written on every
// failure; it is left alone on success.
bool isAcceptablePasswordHash(const QString& hash, QString* reason)
{
    // Anchored at both ends: a plain '$' would also match before a final newline.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(
        QStringLiteral("\\$argon2id\\$v=19\\$m=([0-9]{1,10}),t=([0-9]{1,10}),p=([0-9]{1,3})\\$[A-Za-z0-9+/"
                       "]+\\$[A-Za-z0-9+/]+")));
    const QRegularExpressionMatch match = form.match(hash);
    const QByteArray bytes = hash.toLatin1();
    // The function returns -1 for a string it cannot read, and 0 or 1 for a readable one,
    // depending on whether its costs equal those given. Only the negative answer is a failure
    // here, so a hash with other costs goes on to the limits below. The library wants memory in
    // bytes, hence the 1024. sodium_init() may be called again and again; it is negative only on
    // failure.
    if (!match.hasMatch() || sodium_init() < 0 ||
        crypto_pwhash_argon2id_str_needs_rehash(bytes.constData(), kSampleTimeCost,
                                                size_t(kSampleMemoryKiB) * 1024) < 0) {
        *reason = QStringLiteral("应为有效的 Argon2id 散列");
        return false;
    }
    // The pattern allows up to ten digits, and 9999999999 does not fit an int, so the costs are
    // read as 64-bit numbers.
    const qint64 memory = match.captured(1).toLongLong();
    const qint64 time = match.captured(2).toLongLong();
    const qint64 lanes = match.captured(3).toLongLong();
    // Checking a password spends the memory and passes that the hash itself names, so the limits
    // bound the work of a log-in. The limits themselves are allowed: m=262144 passes and m=262145
    // does not.
    if (memory > kSampleMemoryKiB * kCostFactor || time > kSampleTimeCost * kCostFactor ||
        lanes > kSampleLanes * kCostFactor) {
        *reason = QStringLiteral("的代价过高 (内存至多 %1 KiB, 次数至多 %2, 并行至多 %3)")
                      .arg(kSampleMemoryKiB * kCostFactor)
                      .arg(kSampleTimeCost * kCostFactor)
                      .arg(kSampleLanes * kCostFactor);
        return false;
    }
    return true;
}

bool isPlainUserName(const QString& name)
{
    // Every allowed character is ASCII and takes one byte in UTF-8, so counting characters keeps
    // the limit of 64 bytes.
    static const QRegularExpression plain(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_.-]{1,%1}").arg(kMaxUserNameBytes)));
    // "." and ".." fit the pattern but mean the current and the parent folder in a path, and a
    // user's folder is found by name.
    return plain.match(name).hasMatch() && name != QLatin1String(".") && name != QLatin1String("..");
}

} // namespace TC
