/*
 * Holds the flag in a function static and registers a reset to false.
 */
#include "core/look.h"

#include "engine/single_instance.h"

namespace core {

bool& ChangeGameFlag() {
  static bool on = false;
  return on;
}

namespace {
const engine::ResetWithInstances kResetChangeGame([] { ChangeGameFlag() = false; });
}  // namespace

}  // namespace core
