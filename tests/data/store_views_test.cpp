// The store's configuration views over the grouped table views.
#include <gtest/gtest.h>

#include "data/store.h"
#include "row_fixture.h"

namespace data {
namespace {

using namespace DataTables;
using testing::Make;

class StoreViewsTest : public testing::TablesTest {};

TEST_F(StoreViewsTest, SkillLevelsCountFromOneAndMissesAreEmpty) {
  // Level 2 is loaded before level 1, so group[0] being 701 further down shows that the group is
  // ordered by level and not by load order.
  Load<ConfigSkill>({Make<ConfigSkill>([](auto& r) { r.id = 702; r.group = 7; r.level = 2; }),
                     Make<ConfigSkill>([](auto& r) { r.id = 701; r.group = 7; r.level = 1; })});
  struct Case {
    int32_t group, level, id;  // id 0: nothing
  } cases[] = {{7, 1, 701}, {7, 2, 702}, {7, 3, 0}, {7, 0, 0}, {7, -4, 0}, {7, INT32_MIN, 0}, {8, 1, 0}};
  for (const auto& c : cases) {
    auto row = store::GetSkill(c.group, c.level);
    EXPECT_EQ(row ? row->id : 0, c.id) << c.group << "/" << c.level;
  }
  EXPECT_EQ(store::GetSkillByID(702)->level, 2);
  auto group = store::GetSkillbyGroup(7);
  ASSERT_EQ(group.size(), 2u);
  EXPECT_EQ(group[0]->id, 701);
  EXPECT_TRUE(store::GetSkillbyGroup(8).empty());
}

TEST_F(StoreViewsTest, GroupedListsChapterAndSelectionReward) {
  Load<ConfigTalk>({Make<ConfigTalk>([](auto& r) { r.id = 1; r.group = 3; }),
                    Make<ConfigTalk>([](auto& r) { r.id = 2; r.group = 4; })});
  Load<ConfigStartRankReward>({Make<ConfigStartRankReward>([](auto& r) { r.id = 5; r.type = 2; })});
  // Dungeon 41 is the second in the list, so the lookup has to search the whole of dun and not
  // just its first entry. A dungeon in no chapter gives 0.
  Load<ConfigChapter>({Make<ConfigChapter>([](auto& r) { r.id = 4; r.dun = {40, 41}; })});
  Load<ConfigGodAllSelect>({Make<ConfigGodAllSelect>([](auto& r) {
    r.id = 1;
    r.pool = 3;
    r.reward = {{1001, 50}};
  })});
  ASSERT_EQ(store::GetTalks(3).size(), 1u);
  EXPECT_TRUE(store::GetTalks(5).empty());
  ASSERT_EQ(store::GetReward(2).size(), 1u);
  EXPECT_EQ(store::GetReward(2)[0]->id, 5);
  EXPECT_EQ(store::GetNowChapter(41), 4);
  EXPECT_EQ(store::GetNowChapter(42), 0);
  // Both arguments have to match: pool 3 with 2, or pool 9 with 1, gives an empty list and not the
  // reward of a near match.
  auto reward = store::GetGodFightHaixuanReward(3, 1);
  ASSERT_EQ(reward.size(), 1u);
  EXPECT_EQ(reward[0].value, 50);
  EXPECT_TRUE(store::GetGodFightHaixuanReward(3, 2).empty());
  EXPECT_TRUE(store::GetGodFightHaixuanReward(9, 1).empty());
}

}  // namespace
}  // namespace data
