// The hub as scripts see it, through a real Lua state.
#include "core/script_bindings.h"

#include <gtest/gtest.h>

#include "hub_fixture.h"
#include "engine/preferences.h"
#include "script/error.h"
#include "script/state.h"

namespace core {
namespace {

// Adds a Lua state to the hub fixture. The base SetUp runs first so that the text rows are loaded,
// and the classes are registered before the state binds them. As a member of the derived class,
// the state is destroyed before the engine in the base.
class HubScriptTest : public testing::HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    RegisterScriptClasses();
    lua.BindClasses();
  }
  script::State lua;
};

TEST_F(HubScriptTest, ScriptsReachTheSameHubAndItsRecords) {
  // A failed assert inside the script is a Lua error, not a gtest failure. The values show the
  // conventions: closing times run past midnight without wrapping (23:30 plus 45 minutes is
  // 24:15:00), GetIntValue counts bits from 0 (5 is binary 101, so bit 2 is set), and Getbitnum
  // lists the lowest bit first in a table that starts at 1.
  lua.DoString(R"(
    local hub = CommonFunManager.Instance
    assert(hub.invitemaxtime == 30 and hub.timeScale[4] == 1.5)
    assert(hub:GetCloseTime("23:30", 45) == "24:15:00")
    assert(hub:GetResidueTime(hub:GetSynNowTime() + 3600000, "miao") == "01:00:00")
    assert(hub:CheckPlayOpen("0", 30) == false)
    assert(hub:GetIntValue(5, 2) and not hub:GetIntValue(-1, 31))
    local bits = hub:Getbitnum(5, 4)
    assert(#bits == 4 and bits[1] == 1 and bits[2] == 0)
    assert(CommonFunManager.GetIDTypeEx(21005) == IDType.IDTYPE_HERO)
    assert(GameStatus.OPERA == 10 and SpecialUIs.PENGLAI == 3)
    assert(CommonFunManager.ActName[11] == "die00")
    hub.gameSettingInfo.multiple = 7
    hub.gameSettingInfo.activeRedPointList = {4, 5}
    hub:SetSettingState({0, 1, 2, 0, 1, 1, 1})
    assert(not hub:IsMusicOpen())
    hub.invitetime = 6
  )");
  EXPECT_EQ(hub().gameSettingInfo->multiple, 7);
  EXPECT_EQ(hub().gameSettingInfo->activeRedPointList, (std::array<int32_t, 2>{4, 5}));
  EXPECT_EQ(hub().invitetime, 6);
  // SetSettingState has already written the preferences by the time the script ends: each value is
  // followed by a comma, and a semicolon closes the text.
  EXPECT_EQ(engine_.preferences().GetString("SettingInfo"), "0,1,2,0,1,1,1,;");
}

// A number bound for a 32-bit setting ends up the same whether it comes as one argument or in the
// settings list: fraction dropped, range saturated, NaN 0.
TEST_F(HubScriptTest, SettingsListNumbersFollowTheBridgeRule) {
  // -1.5 becomes -1 and not -2, because the fraction is cut toward zero; 2^31 is one past the
  // largest 32-bit value and so saturates.
  lua.DoString(R"(
    local hub = CommonFunManager.Instance
    hub:SetSettingState({1e10, -1e10, 0/0, 2.9, -1.5, 2^31, 1})
    hub.gameSettingInfo.multiple = 1e10
  )");
  EXPECT_EQ(hub().globalSetting->setting, (std::vector<int32_t>{INT32_MAX, INT32_MIN, 0, 2, -1, INT32_MAX, 1}));
  EXPECT_EQ(hub().gameSettingInfo->multiple, INT32_MAX);
}

// The settings records' lists are their own: a script's change reaches what is saved; the pair
// stays a copy.
TEST_F(HubScriptTest, SettingsListsAreTheRecordsOwn) {
  hub().gameSettingInfo->shopMarkList = {3};
  hub().globalSetting->setting = {1, 1, 3, 1, 1, 1, 1};
  // The lists scripts see count from 0, have a Count, and give nil past the end, unlike a Lua
  // table. Adding through the local variable marks still changes the record.
  lua.DoString(R"(
    local info = CommonFunManager.Instance.gameSettingInfo
    local marks = info.shopMarkList
    assert(marks.Count == 1 and marks[0] == 3 and marks[1] == nil)
    marks:Add(8)
    info.story:Add("2001")
    info.showBossList = {5, 6}
    CommonFunManager.Instance.globalSetting.setting[0] = 0
    local pair = info.activeRedPointList
    pair[1] = 9
  )");
  EXPECT_EQ(hub().gameSettingInfo->shopMarkList, (std::vector<int32_t>{3, 8}));
  EXPECT_EQ(hub().gameSettingInfo->story, (std::vector<std::string>{"2001"}));
  EXPECT_EQ(hub().gameSettingInfo->showBossList, (std::vector<int32_t>{5, 6}));
  ASSERT_FALSE(hub().globalSetting->setting.empty());
  EXPECT_EQ(hub().globalSetting->setting[0], 0);
  // Writing to pair[1] changed only the script's copy, so the record keeps its {1, 1}. To change
  // the pair, a script has to assign a whole new one, as the first test does.
  EXPECT_EQ(hub().gameSettingInfo->activeRedPointList, (std::array<int32_t, 2>{1, 1}));
}

TEST_F(HubScriptTest, BadArgumentsAreScriptErrors) {
  EXPECT_THROW(lua.DoString(R"(CommonFunManager.Instance:GetCloseTime("x", 5))"), script::ScriptError);
  EXPECT_THROW(lua.DoString(R"(CommonFunManager.Instance:SetSettingState({1, "a"}))"), script::ScriptError);
  // The hub still answers after the two failed calls, from C++ and from the same Lua state.
  EXPECT_EQ(hub().GetTimer(0, 0, 0), 0);
  lua.DoString(R"(assert(CommonFunManager.Instance:GetTimer(1, 0, 0) == 0))");
}

}  // namespace
}  // namespace core
