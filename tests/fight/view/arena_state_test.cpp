// A recorded fight replayed in the ARENA state on the simulated clock: every recorded round is
// shown in order, wave after wave, up to the result window of the fight type; a skip at any point
// ends at the same window; broken records are logged and skipped or end the replay, never hang.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "config/rows/text_tables.h"
#include "data/database.h"
#include "data/game_data.h"
#include "fight/fight_manager.h"
#include "fight/server_record.h"
#include "fight/view/fight_states.h"
#include "proto/Common.pb.h"
#include "fight_window.h"
#include "view_fixture.h"

namespace fightview::testing {
namespace {

namespace pb = ::protobuf;
using fight::RecordType;
using fight::testing::LoadTableRows;

class StateDriver : public engine::Component {
 public:
  core::GameState* state = nullptr;
  void Update() override {
    if (state) state->Update();
  }
  void FixedUpdate() override {
    if (state) state->FixedUpdate();
  }
};

struct Event {
  int pos, type;
  int64_t delta, last;
  std::vector<int> targets = {};
};
struct Wave {
  std::vector<std::pair<int, int>> attackers, defenders;  // (position, role id)
  std::vector<std::vector<Event>> rounds;
};

std::shared_ptr<pb::PBRecordInfo> Record(const std::vector<Wave>& waves) {
  auto info = std::make_shared<pb::PBRecordInfo>();
  for (const Wave& w : waves) {
    auto* t = info->add_turnlist();
    for (auto [pos, id] : w.attackers) {
      auto* r = t->add_attacker();
      r->set_position(pos), r->set_roleid(id), r->set_fullhp(1000), r->set_inithp(1000);
    }
    for (auto [pos, id] : w.defenders) {
      auto* r = t->add_defender();
      r->set_position(pos), r->set_roleid(id), r->set_fullhp(1000), r->set_inithp(1000);
    }
    for (const auto& round : w.rounds) {
      auto* pr = t->add_rounds();
      for (const Event& e : round) {
        auto* a = pr->add_attacks();
        a->set_position(e.pos), a->set_type(e.type), a->set_delta(e.delta), a->set_last(e.last);
        for (int d : e.targets) a->add_defender(d);
      }
    }
  }
  return info;
}

// Two waves of a PvP record: attacks, hits, a buff and a round change.
std::vector<Wave> TwoWaves() {
  const std::vector<std::pair<int, int>> mine{{0, 20001}, {2, 20002}}, theirs{{6, 20003}};
  return {
      {mine, theirs, {{{0, 0, 100, 0, {6}}, {6, 3, -300, 700}}, {{6, 1, 7, 0}}, {{0, 5, 2, 0}}}},
      {mine, theirs, {{{2, 0, 100, 0, {6}}, {6, 7, -700, 0}}, {{0, 4, 50, 50}}}},
  };
}

// The window port as the result windows see it: "Window.Function(holder)" when the function is
// handed the replay holder, "Window.Function()" without it, "Window()" when only opened.
class ResultWindows : public data::WindowPort {
 public:
  explicit ResultWindows(std::vector<std::string>& out) : out_(out) {}
  void OpenWindow(const std::string& name, bool, std::function<void()> onOpen) override {
    if (IsResult(name)) out_.push_back(name + "()");
    if (name == "FightUI" && onOpen) onOpen();  // the fight window is open at once
  }
  void OpenWithCall(const std::string& window, const std::string& function, ArgsAtLoad args) override {
    if (!IsResult(window)) return;
    const auto a = args ? args() : std::nullopt;
    const bool holder = a && a->size() == 1 && std::holds_alternative<data::ReplayHolder>(a->front());
    out_.push_back(window + "." + function + (holder ? "(holder)" : "()"));
  }
  void ShowAward(const std::vector<std::pair<int32_t, int32_t>>& awards) override {
    std::string line = "award";
    for (auto [id, count] : awards) line += " " + std::to_string(id) + "x" + std::to_string(count);
    out_.push_back(line);
  }

