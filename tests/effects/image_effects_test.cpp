// Bloom, its setting switch and scene parameters, scene light and fog, and the projector shadow,
// on the render step's pass log and the graphics settings.
#include "effects/image_effects.h"

#include "core/common_fun_manager.h"
#include "core/global_setting.h"
#include "engine/log.h"
#include "uv_fixture.h"

namespace effects {
namespace {

using nlohmann::json;

// Each test starts from a 1366 x 768 screen with bloom and shadows switched on, so any test that
// needs a switch off has to set it itself. The odd width matters: a quarter of 1366 is 341.5, and
// the expected pass size of 341 pins the rounding down.
class ImageEffectsTest : public EffectFixture {
 protected:
  ImageEffectsTest() {
    engine.rendering().SetScreenSize(1366, 768);
    Settings(true, true);
  }
  // Replaces the whole setting list in the shared manager instead of editing one entry. Entry 4
  // carries the shadow switch and entry 6 the bloom switch, so Settings(false, true) yields {1, 1,
  // 2, 0, 1, 1, 0}. Running components see the change only when they next read the list, which is
  // why callers step a frame afterwards.
  static void Settings(bool bloom, bool shadow) {
    auto& s = core::CommonFunManager::Instance().globalSetting->setting;
    s = {1, 1, 2, 0, shadow ? 1 : 0, 1, bloom ? 1 : 0};
  }
  // The text in extra is spliced in straight after the PostBloom type value, so it must begin with
  // a comma and leave the closing braces to this method. The shader is registered before the
  // camera is placed because PostBloom looks for it during creation; a shader that is already
  // known is left as it is.
  engine::GameObject* BloomCamera(const std::string& extra = "") {
    if (!engine.rendering().FindShader("Torvex/PostBloom")) engine.rendering().AddShader("Torvex/PostBloom");
    return Place(R"({"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"},
        {"type": "PostBloom")" + extra + "}]}");
  }
};

TEST_F(ImageEffectsTest, BloomRendersFourPassesAtAQuarterSize) {
  engine::GameObject* cam = BloomCamera(R"(, "threshhold": 0.8, "intensity": 0.25, "agonyTint": 1)");
  auto* bloom = cam->GetComponent<PostBloom>();
  ASSERT_TRUE(bloom->enabled());
  ASSERT_TRUE(cam->GetComponent<BloomCheck>());
  EXPECT_EQ(bloom->rtFormat, engine::RenderTextureFormat::R8);
  // agonyTint 1 falls by 2.75 per second of rendered frames: 0.725, 0.45, 0.175, then 0.
  const float fourth[] = {0.75f - 0.725f, 0.75f - 0.45f, 0.75f - 0.175f, 0.75f, 0.75f};
  // The expected value is 0.75 less the tint that remains. Each 0.1 s frame takes 0.275 off it, so
  // the first frame gives 0.75 - 0.725 = 0.025. The fourth frame would reach -0.1 and stops at 0,
  // and the fifth shows that it stays there.
  for (float w : fourth) {
    Frames(1, 0.1f);
    // The log covers the latest frame alone: the count is 4 on all five rounds and does not grow.
    auto passes = engine.rendering().passes();
    ASSERT_EQ(passes.size(), 4u);
    // The passes run in the order 1, 2, 3, 0. Pass 1 reduces the screen to 341 x 192, passes 2 and
    // 3 keep that size, and pass 0 works at full size again.
    struct Row {
      int pass, srcW, srcH, dstW, dstH;
    } rows[] = {{1, 1366, 768, 341, 192}, {2, 341, 192, 341, 192}, {3, 341, 192, 341, 192},
                {0, 1366, 768, 1366, 768}};
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(passes[i].pass, rows[i].pass);
      EXPECT_EQ(passes[i].shader, "Torvex/PostBloom");
      EXPECT_EQ(passes[i].sourceWidth, rows[i].srcW);
      EXPECT_EQ(passes[i].sourceHeight, rows[i].srcH);
      EXPECT_EQ(passes[i].destinationWidth, rows[i].dstW);
      EXPECT_EQ(passes[i].destinationHeight, rows[i].dstH);
    }
    // Two temporary textures are enough, because the third pass writes back into the one that the
    // second has just read.
    EXPECT_EQ(passes[0].destination, passes[1].source);  // A, then B, then A
    EXPECT_EQ(passes[1].destination, passes[2].source);
    EXPECT_EQ(passes[2].destination, passes[0].destination);
    EXPECT_EQ(passes[3].destination, 0);  // the screen
    ASSERT_EQ(passes[3].textures.size(), 1u);
    // The last pass takes the full picture as its source, so the reduced result must reach it as a
    // named texture. That has to be A, which holds the output of the third pass.
    EXPECT_EQ(passes[3].textures[0], (std::pair<std::string, int>{"_Bloom", passes[0].destination}));
    const glm::vec4 param = bloom->matBloom->GetVector("_Parameter");
    EXPECT_NEAR(param.x, 0.1f, 1e-6f);
    EXPECT_NEAR(param.y, 0.8f, 1e-6f);
    EXPECT_NEAR(param.w, w, 1e-5f);
    EXPECT_EQ(bloom->matBloom->GetColor("_ColorMix"), glm::vec4(1));
    // Both temporaries must be handed back within the frame; otherwise the number taken would rise
    // with every frame drawn.
    EXPECT_EQ(engine.rendering().temporariesTaken(), 0);
  }
  // An exact zero, not a small or negative rest: five frames would otherwise leave 1 - 1.375 =
  // -0.375.
  EXPECT_EQ(bloom->agonyTint, 0);
}

