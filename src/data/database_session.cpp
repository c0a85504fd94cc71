#include "data/database.h"
#include "data/game_data.h"
#include "engine/single_instance.h"

std::shared_ptr<data::GameData> Database::game;
const std::shared_ptr<data::GlobalData> Database::blobal = std::make_shared<data::GlobalData>();

namespace {
const engine::ResetWithInstances kResetGame([] { Database::game.reset(); });
}  // namespace

void Database::OnEnterGame(std::string_view account) {
  if (game && !account.empty() && !game->account.empty() && game->account != account) game.reset();
  if (game) return;
  game = std::make_shared<data::GameData>();
  game->OnEnter();
}

void Database::OnExitGame() {
  if (game) game->OnExit();
  game.reset();
}
