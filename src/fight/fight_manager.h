// The single fight engine. It advances a client-computed fight one step per call (one action,
// one formation step of both teams, or a round end), writing each step's events into a fresh
// RecordRound. Given the same teams, seed and hand-chosen formation skills it writes the same
// records, which is what lets the server check the fight.
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/game_status.h"
#include "data/fight_state.h"
#include "fight/fight_team.h"
#include "fight/fight_pool.h"
#include "fight/row_plans.h"
#include "fight/sync_random.h"
#include "fight/target_list.h"

namespace fight {

struct DesignerTeams;

// What the gold-coin dungeon fight reads and writes at its end (the player state's holder type).
using GoldDungeonFightInfo = data::GoldDungeonFightInfo;

class FightManager {
 public:
  static FightManager& Instance();
  // A fresh engine for each test.
  static void ResetForTests();

  FightManager();

  // ---- steps ----
  // Begins a wave: at the fight's start and at every new wave.
  void StartFight();
  std::shared_ptr<RecordRound> GetNormailFightRecordRound(int32_t ft = 0);
  // One step as the fight states drive it: the step's round, then the end test. At a new wave
  // it moves on (SetNewTurn, the living attackers reset, and healed where the fight type heals)
  // and starts the wave, whose opening records are `waveStart`.
  struct StepResult {
    std::shared_ptr<RecordRound> round;
    FightResult result = FightResult::NONE;
    std::shared_ptr<RecordRound> waveStart;
  };
  StepResult Step();
  // Whether a new wave heals the living attackers: dungeon and minesweeper fights only; the
  // others reset rage, cool-downs and buffs alone.
  static bool HealsBetweenWaves(data::FightType type) {
    return type == data::FightType::NORMAL || type == data::FightType::MINESWEEPER;
  }
  void SetNewTurn();
  // A team's formation role: hero row 20000 at `position` with the starting team energy.
  RolePtr NewFormationRole(int32_t position, bool isMine);
  void setNextTurn();
  void SelFirstAtk();
  // Inline: every action ends with it.
  void SwitchTeam() { curTeam = curTeam == attackers ? defenders : attackers; }
  void SelFormationTarget(const RolePtr& formationRole, FightTeam& TargetTeam);
  void UseAutoFormationSkill();
  void RoundEndBuffCheck();
  void ClearAllCD();
  bool AddUseFormation(int32_t useid);

  // ---- enemy waves ----
  static bool CheckHaveEnemy(const std::vector<int32_t>& enemyList);
  void AddEnemyInfo(const std::vector<int32_t>& enemyList, int32_t group,
                    const std::vector<DataTables::IntIntTerm>& scaleList);

  // ---- designer set-ups: the prologue and the show modes' test fight (fight_designer_setup.cpp) ----
  // False when the set-up was abandoned (logged; the fight must not start).
  bool CreatePlayerFightInit(const DesignerTeams& lists);
  bool Initialize(const DesignerTeams& lists);
  // Draws an id (never the first) and removes its first occurrence; 0 (logged, no draw) for a
  // pool of fewer than two ids.
  int32_t GetHeoID(std::vector<int32_t>& heroIDList);
  void AddEnemyInfoForTest(const std::vector<int32_t>& enemyList, int32_t group,
                           const std::vector<DataTables::IntIntTerm>& scaleList);

  // ---- set-ups from the player's data and the tables (fight_setup.cpp). Each replaces the
  // teams of any earlier fight; false when it was abandoned (logged; the fight must not start). ----
  void SetTeamInfo();
  bool InitPVE();
  bool InitGoldCoin();
  bool InitTowerInfo();
  bool InitVanityInfo();
  bool InitFairyLand();
  // Clears an earlier fight's abandonment; every set-up starts with it.
  void BeginSetUp();
  // The game manager's scene mode: the show modes line enemies up from hero rows.
  core::GameSceneType showType = core::GameSceneType::GameScene;

  // ---- replays (fight_replay.cpp): both teams from the first recorded wave of the replay
  // holder, then the recorded rounds one at a time. False when no team could be built. ----
  bool InitReplay(data::FightType type);
  bool InitArmyGroupTower();
  // The fight types the server records and the client replays.
  static bool IsReplayType(data::FightType ft);
  // The next recorded round, or none (logged) when no wave is left or the type is no replay.
  std::shared_ptr<RecordRound> GetNewRecordRound(data::FightType ft);
  void CheckRecordRoundEnd(RecordTurn& rt, data::FightType ft);
  bool CheckArenaEnd(data::FightType ft);
  // Told when a recorded wave's rounds are used up, with the next wave or none after the last.
  std::function<void(const std::shared_ptr<RecordTurn>& next)> onRecordTurnEnd;

