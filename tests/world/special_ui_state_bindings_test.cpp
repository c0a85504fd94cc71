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
    state.BindClasses();
  }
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

  engine::GameObject* manor = engine::GameObject::Create("manor");
  auto* mgr = manor->AddComponent<ManorManager>();
  mgr->cameraobj = manor->CreateChild("cam");
  mgr->camerapos2 = {1, 2, 3};
  auto info = std::make_shared<data::ManorInfo>();
  state.SetGlobal("manor", info);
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
  EXPECT_EQ(Database::game->fortPos[1], 12);
}

}  // namespace
}  // namespace world::testing
