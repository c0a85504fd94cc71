/*
 * Runs the player's side of the city: stick walking, the orbiting camera, taps on other players,
 * walks to task points and the follower. SetRole must run before the camera and joystick work,
 * since it measures the camera's distance and hooks up the stick's events. The stick and the task
 * walk share one agent and exclude each other: starting or moving the stick goes through
 * PlayerStop, which ends a task walk. Update places the camera pivot and takes the stick's step,
 * and LateUpdate advances the task walk and the follower.
 */
#include "world/city_player_control.h"

#include <charconv>
#include <cmath>

#include "core/common_fun_manager.h"
#include "core/game_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/window_port.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/pointer.h"
#include "engine/renderers.h"
#include "engine/time.h"
#include "engine/application.h"
#include "engine/engine.h"
#include "net/senders/message_send.h"
#include "resources/prefabs_factory.h"

namespace world {
namespace {

constexpr int kCityFeature = 16;
constexpr float kTapRange = 10;
constexpr size_t kRolePrefixLength = 10;  // "playerRole" and "playerShow"

// Gives an empty handle when the path or the component is missing, so callers test the handle and
// not the lookup.
template <class T>
engine::Handle<T> ChildComponent(engine::GameObject& root, std::string_view path) {
  engine::Transform* t = root.transform().Find(path);
  return engine::Handle<T>(t ? t->gameObject().GetComponent<T>() : nullptr);
}

engine::Handle<engine::GameObject> Child(engine::GameObject& root, std::string_view path) {
  engine::Transform* t = root.transform().Find(path);
  return engine::Handle<engine::GameObject>(t ? &t->gameObject() : nullptr);
}

// The unsigned angle in degrees between two directions (0 when either is zero).
float AngleBetween(const glm::vec2& a, const glm::vec2& b) {
  const float la = glm::length(a), lb = glm::length(b);
  if (la <= 0 || lb <= 0) return 0;
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

// Angles are compared as plain numbers, so 0 and 360 count as different. For the caller that costs
// no more than one extra alignment.
bool SameAngles(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) < 1e-4f; }

}  // namespace

CityPlayerControl::CityPlayerControl() {
  RegisterMessage("OnDrag", &CityPlayerControl::DragMessage);
  // The cast picks the overload without arguments.
  RegisterMessage("OnClick", static_cast<void (CityPlayerControl::*)()>(&CityPlayerControl::OnClick));
}

void CityPlayerControl::DragMessage(const engine::MessageArg& arg) {
  // An argument of another type gives a null pointer here, and the message is ignored.
  if (const auto* delta = std::any_cast<glm::vec2>(&arg)) OnDrag(*delta);
}

// Only empty links are looked up, so one that was set beforehand is kept. A child that is missing
// leaves its link empty, and the methods check for that.
void CityPlayerControl::Awake() {
  engine::GameObject& root = gameObject();
  if (!joystick) joystick = ChildComponent<CityJoystick>(root, "UIControl");
  if (!bindCamera) bindCamera = ChildComponent<engine::Camera>(root, "Pivot/CityCamera");
  if (!CityUICamera) CityUICamera = ChildComponent<engine::Camera>(root, "CityUICamera");
  if (!PlayerAgent) PlayerAgent = ChildComponent<NavMeshAgent>(root, "PlayerAgent");
  if (!NPC) NPC = ChildComponent<CityPlayerState>(root, "Follower");
  if (NPC && !NPC->agent) NPC->agent = ChildComponent<NavMeshAgent>(root, "Follower");
  if (!Ride) Ride = ChildComponent<CityPlayerState>(root, "Ride");
  if (!ScenePlayer) ScenePlayer = Child(root, "ScenePlayer");
  if (!showplayer) showplayer = Child(root, "showplayer");
  if (!ControlCanvas) ControlCanvas = Child(root, "ControlCanvas");
}

// The camera hangs under the pivot, so turning the pivot swings the camera around the player. Null
// when there is no camera or it has no parent.
engine::Transform* CityPlayerControl::Pivot() const {
  engine::Camera* cam = bindCamera.Get();
  return cam ? cam->transform().parent() : nullptr;
}

bool CityPlayerControl::HasRide() const {
  const auto& game = Database::game;
  return game && game->player && game->player->ride > 0;
}

// With a ride the player takes the riding states and the ride its own.
void CityPlayerControl::SetPlayerMotion(bool running) {
  CityPlayerState* p = Player.Get();
  if (!p) return;
  if (HasRide()) {
    p->ChangeState(running ? PlayerState::ridemove : PlayerState::ridestand);
    if (CityPlayerState* r = Ride.Get()) r->ChangeState(running ? PlayerState::run : PlayerState::stand);
  } else {
    p->ChangeState(running ? PlayerState::run : PlayerState::stand);
  }
}

void CityPlayerControl::SetRole() {
  core::GameManager* gm = core::GameManager::Instance();
  if (engine::Camera* ui = CityUICamera.Get())
    if (engine::Camera* gui = gm ? gm->guiCamera.Get() : nullptr) ui->orthographicSize = gui->orthographicSize;
  if (engine::GameObject* tmpl = resources::PrefabsFactory::Instance().GetNormalPrefab("TitleColor")) {
    TitleColor = engine::Handle<ui::FontColorManager>(tmpl->GetComponent<ui::FontColorManager>());
    ui::HeadTitle::TitleColor = TitleColor;
  }
  // The controls' canvas has no camera of its own to take in a headless run: nothing draws it.
  const engine::Application& app = engine::Engine::Current().application();
  const float l = float(std::max(app.screenWidth(), app.screenHeight()));
  // At least 1, so the divisions below hold even with a screen of size zero.
  const float s = float(std::max(1, std::min(app.screenWidth(), app.screenHeight())));
  // Scales drags by the screen's short side, with a larger base for squarer screens. 1920 by 1080
  // has a ratio of 1.78 and gives 640 / 1080 = 0.59; 2048 by 1536 has 1.33 and gives 852 / 1536 =
  // 0.55.
  ZoomVal = l / s < 1.45f ? 852.0f / s : 640.0f / s;
  Rota = InitRota;
  engine::Transform* pivot = Pivot();
  if (pivot) InitCameraDir = pivot->eulerAngles();
  if (engine::Camera* cam = bindCamera.Get()) {
    // Screens of about 4:3 or narrower get a fixed, wider field of view.
    if (cam->aspect < 1.3334f) cam->fieldOfView = 70;
    // The camera's resting distance. GetCameraDis uses it both as the length of its wall ray and
    // as the radius to return to, so it has to be measured before the camera is first moved.
    if (pivot) PforCameraDis = glm::length(cam->transform().position() - pivot->position());
  }
  CameramoveAge = 10;
  if (CityPlayerState* f = NPC.Get())
    if (NavMeshAgent* a = f->agent.Get()) a->stoppingDistance = distance;
  if (CityJoystick* j = joystick.Get()) {
    j->onMoveStart = [this] { StartMove(); };
    j->onMove = [this](const glm::vec2& v) { OnMove(v); };
    j->onMoveEnd = [this] { EndMove(); };
  }
  cityObj = engine::Handle<engine::GameObject>(gm ? gm->CitySceneObj() : nullptr);
}

// The pivot is placed before the stick's step, so it takes the player's position from before that
// step.
void CityPlayerControl::Update() {
  if (CityPlayerState* p = Player.Get())
    if (engine::Transform* pivot = Pivot())
      pivot->SetPosition(p->transform().position() + glm::vec3(0, lookPointHight, 0));
  WalkAlongStick();
  fps += engine::Time::Current().deltaTime();
  ++fpsCount;
  // Counts frames until their times add up to a second: 60 frames in that time give "FPS:60". The
  // part beyond one second is dropped.
  if (fps >= 1) {
    fpsText = "FPS:" + std::to_string(fpsCount);
    fps = 0;
    fpsCount = 0;
  }
}

// Walks the agent along the model's facing, which OnMove has already turned to the stick. The
// agent's Move refuses a step onto a blocked cell, so the player halts at walls.
void CityPlayerControl::WalkAlongStick() {
  if (!isStartMove || stick_ == glm::vec2(0.0f)) return;
  CityPlayerState* p = Player.Get();
  NavMeshAgent* agent = PlayerAgent.Get();
  if (!p || !agent) return;
  glm::vec3 ahead = p->transform().forward();
  ahead.y = 0;
  // A model facing straight up or down has no direction on the ground, and normalising a zero
  // vector would give NaN.
  if (glm::length(ahead) <= 0) return;
  // A half-pushed stick walks at half speed: MoveSpeed 5, stick length 0.5 and a frame of 0.02 s
  // give a step of 0.05.
  const float step = p->MoveSpeed * std::min(1.0f, glm::length(stick_)) * engine::Time::Current().deltaTime();
  agent->Move(glm::normalize(ahead) * step);
}

// ---- joystick ----

void CityPlayerControl::StartMove() {
  isStartMove = true;
  // Ends a task walk still under way, so the agent does not go on steering along its path against
  // the stick.
  PlayerStop();
}

void CityPlayerControl::OnMove(const glm::vec2& vec) {
  // Covers a task walk that was started while the finger was already down.
  if (moveTarget) PlayerStop();
  SetPlayerMotion(true);
  stick_ = vec;
  const float angle = AngleBetween({0, 1}, vec);
  engine::Transform* pivot = Pivot();
  NavMeshAgent* agent = PlayerAgent.Get();
  // Once the camera has turned since the last alignment, the agent takes over the pivot's heading.
  // Remembering the new angles keeps this from being repeated on each report.
  if (pivot && agent && !SameAngles(pivot->eulerAngles(), InitCameraDir)) {
    const glm::vec3 e = agent->transform().eulerAngles();
    agent->transform().SetEulerAngles({e.x, pivot->eulerAngles().y, e.z});
    InitCameraDir = pivot->eulerAngles();
  }
  GetCameraDis();
  if (CityPlayerState* p = Player.Get()) {
    const glm::vec3 e = p->transform().localEulerAngles();
    // The angle has no sign, so the side comes from x: a stick at (1, 0) turns the model to 90
    // degrees and (-1, 0) to -90.
    p->transform().SetLocalEulerAngles({e.x, vec.x >= 0 ? angle : -angle, e.z});
  }
}

void CityPlayerControl::EndMove() {
  isStartMove = false;
  stick_ = glm::vec2(0.0f);
  SetPlayerMotion(false);
}

void CityPlayerControl::PlayerStop() {
  SetPlayerMotion(false);
  NavMeshAgent* agent = PlayerAgent.Get();
  // Clearing this flag makes StepTaskWalk do nothing. A callback still stored is then not called,
  // and the next walk replaces it.
  moveTarget = false;
  if (agent) {
    agent->Stop();
    agent->ResetPath();
    agent->SetEnabled(false);
    agent->SetEnabled(true);
    CityPlayerState* p = Player.Get();
    const glm::vec3 world = p ? p->transform().eulerAngles() : glm::vec3(0.0f);
    agent->transform().SetLocalEulerAngles(glm::vec3(0.0f));
    if (p) p->transform().SetEulerAngles(world);
  }
  startTime = 0;
  if (engine::Transform* pivot = Pivot()) {
    if (agent) {
      const glm::vec3 e = agent->transform().eulerAngles();
      agent->transform().SetEulerAngles({e.x, pivot->eulerAngles().y, e.z});
    }
    // Tells OnMove that the pivot's present angles are dealt with, so it aligns the agent again
    // only after the camera turns.
    InitCameraDir = pivot->eulerAngles();
  }
}

// ---- camera ----

void CityPlayerControl::OnDrag(const glm::vec2& delta) {
  // Degrees per unit of drag. With a frame of 0.02 s and ZoomVal 0.6 this is 0.12, so a drag of 50
  // sideways turns the camera by 6 degrees.
  const float k = 10 * engine::Time::Current().deltaTime() * ZoomVal;
  Rota.x -= delta.y * k;
  // The remainder keeps its sign, so the yaw stays between -360 and 360 and does not grow with
  // long dragging.
  Rota.y = std::fmod(Rota.y + delta.x * k, 360.0f);
  Rota.z = 0;
  // Limits the pitch, so the camera cannot swing over the player's head or far below.
  Rota.x = std::clamp(Rota.x, -15.0f, 30.0f);
  if (engine::Transform* pivot = Pivot()) pivot->SetEulerAngles(Rota);
  // The turn may have put a wall between pivot and camera, so the distance is worked out again at
  // once.
  GetCameraDis();
}

// Sets the same alpha on the body, the hair and, for a player with a ride, the ride's body. The
// outline fades along with them, or it would remain around an invisible model. Missing parts are
// skipped.
void CityPlayerControl::SetFade(float alpha) {
  auto fade = [alpha](engine::GameObject* model, const char* child) {
    engine::Transform* t = model ? model->transform().Find(child) : nullptr;
    engine::SkinnedMeshRenderer* r = t ? t->gameObject().GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    std::shared_ptr<engine::Material> m = r ? r->material() : nullptr;
    if (!m) return;
    m->color = {1, 1, 1, alpha};
    m->SetVector("_OutlineColor", {0, 0, 0, alpha});
  };
  fade(playerObj.Get(), "mesh_body");
  fade(playerObj.Get(), "mesh_hair");
  const auto& game = Database::game;
  if (game && game->player && game->player->ride >= 1) fade(RideObj.Get(), "mesh_body");
}

// Keeps walls from hiding the player. A ray runs from the pivot towards the camera over the
// resting distance. If it meets nothing, the camera returns to that distance and the models are
// opaque; if it hits a wall, the camera moves in to the hit point, and models that are then too
// close fade out.
void CityPlayerControl::GetCameraDis() {
  engine::Camera* cam = bindCamera.Get();
  engine::Transform* pivot = Pivot();
  if (!cam || !pivot) return;
  engine::Transform& camT = cam->transform();
  const glm::vec3 from = pivot->position();
  glm::vec3 dir = camT.position() - from;
  // A camera sitting on the pivot has no direction of its own: it goes behind the pivot.
  dir = glm::length(dir) > 1e-6f ? glm::normalize(dir) : -pivot->forward();
  engine::RaycastHit hit;
  const int walls = engine::Physics::LayerMask({int(engine::Layer::MAINCITY)});
  if (!engine::Physics::Raycast({from, dir}, hit, PforCameraDis, walls)) {
    SetFade(1);
    // dir has length 1, so the size of its y is the sine of its angle to the horizontal.
    const float a = glm::degrees(std::asin(std::clamp(std::abs(dir.y), 0.0f, 1.0f)));
    float radius = PforCameraDis;
    // A camera below the pivot comes closer as it sinks. With a threshold of 10 degrees and an
    // angle of 25, the radius shrinks by 15 times CameramoveNum.
    if (dir.y < 0 && a > CameramoveAge) radius = PforCameraDis - CameramoveNum * (a - CameramoveAge);
    camT.SetPosition(from + dir * radius);
    return;
  }
  // An object named "RoleCamera" does not pull the camera in; the fade is then worked out from
  // where the camera already is.
  if (hit.gameObject()->name() != "RoleCamera") camT.SetPosition(hit.point);
  const float d = glm::length(camT.position() - from);
  if (d <= changeAlphaDis) {
    // Alpha rises in a line between the two distances: with 1 and 3, a camera at 2 gives 0.5. If
    // both were equal, the first case would apply throughout, so there is no division by zero.
    SetFade(d <= allClearDis ? 0.0f : (d - allClearDis) / (changeAlphaDis - allClearDis));
  }
}

// ---- taps ----

void CityPlayerControl::OnClick() {
  if (!core::CommonFunManager::Instance().OpenUIbyID(kCityFeature, false)) return;
  engine::Camera* cam = bindCamera.Get();
  if (!cam) return;
  const glm::vec2 pointer = engine::Pointer::Instance().position();
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(cam->ScreenPointToRay({pointer.x, pointer.y, 0}), hit, kTapRange)) return;
  // The ray hits a collider on a child; the player's number is in the name of its parent.
  engine::Transform* parent = hit.transform()->parent();
  if (!parent) return;
  const std::string& name = parent->gameObject().name();
  // A name of ten characters or fewer has no room for a number after the prefix.
  if (name.find("playerRole") == std::string::npos || name.size() <= kRolePrefixLength) return;
  int index = -1;
  const char* first = name.data() + kRolePrefixLength;
  // The whole rest of the name must be the number: "playerRole12" gives 12, while "playerRole1a"
  // stops at the letter and is ignored. The number must also point to a filled slot in the list.
  auto [end, ec] = std::from_chars(first, name.data() + name.size(), index);
  const auto& game = Database::game;
  if (ec != std::errc() || end != name.data() + name.size() || !game || index < 0 ||
      size_t(index) >= game->ScenePlayeractives.size() || !game->ScenePlayeractives[index])
    return;
  if (data::Windows().IsWindowOpen("PlayerDetailInfoUI")) return;
  const data::ScenePlayerInfo& info = *game->ScenePlayeractives[index];
  // Set before the request goes out, so it already holds when an answer arrives.
  game->ShowPlayerDetailsFlag = true;
  net::MessageSend::Instance().SendPBProfilesRequest(info.pid, info.name, 0);
}

