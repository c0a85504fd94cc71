// Wires the resource layer into the game core: the phased loader behind the states' loader
// interface, the CHANGE state into the state list, the path roots, the updated-file set and the
// template and texture caches behind the core's asset port, and the game manager into the
// loaders' host. Call once before the game manager is created.
#pragma once

namespace resources {

void InstallGameServices();

// Sets the loaders' roots from the live application.
void InitGamePaths();

}  // namespace resources
