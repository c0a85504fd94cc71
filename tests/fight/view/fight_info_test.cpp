// The fight window's bridge, against a real Lua window script: what the fight tells the window
// and what the window's script asks of the fight.
#include "fight/view/fight_info.h"

#include <gtest/gtest.h>

#include "config/rows/play_tables.h"
#include "data/database.h"
#include "data/game_data.h"
#include "fight/fight_manager.h"
#include "fight/fight_team.h"
#include "fight/view/fight_show_services.h"
#include "fight/view/show_actor.h"
#include "fight_window.h"
#include "stage_fixture.h"
#include "toolkit/input.h"
#include "toolkit/widgets.h"
#include "ui/gui_manager.h"
#include "ui/gui_window.h"
#include "ui/lua/lua_plus_behaviour.h"
#include "ui/lua/lua_plus_manager.h"

namespace fightview::testing {
namespace {

using fight::RecordType;
using fight::testing::LoadTableRows;

// Opens a scripted window whose Lua side logs what it is called with, then builds the stage. The
// tests drive FightInfo or the director and compare that log, or run Lua against the fight and
// look at the C++ state.
class FightInfoTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ::Database::game = std::make_shared<data::GameData>();
    fightWindow.Open();
    // Moved and not copied, so the fixture holds this reference itself. A second one left in
    // fightWindow would keep the window alive when a test resets it to make it go away.
    window = std::move(fightWindow.window);
    MakeStage();
  }
  void TearDown() override {
    window.reset();
    fightWindow.Close();
    ::Database::game.reset();
    StageTest::TearDown();
  }
  static ui::LuaPlusManager& lua() { return ui::LuaPlusManager::Instance(); }
  // Hands out the calls made since the last read. The loop over the fight types depends on this:
  // it expects a single "fazhen" each time, not a growing list.
  std::vector<std::string> Calls() { return fightWindow.Calls(); }
  // Lua's tostring turns the result into text, so numbers are compared as "4" and a missing value
  // would read "nil". Each call overwrites the same global.
  std::string Eval(const std::string& expr) {
    lua().GetState().DoString("__v = tostring(" + expr + ")");
    return lua().GetState().Globals().Get<std::string>("__v");
  }
  ScriptedFightWindow fightWindow;
  std::shared_ptr<ui::GUIWindow> window;
};

// Position 100 is the own placeholder, and 101 is not. Of the two cooldown events just the first
// arrives, as "cd 100 500 2", and the energy shown is the event's second value, 25.
TEST_F(FightInfoTest, RoundsEnergyAndCoolDownsOfTheOwnPlaceholderReachTheWindow) {
  FightInfo::SetFightWindow(window);
  auto round = Round({
      Ev(0, RecordType::ROUND_CHANGE, 3, 3),
      Ev(100, RecordType::RAGE_CHANGE, 20, 25),
      Ev(100, RecordType::CD_CHANGE, 500, 2),
      Ev(101, RecordType::CD_CHANGE, 500, 2),
  });
  fr().BeginRound(round);
  // Calls the update directly for position 101, to show that the filter also holds outside the
  // round flow.
  FightInfo::UpdateGoldSkillInfo(fight::RecordAttack(101, RecordType::CD_CHANGE, 1, 1));  // not ours
  FightInfo::SetTurnNum(2);
  FightInfo::ShowFaZhenSkill();
  FightInfo::ShowFumoTeamInfo();
  FightInfo::ShowTurnNum();  // the window has no such function: nothing
  EXPECT_EQ(Calls(), (std::vector<std::string>{"round 3", "energy 25", "cd 100 500 2", "wave 2", "fazhen", "teams"}));
}

// The own side's next team in a multi-team fight: the window shows the formation skill in the
// fight types whose teams bring their own.
TEST_F(FightInfoTest, TheOwnSidesNextTeamShowsItsFormationSkillWhereTeamsBringOne) {
  using T = data::FightType;
  FightInfo::SetFightWindow(window);
  for (auto [type, shown] : {std::pair{T::FUMO, true}, {T::XIANLU, true}, {T::KILLSTAR, true}, {T::TEAMTOWER, false},
                             {T::NORMAL, false}}) {
    SCOPED_TRACE(int(type));
    fr().curFightType = type;
    fr().CreateRoleMine();
    EXPECT_EQ(Calls(), shown ? std::vector<std::string>{"fazhen"} : std::vector<std::string>{});
    // CreateRoleMine runs five times on one stage. A count that stays at two shows that the new
    // team replaces the old one and is not added to it.
    EXPECT_EQ(fr().attackActors.size(), 2u);
  }
}

// The start energy comes from the row with id 5001. The order is part of the check: a script that
// resets its skill display has to find the energy already set.
TEST_F(FightInfoTest, ResetGoldSkillInfoSetsTheStartEnergyFirst) {
  LoadTableRows<DataTables::ConfigGlobal>({"id=5001 param=60"});
  FightInfo::SetFightWindow(window);
  FightInfo::ResetGoldSkillInfo();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"energy 60", "reset"}));
}

