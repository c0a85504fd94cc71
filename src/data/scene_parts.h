// What the player state holds of the feature scenes before those are built: the least each owner
// fills in. The formation scene's controller implements FormationMap.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "data/ranking_info.h"
#include "engine/component.h"

namespace data {

// The formation scene's controller (the scene object component the formation scene loader puts
// in GameData.buzhengMapInfo).
class FormationMap : public engine::Component {
 public:
  // Swaps the targets of two 1-based positions and starts both move animations.
  virtual void ChangePos(int32_t pos1, int32_t pos2) = 0;
};


}  // namespace data
