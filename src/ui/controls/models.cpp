/*
 * Shows character models inside the UI: a model control, a guild line-up that fills several such
 * controls, and the character creation window. A request turns an id into a resource row, then a
 * shared routine loads the template, arranges the instance under the control and, in the plain
 * model mode, calls the script back a frame later. Loading takes time, so the routines hold
 * handles and look the control up again after waiting. The creation window works apart from that
 * path: it places built-in templates directly and keeps the player's choice in the colours of its
 * buttons.
 */
#include "ui/controls/models.h"

#include <cstdlib>
#include <set>

#include "config/csv_table.h"
#include "config/rows/hero_tables.h"
#include "config/rows/skill_tables.h"
#include "config/rows/text_tables.h"
#include "core/common_fun_manager.h"
#include "core/current_game.h"
#include "core/game_manager.h"
#include "core/look.h"
#include "data/game_data.h"
#include "data/guild_info.h"
#include "engine/builtin_resources.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/single_instance.h"
#include "engine/time.h"
#include "net/senders/message_send.h"
#include "resources/prefabs_factory.h"
#include "resources/texture_factory.h"
#include "ui/controls/control_keys.h"
#include "ui/gui_manager.h"
#include "ui/ui_services.h"

namespace ui {

using controls::Key;
using resources::PrefabsFactory;
using resources::TextureFactory;

namespace {

bool WindowOpen(const char* name) {
  GUIManager* m = GUIManager::Instance();
  return m && m->IsWindowOpen(name);
}

// Logs a fault once per text, so a window that asks again every frame stays readable.
void LogOnce(const std::string& what) {
  static std::set<std::string> seen;
  if (seen.insert(what).second) engine::log::Warn("GUIModel: {}", what);
}

// AddShowModel and AddGetCardUIModel lower this flag, and Place raises it after arranging a model
// that is not a pet. A request that finds no row or no template therefore leaves it lowered.
void SetGameCardFlag(bool v) {
  if (auto game = core::CurrentGame()) game->GetCardLoadFlag = v;
}

// The ids a model shows as a hero or a pet: each block without its first and last id.
bool IsModelHero(int id) { return id >= 20001 && id <= 20998; }
bool IsModelPet(int id) { return id >= 60001 && id <= 60998; }

}  // namespace

// Splits a comma-separated text into exactly `count` floats. Empty, "0" and "-1" mean that no
// offset is given; a bad number or a wrong count also gives nothing, so callers keep the value
// they already have.
std::optional<std::vector<float>> ParseOffset(const std::string& text, size_t count) {
  if (text.empty() || text == "0" || text == "-1") return std::nullopt;
  std::vector<float> out;
  size_t at = 0;
  // The test is <= so that a trailing comma is noticed: for "1,2," the last pass starts at 4, the
  // text's size, finds an empty part and rejects the whole text.
  while (at <= text.size()) {
    size_t comma = text.find(',', at);
    std::string part = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    char* end = nullptr;
    float v = std::strtof(part.c_str(), &end);
    if (part.empty() || end != part.c_str() + part.size()) return std::nullopt;
    out.push_back(v);
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  if (out.size() != count) return std::nullopt;
  return out;
}

GUIModel::GUIModel() {
  type = GUIType::GUI_MODEL;
  RegisterMessage("OnDrag", &GUIModel::OnDragMessage);
  RegisterMessage("OnClick", &GUIModel::OnModelClick);
}

void GUIModel::Awake() {
  GUIControl::Awake();
  if (!boxCollider) boxCollider = GetComponent<toolkit::BoxCollider>();
  if (!widget) widget = GetComponent<toolkit::Widget>();
  OnAwake();
}

void GUIModel::OnAwake() {
  if (!isRotate)
    if (toolkit::BoxCollider* b = boxCollider.Get()) b->SetEnabled(false);
}

void GUIModel::SetIsRotate(bool v) {
  isRotate = v;
  // The collider's enabled state follows isRotate here and in OnAwake, so a change of isRotate
  // should go through this method to keep the two together.
  if (toolkit::BoxCollider* b = boxCollider.Get()) b->SetEnabled(v);
}

// ---- layout ----

void GUIModel::OnLoad(const CtrlInfo& info, engine::GameObject* root) {
  // A key missing from the layout leaves its field as it was, except for LightType, which is reset
  // first. The collider and widget keys are skipped when the control has no such component.
  GUIControl::OnLoad(info, root);
  if (const Value* v = Key(info, KeyType::INDEX)) playerId = v->valInt;
  if (const Value* v = Key(info, KeyType::VECTOR3_1)) modelScale = v->valVec3;
  if (const Value* v = Key(info, KeyType::VECTOR3_2)) guimodelScalse = v->valVec3;
  if (toolkit::BoxCollider* b = boxCollider.Get()) {
    if (const Value* v = Key(info, KeyType::BOXCENTER)) b->center = v->valVec3;
    if (const Value* v = Key(info, KeyType::BOXSIZE)) b->size = v->valVec3;
  }
  if (const Value* v = Key(info, KeyType::VECTOR3_3)) modelRotation = v->valVec3;
  if (const Value* v = Key(info, KeyType::VECTOR3_4)) modelPositionOffset = v->valVec3;
  if (const Value* v = Key(info, KeyType::SHOW1)) SetIsRotate(v->valBool);
  if (const Value* v = Key(info, KeyType::UISPRITEDEPTH1))
    if (toolkit::Widget* w = widget.Get()) w->depth = v->valInt;
  if (const Value* v = Key(info, KeyType::SHOW2)) is3DMode = v->valBool;
  if (const Value* v = Key(info, KeyType::UISPRITEDEPTH2)) fxOrder = v->valInt;
  if (const Value* v = Key(info, KeyType::SHOW3)) isPlay = v->valBool;
  if (const Value* v = Key(info, KeyType::VECTOR3_5)) {
    glm::vec3 p = v->valVec3;
    if (core::ChangeGameFlag()) p.y -= 130;
    transform().SetPosition(p);
  }
  // The reset comes before the key is read, so a missing key or a number outside 0 to 3 ends as
  // RoleInfo and not as the kind from an earlier load.
  LightType = ShowRoleLightEnum::RoleInfo;
  if (const Value* v = Key(info, KeyType::INDEX1)) {
    if (v->valInt >= 0 && v->valInt <= 3)
      LightType = static_cast<ShowRoleLightEnum>(v->valInt);
    else
      LogOnce(GetName() + ": light kind " + std::to_string(v->valInt) + " unknown, RoleInfo used");
  }
}

CtrlInfo GUIModel::OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) {
  CtrlInfo info = GUIControl::OnSave(root, preloads);
  info.Put(KeyType::INDEX, playerId);
  info.Put(KeyType::VECTOR3_1, modelScale);
  // On load this key goes into guimodelScalse, but the value saved is the control's current scale,
  // which Arrange sets from that field.
  info.Put(KeyType::VECTOR3_2, transform().localScale());
  if (toolkit::BoxCollider* b = boxCollider.Get()) {
    info.Put(KeyType::BOXCENTER, b->center);
    info.Put(KeyType::BOXSIZE, b->size);
  }
  info.Put(KeyType::VECTOR3_3, modelRotation);
  info.Put(KeyType::VECTOR3_4, modelPositionOffset);
  info.Put(KeyType::SHOW1, isRotate);
  if (toolkit::Widget* w = widget.Get()) info.Put(KeyType::UISPRITEDEPTH1, w->depth);
  info.Put(KeyType::SHOW2, is3DMode);
  info.Put(KeyType::UISPRITEDEPTH2, fxOrder);
  info.Put(KeyType::SHOW3, isPlay);
  info.Put(KeyType::VECTOR3_5, transform().position());
  info.Put(KeyType::INDEX1, static_cast<int32_t>(LightType));
  return info;
}

void GUIModel::OnClear() {
  GUIControl::OnClear();
  // Destroying the holder takes the model under it along, so the handles to the model and its
  // animation are emptied with it.
  if (engine::GameObject* holder = modelParent.Get()) engine::DestroyImmediate(holder);
  modelParent = {};
  roleObj = {};
  ani = {};
}

// ---- choosing ----

std::optional<GUIModel::Row> GUIModel::ResourceRow(int resourceID) {
  // The offsets and the scale stay as text in the Row; Arrange parses them, because which of them
  // apply depends on the mode and on is3DMode.
  auto res = config::RowById<DataTables::ConfigRoleResourceTable>(resourceID);
  if (!res) {
    LogOnce("no resource row " + std::to_string(resourceID));
    return std::nullopt;
  }
  return Row{res->resourceName, res->resourceOffset, res->resUIOffset, res->resUIScale};
}

// Finds the resource row for a model id. A hero id goes through the hero table to its resourceID,
// a pet id is itself the resource id, and other ids go through the monster table. With allowPet
// false, 60500 is looked up as a monster.
std::optional<GUIModel::Row> GUIModel::RowOf(int id, bool allowPet) {
  if (IsModelHero(id)) {
    auto hero = config::RowById<DataTables::ConfigHero>(id);
    if (hero) return ResourceRow(hero->resourceID);
    // A hero without a row shows the default hero's resource row, when the data has one.
    core::GameManager* gm = core::GameManager::Instance();
    // The fallback id is used directly as a resource id and does not pass through the hero table;
    // without a game manager it is 20221.
    int fallback = gm ? gm->defaultHeroID : 20221;
    LogOnce("no hero row " + std::to_string(id) + ", resource " + std::to_string(fallback) + " tried");
    return ResourceRow(fallback);
  }
  if (allowPet && IsModelPet(id)) return ResourceRow(id);
  auto monster = config::RowById<DataTables::ConfigMonster>(id);
  if (!monster) {
    LogOnce("no monster row " + std::to_string(id));
    return std::nullopt;
  }
  return ResourceRow(monster->resourceID);
}

void GUIModel::AddShowModel(int modelID, int layer, bool meshflag) {
  // The id may be replaced here, so heroid, the row and the choice between pet and model all have
  // to use the replaced id.
  modelID = core::CommonFunManager::Instance().IsPlayerModelToChange(modelID);
  IsSetMesh = meshflag;
  SetGameCardFlag(false);
  heroid = modelID;
  DestroyRoleObj();
  // The previous model is already gone at this point, so an id without a row leaves the control
  // without a model.
  std::optional<Row> row = RowOf(modelID, true);
  if (!row) return;
  StartPlacing(IsModelPet(modelID) ? Mode::Pet : Mode::Model, *row, layer);
}

void GUIModel::AddGetCardUIModel(int modelID, int layer) {
  SetGameCardFlag(false);
  heroid = modelID;
  DestroyRoleObj();
  // Pets are not allowed here, so an id from the pet block is searched for in the monster table.
  std::optional<Row> row = RowOf(modelID, false);
  if (row) StartPlacing(Mode::CardDraw, *row, layer);
}

void GUIModel::AddShowModelUserName(const std::string& UserName, int layer, script::Function callback) {
  onLoadPrefab = std::move(callback);
  if (UserName.empty()) return;
  // "-1" and "0" are the texts ParseOffset reads as no offset, so the named template is placed
  // without row offsets or a row scale. The old model stays until Arrange clears the control.
  StartPlacing(Mode::Model, Row{UserName, "-1", "0", "0"}, layer);
}

void GUIModel::AddShowModelUseResourceID(int resourceID, int layer, script::Function callback) {
  heroid = resourceID;
  onLoadPrefab = std::move(callback);
  // Unlike DestroyRoleObj, this leaves the control's own scale alone; Arrange sets it when the new
  // model is placed.
  if (engine::GameObject* r = roleObj.Get()) engine::DestroyImmediate(r);
  roleObj = {};
  // Without a row the fallback model is shown with no offsets.
  std::optional<Row> row = ResourceRow(resourceID);
  StartPlacing(Mode::Model, row ? *row : Row{"gunman", "-1", "0", "0"}, layer);
}

// Removes the model and returns the control to scale 1. The empty holder stays until Arrange or
// OnClear removes it.
void GUIModel::DestroyRoleObj() {
  engine::GameObject* r = roleObj.Get();
  if (!r) return;
  transform().SetLocalScale({1, 1, 1});
  engine::DestroyImmediate(r);
  roleObj = {};
  ani = {};
}

void GUIModel::StartPlacing(Mode mode, Row row, int layer) {
  // The routine gets a handle instead of `this`, because the control may be destroyed while the
  // template loads.
  UiServices::StartShared(Place(H<GUIModel>(this), mode, std::move(row), layer));
}

// ---- placing ----

engine::Routine GUIModel::Place(H<GUIModel> self, Mode mode, Row row, int layer) {
  // Loads what the model needs, arranges it, then finishes one frame later. Requests do not cancel
  // each other: each one that finds its template reaches Arrange, which first clears what an
  // earlier one placed.
  TextureFactory& tex = TextureFactory::Instance();
  // Arrange adds the "lvlup" clip to every animated model except pets and does not wait for it, so
  // the clip has to be loaded before that call.
  if (mode != Mode::Pet && !tex.CheckAnimationClip("lvlup")) co_await tex.LoadAnimationClip("lvlup");
  PrefabsFactory& cache = PrefabsFactory::Instance();
  auto kind = mode == Mode::Pet ? PrefabsFactory::PET : PrefabsFactory::ROLE;
  co_await cache.LoadPrefab(kind, row.name);
  GUIModel* me = self.Get();
  if (!me) co_return;
  const engine::GameObject* tmpl = mode == Mode::Pet ? cache.GetPetPrefab(row.name) : cache.GetRolePrefab(row.name);
  if (!tmpl) {
    LogOnce("no model template " + row.name);
    co_return;
  }
  me->Arrange(mode, row, layer, *tmpl);
  engine::log::Debug("GUIModel {}: model {} placed", me->GetName(), row.name);
  if (mode != Mode::Pet) SetGameCardFlag(true);
  co_await engine::NextFrame{};
  me = self.Get();
  // Only Mode::Model goes on to the script callback and the mesh step; pets and card draws end
  // here.
  if (!me || mode != Mode::Model) co_return;
  // The callback is moved out of the field before the call, so it runs once, and a callback that
  // starts another model can store its own without losing it afterwards.
  if (script::Function f = std::move(me->onLoadPrefab); f.Valid()) {
    me->onLoadPrefab = {};
    try {
      f.Call(H<engine::GameObject>(me->roleObj));
    } catch (const std::exception& e) {
      engine::log::Error("GUIModel {}: onLoadPrefab failed: {}", me->GetName(), e.what());
    }
  }
  // The script may have destroyed the control during the call, so the handle is read again before
  // the control is used.
  me = self.Get();
  if (!me) co_return;
  // Arrange gave the skinned meshes sorting order 1; this puts them back to 0 when AddShowModel
  // was called with its mesh flag set.
  if (me->IsSetMesh) me->SetMeshRenderer();
  me->IsSetMesh = false;
}

// Builds control, "ModelParent" holder and model as three levels. The control carries
// guimodelScalse, the holder carries modelPositionOffset and the turning by drag, and the model
// carries its own scale and rotation plus the row's offsets. It runs without waiting, so the
// control cannot change between steps.
void GUIModel::Arrange(Mode mode, const Row& row, int layer, const engine::GameObject& tmpl) {
  engine::Transform& t = transform();
  // One model at a time: whatever is under the control goes first.
  modelParent = {};
  // The loop runs backwards because DestroyImmediate shortens the child list at once; counting up
  // would skip children.
  for (int i = t.childCount() - 1; i >= 0; --i) engine::DestroyImmediate(&t.GetChild(i)->gameObject());
  engine::GameObject* holder = gameObject().CreateChild("ModelParent");
  modelParent = holder;
  holder->transform().SetLocalPosition({0, 0, 0});
  holder->transform().SetLocalEulerAngles({0, 0, 0});
  holder->transform().SetLocalScale({1, 1, 1});

  engine::GameObject* model = engine::Instantiate(tmpl, holder);
  roleObj = model;
  if (!model) return;
  if (auto* lod = model->GetComponent<engine::LODGroup>()) lod->SetEnabled(false);
  engine::Transform& m = model->transform();
  m.SetLocalPosition({0, 0, 0});
  m.SetLocalScale({1, 1, 1});
  // A card draw ignores modelScale and modelRotation and keeps scale 1 and no rotation.
  if (mode != Mode::CardDraw) {
    m.SetLocalScale(modelScale);
    m.SetLocalEulerAngles(modelRotation);
  } else {
    m.SetLocalEulerAngles({0, 0, 0});
  }
  core::CommonFunManager::Instance().ChangeLayerIncludeChildren(model, layer, -1);
  t.SetLocalScale(guimodelScalse);
  for (auto* p : model->GetComponentsInChildren<engine::ParticleSystem>(true)) p->sortingOrder = fxOrder;
  const auto& lights = core::CommonFunManager::ShowRoleLightPos;
  size_t light = static_cast<size_t>(LightType);
  auto lightUp = [&](engine::Renderer& r) {
    r.sortingOrder = 1;
    const auto& mat = r.sharedMaterial;
    // rfind from position 0 is a prefix test on the shader's name. Renderers with another shader,
    // or a light kind beyond the table, get the sorting order but no light position.
    if (!mat || mat->shader.rfind("Orbquest/ForceToon", 0) != 0 || light >= lights.size()) return;
    r.material()->vectors["_LightPos"] = lights[light];  // the renderer's own copy, not the template's
  };
  for (auto* r : model->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) lightUp(*r);
  for (auto* r : model->GetComponentsInChildren<engine::MeshRenderer>(true)) lightUp(*r);
  engine::Animation* a = model->GetComponent<engine::Animation>();
  ani = a;
  if (a && mode != Mode::Pet) {
    if (auto clip = TextureFactory::Instance().GetAnimationClip("lvlup")) a->AddClip(clip, "lvlup");
  }
  // The last state's speed becomes the base that DOAnimCross multiplies by anispeed: a base of 2
  // and an anispeed of 0.5 play at 1. A model without states keeps the earlier base.
  if (a && !a->states().empty()) speed = a->states().back()->speed;
  if (mode == Mode::Model && (WindowOpen("CreatePlayerUI") || WindowOpen("GuildUI")))
    for (auto* p : model->GetComponentsInChildren<engine::ParticleSystem>(true)) p->emission = false;

  engine::Transform& h = holder->transform();
  if (mode == Mode::Model) h.SetLocalPosition(modelPositionOffset);
  h.SetLocalEulerAngles({0, 0, 0});
  // The holder ends at scale 150 only in 3D mode, and not for a card draw or for a plain model
  // while "TrainingUI" is open; otherwise it stays at 1.
  if (mode == Mode::CardDraw || !(mode == Mode::Model && WindowOpen("TrainingUI"))) {
    h.SetLocalScale({1, 1, 1});
    if (is3DMode && mode != Mode::CardDraw) h.SetLocalScale({150, 150, 150});
  }

  auto place3 = [&] {
    if (auto o = ParseOffset(row.offset, 3)) m.SetLocalPosition({(*o)[0], (*o)[1], (*o)[2]});
  };
  // This replaces the whole position, including any set by place3, and puts z at 0.
  auto uiOffset = [&] {
    if (auto o = ParseOffset(row.uiOffset, 2)) m.SetLocalPosition({(*o)[0], (*o)[1], 0});
  };
  auto uiScale = [&] {
    // The row's scale multiplies the one already set: a modelScale of 2 and a row text of
    // "1.5,1.5,1.5" give 3 on each axis.
    if (auto o = ParseOffset(row.uiScale, 3)) m.SetLocalScale(m.localScale() * glm::vec3((*o)[0], (*o)[1], (*o)[2]));
  };
  // A card draw takes only the three-part offset, and only in 3D mode. In 3D a plain model calls
  // uiOffset last, so a valid UI offset wins over the three-part one; a pet keeps the three-part
  // one.
  if (mode == Mode::CardDraw) {
    if (is3DMode) place3();
  } else if (is3DMode) {
    place3();
    uiScale();
    if (mode == Mode::Model) uiOffset();
  } else {
    uiOffset();
    uiScale();
  }

  if (!a) return;
  // With isPlay set, "win" plays first and anistr is queued behind it; a model without that clip
  // goes straight to anistr.
  if (isPlay && a->HasClip("win"))
    DOAnimCross(a, "win", anistr);
  else
    DOAnimCross(a, anistr, "");
  if (mode == Mode::Model) a->clip = anistr;
  // DOAnimCross stops what is playing, so "run" takes the place of the clip started just above.
  if (mode == Mode::Pet && WindowOpen("PetGuajiShowUI")) DOAnimCross(a, "run", "");
}

// ---- clips ----

void GUIModel::DOAnimCross(engine::Animation* a, const std::string& ani1, const std::string& ani2) {
  if (!a || ani1.empty()) return;
  a->Stop();
  a->Play(ani1);
  if (!ani2.empty()) a->CrossFadeQueued(ani2);
  // The speed is assigned from the stored base and not multiplied in place, so repeated calls do
  // not make the clips faster and faster.
  for (const auto& s : a->states()) s->speed = anispeed * speed;
}

void GUIModel::SetAin(const std::string& aniname) {
  engine::Animation* a = ani.Get();
  if (!a) {
    engine::log::Error("辣鸡，快去配个英雄");
    return;
  }
  // A clip that is already playing is left alone, so asking for it repeatedly does not restart it.
  if (!a->IsPlaying(aniname)) a->Play(aniname);
}

void GUIModel::SetCommonani(const std::string& name) {
  if (name == commonani) return;
  // The name is stored even when there is no animation yet; Update can then start it once a model
  // with heroid 20505 is present.
  commonani = name;
  if (engine::Animation* a = ani.Get()) a->Play(name);
}

void GUIModel::Update() {
  engine::Animation* a = ani.Get();
  // Only the model with heroid 20505 is kept going here. While anistr plays, a different commonani
  // takes over; when nothing plays, commonani is started again, or anistr if no commonani is set.
  if (heroid != 20505 || !a) return;
  if (a->isPlaying()) {
    if (!commonani.empty() && a->IsPlaying(anistr) && commonani != anistr) a->Play(commonani);
  } else if (commonani.empty()) {
    // "die" is the exception below: once it has ended it is not started again.
    a->Play(anistr);
  } else if (commonani != "die") {
    a->Play(commonani);
  }
}

void GUIModel::SetMeshRenderer() {
  engine::GameObject* model = roleObj.Get();
  if (!model) return;
  for (auto* r : model->GetComponentsInChildren<engine::SkinnedMeshRenderer>(false)) r->sortingOrder = 0;
}

void GUIModel::OnModelClick() {
  if (engine::GameObject* model = roleObj.Get()) ani = model->GetComponent<engine::Animation>();
}

// ---- dragging ----

void GUIModel::OnDragMessage(const engine::MessageArg& arg) {
  // The pointer form of any_cast gives null for an argument of another type, so such a message is
  // ignored.
  if (const auto* d = std::any_cast<glm::vec2>(&arg)) OnDrag(*d);
}

void GUIModel::OnDrag(const glm::vec2& delta) {
  engine::GameObject* holder = modelParent.Get();
  if (!isRotate || !roleObj || !holder) return;
  float zoom = core::CommonFunManager::Instance().GetZoomValue();
  float dt = engine::Time::Current().deltaTime();
  // The turn goes to the holder, so the model's own modelRotation is kept. The minus sign reverses
  // the drag: delta.x 10, speed 20, frame time 0.02 and zoom 1 give an angle of -4.
  holder->transform().Rotate(glm::vec3(0, 1, 0), -delta.x * selMoveSpeed * dt * zoom, engine::Space::Self);
}

// ---- hero voice ----

namespace {
engine::Routine PlayHeroSound(std::string name) {
  PrefabsFactory& cache = PrefabsFactory::Instance();
  if (!cache.CheckPrefab(PrefabsFactory::HEROSOUND, name)) co_await cache.LoadPrefab(PrefabsFactory::HEROSOUND, name);
  // heroSound is shared by all models, so one voice is held at a time. The old one goes only after
  // the load has finished, and it goes even when the new template turns out to be missing.
  if (engine::GameObject* old = GUIModel::heroSound.Get()) engine::Destroy(old);
  GUIModel::heroSound = {};
  const engine::GameObject* tmpl = cache.GetHeroSound(name);
  if (!tmpl) co_return;
  engine::GameObject* voice = engine::Instantiate(*tmpl);
  GUIModel::heroSound = voice;
  if (voice) engine::Destroy(voice, 10);
}
}  // namespace

void GUIModel::AddHeroSound(int resourceID) {
  auto res = config::RowById<DataTables::ConfigRoleResourceTable>(resourceID);
  if (!res) return;
  // The voice's template name is the resource name with "Sound" added, so "gunman" asks for
  // "gunmanSound".
  UiServices::StartShared(PlayHeroSound(res->resourceName + "Sound"));
}

// ---- guild line-up ----

GuildManager& GuildManager::Instance() { return engine::SingleInstance<GuildManager>::Get(); }

// Fills slot 0 with the member whose job is 1, and slots 1 and 2 with the members whose pid
// matches keys 1 and 2 of the guild's showModel list. Slots are emptied before the guild data is
// checked, so without a guild they stay empty.
void GuildManager::ShowModel(const std::vector<GUIModel*>& pos) {
  poss.clear();
  // Both choices start at this blank member, so the resource test after the loop needs no null
  // check when no member matches.
  data::GuildMember none;
  const data::GuildMember* chosen[2] = {&none, &none};
  for (GUIModel* slot : pos) {
    poss.emplace_back(slot);
    if (!slot) continue;
    engine::Transform& t = slot->transform();
    for (int i = t.childCount() - 1; i >= 0; --i) engine::DestroyImmediate(&t.GetChild(i)->gameObject());
    slot->roleObj = {};
    slot->modelParent = {};
  }
  auto game = core::CurrentGame();
  if (!game || !game->myguildInfo) return;
  const data::MyGuildInfo& guild = *game->myguildInfo;
  const auto* shown = guild.showModel.get();
  int shownCount = shown ? shown->size() : 0;
  // The caller may pass fewer than three slots, and a slot may be null; both cases give null here
  // and that member is not shown.
  auto slotAt = [&](size_t i) { return i < poss.size() ? poss[i].Get() : nullptr; };
  for (const auto& [id, member] : guild.guildMember) {
    if (!member) continue;
    if (shownCount > 1 && member->pid == shown->Get(1).key()) chosen[0] = member.get();
    if (shownCount > 2 && member->pid == shown->Get(2).key()) chosen[1] = member.get();
    if (member->job == 1)
      if (GUIModel* s = slotAt(0)) s->AddShowModel(member->resource, 8, true);
  }
  for (size_t i = 0; i < 2; ++i)
    if (chosen[i]->resource > 0)
      if (GUIModel* s = slotAt(i + 1)) s->AddShowModel(chosen[i]->resource, 8, true);
}

void GuildManager::AddShowModel(int modelID, engine::GameObject* pos) {
  auto hero = config::RowById<DataTables::ConfigHero>(modelID);
  auto res = hero ? config::RowById<DataTables::ConfigRoleResourceTable>(hero->resourceID) : nullptr;
  // "gunman" is used when either the hero row or its resource row is missing.
  std::string name = res ? res->resourceName : "gunman";
  PrefabsFactory& cache = PrefabsFactory::Instance();
  if (cache.GetRolePrefab(name)) {
    AddModel(name, pos);
    return;
  }
  // The load may finish after the target object is gone, so the callback keeps a handle and does
  // nothing when it is empty.
  H<engine::GameObject> target(pos);
  cache.AddHeroLoad(name, [target](const std::string& loaded) {
    if (engine::GameObject* p = target.Get()) GuildManager::Instance().AddModel(loaded, p);
  });
}

void GuildManager::AddModel(const std::string& modelName, engine::GameObject* pos) {
  const engine::GameObject* tmpl = PrefabsFactory::Instance().GetRolePrefab(modelName);
  if (!tmpl || !pos) return;
  // Existing children of `pos` are not removed; the new model is added beside them.
  engine::GameObject* model = engine::Instantiate(*tmpl, pos);
  if (!model) return;
  engine::Transform& m = model->transform();
  m.SetLocalScale(modelScale);
  m.SetLocalEulerAngles({0, 90, 0});
  m.SetLocalPosition({0, 0, 0});
  core::CommonFunManager::Instance().ChangeLayerIncludeChildren(model, 8, -1);
  if (auto* a = model->GetComponent<engine::Animation>()) {
    for (const auto& st : a->states()) st->speed *= core::CommonFunManager::AnimSpeed;
    a->Play("stand01");
  }
}

// ---- character creation ----

namespace {
constexpr toolkit::Color kWhite{1, 1, 1, 1};
constexpr toolkit::Color kGrey{0.5f, 0.5f, 0.5f, 1};

toolkit::Sprite* SpriteOf(engine::GameObject* o) {
  return o ? o->GetComponentInChildren<toolkit::Sprite>(true) : nullptr;
}
void Paint(engine::GameObject* o, const toolkit::Color& c) {
  if (toolkit::Sprite* s = SpriteOf(o)) s->color = c;
}
// White is the mark of the selected button, which UpdateEx reads back. The exact comparison works
// because Paint writes the same constant; an object without a sprite never counts as selected.
bool White(engine::GameObject* o) {
  toolkit::Sprite* s = SpriteOf(o);
  return s && s->color == kWhite;
}
template <class C>
C* On(engine::GameObject* o) {
  return o ? o->GetComponent<C>() : nullptr;
}
}  // namespace

CreatePlayerUI::CreatePlayerUI() {
  RegisterMessage("OnClick", &CreatePlayerUI::OnClickMessage);
  // The form tells the controls of its tree that the window opened, its layout built.
  RegisterMessage("OnOpen", &CreatePlayerUI::OnOpenMessage);
}

void CreatePlayerUI::OnClickMessage(const engine::MessageArg& arg) {
  if (auto* const* obj = std::any_cast<engine::GameObject*>(&arg)) OnClick(*obj);
}

void CreatePlayerUI::OnOpenMessage(const engine::MessageArg&) {
  // The window can be opened more than once, but the setup runs only the first time; until then
  // Update does nothing.
  if (started_) return;
  started_ = true;
  StartEx();
}

void CreatePlayerUI::Update() {
  if (started_) UpdateEx();
}

void CreatePlayerUI::StartEx() {
  engine::Transform& t = transform();
  // A missing child is logged and gives null, and the code that uses it later checks for that, so
  // the rest of the window still works.
  auto find = [&](const char* name) -> engine::GameObject* {
    engine::Transform* c = t.Find(name);
    if (!c) LogOnce(std::string("CreatePlayerUI: no child ") + name);
    return c ? &c->gameObject() : nullptr;
  };
  playername = find("playername");
  playerinfo = find("playerinfo");
  headButton1 = find("headButton1");
  headButton2 = find("headButton2");
  engine::GameObject* iconBtn1 = find("headBtn1");
  engine::GameObject* iconBtn2 = find("headBtn2");
  nameInput = find("nameInput");
  diceBtn = find("diceBtn");
  playnamelabel = On<GUILabel>(playername.Get());
  playerinfolabel = On<GUILabel>(playerinfo.Get());
  headBtn1 = On<GUIButton>(headButton1.Get());
  headBtn2 = On<GUIButton>(headButton2.Get());
  nameInp = On<GUIInput>(nameInput.Get());
  headBut1 = On<GUI_IconBtn>(iconBtn1);
  headBut2 = On<GUI_IconBtn>(iconBtn2);
  // The buttons' clicks come to OnClick with the clicked button.
  engine::Transform* enter = t.Find("enterGameButton");
  for (engine::GameObject* b : {headButton1.Get(), headButton2.Get(), iconBtn1, iconBtn2, diceBtn.Get(),
                                enter ? &enter->gameObject() : nullptr}) {
    if (GUIControl* c = On<GUIControl>(b)) {
      // The handler name must match the one registered in the constructor, or the clicks would not
      // arrive.
      c->messageTarget = engine::Handle<engine::GameObject>(&gameObject());
      c->messageHandler = "OnClick";
      c->onclick = {};
    }
  }
  // These colours match the playerM and role 1 set below, as UpdateEx would work them out.
  // Painting directly does not set ChangeMod, so the first model is created here.
  Paint(headButton1.Get(), kWhite);
  Paint(iconBtn1, kWhite);
  Paint(headButton2.Get(), kGrey);
  Paint(iconBtn2, kGrey);
  Creatplayer("playerM");
  role = 1;
}

void CreatePlayerUI::OnClick(engine::GameObject* obj) {
  if (!obj) return;
  const std::string& n = obj->name();
  // The two head buttons and the two icon buttons are separate pairs: a click changes one pair
  // only. The model is not swapped here but in the next UpdateEx, so several clicks before it
  // cause one swap.
  auto pick = [&](engine::GameObject* on, engine::GameObject* off) {
    Paint(on, kWhite);
    Paint(off, kGrey);
    ChangeMod = true;
  };
  engine::GameObject* icon1 = headBut1 ? &headBut1->gameObject() : nullptr;
  engine::GameObject* icon2 = headBut2 ? &headBut2->gameObject() : nullptr;
  if (n == "headButton1") pick(headButton1.Get(), headButton2.Get());
  else if (n == "headButton2") pick(headButton2.Get(), headButton1.Get());
  else if (n == "headBtn1") pick(icon1, icon2);
  else if (n == "headBtn2") pick(icon2, icon1);
  else if (n == "diceBtn") RandomNameBtn();
  else if (n == "enterGameButton") {
    toolkit::Input* in = nameInp && nameInp->input ? nameInp->input.Get() : nullptr;
    // An empty name sends nothing.
    if (in && !in->value.empty()) net::MessageSend::Instance().SendCreateRequest(in->value, role);
  }
}

void CreatePlayerUI::UpdateEx() {
  if (!ChangeMod) return;
  ChangeMod = false;
  bool first = White(headBut1 ? &headBut1->gameObject() : nullptr);
  bool second = White(headBut2 ? &headBut2->gameObject() : nullptr);
  bool left = White(headButton1.Get());
  bool right = White(headButton2.Get());
  std::string chosen;
  // The icon pair decides the role and the head pair picks one of its two models: the second icon
  // with the left head gives "playerF" and role 0.
  if (first && left) chosen = "playerM", role = 1;
  else if (first && right) chosen = "gunman", role = 1;
  else if (second && left) chosen = "playerF", role = 0;
  else if (second && right) chosen = "athena", role = 0;
  // Nothing is rebuilt when a pair has no white button or the chosen model is already shown.
  // Testing `player` as well lets a model that could not be created be tried again.
  if (chosen.empty() || (player && shown_ == chosen)) return;
  if (engine::GameObject* old = player.Get()) engine::DestroyImmediate(old);
  player = {};
  Creatplayer(chosen);
}

void CreatePlayerUI::Creatplayer(const std::string& name) {
  const engine::GameObject* tmpl = engine::BuiltinResources::Current().LoadTemplate("Role/" + name);
  if (!tmpl) {
    LogOnce("CreatePlayerUI: no built-in Role/" + name);
    return;
  }
  engine::GameObject* model = engine::Instantiate(*tmpl, &gameObject());
  if (!model) return;
  player = model;
  // The name is recorded only once the model exists, so shown_ describes the last model really
  // created.
  shown_ = name;
  engine::Transform& m = model->transform();
  m.SetLocalPosition({-127, -282, -454});
  m.SetLocalScale({300, 300, 300});
  m.SetLocalEulerAngles({0, 180, 0});
  if (GUILabel* l = playnamelabel.Get(); l && l->label) l->label->text = "男主角";
  if (GUILabel* l = playerinfolabel.Get(); l && l->label)
    l->label->text = "男主角男主角男主角男主角男主角男主角男主角男主角男主角男主角男主角男主角男主角男主角男主角";
  if (auto* a = model->GetComponent<engine::Animation>())
    for (const auto& st : a->states()) st->speed *= 0.5f;
}

void CreatePlayerUI::RandomNameBtn() {
  toolkit::Input* in = nameInp && nameInp->input ? nameInp->input.Get() : nullptr;
  if (!in) return;
  auto& table = config::CSVTable<int, DataTables::ConfigRandomName>::Instance();
  int n = table.getDataCount();
  std::string name;
  // Three separate draws; a drawn id the table lacks adds nothing.
  for (int part = 0; part < 3 && n > 0; ++part) {
    // Each part comes from its own draw: with rows 3, 17 and 5 the name is row 3's name, row 17's
    // name1 and row 5's name2. An empty table leaves the input blank.
    auto row = table.getDataById(engine::Random::Current().Range(0, n));
    if (!row) continue;
    name += part == 0 ? row->name : part == 1 ? row->name1 : row->name2;
  }
  in->value.clear();
  in->SetValue(name);
}

}  // namespace ui
