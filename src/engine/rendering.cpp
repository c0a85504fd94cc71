/*
 * Stands in for drawing by recording it: Blit writes an entry to a log of passes instead of
 * touching pixels. Image effects enter effects_ while enabled, and RenderCameras uses that list to
 * find the cameras to process, so a camera without an effect does nothing here. RenderCamera then
 * runs the host's effects as a chain between two pooled textures and on to the camera's target or
 * the screen. Temporary textures return to the pool when their TemporaryTexture goes out of scope.
 */
#include "engine/rendering.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object_template.h"
#include "engine/renderers.h"
#include "engine/template_values.h"

namespace engine {

namespace {
// Starts at 1 because 0 marks the screen in the log.
int nextTextureId = 1;
}

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : id_(nextTextureId++), width_(std::max(width, 1)), height_(std::max(height, 1)),
      depth_(depth), format_(format) {}

void ImageEffect::OnEnable() {
  Rendering::Current().effects_.emplace_back(this);
  OnEffectEnable();
}

void ImageEffect::OnDisable() {
  auto& list = Rendering::Current().effects_;
  // Removes this effect's own entry; expired handles are swept at the end of RenderCameras.
  std::erase_if(list, [this](const Handle<ImageEffect>& e) { return e.Get() == this; });
  OnEffectDisable();
}

TemporaryTexture::TemporaryTexture(int width, int height, int depth, RenderTextureFormat format)
    : texture_(Rendering::Current().GetTemporary(width, height, depth, format)) {}

TemporaryTexture::~TemporaryTexture() {
  // The engine may be gone already when a test drops its last frame's objects late.
  if (Engine* e = Engine::CurrentOrNull()) e->rendering().ReleaseTemporary(texture_);
}

Rendering::Rendering(int screenWidth, int screenHeight)
    : screenWidth_(screenWidth), screenHeight_(screenHeight) {
  SetScreenSize(screenWidth, screenHeight);
}

// Replaces the screen texture, so a raw pointer or reference to the former one must not be kept
// across this call.
void Rendering::SetScreenSize(int width, int height) {
  screenWidth_ = width, screenHeight_ = height;
  // The screen stands in as a camera's final target when it has none (id 0 in the log).
  screen_ = std::make_unique<RenderTexture>(width, height, 0, RenderTextureFormat::Default);
  screen_->id_ = 0;
}

Rendering::~Rendering() = default;

Rendering& Rendering::Current() { return Engine::Current().rendering(); }

void Rendering::AddShader(std::string name, bool supported) {
  // A known name gets a new Shader object in its slot; whoever holds the former pointer keeps the
  // former shader.
  for (auto& s : shaders_)
    if (s->name() == name) return void(s = std::make_shared<Shader>(std::move(name), supported));
  shaders_.push_back(std::make_shared<Shader>(std::move(name), supported));
}

std::shared_ptr<Shader> Rendering::FindShader(std::string_view name) const {
  for (const auto& s : shaders_)
    if (s->name() == name) return s;
  return nullptr;
}

std::shared_ptr<RenderTexture> Rendering::GetTemporary(int width, int height, int depth,
                                                       RenderTextureFormat format) {
  // Clamped before the search because RenderTexture stores clamped sizes: a 0 x 0 request would
  // otherwise never match the 1 x 1 texture it got last time.
  width = std::max(width, 1), height = std::max(height, 1);
  std::shared_ptr<RenderTexture> t;
  auto it = std::find_if(pool_.begin(), pool_.end(), [&](const auto& p) {
    return p->width() == width && p->height() == height && p->depth() == depth &&
           p->format() == format;
  });
  if (it != pool_.end()) {
    // Taken out of the pool while lent, so two holders cannot get the same texture.
    t = std::move(*it);
    pool_.erase(it);
  } else {
    t = std::make_shared<RenderTexture>(width, height, depth, format);
  }
  t->taken_ = true;
  t->Create();
  ++taken_;
  return t;
}

void Rendering::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
  // Refuses a second return too, which would pool the texture twice and lend it to two holders at
  // once.
  if (!texture || !texture->taken_) {
    log::Error("Rendering: a texture given back that is not a taken temporary");
    return;
  }
  texture->taken_ = false;
  --taken_;
  pool_.push_back(texture);
}

