// The platform's full-screen video player as data: nothing is shown, each request is kept for the
// caller and tests.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

struct FullScreenVideo {
  enum class Control { Full, Minimal, CancelOnInput, Hidden };
  enum class Scaling { None, AspectFit, AspectFill, Fill };
  struct Request {
    std::string file;
    glm::vec4 background;
    Control control;
    Scaling scaling;
  };
  static void Play(const std::string& file, const glm::vec4& background, Control control, Scaling scaling);
  static std::vector<Request>& Played();
};

}  // namespace platform
