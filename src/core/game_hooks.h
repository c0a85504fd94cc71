// The services of other subsystems that the game core calls: the response handlers, the fight
// presentation, the Lua bridge and the resource layer. The windows, the tutorial, the main city,
// cutscenes and music have their own ports (data/window_port.h, core/subsystem_ports.h), and the
// requests go straight to net::MessageSend. Each owner fills its entries when it starts; an empty entry
// does nothing (a query answers its "none" value), so the boot runs with whatever exists.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine.h"
#include "engine/single_instance.h"

namespace engine {
class Component;
class GameObject;
class TemplateAsset;
}  // namespace engine

namespace core {

struct GameHooks {
  static GameHooks& Instance() { return engine::SingleInstance<GameHooks>::Get(); }

  // ---- response handlers ----
  // Makes the response-handler object, which registers every handler; the game manager keeps it.
  std::function<std::shared_ptr<void>()> CreateMessageReceive;

  // ---- the fight presentation ----
  std::function<void()> SetFightStateEnd;
  std::function<void(bool on)> SetFightStatePause;
  std::function<void(bool on)> SetFightShowState;
  // The card-draw scene's camera: to its start (0) or end anchor, or playing a camera clip.
  std::function<void(int32_t state)> SetCardCameraPos;
  std::function<void(const std::string& clip)> PlayCardCameraAnim;

  // ---- scripts and resources ----
  std::function<void()> CreateLuaBridge;
  std::function<void()> InitPath;
  std::function<void(const std::string& path)> AddUpdatedFile;
  std::function<void()> ReleaseFightPrefab;
  std::function<void()> ClearBundleCache;
  // The object-template cache: a fresh UI copy's assets (then `done` with it), or only its
  // sprites' atlases; and UI templates by name (the check counts a reference when cached).
  std::function<void(engine::GameObject& copy, std::function<void(engine::GameObject*)> done)> InitGUIPrefab;
  std::function<void(engine::GameObject& copy, std::function<void(engine::GameObject*)> done)> InitNormalPrefab;
  std::function<bool(const std::string& name)> CheckUIPrefab;
  std::function<engine::Routine(const std::string& name)> LoadUIPrefab;
  // The texture cache's atlases (the check counts a reference when it holds the atlas).
  std::function<bool(const std::string& name)> CheckAtlas;
  std::function<engine::Routine(const std::string& name)> LoadAtlas;
  std::function<std::shared_ptr<engine::TemplateAsset>(const std::string& name)> GetUIAtlas;
  // Runs the set-up of an object's script component (the Lua bridge); false without one.
  std::function<bool(engine::GameObject& obj)> AwakeScriptObject;
};

// Calls a hook when it is set; the default result otherwise.
template <class F, class... A>
auto CallHook(const std::function<F>& hook, A&&... args) {
  using R = typename std::function<F>::result_type;
  if constexpr (std::is_void_v<R>) {
    if (hook) hook(std::forward<A>(args)...);
  } else {
    return hook ? hook(std::forward<A>(args)...) : R{};
  }
}

}  // namespace core
