// The walkable city as the game core reaches it (core::CityPort), and who sets it up.
//
// Nothing in the game calls the city's set-up and population; we do it here: entering HOME asks
// the server for the city's players (the home line-up's request, CreateCityObj), and when the
// main-city reply has arrived while HOME is current, ShowCity loads the city's templates, shows
// the city scene object (made once, then hidden and shown again), puts a fresh controller in it
// as GameManager.CityObj and runs, in order, SetRole, SetTaskPos, CreateMine, AddFollow (the
// player's follower), CreateCityNpc, CreatPlayer, CreatShowPlayer and HideHandler(true). A fresh
// controller each time means the other players of an earlier reply never stay behind.
#pragma once

#include <memory>

#include "core/subsystem_ports.h"
#include "engine/routine.h"

namespace world {

class CityService : public core::CityPort {
 public:
  // The templates of the city: the scene object (scene cache) and the controller (plain cache).
  static constexpr const char* kCityScene = "maincity";
  static constexpr const char* kControl = "CityPlayerControl";

  // `lineup`: the home line-up's own port, which builds the line-up and sends the main-city
  // request; without one the request is sent here.
  explicit CityService(std::shared_ptr<core::CityPort> lineup = nullptr) : lineup_(std::move(lineup)) {}

  void CreateCityObj() override;
  void CreateHero(engine::Component& mainCity) override;
  // Hides the city scene object and destroys the city NPCs and the task NPC.
  void UnloadCity() override;

  // The main-city reply's lists are in the player data.
  void OnMainCityReply();
  engine::Routine ShowCity();

 private:
  std::shared_ptr<core::CityPort> lineup_;
  // Shared with the running set-up, which may outlive this service.
  std::shared_ptr<bool> showing_ = std::make_shared<bool>(false);
};

}  // namespace world
