#include "fight/view/effect_scripts.h"

#include "engine/log.h"
#include "engine/renderers.h"
#include "engine/time.h"

namespace fightview {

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

}  // namespace fightview
