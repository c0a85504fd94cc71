// Keys of a hardware keyboard. A driver (the real client's platform layer, a test) reports key
// presses as they happen; the engine moves them into the frame at its start, so a press is "down
// this frame" for every step of exactly one frame.
#pragma once

#include <set>

namespace engine {

enum class KeyCode { KeypadMinus, KeypadPlus };

class Keys {
 public:
  // The keys reported down before the frame began.
  bool GetKeyDown(KeyCode key) const { return down_.contains(key); }
  // A key went down; seen by the next frame.
  void Press(KeyCode key) { pressed_.insert(key); }

 private:
  friend class Engine;
  void BeginFrame() {
    down_.swap(pressed_);
    pressed_.clear();
  }

  std::set<KeyCode> pressed_;
  std::set<KeyCode> down_;
};

}  // namespace engine
