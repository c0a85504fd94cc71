// A whole dungeon fight against the development server in process: from the main city the
// start-fight request goes out, the reply's seed enters BATTLE through CHANGE, every computed
// step is shown, and the end-fight request that leaves the client is checked field by field
// against the engine's own computation of the same fight; the end reply opens the result window.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include "config/rows/play_tables.h"
#include "core/common_fun_manager.h"
#include "core/game_manager.h"
#include "core/game_setting_info.h"
#include "data/database.h"
#include "data/game_data.h"
#include "dev_server.h"
#include "recorded_fight.h"
#include "engine/bones.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/single_instance.h"
#include "fight/fight_manager.h"
#include "fight/view/fight_renderer.h"
#include "fight/view/fight_ui.h"
#include "fight_setup_fixture.h"
#include "client/state_reporter.h"
#include "client/wiring.h"
#include "handlers/window_calls.h"
#include "handlers/window_layer.h"
#include "net/senders/message_send.h"
#include "net/senders/sender_port.h"
#include "proto/Game.pb.h"
#include "resources/prefabs_factory.h"
#include "resources/update_ui.h"
#include "ui/lua/lua_plus_manager.h"

namespace client {
namespace {

namespace fs = std::filesystem;
namespace pb = ::protobuf;
using fight::FightManager;
using fight::FightResult;
using fightview::FightRenderer;

constexpr int32_t kSeed = -4242;
constexpr int32_t kChapter = 1;
constexpr int32_t kDungeon = 12;  // two short waves the team can beat; the main screen's choice

// Records the windows opened and the notes on top of the client's own window port.
class Watch final : public handlers::GuiWindowCalls {
 public:
  void OpenWindow(const std::string& n, bool cached, std::function<void()> onOpen) override {
    opened.push_back(n);
    GuiWindowCalls::OpenWindow(n, cached, std::move(onOpen));
  }
  void OpenWithCall(const std::string& w, const std::string& f, ArgsAtLoad a) override {
    opened.push_back(w + "." + f);
    GuiWindowCalls::OpenWithCall(w, f, std::move(a));
  }
  void ShowNote(const std::string& t) override {
    notes.push_back(t);
    GuiWindowCalls::ShowNote(t);
  }
  std::vector<std::string> opened, notes;
};

// The fixture's team: a player character and two heroes, formation skill group 50. The server
// is given it too, so that its check computes the same fight.
devserver::Team FixtureTeam() {
  devserver::Team team;
  team.heroes = {{20001, 30, {0, 0, 15, 350, 60, 45, 0, 100}, {0, 6000}, {2, 7001, 0, 7002}},
                 {30001, 25, {0, 0, 5, 280, 30, 20}, {0, 4500}, {1}},
                 {0, 0, {}, {}, {}},
                 {30002, 20, {0, 0, 0, 260}, {0, 4200}, {3}}};
  team.skillGroup = 50;
  team.skillLevel = 3;
  team.skillExtraLevel = 1;
  return team;
}

// Team 0 of the player as the server's team replies describe it.
void FillTeam(data::GameData& game, const devserver::Team& team) {
  const pb::PBHeroListResponse heroes = devserver::HeroList(team);
  for (const auto& hero : heroes.heros()) {
    game.bagInfo->CreateHeroInfo(fight::tables::Row<DataTables::ConfigHero>(hero.hid()));
    auto info = game.bagInfo->GetHeroInfo(hero.hid());
    info->attrs = data::NewInts();
    for (int32_t v : hero.attrs()) info->attrs->Add(v);
  }
  const pb::PBTeamListResponse teams = devserver::TeamList(team);
  auto& t = *game.teamListInfo[0];
  t.list->Clear();
  for (const auto& p : teams.teams(0).list()) *t.list->Add() = p;
  t.formation->Clear();
  for (int32_t v : teams.teams(0).formation()) t.formation->Add(v);
  t.spells->Clear();
  for (int32_t g : teams.teams(0).spells()) t.spells->Add(g);
  auto spell = std::make_shared<data::SpellInfo>();
  spell->id = team.skillGroup;
  spell->attrs->Add(team.skillLevel);
  game.SpellListInfo[team.skillGroup] = spell;
  game.heroSkillList->Clear();
  const pb::PBRefreshHeroSkill skills = devserver::HeroSkills(team);
  for (const auto& list : skills.skills()) *game.heroSkillList->Add() = list;
  game.CurrentTeamIndex = 0;
}

// The team skill as the fight window's script picks it: the team's first, tapped on every frame
// until the fight takes it (the engine's state only changes in its steps, so trying before each
// step is trying on every frame).
bool PickTeamSkill() {
  FightManager& fm = FightManager::Instance();
  for (int32_t id : fm.attackers->skillList)
    if (id > 0) return fm.AddUseFormation(id);
  return false;
}

// The engine's own computation of the fight for the seed, wave by wave, grouped as BATTLE hands
// the rounds over: the wave's opening events go with its first step.
devserver::FightWaves Compute(int32_t seed, bool& picked) {
  FightManager& fm = FightManager::Instance();
  fm.random.SetSeed32(seed);
  fm.useSkillList.clear();
  EXPECT_TRUE(fm.InitPVE());
  picked = false;
  FightResult result = FightResult::NONE;
  return devserver::RunFight(fm, [&] { picked = picked || PickTeamSkill(); }, result);
}

// The client's own sender port, with every end-fight request noted as it is handed over.
class EndFightTap final : public net::SenderPort {
 public:
  EndFightTap(std::shared_ptr<net::SenderPort> client, std::vector<pb::PBEndFightRequest>& noted)
      : client_(std::move(client)), noted_(noted) {}
  std::string LoginUrl() override { return client_->LoginUrl(); }
  std::string PlatFromName() override { return client_->PlatFromName(); }
  std::string CheckPlatFromName() override { return client_->CheckPlatFromName(); }
  std::string SdkOther() override { return client_->SdkOther(); }
  void OpenWindow(const std::string& name, bool top, bool cache) override { client_->OpenWindow(name, top, cache); }
  void UseVitItem() override { client_->UseVitItem(); }
  void SendRecord(pb::PBRecordInfo& out) override { client_->SendRecord(out); }
  void SkillRecord(std::vector<pb::PBUseSkillInfo>& out) override { client_->SkillRecord(out); }
  void Sent(const google::protobuf::Message& request) override {
    Note(request);
    client_->Sent(request);
  }
  void NotSent(const google::protobuf::Message& request) override {
    Note(request);
    client_->NotSent(request);
  }

