// One side of a fight: six slots (0-2 front row, 3-5 back row), the turn cursor, and the
// formation role that casts the team's formation skills from the team energy.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "fight/fight_role.h"

namespace fight {

class FightTeam {
 public:
  static constexpr int32_t TeamCount = 6;

  // Slot `index`, or null for an empty slot or an index outside 0-5.
  const RolePtr& GetRole(int32_t index) const {
    return index >= 0 && index < TeamCount ? team[size_t(index)] : kNone;
  }
  std::array<RolePtr, 6>& Team() { return team; }
  const std::array<RolePtr, 6>& Team() const { return team; }

  // The slot found, or kNone: a reference, so that a caller keeping a weak or no share of it
  // makes no count traffic.
  const RolePtr& Next();
  const RolePtr& FormationTarget();
  void AutoSkill();
  void addUseSkillRecord(int32_t skillid);

  int32_t& CurrAtkPosIndex() { return currIndex; }
  int32_t& CurrformationIndex() { return currForIndex; }

  inline static const RolePtr kNone{};

  std::array<RolePtr, 6> team;
  int32_t currIndex = 0;
  RolePtr formationRole;
  std::vector<int32_t> skillList;
  int32_t currForIndex = 0;
  int32_t useFormationId = 0;
  bool autoUseSkill = true;
};

using TeamPtr = std::shared_ptr<FightTeam>;

}  // namespace fight
