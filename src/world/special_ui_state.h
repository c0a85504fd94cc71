// The SPECIALUI state: enters one of the feature scenes by the game manager's sub-type (the map
// or scene template the CHANGE state preloaded is instantiated, placed at the origin, named and
// handed to its controller, and the first window opens) and leaves it at the next switch.
#pragma once

#include <memory>

#include "core/game_state.h"
#include "core/game_status.h"
#include "engine/object.h"
#include "world/army_tower_scene.h"

namespace world {

class SpecialUIState final : public core::SimpleState {
 public:
  SpecialUIState();
  bool Enter(core::GameState* prev) override;
  bool Exit(core::GameState* next) override;

  void LoadMap();
  void QuitMap();
  void Add() {}

  engine::Handle<engine::GameObject> mapGameObj;
  std::shared_ptr<ArmyGroupTowerMag> TowerMag;
  engine::Handle<engine::GameObject> buzhengMapObj;
};

// The sub-type the game manager holds (ARMYGROUPTOWER without a game manager).
core::SpecialUIs CurrentSpecialUI();

}  // namespace world
