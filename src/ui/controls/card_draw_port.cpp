/*
 * Keeps the current port in one shared slot, which Instance reads and Install overwrites.
 */
#include "ui/controls/card_draw_port.h"

#include "engine/single_instance.h"

namespace ui::controls {
namespace {

struct Slot {
  std::shared_ptr<CardDrawPort> port;
};

}  // namespace

CardDrawPort& CardDrawPort::Instance() {
  auto& slot = engine::SingleInstance<Slot>::Get();
  if (!slot.port) slot.port = std::make_shared<CardDrawPort>();
  return *slot.port;
}

// A null port empties the slot, so the next Instance call creates the default again.
void CardDrawPort::Install(std::shared_ptr<CardDrawPort> port) { engine::SingleInstance<Slot>::Get().port = std::move(port); }

}  // namespace ui::controls
