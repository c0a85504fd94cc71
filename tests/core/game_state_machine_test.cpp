/*
 * Drives a GameStateMachine with thirteen recording states and compares the exact order of the
 * calls it makes on them. The machine gets its states once, through CreateStates, and
 * EnterFirstState makes the first one current. From then on ChangeState asks the target, exits the
 * current state and enters the target, in that order. The CHANGE and LOADING states each hold a
 * next state, which the setters write ahead of time and a later switch reads. The last test uses
 * plain states to check which lists are accepted.
 */
#include "core/game_state_machine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace core {
namespace {

// A state that writes every call into a shared journal and may refuse to follow.
class JournalState : public GameState, public NextStateHolder {
 public:
  // The journal is held by reference and shared by all states, which gives one common order of
  // calls. It has to outlive every state that writes to it.
  JournalState(GameStatus type, std::vector<std::string>& journal) : type_(type), journal_(journal) {}
  GameStatus type() const override { return type_; }
  bool CanSwitch(GameState* prev) override {
    journal_.push_back(Name() + ".CanSwitch(" + Of(prev) + ")");
    return allow;
  }
  bool Enter(GameState* prev) override {
    journal_.push_back(Name() + ".Enter(" + Of(prev) + ")");
    if (onEnter) onEnter();
    return true;
  }
  bool Exit(GameState* next) override {
    journal_.push_back(Name() + ".Exit(" + Of(next) + ")");
    return false;  // ignored by the machine
  }
  bool Update() override {
    // Written before the callback runs, so whatever a switch inside onUpdate records comes after
    // this entry.
    journal_.push_back(Name() + ".Update");
    if (onUpdate) onUpdate();
    return true;
  }
  bool FixedUpdate() override { return true; }
  bool LateUpdate() override { return true; }

  bool allow = true;
  std::function<void()> onEnter, onUpdate;

 private:
  // Journal names are the numbers of type(), so "2.Enter(0)" reads as UPDATE entered from SPLASH.
  std::string Name() const { return std::to_string(static_cast<int>(type_)); }
  static std::string Of(GameState* s) { return s ? std::to_string(static_cast<int>(s->type())) : "none"; }
  GameStatus type_;
  std::vector<std::string>& journal_;
};

class GameStateMachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::shared_ptr<GameState>> list;
    for (int i = 0; i < GameStateMachine::kStateCount; ++i) {
      // The Open state reports the OPERA number, as the real one does.
      const GameStatus type = i == 5 ? GameStatus::OPERA : static_cast<GameStatus>(i);
      auto s = std::make_shared<JournalState>(type, journal);
      // Both lists share the same objects: `states` keeps the JournalState type, so that tests can
      // reach allow and onUpdate, while `list` has the base type that CreateStates takes.
      states.push_back(s);
      list.push_back(s);
    }
    ASSERT_TRUE(machine.CreateStates(list));
  }
  // Looks up by position in the list, not by type(). That matters for Open, whose state sits at
  // index 5 but reports OPERA.
  JournalState& S(GameStatus s) { return *states[size_t(s)]; }
  NextStateHolder& Next(GameStatus s) { return *states[size_t(s)]; }

  // Declared first and so destroyed last: the states below hold references into it.
  std::vector<std::string> journal;
  std::vector<std::shared_ptr<JournalState>> states;
  GameStateMachine machine;
};

TEST_F(GameStateMachineTest, FirstStateIsEnteredWithoutPreviousAndWithoutSwitch) {
  EXPECT_EQ(machine.CurState(), nullptr);
  machine.Update();  // nothing is current: no state is reached
  machine.EnterFirstState();
  // The first entry skips CanSwitch, as there is no current state to switch from, and the state
  // gets a null previous state.
  EXPECT_EQ(journal, (std::vector<std::string>{"0.Enter(none)"}));
  EXPECT_EQ(machine.CurState(), &S(GameStatus::SPLASH));
}

