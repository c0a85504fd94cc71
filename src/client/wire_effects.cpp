#include "client/wire_parts.h"
#include "core/common_fun_manager.h"
#include "effects/effect_types.h"
#include "engine/bones.h"
#include "engine/engine.h"
#include "engine/rendering.h"

namespace client {

namespace {

// Role models follow the player's outline setting.
class OutlineSetting : public engine::OutlineSettingPort {
 public:
  bool HasOutline() override { return core::CommonFunManager::Instance().HasOutline(); }
};

}  // namespace

void WireEffects() {
  engine::RegisterRenderComponentTypes();  // model and effect templates carry renderers and cameras
  effects::RegisterEffectTypes();
  engine::OutlineSettingPort::Install(std::make_shared<OutlineSetting>());
  // The shaders the package ships that effects look up by name.
  if (engine::Engine* e = engine::Engine::CurrentOrNull()) e->rendering().AddShader("Torvex/PostBloom");
}

}  // namespace client
