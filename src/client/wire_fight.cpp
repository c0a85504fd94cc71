// The fight presentation's joins: the fight states, the fight window's script class and the show
// components.
#include "client/wire_parts.h"
#include "core/game_hooks.h"
#include "fight/view/fight_info.h"
#include "fight/view/fight_renderer.h"
#include "fight/view/fight_states.h"
#include "fight/view/show_component_types.h"

namespace client {

// The fight states, the fight window's script class and the show components.
void WireFight() {
  fightview::InstallFightStates();
  fightview::FightInfo::RegisterScriptClass();
  fightview::RegisterShowComponentTypes();

  core::GameHooks& core = core::GameHooks::Instance();
  core.SetFightStateEnd = [] { fightview::FightRenderer::Instance().SetFightStateEnd(); };
  core.SetFightStatePause = [](bool on) { fightview::FightRenderer::Instance().SetFightStatePause(on); };
  core.SetFightShowState = [](bool on) { fightview::FightRenderer::Instance().SetFightShowState(on); };
}

}  // namespace client
