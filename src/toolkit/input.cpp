/*
 * Turns pointer events into messages on the object under the finger. Each frame the current
 * TouchCamera lets Finger report one queued step to the engine's pointer, then walks the pointer's
 * events through Down, Move and Up, which share the pressed object, the last position and the drag
 * flag. Hits come from one search over colliders ranked by draw order, also used by Touches::Tap
 * for taps without a pointer. Handlers may destroy the objects involved, so targets are held by
 * handle and tested again between messages.
 */
#include "toolkit/input.h"

#include <climits>
#include <algorithm>
#include <cmath>

#include "engine/application.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/pointer.h"
#include "engine/scene.h"
#include "engine/single_instance.h"
#include "toolkit/widgets.h"

namespace toolkit {
namespace {

// Where a collider's object lies in the drawing: its widget's draw order, or, for a control whose
// pictures are its own children (a tab, a button), the lowest of theirs; below every widget when
// it shows none (a touch area behind the windows, whose deeper objects are not its pictures).
long long TouchOrder(const BoxCollider& c) {
  if (const Widget* w = c.GetComponent<Widget>()) return w->DrawOrder();
  // Far below the orders Widget::DrawOrder builds from depths, and doubles as the mark for "no
  // child widget seen yet".
  constexpr long long kUnder = LLONG_MIN / 2;
  long long order = kUnder;
  const engine::Transform& t = c.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    const engine::GameObject& child = t.GetChild(i)->gameObject();
    const Widget* w = child.activeSelf() ? child.GetComponent<Widget>() : nullptr;
    if (w && (order == kUnder || w->DrawOrder() < order)) order = w->DrawOrder();
  }
  return order;
}

// The topmost active, enabled collider object under the point among the trees of `roots`; on
// equal draw orders the first found wins.
engine::GameObject* HitIn(const std::vector<engine::GameObject*>& roots, const glm::vec3& p) {
  engine::GameObject* best = nullptr;
  // Means nothing until best is set: orders can be negative, as a bare touch area's is, so the
  // comparison below asks for best first.
  long long bestOrder = 0;
  for (engine::GameObject* root : roots) {
    for (BoxCollider* c : root->GetComponentsInChildren<BoxCollider>()) {
      if (!c->isActiveAndEnabled() || !c->Contains(p)) continue;
      const long long order = TouchOrder(*c);
      if (!best || order > bestOrder) best = &c->gameObject(), bestOrder = order;
    }
  }
  return best;
}

// At least 1 by 1, because ScreenToWorld divides by it.
glm::vec2 ScreenSize() {
  const engine::Application& app = engine::Application::Current();
  return {float(std::max(app.screenWidth(), 1)), float(std::max(app.screenHeight(), 1))};
}

engine::Handle<TouchCamera>& CurrentTouchCamera() {
  static engine::Handle<TouchCamera> current;
  return current;
}

}  // namespace

bool BoxCollider::Contains(const glm::vec3& p) const {
  const engine::Transform& t = transform();
  // The point is taken into the object's own space, so its position, rotation and scale all count.
  // z is ignored and the edges belong to the box: with width 100 and centre 0, a local x of 50 is
  // inside.
  glm::vec3 local = t.InverseTransformPoint(p) - center;
  return std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2;
}

engine::GameObject* Touches::Hit(engine::GameObject& root, const glm::vec3& p) { return HitIn({&root}, p); }

ButtonMessage::ButtonMessage() { RegisterMessage("OnClick", &ButtonMessage::OnClickMessage); }

void ButtonMessage::OnClickMessage(const engine::MessageArg&) {
  const engine::MessageArg self(&gameObject());
  // Once a target resolves, the parents are not tried, whether or not it handles the message.
  if (engine::GameObject* to = target.Get(*this)) {
    // "OnClick" sent on to this object itself would come back here.
    if (!(to == &gameObject() && functionName == "OnClick")) to->SendMessage(functionName, self);
    return;
  }
  // Starts at the parent and stops at the first object whose SendMessage reports that the message
  // was taken.
  for (engine::Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().SendMessage(functionName, self)) return;
}

void Touches::Press(engine::GameObject& target, bool pressed) {
  // An "OnPress" handler may destroy the target; the handle then tests false and the listener
  // lookup is skipped.
  engine::Handle<engine::GameObject> keep(&target);
  target.SendMessage("OnPress", engine::MessageArg(pressed));
  if (!keep) return;
  if (auto* l = target.GetComponent<EventListener>(); l && l->onPress) l->onPress(&target, pressed);
}

void Touches::Click(engine::GameObject& target) {
  engine::Handle<engine::GameObject> keep(&target);
  target.SendMessage("OnClick", engine::MessageArg(&target));
  if (!keep) return;
  if (auto* l = target.GetComponent<EventListener>(); l && l->onClick) l->onClick(&target);
}

void Touches::Drag(engine::GameObject& target, const glm::vec2& delta) {
  target.SendMessage("OnDrag", engine::MessageArg(delta));
}

engine::GameObject* Touches::Tap(engine::GameObject& root, const glm::vec3& p) {
  // Set before any message goes out, so handlers can read where the touch fell.
  lastPosition = p;
  engine::GameObject* hit = Hit(root, p);
  if (!hit) return nullptr;
  engine::Handle<engine::GameObject> keep(hit);
  Press(*hit, true);
  if (keep) Press(*hit, false);
  // A press handler may have destroyed or hidden the object; it then gets no click and the caller
  // gets nullptr.
  if (!keep || !hit->activeInHierarchy()) return nullptr;
  Click(*hit);
  return keep.Get();
}

// ---- the pointer's path ----

TouchCamera* TouchCamera::Current() { return CurrentTouchCamera().Get(); }

