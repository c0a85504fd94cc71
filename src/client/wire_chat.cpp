#include "client/wire_parts.h"
#include "data/database.h"
#include "data/game_data.h"
#include "handlers/game_hooks.h"
#include "world/mini_chat_mgr.h"
#include "world/scene_glue.h"

namespace client {

void WireChat() {
  world::InstallChat();
  // The player snapshot at login loads the chat's atlases; the bubble atlas lands in the store.
  handlers::GameHooks& h = handlers::GameHooks::Instance();
  h.chatGetAtlas = [] {
    if (Database::game && Database::game->chatManager) Database::game->chatManager->GetAtlas();
  };
  h.getManorOffLineTip = [](const std::vector<std::pair<int32_t, int32_t>>& reward) {
    world::GetManorOffLineTip(reward);
  };
}

}  // namespace client
