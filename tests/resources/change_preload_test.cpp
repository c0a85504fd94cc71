/*
 * Drives the game manager's CHANGE state and checks which resources it asks its loader for, as
 * strings of the form kind:name. A case first fills config tables and the player state in
 * Database::game, then Collect names the target, enters CHANGE and returns the keys of the newest
 * loader, so whatever the collection reads must be in place before that call. Other cases check
 * timing: when the state moves on to its target and when a left fight's templates are released.
 * The last fixture boots the manager on the services of InstallGameServices, with nothing else
 * prepared.
 */
#include "resources/change_preload.h"

#include <gtest/gtest.h>

#include "../core/game_fixture.h"
#include "../core/table_rows.h"
#include "config/rows/competitive_tables.h"
#include "config/rows/hero_tables.h"
#include "config/rows/jewel_tables.h"
#include "config/rows/play_tables.h"
#include "config/rows/skill_tables.h"
#include "config/rows/social_tables.h"
#include "data/competitive_info.h"
#include "data/player_records.h"
#include "data/progress_records.h"
#include "records/record.h"
#include "engine/log.h"
#include "resources/game_services.h"
#include "resources/prefabs_factory.h"
#include "testing/template_cache.h"

namespace resources {
namespace {

using core::testing::ClearRows;
using core::testing::LoadRows;

// The numbers compared with StateIndex are positions in the manager's state list: 2 is UPDATE, 4
// LOGIN, 6 CHANGE and 10 OPERA. Inserting a state before one of them shifts these numbers and the
// index used by Change.
class ChangeStateTest : public core::testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The services go in before Start so that the boot already runs with them.
    InstallChangeState();
    windows->isOpen = [](const std::string&) { return true; };
    gm = &Start();
    // The boot settles in UPDATE (nobody answers the version request) before each case.
    EXPECT_TRUE(engine_.RunUntil([&] { return StateIndex(*gm) == 2; }, 100, 1.0f / 30));
    // The cases write through Database::game and its members without a null check, so the player
    // state has to be ready when SetUp ends.
    Database::OnEnterGame();
  }
  void TearDown() override {
    // The rows belong to the table types, not to the fixture object, so they would outlive the
    // case. A case that depends on a row being absent, such as fighter 99 in the fight-show case,
    // would then depend on which cases ran before it.
    ClearRows<DataTables::ConfigNpc>();
    ClearRows<DataTables::ConfigRoleResourceTable>();
    ClearRows<DataTables::ConfigHero>();
    ClearRows<DataTables::ConfigEffectTable>();
    ClearRows<DataTables::ConfigDungeon>();
    ClearRows<DataTables::ConfigMonsterGroup>();
    ClearRows<DataTables::ConfigMonster>();
    ClearRows<DataTables::ConfigStory>();
    ClearRows<DataTables::ConfigSkill>();
    ClearRows<DataTables::ConfigAtkTypeModel>();
    ClearRows<DataTables::ConfigJewel>();
    ClearRows<DataTables::ConfigJewelSuit>();
    ClearRows<DataTables::ConfigFuMo>();
    GameTest::TearDown();
  }
  // Gives a case the concrete state, so that it can set loadingCount and call FixedUpdate and
  // Update by hand instead of running engine frames.
  ChangeState& Change() { return *dynamic_cast<ChangeState*>(gm->States()[6].get()); }
  // Enters CHANGE for `next` and answers the keys its loader collected.
  std::vector<std::string> Collect(core::GameStatus next) {
    // The target must be set before CHANGE is entered: the keys are collected during the entry
    // itself, which is why they can be read below without running a frame.
    gm->SetChangeStateNext(next);
    gm->ChangeState(core::GameStatus::CHANGE);
    // Each entry brings its own loader, so the last one belongs to this call even when a case
    // collects twice.
    return loaders.back()->keys;
  }
  // Compares whole keys and returns how often one occurs, so an expected 1 also fails when the
  // same asset is asked for twice.
  static size_t Count(const std::vector<std::string>& keys, const std::string& key) {
    return size_t(std::count(keys.begin(), keys.end(), key));
  }
  // The colon is part of the prefix, so kind 1 does not match 10:rolePos. With position 0 as its
  // limit, rfind tests the start of the key only.
  static bool AnyOfKind(const std::vector<std::string>& keys, const std::string& kind) {
    return std::any_of(keys.begin(), keys.end(), [&](const std::string& k) { return k.rfind(kind + ":", 0) == 0; });
  }

