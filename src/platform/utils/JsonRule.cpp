/*
 * Builds rules as small values and walks parsed JSON with them, stopping at the first field that
 * breaks one. The free functions make a rule of one kind, and the members return changed copies,
 * so rules chain and nest. CRule::check tests the kind first, descends into lists by itself and
 * into objects through checkObject, which calls check again for each member with a longer path.
 * The extra checks of then() run last. A failure fills the caller's CProblem at the innermost
 * field, and the outer levels only pass the false on.
 */
#include "platform/utils/JsonRule.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

namespace utils::json {

namespace {

// Twelve significant digits keep the bounds of an int whole: 2147483647 is printed as such, not as
// 2.14748e+09.
QString rangeText(double min, double max)
{
    return QStringLiteral("应在 %1 到 %2 之间").arg(min, 0, 'g', 12).arg(max, 0, 'g', 12);
}

// The path of a member; the members of the top level stand bare.
QString memberPath(const QString& path, const QString& key)
{
    return path.isEmpty() ? key : path + '.' + key;
}

bool isWhole(double d)
{
    // The test for finite comes first because floor of infinity equals infinity and would pass as
    // whole. 2.0 is whole, 2.5 is not.
    return std::isfinite(d) && std::floor(d) == d;
}

} // namespace

CRule CRule::required() const
{
    // Works on a copy, so a rule used in several places keeps its own flag. Nested rules are
    // shared through pointers to const.
    CRule rule = *this;
    rule.m_required = true;
    return rule;
}

CRule CRule::then(CCheck check) const
{
    CRule rule = *this;
    rule.m_checks.push_back(std::move(check));
    return rule;
}

CRule CRule::otherKeys(CRule rule) const
{
    CRule out = *this;
    // Setting m_item on an object also switches checkObject from the walk over fields to the walk
    // over keys.
    out.m_item = std::make_shared<const CRule>(std::move(rule));
    return out;
}

CRule CRule::keys(CRule rule) const
{
    CRule out = *this;
    out.m_keys = std::make_shared<const CRule>(std::move(rule));
    return out;
}

bool CRule::check(const QJsonValue& value, const QString& path, CProblem* problem, const CNames* names) const
{
    auto fail = [&](const QString& reason) {
        if (problem)
            *problem = CProblem{path, reason};
        return false;
    };
    // This is 0 for a value that is not a number, so each case tests isDouble before it trusts d.
    const double d = value.toDouble();
    switch (m_kind) {
    case ANY:
        break;
    case BOOL:
        if (!value.isBool())
            return fail(QStringLiteral("应为 true 或 false"));
        break;
    case TEXT:
    case NAME:
        if (!value.isString())
            return fail(QStringLiteral("应为文本"));
        // Without names, or with a set the caller did not supply, every text is refused.
        if (m_kind == NAME && (!names || !names->value(m_set).contains(value.toString())))
            return fail(m_reason);
        break;
    case TEXT_OR_INTEGER:
        if (value.isString())
            break;
        if (!value.isDouble() || !isWhole(d))
            return fail(QStringLiteral("应为文本或整数"));
        if (!(d >= m_min && d <= m_max))
            return fail(rangeText(m_min, m_max));
        break;
    case INTEGER:
    case INT32:
        // With INT32, 3000000000 fails here as not an integer; with INTEGER it passes here and
        // meets the range test below.
        if (!value.isDouble() || !isWhole(d) || (m_kind == INT32 && !(d >= INT_MIN && d <= INT_MAX)))
            return fail(QStringLiteral("应为整数"));
        if (!(d >= m_min && d <= m_max))
            return fail(rangeText(m_min, m_max));
        break;
    case NUMBER:
        if (!value.isDouble() || !std::isfinite(d))
            return fail(QStringLiteral("应为数值"));
        if (!(d >= m_min && d <= m_max))
            return fail(rangeText(m_min, m_max));
        break;
    case LIST: {
        if (!value.isArray())
            return fail(QStringLiteral("应为数组"));
        const QJsonArray items = value.toArray();
        if (items.size() < m_min)
            return fail(QStringLiteral("至少应有 %1 项").arg(m_min));
        // Needs m_item, which listOf sets. An empty list that meets the minimum passes without
        // using it.
        for (int i = 0; i < items.size(); ++i)
            if (!m_item->check(items[i], QStringLiteral("%1[%2]").arg(path).arg(i), problem, names))
                return false;
        break;
    }
    case OBJECT:
        if (!value.isObject())
            return fail(QStringLiteral("应为对象"));
        if (!checkObject(value, path, problem, names))
            return false;
        break;
    }
    // By now the kind, the range and all nested members hold, so an extra check may convert the
    // value without testing its type.
    for (const CCheck& extra : m_checks) {
        const QString reason = extra(value);
        if (!reason.isEmpty())
            return fail(reason);
    }
    return true;
}

bool CRule::checkObject(const QJsonValue& value, const QString& path, CProblem* problem,
                        const CNames* names) const
{
    const QJsonObject o = value.toObject();
    auto missing = [&](const QString& key) {
        if (problem)
            *problem = CProblem{memberPath(path, key), QStringLiteral("缺少此字段")};
        return false;
    };
    if (!m_item) {
        for (const auto& [key, rule] : *m_fields) {
            const QJsonValue field = o.value(key);
            // An absent required field makes missing() report and return false, which ends the
            // walk; an absent optional one is skipped. A JSON null is not undefined, so it goes to
            // the rule.
            if (field.isUndefined() ? rule.isRequired() && !missing(key)
                                    : !rule.check(field, memberPath(path, key), problem, names))
                return false;
        }
        return true;
    }
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString at = memberPath(path, it.key());
        bool named = false;
        for (const auto& [key, rule] : *m_fields) {
            // The loop goes on after a match, since a key may have several rules and each must
            // hold.
            if (key != it.key())
                continue;
            named = true;
            if (!rule.check(it.value(), at, problem, names))
                return false;
        }
        if (named)
            continue;
        // The key is wrapped as a text value so that an ordinary rule, such as nameIn, can judge
        // it.
        if (m_keys && !m_keys->check(QJsonValue(it.key()), at, problem, names))
            return false;
        if (!m_item->check(it.value(), at, problem, names))
            return false;
    }
    // Runs after the walk, so a wrong value that is present is reported before a missing field.
    for (const auto& [key, rule] : *m_fields)
        if (rule.isRequired() && !o.contains(key))
            return missing(key);
    return true;
}

