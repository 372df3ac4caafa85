#pragma once
// Helpers shared by the shell's tests: profile edits and looks into groups.

#include "core/CPanelGroup.h"
#include "core/CUiManager.h"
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

// A test of the running shell: started as the host starts it, with the accounts logged in,
// and stopped after.
class ShellTest : public CasementTest
{
protected:
    void TearDown() override
    {
        TC::CUiManager::instance()->stop();
        CasementTest::TearDown();
    }
    static TC::CPanelGroup* main() { return TC::CPanelGroup::getGroup(GK::ID_PANEL_GROUP_MAIN); }
    void start()
    {
        TC::CUiManager::instance()->init();
        loginAll();
    }
    // The main group's view switched to `type`.
    static void view(int type)
    {
        if (main()->tradeType() != type)
            main()->setTradeType(ttservice::EVroTraderType(type));
        ASSERT_EQ(int(main()->tradeType()), type);
    }
    template <typename T> static T* shown(const char* key)
    {
        return dynamic_cast<T*>(main()->getFirstVisibleWidget(key));
    }
};

} // namespace casement::test
