// The client's joins between the game manager and the layers beside it (the senders, the response
// handlers, the update screen, the Lua bridge), and the readable trace of a run: one line per
// state change, request sent and reply received.
#pragma once

#include <string>

#include "core/game_status.h"
#include "engine/object.h"

namespace client {

// Installs every hook; call once per run, before the game manager's object is created.
void WireGame();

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
