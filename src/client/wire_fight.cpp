// The fight presentation's joins: the fight states, the fight window's script class, the show
// components and the game core's calls into the presentation.
#include <memory>

#include "client/wire_parts.h"
#include "core/subsystem_ports.h"
#include "fight/view/fight_info.h"
#include "fight/view/fight_renderer.h"
#include "fight/view/fight_states.h"
#include "fight/view/show_component_types.h"

namespace client {

void WireFight() {
  fightview::InstallFightStates();
  fightview::FightInfo::RegisterScriptClass();
  fightview::RegisterShowComponentTypes();
  core::FightViewPort::Install(std::make_shared<fightview::FightViewService>());
}

}  // namespace client
