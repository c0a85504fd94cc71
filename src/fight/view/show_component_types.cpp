#include "fight/view/show_component_types.h"

#include "engine/object_template.h"
#include "fight/view/effect_scripts.h"
#include "fight/view/find_atk_actor.h"
#include "fight/view/map_manager.h"

namespace fightview {

void RegisterShowComponentTypes() {
  engine::ComponentTypes& types = engine::ComponentTypes::Instance();
  types.Register<FXResDestroy>();
  types.Register<RoleMeta>();
  types.Register<RoleAnimation>();
  types.Register<HeroChangeScale>();
  types.Register<RunStandFX>();
  types.Register<ChangeFace>();
  types.Register<ChangeFaceSet>();
  types.Register<SetExScene>();
}

}  // namespace fightview
