// The team set-ups of the client-computed fights: the player's side from the current team and
// its formation skills, and the enemy side of the dungeon, gold-coin, tower, minesweeper and
// fairyland fights. Each leaves the engine at the first step of the first wave.
#include "core/look.h"
#include "data/data_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "engine/log.h"
#include "fight/fight_manager.h"
#include "fight/fight_setup.h"

namespace fight {

namespace {

using setup::Fail;

// Enemy positions follow on from the player's 0 to 5: slot 0 of the enemy side stands at 6 and
// slot 5 at 11.
constexpr int32_t kFirstEnemyPos = 6;
// The alternate look reads its own dungeon rows, this far above the normal ones.
constexpr int32_t kChangeGameDungeonOffset = 1000;

// A table list holds at most one entry per slot; further entries are a table fault and are not
// placed.
size_t SlotsOf(size_t size, const char* what, int32_t id) {
  if (size > size_t(FightTeam::TeamCount)) {
    engine::log::Warn("Fight set-up: {} {} lists {} slots; those past 6 are not placed", what, id, size);
    return size_t(FightTeam::TeamCount);
  }
  return size;
}


}  // namespace

// Neither the abandoned mark nor the skill depth may carry over from an earlier fight, so both
// start afresh here.
void FightManager::BeginSetUp() {
  abandoned_ = false;
  skillDepth_ = 0;
}

// Builds the attackers: a role for each filled formation slot, then the formation role and the ids
// of its skills. The Init methods call it before they build the enemy side, because it also
// empties enemyDamDic, which InitFairyLand fills afterwards. A return follows each Fail, since
// Fail can come back to its caller where it does not leave the set-up itself.
void FightManager::SetTeamInfo() {
  Contain([&] {
    damDic.clear();
    enemyDamDic.clear();
    attackers = std::make_shared<FightTeam>();
    // The player's side has one team only.
    attackerList.clear();
    const data::GameData* game = setup::Game(*this);
    if (!game) return;
    // The end of the fight writes its counts into the player's own records.
    fightInfo = game->fightInfo;
    goldDungeonFightInfo = game->goldDungeonFightInfo;
    auto team = game->Team(game->CurrentTeamIndex);
    if (!team) {
      Fail(*this, fmt::format("there is no team {}", game->CurrentTeamIndex));
      return;
    }
    const auto& list = *team->list;
    const size_t slots = SlotsOf(size_t(team->formation->size()), "the formation of team", game->CurrentTeamIndex);
    for (size_t i = 0; i < slots; ++i) {
      // The formation holds indexes into the team's record list, not hero ids: a formation
      // starting 2, 0 puts record 2 in slot 0 and record 0 in slot 1. An index outside the list
      // abandons the fight rather than leaving a gap.
      const int32_t index = team->formation->Get(int(i));
      if (index < 0 || index >= list.size()) {
        Fail(*this, fmt::format("formation slot {} names record {} of {}", i, index, list.size()));
        return;
      }
      const auto& record = list.Get(index);
      // A record with hero id 0 marks an unfilled place, so the slot gets no role. A negative id
      // is not skipped here; SetMyTeamRoleInfo turns it into an empty slot.
      if (record.hid() == 0) continue;
      // The insert does two jobs: it opens the hero's entry at 0 and it finds duplicates. Entries
      // are keyed by hero id, so two copies of one hero would share a single entry.
      if (!damDic.insert({record.hid(), 0}).second) {
        Fail(*this, fmt::format("hero {} stands twice in the team", record.hid()));
        return;
      }
      auto role = std::make_shared<FightRole>(*this);
      // This comes first because it sets roleID, which the jewel and pet steps name in their
      // failure messages.
      role->SetMyTeamRoleInfo(record, int32_t(i), true);
      role->SetRoleJewel({record.jewels().begin(), record.jewels().end()});
      role->SetRolePet({record.pets().begin(), record.pets().end()});
      role->SetPassiveSkill({record.skill().begin(), record.skill().end()});
      attackers->team[i] = role;
    }
    attackers->formationRole = NewFormationRole(setup::kOwnFormationPos, true);
    for (int32_t group : *team->spells) {
      // An entry below 1 names no skill group and is passed on unchanged. Each entry of spells
      // thus yields exactly one entry of skillList, and the places in both lists keep matching.
      if (group < 1) {
        attackers->skillList.push_back(group);
        continue;
      }
      auto spell = game->SpellListInfo.find(group);
      if (spell == game->SpellListInfo.end() || !spell->second || spell->second->attrs->size() < 1) {
        Fail(*this, fmt::format("the team's formation skill {} has no spell record", group));
        return;
      }
      if (game->heroSkillList->size() < 3) {
        Fail(*this, "the hero skill list has no formation-skill levels (entry 2)");
        return;
      }
      // GetSkill takes a level index counted from 0, while the record counts from 1. A recorded
      // level 3 with extra levels of 2 gives 3 - 1 + 2 = 4; several extras for the same group add
      // up.
      int32_t level = WrapSub32(spell->second->attrs->Get(0), 1);
      for (const auto& extra : game->heroSkillList->Get(2).info()) {
        if (extra.key() == group) level = WrapAdd32(level, extra.value());
      }
      auto skill = data::DataManager::GetSkill(group, level);
      if (!skill) {
        Fail(*this, fmt::format("formation skill group {} has no skill at level index {}", group, level));
        return;
      }
      attackers->skillList.push_back(skill->id);
    }
  });
}

namespace {

// The first wave of a monster group into `defenders`, then the further waves, the enemy
// formation role and the step counters; the number of waves is shown to the player.
bool SetMonsterWaves(FightManager& fm, data::GameData& game, int32_t groupId) {
  fm.defenders = std::make_shared<FightTeam>();
  auto group = tables::Row<DataTables::ConfigMonsterGroup>(groupId);
  if (!group) return Fail(fm, fmt::format("no ConfigMonsterGroup row {}", groupId));
  const size_t slots = SlotsOf(group->enemy1.size(), "the first wave of monster group", groupId);
  for (size_t i = 0; i < slots; ++i) {
    const int32_t id = group->enemy1[i];
    // Id 0 leaves the slot without a role, but i still moves on, so the monsters behind it keep
    // their positions.
    if (id == 0) continue;
    auto role = std::make_shared<FightRole>(fm);
    const int32_t pos = int32_t(i) + kFirstEnemyPos;
    role->SetRolePVE(id, pos, false, pos);
    for (const auto& pair : group->scale) {
      // The scale keys count slots from 1: key 3 applies to i = 2, the monster at position 8. A
      // slot without a key keeps the scale its role already has, and if a key is repeated the last
      // one holds.
      if (pair.key == int32_t(i) + 1) role->scale = pair.value;
    }
    fm.defenders->team[i] = role;
  }
  // Emptied before the further waves are added, because its size is counted below; waves left from
  // an earlier fight would raise the number shown.
  fm.defenderList.clear();
  fm.AddEnemyInfo(group->enemy2, 1, group->scale);
  fm.AddEnemyInfo(group->enemy3, 2, group->scale);
  fm.defenders->formationRole = fm.NewFormationRole(setup::kEnemyFormationPos, false);
  fm.count = 0;
  fm.round = 1;
  fm.turn = 1;
  // The first wave stands in defenders and not in defenderList, hence the 1: a list of two further
  // waves gives 3.
  game.fightInfo->curFightTurnMax = int32_t(fm.defenderList.size()) + 1;
  return true;
}

// The common close of the set-ups with a single enemy wave.
void CloseSingleWave(FightManager& fm, data::GameData& game) {
  // Waves left over from an earlier fight would otherwise follow this one. The caller must have
  // made defenders already, as the next line writes into it.
  fm.defenderList.clear();
  fm.defenders->formationRole = fm.NewFormationRole(setup::kEnemyFormationPos, false);
  fm.count = 0;
  fm.round = 1;
  fm.turn = 1;
  game.fightInfo->curFightTurnMax = 1;
}

}  // namespace

bool FightManager::InitPVE() {
  // Only the fairyland fight is against another player's team; a later fight drops its damage rule.
  isPk = false;
  return SetUp([&] {
    SetTeamInfo();
    data::GameData* game = Database::game.get();
    // Nothing is logged here because SetTeamInfo has already asked for the session's data through
    // setup::Game, which logs and abandons the fight when there is none.
    if (!game) return false;
    // Dungeon 12 reads row 12 with the normal look and row 1012 with the alternate one.
    const int32_t dungeonId =
        WrapAdd32(game->CurrentFightDungeonID, core::ChangeGameFlag() ? kChangeGameDungeonOffset : 0);
    auto dungeon = tables::Row<DataTables::ConfigDungeon>(dungeonId);
    if (!dungeon) {
      engine::log::Error("Database.game.CurrentFightDungeonID == null");
      Abandon("the dungeon has no table row");
      return false;
    }
    return SetMonsterWaves(*this, *game, dungeon->monster);
  });
}

bool FightManager::InitTowerInfo() {
  isPk = false;
  return SetUp([&] {
    SetTeamInfo();
    data::GameData* game = Database::game.get();
    if (!game) return false;
    const int32_t layer = game->towerFightInfo->layer;
    auto tower = tables::Row<DataTables::ConfigTower>(layer);
    if (!tower) return Fail(*this, fmt::format("no ConfigTower row {}", layer));
    // The tower row only supplies the monster group; from here on the set-up is the same as for a
    // dungeon.
    return SetMonsterWaves(*this, *game, tower->mgroup);
  });
}

bool FightManager::InitVanityInfo() {
  isPk = false;
  return SetUp([&] {
    SetTeamInfo();
    data::GameData* game = Database::game.get();
    if (!game) return false;
    auto mine = tables::Row<DataTables::ConfigMineSweeper>(game->min->mid);
    if (!mine) return Fail(*this, fmt::format("no ConfigMineSweeper row {}", game->min->mid));
    const bool boss = game->vanityInfo->isBoss;
    const std::vector<int32_t>& floors = boss ? mine->boss : mine->monster;
    const int32_t floor = game->min->tier;
    // Floors count from 1 and the list from 0, so floor 1 reads entry 0. Floor 0 has to be refused
    // before the subtraction, which in size_t would wrap to a huge index.
    if (floor < 1 || size_t(floor) > floors.size()) {
      return Fail(*this, fmt::format("minesweeper {} has no {} group for floor {}", game->min->mid, boss ? "boss" : "monster",
                              floor));
    }
    return SetMonsterWaves(*this, *game, floors[size_t(floor) - 1]);
  });
}

bool FightManager::InitGoldCoin() {
  isPk = false;
  return SetUp([&] {
    SetTeamInfo();
    data::GameData* game = Database::game.get();
    if (!game) return false;
    defenders = std::make_shared<FightTeam>();
    auto& gold = *game->goldDungeonFightInfo;
    auto row = tables::Row<DataTables::ConfigDunMoney>(gold.level);
    if (!row) return Fail(*this, fmt::format("no ConfigDunMoney row {}", gold.level));
    // gold refers to the player's own record, so both monster ids stay there after the set-up. The
    // limit on the small monsters below changes a local copy and leaves the recorded count as it
    // was.
    gold.littleMonsterID = row->little;
    gold.bigMonsterID = row->monster;
    // The big monster stands in slot 1, the small ones in the back row (slots 3-5).
    std::vector<int32_t> ids{row->monster};
    int32_t little = gold.littleMonsterCount;
    if (little > 3) {
      engine::log::Warn("Fight set-up: {} small gold-coin monsters; the back row holds 3", little);
      little = 3;
    }
    for (int32_t k = 0; k < little; ++k) ids.push_back(row->little);
    for (size_t k = 0; k < ids.size(); ++k) {
      // An entry without a valid id is left out, but k still counts it, so the remaining monsters
      // do not move up.
      if (ids[k] <= 0) continue;
      // Position and slot must stay 6 apart. The big monster (k = 0) gets position 7 and slot 1;
      // the small ones (k = 1 to 3) get positions 9 to 11 and slots 3 to 5. The limit of 3 above
      // keeps the slot inside the team.
      const int32_t pos = k == 0 ? 7 : int32_t(k) + 8;
      const size_t slot = k == 0 ? 1 : k + 2;
      auto role = std::make_shared<FightRole>(*this);
      role->SetRoleInfo(data::FightType::GOLDCOIN, ids[k], pos, false);
      defenders->team[slot] = role;
    }
    CloseSingleWave(*this, *game);
    return true;
  });
}

bool FightManager::InitFairyLand() {
  isPk = true;
  return SetUp([&] {
    SetTeamInfo();
    data::GameData* game = Database::game.get();
    if (!game) return false;
    defenders = std::make_shared<FightTeam>();
    auto oppo = game->fairylandInfo->GetEnemyInfoNew();
    if (!oppo) return Fail(*this, fmt::format("no fairyland opponent {}", game->fairylandInfo->fightEnemyIndex));
    const size_t slots = SlotsOf(oppo->heros.size(), "fairyland opponent", oppo->id);
    for (size_t i = 0; i < slots; ++i) {
      const int32_t id = oppo->heros[i];
      if (id <= 0) continue;
      // As with damDic, the insert opens the hero's entry at 0 and refuses a second copy. It
      // relies on SetTeamInfo having emptied the map.
      if (!enemyDamDic.insert({id, 0}).second) return Fail(*this, fmt::format("opponent hero {} is listed twice", id));
      // The last record of the hero holds.
      const protobuf::PBFightRole* record = nullptr;
      for (const auto& r : *oppo->roleList) {
        if (r.hid() == id) record = &r;
      }
      if (!record) {
        engine::log::Error("查找英雄信息错误！ id:{}", id);
        // Unlike the other faults here, a hero without a record does not abandon the fight: the
        // slot stays without a role and the entry in enemyDamDic remains at 0.
        continue;
      }
      auto role = std::make_shared<FightRole>(*this);
      // The position comes from the hero's record, where 0 becomes 6, while the place in the team
      // array follows the order of heros.
      role->SetRoleFairyLand(id, *record, WrapAdd32(record->pos(), kFirstEnemyPos), false);
      role->jewelAtkID = record->jewelatk();
      defenders->team[i] = role;
    }
    CloseSingleWave(*this, *game);
    // The opponent's entries go in as they stand, without the look-up by group and level that
    // SetTeamInfo does for the player's own formation skills.
    for (int32_t skill : *oppo->spells) defenders->skillList.push_back(skill);
    return true;
  });
}

}  // namespace fight
