// How a scene looks beyond its models: the bloom image effect on a camera and the switch that
// keeps it in step with the graphics setting, bloom parameters a scene hands to the main camera,
// the scene's ambient light and fog with one light's shadows, and a projector shadow rendered
// into its own texture. The switches compare with the setting they last applied, on creation and
// on every fixed-rate tick.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>

#include "effects/uv_support.h"
#include "engine/camera.h"
#include "engine/rendering.h"
#include "engine/template_values.h"

namespace effects {

// The six bloom parameters, shared by PostBloom and bloomData.
struct BloomParameters {
  void Describe(engine::Fields& f) {
    f.Field("threshhold", threshhold).Field("intensity", intensity).Field("average", average);
    f.Field("agonyTint", agonyTint).Field("agonyDelta", agonyDelta).Field("mixColor", mixColor);
  }
  float threshhold = 1;
  float intensity = 0.5f;
  float average = 0.1f;
  float agonyTint = 0;  // decays toward 0 every rendered frame
  float agonyDelta = 2.75f;
  glm::vec4 mixColor{1.0f};
};

// Bloom at a quarter of the image in each direction, through four passes of its shader.
class PostBloom : public engine::Cloneable<PostBloom, engine::ImageEffect>, public BloomParameters {
 public:
  void Describe(engine::Fields& f) {
    f.Name("PostBloom");
    BloomParameters::Describe(f);
    if (engine::TemplateFields* t = f.reading()) ReadShader(*t);
  }
  void Awake() override;
  void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

  bool CheckSupport();
  void NotSupport();
  void ReportAutoDisable();
  bool CheckShader(const std::shared_ptr<engine::Shader>& s);
  MaterialPtr CreateMaterial(const std::shared_ptr<engine::Shader>& s);
  bool CheckResources();

  std::shared_ptr<engine::Shader> sdrBloom;
  MaterialPtr matBloom;
  engine::RenderTextureFormat rtFormat = engine::RenderTextureFormat::R8;
  bool isSupported = true;

 protected:
  void OnEffectEnable() override { isSupported = CheckSupport(); }

 private:
  void ReadShader(engine::TemplateFields& t);
};

// Keeps a bloom component's enabled state equal to the bloom setting.
class BloomCheck : public engine::Cloneable<BloomCheck> {
 public:
  void Describe(engine::Fields& f) { f.Name("BloomCheck").Handle(bloom); }
  void Awake() override;
  void FixedUpdate() override;
  engine::Handle<engine::Component> bloom;
  bool open = false;
};

// Hands its parameters to the main camera's PostBloom each time it is enabled.
class bloomData : public engine::Cloneable<bloomData>, public BloomParameters {
 public:
  void Describe(engine::Fields& f) {
    f.Name("bloomData");
    BloomParameters::Describe(f);
  }
  void OnEnable() override;
};

class SetEnvSitting : public engine::Cloneable<SetEnvSitting> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("SetEnvSitting").Field("ambientC", ambientC).Field("fogC", fogC);
    f.Field("fogStart", fogStart).Field("fogEnd", fogEnd);
    engine::RefField(f, "shadowed", shadowedRef);
    f.Handle(shadowed);
  }
  void Awake() override;
  void FixedUpdate() override;
  glm::vec4 ambientC{0.74f, 0.8f, 1, 1};
  glm::vec4 fogC{90, 138, 212, 255};  // bytes
  int fogStart = 100;
  int fogEnd = 400;
  engine::Handle<engine::Light> shadowed;
  bool open = false;
  engine::ObjectRef shadowedRef;  // the template's object holding `shadowed`
};

enum class ShadowQuality : int { Simple = 0, Fine = 1, Best = 2 };

class ShadowProjector : public engine::Cloneable<ShadowProjector> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("ShadowProjector").Field("shadowCasterLayers", shadowCasterLayers);
    f.Field("replacementShader", replacementShaderName).Field("shadowSampler", shadowSampler);
    f.Field("shadowQuality", shadowQuality);
    f.Handles(_projector, _lightCamera);
  }
  void Awake() override;
  void FixedUpdate() override { CheckOpen(); }
  void CheckOpen();
  // 512, 1024 or 2048 by quality; 512 for any other value.
  static int TextureSize(int quality);

  engine::Handle<engine::Projector> _projector;
  engine::Handle<engine::Camera> _lightCamera;
  std::shared_ptr<engine::RenderTexture> _shadowTex;
  int shadowCasterLayers = 0;
  std::string replacementShaderName;  // replacementShader, known by name
  std::string shadowSampler = "_ShadowMap";
  int shadowQuality = static_cast<int>(ShadowQuality::Fine);
  bool open = true;
};

}  // namespace effects