 private:
  void Note(const google::protobuf::Message& request) {
    if (auto* end = dynamic_cast<const pb::PBEndFightRequest*>(&request)) noted_.push_back(*end);
  }
  std::shared_ptr<net::SenderPort> client_;
  std::vector<pb::PBEndFightRequest>& noted_;
};

class DungeonFight : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("dungeon-fight-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    devserver::Options options;
    options.loginPort = 0;
    options.gamePort = 0;
    options.accountsFile = (dir_ / "accounts.db").string();
    options.hashIterations = 1000;
    options.packageFolder = kPackage;
    options.fightSeed = kSeed;
    server_ = std::make_unique<devserver::DevServer>(options);
    engine::ResetAllInstancesForTests();
    engine::EngineOptions eo;
    eo.packageFolder = kPackage;
    eo.persistentDataFolder = (dir_ / "data").string();
    engine_ = std::make_unique<engine::Engine>(eo);
    WireGame();
    net::SenderPort::Install(std::make_shared<EndFightTap>(net::SenderPort::Installed(), endRequests));
    root_ = engine::GameObject::Create("GameManager");
    auto gm = std::make_unique<core::GameManager>();
    gm->LoginUrl = "127.0.0.1:" + std::to_string(server_->LoginPort());
    manager_ = static_cast<core::GameManager*>(root_->AddComponent(std::move(gm)));
  }
  void TearDown() override {
    engine::DestroyImmediate(root_);
    engine_.reset();
    engine::ResetAllInstancesForTests();
    server_.reset();
    fs::remove_all(dir_);
  }

