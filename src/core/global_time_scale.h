// A scene component that keeps the engine time scale at the value it found when it started,
// times a multiplier set on the scene.
#pragma once

#include "engine/component.h"

namespace core {

class GlobalTimeScale : public engine::Cloneable<GlobalTimeScale> {
 public:
  float timeScale = 0;  // recorded when the component starts
  float timeMultiplier = 1;  // the scene's setting

  void Describe(engine::Fields& f) { f.Name("GlobalTimeScale").Field("timeMultiplier", timeMultiplier); }

  void Start() override;
  void Update() override;
  // Back to the recorded scale, without the multiplier.
  void TimeReset();
};

}  // namespace core