TEST_F(GameStateMachineTest, SwitchAsksThenExitsThenEnters) {
  machine.EnterFirstState();
  journal.clear();
  EXPECT_TRUE(machine.ChangeState(GameStatus::UPDATE));
  // The target is asked before anything is exited, so a refusal can still leave the current state
  // running. Exit returns false here and the switch goes on all the same.
  EXPECT_EQ(journal, (std::vector<std::string>{"2.CanSwitch(0)", "0.Exit(2)", "2.Enter(0)"}));
  EXPECT_EQ(machine.CurState(), &S(GameStatus::UPDATE));

  // The same state again runs its exit and entry again.
  journal.clear();
  EXPECT_TRUE(machine.ChangeState(GameStatus::UPDATE));
  EXPECT_EQ(journal, (std::vector<std::string>{"2.CanSwitch(2)", "2.Exit(2)", "2.Enter(2)"}));
}

TEST_F(GameStateMachineTest, RefusedOrOutOfRangeSwitchChangesNothing) {
  machine.EnterFirstState();
  S(GameStatus::HOME).allow = false;
  journal.clear();
  EXPECT_FALSE(machine.ChangeState(GameStatus::HOME));
  // One question and nothing else: SPLASH was not exited, so it needs no second Enter to carry on.
  EXPECT_EQ(journal, (std::vector<std::string>{"7.CanSwitch(0)"}));
  EXPECT_EQ(machine.CurState(), &S(GameStatus::SPLASH));

  journal.clear();
  // Valid positions are 0 to 12, which makes 13 the first number past the end. The range is
  // checked before any state is asked, so the journal stays empty.
  for (int bad : {-1, 13, 100}) EXPECT_FALSE(machine.ChangeState(static_cast<GameStatus>(bad))) << bad;
  machine.ChangeStateUseIndex(13);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(machine.CurState(), &S(GameStatus::SPLASH));
}

TEST_F(GameStateMachineTest, OpenStateIsReachedByIndexFiveAndReportsOpera) {
  machine.EnterFirstState();
  machine.ChangeStateUseIndex(5);
  ASSERT_EQ(machine.CurState(), &S(GameStatus::Open));
  EXPECT_EQ(machine.CurState()->type(), GameStatus::OPERA);
}

TEST_F(GameStateMachineTest, SwitchFromInsideUpdateExitsBeforeUpdateReturns) {
  machine.EnterFirstState();
  S(GameStatus::SPLASH).onUpdate = [&] {
    machine.ChangeState(GameStatus::LOGIN);
    journal.push_back("after switch");
  };
  journal.clear();
  machine.Update();
  // The switch runs at once and is not put off to the next frame. LOGIN has already been entered
  // when ChangeState returns, yet the rest of SPLASH's Update still runs, so code after a switch
  // works in a state that has been exited.
  EXPECT_EQ(journal, (std::vector<std::string>{"0.Update", "4.CanSwitch(0)", "0.Exit(4)", "4.Enter(0)",
                                               "after switch"}));
}

