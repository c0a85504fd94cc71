// Tweens: alpha, position or rotation of an object from `from` to `to` over `duration` seconds of
// scaled time, played forward or in reverse; the finish handler runs when an end is reached.
#pragma once

#include <glm/glm.hpp>

#include <functional>

#include "engine/object.h"

namespace toolkit {

class Tween : public engine::Cloneable<Tween> {
 public:
  enum class Kind { Alpha, Position, Rotation };
  void Describe(engine::Fields& f) { f.Name("UITweener"); }
  void Update() override;

  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Back to the start of the current direction, applied at once.
  void ResetToBeginning();
  // Samples the tween at 0..1 and applies it.
  void Sample(float f);
  float factor() const { return factor_; }

  Kind kind = Kind::Position;
  glm::vec3 from{0}, to{0};  // alpha uses x; rotation is Euler degrees
  float duration = 1;
  std::function<void()> onFinished;

 private:
  void Play(bool forward);
  float factor_ = 0;
  bool forward_ = true;
  bool playing_ = false;
};

}  // namespace toolkit
