// The tutorial runner over fixture guides: start gates and saved progress, overlays on copies of
// the pointed controls, triggers, waits, skips, steps that cannot be shown and achieved guides.
#include "world/guid_manager.h"

#include <gtest/gtest.h>

#include "../core/game_fixture.h"
#include "../core/table_rows.h"
#include "config/rows/text_tables.h"
#include "engine/camera.h"
#include "proto/Game.pb.h"
#include "toolkit/input.h"
#include "ui/gui_manager.h"
#include "testing/request_tap.h"
#include "ui/lua/lua_plus_manager.h"

namespace world {
namespace {

using core::testing::LoadRows;

class GuideTest : public core::testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    InstallGuide();
    gm = &Start();
    testing_support::TapRequests([this](const google::protobuf::Message& m) {
      if (auto* r = dynamic_cast<const protobuf::PBNewPlayerGuideRequest*>(&m)) saved.push_back(r->guide_point());
    });
    engine::GameObject* cam = engine::GameObject::Create("UICamera");
    cam->transform().SetPosition({0, 0, -10});
    auto* c = cam->AddComponent<engine::Camera>();
    c->orthographic = true;
    c->orthographicSize = 320;
    c->aspect = 1.5f;
    gm->guiCamera = engine::Handle<engine::Camera>(c);
    ui::GUIManager* windows = ui::GUIManager::Create();
    engine::GameObject* form = windows->gameObject().CreateChild("MainBtnUI");
    engine::GameObject* btn = form->CreateChild("Btn");
    btn->transform().SetPosition({40, 30, 7});
    btn->AddComponent<toolkit::BoxCollider>()->SetEnabled(false);
    Database::OnEnterGame();
    Database::game->player->level = 10;
    Take();
  }
  // Rows by "id group nextid targetPath over value1" plus named extras.
  static core::testing::Cells Row(int id, int group, int nextid, const char* path, int over, const char* value,
                                  core::testing::Cells extra = {}) {
    core::testing::Cells row{{"id", {std::to_string(id)}},     {"group", {std::to_string(group)}},
                             {"nextid", {std::to_string(nextid)}}, {"targetPath", {path}},
                             {"over", {std::to_string(over)}},     {"value1", {value}},
                             {"sayInfo", {"0"}}};
    for (auto& [k, v] : extra) row[k] = v;
    return row;
  }
  void Begin(int guide) {
    Database::game->player->guide = guide;
    g().SetCheckGuid();
    g().CheckGuidStart(0);
  }
  GuidManager& g() { return GuidManager::Instance(); }
  engine::GameObject* Overlay() { return g().GuidObj(); }
  GuidPre* Pre() {
    engine::GameObject* o = Overlay();
    return o ? o->GetComponentInChildren<GuidPre>(true) : nullptr;
  }
  core::GameManager* gm = nullptr;
  std::vector<int32_t> saved;
};

TEST_F(GuideTest, GatedStartSavesFirstThenStepsFollowTheirTriggers) {
  LoadRows<DataTables::ConfigGuidInfo>({Row(101, 1, 2, "MainBtnUI/Btn", 0, "Btn", {{"level", {"11"}}, {"sayInfo", {"Tap"}}}),
                                        Row(102, 1, 0, "Wait", 3, "go"),
                                        Row(201, 2, 3, "Wait", 3, "x", {{"level", {"99"}}})});
  Begin(1);
  EXPECT_FALSE(g().isStart());  // level 10 of 11
  Database::game->player->level = 11;
  g().CheckGuidStart(0);
  ASSERT_TRUE(g().isStart());
  EXPECT_EQ(saved, (std::vector<int32_t>{2}));  // saved before the first step shows
  EXPECT_EQ(g().Step(), 1);
  EXPECT_EQ(g().MNowGuidInfo()->id, 101);

  ASSERT_NE(Overlay(), nullptr);
  engine::Transform* copy = Overlay()->transform().Find("Btn");
  ASSERT_NE(copy, nullptr);
  EXPECT_NEAR(copy->position().x, 40, 1e-3);
  EXPECT_NEAR(copy->position().y, 30, 1e-3);
  EXPECT_NEAR(copy->localPosition().z, 0, 1e-3);
  EXPECT_TRUE(copy->gameObject().GetComponent<toolkit::BoxCollider>()->enabled());
  EXPECT_EQ(Overlay()->layer(), 8);
  EXPECT_EQ(Overlay()->GetComponent<toolkit::Panel>()->depth, 450);
  GuidPre* pre = Pre();
  ASSERT_NE(pre, nullptr);
  EXPECT_TRUE(pre->stroyObj->activeSelf());
  EXPECT_EQ(pre->desLab->text, "Tap");
  EXPECT_FALSE(pre->skipObj->activeSelf());
  engine_.StepFrame(0.1f);  // the hand follows the copy's place
  EXPECT_NEAR(pre->handObj->transform().position().x, 40, 1e-3);

  g().CheckNextGuid(GuidFin_BtnPressOver, "Other", 0);  // another name: nothing
  g().CheckNextGuid(GuidFin_OpenWindow, "Btn", 0);      // another kind: nothing
  EXPECT_EQ(g().MNowGuidInfo()->id, 101);
  g().CheckNextGuid(GuidFin_BtnPressOver, "Btn", 0);
  EXPECT_EQ(g().MNowGuidInfo()->id, 102);
  EXPECT_EQ(Overlay(), nullptr);  // a "Wait" step shows nothing
  EXPECT_EQ(saved, (std::vector<int32_t>{2}));  // the saved group is 2 now: nothing more sent

  g().CheckNextGuid(GuidFin_SetValue, "go", 0);
  EXPECT_FALSE(g().isStart());
  EXPECT_EQ(g().MNowGuidInfo()->id, 201);  // the next guide waits for its own gates
}

