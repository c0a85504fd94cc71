// The component types that the sample package's templates name, registered as the client's
// start-up does, for tests that read those templates.
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "effects/effect_types.h"
#include "engine/animation.h"
#include "engine/object_template.h"
#include "engine/rendering.h"
#include "fight/view/show_component_types.h"

namespace testing_support {

inline void RegisterSampleComponentTypes() {
  engine::ComponentTypes::Instance().Register<engine::Animation>();
  engine::RegisterRenderComponentTypes();
  effects::RegisterEffectTypes();
  fightview::RegisterShowComponentTypes();
}

// A template of the sample package by its path below the package ("Prefabs/x.bundle/x.json");
// nullptr with `error` set when it does not read.
inline std::unique_ptr<engine::GameObject> ReadSampleTemplate(const std::string& file, std::string& error) {
  std::ifstream in(std::string(RPG_SOURCE_DIR) + "/samples/package/" + file);
  std::stringstream text;
  text << in.rdbuf();
  return engine::ReadTemplate(text.str(), error);
}

}  // namespace testing_support
