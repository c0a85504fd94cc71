// The game states of the core flow: SPLASH builds the table key and loads the loading tips,
// UPDATE asks the login server for the version, LOADING loads the tables, the first assets and
// the windows built in advance behind the loading screen, LOGIN shows the login background, Open
// plays the opening story and HOME shows the main city. PRELOAD and OPERA are in game_state.h.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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
// The PNG encoding of an encoded image (PNG, JPEG, ...) as the key: nothing when the bytes are
// no image.
std::optional<std::vector<uint8_t>> TableKeyFromImage(const std::string& imageBytes);

class SplashState final : public GameState {
 public:
  GameStatus type() const override { return GameStatus::SPLASH; }
  bool CanSwitch(GameState*) override { return true; }
  bool Enter(GameState* prev) override;
  bool Exit(GameState* next) override;
  bool Update() override;
  bool FixedUpdate() override { return true; }
  bool LateUpdate() override { return true; }

  static void AddSplashTable(StateLoader& mgr);
  void SetManager(std::shared_ptr<StateLoader> mgr) { loader = std::move(mgr); }
  std::shared_ptr<StateLoader> loader;
};

class UpdateState final : public GameState {
 public:
  GameStatus type() const override { return GameStatus::UPDATE; }
  bool CanSwitch(GameState*) override { return true; }
  bool Enter(GameState* prev) override;
  bool Exit(GameState*) override { return true; }
  bool Update() override { return true; }
  bool FixedUpdate() override { return true; }
  bool LateUpdate() override { return true; }
};

class LoadingState final : public GameState, public NextStateHolder {
 public:
  GameStatus type() const override { return GameStatus::LOADING; }
  bool CanSwitch(GameState*) override { return true; }
  bool Enter(GameState* prev) override;
  bool Exit(GameState* next) override;
  bool Update() override;
  bool FixedUpdate() override { return true; }
  bool LateUpdate() override { return true; }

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

class LoginState final : public GameState {
 public:
  GameStatus type() const override { return GameStatus::LOGIN; }
  bool CanSwitch(GameState*) override { return true; }
  bool Enter(GameState* prev) override;
  bool Exit(GameState*) override { return true; }
  bool Update() override { return true; }
  bool FixedUpdate() override { return true; }
  bool LateUpdate() override { return true; }
};

// Reports the OPERA number, not its own index 5.
class OpenState final : public GameState {
 public:
  GameStatus type() const override { return GameStatus::OPERA; }
  bool CanSwitch(GameState*) override { return true; }
  bool Enter(GameState* prev) override;
  bool Exit(GameState*) override { return true; }
  bool Update() override { return true; }
  bool FixedUpdate() override { return true; }
  bool LateUpdate() override { return true; }
};

class HomeState final : public GameState {
 public:
  GameStatus type() const override { return GameStatus::HOME; }
  bool CanSwitch(GameState*) override { return true; }
  bool Enter(GameState* prev) override;
  bool Exit(GameState* next) override;
  bool Update() override { return true; }
  bool FixedUpdate() override { return true; }
  bool LateUpdate() override { return true; }
  void Add() {}
};

}  // namespace core