// ---- task walk ----

void CityPlayerControl::SetTaskPos(engine::GameObject* city) {
  // A null city keeps the old points. A city without a "taskPos" child leaves the list empty, and
  // CheckTaskPos then turns down all numbers.
  if (!city) return;
  taskPos.clear();
  engine::Transform* points = city->transform().FindChild("taskPos");
  if (!points) return;
  for (int i = 0; i < points->childCount(); ++i)
    taskPos.emplace_back(&points->GetChild(i)->gameObject());
}

// Starts a walk to a numbered point, where number 1 is the first child. True means the player is
// already there: no walk starts and the callback is not used. False covers both a walk that has
// begun and one that could not, so the result alone does not tell these apart.
bool CityPlayerControl::CheckTaskPos(int pos, std::function<void()> callback) {
  // Numbers start at 1; none below names a point.
  if (pos < 1 || taskPos.size() < size_t(pos)) return false;
  engine::GameObject* point = taskPos[size_t(pos) - 1].Get();
  NavMeshAgent* agent = PlayerAgent.Get();
  if (!point || !agent) return false;
  movePos = engine::Handle<engine::GameObject>(point);
  const glm::vec3 goal = point->transform().position();
  if (glm::length(agent->transform().position() - goal) < playerTaskDis) return true;
  agent->speed = startSpeed;
  // SetDestination keeps a path that already leads to the same goal; clearing it first forces a
  // new plan from where the agent now stands.
  agent->ResetPath();
  agent->stoppingDistance = 0.1f;
  if (!agent->SetDestination(goal)) {
    engine::log::Warn("city: task point {} cannot be reached; the walk ends", pos);
    PlayerStop();
    return false;
  }
  moveTarget = true;
  taskPoint_ = pos;
  SetPlayerMotion(true);
  if (CityPlayerState* p = Player.Get()) p->transform().LookAt(goal);
  startTime = 0;
  // Replaces the callback of an earlier walk, which is then not called.
  taskCallback = std::move(callback);
  return false;
}

