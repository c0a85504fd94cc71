// The making of a control's script object, shared by the window's controls, pooled list items
// and the touch buttons.
#pragma once

#include "engine/object.h"
#include "ui/lua/lua_plus_behaviour.h"

namespace ui {

// Makes the script object of a control's behaviour. A broken script (missing file or class, a
// failing constructor or "awake") costs that control its script only: the error is logged with
// the window (`window`, else the form the control sits in) and false is returned.
bool AwakeControlScript(LuaPlusBehaviour& script, const engine::GameObject& control,
                        const engine::GameObject* window = nullptr);

}  // namespace ui
