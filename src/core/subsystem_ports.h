// The subsystems above the game core that it asks for: the tutorial runner, the main city, the
// cutscene player and music. Each is one small interface whose default does nothing (a question
// answers "no"), logging its first use once; the client installs the real ones as they arrive.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/port_default.h"

namespace engine {
class Component;
}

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

inline GuidePort& Guide() { return GuidePort::Instance(); }
inline CityPort& City() { return CityPort::Instance(); }
inline CutscenePort& Cutscenes() { return CutscenePort::Instance(); }
inline MusicPort& Music() { return MusicPort::Instance(); }

}  // namespace core
