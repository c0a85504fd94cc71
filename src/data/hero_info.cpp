/*
 * Builds one hero's record from the config tables and resolves its special skills and fates. The
 * constructor sets starting values and runs the skill set-up at awake 0 and star 0; SetHeroInfo
 * later swaps in the message's lists without recomputing. The skill getters therefore rerun
 * SetupHeroSkill with the current attrs, rewriting the shared skill list, bonus sets and next
 * slots on the way. UpdateHeroFateInfo resolves fates separately, reading other heroes, the team
 * and the bag through Database::game, so its results are a snapshot until it runs again.
 */
#include "data/hero_info.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/hero_queries.h"
#include "data/game_port.h"
#include "engine/log.h"
#include "engine/fixed_math.h"

namespace data {

using namespace engine::fixed;

using namespace DataTables;

namespace {

bool ChangeGame() { return GamePort::Instance().IsChangeGame(); }

// Answers the first match in table order, or null when no row fits. Rows are dereferenced
// untested, so the list must hold no null entries.
template <class Row, class Pred>
RowPtr<Row> FirstWhere(const std::vector<RowPtr<Row>>& rows, Pred pred) {
  for (const auto& row : rows) {
    if (pred(*row)) return row;
  }
  return nullptr;
}

}  // namespace

// A missing config row is replaced by an empty one, so the other methods can read configHero
// without a null test.
HeroInfo::HeroInfo(int32_t heroID, RowPtr<ConfigHero> cfh)
    : hid(heroID),
      attrs(NewInts()),
      configHero(cfh ? std::move(cfh) : std::make_shared<const ConfigHero>()),
      heroSkillNext(2),
      heroattck(std::make_shared<const ConfigSkill>()),
      herospell(std::make_shared<const ConfigSkill>()) {
  heroAwakeAdd.reserve(7);
  // The five values follow HeroAttrEnum: level 1, then experience, star, awake and fly-up at 0.
  for (int32_t v : {1, 0, 0, 0, 0}) attrs->Add(v);
  if (configHero->chipId > 0) configHeroChip = FindRow<ConfigHeroChip>(configHero->chipId);
  // haveThisHero is still false here, so rows of condition type 0 stay out until a getter reruns
  // the set-up for an owned hero.
  if (configHero->specialId > 0) SetupHeroSkill(configHero->specialId, 0, 0);

  // This is the skill at position 0, before any awakening; getCommonSkill works out the one for
  // the current awake value and leaves this field alone.
  commonSkill = DataManager::GetSkill(configHero->attckId, 0);
  if (!commonSkill) {
    engine::log::Debug("SKILL GROUP ERROR:{},{} level:1", hid, configHero->attckId);
  }
  rageSkill = DataManager::GetSkill(configHero->spellId, 0);
  if (!rageSkill) engine::log::Debug("RAGE SKILL GROUP ERROR:{},{}", hid, configHero->spellId);
}

// A null message still marks the hero as owned but keeps the present lists. Otherwise both lists
// point into the message and keep it alive, so a write through attrs changes the message's own
// data.
void HeroInfo::SetHeroInfo(const std::shared_ptr<pb::PBHeroInfo>& pbhi) {
  haveThisHero = true;
  if (!pbhi) return;
  attrs = Share(pbhi, pbhi->mutable_attrs());
  exAttrs = Share(pbhi, pbhi->mutable_exattrs());
}

const std::vector<HeroInfo::SkillRow>& HeroInfo::GetHeroSkillList() {
  if (configHero->specialId > 0) {
    SetupHeroSkill(configHero->specialId, Attr(HeroAttrEnum::AWAKE), Attr(HeroAttrEnum::STAR));
  }
  return heroskill;
}

const std::vector<HeroInfo::SkillRow>& HeroInfo::GetHeroSkillNext() {
  // The set-up writes a slot only when some row qualifies, so without this reset a slot could
  // still show a row from an earlier call. GetHeroSkillList does not reset them.
  heroSkillNext.assign(2, nullptr);
  if (configHero->specialId > 0) {
    SetupHeroSkill(configHero->specialId, Attr(HeroAttrEnum::AWAKE), Attr(HeroAttrEnum::STAR));
  }
  return heroSkillNext;
}

std::vector<TypedAttrVals::Entry> HeroInfo::GetAddheroSkill() {
  if (configHero->specialId > 0) {
    SetupHeroSkill(configHero->specialId, Attr(HeroAttrEnum::AWAKE), Attr(HeroAttrEnum::STAR));
  }
  return heroSkillAdd.GetValuesList();
}

std::shared_ptr<std::vector<RowPtr<ConfigHeroAwake>>> HeroInfo::GetheroAwakeAdd() const {
  return DataManager::GetHeroAwake(configHero->awakeId);
}

std::shared_ptr<std::vector<RowPtr<ConfigHeroStar>>> HeroInfo::GetheroStarAdd() const {
  return DataManager::GetHerostar(configHero->starId);
}

RowPtr<ConfigSkill> HeroInfo::getCommonSkill() const {
  // The 1 sums skillAdd over the awake rows reached; getRageSkill passes 2 to sum spellAdd
  // instead.
  return GetHeroSkillinfo(configHero->attckId, configHero->awakeId, Attr(HeroAttrEnum::AWAKE), 1);
}

RowPtr<ConfigSkill> HeroInfo::getRageSkill() const {
  return GetHeroSkillinfo(configHero->spellId, configHero->awakeId, Attr(HeroAttrEnum::AWAKE), 2);
}

std::vector<int32_t> HeroInfo::GetSpellHeroSkill(int32_t spellId) const {
  std::vector<int32_t> ids;
  for (const auto& row : *DataManager::GetHeroSkill(configHero->specialId)) {
    if (row->spellId == spellId) ids.push_back(row->id);
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

// A missing row counts as zeros. With heroType 0, bonus values 50 and 20 and a fly-up row of hp
// 1000 and atk 300, the first two results are 1050 and 320; the defences get no bonus.
std::vector<int32_t> HeroInfo::GetHeroFlyAttrs(int32_t heroFlyid, int32_t heroType) const {
  auto skill = FindRow<ConfigHeroFlyUpSkill>(heroType != 0 ? 2 : 1);
  auto fly = FindRow<ConfigHeroFlyUp>(heroFlyid);
  auto pairValue = [&](size_t i) {
    return skill && i < skill->addValue.size() ? skill->addValue[i].value : 0;
  };
  const int32_t hp = fly ? fly->hp : 0, atk = fly ? fly->atk : 0;
  // Adding in 64 bits before narrowing keeps the sum itself from overflowing a signed 32-bit
  // integer.
  return {WrapTo32(int64_t(pairValue(0)) + hp), WrapTo32(int64_t(pairValue(1)) + atk),
          fly ? fly->pdef : 0, fly ? fly->mdef : 0};
}

// Adds the row's attributes to the caller's set, unlike AddHeroSkill, which fills this record and
// also counts spell levels.
void HeroInfo::AddheroSkillNext(TypedAttrVals& tya, const ConfigHeroSkill& chs) {
  for (const IntIntTerm& pair : chs.attr) tya.Add(chs.addRange, pair.key, pair.value);
}

void HeroInfo::AddHeroSkill(const ConfigHeroSkill& row) {
  for (const IntIntTerm& pair : row.attr) heroSkillAdd.Add(row.addRange, pair.key, pair.value);
  if (row.spellId > 0) skillSpellAdd.Add(row.spellId, row.spellLevel);
}

// Rebuilds everything from scratch, because the bonus sets accumulate and a second pass without
// clearing would count each row twice. An unknown group leaves the list and sets empty and the
// next slots as they were.
void HeroInfo::SetupHeroSkill(int32_t group, int32_t awake, int32_t star) {
  heroSkillAdd.clear();
  skillSpellAdd.clear();
  heroskill.clear();
  auto rows = DataManager::GetHeroSkill(group);
  if (rows->empty()) {
    engine::log::Debug("HERO SKILL ERROR:{},{}", hid, group);
    return;
  }
  // Scripts may have replaced the slot list; the two slots are always there to write.
  if (heroSkillNext.size() < 2) heroSkillNext.resize(2);
  const bool alternate = ChangeGame();
  bool firstStar = true, firstAwake = true;
  int32_t starThreshold = 0, awakeThreshold = 0;

  // A pending skill: the first one seen takes the slot and sets the threshold; a later one
  // below that threshold takes the slot too.
  auto pending = [&](const SkillRow& row, bool& first, int32_t& threshold, size_t slot) {
    if (first) {
      heroSkillNext[slot] = row;
      threshold = row->condParam;
    }
    first = false;
    if (row->condParam < threshold) heroSkillNext[slot] = row;
  };

  for (const SkillRow& row : *rows) {
    // These three fields are overwritten on each pass, so after the loop they describe the last
    // row of the group, whether or not it is in force.
    heroSkillId = row->spellId;
    heroSkillName = alternate ? row->ChangeskillName : row->skillName;
    skillicon = row->icon;
    switch (row->condType) {
      case 2:
        if (row->condParam <= star) {
          AddHeroSkill(*row);
          heroskill.push_back(row);
          // With all star rows reached, the slot ends on the last reached row in table order.
          heroSkillNext[1] = row;
        } else {
          pending(row, firstStar, starThreshold, 1);
        }
        break;
      case 1:
        if (row->condParam <= awake) {
          AddHeroSkill(*row);
          heroskill.push_back(row);
          // Only a row needing exactly the current awake value is shown as just reached; one
          // passed earlier is in force but leaves the slot alone.
          if (row->condParam == awake) heroSkillNext[0] = row;
        } else {
          pending(row, firstAwake, awakeThreshold, 0);
        }
        break;
      case 0:
        if (haveThisHero) {
          AddHeroSkill(*row);
          heroskill.push_back(row);
        }
        break;
      default:
        break;
    }
  }
}

// Adds or replaces entries of heroFateInfoDic and removes none. Group ids of 0 or below are
// skipped.
void HeroInfo::UpdateHeroFateInfo() {
  std::vector<int32_t> groups;
  for (const IntStrTerm& fate : configHero->fate) groups.push_back(fate.key);
  for (int32_t group : groups) {
    if (group > 0) SetupHeroFateByHeroID(group);
  }
}

// The first step of the group decides the condition type for the whole group and is also the step
// recorded when nothing matches, with isActive false.
void HeroInfo::SetupHeroFateByHeroID(int32_t group) {
  auto steps = DataManager::getHeroFate(group);
  if (!steps || steps->empty()) return;
  const auto& first = steps->front();
  RowPtr<ConfigFate> chosen = first;
  bool active = false;
  const GameData* game = Database::game.get();

  // Types 2 to 4 count only for a hero of the current team, with what its position wears.
  std::shared_ptr<const pb::PBPositionInfo> pos;
  // With no position found, types 2 to 4 fall through to the inactive first step.
  if (game && first->condType >= 2 && first->condType <= 4) pos = IsTeamhero(*game, hid);
  const BagInfo* bag = game && game->bagInfo ? game->bagInfo.get() : nullptr;
  auto jewelAt = [&](int32_t uid) -> std::shared_ptr<Jewelinfo> {
    if (!bag || uid < 0) return nullptr;
    auto it = bag->allJewelinfodic.find(uid);
    return it == bag->allJewelinfodic.end() ? nullptr : it->second;
  };

  switch (first->condType) {
    case 1: {
      auto other = game ? FindHeroInfo(*game, first->fateId) : nullptr;
      if (other && other->haveThisHero) {
        active = true;
        const int32_t s = other->Attr(HeroAttrEnum::STAR);
        // Stars at or above the last step's condition give the last step; below it only an exact
        // match counts. With steps at 1, 3 and 5, star 4 matches none, so the fate is active but
        // stays on the first step.
        if (s >= steps->back()->condParam) {
          chosen = steps->back();
        } else if (auto hit = FirstWhere(*steps, [&](const ConfigFate& f) { return f.condParam == s; })) {
          chosen = hit;
        }
      }
      break;
    }
    case 2:
      if (!pos) break;
      for (int32_t uid : pos->jewels()) {
        auto jewel = jewelAt(uid);
        if (!jewel || jewel->bid != first->fateId) continue;
        // Wearing the jewel is enough to activate the fate; its level, the first entry of attrs,
        // only picks the step.
        active = true;
        const int32_t level = At(jewel->attrs, 0, 0);
        if (auto hit = FirstWhere(*steps, [&](const ConfigFate& f) { return f.condParam == level; })) {
          chosen = hit;
        }
      }
      break;
    case 3:
      if (!pos || !bag) break;
      for (int32_t uid : pos->equips()) {
        if (uid < 0) continue;
        auto it = bag->allEquipInfo.find(uid);
        if (it == bag->allEquipInfo.end() || !it->second) continue;
        const int32_t bid = it->second->bid();
        // Here each step names its own item, so any step's fateId may match. When several worn
        // items match, the last one in the position's list decides.
        if (auto hit = FirstWhere(*steps, [&](const ConfigFate& f) { return f.fateId == bid; })) {
          active = true;
          chosen = hit;
        }
      }
      break;
    case 4:
      if (!pos) break;
      for (int32_t uid : pos->jewels()) {
        auto jewel = jewelAt(uid);
        if (!jewel) continue;
        for (int32_t gid = 1016; gid <= 1024; ++gid) {
          int32_t param = 0;
          if (!GlobalParam(gid, param) || param != jewel->bid) continue;
          const int32_t kind = At(jewel->attrs, 0, 0);
          // In this type a step's fateId is compared with the jewel's first attrs value, not with
          // its bid, which has to equal one of the global parameters.
          auto hit = FirstWhere(*steps, [&](const ConfigFate& f) { return f.fateId == kind; });
          if (!hit) continue;
          // A row of its own: the step's fate id becomes the condition, the jewel the target.
          auto copy = std::make_shared<ConfigFate>();
          copy->id = hit->id;
          copy->level = hit->level;
          copy->name = hit->name;
          copy->group = hit->group;
          copy->reward = hit->reward;
          copy->condType = hit->condType;
          copy->desc = hit->desc;
          copy->condParam = hit->fateId;
          copy->fateId = jewel->bid;
          chosen = std::move(copy);
          active = true;
        }
      }
      break;
    default:
      break;
  }

  auto info = std::make_shared<HeroFateInfo>();
  info->configFate = chosen;
  info->fateid = chosen->fateId;
  info->isActive = active;
  // A fresh record replaces the old one, so a holder of the earlier pointer keeps the earlier
  // result. Reassigning an existing group keeps its place in the order.
  heroFateInfoDic.insert_or_assign(chosen->group, std::move(info));
}

}  // namespace data
