// What the window code needs from neighbours that are built elsewhere: the routine host of the
// game manager and a few game facts. Each hook has a working default, so windows run alone in
// tests; the client replaces them when it wires the neighbours. Also the operations the asset
// loads are seen as.
#pragma once

#include <functional>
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
  static UiServices& Instance();
  // Back to the defaults (tests).
  static void Reset();

  // Starts a shared routine on the game manager, which the window manager follows (on the window
  // manager without one), so it outlives the window or control that started it.
  static engine::RoutineHandle StartShared(engine::Routine routine);

  // Game facts and actions.
  std::function<void(const std::string&)> sdkEvent;
  std::function<bool()> connectionWorking;
  std::function<int()> currentStateType;      // HOME is 7
  std::function<void()> changeToHome;         // CHANGE with HOME next

  UiServices();
};

}  // namespace ui