  core::GameManager* gm = nullptr;
};

// FixedUpdate counts and Update decides. From a count of 0, ten ticks and an Update leave the
// state at 6; one more tick and the next Update bring it to 4.
TEST_F(ChangeStateTest, AnEmptyTargetSwitchesOnTheFirstFrameAfterTheEleventhTick) {
  loaderPolls = 0;
  int progress = 0;
  windows->onCall = [&](const std::string& w, const std::string& f, const data::ScriptArgs& args) {
    // Other window calls pass through the same hook, and only the progress reports may raise the
    // counter.
    if (w != "LoadingUI" || f != "SetProgress") return;
    ++progress;
    // The fraction loaded reaches the script as a number from 0 to 1, not cut to a whole one.
    ASSERT_EQ(args.size(), 1u);
    // get_if gives null when the argument holds another type, so a fraction passed as an integer
    // stops at the check below.
    const double* fraction = std::get_if<double>(&args[0]);
    ASSERT_NE(fraction, nullptr);
    EXPECT_GE(*fraction, 0.0);
    EXPECT_LE(*fraction, 1.0);
  };
  EXPECT_TRUE(Collect(core::GameStatus::LOGIN).empty());
  EXPECT_TRUE(Called("open LoadingUI"));
  engine_.RunFor(0.25f);  // the deferred start
  ChangeState& change = Change();
  // The frames run for the deferred start may have ticked the state already, so the count goes
  // back to 0 to make the eleven ticks exact.
  change.loadingCount = 0;
  for (int tick = 0; tick < 10; ++tick) change.FixedUpdate();
  change.Update();
  EXPECT_EQ(StateIndex(*gm), 6);
  // Taken after the last Update that stays in CHANGE, so the comparison further down covers just
  // the tick and the Update that switch.
  const int told = progress;
  change.FixedUpdate();
  change.Update();
  EXPECT_EQ(StateIndex(*gm), 4);
  EXPECT_EQ(progress, told);  // not told on the frame of the switch
  EXPECT_TRUE(Called("close LoadingUI"));
}

TEST_F(ChangeStateTest, HomeLoadsTheCitySetAndModelsOnceAndNoEffects) {
  // The two NPCs differ in type: type 0 is wanted in the main city and type 1 is not, which is
  // what keeps npc10 out of the keys.
  LoadRows<DataTables::ConfigNpc>({{{"id", {"1"}}, {"type", {"0"}}, {"resourceID", {"9"}}},
                                   {{"id", {"2"}}, {"type", {"1"}}, {"resourceID", {"10"}}}});
  // Hero 20221 shares resource 9 with NPC 1, so npc9 can be reached from two tables and must still
  // be asked for once.
  LoadRows<DataTables::ConfigHero>({{{"id", {"20221"}}, {"resourceID", {"9"}}}});
  LoadRows<DataTables::ConfigRoleResourceTable>(
      {{{"id", {"9"}}, {"resourceName", {"npc9"}}, {"dieEffectID", {"77"}}},
       {{"id", {"10"}}, {"resourceName", {"npc10"}}}});
  // The effect row exists, so a missing 9:die77 means that HOME skips effects and not that the
  // lookup found nothing.
  LoadRows<DataTables::ConfigEffectTable>({{{"id", {"77"}}, {"name", {"die77"}}}});
  const auto keys = Collect(core::GameStatus::HOME);
  EXPECT_EQ(Count(keys, "8:npc9"), 1u);
  EXPECT_EQ(Count(keys, "8:npc10"), 0u);  // not a main-city NPC
  EXPECT_EQ(Count(keys, "9:die77"), 0u);
  EXPECT_EQ(Count(keys, "9:#general/actor_shadow"), 1u);
  EXPECT_EQ(Count(keys, "5:texs/d1"), 1u);
  EXPECT_EQ(Count(keys, "5:texs/g7"), 1u);
  EXPECT_EQ(Count(keys, "2:ModelParent"), 1u);
  // Going home leaves the city alone, while the fight and feature targets in the cases below call
  // for its unloading.
  EXPECT_FALSE(Called("unloadcity"));
}

