#include "engine/time.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

Time& Time::Current() { return Engine::Current().time(); }

float Time::deltaTime() const {
  return inFixed_ ? fixedDelta_ : static_cast<float>(scaledDelta_);
}

float Time::time() const { return static_cast<float>(inFixed_ ? fixedTime_ : time_); }

void Time::SetTimeScale(float scale) {
  if (!(scale >= 0)) {
    log::Warn("time scale {} refused; using 0", scale);
    scale = 0;
  }
  timeScale_ = scale;
}

void Time::SetFixedDeltaTime(float seconds) {
  if (!(seconds > 0)) {
    log::Error("fixed delta time {} refused", seconds);
    return;
  }
  fixedDelta_ = seconds;
}

void Time::SetMaximumDeltaTime(float seconds) {
  if (!(seconds > 0)) {
    log::Error("maximum delta time {} refused", seconds);
    return;
  }
  maxDelta_ = seconds;
}

int Time::BeginFrame(double unscaled) {
  if (!(unscaled >= 0) || !std::isfinite(unscaled)) unscaled = 0;
  ++frameCount_;
  unscaledDelta_ = unscaled;
  unscaledTime_ += unscaled;
  if (!realClock_) realtime_ += unscaled;
  scaledDelta_ = std::min(unscaled, static_cast<double>(maxDelta_)) * timeScale_;
  time_ += scaledDelta_;
  // A small tolerance so that frames of exactly one fixed delta give one step each, whatever
  // the rounding of the running sums.
  double due = std::floor((time_ - fixedTime_) / fixedDelta_ + 1e-6);
  // Absurd settings (a huge time scale, a tiny fixed delta) spread their steps over frames
  // rather than overflow the count.
  return due > 0 ? static_cast<int>(std::min(due, static_cast<double>(kMaxFixedStepsPerFrame)))
                 : 0;
}

void Time::BeginFixedStep() {
  fixedTime_ += fixedDelta_;
  inFixed_ = true;
}

void Time::EndFixedStep() { inFixed_ = false; }

}  // namespace engine
