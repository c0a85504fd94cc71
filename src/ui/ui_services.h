// What the window code needs from neighbours that are built elsewhere: the routine host of the
// game manager, the raw and cached asset loaders and a few game facts. Each hook has a working
// default (package files, nothing cached), so windows run alone in tests; the client replaces
// them when it wires the neighbours.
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

  // The component that hosts shared routines (the game manager's); nullptr: the window manager's.
  engine::Handle<engine::Component> routineHost;
  engine::RoutineHandle StartShared(engine::Routine routine);

  // Reads a raw file by its path below the resource roots ("GUI/data/DB_X.bytes").
  std::function<std::shared_ptr<DataLoad>(const std::string& path)> loadData;

  // Texture cache (images, atlases, sounds, packed textures, animations): the check counts a
  // reference when the asset is held; the batch loads the entries and ends when all have ended.
  std::function<bool(GUIResType, const std::string&)> textureCheck;
  std::function<std::shared_ptr<engine::AsyncOperation>(const std::vector<GUILoadInfo>&)> loadBatch;
  std::function<void(GUIResType, const std::string&)> textureRelease;

  // Object template cache by kind (1 UI templates, 8 UI effect templates).
  std::function<bool(int kind, const std::string&)> prefabCheck;
  std::function<std::shared_ptr<engine::AsyncOperation>(int kind, const std::string&)> prefabLoad;
  std::function<const engine::GameObject*(int kind, const std::string&)> prefabGet;
  std::function<void(int kind, const std::string&)> prefabRelease;
  // Prepares a fresh UI object's widgets (atlases, swapped pictures, fixed label texts).
  std::function<std::shared_ptr<engine::AsyncOperation>(engine::GameObject&)> prepareGuiPrefab;

  // Game facts and actions.
  std::function<void(const std::string&)> sdkEvent;
  std::function<bool()> connectionWorking;
  std::function<int()> currentStateType;      // HOME is 7
  std::function<void()> changeToHome;         // CHANGE with HOME next

  UiServices();
};

}  // namespace ui
