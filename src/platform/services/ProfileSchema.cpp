#include "platform/services/ProfileSchema.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <climits>
#include <cmath>
#include <memory>
#include <sodium.h>
#include <utility>
#include <vector>

namespace TC {

namespace {

// The sample profiles' hash costs; a stored hash may ask at most four times as much.
constexpr qint64 kSampleMemoryKiB = 65536;
constexpr qint64 kSampleTimeCost = 2;
constexpr qint64 kSampleLanes = 1;
constexpr qint64 kCostFactor = 4;
constexpr int kMaxUserNameBytes = 64;
// The one combined value a profile may name as a trade type: the integrated view.
constexpr qint64 kIntegratedTradeType = 0xc5dff;

struct CRule
{
    enum EKind
    {
        ANY,
        BOOL,
        INT,
        NUMBER,
        TEXT,
        TEXT_OR_INT,    // a trade type: its name or its number
        ONE_TRADE_TYPE, // a trade type the user holds: its name, one bit, or the integrated view
        LIST,           // `min` items at least
        OBJECT,
        MAP, // an object whose values all follow one rule
    };
    EKind kind = ANY;
    double min = 0;
    double max = 0;
    std::shared_ptr<CRule> item;                   // LIST, MAP
    std::vector<std::pair<QString, CRule>> fields; // OBJECT
};

CRule any()
{
    return CRule{};
}
CRule boolean()
{
    return CRule{CRule::BOOL, 0, 0, {}, {}};
}
CRule integer(double min = INT_MIN, double max = INT_MAX)
{
    return CRule{CRule::INT, min, max, {}, {}};
}
CRule number(double min, double max)
{
    return CRule{CRule::NUMBER, min, max, {}, {}};
}
CRule text()
{
    return CRule{CRule::TEXT, 0, 0, {}, {}};
}
CRule tradeType()
{
    return CRule{CRule::TEXT_OR_INT, 0, INT_MAX, {}, {}};
}
CRule oneTradeType()
{
    return CRule{CRule::ONE_TRADE_TYPE, 0, 0, {}, {}};
}
CRule listOf(CRule item, int minItems = 0)
{
    return CRule{CRule::LIST, double(minItems), 0, std::make_shared<CRule>(std::move(item)), {}};
}
CRule mapOf(CRule item)
{
    return CRule{CRule::MAP, 0, 0, std::make_shared<CRule>(std::move(item)), {}};
}
CRule object(std::vector<std::pair<QString, CRule>> fields)
{
    return CRule{CRule::OBJECT, 0, 0, {}, std::move(fields)};
}

QString rangeText(const CRule& rule)
{
    return QStringLiteral("应在 %1 到 %2 之间").arg(rule.min, 0, 'g', 12).arg(rule.max, 0, 'g', 12);
}

bool check(const QJsonValue& value, const CRule& rule, const QString& path, CFieldProblem* problem)
{
    auto fail = [&](const QString& reason) {
        if (problem)
            *problem = CFieldProblem{path, reason};
        return false;
    };
    switch (rule.kind) {
    case CRule::ANY:
        return true;
    case CRule::BOOL:
        return value.isBool() || fail(QStringLiteral("应为 true 或 false"));
    case CRule::TEXT:
        return value.isString() || fail(QStringLiteral("应为文本"));
    case CRule::TEXT_OR_INT:
        if (value.isString())
            return true;
        [[fallthrough]];
    case CRule::INT: {
        const double d = value.toDouble();
        if (!value.isDouble() || !std::isfinite(d) || std::floor(d) != d)
            return fail(rule.kind == CRule::INT ? QStringLiteral("应为整数")
                                                : QStringLiteral("应为文本或整数"));
        return (d >= rule.min && d <= rule.max) || fail(rangeText(rule));
    }
    case CRule::ONE_TRADE_TYPE: {
        if (value.isString())
            return true; // its name is looked up where it is used
        const double d = value.toDouble();
        const bool oneBit =
            d >= 1 && d <= double(1u << 30) && std::floor(d) == d && (qint64(d) & (qint64(d) - 1)) == 0;
        return (value.isDouble() && (oneBit || d == double(kIntegratedTradeType))) ||
               fail(QStringLiteral("不是已知的交易类型"));
    }
    case CRule::NUMBER: {
        const double d = value.toDouble();
        if (!value.isDouble() || !std::isfinite(d))
            return fail(QStringLiteral("应为数值"));
        return (d >= rule.min && d <= rule.max) || fail(rangeText(rule));
    }
    case CRule::LIST: {
        if (!value.isArray())
            return fail(QStringLiteral("应为数组"));
        const QJsonArray items = value.toArray();
        if (items.size() < rule.min)
            return fail(QStringLiteral("至少应有 %1 项").arg(rule.min));
        for (int i = 0; i < items.size(); ++i)
            if (!check(items[i], *rule.item, QStringLiteral("%1[%2]").arg(path).arg(i), problem))
                return false;
        return true;
    }
    case CRule::MAP: {
        if (!value.isObject())
            return fail(QStringLiteral("应为对象"));
        const QJsonObject o = value.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!check(it.value(), *rule.item, path + '.' + it.key(), problem))
                return false;
        return true;
    }
    case CRule::OBJECT: {
        if (!value.isObject())
            return fail(QStringLiteral("应为对象"));
        const QJsonObject o = value.toObject();
        for (const auto& [key, fieldRule] : rule.fields) {
            const QJsonValue field = o.value(key);
            if (!field.isUndefined() && !check(field, fieldRule, path + '.' + key, problem))
                return false;
        }
        return true;
    }
    }
    return true;
}

// The settings the shell reads through the user's own state as well as the profile.
std::vector<std::pair<QString, CRule>> stateSettingRules()
{
    std::vector<std::pair<QString, CRule>> rules = {
        {"configuredIntervalA", number(0, kMaxDelaySeconds)},
        {"configuredIntervalB", number(0, kMaxDelaySeconds)},
        {"autoLockSeconds", integer(1, kMaxDelaySeconds)},
        {"restartTimes", listOf(text())},
        {"futureHedgePairs",
         listOf(object({{"first", text()}, {"second", text()}, {"ratio", number(-1e12, 1e12)}}))},
        {"shortcuts", mapOf(text())},
        {"windowStick", mapOf(boolean())},
        {"riskWarningStamps", mapOf(integer(0, 1e15))},
        {"theme", text()},
        {"passwordHash", text()},
        {"customField0", text()},
        {"segmentedFormat", integer()},
        {"orderUiType", integer()},
        {"customOrderTradeType", integer()},
    };
    for (const char* flag :
         {"dragEnabled", "elementBuildFlag", "autoRestart", "customLayoutEnabled", "hideModel",
          "showReservedMessage", "startStrategyWithTradeClient", "settlePriceRate", "adjustColumnWidth",
          "autoLock", "confirmCancelOrder", "stopLossWarning", "showLastLogin", "navigationStyle",
          "navButtonChecked", "navWidgetLocked", "transferSigned"})
        rules.emplace_back(QString::fromLatin1(flag), boolean());
    return rules;
}

const CRule& settingsRule()
{
    static const CRule rule = [] {
        std::vector<std::pair<QString, CRule>> rules = stateSettingRules();
        const std::vector<std::pair<QString, CRule>> profileOnly = {
            {"tradingHours", listOf(integer(0, 240000))},
            {"repurchaseCodes", listOf(text())},
            {"ipoStockCodes", listOf(text())},
            {"ipoBondCodes", listOf(text())},
            {"quoteServersConnected", integer(0, 1000)},
            {"algoRightsFailed", boolean()},
            {"lastLogin", object({{"time", text()},
                                  {"ip", text()},
                                  {"mac", text()},
                                  {"restart", boolean()},
                                  {"messages", listOf(text())}})},
            {"messages", mapOf(object({{"popDialog", boolean()},
                                       {"twinkle", boolean()},
                                       {"sound", boolean()},
                                       {"popupSeconds", integer(0, 3600)}}))},
            {"update", object({{"need", boolean()}, {"force", boolean()}, {"version", text()}})},
            {"quoteServers", object({{"first", mapOf(integer())},
                                     {"second", mapOf(integer())},
                                     {"wholeQuoteLevel", integer(0, 100)},
                                     {"popSelectOnDisconnect", boolean()}})},
            {"blackWhiteList",
             object({{"black", mapOf(listOf(text()))}, {"localBlack", mapOf(listOf(text()))}})},
        };
        rules.insert(rules.end(), profileOnly.begin(), profileOnly.end());
        return object(std::move(rules));
    }();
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

// The rule of one set of sample records: a list of records with typed members, whose
// display fields may hold anything.
const CRule& recordSetRule(const QString& set)
{
    static const std::vector<std::pair<QString, CRule>> typedMembers = {
        {"key", text()},
        {"account", text()},
        {"accounts", listOf(text())},
        {"tradeType", tradeType()},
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
    static const CRule records = listOf(object(typedMembers));
    // The local tasks the data centre holds are records with members of their own.
    static const CRule tasks = [] {
        std::vector<std::pair<QString, CRule>> members = typedMembers;
        members.insert(
            members.end(),
            {{"taskNo", integer()}, {"status", integer()}, {"commandKind", integer()}, {"flag", boolean()}});
        return listOf(object(std::move(members)));
    }();
    static const CRule warnings = listOf(object({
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
    static const CRule series = listOf(object({{"key", text()}, {"values", listOf(number(-1e15, 1e15))}}));
    static const CRule models =
        listOf(object({{"key", text()}, {"stock", text()}, {"time", integer()}, {"rows", listOf(any())}}));
    if (set == QLatin1String("riskWarnings"))
        return warnings;
    if (set == QLatin1String("series"))
        return series;
    if (set == QLatin1String("models"))
        return models;
    if (set == QLatin1String("tasks"))
        return tasks;
    return records;
}

} // namespace

bool checkProfilePart(const QString& part, const QJsonValue& value, CFieldProblem* problem)
{
    if (value.isUndefined())
        return true;
    if (part == QLatin1String("settings"))
        return check(value, settingsRule(), part, problem);
    if (part == QLatin1String("environment"))
        return check(value, environmentRule(), part, problem);
    if (part == QLatin1String("tradeTypeTabs"))
        return check(value, mapOf(boolean()), part, problem);
    if (part == QLatin1String("tradeTypes"))
        return check(value, listOf(oneTradeType(), 1), part, problem);
    if (part == QLatin1String("meskResetTime"))
        return check(value, object({{"enabled", boolean()}, {"times", text()}}), part, problem);
    if (part != QLatin1String("records"))
        return true;
    if (!value.isObject())
        return check(value, object({}), part, problem);
    const QJsonObject sets = value.toObject();
    for (auto it = sets.begin(); it != sets.end(); ++it)
        if (!check(it.value(), recordSetRule(it.key()), part + '.' + it.key(), problem))
            return false;
    return true;
}

void dropBadStateSettings(QJsonObject& settings, QList<CFieldProblem>* problems)
{
    static const std::vector<std::pair<QString, CRule>> rules = stateSettingRules();
    for (const auto& [key, rule] : rules) {
        const QJsonValue value = settings.value(key);
        CFieldProblem problem;
        if (value.isUndefined() || check(value, rule, QStringLiteral("settings.") + key, &problem))
            continue;
        settings.remove(key);
        if (problems)
            *problems << problem;
    }
    const QJsonValue hash = settings.value("passwordHash");
    QString reason;
    if (hash.isString() && !hash.toString().isEmpty() &&
        !isAcceptablePasswordHash(hash.toString(), &reason)) {
        settings.remove("passwordHash");
        if (problems)
            *problems << CFieldProblem{QStringLiteral("settings.passwordHash"), reason};
    }
}

bool isAcceptablePasswordHash(const QString& hash, QString* reason)
{
    // Anchored at both ends: a plain '$' would also match before a final newline.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(
        QStringLiteral("\\$argon2id\\$v=19\\$m=([0-9]{1,10}),t=([0-9]{1,10}),p=([0-9]{1,3})\\$[A-Za-z0-9+/"
                       "]+\\$[A-Za-z0-9+/]+")));
    const QRegularExpressionMatch match = form.match(hash);
    const QByteArray bytes = hash.toLatin1();
    if (!match.hasMatch() || sodium_init() < 0 ||
        crypto_pwhash_argon2id_str_needs_rehash(bytes.constData(), kSampleTimeCost,
                                                size_t(kSampleMemoryKiB) * 1024) < 0) {
        *reason = QStringLiteral("应为有效的 Argon2id 散列");
        return false;
    }
    const qint64 memory = match.captured(1).toLongLong();
    const qint64 time = match.captured(2).toLongLong();
    const qint64 lanes = match.captured(3).toLongLong();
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
    static const QRegularExpression plain(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_.-]{1,%1}").arg(kMaxUserNameBytes)));
    return plain.match(name).hasMatch() && name != QLatin1String(".") && name != QLatin1String("..");
}

} // namespace TC
