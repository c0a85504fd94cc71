#include "client/wire_parts.h"
#include "core/common_fun_manager.h"
#include "effects/effect_types.h"
#include "engine/application.h"
#include "engine/bones.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/rendering.h"
#include "engine/text.h"

namespace client {

namespace {

// Role models follow the player's outline setting.
class OutlineSetting : public engine::OutlineSettingPort {
 public:
  bool HasOutline() override { return core::CommonFunManager::Instance().HasOutline(); }
};

// Every shader the package lists ("Shader/shaders.txt", a name a line, "#" comments), so that
// effects and models find them by name, the outline variants among them.
void LoadPackageShaders(engine::Engine& e) {
  constexpr std::string_view kList = "Shader/shaders.txt";
  std::optional<std::string> text = e.application().ReadPackageFile(kList);
  if (!text) {
    engine::log::Warn("{}: not in the package, no shader is known by name", kList);
    return;
  }
  for (std::string line : engine::Split(*text, '\n')) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    if (!e.rendering().FindShader(line)) e.rendering().AddShader(line);
  }
}

}  // namespace

void WireEffects() {
  engine::RegisterRenderComponentTypes();  // model and effect templates carry renderers and cameras
  effects::RegisterEffectTypes();
  engine::OutlineSettingPort::Install(std::make_shared<OutlineSetting>());
  if (engine::Engine* e = engine::Engine::CurrentOrNull()) LoadPackageShaders(*e);
}

}  // namespace client
