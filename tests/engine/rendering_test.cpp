// The render step: cameras hand their image through their enabled image effects in component
// order, temporaries come from and go back to the pool (also when a camera goes away while it
// renders), and every image copy is logged with its sizes, pass and parameters.
#include "engine/rendering.h"

#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/engine.h"

namespace engine {
namespace {

// Copies its source into a quarter-size temporary and that into the destination.
class Quarter : public Cloneable<Quarter, ImageEffect> {
 public:
  // The second Blit reads src again, with the small image bound as _Small, so each run logs pass 1
  // and then pass 0.
  void OnRenderImage(RenderTexture& src, RenderTexture& dst) override {
    // Being a local, small goes back to the pool when the method returns, whichever way the camera
    // fares.
    TemporaryTexture small(src.width() / 4, src.height() / 4, 0, RenderTextureFormat::R8);
    // Set before both Blits, so both logged passes carry the step and a test can tell which effect
    // made them.
    material->SetVector("_Step", glm::vec4(static_cast<float>(step)));
    Rendering::Current().Blit(src, &*small, *material, 1);
    material->SetTexture("_Small", small.shared());
    Rendering::Current().Blit(src, &dst, *material, 0);
    // Kept last because this destroys the object the running effect sits on; after it only the
    // local small is left to clean up.
    if (destroyCamera) DestroyImmediate(&gameObject());
  }
  // Each Quarter added to a camera makes its own material, so two of them can differ in shader and
  // _Step.
  std::shared_ptr<Material> material = std::make_shared<Material>("m");
  int step = 0;
  bool destroyCamera = false;
};

class RenderingTest : public ::testing::Test {
 protected:
  // Members are built in this order: engine has to come first because r refers into it, and cam
  // has to exist before camera is added to it.
  Engine engine;
  Rendering& r = engine.rendering();
  GameObject* cam = GameObject::Create("cam");
  Camera* camera = cam->AddComponent<Camera>();
};

TEST_F(RenderingTest, EffectsRunInComponentOrderAndLogTheirPasses) {
  r.SetScreenSize(1366, 768);
  auto* a = cam->AddComponent<Quarter>();
  auto* b = cam->AddComponent<Quarter>();
  a->step = 1, b->step = 2;
  a->material->shader = "A";
  b->material->shader = "B";
  engine.StepFrame(0.033f);
  auto passes = r.passes();
  ASSERT_EQ(passes.size(), 4u);
  // Expected log, two passes for each effect. Integer division gives the small size: 1366 / 4 =
  // 341 and 768 / 4 = 192.
  struct Row {
    const char* shader;
    int pass, srcW, srcH, dstW, dstH;
    float step;
  } rows[] = {
      {"A", 1, 1366, 768, 341, 192, 1}, {"A", 0, 1366, 768, 1366, 768, 1},
      {"B", 1, 1366, 768, 341, 192, 2}, {"B", 0, 1366, 768, 1366, 768, 2},
  };
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(passes[i].shader, rows[i].shader) << i;
    EXPECT_EQ(passes[i].pass, rows[i].pass) << i;
    EXPECT_EQ(passes[i].sourceWidth, rows[i].srcW) << i;
    EXPECT_EQ(passes[i].sourceHeight, rows[i].srcH) << i;
    EXPECT_EQ(passes[i].destinationWidth, rows[i].dstW) << i;
    EXPECT_EQ(passes[i].destinationHeight, rows[i].dstH) << i;
    ASSERT_EQ(passes[i].vectors.size(), 1u);
    EXPECT_EQ(passes[i].vectors[0].second.x, rows[i].step);
  }
  // The first effect writes between-texture the second reads; the last writes the screen.
  EXPECT_EQ(passes[1].destination, passes[2].source);
  EXPECT_EQ(passes[3].destination, 0);
  ASSERT_EQ(passes[1].textures.size(), 1u);
  EXPECT_EQ(passes[1].textures[0].first, "_Small");
  // The texture read as _Small in pass 0 is the very one that pass 1 wrote, compared by id.
  EXPECT_EQ(passes[1].textures[0].second, passes[0].destination);
  EXPECT_EQ(r.temporariesTaken(), 0);
  const int pooled = r.temporariesPooled();
  engine.RunFrames(3, 0.033f);
  EXPECT_EQ(r.passes().size(), 4u);  // the last frame's passes only
  EXPECT_EQ(r.temporariesPooled(), pooled);  // reused, none made
}

TEST_F(RenderingTest, OnlyEnabledEffectsOfEnabledCamerasRenderIntoTheirTarget) {
  auto* a = cam->AddComponent<Quarter>();
  auto* b = cam->AddComponent<Quarter>();
  b->SetEnabled(false);
  camera->targetTexture = std::make_shared<RenderTexture>(256, 128, 0, RenderTextureFormat::ARGB32);
  engine.StepFrame(0.033f);
  ASSERT_EQ(r.passes().size(), 2u);
  // With b disabled, a is the last effect as well as the first, so its pass 0 writes straight into
  // the target texture.
  EXPECT_EQ(r.passes()[1].destination, camera->targetTexture->id());
  // 256 / 4 = 64: the image takes its size from the target texture, not from the screen.
  EXPECT_EQ(r.passes()[0].destinationWidth, 64);
  camera->SetEnabled(false);
  engine.StepFrame(0.033f);
  // A frame in which no camera renders still empties the log of the frame before.
  EXPECT_TRUE(r.passes().empty());
  camera->SetEnabled(true);
  a->SetEnabled(false);
  engine.StepFrame(0.033f);
  EXPECT_TRUE(r.passes().empty());
  // Both effects on cam are disabled by now, so a logged pass could only come from this one, which
  // has no camera to feed it.
  GameObject::Create("no camera")->AddComponent<Quarter>();
  engine.StepFrame(0.033f);
  EXPECT_TRUE(r.passes().empty());
}

TEST_F(RenderingTest, TemporariesComeBackWhenTheCameraGoesAwayWhileRendering) {
  cam->AddComponent<Quarter>()->destroyCamera = true;
  cam->AddComponent<Quarter>();
  engine.StepFrame(0.033f);
  // The first effect finishes both its Blits before it destroys the camera, hence 2 passes and not
  // 4.
  EXPECT_EQ(r.passes().size(), 2u);  // the second effect went with the camera
  EXPECT_EQ(r.temporariesTaken(), 0);
  engine.StepFrame(0.033f);
  EXPECT_TRUE(r.passes().empty());
}

TEST_F(RenderingTest, PoolHandsOutMatchingFreeTexturesAndRefusesStrangers) {
  auto a = r.GetTemporary(64, 64, 0, RenderTextureFormat::R8);
  auto b = r.GetTemporary(64, 64, 0, RenderTextureFormat::R8);
  EXPECT_NE(a, b);
  EXPECT_EQ(r.temporariesTaken(), 2);
  r.ReleaseTemporary(a);
  EXPECT_EQ(r.GetTemporary(64, 64, 0, RenderTextureFormat::ARGB32)->format(),
            RenderTextureFormat::ARGB32);  // another kind: a new one
  auto again = r.GetTemporary(64, 64, 0, RenderTextureFormat::R8);
  // b is still out, so a is the only free texture of this size and format.
  EXPECT_EQ(again, a);
  r.ReleaseTemporary(again);
  r.ReleaseTemporary(again);  // twice: refused
  r.ReleaseTemporary(std::make_shared<RenderTexture>(8, 8, 0, RenderTextureFormat::R8));
  // The count runs 2 for a and b, 1 after a is released, 2 with the ARGB32 one, 3 with again, and
  // 2 after its first release. The refused releases do not change it.
  EXPECT_EQ(r.temporariesTaken(), 2);
  // A width of 0 is raised to 1 instead of failing.
  EXPECT_EQ(r.GetTemporary(0, -3, 0, RenderTextureFormat::R8)->width(), 1);
}

TEST_F(RenderingTest, ShadersAreKnownByNameWithTheirSupport) {
  r.AddShader("Good");
  r.AddShader("Bad", false);
  EXPECT_TRUE(r.FindShader("Good")->isSupported());
  EXPECT_FALSE(r.FindShader("Bad")->isSupported());
  EXPECT_EQ(r.FindShader("Missing"), nullptr);
  // Adding a known name again replaces its support flag, here with the default of supported.
  r.AddShader("Bad");
  EXPECT_TRUE(r.FindShader("Bad")->isSupported());
}

TEST(DeviceTest, RenderTextureFormatsAndSupportFlags) {
  Application app;
  EXPECT_TRUE(app.supportsRenderTextures());
  EXPECT_TRUE(app.SupportsRenderTextureFormat(16));
  app.SetSupportsRenderTextureFormat(16, false);
  EXPECT_FALSE(app.SupportsRenderTextureFormat(16));
  // Switching off format 16 leaves the other formats as they were.
  EXPECT_TRUE(app.SupportsRenderTextureFormat(0));
  app.SetSupportsRenderTextureFormat(16, true);
  EXPECT_TRUE(app.SupportsRenderTextureFormat(16));
  app.SetSupportsRenderTextureFormat(99, false);  // out of range: ignored
  EXPECT_TRUE(app.SupportsRenderTextureFormat(99));
}

TEST(MaterialTest, PropertiesCopyAndDefaults) {
  Material m("m");
  EXPECT_EQ(m.GetTextureScale("_MainTex"), glm::vec2(1));
  EXPECT_EQ(m.GetTextureOffset("_MainTex"), glm::vec2(0));
  // The two reads above answered with defaults and did not create the property.
  EXPECT_FALSE(m.HasProperty("_MainTex"));
  m.SetTextureOffset("_MainTex", {0.25f, 0.5f});
  m.SetFloat("_Cut", 0.5f);
  m.SetColor("_TintColor", glm::vec4(0.5f));
  auto c = m.Copy();
  // Changes the copy only: m still reads a scale of 1 below, while the offset set before Copy is
  // found in c.
  c->SetTextureScale("_MainTex", {2, 3});
  EXPECT_EQ(c->GetTextureOffset("_MainTex"), glm::vec2(0.25f, 0.5f));
  EXPECT_EQ(m.GetTextureScale("_MainTex"), glm::vec2(1));
  EXPECT_EQ(c->GetFloat("_Cut"), 0.5f);
  EXPECT_EQ(c->GetColor("_TintColor"), glm::vec4(0.5f));
  // An offset or a scale is enough for _MainTex to count as present; no texture was set.
  EXPECT_TRUE(c->HasProperty("_MainTex") && c->HasProperty("_Cut"));
  EXPECT_EQ(m.GetFloat("_None"), 0.0f);
}

}  // namespace
}  // namespace engine
