#include "toolkit/input.h"

#include <climits>
#include <cmath>

#include "toolkit/widgets.h"

namespace toolkit {

bool BoxCollider::Contains(const glm::vec3& p) const {
  const engine::Transform& t = transform();
  glm::vec3 local = t.InverseTransformPoint(p) - center;
  return std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2;
}

engine::GameObject* Touches::Hit(engine::GameObject& root, const glm::vec3& p) {
  engine::GameObject* best = nullptr;
  long long bestOrder = 0;
  for (BoxCollider* c : root.GetComponentsInChildren<BoxCollider>()) {
    if (!c->isActiveAndEnabled() || !c->Contains(p)) continue;
    Widget* w = c->GetComponent<Widget>();
    long long order = w ? w->DrawOrder() : LLONG_MIN / 2;
    if (!best || order > bestOrder) best = &c->gameObject(), bestOrder = order;
  }
  return best;
}

void Touches::Press(engine::GameObject& target, bool pressed) {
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
  lastPosition = p;
  engine::GameObject* hit = Hit(root, p);
  if (!hit) return nullptr;
  engine::Handle<engine::GameObject> keep(hit);
  Press(*hit, true);
  if (keep) Press(*hit, false);
  if (!keep || !hit->activeInHierarchy()) return nullptr;
  Click(*hit);
  return keep.Get();
}

}  // namespace toolkit
