// The client's wiring: fills every port and hook of the layers with its provider, once per run,
// before the game manager's object is created. The client's main and the road tests both call
// WireGame, so what the tests run is what the client runs.
#pragma once

#include <cstdint>

namespace client {

// Installs every provider, makes the start scene's UI camera and starts a fresh run summary.
void WireGame();

// Starts a dungeon fight from the main city as the dungeon window's script does: the start-fight
// request of chapter and dungeon goes to the game server, whose reply enters BATTLE through
// CHANGE; the fight is shown, its end-fight request sent, and the reply opens the result window.
void StartDungeonFight(int32_t chapter, int32_t dungeon);

}  // namespace client
