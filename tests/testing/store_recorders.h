// The player data's upward ports for tests: the game manager answers what the test sets and
// records each state switch; the tutorial reports the step the test sets.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/game_port.h"
#include "data/tutorial_port.h"

namespace testing_support {

class GameRecorder : public data::GamePort {
 public:
  int32_t PlatformType() override { return platform; }
  bool IsChangeGame() override { return changeGame; }
  bool ShowErrorData() override { return errorData; }
  void SetChangeStateNext(int32_t n, int32_t sub) override { next.emplace_back(n, sub); }
  void ChangeState(int32_t index) override { switched.push_back(index); }

  int32_t platform = 0;
  bool changeGame = false;
  bool errorData = false;
  std::vector<std::pair<int32_t, int32_t>> next;
  std::vector<int32_t> switched;
};

class TutorialRecorder : public data::TutorialPort {
 public:
  std::optional<data::GuideStep> CurrentGuideStep() override { return step; }
  std::optional<data::GuideStep> step;
};

// Installs a fresh recorder and hands it back.
template <class Recorder>
Recorder& InstallRecorder() {
  auto port = std::make_shared<Recorder>();
  Recorder& recorder = *port;
  if constexpr (std::is_base_of_v<data::GamePort, Recorder>)
    data::GamePort::Install(std::move(port));
  else
    data::TutorialPort::Install(std::move(port));
  return recorder;
}

// Both ports back to their defaults.
inline void ResetStorePorts() {
  data::GamePort::Install(nullptr);
  data::TutorialPort::Install(nullptr);
}

}  // namespace testing_support