 private:
  static bool IsResult(const std::string& name) { return name.starts_with("FightResultUI"); }
  std::vector<std::string>& out_;
};

class ArenaTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    LoadTableRows<DataTables::ConfigSkill>({"id=100 type=1", "id=110 group=10 level=0 type=1",
                                            "id=111 group=11 level=0 type=2"});
    LoadTableRows<DataTables::ConfigBuff>({"id=7"});
    LoadTableRows<DataTables::ConfigHero>({"id=20000", "id=20001 attckId=10 spellId=11 maxRage=100",
                                           "id=20002 attckId=10 spellId=11 maxRage=100",
                                           "id=20003 attckId=10 spellId=11 maxRage=100"});
    fight::FightManager::ResetForTests();
    Database::game = std::make_shared<data::GameData>();
    Database::game->OnEnter();
    Database::game->CurrentFightTypeEnum = data::FightType::PVP;
    PutTestMap("map_test");
    data::WindowPort::Install(std::make_shared<ResultWindows>(results));
    fightWindow.OpenAsFightWindow();
    // The state steps the director itself.
    engine::DestroyImmediate(&driver->gameObject());
    driver = nullptr;
    state = std::make_unique<ArenaState>();
    stepper = engine::GameObject::Create("stepper")->AddComponent<StateDriver>();
  }
  void TearDown() override {
    if (state) state->Exit(nullptr);
    state.reset();
    fightWindow.Close();
    Database::game.reset();
    fight::FightManager::ResetForTests();
    ViewTest::TearDown();
  }


  void Load(const std::vector<Wave>& waves) {
    fight::AnalysisFightArena(Record(waves), *Database::game->arenaFightResult);
  }
  // Enters the replay and steps it until a result window opened; false at the frame bound.
  bool Replay(const std::function<void(int frame)>& each = {}) {
    state->Enter(nullptr);
    // The wave record's own rounds are the first entries of its copy; the handed ones follow.
    initialRounds = fr().curSendRecordTurn && Database::game->arenaFightResult->recordTurnList.size() > 0
                        ? fr().curSendRecordTurn->rounds.size()
                        : 0;
    stepper->state = state.get();
    engine.time().SetTimeScale(2);
    for (int frame = 0; frame < 5000 && results.empty(); ++frame) {
      if (each) each(frame);
      engine.StepFrame(1.0f / 30);
    }
    return !results.empty();
  }
  // The events of every round handed to the director, as the records keep them.
  std::vector<std::vector<fight::RecordAttack>> Shown() const {
    std::vector<std::vector<fight::RecordAttack>> out;
    size_t skip = initialRounds;
    for (const auto& t : fr().sendRecordTurn)
      for (const auto& r : t->rounds) {
        if (skip > 0) {
          --skip;
          continue;
        }
        out.emplace_back();
        for (const auto& a : r->attacks) out.back().push_back(a);
      }
    return out;
  }

  // The rounds the fight window was told of.
  std::vector<std::string> RoundsShown() {
    std::vector<std::string> out;
    for (const std::string& c : fightWindow.Calls())
      if (c.starts_with("round ")) out.push_back(c);
    return out;
  }

  ScriptedFightWindow fightWindow;
  std::unique_ptr<ArenaState> state;
  StateDriver* stepper = nullptr;
  std::vector<std::string> results;
  size_t initialRounds = 0;
};

TEST_F(ArenaTest, ReplayShowsEveryRecordedRoundInOrderToTheResultWindow) {
  const auto waves = TwoWaves();
  Load(waves);
  std::vector<std::vector<fight::RecordAttack>> recorded;
  for (const Wave& w : waves)
    for (const auto& round : w.rounds) {
      recorded.emplace_back();
      for (const Event& e : round) {
        fight::RecordAttack a(e.pos, RecordType(e.type), e.delta, e.last);
        for (int d : e.targets) a.defender.push_back(uint8_t(d));
        recorded.back().push_back(a);
      }
    }
  std::vector<int> turnsSeen;
  ASSERT_TRUE(Replay([&](int) {
    if (turnsSeen.empty() || turnsSeen.back() != fr().Turn()) turnsSeen.push_back(fr().Turn());
  }));
  EXPECT_EQ(results, std::vector<std::string>{"FightResultUI_pvp.ReveivePvpEndFight()"});
  EXPECT_EQ(Shown(), recorded);
  EXPECT_EQ(RoundsShown(), std::vector<std::string>{"round 2"});
  EXPECT_EQ(turnsSeen, (std::vector<int>{1, 2}));
  EXPECT_TRUE(Database::game->arenaFightResult->recordTurnList.empty());
  // The teams came from the first wave: the heroes at positions 0 and 2 fill slots 0 and 1.
  auto& fm = fight::FightManager::Instance();
  ASSERT_TRUE(fm.attackers->team[0] && fm.attackers->team[1]);
  EXPECT_EQ(fm.attackers->team[1]->position, 2);
  EXPECT_FALSE(fm.attackers->team[2]);
  EXPECT_EQ(fm.attackers->team[0]->norAtkID, 110);
}

