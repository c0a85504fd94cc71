// Wires the resource layer into the game core: the phased loader behind the states' loader
// interface, the CHANGE state into the state list, the path roots, the updated-file set, the fight
// template release and the bundle cache into the game hooks, and the game manager into the
// loaders' host. Call once before the game manager is created.
#pragma once

namespace resources {

void InstallGameServices();

}  // namespace resources
