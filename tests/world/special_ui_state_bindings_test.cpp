/*
 * Runs Lua snippets against the scene classes and checks the effect on the C++ objects, and the
 * reverse. The script fixture declares the classes of the ui, core, data and scene layers first
 * and then binds them into one Lua state, which keeps its globals between snippets. Tests pass
 * objects in through SetGlobal, run a snippet, and compare what either side reads. The closing
 * test calls the two routine makers straight from C++, without a script state, to check where they
 * place what they load.
 */
#include "world/special_ui_state_bindings.h"

#include "core/script_bindings.h"
#include "data/manor_info.h"
#include "data/script_bindings.h"
#include "script/error.h"
#include "script/state.h"
#include "special_ui_state_fixture.h"
#include "ui/lua/lua_bindings.h"
#include "world/army_tower_scene.h"
#include "world/escort_scene.h"
#include "world/formation_scene.h"
#include "world/home_lineup.h"
#include "world/manor_scene.h"
#include "world/penglai.h"

namespace world::testing {
namespace {

class SceneScriptsTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    ui::RegisterScriptClasses();
    core::RegisterScriptClasses();
    data::RegisterScriptClasses();
    DescribeSceneScripts();
    DescribeSceneScripts();  // a second declaration adds nothing
    // Comes after the registrations, because it binds the classes declared up to this point into
    // the state.
    state.BindClasses();
  }
  // Turns a script error, a failed Lua assert included, into a non-fatal failure, so the C++
  // checks after it still run. A test that expects an error has to call state.DoString itself.
  void Run(const std::string& code) {
    try {
      state.DoString(code);
    } catch (const script::ScriptError& e) {
      ADD_FAILURE() << e.what();
    }
  }
  script::State state;
};

TEST_F(SceneScriptsTest, ScriptsReachTheTowerTheEscortTheManorAndTheForts) {
  Run("local t = ArmyGroupTowerMag.Instance; t.zoomValue = 4; t:Clearallhps()");
  EXPECT_EQ(ArmyGroupTowerMag::Instance()->zoomValue, 4);

  engine::GameObject* surface = engine::GameObject::Create("surface");
  auto* ctr = surface->AddComponent<DartCameraCtr>();
  state.SetGlobal("ctr", ctr);
  Run("ctr.zMin = -90; ctr:OnDragEnd()");
  EXPECT_EQ(ctr->zMin, -90);

  // No frame runs between adding the component and the snippet below, so Instance must be
  // reachable as soon as the component is added.
  auto* drag = engine::GameObject::Create("DragCamera")->AddComponent<ArmyGTDragCamera>();
  // The variable drag is a Lua global and outlives this snippet. The next one passes its negation,
  // so CanDrag ends true only if the getter really returned false here.
  Run("local d = ArmyGTDragCamera.Instance; d.CanDrag = false; drag = d.CanDrag");
  EXPECT_FALSE(drag->canDrag);
  Run("ArmyGTDragCamera.Instance:SetCanDrag(not drag)");
  EXPECT_TRUE(drag->canDrag);

  engine::GameObject* manor = engine::GameObject::Create("manor");
  auto* mgr = manor->AddComponent<ManorManager>();
  mgr->cameraobj = manor->CreateChild("cam");
  mgr->camerapos2 = {1, 2, 3};
  auto info = std::make_shared<data::ManorInfo>();
  state.SetGlobal("manor", info);
  // The call is made on the manor's data record, yet it has to reach the ManorManager in the
  // scene: state 1 moves cameraobj to camerapos2.
  Run("manor:SetManorState(1)");
  EXPECT_EQ(mgr->State(), 1);
  EXPECT_EQ(mgr->cameraobj->transform().localPosition(), glm::vec3(1, 2, 3));
  Run("ManorManager.Instance.State = 0");
  EXPECT_EQ(mgr->State(), 0);

  Database::game->pengLaiInfo->myguild = std::make_shared<data::GBattleInfo>();
  auto* d = Database::game->pengLaiInfo->myguild->defends->Add();
  d->set_position(2);
  d->set_blood(12);
  Run("Database.SetFortState(true)");
  // Position 2 lands at index 1, since positions count from 1 and the array from 0.
  EXPECT_EQ(Database::game->fortPos[1], 12);
}

