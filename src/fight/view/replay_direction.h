// The replay the fight director serves in ARENA: told at each new wave and when the player skips.
#pragma once

namespace fightview {

class ReplayDirection {
 public:
  virtual ~ReplayDirection() = default;
  // At a new wave: the own side's rage and the team energy start again.
  virtual void InitRage() = 0;
  // At a new wave of a multi-team replay: the fight window's team energy and team skills.
  virtual void UpdateNewTurnInfo() = 0;
  // Drops the remaining recorded rounds and finishes the replay (it ends the show itself).
  virtual void JumpFight() = 0;
};

}  // namespace fightview
