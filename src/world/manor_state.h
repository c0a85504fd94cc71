// The MANOR state: shows the theme scene of the manor being shown and the manor's home window,
// and takes both away at the next switch. What happens inside the scene is the manor scene's.
#pragma once

#include "core/game_state.h"
#include "engine/object.h"

namespace world {

class Manorstate final : public core::SimpleState {
 public:
  Manorstate() : SimpleState(core::GameStatus::MANOR) {}
  bool Enter(core::GameState* prev) override;
  bool Exit(core::GameState* next) override;

  engine::Handle<engine::GameObject> mapGameObj;
};

}  // namespace world
