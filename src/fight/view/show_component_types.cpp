#include "fight/view/show_component_types.h"

#include "engine/object_template.h"
#include "fight/view/effect_scripts.h"
#include "fight/view/find_atk_actor.h"
#include "fight/view/map_manager.h"

namespace fightview {

void RegisterShowComponentTypes() {
  engine::ComponentTypes& types = engine::ComponentTypes::Instance();
  types.Register<FXResDestroy>("FXResDestroy", [](FXResDestroy& c, engine::TemplateFields& f) { f.Get("timeCount", c.timeCount); });
  types.Register<RoleMeta>("RoleMeta");
  types.Register<RunStandFX>("RunStandFX", [](RunStandFX& c, engine::TemplateFields& f) {
    f.Get("runFX", c.runFXPaths);
    f.Get("standFX", c.standFXPaths);
  });
  types.Register<ChangeFace>("ChangeFace", [](ChangeFace& c, engine::TemplateFields& f) {
    f.Get("norFace", c.norFacePath);
    f.Get("changeFace", c.changeFacePaths);
  });
  types.Register<ChangeFaceSet>("ChangeFaceSet", [](ChangeFaceSet& c, engine::TemplateFields& f) {
    f.Get("faceId", c.faceId);
    f.Get("startDelay", c.startDelay);
    f.Get("changeDuration", c.changeDuration);
  });
  types.Register<SetExScene>("SetExScene", [](SetExScene& c, engine::TemplateFields& f) {
    f.Get("HideObj", c.hidePath);
    f.Get("ShowObj", c.showPath);
    f.Get("checkturn", c.checkturn);
  });
}

}  // namespace fightview
