// Filling combatants from the player's data: the heroes of the current team with the values the
// server computed for them, their jewel-suit and pet skills, and a fairyland opponent's heroes.
#include <cmath>

#include "data/data_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/hero_info.h"
#include "engine/log.h"
#include "fight/fight_manager.h"
#include "fight/fight_setup.h"

namespace fight {

namespace setup {

int32_t HeroFashionID(int32_t fallback) {
  const data::GameData* game = Database::game.get();
  if (!game) return fallback;
  const int32_t fashion = game->player ? game->player->Attr(9) : 0;
  if (fashion > 0) {
    // A fashion without a table row does not end the search; it goes on to the first hero of team
    // 0.
    if (auto row = tables::Row<DataTables::ConfigFashion>(fashion)) return row->model;
  }
  auto team = game->Team(0);
  if (team && team->list->size() > 0) {
    if (auto hero = tables::Row<DataTables::ConfigHero>(team->list->Get(0).hid())) return hero->resourceID;
  }
  engine::log::Warn("Fight set-up: no fashion and no hero in record 0 of team 0; model {} kept", fallback);
  return fallback;
}

// With value 1001, count 2 and bonus 2500 the rate is 0.25, the factor 1.5 and the product 1501.5,
// which gives 1501. A float holds whole numbers exactly only up to 2^24, so even with count 0 a
// value of 16777217 comes back as 16777216. Computing in double would therefore give different
// results.
int32_t InspiredValue(int64_t value, int32_t count, int32_t bonus) {
  // Single precision throughout, each step rounded to float (no contraction).
  const float rate = static_cast<float>(bonus) / 10000.0f;
  const float factor = static_cast<float>(count) * rate + 1.0f;
  const float product = factor * static_cast<float>(value);
  return TruncToInt32OrMin(static_cast<double>(product));
}

}  // namespace setup

// Fills one hero of the player's side from three sources: the ConfigHero row for rage, class and
// skill groups, the bag's hero record for level and fly-up, and the team record for the server's
// values. The failure paths return before CreateStatusBuffer, so a role that failed has no status
// buffer made here.
void FightRole::SetMyTeamRoleInfo(const protobuf::PBPositionInfo& pbpi, int32_t pos, bool mine) {
  const int32_t hid = pbpi.hid();
  if (hid < 1) {
    setup::SetEmptySlot(*this, hid, pos);
    return;
  }
  position = pos;
  isMine = mine;
  roleID = hid;
  if (!mine) {
    engine::log::Error("没有设置我方角色 请检查问题");
    return;
  }
  roleData = tables::Row<DataTables::ConfigHero>(hid);
  if (roleData) {
    const data::GameData* game = setup::Game(*fight_);
    if (!game) return;
    auto info = game->bagInfo->GetHeroInfo(hid);
    if (!info) {
      setup::Fail(*fight_, fmt::format("hero {} of the team has no hero record", hid));
      return;
    }
    const auto& hero = *roleData;
    level = data::At(info->attrs, int(data::HeroAttrEnum::LEVEL), 0);
    setup::CopyRageAndClass(*this, hero);
    const int32_t flyUp = data::At(info->attrs, int(data::HeroAttrEnum::FLYUP), 0);
    // Entry 0 of the record's skills is the rage skill's level.
    const int32_t rageLevel = pbpi.skill_size() > 0 ? pbpi.skill(0) : 0;
    auto nor = data::DataManager::GetSkillFlyUp(flyUp, hero.attckId, 0, 0);
    // Levels count from 1 in the record and from 0 in the look-up, so rage-skill level 3 asks for
    // index 2. The normal attack is asked for at index 0 whatever the level. A record without
    // skills counts as level 0 and asks for index -1.
    auto skill = data::DataManager::GetSkillFlyUp(flyUp, hero.spellId, WrapSub32(rageLevel, 1), 1);
    if (!nor || !skill) {
      setup::Fail(*fight_, fmt::format("hero {} (fly-up {}, rage-skill level {}) has no skill row of group {} or {}", hid,
                              flyUp, rageLevel, hero.attckId, hero.spellId));
      return;
    }
    norAtkID = nor->id;
    skillAtkID = skill->id;
    resID = setup::OwnResourceOf(hid, hero.resourceID);
    if (pos <= 6) {
      // Must run before the inspire bonus, which overwrites the HP and attack set here. It also
      // proves that exattrs reaches entry 1, which the bonus reads without a check of its own.
      if (!setup::SetServerValues(*this, hero.initRage, pbpi.attrs(), pbpi.exattrs())) return;
      if (game->CurrentFightTypeEnum == data::FightType::FAIRYLAND) {
        // SetServerValues only makes sure that attrs reaches the extra rage in entry 2, so the
        // attack needs its own length check.
        if (pbpi.attrs_size() <= FightValue::ATTACK) {
          setup::Fail(*fight_, fmt::format("the server record of hero {} has no attack", hid));
          return;
        }
        const int32_t count = game->guwuCounts ? game->guwuCounts->guwucount : 0;
        const int32_t bonus = tables::Global(tables::kInspireBonus);
        // The bonus starts from the server's numbers, not from the values already set, and raises
        // HP and attack alone. Both HP fields get the result, so the hero begins at full health.
        // Without inspire counts the factor is 1.
        maxHP = curHP = setup::InspiredValue(pbpi.exattrs(1), count, bonus);
        SetValue(FightValue::ATTACK, setup::InspiredValue(pbpi.attrs(FightValue::ATTACK), count, bonus));
      }
    }
  }
  CreateStatusBuffer();
}

// Works in two passes: the first counts the hero's jewels per suit, the second grants the suit
// skills whose required count is reached. The counting must be complete before any threshold is
// tested.
void FightRole::SetRoleJewel(const std::vector<int32_t>& jewels) {
  const data::GameData* game = setup::Game(*fight_);
  if (!game) return;
  // Suits in the order first met: a later jewel skill replaces an earlier one.
  tsl::ordered_map<int32_t, int32_t> suits;
  for (int32_t uid : jewels) {
    if (uid < 0) continue;  // an empty slot; 0 is a real jewel
    auto it = game->bagInfo->allJewelinfodic.find(uid);
    if (it == game->bagInfo->allJewelinfodic.end() || !it->second) {
      setup::Fail(*fight_, fmt::format("jewel {} of hero {} is not in the bag", uid, roleID));
      return;
    }
    auto row = tables::Row<DataTables::ConfigJewel>(it->second->bid);
    if (!row) {
      setup::Fail(*fight_, fmt::format("jewel {} has no ConfigJewel row {}", uid, it->second->bid));
      return;
    }
    // Counts jewels and not different kinds: two jewels with the same bid add 2 to their suit.
    suits[row->suitId] += 1;
  }
  for (const auto& [suitId, count] : suits) {
    auto suit = tables::Row<DataTables::ConfigJewelSuit>(suitId);
    if (!suit) {
      setup::Fail(*fight_, fmt::format("no ConfigJewelSuit row {}", suitId));
      return;
    }
    for (const auto& pair : suit->suitSkillNumber) {
      // In each pair the key is a skill and the value the number of jewels it needs. Thresholds
      // are tested independently: with skills at 2 and 4 jewels, 3 jewels grant the first and 4
      // grant both.
      if (count < pair.value) continue;
      auto skill = tables::Skill(pair.key);
      if (!skill) {
        setup::Fail(*fight_, fmt::format("suit {} names skill {} without a row", suitId, pair.key));
        return;
      }
      // A role has room for one jewel skill, so that type goes into a single field, while other
      // suit skills collect in passiveList.
      if (skill->type == I(SkillType::JEWELTIAN)) {
        jewelAtkID = pair.key;
      } else {
        passiveList.push_back(pair.key);
      }
    }
  }
}

void FightRole::SetRolePet(const std::vector<int32_t>& pets) {
  const data::GameData* game = setup::Game(*fight_);
  if (!game) return;
  for (int32_t petId : pets) {
    // Only negative ids mark an empty slot; 0 is looked up like any other pet and abandons the
    // fight if it has no row or record.
    if (petId < 0) continue;
    auto row = tables::Row<DataTables::ConfigPet>(petId);
    auto it = game->petPackInfo->pets.find(petId);
    if (!row || it == game->petPackInfo->pets.end() || !it->second) {
      setup::Fail(*fight_, fmt::format("pet {} of hero {} has no ConfigPet row or no pet record", petId, roleID));
      return;
    }
    const int32_t awake = data::At(it->second->attrs, 3, 0);
    for (size_t j = 0; j < row->skillId.size(); ++j) {
      const int32_t group = row->skillId[j];
      // A position without a skill group is skipped, but j keeps counting because it also selects
      // the entry in the awakening rows.
      if (group <= 0) continue;
      int32_t skillLevel = 1;
      for (int32_t a = 1; a <= awake; ++a) {
        auto step = data::DataManager::GetPetAwake(row->awakeId, a);
        if (!step || j >= step->skillId.size()) {
          setup::Fail(*fight_, fmt::format("pet {} has no awakening row {} of group {} with skill position {}", petId, a,
                                  row->awakeId, j));
          return;
        }
        // In an awakening row skillId holds levels to add, not skill ids. A pet awakened twice,
        // with steps adding 1 and 2 at this position, reaches 1 + 1 + 2 = 4 and asks GetSkill for
        // index 3.
        skillLevel = WrapAdd32(skillLevel, step->skillId[j]);
      }
      auto skill = data::DataManager::GetSkill(group, WrapSub32(skillLevel, 1));
      if (!skill) {
        setup::Fail(*fight_, fmt::format("pet {} has no skill of group {} at level {}", petId, group, skillLevel));
        return;
      }
      passiveList.push_back(skill->id);
    }
  }
}

void FightRole::SetRoleFairyLand(int32_t id, const protobuf::PBFightRole& fightRole, int32_t pos, bool mine,
                                 int32_t) {
  if (id < 1) {
    setup::SetEmptySlot(*this, id, pos);
    return;
  }
  position = pos;
  isMine = mine;
  // Only an opponent's hero is filled from the record; for the player's side this sets no more
  // than position and side before the status buffer is made.
  if (!mine) {
    roleID = id;
    roleData = tables::Row<DataTables::ConfigHero>(id);
    if (!roleData) {
      setup::Fail(*fight_, fmt::format("fairyland opponent hero {} has no ConfigHero row", id));
      return;
    }
    setup::CopyRageAndClass(*this, *roleData);
    // The skill ids come ready from the opponent's record, so no group, level, suit or pet is
    // looked up as for the player's heroes. The table row supplies only rage, camp, class and the
    // starting rage.
    norAtkID = fightRole.noratk();
    skillAtkID = fightRole.skillatk();
    jewelAtkID = fightRole.jewelatk();
    passiveList.assign(fightRole.passivelist().begin(), fightRole.passivelist().end());
    if (!setup::SetServerValues(*this, roleData->initRage, fightRole.attrs(), fightRole.exattrs())) return;
    level = fightRole.level();
  }
  CreateStatusBuffer();
}

}  // namespace fight
