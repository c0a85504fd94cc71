/*
 * Drives the timed showing and the placement of effect parts. Awake usually sets the hidden
 * starting state, then FixedUpdate counts ticks or Update adds up seconds until a mark is reached
 * and the target is switched. Targets are looked up again through their references at each use, so
 * one that is gone is passed over. The placement components work on their own transform or their
 * children instead, and the last function makes the types known to the registry.
 */
#include "effects/activation_scripts.h"

#include <algorithm>

#include "effects/rotation_scripts.h"
#include "engine/animation.h"
#include "engine/camera.h"
#include "engine/object_template.h"
#include "engine/random.h"
#include "engine/renderers.h"
#include "engine/time.h"
#include "fight/view/fight_renderer.h"

namespace effects {

namespace {

void Show(engine::ObjectRef& ref, const engine::Component& owner, bool on) {
  if (engine::GameObject* o = ref.Get(owner)) o->SetActive(on);
}

void ShowAll(std::vector<engine::ObjectRef>& refs, const engine::Component& owner, bool on) {
  for (engine::ObjectRef& r : refs) Show(r, owner, on);
}

// One tick of a show after `delay` ticks: counts up to the delay and shows on reaching it.
template <class ShowFn>
void CountToShow(int& count, int delay, ShowFn show) {
  // With a delay of 3 the third call shows, and later calls return here. A delay of 0 or less
  // returns on the first call, so show does not run.
  if (count >= delay) return;
  if (++count == delay) show();
}

}  // namespace

void SetActive::Awake() {
  if (engine::GameObject* o = ShowObj.Get(*this)) {
    o->SetActive(false);
    // Resetting the count is what lets a repeated Awake play the show again.
    startTime = 0;
  }
}

void SetActive::FixedUpdate() {
  // Without a target the count stands still, so the delay does not run out meanwhile.
  if (ShowObj.Get(*this) == nullptr) return;
  CountToShow(startTime, ShowDelay, [&] { Show(ShowObj, *this, true); });
}

void SetActive_random::Awake() {
  ShowDelay = engine::Random::Current().Range(Sfrom, Sto);
  // The delay must be drawn first; the base step then hides the object and restarts the count.
  // Each further Awake draws anew.
  SetActive::Awake();
}

void SetActiveGroup::HideGameObject() {
  startTime = 0;
  ShowAll(ShowObj, *this, false);
}

void SetActiveGroup::FixedUpdate() {
  CountToShow(startTime, ShowDelay, [&] { ShowAll(ShowObj, *this, true); });
}

void SetAppear::Awake() {
  if (bClose) Show(ShowObj, *this, false);
  ShowDelay = std::min(ShowDelay, 2);
  ShowLength = std::min(ShowLength, 2);
}

void SetAppear::FixedUpdate() {
  const int before = startTime;
  const int end = ShowDelay + ShowLength;
  // Taking the larger mark lets the count reach ShowDelay even with a negative ShowLength.
  if (startTime <= std::max(end, ShowDelay)) ++startTime;  // past both marks the count rests
  // Delay 2 and length 2 show on tick 2 and hide on tick 4. With length 0 the object is shown on
  // tick 2 and hidden on tick 3, because one tick takes only one branch. With delay 0 the showing
  // branch is not entered at all. After the end the hide repeats every tick.
  if (before < ShowDelay) {
    if (startTime >= ShowDelay) Show(ShowObj, *this, true);
  } else if (startTime >= end) {
    Show(ShowObj, *this, false);
  }
}

void SetAppear2_meshrender::Awake() {
  // Only the renderer is switched; the object's active state is left alone.
  if (auto* r = ShowObj.GetComponent<engine::SkinnedMeshRenderer>(*this)) r->rendererEnabled = false;
}

void SetAppear2_meshrender::FixedUpdate() {
  CountToShow(startTime, ShowDelay, [&] {
    if (auto* r = ShowObj.GetComponent<engine::SkinnedMeshRenderer>(*this)) r->rendererEnabled = true;
  });
}

void SetDuration::Awake() { Show(gameObj, *this, false); }

void SetDuration::FixedUpdate() {
  // The count is tested before it is raised, so delay 0 shows on the first tick. Delay 2 and
  // duration 3 show on the third tick and hide on the sixth.
  if (i == delay) Show(gameObj, *this, true);
  else if (i >= delay + duration) Show(gameObj, *this, false);
  // The count must rest one past the later mark. Resting on delay itself would show the object
  // again every tick.
  if (i <= std::max(delay, delay + duration)) ++i;
}

void SetComponentEnable::Switch(bool on) {
  if (auto* spinner = ftr.GetComponent<freezeTimeRotate>(*this)) spinner->SetEnabled(on);
}

void SetComponentEnable::Awake() {
  if (bClose) Switch(false);
}

void SetComponentEnable::Update() {
  const float before = i;
  if (before <= std::max(Delay, Delay + Length)) i += engine::Time::Current().deltaTime();
  // The values before and after this frame's step are compared, so the enable happens once, on
  // crossing Delay. A long frame that passes both marks still enables first and disables on the
  // next frame.
  if (before < Delay) {
    if (i >= Delay) Switch(true);
  } else if (i >= Delay + Length) {
    Switch(false);
  }
}

void RanOpenObjInList::Awake() {
  ShowAll(OpenObj, *this, false);
  // An empty list has no valid index to draw; the upper bound of the draw is exclusive.
  if (OpenObj.empty()) return;
  const int pick = engine::Random::Current().Range(0, static_cast<int>(OpenObj.size()));
  Show(OpenObj[static_cast<size_t>(pick)], *this, true);
}

void SetObjPos::Update() {
  engine::GameObject* o = obj.Get(*this);
  if (o == nullptr) return;
  const glm::vec3 target = o->transform().position();
  pos = {target.x, target.y, transform().position().z};
  transform().SetPosition(pos);
}

void SetParentNull::Update() {
  if (done_) return;
  // The time is tested before this frame's step is added, so the move comes one frame after the
  // sum reaches ShowDelay, or in the first frame for a delay of 0.
  if (startTime < ShowDelay) {
    startTime += engine::Time::Current().deltaTime();
    return;
  }
  // Set before the root is looked for, so there is a single attempt even when no root is found.
  done_ = true;
  // Outside a fight there is no effect root to move under.
  fightview::FightRenderer& fr = fightview::FightRenderer::Instance();
  if (fr.RoleManager == nullptr) return;
  if (engine::GameObject* root = fr.EffectManager()) transform().SetParent(&root->transform(), true);
}

// The main camera is taken once. If it goes away, Update leaves the last scale in place.
void SetPlaneSize::Awake() { cam = engine::Handle<engine::Camera>(engine::Camera::main()); }

void SetPlaneSize::Update() {
  engine::Camera* c = cam.Get();
  if (c == nullptr) return;
  size = glm::vec3(c->orthographicSize);
  transform().SetLocalScale(size);
}

void SetPosMatrix::computCount() {
  childObjs.clear();
  allObjs.clear();
  Anis.clear();
  allObjs.emplace_back(&gameObject());
  // Active descendants in hierarchy order (depth first).
  auto walk = [&](auto& self, engine::Transform& t) -> void {
    for (int k = 0; k < t.childCount(); ++k) {
      engine::Transform* c = t.GetChild(k);
      // An inactive child is left out with its whole subtree, so it takes no cell in the layout.
      if (!c->gameObject().activeSelf()) continue;
      allObjs.emplace_back(&c->gameObject());
      self(self, *c);
    }
  };
  walk(walk, transform());
  for (const auto& h : allObjs) {
    engine::GameObject* g = h.Get();
    // allObjs also holds this object and deeper descendants; only direct children get a cell.
    // Animations are gathered from all of them.
    if (g->transform().parent() == &transform()) childObjs.push_back(h);
    for (engine::Animation* a : g->GetComponents<engine::Animation>()) Anis.emplace_back(a);
  }
}

void SetPosMatrix::SetPostion() {
  for (const auto& h : childObjs)
    if (engine::GameObject* g = h.Get()) g->transform().SetLocalPosition(glm::vec3(0.0f));
  for (const auto& h : Anis)
    if (engine::Animation* a = h.Get()) a->Play();
  const int perRow = std::max(row, 1);  // a row of fewer than one child lays out one per row
  // Child 0 keeps the origin set above. With row 3 and offset (2, 5), child 4 lands in column 1 of
  // row 1, at x 2 and z 5.
  for (size_t k = 1; k < childObjs.size(); ++k) {
    engine::GameObject* g = childObjs[k].Get();
    if (g == nullptr) continue;
    const int n = static_cast<int>(k);
    g->transform().SetLocalPosition({offset.x * static_cast<float>(n % perRow), 0,
                                     offset.y * static_cast<float>(n / perRow)});
  }
}

void SetPosMatrix::Update() {
  if (!setPos) return;
  computCount();
  pos = glm::vec3(0.0f);
  SetPostion();
  // Clears the request, so setting setPos again asks for one more layout.
  setPos = false;
}

void SetLookatCam::Awake() {
  // Overwrites the previous target, so the component that wakes last wins.
  fightview::FightRenderer::Instance().lookObj = engine::Handle<engine::GameObject>(&gameObject());
}

// Every component declared in the header has its line here, and a new one needs its own to be
// registered.
void RegisterActivationEffects(engine::ComponentTypes& types) {
  types.Register<SetActive>();
  types.Register<SetActive_random>();
  types.Register<SetActiveGroup>();
  types.Register<SetAppear>();
  types.Register<SetAppear2_meshrender>();
  types.Register<SetDuration>();
  types.Register<SetComponentEnable>();
  types.Register<RanOpenObjInList>();
  types.Register<SetObjPos>();
  types.Register<SetParentNull>();
  types.Register<SetPlaneSize>();
  types.Register<SetPosMatrix>();
  types.Register<SetLookatCam>();
}

}  // namespace effects
