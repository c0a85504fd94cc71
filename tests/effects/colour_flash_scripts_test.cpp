/*
 * Checks the components that flash a model part by writing colours into a copy of its material,
 * and the one that plays a flash clip on several parts. Mat builds a material with known colours,
 * Part puts it on a renderer, and adding a component then replaces the renderer's material with
 * its copy. Most tests set the component's fields, raise bChange directly or through the
 * "ChangeColor" message, run a frame and compare the copy with the untouched original. The order
 * matters: fields set without that signal are not written.
 */
#include "effects/colour_flash_scripts.h"

#include "effects_fixture.h"
#include "engine/bones.h"
#include "engine/rendering.h"
#include "fight/view/effect_scripts.h"

namespace effects::testing {
namespace {

using ColourFlashTest = EffectsTest;

const glm::vec4 kWhite{1.0f}, kBlack{0, 0, 0, 1}, kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGrey{0.5f, 0.5f, 0.5f, 1};

// Each property gets a different colour, so a value written to the wrong one shows up. Without
// colours the material has none of these properties, which the test for missing ones depends on.
std::shared_ptr<engine::Material> Mat(const std::string& name, const std::string& shader, bool colours) {
  auto m = std::make_shared<engine::Material>(name);
  m->shader = shader;
  if (colours) {
    m->SetColor("_Color", kGrey);
    m->SetColor("_OutlineColor", kBlue);
    m->SetColor("_AddedColor", kRed);
    m->SetFloat("_Outline", 0.004f);
  }
  return m;
}

// A null parent makes the part a root object. Callers that want the original material must take
// sharedMaterial before adding a flash, which replaces it.
template <class R>
R* Part(engine::GameObject* parent, std::shared_ptr<engine::Material> m) {
  engine::GameObject* g = parent != nullptr ? parent->CreateChild("part") : engine::GameObject::Create("part");
  auto* r = g->AddComponent<R>();
  r->sharedMaterial = std::move(m);
  return r;
}

TEST_F(ColourFlashTest, RoleAnimationFlashesItsCopyAndResetShowsThePlainLook) {
  auto* r = Part<engine::SkinnedMeshRenderer>(nullptr, Mat("m", "Orbquest/ForceToon/Body", true));
  const auto shared = r->sharedMaterial;
  auto* flash = r->gameObject().AddComponent<fightview::RoleAnimation>();
  ASSERT_TRUE(flash->CopyMater);
  EXPECT_EQ(r->sharedMaterial, flash->CopyMater);  // the copy is shown, the asset untouched
  // The starting fields are read from the material while the component is being added; no frame
  // has run yet.
  EXPECT_EQ(flash->MainColor, kGrey);
  EXPECT_FLOAT_EQ(flash->defaultOutLineWidth, 0.004f);
  // This depends on the shader: a part with shader "Other" gets no _LightPos.
  EXPECT_EQ(flash->CopyMater->GetVector("_LightPos"), glm::vec4(5, 30, -15, 0));
  EXPECT_FALSE(shared->HasProperty("_LightPos"));
  // A clip sets the fields and sends "ChangeColor".
  flash->MainColor = kRed;
  flash->OutLineWidth = 0.01f;
  flash->meshShow = false;
  r->gameObject().SendMessage("ChangeColor");
  Frames(1);
  EXPECT_EQ(flash->CopyMater->GetColor("_Color"), kRed);
  EXPECT_FLOAT_EQ(flash->CopyMater->GetFloat("_Outline"), 0.01f);
  EXPECT_FALSE(r->rendererEnabled);
  // Reset writes at once, with no frame in between, and goes to fixed white and black, not to the
  // grey, blue and red the material started with. The outline width does return to the material's
  // own 0.004.
  flash->Reset();
  EXPECT_EQ(flash->CopyMater->GetColor("_Color"), kWhite);
  EXPECT_EQ(flash->CopyMater->GetColor("_OutlineColor"), kBlack);
  EXPECT_EQ(flash->CopyMater->GetColor("_AddedColor"), kBlack);
  EXPECT_FLOAT_EQ(flash->CopyMater->GetFloat("_Outline"), 0.004f);
  EXPECT_TRUE(r->rendererEnabled);
  EXPECT_FALSE(flash->bChange);
}

// The flash's copy is the renderer's own material, so the outline switch and the flash write the
// same one and neither undoes the other.
TEST_F(ColourFlashTest, FlashAndOutlineSwitchShareThePartsMaterial) {
  struct Off : engine::OutlineSettingPort {
    bool HasOutline() override { return false; }
  };
  engine::OutlineSettingPort::Install(std::make_shared<Off>());
  // With the outline off the part moves to the _LIT shader, so that name is registered first.
  e->rendering().AddShader("Torvex/CelImaged_LIT");
  engine::GameObject* model = engine::GameObject::Create("model");
  model->AddComponent<engine::RoleBonePos>();
  auto* r = Part<engine::SkinnedMeshRenderer>(model, Mat("m", "Torvex/CelImaged", true));
  auto* flash = r->gameObject().AddComponent<fightview::RoleAnimation>();
  flash->MainColor = kRed;
  flash->bChange = true;
  Frames(2);
  EXPECT_EQ(r->sharedMaterial, flash->CopyMater);
  EXPECT_EQ(flash->CopyMater->shader, "Torvex/CelImaged_LIT");
  EXPECT_EQ(r->material()->GetColor("_Color"), kRed);
  // The port is installed through a static call and not held by this test, so it is taken out
  // again to keep Off from reaching later tests.
  engine::OutlineSettingPort::Install(nullptr);
}

TEST_F(ColourFlashTest, RoleAnimationOnOtherShadersMissingPropertiesAndNoRenderer) {
  auto* r = Part<engine::MeshRenderer>(nullptr, Mat("m", "Other", false));
  auto* flash = r->gameObject().AddComponent<fightview::RoleAnimation>();
  EXPECT_FALSE(flash->CopyMater->HasProperty("_LightPos"));
  flash->Reset();  // properties the material lacks are not written
  EXPECT_FALSE(flash->CopyMater->HasProperty("_Color"));
  // Without a renderer the part stays inert; a reset still resets its fields.
  auto* bare = engine::GameObject::Create("bare")->AddComponent<fightview::RoleAnimation>();
  bare->bChange = true;
  bare->MainColor = kRed;
  Frames(1);
  bare->Reset();
  EXPECT_EQ(bare->MainColor, kWhite);
  EXPECT_FALSE(bare->CopyMater);
}

TEST_F(ColourFlashTest, TemplateMembersWriteTheirColoursWhileChanged) {
  struct Case {
    const char* name;
    std::string material;
    glm::vec4 initialMain, initialAdd;
  };
  // RoleAnimation_mesh takes its starting colours from the material "body", but with the one named
  // character_color_add_body it starts white and black, as MeshAnimation does.
  const Case cases[] = {
      {"RoleAnimation_mesh", "body", kGrey, kRed},
      {"RoleAnimation_mesh", "character_color_add_body", kWhite, kBlack},
      {"MeshAnimation", "body", kWhite, kBlack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.material);
    auto* r = Part<engine::MeshRenderer>(nullptr, Mat(c.material, "Other", true));
    engine::GameObject& g = r->gameObject();
    glm::vec4 main, add;
    std::shared_ptr<engine::Material> copy;
    const auto shared = r->sharedMaterial;
    // Generic, because both component types are handled through the same member names. The
    // starting fields are read first, since MainColor is changed right after.
    auto apply = [&](auto* m) {
      main = m->MainColor, add = m->AddColor;
      m->MainColor = kBlue;
      Frames(1);
      EXPECT_EQ(m->CopyMater->GetColor("_Color"), kGrey);  // not changed: nothing applied
      g.SendMessage("ChangeColor");
      Frames(1);
      copy = m->CopyMater;
    };
    if (std::string(c.name) == "MeshAnimation") apply(g.AddComponent<MeshAnimation>());
    else apply(g.AddComponent<RoleAnimation_mesh>());
    EXPECT_EQ(main, c.initialMain);
    EXPECT_EQ(add, c.initialAdd);
    EXPECT_EQ(r->sharedMaterial, copy);
    EXPECT_NE(copy, shared);
    EXPECT_EQ(shared->GetColor("_Color"), kGrey);  // the asset is untouched
    EXPECT_EQ(copy->GetColor("_Color"), kBlue);
  }
}

TEST_F(ColourFlashTest, RoleMetaAniBlendsFromTheMaterialsOwnColours) {
  struct Case {
    float alpha;
    glm::vec4 colorM, outlineM, addM;
    glm::vec4 color, outline, added;
  };
  // The main colour is mixed by alphaBlend: halfway from grey 0.5 to white 1 is 0.75. The outline
  // is multiplied, so blue times 0.5 gives (0, 0, 0.5, 0.5), and the added colour is summed;
  // neither depends on alphaBlend. Sums are not clamped: red plus black has alpha 2.
  const Case cases[] = {
      {0, kRed, kWhite, kBlack, kGrey, kBlue, kRed + kBlack},
      {1, kRed, kWhite, kBlack, kRed, kBlue, kRed + kBlack},
      {0.5f, kWhite, glm::vec4(0.5f), kBlue, glm::vec4(0.75f, 0.75f, 0.75f, 1), glm::vec4(0, 0, 0.5f, 0.5f), kRed + kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alpha);
    auto* r = Part<engine::SkinnedMeshRenderer>(nullptr, Mat("m", "Other", true));
    auto* meta = r->gameObject().AddComponent<roleMetaAni>();
    Frames(1);
    ASSERT_EQ(r->sharedMaterial, meta->Mater);
    meta->alphaBlend = c.alpha, meta->ColorM = c.colorM, meta->OutlineColorM = c.outlineM, meta->AddColorM = c.addM;
    meta->bChange = true;
    Frames(1);
    EXPECT_EQ(meta->Mater->GetColor("_Color"), c.color);
    EXPECT_EQ(meta->Mater->GetColor("_OutlineColor"), c.outline);
    EXPECT_EQ(meta->Mater->GetColor("_AddedColor"), c.added);
    // Reset brings back the material's own grey and red, unlike RoleAnimation's white and black,
    // so those colours have to be kept apart from the overwritten Mater.
    meta->Reset();
    EXPECT_EQ(meta->Mater->GetColor("_Color"), kGrey);
    EXPECT_EQ(meta->Mater->GetColor("_AddedColor"), kRed);
  }
}

TEST_F(ColourFlashTest, FindHeroRoleMetaWiresMarkedPartsAndPlaysTheSourceClipOnThem) {
  engine::GameObject* hero = engine::GameObject::Create("hero");
  for (const char* n : {"body", "cape"}) {
    auto* r = Part<engine::SkinnedMeshRenderer>(hero, Mat("m", "Other", true));
    r->gameObject().SetName(n);
    r->gameObject().AddComponent<fightview::RoleMeta>();
  }
  // This child has no RoleMeta, so the list must hold 2 entries, not 3.
  hero->CreateChild("weapon");
  auto* find = hero->AddComponent<FindHeroRoleMeta>();
  Frames(1);
  ASSERT_EQ(find->roleMeshAnimList.size(), 2u);
  EXPECT_NE(hero->transform().Find("cape")->gameObject().GetComponent<roleMetaAni>(), nullptr);
  EXPECT_FALSE(find->roleMeshAnimList[0]->isPlaying());
  // The parts play the clip under the name of this source object, flash_red, not under the clip's
  // own name, hit.
  engine::GameObject* source = engine::GameObject::Create("flash_red");
  auto* src = source->AddComponent<engine::Animation>();
  auto clip = std::make_shared<engine::AnimationClip>("hit");
  clip->length = 1;
  src->AddClip(clip);
  src->Play("hit");
  find->DoAnim(src);
  for (const auto& h : find->roleMeshAnimList) {
    EXPECT_TRUE(h->IsPlaying("flash_red"));
    EXPECT_EQ(h->clip, "flash_red");
  }
}

}  // namespace
}  // namespace effects::testing
