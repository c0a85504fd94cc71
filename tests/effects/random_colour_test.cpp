// Random tints, sizes, the bolt and glow lights and the template utilities: one row or scene per
// component, read back from the renderers' own copies and the transforms.
#include "effects/random_colour.h"

#include <set>

#include "uv_fixture.h"

namespace effects {
namespace {

using nlohmann::json;

class RandomColourTest : public EffectFixture {
 protected:
  // Reads the renderer's own copy of the material. The object must carry a Renderer, since the
  // result of GetComponent is used unchecked.
  static glm::vec4 Tint(engine::GameObject* o) {
    return o->GetComponent<engine::Renderer>()->material()->GetColor("_TintColor");
  }
};

TEST_F(RandomColourTest, TintsComeFromTheListAndTheSharedIndex) {
  std::set<float> reds;
  // Thirty fresh objects give both list entries room to show up: with even picks the chance of
  // missing one is about 2 in 2^30. The reds 0.5 and 1 are exact floats, so the sets compare with
  // no tolerance.
  for (int n = 0; n < 30; ++n) {
    engine::GameObject* o = PlaceWith("MeshRenderer", {{"type", "Random_color"},
                                                       {"colorSet", {"1:0:0:1", "0.5:0:0:1"}}});
    Frames(1);
    reds.insert(Tint(o).r);
    engine::DestroyImmediate(o);
  }
  EXPECT_EQ(reds, (std::set<float>{0.5f, 1}));
  // An empty list must leave the property unwritten. HasProperty can tell that apart from a colour
  // that was set.
  engine::GameObject* none = PlaceWith("MeshRenderer", {{"type", "Random_color"}, {"colorSet", json::array()}});
  Frames(1);
  EXPECT_FALSE(none->GetComponent<engine::Renderer>()->material()->HasProperty("_TintColor"));

  // One pick serves the whole mesh list, so a and b come out alike. The name "gone" matches no
  // child and must not keep the other two from being tinted.
  engine::GameObject* mult = Place(R"({"name": "fx", "children": [
      {"name": "a", "components": [{"type": "MeshRenderer", "material": "m"}]},
      {"name": "b", "components": [{"type": "MeshRenderer", "material": "m"}]}],
      "components": [{"type": "Random_colorMult", "colorSet": ["0:1:0:1", "0:0:1:1"], "mesh": ["a", "b", "gone"]}]})");
  Frames(1);
  EXPECT_EQ(Tint(&mult->transform().Find("a")->gameObject()), Tint(&mult->transform().Find("b")->gameObject()));

  // Two effects loaded together: every randomColorAll uses the index of the base created last.
  const std::string effect = R"({"name": "fx", "children": [
      {"name": "mesh", "components": [{"type": "MeshRenderer", "material": "m"}]},
      {"name": "line", "components": [{"type": "LineRenderer", "material": "m"}]},
      {"name": "par", "components": [{"type": "ParticleSystem", "material": "m"}]},
      {"name": "all", "components": [{"type": "randomColorAll", "colorSet": ["0:0:0:1", "1:1:1:1", "2:2:2:1"],
                                      "mesh": ["mesh"], "lines": ["line"], "pars": ["par"]}]}],
      "components": [{"type": "randomColorBase", "colorSet": ["0:0:0:0", "0:0:0:0"]}]})";
  for (int n = 0; n < 10; ++n) {
    engine::GameObject* a = Place(effect);
    engine::GameObject* b = Place(effect);
    // Read after both effects exist, since creating b replaces the index a had set. The three list
    // colours have red 0, 1 and 2, equal to their place in the list, so the red of a tint can be
    // compared with the index itself.
    const int index = randomColorBase::colIndex;
    Frames(1);
    for (engine::GameObject* fx : {a, b})
      for (const char* part : {"mesh", "line", "par"})
        EXPECT_EQ(Tint(&fx->transform().Find(part)->gameObject()).r, static_cast<float>(index)) << part;
    engine::DestroyImmediate(a);
    engine::DestroyImmediate(b);
  }
  // This effect has no randomColorBase, so the static index keeps this value until the frame reads
  // it.
  randomColorBase::colIndex = 5;  // past a list: nothing written
  engine::GameObject* past = Place(R"({"name": "fx", "components": [{"type": "MeshRenderer", "material": "m"},
      {"type": "randomColorAll", "colorSet": ["1:1:1:1"], "mesh": ["/"]}]})");
  Frames(1);
  EXPECT_FALSE(past->GetComponent<engine::Renderer>()->material()->HasProperty("_TintColor"));
}

