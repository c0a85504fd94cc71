// The feature scenes' joins: the SPECIALUI and MANOR states, the handlers' line-up hooks (the home
// line-up serves the core's city port behind the walkable city), the scene component types
// templates may name, the card-draw scene's camera and effect anchor, and the scenes' script surface.
#include <memory>
#include <string>

#include "client/wire_parts.h"
#include "core/subsystem_ports.h"
#include "engine/log.h"
#include "handlers/scene_port.h"
#include "world/army_tower_scene.h"
#include "world/card_draw.h"
#include "world/city_service.h"
#include "world/fairyland.h"
#include "world/home_lineup.h"
#include "world/manor_scene.h"
#include "world/manor_state.h"
#include "world/penglai.h"
#include "world/scene_glue.h"
#include "world/special_ui_state.h"
#include "world/special_ui_state_bindings.h"

namespace client {
namespace {

// The scenes as the replies reach them: each call finds its scene, or skips with a line.
class HandlerScenes final : public handlers::ScenePort {
 public:
  bool MainCityExists() override { return world::MainCity() != nullptr; }
  void MainCityCreateHero() override {
    if (world::FTMainCity* city = world::MainCity()) city->CreateHero();
  }
  void MainCityChangePlayerTitle() override {
    if (world::FTMainCity* city = world::MainCity()) city->ChangePlayerTitle();
  }
  // The walkable city behind the core's city port shows the reply's players.
  void MainCityPlayers() override {
    if (auto* city = dynamic_cast<world::CityService*>(&core::City())) city->OnMainCityReply();
  }
  void FairylandInitialModel() override {
    if (world::FairylandMap* map = world::FairylandMap::Instance()) map->InitialModel();
  }
  void CreatRedPacket() override { world::CreatRedPacket(); }
  void SetFieldState(int32_t field, int32_t state, int32_t crop) override {
    if (world::ManorManager* manor = world::ManorManager::Instance())
      manor->SetFieldState(field, state, crop);
    else
      engine::log::Warn("SetFieldState: no manor scene");
  }
  void SetFort(bool flag) override { world::SetFort(flag); }
};

// The card-draw scene's camera and effect anchor, while that scene is up.
class CardDrawScene final : public core::CardCameraPort {
 public:
  void SetCardCameraPos(int32_t state) override {
    if (world::GetCardManager* m = world::GetCardManager::Instance()) m->SetCameraPos(state);
  }
  void PlayCardCameraAnim(const std::string& clip) override {
    if (world::GetCardManager* m = world::GetCardManager::Instance()) m->PlayCameraClip(clip);
  }
  engine::GameObject* FxAnchor() override {
    world::GetCardManager* m = world::GetCardManager::Instance();
    return m ? m->GetFXPos.Get() : nullptr;
  }
};

}  // namespace

void WireScenes() {
  core::GameManager::SetStateMaker(core::GameStatus::SPECIALUI, [] { return std::make_shared<world::SpecialUIState>(); });
  core::GameManager::SetStateMaker(core::GameStatus::MANOR, [] { return std::make_shared<world::Manorstate>(); });
  world::RegisterSceneTypes();
  world::InstallArmyTowerBuiltins();
  world::DescribeSceneScripts();

  handlers::ScenePort::Install(std::make_shared<HandlerScenes>());

  core::CardCameraPort::Install(std::make_shared<CardDrawScene>());
}

}  // namespace client
