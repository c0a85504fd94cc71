// Atlas-cell flicker: for each member, on which frames it jumps (its offset overwritten), which
// cells it can reach, and the extra work of a jump, with the seeded generator.
#include "effects/atlas_flicker.h"

#include <set>

#include "uv_fixture.h"

namespace effects {
namespace {

using nlohmann::json;

// Adds two ways of watching a renderer's texture offset: Jumps finds the frames in which it is
// written, Cells gathers the values it takes. Both read the material through Own.
class AtlasFlickerTest : public EffectFixture {
 protected:
  // material() is the renderer's own instance, so a marker written here does not reach other
  // objects. The object must have a renderer, since the result is dereferenced.
  static MaterialPtr Own(engine::GameObject* o) { return o->GetComponent<engine::Renderer>()->material(); }
  // Steps `pattern.size()` frames of `dt`; '1' where the frame must jump.
  std::string Jumps(engine::GameObject* o, const std::string& property, int frames, float dt) {
    std::string seen;
    for (int i = 0; i < frames; ++i) {
      // The cells in these tests lie between 0 and 1, so (-1, -1) cannot come from a jump; if it
      // survives the frame, nothing was written.
      Own(o)->SetTextureOffset(property, {-1, -1});
      Frames(1, dt);
      seen += Own(o)->GetTextureOffset(property) == glm::vec2(-1, -1) ? '0' : '1';
    }
    return seen;
  }
  // The distinct offsets of many jumps.
  std::set<std::pair<float, float>> Cells(engine::GameObject* o, const std::string& property,
                                          int frames, float dt) {
    // A frame without a jump adds the previous offset again, which the set drops. Offsets compare
    // exactly, which works because the tests use fractions such as 0.25 and 0.5.
    std::set<std::pair<float, float>> cells;
    for (int i = 0; i < frames; ++i) {
      Frames(1, dt);
      const glm::vec2 v = Own(o)->GetTextureOffset(property);
      cells.insert({v.x, v.y});
    }
    return cells;
  }
};

TEST_F(AtlasFlickerTest, TimersJumpOnTheirSteps) {
  // RandTime counts ticks for random_words_2, where 3 jumps on frames 3 and 6, but seconds for
  // random_words_Update, where 0.25 is first passed at 0.3 s. Quotient timers advance less the
  // longer a frame is, so the line jumps each frame at 1/60 s but every second one at 1.5 s. The
  // trail timer does the reverse: at 0.03 s a frame it needs seven frames, 0.21 s.
  struct Row {
    const char* renderer;
    json component;
    float dt;
    std::string jumps;
  } rows[] = {
      {"MeshRenderer", {{"type", "random_words"}}, 0.05f, "1111"},           // quotient, every tick
      {"ParticleSystem", {{"type", "random_words"}}, 0.1f, "1111"},           // two ticks, a jump each
      {"LineRenderer", {{"type", "random_words_normal_line"}}, 1.0f / 60, "1111"},
      {"LineRenderer", {{"type", "random_words_normal_line"}}, 1.5f, "0101"},  // 0.067 per frame
      {"TrailRenderer", {{"type", "random_words_normal_trail"}}, 0.03f, "00000010000001"},
      {"TrailRenderer", {{"type", "random_words_normal_trail"}}, 0.5f, "11"},
      {"MeshRenderer", {{"type", "random_words_2"}, {"RandTime", 3}}, 0.05f, "0010010"},
      {"MeshRenderer", {{"type", "random_words_Update"}, {"RandTime", 0.25}}, 0.1f, "001001"},
      {"MeshRenderer", {{"type", "random_words_normal"}, {"RandTime", 1}}, 0.05f, "111"},
      {"MeshRenderer", {{"type", "random_words_mesh"}, {"RandTime", 0}}, 0.05f, "111"},
      {"MeshRenderer", {{"type", "random_words_mesh_once"}}, 0.05f, "1000"},
      {"LineRenderer", {{"type", "random_words_normal_line_width"}}, 0.5f, "11"},
      {"MeshRenderer", {{"type", "random_words_lighting"}}, 0.5f, "11"},
      {"MeshRenderer", {{"type", "random_words_lighting_L"}}, 0.5f, "11"},
  };
  for (const Row& r : rows) {
    engine::GameObject* o = PlaceWith(r.renderer, r.component);
    EXPECT_EQ(Jumps(o, "_MainTex", static_cast<int>(r.jumps.size()), r.dt), r.jumps) << r.component.dump();
    engine::DestroyImmediate(o);
  }
  // A paused frame (no time) adds nothing to a quotient timer.
  engine::GameObject* line = PlaceWith("LineRenderer", {{"type", "random_words_normal_line"}});
  // A quotient timer divides by the frame time, and a zero there would give an endless step and a
  // jump, so such a frame has to be left out.
  engine.time().SetTimeScale(0);
  EXPECT_EQ(Jumps(line, "_MainTex", 2, 0.1f), "00");
}

TEST_F(AtlasFlickerTest, CellRangesAndTiling) {
  // Tiling is one over the count, so 4 columns give 0.25. random_words stops before 1 and has 4
  // columns, while random_words_2 includes the end and reaches 5. Counts of 0 and -2 give the
  // tiling of a single cell.
  struct Row {
    json component;
    std::vector<float> us, vs;  // the reachable column and row offsets
    glm::vec2 tiling;
  } rows[] = {
      {{{"type", "random_words"}, {"UCount", 4}, {"VCount", 2}}, {0, 0.25f, 0.5f, 0.75f}, {0, 0.5f}, {0.25f, 0.5f}},
      {{{"type", "random_words_2"}, {"UCount", 4}, {"RandTime", 1}}, {0, 0.25f, 0.5f, 0.75f, 1}, {0, 1}, {0.25f, 1}},
      {{{"type", "random_words_normal"}, {"VCount", 2}, {"RandTime", 1}}, {0}, {0, 0.5f, 1}, {1, 0.5f}},
      {{{"type", "random_words_normal"}, {"UCount", 0}, {"VCount", -2}, {"RandTime", 1}}, {0}, {0, 1}, {1, 1}},
  };
  for (const Row& r : rows) {
    engine::GameObject* o = PlaceWith("MeshRenderer", r.component);
    // At most ten cells are reachable, so 300 frames are ample to meet each; the seeded generator
    // makes the result repeatable.
    auto cells = Cells(o, "_MainTex", 300, 0.05f);
    std::set<std::pair<float, float>> expected;
    // Columns and rows are drawn independently, so each pairing must turn up: four columns and two
    // rows make eight cells.
    for (float u : r.us)
      for (float v : r.vs) expected.insert({u, v});
    EXPECT_EQ(cells, expected) << r.component.dump();
    EXPECT_EQ(Own(o)->GetTextureScale("_MainTex"), r.tiling) << r.component.dump();
    engine::DestroyImmediate(o);
  }
  // Members that name their property write it, the others "_MainTex".
  engine::GameObject* named = PlaceWith("MeshRenderer", {{"type", "random_words_mesh"}, {"RandTime", 1},
                                                         {"TexName", "_Glyph"}, {"UCount", 2}});
  Frames(1, 0.05f);
  EXPECT_EQ(Own(named)->GetTextureScale("_Glyph"), glm::vec2(0.5f, 1));
  EXPECT_EQ(Own(named)->GetTextureScale("_MainTex"), glm::vec2(1));
}

TEST_F(AtlasFlickerTest, JumpsJitterPositionAngleSizeAndWidth) {
  engine::GameObject* pos = PlaceWith("MeshRenderer", {{"type", "random_words_2"}, {"RandTime", 1},
                                                       {"Xlength", 3}, {"Ylength", 0}, {"Zlength", -2}});
  engine::GameObject* light = PlaceWith("MeshRenderer", {{"type", "random_words_lighting"},
                                                         {"mRotaType", 2}, {"sizeFrom", 2}, {"sizeTo", 4}});
  light->transform().SetLocalEulerAngles({10, 20, 0});
  engine::GameObject* width = PlaceWith("LineRenderer", {{"type", "random_words_normal_line_width"}});
  std::set<float> xs, zs, angles, posY;
  for (int i = 0; i < 200; ++i) {
    Frames(1, 0.05f);
    const glm::vec3 p = pos->transform().localPosition();
    xs.insert(p.x), zs.insert(p.z);
    EXPECT_EQ(p.y, 0);
    const glm::vec3 e = light->transform().localEulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3f);
    EXPECT_NEAR(e.y, 20, 1e-3f);
    // Angles read back from 0 to 360, so those over 180 are shifted to negative; rounding removes
    // the conversion error before they enter the set.
    angles.insert(std::round(e.z > 180 ? e.z - 360 : e.z));
    const glm::vec3 s = light->transform().localScale();
    // The size range applies to x and z, and y keeps its 1.
    EXPECT_TRUE(s.x >= 2 && s.x <= 4 && s.y == 1 && s.z >= 2 && s.z <= 4);
    posY.insert(light->transform().localPosition().y);
    EXPECT_EQ(light->transform().localPosition().x, 0);
    const float w = width->GetComponent<engine::LineRenderer>()->widthMultiplier;
    EXPECT_TRUE(w >= 30 && w <= 100) << w;
  }
  // A length of 3 draws whole numbers from 0 up to but not including 3.
  EXPECT_EQ(xs, (std::set<float>{0, 1, 2}));
  EXPECT_EQ(zs, (std::set<float>{-1, 0}));  // reversed bounds: (b, a]
  // Whole degrees from -30 up to but not including 30; the 200 frames are enough to meet both
  // ends.
  EXPECT_EQ(*angles.begin(), -30);
  EXPECT_EQ(*angles.rbegin(), 29);
  EXPECT_EQ(posY, (std::set<float>{-1, 0}));
}

TEST_F(AtlasFlickerTest, FadingLightAndPointFollowers) {
  engine::GameObject* l = PlaceWith("MeshRenderer", {{"type", "random_words_lighting_L"}, {"RandTime", 1}});
  Own(l)->SetColor("_TintColor", {1, 1, 1, 0.5f});
  Frames(1);
  auto* fade = l->GetComponent<random_words_lighting_L>();
  EXPECT_EQ(fade->ChangeSpeed, -20);
  // The jump first sets the alpha to 1 and the same frame then fades it by 20 / 30, leaving 0.333.
  // Fading from the 0.5 set above would have ended at 0.
  EXPECT_NEAR(Own(l)->GetColor("_TintColor").a, 1 - 20.0f / 30, 1e-5f);  // every frame jumps
  const glm::vec3 e = l->transform().localEulerAngles();
  EXPECT_NEAR(e.y, 90, 1e-3f);
  const glm::vec3 s = l->transform().localScale();
  EXPECT_TRUE(s.x >= 20 && s.x <= 40 && s.y >= s.x / 4 - 1e-4f && s.y <= s.x && s.z == 1);
  Frames(1, 2);  // a frame over a second does not jump: the alpha falls, held at 0
  // The timer gains one over the frame time: 1 / 2 = 0.5 stays below RandTime 1, while a frame of
  // 1/30 s gains 30.
  EXPECT_EQ(fade->startTime, 0.5f);
  EXPECT_EQ(Own(l)->GetColor("_TintColor").a, 0);

  engine::GameObject* line = Place(R"({"name": "bolt", "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}],
      "components": [{"type": "LineRenderer", "material": "m", "positionCount": 3},
                     {"type": "random_words_normal_line_posUpdata", "PosObj0": "a", "PosObj1": "b",
                      "PosObj2": "c", "RandTime": 2}]})");
  for (int i = 0; i < 3; ++i)
    line->transform().GetChild(i)->SetPosition({i, 2 * i, 3 * i});
  auto* renderer = line->GetComponent<engine::LineRenderer>();
  // The first tick is not yet a jump, but the points already follow the objects; the width stays
  // at 1 until the second.
  Frames(1, 0.05f);
  EXPECT_EQ(renderer->GetPosition(2), glm::vec3(2, 4, 6));
  EXPECT_EQ(renderer->startWidth, 1);
  Frames(1, 0.05f);  // second tick: a jump
  EXPECT_TRUE(renderer->startWidth >= 0.5f && renderer->startWidth <= 1.5f);
  // One draw serves both ends, so the line does not taper.
  EXPECT_EQ(renderer->startWidth, renderer->endWidth);
  renderer->SetPositionCount(2);  // fewer points than objects: only those it has
  Frames(1, 0.05f);
  EXPECT_EQ(renderer->positionCount(), 2);
}

