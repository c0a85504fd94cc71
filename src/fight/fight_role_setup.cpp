// Filling combatants from table rows: the formation role, table monsters and the monsters of
// server-recorded fights. A missing row leaves the fields written so far and the buff store.
#include "engine/log.h"
#include "fight/fight_manager.h"

namespace fight {

namespace {

constexpr int32_t kDefaultResource = 20224;

int32_t ResourceOf(int32_t resourceID) {
  return tables::Row<DataTables::ConfigRoleResourceTable>(resourceID) ? resourceID : kDefaultResource;
}

template <class Row>
void CopyRageAndClass(FightRole& r, const Row& row) {
  r.maxRage = row.maxRage;
  r.redRage = row.redRage;
  r.redRageDam = row.redRageDam;
  r.camp = row.camp;
  r.classes = row.classes;
}

void SetMonsterAttributes(FightRole& r, const DataTables::ConfigMonsterAttr& a) {
  r.SetValue(FightValue::HEALTH, a.health);
  r.SetValue(FightValue::ATTACK, a.attck);
  r.SetValue(FightValue::PHYSIC_DEFENCE, a.pDefend);
  r.SetValue(FightValue::MAGIC_DEFENCE, a.mDefend);
  r.SetValue(FightValue::CRITICAL, a.crit);
  r.SetValue(FightValue::CRITICAL_RESIST, a.critDef);
  r.SetValue(FightValue::MISS, a.miss);
  r.SetValue(FightValue::DODGE, a.dodge);
  r.SetValue(FightValue::BLOCK_RESIST, a.blockRes);
  r.SetValue(FightValue::BLOCK, a.block);
  r.SetValue(FightValue::CRITICAL_DAMAGE, a.criDmgAdd);
  r.SetValue(FightValue::CRITICAL_DAMAGE_DOWN, a.criDmgDown);
  r.SetValue(FightValue::CHAOS_RESIST, a.chaosRes);
  r.SetValue(FightValue::SILENT_RESIST, a.silentRes);
  r.SetValue(FightValue::FROZE_RESIST, a.frozeRes);
  r.SetValue(FightValue::STUN_RESIST, a.stunRes);
  r.SetValue(FightValue::BURN_RESIST, a.burnRes);
  r.SetValue(FightValue::POISON_RESIST, a.poisonRes);
  r.SetValue(FightValue::BLOCK_DAMAGE_DOWN, tables::Global(tables::kMonsterBlockDamageDown));
}

// The monster row and its attribute row; false (logged) when either is missing, which the
// set-up cannot do without.
bool FillMonster(FightRole& r, int32_t id) {
  r.monsterData = tables::Row<DataTables::ConfigMonster>(id);
  if (!r.monsterData) {
    engine::log::Error("Fight set-up: no ConfigMonster row {}", id);
    return false;
  }
  const auto& m = *r.monsterData;
  r.monsterAttr = tables::Row<DataTables::ConfigMonsterAttr>(m.attrID);
  if (!r.monsterAttr) {
    engine::log::Error("Fight set-up: no ConfigMonsterAttr row {} for monster {}", m.attrID, id);
    return false;
  }
  r.level = m.monsterLv;
  CopyRageAndClass(r, m);
  r.norAtkID = m.normalSkill;
  r.skillAtkID = m.rangeSkill;
  r.SetMonsterPassiveList();
  r.resID = ResourceOf(m.resourceID);
  SetMonsterAttributes(r, *r.monsterAttr);
  r.rage = r.initRange = m.initRage;
  return true;
}

}  // namespace

void FightRole::SetRole(int32_t id, int32_t pos, bool mine) {
  position = pos;
  isMine = mine;
  roleData = tables::Row<DataTables::ConfigHero>(id);
  if (roleData) {
    CopyRageAndClass(*this, *roleData);
    resID = roleData->resourceID;
    roleID = roleData->id;
    maxHP = curHP = 1;
  }
  CreateStatusBuffer();
}

void FightRole::SetRolePVE(int32_t roleid, int32_t pos, bool mine, int32_t) {
  if (roleid < 1) {
    resID = roleID = roleid;
    position = pos;
    rage = 0;
    maxHP = curHP = 0;
    return;
  }
  position = pos;
  isMine = mine;
  roleID = roleid;
  if (!mine) {
    if (!FillMonster(*this, roleid)) {
      FightManager::Instance().Abandon("a monster of the line-up has no table rows");
      return;
    }
    if (pos >= 100) rage = initRange = tables::Global(tables::kFormationStartRage);
  }
  CreateStatusBuffer();
}

void FightRole::SetMonsterData(int32_t id) {
  roleID = id;
  if (!FillMonster(*this, id)) {
    FightManager::Instance().Abandon("a monster of the line-up has no table rows");
    return;
  }
  CreateStatusBuffer();
}

void FightRole::SetMonsterPassiveList() {
  if (!monsterData) {
    engine::log::Error("给怪物设置法宝和被动技能的时候怪物属性为空，快去检查！");
    return;
  }
  const auto& jewels = monsterData->jewelSkill;
  for (size_t i = 0; i < jewels.size(); ++i) {
    if (jewels[i] < 1) continue;
    if (i == 0) {
      jewelAtkID = jewels[i];
    } else {
      passiveList.push_back(jewels[i]);
    }
  }
  if (monsterData->passiveId1 >= 1) passiveList.push_back(monsterData->passiveId1);
  if (monsterData->passiveId2 >= 1) passiveList.push_back(monsterData->passiveId2);
}

void FightRole::SetPassiveSkill(const std::vector<int32_t>& skills) {
  for (size_t i = 1; i < skills.size(); ++i) {
    if (skills[i] > 0) passiveList.push_back(skills[i]);
  }
}

void FightRole::SetMonsterInfo(const RecordRole& recordRole, bool ismine) {
  position = recordRole.position;
  isMine = ismine;
  monsterData = tables::Row<DataTables::ConfigMonster>(recordRole.roleId);
  if (!monsterData) {
    engine::log::Error("Fight set-up: no ConfigMonster row {}", recordRole.roleId);
    FightManager::Instance().Abandon("a recorded monster has no table row");
    return;
  }
  CopyRageAndClass(*this, *monsterData);
  norAtkID = monsterData->normalSkill;
  skillAtkID = monsterData->rangeSkill;
  maxHP = recordRole.fullHP;
  curHP = recordRole.initHP;
  resID = ResourceOf(monsterData->resourceID);
  CreateStatusBuffer();
}

// ---- enemy waves ----

bool FightManager::CheckHaveEnemy(const std::vector<int32_t>& enemyList) {
  for (int32_t id : enemyList) {
    if (id > 0) return true;
  }
  return false;
}

void FightManager::AddEnemyInfo(const std::vector<int32_t>& enemyList, int32_t group,
                                const std::vector<DataTables::IntIntTerm>& scaleList) {
  if (!CheckHaveEnemy(enemyList)) return;
  auto team = std::make_shared<FightTeam>();
  // A wave has six slots; further entries are a table fault and are not placed.
  for (size_t i = 0; i < enemyList.size() && i < 6; ++i) {
    if (enemyList[i] == 0) continue;
    auto role = std::make_shared<FightRole>();
    role->SetRolePVE(enemyList[i], int32_t(i) + 6, false, int32_t(i) + 6);
    if (group > 0) {
      for (const auto& pair : scaleList) {
        if (pair.key == group * 10 + 1 + int32_t(i)) role->scale = pair.value;
      }
    }
    team->team[i] = role;
  }
  defenderList.push_back(team);
}

}  // namespace fight