// The role id decides, not the side or the position: the enemy at 9 with role 20999 is shown, the
// enemy at 8 with role 30001 is not, and the placeholder at 100 is shown with role 0.
TEST_F(FightInfoTest, TheSkillBannerShowsHeroesAndPlaceholdersButNotMonsters) {
  lua().GetState().DoString(R"(
    SkillName = { calls = {} }
    function SkillName:SetShowInfo(name, mine, icon, type, str)
      table.insert(SkillName.calls, name .. " " .. tostring(mine) .. " " .. icon .. " " .. type .. " '" .. str .. "'")
    end
  )", "=SkillName");
  engine::GameObject* form = engine::GameObject::Create("FightUI_ShowSkillName");
  // The behaviour is given the recording table as its script object, so calls meant for the banner
  // end up in SkillName.calls.
  form->AddComponent<ui::LuaPlusBehaviour>()->luaObject = lua().GetState().Globals().Read("SkillName").AsTable();
  auto banner = std::make_shared<ui::GUIWindow>();
  banner->formObj = engine::Handle<engine::GameObject>(form);
  // The window manager finds the banner open.
  ui::GUIManager* gui = ui::GUIManager::Create();
  gui->saveList["FightUI_ShowSkillName"] = banner;
  struct Case {
    int tmpId;
    int roleId;
    bool isMine;
  };
  FightShowServices services;
  for (const Case& c : {Case{2, 20005, true}, Case{8, 30001, false}, Case{100, 0, true}, Case{9, 20999, false}}) {
    auto* sa = engine::GameObject::Create("actor")->AddComponent<ShowActor>();
    sa->TmpID = c.tmpId;
    sa->roleID = c.roleId;
    sa->isMine = c.isMine;
    services.ShowSkill(*sa, "Blaze" + std::to_string(c.tmpId), "ico", 7, c.tmpId == 9 ? "1" : "");
  }
  script::Table calls = lua().GetState().Globals().Read("SkillName").AsTable().Read("calls").AsTable();
  std::vector<std::string> got;
  // Lua lists start at 1, so the loop runs up to and including the length.
  for (int64_t i = 1; i <= calls.Length(); ++i) got.push_back(calls.Get<std::string>(i));
  // Four skills were used and three are listed: Blaze8, the monster's, is missing. The quoted text
  // is empty except for position 9, which passed "1".
  EXPECT_EQ(got, (std::vector<std::string>{"Blaze2 true ico 7 ''", "Blaze100 true ico 7 ''", "Blaze9 false ico 7 '1'"}));

  // A banner still loading is handed the newest skill once, when it opens.
  banner->loading = true;
  FightInfo::SetShowInfo(banner, "Old", true, "i", 1, "");
  // Replaces the waiting "Old" call. The first UseCallBack then delivers "New" and the second
  // finds nothing left, so the log grows from three entries to four.
  FightInfo::SetShowInfo(banner, "New", false, "i", 2, "");
  banner->loading = false;
  banner->UseCallBack();
  banner->UseCallBack();
  calls = lua().GetState().Globals().Read("SkillName").AsTable().Read("calls").AsTable();
  EXPECT_EQ(calls.Length(), 4);
  EXPECT_EQ(calls.Get<std::string>(4), "New false i 2 ''");
}

