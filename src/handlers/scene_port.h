// The scenes the replies reach into: the walkable main city, the fairyland map, the red-packet
// effect, the manor's fields and the guild battle's island. The scenes sit above the handlers;
// the default does nothing (a question answers "no") and logs its first use once.
#pragma once

#include <cstdint>
#include <memory>

#include "core/subsystem_ports.h"

namespace handlers {

class ScenePort : public core::PortDefault {
 public:
  // The main city's scene object exists (`MainCityObj`).
  virtual bool MainCityExists() { return false; }
  virtual void MainCityCreateHero() { Skipped("scenes", "CreateHero"); }
  // The worn title over the player's model.
  virtual void MainCityChangePlayerTitle() { Skipped("scenes", "ChangePlayerTitle"); }
  // The main-city reply's players are in the player data: the walkable city may show them.
  virtual void MainCityPlayers() { Skipped("scenes", "MainCityPlayers"); }
  // Rebuilds the models of the fairyland scene.
  virtual void FairylandInitialModel() { Skipped("scenes", "InitialModel"); }
  virtual void CreatRedPacket() { Skipped("scenes", "CreatRedPacket"); }
  // The manor scene shows the field's state and crop.
  virtual void SetFieldState(int32_t /*field*/, int32_t /*state*/, int32_t /*crop*/) {
    Skipped("scenes", "SetFieldState");
  }
  // The island's forts from GameData.fortPos; one without HP is being destroyed (true) or
  // destroyed (false).
  virtual void SetFort(bool /*flag*/) { Skipped("scenes", "SetFort"); }

  static ScenePort& Instance();
  // Null puts the default back.
  static void Install(std::shared_ptr<ScenePort> port);
};

inline ScenePort& Scenes() { return ScenePort::Instance(); }

}  // namespace handlers
