/*
 * Hands out shared ownership of the store's game, possibly null.
 */
#include "core/current_game.h"

#include "data/database.h"

namespace core {

std::shared_ptr<data::GameData> CurrentGame() { return Database::game; }

}  // namespace core