TEST_F(RandomColourTest, MeteorSizesObjectsParticlesAndTrailsSquared) {
  // Equal bounds fix the random size at 2 and make the results exact: rock goes from (1, 2, 3) to
  // (2, 4, 6) and the start size from 1.5 to 3.
  engine::GameObject* o = Place(R"({"name": "fx", "children": [
      {"name": "rock", "scale": [1, 2, 3]},
      {"name": "sparks", "components": [{"type": "ParticleSystem", "startSizeMultiplier": 1.5}]},
      {"name": "trail", "components": [{"type": "TrailRenderer", "widthMultiplier": 1}]}],
      "components": [{"type": "RandomSizeMeteor", "MinSize": 2, "MaxSize": 2, "Objs": ["rock"],
                      "Particles": ["sparks"], "Trail": ["trail"]}]})");
  Frames(1);
  EXPECT_EQ(o->transform().Find("rock")->localScale(), glm::vec3(2, 4, 6));
  EXPECT_EQ(o->transform().Find("sparks")->gameObject().GetComponent<engine::ParticleSystem>()->startSizeMultiplier, 3);
  // The trail takes the size twice, 1 * 2 * 2 = 4, where the object and the particles take it
  // once.
  EXPECT_EQ(o->transform().Find("trail")->gameObject().GetComponent<engine::TrailRenderer>()->widthMultiplier, 4);
}

TEST_F(RandomColourTest, BoltStrikesOnItsTicksWithFallingAlpha) {
  struct Row {
    // Alpha is 0.7 on a strike and loses 1/time a tick. With time 5 that is 0.2, and the first
    // strike falls on the fifth tick: 0.5, 0.3, 0.1, -0.1, then 0.7. The negative value is kept,
    // not clamped. With time 1 or 0 alpha stays at 0.7.
    int time;
    std::vector<float> alphas;  // per tick
  } rows[] = {{5, {0.5f, 0.3f, 0.1f, -0.1f, 0.7f, 0.5f}}, {1, {0.7f, 0.7f, 0.7f}}, {0, {0.7f, 0.7f}}};
  for (const Row& r : rows) {
    json t = {{"name", "bolt"},
              {"children", {{{"name", "s"}, {"position", {1, 0, 0}}}, {{"name", "e1"}, {"position", {5, 0, 0}}},
                            {{"name", "e2"}, {"position", {9, 0, 0}}}}},
              {"components", {{{"type", "LineRenderer"}, {"material", "m"}, {"positionCount", 2}},
                              {{"type", "targetLighting"}, {"startObj", "s"}, {"endObj", {"e1", "e2"}},
                               {"Line", "/"}, {"UCount", 4}, {"time", r.time}, {"WidthMin", 0.5}}}}};
    engine::GameObject* o = Place(t.dump());
    auto* line = o->GetComponent<engine::LineRenderer>();
    for (float a : r.alphas) {
      // A frame of 0.05 s holds one bolt tick, which pairs it with one entry of alphas.
      Frames(1, 0.05f);
      MaterialPtr m = line->material();
      EXPECT_NEAR(m->GetColor("_TintColor").a, a, 1e-5f) << r.time;
      // The texture is scaled by 1 / UCount along the line, here 1 / 4.
      EXPECT_EQ(m->GetTextureScale("_MainTex"), glm::vec2(0.25f, 1));
      EXPECT_EQ(line->GetPosition(0), glm::vec3(1, 0, 0));
      // The end is a random pick between e1 at x = 5 and e2 at x = 9, so either is right, while
      // the start stays on s.
      const float end = line->GetPosition(1).x;
      EXPECT_TRUE(end == 5 || end == 9);
      // One random width serves both ends. Its lower bound is WidthMin; the upper bound of 1 is
      // the component's default, as the template gives none.
      EXPECT_TRUE(line->startWidth >= 0.5f && line->startWidth <= 1 && line->startWidth == line->endWidth);
    }
    engine::DestroyImmediate(o);
  }
  Place(R"({"name": "b", "components": [{"type": "LineRenderer"}, {"type": "targetLighting", "Line": "/"}]})");
  Frames(3, 0.05f);  // no end objects: nothing drawn, nothing past the list
}