  // Steps client and server in turn until `done` or the frame bound; true when done.
  bool StepUntil(const std::function<bool()>& done, int frames = 6000) {
    for (int frame = 0; frame < frames; ++frame) {
      if (done()) return true;
      server_->ServeUntilIdle();
      engine_->StepFrame(1.0f / 30);
      if (onFrame) onFrame(frame);
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return done();
  }
  bool In(core::GameStatus s) const { return manager_->CurStateIs(s); }

  // Boots to the main city, then gives the player a team and the fight's tables.
  void ReachHomeWithATeam() {
    ASSERT_TRUE(StepUntil([this] { return In(core::GameStatus::HOME); }));
    ASSERT_TRUE(fight::testing::LoadSetupFixture(fight::testing::DataPath("player_team.txt")));
    ASSERT_TRUE(fight::testing::LoadRows<DataTables::ConfigDungeon>({"id=12 monster=2 dropCoin=50 mapName=map_test"}));
    server_->SetTeam(FixtureTeam());
    FillTeam(*Database::game, server_->options().team);
    watch = std::make_shared<Watch>();
    handlers::WindowCalls::Install(watch);
  }
  bool ResultShown() const {
    for (const auto& o : watch->opened)
      if (o.rfind("FightResultUI", 0) == 0) return true;
    return false;
  }

  static inline const std::string kPackage = std::string(RPG_SOURCE_DIR) + "/samples/package";
  std::unique_ptr<devserver::DevServer> server_;
  std::unique_ptr<engine::Engine> engine_;
  engine::GameObject* root_ = nullptr;
  core::GameManager* manager_ = nullptr;
  fs::path dir_;
  std::shared_ptr<Watch> watch;
  std::vector<pb::PBEndFightRequest> endRequests;
  std::function<void(int)> onFrame;
};

TEST_F(DungeonFight, FromTheStartReplyToTheResultWindowAsComputed) {
  ReachHomeWithATeam();
  // The main screen's script starts the dungeon on a frame after the city opened.
  ASSERT_TRUE(StepUntil([this] { return In(core::GameStatus::BATTLE); }));
  engine_->time().SetTimeScale(2);
  ASSERT_TRUE(StepUntil([this] { return ResultShown(); }, 20000));
  EXPECT_EQ(watch->opened.back(), "FightResultUI.ReceivePBEndFightResponse");
  EXPECT_TRUE(In(core::GameStatus::BATTLE));
  EXPECT_EQ(server_->FightsSettled(), 1);
  EXPECT_EQ(server_->FightsRefused(), 0);  // the server's computation is the fight shown

  // What was shown, as the director kept it, before the recomputation replaces the teams.
  devserver::FightWaves shown;
  for (const auto& t : FightRenderer::Instance().sendRecordTurn) {
    shown.emplace_back();
    for (const auto& r : t->rounds) {
      shown.back().emplace_back();
      for (const auto& a : r->attacks) shown.back().back().push_back(a);
    }
  }
  // Every event handed to a combatant was shown by it: no queue is left over.
  std::set<int> onStage;
  for (const auto& [pos, actor] : FightRenderer::Instance().allActorDic) {
    onStage.insert(pos);
    EXPECT_TRUE(actor->RecordAttack.empty()) << "combatant " << pos << " has events left to show";
  }
  const std::vector<fight::UseSkillInfo> usedShown = FightManager::Instance().useSkillList;
  EXPECT_FALSE(usedShown.empty()) << "the fight window's script did not pick the team skill";
  bool picked = false;
  const auto computed = Compute(kSeed, picked);
  EXPECT_TRUE(picked);
  ASSERT_GE(computed.size(), 2u) << "the dungeon has two waves";
  EXPECT_EQ(shown, computed);
  // Every hit, critical and miss of the last wave lands on a combatant on the stage.
  if (!computed.back().empty()) {
    for (const fight::RecordAttack& a : computed.back().back()) {
      if (a.type == 3 || a.type == 7 || a.type == 8) {
        EXPECT_TRUE(onStage.count(a.position)) << a.position;
      }
    }
  }

  ASSERT_EQ(endRequests.size(), 1u);
  const pb::PBEndFightRequest& sent = endRequests[0];
  EXPECT_EQ(sent.type(), 1);
  const data::FightInfo& info = *Database::game->fightInfo;
  ASSERT_EQ(sent.param_size(), 5);
  EXPECT_EQ(sent.param(0), kChapter);
  EXPECT_EQ(sent.param(1), kDungeon);
  EXPECT_EQ(sent.param(2), info.winState);
  EXPECT_EQ(sent.param(3), info.turnCount);
  EXPECT_EQ(sent.param(4), info.failCount);
  ASSERT_EQ(sent.data().turnlist_size(), int(computed.size()));
  for (size_t w = 0; w < computed.size(); ++w) {
    const auto& turn = sent.data().turnlist(int(w));
    EXPECT_EQ(turn.attacker_size(), 0);  // only the rounds travel back
    ASSERT_EQ(turn.rounds_size(), int(computed[w].size())) << "wave " << w;
    for (size_t r = 0; r < computed[w].size(); ++r) {
      const auto& round = turn.rounds(int(r));
      ASSERT_EQ(round.attacks_size(), int(computed[w][r].size())) << w << ":" << r;
      for (size_t i = 0; i < computed[w][r].size(); ++i) {
        const auto& a = round.attacks(int(i));
        const fight::RecordAttack& c = computed[w][r][i];
        EXPECT_EQ(a.position(), c.position);
        EXPECT_EQ(a.type(), c.type);
        EXPECT_EQ(a.delta(), c.delta);
        EXPECT_EQ(a.last(), c.last);
        EXPECT_EQ(std::vector<int32_t>(a.defender().begin(), a.defender().end()),
                  std::vector<int32_t>(c.defender.begin(), c.defender.end()));
      }
    }
  }
  EXPECT_EQ(usedShown, FightManager::Instance().useSkillList);
  ASSERT_EQ(sent.skillinfo_size(), int(usedShown.size()));
  for (size_t i = 0; i < usedShown.size(); ++i) EXPECT_EQ(fight::FromProto(sent.skillinfo(int(i))), usedShown[i]);

  // A second end-fight for a fight the server did not start: the client shows its text.
  net::MessageSend::Instance().SendPBEndFightRequestUseList(1, {kChapter, kDungeon, 1, 1, 0});
  ASSERT_TRUE(StepUntil([this] { return !watch->notes.empty(); }, 300));
  EXPECT_EQ(watch->notes.back(), devserver::kNoFight);
  EXPECT_EQ(server_->FightsSettled(), 1);
}

// The sample package's own fight (its tables, the team the devserver hands out) for any seed:
// won within the round limit, and its attacks take up every movement pattern of the attack
// shows, with the team skill picked as the fight window's script picks it.
TEST_F(DungeonFight, TheSampleFightTakesUpEveryAttackTypeWhateverTheSeed) {
  ASSERT_TRUE(StepUntil([this] { return In(core::GameStatus::HOME); }));
  data::GameData& game = *Database::game;
  game.CurrentFightTypeEnum = data::FightType::NORMAL;
  game.CurrentFightChapterID = kChapter;
  game.CurrentFightDungeonID = kDungeon;
  const int32_t defaultRow = manager_->defaultHeroAtmID;
  for (int32_t seed = -60; seed <= 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    bool picked = false;
    const auto waves = Compute(seed, picked);
    EXPECT_TRUE(picked);
    EXPECT_EQ(FightManager::Instance().CheckEnd(), FightResult::WIN);
    std::set<int> types;
    for (const auto& wave : waves)
      for (const auto& round : wave)
        for (const fight::RecordAttack& a : round) {
          if (a.type != int(fight::RecordType::ATK)) continue;
          auto skill = fight::tables::Skill(int32_t(a.delta));
          ASSERT_TRUE(skill) << a.delta;
          auto row = fight::tables::Row<DataTables::ConfigAtkTypeModel>(skill->group);
          if (!row) row = fight::tables::Row<DataTables::ConfigAtkTypeModel>(defaultRow);
          ASSERT_TRUE(row) << "skill " << skill->id;
          types.insert(row->atkModel);
        }
    EXPECT_EQ(types, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
  }
}

// Every effect the sample's attack types name has its row and its template in the package, and
// the bones they hang on and fly to are the fight model's: a show skips a missing row without a
// word, so the road's log cannot tell.
TEST_F(DungeonFight, TheSampleAttackTypesNameEffectsAndBonesThePackageHas) {
  ASSERT_TRUE(StepUntil([this] { return In(core::GameStatus::HOME); }));
  using resources::PrefabsFactory;
  PrefabsFactory& cache = PrefabsFactory::Instance();
  manager_->StartCoroutine(cache.LoadPrefab(PrefabsFactory::ROLE, "fight_hero_01"));
  ASSERT_TRUE(StepUntil([&] { return cache.CheckPrefab(PrefabsFactory::ROLE, "fight_hero_01"); }, 100));
  const auto* bones = cache.GetRolePrefab("fight_hero_01")->GetComponentInChildren<engine::RoleBonePos>(true);
  ASSERT_NE(bones, nullptr);
  auto ids = [](const std::string& cell) {
    std::vector<int> out;
    for (const std::string& part : fight::testing::Split(cell, ';'))
      if (!part.empty() && part != "-1") out.push_back(std::stoi(part));
    return out;
  };
  const auto& rows = config::CSVTable<int, DataTables::ConfigAtkTypeModel>::Instance().Data();
  ASSERT_EQ(rows.size(), 10u);
  std::set<int> patterns;
  for (const auto& [id, row] : rows) {
    SCOPED_TRACE("attack type " + std::to_string(id));
    patterns.insert(row->atkModel);
    if (row->flyEffectId != "-1") {
      EXPECT_NE(bones->FindBone(row->battackEffectPos), nullptr) << row->battackEffectPos;
    }
    for (const config::Text* cell : {&row->atkEffectId, &row->flyEffectId, &row->byAtkEffectId, &row->markEffectId})
      for (int effect : ids(*cell)) {
        auto fx = fight::tables::Row<DataTables::ConfigEffectTable>(effect);
        ASSERT_TRUE(fx) << "effect " << effect;
        const std::string key = PrefabsFactory::EffectKey(fx->name);
        manager_->StartCoroutine(cache.LoadPrefab(PrefabsFactory::EFFECT, key));
        EXPECT_TRUE(StepUntil([&] { return cache.CheckPrefab(PrefabsFactory::EFFECT, key); }, 100)) << fx->name;
        if (fx->effectInitPos != 0 && fx->effectInitPos != 1) continue;
        for (const std::string& bone : fight::testing::Split(fx->createEffectPos, ';')) {
          EXPECT_TRUE(bone == "self" || bones->FindBone(bone) != nullptr) << effect << " on " << bone;
        }
      }
  }
  EXPECT_EQ(patterns, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(DungeonFight, ADroppedConnectionKeepsShowingAndSendsTheEndAfterTheRelogin) {
  ReachHomeWithATeam();
  // The main screen's script starts the dungeon on a frame after the city opened.
  ASSERT_TRUE(StepUntil([this] { return In(core::GameStatus::BATTLE); }));
  engine_->time().SetTimeScale(2);
  // The line drops a little into the fight; the game manager logs in again.
  bool dropped = false;
  onFrame = [this, &dropped](int) {
    if (!dropped && !FightRenderer::Instance().sendRecordTurn.empty() &&
        FightRenderer::Instance().sendRecordTurn.front()->rounds.size() >= 2) {
      dropped = true;
      server_->DropGameConnection();
    }
  };
  ASSERT_TRUE(StepUntil([this] { return ResultShown(); }, 30000));
  EXPECT_TRUE(dropped);
  EXPECT_EQ(server_->FightsSettled(), 1);
  EXPECT_EQ(server_->FightsRefused(), 0);
  EXPECT_EQ(endRequests.size(), 1u);
}

// The scripts switch the fight log on and later abandon the fight, both through the game
// manager's fields: the wave's end is logged, the next end test after the quit ends the fight
// and clears the field, and the request reports a loss.
TEST_F(DungeonFight, TheScriptsQuitEndsTheFightAsLostAndTheirSwitchLogsTheResult) {
  ReachHomeWithATeam();
  ASSERT_TRUE(StepUntil([this] { return In(core::GameStatus::BATTLE); }));
  engine::log::Capture log;
  ui::LuaPlusManager::luaState().DoString("GameManager.Instance.ShowFightData = true", "=log");
  // Into the second wave (the first wave's end is logged), then the scripts quit.
  ASSERT_TRUE(StepUntil([] { return FightRenderer::Instance().Turn() >= 2; }, 20000));
  EXPECT_TRUE(log.Contains("FightResult:NEXT"));
  ui::LuaPlusManager::luaState().DoString("GameManager.Instance.quitFight = true", "=quit");
  ASSERT_TRUE(StepUntil([this] { return !endRequests.empty(); }, 20000));
  EXPECT_FALSE(manager_->quitFight);
  ASSERT_GE(endRequests[0].param_size(), 3);
  EXPECT_EQ(endRequests[0].param(2), 0);  // winState
  EXPECT_FALSE(log.Contains("FightResult:WIN"));  // a quit ends the fight without a result line
}

// The speed the player picks on the fight window's button is stored for the player when the
// window closes with the fight; the next fight, after a restart read the record again, starts
// at it.
TEST_F(DungeonFight, TheSpeedPickedInOneFightStartsTheNextOneAfterARestart) {
  ReachHomeWithATeam();
  const std::string pid = std::to_string(Database::game->player->pid);
  auto fightWindow = [] { return fightview::FightUI::Instance(); };
  ASSERT_TRUE(StepUntil([this] { return In(core::GameStatus::BATTLE); }));
  ASSERT_TRUE(StepUntil([&] { return fightWindow() != nullptr; }));
  EXPECT_FLOAT_EQ(fightWindow()->curTimeScale, 1.0f);  // a new player's stored speed
  // The sample script's finger taps the speed button up to double speed (1.5, then 2).
  ASSERT_TRUE(StepUntil([&] { return engine_->time().timeScale() == 2.0f; }));
  EXPECT_FLOAT_EQ(fightWindow()->curTimeScale, 2.0f);
  // The result window leads back to the city, closing the fight window.
  ASSERT_TRUE(StepUntil([this] { return In(core::GameStatus::HOME); }, 30000));
  EXPECT_FLOAT_EQ(core::CommonFunManager::Instance().gameSettingInfo->GameSpeed, 2.0f);

  // A restart: a fresh record, read from the player's stored one as the player reply does.
  core::CommonFunManager::Instance().gameSettingInfo = std::make_shared<core::GameSettingInfo>();
  core::CommonFunManager::Instance().LoadData(pid);
  EXPECT_FLOAT_EQ(engine_->time().timeScale(), 1.0f);  // leaving the fight
  // A restarted client's window has picked nothing yet (this one is only hidden).
  if (fightview::FightUI* w = fightWindow()) w->curTimeScale = 1.0f;
  // The road's next fight is its arena replay: the fight window opens again at the stored speed,
  // so the script taps nothing.
  ASSERT_TRUE(StepUntil([&] {
    return In(core::GameStatus::ARENA) && fightWindow() != nullptr && fightWindow()->curTimeScale == 2.0f;
  }));
  EXPECT_EQ(fightWindow()->curTimeIndex, 4);
  EXPECT_FLOAT_EQ(Database::game->GameSpeed, 2.0f);
}

TEST_F(DungeonFight, AFightThatCannotBeSetUpReturnsHomeWithANote) {
  ReachHomeWithATeam();
  Database::game->teamListInfo[0]->formation->Clear();
  Database::game->teamListInfo[0]->formation->Add(9);  // names no record of the team
  // The main screen's script starts the dungeon on a frame after the city opened.
  ASSERT_TRUE(StepUntil([this] { return In(core::GameStatus::BATTLE); }));
  ASSERT_TRUE(StepUntil([this] { return In(core::GameStatus::HOME); }));
  EXPECT_FALSE(watch->notes.empty());
  EXPECT_TRUE(endRequests.empty());
}

// A fight the server records (a god fight match computed by its fight engine) reaches the
// replay: the match reply enters ARENA through CHANGE, every recorded wave is handed out, and
// the replay ends at the mode's result window with the replay holder.
class RecordedFightReplay : public DungeonFight {};

TEST_F(RecordedFightReplay, AGodFightMatchFromTheServerPlaysInArenaToItsResultWindow) {
  // The sample package's own tables and team: the main screen's dungeon fight runs first.
  ASSERT_TRUE(StepUntil([this] { return In(core::GameStatus::HOME); }));
  watch = std::make_shared<Watch>();
  handlers::WindowCalls::Install(watch);
  engine_->time().SetTimeScale(2);
  ASSERT_TRUE(StepUntil([this] { return In(core::GameStatus::BATTLE); }));
  ASSERT_TRUE(StepUntil([this] { return ResultShown(); }, 20000));
  net::MessageSend::Instance().SendPBGodMatchFightRequest(1, 9001, 0);
  bool arena = false;
  onFrame = [&](int) { arena = arena || In(core::GameStatus::ARENA); };
  const auto shown = [this] {
    for (const auto& o : watch->opened)
      if (o == "FightResultUI_pvp.ReveiveGoldFightResponse") return true;
    return false;
  };
  ASSERT_TRUE(StepUntil(shown, 20000));
  EXPECT_TRUE(arena);
  EXPECT_TRUE(In(core::GameStatus::ARENA));
  EXPECT_EQ(Database::game->CurrentFightTypeEnum, data::FightType::GODFIGHT);
  EXPECT_TRUE(Database::game->arenaFightResult->recordTurnList.empty());  // every wave was handed out
  // The server's fight, as its engine recorded it, is what was shown: the wave's copy holds its
  // own rounds first, then every round the replay handed out.
  const pb::PBRecordInfo record = devserver::RecordedFight(
      devserver::DemoAttacker(Database::game->player->pid, "player"), devserver::DemoDefender(9001, "opponent"),
      uint32_t(kSeed));
  ASSERT_EQ(record.turnlist_size(), 1);
  const auto& wave = record.turnlist(0);
  ASSERT_GT(wave.rounds_size(), 0);
  const auto& shownWaves = FightRenderer::Instance().sendRecordTurn;
  ASSERT_EQ(shownWaves.size(), 1u);
  const auto& rounds = shownWaves[0]->rounds;
  ASSERT_EQ(rounds.size(), 2 * size_t(wave.rounds_size()));
  for (int r = 0; r < wave.rounds_size(); ++r) {
    const auto& handed = rounds[size_t(wave.rounds_size() + r)]->attacks;
    ASSERT_EQ(handed.size(), size_t(wave.rounds(r).attacks_size())) << "round " << r;
    for (size_t i = 0; i < handed.size(); ++i) {
      EXPECT_EQ(handed[i].position, wave.rounds(r).attacks(int(i)).position());
      EXPECT_EQ(handed[i].delta, wave.rounds(r).attacks(int(i)).delta());
    }
  }
}

}  // namespace
}  // namespace client

namespace client {
namespace {

// An arena fight decided by the server: the reply's record, computed there with the fight
// engine, enters ARENA through CHANGE and is replayed round by round to the PvP result window.
TEST_F(DungeonFight, AnArenaFightFromTheServerIsReplayedToItsResultWindow) {
  // The sample package's own tables and team; the main screen's dungeon fight comes first.
  ASSERT_TRUE(StepUntil([this] { return In(core::GameStatus::HOME); }));
  watch = std::make_shared<Watch>();
  handlers::WindowCalls::Install(watch);
  // The run's trace counts the rounds shown (its road here never ends the run).
  Summary() = {};
  root_->AddComponent(std::make_unique<StateReporter>(core::GameStatus::MANOR));
  ASSERT_TRUE(StepUntil([this] { return In(core::GameStatus::BATTLE); }));
  engine_->time().SetTimeScale(2);
  ASSERT_TRUE(StepUntil([this] { return ResultShown(); }, 20000));
  const int dungeonRounds = Summary().fightRounds;
  int dungeonShown = 0;
  for (const auto& t : FightRenderer::Instance().sendRecordTurn) dungeonShown += int(t->rounds.size());
  EXPECT_EQ(dungeonRounds, dungeonShown);
  watch->opened.clear();
  net::MessageSend::Instance().SendPBPVPFightRequest(4, 90001);
  ASSERT_TRUE(StepUntil([this] { return In(core::GameStatus::ARENA); }));
  const auto& held = *Database::game->arenaFightResult;
  EXPECT_EQ(Database::game->CurrentFightTypeEnum, data::FightType::PVP);
  ASSERT_EQ(held.recordTurnList.size(), 1u);
  const size_t rounds = held.recordTurnList[0]->rounds.size();
  EXPECT_GT(rounds, 0u);
  // The same fight as the server ran it: its seed, its teams.
  bool won = false;
  const pb::PBRecordInfo expected = devserver::RecordedFight(devserver::DemoAttacker(Database::game->player->pid, ""),
                                                             devserver::DemoDefender(90001, ""), uint32_t(kSeed), &won);
  ASSERT_EQ(expected.turnlist_size(), 1);
  EXPECT_EQ(int(rounds), expected.turnlist(0).rounds_size());
  EXPECT_EQ(held.win, won ? 1 : 0);
  ASSERT_TRUE(StepUntil([this] { return ResultShown(); }, 40000));
  EXPECT_EQ(watch->opened.back(), "FightResultUI_pvp.ReveivePvpEndFight");
  EXPECT_TRUE(In(core::GameStatus::ARENA));
  EXPECT_TRUE(held.recordTurnList.empty()) << "every recorded round was handed to the show";
  EXPECT_EQ(Summary().fightRounds, dungeonRounds + int(rounds));  // each replayed round once
}

}  // namespace
}  // namespace client
