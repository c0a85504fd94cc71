// Texture scrolling by position, camera, fixed speed, shader vector and flipbook: one row per
// component with its template fields, the object's placement and the offsets after the frames.
#include "effects/uv_scroll.h"

#include <functional>

#include "engine/camera.h"
#include "fight/view/fight_renderer.h"
#include "uv_fixture.h"

namespace effects {
namespace {

using nlohmann::json;

// Adds only a suite name. The base fixture resets the engine's instances before and after each
// test and registers the effect types, so no test relies on objects left by an earlier one.
class UVScrollTest : public EffectFixture {};

// Reads whichever material it is handed, so the caller decides between the renderer's own copy and
// the shared one.
glm::vec2 MainOffset(const MaterialPtr& m) { return m->GetTextureOffset("_MainTex"); }

// The offset is the object's position divided by a speed field, and an axis that is switched off
// keeps the value it had. The odd starting offsets (0.1, 0.3) and (0.7, 0.8) make an untouched
// axis recognisable.
TEST_F(UVScrollTest, PositionDrivenScrolls) {
  // With no divisor in the template the rows expect 1024: x = 512 gives 0.5. UVMove1 divides x
  // separately for each axis, 512 / 256 = 2 and 512 / 512 = 1. UVMoveAlpha takes z instead, 1024 /
  // 1024 = 1, where x would have given 2. A divisor of 0 leaves both axes as they were.
  struct Row {
    const char* name;
    json component;
    glm::vec3 position;
    glm::vec2 mainOffset;   // "_MainTex" offset of the renderer's own copy after one frame
    glm::vec2 alphaOffset;  // "_AlphakTex", for the alpha members
  } rows[] = {
      {"UVMove x", {{"type", "UVMove"}}, {512, 100, 50}, {0.5f, 0.3f}, {0.7f, 0.8f}},
      {"UVMove y follows x", {{"type", "UVMove"}, {"changex", false}, {"changey", true}},
       {512, 100, 50}, {0.1f, 0.5f}, {0.7f, 0.8f}},
      {"UVMove y, x still", {{"type", "UVMove"}, {"changex", false}, {"changey", true}},
       {0, 100, 50}, {0.1f, 0}, {0.7f, 0.8f}},
      {"UVMove1", {{"type", "UVMove1"}, {"ChangeSpeedx", 256}, {"ChangeSpeedy", 512}, {"changey", true}},
       {512, 0, 0}, {2, 1}, {0.7f, 0.8f}},
      {"UVMoveAlpha follows z", {{"type", "UVMoveAlpha"}}, {2048, 0, 1024}, {1, 0.3f}, {1, 0.8f}},
      {"UVMove zero divisor keeps", {{"type", "UVMove"}, {"ChangeSpeed", 0}, {"changey", true}},
       {512, 0, 0}, {0.1f, 0.3f}, {0.7f, 0.8f}},
  };
  for (const Row& r : rows) {
    engine::GameObject* o = PlaceWith("MeshRenderer", r.component);
    // Position and starting offsets are set before the first frame, because the scripts' start
    // steps run in that frame.
    o->transform().SetPosition(r.position);
    MaterialPtr own = o->GetComponent<engine::MeshRenderer>()->material();
    own->SetTextureOffset("_MainTex", {0.1f, 0.3f});
    own->SetTextureOffset("_AlphakTex", {0.7f, 0.8f});
    Frames(1);
    EXPECT_NEAR(MainOffset(own).x, r.mainOffset.x, 1e-6f) << r.name;
    EXPECT_NEAR(MainOffset(own).y, r.mainOffset.y, 1e-6f) << r.name;
    EXPECT_EQ(own->GetTextureOffset("_AlphakTex"), r.alphaOffset) << r.name;
    // Removes the row's object so that it does not go on running during the frames of later rows.
    engine::DestroyImmediate(o);
  }
}

// The renderer sits on a child, so the script on the parent has to find it below itself. Only z
// and w of the vector change: 512 / 1024 = 0.5 in both, while the scale half (2, 3) stays.
TEST_F(UVScrollTest, MapAlphaWritesTheOffsetHalfOfTheVector) {
  engine::GameObject* o = Place(R"({"name": "fx", "children": [{"name": "mesh",
      "components": [{"type": "MeshRenderer", "material": "m"}]}],
      "components": [{"type": "UVMoveMapAlpha", "changey": true}]})");
  auto* mesh = o->GetComponentInChildren<engine::MeshRenderer>();
  MaterialPtr shared = mesh->sharedMaterial;
  MaterialPtr own = mesh->material();
  own->SetVector("_TexTrans", {2, 3, 0.1f, 0.2f});
  o->transform().SetPosition({512, 0, 0});
  Frames(1);
  EXPECT_EQ(own->GetVector("_TexTrans"), glm::vec4(2, 3, 0.5f, 0.5f));
  EXPECT_FALSE(shared->HasProperty("_TexTrans"));  // the template's material is never scrolled
}

