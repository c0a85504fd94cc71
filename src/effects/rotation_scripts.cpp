/*
 * Turns, mirrors and scales objects, either once at creation or start, or anew each frame. The
 * spinners share one wait-then-turn step and keep its state in their own fields. The two side
 * fixes read the shown combatant in Start and act just for the other side. In the wheel family
 * WheelBase::Update asks the subclass for a Value, writes it into one component of Rota and
 * applies the result, so a subclass supplies just the formula. The billboard and the angle holders
 * overwrite the world rotation in their frame step, which discards turns made before it.
 */
#include "effects/rotation_scripts.h"

#include <cmath>

#include "core/game_manager.h"
#include "engine/camera.h"
#include "engine/object_template.h"
#include "engine/time.h"
#include "fight/view/fight_renderer.h"
#include "fight/view/show_actor.h"

namespace effects {

engine::Handle<rotatingY> rotatingY::instance;

namespace {

float FrameTime() { return engine::Time::Current().deltaTime(); }

// The shared wait-then-spin step of the three spinners.
void Spin(engine::Transform& t, float speed, float& time, float delay, bool& started, int axis) {
  // time and started belong to the calling component, so the wait happens once. Even a delay of 0
  // uses up one frame before the first turn.
  if (!started) {
    time += FrameTime();
    started = time >= delay;
    return;
  }
  glm::vec3 turn(0.0f);
  // speed is in degrees per second: 90 over a frame of 0.02 s turns by 1.8 degrees.
  turn[axis] = speed * FrameTime();
  t.Rotate(turn, engine::Space::Self);
}

void Write(glm::vec3& v, MoveType axis, float value) {
  const int i = static_cast<int>(axis);
  // The axis comes from a plain int in the template, so a value outside 0 to 2 is dropped instead
  // of being written past the vector.
  if (i >= 0 && i < 3) v[i] = value;
}

// The shown combatant of the FindAtkActor the side fixes read, when the fight set one.
const fightview::ShowActor* Shown(fightview::FindAtkActor& self, engine::Handle<fightview::FindAtkActor>& fat) {
  // A handle that is already set is kept; otherwise the lookup on the same object is stored for
  // later calls.
  if (!fat) fat = engine::Handle<fightview::FindAtkActor>(self.GetComponent<fightview::FindAtkActor>());
  fightview::FindAtkActor* f = fat.Get();
  return f != nullptr ? f->ShowActorObj.Get() : nullptr;
}

}  // namespace

void rotatingX::Update() { Spin(transform(), XrotaSpeed, time, delay, bStart, 0); }
void rotatingY::Update() { Spin(transform(), YrotaSpeed, time, delay, bStart, 1); }
void rotatingZ::Update() { Spin(transform(), ZrotaSpeed, time, delay, bStart, 2); }

void freezeTimeRotate::Awake() { transform().SetLocalPosition(glm::vec3(0.0f)); }
void freezeTimeRotate::Update() { transform().Rotate(speed, engine::Space::Self); }

// The combatant is known only once the fight has told the effect's FindAtkActors, which happens
// after the effect is made and before it starts: the fix runs at the start.
void Rotate3D::Start() {
  FindAtkActor::Start();
  const fightview::ShowActor* shown = Shown(*this, fat);
  if (shown == nullptr || shown->isMine) return;
  // Replaces the local rotation instead of adding to it, so an authored tilt is gone after this.
  if (engine::GameObject* o = RotateObj.Get(*this)) o->transform().SetLocalEulerAngles({0, 180, 0});
}

void Mirror3D::Start() {
  FindAtkActor::Start();
  const fightview::ShowActor* shown = Shown(*this, fat);
  if (shown == nullptr || shown->isMine) return;
  // The scale is replaced, not multiplied: an authored (2, 2, 2) ends as (-1, 1, 1).
  if (engine::GameObject* o = MirObj.Get(*this)) o->transform().SetLocalScale({-1, 1, 1});
}

void NoMirror::Awake() {
  engine::Transform& t = transform();
  // lossyScale includes the parents. Under a parent of x scale -1, a local 1 shows as -1; flipping
  // the local value to -1 brings the product back to 1. The test runs once, so a parent mirrored
  // later is not noticed.
  if (NoScaleMirror && t.lossyScale().x < 0) {
    glm::vec3 s = t.localScale();
    s.x = -s.x;
    t.SetLocalScale(s);
  }
  if (NoScaleAngles) t.SetEulerAngles({0, 90, 0});
}

void WheelBase::Awake() {
  Rota = transform().localEulerAngles();
  // The camera is looked up once. If there is none now, the wheels that read CamObj stay still,
  // while WheelMove, which uses its own position, still turns.
  if (engine::Camera* cam = engine::Camera::main()) CamObj = engine::Handle<engine::GameObject>(&cam->gameObject());
}

// The 0 returned without a camera is no position; callers must check ok before they use it.
float WheelBase::CameraX(bool& ok) const {
  engine::GameObject* cam = CamObj.Get();
  ok = cam != nullptr;
  return ok ? cam->transform().position().x : 0.0f;
}

void WheelBase::Update() {
  float v = 0;
  if (!Value(v)) return;
  Write(Rota, static_cast<MoveType>(mMoveType), v);
  transform().SetLocalEulerAngles(Rota);
}

bool WheelMove::Value(float& out) {
  if (RoundSize == 0) return false;
  // RoundSize is the travel for one full turn. With 720, Per is 0.5 degrees per unit, so x 900
  // leaves 180 and gives 90 degrees. fmod keeps the sign, so x -900 gives -90.
  Per = 360.0f / RoundSize;
  out = Per * std::fmod(transform().position().x, RoundSize);
  return true;
}

void WheelRota::Awake() {
  WheelBase::Awake();
  half = (MinDis + MaxDis) / 2;
}

bool WheelRota::Value(float& out) {
  bool ok = false;
  const float c = CameraX(ok);
  if (!ok) return false;
  // Outside the range the angle is held at its end value; inside it falls in a straight line
  // through 0 at half. With MinDis 0, MaxDis 200 and MaxRota 90, camera x 50 gives (100 - 50) * 90
  // / 100 = 45, and x 250 gives -90.
  if (c < MinDis) out = MaxRota;
  else if (c > MaxDis) out = -MaxRota;
  else if (half != 0) out = (half - c) * MaxRota / half;
  else return false;
  Per = out;
  return true;
}

void WheelRota1::Awake() {
  WheelBase::Awake();
  // half is the object's own x at creation here, not the middle of a range as in WheelRota.
  half = transform().position().x;
}

bool WheelRota1::Value(float& out) {
  bool ok = false;
  const float c = CameraX(ok);
  if (!ok) return false;
  const float d = c - transform().position().x;
  // For an object at x 500 with MaxDis 200 and MaxRota 90, camera x 400 gives (500 - 400) * 90 /
  // 200 = 45, and x 250 is beyond the limit and gives 90.
  if (d < -MaxDis) out = MaxRota;
  else if (d > MaxDis) out = -MaxRota;
  else if (MaxDis != 0) out = (half - c) * MaxRota / MaxDis;
  else return false;
  Per = out;
  return true;
}

bool WheelRota2::Value(float& out) {
  bool ok = false;
  // The camera's x is used as an angle with no limit: x 120 at rate 0.5 gives 60 degrees.
  out = CameraX(ok) * rate;
  if (ok) Per = out;
  return ok;
}

bool WheelScale::Value(float& out) {
  engine::GameObject* cam = CamObj.Get();
  if (cam == nullptr) return false;
  // The floor of 1 keeps the object from shrinking or flipping when the camera's z is small or
  // negative.
  out = std::max(1.0f, cam->transform().position().z * rate);
  Per = out;
  return true;
}

// Replaces the base Update, so mMoveType and Rota have no effect on this wheel.
void WheelScale::Update() {
  float s = 0;
  if (!Value(s)) return;
  Scale = {1.0f, s, s};
  transform().SetLocalScale(Scale);
}

void ChangeScaleByPos::Update() {
  engine::GameObject* base = baseObj.Get(*this);
  if (base == nullptr || changePer == 0) return;
  static constexpr int kCoordinate[3] = {2, 1, 0};  // Move_X reads z, Move_Z reads x
  if (mMoveType < 0 || mMoveType > 2) return;
  const int i = kCoordinate[mMoveType];
  const float d = base->transform().position()[i] - transform().position()[i];
  // d keeps its sign. With startScale 1 and changePer 1000, a base 500 units ahead on the axis
  // gives 1.5, and one 500 units behind gives 0.5.
  Per = startScale + d / changePer;
  Scale = glm::vec3(Per);
  transform().SetLocalScale(Scale);
}

void LookAtCam::Awake() {
  for (engine::Camera* c : engine::Camera::allCameras()) {
    // The first active camera on this object's layer wins, even over the one named in the
    // template; the main camera is the last resort.
    if (c->gameObject().layer() == gameObject().layer() && c->isActiveAndEnabled()) {
      cam = engine::Handle<engine::Camera>(c);
      return;
    }
  }
  if (!cam) cam = engine::Handle<engine::Camera>(camRef_.GetComponent<engine::Camera>(*this));
  if (!cam) cam = engine::Handle<engine::Camera>(engine::Camera::main());
}

void LookAtCam::Update() {
  engine::Transform& t = transform();
  fightview::FightRenderer& fr = fightview::FightRenderer::Instance();
  if (engine::GameObject* look = fr.lookObj.Get(); look != nullptr && look->activeInHierarchy()) {
    t.LookAt(look->transform());
    return;
  }
  if (engine::Camera* c = cam.Get(); c != nullptr && c->isActiveAndEnabled()) {
    // For this camera the object faces a fixed world point, so the camera's own position does not
    // matter.
    if (c->gameObject().name() == "GUICamera") t.LookAt(glm::vec3(0, 0, -1000));
    else t.LookAt(c->transform());
    return;
  }
  core::GameManager* gm = core::GameManager::Instance();
  if (gm != nullptr && (gm->CurStateIs(core::GameStatus::BATTLE) || gm->CurStateIs(core::GameStatus::ARENA))) {
    if (engine::Camera* c = fr.MainCamera()) t.LookAt(c->transform());
    return;
  }
  if (gm != nullptr)
    if (engine::Camera* c = gm->guiCamera.Get()) t.LookAt(c->transform());
}

void singleAxisLookat::Update() {
  engine::GameObject* target = targetObj.Get(*this);
  if (target == nullptr) return;
  // Copies the target's angles; it does not turn towards its position. Axes that are not selected
  // keep what lookatAngle already holds.
  const glm::vec3 e = target->transform().eulerAngles();
  const bool on[3] = {axisX, axisY, axisZ};
  for (int i = 0; i < 3; ++i)
    if (on[i]) lookatAngle[i] = e[i];
  transform().SetEulerAngles(lookatAngle);
}

void singleAxisLookat::Onenable() { lookatAngle = transform().eulerAngles(); }

void lookatcam_FixedUpdate::LateUpdate() { transform().SetEulerAngles(glm::vec3(0.0f)); }
void angleWorldZero::Update() { transform().SetEulerAngles(glm::vec3(0.0f)); }
void angleWorldZero180::Update() { transform().SetEulerAngles({0, 180, 0}); }

void RegisterRotationEffects(engine::ComponentTypes& types) {
  types.Register<rotatingX>();
  types.Register<rotatingY>();
  types.Register<rotatingZ>();
  types.Register<freezeTimeRotate>();
  types.Register<Rotate3D>();
  types.Register<Mirror3D>();
  types.Register<NoMirror>();
  // WheelBase is not registered: its Value is pure virtual, so no object of that class can exist.
  types.Register<WheelMove>();
  types.Register<WheelRota>();
  types.Register<WheelRota1>();
  types.Register<WheelRota2>();
  types.Register<WheelScale>();
  types.Register<ChangeScaleByPos>();
  types.Register<LookAtCam>();
  types.Register<singleAxisLookat>();
  types.Register<lookatcam_FixedUpdate>();
  types.Register<angleWorldZero>();
  types.Register<angleWorldZero180>();
}

}  // namespace effects
