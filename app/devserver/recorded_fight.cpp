/*
 * Runs a fight between two described teams on the real engine and writes it down as a record the
 * client can replay. RecordedFight checks both sides against tables the caller must have loaded,
 * sets the fight up, notes the combatants, runs it, then copies the attacks and damage. The order
 * matters: starting HP and rage are read before the fight changes them, damage totals after it.
 * Each failure is logged and returns a record without a wave. The demo functions supply two ready
 * sides.
 */
#include "recorded_fight.h"

#include "engine/log.h"
#include "fight/fight_designer.h"
#include "fight/fight_manager.h"
#include "fight/fight_tables.h"
#include "fight_check.h"
#include "records/record.h"

namespace devserver {
namespace {

namespace pb = ::protobuf;

// Copies the combatants as they stand now, so it has to run before the fight. Empty places are
// skipped; each role carries its position, so gaps in the line-up survive.
void AddRoles(const fight::FightTeam& team, google::protobuf::RepeatedPtrField<pb::PBRecordRole>& out) {
  for (const auto& role : team.team) {
    if (!role) continue;
    pb::PBRecordRole* r = out.Add();
    r->set_position(role->position);
    r->set_roleid(role->roleID);
    r->set_fullhp(role->maxHP);
    r->set_inithp(int64_t(role->curHP));
    r->set_initrage(role->rage);
  }
}

// Writes the side's team list and its damage per hero. The damage table must come from a finished
// fight.
void AddTeam(const RecordedSide& side, const fight::FightManager::DamageTable& damage, pb::PBRecordTeamInfo& team,
             pb::PBRecordDamInfo& dam) {
  team.set_pid(side.pid);
  team.set_name(side.name);
  team.set_level(side.level);
  for (const core::TestRoleInfo& hero : side.heroes) {
    if (hero.id < 1) continue;
    auto* m = team.add_member();
    m->set_hid(hero.id);
    m->set_level(side.level);
    m->set_star(1);
  }
  dam.set_pid(side.pid);
  for (const auto& [hid, dealt] : damage) {
    auto* e = dam.add_dam();
    e->set_key(hid);
    e->set_value(dealt);
  }
}

// A side stands when it has a hero and each hero has a table row and a slot 0-5.
bool Stands(const RecordedSide& side) {
  if (side.heroes.empty()) return false;
  for (const core::TestRoleInfo& hero : side.heroes) {
    if (hero.pos < 0 || hero.pos >= fight::FightTeam::TeamCount) return false;
    // An id may name a hero or a monster; one of the two tables has to know it.
    if (!fight::tables::Row<DataTables::ConfigHero>(hero.id) && !fight::tables::Row<DataTables::ConfigMonster>(hero.id))
      return false;
  }
  return true;
}

}  // namespace

pb::PBRecordInfo RecordedFight(const RecordedSide& attacker, const RecordedSide& defender, uint32_t seed,
                               bool* attackerWon) {
  // Set first, so that every early return reports a loss.
  if (attackerWon) *attackerWon = false;
  pb::PBRecordInfo record;
  fight::FightManager fm;
  // Seeded before set-up, so whatever set-up or the fight draws from this generator follows from
  // the seed.
  fm.random.SetSeed32(int32_t(seed));
  fm.isPk = true;
  if (!Stands(attacker) || !Stands(defender)) {
    engine::log::Warn("devserver: no recorded fight of {} against {}: a side has no hero or one with no row or slot",
                      attacker.pid, defender.pid);
    return record;
  }
  fight::DesignerTeams lists;
  lists.Attacks = attacker.heroes;
  lists.AFormation = attacker.formation;
  lists.Defenders1 = defender.heroes;
  lists.DFormation1 = defender.formation;
  if (!fm.CreatePlayerFightInit(lists)) {
    engine::log::Warn("devserver: the recorded fight of {} against {} cannot be set up", attacker.pid, defender.pid);
    return record;
  }
  // Refers into the record, so it must not be used once the record is cleared.
  pb::PBRecordTurn& wave = *record.add_turnlist();
  AddRoles(*fm.attackers, *wave.mutable_attacker());
  AddRoles(*fm.defenders, *wave.mutable_defender());
  for (int32_t id : attacker.formation) wave.add_atkformation(id);
  for (int32_t id : defender.formation) wave.add_defformation(id);
  wave.add_pids(attacker.pid);
  wave.add_pids(defender.pid);

  fight::FightResult result = fight::FightResult::NONE;
  const FightWaves waves = RunFight(fm, [] {}, result);
  if (fm.Abandoned()) {
    engine::log::Warn("devserver: the recorded fight of {} against {} was abandoned", attacker.pid, defender.pid);
    // Drops the wave filled in above, so an abandoned fight looks to the caller like one that was
    // never set up.
    record.Clear();
    return record;
  }
  // One team a side: every step belongs to the one wave.
  for (const auto& w : waves)
    for (const auto& step : w) {
      // Each engine step becomes one round holding that step's attacks.
      pb::PBRecordRound& round = *wave.add_rounds();
      for (const fight::RecordAttack& a : step) fight::ToProto(a, *round.add_attacks());
    }
  // Attacker first, then defender: the damage entries share one list, and their order and pid tell
  // the sides apart.
  AddTeam(attacker, fm.DamDic(), *record.add_myteam(), *record.add_dam());
  AddTeam(defender, fm.EnemyDamDic(), *record.add_enemyteam(), *record.add_dam());
  if (attackerWon) *attackerWon = result == fight::FightResult::WIN;
  return record;
}

namespace {

// Heroes by slot, with no jewel skill.
std::vector<core::TestRoleInfo> Heroes(std::initializer_list<std::pair<int32_t, int32_t>> slots) {
  std::vector<core::TestRoleInfo> heroes;
  for (const auto& [slot, id] : slots) {
    heroes.emplace_back(slot, id);
    heroes.back().tianid = 0;
  }
  return heroes;
}

}  // namespace

RecordedSide DemoAttacker(int32_t pid, const std::string& name) {
  // Level 30, with heroes in slots 0, 1 and 3.
  return {pid, name, 30, Heroes({{0, 20001}, {1, 20002}, {3, 20003}}), {}};
}

RecordedSide DemoDefender(int32_t pid, const std::string& name) {
  // The same three heroes at level 28, in slots 0, 2 and 4.
  return {pid, name, 28, Heroes({{0, 20002}, {2, 20003}, {4, 20001}}), {}};
}

}  // namespace devserver
