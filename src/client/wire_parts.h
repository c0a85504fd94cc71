// The pieces of the client's wiring, one per subsystem (wire_<subsystem>.cpp), and the small
// helpers they share.
#pragma once

#include <string>

#include "core/game_manager.h"

namespace client {

void WireSenders();
void WireWindows();
void WireHandlers();
void WireStore();
void WireFight();
void WireScripts();
void WireEffects();
void WireSceneServices();
void WireCity();
void WireScenes();
void WireChat();

inline core::GameManager* Manager() { return core::GameManager::Instance(); }

// Runs `f` on the game manager when there is one.
template <class F>
void WithManager(F&& f) {
  if (core::GameManager* gm = Manager()) f(*gm);
}

// The game manager's value, or the empty one without a game manager.
template <class F>
std::string FromManager(F&& f) {
  core::GameManager* gm = Manager();
  return gm ? std::string(f(*gm)) : std::string();
}

}  // namespace client
