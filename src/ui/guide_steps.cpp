/*
 * Hands the step to the guide port as its plain number.
 */
#include "ui/guide_steps.h"

#include "core/subsystem_ports.h"

namespace ui {

void CheckNextGuid(GuidFin fin, const std::string& name) {
  core::Guide().CheckNextGuid(static_cast<int32_t>(fin), name, 0);
}

}  // namespace ui