// Covers both ways of having no window: none was ever set, and one was set but has since been
// destroyed. In the second case FightInfo must not keep the window alive itself.
TEST_F(FightInfoTest, WithoutAWindowNothingIsCalled) {
  FightInfo::ShowFaZhenSkill();
  FightInfo::SetRoundNum(1);
  FightInfo::ResetGoldSkillInfo();
  EXPECT_TRUE(Calls().empty());
  FightInfo::SetFightWindow(window);
  window.reset();  // the window went away
  FightInfo::SetTeamRange(5);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(FightInfoTest, TheWindowScriptReadsAndDrivesTheFight) {
  LoadTableRows<DataTables::ConfigPlay>({"id=1 maxBout=30", "id=4 maxBout=15"});
  // C++ counts these places from 0 and Lua from 1, so 3001 at index 1 is read as f[2] and 3002 at
  // index 3 as f[4].
  fr().recordTurn->atkFormation = {0, 3001, 0, 3002};
  lua().GetState().DoString(R"(
    local fi = Database.game.fightInfo
    fi:SetTurnMax(4)
    turns = fi:GetTrunMax(0)
    rounds = fi:GetRoundMax()
    fi:SetMineAndEnemyCount(2, 3)
    counts = fi.MineTeamCount .. "/" .. fi.EnemyTeamCount
    local f = fi:GetAtkFormation()
    formation = #f .. ":" .. f[2] .. "," .. f[4]
    fi:SetGamePause(true)
  )");
  EXPECT_EQ(Eval("turns"), "4");
  EXPECT_EQ(Eval("rounds"), "30");  // type index 0 counts as 1
  // With the index at 1 the limit comes from the row with id 1, which gives 30 and not the 15 of
  // id 4.
  EXPECT_EQ(::Database::game->fightInfo->fightTypeIndex, 1);
  EXPECT_EQ(Eval("counts"), "2/3");
  EXPECT_EQ(Eval("formation"), "4:3001,3002");
  // The pause may show as the current state, as the saved one or as the flag, depending on what
  // the fight was doing, so any of the three will do.
  EXPECT_TRUE(fr().curFightState == CurrentFightState::Pause || fr().saveFightState == CurrentFightState::Pause ||
              fr().pauseState);
  ::Database::game->fightInfo->fightTypeIndex = 22;
  // No row with id 22 is loaded, and the limit then falls back to 1.
  EXPECT_EQ(Eval("Database.game.fightInfo:GetRoundMax()"), "1");
}

// The same script call is made twice. The first leaves the state at Fight; the second, after the
// replay switch is on, moves it to Jump.
TEST_F(FightInfoTest, SkippingNeedsAReplayAndAutoSkillsFollowTheSwitch) {
  fr().curFightState = CurrentFightState::Fight;
  lua().GetState().DoString("Database.game.fightInfo:JumpFight()");
  EXPECT_EQ(fr().curFightState, CurrentFightState::Fight);
  fr().SetAreanState(true);
  lua().GetState().DoString("Database.game.fightInfo:JumpFight()");
  EXPECT_EQ(fr().curFightState, CurrentFightState::Jump);
  auto& team = fight::FightManager::Instance().Attackers();
  // Stops the test here if there is no attacking team, since the check below dereferences it.
  ASSERT_TRUE(team);
  lua().GetState().DoString("Database.game.fightInfo:SetAutoState(false)");
  EXPECT_FALSE(team->autoUseSkill);
}

// The time scale starts at 2 so that the return to 1 is visible; otherwise the check would pass
// without any reset.
TEST_F(FightInfoTest, LeavingEndsTheShowAtNormalSpeed) {
  engine.time().SetTimeScale(2);
  ::Database::game->CurrentFightTypeEnum = data::FightType::NONE;
  FightInfo::SetExitFight();
  EXPECT_EQ(engine.time().timeScale(), 1);
  EXPECT_TRUE(fr().curFightEnd);
}

TEST_F(FightInfoTest, DragsReachTheDirectorOnlyWhileDraggingIsOn) {
  auto* drag = engine::GameObject::Create("FightDragCameraUI")->AddComponent<FightDragCamera>();
  // Gives the component a moment to start up before Instance is read.
  engine.RunFor(0.05f);
  EXPECT_EQ(FightDragCamera::Instance(), drag);
  drag->OnDrag({3, 4});
  lua().GetState().DoString("FightDragCamera.Instance.CanDrag = false");
  // Shows that the script's assignment reached the C++ field itself and not a copy held on the Lua
  // side.
  EXPECT_FALSE(drag->CanDrag);
  drag->OnDrag({3, 4});
  // Two drags were sent and one counted, the one from before the switch was turned off.
  EXPECT_EQ(fr().dragsReceived, 1);
}

TEST_F(FightInfoTest, TheDragSurfaceHangsUnderTheFormAndTakesTheToolkitsDrags) {
  engine::GameObject* form = engine::GameObject::Create("FightDragCameraUI");
  // The form is moved off the origin, so that a surface placed by world position would fail the
  // local zero check below.
  form->transform().SetPosition({5, 5, 0});
  engine::GameObject* surface = FightDragCamera::CreateSurface(form);
  EXPECT_EQ(surface->transform().parent(), &form->transform());
  EXPECT_EQ(surface->transform().localPosition(), glm::vec3(0));
  ASSERT_NE(surface->GetComponent<toolkit::Widget>(), nullptr);
  ASSERT_NE(surface->GetComponent<toolkit::BoxCollider>(), nullptr);
  EXPECT_EQ(surface->GetComponent<toolkit::BoxCollider>()->size, glm::vec3(1136, 640, 0));
  engine.RunFor(0.05f);
  EXPECT_EQ(FightDragCamera::Instance(), surface->GetComponent<FightDragCamera>());
  // A touch anywhere on the screen lands on the surface; its drags reach the director.
  EXPECT_EQ(toolkit::Touches::Hit(*form, {5 + 500, 5 - 300, 0}), surface);
  toolkit::Touches::Drag(*surface, {2, 1});
  EXPECT_EQ(fr().dragsReceived, 1);
  FightDragCamera::Instance()->CanDrag = false;
  // The toolkit still delivers this drag to the surface; the switch on the component is what stops
  // it, so the count stays at one.
  toolkit::Touches::Drag(*surface, {2, 1});
  EXPECT_EQ(fr().dragsReceived, 1);
}

}  // namespace
}  // namespace fightview::testing
