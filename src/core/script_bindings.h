// The script surface of the game core: the common services hub, the two settings records and the
// enumerations of the game flow, declared once for the script layer.
#pragma once

namespace core {

// Declares the classes and enums; idempotent. A script state exposes them with BindClasses().
void RegisterScriptClasses();

}  // namespace core