  // ---- event groups ----
  void CheckEventGroup(UseTime type);
  void CheckTeamEventGroup(UseTime type, const FightRole& member, AtkTarget target);
  // Inline: every skill group and event asks it before choosing targets.
  FightTeam* GetTargetTeam(const FightRole& atkRole, int32_t target) {
    const bool own = target == I(AtkTarget::SELF);
    return ((atkRole.isMine == own) ? attackers : defenders).get();
  }
  TeamPtr SideOf(const FightRole& role) const { return role.isMine ? attackers : defenders; }

  // ---- targets ----
  RoleList FindTargetByKind(FightRole& atkRole, FightTeam* Target, int32_t type, int32_t targetParam);
  // The same choice into a list kept in place (the interpreter's form). Inline: a good share of
  // the choices are of the chooser itself (the round-start passives), which need no call.
  void FindTargets(FightRole& atkRole, FightTeam* Target, int32_t type, int32_t targetParam, TargetList& out) {
    out.clear();
    if (!Target) return;
    if (type == I(AtkTargetType::SELF)) {
      out.push_back(&atkRole);
      return;
    }
    ChooseTargets(atkRole, *Target, type, targetParam, out);
  }
  RolePtr GetRandRole(const FightRole& atkRole);
  RolePtr GetRole(const FightRole& atkRole, int32_t position) const;
  bool IsTargetCanChoose(const FightRole& atkRole, const FightRole* target) const;

  // ---- end rules ----
  FightResult CheckEnd();
  void CheckGoldCoinInfo(FightResult state);
  bool CheckOver() const;
  bool CheckSccess(const DataTables::ConfigSkillEvent& skillevent, bool success, FightRole& target,
                   const std::optional<AtkResult>& beforeResult, FightRole& atkRole);

  // ---- records and energy ----
  // A new event at the end of the step's round, made in place: the event, or null when no
  // round is open. The address lasts until the round takes its next event.
  RecordAttack* AddNewRecord(int32_t pos, RecordType type, int64_t delta, int64_t last) {
    return recordRound ? &recordRound->attacks.emplace_back(pos, type, delta, last) : nullptr;
  }
  std::shared_ptr<RecordRound> NewRound() {
    return std::allocate_shared<RecordRound>(PoolAllocator<RecordRound>(pool_));
  }
  // Opens the round the next events go to. A step's round that nobody else holds any more
  // (its reader has let it go) is emptied and used again, saving a pool block and its count.
  void OpenRound() {
    if (recordRound && recordRound.use_count() == 1) {
      recordRound->attacks.clear();
    } else {
      recordRound = NewRound();
    }
  }
  // The pool the fight's rounds come from.
  FightPool& Pool() { return pool_; }
  // The pool of the buff stores, their stacks and instances. They live for many steps; apart
  // from the rounds, which go after one, they do not hold a chunk of spent rounds each.
  FightPool& BuffPool() { return buffPool_; }
  // The skills' and buffs' rows, looked up once per table generation (the shared plans).
  RowPlans& Plans() { return *plans_; }
  // Inline: every hit given and taken adds energy.
  void AddFormationEnergy(const FightRole& role, int32_t energy) {
    const TeamPtr& side = role.isMine ? attackers : defenders;
    if (side && side->formationRole) side->formationRole->ChangeRage(energy);
  }
  void AddUseSkillRecord(int32_t skillid);

  // ---- nesting bound and abandonment ----
  // Skill starts nest through use times; cyclic table data would recurse without end. Past
  // this depth the fight is abandoned: the computation stops at once, every further step or
  // skill start is refused and CheckEnd ends the fight as lost.
  static constexpr int kMaxSkillDepth = 64;
  // Attacks of one action, the first included; owing more abandons the fight the same way.
  static constexpr int kMaxAttacksPerAction = 64;
  // Inline: every skill start enters, and only cyclic tables go past the bound.
  bool EnterSkill() {
    if (skillDepth_ >= kMaxSkillDepth) [[unlikely]] Abandon("skill starts nest too deep; the skill tables cycle");
    ++skillDepth_;
    return true;
  }
  void LeaveSkill() { --skillDepth_; }
  bool Abandoned() const { return abandoned_; }
  // Abandons the fight (a set-up or the computation found it cannot go on). Inside a
  // computation or a set-up it leaves through their entry (Contain); called outside both it
  // only marks the fight.
  void Abandon(const char* why);
  // Runs one entry into the computation (a step, a wave start, a skill started from outside):
  // nothing once the fight is abandoned, and an abandonment inside ends it here. False when
  // the fight is abandoned.
  template <class F>
  bool Contain(F&& compute) {
    if (abandoned_) return false;
    if (computing_ > 0) {
      compute();
      return true;
    }
    ++computing_;
    try {
      compute();
    } catch (const Abandonment&) {
    }
    --computing_;
    return !abandoned_;
  }

