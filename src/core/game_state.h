// The interface every game state implements, and the states that carry no behaviour of their own.
// States are handed their neighbours as plain, non-owning pointers: the machine owns them all.
#pragma once

#include "core/game_status.h"

namespace core {

class GameState {
 public:
  virtual ~GameState() = default;

  // The number by which the rest of the client recognises the state (not always its index).
  virtual GameStatus type() const = 0;
  virtual bool CanSwitch(GameState* prev) = 0;
  // `prev` is none for the very first state.
  virtual bool Enter(GameState* prev) = 0;
  virtual bool Exit(GameState* next) = 0;
  virtual bool Update() = 0;
  virtual bool FixedUpdate() = 0;
  // Never called by the game manager; kept because states implement it.
  virtual bool LateUpdate() = 0;
};

// A state that moves on to a stored next state when its work is done (LOADING, CHANGE). The
// value survives the state's exit: one that nobody sets again is used again on the next visit.
class NextStateHolder {
 public:
  virtual ~NextStateHolder() = default;
  GameStatus nextState = GameStatus::SPLASH;
};

// A state whose type is fixed at construction and whose every operation answers true.
class SimpleState : public GameState {
 public:
  explicit SimpleState(GameStatus type) : type_(type) {}
  GameStatus type() const override { return type_; }
  bool CanSwitch(GameState*) override { return true; }
  bool Enter(GameState*) override { return true; }
  bool Exit(GameState*) override { return true; }
  bool Update() override { return true; }
  bool FixedUpdate() override { return true; }
  bool LateUpdate() override { return true; }

 private:
  GameStatus type_;
};

// PRELOAD and OPERA do nothing; they exist so that their slots of the state list are filled.
class PreloadState final : public SimpleState {
 public:
  PreloadState() : SimpleState(GameStatus::PRELOAD) {}
};

class OperaState final : public SimpleState {
 public:
  OperaState() : SimpleState(GameStatus::OPERA) {}
};

}  // namespace core