void CityPlayerControl::StepTaskWalk(float dt) {
  if (!moveTarget) return;
  NavMeshAgent* agent = PlayerAgent.Get();
  engine::GameObject* point = movePos.Get();
  // The point or the agent can vanish during the walk. The walk then ends and its callback is
  // dropped without being called.
  if (!agent || !point) {
    PlayerStop();
    taskCallback = nullptr;
    return;
  }
  // Arrival is judged by the straight distance to the point, not by what is left of the path.
  const float d = glm::length(agent->transform().position() - point->transform().position());
  if (d >= playerTaskDis) {
    SetPlayerMotion(true);
    // The model faces the next turning point, not the goal, so it looks along the path around
    // walls.
    target = agent->steeringTarget();
    if (CityPlayerState* p = Player.Get()) p->transform().LookAt(target);
    startTime += dt;
    // A walk of more than two seconds speeds up to addSpeed. An agent that is already faster is
    // not slowed down.
    if (startTime > 2 && agent->speed < addSpeed) agent->speed = addSpeed;
    return;
  }
  PlayerStop();
  // The callback is taken out and the member cleared before the call. It may itself start the next
  // walk, and clearing afterwards would wipe the callback that walk has just stored.
  std::function<void()> callback = std::move(taskCallback);
  taskCallback = nullptr;
  engine::log::Info("city: the player arrived at task point {}", taskPoint_);
  if (!callback) return;
  data::WindowPort& windows = data::Windows();
  // The windows are reset to the main one before the callback runs, so that a window it opens is
  // not closed again. Without a callback the windows stay as they are.
  windows.RecordClear();
  windows.CloseAllUI();
  windows.OpenWindow("MainBtnUI", false, {});
  callback();
}

