// The Lua bridge's joins: its script loader over the resource paths, the set-up of script
// components, and the game manager's asset services as script methods of "GameManager" (declared
// by the resource layer).
#include <memory>
#include <optional>
#include <string>

#include "client/wire_parts.h"
#include "core/subsystem_ports.h"
#include "resources/async_loader.h"
#include "resources/script_bindings.h"
#include "ui/lua/lua_plus_behaviour.h"
#include "ui/lua/lua_plus_loader.h"
#include "ui/lua/lua_plus_manager.h"

namespace client {
namespace {

class LuaBridge final : public core::ScriptBridgePort {
 public:
  void CreateLuaBridge() override {
    // Scripts come through the resource paths, so a patched script is read from the update
    // folder in place of the package's (a listed one missing there is found by the state's own
    // search of the package).
    ui::LuaPlusLoader::SetResolver([](const std::string& rel) -> std::optional<std::string> {
      const size_t slash = rel.rfind('/');
      const std::string dir = slash == std::string::npos ? std::string() : rel.substr(0, slash + 1);
      auto data = resources::AsyncLoader::LoadData(resources::BareName(rel), dir, "")->SyncLoad();
      if (!data) return std::nullopt;
      return *data;
    });
    ui::LuaPlusManager::Instance();
  }
  bool AwakeScriptObject(engine::GameObject& obj) override {
    ui::LuaPlusBehaviour* behaviour = obj.GetComponent<ui::LuaPlusBehaviour>();
    if (behaviour) behaviour->OnAwake();
    return behaviour != nullptr;
  }
};

}  // namespace

void WireScripts() {
  resources::RegisterScriptClasses();
  core::ScriptBridgePort::Install(std::make_shared<LuaBridge>());
}

}  // namespace client