// The u offset is the camera's x minus the object's x, over ChangeSpeed: (10 - 2) / 4 = 2, and 0
// where the two are level. The object's y and z differ from the camera's and have no effect, and v
// keeps its 0.4.
TEST_F(UVScrollTest, ByCameraIsZeroAtTheCamerasX) {
  engine::GameObject* cam = engine::GameObject::Create("cam");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>();
  cam->transform().SetPosition({10, 0, 0});
  engine::GameObject* o = PlaceWith("MeshRenderer", {{"type", "UVMove_byCamera"}, {"ChangeSpeed", 4}});
  MaterialPtr own = o->GetComponent<engine::MeshRenderer>()->material();
  own->SetTextureOffset("_MainTex", {0.9f, 0.4f});
  o->transform().SetPosition({10, 5, 5});
  Frames(1);
  EXPECT_EQ(MainOffset(own), glm::vec2(0, 0.4f));
  o->transform().SetPosition({2, 5, 5});
  Frames(1);
  EXPECT_EQ(MainOffset(own), glm::vec2(2, 0.4f));
}

// With a rig set, the strip is moved to the rig's x and its texture scrolls by that x: 2048 / 1024
// = 2. The rig's y and z of 1 are not taken over, so the strip keeps 7 and 9.
TEST_F(UVScrollTest, GroundStripsFollowTheFightCameraAlongX) {
  struct Row {
    const char* type;
    bool rig;
    glm::vec3 position;  // after one frame, from (5, 7, 9)
    glm::vec2 offset;
  } rows[] = {
      {"GroundUVMove", true, {2048, 7, 9}, {2, 0.3f}},
      {"GroundUVMove1", true, {2048, 7, 9}, {2, 0.3f}},
      {"GroundUVMoveAlpha", true, {2048, 7, 9}, {2, 0.3f}},  // x, not z
      {"GroundUVMove", false, {5, 7, 9}, {0.1f, 0.3f}},       // no rig: nothing
  };
  engine::GameObject* root = engine::GameObject::Create("MainCameraRoot");
  root->transform().SetPosition({2048, 1, 1});
  for (const Row& r : rows) {
    // The rig is reached through a singleton, so it is set anew for each row; the row without one
    // passes null and expects neither movement nor scrolling.
    fightview::FightRenderer::Instance().MainCameraRoot = r.rig ? root : nullptr;
    engine::GameObject* o = PlaceWith("MeshRenderer", {{"type", r.type}});
    o->transform().SetPosition({5, 7, 9});
    MaterialPtr own = o->GetComponent<engine::MeshRenderer>()->material();
    own->SetTextureOffset("_MainTex", {0.1f, 0.3f});
    Frames(1);
    EXPECT_EQ(o->transform().position(), r.position) << r.type;
    EXPECT_EQ(MainOffset(own), r.offset) << r.type;
    engine::DestroyImmediate(o);
  }
  // Leaves the singleton without a pointer to this test's root object.
  fightview::FightRenderer::Instance().MainCameraRoot = nullptr;
}