TEST_F(ChangeStateTest, NormalFightUsesTheAlternateDungeonRowButNotForStories) {
  // Each dungeon row leads to its own model: row 5 by group 1 and monster 30001 to imp, row 1005
  // by group 2 and monster 30002 to ogre. The model in the keys therefore tells which row was
  // read.
  LoadRows<DataTables::ConfigDungeon>(
      {{{"id", {"5"}}, {"monster", {"1"}}, {"mapName", {"m5"}}, {"sceneName", {"s5"}}, {"story", {"31", "0"}}},
       {{"id", {"1005"}}, {"monster", {"2"}}, {"mapName", {"m1005"}}, {"sceneName", {"s1005"}}, {"story", {"0", "0"}}}},
      {{"story", 2}});
  LoadRows<DataTables::ConfigMonsterGroup>({{{"id", {"1"}}, {"enemy1", {"30001"}}}, {{"id", {"2"}}, {"enemy1", {"30002"}}}},
                                           {{"scale", 0}});
  LoadRows<DataTables::ConfigMonster>({{{"id", {"30001"}}, {"resourceID", {"50"}}}, {{"id", {"30002"}}, {"resourceID", {"51"}}}});
  LoadRows<DataTables::ConfigRoleResourceTable>({{{"id", {"50"}}, {"resourceName", {"imp"}}},
                                                 {{"id", {"51"}}, {"resourceName", {"ogre"}}}});
  // Row 1005 lists only zeros as stories, so CG_31 can come from row 5 alone.
  LoadRows<DataTables::ConfigStory>({{{"id", {"31"}}, {"type", {"1"}}, {"param", {"CG_31"}}}});
  Database::game->CurrentFightTypeEnum = data::FightType::NORMAL;
  Database::game->CurrentFightDungeonID = 5;
  // With this flag set, a normal fight in dungeon 5 takes its monsters, map and scene from row 5 +
  // 1000 = 1005.
  gm->isChangeGame = true;
  const auto keys = Collect(core::GameStatus::BATTLE);
  EXPECT_EQ(Count(keys, "8:ogre"), 1u);
  EXPECT_EQ(Count(keys, "8:imp"), 0u);
  EXPECT_EQ(Count(keys, "10:m1005"), 1u);
  EXPECT_EQ(Count(keys, "6:s1005"), 1u);
  EXPECT_EQ(Count(keys, "14:CG_31"), 1u);  // the story list of the row without the offset
  EXPECT_EQ(Count(keys, "17:lvlup"), 1u);
  EXPECT_EQ(Count(keys, "2:fightStateFont"), 1u);
  EXPECT_TRUE(Called("unloadcity"));
}

