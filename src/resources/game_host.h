// What the loaders need of the game manager, until it exists: a settable set of hooks. The game
// manager fills `GameHost` when it is created. Unset hooks answer as a fresh client would
// (version 0, icon names unchanged).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/async_operation.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/single_instance.h"

namespace resources {

struct GameHost {
  static GameHost& Instance() { return engine::SingleInstance<GameHost>::Get(); }

  // The game manager's component: the shared routines run on it, so they outlive the window or
  // control that started them. Unset, they run on a hidden object of their own.
  engine::Handle<engine::Component> routineHost;
  // GameManager.NewVersion: the version every bundle is fetched with.
  std::function<uint32_t()> newVersion;
  // CommonFunManager.IsIconToChange: the alternate look's icon renaming.
  std::function<std::string(const std::string&)> iconToChange;
  // The engine's scene loader: loads the scene `name` (added to the loaded scenes when `additive`).
  std::function<std::shared_ptr<engine::AsyncOperation>(const std::string& name, bool additive)>
      loadScene;

  uint32_t NewVersion() const { return newVersion ? newVersion() : 0; }
  // Starts `routine` on the routine host.
  engine::RoutineHandle Start(engine::Routine routine);

 private:
  engine::Handle<engine::Component> fallback_;
};

}  // namespace resources
