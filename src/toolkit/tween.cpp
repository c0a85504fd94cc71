/*
 * Moves a 0..1 factor by the frame's share of the duration, up or down by direction, and applies
 * the blend of from and to. Play keeps the current factor, so reversing midway turns back from
 * there.
 */
#include "toolkit/tween.h"

#include <algorithm>

#include "engine/time.h"
#include "toolkit/widgets.h"

namespace toolkit {

void Tween::Play(bool forward) {
  forward_ = forward;
  playing_ = true;
  SetEnabled(true);
}

void Tween::ResetToBeginning() {
  factor_ = forward_ ? 0.0f : 1.0f;
  Sample(factor_);
}

void Tween::Sample(float f) {
  glm::vec3 v = from + (to - from) * f;
  switch (kind) {
    case Kind::Alpha:
      for (Widget* w : gameObject().GetComponents<Widget>()) w->SetAlpha(v.x);
      if (Panel* p = GetComponent<Panel>()) p->alpha = v.x;
      break;
    case Kind::Position:
      transform().SetLocalPosition(v);
      break;
    case Kind::Rotation:
      transform().SetLocalEulerAngles(v);
      break;
  }
}

void Tween::Update() {
  if (!playing_) return;
  // A duration of 0 or less reaches the end in one update.
  float step = duration > 0 ? engine::Time::Current().deltaTime() / duration : 1.0f;
  factor_ = std::clamp(factor_ + (forward_ ? step : -step), 0.0f, 1.0f);
  Sample(factor_);
  if ((forward_ && factor_ >= 1) || (!forward_ && factor_ <= 0)) {
    // Cleared before the handler, which may start the tween again.
    playing_ = false;
    if (onFinished) onFinished();
  }
}

}  // namespace toolkit
