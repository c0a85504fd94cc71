/*
 * Answers configuration lookups by group and position from views that are built lazily and then
 * shared by all callers. A lookup passes its slot in Views and two column pointers to Built, which
 * scans the table only when the slot is null, and the view then returns a whole group or one row
 * of it. Lookups that need another shape, such as a row filed under several keys or a filtered
 * list, fill their own slot by the same null test. GetItemName, GetChapter and GetValue keep
 * nothing and read the tables on each call.
 */
#include "data/data_manager.h"

#include <tsl/ordered_map.h>

#include <algorithm>
#include <type_traits>

#include "data/game_port.h"
#include "engine/single_instance.h"

namespace data {

using namespace DataTables;

namespace {

template <class Row>
using ViewPtr = std::shared_ptr<DataManager::View<Row>>;

// Every cached structure; a null view has not been built yet.
struct Views {
  // Two views of one table: `spellUps` groups the rows by type, `spells` by spellId, and both
  // order a group by level.
  ViewPtr<ConfigSpell> spellUps, spells;
  ViewPtr<ConfigSkill> cfgSkills;
  ViewPtr<ConfigHeroSkill> heroSkills;
  ViewPtr<ConfigHeroAwake> heroAwake;
  ViewPtr<ConfigHeroStar> herostar;
  ViewPtr<ConfigFate> heroFate;
  ViewPtr<ConfigHeroFlyUp> HeroFly;
  ViewPtr<ConfigBuffType> buffType;
  ViewPtr<ConfigJewelStarUp> jewelStarUp;
  ViewPtr<ConfigGem> gems;
  ViewPtr<ConfigGemResonate> gemResonate;
  ViewPtr<ConfigPetStar> petStar;
  ViewPtr<ConfigPetAwake> petAwake;
  ViewPtr<ConfigPetTalent> petTalent;
  ViewPtr<ConfigPet> pets;
  ViewPtr<ConfigRuneStar> runeStar;
  ViewPtr<ConfigRuneAwake> runeAwake;
  ViewPtr<ConfigConsStage> consStage;
  ViewPtr<ConfigGodAllSelect> godAllSelect;
  ViewPtr<ConfigGodRankReward> godRankReward;
  ViewPtr<ConfigGuildSkill> guildskills;
  ViewPtr<ConfigManorSkill> manorskill;
  ViewPtr<ConfigDailySignUp> dailySignUps;
  ViewPtr<ConfigServerStartTask> serverStartTasks;
  ViewPtr<ConfigStartRankReward> rankReward;
  ViewPtr<ConfigIncPrice> buycoincost;
  ViewPtr<ConfigTalk> talks;
  ViewPtr<ConfigChatEmoji> chatEmojis;
  ViewPtr<ConfigManual> manual;
  ViewPtr<ConfigGuidInfo> guids;
  DataManager::Group<ConfigNpc> cityNpc;
  // Holds one row per relId instead of a group, which is why it is a plain map and not a view.
  std::shared_ptr<tsl::ordered_map<int32_t, RowPtr<ConfigSpell>>> spellRel;
};

// Returns a reference so that filling a slot changes the shared instance. Do not keep the
// reference across ResetForTests, which drops that instance.
Views& V() { return engine::SingleInstance<Views>::Get(); }

// Builds the view on first use: every row of the table in table order under its `group`
// column, then each group ascending by `order` (null: left in table order).
template <class Row>
const DataManager::View<Row>& Built(ViewPtr<Row>& slot, std::type_identity_t<int32_t Row::*> group,
                                    std::type_identity_t<int32_t Row::*> order) {
  // Only the slot decides whether to build. Functions that share a slot must therefore pass the
  // same two columns; otherwise the first caller's grouping and order would silently serve the
  // others.
  if (!slot) {
    slot = std::make_shared<DataManager::View<Row>>();
    for (const auto& [key, row] : Table<Row>().Data()) slot->Add(row.get()->*group, row);
    // Row is deduced from the slot alone, because type_identity_t takes the column parameters out
    // of deduction; that is what lets callers pass a plain nullptr here.
    if (order) {
      slot->Sort([order](const RowPtr<Row>& a, const RowPtr<Row>& b) {
        // Widened before subtracting, since a 32-bit difference can overflow: 2147483647 - (-1) is
        // 2147483648, which would no longer be a valid int. Only the sign is returned, so the wide
        // value is never narrowed.
        const int64_t d = int64_t(a.get()->*order) - int64_t(b.get()->*order);
        return d < 0 ? -1 : (d > 0 ? 1 : 0);
      });
    }
  }
  return *slot;
}

// Asked anew on each call, so a changed answer shows in the next name lookup.
bool ChangeGame() { return GamePort::Instance().IsChangeGame(); }

template <class Row>
std::string NameOf(int32_t id, config::Text Row::*column = &Row::name) {
  auto row = FindRow<Row>(id);
  // A missing row yields visible text, for example "Unknown ID:10500", so callers get no error
  // signal other than the string itself.
  if (!row) return "Unknown ID:" + std::to_string(id);
  return row.get()->*column;
}

}  // namespace

// The next lookup rebuilds its view from what the table holds then. Lists handed out earlier stay
// alive through their shared pointers but are no longer the ones the views use.
void DataManager::ResetForTests() { engine::SingleInstance<Views>::Reset(); }

// The number here is a spell type, whereas the two-argument overload takes a spellId; the two are
// answered from different views.
DataManager::Group<ConfigSpell> DataManager::Getspell(int32_t type) {
  return Built(V().spellUps, &ConfigSpell::type, &ConfigSpell::level).Get(type);
}

RowPtr<ConfigSpell> DataManager::Getspell(int32_t skillid, int32_t level) {
  const auto& view = Built(V().spells, &ConfigSpell::spellId, &ConfigSpell::level);
  // Worked case: if the row at position 1 has grade 2, ConfigGlobal row 25014 is read; if its
  // param is 5, the level becomes 5 and the row at position 4 is returned.
  if (level == -1) {
    auto second = view.Get(skillid, 1);
    // The grade limits keep the global row id within 25013 to 25016. A group with fewer than two
    // rows ends here as well.
    if (!second || second->grade < 1 || second->grade > 4) return nullptr;
    auto global = FindRow<ConfigGlobal>(25012 + second->grade);
    if (!global) return nullptr;
    level = global->param;
  }
  // Subtracting 1 from INT32_MIN would be signed overflow, which is undefined. The test stands
  // after the -1 branch because the level may have just come from a table.
  if (level == INT32_MIN) return nullptr;
  return view.Get(skillid, level - 1);
}

RowPtr<ConfigSkill> DataManager::GetSkill(int32_t group, int32_t level) {
  return Built(V().cfgSkills, &ConfigSkill::group, &ConfigSkill::level).Get(group, level);
}

DataManager::Group<ConfigSkill> DataManager::GetSkillgroup(int32_t group) {
  return Built(V().cfgSkills, &ConfigSkill::group, &ConfigSkill::level).Get(group);
}

// Follows flySkillID to its fly-up row, from there to a ConfigHeroFlyUpSkill row, and takes
// `skillAtk` for a nonzero type or `norAtk` for type 0. If a link is missing or the resulting id
// is not positive, the ordinary skill of the group is used.
RowPtr<ConfigSkill> DataManager::GetSkillFlyUp(int32_t flySkillID, int32_t group, int32_t level,
                                               int32_t type) {
  if (flySkillID > 0) {
    if (auto fly = FindRow<ConfigHeroFlyUp>(flySkillID)) {
      if (auto skill = FindRow<ConfigHeroFlyUpSkill>(fly->skill)) {
        const int32_t id = type != 0 ? skill->skillAtk : skill->norAtk;
        // A positive id settles the result: if ConfigSkill has no such row, the caller gets null
        // and not the ordinary skill.
        if (id > 0) return FindRow<ConfigSkill>(id);
      }
    }
  }
  return GetSkill(group, level);
}

RowPtr<ConfigSpell> DataManager::GetSpellBySkillID(int32_t id) {
  // The first call indexes the whole table by relId; later calls are a single hash lookup.
  auto& rel = V().spellRel;
  if (!rel) {
    rel = std::make_shared<tsl::ordered_map<int32_t, RowPtr<ConfigSpell>>>();
    // A relation id named twice keeps its first row.
    for (const auto& [key, row] : Table<ConfigSpell>().Data()) rel->emplace(row->relId, row);
  }
  auto it = rel->find(id);
  return it == rel->end() ? nullptr : it->second;
}

DataManager::Group<ConfigBuffType> DataManager::GetBuffType(int32_t group) {
  // No order column is given, so the position of a row within its group is its place in the table.
  return Built(V().buffType, &ConfigBuffType::type, nullptr).Get(group);
}

DataManager::Group<ConfigHeroSkill> DataManager::GetHeroSkill(int32_t group) {
  // SafeGet spares callers the null check that the other group lookups require.
  return Built(V().heroSkills, &ConfigHeroSkill::group, nullptr).SafeGet(group);
}

DataManager::Group<ConfigHeroAwake> DataManager::GetHeroAwake(int32_t group) {
  return Built(V().heroAwake, &ConfigHeroAwake::group, &ConfigHeroAwake::awake).Get(group);
}

DataManager::Group<ConfigHeroStar> DataManager::GetHerostar(int32_t group) {
  return Built(V().herostar, &ConfigHeroStar::group, &ConfigHeroStar::level).Get(group);
}

DataManager::Group<ConfigFate> DataManager::getHeroFate(int32_t group) {
  return Built(V().heroFate, &ConfigFate::group, &ConfigFate::id).Get(group);
}

DataManager::Group<ConfigHeroFlyUp> DataManager::GetHeroFlyUp(int32_t group) {
  return Built(V().HeroFly, &ConfigHeroFlyUp::group, &ConfigHeroFlyUp::id).Get(group);
}

std::vector<int32_t> DataManager::GetValue(int32_t id, int32_t value) {
  std::vector<int32_t> out;
  for (const auto& [key, row] : Table<ConfigHeroFlyUp>().Data()) {
    // A `value` of 0 switches the level test off, so rows whose level is 0 cannot be requested on
    // their own.
    if (row->group == id && (value == 0 || row->level == value)) out.push_back(row->skill);
  }
  return out;
}

DataManager::Group<ConfigJewelStarUp> DataManager::getjewelStarUp(int32_t group) {
  return Built(V().jewelStarUp, &ConfigJewelStarUp::group, &ConfigJewelStarUp::star).Get(group);
}

RowPtr<ConfigGem> DataManager::Getgem(int32_t gemtype, int32_t level) {
  if (level == INT32_MIN) return nullptr;
  // The level column only sorts the rows; the lookup itself is by position, so level 1 is position
  // 0. This holds as long as each type's levels run 1, 2, 3 without gaps: with levels 1, 2, 4,
  // asking for 3 would return the row of level 4.
  return Built(V().gems, &ConfigGem::type, &ConfigGem::level).Get(gemtype, level - 1);
}

DataManager::Group<ConfigGemResonate> DataManager::GetgemResonate(int32_t position) {
  return Built(V().gemResonate, &ConfigGemResonate::position, &ConfigGemResonate::level)
      .Get(position);
}

DataManager::Group<ConfigPetStar> DataManager::GetPetStar(int32_t group) {
  return Built(V().petStar, &ConfigPetStar::group, &ConfigPetStar::id).Get(group);
}

RowPtr<ConfigPetStar> DataManager::GetPetStar(int32_t group, int32_t level) {
  if (level == INT32_MIN) return nullptr;
  // The group is ordered by id, not by a level column, so level 3 means the row with the
  // third-lowest id. Table ids must rise with the level for this to be right.
  return Built(V().petStar, &ConfigPetStar::group, &ConfigPetStar::id).Get(group, level - 1);
}

DataManager::Group<ConfigPetAwake> DataManager::GetPetAwakegroup(int32_t group) {
  return Built(V().petAwake, &ConfigPetAwake::group, &ConfigPetAwake::id).Get(group);
}

RowPtr<ConfigPetAwake> DataManager::GetPetAwake(int32_t group, int32_t awake) {
  if (awake == INT32_MIN) return nullptr;
  return Built(V().petAwake, &ConfigPetAwake::group, &ConfigPetAwake::id).Get(group, awake - 1);
}

DataManager::Group<ConfigPetTalent> DataManager::GetPetTalent(int32_t group) {
  return Built(V().petTalent, &ConfigPetTalent::group, &ConfigPetTalent::id).Get(group);
}

RowPtr<ConfigPet> DataManager::GetPetInfo(int32_t group) {
  // Despite its name, `group` is a ConfigSkill id here; the skill's own group is what the pet view
  // is searched with.
  auto skill = FindRow<ConfigSkill>(group);
  if (!skill) return nullptr;
  auto& view = V().pets;
  if (!view) {
    view = std::make_shared<View<ConfigPet>>();
    for (const auto& [key, row] : Table<ConfigPet>().Data()) {
      // Built files a row under one key, but a pet belongs under each of its skills: a list of 101
      // and 205 files the same row twice. Entries below 1 are not filed.
      for (int32_t s : row->skillId) {
        if (s >= 1) view->Add(s, row);
      }
    }
  }
  return view->Get(skill->group, 0);
}

DataManager::Group<ConfigRuneStar> DataManager::GetRuneStar(int32_t group) {
  return Built(V().runeStar, &ConfigRuneStar::group, &ConfigRuneStar::id).Get(group);
}

RowPtr<ConfigRuneStar> DataManager::GetRuneStar(int32_t group, int32_t level) {
  if (level == INT32_MIN) return nullptr;
  return Built(V().runeStar, &ConfigRuneStar::group, &ConfigRuneStar::id).Get(group, level - 1);
}

DataManager::Group<ConfigRuneAwake> DataManager::GetRuneAwakegroup(int32_t group) {
  return Built(V().runeAwake, &ConfigRuneAwake::group, &ConfigRuneAwake::id).Get(group);
}

RowPtr<ConfigRuneAwake> DataManager::GetRuneAwake(int32_t group, int32_t awake) {
  if (awake == INT32_MIN) return nullptr;
  return Built(V().runeAwake, &ConfigRuneAwake::group, &ConfigRuneAwake::id).Get(group, awake - 1);
}

DataManager::Group<ConfigConsStage> DataManager::GetConfigConsStageGrid(int32_t grid) {
  return Built(V().consStage, &ConfigConsStage::group, &ConfigConsStage::id).Get(grid);
}

RowPtr<ConfigConsStage> DataManager::GetConfigConsStageByStage(int32_t grid, int32_t stage) {
  if (stage == INT32_MIN) return nullptr;
  return Built(V().consStage, &ConfigConsStage::group, &ConfigConsStage::id).Get(grid, stage - 1);
}

RowPtr<ConfigGodAllSelect> DataManager::GetGodAllSelect(int32_t pool, int32_t reset) {
  if (reset == INT32_MIN) return nullptr;
  // Resets count from 1, so reset 1 reads the pool's row with the lowest id.
  return Built(V().godAllSelect, &ConfigGodAllSelect::pool, &ConfigGodAllSelect::id)
      .Get(pool, reset - 1);
}

DataManager::Group<ConfigGodRankReward> DataManager::GetGodRankReward(int32_t pool) {
  return Built(V().godRankReward, &ConfigGodRankReward::pool, &ConfigGodRankReward::id).Get(pool);
}

DataManager::Group<ConfigGuildSkill> DataManager::Getguildskills(int32_t type) {
  return Built(V().guildskills, &ConfigGuildSkill::type, &ConfigGuildSkill::skillLevel).Get(type);
}

DataManager::Group<ConfigManorSkill> DataManager::GetManorSkill(int32_t type) {
  return Built(V().manorskill, &ConfigManorSkill::type, &ConfigManorSkill::level).Get(type);
}

DataManager::Group<ConfigDailySignUp> DataManager::GetDailySignupGrid(int32_t grid) {
  return Built(V().dailySignUps, &ConfigDailySignUp::levek, &ConfigDailySignUp::id).Get(grid);
}

DataManager::Group<ConfigServerStartTask> DataManager::GetServerStartTask(int32_t group) {
  return Built(V().serverStartTasks, &ConfigServerStartTask::group, &ConfigServerStartTask::id)
      .Get(group);
}

DataManager::Group<ConfigStartRankReward> DataManager::GetReward(int32_t group) {
  return Built(V().rankReward, &ConfigStartRankReward::type, &ConfigStartRankReward::id)
      .Get(group);
}

DataManager::Group<ConfigIncPrice> DataManager::GetCost(int32_t group) {
  return Built(V().buycoincost, &ConfigIncPrice::group, nullptr).Get(group);
}

DataManager::Group<ConfigTalk> DataManager::GetTalks(int32_t group) {
  return Built(V().talks, &ConfigTalk::group, &ConfigTalk::id).Get(group);
}

DataManager::Group<ConfigChatEmoji> DataManager::GetEmojis(int32_t group) {
  return Built(V().chatEmojis, &ConfigChatEmoji::group, &ConfigChatEmoji::id).Get(group);
}

std::vector<int32_t> DataManager::GetEmojitabs() {
  // Shares slot and columns with GetEmojis, so whichever runs first builds the view for both.
  return Built(V().chatEmojis, &ConfigChatEmoji::group, &ConfigChatEmoji::id).GetKList();
}

DataManager::Group<ConfigManual> DataManager::GetManual(int32_t group) {
  return Built(V().manual, &ConfigManual::system, &ConfigManual::id).Get(group);
}

DataManager::Group<ConfigGuidInfo> DataManager::GetGuidInfoList(int32_t group) {
  return Built(V().guids, &ConfigGuidInfo::group, nullptr).Get(group);
}

DataManager::Group<ConfigNpc> DataManager::GetCityNpc() {
  auto& list = V().cityNpc;
  // Tests for null, not for emptiness: if no row has type 0, the empty list is kept and the table
  // is not scanned again.
  if (!list) {
    list = std::make_shared<std::vector<RowPtr<ConfigNpc>>>();
    for (const auto& [key, row] : Table<ConfigNpc>().Data()) {
      if (row->type == 0) list->push_back(row);
    }
  }
  return list;
}

int32_t DataManager::GetChapter(int32_t id) {
  // Nothing is cached, so a caller that needs the same dungeon's chapter repeatedly does better to
  // keep the answer.
  for (const auto& [key, row] : Table<ConfigChapter>().Data()) {
    if (std::find(row->dun.begin(), row->dun.end(), id) != row->dun.end()) return row->id;
  }
  return 0;
}

// The id's numeric range selects the table, and the ranges do not overlap, so the order of the
// tests does not affect the result. Id 21005 is looked up in ConfigHeroChip, for instance. A new
// range must stay clear of the existing ones, or the earlier test wins.
std::string DataManager::GetItemName(int32_t itemID) {
  // Zero and negative ids also land here.
  if (itemID < 1200) return NameOf<ConfigAttrBase>(itemID);
  if (itemID >= 10000 && itemID <= 19999) return NameOf<ConfigItem>(itemID);
  if (itemID >= 20000 && itemID <= 20999) return NameOf<ConfigHero>(itemID);
  if (itemID >= 21000 && itemID <= 21999) return NameOf<ConfigHeroChip>(itemID);
  if (itemID >= 30000 && itemID <= 39999) return NameOf<ConfigJewel>(itemID);
  if (itemID >= 40000 && itemID <= 49999) {
    // Equipment is the one kind with a second name column; the switch is read at the time of the
    // call.
    return NameOf<ConfigEquipment>(itemID, ChangeGame() ? &ConfigEquipment::name2
                                                        : &ConfigEquipment::name);
  }
  if (itemID >= 50000 && itemID <= 59999) return NameOf<ConfigGem>(itemID);
  if (itemID >= 71000 && itemID <= 71999) return NameOf<ConfigPlayerHeadRes>(itemID);
  if (itemID >= 72000 && itemID <= 72999) return NameOf<ConfigPlayerFrame>(itemID);
  if (itemID >= 73000 && itemID <= 73999) return NameOf<ConfigChatBubble>(itemID);
  if (itemID >= 70000 && itemID <= 70999) return NameOf<ConfigTitle>(itemID);
  if (itemID >= 60000 && itemID <= 60999) return NameOf<ConfigPet>(itemID);
  if (itemID >= 61000 && itemID <= 69999) return NameOf<ConfigPetChip>(itemID);
  // Reached for ids in the gaps, such as 1200 to 9999 or 22000 to 29999. The text equals that for
  // a missing row, so callers cannot tell the two cases apart.
  return "Unknown ID:" + std::to_string(itemID);
}

}  // namespace data
