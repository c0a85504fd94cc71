// One hero of the game's hero list, owned or not: its growth values, the special skills and
// fates in force, its computed attributes and its upgrade checks. The bag keeps one record per
// hero id. Every public field and method is script vocabulary.
//
// Attribute keys of the working maps: up to 99 base values, 100 + id rates in 1/10000, 200 + id
// flat additions, except that the life, attack and defence flats of growth, equipment, jewels
// and pets sit under 1, 3, 4 and 5 themselves; 206 is the flat addition to both defences.
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/fight_value.h"
#include "data/lists.h"
#include "data/messages.h"
#include "data/rows.h"
#include "data/value_sets.h"

namespace script {
class Ref;
}

namespace data {

// Indexes of HeroInfo::attrs.
enum class HeroAttrEnum : int32_t { LEVEL = 0, EXP = 1, STAR = 2, AWAKE = 3, FLYUP = 4 };

// The 22 attribute ids GetHeroAttrs answers, in output order.
inline constexpr int32_t kHeroOutputIds[22] = {
    config::FightValue::HEALTH, config::FightValue::ATTACK, config::FightValue::PHYSIC_DEFENCE,
    config::FightValue::MAGIC_DEFENCE, config::FightValue::CRITICAL, config::FightValue::CRITICAL_RESIST,
    config::FightValue::MISS, config::FightValue::DODGE, config::FightValue::BLOCK_RESIST,
    config::FightValue::BLOCK, config::FightValue::CRITICAL_DAMAGE, config::FightValue::CRITICAL_DAMAGE_DOWN,
    config::FightValue::DAMAGE_INCREASE, config::FightValue::DAMAGE_REDUCE, config::FightValue::PK_DAMAGE_INCREASE,
    config::FightValue::PK_DAMAGE_REDUCE, config::FightValue::CHAOS_RESIST, config::FightValue::SILENT_RESIST,
    config::FightValue::FROZE_RESIST, config::FightValue::STUN_RESIST, config::FightValue::BURN_RESIST,
    config::FightValue::POISON_RESIST};

// Which step of one fate group is current for a hero, and whether it is active.
struct HeroFateInfo {
  RowPtr<DataTables::ConfigFate> configFate;
  int32_t fateid = 0;
  bool isActive = false;
};

// Shared from itself so that scripts can hold its value sets as parts of the record.
class HeroInfo : public std::enable_shared_from_this<HeroInfo> {
 public:
  using AttrMap = std::map<int32_t, int64_t>;
  using SkillRow = RowPtr<DataTables::ConfigHeroSkill>;

  HeroInfo(int32_t heroID, RowPtr<DataTables::ConfigHero> cfh);

  bool haveThisHero = false;
  int32_t hid = 0;
  // Growth values by HeroAttrEnum; after SetHeroInfo the wire record's own list.
  IntList attrs;
  // Extra values as the server sends them; nothing until SetHeroInfo.
  LongList exAttrs;
  int32_t heroChipCount = 0;
  RowPtr<DataTables::ConfigHero> configHero;
  RowPtr<DataTables::ConfigHeroChip> configHeroChip;
  // Cached script table of the record; the bag makes and refreshes it.
  std::shared_ptr<script::Ref> lt;
  RowPtr<DataTables::ConfigSkill> commonSkill;
  RowPtr<DataTables::ConfigSkill> rageSkill;
  std::string heroSkillName;
  std::string skillicon;
  int32_t heroSkillId = 0;
  int32_t addRange = 0;
  TypedAttrVals heroSkillAdd;
  AttrValues skillSpellAdd;
  // Slot 0: the next (or just reached) awake-bound special skill; slot 1: the star-bound one.
  std::vector<SkillRow> heroSkillNext;
  std::vector<RowPtr<DataTables::ConfigHeroAwake>> heroAwakeAdd;
  RowPtr<DataTables::ConfigSkill> heroattck;
  RowPtr<DataTables::ConfigSkill> herospell;
  std::vector<RowPtr<DataTables::ConfigFate>> heroActiveFateList;
  std::vector<RowPtr<DataTables::ConfigFate>> heroIncativeFateList;
  // Fate group id -> its current step, in the order the groups were first resolved.
  tsl::ordered_map<int32_t, std::shared_ptr<HeroFateInfo>> heroFateInfoDic;
  // Special skills in force, in table order.
  std::vector<SkillRow> heroskill;
  AttrMap baseattrs;
  AttrMap percentattrs;
  AttrMap constantattrs;

