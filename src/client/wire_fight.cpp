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
namespace {

class FightPresentation final : public core::FightViewPort {
 public:
  void SetFightStateEnd() override { fightview::FightRenderer::Instance().SetFightStateEnd(); }
  void SetFightStatePause(bool on) override { fightview::FightRenderer::Instance().SetFightStatePause(on); }
  void SetFightShowState(bool on) override { fightview::FightRenderer::Instance().SetFightShowState(on); }
};

}  // namespace

void WireFight() {
  fightview::InstallFightStates();
  fightview::FightInfo::RegisterScriptClass();
  fightview::RegisterShowComponentTypes();
  core::FightViewPort::Install(std::make_shared<FightPresentation>());
}

}  // namespace client
