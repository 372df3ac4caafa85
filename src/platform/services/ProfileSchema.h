#pragma once
// What the fields of a profile and of the user state may hold: every field is checked
// against its type and range before anything converts it, so that a wrong value is
// a clear error (profile) or is set aside (state), never a silent 0 or an overflow.

#include "platform/utils/JsonRule.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

namespace TC {

// Numbers that name seconds of a delay or an interval stay below a week.
constexpr double kMaxDelaySeconds = 7 * 86400.0;

// A field that breaks its rule: its path ("settings.restartTimes") and why.
using CFieldProblem = utils::json::CProblem;

// Checks a whole profile but for the entries of its "events" list, which only their services
// know; false with the first problem. Fields without a rule are not checked.
bool checkProfile(const QJsonObject& root, CFieldProblem* problem);

// Removes from the state's settings every field that breaks its rule, appending one
// problem per field removed ("settings.<key>").
void dropBadStateSettings(QJsonObject& settings, QList<CFieldProblem>* problems);

// A stored password hash: a well-formed Argon2id string whose costs stay within four
// times those of the sample profiles (64 MiB, 2 passes, 1 lane), so that checking a
// password neither fails for ever nor takes hours or gigabytes.
bool isAcceptablePasswordHash(const QString& hash, QString* reason);

// A user name names a folder in the data folder: 1 to 64 bytes of letters, digits,
// '_', '-' and '.', and neither "." nor "..".
bool isPlainUserName(const QString& name);

} // namespace TC
