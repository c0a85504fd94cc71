// The start-fight reply's seed and state change per fight type, and the end-fight reply's result
// windows, chest-animation rule, minesweeper reward merge and tower settlement.
#include <gtest/gtest.h>

#include "config/rows/play_tables.h"
#include "config/rows/text_tables.h"
#include "fight/fight_manager.h"
#include "handler_rows.h"
#include "proto/Game.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;
using State = RecordingWindows::State;
using Strings = std::vector<std::string>;

// The first value of `other` is the fight type and a second one, where present, is that type's own
// argument, such as the layer 7 in {3, 7}. An empty `result` stands for success; a text there
// makes the reply a failure.
pb::PBStartFightResponse StartReply(std::vector<int32_t> other, int32_t seed, std::string result = "") {
  pb::PBStartFightResponse r;
  r.set_result(result);
  r.set_seed(seed);
  for (int32_t v : other) r.add_other(v);
  return r;
}

// `result` is left unset, so the reply counts as a success until a test sets one. Rewards are
// appended one by one and a repeated key stays as two entries, which the minesweeper merge test
// relies on.
pb::PBEndFightResponse EndReply(int32_t type, std::vector<std::pair<int32_t, int32_t>> rewards = {}) {
  pb::PBEndFightResponse r;
  r.set_type(type);
  for (auto [k, v] : rewards) {
    auto* e = r.add_rewards();
    e->set_key(k);
    e->set_value(v);
  }
  return r;
}

// The fight manager is a single instance shared by the whole test binary, so it is reset on both
// sides of a test: seeds and damage tables neither come in from an earlier test nor leak into a
// later one.
class FightHandlersTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    fight::FightManager::ResetForTests();
  }
  void TearDown() override {
    fight::FightManager::ResetForTests();
    HandlerTest::TearDown();
  }
};

// The generator's state after the reply's seed -77: the seed widened with its sign to 64 bits,
// XOR 0x5DEECE66D, in 48 bits.
constexpr uint64_t kStateAfterMinus77 = (0xFFFFFFFFFFFFFFB3ULL ^ 0x5DEECE66DULL) & 0xFFFFFFFFFFFFULL;
// Its first 32-bit draw (state * 0x5DEECE66D + 11 in 48 bits, the top 32 of them).
constexpr int32_t FirstDraw(uint64_t state) {
  // The product may wrap at 64 bits without harm, since only its low 48 bits are kept. Shifting
  // those by 16 leaves 32 bits, and the cast to int32_t lets the draw come out negative.
  return int32_t(uint32_t((((state * 0x5DEECE66DULL) + 0xBULL) & 0xFFFFFFFFFFFFULL) >> 16));
}

// `entersBattle` covers both effects of a start, the new seed and the state change: a row expects
// the two together or neither.
struct StartCase {
  const char* name;
  std::vector<int32_t> other;
  bool entersBattle;
  Strings closed;
};

TEST_F(FightHandlersTest, StartSeedsAndEntersBattleExceptForTheWorldBoss) {
  const StartCase cases[] = {
      {"dungeon", {1, 0}, true, {"WaitingUI", "DungeonUI_ChapterInfoPanel", "DungeonUI"}},
      {"gold", {2, 3}, true, {"WaitingUI", "GoldDungeonUI"}},
      {"tower", {3, 7}, true, {"WaitingUI"}},
      {"pvp: no per-type step", {4}, true, {"WaitingUI"}},
      {"world boss", {5}, false, {"WaitingUI"}},
      {"minesweeper", {6}, true, {"WaitingUI"}},
      {"fairyland", {7, 2}, true, {"WaitingUI"}},
      {"above 7", {9}, true, {"WaitingUI"}},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a freshly reset generator, so a seed left by the case before cannot
    // pass for one that this reply has set. The game data is not reset, which the checks after the
    // loop use.
    fight::FightManager::ResetForTests();
    const uint64_t before = fight::FightManager::Instance().Random().Seed();
    events.clear();
    windows->closed.clear();
    Receive(StartReply(c.other, -77));
    EXPECT_EQ(game().CurrentFightType, c.other[0]);
    EXPECT_EQ(int(game().CurrentFightTypeEnum), c.other[0]);
    EXPECT_EQ(windows->closed, c.closed);
    if (c.entersBattle) {
      // A negative seed goes on sign-extended; the fight's first draw follows from it.
      EXPECT_EQ(fight::FightManager::Instance().Random().Seed(), kStateAfterMinus77);
      // The seed has to be compared before this draw, because drawing moves the generator on.
      EXPECT_EQ(fight::FightManager::Instance().Random().NextInt(), FirstDraw(kStateAfterMinus77));
      EXPECT_EQ(events, (Strings{"SetChangeStateNext(8)", "ChangeState(6)"}));
    } else {
      // The world boss reply carries the same seed -77, yet the generator must stay exactly as the
      // reset left it.
      EXPECT_EQ(fight::FightManager::Instance().Random().Seed(), before);
      EXPECT_TRUE(events.empty());
    }
  }
  // Each value was written by one case and must survive the replies that followed: 3 from {2, 3},
  // 7 from {3, 7} and 2 from {7, 2}.
  EXPECT_EQ(game().goldDungeonFightInfo->littleMonsterCount, 3);
  EXPECT_EQ(game().towerFightInfo->layer, 7);
  EXPECT_TRUE(game().vanityInfo->isFight);
  EXPECT_EQ(game().fairylandInfo->fightEnemyIndex, 2);
}