TEST_F(GuideTest, WaitTimeSkipAndTheSkipButton) {
  LoadRows<DataTables::ConfigGuidInfo>({Row(301, 3, 0, "MainBtnUI/Btn", 3, "waittime", {{"waitTime", {"5"}}, {"jump", {"1"}}}),
                                        Row(302, 3, 4, "MainBtnUI/Btn", 0, "Btn", {{"jump", {"1"}}}),
                                        Row(401, 4, 0, "Wait", 3, "x")});
  Begin(3);
  ASSERT_EQ(g().MNowGuidInfo()->id, 301);
  GuidPre* pre = Pre();
  ASSERT_NE(pre, nullptr);
  ASSERT_TRUE(pre->skipObj->activeSelf());
  const std::vector<float> size = core::CommonFunManager::Instance().GetScreenSize();
  EXPECT_NEAR(pre->skipObj->transform().localPosition().x, 100 - size[0] / 2, 1e-3);
  EXPECT_NEAR(pre->skipObj->transform().localPosition().y, size[1] / 2 - 50, 1e-3);
  for (int i = 0; i < 4; ++i) {
    pre->FixedUpdate();
    EXPECT_EQ(g().MNowGuidInfo()->id, 301) << i;
  }
  pre->FixedUpdate();  // the fifth tick
  EXPECT_EQ(g().MNowGuidInfo()->id, 302);

  toolkit::Touches::Tap(*Overlay(), Pre()->skipObj->transform().position());
  EXPECT_EQ(saved, (std::vector<int32_t>{4}));  // the group's first positive next id
  EXPECT_EQ(Overlay(), nullptr);
  // Guide 4 starts at once (no gates), a silent wait.
  EXPECT_TRUE(g().isStart());
  EXPECT_EQ(g().MNowGuidInfo()->id, 401);
}

TEST_F(GuideTest, StepsThatCannotBeShownJumpOrEndTheGuide) {
  ui::GUIManager::Instance()->gameObject().transform().Find("MainBtnUI/Btn")->gameObject().SetActive(false);
  LoadRows<DataTables::ConfigGuidInfo>({Row(501, 5, 0, "MainBtnUI/Btn", 0, "Btn", {{"moveto", {"3"}}}),
                                        Row(502, 5, 0, "Wait", 3, "never"),
                                        Row(503, 5, 0, "Wait", 3, "jumped"),
                                        Row(601, 6, 7, "MainBtnUI/Missing", 0, "x", {{"level", {"50"}}})});
  Begin(5);
  EXPECT_EQ(g().MNowGuidInfo()->id, 503);  // jumped to position 3
  EXPECT_EQ(g().Step(), 3);
  // Every row below 1: the guide ends unchanged and, gates still met, starts again.
  g().CheckNextGuid(GuidFin_SetValue, "jumped", 0);
  EXPECT_EQ(g().MNowGuidInfo()->id, 503);
  EXPECT_TRUE(g().isStart());

  Database::game->player->level = 50;
  Begin(6);  // a missing target and no jump: the progress moves on, the guide ends
  EXPECT_FALSE(g().isStart());
  EXPECT_EQ(Database::game->player->guide, 7);
}

TEST_F(GuideTest, DefaultWindowAchievedGuidesAndTheScriptFunction) {
  LoadRows<DataTables::ConfigGuidInfo>({Row(1801, 18, 9, "Wait", 3, "a"),
                                        Row(901, 9, 0, "Wait", 3, "a", {{"defultWindow", {"BagUI"}}, {"moveto", {"3"}}}),
                                        Row(902, 9, 0, "Wait", 3, "b"), Row(903, 9, 0, "Wait", 3, "c")});
  windows->isOpen = [](const std::string& n) { return n == "BagUI"; };
  Begin(18);  // no item 11701: guide 18 is already achieved and skipped for guide 9
  EXPECT_EQ(saved, (std::vector<int32_t>{9}));
  ASSERT_TRUE(g().isStart());
  EXPECT_EQ(g().MNowGuidInfo()->id, 903);  // BagUI open: the first step counts as done, on at 3

  script::State& lua = ui::LuaPlusManager::Instance().GetState();
  lua.DoString("GuidRun2CS(1.9, false)");
  EXPECT_EQ(g().Step(), 1);
  EXPECT_EQ(g().MNowGuidInfo()->id, 902);
  lua.DoString("GuidRun(0, true)");
  EXPECT_FALSE(g().isStart());
  EXPECT_EQ(g().MNowGuidInfo()->id, 901);
}

}  // namespace
}  // namespace world
