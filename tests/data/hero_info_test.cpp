/*
 * Builds small tables by hand, makes a HeroInfo through AddHero and checks what the record works
 * out from them: skills in force, pending skills, summed bonuses and fates. One fixture serves the
 * skill tests and the other the fate tests. Both load their tables before AddHero, because a new
 * record has already picked its skill rows by the time AddHero returns. Later the tests write star
 * or awake straight into the record's attrs list and ask again, since the answers are worked out
 * from its present values.
 */
#include "data/hero_info.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "hero_fixture.h"

namespace data {
namespace {

using namespace DataTables;
using testing::Make;

// attckId and spellId name skill groups, not skill ids: group 10 holds rows 101 and 102. The chip
// id follows the hero id, so 20001 gives 21001, the one chip row HeroInfoTest loads.
ConfigHero HeroRow(int id) {
  return Make<ConfigHero>([&](ConfigHero& r) {
    r.id = id;
    r.quality = 5;
    r.attckId = 10;
    r.spellId = 11;
    r.specialId = 30;
    r.chipId = 21000 + id % 1000;
  });
}

// condType 1 asks for awake and 2 for star, each against condParam; 0 asks for nothing. Group 30
// matches the specialId in HeroRow, which is how these rows reach the hero.
ConfigHeroSkill Special(int id, int condType, int condParam, std::vector<IntIntTerm> attr = {},
                        int spellId = 0, int spellLevel = 0) {
  return Make<ConfigHeroSkill>([&](ConfigHeroSkill& r) {
    r.id = id;
    r.group = 30;
    // The range is the first key of heroSkillAdd, so the unconditional bonus is summed apart from
    // the conditional ones.
    r.addRange = condType == 0 ? 1 : 2;
    r.condType = condType;
    r.condParam = condParam;
    r.attr = attr;
    r.spellId = spellId;
    r.spellLevel = spellLevel;
    r.skillName = "skill" + std::to_string(id);
    r.ChangeskillName = "alt" + std::to_string(id);
    r.icon = "icon" + std::to_string(id);
  });
}

class HeroInfoTest : public testing::HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    auto skill = [](int id, int group, int level) {
      return Make<ConfigSkill>([&](ConfigSkill& r) { r.id = id; r.group = group; r.level = level; });
    };
    // The level 2 row stands before level 1, so a lookup that took the first row of group 10 would
    // give 102 where FreshRecord expects 101.
    Load<ConfigSkill>({skill(102, 10, 2), skill(101, 10, 1), skill(111, 11, 1)});
    Load<ConfigHeroChip>({Make<ConfigHeroChip>([](auto& r) { r.id = 21001; r.need = 30; })});
    // Table order: awake 1, star 2, awake 3, star 4, unconditional, star 1.
    Load<ConfigHeroSkill>({Special(1, 1, 1, {{7, 100}}, 900, 1), Special(2, 2, 2, {{3, 50}}),
                           Special(3, 1, 3), Special(4, 2, 4, {{3, 5}}, 900, 2),
                           Special(5, 0, 0, {{1, 10}}), Special(6, 2, 1, {{7, 1}}, 901, 1)});
  }
  static std::vector<int32_t> Ids(const std::vector<HeroInfo::SkillRow>& rows) {
    std::vector<int32_t> ids;
    // A pending slot with nothing to show holds a null row, written here as -1.
    for (const auto& r : rows) ids.push_back(r ? r->id : -1);
    return ids;
  }
};

TEST_F(HeroInfoTest, FreshRecord) {
  auto hero = AddHero(HeroRow(20001), {}, /*owned=*/false);
  EXPECT_FALSE(hero->haveThisHero);
  EXPECT_EQ(std::vector<int32_t>(hero->attrs->begin(), hero->attrs->end()),
            (std::vector<int32_t>{1, 0, 0, 0, 0}));
  EXPECT_EQ(hero->exAttrs, nullptr);
  EXPECT_EQ(hero->heroChipCount, 0);
  ASSERT_TRUE(hero->configHeroChip);
  EXPECT_EQ(hero->configHeroChip->need, 30);
  EXPECT_EQ(hero->commonSkill->id, 101);
  EXPECT_EQ(hero->rageSkill->id, 111);
  // Nothing in force before owning; the first pending skills fill the slots. The star slot
  // takes the star-1 row: it comes later but lies below the first pending threshold.
  EXPECT_TRUE(hero->GetHeroSkillList().empty());
  EXPECT_EQ(Ids(hero->GetHeroSkillNext()), (std::vector<int32_t>{1, 6}));
}

