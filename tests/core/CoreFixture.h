#pragma once
// Helpers shared by the shell's tests: profile edits and looks into groups.

#include "core/CPanelGroup.h"
#include "core/CUiManager.h"
#include "platform/services/TradeClient.h"
#include "support/Fixture.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <gtest/gtest.h>

namespace casement::test {

// A group whose protected steps (account hand-out, building the trees of a type) the tests call
// directly.
class OpenGroup : public TC::CPanelGroup
{
public:
    using CPanelGroup::CPanelGroup;
    using CPanelGroup::createRootElement;
    using CPanelGroup::requestAccount;
    using CPanelGroup::requestAccountByTraderType;
};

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

inline QJsonArray numbers(const QString& list)
{
    QJsonArray array;
    for (const QString& n : list.split(',', Qt::SkipEmptyParts))
        array.append(n.toInt());
    return array;
}

// The profile edit that `given` names, a list of words: "u200" user type 200, "+right" /
// "-right" a right given or taken, "on:switch" / "off:switch" a module switch, "brae" the
// edition, "auths:0,2", "ops:118" and "dealers:" the user's numbered rights, and "flag",
// which is not an edit but returned: the caller's flag.
inline bool applyGiven(QJsonObject& p, const QString& given)
{
    using casement::test::addToList;
    using casement::test::removeFromList;
    bool flag = false;
    QJsonObject environment = p.value("environment").toObject();
    environment.insert("braeClient", false);
    for (const QString& word : given.split(' ', Qt::SkipEmptyParts)) {
        const QString rest = word.section(':', 1);
        const QString catalog = rest.section('_', 0, 1);
        if (word == "flag")
            flag = true;
        else if (word == "brae")
            environment.insert("braeClient", true);
        else if (word.startsWith('u'))
            casement::test::setUserType(p, word.mid(1).toInt());
        else if (word.startsWith('+'))
            addToList(p, "rights", word.mid(1));
        else if (word.startsWith('-'))
            removeFromList(p, "rights", word.mid(1));
        else if (word.startsWith("on:"))
            addToList(p, "switches", catalog + '.' + rest);
        else if (word.startsWith("off:"))
            removeFromList(p, "switches", catalog + '.' + rest);
        else if (word.startsWith("auths:"))
            p.insert("userAuths", numbers(rest));
        else if (word.startsWith("ops:"))
            p.insert("tradeOps", numbers(rest));
        else if (word.startsWith("dealers:"))
            p.insert("dealerRights", numbers(rest));
        else
            ADD_FAILURE() << "unknown word " << qPrintable(word);
    }
    p.insert("environment", environment);
    return flag;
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
