/*
 * Buffers driver reports in pending_ and publishes them one frame later through frame_ and the
 * values derived from it. Both the driver's calls and the readers start with Sync, so whichever
 * comes first in a frame makes the switch.
 */
#include "engine/pointer.h"

#include "engine/engine.h"
#include "engine/single_instance.h"

namespace engine {

Pointer& Pointer::Instance() { return SingleInstance<Pointer>::Get(); }

void Pointer::Press(const glm::vec2& screen) {
  // Syncing before recording keeps this press out of the current frame; otherwise the first reader
  // would pull it in at once.
  Sync();
  reported_ = screen;
  reportedPressed_ = true;
  pending_.push_back({GuiEventType::MouseDown, screen});
}

void Pointer::MoveTo(const glm::vec2& screen) {
  Sync();
  reported_ = screen;
  pending_.push_back({reportedPressed_ ? GuiEventType::MouseDrag : GuiEventType::MouseMove, screen});
}

void Pointer::Release(const glm::vec2& screen) {
  Sync();
  reported_ = screen;
  reportedPressed_ = false;
  pending_.push_back({GuiEventType::MouseUp, screen});
}

void Pointer::Sync() {
  Engine* e = Engine::CurrentOrNull();
  const int64_t now = e ? e->time().frameCount() : 0;
  if (now == frame_number_) return;
  frame_number_ = now;
  // Swapping lets both vectors keep their storage.
  frame_.swap(pending_);
  pending_.clear();
  // A press and release within one frame set both flags, while pressed_ ends up false.
  down_ = up_ = false;
  for (const GuiEvent& ev : frame_) {
    if (ev.type == GuiEventType::MouseDown) down_ = true;
    if (ev.type == GuiEventType::MouseUp) up_ = true;
  }
  position_ = reported_;
  pressed_ = reportedPressed_;
}

glm::vec2 Pointer::position() {
  Sync();
  return position_;
}
bool Pointer::GetButtonDown() {
  Sync();
  return down_;
}
bool Pointer::GetButtonUp() {
  Sync();
  return up_;
}
bool Pointer::pressed() {
  Sync();
  return pressed_;
}
const std::vector<GuiEvent>& Pointer::Events() {
  Sync();
  return frame_;
}

}  // namespace engine
