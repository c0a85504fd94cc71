// Cameras and the audio listener as data: a headless run renders nothing and plays nothing, but
// the game reads and sets what a camera would carry (its culling mask) and whether the listener
// is enabled.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/object.h"

namespace engine {

class Camera : public Cloneable<Camera> {
 public:
  int cullingMask = -1;  // every layer
  bool orthographic = false;
  float orthographicSize = 5;  // half the view's height, in world units
  float fieldOfView = 60;      // vertical, degrees
  float aspect = 16.0f / 9.0f;
  float nearClipPlane = 0.3f;

  // Viewport points: x and y 0..1 from the bottom-left of the view, z the distance in front of
  // the camera along its forward axis.
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;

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
