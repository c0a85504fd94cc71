/*
 * Holds the game states and moves control from one to another. The list has to be filled first,
 * then the first state entered, after which switches and per-frame steps act on the current state.
 * LOADING and CHANGE also carry a stored next state, which the setters here write without
 * switching anything.
 */
#include "core/game_state_machine.h"

#include "engine/log.h"

namespace core {

bool GameStateMachine::CreateStates(std::vector<std::shared_ptr<GameState>> list) {
  if (!states.empty()) {
    engine::log::Error("GameStateMachine: the state list is already filled");
    return false;
  }
  if (list.size() != size_t(kStateCount)) {
    engine::log::Error("GameStateMachine: {} states given, {} needed", list.size(), kStateCount);
    return false;
  }
  // All checks come before the move, so a refused list leaves the machine empty and a later call
  // can still fill it.
  for (const auto& s : list) {
    if (!s) {
      engine::log::Error("GameStateMachine: an empty slot in the state list");
      return false;
    }
  }
  states = std::move(list);
  return true;
}

GameState* GameStateMachine::At(GameStatus stat) const {
  const int32_t i = static_cast<int32_t>(stat);
  if (i < 0 || i >= int32_t(states.size())) return nullptr;
  return states[size_t(i)].get();
}

// GameState and NextStateHolder are unrelated bases, so this cast finds a holder only in a state
// deriving from both. It gives null for an index outside the list as well.
NextStateHolder* GameStateMachine::Holder(GameStatus stat) const {
  return dynamic_cast<NextStateHolder*>(At(stat));
}

void GameStateMachine::EnterFirstState() {
  if (states.empty()) {
    engine::log::Error("GameStateMachine: no states to enter");
    return;
  }
  curState = states[0];
  curState->Enter(nullptr);
}

bool GameStateMachine::ChangeState(GameStatus stat) {
  const int32_t i = static_cast<int32_t>(stat);
  if (i < 0 || i >= int32_t(states.size())) {
    engine::log::Warn("ChangeState: no state at index {}", i);
    return false;
  }
  // Held for the whole switch: an Exit or Enter may itself switch and replace curState.
  std::shared_ptr<GameState> next = states[size_t(i)];
  std::shared_ptr<GameState> prev = curState;
  // Only CanSwitch can refuse. The answers of Exit and Enter are not looked at, so true means that
  // the switch was carried out, not that both succeeded.
  if (!next->CanSwitch(prev.get())) return false;
  if (prev) prev->Exit(next.get());
  // Set before Enter, so that a switch made inside Enter sees this state as the previous one.
  curState = next;
  next->Enter(prev.get());
  return true;
}

void GameStateMachine::ChangeStateUseIndex(int32_t stateIndex) {
  ChangeState(static_cast<GameStatus>(stateIndex));
}

void GameStateMachine::SetChangeStateNext(GameStatus nextState) {
  if (NextStateHolder* h = Holder(GameStatus::CHANGE)) {
    h->nextState = nextState;
  } else {
    engine::log::Error("SetChangeStateNext: the CHANGE state is missing");
  }
}

void GameStateMachine::SetChangeStateNextByIndex(int32_t index) {
  SetChangeStateNext(static_cast<GameStatus>(index));
}

void GameStateMachine::SetChangeStateNextByIndex(int32_t index1, int32_t index2) {
  SetChangeStateNext(static_cast<GameStatus>(index1));
  // The scene changes only together with a SPECIALUI target: (11, 5) selects GUILD, while (7, 5)
  // leaves nowspecialUI as it was.
  if (index1 == static_cast<int32_t>(GameStatus::SPECIALUI)) {
    nowspecialUI = static_cast<SpecialUIs>(index2);
  }
}

void GameStateMachine::SetChangeStateNextByEnum(GameStatus gstatus, SpecialUIs uistatus) {
  SetChangeStateNext(gstatus);
  if (gstatus == GameStatus::SPECIALUI) nowspecialUI = uistatus;
}

void GameStateMachine::SetLoadingStateNext(GameStatus nextState) {
  if (NextStateHolder* h = Holder(GameStatus::LOADING)) {
    h->nextState = nextState;
  } else {
    engine::log::Error("SetLoadingStateNext: the LOADING state is missing");
  }
}

void GameStateMachine::SetChange(GameStatus ns) {
  GameState* change = At(GameStatus::CHANGE);
  if (change == nullptr || curState.get() != change) return;
  if (NextStateHolder* h = dynamic_cast<NextStateHolder*>(change)) h->nextState = ns;
}

void GameStateMachine::Update() {
  // The local copy keeps the state alive for the whole step, even if the step replaces curState.
  if (std::shared_ptr<GameState> s = curState) s->Update();
}

void GameStateMachine::FixedUpdate() {
  if (std::shared_ptr<GameState> s = curState) s->FixedUpdate();
}

}  // namespace core
