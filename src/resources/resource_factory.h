// Window batch preloads: one batch of a window's assets loaded into the caches, awaited together.
// The batch takes no reference beyond those of the caches' checks and loads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine.h"

namespace resources {

// A window's preload kinds, shared with the window layout format.
enum GUIResType : int32_t {
  IMAGE = 0,
  ATLAS = 1,
  PREFAB = 2,
  SOUND = 3,
  SCRIPT = 4,
  PACKTEX = 5,
  EFFECT = 6,
  ANIMATION = 7,
};

struct ResInfo {
  ResInfo(int32_t type, std::string name) : name(std::move(name)), type(type) {}
  std::string name;
  int32_t type;
};

class ResourceFactory {
 public:
  struct ResCount {
    int32_t count = 0;
  };
  using Count = std::shared_ptr<ResCount>;

  // Ends when every loadable entry has been dealt with; SCRIPT entries and unknown kinds are
  // neither loaded nor waited for.
  static engine::Routine LoadAndWait(std::vector<ResInfo> resList);

  static engine::Routine LoadImage(std::string name, Count count);
  static engine::Routine LoadAtlas(std::string name, Count count);
  static engine::Routine LoadPackTex(std::string name, Count count);
  static engine::Routine LoadSound(std::string name, Count count);
  static engine::Routine LoadPrefab(std::string name, Count count);
  static engine::Routine LoadAnimation(std::string name, Count count);
  static engine::Routine LoadEffect(std::string name, Count count);
};

}  // namespace resources
