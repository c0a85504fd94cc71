// Fights the server decided: both teams are built from the first recorded wave so that the
// presentation has combatants, formation roles and team skills to refer to, and the recorded
// rounds are handed out one at a time, wave after wave, until none is left. Nothing is computed.
#include "data/data_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "engine/log.h"
#include "fight/fight_manager.h"
#include "fight/fight_setup.h"
#include "fight/fight_tables.h"
#include "records/record.h"

namespace fight {

namespace {

using data::FightType;

enum class Side { PVP, Monster, Ore };
enum class FormationKind { Plain, PvE };

// Without a recorded wave every set-up stops with both teams empty.
struct ReplaySetup {
  FightType type;
  FormationKind formation;
  Side defenders;
};

// InitReplay refuses a type without a row before it sets anything up. A new replay type needs a
// row here as well as its bit in IsReplayType, without which no round is handed out.
constexpr ReplaySetup kSetups[] = {
    {FightType::PVP, FormationKind::Plain, Side::PVP},
    {FightType::WORLDBOSS, FormationKind::PvE, Side::Monster},
    {FightType::FUMO, FormationKind::PvE, Side::Monster},
    {FightType::FAIRPVP, FormationKind::PvE, Side::PVP},
    {FightType::DART, FormationKind::Plain, Side::PVP},
    {FightType::QUNXIAN, FormationKind::Plain, Side::PVP},
    {FightType::XIANLU, FormationKind::Plain, Side::PVP},
    {FightType::ORE, FormationKind::PvE, Side::Ore},
    {FightType::THEGUILDWAR, FormationKind::Plain, Side::PVP},
    {FightType::KILLSTAR, FormationKind::PvE, Side::Monster},
    {FightType::GODFIGHT, FormationKind::Plain, Side::PVP},
    {FightType::PENGLAI, FormationKind::Plain, Side::PVP},
    {FightType::TEAMTOWER, FormationKind::PvE, Side::Monster},
};

// Null without game data or without a recorded result, so callers test it. The returned pointer
// keeps the result alive while they work on it.
std::shared_ptr<data::ArenaFightResult> Holder() {
  return Database::game ? Database::game->arenaFightResult : nullptr;
}

std::shared_ptr<RecordTurn> FirstWave() {
  auto holder = Holder();
  if (!holder || holder->recordTurnList.empty()) return nullptr;
  return holder->recordTurnList.front();
}

int32_t TeamSize(const data::MsgList<protobuf::PBRecordTeamInfo>& list) { return list ? list->size() : 0; }

// A side's records into slots 0, 1, 2 ... in record order; a record that cannot be set up
// (unknown role) leaves its slot empty, and records past the sixth are not placed.
template <class SetUp>
void FillTeam(FightManager& fm, FightTeam& team, const std::vector<RecordRole>& roles, SetUp&& setUp) {
  if (roles.size() > size_t(FightTeam::TeamCount))
    engine::log::Warn("Fight replay: a wave lists {} combatants for one side; those past 6 are not placed",
                      roles.size());
  for (size_t i = 0; i < roles.size() && i < size_t(FightTeam::TeamCount); ++i) {
    auto role = std::make_shared<FightRole>(fm);
    // Slots follow record indexes, so a refused record leaves a gap instead of moving later ones
    // forward: with the second of three refused, slots 0 and 2 are filled.
    if (setUp(*role, roles[i])) team.team[i] = role;
  }
}

RolePtr FormationRole(FightManager& fm, FormationKind kind) {
  auto role = std::make_shared<FightRole>(fm);
  if (kind == FormationKind::PvE)
    role->SetRolePVE(setup::kFormationHero, setup::kOwnFormationPos, true, 6);
  else
    role->SetRole(setup::kFormationHero, setup::kOwnFormationPos, true);
  role->rage = tables::Global(tables::kFormationStartRage);
  return role;
}

}  // namespace

// The id picks the table: 20000 to 20999 is a ConfigHero row, anything else, 21000 for example, a
// ConfigMonster row. On false the role is half filled and has no buff store, so the caller must
// drop it, as FillTeam does.
bool FightRole::SetRolePVP(const RecordRole& recordRole, bool ismine) {
  position = recordRole.position;
  isMine = ismine;
  if (recordRole.roleId >= 20000 && recordRole.roleId <= 20999) {
    roleData = tables::Row<DataTables::ConfigHero>(recordRole.roleId);
    if (!roleData) {
      engine::log::Error("Fight replay: no ConfigHero row {} for position {}", recordRole.roleId, recordRole.position);
      return false;
    }
    roleID = recordRole.roleId;
    setup::CopyRageAndClass(*this, *roleData);
    auto normal = data::DataManager::GetSkill(roleData->attckId, 0);
    auto spell = data::DataManager::GetSkill(roleData->spellId, 0);
    // A missing skill does not fail the set-up: its id becomes 0, the mark of an empty skill slot,
    // and the hero still takes its place in the team.
    if (!normal || !spell)
      engine::log::Error("Fight replay: hero {} lacks the first skill of group {} or {}", roleID, roleData->attckId,
                         roleData->spellId);
    norAtkID = normal ? normal->id : 0;
    skillAtkID = spell ? spell->id : 0;
    // Not yet the current rage: InitRoleAttr copies this field into rage.
    initRange = recordRole.initRage;
    // Full and starting HP are recorded apart, since a combatant may enter hurt: fullHP 1000 with
    // initHP 400 gives an HpRate of 4000.
    maxHP = recordRole.fullHP;
    curHP = recordRole.initHP;
    resID = setup::ResourceOf(roleData->resourceID);
  } else {
    monsterData = tables::Row<DataTables::ConfigMonster>(recordRole.roleId);
    if (!monsterData) {
      engine::log::Error("Fight replay: no ConfigMonster row {} for position {}", recordRole.roleId,
                         recordRole.position);
      return false;
    }
    roleID = recordRole.roleId;
    setup::CopyRageAndClass(*this, *monsterData);
    norAtkID = monsterData->normalSkill;
    skillAtkID = monsterData->rangeSkill;
    resID = setup::ResourceOf(recordRole.resourceID);
  }
  CreateStatusBuffer();
  return true;
}

bool FightRole::SetRoleInfo(FightType type, const RecordRole& recordRole, bool ismine) {
  if (type != FightType::ORE) {
    engine::log::Error("战斗类型错误！");
    return false;
  }
  auto holder = Holder();
  // Own records, and enemies when the result names no group (enemyGroupID below 1), are read like
  // players. Without a result an enemy falls through to the monster path.
  if (ismine || (holder && holder->enemyGroupID < 1)) return SetRolePVP(recordRole, ismine);
  // A monster group: monsters keep the recorded HP; a failed set-up is not a fight to abandon.
  monsterData = tables::Row<DataTables::ConfigMonster>(recordRole.roleId);
  if (!monsterData) {
    engine::log::Error("Fight replay: no ConfigMonster row {} for position {}", recordRole.roleId, recordRole.position);
    return false;
  }
  SetMonsterInfo(recordRole, false);
  return true;
}

// False means an unknown type, refused before any team is touched, no recorded wave, or a fight
// abandoned during the set-up. A single refused record only costs its slot.
bool FightManager::InitReplay(FightType type) {
  if (type == FightType::ARMYGROUPTOWER) return InitArmyGroupTower();
  const ReplaySetup* s = nullptr;
  for (const ReplaySetup& c : kSetups)
    if (c.type == type) s = &c;
  if (s == nullptr) return false;
  BeginSetUp();
  attackers = std::make_shared<FightTeam>();
  attackerList.clear();
  defenderList.clear();
  defenders = std::make_shared<FightTeam>();
  auto wave = FirstWave();
  if (!wave) return false;
  auto mine = [type, s](FightRole& r, const RecordRole& rec) {
    return s->defenders == Side::Ore ? r.SetRoleInfo(type, rec, true) : r.SetRolePVP(rec, true);
  };
  FillTeam(*this, *attackers, wave->attacker, mine);
  attackers->formationRole = FormationRole(*this, s->formation);
  attackers->skillList = wave->atkFormation;
  auto theirs = [this, type, s](FightRole& r, const RecordRole& rec) {
    switch (s->defenders) {
      case Side::PVP: return r.SetRolePVP(rec, false);
      case Side::Ore: return r.SetRoleInfo(type, rec, false);
      case Side::Monster: break;
    }
    if (!tables::Row<DataTables::ConfigMonster>(rec.roleId)) {
      engine::log::Error("Fight replay: no ConfigMonster row {} for position {}", rec.roleId, rec.position);
      return false;
    }
    r.SetMonsterInfo(rec, false);
    return !abandoned_;
  };
  FillTeam(*this, *defenders, wave->defender, theirs);
  defenders->formationRole = NewFormationRole(setup::kEnemyFormationPos, false);
  defenders->skillList = wave->defFormation;
  count = 0;
  round = 1;
  turn = 1;
  auto holder = Holder();
  auto& info = *fightInfo;
  // Taken now because the list shrinks as waves are closed. Entries without rounds count too,
  // although GetNewRecordRound will skip them.
  const int32_t waves = holder ? int32_t(holder->recordTurnList.size()) : 0;
  const int32_t ownTeams = holder ? TeamSize(holder->myTeam) : 0;
  const int32_t enemyTeams = holder ? TeamSize(holder->enemyTeam) : 0;
  switch (type) {
    case FightType::PVP:
    case FightType::THEGUILDWAR: info.curFightTurnMax = waves; break;
    case FightType::FUMO: info.curFightTurnMax = 3, info.mineteamCount = ownTeams, info.enemyteamCount = 3; break;
    case FightType::XIANLU: info.mineteamCount = ownTeams, info.enemyteamCount = enemyTeams; break;
    case FightType::KILLSTAR: info.mineteamCount = ownTeams, info.enemyteamCount = 3; break;
    case FightType::TEAMTOWER: info.curFightTurnMax = waves, info.mineteamCount = ownTeams, info.enemyteamCount = 2; break;
    default: break;
  }
  return !abandoned_;
}

// Unlike the other replays, the own team comes from SetTeamInfo instead of the record, and a
// missing wave is no failure: the defenders are then empty slots with a formation role.
bool FightManager::InitArmyGroupTower() {
  BeginSetUp();
  SetTeamInfo();
  if (abandoned_) return false;
  defenders = std::make_shared<FightTeam>();
  defenderList.clear();
  if (auto wave = FirstWave()) {
    auto theirs = [this](FightRole& r, const RecordRole& rec) {
      if (!tables::Row<DataTables::ConfigMonster>(rec.roleId)) {
        engine::log::Error("Fight replay: no ConfigMonster row {} for position {}", rec.roleId, rec.position);
        return false;
      }
      r.SetMonsterInfo(rec, false);
      return !abandoned_;
    };
    FillTeam(*this, *defenders, wave->defender, theirs);
  }
  defenders->formationRole = NewFormationRole(setup::kEnemyFormationPos, false);
  count = 0;
  round = 1;
  turn = 1;
  return !abandoned_;
}

bool FightManager::IsReplayType(FightType ft) {
  const int32_t bit = int32_t(ft);
  // The range test comes first because shifting a 32-bit value by a negative count, or by 32 or
  // more, is undefined. Value 4 finds its bit set in the mask, value 3 does not.
  return bit >= 0 && bit < 32 && ((0x67ff30u >> bit) & 1u) != 0;
}

// Takes the next round off the front wave and makes it the open round. Since recordRound is reset
// first, a failure leaves it null, and FightRole::Record then writes nothing.
std::shared_ptr<RecordRound> FightManager::GetNewRecordRound(FightType ft) {
  recordRound.reset();
  if (!IsReplayType(ft)) {
    engine::log::Error("当前请求战斗类型错误！");
    engine::log::Error("没有大回合战斗数据了!");
    return nullptr;
  }
  auto holder = Holder();
  if (!holder) {
    engine::log::Error("没有大回合战斗数据了!");
    return nullptr;
  }
  auto& list = holder->recordTurnList;
  // A recorded wave without rounds has nothing to show: it is closed as if its last round had
  // been handed out, so the replay moves on instead of waiting for a round that never comes.
  while (!list.empty() && (!list.front() || list.front()->rounds.empty())) {
    engine::log::Warn("Fight replay: recorded wave {} has no round; skipped", turn);
    CloseRecordTurn(list);
  }
  if (list.empty()) {
    engine::log::Error("没有大回合战斗数据了!");
    return nullptr;
  }
  // This copy keeps the wave alive: CheckRecordRoundEnd may erase it from the list while still
  // holding it by reference.
  auto wave = list.front();
  recordRound = wave->rounds.front();
  wave->rounds.erase(wave->rounds.begin());
  // The wave closes when its last round is handed out, not when that round has been shown. With
  // two rounds, the second call fires onRecordTurnEnd before it returns the round.
  CheckRecordRoundEnd(*wave, ft);
  return recordRound;
}

// The wave passed in must be the front one: CloseRecordTurn erases the front entry without
// comparing.
void FightManager::CheckRecordRoundEnd(RecordTurn& rt, FightType) {
  if (!rt.rounds.empty()) return;
  auto holder = Holder();
  if (holder) CloseRecordTurn(holder->recordTurnList);
}

// Drops the front wave and starts the counters for the one behind it. After the last wave there is
// none, so count, round and turn keep their values and the listener gets null.
void FightManager::CloseRecordTurn(std::vector<std::shared_ptr<RecordTurn>>& list) {
  if (list.empty()) return;
  list.erase(list.begin());
  std::shared_ptr<RecordTurn> next = list.empty() ? nullptr : list.front();
  if (next) {
    count = 0;
    round = 1;
    turn = WrapAdd32(turn, 1);
  }
  // Called last, so a listener sees the list and the counters already moved on.
  if (onRecordTurnEnd) onRecordTurnEnd(next);
}

// Handing out the last round empties the list, so this can turn true while that round is still
// being shown. No result at all also counts as the end; a wrong type answers false.
bool FightManager::CheckArenaEnd(FightType ft) {
  if (!IsReplayType(ft)) {
    engine::log::Error("战斗类型错误");
    return false;
  }
  auto holder = Holder();
  return !holder || holder->recordTurnList.empty();
}

}  // namespace fight