// Crosses platform support, shader state and the user's setting. The enabled and draws columns are
// separate because a component can stay enabled and still log no pass, as in the two rows with a
// missing or an unsupported shader.
TEST_F(ImageEffectsTest, SupportAndSettingDecideWhetherBloomRuns) {
  struct Row {
    const char* name;
    bool imageEffects, renderTextures, r8, bloomSetting, shaderKnown, shaderSupported;
    bool enabled, draws;
    engine::RenderTextureFormat format;
    const char* log;  // a line that must be logged
  } rows[] = {
      // The bloom switch, made during creation, enables the component again and its support test
      // passes; without a material it then draws nothing. First: the shader is added below.
      {"shader missing", true, true, true, true, false, true, true, false,
       engine::RenderTextureFormat::R8, "Missing shader in Main Camera"},
      {"all there", true, true, true, true, true, true, true, true, engine::RenderTextureFormat::R8, nullptr},
      {"no R8", true, true, false, true, true, true, true, true, engine::RenderTextureFormat::Default, nullptr},
      {"setting off", true, true, true, false, true, true, false, false, engine::RenderTextureFormat::R8, nullptr},
      {"no image effects", false, true, true, true, true, true, false, false, engine::RenderTextureFormat::R8,
       "The image effect Main Camera has been disabled as it's not supported on the current platform."},
      {"no render textures", true, false, true, true, true, true, false, false,
       engine::RenderTextureFormat::R8, nullptr},
      {"shader unsupported", true, true, true, true, true, false, true, false,
       engine::RenderTextureFormat::R8,
       "The shader Torvex/PostBloom on effect Main Camera is not supported on this platform!"},
  };
  // The order inside the loop matters: support flags, setting and shader must be in place before
  // the camera is created, since creation picks the texture format and runs the support test.
  for (const Row& r : rows) {
    // A new capture for each row keeps a line logged by an earlier row from satisfying this one.
    engine::log::Capture capture;
    engine::Application& app = engine.application();
    app.SetSupportsImageEffects(r.imageEffects);
    app.SetSupportsRenderTextures(r.renderTextures);
    app.SetSupportsRenderTextureFormat(16, r.r8);
    Settings(r.bloomSetting, true);
    // A shader stays registered for the following rows, so the row without one has to remain first
    // in the table. The last row registers the same name again as unsupported.
    if (r.shaderKnown) engine.rendering().AddShader("Torvex/PostBloom", r.shaderSupported);
    engine::GameObject* cam = Place(R"({"name": "Main Camera", "components": [{"type": "Camera"},
        {"type": "PostBloom"}]})");
    auto* bloom = cam->GetComponent<PostBloom>();
    EXPECT_EQ(bloom->enabled(), r.enabled) << r.name;
    // The format is compared only when both kinds of support are present; in the other two rows
    // that column has no effect.
    if (r.imageEffects && r.renderTextures) { EXPECT_EQ(bloom->rtFormat, r.format) << r.name; }
    if (r.log) { EXPECT_TRUE(capture.Contains(r.log)) << r.name; }
    Frames(1);
    EXPECT_EQ(engine.rendering().passes().size(), r.draws ? 4u : 0u) << r.name;
    EXPECT_EQ(engine.rendering().temporariesTaken(), 0);
    // The camera goes before the next row, or its passes would be counted together with those of
    // the next camera.
    engine::DestroyImmediate(cam);
  }
}

