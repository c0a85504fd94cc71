// The fight shows' component types that model templates may name (in addition to the engine's
// clip player and the resource layer's types): the bone finder of role models, with anchors given
// as paths below the model.
#pragma once

namespace fightview {

// Registers "RoleBonePos" ({"bones": ["chest=Bip/Spine/Chest", ...]}); call once at start-up,
// before fight models are loaded.
void RegisterShowComponentTypes();

}  // namespace fightview
