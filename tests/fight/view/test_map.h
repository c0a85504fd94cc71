// The anchors a fight map must have, for tests and benchmarks: `sets` anchor sets of six a side
// with their cameras, and the start anchor. Own anchor k of set n stands at (100n, 0, k), the
// other side's at (100n + 50, 0, k).
#pragma once

#include <string>

#include "engine/engine.h"

namespace fightview::testing {

inline void AddTestMapAnchors(engine::GameObject& map, int sets = 2) {
  engine::GameObject* anchors = map.CreateChild("RolePosPrefab");
  for (int n = 1; n <= sets; ++n) {
    engine::GameObject* set = anchors->CreateChild("rolePos_" + std::to_string(n));
    for (int k = 1; k <= 6; ++k) {
      set->CreateChild("myPos_" + std::to_string(k))->transform().SetLocalPosition({float(n * 100), 0, float(k)});
      set->CreateChild("enemyPos_" + std::to_string(k))->transform().SetLocalPosition({float(n * 100 + 50), 0, float(k)});
    }
    set->CreateChild("cameraPos" + std::to_string(n));
  }
  anchors->CreateChild("StartPos");
}

}  // namespace fightview::testing