// The speed is added once per frame and is not scaled by time: 30 frames of 0.01 from 0.1 give
// 0.4, although they span one second. The line renderer's row starts from 0 instead of the
// material's offset, so two steps of 0.5 give exactly 1.
TEST_F(UVScrollTest, ConstantScrollsAddPerFrameOnTheirOwnMaterial) {
  struct Row {
    const char* renderer;
    json component;
    int frames;
    glm::vec2 offset;  // of texName on the material written
    bool sharedUntouched;
  } rows[] = {
      {"MeshRenderer", {{"type", "UVoffsetMeshRender"}, {"offsetSpeedU", 0.01}}, 30, {0.4f, 0.2f}, true},
      {"MeshRenderer", {{"type", "UVoffsetMeshRender"}, {"offsetSpeedU", 0.01}}, 60, {0.7f, 0.2f}, true},
      {"MeshRenderer", {{"type", "UVoffsetMeshRender_noInst"}, {"offsetSpeedV", -0.1}}, 2, {0.1f, 0}, true},
      {"ParticleSystem", {{"type", "UVoffsetParticle"}, {"offsetSpeedU", 0.5}}, 1, {0.6f, 0.2f}, true},
      {"SkinnedMeshRenderer", {{"type", "UVoffsetSkinMeshRender"}, {"offsetSpeedU", 0.5}}, 1, {0.6f, 0.2f}, true},
      {"LineRenderer", {{"type", "UVoffsetLineRender"}, {"offsetSpeedU", 0.5}}, 2, {1, 0}, true},
      // Another texture starts from the main texture's offset all the same.
      {"MeshRenderer", {{"type", "UVoffsetMeshRender_noInst"}, {"offsetSpeedU", 1}, {"texName", "_Mask"}}, 1, {1.1f, 0.2f}, true},
  };
  for (const Row& r : rows) {
    engine::GameObject* o = PlaceWith(r.renderer, r.component);
    auto* renderer = o->GetComponent<engine::Renderer>();
    // Fetched before the frames run, since afterwards the renderer's sharedMaterial is the
    // scroll's copy and the original could no longer be reached through it.
    MaterialPtr shared = renderer->sharedMaterial;
    // The starting offset must be in place before the first frame, when the script picks it up.
    shared->SetTextureOffset("_MainTex", {0.1f, 0.2f});
    Frames(r.frames);
    const std::string tex = r.component.value("texName", "_MainTex");
    // One lookup serves all rows, so every scroll type listed has to be obtainable as a
    // UVoffsetMeshRender.
    auto* scroll = o->GetComponent<UVoffsetMeshRender>();
    ASSERT_TRUE(scroll->meta) << r.component.dump();
    // The tolerance allows for rounding that builds up over as many as 60 float additions.
    EXPECT_NEAR(scroll->meta->GetTextureOffset(tex).x, r.offset.x, 1e-4f) << r.component.dump();
    EXPECT_NEAR(scroll->meta->GetTextureOffset(tex).y, r.offset.y, 1e-4f) << r.component.dump();
    EXPECT_EQ(renderer->sharedMaterial, scroll->meta) << r.component.dump();  // what it shows
    EXPECT_EQ(shared->GetTextureOffset("_MainTex"), glm::vec2(0.1f, 0.2f)) << r.component.dump();
    engine::DestroyImmediate(o);
  }
}

// Two opposite rules: MapUVChange reads its start value from the material but writes to the
// renderer's own copy, whereas CopyUVToV4 writes into the shared material itself.
TEST_F(UVScrollTest, VectorScriptsAndCopyToTheSharedMaterial) {
  engine::GameObject* o = PlaceWith("MeshRenderer", {{"type", "MapUVChange"}});
  MaterialPtr shared = Shared(o);
  shared->SetVector("_TexTrans", {1, 1, 0.5f, 0});
  Frames(1);
  auto* map = o->GetComponent<MapUVChange>();
  EXPECT_EQ(map->UVChange, glm::vec4(1, 1, 0.5f, 0));
  // Changed between frames, so the next frame has to forward it; the shared material's w must
  // remain 0.
  map->UVChange.w = 0.25f;  // as the template's animation would
  Frames(1);
  EXPECT_EQ(o->GetComponent<engine::MeshRenderer>()->material()->GetVector("_TexTrans").w, 0.25f);
  EXPECT_EQ(shared->GetVector("_TexTrans").w, 0);

  engine::GameObject* a = PlaceWith("MeshRenderer", {{"type", "CopyUVToV4"}});
  // Relies on the PlaceWith call just above having left its template last in the list.
  engine::GameObject* b = engine::Instantiate(*templates.back());  // shares the material
  // With this copy disabled, the vector read through it below can only have been written by the
  // first object.
  b->GetComponent<CopyUVToV4>()->SetEnabled(false);
  MaterialPtr common = Shared(a);
  common->SetTextureScale("_MainTex", {2, 4});
  common->SetTextureOffset("_MainTex", {0.5f, 0.25f});
  Frames(1);
  EXPECT_EQ(Shared(a), common);
  // Scale goes to x and y, offset to z and w.
  EXPECT_EQ(Shared(b)->GetVector("_TexTrans"), glm::vec4(2, 4, 0.5f, 0.25f));
}