// ---- follower ----

void StepFollowerOf(CityPlayerState& follower, NavMeshAgent& ownerAgent, engine::GameObject* ownerModel,
                    float distance, float dt, float& speed, bool& isRun) {
  NavMeshAgent* agent = follower.agent.Get();
  engine::Transform& self = follower.transform();
  const glm::vec3 owner = ownerAgent.transform().position();  // moving the follower leaves it
  auto closeIn = [&](float s) {
    if (ownerModel) self.LookAt(ownerModel->transform());
    if (!agent) return;
    agent->speed = s;
    // Move takes an offset, so the step is a share of the gap: a gap of 4 and a frame of 0.02 s
    // give 0.08. The follower therefore slows as it gets near, and the speed set above has no part
    // in this step.
    agent->Move((owner - self.position()) * dt);
  };
  const float d = glm::length(owner - self.position());
  // Starting and stopping use different limits so that the follower does not flicker between
  // running and standing. With distance 2 it sets off at a gap of 4 and runs on until the gap is 2
  // or less.
  if (d >= distance + 2) {
    isRun = true;
    follower.ChangeState(PlayerState::run);
    closeIn(follower.MoveSpeed);
  } else if (isRun) {
    speed = follower.MoveSpeed - 0.5f;
    closeIn(speed);
    // Measured again, because closeIn may just have moved the follower.
    if (glm::length(owner - self.position()) <= distance) {
      follower.ChangeState(PlayerState::stand);
      isRun = false;
    }
  }
}