TEST_F(ImageEffectsTest, BloomFollowsTheSettingWithinATick) {
  engine::GameObject* cam = BloomCamera();
  auto* bloom = cam->GetComponent<PostBloom>();
  Frames(1, 0.05f);
  EXPECT_TRUE(bloom->enabled());
  Settings(false, true);
  // A frame of 0.05 s holds one tick, and that is all BloomCheck needs to pass the setting on to
  // the bloom component.
  Frames(1, 0.05f);
  EXPECT_FALSE(bloom->enabled());
  EXPECT_TRUE(engine.rendering().passes().empty());
  engine.application().SetSupportsImageEffects(false);
  Settings(true, true);
  Frames(1, 0.05f);  // switched on, then off again by its own support test
  EXPECT_FALSE(bloom->enabled());
  EXPECT_FALSE(bloom->isSupported);
  // The open flag follows the setting and not the component's state: it remains true although the
  // support test has just disabled the bloom.
  EXPECT_TRUE(cam->GetComponent<BloomCheck>()->open);

  // A "MobileBloom" in place of PostBloom is switched alike; without either the check is off.
  engine::GameObject* other = engine::GameObject::Create("other");
  // This type is local to the test, so no other code can refer to it by C++ type. The check can
  // find it only through the name given in Describe.
  struct MobileBloom : engine::Cloneable<MobileBloom> {
    void Describe(engine::Fields& f) { f.Name("MobileBloom"); }
  };
  // The bloom component is added before the check, because a check that finds none at creation
  // disables itself, as the last expectation shows.
  auto* mobile = other->AddComponent<MobileBloom>();
  auto* check = other->AddComponent<BloomCheck>();
  EXPECT_TRUE(mobile->enabled() && check->enabled());
  Settings(false, true);
  Frames(1, 0.05f);
  EXPECT_FALSE(mobile->enabled());
  EXPECT_FALSE(engine::GameObject::Create("none")->AddComponent<BloomCheck>()->enabled());
}

TEST_F(ImageEffectsTest, SceneBloomParametersGoToTheMainCamera) {
  engine::GameObject* cam = BloomCamera();
  // Every number differs from the others, so two fields copied crosswise would be noticed. The
  // object is placed inactive and then activated, which covers scenery that is switched on after
  // the camera exists.
  engine::GameObject* scene = Place(R"({"name": "env", "active": false, "components": [{"type": "bloomData",
      "threshhold": 0.5, "intensity": 0.1, "average": 0.2, "agonyTint": 0.3, "agonyDelta": 1,
      "mixColor": [1, 0, 0, 1]}]})");
  scene->SetActive(true);
  auto* bloom = cam->GetComponent<PostBloom>();
  EXPECT_EQ(bloom->threshhold, 0.5f);
  EXPECT_EQ(bloom->intensity, 0.1f);
  EXPECT_EQ(bloom->average, 0.2f);
  // No frame runs between activation and this line, so the tint has not started to fall.
  EXPECT_EQ(bloom->agonyTint, 0.3f);
  EXPECT_EQ(bloom->agonyDelta, 1.0f);
  EXPECT_EQ(bloom->mixColor, glm::vec4(1, 0, 0, 1));
  engine::DestroyImmediate(cam);
  Place(R"({"name": "env2", "components": [{"type": "bloomData"}]})");  // no camera: nothing
}

TEST_F(ImageEffectsTest, EnvironmentSetsFogAndAmbientAndSwitchesShadows) {
  engine::GameObject* env = Place(R"({"name": "env", "components": [{"type": "SetEnvSitting"}],
      "children": [{"name": "sun", "components": [{"type": "Light", "shadows": 2}]}]})");
  // A reference to the live settings, which is why the fog start of the second environment can be
  // read through it at the end of the test.
  const engine::RenderSettings& s = engine.rendering().settings();
  EXPECT_TRUE(s.fog);
  EXPECT_EQ(s.fogMode, engine::FogMode::Linear);
  EXPECT_EQ(s.fogStartDistance, 100);
  EXPECT_EQ(s.fogEndDistance, 400);
  EXPECT_NEAR(s.fogColor.r, 90 / 255.0f, 1e-6f);
  EXPECT_NEAR(s.fogColor.b, 212 / 255.0f, 1e-6f);
  EXPECT_EQ(s.ambientLight, glm::vec4(0.74f, 0.8f, 1, 1));
  auto* sun = env->GetComponentInChildren<engine::Light>();
  EXPECT_EQ(sun->shadows(), engine::LightShadows::Soft);  // untouched at creation
  struct Step {
    bool shadow;
    engine::LightShadows expected;
  } steps[] = {{true, engine::LightShadows::Soft}, {false, engine::LightShadows::None},
               {true, engine::LightShadows::Hard}};
  // The first step repeats the setting known since creation, so the authored Soft survives. Once
  // shadows have been off, switching them on gives Hard: the authored kind is not restored.
  for (const Step& st : steps) {
    Settings(true, st.shadow);
    Frames(1, 0.05f);
    EXPECT_EQ(sun->shadows(), st.expected);
  }
  Place(R"({"name": "dark", "components": [{"type": "SetEnvSitting", "fogStart": 5}]})");
  Settings(true, false);
  Frames(1, 0.05f);  // no light: fog still set, nothing switched
  EXPECT_EQ(s.fogStartDistance, 5);
}

