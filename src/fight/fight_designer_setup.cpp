// Teams built from the designer's lists instead of the player's data: the show modes' test fight
// and the prologue of a new character. The prologue is replayed on these teams from a record
// saved from the same lists, so positions, models, HP and rage must come out as they did then.
#include <algorithm>

#include "config/csv_table.h"
#include "data/attribute_columns.h"
#include "engine/log.h"
#include "fight/fight_designer.h"
#include "fight/fight_manager.h"
#include "fight/fight_setup.h"

namespace fight {

namespace {

// The random pool of the art mode: heroes from this id on.
constexpr int32_t kFirstPoolHero = 20102;

using setup::CopyRageAndClass;
using setup::SetMonsterAttributes;

// The full hero attribute set: the base columns plus damage, PvP and control resistances.
void SetHeroAttributes(FightRole& r, const DataTables::ConfigHeroAttr& a) {
  setup::SetHeroBaseSet(r, a, a.blockDmgDown);
  for (size_t k = data::kHeroCombatColumns; k < std::size(data::kHeroAttrColumns); ++k) {
    r.SetValue(data::kHeroAttrColumns[k].id, a.*data::kHeroAttrColumns[k].column);
  }
}

// Puts each record of 1 or more into its slot; a later record for a slot replaces an earlier
// one. Returns whether any combatant was put in.
bool FillFromRecords(FightManager& fm, FightTeam& team, const std::vector<TestRoleInfo>& records, bool isMine,
                     GameSceneType showType) {
  bool any = false;
  for (const TestRoleInfo& record : records) {
    if (record.id < 1) continue;
    if (record.pos < 0 || record.pos >= FightTeam::TeamCount) {
      engine::log::Error("Fight set-up: designer fighter {} has slot {}, outside 0-5; left out", record.id,
                         record.pos);
      continue;
    }
    // In its slot before it is set up: a fighter whose set-up abandons the fight stays there,
    // half-built and without a buffer, for the caller to see what failed.
    auto role = std::make_shared<FightRole>(fm);
    team.team[size_t(record.pos)] = role;
    role->SetRole(record, isMine, showType);
    any = true;
  }
  return any;
}

}  // namespace

void FightRole::SetRole(const TestRoleInfo& role, bool mine, GameSceneType showType) {
  position = mine ? role.pos : WrapAdd32(role.pos, 6);
  isMine = mine;
  roleID = role.id;
  roleData = tables::Row<DataTables::ConfigHero>(role.id);
  if (roleData) {
    isHero = true;
    resID = roleData->resourceID;
  } else {
    monsterData = tables::Row<DataTables::ConfigMonster>(role.id);
    if (!monsterData) {
      engine::log::Error("英雄表和数据表中都没有 ID 为 {} 的角色", role.id);
      return;
    }
    isHero = false;
    resID = monsterData->resourceID;
  }

  if (showType == GameSceneType::CeHua) {
    norAtkID = role.atkid;
    skillAtkID = role.skillid;
  } else if (!isHero) {
    // The art mode gives a monster its own skills; the normal game (the prologue) has no hero
    // row to read for a monster either, so it does the same.
    norAtkID = monsterData->normalSkill;
    skillAtkID = monsterData->rangeSkill;
  } else if (!setup::SetHeroSkills(*this, *roleData)) {
    return;
  }

  jewelAtkID = role.tianid;
  passiveList.insert(passiveList.end(), role.passiveList.begin(), role.passiveList.end());
  rage = role.rage;

  if (isHero) {
    CopyRageAndClass(*this, *roleData);
    roleAttr = tables::Row<DataTables::ConfigHeroAttr>(roleData->attrId);
    if (roleAttr) {
      SetHeroAttributes(*this, *roleAttr);
      rage = initRange = role.rage;
    }
  } else {
    CopyRageAndClass(*this, *monsterData);
    monsterAttr = tables::Row<DataTables::ConfigMonsterAttr>(monsterData->attrID);
    if (monsterAttr) {
      SetMonsterAttributes(*this, *monsterAttr);
      rage = initRange = role.rage;
    }
  }
  CreateStatusBuffer();
}

int32_t FightManager::GetHeoID(std::vector<int32_t>& heroIDList) {
  const int32_t n = int32_t(heroIDList.size());
  if (n < 2) {
    engine::log::Error("Fight set-up: the hero pool holds {} ids; a draw needs two", n);
    return 0;
  }
  // 1 to n - 1: the first id is never drawn.
  const int32_t index = random.NextInt(1, n);
  const int32_t id = heroIDList[size_t(index)];
  heroIDList.erase(std::find(heroIDList.begin(), heroIDList.end(), id));
  return id;
}

void FightManager::AddEnemyInfoForTest(const std::vector<int32_t>& enemyList, int32_t group,
                                       const std::vector<DataTables::IntIntTerm>& scaleList) {
  AddEnemyInfo(enemyList, group, scaleList);
}

namespace {

// The steps both set-ups share; `pool` is drawn from in the automatic mode.
void BuildDesignerFight(FightManager& fm, const DesignerTeams& lists, bool automatic, std::vector<int32_t>& pool) {
  const GameSceneType show = lists.ShowType;
  // A side is in place before its fighters are set up, so that an abandoned set-up leaves the
  // side it stopped in as far as it got.
  auto drawTeam = [&](TeamPtr& side, bool isMine) {
    side = std::make_shared<FightTeam>();
    for (int32_t slot = 0; slot < FightTeam::TeamCount; ++slot) {
      const int32_t id = fm.GetHeoID(pool);
      // An empty pool gives no fighter; the slot stays empty.
      if (id < 1) continue;
      auto role = std::make_shared<FightRole>(fm);
      side->team[size_t(slot)] = role;
      role->SetRole(TestRoleInfo(slot, id), isMine, show);
    }
  };
  auto listTeam = [&](TeamPtr& side, const std::vector<TestRoleInfo>& records, bool isMine) {
    side = std::make_shared<FightTeam>();
    FillFromRecords(fm, *side, records, isMine, show);
  };
  auto laterWave = [&](const std::vector<TestRoleInfo>& records) {
    if (automatic) {
      std::vector<int32_t> ids;
      for (int i = 0; i < FightTeam::TeamCount; ++i) ids.push_back(fm.GetHeoID(pool));
      fm.AddEnemyInfo(ids, 0, {});
      return;
    }
    auto team = std::make_shared<FightTeam>();
    if (FillFromRecords(fm, *team, records, false, show)) fm.defenderList.push_back(team);
  };

  if (automatic) {
    drawTeam(fm.attackers, true);
  } else {
    listTeam(fm.attackers, lists.Attacks, true);
  }
  fm.attackers->formationRole = fm.NewFormationRole(setup::kOwnFormationPos, true);
  fm.attackers->skillList.insert(fm.attackers->skillList.end(), lists.AFormation.begin(), lists.AFormation.end());

  if (automatic) {
    drawTeam(fm.defenders, false);
  } else {
    listTeam(fm.defenders, lists.Defenders1, false);
  }
  fm.defenderList.clear();
  laterWave(lists.Defenders2);
  laterWave(lists.Defenders3);
  fm.defenders->formationRole = fm.NewFormationRole(setup::kEnemyFormationPos, false);
  fm.defenders->skillList.insert(fm.defenders->skillList.end(), lists.DFormation1.begin(), lists.DFormation1.end());

  fm.count = 0;
  fm.round = 1;
  fm.turn = 1;
}

}  // namespace

bool FightManager::Initialize(const DesignerTeams& lists) {
  // A test fight is never against another player's team.
  isPk = false;
  return SetUp([&] {
    showType = lists.ShowType;
    std::vector<int32_t> pool;
    if (lists.ShowType == GameSceneType::Art && lists.AutoCreateHero) {
      for (const auto& [id, row] : config::CSVTable<int, DataTables::ConfigHero>::Instance().Data()) {
        if (row->id >= kFirstPoolHero && std::find(pool.begin(), pool.end(), row->id) == pool.end()) {
          pool.push_back(row->id);
        }
      }
    }
    BuildDesignerFight(*this, lists, lists.AutoCreateHero, pool);
    return true;
  });
}

bool FightManager::CreatePlayerFightInit(const DesignerTeams& lists) {
  return SetUp([&] {
    showType = lists.ShowType;
    // The prologue always reads the lists: its record is saved from them, and the random mode
    // has no pool here to draw from.
    std::vector<int32_t> pool;
    BuildDesignerFight(*this, lists, false, pool);
    return true;
  });
}

}  // namespace fight
