// Random transforms: each once-only member with equal and reversed bounds, the per-frame mover,
// the periodic angle changes and the spawner's ticks.
#include "effects/random_transform.h"

#include "uv_fixture.h"

namespace effects {
namespace {

using nlohmann::json;

class RandomTransformTest : public EffectFixture {};

struct Range3 {
  glm::vec3 lo, hi;
};

TEST_F(RandomTransformTest, OnceWhenCreated) {
  struct Row {
    json component;
    Range3 angles, position, scale;  // local values after creation, from (1, 2, 3) / (0, 0, 0) / (2, 2, 2)
  } rows[] = {
      {{{"type", "RandomChangeObjAngles"}, {"eulerAnglesXform", 30}, {"eulerAnglesXto", 30}},
       {{30, 0, 0}, {30, 0, 0}}, {{1, 2, 3}, {1, 2, 3}}, {{2, 2, 2}, {2, 2, 2}}},
      {{{"type", "RandomChangeObjAnglesY_normal"}, {"eulerAnglesYform", 90}, {"eulerAnglesYto", 45}},
       {{0, 45, 0}, {0, 90, 0}}, {{1, 2, 3}, {1, 2, 3}}, {{2, 2, 2}, {2, 2, 2}}},
      {{{"type", "RandomChangeObjAnglesXYZ"}, {"eulerAnglesXform", 10}, {"eulerAnglesXto", 10},
        {"eulerAnglesZform", 20}, {"eulerAnglesZto", 40}},
       {{10, 0, 20}, {10, 0, 40}}, {{1, 2, 3}, {1, 2, 3}}, {{2, 2, 2}, {2, 2, 2}}},
      {{{"type", "RandomChangeObjPosition"}, {"positionXform", 5}, {"positionXto", -5}},
       {{0, 0, 0}, {0, 0, 0}}, {{-5, 0, 0}, {5, 0, 0}}, {{2, 2, 2}, {2, 2, 2}}},
      {{{"type", "RandomChangeObjPosition_add"}, {"positionYform", 1}, {"positionYto", 1}},
       {{0, 0, 0}, {0, 0, 0}}, {{1, 3, 3}, {1, 3, 3}}, {{2, 2, 2}, {2, 2, 2}}},
      {{{"type", "RandomChangeWorldObjPosition"}, {"positionZform", 2}, {"positionZto", 2}},
       {{0, 0, 0}, {0, 0, 0}}, {{1, 2, 5}, {1, 2, 5}}, {{2, 2, 2}, {2, 2, 2}}},
      {{{"type", "RandomChangeObjScale"}, {"ScaleFrom", 3}, {"ScaleTo", 3}},
       {{0, 0, 0}, {0, 0, 0}}, {{1, 2, 3}, {1, 2, 3}}, {{3, 3, 3}, {3, 3, 3}}},
      {{{"type", "RandomChangeObjScaleAdd"}, {"ScaleFrom", 1.5}, {"ScaleTo", 1.5}},
       {{0, 0, 0}, {0, 0, 0}}, {{1, 2, 3}, {1, 2, 3}}, {{3, 3, 3}, {3, 3, 3}}},
      {{{"type", "RandomChangeObjScaleXYZ"}},  // default bounds: each axis between 0 and 1
       {{0, 0, 0}, {0, 0, 0}}, {{1, 2, 3}, {1, 2, 3}}, {{0, 0, 0}, {1, 1, 1}}},
  };
  for (const Row& r : rows) {
    for (int n = 0; n < 10; ++n) {
      json t = {{"name", "o"}, {"position", {1, 2, 3}}, {"scale", {2, 2, 2}}, {"components", {r.component}}};
      engine::GameObject* o = Place(t.dump());
      const glm::vec3 checks[3][3] = {{o->transform().localEulerAngles(), r.angles.lo, r.angles.hi},
                                      {o->transform().localPosition(), r.position.lo, r.position.hi},
                                      {o->transform().localScale(), r.scale.lo, r.scale.hi}};
      for (const auto& c : checks)
        for (int a = 0; a < 3; ++a)
          EXPECT_TRUE(c[0][a] >= c[1][a] - 1e-3f && c[0][a] <= c[2][a] + 1e-3f)
              << r.component.dump() << " axis " << a << " " << c[0][a];
      engine::DestroyImmediate(o);
    }
  }
  // The _add member adds to the angles it was created with.
  engine::GameObject* add = Place(R"({"name": "a", "rotation": [0, 10, 0], "components": [
      {"type": "RandomChangeObjAnglesXYZ_add", "eulerAnglesYform": 20, "eulerAnglesYto": 20}]})");
  EXPECT_NEAR(add->transform().localEulerAngles().y, 30, 1e-3f);
}

