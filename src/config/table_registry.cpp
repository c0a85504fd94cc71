/*
 * Lists the configuration tables to be created, with the key column of each, and creates them on
 * request. Every entry ties a row type's name to a function that creates its table and one that
 * describes the row, so the array is pure data and building it creates no table. LoadingTables and
 * SplashTable hand out the entries; RegisterTables walks a span of them, creates each table and
 * passes it to the caller's callback. The one splash entry is kept out of the loading list, so a
 * caller that wants every table has to ask for both.
 */
#include "config/table_registry.h"

#include "config/row_scripts.h"

#include "config/rows/competitive_tables.h"
#include "config/rows/guild_tables.h"
#include "config/rows/hero_growth_tables.h"
#include "config/rows/hero_tables.h"
#include "config/rows/item_tables.h"
#include "config/rows/jewel_tables.h"
#include "config/rows/manor_tables.h"
#include "config/rows/pet_tables.h"
#include "config/rows/play_tables.h"
#include "config/rows/shop_tables.h"
#include "config/rows/skill_tables.h"
#include "config/rows/social_tables.h"
#include "config/rows/task_tables.h"
#include "config/rows/text_tables.h"

namespace config {
namespace {

// Making the key column a template argument gives each registration its own plain function, whose
// address can be stored in the entry. The key must be an int32_t member: a Text column as key does
// not compile. The second template argument also sets this function apart from the CreateTable
// that RPG_TABLE_CODE instantiates with the row type alone.
template <RowType T, int32_t T::*Key>
IBaseTable& CreateTable(std::string_view name, bool uselua) {
  // The lambda captures nothing, because Key is known at compile time; it takes the key out of a
  // row. For ConfigPlayerHeadRes with Key set to `param`, a row with id 3 and param 40 yields 40.
  // The name is copied into a string of its own, as a string_view does not own its characters.
  return CSVTable<int, T>::Instance().Create(
      std::string(name), [](const T& row) { return row.*Key; }, uselua);
}

// The name is the row type's name, spelled once.
#define TABLE(Type, key, uselua) \
  TableRegistration {                                                                      \
    #Type, uselua, &CreateTable<DataTables::Type, &DataTables::Type::key>,                 \
        &DescribeRow<DataTables::Type>                                                     \
  }

// RegisterTables follows this order, so moving a line changes when its table is created. Most
// tables are keyed on `id`. The exceptions are ConfigLevelUp, ConfigLevelExp, ConfigJewelLevelUp,
// ConfigPetLevelUp and ConfigRuneLevel on `level`, ConfigHeroQuality on `quality` and
// ConfigPlayerHeadRes on `param`; a lookup by id in those would use the wrong number.
// ConfigHeroScore alone passes true for uselua. The macro turns the type into the table's name, so
// renaming a row type also renames its table.
const TableRegistration kLoadingTables[] = {
    TABLE(ConfigRoleResourceTable, id, false),
    TABLE(ConfigAtkTypeModel, id, false),
    TABLE(ConfigEffectTable, id, false),
    TABLE(ConfigRandomName, id, false),
    TABLE(ConfigAttrBase, id, false),
    TABLE(ConfigText, id, false),
    TABLE(ConfigUIText, id, false),
    TABLE(ConfigFate, id, false),
    TABLE(ConfigTask, id, false),
    TABLE(ConfigDropShow, id, false),
    TABLE(ConfigHero, id, false),
    TABLE(ConfigHeroAttr, id, false),
    TABLE(ConfigHeroAwake, id, false),
    TABLE(ConfigHeroChip, id, false),
    TABLE(ConfigHeroQuality, quality, false),
    TABLE(ConfigHeroScore, id, true),
    TABLE(ConfigHeroSkill, id, false),
    TABLE(ConfigHeroStar, id, false),
    TABLE(ConfigLevelUp, level, false),
    TABLE(ConfigPKAttr, id, false),
    TABLE(ConfigScoreReward, id, false),
    TABLE(ConfigBuff, id, false),
    TABLE(ConfigBuffEffect, id, false),
    TABLE(ConfigSkill, id, false),
    TABLE(ConfigSkillEvent, id, false),
    TABLE(ConfigSkillEventGroup, id, false),
    TABLE(ConfigGlobal, id, false),
    TABLE(ConfigClass, id, false),
    TABLE(ConfigJewel, id, false),
    TABLE(ConfigEquipment, id, false),
    TABLE(ConfigBuffType, id, false),
    TABLE(ConfigJewelStarUp, id, false),
    TABLE(ConfigGem, id, false),
    TABLE(ConfigItem, id, false),
    TABLE(ConfigMail, id, false),
    TABLE(ConfigChapter, id, false),
    TABLE(ConfigEquipLevelUp, id, false),
    TABLE(ConfigDungeon, id, false),
    TABLE(ConfigConstellation, id, false),
    TABLE(ConfigGoods, id, false),
    TABLE(ConfigIncPrice, id, false),
    TABLE(ConfigShop, id, false),
    TABLE(ConfigShopGroup, id, false),
    TABLE(ConfigConsStage, id, false),
    TABLE(ConfigLevelExp, level, false),
    TABLE(ConfigMonsterGroup, id, false),
    TABLE(ConfigMonster, id, false),
    TABLE(ConfigJewelPreview, id, false),
    TABLE(ConfigSystemOpen, id, false),
    TABLE(ConfigDunMoney, id, false),
    TABLE(ConfigSpell, id, false),
    TABLE(ConfigSpellScore, id, false),
    TABLE(ConfigTower, id, false),
    TABLE(ConfigPlay, id, false),
    TABLE(ConfigArenaReward, id, false),
    TABLE(ConfigArenaRankUp, id, false),
    TABLE(ConfigHurtRankaward, id, false),
    TABLE(ConfigWbossImmuneAttr, id, false),
    TABLE(ConfigWeekHero, id, false),
    TABLE(ConfigGuildBuilding, id, false),
    TABLE(ConfigGuildSign, id, false),
    TABLE(ConfigJewelLevelUp, level, false),
    TABLE(ConfigJewelQuality, id, false),
    TABLE(ConfigGemResonate, id, false),
    TABLE(ConfigMineSweeper, id, false),
    TABLE(ConfigMineCell, id, false),
    TABLE(ConfigSpellPoint, id, false),
    TABLE(ConfigManual, id, false),
    TABLE(ConfigPayment, id, false),
    TABLE(ConfigVip, id, false),
    TABLE(ConfigVipScore, id, false),
    TABLE(ConfigVipTask, id, false),
    TABLE(ConfigGuildOffice, id, false),
    TABLE(ConfigFuMo, id, false),
    TABLE(ConfigTitle, id, false),
    TABLE(ConfigFairReward, id, false),
    TABLE(ConfigAchieveCount, id, false),
    TABLE(ConfigAchieveTask, id, false),
    TABLE(ConfigAchievePage, id, false),
    TABLE(ConfigGuildTower, id, false),
    TABLE(ConfigGTowerAttr, id, false),
    TABLE(ConfigGTwoerRank, id, false),
    TABLE(ConfigVisionalDun, id, false),
    TABLE(ConfigOreMap, id, false),
    TABLE(ConfigOreType, id, false),
    TABLE(ConfigExchange, id, false),
    TABLE(ConfigXianluScore, id, false),
    TABLE(ConfigKillStarShow, id, false),
    TABLE(ConfigDartLevel, id, false),
    TABLE(ConfigPressDart, id, false),
    TABLE(ConfigPenglaiReward, id, false),
    TABLE(ConfigPenglaiZhanGong, id, false),
    TABLE(ConfigCamp, id, false),
    TABLE(ConfigGodAllSelect, id, false),
    TABLE(ConfigGodLevelGroup, id, false),
    TABLE(ConfigGodDayReward, id, false),
    TABLE(ConfigGodFinalReward, id, false),
    TABLE(ConfigHeroPosDeblock, id, false),
    TABLE(ConfigPengLaiPosition, id, false),
    TABLE(ConfigUIid, id, false),
    TABLE(ConfigSummonList, id, false),
    TABLE(ConfigGuildTask, id, false),
    TABLE(ConfigGuildTaskReward, id, false),
    TABLE(ConfigDailyReward, id, false),
    TABLE(ConfigTaskDaily, id, false),
    TABLE(ConfigWeekShowTable, id, false),
    TABLE(ConfigEventBook, id, false),
    TABLE(ConfigActivityDaily, id, false),
    TABLE(ConfigDailySignUp, id, false),
    TABLE(ConfigMoneyPot, id, false),
    TABLE(ConfigGuildSkill, id, false),
    TABLE(ConfigLevelAward, id, false),
    TABLE(ConfigFashion, id, false),
    TABLE(ConfigGetMethod, id, false),
    TABLE(ConfigMonsterAttr, id, false),
    TABLE(ConfigTalk, id, false),
    TABLE(ConfigStory, id, false),
    TABLE(ConfigBuyBack, id, false),
    TABLE(ConfigGuidInfo, id, false),
    TABLE(ConfigOpenGuide, id, false),
    TABLE(ConfigRareHero, id, false),
    TABLE(ConfigRareHeroScore, id, false),
    TABLE(ConfigServerStart, id, false),
    TABLE(ConfigServerStartTask, id, false),
    TABLE(ConfigServerStartShop, id, false),
    TABLE(ConfigGrowUp, id, false),
    TABLE(ConfigChatBubble, id, false),
    TABLE(ConfigPlayerFrame, id, false),
    TABLE(ConfigPlayerHeadRes, param, false),
    TABLE(ConfigMagicBox, id, false),
    TABLE(ConfigChatEmoji, id, false),
    TABLE(ConfigInviteFriend, id, false),
    TABLE(ConfigManorCrops, id, false),
    TABLE(ConfigManorField, id, false),
    TABLE(ConfigManorFieldUp, id, false),
    TABLE(ConfigManorHarvest, id, false),
    TABLE(ConfigManorSkill, id, false),
    TABLE(ConfigManorTheme, id, false),
    TABLE(ConfigManorWish, id, false),
    TABLE(ConfigGetMethodCheck, id, false),
    TABLE(ConfigOpenGuidePanel, id, false),
    TABLE(ConfigSpellLvLimit, id, false),
    TABLE(ConfigRankingListReward, id, false),
    TABLE(ConfigXianluReward, id, false),
    TABLE(ConfigNpc, id, false),
    TABLE(ConfigGodRankReward, id, false),
    TABLE(ConfigFriendHeat, id, false),
    TABLE(ConfigEquipStarUp, id, false),
    TABLE(ConfigTipsShowLabel, id, false),
    TABLE(ConfigEquipStarMate, id, false),
    TABLE(ConfigEquipResonate, id, false),
    TABLE(ConfigPet, id, false),
    TABLE(ConfigTeamTower, id, false),
    TABLE(ConfigHeroFlyUp, id, false),
    TABLE(ConfigHeroFlyUpSkill, id, false),
    TABLE(ConfigPetChip, id, false),
    TABLE(ConfigPetScore, id, false),
    TABLE(ConfigPetOffLine, id, false),
    TABLE(ConfigPetScoreAttr, id, false),
    TABLE(ConfigPetAttr, id, false),
    TABLE(ConfigPetStar, id, false),
    TABLE(ConfigPetTalent, id, false),
    TABLE(ConfigPetAwake, id, false),
    TABLE(ConfigPetLevelUp, level, false),
    TABLE(ConfigPetQuality, id, false),
    TABLE(ConfigPetOutput, id, false),
    TABLE(ConfigActivityMole, id, false),
    TABLE(ConfigActMoleRank, id, false),
    TABLE(ConfigShowBoss, id, false),
    TABLE(ConfigJewelSuit, id, false),
    TABLE(ConfigStartRank, id, false),
    TABLE(ConfigStartRankReward, id, false),
    TABLE(ConfigRuneInfo, id, false),
    TABLE(ConfigRuneAwake, id, false),
    TABLE(ConfigRuneLevel, level, false),
    TABLE(ConfigRuneQuality, id, false),
    TABLE(ConfigRuneStar, id, false),
    TABLE(ConfigRuneSuit, id, false),
};

// Has to stand before the #undef, as it uses the same macro. ConfigLoadingTips is absent from the
// list above, so registering the loading tables does not create it.
const TableRegistration kSplashTable = TABLE(ConfigLoadingTips, id, false);

#undef TABLE

}  // namespace

// The span points at a static array and stays valid for the whole run; the caller can read the
// entries but not change them.
std::span<const TableRegistration> LoadingTables() { return kLoadingTables; }
// A single entry by reference, not a span: to pass it to RegisterTables, the caller has to wrap it
// in a span of length 1.
const TableRegistration& SplashTable() { return kSplashTable; }

// Nothing is kept between calls and duplicates are not filtered: a list passed twice has each
// entry created and added twice. An empty span does nothing and never calls `add`.
void RegisterTables(std::span<const TableRegistration> tables,
                    const std::function<void(IBaseTable&)>& add) {
  // Each table is created just before its own `add`, not all of them first. If `add` throws on the
  // third entry, two tables are already added, the third is created and the rest are untouched.
  for (const TableRegistration& entry : tables) add(entry.Create());
}

}  // namespace config
