// The machine of the 13 game states: the list indexed by GameStatus, the current state, the
// synchronous switch and the setters of the LOADING and CHANGE states' next states. The game
// manager holds one and exposes these operations under the same names.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/game_state.h"
#include "core/game_status.h"

namespace core {

class GameStateMachine {
 public:
  static constexpr int kStateCount = static_cast<int>(GameStatus::MAX_STATUS);

  // Fills the list once, in GameStatus order; false (nothing kept) unless exactly 13 states, none
  // empty, are given or when the list is already filled.
  bool CreateStates(std::vector<std::shared_ptr<GameState>> states);
  const std::vector<std::shared_ptr<GameState>>& States() const { return states; }
  // None until the first state has been entered.
  GameState* CurState() const { return curState.get(); }

  // Makes SPLASH current without a switch: no CanSwitch, no Exit, Enter with no previous state.
  void EnterFirstState();

  // Switch to the state at index `stat`: asks CanSwitch(prev), then prev.Exit(next), makes `next`
  // current and calls next.Enter(prev). False, with no change, when refused or out of range.
  bool ChangeState(GameStatus stat);
  void ChangeStateUseIndex(int32_t stateIndex);

  void SetChangeStateNext(GameStatus nextState);
  void SetChangeStateNextByIndex(int32_t index);
  void SetChangeStateNextByIndex(int32_t index1, int32_t index2);
  void SetChangeStateNextByEnum(GameStatus gstatus, SpecialUIs uistatus);
  void SetLoadingStateNext(GameStatus nextState);
  // Sets CHANGE's next state only while CHANGE is the current state.
  void SetChange(GameStatus ns);

  // The current state's steps; nothing while no state is current.
  void Update();
  void FixedUpdate();

  // Which feature scene SPECIALUI shows; the game manager's `nowspecialUI`.
  SpecialUIs nowspecialUI = SpecialUIs::ARMYGROUPTOWER;

 private:
  GameState* At(GameStatus stat) const;
  NextStateHolder* Holder(GameStatus stat) const;

  std::vector<std::shared_ptr<GameState>> states;
  std::shared_ptr<GameState> curState;
};

}  // namespace core
