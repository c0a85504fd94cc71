// Keeps its object on another's x and y, its own z kept.
#pragma once

#include <glm/glm.hpp>

#include "engine/handle.h"
#include "engine/object.h"

namespace effects {

class SetObjPos : public engine::Cloneable<SetObjPos> {
 public:
  engine::Handle<engine::GameObject> obj;
  glm::vec3 pos{0.0f};
  void Describe(engine::Fields& f) { f.Name("SetObjPos").Handle(obj).Field("pos", pos); }
  void Update() override {
    engine::GameObject* o = obj.Get();
    if (o == nullptr) return;
    const glm::vec3 at = o->transform().position();
    pos = {at.x, at.y, transform().position().z};
    transform().SetPosition(pos);
  }
};

}  // namespace effects
