#include "core/look.h"

namespace core {

bool& ChangeGameFlag() {
  static bool on = false;
  return on;
}

}  // namespace core
