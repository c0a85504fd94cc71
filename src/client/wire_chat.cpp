#include "client/wire_parts.h"
#include "data/database.h"
#include "data/game_data.h"
#include "resources/game_asset_services.h"
#include "world/mini_chat_mgr.h"

namespace client {

void WireChat() {
  world::InstallChat();
  // The bubble atlas the chat loads lands in the store.
  resources::GameAssetServices::hooks().setBubbleAtlas = [](std::shared_ptr<engine::TemplateAsset> atlas) {
    if (Database::game && Database::game->chatManager) Database::game->chatManager->bubbleAtlas = std::move(atlas);
  };
}

}  // namespace client
