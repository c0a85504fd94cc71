// A minimal stand-in for the HP bar, enough for the director and the shows to run a fight from
// its first round to its end. The full bar replaces it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include <glm/glm.hpp>

#include "fight/view/show_actor.h"
#include "fight/view/show_anim.h"

namespace fightview {

// An HP and rage bar: keeps the values it was given.
class HpBarManager {
 public:
  int64_t hp = 0, fullHp = 0, power = 0;
  int jewelSkillShown = 0;
  void SetHP(int64_t cur, int64_t full) { hp = cur, fullHp = full; }
  void SetPower(int64_t p) { power = p; }
  void UpdatePower(int64_t /*delta*/, int64_t last) { power = last; }
  void UpdateHp(int64_t /*delta*/, int64_t last) { hp = last; }
  void ShowJewelSkill(int /*skillId*/) { ++jewelSkillShown; }
};

}  // namespace fightview
