/*
 * Creates and drops the session state held in `Database::game`, and turns the offline yield into
 * messages for its window.
 */
#include "data/database.h"
#include "data/game_data.h"
#include "data/window_port.h"
#include "engine/single_instance.h"
#include "proto/Common.pb.h"

std::shared_ptr<data::GameData> Database::game;
const std::shared_ptr<data::GlobalData> Database::blobal = std::make_shared<data::GlobalData>();

namespace {
// `game` is a plain static outside SingleInstance, so its clearing is registered separately.
const engine::ResetWithInstances kResetGame([] { Database::game.reset(); });
}  // namespace

void Database::OnEnterGame(std::string_view account) {
  // State is replaced only when both account names are known and differ; an empty name on either
  // side keeps it.
  if (game && !account.empty() && !game->account.empty() && game->account != account) game.reset();
  if (game) return;
  game = std::make_shared<data::GameData>();
  game->OnEnter();
}

void Database::OnExitGame() {
  // OnExit runs while `game` still points to the state.
  if (game) game->OnExit();
  game.reset();
}

void Database::GetManorOffLineTip(const std::vector<std::pair<int32_t, int32_t>>& yield) {
  if (yield.empty()) return;
  data::Messages entries;
  for (const auto& [key, value] : yield) {
    auto e = std::make_shared<protobuf::IntIntEntry>();
    e->set_key(key);
    e->set_value(value);
    entries.push_back(std::move(e));
  }
  // The lambda copies `entries`, so it does not depend on this function's locals.
  data::Windows().OpenWithCall("ManorOffLineTipUI", "ShowDetailInfo",
                               [entries] { return std::optional<data::ScriptArgs>(data::ScriptArgs{entries}); });
}
