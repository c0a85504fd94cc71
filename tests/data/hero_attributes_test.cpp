/*
 * Checks how level, awakening, star and fly-up rows add up to the attributes a hero shows. SetUp
 * loads a few config rows and two heroes; the tests then ask GetHeroAttrs for one combination and
 * compare the result with worked numbers. Contributions fall into base, percent and flat maps kept
 * on the hero, with rates in ten-thousandths, and fractions are dropped at each division. Those
 * maps are read right after the calculation they belong to.
 */
#include <gtest/gtest.h>

#include "data/hero_info.h"
#include "hero_fixture.h"

namespace data {
namespace {

using namespace DataTables;
using testing::Make;

class HeroAttributesTest : public testing::HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    Load<ConfigHeroAttr>({Make<ConfigHeroAttr>([](ConfigHeroAttr& r) {
      r.id = 1;
      r.health = 1000; r.hpInc = 100; r.hpAdd = 7;
      r.attck = 200; r.atkInc = 10;
      r.pDefInit = 50; r.pDefInc = 5; r.pDefAdd = 1;
      r.mDefInit = 40; r.mDefInc = 4; r.mDefAdd = 2;
      r.criInit = -150; r.criRes = 250; r.pkAdd = 100;
    })});
    auto awake = [](int id, int step, int hpAdd, int hpRate, int pDefRate, int attrId, int attrNum) {
      return Make<ConfigHeroAwake>([&](ConfigHeroAwake& r) {
        r.id = id; r.group = 40; r.awake = step; r.hpAdd = hpAdd; r.hpRate = hpRate;
        r.atkAdd = step == 1 ? 10 : 0; r.pDefRate = pDefRate; r.addAttrId = attrId;
        r.addAttrNum = attrNum;
      });
    };
    // Steps up to the one asked for add up: at step 2 the hpAdd values 100 and 50 make 150, and
    // the rates 1000 and 500 make 1500. The rows are out of order, and step 3 would swamp the
    // totals with its 99999 if it were counted.
    Load<ConfigHeroAwake>({awake(2, 2, 50, 500, 200, 3, 9), awake(1, 1, 100, 1000, 0, 207, 300),
                           awake(3, 3, 99999, 99999, 0, 0, 0)});
    auto star = [](int id, int level, int hpRate, int hpAdd, int atkRate, int pDefAdd) {
      return Make<ConfigHeroStar>([&](ConfigHeroStar& r) {
        r.id = id; r.group = 50; r.level = level; r.hpRate = hpRate; r.hpAdd = hpAdd;
        r.atkRate = atkRate; r.pDefAdd = pDefAdd;
      });
    };
    // Stars add up the same way: at star 2 the hpRate of 2500 comes from row 1 and the atkRate of
    // 1000 from row 2.
    Load<ConfigHeroStar>({star(1, 1, 2500, 11, 0, 0), star(2, 2, 0, 0, 1000, 3),
                          star(3, 3, 99999, 0, 0, 0)});
    auto fly = [](int id, int hp, int atk, int pdef, int mdef, int skill) {
      return Make<ConfigHeroFlyUp>([&](ConfigHeroFlyUp& r) {
        r.id = id; r.group = 1; r.flytype = 0; r.hp = hp; r.atk = atk; r.pdef = pdef;
        r.mdef = mdef; r.skill = skill;
      });
    };
    // Row 1002 names skill 6, which has no row below, so the skill values in its result come from
    // skill 5 of row 1001.
    Load<ConfigHeroFlyUp>({fly(1001, 0, 0, 0, 0, 5), fly(1002, 20, 30, 4, 6, 6),
                           fly(1007, 0, 0, 0, 0, 7)});
    Load<ConfigHeroFlyUpSkill>(
        {Make<ConfigHeroFlyUpSkill>([](auto& r) { r.id = 5; r.addValue = {{1, 500}, {203, 40}, {0, 99}}; }),
         Make<ConfigHeroFlyUpSkill>([](auto& r) { r.id = 7; r.addValue = {{3, 1000}}; })});
    Load<ConfigGlobal>({Make<ConfigGlobal>([](auto& r) { r.id = 54004; r.param = 3; })});
    // PK values follow the quality of the player's own hero (20000), not of this one.
    Load<ConfigPKAttr>({Make<ConfigPKAttr>([](auto& r) { r.id = 202; r.dmgInc = 500; r.dmgDown = 300; })});
    game().heroId = 20000;
    auto lead = Make<ConfigHero>([](ConfigHero& r) { r.id = 20000; r.quality = 2; });
    AddHero(lead, {1, 0, 0, 0, 0}, false);
    hero = AddHero(Make<ConfigHero>([](ConfigHero& r) {
                     r.id = 20001; r.attrId = 1; r.awakeId = 40; r.starId = 50; r.quality = 5;
                   }),
                   {1, 0, 0, 0, 0});
  }
  std::shared_ptr<HeroInfo> hero;
};