TEST_F(FightHandlersTest, AFailedOrTypelessStartOnlyClosesTheWaitingWindow) {
  // The first reply has a type but a failure text, the second succeeds but names no type. Notes
  // are not cleared between them, so the single note expected below also shows that the second
  // adds none.
  for (const auto& reply : {StartReply({1}, 5, "no stamina"), StartReply({}, 5)}) {
    windows->closed.clear();
    Receive(reply);
    EXPECT_EQ(windows->closed, Strings{"WaitingUI"});
    EXPECT_TRUE(events.empty());
  }
  EXPECT_EQ(windows->notes, Strings{"no stamina"});
  EXPECT_EQ(game().CurrentFightType, 0);
}

// `anim` is the expected value of CurrentFightHaveOpenBoxAnim after the reply.
struct ChestCase {
  const char* name;
  int32_t dungeon;
  int32_t failCount, turnCount;
  int storedStar;  // 0: no record yet
  bool anim;
};

TEST_F(FightHandlersTest, WonDungeonOpensTheResultWithDamageAndDecidesTheChest) {
  // Chapter 4: dungeons 41..46; places 3 and 6 carry chests, only the first is shown.
  LoadRows<DataTables::ConfigChapter>(
      {{{"id", {"4"}}, {"dun", {"41", "42", "43", "44", "45", "46"}}, {"dunShowBox", {"1", "0"}}}},
      {{"dun", 6}, {"dunShowBox", 2}});
  // The flag is expected only when the dungeon's place has a shown chest, nobody was lost, the
  // fight took at most 5 turns and the stored star is below 3. Dungeon 43 is place 3, whose
  // dunShowBox entry is 1; 46 is place 6, whose entry is 0.
  const ChestCase cases[] = {
      {"first three-star win at a shown chest", 43, 0, 5, 2, true},
      {"no record yet", 43, 0, 1, 0, true},
      {"too many turns", 43, 0, 6, 2, false},
      {"a combatant lost", 43, 1, 3, 0, false},
      {"three stars already", 43, 0, 3, 3, false},
      {"chest not shown", 46, 0, 3, 0, false},
      {"no chest at the place", 42, 0, 3, 0, false},
      {"not in the chapter: place 1", 99, 0, 3, 0, false},
  };
  for (const ChestCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The star record of the previous case would otherwise still be there and could turn a "no
    // record" row into a different one.
    game().dungeonInfo->DungeonInfoDic.clear();
    if (c.storedStar > 0) {
      auto d = std::make_shared<data::DungeonInfo>();
      d->bid = c.dungeon;
      d->star = c.storedStar;
      game().dungeonInfo->DungeonInfoDic[c.dungeon] = d;
    }
    game().CurrentFightChapterID = 4;
    game().CurrentFightDungeonID = c.dungeon;
    game().fightInfo->isWin = true;
    game().fightInfo->failCount = c.failCount;
    game().fightInfo->turnCount = c.turnCount;
    // Starting from the opposite of the expected value means the handler has to write the flag in
    // both directions; leaving it alone fails every row.
    game().CurrentFightHaveOpenBoxAnim = !c.anim;
    Receive(EndReply(1));
    EXPECT_EQ(game().CurrentFightHaveOpenBoxAnim, c.anim);
  }
  // `isWin` is still true from the loop, so this reply takes the winning path, and the open window
  // receives the damage per id along with the reply.
  fight::FightManager::Instance().damDic = {{20001, 300}, {20002, 40}};
  windows->calls.clear();
  windows->Set("FightResultUI", State::Open);
  Receive(EndReply(1));
  EXPECT_EQ(windows->calls, Strings{"FightResultUI.ReceivePBEndFightResponse(<PBEndFightResponse>, {20001:300 20002:40})"});

  windows->opened.clear();
  game().fightInfo->isWin = false;
  Receive(EndReply(1));
  EXPECT_EQ(windows->opened, Strings{"FightResultUI_FailPanel"});
}

