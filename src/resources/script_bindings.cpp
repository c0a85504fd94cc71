// The game manager forwards these to the asset services. A script cannot hold an unstarted
// routine: the two routine makers, called from a script, start their routine on the game manager,
// as the services that start them do.
#include "resources/script_bindings.h"

#include "core/game_manager.h"
#include "resources/game_asset_services.h"
#include "resources/game_host.h"
#include "script/class.h"
#include "toolkit/widgets.h"

namespace resources {

// The declarations run inside the initializer of a function-local static, so a second call finds
// them done, and a concurrent first call waits until the running one has finished.
void RegisterScriptClasses() {
  static const bool done = [] {
    using M = core::GameManager;
    using S = GameAssetServices;
    // The lambdas take a game manager because the methods are declared on that class; they ignore
    // it and call static services. The two tower scene methods differ in the case of one letter:
    // the lower-case one calls its service directly, the other starts a routine. The four
    // worldpostoviwepos entries share a name and differ in their argument lists alone.
    script::Class<M>("GameManager")
        .method("GetModelResource", [](M&, int32_t id) { return S::GetModelResource(id); })
        .method("GetModelPrefab", [](M&, int32_t id) { return S::GetModelPrefab(id); })
        .method("GetMonsterPrefab", [](M&, int32_t id) { return S::GetMonsterPrefab(id); })
        .method("GetPetPrefab", [](M&, int32_t id) { return S::GetPetPrefab(id); })
        .method("GetPetModelResource", [](M&, int32_t id) { return S::GetPetModelResource(id); })
        .method("LoadPrefab", [](M&, int32_t id) { S::LoadPrefab(id); })
        .method("AddModel", [](M&, std::string name) { GameHost::Instance().Start(S::AddModel(std::move(name))); })
        .method("HideCityObjHandler", [](M&, bool state) { S::HideCityObjHandler(state); })
        .method("HideHandler", [](M&, bool state) { S::HideHandler(state); })
        .method("ChangeFollowHero", [](M&) { S::ChangeFollowHero(); })
        .method("ChangeRide", [](M&) { S::ChangeRide(); })
        .method("ChangeMine", [](M&) { S::ChangeMine(); })
        .method("addArmyGroupTowerScene", [](M&) { S::addArmyGroupTowerScene(); })
        .method("AddArmyGroupTowerScene", [](M&) { GameHost::Instance().Start(S::AddArmyGroupTowerScene()); })
        .method("worldpostoviwepos", [](M&, glm::vec3 vt) { return S::worldpostoviwepos(vt); })
        .method("worldpostoviwepos", [](M&, glm::vec3 vt, std::string ui) { return S::worldpostoviwepos(vt, ui); })
        .method("worldpostoviwepos", [](M&, glm::vec3 vt, glm::vec3 campos, glm::vec3 camRo) {
          // All three arguments have the same vector type, so swapping two of them would still
          // compile; keep the order vt, campos, camRo.
          return S::worldpostoviwepos(vt, campos, camRo);
        })
        .method("worldpostoviwepos", [](M&, glm::vec3 vt, glm::vec3 campos, glm::vec3 camRo, std::string ui) {
          return S::worldpostoviwepos(vt, campos, camRo, ui);
        })
        .method("GetEmojiAtlas", [](M&) { S::GetEmojiAtlas(); })
        .method("GetbubbleAtlas", [](M&, std::string name) { S::GetbubbleAtlas(std::move(name)); })
        .method("AtlasFunc", [](M&, std::string atlas, std::string sprName, toolkit::Sprite* sprite) {
          // The service takes a handle to the base component type, so the raw sprite pointer from
          // the script is wrapped here.
          S::AtlasFunc(std::move(atlas), std::move(sprName), engine::Handle<engine::Component>(sprite));
        });
    // The value carries no meaning; the static just needs an initializer for the lambda to run in.
    return true;
  }();
  (void)done;
}

}  // namespace resources