TEST_F(HeroAttributesTest, LevelOneWithNothingReached) {
  const auto out = hero->GetHeroAttrs(1, 0, 0, 0);
  ASSERT_EQ(out.size(), 22u);
  // Ids whose value is 0, such as 32 here, must be in the map too.
  for (int32_t id : kHeroOutputIds) EXPECT_EQ(out.count(id), 1u) << id;
  EXPECT_EQ(out.at(1), 1007);  // health + hpAdd
  EXPECT_EQ(out.at(3), 200);
  EXPECT_EQ(out.at(4), 51);
  EXPECT_EQ(out.at(5), 42);
  EXPECT_EQ(out.at(7), -1);  // -150 / 100 truncates toward zero
  EXPECT_EQ(out.at(8), 2);
  EXPECT_EQ(out.at(31), 1);  // no PK row for star 0
  EXPECT_EQ(out.at(32), 0);
}

TEST_F(HeroAttributesTest, HighLevelAwakeStarAndFlyUp) {
  const auto out = hero->GetHeroAttrs(11, 2, 2, 1002);
  // Life: (1000 + 100*10 + awake 150 + fly 20) * 12500 / 10000 = 2712 (2712.5), + 7, + fly
  // skill base 500 = 3219; * (10000 + 1500) / 10000 = 3701 (3701.85), + star flat 11.
  EXPECT_EQ(out.at(1), 3712);
  // Attack: (200 + 100 + 10 + 30) * 11000 / 10000 = 374, + awake extra 9 under id 3.
  EXPECT_EQ(out.at(3), 383);
  // Physical defence: (50 + 50 + 4) + 1 = 105; * 10200 / 10000 = 107 (107.1), + star flat 3.
  EXPECT_EQ(out.at(4), 110);
  // (40 + 4*10 + 6) + 2 = 88, with no rate or flat part.
  EXPECT_EQ(out.at(5), 88);
  EXPECT_EQ(out.at(7), 1);   // (-150 + 300 under 207) / 100
  EXPECT_EQ(out.at(31), 6);  // (100 + 500) / 100
  EXPECT_EQ(out.at(32), 3);
  EXPECT_EQ(hero->GetPercentattrs().at(101), 1500);
  EXPECT_EQ(hero->constantattrs.at(203), 40);  // a flat 203 is not shown in the normal view

  // The fair-play view reads the flats under 200 + id.
  const auto fair = hero->GetFairPvpHeroAttrs(11, 2, 2, 1002);
  // The flats 11, 9 and 3 of the normal view drop out, while key 203 now counts: 374 + 40 = 414
  // for id 3.
  EXPECT_EQ(fair.at(1), 3701);
  EXPECT_EQ(fair.at(3), 414);
  EXPECT_EQ(fair.at(4), 107);
}

TEST_F(HeroAttributesTest, FlyUpStagesCountUpToTheRowId) {
  // Stage ids 1001, 1007, 1013: row 1007 counts stages 1001 and 1007.
  const int64_t at1002 = hero->GetHeroAttrs(1, 0, 0, 1002).at(3);
  // A row's own values come from the asked row alone: the 30 of row 1002 is not in this 1200.
  const int64_t at1007 = hero->GetHeroAttrs(1, 0, 0, 1007).at(3);
  EXPECT_EQ(at1002, 230);  // 200 + fly atk 30
  EXPECT_EQ(at1007, 1200);  // stage 1007's skill adds 1000 to the attack base
}

TEST_F(HeroAttributesTest, DefencesShareTheBothDefenceKeys) {
  Load<ConfigHeroFlyUp>({Make<ConfigHeroFlyUp>([](auto& r) { r.id = 2001; r.group = 2; r.skill = 8; })});
  // Keys 6, 106 and 206 are base, percent and flat parts that both defences, ids 4 and 5, take in;
  // life and attack must stay as they were.
  Load<ConfigHeroFlyUpSkill>({Make<ConfigHeroFlyUpSkill>(
      [](auto& r) { r.id = 8; r.addValue = {{6, 100}, {106, 5000}, {206, 3}}; })});
  const auto out = hero->GetHeroAttrs(1, 0, 0, 2001);
  EXPECT_EQ(out.at(1), 1007);
  EXPECT_EQ(out.at(3), 200);
  EXPECT_EQ(out.at(4), 229);  // (51 + 100) * 15000 / 10000 = 226 (226.5), + 3
  EXPECT_EQ(out.at(5), 216);  // (42 + 100) * 1.5 = 213, + 3
}

TEST_F(HeroAttributesTest, SavesRouteByKeyRange) {
  // Emptied first, as the exact comparisons below would fail on anything left over. The keys test
  // both borders, 99/100 and 199/200; the second 99 adds up to 2 + 10 = 12, 5000 still counts as
  // flat, and -5 is dropped.
  hero->baseattrs.clear();
  hero->percentattrs.clear();
  hero->constantattrs.clear();
  for (auto [key, value] : std::vector<std::pair<int32_t, int64_t>>{
           {0, 1}, {99, 2}, {100, 3}, {199, 4}, {200, 5}, {5000, 6}, {99, 10}, {-5, 7}}) {
    hero->SaveAttrCount(key, value);
  }
  EXPECT_EQ(hero->baseattrs, (HeroInfo::AttrMap{{0, 1}, {99, 12}}));
  EXPECT_EQ(hero->percentattrs, (HeroInfo::AttrMap{{100, 3}, {199, 4}}));
  EXPECT_EQ(hero->constantattrs, (HeroInfo::AttrMap{{200, 5}, {5000, 6}}));
}

}  // namespace
}  // namespace data
