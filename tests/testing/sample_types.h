// The component types that the sample package's templates name, registered as the client's
// start-up does, for tests that read those templates.
#pragma once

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

}  // namespace testing_support