// The expected cells fit a step index that runs from 1 to splitU * splitV and then returns to 1,
// with z = (index mod splitV) * 0.25 and w = (index / splitU, rounded down) * 0.25. In the 2 by 4
// row, step 6 gives 6 mod 4 = 2, so z = 0.5, and 6 / 2 = 3, so w = 0.75.
TEST_F(UVScrollTest, CausticsStepOneCellPerPeriod) {
  struct Row {
    int splitU, splitV;
    float frame;  // seconds per frame, speed 1
    std::vector<glm::vec2> offsets;  // cell offsets (z, w) after each frame
  } rows[] = {
      {4, 4, 1, {{0.25f, 0}, {0.5f, 0}, {0.75f, 0}, {0, 0.25f}}},
      {4, 4, 2.5f, {{0.25f, 0}, {0.5f, 0}}},  // a long frame: one cell, timer from 0
      {4, 4, 0.5f, {{0, 0}, {0.25f, 0}, {0.25f, 0}, {0.5f, 0}}},
      {2, 4, 1, {{0.25f, 0}, {0.5f, 0.25f}, {0.75f, 0.25f}, {0, 0.5f}, {0.25f, 0.5f},
                 {0.5f, 0.75f}, {0.75f, 0.75f}, {0, 1}, {0.25f, 0}}},
      {0, 0, 1, {{0, 0.25f}, {0, 0.25f}}},  // counts below 1 act as 1
  };
  for (const Row& r : rows) {
    engine::GameObject* o = PlaceWith("MeshRenderer", {{"type", "caustics_offset"},
                                                       {"splitU", r.splitU}, {"splitV", r.splitV}});
    MaterialPtr own = o->GetComponent<engine::MeshRenderer>()->material();
    own->SetVector("_Params", {0.25f, 0.25f, 0, 0});
    for (size_t i = 0; i < r.offsets.size(); ++i) {
      // The 2.5 s frame arrives uncut because the fixture raises the maximum delta time to 10.
      Frames(1, r.frame);
      const glm::vec4 p = own->GetVector("_Params");
      EXPECT_EQ(glm::vec2(p.z, p.w), r.offsets[i]) << r.splitU << "x" << r.splitV << " frame " << i;
    }
    engine::DestroyImmediate(o);
  }
  // Sixteen steps of the default grid end on (0, 1) and start over.
  engine::GameObject* o = PlaceWith("MeshRenderer", {{"type", "caustics_offset"}});
  MaterialPtr own = o->GetComponent<engine::MeshRenderer>()->material();
  own->SetVector("_Params", {0.25f, 0.25f, 0, 0});
  Frames(16, 1);
  // Compares the whole vector, so the cell size in x and y must also have survived the sixteen
  // steps.
  EXPECT_EQ(own->GetVector("_Params"), glm::vec4(0.25f, 0.25f, 0, 1));
  Frames(1, 1);
  EXPECT_EQ(own->GetVector("_Params"), glm::vec4(0.25f, 0.25f, 0.25f, 0));
}

TEST_F(UVScrollTest, WithoutRendererNothingIsWrittenAndOthersGoOn) {
  const char* types[] = {"UVMove", "UVMoveAlpha", "UVMoveMapAlpha", "UVMove_byCamera",
                         "UVoffsetMeshRender", "UVoffsetLineRender", "MapUVChange", "CopyUVToV4",
                         "caustics_offset", "UVoffsetParticle"};
  // An empty renderer name makes PlaceWith add the script alone.
  for (const char* t : types) PlaceWith("", {{"type", t}});
  // Placed after the bare objects and stepped in the same frames; its offset reaches 3 * 1 = 3
  // only if none of them stops the frame loop.
  engine::GameObject* working = PlaceWith("MeshRenderer", {{"type", "UVoffsetMeshRender_noInst"},
                                                           {"offsetSpeedU", 1}});
  Frames(3);
  EXPECT_EQ(MainOffset(working->GetComponent<engine::MeshRenderer>()->material()), glm::vec2(3, 0));
}

}  // namespace
}  // namespace effects