TEST_F(ChangeStateTest, AMinesweeperGroupReadsNoThirdList) {
  // Of the groups named here only 9, the second monster entry, gets a row below, so ogre in the
  // keys can come from no other group.
  LoadRows<DataTables::ConfigMineSweeper>({{{"id", {"4"}}, {"monster", {"8", "9"}}, {"boss", {"7", "7"}}}},
                                          {{"monster", 2}, {"boss", 2}});
  // Both enemy lists lead to a monster with a model. That makes the absence of troll a sign that
  // enemy3 was not read, rather than of a broken chain.
  LoadRows<DataTables::ConfigMonsterGroup>({{{"id", {"9"}}, {"enemy2", {"30002"}}, {"enemy3", {"30003"}}}},
                                           {{"scale", 0}});
  LoadRows<DataTables::ConfigMonster>({{{"id", {"30002"}}, {"resourceID", {"51"}}}, {{"id", {"30003"}}, {"resourceID", {"52"}}}});
  LoadRows<DataTables::ConfigRoleResourceTable>({{{"id", {"51"}}, {"resourceName", {"ogre"}}},
                                                 {{"id", {"52"}}, {"resourceName", {"troll"}}}});
  Database::game->CurrentFightTypeEnum = data::FightType::MINESWEEPER;
  Database::game->min->mid = 4;
  Database::game->min->tier = 2;
  const auto keys = Collect(core::GameStatus::BATTLE);
  EXPECT_EQ(Count(keys, "8:ogre"), 1u);
  EXPECT_EQ(Count(keys, "8:troll"), 0u);
  EXPECT_EQ(Count(keys, "6:Scene_Hell"), 1u);
  // TearDown does not list this table, so the case that fills it empties it. A new case using a
  // table outside that list has to do the same.
  ClearRows<DataTables::ConfigMineSweeper>();
}

// Skills 1 to 4 show through attack models 11 to 14, whose effects are 101 to 104.
void LoadSkillEffects() {
  std::vector<core::testing::Cells> skills, models, effects;
  for (int i = 1; i <= 4; ++i) {
    // The chain for skill 3 is group 13, attack model 13, effect 103 and name fx3. A case can thus
    // read 9:fx3 in the keys as proof that skill 3 was collected, whatever brought it in.
    skills.push_back({{"id", {std::to_string(i)}}, {"group", {std::to_string(10 + i)}}});
    models.push_back({{"id", {std::to_string(10 + i)}}, {"atkEffectId", {std::to_string(100 + i)}}});
    effects.push_back({{"id", {std::to_string(100 + i)}}, {"name", {"fx" + std::to_string(i)}}});
  }
  LoadRows<DataTables::ConfigSkill>(skills);
  LoadRows<DataTables::ConfigAtkTypeModel>(models);
  LoadRows<DataTables::ConfigEffectTable>(effects);
}

// Builds a wave of one attacker against one defender. Jewels and formation go to the attacking
// side only, so a skill effect found in the keys is traceable to the attacker's data.
std::shared_ptr<fight::RecordTurn> Wave(int32_t attacker, int32_t defender, std::vector<int32_t> jewels,
                                        int32_t formation) {
  auto wave = std::make_shared<fight::RecordTurn>();
  fight::RecordRole a, d;
  a.roleId = attacker;
  a.jewels = std::move(jewels);
  d.roleId = defender;
  wave->attacker.push_back(a);
  wave->defender.push_back(d);
  wave->atkFormation.push_back(formation);
  return wave;
}