TEST_F(GameStateMachineTest, NextStateSetters) {
  // No state is current in this test: the setters write into the stored states themselves. Index
  // 11 is SPECIALUI, and only for that target is the second number taken as the special UI, here 3
  // for PENGLAI.
  machine.SetChangeStateNextByIndex(11, 3);
  EXPECT_EQ(Next(GameStatus::CHANGE).nextState, GameStatus::SPECIALUI);
  EXPECT_EQ(machine.nowspecialUI, SpecialUIs::PENGLAI);

  machine.SetChangeStateNextByIndex(7, 5);
  EXPECT_EQ(Next(GameStatus::CHANGE).nextState, GameStatus::HOME);
  EXPECT_EQ(machine.nowspecialUI, SpecialUIs::PENGLAI);  // left alone

  machine.SetChangeStateNextByEnum(GameStatus::SPECIALUI, SpecialUIs::GUILD);
  EXPECT_EQ(machine.nowspecialUI, SpecialUIs::GUILD);
  // The enum form keeps the same rule: MANOR is not SPECIALUI, so DART is dropped and GUILD stays.
  machine.SetChangeStateNextByEnum(GameStatus::MANOR, SpecialUIs::DART);
  EXPECT_EQ(Next(GameStatus::CHANGE).nextState, GameStatus::MANOR);
  EXPECT_EQ(machine.nowspecialUI, SpecialUIs::GUILD);

  machine.SetLoadingStateNext(GameStatus::LOGIN);
  EXPECT_EQ(Next(GameStatus::LOADING).nextState, GameStatus::LOGIN);
  // LOADING and CHANGE have separate next states, so setting one does not disturb the other.
  EXPECT_EQ(Next(GameStatus::CHANGE).nextState, GameStatus::MANOR);

  // Not checked when set; the later switch to it fails without a change.
  machine.SetChangeStateNextByIndex(42);
  EXPECT_EQ(static_cast<int>(Next(GameStatus::CHANGE).nextState), 42);
  EXPECT_FALSE(machine.ChangeState(Next(GameStatus::CHANGE).nextState));
}

TEST_F(GameStateMachineTest, LoadingMovesOnToItsStoredNextState) {
  // The next state is read when Update runs, not when the callback is made, so it may be set at
  // any point before that Update.
  S(GameStatus::LOADING).onUpdate = [&] { machine.ChangeState(Next(GameStatus::LOADING).nextState); };
  machine.EnterFirstState();
  machine.SetLoadingStateNext(GameStatus::LOGIN);
  machine.ChangeState(GameStatus::LOADING);
  machine.Update();
  EXPECT_EQ(machine.CurState(), &S(GameStatus::LOGIN));
  // The stored value survives: the next visit goes the same way.
  machine.ChangeState(GameStatus::LOADING);
  machine.Update();
  EXPECT_EQ(machine.CurState(), &S(GameStatus::LOGIN));
}

TEST_F(GameStateMachineTest, SetChangeActsOnlyWhileChangeIsCurrent) {
  machine.EnterFirstState();
  machine.SetChangeStateNext(GameStatus::HOME);
  // SPLASH is current, so this call is dropped and HOME stays. SetChangeStateNext above has no
  // such condition.
  machine.SetChange(GameStatus::BATTLE);
  EXPECT_EQ(Next(GameStatus::CHANGE).nextState, GameStatus::HOME);
  machine.ChangeState(GameStatus::CHANGE);
  machine.SetChange(GameStatus::BATTLE);
  EXPECT_EQ(Next(GameStatus::CHANGE).nextState, GameStatus::BATTLE);
}

TEST(GameStateMachineList, IsFilledOnceWithThirteenStates) {
  GameStateMachine m;
  // Twelve pointers to one object are enough, since only the length of the list is tested here.
  std::vector<std::shared_ptr<GameState>> twelve(12, std::make_shared<PreloadState>());
  EXPECT_FALSE(m.CreateStates(twelve));
  std::vector<std::shared_ptr<GameState>> holed(13, std::make_shared<OperaState>());
  // A single null entry refuses the whole list, and States() stays empty, so a proper list can
  // still be given afterwards.
  holed[6] = nullptr;
  EXPECT_FALSE(m.CreateStates(holed));
  EXPECT_TRUE(m.States().empty());
  // Without a CHANGE state that holds a next state the setters change nothing and say so.
  std::vector<std::shared_ptr<GameState>> plain(13, std::make_shared<OperaState>());
  ASSERT_TRUE(m.CreateStates(plain));
  // The same list that was just accepted is refused, because the machine already has its states.
  EXPECT_FALSE(m.CreateStates(plain));
  m.SetChangeStateNext(GameStatus::HOME);
  EXPECT_EQ(PreloadState().type(), GameStatus::PRELOAD);
  EXPECT_EQ(OperaState().type(), GameStatus::OPERA);
}

}  // namespace
}  // namespace core
