// The primary pointer (mouse or first finger) and the immediate-mode GUI event stream it makes.
// A driver (the platform layer, a test) reports presses, moves and releases as they happen; the
// next frame sees them: the button went down or up "this frame" for every step of exactly one
// frame, and that frame's GUI events are the reported ones in order (a move while pressed is a
// drag event). Positions are screen pixels, (0, 0) bottom left.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace engine {

enum class GuiEventType { MouseDown, MouseUp, MouseDrag, MouseMove };

struct GuiEvent {
  GuiEventType type = GuiEventType::MouseMove;
  glm::vec2 mousePosition{0.0f};
};

class Pointer {
 public:
  static Pointer& Instance();

  // ---- the driver's side ----
  void Press(const glm::vec2& screen);
  void MoveTo(const glm::vec2& screen);
  void Release(const glm::vec2& screen);

  // ---- what this frame sees ----
  glm::vec2 position();
  bool GetButtonDown();
  bool GetButtonUp();
  bool pressed();
  const std::vector<GuiEvent>& Events();

 private:
  // Moves what was reported before this frame began into the frame (once per frame).
  void Sync();

  std::vector<GuiEvent> pending_;
  std::vector<GuiEvent> frame_;
  glm::vec2 reported_{0.0f};
  glm::vec2 position_{0.0f};
  bool reportedPressed_ = false;
  bool pressed_ = false;
  bool down_ = false;
  bool up_ = false;
  int64_t frame_number_ = -1;
};

}  // namespace engine
