// The scenes port for the handler tests: each call written into the test's event list
// ("CreateHero", "ChangePlayerTitle", "InitialModel", "CreatRedPacket", "SetFieldState(f,s,c)",
// "SetFort(1)"); the main city exists while `cityExists`, and its player shows are counted.
#pragma once

#include <string>
#include <vector>

#include "handlers/scene_port.h"

namespace handlers::testing {

class SceneRecorder : public ScenePort {
 public:
  explicit SceneRecorder(std::vector<std::string>& events) : events_(events) {}
  bool MainCityExists() override { return cityExists; }
  void MainCityCreateHero() override { events_.push_back("CreateHero"); }
  void MainCityChangePlayerTitle() override { events_.push_back("ChangePlayerTitle"); }
  void MainCityPlayers() override { ++playerShows; }
  void FairylandInitialModel() override { events_.push_back("InitialModel"); }
  void CreatRedPacket() override { events_.push_back("CreatRedPacket"); }
  void SetFieldState(int32_t f, int32_t s, int32_t c) override {
    events_.push_back("SetFieldState(" + std::to_string(f) + "," + std::to_string(s) + "," + std::to_string(c) + ")");
  }
  void SetFort(bool flag) override { events_.push_back("SetFort(" + std::to_string(int(flag)) + ")"); }

  bool cityExists = true;
  int playerShows = 0;

 private:
  std::vector<std::string>& events_;
};

}  // namespace handlers::testing