  // ---- accessors ----
  SyncRandom& Random() { return random; }
  bool& AddEnergy() { return addEnergy; }
  bool& AddEnemyEnergy() { return addEnemyEnergy; }
  std::shared_ptr<RecordRound>& RecordRoundRef() { return recordRound; }
  int32_t& FightTurnCount() { return fightTurnCount; }
  int32_t& Count() { return count; }
  TeamPtr& Attackers() { return attackers; }
  TeamPtr& Defenders() { return defenders; }
  bool& IsPk() { return isPk; }
  RolePtr& CounterRole() { return counterRole; }
  int32_t Round() const { return round; }
  int32_t Turn() const { return turn; }
  // Damage dealt per hero or monster id, in the order each first appears. The few entries sit
  // in a vector: an empty table costs nothing to make, where a deque reached the heap twice.
  using DamageTable = tsl::ordered_map<int32_t, int64_t, std::hash<int32_t>, std::equal_to<int32_t>,
                                       std::allocator<std::pair<int32_t, int64_t>>,
                                       std::vector<std::pair<int32_t, int64_t>>>;
  const DamageTable& DamDic() const { return damDic; }
  const DamageTable& EnemyDamDic() const { return enemyDamDic; }
  RolePtr GetCurRole() const { return curRole; }
  RolePtr GetRole(int32_t) const { return curRole; }
  bool ConfirmAtk() const { return true; }

  // ---- state (public for the set-ups, the fight states and tests) ----
  TeamPtr attackers = std::make_shared<FightTeam>();
  TeamPtr defenders = std::make_shared<FightTeam>();
  std::vector<TeamPtr> attackerList;
  std::vector<TeamPtr> defenderList;
  // Insertion order: set-up seeds the player's heroes in formation order.
  DamageTable damDic;
  DamageTable enemyDamDic;
  bool isPk = false;
  TeamPtr curTeam;
  RolePtr curRole;
  RolePtr counterRole;
  std::shared_ptr<RecordRound> recordRound;
  bool addEnergy = false;
  bool addEnemyEnergy = false;
  SyncRandom random;
  int32_t fightTurnCount = 3;
  int32_t count = 0;
  int32_t round = 1;
  int32_t turn = 1;
  bool useFormation = false;

  // Every formation-skill use of both sides, for the end-fight request.
  std::vector<UseSkillInfo> useSkillList;

  // Inputs and outputs shared with the fight states: the fight's result holder (the game
  // data's, once a fight state points it there), the player's stored auto-fight setting as
  // read at the first wave, and the gold-coin counts. The scripts' quit flag and the debug
  // switch are the game manager's.
  std::shared_ptr<data::FightInfo> fightInfo = std::make_shared<data::FightInfo>();
  bool IsAutoFight = false;
  std::shared_ptr<GoldDungeonFightInfo> goldDungeonFightInfo = std::make_shared<GoldDungeonFightInfo>();
  // Called after every round end with the wave and the new round (the tutorial's hook).
  std::function<void(int32_t turn, int32_t round)> onRoundChanged;

 private:
  struct Abandonment {};
  void CloseRecordTurn(std::vector<std::shared_ptr<RecordTurn>>& list);
  // A set-up from the player's data and the tables: clears an earlier abandonment and builds
  // inside Contain, so a step that cannot go on leaves from where it found the fault. True when
  // `build` returned true and nothing abandoned the fight.
  template <class F>
  bool SetUp(F&& build) {
    BeginSetUp();
    bool built = false;
    return Contain([&] { built = build(); }) && built;
  }
  void StartWave();
  void NextStep();
  // FindTargets past its inline answers; `out` is empty.
  void ChooseTargets(FightRole& atkRole, const FightTeam& Target, int32_t type, int32_t targetParam, TargetList& out);
  // Both sides' counts for the end test, as of the last time they were counted: they hold
  // while no HP crossed zero, no combatant was made and the slots hold the same combatants,
  // which is most steps. Comparing the twelve slots reads the teams only, not the combatants.
  struct Standing {
    bool known = false;
    uint64_t lifeChanges = 0;
    std::array<const FightRole*, 2 * FightTeam::TeamCount> slots{};
    int32_t fails = 0;
    int32_t alive = 0;
    int32_t enemies = 0;
  };
  bool StandingHolds() const;
  void CountStanding();
  // A decided end: the next team of the losing side comes in (NEXT) or the fight is over.
  // Out of line, so that the end test's common path, nothing decided, saves no registers.
  [[gnu::noinline]] FightResult Decided(FightResult result);

  Standing standing_;
  FightPool pool_;
  FightPool buffPool_;
  RowPlans* plans_ = &RowPlans::Instance();
  int skillDepth_ = 0;
  int computing_ = 0;
  bool abandoned_ = false;
};

}  // namespace fight
