#pragma once
// The one checker of what the terminal reads as JSON (the profile, the user's own state, the
// scripted service events). A rule says what a value may hold; checking a value against it
// gives the first field that breaks it, with its path ("settings.restartTimes[2]") and the
// reason in Chinese, before anything converts the value: a wrong value is a clear error,
// never a silent 0 or an overflow. Every reason of the checker is spelled once, in its source.

#include <QHash>
#include <QJsonValue>
#include <QSet>
#include <QString>

#include <climits>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace utils::json {

// A field that breaks its rule: its path and why.
struct CProblem
{
    QString path;
    QString reason;
};

// The names a text may have to be one of, by the set's name ("accounts"): what only the
// caller knows, such as the keys of the profile's accounts.
using CNames = QHash<QString, QSet<QString>>;

class CRule
{
public:
    enum EKind
    {
        ANY,
        BOOL,
        INTEGER,         // a whole number of any size, then within [min, max]
        INT32,           // a whole number within the range of an int, then within [min, max]
        NUMBER,          // a finite number within [min, max]
        TEXT,            //
        TEXT_OR_INTEGER, // a name, or a whole number within [min, max]
        NAME,            // a text among the caller's names of `set`
        LIST,            // `min` items at least, each following `item`
        OBJECT,          // its fields; with `others`, every key without a field rule follows it
    };
    using CFields = std::vector<std::pair<QString, CRule>>;
    // A further check once the kind holds: the reason when the value breaks it, else empty.
    using CCheck = std::function<QString(const QJsonValue&)>;

    explicit CRule(EKind kind = ANY) : m_kind(kind) {}
    // A rule of a kind that holds a range.
    CRule(EKind kind, double min, double max) : m_kind(kind), m_min(min), m_max(max) {}

    // In an object: a field missing is a problem ("缺少此字段").
    CRule required() const;
    // The value must pass `check` as well.
    CRule then(CCheck check) const;
    // OBJECT: every key without a field rule has its value follow `rule`; the object is then
    // walked in the order of its keys, and its required fields are looked for after.
    CRule otherKeys(CRule rule) const;
    // OBJECT: each key without a field rule, as a text, follows `rule` before its value is checked.
    CRule keys(CRule rule) const;

    bool isRequired() const { return m_required; }

    // True when `value` (found at `path`) follows the rule; else false with the first problem.
    bool check(const QJsonValue& value, const QString& path, CProblem* problem,
               const CNames* names = nullptr) const;

private:
    friend CRule nameIn(QString, QString);
    friend CRule listOf(CRule, int);
    friend CRule object(CFields);
    friend CRule refused(QString);

    bool checkObject(const QJsonValue& value, const QString& path, CProblem* problem,
                     const CNames* names) const;

    EKind m_kind;
    bool m_required = false;
    double m_min = 0;
    double m_max = 0;
    QString m_set;                       // NAME: the set; its reason when the name is not there
    QString m_reason;                    //
    std::shared_ptr<const CRule> m_item; // LIST: each item; OBJECT: the other keys' values
    std::shared_ptr<const CRule> m_keys; // OBJECT: the other keys themselves
    std::shared_ptr<const CFields> m_fields;
    std::vector<CCheck> m_checks;
};

inline CRule anyValue()
{
    return CRule(CRule::ANY);
}
inline CRule boolean()
{
    return CRule(CRule::BOOL);
}
inline CRule text()
{
    return CRule(CRule::TEXT);
}
CRule integer(double min = INT_MIN, double max = INT_MAX);
CRule int32(int min = INT_MIN, int max = INT_MAX);
CRule number(double min, double max);
CRule textOrInteger(double min, double max);
CRule nameIn(QString set, QString reason);
CRule listOf(CRule item, int minItems = 0);
// Only the fields named are checked, in their order; a key may be named twice, so that a
// second rule (a look-up, say) runs only once every field has its type.
CRule object(CRule::CFields fields);
// An object whose values all follow one rule, walked in the order of its keys.
CRule mapOf(CRule item);
// Whatever stands there is a problem, for this reason.
CRule refused(QString reason);

} // namespace utils::json
