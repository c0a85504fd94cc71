/*
 * Fills the shared component registry with the fight view's scripts, two core types, and the form
 * and widgets of the fight window. A new fight component that templates have to name needs a line
 * here and its header among the includes.
 */
#include "fight/view/show_component_types.h"

#include "core/global_time_scale.h"
#include "core/scene_load.h"
#include "engine/object_template.h"
#include "fight/view/effect_scripts.h"
#include "fight/view/fight_ui.h"
#include "fight/view/find_atk_actor.h"
#include "fight/view/fly_obj.h"
#include "fight/view/hp_bar_manager.h"
#include "fight/view/map_manager.h"
#include "toolkit/audio.h"
#include "toolkit/input.h"
#include "toolkit/widgets.h"
#include "ui/gui_form.h"

namespace fightview {

// Keeps no flag of its own, so holding to a single call is up to the caller.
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
  types.Register<MapManager>();
  types.Register<MapMove>();
  // This type and the next live in the core namespace, but templates name them without a prefix.
  types.Register<core::SceneLoad>();
  types.Register<core::GlobalTimeScale>();
  types.Register<FindAtkActor>();
  types.Register<FindAtkActorBoneRand>();
  types.Register<FindShowActors>();
  types.Register<SkillShowPosSet>();
  types.Register<p2pBullet>();
  types.Register<RanBullet>();
  types.Register<GoToTarget>();
  types.Register<GoStandToTarget>();
  types.Register<GoStayToTarget>();
  types.Register<gotoTarget_goskill>();
  types.Register<gotoTarget_goskillFly>();
  types.Register<attackdEffect>();
  types.Register<FazhenSkill>();
  types.Register<FightUI>();
  types.Register<HpBarManager>();
  // The fight window's own form template and the widgets of the window, its buttons and the
  // floating texts.
  types.Register<ui::GUIForm>();
  // Templates know some widgets by other names than their classes, such as "UIPanel" for Panel and
  // "UILabel" for Label, so a search for the class name does not find their uses in templates.
  types.Register<toolkit::Panel>();
  types.Register<toolkit::Sprite>();
  types.Register<toolkit::Label>();
  types.Register<toolkit::Grid>();
  types.Register<toolkit::AudioSource>();
  types.Register<toolkit::UIBoxCollider>();
  types.Register<toolkit::ButtonMessage>();
}

}  // namespace fightview