void Rendering::Blit(const RenderTexture& source, RenderTexture* destination,
                     const Material& material, int pass) {
  // Entries below used_ belong to this frame; those beyond it are leftovers kept for their
  // storage, and the log grows only when they run out.
  if (used_ == log_.size()) log_.emplace_back();
  BlitPass& p = log_[used_++];
  p.source = source.id();
  p.sourceWidth = source.width();
  p.sourceHeight = source.height();
  if (!destination) destination = screen_.get();
  p.destination = destination->id();
  p.destinationWidth = destination->width();
  p.destinationHeight = destination->height();
  p.shader = material.shader;
  p.pass = pass;
  // Entries are overwritten in place, so a steady frame reuses their storage.
  size_t n = 0;
  for (const auto& [name, v] : material.vectors) {
    if (n == p.vectors.size()) p.vectors.emplace_back();
    p.vectors[n].first = name, p.vectors[n].second = v, ++n;
  }
  // Cuts what the reused entry held before: with three vectors last time and two now, the third
  // would otherwise linger.
  p.vectors.resize(n);
  n = 0;
  for (const auto& [name, slot] : material.textures) {
    // Only slots backed by a render texture are logged, so n counts those and not the material's
    // slots.
    if (!slot.renderTexture) continue;
    if (n == p.textures.size()) p.textures.emplace_back();
    p.textures[n].first = name, p.textures[n].second = slot.renderTexture->id(), ++n;
  }
  p.textures.resize(n);
  destination->Create();
}

void Rendering::RenderCameras() {
  // Restarts the log without freeing its entries.
  used_ = 0;
  rendered_.clear();
  // Effects may disable or destroy themselves or their camera while rendering: walk by index
  // over handles and check each before use.
  for (size_t i = 0; i < effects_.size(); ++i) {
    ImageEffect* e = effects_[i].Get();
    if (!e || !e->isActiveAndEnabled()) continue;
    const GameObject* host = &e->gameObject();
    // A host with three effects appears three times in effects_, but its camera must render once.
    // The host is noted before the camera lookup, so one without a camera is not searched again
    // either.
    if (std::find(rendered_.begin(), rendered_.end(), host) != rendered_.end()) continue;
    rendered_.push_back(host);
    Camera* camera = host->GetComponent<Camera>();
    if (camera && camera->isActiveAndEnabled()) RenderCamera(*camera);
  }
  // Left until after the walk so that this sweep does not shift the indices in use.
  std::erase_if(effects_, [](const Handle<ImageEffect>& e) { return e.expired(); });
}

void Rendering::RenderCamera(Camera& camera) {
  // An effect may destroy the camera, so the loop below tests this handle before it touches the
  // host again.
  Handle<Camera> alive(&camera);
  RenderTexture* target = camera.targetTexture.get();
  const int w = target ? target->width() : screenWidth_;
  const int h = target ? target->height() : screenHeight_;
  // The camera's image, and one texture between each two effects.
  TemporaryTexture image(w, h, 24, RenderTextureFormat::Default);
  // Both go back to the pool on return, so the next camera of the same size reuses them. Their
  // depths differ, 24 and 0, so the pool never swaps one for the other.
  TemporaryTexture between(w, h, 0, RenderTextureFormat::Default);
  const GameObject& host = camera.gameObject();
  // The enabled effects in component order; the last one writes the target.
  ImageEffect* last = nullptr;
  // Found in a pass of its own because an effect has to know whether it is last before its
  // destination can be chosen.
  for (size_t i = 0; i < host.componentCount(); ++i) {
    auto* e = dynamic_cast<ImageEffect*>(host.GetComponentAt(i));
    if (e && e->isActiveAndEnabled()) last = e;
  }
  RenderTexture* from = &*image;
  for (size_t i = 0; alive && i < host.componentCount(); ++i) {
    auto* e = dynamic_cast<ImageEffect*>(host.GetComponentAt(i));
    if (!e || !e->isActiveAndEnabled()) continue;
    const bool isLast = e == last;
    // Source and destination alternate so that no effect reads the texture it writes. Three
    // effects run image to between, between to image, then image to target.
    RenderTexture* to = isLast ? target : (from == &*image ? &*between : &*image);
    // Only the last effect can get a null here, when the camera has no target texture.
    if (!to) to = screen_.get();
    e->OnRenderImage(*from, *to);
    if (isLast) break;
    from = to;
  }
}

void RegisterRenderComponentTypes() {
  ComponentTypes& types = ComponentTypes::Instance();
  types.Register<MeshRenderer>();
  types.Register<SkinnedMeshRenderer>();
  types.Register<LineRenderer>();
  types.Register<TrailRenderer>();
  types.Register<ParticleSystem>();
  types.Register<Camera>();
  types.Register<Light>();
  types.Register<Projector>();
}

// Ties each member to its quoted field name; renaming a member does not rename the field.
void Projector::Describe(Fields& f) {
  f.Name("Projector");
  MaterialField(f, "material", material);
  f.Field("orthographic", orthographic);
  f.Field("orthographicSize", orthographicSize);
  f.Field("nearClipPlane", nearClipPlane);
  f.Field("farClipPlane", farClipPlane);
  f.Field("fieldOfView", fieldOfView);
  f.Field("aspectRatio", aspectRatio);
}

}  // namespace engine
