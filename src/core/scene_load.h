// The component of a fight map scene that lists its elevator points (up to three), read by the
// fight map by index. Its steps do nothing.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/object.h"
#include "engine/template_values.h"

namespace core {

class SceneLoad : public engine::Cloneable<SceneLoad> {
 public:
  // By elevator index; a template names them by their paths below this object.
  std::vector<engine::ObjectRef> Elevators;

  // Elevator `index`, or nullptr when the scene has none there.
  engine::GameObject* Elevator(size_t index) { return index < Elevators.size() ? Elevators[index].Get(*this) : nullptr; }
  void Describe(engine::Fields& f) {
    f.Name("SceneLoad");
    engine::RefListField(f, "Elevators", Elevators);
  }
};

}  // namespace core