TEST_F(ChangeStateTest, RecordedWavesBringTheirRolesToPvpAndReplays) {
  LoadSkillEffects();
  LoadRows<DataTables::ConfigHero>({{{"id", {"20001"}}, {"resourceID", {"60"}}},
                                    {{"id", {"20002"}}, {"resourceID", {"61"}}}});
  LoadRows<DataTables::ConfigRoleResourceTable>({{{"id", {"60"}}, {"resourceName", {"knight"}}},
                                                 {{"id", {"61"}}, {"resourceName", {"mage"}}}});
  auto& result = *Database::game->arenaFightResult;
  // The null wave must not break the collection. The last wave holds the same two heroes with the
  // sides swapped, so a count of 1 for each model also shows that repeats are dropped; its jewel
  // and formation are 0.
  result.recordTurnList = {Wave(20001, 20002, {3}, 2), nullptr, Wave(20002, 20001, {0}, 0)};

  Database::game->CurrentFightTypeEnum = data::FightType::PVP;
  auto keys = Collect(core::GameStatus::BATTLE);
  EXPECT_EQ(Count(keys, "8:knight"), 1u);
  EXPECT_EQ(Count(keys, "8:mage"), 1u);
  EXPECT_EQ(Count(keys, "6:Scene_KRV"), 1u);

  Take();
  // Without a fight type the ARENA target still takes its roles from the recorded waves.
  Database::game->CurrentFightTypeEnum = data::FightType::NONE;
  keys = Collect(core::GameStatus::ARENA);
  EXPECT_EQ(Count(keys, "8:knight"), 1u);
  EXPECT_EQ(Count(keys, "8:mage"), 1u);
  EXPECT_EQ(Count(keys, "9:fx2"), 1u);  // the attackers' formation skill
  EXPECT_EQ(Count(keys, "9:fx3"), 1u);  // a recorded jewel entry, taken as a skill
  // No wave names skill 1, so its effect would mean that skills are loaded regardless of the
  // records.
  EXPECT_EQ(Count(keys, "9:fx1"), 0u);
}

TEST_F(ChangeStateTest, WornJewelSuitsAndTheFairylandOpponentAddTheirSkills) {
  LoadSkillEffects();
  // Suit 7: skill 1 at two pieces, skill 2 at three; jewels 30001 and 30002 belong to it.
  LoadRows<DataTables::ConfigJewel>({{{"id", {"30001"}}, {"suitId", {"7"}}}, {{"id", {"30002"}}, {"suitId", {"7"}}}});
  // The four numbers are read as pairs of a skill and the pieces it needs: 1 with 2, then 2 with
  // 3.
  LoadRows<DataTables::ConfigJewelSuit>({{{"id", {"7"}}, {"suitSkillNumber", {"1", "2", "2", "3"}}}},
                                        {{"suitSkillNumber", 4}});
  auto& bag = *Database::game->bagInfo;
  for (auto [uid, bid] : {std::pair{5, 30001}, std::pair{6, 30002}}) {
    auto jewel = std::make_shared<data::Jewelinfo>();
    jewel->uid = uid;
    jewel->bid = bid;
    // The bag is keyed by uid, which is also what a team position stores; bid is what leads to the
    // ConfigJewel row. Uid 5 thus gives jewel 30001 and uid 6 gives 30002, two pieces of suit 7.
    bag.allJewelinfodic[uid] = jewel;
  }
  auto team = std::make_shared<data::TeamInfo>();
  protobuf::PBPositionInfo pos;
  // If 99 or -1 counted as a piece, the suit would reach three and fx2 would appear in the keys.
  for (int32_t uid : {5, 6, 99, -1}) pos.add_jewels(uid);  // 99 is not held
  *team->list->Add() = pos;
  Database::game->teamListInfo = {team};
  Database::game->CurrentTeamIndex = 0;

  auto oppo = std::make_shared<data::FairylandOppoInfo>();
  oppo->spells->Add(4);
  protobuf::PBFightRole role;
  role.set_noratk(3);
  *oppo->roleList->Add() = role;
  Database::game->fairylandInfo->oppo[1] = oppo;
  // Has to equal the key under which the opponent was stored above.
  Database::game->fairylandInfo->fightEnemyIndex = 1;
  Database::game->CurrentFightTypeEnum = data::FightType::FAIRYLAND;

  const auto keys = Collect(core::GameStatus::BATTLE);
  EXPECT_EQ(Count(keys, "9:fx1"), 1u);  // two pieces reach the first suit skill
  EXPECT_EQ(Count(keys, "9:fx2"), 0u);  // but not the three-piece one
  EXPECT_EQ(Count(keys, "9:fx3"), 1u);  // the opponent's normal attack
  EXPECT_EQ(Count(keys, "9:fx4"), 1u);  // the opponent's team spell
  EXPECT_EQ(Count(keys, "6:Scene_Universe"), 1u);
}