TEST_F(HeroInfoTest, MissingSkillGroupsAreLoggedAndLeaveTheRecordUsable) {
  // The log level outlives the test, so it is kept here and put back on the last line. The checks
  // between are EXPECTs, which carry on after a failure and so still reach that line.
  const engine::log::Level saved = engine::log::GetLevel();
  engine::log::SetLevel(engine::log::Level::Debug);  // developer error lines are debug lines
  // The capture must exist before AddHero, since the lines are logged while the record is being
  // built and filled.
  engine::log::Capture log;
  auto row = HeroRow(20002);
  row.attckId = 77;
  row.spellId = 78;
  row.specialId = 79;
  row.chipId = 21999;
  auto hero = AddHero(row, {1, 0, 0, 0, 0});
  EXPECT_TRUE(log.Contains("HERO SKILL ERROR:20002,79"));
  EXPECT_TRUE(log.Contains("SKILL GROUP ERROR:20002,77 level:1"));
  EXPECT_TRUE(log.Contains("RAGE SKILL GROUP ERROR:20002,78"));
  EXPECT_EQ(hero->commonSkill, nullptr);
  EXPECT_EQ(hero->configHeroChip, nullptr);
  EXPECT_TRUE(hero->GetHeroSkillList().empty());
  // Both slots are still there without any special rows; callers get nulls, not a shorter list.
  EXPECT_EQ(Ids(hero->GetHeroSkillNext()), (std::vector<int32_t>{-1, -1}));
  engine::log::SetLevel(saved);
}

TEST_F(HeroInfoTest, SkillsInForceFollowAwakeStarAndOwnership) {
  auto hero = AddHero(HeroRow(20001), {10, 0, 4, 1, 0});  // star 4, awake 1
  // Awake 1 reaches row 1 but not row 3, star 4 reaches rows 2, 4 and 6, and row 5 needs nothing.
  // The result keeps table order.
  EXPECT_EQ(Ids(hero->GetHeroSkillList()), (std::vector<int32_t>{1, 2, 4, 5, 6}));
  // Awake slot: row 1 is reached exactly at awake 1 but the first pending row (3), walked
  // later, takes the slot; star slot: all reached, the last one walked.
  EXPECT_EQ(Ids(hero->GetHeroSkillNext()), (std::vector<int32_t>{3, 6}));
  // Rows 1 and 6 both add to attribute 7: 100 + 1. The next line sums rows 2 and 4: 50 + 5.
  EXPECT_EQ(hero->heroSkillAdd.Get(2, 7), 101);
  EXPECT_EQ(hero->heroSkillAdd.Get(2, 3), 55);
  EXPECT_EQ(hero->heroSkillAdd.Get(1, 1), 10);
  EXPECT_EQ(hero->GetAddheroSkill().size(), 3u);
  // Spell levels add up over the rows in force: row 1 gives 1 and row 4 gives 2.
  EXPECT_EQ(hero->skillSpellAdd.Get(900), 3);
  EXPECT_EQ(hero->skillSpellAdd.Get(901), 1);
  // Name, icon and spell id come from row 6, the last row in force in table order.
  EXPECT_EQ(hero->heroSkillName, "skill6");
  EXPECT_EQ(hero->skillicon, "icon6");
  EXPECT_EQ(hero->heroSkillId, 901);

  (*hero->attrs)[3] = 3;  // every awake row reached: the one reached exactly keeps the slot
  EXPECT_EQ(Ids(hero->GetHeroSkillNext()), (std::vector<int32_t>{3, 6}));
  (*hero->attrs)[3] = 4;
  // Awake 4 is past every awake row, so that slot empties, while the star slot still shows row 6
  // although star 4 is well past its threshold of 1.
  EXPECT_EQ(Ids(hero->GetHeroSkillNext()), (std::vector<int32_t>{-1, 6}));

  testing_support::InstallRecorder<testing_support::GameRecorder>().changeGame = true;
  // Called for its side effect: building the list also rewrites heroSkillName, this time from
  // ChangeskillName.
  hero->GetHeroSkillList();
  EXPECT_EQ(hero->heroSkillName, "alt6");
}

