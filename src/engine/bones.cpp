#include "engine/bones.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/object_template.h"

namespace engine {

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

Transform* RoleBonePos::getBonePos(std::string_view name) const {
  if (Transform* t = FindBone(name)) return t;
  if (Transform* self = FindBone("self")) return self;
  return &transform();
}

void RoleBonePos::ReadBones(TemplateFields& f) {
  std::vector<std::string> bones;
  f.Get("bones", bones);
  for (const std::string& entry : bones) {
    const size_t eq = entry.find('=');
    if (eq == std::string::npos || !SetBone(entry.substr(0, eq), entry.substr(eq + 1)))
      return f.Fail("bone '" + entry + "' is not anchor=path");
  }
}

}  // namespace engine
