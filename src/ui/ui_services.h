// What the window code needs from the game manager: its routine host and a few game facts (the
// connection's among them). Without a game manager each answers as a lone window layer, so
// windows run alone in tests. Also the operations the asset loads are seen as.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async_operation.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "ui/fast_gui.h"

namespace ui {

// A raw file read that may end in a later frame.
class DataLoad : public engine::AsyncOperation {
 public:
  bool IsDone() const override { return done; }
  float Progress() const override { return done ? 1.0f : 0.0f; }
  bool done = false;
  std::optional<std::string> bytes;  // nothing: the file is in neither folder
};

// A finished operation, for hooks that complete at once.
class DoneOperation : public engine::AsyncOperation {
 public:
  bool IsDone() const override { return true; }
  float Progress() const override { return 1.0f; }
};

struct UiServices {
  // Starts a shared routine on the game manager, which the window manager follows (on the window
  // manager without one), so it outlives the window or control that started it.
  static engine::RoutineHandle StartShared(engine::Routine routine);

  // Game facts and actions.
  static void SendSdkEvent(const std::string& name);
  static bool ConnectionWorking();  // true without a game manager
  static int CurrentStateType();    // -1 before the first state; HOME (7) without a game manager
  static void ChangeToHome();       // CHANGE with HOME next
};

}  // namespace ui
