// Camera shakes on their ticks, position noise, the follower and the tap effect.
#include "effects/camera_shake.h"

#include <set>

#include "core/game_manager.h"
#include "engine/camera.h"
#include "engine/pointer.h"
#include "ui/gui_manager.h"
#include "uv_fixture.h"

namespace effects {
namespace {

using nlohmann::json;

class CameraShakeTest : public EffectFixture {
 protected:
  // A main camera under a rig; the rig shakes.
  engine::GameObject* Rig() {
    engine::GameObject* rig = engine::GameObject::Create("rig");
    engine::GameObject* cam = rig->CreateChild("cam");
    // The shake belongs on the camera's parent, so the tagged camera sits one level below the rig
    // that is returned.
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    return rig;
  }
};

TEST_F(CameraShakeTest, ShakesOnTheirTicks) {
  // The first shake falls on tick DelayTime + 1 and the next ones follow DelayTime ticks apart, or
  // one tick apart when it is 0: a delay of 5 gives 6, 11, 16. A StartDelayTime of 3 puts 4 ticks
  // in front, so 4 + 2 + 1 = 7.
  struct Row {
    int delay, startDelay, count;
    std::vector<int> shakes;  // ticks (first tick 1) on which a shake starts
  } rows[] = {
      {5, 0, 3, {6, 11, 16}},
      {0, 0, 3, {1, 2, 3}},
      {2, 3, 1, {7}},  // counting begins after 4 ticks
      {1, 0, 0, {2}},  // 0 or 1: one shake
  };
  for (const Row& r : rows) {
    engine::GameObject* rig = Rig();
    json t = {{"name", "fx"}, {"components", {{{"type", "PlayCamShake"}, {"DelayTime", r.delay},
                                                {"StartDelayTime", r.startDelay}, {"Count", r.count},
                                                {"addAni", "shake:0.3"}}}}};
    auto* shake = Place(t.dump())->GetComponent<PlayCamShake>();
    // Place alone has already put the clip player on the rig, before any frame has run. It must
    // not start by itself, or the rig would shake ahead of its ticks.
    auto* anim = rig->GetComponent<engine::Animation>();
    ASSERT_TRUE(anim);
    EXPECT_FALSE(anim->playAutomatically);
    std::vector<int> seen;
    for (int tick = 1; tick <= 25; ++tick) {
      // AddCount rises when a shake starts, so comparing it around a single frame gives the tick
      // of that start.
      const int before = shake->AddCount;
      Frames(1, 0.05f);
      if (shake->AddCount != before) {
        seen.push_back(tick);
        EXPECT_TRUE(anim->IsPlaying("ani"));
      }
    }
    EXPECT_EQ(seen, r.shakes) << r.delay << "/" << r.startDelay << "/" << r.count;
    // Three shakes still leave one clip, registered under the state name "ani" although the clip
    // itself is called "shake".
    EXPECT_EQ(anim->GetClipCount(), 1);
    EXPECT_EQ(anim->GetState("ani")->clip()->name(), "shake");
    // Each row tags a new main camera, so the old rig must go first or the next shake could find
    // the wrong one.
    engine::DestroyImmediate(rig);
  }
  // No rig (a camera without parent), no UI camera, or the 3D shake: idle, no clip anywhere.
  engine::GameObject* cam = engine::GameObject::Create("cam");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>();
  for (const char* type : {"PlayCamShake", "PlayCamShakeUI", "PlayShake3D"})
    EXPECT_TRUE(Place(json({{"name", "fx"}, {"components", {{{"type", type}}}}}).dump()));
  Frames(5, 0.05f);
  EXPECT_FALSE(cam->GetComponent<engine::Animation>());
}

TEST_F(CameraShakeTest, PositionNoiseAndFollower) {
  engine::GameObject* o = Place(R"({"name": "fx", "children": [{"name": "n"}], "components": [{"type": "PosNoise",
      "MaxPosX": 3, "MinPosX": -3, "MaxPosY": 2, "MinPosY": 2, "noiseOBJ": "n", "ChangeRate": 0.1}]})");
  std::set<float> xs;
  for (int f = 0; f < 300; ++f) {
    Frames(1, 0.1f);
    const glm::vec3 p = o->transform().Find("n")->localPosition();
    xs.insert(p.x);
    EXPECT_EQ(p.y, 2);  // equal bounds: the bound itself
    EXPECT_EQ(p.z, 0);
  }
  // Whole numbers come up, with the lower bound left out and the upper one included, so -3 to 3
  // gives six values. The 300 frames make it practically certain that each one is drawn.
  EXPECT_EQ(xs, (std::set<float>{-2, -1, 0, 1, 2, 3}));

  engine::GameObject* ease = Place(R"({"name": "e", "position": [5, 5, 5], "components": [{"type": "PosNoiseUpdate",
      "NoiseX": 1, "NoiseY": 1, "NoiseZ": 1, "speed": 20, "ChangeRate": 10}]})");
  // The target is drawn during Place and read before the frame, so the exact comparison below also
  // needs that frame not to draw another. With no noiseOBJ the component moves its own object.
  const glm::vec3 target = ease->GetComponent<PosNoiseUpdate>()->posNow;
  EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(target), glm::vec3(1))));
  Frames(1, 0.1f);  // 0.1 × 20 above 1: lands exactly on the target
  EXPECT_EQ(ease->transform().localPosition(), target);

  engine::GameObject* root = Place(R"({"name": "r", "children": [{"name": "t", "position": [1, 2, 3]},
      {"name": "f", "position": [9, 9, 9], "components": [{"type": "positionUpdate", "targetObj": "t"}]}]})");
  Frames(1);
  EXPECT_EQ(root->transform().Find("f")->position(), glm::vec3(1, 2, 3));
  Place(R"({"name": "g", "components": [{"type": "positionUpdate"}, {"type": "PosNoise"}]})");
  Frames(2);  // nothing to follow or move
}

TEST_F(CameraShakeTest, TapSpawnsTheEffectInUIUnits) {
  ui::GUIManager* gui = ui::GUIManager::Create();
  gui->guiScale = 2, gui->guiWidth = 1280, gui->guiHeight = 720;
  engine::GameObject* o = Place(R"({"name": "tap", "children": [{"name": "fx"}],
      "components": [{"type": "pointerPosFx", "clickFxObj": "fx"}]})");
  EXPECT_FALSE(o->transform().Find("fx")->gameObject().activeSelf());
  // Screen positions are multiplied by guiScale and measured from the middle of the GUI: 320 × 2 -
  // 1280 / 2 = 0 and 180 × 2 - 720 / 2 = 0, while the corner (0, 0) gives -640 and -360.
  struct Row {
    glm::vec2 screen;
    glm::vec3 at;
  } rows[] = {{{320, 180}, {0, 0, -200}}, {{0, 0}, {-640, -360, -200}}};
  for (const Row& r : rows) {
    engine::Pointer::Instance().Press(r.screen);
    engine::Pointer::Instance().Release(r.screen);
    Frames(1);
    // The hidden child has the same name, so this relies on Find passing over inactive objects;
    // otherwise the checks that nothing is left would fail.
    auto copies = engine::GameObject::Find("fx");
    ASSERT_TRUE(copies);
    EXPECT_EQ(copies->transform().position(), r.at);
    EXPECT_TRUE(copies->transform().parent() == nullptr);
    Frames(31);  // gone a second later
    EXPECT_FALSE(engine::GameObject::Find("fx"));
  }
  Frames(2);  // no press: nothing spawned
  EXPECT_FALSE(engine::GameObject::Find("fx"));
}

}  // namespace
}  // namespace effects
