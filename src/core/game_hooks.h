// The services of other subsystems that the game core calls: windows, the response handlers, music, the main city, the tutorial, cutscenes, the fight presentation, the
// Lua bridge and the resource layer. Each owner fills its entries when it starts; an empty entry
// does nothing (a query answers its "none" value), so the boot runs with whatever exists.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/routine.h"
#include "engine/single_instance.h"

namespace engine {
class Component;
class GameObject;
class TemplateAsset;
}  // namespace engine

namespace core {

// A plain value handed to a window's script function.
using ScriptArg = std::variant<int64_t, double, bool, std::string>;

struct GameHooks {
  static GameHooks& Instance() { return engine::SingleInstance<GameHooks>::Get(); }

  // ---- windows ----
  // Opens `name` on top; `cached` keeps it in the window cache; `onOpen` runs once it is open.
  std::function<void(const std::string& name, bool cached, std::function<void()> onOpen)> OpenWindow;
  std::function<void(const std::string& name, bool unload)> CloseWindow;
  std::function<bool(const std::string& name)> IsWindowOpen;
  // True once the window exists and has finished opening.
  std::function<bool(const std::string& name)> IsWindowReady;
  // Hides / shows an existing window (nothing when it does not exist).
  std::function<void(const std::string& name)> HideWindow;
  std::function<void(const std::string& name)> ShowWindow;
  // Calls a script function of an open window with plain values (a missing function does nothing).
  std::function<void(const std::string& name, const std::string& function, std::vector<ScriptArg> args)>
      CallWindowFunction;
  std::function<void()> CloseAllUI;
  std::function<void()> RecordClear;
  std::function<void(const std::string& name)> OpenRecord;
  std::function<void()> HideMessageBox;
  // Style 0 plain, 3 confirm and cancel; `pressed` gets the button type (2 confirm).
  std::function<void(int32_t style, const std::string& title, const std::string& text,
                     std::function<void(int32_t button)> pressed)>
      ShowMessageBox;
  // The open callback of the one message box ("MessageBoxUI" leaving LOADING for LOGIN).
  std::function<void()> InitMessageBox;
  std::function<void(const std::string& text)> ShowFloatingNote;
  // Adds the window manager component to the object "GUIManager".
  std::function<void(engine::GameObject& guiManager)> CreateGUIManager;
  std::function<float()> GUIScale;
  std::function<float()> GUIWidth;
  std::function<float()> GUIHeight;
  std::function<std::vector<std::string>()> CatchUIList;
  std::function<std::vector<std::string>()> CatchPre;
  // Appends `button` (given a radio button when it has none) to the radio group of `group`.
  std::function<void(engine::GameObject& group, engine::GameObject& button)> AddRadioButton;

  // ---- response handlers ----
  // Makes the response-handler object, which registers every handler; the game manager keeps it.
  std::function<std::shared_ptr<void>()> CreateMessageReceive;

  // ---- music, city, tutorial ----
  std::function<void()> MusicUpdate;
  std::function<void(int32_t type)> PlayMusic;
  std::function<void(const std::string& clip)> PlaySound;
  std::function<void()> CreateCityObj;
  std::function<void(engine::Component& mainCity)> CreateHero;
  std::function<void()> UnloadCity;
  std::function<void()> ClearGuide;
  std::function<void(int32_t check)> CheckGuidStart;
  std::function<void(int32_t finType, const std::string& value, int32_t extra)> CheckNextGuid;
  // Hands the current tutorial step to the fight window ("ReleaseGuideUIInfo").
  std::function<void()> CheckFightUIGuid;
  std::function<void()> JumpGuide;
  // The model of the player's worn fashion (the data queries).
  std::function<int32_t()> GetHeroFashionID;

  // ---- cutscenes and the fight presentation ----
  std::function<bool()> IsPlayCG;
  std::function<bool()> CGSceneExists;
  std::function<void(const std::string& movie, int32_t openRecord)> LoadMovie;
  std::function<void()> PlayCG;
  std::function<void()> PauseCG;
  std::function<void()> StopCG;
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
  std::function<void(const std::string& scene)> LoadScene;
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
