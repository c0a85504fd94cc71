// The Lua bridge's joins: its script loader over the resource paths, the set-up of script
// components, and the game manager's asset services as script methods of "GameManager".
#include <memory>
#include <optional>
#include <string>

#include "client/wire_parts.h"
#include "core/subsystem_ports.h"
#include "resources/async_loader.h"
#include "resources/game_asset_services.h"
#include "script/class.h"
#include "toolkit/widgets.h"
#include "ui/lua/lua_plus_behaviour.h"
#include "ui/lua/lua_plus_loader.h"
#include "ui/lua/lua_plus_manager.h"

namespace client {
namespace {

// The game manager forwards these to the resource layer's asset services.
void BindAssetServices() {
  using M = core::GameManager;
  using S = resources::GameAssetServices;
  script::Class<M>("GameManager")
      .method("GetModelResource", [](M&, int32_t id) { return S::GetModelResource(id); })
      .method("GetModelPrefab", [](M&, int32_t id) { return S::GetModelPrefab(id); })
      .method("GetMonsterPrefab", [](M&, int32_t id) { return S::GetMonsterPrefab(id); })
      .method("GetPetPrefab", [](M&, int32_t id) { return S::GetPetPrefab(id); })
      .method("GetPetModelResource", [](M&, int32_t id) { return S::GetPetModelResource(id); })
      .method("LoadPrefab", [](M&, int32_t id) { S::LoadPrefab(id); })
      .method("HideCityObjHandler", [](M&, bool state) { S::HideCityObjHandler(state); })
      .method("HideHandler", [](M&, bool state) { S::HideHandler(state); })
      .method("ChangeFollowHero", [](M&) { S::ChangeFollowHero(); })
      .method("ChangeRide", [](M&) { S::ChangeRide(); })
      .method("ChangeMine", [](M&) { S::ChangeMine(); })
      .method("addArmyGroupTowerScene", [](M&) { S::addArmyGroupTowerScene(); })
      .method("worldpostoviwepos", [](M&, glm::vec3 vt) { return S::worldpostoviwepos(vt); })
      .method("worldpostoviwepos", [](M&, glm::vec3 vt, std::string ui) { return S::worldpostoviwepos(vt, ui); })
      .method("worldpostoviwepos", [](M&, glm::vec3 vt, glm::vec3 campos, glm::vec3 camRo) {
        return S::worldpostoviwepos(vt, campos, camRo);
      })
      .method("worldpostoviwepos", [](M&, glm::vec3 vt, glm::vec3 campos, glm::vec3 camRo, std::string ui) {
        return S::worldpostoviwepos(vt, campos, camRo, ui);
      })
      .method("GetEmojiAtlas", [](M&) { S::GetEmojiAtlas(); })
      .method("GetbubbleAtlas", [](M&, std::string name) { S::GetbubbleAtlas(std::move(name)); })
      .method("AtlasFunc", [](M&, std::string atlas, std::string sprName, toolkit::Sprite* sprite) {
        S::AtlasFunc(std::move(atlas), std::move(sprName), engine::Handle<engine::Component>(sprite));
      });
}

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
  BindAssetServices();
  core::ScriptBridgePort::Install(std::make_shared<LuaBridge>());
}

}  // namespace client