  // ---- filling and script queries (hero_info.cpp) ----
  // Takes the message's own lists; nothing is recomputed.
  void SetHeroInfo(const std::shared_ptr<pb::PBHeroInfo>& pbhi);
  int32_t Attr(HeroAttrEnum index) const { return At(attrs, int64_t(index), 0); }

  // Each runs the skill set-up first when the hero has special skills.
  const std::vector<SkillRow>& GetHeroSkillList();
  const std::vector<SkillRow>& GetHeroSkill() { return GetHeroSkillList(); }
  // Resets both slots, then runs the skill set-up.
  const std::vector<SkillRow>& GetHeroSkillNext();
  std::vector<TypedAttrVals::Entry> GetAddheroSkill();
  AttrValues& GetskillSpellAdd() { return skillSpellAdd; }
  std::shared_ptr<std::vector<RowPtr<DataTables::ConfigHeroAwake>>> GetheroAwakeAdd() const;
  std::shared_ptr<std::vector<RowPtr<DataTables::ConfigHeroStar>>> GetheroStarAdd() const;
  RowPtr<DataTables::ConfigSkill> getCommonSkill() const;
  RowPtr<DataTables::ConfigSkill> getRageSkill() const;
  // Ids of the special-skill rows of the hero's group with that spell id, ascending.
  std::vector<int32_t> GetSpellHeroSkill(int32_t spellId) const;
  // Life, attack, physical and magic defence of a fly-up row, the first two with the fly-up
  // skill bonus of row 2 (heroType not 0) or row 1.
  std::vector<int32_t> GetHeroFlyAttrs(int32_t heroFlyid, int32_t heroType) const;
  void UpdateHeroFateInfo();
  static void AddheroSkillNext(TypedAttrVals& tya, const DataTables::ConfigHeroSkill& chs);
  void SetupHeroSkill(int32_t group, int32_t awake, int32_t star);

  // ---- attributes (hero_attributes.cpp, attribute_sources.cpp) ----
  // The 22 output attributes at the given growth, plus the account's sources for a hero of
  // the current team.
  AttrMap GetHeroAttrs(int32_t level, int32_t awake, int32_t star, int32_t flyup);
  // The same from the hero's own tables alone (fair-play arena).
  AttrMap GetFairPvpHeroAttrs(int32_t level, int32_t awake, int32_t star, int32_t flyup);
  // Adds `value` to the map that owns `key` (below 0: ignored).
  void SaveAttrCount(int32_t key, int64_t value);
  const AttrMap& GetPercentattrs() const { return percentattrs; }

  // ---- upgrade checks (hero_checks.cpp) ----
  bool IsCanLevel() const;
  bool IsCanStar() const;
  bool IsCanAwake() const;
  bool IsCanCombine() const;
  bool HeroFlyUp() const;

 private:
  void AddHeroSkill(const DataTables::ConfigHeroSkill& row);
  void SetupHeroFateByHeroID(int32_t group);

  // Own growth (hero_attributes.cpp).
  void ComputeOwnGrowth(int32_t level, int32_t awake, int32_t star, int32_t flyup);
  void Calculatebaseattrs(int32_t level, int32_t awake, int32_t star, int32_t flyup);
  void Calculatepercentattrs(int32_t awake);
  void Calculateconstantattrs(int32_t awake, int32_t star, int32_t flyup);
  void CalculatePKAttr(int32_t star);
  AttrMap BuildOutput(bool fairPvp) const;

  // Account sources for the hero's team position (attribute_sources.cpp).
  void AddAccountSources(const pb::PBPositionInfo& pos);
};

}  // namespace data
