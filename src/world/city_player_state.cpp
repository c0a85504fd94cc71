/*
 * Binds animations to city models and each frame restarts the clip that belongs to the current
 * state if it is not playing. An owner calls SetAni first, which fills roleAni, and sets the agent
 * before SetPlayerTitle, which picks the title's parent from it; Update then works from those
 * handles. Both component types pass their title to PlaceHeadTitle, which reaches the two cameras
 * through the game manager's city object and keeps its last inputs in titlePlaced to skip
 * unchanged frames. Free helpers turn table rows into model keys and follower titles.
 */
#include "world/city_player_state.h"

#include <algorithm>
#include <typeinfo>

#include "config/csv_table.h"
#include "config/rows/hero_tables.h"
#include "config/rows/skill_tables.h"
#include "config/rows/text_tables.h"
#include "core/game_manager.h"
#include "engine/log.h"
#include "resources/prefabs_factory.h"
#include "toolkit/widgets.h"
#include "world/city_player_control.h"

namespace world {
namespace {

constexpr float kTitleHeight = 1.7f;

// Every head title asks this each frame: comparing the exact type (the class is final) costs a
// fraction of a cast that walks the hierarchy.
CityPlayerControl* Controller() {
  core::GameManager* gm = core::GameManager::Instance();
  engine::Component* c = gm ? gm->CityObj.Get() : nullptr;
  return c && typeid(*c) == typeid(CityPlayerControl) ? static_cast<CityPlayerControl*>(c) : nullptr;
}

// A title template instantiated under `parent`, with its head title; nothing without the template.
engine::GameObject* MakeTitle(const char* templateName, engine::GameObject* parent,
                              engine::Handle<engine::GameObject>& obj, engine::Handle<ui::HeadTitle>& title) {
  // An existing title is reused, so setting a title again only rewrites its texts; DropTitle must
  // come first to get a new object.
  if (engine::GameObject* existing = obj.Get()) return existing;
  engine::GameObject* tmpl = resources::PrefabsFactory::Instance().GetNormalPrefab(templateName);
  if (!tmpl) {
    static bool logged = false;
    if (!logged) engine::log::Warn("city: no template \"{}\": models go without head titles", templateName);
    logged = true;
    return nullptr;
  }
  engine::GameObject* made = engine::Instantiate(*tmpl, parent);
  obj = engine::Handle<engine::GameObject>(made);
  title = engine::Handle<ui::HeadTitle>(made->GetComponentInChildren<ui::HeadTitle>(true));
  return made;
}

}  // namespace

engine::Animation* ModelAnimation(engine::GameObject& model) {
  if (auto* a = model.GetComponent<engine::Animation>()) return a;
  return model.GetComponentInChildren<engine::Animation>(true);
}

engine::Animation* BindModelAnimation(engine::GameObject& model) {
  engine::Animation* ani = ModelAnimation(model);
  if (!ani) return nullptr;
  // The speed is multiplied, not set: binding the same instance twice would take a clip from 1 to
  // 0.5 and then to 0.25. Bind each instance once.
  for (const char* name : {"run00", "stand01"})
    if (engine::AnimationState* s = ani->GetState(name)) s->speed *= 0.5f;
  ani->clip = "stand01";
  return ani;
}

void PlaceHeadTitle(const engine::Transform& model, engine::GameObject& titleObj, glm::vec3& modelScale,
                    TitlePlacement& placed) {
  CityPlayerControl* city = Controller();
  if (!city) return;
  engine::Camera* cam = city->bindCamera.Get();
  engine::Camera* titleCam = city->CityUICamera.Get();
  if (!cam || !titleCam) return;
  engine::Transform& t = titleObj.transform();
  const glm::vec3 p = model.position() + glm::vec3(0, kTitleHeight, 0);
  const uint64_t parent = t.parent() ? t.parent()->worldVersion() : 0;
  const uint64_t camera = cam->viewVersion(), titleCamera = titleCam->viewVersion();
  const TitlePlacement from{p, parent, camera, titleCamera, t.localPosition(), t.localScale(),
                            titleObj.activeSelf()};
  // A fresh TitlePlacement holds NaN, which equals nothing, so the first call always places. The
  // title's own position, scale and visibility are compared too, so a change made elsewhere is
  // corrected.
  if (from == placed) return;
  const glm::vec3 v = cam->WorldToViewportPoint(p);
  const glm::vec3 w = titleCam->ViewportToWorldPoint(v);
  if (v.z >= 0) {
    // Full size up to depth 5, then shrinking: depth 10 gives 0.5, and beyond about 33 the scale
    // falls under 0.15 and the title is hidden. Depth 0 is kept out of the division.
    const float s = v.z > 0 ? std::min(5.0f / v.z, 1.0f) : 1.0f;
    modelScale = {s, s, 1};
    t.SetLocalScale(modelScale);
    const bool show = s >= 0.15f;
    if (titleObj.activeSelf() != show) titleObj.SetActive(show);
    // The depth grows as the scale shrinks, 0.01 at full size and 0.02 at half, which orders
    // overlapping titles by distance.
    t.SetPosition({w.x, w.y, 0.01f / s});
  } else {
    // Behind the city camera the projected point means nothing on screen, so the title goes past
    // the far plane distance and its active flag is left alone.
    t.SetPosition({w.x, w.y, titleCam->farClipPlane + 1});
  }
  // The inputs are kept with the values just given to the title, because the next call reads those
  // back; keeping the earlier ones would force another placement.
  placed = from;
  placed.localPosition = t.localPosition();
  placed.localScale = t.localScale();
  placed.shown = titleObj.activeSelf();
}

std::string FollowerTitle(const std::string& ownerName, int heroID) {
  auto text = config::RowById<DataTables::ConfigUIText>(1231);
  auto hero = config::RowById<DataTables::ConfigHero>(heroID);
  std::string out = text ? std::string(text->text.view()) : std::string();
  const std::string heroName = hero ? std::string(hero->name.view()) : std::string();
  // The search resumes after the inserted text, so an owner's name containing "{0}" cannot loop
  // forever. "{0}: {1}" with Ann and Bo becomes "Ann: Bo".
  for (auto [mark, with] : {std::pair<std::string_view, const std::string*>{"{0}", &ownerName}, {"{1}", &heroName}})
    for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + with->size()))
      out.replace(at, mark.size(), *with);
  return out;
}

