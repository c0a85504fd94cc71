/*
 * Appends each play request to one process-wide list, in call order.
 */
#include "platform/full_screen_video.h"

#include "engine/log.h"
#include "engine/single_instance.h"

namespace platform {

std::vector<FullScreenVideo::Request>& FullScreenVideo::Played() {
  static std::vector<Request> played;
  return played;
}

namespace {
// Registered at static initialisation so that an instance reset also empties this list, which is
// not a SingleInstance itself.
engine::ResetWithInstances resetPlayed([] { FullScreenVideo::Played().clear(); });
}

void FullScreenVideo::Play(const std::string& file, const glm::vec4& background, Control control, Scaling scaling) {
  engine::log::Info("full-screen video {}", file);
  Played().push_back({file, background, control, scaling});
}

}  // namespace platform
