// The feature scenes' joins: the SPECIALUI and MANOR states, the handlers' line-up hooks (the home
// line-up serves the core's city port behind the walkable city), the scene component types
// templates may name, the card-draw camera and effect anchor, and the scenes' script surface.
#include <memory>

#include "client/wire_parts.h"
#include "core/game_hooks.h"
#include "core/subsystem_ports.h"
#include "handlers/game_hooks.h"
#include "resources/game_asset_services.h"
#include "ui/controls/control_keys.h"
#include "world/card_draw.h"
#include "world/fairyland.h"
#include "world/home_lineup.h"
#include "world/manor_state.h"
#include "world/special_ui_state.h"
#include "world/special_ui_state_bindings.h"

namespace client {

void WireScenes() {
  core::GameManager::SetStateMaker(core::GameStatus::SPECIALUI, [] { return std::make_shared<world::SpecialUIState>(); });
  core::GameManager::SetStateMaker(core::GameStatus::MANOR, [] { return std::make_shared<world::Manorstate>(); });
  world::RegisterSceneTypes();
  world::DescribeSceneScripts();

  resources::GameAssetServices::hooks().rebuildCityHeroes = [] {
    if (world::FTMainCity* city = world::MainCity()) city->CreateHero();
  };
  handlers::GameHooks& h = handlers::GameHooks::Instance();
  h.mainCityExists = [] { return world::MainCity() != nullptr; };
  h.mainCityCreateHero = [] {
    if (world::FTMainCity* city = world::MainCity()) city->CreateHero();
  };
  h.fairylandInitialModel = [] {
    if (world::FairylandMap* map = world::FairylandMap::Instance()) map->InitialModel();
  };
  h.mainCityChangePlayerTitle = [] {
    if (world::FTMainCity* city = world::MainCity()) city->ChangePlayerTitle();
  };

  core::GameHooks& core = core::GameHooks::Instance();
  core.SetCardCameraPos = [](int32_t state) {
    if (world::GetCardManager* m = world::GetCardManager::Instance()) m->SetCameraPos(state);
  };
  core.PlayCardCameraAnim = [](const std::string& clip) {
    if (world::GetCardManager* m = world::GetCardManager::Instance()) m->PlayCameraClip(clip);
  };
  ui::controls::ControlServices::Instance().cardFxAnchor = []() -> engine::GameObject* {
    world::GetCardManager* m = world::GetCardManager::Instance();
    return m ? m->GetFXPos.Get() : nullptr;
  };
}

}  // namespace client
