// The tutorial runner as the player data sees it: the running step. The runner sits above the
// data; until it installs itself there is no running step.
#pragma once

#include <memory>
#include <optional>

#include "data/game_data.h"
#include "engine/port_default.h"

namespace data {

class TutorialPort : public engine::PortDefault {
 public:
  // The running tutorial step, when a tutorial runs and has one.
  virtual std::optional<GuideStep> CurrentGuideStep() { return std::nullopt; }

  static TutorialPort& Instance();
  // nullptr puts the default back.
  static void Install(std::shared_ptr<TutorialPort> port);
};

inline std::optional<GuideStep> CurrentGuideStep() { return TutorialPort::Instance().CurrentGuideStep(); }

}  // namespace data
