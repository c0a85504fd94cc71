// The subsystems above the game core that it asks for: the tutorial runner, the main city, the
// cutscene player, music, the response handlers, the fight presentation, the card-draw camera, the
// Lua bridge and the resource layer. Each is one small interface whose default does nothing (a
// question answers "no"), logging its first use once; the client installs the real ones as they
// arrive.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/port_default.h"
#include "engine/routine.h"

namespace engine {
class Component;
class GameObject;
class TemplateAsset;
}  // namespace engine

namespace core {

using engine::PortDefault;

class GuidePort : public PortDefault {
 public:
  // Forgets the running tutorial.
  virtual void ClearGuide() { Skipped("tutorial", "ClearGuide"); }
  // Loads the player's pending guide.
  virtual void SetCheckGuid() { Skipped("tutorial", "SetCheckGuid"); }
  // Starts the pending step when its gates are met.
  virtual void CheckGuidStart(int32_t /*check*/) { Skipped("tutorial", "CheckGuidStart"); }
  // Reports a finished action (its finishing type, value and extra) to the running step.
  virtual void CheckNextGuid(int32_t /*finType*/, const std::string& /*value*/, int32_t /*extra*/) {
    Skipped("tutorial", "CheckNextGuid");
  }
  // Hands the current step to the fight window.
  virtual void CheckFightUIGuid() { Skipped("tutorial", "CheckFightUIGuid"); }
  virtual void JumpGuide() { Skipped("tutorial", "JumpGuide"); }

  static GuidePort& Instance();
  static void Install(std::shared_ptr<GuidePort> port);
};

class CityPort : public PortDefault {
 public:
  virtual void CreateCityObj() { Skipped("main city", "CreateCityObj"); }
  virtual void CreateHero(engine::Component& /*mainCity*/) { Skipped("main city", "CreateHero"); }
  virtual void UnloadCity() { Skipped("main city", "UnloadCity"); }

  static CityPort& Instance();
  static void Install(std::shared_ptr<CityPort> port);
};

class CutscenePort : public PortDefault {
 public:
  virtual bool IsPlayCG() { return false; }
  virtual bool CGSceneExists() { return false; }
  virtual void LoadMovie(const std::string& /*movie*/, int32_t /*openRecord*/) {
    Skipped("cutscene player", "LoadMovie");
  }
  virtual void PlayCG() { Skipped("cutscene player", "PlayCG"); }
  virtual void PauseCG() { Skipped("cutscene player", "PauseCG"); }
  virtual void StopCG() { Skipped("cutscene player", "StopCG"); }

  static CutscenePort& Instance();
  static void Install(std::shared_ptr<CutscenePort> port);
};

class MusicPort : public PortDefault {
 public:
  virtual void MusicUpdate() {}
  virtual void PlayMusic(int32_t /*type*/) { Skipped("music", "PlayMusic"); }
  virtual void PlaySound(const std::string& /*clip*/) { Skipped("music", "PlaySound"); }
  // After the device settings changed.
  virtual void ChangeMusic() { Skipped("music", "ChangeMusic"); }
  // A fade to silence, and the wanted track faded in again.
  virtual void StopAudio() { Skipped("music", "StopAudio"); }
  virtual void StartAudio() { Skipped("music", "StartAudio"); }

  static MusicPort& Instance();
  static void Install(std::shared_ptr<MusicPort> port);
};

class HandlersPort : public PortDefault {
 public:
  // Makes the response-handler object, which registers every handler; the game manager keeps it.
  virtual std::shared_ptr<void> CreateMessageReceive() {
    Skipped("response handlers", "CreateMessageReceive");
    return nullptr;
  }

  static HandlersPort& Instance();
  static void Install(std::shared_ptr<HandlersPort> port);
};

class FightViewPort : public PortDefault {
 public:
  virtual void SetFightStateEnd() { Skipped("fight presentation", "SetFightStateEnd"); }
  virtual void SetFightStatePause(bool /*on*/) { Skipped("fight presentation", "SetFightStatePause"); }
  virtual void SetFightShowState(bool /*on*/) { Skipped("fight presentation", "SetFightShowState"); }

  static FightViewPort& Instance();
  static void Install(std::shared_ptr<FightViewPort> port);
};

// The card-draw scene: its camera and the effect anchor for the drawn card's model.
class CardCameraPort : public PortDefault {
 public:
  // To its start (0) or end anchor.
  virtual void SetCardCameraPos(int32_t /*state*/) { Skipped("card-draw camera", "SetCardCameraPos"); }
  virtual void PlayCardCameraAnim(const std::string& /*clip*/) { Skipped("card-draw camera", "PlayCardCameraAnim"); }
  // None without the scene.
  virtual engine::GameObject* FxAnchor() {
    Skipped("card-draw scene", "FxAnchor");
    return nullptr;
  }

  static CardCameraPort& Instance();
  static void Install(std::shared_ptr<CardCameraPort> port);
};

class ScriptBridgePort : public PortDefault {
 public:
  virtual void CreateLuaBridge() { Skipped("Lua bridge", "CreateLuaBridge"); }
  // Runs the set-up of an object's script component; false without one.
  virtual bool AwakeScriptObject(engine::GameObject& /*obj*/) {
    Skipped("Lua bridge", "AwakeScriptObject");
    return false;
  }

  static ScriptBridgePort& Instance();
  static void Install(std::shared_ptr<ScriptBridgePort> port);
};

// The resource layer: its load roots, the object-template cache and the texture cache.
class AssetPort : public PortDefault {
 public:
  using CopyDone = std::function<void(engine::GameObject*)>;

  virtual void InitPath() { Skipped("resource layer", "InitPath"); }
  virtual void AddUpdatedFile(const std::string& /*path*/) { Skipped("resource layer", "AddUpdatedFile"); }
  // A fresh UI copy's assets, or only its sprites' atlases; then `done` with it (at once here).
  virtual void InitGUIPrefab(engine::GameObject& copy, CopyDone done);
  virtual void InitNormalPrefab(engine::GameObject& copy, CopyDone done);
  // UI templates by name (the check counts a reference when cached).
  virtual bool CheckUIPrefab(const std::string& /*name*/) { return false; }
  virtual engine::Routine LoadUIPrefab(std::string name);
  // The texture cache's atlases (the check counts a reference when it holds the atlas).
  virtual bool CheckAtlas(const std::string& /*name*/) { return false; }
  virtual engine::Routine LoadAtlas(std::string name);
  virtual std::shared_ptr<engine::TemplateAsset> GetUIAtlas(const std::string& /*name*/) { return nullptr; }

  static AssetPort& Instance();
  static void Install(std::shared_ptr<AssetPort> port);
};

inline GuidePort& Guide() { return GuidePort::Instance(); }
inline CityPort& City() { return CityPort::Instance(); }
inline CutscenePort& Cutscenes() { return CutscenePort::Instance(); }
inline MusicPort& Music() { return MusicPort::Instance(); }
inline HandlersPort& Handlers() { return HandlersPort::Instance(); }
inline FightViewPort& FightView() { return FightViewPort::Instance(); }
inline CardCameraPort& CardCamera() { return CardCameraPort::Instance(); }
inline ScriptBridgePort& ScriptBridge() { return ScriptBridgePort::Instance(); }
inline AssetPort& Assets() { return AssetPort::Instance(); }

}  // namespace core