std::string RoleKey(int resourceID, const std::string& fallback) {
  auto row = config::RowById<DataTables::ConfigRoleResourceTable>(resourceID);
  return row ? std::string(row->resourceName.view()) : fallback;
}

engine::GameObject* ModelUnder(engine::GameObject& holder, engine::Animation* ani) {
  if (!ani) return nullptr;
  engine::Transform* t = &ani->transform();
  while (t->parent() && t->parent() != &holder.transform()) t = t->parent();
  // Null when the climb reaches a root without meeting the holder, which includes an animation on
  // the holder itself, so a caller never destroys the holder.
  return t->parent() ? &t->gameObject() : nullptr;
}

CityPlayerState* AddPlayerModelState(engine::GameObject& model, const engine::Handle<NavMeshAgent>& agent) {
  CityPlayerState* state = model.AddComponent<CityPlayerState>();
  state->MoveSpeed = 10;
  state->agent = agent;
  state->roleType = 1;
  state->SetAni(model);
  return state;
}

// ---- CityPlayerState ----

void CityPlayerState::SetAni(engine::GameObject& model) {
  roleAni = engine::Handle<engine::Animation>(BindModelAnimation(model));
}

void CityPlayerState::SetPlayerTitle(const std::string& name, int titleid) {
  // Beside the agent rather than under the model, so the title does not turn with it.
  engine::GameObject* parent = nullptr;
  if (NavMeshAgent* a = agent.Get()) {
    engine::Transform* p = a->transform().parent();
    parent = p ? &p->gameObject() : nullptr;
  }
  // Without an agent, or with one at the scene root, the title falls back to this object.
  if (!parent) parent = &gameObject();
  if (!MakeTitle("PlayerTitle", parent, titleObj, title)) return;
  if (ui::HeadTitle* t = title.Get()) {
    if (toolkit::Label* lab = t->name.Get()) lab->SetText(name);
    t->loadTitle(titleid);
  }
}

void CityPlayerState::SetPlayerRideAni(engine::GameObject& model) {
  engine::Animation* ani = ModelAnimation(model);
  if (!ani) return;
  for (int i : {2, 3}) {
    if (playerAniStr[i].empty()) continue;
    // Only speeds of 1 or more are halved, so a clip slowed from 1 to 0.5 keeps that speed when
    // the same ride is mounted again.
    if (engine::AnimationState* s = ani->GetState(playerAniStr[i]); s && s->speed >= 1) s->speed *= 0.5f;
  }
}

const std::string& CityPlayerState::Clip(int state, bool starting) const {
  // Static, because a reference to it is returned.
  static const std::string none;
  if (roleType == 1) return state >= 0 && state < int(playerAniStr.size()) ? playerAniStr[state] : none;
  // A ride is checked against rideAniStr but started from roleAniStr. The lists must agree for
  // each state, as their defaults do, or Update would keep starting a clip the check does not look
  // for.
  const auto& list = roleType == 2 && !starting ? rideAniStr : roleAniStr;
  return state >= 0 && state < int(list.size()) ? list[state] : none;
}

bool CityPlayerState::IsPlayingAni(int state) const {
  const engine::Animation* ani = roleAni.Get();
  // No animation counts as playing, so Update has nothing to start.
  if (!ani) return true;
  return ani->IsPlaying(Clip(state, false));
}

void CityPlayerState::ChangeAni(int state) {
  engine::Animation* ani = roleAni.Get();
  if (!ani) return;
  const std::string& clip = Clip(state, true);
  // A state without a clip starts nothing and leaves the running animation as it is.
  if (!clip.empty()) ani->Play(clip);
}

void CityPlayerState::DropTitle() {
  if (engine::GameObject* t = titleObj.Get()) engine::Destroy(t);
  titleObj = {};
  title = {};
}

void CityPlayerState::Update() {
  // motionless has no clip in any list, so it is handled before the lookup and stops the
  // animation. For other states a clip that has ended is started again.
  if (currState == PlayerState::motionless) {
    if (engine::Animation* ani = roleAni.Get(); ani && ani->isPlaying()) ani->Stop();
  } else if (!IsPlayingAni(int(currState))) {
    ChangeAni(int(currState));
  }
  if (engine::GameObject* t = titleObj.Get()) PlaceHeadTitle(transform(), *t, modelScale, titlePlaced);
}

// ---- CityNpc ----

void CityNpc::SetTitle(const std::string& name, const std::string& titleid) {
  // Unlike the player's title, `titleid` here is the text shown, not a number to load.
  if (!MakeTitle("NpcTitle", &gameObject(), titleObj, title)) return;
  if (ui::HeadTitle* t = title.Get()) {
    if (toolkit::Label* lab = t->name.Get()) lab->SetText(name);
    if (toolkit::Label* lab = t->titleName.Get()) lab->SetText(titleid);
  }
}

void CityNpc::Update() {
  if (engine::GameObject* t = titleObj.Get()) PlaceHeadTitle(transform(), *t, modelScale, titlePlaced);
}

}  // namespace world
