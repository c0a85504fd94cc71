// The sample package's fight effects as the client loads them (the packed bundle through the
// bundle and template readers): their clips' curves drive the colour flash, the forwarded colour,
// the animated UV vector and the camera rig's shake.
#include <filesystem>

#include "effects/camera_shake.h"
#include "effects/colour_curve.h"
#include "effects/uv_scroll.h"
#include "engine/animation.h"
#include "engine/application.h"
#include "engine/asset_bundle.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "fight/view/effect_scripts.h"
#include "fight/view/show_component_types.h"
#include "uv_fixture.h"

namespace effects {
namespace {

namespace fs = std::filesystem;

class SampleClipsTest : public EffectFixture {
 protected:
  SampleClipsTest() : level_(engine::log::GetLevel()) {
    fightview::RegisterShowComponentTypes();
    engine::ComponentTypes::Instance().Register<engine::Animation>();
    engine::log::SetLevel(engine::log::Level::Debug);
  }
  ~SampleClipsTest() override { engine::log::SetLevel(level_); }
  // The packed effect "skill/<name>", read as the client reads it.
  engine::GameObject* Effect(const std::string& name) {
    const fs::path file = fs::path(RPG_SOURCE_DIR) / "samples/package/Effect" / ("skill&" + name + ".vessek");
    std::string bytes, error;
    EXPECT_TRUE(engine::ReadFileBytes(file, 1 << 20, bytes, error)) << error;
    bundle = engine::AssetBundle::FromBytes(file.string(), bytes, error);
    EXPECT_TRUE(bundle) << error;
    if (!bundle) return nullptr;
    asset = std::dynamic_pointer_cast<engine::TemplateAsset>(bundle->LoadAsset(name));
    EXPECT_TRUE(asset);
    return asset ? engine::Instantiate(*asset->root()) : nullptr;
  }
  std::shared_ptr<engine::AssetBundle> bundle;
  std::shared_ptr<engine::TemplateAsset> asset;
  engine::log::Level level_;
};

TEST_F(SampleClipsTest, TheHitFlashesTheCombatantsPartAndForwardsItsGlow) {
  engine::log::Capture capture;
  engine::GameObject* hit = Effect("hit01");
  ASSERT_TRUE(hit);
  // The fight's wiring of a marked part: a colour component and a clip player that is given the
  // effect's default clip.
  engine::GameObject* part = engine::GameObject::Create("Body");
  part->AddComponent<engine::SkinnedMeshRenderer>()->sharedMaterial = std::make_shared<engine::Material>("hero_body");
  auto* flash = part->AddComponent<fightview::RoleAnimation>();
  auto* player = part->AddComponent<engine::Animation>();
  player->playAutomatically = false;
  const engine::Animation* fx = hit->GetComponent<engine::Animation>();
  ASSERT_TRUE(fx && fx->GetState(fx->clip));
  player->AddClip(fx->GetState(fx->clip)->clip(), fx->clip);
  player->Play(fx->clip);

  auto* glow = hit->transform().Find("glow")->gameObject().GetComponent<Animation_Color>();
  ASSERT_TRUE(glow);
  float peakRed = 0, peakAlpha = 0;
  for (int i = 0; i < 6; ++i) {
    Frames(1);
    peakRed = std::max(peakRed, flash->AddColor.r);
    peakAlpha = std::max(peakAlpha, glow->CopyMater ? glow->CopyMater->GetColor("_TintColor").a : 0.0f);
  }
  EXPECT_TRUE(flash->bChange);
  EXPECT_GT(peakRed, 0.5f);  // the clip's peak is 0.85
  EXPECT_LT(flash->MainColor.g, 1);
  EXPECT_GT(peakAlpha, 0.5f);
  Frames(10);  // the flash is over and back at its last keys
  EXPECT_FALSE(player->isPlaying());
  EXPECT_FLOAT_EQ(flash->AddColor.r, 0);
  EXPECT_EQ(capture.Count("colour flash on 'Body'"), 1u);
  EXPECT_EQ(capture.Count("Animation_Color on 'glow' forwards its animation: _TintColor"), 1u);
  EXPECT_EQ(capture.Count("skipped"), 0u);
}

TEST_F(SampleClipsTest, TheFormationShakesTheRigAndTurnsItsSigil) {
  engine::log::Capture capture;
  engine::GameObject* rig = engine::GameObject::Create("MainCameraShake");
  engine::GameObject* cam = rig->CreateChild("cam");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>();
  engine::GameObject* fx = Effect("zhenfa01");
  ASSERT_TRUE(fx);
  auto* uv = fx->transform().Find("sigil")->gameObject().GetComponent<MapUVChange>();
  ASSERT_TRUE(uv);
  float shake = 0;
  for (int i = 0; i < 30; ++i) {
    Frames(1, 0.05f);
    shake = std::max(shake, std::abs(rig->transform().localPosition().x));
  }
  EXPECT_GT(shake, 0.05f);
  EXPECT_GT(uv->UVChange.z, 0.2f);
  EXPECT_GT(uv->mMoveMate->GetVector("_TexTrans").z, 0.2f);  // forwarded, a frame behind its clip
  EXPECT_EQ(capture.Count("PlayCamShake on 'Zhenfa01': shake"), 2u);
  // The clip holds bChange for a moment: the map checks its scene on each frame of it.
  EXPECT_GE(capture.Count("ChangeLayerSpeed on 'sigil': bChange set by its clip"), 1u);
  EXPECT_EQ(capture.Count("AniClipPlayingTestOpen on 'sigil': clip 'turn' playing"), 1u);
  EXPECT_EQ(capture.Count("skipped"), 0u);
  Frames(20, 0.05f);  // both shakes over: the rig is back where it was
  EXPECT_EQ(rig->transform().localPosition(), glm::vec3(0));
}

}  // namespace
}  // namespace effects
