// Cameras and the audio listener as data: a headless run renders nothing and plays nothing, but
// the game reads and sets what a camera would carry (its culling mask) and whether the listener
// is enabled.
#pragma once

#include <vector>

#include "engine/object.h"

namespace engine {

class Camera : public Cloneable<Camera> {
 public:
  int cullingMask = -1;  // every layer

  // The first enabled camera of an active object tagged "MainCamera"; nullptr when none.
  static Camera* main();
  // Enabled cameras of active objects, in scene order.
  static std::vector<Camera*> allCameras();
  std::string TypeName() const override { return "Camera"; }
};

class AudioListener : public Cloneable<AudioListener> {
 public:
  std::string TypeName() const override { return "AudioListener"; }
};

}  // namespace engine