TEST_F(HeroInfoTest, SetHeroInfoTakesTheMessageLists) {
  auto hero = AddHero(HeroRow(20001), {}, false);
  auto msg = std::make_shared<pb::PBHeroInfo>();
  msg->add_exattrs(77);
  hero->SetHeroInfo(msg);
  EXPECT_TRUE(hero->haveThisHero);
  EXPECT_EQ(hero->attrs->size(), 0);  // an empty list stays empty
  EXPECT_EQ(hero->Attr(HeroAttrEnum::LEVEL), 0);
  msg->add_attrs(5);  // the record holds the message's own list
  EXPECT_EQ(hero->Attr(HeroAttrEnum::LEVEL), 5);
  EXPECT_EQ(hero->exAttrs->Get(0), 77);
  // The list holds a level and nothing else, so star and awake read as 0 and just the
  // unconditional row is in force.
  EXPECT_EQ(Ids(hero->GetHeroSkillList()), (std::vector<int32_t>{5}));
}

TEST_F(HeroInfoTest, SpellSkillsAndFlyUpValues) {
  auto hero = AddHero(HeroRow(20001), {1, 0, 0, 0, 0});
  // Awake and star are 0 here, so neither row is in force: the search goes by spell id and ignores
  // the conditions.
  EXPECT_EQ(hero->GetSpellHeroSkill(900), (std::vector<int32_t>{1, 4}));
  EXPECT_TRUE(hero->GetSpellHeroSkill(5).empty());
  Load<ConfigHeroFlyUpSkill>(
      {Make<ConfigHeroFlyUpSkill>([](auto& r) { r.id = 1; r.addValue = {{1, 100}, {3, 10}}; }),
       Make<ConfigHeroFlyUpSkill>([](auto& r) { r.id = 2; r.addValue = {{1, 200}, {3, 20}}; })});
  Load<ConfigHeroFlyUp>({Make<ConfigHeroFlyUp>([](auto& r) {
    r.id = 1001; r.hp = 1; r.atk = 2; r.pdef = 3; r.mdef = 4;
  })});
  // The second argument picks the fly-up skill row, 0 for id 1 and 1 for id 2. Key 1 adds to hp
  // and key 3 to atk, so the first call gives 1 + 100 and 2 + 10, with both defences unchanged.
  EXPECT_EQ(hero->GetHeroFlyAttrs(1001, 0), (std::vector<int32_t>{101, 12, 3, 4}));
  EXPECT_EQ(hero->GetHeroFlyAttrs(1001, 1), (std::vector<int32_t>{201, 22, 3, 4}));
}

class HeroFateTest : public testing::HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    auto fate = [](int id, int group, int condType, int fateId, int condParam) {
      return Make<ConfigFate>([&](ConfigFate& r) {
        r.id = id; r.group = group; r.level = id % 10; r.condType = condType;
        r.fateId = fateId; r.condParam = condParam; r.name = "f" + std::to_string(id);
        r.reward = {{3, id}};
      });
    };
    // Group 100 is loaded out of order, so its first step, 1001, cannot be found by table
    // position.
    Load<ConfigFate>({fate(1003, 100, 1, 20002, 5), fate(1001, 100, 1, 20002, 1),
                      fate(1002, 100, 1, 20002, 3), fate(2001, 200, 2, 30001, 1),
                      fate(2002, 200, 2, 30001, 2), fate(3001, 300, 3, 40001, 0),
                      fate(3002, 300, 3, 40002, 0), fate(4001, 400, 4, 7, 0),
                      fate(4002, 400, 4, 8, 0)});
    Load<ConfigGlobal>({Make<ConfigGlobal>([](auto& r) { r.id = 1018; r.param = 30009; })});
    auto row = HeroRow(20001);
    // The closing entry with group 0 must add no fate; the last check of
    // WornFatesCountOnlyInTheCurrentTeam counts four.
    row.fate = {{100, ""}, {200, ""}, {300, ""}, {400, ""}, {0, ""}};
    hero = AddHero(row, {1, 0, 0, 0, 0});
  }
  // at() throws for a group without an entry, so a missing fate fails the test instead of quietly
  // adding a null one.
  const HeroFateInfo& Fate(int group) { return *hero->heroFateInfoDic.at(group); }
  std::shared_ptr<HeroInfo> hero;
};

