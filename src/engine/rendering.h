// What a frame would draw, as data: render textures (and a pool of temporary ones), shaders with
// their support flag, image copies through a shader pass (kept as a log of passes with sizes and
// parameters, since nothing is drawn), the per-camera image-effect step, the scene's ambient light
// and fog, lights with their shadow mode, and projectors with their material.
//
// The render step comes after the late steps of a frame: every enabled camera that carries enabled
// image effects hands its image (a temporary texture of the camera's size) through them in
// component order; the last one writes the camera's target (or the screen). The log holds the
// passes of the last render step.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/object.h"

namespace engine {

class Camera;

enum class RenderTextureFormat : int {
  ARGB32 = 0, Depth = 1, ARGBHalf = 2, Shadowmap = 3, RGB565 = 4, ARGB4444 = 5, ARGB1555 = 6,
  Default = 7, R8 = 16,
};
enum class FilterMode : int { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode : int { Repeat = 0, Clamp = 1 };

class RenderTexture {
 public:
  RenderTexture(int width, int height, int depth, RenderTextureFormat format);
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int id() const { return id_; }  // unique within the run; 0 names the screen in the log
  int width() const { return width_; }
  int height() const { return height_; }
  int depth() const { return depth_; }
  RenderTextureFormat format() const { return format_; }
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
  // Storage is made on first use (or Create) and dropped by Release; the texture object stays.
  bool IsCreated() const { return created_; }
  void Create() { created_ = true; }
  void Release() { created_ = false; }
  bool temporaryTaken() const { return taken_; }

 private:
  friend class Rendering;
  int id_;
  int width_, height_, depth_;
  RenderTextureFormat format_;
  bool created_ = false;
  bool taken_ = false;  // a temporary handed out and not yet given back
};

class Shader {
 public:
  Shader(std::string name, bool supported) : name_(std::move(name)), isSupported_(supported) {}
  const std::string& name() const { return name_; }
  bool isSupported() const { return isSupported_; }

 private:
  std::string name_;
  bool isSupported_;
};

enum class FogMode : int { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct RenderSettings {
  glm::vec4 ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
  bool fog = false;
  glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogStartDistance = 0;
  float fogEndDistance = 300;
};

// One image copy through a shader pass.
struct BlitPass {
  int source = 0, sourceWidth = 0, sourceHeight = 0;
  int destination = 0, destinationWidth = 0, destinationHeight = 0;  // 0: the screen
  std::string shader;
  int pass = -1;  // -1: every pass
  // The material's vector properties and its render-texture bindings (ids) at the time.
  std::vector<std::pair<std::string, glm::vec4>> vectors;
  std::vector<std::pair<std::string, int>> textures;
};

// A component on a camera's object that post-processes the camera's image.
// Enabled ones are known to the rendering; a class's own enable work goes in OnEffectEnable.
class ImageEffect : public Described<ImageEffect> {
 public:
  virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;
  void OnEnable() final;
  void OnDisable() final;

 protected:
  virtual void OnEffectEnable() {}
  virtual void OnEffectDisable() {}
};

// A temporary render texture that goes back to the pool when this goes out of scope.
class TemporaryTexture {
 public:
  TemporaryTexture(int width, int height, int depth, RenderTextureFormat format);
  ~TemporaryTexture();
  TemporaryTexture(const TemporaryTexture&) = delete;
  TemporaryTexture& operator=(const TemporaryTexture&) = delete;
  RenderTexture& operator*() const { return *texture_; }
  RenderTexture* operator->() const { return texture_.get(); }
  const std::shared_ptr<RenderTexture>& shared() const { return texture_; }

 private:
  std::shared_ptr<RenderTexture> texture_;
};

class Rendering {
 public:
  explicit Rendering(int screenWidth = 1280, int screenHeight = 720);
  ~Rendering();
  // The rendering of the live engine (Engine::Current().rendering()).
  static Rendering& Current();

  // Shaders are known by name (those the package ships); nullptr for an unknown name.
  void AddShader(std::string name, bool supported = true);
  std::shared_ptr<Shader> FindShader(std::string_view name) const;

  // A free pooled texture of that kind, or a new one; give it back with ReleaseTemporary (or take
  // it through TemporaryTexture).
  std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth,
                                              RenderTextureFormat format);
  // A texture that is not a taken temporary is refused with an error line.
  void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
  int temporariesTaken() const { return taken_; }
  int temporariesPooled() const { return static_cast<int>(pool_.size()); }

  // Copies source into destination (nullptr: the screen) through `pass` of the material's shader.
  void Blit(const RenderTexture& source, RenderTexture* destination, const Material& material,
            int pass = -1);
  std::span<const BlitPass> passes() const { return {log_.data(), used_}; }

  RenderSettings& settings() { return settings_; }

  // The render step of one frame.
  void RenderCameras();
  void SetScreenSize(int width, int height);

 private:
  friend class ImageEffect;
  void RenderCamera(Camera& camera);
  std::vector<Handle<ImageEffect>> effects_;  // enabled ones, in the order they were enabled
  std::vector<const GameObject*> rendered_;   // camera objects done in this render step
  std::vector<std::shared_ptr<Shader>> shaders_;
  std::vector<std::shared_ptr<RenderTexture>> pool_;  // free temporaries
  int taken_ = 0;
  std::vector<BlitPass> log_;  // entries past used_ keep their storage for the next frame
  size_t used_ = 0;
  RenderSettings settings_;
  int screenWidth_, screenHeight_;
  std::unique_ptr<RenderTexture> screen_;
};

// Registers the renderers, cameras, lights and projectors as template component types.
void RegisterRenderComponentTypes();

enum class LightShadows : int { None = 0, Hard = 1, Soft = 2 };

class Light : public Cloneable<Light> {
 public:
  void Describe(Fields& f) {
    f.Name("Light");
    f.Field("color", color);
    f.Field("intensity", intensity);
    f.Field("shadows", shadowsValue);
  }
  LightShadows shadows() const { return static_cast<LightShadows>(shadowsValue); }
  void SetShadows(LightShadows s) { shadowsValue = static_cast<int>(s); }
  glm::vec4 color{1.0f};
  float intensity = 1;
  int shadowsValue = 0;
};

// Projects its material onto what lies in its frustum.
class Projector : public Cloneable<Projector> {
 public:
  void Describe(Fields& f);
  std::shared_ptr<Material> material;
  bool orthographic = false;
  float orthographicSize = 2;
  float nearClipPlane = 0.1f;
  float farClipPlane = 100;
  float fieldOfView = 60;
  float aspectRatio = 1;
};

}  // namespace engine
