// The game core's subsystem ports for tests: each call written as a line into the test's log
// ("guide 3 value 1", "guide start 0", "window step", "city", "hero", "unloadcity", "movie X",
// "resume", "music N", "sound X", "fightend", "hold"/"release" for the fight's pause,
// "show"/"end" for its show state); the cutscene player plays while `playing`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/subsystem_ports.h"

namespace testing_support {

class GuideRecorder : public core::GuidePort {
 public:
  explicit GuideRecorder(std::vector<std::string>& log) : log_(log) {}
  void CheckGuidStart(int32_t check) override { log_.push_back("guide start " + std::to_string(check)); }
  void CheckNextGuid(int32_t fin, const std::string& value, int32_t extra) override {
    log_.push_back("guide " + std::to_string(fin) + " " + value + " " + std::to_string(extra));
  }
  void CheckFightUIGuid() override { log_.push_back("window step"); }

 private:
  std::vector<std::string>& log_;
};

class CityRecorder : public core::CityPort {
 public:
  explicit CityRecorder(std::vector<std::string>& log) : log_(log) {}
  void CreateCityObj() override { log_.push_back("city"); }
  void CreateHero(engine::Component&) override { log_.push_back("hero"); }
  void UnloadCity() override { log_.push_back("unloadcity"); }

 private:
  std::vector<std::string>& log_;
};

class CutsceneRecorder : public core::CutscenePort {
 public:
  explicit CutsceneRecorder(std::vector<std::string>& log) : log_(log) {}
  bool IsPlayCG() override { return playing; }
  void LoadMovie(const std::string& movie, int32_t) override { log_.push_back("movie " + movie); }
  void PlayCG() override { log_.push_back("resume"); }
  bool playing = false;

 private:
  std::vector<std::string>& log_;
};

class MusicRecorder : public core::MusicPort {
 public:
  explicit MusicRecorder(std::vector<std::string>& log) : log_(log) {}
  void PlayMusic(int32_t type) override { log_.push_back("music " + std::to_string(type)); }
  void PlaySound(const std::string& clip) override { log_.push_back("sound " + clip); }
  void ChangeMusic() override { log_.push_back("music settings"); }

 private:
  std::vector<std::string>& log_;
};

class FightViewRecorder : public core::FightViewPort {
 public:
  explicit FightViewRecorder(std::vector<std::string>& log) : log_(log) {}
  void SetFightStateEnd() override { log_.push_back("fightend"); }
  void SetFightStatePause(bool on) override { log_.push_back(on ? "hold" : "release"); }
  void SetFightShowState(bool on) override { log_.push_back(on ? "show" : "end"); }

 private:
  std::vector<std::string>& log_;
};

}  // namespace testing_support