TEST_F(ImageEffectsTest, ProjectorShadowTextureAndItsSwitch) {
  engine.rendering().AddShader("Shadow/Caster");
  struct Row {
    // Qualities 0, 1 and 2 give 512, 1024 and 2048. Values outside that range, here 7 and -1, fall
    // back to 512.
    int quality, size;
    bool shadow;
  } rows[] = {{0, 512, true}, {1, 1024, true}, {2, 2048, false}, {7, 512, true}, {-1, 512, true}};
  for (const Row& r : rows) {
    Settings(true, r.shadow);
    engine::GameObject* o = Place(R"({"name": "shadow", "components": [
        {"type": "Projector", "material": "proj", "orthographic": true, "orthographicSize": 7,
         "farClipPlane": 50},
        {"type": "ShadowProjector", "shadowCasterLayers": 4096, "replacementShader": "Shadow/Caster",
         "shadowQuality": )" + std::to_string(r.quality) + "}]}");
    auto* sp = o->GetComponent<ShadowProjector>();
    // The placed object lists no camera, so ShadowProjector must have added this one itself. Its
    // view size and far plane come from the projector, and its culling mask from
    // shadowCasterLayers.
    auto* cam = o->GetComponent<engine::Camera>();
    ASSERT_TRUE(cam);
    EXPECT_EQ(sp->_shadowTex->width(), r.size);
    EXPECT_EQ(sp->_shadowTex->height(), r.size);
    EXPECT_EQ(sp->_shadowTex->format(), engine::RenderTextureFormat::R8);
    EXPECT_EQ(sp->_shadowTex->wrapMode, engine::TextureWrapMode::Clamp);
    EXPECT_EQ(cam->targetTexture, sp->_shadowTex);
    EXPECT_TRUE(cam->orthographic);
    EXPECT_EQ(cam->orthographicSize, 7);
    EXPECT_EQ(cam->farClipPlane, 50);
    EXPECT_EQ(cam->cullingMask, 4096);
    EXPECT_EQ(cam->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(cam->backgroundColor, glm::vec4(1));
    EXPECT_EQ(cam->replacementShader->name(), "Shadow/Caster");
    auto* projector = o->GetComponent<engine::Projector>();
    // This closes the loop: the camera renders into the texture that the projector's material
    // reads as its shadow map.
    EXPECT_EQ(projector->material->FindTexture("_ShadowMap")->renderTexture, sp->_shadowTex);
    // Shadows off at creation turn both off; on leaves them as authored.
    EXPECT_EQ(projector->enabled(), r.shadow);
    EXPECT_EQ(cam->enabled(), r.shadow);
    // With shadows off the texture object still exists and knows its size, but its storage is not
    // created.
    EXPECT_EQ(sp->_shadowTex->IsCreated(), r.shadow);
    engine::DestroyImmediate(o);
  }
  Settings(true, true);
  engine::GameObject* o = Place(R"({"name": "shadow", "components": [{"type": "Projector"},
      {"type": "ShadowProjector"}]})");
  auto* sp = o->GetComponent<ShadowProjector>();
  // Kept so that the texture can be compared after an off and on cycle. Reusing one object keeps
  // the camera target and the material entry valid without setting them again.
  auto texture = sp->_shadowTex;
  Settings(true, false);
  Frames(1, 0.05f);
  EXPECT_FALSE(o->GetComponent<engine::Projector>()->enabled());
  EXPECT_FALSE(texture->IsCreated());
  Settings(true, true);
  Frames(1, 0.05f);
  EXPECT_TRUE(o->GetComponent<engine::Projector>()->enabled());
  EXPECT_TRUE(o->GetComponent<engine::Camera>()->enabled());
  EXPECT_EQ(sp->_shadowTex, texture);  // the same texture object
  Place(R"({"name": "bare", "components": [{"type": "ShadowProjector"}]})");  // no projector
}

}  // namespace
}  // namespace effects
