// The logged-in player's data as the hub sees it: the store's Database.game, or none.
#pragma once

#include <memory>

#include "data/game_data.h"

namespace core {

std::shared_ptr<data::GameData> CurrentGame();

}  // namespace core
