// The component of a fight map scene that lists its elevator points (up to three), read by the
// fight map by index. Its steps do nothing.
#pragma once

#include <vector>

#include "engine/object.h"

namespace core {

class SceneLoad : public engine::Cloneable<SceneLoad> {
 public:
  std::vector<engine::Handle<engine::GameObject>> Elevators;

  std::string TypeName() const override { return "SceneLoad"; }
  void OnCloned(const engine::CloneMap& map) override {
    for (auto& e : Elevators) e = map(e);
  }
};

}  // namespace core
