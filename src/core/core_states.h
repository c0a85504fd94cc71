// The game states of the core flow: SPLASH builds the table key and loads the loading tips,
// UPDATE asks the login server for the version, LOADING loads the tables, the first assets and
// the windows built in advance behind the loading screen, LOGIN shows the login background, Open
// plays the opening story and HOME shows the main city. PRELOAD and OPERA are in game_state.h.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "core/state_loader.h"
#include "engine/handle.h"

namespace engine {
class GameObject;
}

namespace core {

// The progress bar of the start-up loading screen, as LOADING drives it.
class LoadingProgress {
 public:
  virtual ~LoadingProgress() = default;
  virtual void SetProgress(float progress) = 0;
};

// The built-in image whose PNG encoding is the table key.
inline constexpr const char* kTableKeyImage = "Textures/GameIcon";
// The package file the key image is read from.
inline constexpr std::string_view kGameIconFile = "Textures/GameIcon.png";

// Registers the start-up's built-in resources with the live engine: the interface mask
// "Prefabs/UIMask" that StartAwake copies (on the GUI layer), and the key image when the package
// ships one. Runs before the game manager is created.
void RegisterStartResources();
// The PNG encoding of an encoded image (PNG, JPEG, ...) as the key: nothing when the bytes are
// no image.
std::optional<std::vector<uint8_t>> TableKeyFromImage(const std::string& imageBytes);

class SplashState final : public SimpleState {
 public:
  SplashState() : SimpleState(GameStatus::SPLASH) {}
  bool Enter(GameState* prev) override;
  bool Exit(GameState* next) override;
  bool Update() override;

  static void AddSplashTable(StateLoader& mgr);
  void SetManager(std::shared_ptr<StateLoader> mgr) { loader = std::move(mgr); }
  std::shared_ptr<StateLoader> loader;
};

class UpdateState final : public SimpleState {
 public:
  UpdateState() : SimpleState(GameStatus::UPDATE) {}
  bool Enter(GameState* prev) override;
};

class LoadingState final : public SimpleState, public NextStateHolder {
 public:
  LoadingState() : SimpleState(GameStatus::LOADING) {}
  bool Enter(GameState* prev) override;
  bool Exit(GameState* next) override;
  bool Update() override;

  // The ten start-up assets and the 178 tables, registered and queued in phase 0.
  static void AddTable(StateLoader& mgr);
  // The windows and window templates built in advance.
  static void AddUI(StateLoader& mgr);
  void SetManager(std::shared_ptr<StateLoader> mgr) { loader = std::move(mgr); }

  std::shared_ptr<StateLoader> loader;
  std::shared_ptr<StateLoader> loaderUI;
  int32_t loadingCount = 0;
  LoadingProgress* loading() const;

 private:
  engine::Handle<engine::GameObject> screen;
};

class LoginState final : public SimpleState {
 public:
  LoginState() : SimpleState(GameStatus::LOGIN) {}
  bool Enter(GameState* prev) override;
};

// Reports the OPERA number, not its own index 5.
class OpenState final : public SimpleState {
 public:
  OpenState() : SimpleState(GameStatus::OPERA) {}
  bool Enter(GameState* prev) override;
};

class HomeState final : public SimpleState {
 public:
  HomeState() : SimpleState(GameStatus::HOME) {}
  bool Enter(GameState* prev) override;
  bool Exit(GameState* next) override;
  void Add() {}
};

}  // namespace core
