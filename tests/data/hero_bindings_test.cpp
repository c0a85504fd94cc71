// Scripts read hero records, their cached tables, their value sets and the grouped table views
// through the bridge, and keep what they hold after the native side has dropped it.
#include <gtest/gtest.h>

#include "data/hero_info.h"
#include "data_fixture.h"
#include "script_fixture.h"

namespace data {
namespace {

using namespace DataTables;
using testing::Make;
using testing::OnWire;

// The record is created from its config row, then filled from a hero message, then given 7 chips.
// The five attrs are level 12, experience 0, star 3, awakening 1 and fly-up 0.
class HeroBindingsTest : public testing::ScriptTablesTest {
 protected:
  void SetUp() override {
    ScriptTablesTest::SetUp();
    Load<ConfigHero>({Make<ConfigHero>([](auto& r) { r.id = 20001; })});
    bag().CreateHeroInfo(FindRow<ConfigHero>(20001));
    pb::PBHeroInfo msg;
    msg.set_hid(20001);
    for (int32_t v : {12, 0, 3, 1, 0}) msg.add_attrs(v);
    bag().SetHeroInfoDic(20001, OnWire(msg));
    bag().SetHeroChipInfo(20001, 7);
  }
  BagInfo& bag() { return *game().bagInfo; }
};

TEST_F(HeroBindingsTest, HeroFieldsAndTheCachedTableFollowTheBag) {
  // attrs counts from 0 and GetAttrs() returns a list counted from 1, so attrs[2] and
  // GetAttrs()[3] both read the star, 3. Names without `local` are globals and stay for the later
  // Run calls; they keep the objects held when the native side lets go.
  Run(R"(
    bag = Database.game.bagInfo
    hero = bag:GetHeroInfo(20001)
    assert(hero.hid == 20001 and hero.haveThisHero and hero.heroChipCount == 7)
    assert(hero.attrs[0] == 12 and hero:GetAttrs()[3] == 3 and bag:GetHeroStar(20001) == 3)
    assert(hero.configHero.id == 20001 and hero:GetHeroInfoTable().id == 20001)
    assert(Database.GetItemCount(21001) == 7)
    t = bag:GetHeroLuaTable(20001)
    assert(type(t) == "table" and t.hid == 20001 and t.heroChipCount == 7 and t.attrs[2] == 3)
    assert(rawequal(bag:GetHeroLuaTable(20001), t) and rawequal(hero.lt, t))
    assert(bag:GetHeroLuaTable(20999) == nil)
  )");
  // A change through the bag makes the cached table stale. The next request builds a new one,
  // while the script's old table stays a snapshot with 7.
  bag().SetHeroChipInfo(20001, 9);
  Run(R"(
    t2 = bag:GetHeroLuaTable(20001)
    assert(not rawequal(t2, t), "a changed record gets a new table")
    assert(t2.heroChipCount == 9 and t.heroChipCount == 7)
    heldSums = hero.heroSkillAdd
    heldSums:Add(1, 1, 4)
  )");
  EXPECT_EQ(bag().GetHeroInfo(20001)->heroSkillAdd.Get(1, 1), 4) << "the hero's own set";

  // The next hero list replaces every record; a new session replaces the bag.
  bag().CreateHeroInfo(FindRow<ConfigHero>(20001));
  Database::game = std::make_shared<GameData>();
  Database::game->OnEnter();
  state.Collect();
  Run(R"(
    assert(hero.hid == 20001 and hero.heroChipCount == 9, "the held record outlives the bag")
    assert(heldSums:Get(1, 1) == 4)
    assert(Database.game.bagInfo:GetHeroInfo(20001) == nil)
  )");
}

// lt caches one table together with the state it belongs to. A request from another state moves
// the cache there, and the inner block closes that state before the first one asks again.
TEST_F(HeroBindingsTest, CachedTableBelongsToOneLiveState) {
  auto hero = bag().GetHeroInfo(20001);
  script::Table first = bag().GetHeroLuaTable(state.L(), 20001);
  ASSERT_TRUE(first.Valid());
  {
    script::State other;
    script::Table there = bag().GetHeroLuaTable(other.L(), 20001);
    ASSERT_TRUE(there.Valid());
    EXPECT_EQ(there.Get<int32_t>("hid"), 20001);
    EXPECT_EQ(hero->lt->state(), other.L());
  }
  // The cache points into a closed state: it is rebuilt, never read.
  script::Table again = bag().GetHeroLuaTable(state.L(), 20001);
  ASSERT_TRUE(again.Valid());
  EXPECT_EQ(again.Get<int32_t>("heroChipCount"), 7);
  // An id without a record gives an invalid table.
  EXPECT_FALSE(bag().GetHeroLuaTable(state.L(), 1).Valid());
}

TEST_F(HeroBindingsTest, CachedTableDoesNotKeepItsRecordAlive) {
  std::weak_ptr<HeroInfo> weak = bag().GetHeroInfo(20001);
  // Added before the table is built, so that the 4 can be read through it, even after the record
  // is gone.
  bag().GetHeroInfo(20001)->heroSkillAdd.Add(1, 1, 4);
  Run(R"(
    t = Database.game.bagInfo:GetHeroLuaTable(20001)
    assert(t.heroSkillAdd:Get(1, 1) == 4 and t.skillSpellAdd ~= nil)
  )");
  // Clearing the map drops the bag's hold on the record, so the expired weak pointer proves that
  // neither the global t nor the sets it exposes keep the record alive.
  bag().heroInfoDic.clear();
  state.Collect();
  EXPECT_TRUE(weak.expired());
  Run("assert(t.hid == 20001 and t.heroSkillAdd:Get(1, 1) == 4)");
}

TEST_F(HeroBindingsTest, ScriptsMakeTheirOwnValueSets) {
  // Two adds under 2 and 3 merge to 10 + 5 = 15, while the pair 3 and 3 has its own entry under 3
  // * 100000 + 3 = 300003. GetValuesList counts from 0; the Table form is a plain Lua table. The
  // last line changes the hero's own set, which the native check then reads.
  Run(R"(
    local sums = TypedAttrVals()
    sums:Add(2, 3, 10)
    sums:Add(2, 3, 5)
    sums:Add(3, 3, 5)
    local list = sums:GetValuesList()
    assert(#list == 2 and list[0].val == 15 and list[1].type == 3 and sums:Get(3, 3) == 5)
    assert(sums.vals[300003].val == 5 and #sums:GetValuesListTable() == 2)
    sums:clear()
    assert(#sums:GetValuesList() == 0 and list[0].val == 15, "handed-out entries keep their values")
    local table = sums:GetValuesListTable()
    assert(type(table) == "table" and #table == 0)
    local spells = AttrValues()
    spells:Add(7, -4)
    assert(spells:Get(7) == -4 and spells:ToTable()[7] == -4)
    local hero = Database.game.bagInfo:GetHeroInfo(20001)
    hero:GetskillSpellAdd():Add(9, 2)
  )");
  EXPECT_EQ(bag().GetHeroInfo(20001)->skillSpellAdd.Get(9), 2);
}

TEST_F(HeroBindingsTest, GroupedViewsAsStaticsAndStoreViews) {
  Load<ConfigSkill>({Make<ConfigSkill>([](auto& r) { r.id = 702; r.group = 7; r.level = 2; }),
                     Make<ConfigSkill>([](auto& r) { r.id = 701; r.group = 7; r.level = 1; })});
  Load<ConfigChapter>({Make<ConfigChapter>([](auto& r) { r.id = 4; r.dun = {40, 41}; })});
  DataManager::ResetForTests();  // the hero record built the skill view before these rows
  // The skill rows are given with level 2 first, yet position 1 of the view is 702, so the view
  // does not follow that order. An unknown group gives nil from GetSkillgroup but an empty list
  // from GetSkillbyGroup. A chapter is found through a dungeon id in its dun list.
  Run(R"(
    assert(DataManager.GetSkill(7, 1).id == 702, "the view counts positions from 0")
    assert(Database.GetSkill(7, 1).id == 701, "the store counts levels from 1")
    assert(Database.GetSkill(7, 0) == nil and DataManager.GetSkill(7, 2) == nil)
    assert(#DataManager.GetSkillgroup(7) == 2 and DataManager.GetSkillgroup(8) == nil)
    local group = Database.GetSkillbyGroup(7)
    assert(#group == 2 and group[2].level == 2 and #Database.GetSkillbyGroup(8) == 0)
    assert(DataManager.GetChapter(41) == 4 and Database.GetNowChapter(41) == 4)
    assert(#Database.GetReward() == 0 and #Database.GetReward(3) == 0)
  )");
}

}  // namespace
}  // namespace data