TEST_F(AtlasFlickerTest, OneOffCells) {
  engine::GameObject* one = PlaceWith("MeshRenderer", {{"type", "random_uv"}});
  engine::GameObject* grid = PlaceWith("MeshRenderer", {{"type", "random_uv"}, {"UCount", 2}, {"VCount", 4},
                                                        {"uvName", "_Glyph"}});
  engine::GameObject* xxx = PlaceWith("MeshRenderer", {{"type", "random_xXx_uv"}, {"U_sum", 2}});
  engine::GameObject* trail = PlaceWith("TrailRenderer", {{"type", "random_xXx_uv_trailRender"},
                                                          {"setColor", true}, {"setColorlist", {"255:0:51:255"}}});
  engine::GameObject* noList = PlaceWith("TrailRenderer", {{"type", "random_xXx_uv_trailRender"},
                                                           {"setColor", true}, {"U_sum", 4}});
  engine::GameObject* plain = PlaceWith("TrailRenderer", {{"type", "random_xXx_uv_trailRender"}, {"v_sum", 2}});
  Frames(1);
  EXPECT_EQ(Own(one)->GetTextureScale("_MainTex"), glm::vec2(1, 1));
  EXPECT_EQ(Own(one)->GetTextureOffset("_MainTex"), glm::vec2(0, 0));
  EXPECT_EQ(Own(grid)->GetTextureScale("_Glyph"), glm::vec2(0.5f, 0.25f));
  const glm::vec2 g = Own(grid)->GetTextureOffset("_Glyph");
  // Two columns and four rows: u is 0 or 0.5, and v goes no higher than 0.75.
  EXPECT_TRUE((g.x == 0 || g.x == 0.5f) && g.y >= 0 && g.y <= 0.75f);
  EXPECT_EQ(Own(xxx)->GetTextureOffset("_MainTex"), glm::vec2(0.5f, 0));
  EXPECT_EQ(Own(xxx)->GetTextureScale("_MainTex"), glm::vec2(0.5f, 1));
  // The list entry holds red, green, blue and alpha out of 255, so 51 becomes 0.2; with a single
  // entry the pick is fixed.
  EXPECT_EQ(Own(trail)->GetColor("_TintColor"), glm::vec4(1, 0, 0.2f, 1));
  // With setColor on and no colours to pick from, the script stops before the atlas step as well,
  // so U_sum 4 has no effect.
  EXPECT_FALSE(Own(noList)->HasProperty("_MainTex"));  // nothing done
  EXPECT_EQ(Own(plain)->GetTextureOffset("_MainTex"), glm::vec2(0, 0.5f));
  EXPECT_FALSE(Own(plain)->HasProperty("_TintColor"));
}

