/*
 * Enters a feature scene by first naming SPECIALUI and the scene number as what comes next and
 * then asking for CHANGE, and wraps the window calls for testing and closing.
 */
#include "handlers/mode_steps.h"

#include "handlers/game_hooks.h"
#include "handlers/handler_steps.h"

namespace handlers {

void ChangeToFeatureScene(int32_t scene) {
  auto& hooks = GameHooks::Instance();
  RunHook(hooks.setChangeStateNextSub, "SetChangeStateNextByIndex", core::GameStatus::SPECIALUI, scene);
  RunHook(hooks.changeState, "ChangeState", core::GameStatus::CHANGE);
}

bool IsOpen(const std::string& window) { return WindowCalls::Instance().IsWindowOpen(window); }

void CloseOpen(const std::string& window) {
  if (IsOpen(window)) Close(window);
}

}  // namespace handlers