// The scripts hand the tower its monsters and HP bars: a keyed table and a list written back
// replace what the tower holds, and read back the same.
TEST_F(SceneScriptsTest, ScriptsWriteTheTowersMonstersAndHpBars) {
  auto& tower = *ArmyGroupTowerMag::Instance();
  // The tower is a shared instance, so it is emptied first; the sizes checked below then count
  // just what the script wrote.
  tower.allmonsters.clear();
  tower.hpobjs.clear();
  engine::GameObject* boss = engine::GameObject::Create("boss");
  engine::GameObject* bar = engine::GameObject::Create("bar");
  state.SetGlobal("boss", boss);
  state.SetGlobal("bar", bar);
  Run(R"(
    local t = ArmyGroupTowerMag.Instance
    t.allmonsters = {[1] = boss, [3] = bar}
    t.hpobjs = {bar, boss}
    assert(t.allmonsters[3].name == "bar" and t.allmonsters[2] == nil, "monsters")
    assert(#t.hpobjs == 2 and t.hpobjs[1].name == "bar", "bars")
  )");
  ASSERT_EQ(tower.allmonsters.size(), 2u);
  // Monster keys cross unchanged, so Lua key 1 is key 1 here, with a gap left at 2.
  EXPECT_EQ(tower.allmonsters.at(1).Get(), boss);
  ASSERT_EQ(tower.hpobjs.size(), 2u);
  // A list shifts by one between the two sides: bar is hpobjs[1] in Lua and hpobjs[0] here, which
  // puts boss at index 1.
  EXPECT_EQ(tower.hpobjs[1].Get(), boss);
  Run("ArmyGroupTowerMag.Instance.hpobjs = {}; ArmyGroupTowerMag.Instance.allmonsters = {}");
  EXPECT_TRUE(tower.hpobjs.empty());
  EXPECT_TRUE(tower.allmonsters.empty());
  // The monster table takes integer keys, so the string key x must raise an error. Run would
  // report that error as a failure, hence the direct DoString.
  EXPECT_THROW(state.DoString("ArmyGroupTowerMag.Instance.allmonsters = {x = boss}"), script::ScriptError);
}

TEST_F(SceneScriptsTest, ScriptsReachTheGameManagersCamerasAndSceneObjects) {
  engine::GameObject* skill = engine::GameObject::Create("skillCam");
  gm->skillCameraObj = engine::Handle<engine::GameObject>(skill);
  Run(R"(
    local gm = GameManager.Instance
    assert(gm.mainCamera ~= nil and gm.guiCamera ~= nil, "cameras")
    assert(gm.skillCameraObj.name == "skillCam", "skill camera")
    assert(gm.MainCityObj == nil, "no line-up yet")
    gm.skillCameraObj = nil
  )");
  // Assigning nil in the script empties the handle; the camera object itself is not checked.
  EXPECT_EQ(gm->skillCameraObj.Get(), nullptr);

  // The state list and the current state.
  ASSERT_TRUE(gm->ChangeState(core::GameStatus::PRELOAD));
  // States is a Lua list counted from 1 while GameStatus values index from 0, hence the + 1 when
  // looking up HOME.
  Run(R"(
    local gm = GameManager.Instance
    assert(#gm.States == 13 and gm.States[GameStatus.HOME + 1].type == GameStatus.HOME, "states")
    assert(gm.CurState.type == GameStatus.PRELOAD, "current")
    assert(gm.ntModule == nil, "no channel SDK here")
  )");

  // The fight-show test teams and the scripts' own callback slot.
  gm->Defenders2 = {core::TestRoleInfo(2, 20001)};
  Run(R"(
    local gm = GameManager.Instance
    local d = gm.Defenders2
    assert(#d == 1 and d[1].id == 20001 and d[1].pos == 2 and d[1].atkid == 31 and #gm.Attacks == 0)
    gm.Attacks = d
    gm.checkNextRecordAttackCallBack = function() end
  )");
  ASSERT_EQ(gm->Attacks.size(), 1u);
  // The script did not read tianid, so finding it here shows that the role came through the round
  // trip with more than the fields the script touched.
  EXPECT_EQ(gm->Attacks[0].tianid, 36);
  EXPECT_TRUE(gm->checkNextRecordAttackCallBack);

  // The escort window keeps its cart object in the escort record.
  state.SetGlobal("cart", engine::GameObject::Create("cart"));
  Run(R"(
    local d = Database.game.dartHomeInfo
    d:SetGameobj(cart)
    assert(d.gameobj.name == "cart")
  )");
  EXPECT_EQ(Database::game->dartHomeInfo->gameobj.Get()->name(), "cart");
}

}  // namespace
}  // namespace world::testing

namespace world::testing {
namespace {

// The hub's two routine makers, called from a script, run on the game manager.
TEST_F(SceneScriptsTest, TheRoutineMakersRunFromAScript) {
  // The makers look their prefabs up by name in the UI template cache, so both must be there
  // before the script runs.
  PutTemplate(PrefabsFactory::UIPREFAB, "buzhengPrefab", engine::GameObject::CreateTemplate("buzhengPrefab"));
  PutTemplate(PrefabsFactory::UIPREFAB, "cart", engine::GameObject::CreateTemplate("cart"));
  engine::GameObject* window = engine::GameObject::Create("window");
  state.SetGlobal("window", window);
  Run("local hub = CommonFunManager.Instance hub:LoadPrefab('buzhengPrefab', window) "
      "hub:LoadYabiaoPrefab('cart', window, 'run')");
  // The makers work as routines, so a frame is run before the children are counted. The children
  // then stand in the order of the calls, and the cart appears although its template has no
  // Animation to play 'run' on.
  Frames(1);
  ASSERT_EQ(window->transform().childCount(), 2);
  EXPECT_EQ(window->transform().GetChild(0)->gameObject().name(), "buzhengPrefab");
  EXPECT_EQ(window->transform().GetChild(1)->gameObject().name(), "cart");
}

TEST_F(SceneTest, WindowsShowTheFormationSceneAndASlowCartFromUITemplates) {
  auto buzheng = engine::GameObject::CreateTemplate("buzhengPrefab");
  buzheng->AddComponent<BuzhengMapManager>();
  PutTemplate(PrefabsFactory::UIPREFAB, "buzhengPrefab", std::move(buzheng));
  auto cart = engine::GameObject::CreateTemplate("cart");
  auto* clips = cart->AddComponent<engine::Animation>();
  // With automatic play off, a playing "run" clip can only come from the name handed to Yabiao.
  clips->playAutomatically = false;
  clips->AddClip(Clip("run", 1));
  clips->AddClip(Clip("idle", 1));
  cart->CreateChild("wheel");
  PutTemplate(PrefabsFactory::UIPREFAB, "cart", std::move(cart));
  engine::GameObject* window = engine::GameObject::Create("window");
  // Moving the window off the origin tells world from local placement: the formation must stay at
  // world zero under a parent at x = 5, whereas the cart's offset below is local to the window.
  window->transform().SetPosition({5, 0, 0});

  Buzhen(window);
  Yabiao(window, "cart", "run");
  Frames(1);
  ASSERT_TRUE(Database::game->buzhengMapInfo);
  engine::GameObject& formation = Database::game->buzhengMapInfo->gameObject();
  EXPECT_EQ(formation.transform().parent(), &window->transform());
  EXPECT_EQ(formation.transform().position(), glm::vec3(0.0f));  // placed at the origin, kept there

  engine::GameObject* shown = &window->transform().GetChild(1)->gameObject();
  EXPECT_EQ(shown->name(), "cart");
  EXPECT_EQ(shown->transform().localPosition(), glm::vec3(0, -80, -100));
  EXPECT_EQ(shown->transform().localScale(), glm::vec3(2));
  // The layer has to reach the children too, not just the cart's root.
  EXPECT_EQ(shown->transform().Find("wheel")->gameObject().layer(), int(engine::Layer::GUI));
  auto* anim = shown->GetComponent<engine::Animation>();
  EXPECT_TRUE(anim->IsPlaying("run"));
  // The slowdown applies to the idle state as well as to the clip that is playing.
  for (const auto& s : anim->states()) EXPECT_FLOAT_EQ(s->speed, 0.1f);
}

}  // namespace
}  // namespace world::testing