TEST_F(AtlasFlickerTest, RandomOffsetAndTilingOncePerPeriod) {
  engine::GameObject* o = PlaceWith("MeshRenderer", {{"type", "RandomUVoffset_mesh"}});
  // The marker scale shows whether anything was written before the one-second period is over.
  Own(o)->SetTextureScale("_MainTex", {-1, -1});
  Frames(29, 1.0f / 30);  // 0.9667 s
  EXPECT_EQ(Own(o)->GetTextureScale("_MainTex"), glm::vec2(-1, -1));
  // 31 frames make 1.033 s; the extra frame avoids relying on thirty rounded steps of 1/30 adding
  // up to exactly 1.
  Frames(2, 1.0f / 30);
  const glm::vec2 t = Own(o)->GetTextureScale("_MainTex");
  EXPECT_TRUE(t.x >= 1 && t.x <= 10 && t.y >= 1 && t.y <= 10);
  EXPECT_EQ(Own(o)->GetTextureOffset("_MainTex"), glm::vec2(0));
}

TEST_F(AtlasFlickerTest, WithoutRendererNothingIsWritten) {
  for (const char* t : {"random_words", "random_words_2", "random_words_Update", "random_words_normal",
                        "random_words_mesh", "random_words_mesh_once", "random_words_normal_line",
                        "random_words_normal_line_width", "random_words_normal_line_posUpdata",
                        "random_words_normal_trail", "random_words_lighting", "random_words_lighting_L",
                        "random_uv", "random_xXx_uv", "random_xXx_uv_trailRender", "RandomUVoffset_mesh"})
    PlaceWith("", {{"type", t}});
  PlaceWith("LineRenderer", {{"type", "random_words_mesh"}});  // the wrong kind
  // Nothing is asserted: the test passes if 1.5 s of frames, longer than the one-second period of
  // RandomUVoffset_mesh, run through without a usable renderer.
  Frames(30, 0.05f);
}

}  // namespace
}  // namespace effects