// The fight-show modes fight the editor's test teams on the editor's map and scene.
TEST_F(ChangeStateTest, AFightShowModeLoadsTheTestTeams) {
  LoadSkillEffects();
  LoadRows<DataTables::ConfigHero>({{{"id", {"20001"}}, {"resourceID", {"60"}}}});
  LoadRows<DataTables::ConfigMonster>({{{"id", {"30001"}}, {"resourceID", {"50"}}}});
  // No ConfigHero row exists for 20221 here, so gunman can only be found by using the default
  // hero's number directly as the resource id.
  LoadRows<DataTables::ConfigRoleResourceTable>({{{"id", {"60"}}, {"resourceName", {"knight"}}},
                                                 {{"id", {"50"}}, {"resourceName", {"imp"}}},
                                                 {{"id", {"20221"}}, {"resourceName", {"gunman"}}}});
  // In this mode the kind of fight, the map and the scene come from the manager's own fields
  // instead of the player state.
  gm->ShowType = core::GameSceneType::Art;
  gm->LoadMapName = "map_show";
  gm->LoadSceneName = "Scene_Show";
  // Id 99 is in neither the hero nor the monster table, which sends that fighter to the default
  // model.
  core::TestRoleInfo hero(0, 20001), monster(1, 30001), unknown(2, 99);
  hero.tianid = 2;
  gm->Attacks = {hero};
  gm->Defenders2 = {monster, unknown};
  gm->AFormation = {3};
  Database::game->CurrentFightTypeEnum = data::FightType::NORMAL;  // not read in these modes
  const auto keys = Collect(core::GameStatus::BATTLE);
  EXPECT_EQ(Count(keys, "8:knight"), 1u);
  EXPECT_EQ(Count(keys, "8:imp"), 1u);
  EXPECT_EQ(Count(keys, "8:gunman"), 1u);  // the unknown fighter takes the default hero's model
  EXPECT_EQ(Count(keys, "9:fx2"), 1u);     // a talent skill
  EXPECT_EQ(Count(keys, "9:fx3"), 1u);     // a formation skill
  EXPECT_EQ(Count(keys, "10:map_show"), 1u);
  EXPECT_EQ(Count(keys, "6:Scene_Show"), 1u);
  EXPECT_EQ(Count(keys, "17:lvlup"), 1u);
}

// A FUMO fight's map and scene are its floor's; without a floor nothing of the map is loaded.
TEST_F(ChangeStateTest, AFumoFightLoadsTheMapOfItsFloor) {
  LoadRows<DataTables::ConfigFuMo>({{{"id", {"3"}}, {"mapid", {"map_fumo3"}}, {"sceneid", {"Scene_Fumo3"}}}});
  Database::game->CurrentFightTypeEnum = data::FightType::FUMO;
  // Floor 0 has no ConfigFuMo row, so the loader gets neither map, scene nor buffTips, while
  // ModelParent is still asked for.
  Database::game->CurrentFightFumoFloor = 0;
  auto keys = Collect(core::GameStatus::BATTLE);
  // Checks the kind rather than a name, because a map key of whatever name would be wrong here.
  EXPECT_FALSE(AnyOfKind(keys, "10"));
  EXPECT_FALSE(AnyOfKind(keys, "6"));
  EXPECT_EQ(Count(keys, "2:buffTips"), 0u);
  EXPECT_EQ(Count(keys, "2:ModelParent"), 1u);
  Take();
  Database::game->CurrentFightFumoFloor = 3;
  // The second pass goes to ARENA, so it also shows that the floor's map is loaded for that target
  // and not just for BATTLE.
  keys = Collect(core::GameStatus::ARENA);
  EXPECT_EQ(Count(keys, "10:map_fumo3"), 1u);
  EXPECT_EQ(Count(keys, "6:Scene_Fumo3"), 1u);
  EXPECT_EQ(Count(keys, "10:rolePos"), 1u);
  EXPECT_EQ(Count(keys, "2:buffTips"), 1u);
}

