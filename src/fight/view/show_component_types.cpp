#include "fight/view/show_component_types.h"

#include "engine/object_template.h"
#include "fight/view/effect_scripts.h"

namespace fightview {

void RegisterShowComponentTypes() {
  engine::ComponentTypes& types = engine::ComponentTypes::Instance();
  types.Register<FXResDestroy>("FXResDestroy", [](FXResDestroy& c, engine::TemplateFields& f) { f.Get("timeCount", c.timeCount); });
  types.Register<RoleMeta>("RoleMeta");
}

}  // namespace fightview