void TouchCamera::OnEnable() { CurrentTouchCamera() = engine::Handle<TouchCamera>(this); }

void TouchCamera::OnDisable() {
  // Another camera may have been enabled since; disabling this one must not take the pointer from
  // it.
  if (CurrentTouchCamera().Get() == this) CurrentTouchCamera() = {};
}

const engine::Camera* TouchCamera::camera() const { return GetComponent<engine::Camera>(); }

glm::vec3 TouchCamera::ScreenToWorld(const glm::vec2& screen) const {
  const glm::vec2 size = ScreenSize();
  if (const engine::Camera* cam = camera()) return cam->ViewportToWorldPoint({screen / size, 0.0f});
  // Without a camera one world unit is one pixel and the origin is the screen's centre: on 1280 x
  // 720, (0, 0) becomes (-640, -360). WorldToScreen undoes exactly this.
  return {screen - size / 2.0f, 0.0f};
}

glm::vec2 TouchCamera::WorldToScreen(const glm::vec3& world) const {
  const glm::vec2 size = ScreenSize();
  if (const engine::Camera* cam = camera()) return glm::vec2(cam->WorldToViewportPoint(world)) * size;
  return glm::vec2(world) + size / 2.0f;
}

engine::GameObject* TouchCamera::HitAt(const glm::vec2& screen) const {
  return HitIn(engine::Scene::Current().roots(), ScreenToWorld(screen));
}

void TouchCamera::Update() {
  // Also keeps Finger to one step a frame when several TouchCameras are enabled.
  if (Current() != this) return;
  Finger::Instance().Step();
  // A handler may open or close windows (and so this camera's scene): the frame's events are
  // taken before any is handled.
  const std::vector<engine::GuiEvent> events = engine::Pointer::Instance().Events();
  engine::Handle<TouchCamera> self(this);
  for (const engine::GuiEvent& ev : events) {
    // The previous event's handler may have destroyed this camera, and Down, Move and Up write its
    // members.
    if (!self) return;
    switch (ev.type) {
      case engine::GuiEventType::MouseDown: Down(ev.mousePosition); break;
      case engine::GuiEventType::MouseDrag: Move(ev.mousePosition); break;
      case engine::GuiEventType::MouseUp: Up(ev.mousePosition); break;
      case engine::GuiEventType::MouseMove: break;
    }
  }
}

void TouchCamera::Down(const glm::vec2& at) {
  Touches::lastPosition = ScreenToWorld(at);
  last_ = at;
  dragging_ = false;
  // A press on empty space stores a null handle, which makes the following Move and Up send
  // nothing.
  pressed_ = engine::Handle<engine::GameObject>(HitAt(at));
  if (engine::GameObject* target = pressed_.Get()) Touches::Press(*target, true);
}

void TouchCamera::Move(const glm::vec2& at) {
  const glm::vec2 delta = at - last_;
  last_ = at;
  engine::GameObject* target = pressed_.Get();
  // A move of zero length does not start a drag, so a finger held still can still click. last_ is
  // already updated, so the next delta counts from here.
  if (!target || delta == glm::vec2(0.0f)) return;
  engine::Handle<engine::GameObject> keep(target);
  if (!dragging_) {
    dragging_ = true;
    target->SendMessage("OnDragStart");
  }
  // The "OnDragStart" handler may have destroyed the target.
  if (keep) Touches::Drag(*target, delta);
}

void TouchCamera::Up(const glm::vec2& at) {
  Touches::lastPosition = ScreenToWorld(at);
  engine::Handle<engine::GameObject> keep = pressed_;
  // Cleared before the handlers run, so the press is over whatever they do; keep carries the
  // target through the rest.
  pressed_ = {};
  engine::GameObject* target = keep.Get();
  if (!target) return;
  Touches::Press(*target, false);
  if (!keep) return;
  // Any movement since the press rules out the click, even one that ended over the same object.
  if (dragging_) {
    target->SendMessage("OnDragEnd");
  } else if (target->activeInHierarchy() && HitAt(at) == target) {
    Touches::Click(*target);
  }
}

Finger& Finger::Instance() { return engine::SingleInstance<Finger>::Get(); }

void Finger::Tap(const glm::vec2& screen) {
  steps_.push_back({Kind::Press, screen});
  steps_.push_back({Kind::Release, screen});
}

void Finger::Drag(const glm::vec2& from, const glm::vec2& by, int steps) {
  steps = std::max(steps, 1);
  steps_.push_back({Kind::Press, from});
  // Counts from 1 so that the last move lands on the end point: by = (100, 0) in 2 steps moves to
  // 50 and 100 past from, then releases at 100. The clamp above keeps the division from being by
  // zero.
  for (int i = 1; i <= steps; ++i) steps_.push_back({Kind::Move, from + by * (float(i) / float(steps))});
  steps_.push_back({Kind::Release, from + by});
}

namespace {
int64_t FrameNow() {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  return e ? e->time().frameCount() : 0;
}
}  // namespace

// The extra frame lets the last event be handled: a step taken in frame 10 leaves the finger busy
// through frame 11 and idle from 12. The starting value of -10 makes an unused finger idle even at
// frame 0.
bool Finger::idle() const { return steps_.empty() && FrameNow() > lastStepFrame_ + 1; }

void Finger::Step() {
  if (steps_.empty()) return;
  lastStepFrame_ = FrameNow();
  const Touch touch = steps_.front();
  // Removed before the pointer is told; each call plays a single step.
  steps_.pop_front();
  engine::Pointer& pointer = engine::Pointer::Instance();
  switch (touch.kind) {
    case Kind::Press: pointer.Press(touch.at); break;
    case Kind::Move: pointer.MoveTo(touch.at); break;
    case Kind::Release: pointer.Release(touch.at); break;
  }
}

}  // namespace toolkit
