// Colour and UV forwarders and curve players: one row per component with its template fields,
// then the values written to its material copy (or audio source) at chosen frames.
#include "effects/colour_curve.h"

#include "uv_fixture.h"

namespace effects {
namespace {

using nlohmann::json;

class ColourCurveTest : public EffectFixture {
 protected:
  // A renderer whose template material "m" has a tint and a main-texture offset.
  engine::GameObject* Forwarder(const char* renderer, json component) {
    // The parameter is taken by value, so adding the material name here leaves the caller's row as
    // it was.
    component["Mater"] = "fx";
    engine::GameObject* o = PlaceWith(renderer, component);
    return o;
  }
  static MaterialPtr Shown(engine::GameObject* o) {
    return o->GetComponent<engine::Renderer>()->sharedMaterial;
  }
};

TEST_F(ColourCurveTest, ForwardersWriteTheirFieldsIntoANewCopy) {
  // The loop puts an offset of 0.1 on the source material, so an expected 0.1 means that the
  // component wrote no UV. An expected {0, 0} with tiling {1, 1} means that UVName was given and
  // the unset UV fields were written with their defaults.
  struct Row {
    const char* renderer;
    json component;
    glm::vec4 tint;      // "_TintColor" written (the copy's own value when not animated)
    glm::vec2 offset;    // "_MainTex" offset
    glm::vec2 tiling;    // "_MainTex" tiling
    float cut;           // "_Cut"
  } rows[] = {
      {"MeshRenderer", {{"type", "Animation_UV"}, {"UVName", "_MainTex"}, {"UVOffect", {0.5, 0.25}},
                        {"UVTiliing", {2, 2}}}, {0.3f, 0.3f, 0.3f, 1}, {0.5f, 0.25f}, {2, 2}, 0},
      {"MeshRenderer", {{"type", "Animation_UV"}, {"UVOffect", {0.5, 0.25}}, {"color1Name", "_TintColor"}},
       {0, 0, 0, 0}, {0.1f, 0.1f}, {1, 1}, 0},  // no UVName: no UV; colour not animated: zero
      {"LineRenderer", {{"type", "Animation_UV_lineRender"}, {"UVName", "_MainTex"}, {"floatName", "_Cut"},
                        {"MateFloat", 0.75}}, {0.3f, 0.3f, 0.3f, 1}, {0, 0}, {1, 1}, 0.75f},
      {"SkinnedMeshRenderer", {{"type", "Animation_UV_skined"}, {"UVName", "_MainTex"}},
       {0.3f, 0.3f, 0.3f, 1}, {0, 0}, {1, 1}, 0},
      {"TrailRenderer", {{"type", "Animation_UV_trailRender"}, {"UVName", "_MainTex"}},
       {0.3f, 0.3f, 0.3f, 1}, {0, 0}, {1, 1}, 0},
      {"MeshRenderer", {{"type", "Animation_Color"}, {"color1Name", "_TintColor"}},
       {0.3f, 0.3f, 0.3f, 1}, {0.1f, 0.1f}, {1, 1}, 0},  // keeps the copy's own tint, not white
      {"SkinnedMeshRenderer", {{"type", "Animation_Color_skined"}, {"color2Name", "_TintColor"},
                               {"color2", {1, 0, 0, 1}}}, {0.3f, 0.3f, 0.3f, 1}, {0.1f, 0.1f}, {1, 1}, 0},
      {"TrailRenderer", {{"type", "Animation_ColorTrail"}, {"floatName", "_Cut"}, {"MateFloat", 2}},
       {0.3f, 0.3f, 0.3f, 1}, {0.1f, 0.1f}, {1, 1}, 2},
  };
  for (const Row& r : rows) {
    engine::GameObject* o = Forwarder(r.renderer, r.component);
    auto* f = o->GetComponent<MaterialForwarder>();
    // Set before the first frame, because the copy must still pick these values up: a 0.3 or 0.1
    // read back from it later came from here.
    f->Mater->SetColor("_TintColor", {0.3f, 0.3f, 0.3f, 1});
    f->Mater->SetTextureOffset("_MainTex", {0.1f, 0.1f});
    // The material shown before the copy takes over; it is put back further down to imitate other
    // code swapping the renderer's material.
    MaterialPtr templateShared = Shown(o);
    Frames(2);
    MaterialPtr m = Shown(o);
    ASSERT_EQ(m, f->CopyMater) << r.component.dump();
    EXPECT_NE(m, f->Mater);
    EXPECT_EQ(m->GetColor("_TintColor"), r.tint) << r.component.dump();
    EXPECT_EQ(m->GetTextureOffset("_MainTex"), r.offset) << r.component.dump();
    EXPECT_EQ(m->GetTextureScale("_MainTex"), r.tiling) << r.component.dump();
    EXPECT_EQ(m->GetFloat("_Cut"), r.cut) << r.component.dump();
    EXPECT_EQ(f->Mater->GetColor("_TintColor"), glm::vec4(0.3f, 0.3f, 0.3f, 1));  // untouched
    // A material set meanwhile is replaced by the copy in the next frame.
    o->GetComponent<engine::Renderer>()->SetMaterial(templateShared);
    Frames(1);
    EXPECT_EQ(Shown(o), f->CopyMater);
    engine::DestroyImmediate(o);
  }
}

TEST_F(ColourCurveTest, GridCellChoiceAndTextureChoice) {
  // The offset is a cell index divided by the number of cells. Cell 0 is left out once there is
  // more than one: 4 columns give 1/4, 2/4 and 3/4, and 2 rows give just 1/2. A single cell has
  // index 0, and sums below 1 are treated as 1, so {0, -1} behaves like {1, 1}.
  struct Row {
    int uSum, vSum;
    std::vector<glm::vec2> offsets;  // the offsets that may be chosen
  } rows[] = {
      {1, 1, {{0, 0}}},
      {2, 1, {{0.5f, 0}}},
      {4, 2, {{0.25f, 0.5f}, {0.5f, 0.5f}, {0.75f, 0.5f}}},
      {0, -1, {{0, 0}}},  // below 1: one cell
  };
  for (const Row& r : rows) {
    for (const char* type : {"Animation_ColorRandUV", "Animation_ColorRandUV_trailRender"}) {
      // A std::set needs an ordering, which glm::vec2 lacks, hence the pairs. Forty objects with
      // one draw each make a missed cell very unlikely: with three even choices, about 3 in 10
      // million.
      std::set<std::pair<float, float>> seen;
      for (int i = 0; i < 40; ++i) {
        engine::GameObject* o = Forwarder(std::string(type).ends_with("trailRender") ? "TrailRenderer" : "MeshRenderer",
                                          {{"type", type}, {"U_sum", r.uSum}, {"v_sum", r.vSum}});
        Frames(1);
        MaterialPtr m = Shown(o);
        const glm::vec2 off = m->GetTextureOffset("_MainTex");
        seen.insert({off.x, off.y});
        EXPECT_EQ(m->GetTextureScale("_MainTex"),
                  glm::vec2(1.0f / std::max(r.uSum, 1), 1.0f / std::max(r.vSum, 1)));
        engine::DestroyImmediate(o);
      }
      std::set<std::pair<float, float>> expected;
      for (glm::vec2 e : r.offsets) expected.insert({e.x, e.y});
      // Exact comparison works because halves and quarters have exact float values; a row with
      // three columns could need a tolerance.
      EXPECT_EQ(seen, expected) << type << " " << r.uSum << "x" << r.vSum;
    }
  }
  // Unlike the grid, the first entry can be drawn here too, so all three names must turn up within
  // 30 draws.
  std::set<std::string> textures;
  for (int i = 0; i < 30; ++i) {
    engine::GameObject* o = Forwarder("MeshRenderer", {{"type", "Animation_ColorChangeTex"},
                                                       {"texs", {"a", "b", "c"}}});
    Frames(1);
    textures.insert(Shown(o)->mainTexture->name());
    engine::DestroyImmediate(o);
  }
  EXPECT_EQ(textures, (std::set<std::string>{"a", "b", "c"}));
  engine::GameObject* none = Forwarder("MeshRenderer", {{"type", "Animation_ColorChangeTex"}});
  auto tex = std::make_shared<engine::Texture>("own", 1, 1);
  none->GetComponent<MaterialForwarder>()->Mater->mainTexture = tex;
  Frames(1);
  EXPECT_EQ(Shown(none)->mainTexture, tex);  // an empty list keeps the material's texture
}

TEST_F(ColourCurveTest, CutInPlayersRunOnRealTimeAndColourOnGameTime) {
  // Linear curves: value = time (offset), 1 + time (tiling), time / 2 (volume).
  const json linear = {"0:0:1:1", "10:10:1:1"};
  // A key reads time:value followed by two slopes. A rise of 10 over 10 seconds with slope 1 at
  // both ends stays a straight line, so the expected values can be worked out by hand.
  const json tiling = {"0:1:1:1", "10:11:1:1"};
  engine::GameObject* uv = PlaceWith("MeshRenderer", {{"type", "PlayCutInUV"}, {"bAddUTiling", true},
                                                      {"UTilingCurve", tiling}});
  engine::GameObject* both = PlaceWith("LineRenderer", {{"type", "PlayCutInUVLineRender"},
                                                        {"bAddUOffset", true}, {"UOffsetCurve", linear},
                                                        {"bAddVTiling", true}, {"VTilingCurve", tiling}});
  engine::GameObject* colour = PlaceWith("MeshRenderer", {{"type", "PlayEffectColor"}, {"bChangeA", true},
                                                          {"ACurve", linear}, {"TexName", "_TintColor"}});
  engine::GameObject* vol = engine::GameObject::Create("vol");
  auto* source = vol->AddComponent<toolkit::AudioSource>();
  auto* cutVol = vol->AddComponent<PlayCutInVol>();
  cutVol->changeVol = true;
  // The slope is 5 / 10 = 0.5 here, so a running time of 2 gives volume 1.
  cutVol->VolCurve = engine::Curve({{0, 0, 0.5f, 0.5f}, {10, 5, 0.5f, 0.5f}});
  MaterialPtr uvOwn = uv->GetComponent<engine::MeshRenderer>()->material();
  // Offsets and tilings without a flag are treated differently: both offsets are overwritten with
  // 0, while the V tiling of 4 survives because only bAddUTiling is set. The starting values
  // differ from the usual 0 and 1 so that either outcome shows.
  uvOwn->SetTextureOffset("_MainTex", {0.7f, 0.7f});
  uvOwn->SetTextureScale("_MainTex", {3, 4});
  colour->GetComponent<engine::MeshRenderer>()->material()->SetColor("_TintColor", {1, 0.5f, 0.25f, 1});
  MaterialPtr lineOwn = both->GetComponent<engine::LineRenderer>()->material();

  // The cut-in clock adds up real frame lengths from the second frame on, and each frame sees the
  // sum before its own length is added: the fifth sees 0.5 + 0.5 + 1 = 2. The colour clock adds up
  // scaled lengths and includes the first frame: the third sees 0.5 + 0.5 = 1, and the two frames
  // at time scale 0 leave it there.
  struct Step {
    float timeScale, frame;
    float runtimeSeen;  // the running time the curves were evaluated at in this frame
    float colourTime;
  } steps[] = {// The clock starts with the first frame, after that frame's time has passed.
               {1, 0.5f, 0, 0}, {1, 0.5f, 0, 0.5f}, {0, 0.5f, 0.5f, 1}, {0, 1, 1, 1},
               {1, 0.25f, 2, 1}};  // paused frames and a one-second stall count in full
  for (const Step& s : steps) {
    engine.time().SetTimeScale(s.timeScale);
    Frames(1, s.frame);
    EXPECT_EQ(uvOwn->GetTextureOffset("_MainTex"), glm::vec2(0, 0)) << "offsets without flags are 0";
    EXPECT_NEAR(uvOwn->GetTextureScale("_MainTex").x, 1 + s.runtimeSeen, 1e-5f);
    EXPECT_EQ(uvOwn->GetTextureScale("_MainTex").y, 4);
    EXPECT_NEAR(lineOwn->GetTextureOffset("_MainTex").x, s.runtimeSeen, 1e-5f);
    EXPECT_NEAR(lineOwn->GetTextureScale("_MainTex").y, 1 + s.runtimeSeen, 1e-5f);
    const glm::vec4 c = colour->GetComponent<engine::MeshRenderer>()->material()->GetColor("_TintColor");
    EXPECT_NEAR(c.a, s.colourTime, 1e-5f);
    // Only bChangeA is set, so red, green and blue keep the values given to the material.
    EXPECT_EQ(glm::vec3(c), glm::vec3(1, 0.5f, 0.25f));
    EXPECT_NEAR(source->volume, s.runtimeSeen / 2, 1e-5f);
  }
}

TEST_F(ColourCurveTest, DefaultCurvesAndMissingPartsWriteNothingHarmful) {
  // The flags are set but no curves are given, so U offset and V tiling run on default curves; U
  // tiling has no flag and stays 1.
  engine::GameObject* uv = PlaceWith("MeshRenderer", {{"type", "PlayCutInUV"}, {"bAddUOffset", true},
                                                      {"bAddVTiling", true}});
  Frames(3);
  MaterialPtr m = uv->GetComponent<engine::MeshRenderer>()->material();
  EXPECT_EQ(m->GetTextureOffset("_MainTex"), glm::vec2(0));
  EXPECT_EQ(m->GetTextureScale("_MainTex"), glm::vec2(1, 0));  // the default curve gives 0
  // The components placed from here on lack parts they work with, and all run together for two
  // frames. Nothing is checked on them directly: getting through the frames is the test.
  const char* forwarders[] = {"Animation_UV", "Animation_Color", "Animation_ColorRandUV",
                              "Animation_ColorChangeTex"};
  for (const char* t : forwarders) PlaceWith("", {{"type", t}, {"Mater", "x"}, {"color1Name", "_C"}});
  for (const char* t : forwarders) PlaceWith("MeshRenderer", {{"type", t}});  // no Mater
  for (const char* t : {"PlayCutInUV", "PlayEffectColor", "PlayCutInVol", "PlayCutInUVLineRender"})
    PlaceWith("", {{"type", t}});
  Frames(2);
  // A complete forwarder placed after the incomplete ones must still write its float, so they may
  // not upset later frames.
  engine::GameObject* works = PlaceWith("MeshRenderer", {{"type", "Animation_Color"}, {"Mater", "x"},
                                                         {"floatName", "_F"}, {"MateFloat", 1}});
  Frames(1);
  EXPECT_EQ(Shown(works)->GetFloat("_F"), 1);
}

}  // namespace
}  // namespace effects
