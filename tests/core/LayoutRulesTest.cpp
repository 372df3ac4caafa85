// The rules of a layout load: forced trade types, the fallback type, the merge of
// default layouts and the first activation of the commands panel.

#include "core/LayoutRules.h"
#include "core/CPanelGroup.h"
#include "core/CUiManager.h"
#include "core/CoreFixture.h"
#include "windows/CPanelGroupWindow.h"

#include <gtest/gtest.h>

using namespace TC;
using casement::test::CasementTest;

namespace {

class LayoutRules : public CasementTest
{
protected:
    // Loads group 4 with its record set to `stored`; returns the type it ends on.
    int loadStored(int stored)
    {
        CPanelGroupLayoutSetting& record = getUserConfig()->layoutSetting(4);
        record.groupId = 4;
        record.tradeType = stored;
        CPanelGroup* group = CPanelGroup::getGroup(4);
        group->loadLayoutFromConfig();
        return group->tradeType();
    }
};

} // namespace

// The forced type alone: the kind of user first, then the stored type's own rules.
TEST(ForcedTradeType, TheKindOfUserThenTheStoredTypeDecide)
{
    CLayoutUserKind plain;
    CLayoutUserKind revolving;
    revolving.portfolioRevolving = true;
    revolving.riskOnly = true; // revolving wins
    CLayoutUserKind risk;
    risk.riskOnly = true;
    risk.mergeFuture = true;
    CLayoutUserKind type400;
    type400.userType = 400;
    CLayoutUserKind merged;
    merged.mergeFuture = true;
    merged.userType = 400;
    CLayoutUserKind hgt;
    hgt.hgtAuth = true;
    const struct
    {
        const char* user;
        const CLayoutUserKind& kind;
        int stored, loaded;
    } cases[] = {
        {"plain", plain, 0x1, 0x1},
        {"plain", plain, 0x1000, 0x1000},
        {"plain", plain, 0x400, 0x400},
        {"plain", plain, 0x4000, 0x4000},
        {"revolving", revolving, 0x1, 0x20000},
        {"risk", risk, 0x400, 0x10000},
        {"type 400", type400, 0x1000, 0x1},
        {"type 400", type400, 0x2, 0x2},
        {"merged", merged, 0x400, 0x2},
        {"merged", merged, 0x1000, 0x1},
        {"hgt", hgt, 0x4000, 0x80},
        {"hgt", hgt, 0x1000, 0x1000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(forcedTradeType(c.stored, c.kind), c.loaded)
            << c.user << " stored " << std::hex << c.stored;
}

TEST_F(LayoutRules, StoredTypesAreForcedByTheKindOfUser)
{
    // Merged futures move futures options to futures; 0x4000 moves to Hong Kong connect with its right.
    EXPECT_EQ(loadStored(0x400), 0x2);
    ASSERT_TRUE(hasTradeTypeAuth(0x80));
    EXPECT_EQ(loadStored(0x4000), 0x80);
    EXPECT_EQ(loadStored(0x1000), 0x1000);
    loadEditedProfile("trader", [](QJsonObject& p) {
        casement::test::removeFromList(p, "tradeTypes", "HGT");
        casement::test::removeFromList(p, "tradeTypes", "INTEGRATED");
    });
    ASSERT_FALSE(hasTradeTypeAuth(0x80));
    EXPECT_EQ(loadStored(0x4000), 0x4000);
    loadEditedProfile("trader", [](QJsonObject& p) { casement::test::setUserType(p, 400); });
    EXPECT_EQ(loadStored(0x1000), 0x1);
    loadProfile("revolving");
    EXPECT_EQ(loadStored(0x1), 0x20000);
    loadProfile("risk");
    EXPECT_EQ(loadStored(0x1), 0x10000);
}

TEST_F(LayoutRules, ATypeOutsideTheUsersSetFallsBackAndIsStored)
{
    CUiManager::instance()->resetTradeTypeSet();
    CPanelGroupLayoutSetting& record = getUserConfig()->layoutSetting(4);
    record.tradeType = 0x20000; // portfolio revolving, which the trader does not hold
    ASSERT_FALSE(getUserConfig()->hasSetTraderType(0x20000));
    CPanelGroup::getGroup(4)->loadAllWindows();
    EXPECT_EQ(record.tradeType, 0x1); // the first type of the canonical order that the user holds
    EXPECT_TRUE(getUserConfig()->hasSetTraderType(record.tradeType));
    EXPECT_NE(record.tradeType, 0x20000); // not portfolio revolving for this user
}

TEST_F(LayoutRules, MissingTypedLayoutsAreFilledFromTheDefaultsOnly)
{
    CUiManager::instance()->resetTradeTypeSet();
    QMap<int, CPanelGroupLayoutSetting>& records = getUserConfig()->layoutSettings();
    records.clear();
    CPanelGroupLayoutSetting& record = records[0];
    CTypedLayoutSetting mine;
    mine.tradeType = 0x1;
    mine.windows.resize(1);
    record.typedLayouts.insert(0x1, mine);
    CUiManager::instance()->init();
    const CPanelGroupLayoutSetting& merged = getUserConfig()->layoutSetting(0);
    for (ttservice::EVroTraderType type : ttservice::allTraderTypes) {
        if (type == 0x1)
            continue;
        EXPECT_EQ(merged.typedLayouts.contains(type), getUserConfig()->hasSetTraderType(type)) << type;
    }
    // A typed layout that exists is never replaced.
    EXPECT_EQ(merged.typedLayouts.value(0x1).windows.size(), 1);
    CUiManager::instance()->stop();
}

TEST_F(LayoutRules, CommandsComeToTheFrontOnceAfterEachFirstLoad)
{
    CUiManager::instance()->init();
    CPanelGroup* group = CPanelGroup::getGroup(0);
    CPanelGroupWindow* window = group->mainWindow();
    ASSERT_TRUE(window);
    auto front = [&]() -> QString {
        for (GK::CDockWidget* holder : window->dockPanel()->getAllDockWidget())
            if (holder->getFirstWidgetById("cmd"))
                return holder->currentWidget()->id();
        return QString();
    };
    ASSERT_EQ(front(), "cmd");
    // Another tab to the front, then a reload of the same type: it stays.
    for (GK::CDockWidget* holder : window->dockPanel()->getAllDockWidget())
        if (holder->getFirstWidgetById("cmd"))
            holder->setCurrentWidget(holder->widgetAt(0) == holder->getFirstWidgetById("cmd")
                                         ? holder->widgetAt(1)
                                         : holder->widgetAt(0));
    group->loadLayoutFromConfig();
    EXPECT_NE(front(), "cmd");
    group->clearFirstActiveType(group->tradeType());
    group->loadLayoutFromConfig();
    EXPECT_EQ(front(), "cmd");
    CUiManager::instance()->stop();
}
