// Cameras and the audio listener as data: a headless run renders nothing and plays nothing, but
// the game reads and sets what a camera would carry (its culling mask) and whether the listener
// is enabled.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/object.h"
#include "engine/physics.h"

namespace engine {

class RenderTexture;
class Shader;

enum class CameraClearFlags : int { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Cloneable<Camera> {
 public:
  int cullingMask = -1;  // every layer
  bool orthographic = false;
  float orthographicSize = 5;  // half the view's height in world units
  float fieldOfView = 60;      // vertical, degrees
  float aspect = 16.0f / 9.0f; // width over height
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  // Where the camera draws; nullptr: the screen.
  std::shared_ptr<RenderTexture> targetTexture;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
  // Every object drawn with this shader instead of its own (objects whose shader lacks the tag
  // are skipped; an empty tag draws all); nullptr: own shaders.
  void SetReplacementShader(std::shared_ptr<Shader> shader, std::string tag) {
    replacementShader = std::move(shader), replacementTag = std::move(tag);
  }
  void ResetReplacementShader() { replacementShader.reset(), replacementTag.clear(); }
  std::shared_ptr<Shader> replacementShader;
  std::string replacementTag;

  // Viewport points: x and y from 0 to 1 across the view (0.5, 0.5 its centre), z the distance
  // in front of the camera along its forward axis (negative behind it). The camera's own scale
  // is ignored, as a lens would.
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  // The ray from the camera through a viewport point (x, y; z unused), starting on the near plane.
  Ray ViewportPointToRay(const glm::vec3& viewport) const;
  // The same through a screen point in pixels of the application's screen (0, 0 bottom left).
  Ray ScreenPointToRay(const glm::vec3& screen) const;

  // A new number (see NewVersion) whenever the camera's placement or lens changed since the last
  // call, so that what was derived from its conversions can be kept while it stays.
  uint64_t viewVersion() const { return CurrentView().version; }

  // The first enabled camera of an active object tagged "MainCamera"; nullptr when none.
  static Camera* main();
  // Enabled cameras of active objects, in scene order.
  static std::vector<Camera*> allCameras();
  void Describe(Fields& f) { f.Name("Camera"); }

 private:
  // What the viewport conversions take from the camera's placement and lens, kept while neither
  // changes: head titles convert many points a frame through cameras that seldom move. A copy
  // computes its own, as its placement's versions differ.
  struct View {
    uint64_t version = 0, placement = 0;
    glm::vec3 position{0.0f};
    glm::mat3 toWorld{1.0f}, toLocal{1.0f};
    // The lens the view was taken with.
    bool orthographic = false;
    float orthographicSize = 0, fieldOfView = 0, aspect = 0, nearClipPlane = 0, farClipPlane = 0;
    float tanHalfFov = 0;
  };
  const View& CurrentView() const;
  // Half the view's extent at distance z, as (half width, half height).
  glm::vec2 HalfExtent(const View& view, float z) const;
  mutable View view_;
};

class AudioListener : public Cloneable<AudioListener> {
 public:
  void Describe(Fields& f) { f.Name("AudioListener"); }
};

}  // namespace engine