// The feature chosen by ui decides the scene or map: 3 brings a scene and 0 a map, while 9 brings
// nothing. Mode CeHua leaves even ui 0 empty.
TEST_F(ChangeStateTest, FeatureScenesByKind) {
  struct Case {
    int32_t ui;
    core::GameSceneType mode;
    std::vector<std::string> keys;
  };
  for (const Case& c : {Case{3, core::GameSceneType::GameScene, {"6:bg_fortressB"}},
                        Case{0, core::GameSceneType::GameScene, {"10:map_ArmygroupTower"}},
                        Case{0, core::GameSceneType::CeHua, {}},
                        Case{9, core::GameSceneType::GameScene, {}}}) {
    gm->ShowType = c.mode;
    Take();
    gm->SetChangeStateNextByIndex(11, c.ui);
    // CHANGE is entered again while it is still the current state, and each pass must collect
    // afresh.
    gm->ChangeState(core::GameStatus::CHANGE);
    // Compares the complete list, so an extra key fails as well as a missing one.
    EXPECT_EQ(loaders.back()->keys, c.keys) << c.ui;
    EXPECT_TRUE(Called("unloadcity")) << c.ui;
  }
}

TEST_F(ChangeStateTest, LeavingAFightReleasesItsTemplatesAfterTheWait) {
  // A fight's cutscene template, which the release drops whatever the cache's size.
  testing_support::PutTemplate(PrefabsFactory::MOVIE, "fightcg", engine::GameObject::CreateTemplate("fightcg"));
  // Asks the cache again at each call, because a pointer kept from before could not show that the
  // template was dropped.
  auto fightTemplateHeld = [] { return PrefabsFactory::Instance().GetMoviePrefab("fightcg") != nullptr; };
  // The release depends on the state being left, so the manager has to be in BATTLE before CHANGE
  // is entered.
  gm->ChangeState(core::GameStatus::BATTLE);
  Take();
  Collect(core::GameStatus::HOME);
  engine_.RunFor(0.1f);
  EXPECT_TRUE(fightTemplateHeld());
  // The keys are collected on entry, but loading waits. Nothing is released or started after 0.1
  // s, and both have happened by 0.3 s in total.
  EXPECT_FALSE(loaders.back()->started);
  engine_.RunFor(0.2f);
  EXPECT_FALSE(fightTemplateHeld());
  EXPECT_TRUE(loaders.back()->started);
}

TEST_F(ChangeStateTest, RealPhasedLoaderWithNothingToLoadCompletes) {
  // Must come before Collect, since the loader is made when CHANGE is entered.
  InstallGameServices();
  Collect(core::GameStatus::OPERA);
  ASSERT_TRUE(engine_.RunUntil([&] { return StateIndex(*gm) == 10; }, 100, 0.05f));
}

// A package without the key image, the key file and the loading tips still starts: SPLASH says
// what is missing and goes on to UPDATE with the real phased loader.
class StartUpTest : public core::testing::GameTest {};

TEST_F(StartUpTest, SplashWithoutKeyOrTipsSaysSoAndGoesOn) {
  InstallGameServices();
  // The capture has to exist before Start, or the messages of the boot would be missed.
  engine::log::Capture log;
  core::GameManager& gm = Start();
  ASSERT_TRUE(engine_.RunUntil([&] { return StateIndex(gm) == 2; }, 200, 1.0f / 30));
  EXPECT_TRUE(log.Contains("no table key"));
  EXPECT_TRUE(log.Contains("TABLE:ConfigLoadingTips not read"));
  EXPECT_TRUE(log.Contains("readIP.txt"));
  // A tip that cannot be found is answered with the text NULL, not with an empty string.
  EXPECT_EQ(core::CommonFunManager::Instance().GetConfigLoadingTipsByID(1), "NULL");
}

}  // namespace
}  // namespace resources