void CityPlayerControl::StepFollower(float dt) {
  CityPlayerState* follower = NPC.Get();
  NavMeshAgent* agent = PlayerAgent.Get();
  if (follower && agent) StepFollowerOf(*follower, *agent, playerObj.Get(), distance, dt, speed, isRun);
}

void CityPlayerControl::LateUpdate() {
  // Nothing walks or follows until there is a player model and a city scene; the scene's handle is
  // filled in SetRole.
  if (!Player || !cityObj) return;
  const float dt = engine::Time::Current().deltaTime();
  StepTaskWalk(dt);
  StepFollower(dt);
}

// ---- controls ----

void CityPlayerControl::HideHandler(bool state) {
  engine::GameObject* canvas = ControlCanvas.Get();
  if (!canvas) return;
  canvas->SetActive(state);
  if (engine::GameObject* ui = UIControlObj()) ui->SetActive(state);
}

engine::GameObject* CityPlayerControl::UIControlObj() {
  // The lookup is kept once it succeeds and tried again while the handle is empty.
  if (!uiControlObj) uiControlObj = Child(gameObject(), "UIControl");
  return uiControlObj.Get();
}

void CityPlayerControl::OnDestroy() {
  // The joystick may outlive this object; its events must not reach a destroyed controller.
  if (CityJoystick* j = joystick.Get()) {
    j->onMoveStart = nullptr;
    j->onMove = nullptr;
    j->onMoveEnd = nullptr;
  }
  // Releases whatever the callback holds, such as a script function.
  taskCallback = nullptr;
}

}  // namespace world
