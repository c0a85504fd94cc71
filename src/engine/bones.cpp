/*
 * Keeps a model's anchor table and switches its skinned materials between the outlined cel shaders
 * and their "_LIT" variants. Start and FixedUpdate ask the current outline port and, when the
 * answer calls for it, walk the renderers through SwitchShaders. Anchors go the other way:
 * ReadBones fills paths_ through SetBone, and each lookup resolves the stored path afresh, so no
 * transform pointer is kept.
 */
#include "engine/bones.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object_template.h"
#include "engine/renderers.h"
#include "engine/rendering.h"

namespace engine {

namespace {

std::shared_ptr<OutlineSettingPort>& InstalledOutline() {
  static std::shared_ptr<OutlineSettingPort> port;
  return port;
}

// The first name is a prefix of the second, so SwitchShaders has to test both to leave the simple
// family alone.
constexpr std::string_view kCel = "Torvex/CelImaged";
constexpr std::string_view kCelSimple = "Torvex/CelImagedSimple";
constexpr std::string_view kLit = "_LIT";

// Each search resumes where the last cut was made, so "Torvex/CelImaged_LIT" gives
// "Torvex/CelImaged".
std::string WithoutLit(std::string name) {
  for (size_t at = name.find(kLit); at != std::string::npos; at = name.find(kLit, at)) name.erase(at, kLit.size());
  return name;
}

// Puts each skinned renderer's own material on the shader `rename` gives (empty: untouched).
template <class Rename>
void SwitchShaders(GameObject& model, Rename rename) {
  Engine* e = Engine::CurrentOrNull();
  for (SkinnedMeshRenderer* r : model.GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
    std::shared_ptr<Material> m = r->material();
    if (!m || !m->shader.starts_with(kCel) || m->shader.starts_with(kCelSimple)) continue;
    std::string to = rename(m->shader);
    if (to.empty() || to == m->shader) continue;
    // Without a live engine there is nothing to ask, and the rename goes through unchecked.
    if (e != nullptr && !e->rendering().FindShader(to)) continue;  // not loaded: keep the one it has
    m->shader = std::move(to);
  }
}

}  // namespace

bool OutlineSettingPort::HasOutline() {
  if (!logged_) log::Info("outline setting: not installed, models keep their outlines");
  logged_ = true;
  return true;
}

// The fallback lives apart from the installed port, so Install(nullptr) returns to it with its
// logged state intact.
OutlineSettingPort& OutlineSettingPort::Instance() {
  static OutlineSettingPort fallback;
  return InstalledOutline() ? *InstalledOutline() : fallback;
}

void OutlineSettingPort::Install(std::shared_ptr<OutlineSettingPort> port) { InstalledOutline() = std::move(port); }

void RoleBonePos::Start() {
  if (OutlineSettingPort::Instance().HasOutline()) return;
  isOutline = false;
  ChangeNoOutline();
}

void RoleBonePos::FixedUpdate() {
  const bool on = OutlineSettingPort::Instance().HasOutline();
  // Renderers are walked only when the answer changes; an unchanged setting costs one question a
  // step.
  if (on == isOutline) return;
  isOutline = on;
  if (on) ResetOutline();
  else ChangeNoOutline();
}

void RoleBonePos::ChangeNoOutline() {
  SwitchShaders(gameObject(), [](const std::string& name) {
    // The empty answer makes a repeated call harmless: the suffix is never added twice.
    return name.ends_with(kLit) ? std::string() : name + std::string(kLit);
  });
}

void RoleBonePos::ResetOutline() { SwitchShaders(gameObject(), WithoutLit); }

bool RoleBonePos::KnownName(std::string_view name) {
  return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

bool RoleBonePos::SetBone(std::string_view name, std::string path) {
  if (!KnownName(name)) {
    log::Error("RoleBonePos: '{}' is not an anchor name", name);
    return false;
  }
  paths_[std::string(name)] = std::move(path);
  return true;
}

Transform* RoleBonePos::FindBone(std::string_view name) const {
  auto it = paths_.find(name);
  if (it == paths_.end()) return nullptr;
  if (it->second.empty()) return &transform();
  return transform().Find(it->second);
}

// Never null: when "self" is unset too, or its path finds nothing, the component's own transform
// answers.
Transform* RoleBonePos::getBonePos(std::string_view name) const {
  if (Transform* t = FindBone(name)) return t;
  if (Transform* self = FindBone("self")) return self;
  return &transform();
}

void RoleBonePos::ReadBones(TemplateFields& f) {
  std::vector<std::string> bones;
  f.Get("bones", bones);
  for (const std::string& entry : bones) {
    // The first '=' splits the entry, so "self=" stores an empty path, which FindBone reads as the
    // model's own object. A bad entry ends the reading, and anchors set before it stay.
    const size_t eq = entry.find('=');
    if (eq == std::string::npos || !SetBone(entry.substr(0, eq), entry.substr(eq + 1)))
      return f.Fail("bone '" + entry + "' is not anchor=path");
  }
}

}  // namespace engine
