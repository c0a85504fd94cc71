#include "fight/view/effect_scripts.h"

#include "engine/log.h"
#include "engine/renderers.h"
#include "engine/time.h"
#include "fight/view/show_clips.h"

namespace fightview {

namespace {

using ObjectList = std::vector<engine::Handle<engine::GameObject>>;

engine::Handle<engine::GameObject> Below(const engine::Component& c, const std::string& path) {
  engine::Transform* t = c.transform().Find(path);
  if (t == nullptr) {
    engine::log::Warn("{} on {}: no object '{}' below it", c.TypeName(), c.gameObject().name(), path);
    return {};
  }
  return engine::Handle<engine::GameObject>(&t->gameObject());
}

// A path that finds nothing keeps its slot, so the faces keep their indices.
void ResolveAll(const engine::Component& c, std::vector<std::string>& paths, ObjectList& out) {
  for (const std::string& p : paths) out.push_back(Below(c, p));
  paths.clear();
}

void SetActive(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* g = h.Get()) g->SetActive(on);
}

}  // namespace

void FXResDestroy::Update() {
  if (done_) return;
  elapsed_ += engine::Time::Current().deltaTime();
  if (elapsed_ + 1e-6 < static_cast<double>(timeCount) / 10.0) return;
  done_ = true;
  engine::Destroy(&gameObject());
}

void RoleAnimation::Reset() {
  mainColor = glm::vec4(1.0f);
  outlineColor = addedColor = glm::vec4(0, 0, 0, 1);
  changed = false;
  ++resets;
  for (auto* r : gameObject().GetComponents<engine::Renderer>()) r->rendererEnabled = true;
}

void HeroChangeScale::SetAnimation(engine::Animation* a, engine::Animation* r) {
  anim = engine::Handle<engine::Animation>(a);
  animR = engine::Handle<engine::Animation>(r);
  if (delayTime == 0) {
    PlayChange();
  } else {
    waiting_ = true;
    waited_ = 0;
  }
}

void HeroChangeScale::FixedUpdate() {
  if (!waiting_ || ++waited_ < delayTime) return;
  waiting_ = false;
  PlayChange();
}

void HeroChangeScale::PlayChange() {
  engine::Animation* a = anim.Get();
  if (a == nullptr || !changeAnimClip) return;
  a->Stop();
  a->AddClip(changeAnimClip, changeAnimClip->name());
  a->clip = changeAnimClip->name();
  a->Play(a->clip);
}

void RunStandFX::Resolve() {
  ResolveAll(*this, runFXPaths, runFX);
  ResolveAll(*this, standFXPaths, standFX);
}

void RunStandFX::DoMove(bool isMove) {
  Resolve();
  for (const auto& g : runFX) SetActive(g, isMove);
  for (const auto& g : standFX) SetActive(g, !isMove);
  const int shown = isMove ? 1 : 0;
  if (shown == shown_) return;  // the group orders repeat: only a switch is worth a line
  shown_ = shown;
  FightLog("run/stand effects of " + gameObject().name() + ": " + (isMove ? "run" : "stand"));
}

void ChangeFace::Resolve() {
  if (!norFacePath.empty()) {
    norFace = Below(*this, norFacePath);
    norFacePath.clear();
  }
  ResolveAll(*this, changeFacePaths, changeFace);
}

void ChangeFace::ChangeRoleFace(int type, int time) {
  Resolve();
  if (type < 0 || static_cast<size_t>(type) >= changeFace.size()) return;
  addTime = 0;
  changeTime = time;
  bChange = true;
  SetActive(norFace, false);
  SetActive(changeFace[static_cast<size_t>(type)], true);
  FightLog("face swap: " + gameObject().name() + " shows face " + std::to_string(type) + " for " +
           std::to_string(time) + " steps");
}

void ChangeFace::FixedUpdate() {
  if (!bChange) return;
  if (++addTime < changeTime) return;
  SetActive(norFace, true);
  for (const auto& g : changeFace) SetActive(g, false);
  bChange = false;
  FightLog("face swap: " + gameObject().name() + " shows its normal face again after " + std::to_string(addTime) +
           " steps");
}

}  // namespace fightview
