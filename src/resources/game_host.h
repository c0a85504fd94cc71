// What the loaders need of the game manager and the scene loader. `GameHost` asks the game manager
// directly and answers as a fresh client would without one (version 0, icon names unchanged).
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

  // The version every bundle is fetched with: the game manager's, 0 without a game manager.
  static uint32_t NewVersion();
  // The alternate look's icon renaming (the name unchanged while that look is off).
  static std::string IconToChange(const std::string& icon);
  // Starts `routine` on the game manager, so it outlives the window or control that started it;
  // without a game manager, on a hidden object of its own.
  engine::RoutineHandle Start(engine::Routine routine);
  // Loads the scene `name` from "Scene/" on the routine host: its tree is built, and unless
  // `additive` everything that was there before goes at the end of the frame. The operation is
  // done once the scene is in or found missing.
  std::shared_ptr<engine::AsyncOperation> LoadScene(const std::string& name, bool additive);

 private:
  engine::Handle<engine::Component> fallback_;
};

}  // namespace resources
