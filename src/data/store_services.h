// What the store asks of the layers above it (game core, tutorial runner, windows). Each hook
// is installed by its owner at start-up; an absent hook answers as "nothing there" (no tutorial
// running, platform 0, no toast), so the store never depends upward.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/game_data.h"

namespace data {

struct StoreServices {
  // The running tutorial step, when a tutorial runs and has one.
  std::function<std::optional<GuideStep>()> currentGuideStep;
  std::function<int32_t()> platformType;
  std::function<bool()> isIphonePlatform;
  std::function<bool()> isChangeGame;
  std::function<bool()> showErrorData;
  // Makes `next` (with sub-state `sub`) the state after CHANGE, then switches to `index`.
  std::function<void(int32_t next, int32_t sub)> setChangeStateNext;
  std::function<void(int32_t index)> changeState;
  // The local settings' lists.
  std::function<std::shared_ptr<std::vector<int32_t>>()> talkTaskList;
  std::function<std::vector<int32_t>()> settingState;
};

StoreServices& Services();
// Drops every hook (tests).
void ResetServicesForTests();

// The running tutorial step through the hook, or nothing.
std::optional<GuideStep> CurrentGuideStep();

}  // namespace data
