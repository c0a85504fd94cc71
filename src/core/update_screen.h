// The update screen as the game core reaches it: the game manager shows it in its offline mode
// when the device has no network at start-up. The resource layer's update screen implements it
// and registers itself when it is created.
#pragma once

#include <cstdint>
#include <functional>

namespace core {

enum class UpdateType : int32_t {
  None = -1,
  Update = 0,
  UpdateFail = 1,
  NetDrop = 2,
  ReDown = 3,
  VerFail = 4,
  Offline = 5,
};

class UpdateScreen {
 public:
  virtual ~UpdateScreen() = default;
  // Shows the screen in mode `type`; `callback` is kept for the network-drop retry.
  virtual void OpenUpdate(UpdateType type, std::function<void()> callback) = 0;

  // The live screen, or none.
  static UpdateScreen* Current();
  static void SetCurrent(UpdateScreen* screen);
};

}  // namespace core
