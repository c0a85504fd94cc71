/*
 * Shows the manor's fields, camera views and windmill, and asks the server for news when the next
 * change is due. ManorManager resolves its scene objects in Awake, and Start builds one FieldInfo
 * per field from them, so that order matters. State changes come in by field id and are passed to
 * the FieldInfo, which switches its meshes and copies crops from the manager's templates. The
 * camera either plays a clip or stands in one of three views. Two smaller components pass on
 * animation events and set the windmill's speed.
 */
#include "world/manor_scene.h"

#include "core/common_fun_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/manor_info.h"
#include "data/window_port.h"
#include "engine/log.h"
#include "net/senders/message_send.h"
#include "world/special_ui_state_models.h"

namespace world {
namespace {

void Show(const engine::Handle<engine::GameObject>& obj, bool show) {
  if (engine::GameObject* o = obj.Get()) o->SetActive(show);
}

// A missing child is reported and gives an empty handle, which Show skips, so the field still
// works without that mesh.
engine::Handle<engine::GameObject> ChildNamed(engine::GameObject* field, const char* name) {
  engine::Transform* t = field ? field->transform().FindChild(name) : nullptr;
  if (!t) MissingOnce(std::string("manor field child ") + name);
  return t ? &t->gameObject() : nullptr;
}

// The player's own manor is the first entry of the list; nullptr means no data has arrived.
std::shared_ptr<data::ManorInfo> OwnManor() {
  const auto& game = Database::game;
  return game && !game->manorinfo.empty() ? game->manorinfo[0] : nullptr;
}

}  // namespace

// ---- one field ----

FieldInfo::FieldInfo(ManorManager& manager, int32_t id, int32_t st, int32_t plant, engine::GameObject* field)
    : earthid(id), fieldobj(field), manager_(&manager) {
  earth1 = ChildNamed(field, "mesh_earth_01");
  earth2 = ChildNamed(field, "mesh_earth_02");
  closed = ChildNamed(field, "mesh_closed");
  // The mesh handles must be found before this call, since SetState shows and hides them.
  SetState(st);
  SetPlant(plant);
}

void FieldInfo::SetFieldState(int32_t st, int32_t plant) {
  SetState(st);
  SetPlant(plant);
}

void FieldInfo::SetState(int32_t st) {
  state = st;
  // State 0 shows the first earth mesh and the closed mesh, state 1 the second earth mesh. Other
  // values are recorded, but the meshes stay as they are.
  if (st != 0 && st != 1) return;
  Show(earth1, st == 0);
  Show(earth2, st == 1);
  Show(closed, st == 0);
}

void FieldInfo::SetPlant(int32_t plant) {
  plantid = plant;
  // Values below 1, such as the -1 passed by Start, are recorded without building a crop.
  if (plant < 1) return;
  ManorManager* m = manager_.Get();
  // Plant ids start at 1 and the template list at 0, so plant 3 uses plants[2].
  const size_t i = size_t(plant - 1);
  engine::GameObject* crop = m && i < m->plants.size() ? m->plants[i].Get() : nullptr;
  engine::GameObject* field = fieldobj.Get();
  // Checked before the old crop is destroyed, so an id without a template leaves the present crop
  // standing.
  if (!crop || !field) {
    MissingOnce("manor crop template " + std::to_string(plant));
    return;
  }
  if (engine::GameObject* old = plantobj.Get()) engine::Destroy(old);
  engine::GameObject* copy = engine::Instantiate(*crop, field);
  if (copy) copy->transform().SetLocalPosition(glm::vec3(0.0f));
  plantobj = copy;
}

// ---- the manager ----

void ManorManager::Awake() {
  instance_ = this;
  engine::GameObject& self = gameObject();
  ResolvePaths(self, fieldPaths, fields);
  ResolvePaths(self, plantPaths, plants);
  ResolvePath(self, cameraPath, cameraobj);
  if (engine::GameObject* cam = cameraobj.Get()) {
    // The camera's pose in the scene becomes the view for state 0, so it is read here, before
    // SetState or a clip started by PlayCamAni moves the camera.
    camerapos1 = cam->transform().localPosition();
    cameraRot1 = cam->transform().localEulerAngles();
  } else {
    MissingOnce("manor camera");
  }
}

// A field's id is its index in the path list, so reordering the template's paths would renumber
// the fields.
void ManorManager::Start() {
  for (size_t i = 0; i < fields.size(); ++i)
    fieldinfo.insert_or_assign(int32_t(i), FieldInfo(*this, int32_t(i), 0, -1, fields[i].Get()));
}

FieldInfo* ManorManager::Field(int32_t earthid) {
  auto it = fieldinfo.find(earthid);
  return it == fieldinfo.end() ? nullptr : &it->second;
}

void ManorManager::FixedUpdate() {
  auto manor = OwnManor();
  if (!manor || !manor->updatestate) return;
  // No next time: nothing grows, and asking again would only bring the same empty reply back.
  if (manor->nextTime == 0) return;
  if (core::CommonFunManager::Instance().GetSynNowTime() < manor->nextTime) return;
  // Cleared before sending, so the following ticks don't repeat the request; it goes out again
  // once the flag has been set anew.
  manor->updatestate = false;
  net::MessageSend::Instance().SendPBManorHarvestRequest(0);
}

engine::Animation* ManorManager::CameraClips() const {
  engine::GameObject* cam = cameraobj.Get();
  return cam ? cam->GetComponent<engine::Animation>() : nullptr;
}

void ManorManager::StopCamAni() {
  if (engine::Animation* a = CameraClips()) a->Stop();
}

void ManorManager::PlayCamAni(const std::string& aniname, int32_t theme) {
  StopCamAni();
  // The theme number is appended to the name: "move" with theme 2 plays "move2".
  const std::string clip = aniname + std::to_string(theme);
  engine::Animation* a = CameraClips();
  if (!a || !a->Play(clip)) MissingOnce("manor camera clip " + clip);
}

void ManorManager::SetState() {
  // A running clip would keep moving the camera away from the view set below. It is stopped even
  // when the state is outside 0 to 2 and the pose stays unchanged.
  StopCamAni();
  engine::GameObject* cam = cameraobj.Get();
  if (!cam) return;
  const glm::vec3* views[3][2] = {{&camerapos1, &cameraRot1}, {&camerapos2, &cameraRot2}, {&camerapos3, &cameraRot3}};
  if (state < 0 || state > 2) return;
  cam->transform().SetLocalPosition(*views[state][0]);
  cam->transform().SetLocalEulerAngles(*views[state][1]);
}

void ManorManager::SetFieldState(int32_t earthid, int32_t st, int32_t plant) {
  if (FieldInfo* f = Field(earthid)) {
    f->SetFieldState(st, plant);
  } else {
    engine::log::Warn("manor field {} is not in the scene", earthid);
  }
}

// ---- animation events ----

ManorAniEvent::ManorAniEvent() {
  // Events find these methods by name, so the strings must match the ones used in the animation
  // clips.
  RegisterMessage("SetGuideOver", &ManorAniEvent::SetGuideOver);
  RegisterMessage("OpenManorFarm", &ManorAniEvent::OpenManorFarm);
  RegisterMessage("OpenManorWindmill", &ManorAniEvent::OpenManorWindmill);
}

void ManorAniEvent::SetGuideOver() { core::CommonFunManager::Instance().NextGuid(3, "ManorGuideOver"); }

void ManorAniEvent::OpenManorFarm() { data::Windows().OpenWindow("Manor_FarmUI"); }

void ManorAniEvent::OpenManorWindmill() {
  // The argument is built when the callback runs, so the window gets the manor shown at that
  // moment, or 0 without game data.
  data::Windows().OpenWithCall("Manor_WindmillUI", "SetParame", []() -> std::optional<data::ScriptArgs> {
    const auto& game = Database::game;
    return data::ScriptArgs{int32_t(game ? game->manorinfoshow : 0)};
  });
}

// ---- the windmill ----

void ManorFindWindCar::SetWindCar(int32_t num) {
  static constexpr std::pair<const char*, const char*> kSpins[] = {
      {"rotatingX", "XrotaSpeed"}, {"rotatingY", "YrotaSpeed"}, {"rotatingZ", "ZrotaSpeed"}};
  // The first spin component found gets the speed and the search ends. On the X axis the sign is
  // turned: 3 becomes -3 there and stays 3 on Y or Z.
  for (const auto& [type, field] : kSpins) {
    engine::Component* spin = FindDescribed(gameObject(), type);
    if (!spin) continue;
    // This compares pointers, not text; it works because type refers to the table's own entry.
    const float speed = type == kSpins[0].first ? -float(num) : float(num);
    if (!SetDescribedField(*spin, field, speed)) MissingOnce(std::string(type) + "." + field);
    return;
  }
}

}  // namespace world
