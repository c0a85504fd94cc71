// Keys of a hardware keyboard and the primary pointer (mouse button 0 or the first touch). A
// driver (the real client's platform layer, a test) reports presses as they happen; the engine
// moves them into the frame at its start, so a press is "down this frame" for every step of
// exactly one frame.
#pragma once

#include <set>

#include <glm/glm.hpp>

namespace engine {

enum class KeyCode { KeypadMinus, KeypadPlus };

class Keys {
 public:
  // The keys reported down before the frame began.
  bool GetKeyDown(KeyCode key) const { return down_.contains(key); }
  // A key went down; seen by the next frame.
  void Press(KeyCode key) { pressed_.insert(key); }
  // The primary pointer went down before the frame began, at this screen point (pixels, 0, 0
  // bottom left).
  bool GetPointerDown() const { return pointerDown_; }
  glm::vec2 pointerPosition() const { return pointerPosition_; }
  void PressPointer(glm::vec2 screen) { pointerPressed_ = true, pressedAt_ = screen; }

 private:
  friend class Engine;
  void BeginFrame() {
    down_.swap(pressed_);
    pressed_.clear();
    pointerDown_ = pointerPressed_;
    if (pointerPressed_) pointerPosition_ = pressedAt_;
    pointerPressed_ = false;
  }

  std::set<KeyCode> pressed_;
  std::set<KeyCode> down_;
  bool pointerPressed_ = false, pointerDown_ = false;
  glm::vec2 pressedAt_{0.0f}, pointerPosition_{0.0f};
};

}  // namespace engine