TEST_F(HeroFateTest, HeroBoundFateFollowsTheOtherHerosStar) {
  hero->UpdateHeroFateInfo();
  EXPECT_FALSE(Fate(100).isActive);  // the other hero is not in the bag
  EXPECT_EQ(Fate(100).configFate->id, 1001);

  auto other = AddHero(HeroRow(20002), {1, 0, 2, 0, 0});
  struct Case {
    int star;
    int chosen;
  };
  // The steps ask for stars 1, 3 and 5. Star 2 still shows the first step, and star 9 stays on the
  // last.
  for (const Case& c : {Case{2, 1001}, Case{3, 1002}, Case{5, 1003}, Case{9, 1003}}) {
    (*other->attrs)[2] = c.star;
    hero->UpdateHeroFateInfo();
    EXPECT_TRUE(Fate(100).isActive) << c.star;  // active even when no step matches
    EXPECT_EQ(Fate(100).configFate->id, c.chosen) << c.star;
    EXPECT_EQ(Fate(100).fateid, 20002);
  }
  // The record stays in the bag, so this shows that being there is not enough: the other hero must
  // also be owned.
  other->haveThisHero = false;
  hero->UpdateHeroFateInfo();
  EXPECT_FALSE(Fate(100).isActive);
}

TEST_F(HeroFateTest, WornFatesCountOnlyInTheCurrentTeam) {
  // The equipment matches step 3002 by its bid, 40002. The first jewel matches group 200 by bid
  // 30001, and its first attribute, 2, picks step 2002.
  AddEquip(11, 40002, {1}, {}, 20001);
  AddJewel(21, 30001, {2}, 20001);
  AddJewel(22, 30009, {8}, 20001);
  // No item has uid -1; the update has to pass over such entries in both lists.
  Position(20001).add_equips(-1);
  Position(20001).add_jewels(-1);

  hero->UpdateHeroFateInfo();
  EXPECT_TRUE(Fate(200).isActive);
  EXPECT_EQ(Fate(200).configFate->id, 2002);
  EXPECT_TRUE(Fate(300).isActive);
  EXPECT_EQ(Fate(300).configFate->id, 3002);
  // The special jewel makes a row of its own from the step whose fate id is the jewel's kind.
  const HeroFateInfo& special = Fate(400);
  EXPECT_TRUE(special.isActive);
  EXPECT_EQ(special.configFate->id, 4002);
  // The 8 is the jewel's first attribute. It matched step 4002 through that step's fate id, and in
  // the new row it becomes condParam while fateId takes the jewel's bid.
  EXPECT_EQ(special.configFate->condParam, 8);
  EXPECT_EQ(special.configFate->fateId, 30009);
  EXPECT_EQ(special.fateid, 30009);
  EXPECT_EQ(special.configFate->name, "f4002");
  EXPECT_EQ(FindRow<ConfigFate>(4002)->fateId, 8);  // the table row is unchanged

  // Position() files everything under team 0, so switching the player to team 1 leaves the hero
  // with no worn items.
  game().player->team = 1;  // another team: the same hero wears nothing there
  hero->UpdateHeroFateInfo();
  for (int group : {200, 300, 400}) {
    EXPECT_FALSE(Fate(group).isActive) << group;
    // An inactive fate falls back to the first step of its group, for example 2001 for group 200.
    EXPECT_EQ(Fate(group).configFate->id, group * 10 + 1) << group;
  }
  EXPECT_EQ(hero->heroFateInfoDic.size(), 4u);
}

}  // namespace
}  // namespace data
