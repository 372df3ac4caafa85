#pragma once
// Helpers shared by the shell's tests: profile edits and looks into groups.

#include "core/CPanelGroup.h"
#include "platform/services/TradeClient.h"
#include "support/Fixture.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace casement::test {

inline void addToList(QJsonObject& root, const char* list, const QString& value)
{
    QJsonArray array = root.value(list).toArray();
    array.append(value);
    root.insert(list, array);
}

inline void removeFromList(QJsonObject& root, const char* list, const QString& value)
{
    QJsonArray array;
    for (const QJsonValue& v : root.value(list).toArray())
        if (v.toString() != value)
            array.append(v);
    root.insert(list, array);
}

inline void setUserType(QJsonObject& root, int type)
{
    QJsonObject user = root.value("user").toObject();
    user.insert("type", type);
    root.insert("user", user);
}

// Every account of the profile logged in and reported.
inline void loginAll()
{
    for (const auto& account : TC::getUserConfig()->getAccountDatas())
        if (account)
            TC::CTradeClient::loginAccount(account->toInfo());
    TC::CTradeClient::instance()->drain();
    QCoreApplication::processEvents();
}

inline int panelCount(const TC::CPanelGroup* group)
{
    int count = 0;
    for (const auto& byKey : group->panelTable())
        for (const auto& list : byKey)
            count += list.size();
    return count;
}

} // namespace casement::test
