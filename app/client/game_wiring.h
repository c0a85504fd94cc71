// The client's joins between the game manager and the layers beside it (the senders, the response
// handlers, the update screen, the Lua bridge), and the readable trace of a run: one line per
// state change, request sent and reply received.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_status.h"
#include "engine/object.h"

namespace client {

// Installs every hook; call once per run, before the game manager's object is created.
void WireGame();

// Starts a dungeon fight from the main city as the dungeon window's script does: the start-fight
// request of chapter and dungeon goes to the game server, whose reply enters BATTLE through
// CHANGE; the fight is shown, its end-fight request sent, and the reply opens the result window.
void StartDungeonFight(int32_t chapter, int32_t dungeon);

// The name of a state index ("HOME"), or "state N" outside the list.
std::string StateName(int index);

// Logs every change of the game manager's current state and quits the engine once `target` is
// the current state.
class StateReporter : public engine::Component {
 public:
  explicit StateReporter(core::GameStatus target) : target_(target) {}
  std::string TypeName() const override { return "StateReporter"; }
  void Update() override;
  bool reached = false;

 private:
  core::GameStatus target_;
  const void* last_ = nullptr;
};

}  // namespace client
