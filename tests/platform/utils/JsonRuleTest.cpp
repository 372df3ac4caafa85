// The checker of the terminal's JSON input: what each rule refuses, where, and why, as the
// user reads it in the start's error or the state's notice.

#include "platform/utils/JsonRule.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace utils::json;

namespace {

// "path | reason", or "ok".
std::string verdict(const CRule& rule, const QJsonValue& value, const CNames* names = nullptr)
{
    CProblem problem;
    if (rule.check(value, QStringLiteral("v"), &problem, names))
        return "ok";
    return (problem.path + " | " + problem.reason).toStdString();
}

} // namespace

TEST(JsonRuleTest, EachKindRefusesWhatItCannotHoldWithItsReason)
{
    const CNames names = {{"accounts", {"A1"}}};
    const struct
    {
        const char* what;
        CRule rule;
        QJsonValue value;
        const char* expected;
    } cases[] = {
        {"bool", boolean(), 1, "v | 应为 true 或 false"},
        {"text", text(), true, "v | 应为文本"},
        {"integer of a fraction", integer(), 1.5, "v | 应为整数"},
        // A wide integer names its range; an int refuses what an int cannot hold as no integer.
        {"integer beyond an int", integer(), 3e9, "v | 应在 -2147483648 到 2147483647 之间"},
        {"int32 beyond an int", int32(), 3e9, "v | 应为整数"},
        {"int32 out of its range", int32(1, 9), 0, "v | 应在 1 到 9 之间"},
        {"int32 within", int32(1, 9), 9, "ok"},
        {"wide range", integer(0, 1e15), 1e16, "v | 应在 0 到 1e+15 之间"},
        {"number as text", number(0, 1), "1", "v | 应为数值"},
        {"text or integer", textOrInteger(0, 9), true, "v | 应为文本或整数"},
        {"text or integer by name", textOrInteger(0, 9), "STOCK", "ok"},
        {"name not a text", nameIn("accounts", "不是本用户的账户"), 1, "v | 应为文本"},
        {"unknown name", nameIn("accounts", "不是本用户的账户"), "A2", "v | 不是本用户的账户"},
        {"known name", nameIn("accounts", "不是本用户的账户"), "A1", "ok"},
        {"list too short", listOf(text(), 1), QJsonArray{}, "v | 至少应有 1 项"},
        {"list item", listOf(text()), QJsonArray{"a", 2}, "v[1] | 应为文本"},
        {"map value", mapOf(boolean()), QJsonObject{{"a", true}, {"b", 0}}, "v.b | 应为 true 或 false"},
        {"further check", text().then([](const QJsonValue& v) {
             return v.toString().isEmpty() ? QStringLiteral("不可为空") : QString();
         }),
         "", "v | 不可为空"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(verdict(c.rule, c.value, &names), c.expected);
    }
}

TEST(JsonRuleTest, ObjectsReportTheirFirstProblemInTheirOwnOrder)
{
    // A plain object walks its rule's fields in order; a key named twice runs its second
    // rule only once the fields before have their types.
    const CRule plain =
        object({{"name", text().required()},
                {"type", int32().required()},
                {"name", anyValue().then([](const QJsonValue& v) {
                     return v.toString().contains('/') ? QStringLiteral("不可含 /") : QString();
                 })}});
    // An object with other keys walks its own keys in order, then looks for what is missing.
    const CRule closed =
        object({{"state", int32(0, 1).required()}, {"text", text()}}).otherKeys(refused("不是参数"));
    const struct
    {
        const char* what;
        const CRule& rule;
        QJsonValue value;
        const char* expected;
    } cases[] = {
        {"not an object", plain, QJsonArray{}, "v | 应为对象"},
        {"missing", plain, QJsonObject{{"type", 1}}, "v.name | 缺少此字段"},
        {"type before look-up", plain, QJsonObject{{"name", "a/b"}, {"type", "x"}}, "v.type | 应为整数"},
        {"look-up", plain, QJsonObject{{"name", "a/b"}, {"type", 1}}, "v.name | 不可含 /"},
        {"unknown key", closed, QJsonObject{{"reason", 1}, {"text", 5}, {"state", 0}}, "v.reason | 不是参数"},
        {"bad before missing", closed, QJsonObject{{"text", 5}}, "v.text | 应为文本"},
        {"missing after the keys", closed, QJsonObject{{"text", "x"}}, "v.state | 缺少此字段"},
        {"whole", closed, QJsonObject{{"text", "x"}, {"state", 1}}, "ok"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(verdict(c.rule, c.value), c.expected);
    }
    // The members of the top level stand bare in a path, and keys can have a rule of their own.
    CProblem problem;
    const CRule keyed = mapOf(anyValue()).keys(text().then([](const QJsonValue& key) {
        return key.toString() == "MOON" ? QStringLiteral("未知") : QString();
    }));
    EXPECT_FALSE(object({{"tabs", keyed}})
                     .check(QJsonObject{{"tabs", QJsonObject{{"MOON", 1}}}}, QString(), &problem));
    EXPECT_EQ(problem.path, "tabs.MOON");
    EXPECT_EQ(problem.reason, QStringLiteral("未知"));
}
