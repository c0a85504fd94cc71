/*
 * Draws bloom over a camera's image, sets ambient light and fog, and renders a projector shadow
 * into a texture. PostBloom's Awake settles platform support and the material before OnRenderImage
 * can draw, and makes sure a BloomCheck sits beside it. Bloom and shadow switches come from
 * CommonFunManager; the components that follow them remember the last seen value in open and act
 * on a fixed tick only when it differs.
 */
#include "effects/image_effects.h"

#include <algorithm>

#include "core/common_fun_manager.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/object_template.h"
#include "engine/time.h"

namespace effects {

namespace {

bool HasBloom() { return core::CommonFunManager::Instance().HasBloom(); }
bool HasShadow() { return core::CommonFunManager::Instance().HasShadow(); }

const std::string kParameter = "_Parameter";
const std::string kColorMix = "_ColorMix";
const std::string kBloom = "_Bloom";

}  // namespace

void PostBloom::ReadShader(engine::TemplateFields& t) {
  std::string name;
  t.Get("sdrBloom", name);
  // An empty name leaves sdrBloom as it is; CheckResources looks up the default shader if it is
  // still null.
  if (!name.empty()) sdrBloom = engine::Rendering::Current().FindShader(name);
}

bool PostBloom::CheckSupport() {
  // Starting from true lets a repeated check, such as the one on enabling, clear an earlier
  // failure.
  isSupported = true;
  const engine::Application& app = engine::Application::Current();
  if (!app.supportsImageEffects() || !app.supportsRenderTextures()) {
    NotSupport();
    return false;
  }
  rtFormat = app.SupportsRenderTextureFormat(static_cast<int>(engine::RenderTextureFormat::R8))
                 ? engine::RenderTextureFormat::R8
                 : engine::RenderTextureFormat::Default;
  return true;
}

void PostBloom::NotSupport() {
  SetEnabled(false);
  isSupported = false;
}

void PostBloom::ReportAutoDisable() {
  engine::log::Warn("The image effect {} has been disabled as it's not supported on the current platform.",
                    gameObject().name());
}

bool PostBloom::CheckShader(const std::shared_ptr<engine::Shader>& s) {
  if (s->isSupported()) return true;
  NotSupport();
  engine::log::Warn("The shader {} on effect {} is not supported on this platform!", s->name(),
                    gameObject().name());
  return false;
}

MaterialPtr PostBloom::CreateMaterial(const std::shared_ptr<engine::Shader>& s) {
  if (!s) {
    engine::log::Error("Missing shader in {}", gameObject().name());
    // A missing shader disables the component but leaves isSupported alone, while an unsupported
    // one clears it through NotSupport. A true isSupported therefore does not prove that matBloom
    // exists.
    SetEnabled(false);
    return nullptr;
  }
  if (!CheckShader(s)) return nullptr;
  auto m = std::make_shared<engine::Material>(s->name());
  m->shader = s->name();
  return m;
}

bool PostBloom::CheckResources() {
  if (!sdrBloom) sdrBloom = engine::Rendering::Current().FindShader("Torvex/PostBloom");
  // This must precede CreateMaterial: it resets isSupported to true and would wipe out a failure
  // found by the shader check.
  CheckSupport();
  matBloom = CreateMaterial(sdrBloom);
  if (!isSupported) ReportAutoDisable();
  return isSupported;
}

void PostBloom::Awake() {
  CheckResources();
  if (!GetComponent<BloomCheck>()) gameObject().AddComponent<BloomCheck>();
  if (!isSupported || !HasBloom()) SetEnabled(false);
}

void PostBloom::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
  // The tint fades even when there is no material. At the default agonyDelta of 2.75, a frame of
  // 0.02 s takes off 0.055, so a tint of 1 becomes 0.945 and reaches 0 after about 0.36 s.
  agonyTint = std::clamp(agonyTint - engine::Time::Current().deltaTime() * agonyDelta, 0.0f, 1.0f);
  if (!matBloom) return;  // no material (a missing shader): nothing to draw with
  // A 1920 x 1080 source gives 480 x 270 working textures.
  const int w = source.width() / 4, h = source.height() / 4;
  engine::TemporaryTexture a(w, h, 0, rtFormat), b(w, h, 0, rtFormat);
  engine::Rendering& r = engine::Rendering::Current();
  // The last component falls as the tint rises: with intensity 0.5 it is 0.5 at tint 0 and 0.2 at
  // tint 0.3.
  matBloom->SetVector(kParameter, {average, threshhold, 0, 1 - intensity - agonyTint});
  matBloom->SetColor(kColorMix, mixColor);
  // Passes 1 to 3 go source to a, a to b, b to a, so two textures are enough and no pass reads the
  // one it writes. The result ends in a, which must be bound as _Bloom before pass 0 combines it
  // with the full-size source.
  r.Blit(source, &*a, *matBloom, 1);
  r.Blit(*a, &*b, *matBloom, 2);
  r.Blit(*b, &*a, *matBloom, 3);
  matBloom->SetTexture(kBloom, a.shared());
  r.Blit(source, &destination, *matBloom, 0);
  // a and b go back to the pool here.
}

