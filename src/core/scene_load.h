// The component of a fight map scene that lists its elevator points (up to three), read by the
// fight map by index. Its steps do nothing.
#pragma once

#include <vector>

#include "engine/object.h"

namespace core {

class SceneLoad : public engine::Cloneable<SceneLoad> {
 public:
  std::vector<engine::Handle<engine::GameObject>> Elevators;

  void Describe(engine::Fields& f) { f.Name("SceneLoad").Handle(Elevators); }
};

}  // namespace core