TEST_F(FightHandlersTest, EndRoutesByTypeAndIgnoresFailuresAndOtherTypes) {
  // Only the enemy damage is filled, so 40001:9 in the expected call shows which of the two damage
  // tables a type 7 reply hands over.
  fight::FightManager::Instance().enemyDamDic = {{40001, 9}};
  windows->Set("FightResultUI", State::Open);
  windows->Set("FightResultUI_pvp", State::Open);
  Receive(EndReply(7));
  Receive(EndReply(4));
  Receive(EndReply(8));
  // The type is 2, but the text in `result` comes first: it is shown as a note and no window is
  // called.
  auto failed = EndReply(2);
  failed.set_result("fight not found");
  Receive(failed);
  EXPECT_EQ(windows->calls, (Strings{"FightResultUI_pvp.ReceiveFairyLandEndFight({}, {40001:9})",
                                     "FightResultUI.ReceivePBEndFightResponse(<PBEndFightResponse>)"}));
  EXPECT_EQ(windows->notes, Strings{"fight not found"});
}

// Settled in HOME, the tower and minesweeper replies tell their map windows only while they are
// open: a hidden window is not called; the toast and the rewards show either way.
TEST_F(FightHandlersTest, SettledInHomeTheEndRepliesCallOnlyOpenWindows) {
  LoadRows<DataTables::ConfigText>({{{"id", {"10005"}}, {"text", {"settled"}}}});
  // The window calls depend on a current state; the minesweeper merge test below sets none and
  // expects no call.
  manager().ChangeState(core::GameStatus::HOME);
  for (State state : {State::Hidden, State::Open}) {
    SCOPED_TRACE(int(state));
    windows->calls.clear();
    windows->notes.clear();
    windows->Set("TowerUI", state);
    windows->Set("VanityUI_MapUI", state);
    Receive(EndReply(3, {{1001, 5}}));
    Receive(EndReply(6, {{1002, 2}}));
    const Strings called = state == State::Open
                               ? Strings{"TowerUI.ReceiveFight()", "VanityUI_MapUI.Receivefight([1002:2])"}
                               : Strings{};
    EXPECT_EQ(windows->calls, called);
    EXPECT_EQ(windows->notes, (Strings{"settled", "settled"}));
  }
}

TEST_F(FightHandlersTest, MinesweeperMergesRewardsIntoTheRun) {
  // A reference to the live list, so the merge made by the handler is visible here without
  // fetching it again.
  auto& run = game().min->reward;
  pb::IntIntEntry e;
  e.set_key(1);
  e.set_value(10);
  run.push_back(e);
  // No current state: only the merge.
  Receive(EndReply(6, {{1, 5}, {7, 2}, {7, 3}}));
  // Key 1 goes from 10 to 15 in place. Key 7 is new: 2 is appended, then 3 is added to that same
  // entry, giving 5 and two entries in all. The size is asserted first because the lines below
  // index into the list.
  ASSERT_EQ(run.size(), 2u);
  EXPECT_EQ(run[0].value(), 15);
  EXPECT_EQ(run[1].key(), 7);
  EXPECT_EQ(run[1].value(), 5);
  EXPECT_TRUE(windows->calls.empty());
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace handlers::testing
