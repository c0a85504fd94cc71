/*
 * Resets the run's summary, then runs the subsystem joins in a fixed order; a separate call sends
 * the request for a dungeon fight.
 */
#include "client/wiring.h"

#include "client/state_reporter.h"
#include "client/wire_parts.h"
#include "core/core_states.h"
#include "data/game_data.h"
#include "engine/engine.h"
#include "net/senders/message_send.h"
#include "resources/game_services.h"
#include "resources/update_ui.h"
#include "script/ref.h"
#include "ui/lua/lua_plus_manager.h"

namespace client {

void WireGame() {
  // The summary is one static object, so without this an earlier run's steps and counts would
  // carry over.
  Summary() = RoadSummary{};
  InstallRoadScript();
  resources::RegisterStartScreens(engine::Engine::Current().resources());
  core::RegisterStartResources();
  resources::InstallGameServices();
  WireSenders();
  WireWindows();
  WireHandlers();
  WireStore();
  WireFight();
  WireScripts();
  WireEffects();
  WireSceneServices();
  WireCity();
  WireScenes();
  WireChat();
}

void StartDungeonFight(int32_t chapter, int32_t dungeon) {
  ui::LuaPlusManager& lua = ui::LuaPlusManager::Instance();
  // Script tables count from 1: chapter 3, dungeon 5 goes out as {3, 5}.
  script::Table param = lua.CreateTable();
  param.Set(1, chapter);
  param.Set(2, dungeon);
  net::MessageSend::Instance().SendPBStartFightRequest(int32_t(data::FightType::NORMAL), param);
}

}  // namespace client
