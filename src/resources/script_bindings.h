// The script surface of the resource layer: the game manager's asset services as script methods
// of "GameManager".
#pragma once

namespace resources {

// Declares them for the script layer; idempotent. A state made afterwards exposes them.
void RegisterScriptClasses();

}  // namespace resources
