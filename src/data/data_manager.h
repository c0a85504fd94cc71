// Grouped views of the configuration tables: each view is a multimap from one column's value to
// the rows that carry it, built from its table on first use, sorted within each group, and kept
// for the rest of the run. Plus a few lookups that scan or combine tables. All state is
// class-level; a view built before its table is loaded stays empty.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/map_list.h"
#include "data/rows.h"

namespace data {

class DataManager {
 public:
  template <class Row>
  using View = MapList<int32_t, RowPtr<Row>>;
  template <class Row>
  using Group = std::shared_ptr<std::vector<RowPtr<Row>>>;

  // Whole-group lookups hand out the view's own list (callers only read it); nothing for a
  // missing group. Positional lookups count from 0.
  static Group<DataTables::ConfigSpell> Getspell(int32_t type);
  // Position level - 1; level -1 picks the level from the grade of the group's second row.
  static RowPtr<DataTables::ConfigSpell> Getspell(int32_t skillid, int32_t level);
  // `level` is already the position (skill level - 1).
  static RowPtr<DataTables::ConfigSkill> GetSkill(int32_t group, int32_t level);
  static Group<DataTables::ConfigSkill> GetSkillgroup(int32_t group);
  static RowPtr<DataTables::ConfigSkill> GetSkillFlyUp(int32_t flySkillID, int32_t group,
                                                       int32_t level, int32_t type);
  static RowPtr<DataTables::ConfigSpell> GetSpellBySkillID(int32_t id);
  static Group<DataTables::ConfigBuffType> GetBuffType(int32_t group);
  // A missing group yields a new empty list.
  static Group<DataTables::ConfigHeroSkill> GetHeroSkill(int32_t group);
  static Group<DataTables::ConfigHeroAwake> GetHeroAwake(int32_t group);
  static Group<DataTables::ConfigHeroStar> GetHerostar(int32_t group);
  static Group<DataTables::ConfigFate> getHeroFate(int32_t group);
  static Group<DataTables::ConfigHeroFlyUp> GetHeroFlyUp(int32_t group);
  // The script bridge converts the group (HeroFlyTab); natively it is the group itself.
  static Group<DataTables::ConfigHeroFlyUp> HeroFlyTab(int32_t group) { return GetHeroFlyUp(group); }
  // The `skill` column of the fly-up rows of group `id` (and of level `value` when not 0).
  static std::vector<int32_t> GetValue(int32_t id, int32_t value);
  static Group<DataTables::ConfigJewelStarUp> getjewelStarUp(int32_t group);
  static RowPtr<DataTables::ConfigGem> Getgem(int32_t gemtype, int32_t level);
  static Group<DataTables::ConfigGemResonate> GetgemResonate(int32_t position);
  static Group<DataTables::ConfigPetStar> GetPetStar(int32_t group);
  static RowPtr<DataTables::ConfigPetStar> GetPetStar(int32_t group, int32_t level);
  static Group<DataTables::ConfigPetAwake> GetPetAwakegroup(int32_t group);
  static RowPtr<DataTables::ConfigPetAwake> GetPetAwake(int32_t group, int32_t awake);
  static Group<DataTables::ConfigPetTalent> GetPetTalent(int32_t group);
  // The first pet, in table order, whose skill list names the group of skill `group`.
  static RowPtr<DataTables::ConfigPet> GetPetInfo(int32_t group);
  static Group<DataTables::ConfigRuneStar> GetRuneStar(int32_t group);
  static RowPtr<DataTables::ConfigRuneStar> GetRuneStar(int32_t group, int32_t level);
  static Group<DataTables::ConfigRuneAwake> GetRuneAwakegroup(int32_t group);
  static RowPtr<DataTables::ConfigRuneAwake> GetRuneAwake(int32_t group, int32_t awake);
  static Group<DataTables::ConfigConsStage> GetConfigConsStageGrid(int32_t grid);
  static RowPtr<DataTables::ConfigConsStage> GetConfigConsStageByStage(int32_t grid, int32_t stage);
  static RowPtr<DataTables::ConfigGodAllSelect> GetGodAllSelect(int32_t pool, int32_t reset);
  static Group<DataTables::ConfigGodRankReward> GetGodRankReward(int32_t pool);
  static Group<DataTables::ConfigGuildSkill> Getguildskills(int32_t type);
  static Group<DataTables::ConfigManorSkill> GetManorSkill(int32_t type);
  static Group<DataTables::ConfigDailySignUp> GetDailySignupGrid(int32_t grid);
  static Group<DataTables::ConfigServerStartTask> GetServerStartTask(int32_t group);
  static Group<DataTables::ConfigStartRankReward> GetReward(int32_t group);
  static Group<DataTables::ConfigIncPrice> GetCost(int32_t group);
  static Group<DataTables::ConfigTalk> GetTalks(int32_t group);
  static Group<DataTables::ConfigChatEmoji> GetEmojis(int32_t group);
  // The emoji tab numbers in the order each tab's first row stands in the table.
  static std::vector<int32_t> GetEmojitabs();
  static Group<DataTables::ConfigManual> GetManual(int32_t group);
  static Group<DataTables::ConfigGuidInfo> GetGuidInfoList(int32_t group);
  // The NPC rows of type 0 in table order; the same list on every call.
  static Group<DataTables::ConfigNpc> GetCityNpc();
  // The first chapter, in table order, that lists the dungeon; 0 when none does.
  static int32_t GetChapter(int32_t id);
  // The display name of an item id, or "Unknown ID:<id>".
  static std::string GetItemName(int32_t itemID);
  // Always nothing: the jewel view it reads is never filled.
  static RowPtr<DataTables::ConfigJewel> GetJewelInfo(int32_t) { return nullptr; }
  // Always nothing.
  static RowPtr<DataTables::ConfigSpell> Getspellgrade(int32_t, int32_t) { return nullptr; }

  // Drops every view (tests).
  static void ResetForTests();
};

}  // namespace data
