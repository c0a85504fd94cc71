// Filling combatants from table rows: the formation role, table heroes and monsters, the
// gold-coin monsters and the monsters of server-recorded fights. A missing hero or attribute row
// leaves the fields written so far and the buff store; a missing monster or skill row abandons
// the fight.
#include "core/common_fun_manager.h"
#include "data/database.h"
#include "data/data_manager.h"
#include "data/game_data.h"
#include "engine/log.h"
#include "data/attribute_columns.h"
#include "fight/fight_manager.h"
#include "fight/fight_setup.h"

namespace fight {

namespace setup {

// The detail goes to the log only; Abandon gets a fixed text. The result is constantly false so
// that a caller can return it directly, and each caller must still leave its set-up by itself.
bool Fail(FightManager& fight, const std::string& what) {
  engine::log::Error("Fight set-up: {}", what);
  fight.Abandon("the set-up misses data it cannot do without");
  return false;
}

// On null the fight is already abandoned, so callers just return.
data::GameData* Game(FightManager& fight) {
  data::GameData* game = Database::game.get();
  if (!game) Fail(fight, "no player data (not in a session)");
  return game;
}

int32_t ResourceOf(int32_t resourceID) {
  return tables::Row<DataTables::ConfigRoleResourceTable>(resourceID) ? resourceID : kDefaultResource;
}

int32_t OwnResourceOf(int32_t heroId, int32_t resourceID) {
  // The row is checked first, so a missing one gives the default before any fashion lookup; only
  // ids that CheckIsPlayer accepts have their resource mapped to a fashion.
  if (!tables::Row<DataTables::ConfigRoleResourceTable>(resourceID)) return kDefaultResource;
  if (!core::CommonFunManager::Instance().CheckIsPlayer(heroId)) return resourceID;
  return HeroFashionID(resourceID);
}

bool SetHeroSkills(FightRole& r, const DataTables::ConfigHero& hero) {
  // Both rows are looked up before either id is written, so a failure leaves the two skill fields
  // untouched.
  auto nor = data::DataManager::GetSkill(hero.attckId, 0);
  auto rage = data::DataManager::GetSkill(hero.spellId, 0);
  if (!nor || !rage) {
    return Fail(r.Fight(), fmt::format("hero {} has no first skill of group {} or {}", hero.id, hero.attckId, hero.spellId));
  }
  r.norAtkID = nor->id;
  r.skillAtkID = rage->id;
  return true;
}

void SetHeroBaseSet(FightRole& r, const DataTables::ConfigHeroAttr& a, int32_t blockDamageDown) {
  // Only the leading kHeroCombatColumns entries are copied. Block damage reduction is passed in
  // because its source differs between the show modes and other fights.
  for (size_t k = 0; k < data::kHeroCombatColumns; ++k) {
    r.SetValue(data::kHeroAttrColumns[k].id, a.*data::kHeroAttrColumns[k].column);
  }
  r.SetValue(FightValue::BLOCK_DAMAGE_DOWN, blockDamageDown);
}

bool SetServerValues(FightRole& r, int32_t initRage, const IntField& attrs, const LongField& exAttrs) {
  // These sizes are what the reads below need: exAttrs 1 for the HP, attrs 2 for the rage added to
  // the table's starting rage.
  if (exAttrs.size() < 2 || attrs.size() < 3) {
    return Fail(r.Fight(), fmt::format("the server record of hero {} has {} attributes and {} extra values", r.roleID,
                            attrs.size(), exAttrs.size()));
  }
  r.maxHP = r.curHP = WrapTo32(exAttrs.Get(1));
  r.rage = r.initRange = WrapAdd32(initRage, attrs.Get(2));
  // The base-value store holds ids up to 41; the server sends no more.
  if (attrs.size() > FightValue::VALUE_MAX) {
    engine::log::Warn("Fight set-up: hero {} has {} attributes; those past {} are not used", r.roleID,
                      attrs.size(), FightValue::VALUE_MAX - 1);
  }
  // From 3 on the index is itself the value id, so attrs 5 fills value 5. Of 45 entries, 3 to 41
  // are stored and the rest only cause the warning.
  for (int i = 3; i < attrs.size() && i < FightValue::VALUE_MAX; ++i) r.SetValue(i, attrs.Get(i));
  return true;
}

void SetMonsterAttributes(FightRole& r, const DataTables::ConfigMonsterAttr& a) {
  for (const auto& c : data::kMonsterAttrColumns) r.SetValue(c.id, a.*c.column);
  r.SetValue(FightValue::BLOCK_DAMAGE_DOWN, tables::Global(tables::kMonsterBlockDamageDown));
}

// Writes neither the side nor the buff store, and keeps the id as given, be it zero or negative.
void SetEmptySlot(FightRole& r, int32_t id, int32_t pos) {
  r.resID = r.roleID = id;
  r.position = pos;
  r.rage = 0;
  r.maxHP = r.curHP = 0;
}

}  // namespace setup

namespace {

using setup::CopyRageAndClass;
using setup::SetMonsterAttributes;
using setup::ResourceOf;

// A hero from its table rows alone; the show modes give it the block damage reduction monsters
// share, other fights the attribute row's own. False (logged, abandoned) without its skills.
bool FillTableHero(FightRole& r, int32_t id, bool sharedBlockDamageDown) {
  r.roleData = tables::Row<DataTables::ConfigHero>(id);
  // A missing hero counts as success, so the callers go on to create the buff store; only missing
  // skills stop them.
  if (!r.roleData) return true;
  const auto& hero = *r.roleData;
  CopyRageAndClass(r, hero);
  if (!setup::SetHeroSkills(r, hero)) return false;
  r.resID = ResourceOf(hero.resourceID);
  r.roleAttr = tables::Row<DataTables::ConfigHeroAttr>(hero.attrId);
  // The starting rage is set together with the attributes, so a hero without an attribute row does
  // not get it here.
  if (r.roleAttr) {
    setup::SetHeroBaseSet(r, *r.roleAttr,
                          sharedBlockDamageDown ? tables::Global(tables::kMonsterBlockDamageDown)
                                                : r.roleAttr->blockDmgDown);
    r.rage = r.initRange = hero.initRage;
  }
  return true;
}

// The monster row and its attribute row; false (logged) when either is missing, which the
// set-up cannot do without.
bool FillMonster(FightRole& r, int32_t id) {
  // Only logs on failure; abandoning the fight is left to the callers, SetRolePVE and
  // SetMonsterData.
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
  // Reads monsterData, so it must follow the row lookup. It appends to passiveList, so filling the
  // same role twice would list the passives twice.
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
    // One HP makes the formation role count as standing: SetEvent stops a chain whose owner has
    // none, unless the skill runs while down.
    maxHP = curHP = 1;
  }
  CreateStatusBuffer();
}

void FightRole::SetRolePVE(int32_t roleid, int32_t pos, bool mine, int32_t index) {
  // Must stay first: an empty slot has no table row to look up, and a monster lookup with its id
  // would abandon the fight.
  if (roleid < 1) {
    setup::SetEmptySlot(*this, roleid, pos);
    return;
  }
  position = pos;
  isMine = mine;
  roleID = roleid;
  const int32_t formationRage = tables::Global(tables::kFormationStartRage);
  if (mine) {
    roleData = tables::Row<DataTables::ConfigHero>(roleid);
    if (roleData) {
      const auto& hero = *roleData;
      CopyRageAndClass(*this, hero);
      if (!setup::SetHeroSkills(*this, hero)) return;
      resID = setup::OwnResourceOf(roleid, hero.resourceID);
      // Own heroes in these positions fight with the server's numbers instead of the attribute
      // table; `index` picks the record and is not used on any other path.
      if (pos <= 6) {
        // The server's computed values of the record at `index` of the current team.
        const data::GameData* game = setup::Game(*fight_);
        if (!game) return;
        auto team = game->Team(game->CurrentTeamIndex);
        // The index is checked against the list before Get, and a mismatch between line-up and
        // team abandons the fight rather than starting it with unset values.
        if (!team || index < 0 || index >= team->list->size()) {
          setup::Fail(*fight_, fmt::format("the current team {} has no record {}", game->CurrentTeamIndex, index));
          return;
        }
        const auto& record = team->list->Get(index);
        if (!setup::SetServerValues(*this, hero.initRage, record.attrs(), record.exattrs())) return;
      }
      // Positions from 100 up start with the formation rage instead of the table's, so this has to
      // come after the hero's own values.
      if (pos >= 100) rage = initRange = formationRage;
    }
  } else if (fight_->showType != core::GameSceneType::GameScene) {
    // The show modes line up heroes, not monsters, from the same lists.
    if (!FillTableHero(*this, roleid, true)) return;
  } else {
    if (!FillMonster(*this, roleid)) {
      fight_->Abandon("a monster of the line-up has no table rows");
      return;
    }
    if (pos >= 100) rage = initRange = formationRage;
  }
  // The failure paths above return before this point, so a role whose set-up abandoned the fight
  // gets no buff store.
  CreateStatusBuffer();
}

void FightRole::SetMonsterData(int32_t id) {
  // Position and side are not touched; SetRoleInfo writes them before it calls this.
  roleID = id;
  if (!FillMonster(*this, id)) {
    fight_->Abandon("a monster of the line-up has no table rows");
    return;
  }
  CreateStatusBuffer();
}

void FightRole::SetHeroData(int32_t id) {
  if (!FillTableHero(*this, id, false)) return;
  CreateStatusBuffer();
}

void FightRole::SetRoleInfo(data::FightType type, int32_t id, int32_t pos, bool ismine, int32_t) {
  // An empty slot: HP and rage are zeroed, while roleID and the side keep their earlier values.
  if (id <= 0) {
    resID = id;
    position = pos;
    rage = 0;
    maxHP = curHP = 0;
    return;
  }
  position = pos;
  isMine = ismine;
  if (type == data::FightType::ORE) {
    // An own role in an ore fight gets only its position and side here, with no rows and no buff
    // store.
    if (ismine) return;
    // The ore's defenders are another player's heroes unless a monster group holds it.
    const data::GameData* game = setup::Game(*fight_);
    if (!game) return;
    if (game->oreFightResult->enemyGroupID < 1) {
      SetHeroData(id);
    } else {
      SetMonsterData(id);
    }
    return;
  }
  // Any other combination, such as the player's own side in a gold-coin fight, ends with just
  // position and side set.
  if (type == data::FightType::GOLDCOIN && !ismine) SetMonsterData(id);
}

void FightRole::SetMonsterPassiveList() {
  if (!monsterData) {
    engine::log::Error("给怪物设置法宝和被动技能的时候怪物属性为空，快去检查！");
    return;
  }
  const auto& jewels = monsterData->jewelSkill;
  for (size_t i = 0; i < jewels.size(); ++i) {
    // Entries below 1 are empty. Slot 0 is the active jewel skill and the later ones are passives:
    // 501, 0, 503 give jewelAtkID 501 and the passive 503.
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
  // Starts at 1, so the first entry is never added; the others join the passives already in the
  // list.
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
    fight_->Abandon("a recorded monster has no table row");
    return;
  }
  CopyRageAndClass(*this, *monsterData);
  norAtkID = monsterData->normalSkill;
  skillAtkID = monsterData->rangeSkill;
  // HP comes from the record, so a monster recorded with 3200 of 5000 enters wounded. No attribute
  // row or passive is loaded on this path.
  maxHP = recordRole.fullHP;
  curHP = recordRole.initHP;
  resID = ResourceOf(monsterData->resourceID);
  CreateStatusBuffer();
}

// ---- enemy waves ----

bool FightManager::CheckHaveEnemy(const std::vector<int32_t>& enemyList) {
  for (int32_t id : enemyList) {
    // Zero and negative ids do not count as enemies, so a wave made only of them adds nothing to
    // defenderList.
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
    // Zero leaves the slot's pointer unset, while a negative id still gets a role, which
    // SetRolePVE fills as an empty slot.
    if (enemyList[i] == 0) continue;
    auto role = std::make_shared<FightRole>(*this);
    // Defenders stand at positions 6 to 11, in list order.
    role->SetRolePVE(enemyList[i], int32_t(i) + 6, false, int32_t(i) + 6);
    if (group > 0) {
      for (const auto& pair : scaleList) {
        // The key joins the group and the slot counted from 1: group 3 and i = 2 look for 33.
        // There is no break, so the last of several matching pairs wins.
        if (pair.key == group * 10 + 1 + int32_t(i)) role->scale = pair.value;
      }
    }
    team->team[i] = role;
  }
  defenderList.push_back(team);
}

}  // namespace fight
