/*
 * Drives material colours from fields that clips animate. A component first takes a private
 * material and, in some cases, its starting colours; its Update then writes the current fields
 * only while bChange is set. For skinned models, FindHeroRoleMeta's Start walks the object tree
 * and collects one player per marked part, and DoAnim later sends a clip through that list, so
 * Start has to run first.
 */
#include "effects/colour_flash_scripts.h"

#include "engine/object_template.h"
#include "fight/view/effect_scripts.h"

namespace effects {

namespace {

const glm::vec4 kWhite{1.0f};
const glm::vec4 kBlack{0, 0, 0, 1};

void ReadColor(const engine::Material& m, const char* name, glm::vec4& out) {
  if (m.HasProperty(name)) out = m.GetColor(name);
}

void WriteIfHas(engine::Material& m, const char* name, const glm::vec4& c) {
  if (m.HasProperty(name)) m.SetColor(name, c);
}

// The private copy of a plain mesh member: the renderer's own instance, of the template's
// material when one is set (so that other writers of the renderer's material write the one shown).
std::shared_ptr<engine::Material> CopyFor(engine::MeshRenderer* r, const std::shared_ptr<engine::Material>& mater) {
  // Without a renderer the copy still lets Awake read colours, but Update returns before writing.
  // Null comes back when there is no material either.
  if (r == nullptr) return mater ? mater->Copy() : nullptr;
  if (mater) r->sharedMaterial = mater;
  return r->material();
}

}  // namespace

MeshFlash::MeshFlash() { RegisterMessage("ChangeColor", &MeshFlash::ChangeColor); }

void MeshFlash::Awake() {
  mesh = engine::Handle<engine::MeshRenderer>(GetComponent<engine::MeshRenderer>());
  CopyMater = CopyFor(mesh.Get(), Mater);
  // A class that answers false to ReadsColours keeps its field values as the colours to write.
  if (!CopyMater || !ReadsColours() || CopyMater->name().starts_with("character_color_add")) return;
  ReadColor(*CopyMater, "_Color", MainColor);
  ReadColor(*CopyMater, "_AddedColor", AddColor);
}

void MeshFlash::Update() {
  engine::MeshRenderer* r = mesh.Get();
  if (!bChange || r == nullptr || !CopyMater) return;
  CopyMater->SetColor("_Color", MainColor);
  if (WritesOutline()) CopyMater->SetColor("_OutlineColor", OutlineColor);
  CopyMater->SetColor("_AddedColor", AddColor);
  // Putting the copy back on each applying frame replaces a material that something else installed
  // while the flash runs.
  r->sharedMaterial = CopyMater;
}

void roleMetaAni::Start() {
  mesh = engine::Handle<engine::SkinnedMeshRenderer>(GetComponent<engine::SkinnedMeshRenderer>());
  engine::SkinnedMeshRenderer* r = mesh.Get();
  // Mater stays null on this return, which is what Update and Reset test.
  if (r == nullptr || !r->sharedMaterial) return;
  Mater = r->sharedMaterial->Copy();
  r->sharedMaterial = Mater;
  ReadColor(*Mater, "_Color", ColorO);
  ReadColor(*Mater, "_OutlineColor", OutlineColorO);
  ReadColor(*Mater, "_AddedColor", AddColorO);
}

void roleMetaAni::Update() {
  if (!bChange || !Mater) return;
  // With an own channel of 0.2, ColorM at 1 and alphaBlend at 0.25, the result is 0.2 * 0.75 + 1 *
  // 0.25 = 0.4.
  Mater->SetColor("_Color", ColorO * (1 - alphaBlend) + ColorM * alphaBlend);
  Mater->SetColor("_OutlineColor", OutlineColorO * OutlineColorM);
  Mater->SetColor("_AddedColor", AddColorO + AddColorM);
}

void roleMetaAni::Reset() {
  // These are the neutral values: white leaves the outline product unchanged and alphaBlend 0
  // keeps the own colour. The own colours are written back here because Update stops writing once
  // bChange is false.
  ColorM = OutlineColorM = kWhite;
  AddColorM = kBlack;
  alphaBlend = 0;
  bChange = false;
  if (!Mater) return;
  WriteIfHas(*Mater, "_Color", ColorO);
  WriteIfHas(*Mater, "_OutlineColor", OutlineColorO);
  WriteIfHas(*Mater, "_AddedColor", AddColorO);
}

void FindHeroRoleMeta::Start() {
  engine::GameObject* hero = heroObj.Get(*this);
  CheckObj(hero != nullptr ? hero : &gameObject());
}

void AddRoleMetaPlayers(engine::GameObject* obj, std::vector<engine::Handle<engine::Animation>>& players) {
  if (obj == nullptr) return;
  // Components are added without looking for existing ones, so a tree should be passed once. The
  // walk continues below a marked part, so nested parts get players too.
  if (obj->GetComponent<fightview::RoleMeta>() != nullptr) {
    obj->AddComponent<roleMetaAni>();
    auto* player = obj->AddComponent<engine::Animation>();
    player->playAutomatically = false;
    players.emplace_back(player);
  }
  engine::Transform& t = obj->transform();
  for (int k = 0; k < t.childCount(); ++k) AddRoleMetaPlayers(&t.GetChild(k)->gameObject(), players);
}

void PlayOnRoleMetaPlayers(const std::vector<engine::Handle<engine::Animation>>& players,
                           const std::shared_ptr<const engine::AnimationClip>& clip, const std::string& name) {
  // Without a clip the players are not even stopped and carry on as they were.
  if (!clip) return;
  for (const auto& h : players) {
    engine::Animation* a = h.Get();
    if (a == nullptr) continue;
    a->Stop();
    a->AddClip(clip, name);
    a->clip = name;
    a->Play(name);
  }
}

void FindHeroRoleMeta::CheckObj(engine::GameObject* obj) { AddRoleMetaPlayers(obj, roleMeshAnimList); }

void FindHeroRoleMeta::DoAnim(engine::Animation* doanim) {
  if (doanim == nullptr) return;
  const engine::AnimationState* source = doanim->GetState(doanim->current());
  if (source == nullptr) return;
  // The clip is filed under the source object's name, not its own, so later clips from that object
  // reuse the same key.
  PlayOnRoleMetaPlayers(roleMeshAnimList, source->clip(), doanim->gameObject().name());
}

void RegisterColourFlashEffects(engine::ComponentTypes& types) {
  types.Register<RoleAnimation_mesh>();
  types.Register<MeshAnimation>();
  types.Register<roleMetaAni>();
  types.Register<FindHeroRoleMeta>();
}

}  // namespace effects