TEST_F(RandomColourTest, GlowRisesToItsPeakAndFalls) {
  engine::GameObject* o = Place(R"({"name": "cloud", "components": [{"type": "MeshRenderer", "material": "m"},
      {"type": "cloudLight", "mesh": "/", "RandTime": 1, "lengthFrom": 2, "lengthTo": 4,
       "angleXfrom": 10, "angleXto": 20}]})");
  // The first tick draws the peak 0.1; frames of 0.04 s at Speed 1.
  const float alphas[] = {0.04f, 0.08f, 0.1f, 0.06f, 0.02f, 0, 0.04f};
  // With the fixed step as long as the frame, one Frames call makes one step. Alpha moves 0.04 a
  // step and is held between 0 and the peak: 0.08 + 0.04 stops at 0.1, and 0.02 - 0.04 stops at 0.
  engine.time().SetFixedDeltaTime(0.04f);
  for (float a : alphas) {
    Frames(1, 0.04f);
    EXPECT_NEAR(o->GetComponent<engine::Renderer>()->material()->GetColor("_TintColor").a, a, 1e-5f);
  }
  const glm::vec3 s = o->transform().localScale();
  // The length goes to y as a whole number with the upper bound left out, so 2 to 4 gives 2 or 3.
  EXPECT_TRUE(s.x == 1 && (s.y == 2 || s.y == 3) && s.z == 1);
  const float ax = o->transform().localEulerAngles().x;
  EXPECT_TRUE(ax >= 10 - 1e-3f && ax <= 20 + 1e-3f) << ax;
  engine::GameObject* bare = Place(R"({"name": "c", "components": [{"type": "cloudLight", "RandTime": 1,
      "widthFrom": 3, "widthTo": 3}]})");
  Frames(2, 0.04f);  // no renderer: the shape is still drawn
  // The width goes to z, and equal bounds of 3 give 3 itself.
  EXPECT_EQ(bare->transform().localScale().z, 3);
}

TEST_F(RandomColourTest, CopiesAndSizesFromTiling) {
  struct Row {
    int num;
    int children;
  } rows[] = {{0, 1}, {1, 2}, {3, 4}};
  // The expected child count is the original plus Num copies, so Num 3 gives 4.
  for (const Row& r : rows) {
    json t = {{"name", "holder"}, {"children", {{{"name", "spark"}, {"position", {5, 5, 5}}}}},
              {"components", {{{"type", "copyOBJ"}, {"CopyObj", "spark"}, {"Num", r.num}}}}};
    engine::GameObject* o = Place(t.dump());
    o->transform().SetPosition({1, 1, 1});
    Frames(1);
    EXPECT_EQ(o->transform().childCount(), r.children);
    // Child 0 is the original spark, so the loop starts past it. The copies sit on the holder and
    // do not take over the spark's offset of (5, 5, 5).
    for (int c = 1; c < o->transform().childCount(); ++c) {
      EXPECT_EQ(o->transform().GetChild(c)->localPosition(), glm::vec3(0));
      EXPECT_EQ(o->transform().GetChild(c)->position(), glm::vec3(1, 1, 1));
    }
    engine::DestroyImmediate(o);
  }
  engine::GameObject* m = PlaceWith("MeshRenderer", {{"type", "SetMesh"}});
  // Both values are exact in binary and land on halves when multiplied by 100: 12.5 becomes 12 and
  // 37.5 becomes 38, so halves round to the even number.
  Shared(m)->SetTextureScale("_MainTex", {0.125f, 0.375f});
  Frames(1);
  EXPECT_EQ(m->transform().localScale(), glm::vec3(1));
  m->GetComponent<SetMesh>()->bCheck = true;
  Frames(1);
  EXPECT_EQ(m->transform().localScale(), glm::vec3(12, 1, 38));
  // The flag is a one-time request: the component clears it once the scale is written.
  EXPECT_FALSE(m->GetComponent<SetMesh>()->bCheck);
  auto* angles = PlaceWith("", {{"type", "LightAngles"}})->GetComponent<LightAngles>();
  EXPECT_EQ(angles->battleAngle, glm::vec3(59, -33, 15));
}

}  // namespace
}  // namespace effects
