/*
 * Drives the static lookups of DataManager against small in-memory tables: a test loads a handful
 * of rows, then checks which row, list or null a lookup returns. Make builds a row from a lambda
 * that sets just the columns the case depends on. The grouped views are built on first use and
 * then kept, so the order inside a test matters: a table has to be loaded before the first lookup
 * that builds a view from it.
 */
#include "data/data_manager.h"

#include <gtest/gtest.h>

#include "row_fixture.h"

namespace data {
namespace {

using namespace DataTables;
using testing::Make;

class DataManagerTest : public testing::TablesTest {};

// Takes id, group and level in that order, so Skill(103, 1, 3) is level 3 of group 1.
ConfigSkill Skill(int id, int group, int level) {
  return Make<ConfigSkill>([&](ConfigSkill& r) { r.id = id; r.group = group; r.level = level; });
}

TEST_F(DataManagerTest, SkillGroupsAreSortedByLevelWhicheverLookupBuildsThem) {
  // Level 3 is loaded first and a row of group 2 sits in between, so keeping the load order would
  // put 103 at the front of the group.
  Load<ConfigSkill>({Skill(103, 1, 3), Skill(101, 1, 1), Skill(201, 2, 1), Skill(102, 1, 2)});
  auto group = DataManager::GetSkillgroup(1);
  ASSERT_TRUE(group);
  ASSERT_EQ(group->size(), 3u);
  EXPECT_EQ((*group)[0]->id, 101);
  EXPECT_EQ((*group)[2]->id, 103);
  // GetSkill takes the position itself.
  EXPECT_EQ(DataManager::GetSkill(1, 0)->id, 101);
  EXPECT_EQ(DataManager::GetSkill(1, 2)->id, 103);
  // Group 1 fills positions 0 to 2. Position 3 is one past the end and gives null, just as an
  // unknown group does.
  EXPECT_EQ(DataManager::GetSkill(1, 3), nullptr);
  EXPECT_EQ(DataManager::GetSkill(9, 0), nullptr);
  EXPECT_EQ(DataManager::GetSkillgroup(9), nullptr);
  // A repeated lookup returns the same list object, not a rebuilt copy.
  EXPECT_EQ(DataManager::GetSkillgroup(1).get(), group.get());
}

TEST_F(DataManagerTest, MissingGroupsAndPositions) {
  Load<ConfigHeroSkill>({Make<ConfigHeroSkill>([](auto& r) { r.id = 1; r.group = 5; })});
  Load<ConfigHeroAwake>({Make<ConfigHeroAwake>([](auto& r) { r.id = 1; r.group = 5; r.awake = 1; })});
  Load<ConfigPetAwake>({Make<ConfigPetAwake>([](auto& r) { r.id = 9; r.group = 4; }),
                        Make<ConfigPetAwake>([](auto& r) { r.id = 8; r.group = 4; })});
  // A missing hero skill group gives an empty list, so a caller can loop over it directly, while
  // GetHeroAwake below gives null and needs a check.
  auto noSkills = DataManager::GetHeroSkill(6);
  ASSERT_TRUE(noSkills);
  EXPECT_TRUE(noSkills->empty());
  EXPECT_EQ(DataManager::GetHeroAwake(6), nullptr);
  // Positions count from 1 here, unlike GetSkill, which counts from 0. The group holds rows 8 and
  // 9, so position 0 and position 3 both fall outside.
  EXPECT_EQ(DataManager::GetPetAwake(4, 0), nullptr);
  EXPECT_EQ(DataManager::GetPetAwake(4, -5), nullptr);
  // Subtracting 1 from INT32_MIN overflows a 32-bit int, so the lookup must reject this position
  // without relying on that subtraction.
  EXPECT_EQ(DataManager::GetPetAwake(4, INT32_MIN), nullptr);
  EXPECT_EQ(DataManager::GetPetAwake(4, 1)->id, 8);  // ordered by id
  EXPECT_EQ(DataManager::GetPetAwake(4, 3), nullptr);
}

TEST_F(DataManagerTest, ViewsAreBuiltLazilyOneAtATime) {
  Load<ConfigRuneAwake>({Make<ConfigRuneAwake>([](auto& r) { r.id = 3; r.group = 1; }),
                         Make<ConfigRuneAwake>([](auto& r) { r.id = 2; r.group = 1; })});
  EXPECT_EQ(DataManager::GetRuneAwake(1, 1)->id, 2);
  auto group = DataManager::GetRuneAwakegroup(1);
  ASSERT_EQ(group->size(), 2u);
  EXPECT_EQ((*group)[1]->id, 3);
  // The pet view was not built by the rune lookups: it sees rows loaded now.
  Load<ConfigPetAwake>({Make<ConfigPetAwake>([](auto& r) { r.id = 1; r.group = 1; })});
  EXPECT_EQ(DataManager::GetPetAwake(1, 1)->id, 1);
  // A view built before its table is loaded stays empty.
  EXPECT_EQ(DataManager::GetTalks(1), nullptr);
  Load<ConfigTalk>({Make<ConfigTalk>([](auto& r) { r.id = 1; r.group = 1; })});
  EXPECT_EQ(DataManager::GetTalks(1), nullptr);
}

TEST_F(DataManagerTest, SpellByGradeLevel) {
  auto spell = [](int id, int spellId, int level, int grade) {
    return Make<ConfigSpell>([&](ConfigSpell& r) {
      // relId is kept apart from id by 1000, so GetSpellBySkillID(1003) can find row 3 only
      // through relId.
      r.id = id; r.spellId = spellId; r.level = level; r.grade = grade; r.relId = id + 1000;
    });
  };
  Load<ConfigSpell>({spell(1, 7, 1, 0), spell(2, 7, 2, 2), spell(3, 7, 3, 0), spell(4, 8, 1, 2)});
  Load<ConfigGlobal>({Make<ConfigGlobal>([](auto& r) { r.id = 25014; r.param = 3; })});
  EXPECT_EQ(DataManager::Getspell(7, -1)->id, 3);
  EXPECT_EQ(DataManager::Getspell(8, -1), nullptr);  // no second row
  EXPECT_EQ(DataManager::Getspell(7, 2)->id, 2);
  // Zero gives null even though rows 1 and 3 of this spell carry grade 0; their levels start at 1.
  EXPECT_EQ(DataManager::Getspell(7, 0), nullptr);
  EXPECT_EQ(DataManager::GetSpellBySkillID(1003)->id, 3);
  EXPECT_EQ(DataManager::GetSpellBySkillID(5), nullptr);
}

TEST_F(DataManagerTest, EmojiTabsInFirstRowOrder) {
  std::vector<ConfigChatEmoji> rows;
  int id = 1;
  // Group 3 comes up twice. The expected tabs 3, 1, 2 keep a group at its first appearance and
  // drop the repeat, where sorting would give 1, 2, 3.
  for (int group : {3, 1, 3, 2}) {
    rows.push_back(Make<ConfigChatEmoji>([&](auto& r) { r.id = id++; r.group = group; }));
  }
  Load(rows);
  EXPECT_EQ(DataManager::GetEmojitabs(), (std::vector<int32_t>{3, 1, 2}));
  EXPECT_EQ(DataManager::GetEmojis(3)->size(), 2u);
}

TEST_F(DataManagerTest, PetBySkillGroup) {
  Load<ConfigSkill>({Skill(500, 50, 1), Skill(600, 60, 1)});
  // The search goes from skill 500 to its group 50 and then looks for 50 in the skillId lists. The
  // two pets hold it at different positions, so the match is not tied to one slot.
  Load<ConfigPet>({Make<ConfigPet>([](auto& r) { r.id = 60002; r.skillId = {0, 50}; }),
                   Make<ConfigPet>([](auto& r) { r.id = 60001; r.skillId = {50, 70}; })});
  EXPECT_EQ(DataManager::GetPetInfo(500)->id, 60002);  // first in table order
  EXPECT_EQ(DataManager::GetPetInfo(600), nullptr);    // no pet lists group 60
  EXPECT_EQ(DataManager::GetPetInfo(999), nullptr);    // no such skill
}

TEST_F(DataManagerTest, ScansOfChaptersNpcsAndFlyUpSkills) {
  Load<ConfigChapter>({Make<ConfigChapter>([](auto& r) { r.id = 2; r.dun = {5, 6}; }),
                       Make<ConfigChapter>([](auto& r) { r.id = 1; r.dun = {6, 7}; })});
  // The value 6 is in both dun lists, and chapter 2 wins because it was loaded first, not because
  // of its id. A value in no list gives 0.
  EXPECT_EQ(DataManager::GetChapter(6), 2);
  EXPECT_EQ(DataManager::GetChapter(7), 1);
  EXPECT_EQ(DataManager::GetChapter(9), 0);

  // Rows 1 and 3 leave type unset and count as city NPCs; row 2, with type 1, is left out.
  Load<ConfigNpc>({Make<ConfigNpc>([](auto& r) { r.id = 1; }),
                   Make<ConfigNpc>([](auto& r) { r.id = 2; r.type = 1; }),
                   Make<ConfigNpc>([](auto& r) { r.id = 3; })});
  auto npcs = DataManager::GetCityNpc();
  ASSERT_EQ(npcs->size(), 2u);
  EXPECT_EQ((*npcs)[1]->id, 3);
  EXPECT_EQ(DataManager::GetCityNpc().get(), npcs.get());

  Load<ConfigHeroFlyUp>({Make<ConfigHeroFlyUp>([](auto& r) { r.id = 1001; r.group = 1; r.level = 1; r.skill = 11; }),
                         Make<ConfigHeroFlyUp>([](auto& r) { r.id = 1002; r.group = 1; r.level = 2; r.skill = 12; }),
                         Make<ConfigHeroFlyUp>([](auto& r) { r.id = 2001; r.group = 2; r.skill = 21; })});
  Load<ConfigHeroFlyUpSkill>({Make<ConfigHeroFlyUpSkill>([](auto& r) { r.id = 11; r.norAtk = 600; r.skillAtk = 0; })});
  Load<ConfigSkill>({Skill(600, 60, 1), Skill(700, 70, 1)});
  // A second argument of 0 collects the skills of the whole group, while 2 keeps just the row of
  // level 2.
  EXPECT_EQ(DataManager::GetValue(1, 0), (std::vector<int32_t>{11, 12}));
  EXPECT_EQ(DataManager::GetValue(1, 2), (std::vector<int32_t>{12}));
  // Row 1001 leads to fly-up skill 11, whose norAtk of 600 replaces the plain skill 700. A last
  // argument of 1 reads skillAtk instead.
  EXPECT_EQ(DataManager::GetSkillFlyUp(1001, 70, 0, 0)->id, 600);
  // skillAtk 0, a fly-up row without a skill row, or no fly-up: the plain attack skill.
  EXPECT_EQ(DataManager::GetSkillFlyUp(1001, 70, 0, 1)->id, 700);
  EXPECT_EQ(DataManager::GetSkillFlyUp(1002, 70, 0, 0)->id, 700);
  EXPECT_EQ(DataManager::GetSkillFlyUp(0, 70, 0, 0)->id, 700);
}

TEST_F(DataManagerTest, ItemNamesByRange) {
  Load<ConfigAttrBase>({Make<ConfigAttrBase>([](auto& r) { r.id = 1002; r.name = "coin"; })});
  Load<ConfigHero>({Make<ConfigHero>([](auto& r) { r.id = 20001; r.name = "hero"; })});
  Load<ConfigEquipment>({Make<ConfigEquipment>([](auto& r) { r.id = 40001; r.name = "sword"; r.name2 = "blade"; })});
  Load<ConfigPet>({Make<ConfigPet>([](auto& r) { r.id = 60001; r.name = "cat"; })});
  // An empty name is returned as it is: the fallback text stands for a missing row, not for a row
  // without a name.
  Load<ConfigTitle>({Make<ConfigTitle>([](auto& r) { r.id = 70001; r.name = ""; })});
  struct Case {
    int32_t id;
    std::string name;
  };
  // Lying in a known range is not enough: 20002 is next to the loaded hero 20001 but has no row,
  // so it gets the same fallback as -3.
  for (const Case& c : {Case{1002, "coin"}, Case{20001, "hero"}, Case{40001, "sword"},
                        Case{60001, "cat"}, Case{70001, ""}, Case{5000, "Unknown ID:5000"},
                        Case{20002, "Unknown ID:20002"}, Case{-3, "Unknown ID:-3"},
                        Case{74000, "Unknown ID:74000"}}) {
    EXPECT_EQ(DataManager::GetItemName(c.id), c.name) << c.id;
  }
  // This has to come after the loop: with changeGame set, equipment 40001 is named by name2, and
  // the loop expects "sword".
  testing_support::InstallRecorder<testing_support::GameRecorder>().changeGame = true;
  EXPECT_EQ(DataManager::GetItemName(40001), "blade");
}

}  // namespace
}  // namespace data