void BloomCheck::Awake() {
  engine::Component* found = GetComponent<PostBloom>();
  // Only when there is no PostBloom is a component of this type name searched for; the first match
  // ends the loop.
  for (size_t i = 0; !found && i < gameObject().componentCount(); ++i)
    if (engine::Component* c = gameObject().GetComponentAt(i); c && c->TypeName() == "MobileBloom") found = c;
  bloom = found;
  if (!found) return SetEnabled(false);
  open = HasBloom();
  found->SetEnabled(open);
}

void BloomCheck::FixedUpdate() {
  if (!bloom || HasBloom() == open) return;
  // Both values are bool and differ here, so flipping open makes it equal to the setting.
  open = !open;
  bloom->SetEnabled(open);
}

void bloomData::OnEnable() {
  engine::Camera* cam = engine::Camera::main();
  PostBloom* target = cam ? cam->GetComponent<PostBloom>() : nullptr;
  if (!target) return;
  // Assigning through the base copies just the six parameters; the target's shader, material and
  // enabled state stay. A non-zero agonyTint starts a new fade there.
  static_cast<BloomParameters&>(*target) = *this;
}

void SetEnvSitting::Awake() {
  engine::RenderSettings& s = engine::Rendering::Current().settings();
  s.ambientLight = ambientC;
  s.fog = true;
  // fogC is held in the range 0 to 255, so 90 becomes about 0.353; ambientC is already in 0 to 1.
  s.fogColor = fogC / 255.0f;
  s.fogMode = engine::FogMode::Linear;
  s.fogStartDistance = static_cast<float>(fogStart);
  s.fogEndDistance = static_cast<float>(fogEnd);
  // A light already held wins over the template's reference, and the search through the children
  // comes last.
  if (!shadowed && !shadowedRef.path().empty()) shadowed = shadowedRef.GetComponent<engine::Light>(*this);
  if (!shadowed) shadowed = GetComponentInChildren<engine::Light>(true);
  open = HasShadow();
}

void SetEnvSitting::FixedUpdate() {
  if (!shadowed || HasShadow() == open) return;
  open = !open;
  shadowed->SetShadows(open ? engine::LightShadows::Hard : engine::LightShadows::None);
}

int ShadowProjector::TextureSize(int quality) {
  // The enum's fixed int type makes the cast valid for any template number; Simple takes the
  // default branch.
  switch (static_cast<ShadowQuality>(quality)) {
    case ShadowQuality::Fine: return 1024;
    case ShadowQuality::Best: return 2048;
    default: return 512;
  }
}

void ShadowProjector::Awake() {
  _projector = GetComponent<engine::Projector>();
  engine::Projector* p = _projector.Get();
  if (!_lightCamera) {
    engine::Camera* cam = gameObject().AddComponent<engine::Camera>();
    // Taking over the projector's projection makes the camera see the same volume that the
    // projector covers, so the shadow lines up.
    if (p) {
      cam->orthographic = p->orthographic;
      cam->orthographicSize = p->orthographicSize;
      cam->nearClipPlane = p->nearClipPlane;
      cam->farClipPlane = p->farClipPlane;
      cam->fieldOfView = p->fieldOfView;
    }
    cam->cullingMask = shadowCasterLayers;
    cam->clearFlags = engine::CameraClearFlags::SolidColor;
    // White is what remains in the texture wherever no caster is drawn.
    cam->backgroundColor = glm::vec4(1.0f);
    _lightCamera = cam;
  }
  const int size = TextureSize(shadowQuality);
  _shadowTex = std::make_shared<engine::RenderTexture>(size, size, 0, engine::RenderTextureFormat::R8);
  _shadowTex->filterMode = engine::FilterMode::Bilinear;
  _shadowTex->wrapMode = engine::TextureWrapMode::Clamp;
  _shadowTex->Create();  // the camera renders into it from now on
  _lightCamera->targetTexture = _shadowTex;
  _lightCamera->SetReplacementShader(engine::Rendering::Current().FindShader(replacementShaderName), "");
  if (p && p->material) p->material->SetTexture(shadowSampler, _shadowTex);
  // Since open starts as true, this acts only when shadows are off, and then disables both
  // components and releases the texture just created.
  CheckOpen();
}

void ShadowProjector::CheckOpen() {
  if (HasShadow() == open) return;
  open = !open;
  if (_projector) _projector->SetEnabled(open);
  if (_lightCamera) _lightCamera->SetEnabled(open);
  if (open) {
    // The same texture object is created again, so the camera and the projector's material keep
    // valid references and need no new wiring.
    if (_shadowTex) _shadowTex->Create();
  } else if (_shadowTex && _shadowTex->IsCreated()) {
    _shadowTex->Release();
  }
}

void RegisterImageEffects(engine::ComponentTypes& types) {
  types.Register<PostBloom>();
  types.Register<BloomCheck>();
  types.Register<bloomData>();
  types.Register<SetEnvSitting>();
  types.Register<ShadowProjector>();
}

}  // namespace effects