CRule integer(double min, double max)
{
    return CRule(CRule::INTEGER, min, max);
}

CRule int32(int min, int max)
{
    return CRule(CRule::INT32, min, max);
}

CRule number(double min, double max)
{
    return CRule(CRule::NUMBER, min, max);
}

CRule textOrInteger(double min, double max)
{
    return CRule(CRule::TEXT_OR_INTEGER, min, max);
}

CRule nameIn(QString set, QString reason)
{
    CRule rule(CRule::NAME);
    rule.m_set = std::move(set);
    rule.m_reason = std::move(reason);
    return rule;
}

CRule listOf(CRule item, int minItems)
{
    CRule rule(CRule::LIST);
    // For a list, m_min holds the least number of items, not a bound on a value.
    rule.m_min = minItems;
    rule.m_item = std::make_shared<const CRule>(std::move(item));
    return rule;
}

CRule object(CRule::CFields fields)
{
    CRule rule(CRule::OBJECT);
    rule.m_fields = std::make_shared<const CRule::CFields>(std::move(fields));
    return rule;
}

CRule mapOf(CRule item)
{
    // Starting from object({}) gives m_fields an empty list, which checkObject dereferences even
    // when no field is named.
    return object({}).otherKeys(std::move(item));
}

CRule refused(QString reason)
{
    // The reason must not be empty, because an empty one means the check passed. An absent
    // optional field still passes, as its rule is not run.
    return anyValue().then([reason = std::move(reason)](const QJsonValue&) { return reason; });
}

} // namespace utils::json
