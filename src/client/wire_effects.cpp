#include "client/wire_parts.h"
#include "effects/effect_types.h"
#include "engine/engine.h"
#include "engine/rendering.h"

namespace client {

void WireEffects() {
  engine::RegisterRenderComponentTypes();
  effects::RegisterEffectTypes();
  // The shaders the package ships that effects look up by name.
  if (engine::Engine* e = engine::Engine::CurrentOrNull()) e->rendering().AddShader("Torvex/PostBloom");
}

}  // namespace client
