// The fight shows' component types that model and effect templates may name, in addition to the
// engine's clip player and the resource layer's types (the bone finder among them): the effect
// timer and the marker of animated model parts.
#pragma once

namespace fightview {

// Registers "FXResDestroy" ({"timeCount": tenths of a second}) and "RoleMeta"; call once at
// start-up, before fight models and effects are loaded.
void RegisterShowComponentTypes();

}  // namespace fightview
