/*
 * Logs the first skipped call on a default provider and drops the rest.
 */
#include "engine/port_default.h"

#include "engine/log.h"

namespace engine {

void PortDefault::Skipped(const char* port, const char* call) {
  if (logged_) return;
  logged_ = true;
  log::Debug("no {} installed: {} skipped (and every later call)", port, call);
}

}  // namespace engine