TEST_F(ArenaTest, SkipAtAnyPointEndsAtTheSameResultWindow) {
  for (int at : {0, 2, 40, 90}) {
    SCOPED_TRACE(at);
    results.clear();
    Load(TwoWaves());
    ASSERT_TRUE(Replay([&](int frame) {
      if (frame == at) fr().JumpFight();
    }));
    EXPECT_EQ(results, std::vector<std::string>{"FightResultUI_pvp.ReveivePvpEndFight()"});
    EXPECT_TRUE(Database::game->arenaFightResult->recordTurnList.empty());
    EXPECT_TRUE(fr().curFightEnd);
    state->Exit(nullptr);
  }
}

TEST_F(ArenaTest, ResultWindowFollowsTheFightTypeAndTheOutcome) {
  LoadTableRows<DataTables::ConfigMonster>({"id=300"});
  struct Case {
    data::FightType type;
    int win;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {data::FightType::FAIRPVP, 0, {"FightResultUI_pvp.ReceiveFairPvpEndFight(holder)"}},
      {data::FightType::KILLSTAR, 1, {"FightResultUI.ReveiveFumoEndFight(holder)"}},
      {data::FightType::KILLSTAR, 0, {"FightResultUI_FailPanel()"}},
      {data::FightType::ORE, 1, {"FightResultUI.ReveiveFumoEndFight(holder)"}},
      // The guild war's rewards at once, the ids 1 and 2 shown and kept as 501 and 502.
      {data::FightType::THEGUILDWAR, 1,
       {"FightResultUI_pvp.ReveiveTHEGUILDWAREndFight()", "award 501x100 502x5 10001x1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown.front());
    results.clear();
    Database::game->CurrentFightTypeEnum = c.type;
    auto& holder = *Database::game->arenaFightResult;
    holder.win = c.win;
    Load({{{{0, 20001}}, {{6, 300}}, {{{0, 0, 100, 0, {6}}, {6, 3, -1000, 0}}}}});
    holder.rewards.clear();
    for (auto [id, count] : std::vector<std::pair<int32_t, int32_t>>{{1, 100}, {2, 5}, {10001, 1}}) {
      holder.rewards.emplace_back().set_key(id);
      holder.rewards.back().set_value(count);
    }
    ASSERT_TRUE(Replay());
    EXPECT_EQ(results, c.shown);
    if (c.type == data::FightType::THEGUILDWAR) {
      EXPECT_EQ(holder.rewards[0].key(), 501);
      EXPECT_EQ(holder.rewards[1].key(), 502);
      EXPECT_EQ(holder.rewards[2].key(), 10001);
    }
    state->Exit(nullptr);
  }
}

// The fight window hears of a multi-team replay's teams once it has opened, and of each new wave's
// energy and team-skill reset in XIANLU and FUMO; a PvP replay tells it neither.
TEST_F(ArenaTest, MultiTeamReplaysTellTheFightWindowOfTeamsAndNewWaves) {
  LoadTableRows<DataTables::ConfigGlobal>({"id=5001 param=60"});
  struct Case {
    data::FightType type;
    std::vector<std::string> told;
  };
  const Case cases[] = {
      {data::FightType::XIANLU, {"init teams", "energy 60", "reset"}},
      {data::FightType::PVP, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.type));
    results.clear();
    Database::game->CurrentFightTypeEnum = c.type;
    Load(TwoWaves());
    fightWindow.Calls();
    ASSERT_TRUE(Replay());
    std::vector<std::string> told;
    const auto calls = fightWindow.Calls();
    for (size_t i = 0; i < calls.size(); ++i)
      if (calls[i] == "init teams" || calls[i] == "reset") {
        if (calls[i] == "reset" && i > 0) told.push_back(calls[i - 1]);
        told.push_back(calls[i]);
      }
    EXPECT_EQ(told, c.told);
    state->Exit(nullptr);
  }
}

// Broken records: each is logged and skipped, or the replay ends at its result window.
TEST_F(ArenaTest, BrokenRecordsAreSkippedOrEndTheReplayNeverHang) {
  struct Case {
    const char* name;
    std::vector<Wave> waves;
    size_t roundsShown;
  };
  const std::vector<std::pair<int, int>> mine{{0, 20001}}, theirs{{6, 20003}};
  const Case cases[] = {
      {"no wave at all", {}, 0},
      {"a wave without rounds between two", {{mine, theirs, {{{6, 3, -1, 999}}}}, {mine, theirs, {}},
                                             {mine, theirs, {{{6, 3, -1, 998}}}}}, 2},
      {"an unknown role on each side", {{{{0, 20001}, {1, 29999}}, {{6, 29998}}, {{{0, 0, 100, 0, {6}}}}}}, 1},
      {"an unknown skill and buff", {{mine, theirs, {{{0, 0, 999, 0, {6}}, {6, 1, 55, 0}}, {{6, 3, -5, 995}}}}}, 2},
      {"events for empty positions", {{mine, theirs, {{{4, 0, 100, 0, {9}}, {11, 3, -5, 0}, {3, 4, 1, 1}}}}}, 1},
      {"an unknown event type and an empty round", {{mine, theirs, {{{0, 42, 1, 1}}, {}}}}, 2},
      {"more than six on a side", {{{{0, 20001}, {1, 20001}, {2, 20001}, {3, 20001}, {4, 20001}, {5, 20001},
                                     {6, 20001}}, theirs, {{{6, 3, -1, 9}}}}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    results.clear();
    Load(c.waves);
    ASSERT_TRUE(Replay());
    EXPECT_EQ(results, std::vector<std::string>{"FightResultUI_pvp.ReveivePvpEndFight()"});
    EXPECT_EQ(Shown().size(), c.roundsShown);
    state->Exit(nullptr);
  }
}

// The feeder on its own: three waves handed out round by round, the wave number raised with the
// last round of each, the end reported only after the very last.
TEST_F(ArenaTest, FeederHandsRoundsWaveByWaveAndReportsTheEndLast) {
  Load({{{{0, 20001}}, {{6, 20003}}, {{{6, 3, -1, 9}}, {{6, 3, -1, 8}}}},
        {{{0, 20001}}, {{6, 20003}}, {{{6, 3, -1, 7}}}},
        {{{0, 20001}}, {{6, 20003}}, {{{6, 3, -1, 6}}}}});
  auto& fm = fight::FightManager::Instance();
  ASSERT_TRUE(fm.InitReplay(data::FightType::PVP));
  int ends = 0;
  fm.onRecordTurnEnd = [&](const std::shared_ptr<fight::RecordTurn>& next) { ends += next ? 1 : 100; };
  std::vector<int> turns;
  while (!fm.CheckArenaEnd(data::FightType::PVP)) {
    ASSERT_TRUE(fm.GetNewRecordRound(data::FightType::PVP));
    turns.push_back(fm.Turn());
  }
  EXPECT_EQ(turns, (std::vector<int>{1, 2, 3, 3}));
  EXPECT_EQ(ends, 102);
  EXPECT_FALSE(fm.GetNewRecordRound(data::FightType::PVP));
  EXPECT_FALSE(fm.GetNewRecordRound(data::FightType::NORMAL));
  EXPECT_FALSE(fm.CheckArenaEnd(data::FightType::NORMAL));
}

// The fight test scene's own list: ten states, found by their type, without Open, SPECIALUI and
// MANOR.
TEST_F(ViewTest, FightSceneStartUpReachesItsStatesByType) {
  engine::GameObject* scene = engine::GameObject::Create("FightGameManager");
  auto* fgm = scene->AddComponent<FightGameManager>();
  ASSERT_EQ(FightGameManager::Instance(), fgm);
  ASSERT_EQ(fgm->states.size(), 10u);
  EXPECT_EQ(fgm->states[7]->type(), core::GameStatus::BATTLE);
  EXPECT_EQ(fgm->states[9]->type(), core::GameStatus::OPERA);
  for (auto missing : {core::GameStatus::SPECIALUI, core::GameStatus::MANOR, core::GameStatus::Open})
    EXPECT_FALSE(fgm->ChangeState(missing));
  EXPECT_TRUE(fgm->ChangeState(core::GameStatus::OPERA));
  EXPECT_EQ(fgm->curState->type(), core::GameStatus::OPERA);
  EXPECT_TRUE(fgm->ChangeState(core::GameStatus::PRELOAD));
  EXPECT_EQ(fgm->curState.get(), fgm->states[1].get());
  engine::DestroyImmediate(scene);
  EXPECT_EQ(FightGameManager::Instance(), nullptr);
}

}  // namespace
}  // namespace fightview::testing
