/*
 * Checks how the island's forts pick the child they show from summed defender HP, and how a drag
 * surface splits its two colliders and turns the main camera. Data moves in two steps in the fort
 * test: SetFortState sums one side's defenders into Database::game->fortPos, then SetFort draws
 * that array on the island held in Database::game->fort. Both calls work on shared Database state,
 * so the island must be handed over and the sums made before the forts show anything meaningful.
 * The drag test builds the same surface twice, once by hand and once from a template, with the
 * colliders in opposite order.
 */
#include "world/penglai.h"

#include "data/competitive_info.h"
#include "engine/object_template.h"
#include "special_ui_state_fixture.h"
#include "toolkit/input.h"
#include "world/special_ui_state_bindings.h"

namespace world::testing {
namespace {

class PenglaiTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    island = engine::GameObject::Create("bg_fortressB");
    mgr = island->AddComponent<PengLaiManager>();
    for (int i = 0; i < 6; ++i) {
      engine::GameObject* fort = island->CreateChild("fort" + std::to_string(i));
      for (int s = 0; s < 3; ++s) fort->CreateChild("state" + std::to_string(s));
      // The order of Pos is the order of the digits in Forts() and of the entries in fortPos.
      mgr->Pos.emplace_back(fort);
    }
  }
  // Replaces the whole defender record of one side. The fort HP stays as it was until SetFortState
  // runs for that side.
  static void Defenders(bool ours, const std::vector<std::pair<int, int>>& defends) {
    auto side = std::make_shared<data::GBattleInfo>();
    for (auto [pos, blood] : defends) {
      auto* d = side->defends->Add();
      d->set_position(pos);
      d->set_blood(blood);
    }
    (ours ? Database::game->pengLaiInfo->myguild : Database::game->pengLaiInfo->opguild) = side;
  }
  // Which child of each fort shows: 0, 1, 2, or - for none or more than one.
  std::string Forts() const {
    std::string s;
    for (auto& f : mgr->Pos) {
      int shown = -1, count = 0;
      for (int i = 0; i < 3; ++i)
        if (f->transform().GetChild(i)->gameObject().activeSelf()) shown = i, ++count;
      s += count == 1 ? char('0' + shown) : '-';
    }
    return s;
  }
  engine::GameObject* island = nullptr;
  PengLaiManager* mgr = nullptr;
};

TEST_F(PenglaiTest, FortsShowTheSummedHpOfTheChosenSidesDefenders) {
  // Positions count from 1, so position 1 fills fortPos[0]. The two entries on position 3 add up
  // to 0 + 5 = 5, while 7 and 0 fall outside the six forts and are dropped.
  Defenders(true, {{3, 0}, {3, 5}, {1, 9}, {7, 50}, {0, 50}});
  Defenders(false, {{6, 1}});
  Frames(1);  // the island starts: every state hidden, and no island handed over yet to show
  EXPECT_EQ(Forts(), "------");
  SetFort(true);
  EXPECT_EQ(Forts(), "------");
  Database::game->fort = island;

  SetFortState(true);
  EXPECT_EQ(Database::game->fortPos, (std::array<int32_t, 6>{9, 0, 5, 0, 0, 0}));
  SetFort(true);
  // A fort with HP shows child 0; one without shows child 1 for our side and child 2 for the
  // other.
  EXPECT_EQ(Forts(), "010111");
  SetFort(false);
  EXPECT_EQ(Forts(), "020222");
  // Both sides share fortPos. Until this call the other side's view above was still drawn from our
  // HP; now position 6 alone holds HP, so the last digit is 0.
  SetFortState(false);
  SetFort(false);
  EXPECT_EQ(Forts(), "222220");
  EXPECT_EQ(mainCamera->transform().localPosition(), glm::vec3(0.7f, 0.5f, 0.85f));
}

TEST_F(PenglaiTest, TheDragSurfaceTurnsTheCameraByDeltaAndFrameTime) {
  Frames(1);
  engine::GameObject* ui = engine::GameObject::Create("DragScreen");
  auto* low = ui->AddComponent<toolkit::BoxCollider>();
  auto* high = ui->AddComponent<toolkit::BoxCollider>();
  low->center = {5, 0, 0};
  high->size = {300, 10, 0};
  // Half of 640 is 320, so the halves are 320 high and centred at 160 above and below the middle.
  windows->size.height = 640;
  auto* screen = ui->AddComponent<DragScreen>();
  screen->mOnDragObj = island;
  Frames(1);
  EXPECT_EQ(low->center, glm::vec3(5, -160, 0));  // centre x above 1: the first is the lower half
  EXPECT_EQ(high->center, glm::vec3(0, 160, 0));
  EXPECT_EQ(high->size, glm::vec3(300, 320, 0));

  auto turnOf = [&](float frame) {
    engine_.StepFrame(frame);
    // Read after the frame step, so that the angle measures the drag and nothing the step itself
    // moved.
    const glm::quat before = mainCamera->transform().rotation();
    toolkit::Touches::Drag(*ui, {3, 40});
    return glm::degrees(glm::angle(mainCamera->transform().rotation() * glm::inverse(before)));
  };
  const float fast = turnOf(1.0f / 30), slow = turnOf(1.0f / 15);
  EXPECT_GT(fast, 0);
  // The drag delta is the same in both calls and 1/15 is twice 1/30, so the turn must double.
  EXPECT_NEAR(slow, 2 * fast, 1e-3);

  // The surface a window's template gives, its two colliders with the template's centres and
  // sizes: the second one's centre x is above 1, so the first is the upper half.
  RegisterSceneTypes();
  std::string error;
  auto tmpl = engine::ReadTemplate(R"({"name": "Surface", "components": [{"type": "DragScreen"},
      {"type": "UIBoxCollider", "center": [0, 0, 0], "size": [300, 10, 0]},
      {"type": "UIBoxCollider", "center": [5, 0, 0]}]})", error);
  ASSERT_TRUE(tmpl) << error;
  engine::GameObject* surface = engine::Instantiate(*tmpl);
  surface->GetComponent<DragScreen>()->mOnDragObj = island;
  Frames(1);
  const std::vector<toolkit::BoxCollider*> halves = surface->GetComponents<toolkit::BoxCollider>();
  ASSERT_EQ(halves.size(), 2u);
  EXPECT_EQ(halves[0]->center, glm::vec3(0, 160, 0));
  EXPECT_EQ(halves[0]->size, glm::vec3(300, 320, 0));
  EXPECT_EQ(halves[1]->center, glm::vec3(5, -160, 0));
  // turnOf captures ui by reference, so reassigning it sends the next drag to the new surface.
  ui = surface;  // a drag on it turns the island's camera
  EXPECT_GT(turnOf(1.0f / 30), 0);
}

}  // namespace
}  // namespace world::testing
