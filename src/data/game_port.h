// What the player data asks of the game manager and the local settings above it: the build's
// facts, the state switch and the settings' lists. The client installs the real port at start;
// until then a question answers as a fresh client would (platform 0, no switch, empty lists) and
// the first skipped switch is logged once.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/port_default.h"

namespace data {

class GamePort : public engine::PortDefault {
 public:
  virtual int32_t PlatformType() { return 0; }
  virtual bool IsChangeGame() { return false; }
  // Item lookups log bad ids only with this switch on.
  virtual bool ShowErrorData() { return false; }
  // Makes `next` (with sub-state `sub`) the state after CHANGE.
  virtual void SetChangeStateNext(int32_t /*next*/, int32_t /*sub*/) { Skipped("game manager", "SetChangeStateNext"); }
  virtual void ChangeState(int32_t /*index*/) { Skipped("game manager", "ChangeState"); }
  // The settings' own list object (shared, so edits on either side show in both); none without
  // settings.
  virtual std::shared_ptr<std::vector<int32_t>> TalkTaskList() { return nullptr; }
  virtual std::vector<int32_t> SettingState() { return {}; }

  static GamePort& Instance();
  // nullptr puts the default back.
  static void Install(std::shared_ptr<GamePort> port);
};

}  // namespace data