TEST_F(RandomTransformTest, PositionEveryFrame) {
  engine::GameObject* o = Place(R"({"name": "o", "components": [{"type": "RandomChangeObjPositionUpdate",
      "positionXform": 0, "positionXto": 100}]})");
  EXPECT_EQ(o->transform().localPosition(), glm::vec3(0));  // nothing at creation
  glm::vec3 last = o->transform().localPosition();
  for (int f = 0; f < 5; ++f) {
    Frames(1);
    EXPECT_NE(o->transform().localPosition(), last);
    last = o->transform().localPosition();
  }
  Frames(1, 2);  // a frame longer than a second: 0.1 added, below fraq
  EXPECT_EQ(o->transform().localPosition(), last);
}

TEST_F(RandomTransformTest, PeriodicAngleChanges) {
  // changeDelay 0, changeTime 0.5, angles 30 on y: held at 60 for half a second, from the first tick.
  engine::GameObject* hold = Place(R"({"name": "h", "components": [{"type": "randomChangeAngle",
      "fromAngles": [0, 30, 0], "toAngles": [0, 30, 0]}]})");
  engine::GameObject* lerp = Place(R"({"name": "l", "components": [{"type": "randomChangeAngleLerp",
      "fromAngles": [0, 30, 0], "toAngles": [0, 30, 0]}]})");
  Frames(1, 0.05f);
  auto* change = hold->GetComponent<randomChangeAngle>();
  EXPECT_TRUE(change->bChange);
  EXPECT_NEAR(hold->transform().eulerAngles().y, 60, 1e-3f);
  EXPECT_NEAR(lerp->transform().localEulerAngles().y, 3, 1e-3f);  // 60 per second for 0.05 s
  Frames(9, 0.05f);  // 0.5 s: the change ends, the next starts on the following tick
  EXPECT_FALSE(change->bChange);
  EXPECT_NEAR(lerp->transform().localEulerAngles().y, 30, 1e-2f);
  Frames(1, 0.05f);
  EXPECT_TRUE(change->bChange);
  EXPECT_NEAR(lerp->transform().localEulerAngles().y, 33, 1e-2f);  // the turns add up
  Place(R"({"name": "z", "components": [{"type": "randomChangeAngle", "changeTime": 0}]})");
  Frames(3, 0.05f);  // a change time of 0: no division by zero
}

TEST_F(RandomTransformTest, SpawnerCopiesOnItsCycle) {
  struct Row {
    int cycle, addcycle;
    std::vector<int> spawns;  // ticks with a new copy
  } rows[] = {{20, 100, {20, 40, 60, 80}}, {20, 20, {}}, {5, 3, {}}, {1, 4, {1, 2, 3}}};
  for (const Row& r : rows) {
    json t = {{"name", "spawner"}, {"children", {{{"name", "trail"}, {"active", false}}}},
              {"components", {{{"type", "random_rota_size_bytimes"}, {"trail", "trail"}, {"cycle", r.cycle},
                               {"addcycle", r.addcycle}}}}};
    engine::GameObject* o = Place(t.dump());
    std::vector<int> seen;
    int children = 1;
    for (int tick = 1; tick <= 110; ++tick) {
      Frames(1, 0.05f);
      // A copy lives 0.9 s (18 ticks); count new ones by the spawner's own counter.
      if (o->GetComponent<random_rota_size_bytimes>()->time == 0 && tick < r.addcycle) {
        seen.push_back(tick);
        const engine::Transform* copy = o->transform().GetChild(o->transform().childCount() - 1);
        EXPECT_TRUE(copy->gameObject().activeSelf());
        EXPECT_EQ(copy->localPosition(), glm::vec3(0));
        const glm::vec3 s = copy->localScale(), e = copy->localEulerAngles();
        EXPECT_TRUE(s.x == 1 && s.y == s.z && s.y >= 1 && s.y <= 2);
        EXPECT_TRUE(e.z >= 1 - 1e-3f && e.z <= 180 + 1e-3f && std::fabs(e.z - std::round(e.z)) < 1e-3f) << e.z;
      }
      children = std::max(children, o->transform().childCount());
    }
    EXPECT_EQ(seen, r.spawns) << r.cycle << "/" << r.addcycle;
    EXPECT_EQ(o->transform().childCount(), 1);  // every copy destroyed
    engine::DestroyImmediate(o);
  }
}

}  // namespace
}  // namespace effects
