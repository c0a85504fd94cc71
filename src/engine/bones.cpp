#include "engine/bones.h"

#include <algorithm>

#include "engine/log.h"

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

}  // namespace engine
