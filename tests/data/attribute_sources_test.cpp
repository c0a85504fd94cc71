/*
 * Checks what the account's possessions and progress add to a hero's three working maps: base
 * values, percentages and flat amounts. A setup method loads the table rows and account records
 * for one source, GetHeroAttrs fills the maps, and ExpectMaps compares their nonzero entries with
 * the numbers in the case table. The same table drives a test of each source alone and a test of
 * them together, so a new source needs ids that do not clash with the others. Further tests cover
 * heroes who get less, the steps of the constellation, and the rounding of pet values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "data/hero_info.h"
#include "engine/single_instance.h"
#include "hero_fixture.h"

namespace data {
namespace {

using namespace DataTables;
using testing::Make;
using Map = HeroInfo::AttrMap;

// The nonzero entries of a working map.
Map Nonzero(const Map& m) {
  // A key holding 0 and a missing key mean the same here, so zeros are dropped before the maps are
  // compared.
  Map out;
  for (const auto& [k, v] : m) {
    if (v != 0) out.emplace(k, v);
  }
  return out;
}

// A hero with no growth of its own (no attribute row), so its maps hold only what the account
// adds.
class AttributeSourcesTest : public testing::HeroTest {
 protected:
  std::shared_ptr<HeroInfo> MakeHero(int32_t id) {
    // The setups depend on these fields: camp 2 and attack 1 choose the skill entries that count,
    // and 100 is the fate group used in Fates.
    return AddHero(Make<ConfigHero>([&](ConfigHero& r) {
                     r.id = id; r.quality = 5; r.camp = 2; r.attack = 1; r.fate = {{100, ""}};
                   }),
                   {1, 0, 0, 0, 0});
  }

  void Equipment(int32_t hid) {
    // At level 3 two increments are added to the starting value: 100 + 2 * 10 = 120, 20 + 2 * 2 =
    // 24, 5 + 2 = 7 and 4 + 2 = 6. The 250 goes in under key 207 as it stands.
    Load<ConfigEquipment>({Make<ConfigEquipment>([](ConfigEquipment& r) {
      r.id = 40001; r.health = 100; r.hpInc = 10; r.attck = 20; r.atkInc = 2; r.pDefInit = 5;
      r.pDefInc = 1; r.mDefInit = 4; r.mDefInc = 1; r.addId = 207; r.addAttr = 250;
    })});
    AddEquip(11, 40001, {3, 0, 0, 0}, {}, hid);
    // An entry of -1 has no item behind it and must be passed over.
    Position(hid).add_equips(-1);
  }
  void Gems(int32_t hid) {
    auto gem = [](int id, int level, IntIntTerm attr) {
      return Make<ConfigGem>([&](ConfigGem& r) { r.id = id; r.level = level; r.attr = {attr}; });
    };
    Load<ConfigGem>({gem(50001, 10, {3, 100}), gem(50003, 10, {1, 150}), gem(50004, 5, {1, 40})});
    auto res = [](int id, int level, int position, int rate) {
      return Make<ConfigGemResonate>([&](ConfigGemResonate& r) {
        r.id = id; r.level = level; r.position = position; r.addPercent = rate;
      });
    };
    // The level 30 row is out of reach at a total of 25, so the gem in slot 4 keeps its 40 and
    // attribute 1 ends at 199 + 40 = 239. The 500 for slot 2 changes nothing, because that slot is
    // empty.
    Load<ConfigGemResonate>({res(1, 5, 2, 500), res(2, 10, 1, 1000), res(3, 20, 3, 3333),
                             res(4, 30, 4, 9000)});
    // Total level 25 reaches level 20 (slot 3); slots 2 and 1 take their highest rows.
    AddEquip(12, 40009, {1, 0, 0, 0}, {50001, 0, 50003, 50004}, hid);
  }
  void Jewels(int32_t hid) {
    Load<ConfigJewel>({Make<ConfigJewel>([](auto& r) { r.id = 30001; r.starGroup = 7; })});
    // The row is found by group and star together. The jewel has star 2, so the 999 of star 1 must
    // not appear in the result.
    Load<ConfigJewelStarUp>(
        {Make<ConfigJewelStarUp>([](auto& r) { r.id = 1; r.group = 7; r.star = 1; r.health = 999; }),
         Make<ConfigJewelStarUp>([](ConfigJewelStarUp& r) {
           r.id = 2; r.group = 7; r.star = 2; r.health = 100; r.hpInc = 30; r.attck = 50;
           r.atkInc = 10; r.pDefInit = 20; r.pDefInc = 5; r.pkAdd = 300; r.pkDown = 200;
         })});
    AddJewel(21, 30001, {5, 0, 2}, hid);
    AddJewel(22, 30001, {5, 0, 9}, hid);  // no star-up row: adds nothing
  }
  void SkillTrees(int32_t) {
    auto tree = [](std::vector<std::pair<int, int>> info) {
      pb::PBHeroSkill s;
      for (auto [k, v] : info) {
        auto* e = s.add_info();
        e->set_key(k);
        e->set_value(v);
      }
      // Each tree becomes one entry of the account's skill list, and the hero's attack value is
      // the index into it. With attack 1 the second tree counts, so the 5000 in the first must not
      // show up.
      return s;
    };
    *game().heroSkillList->Add() = tree({{1, 5000}});
    *game().heroSkillList->Add() = tree({{1, 200}, {101, 1000}});  // index = ConfigHero.attack
    for (auto [id, key, value] : std::vector<std::tuple<int, int, int>>{
             {6, 1, 10}, {4, 3, 7}, {2, 1, 1000}, {8, 1, 1000}}) {
      // Attribute 1 comes to 200 from the tree plus 2 * 10 from special skill 6, which is 220.
      // Special skill 4 counts once, giving 7 for key 3. Key 101 lands in the percent map, while 1
      // and 3 land in the base map.
      auto* s = game().herospecialSkillList->Add();
      s->set_id(id);
      auto* e = s->add_info();
      e->set_key(key);
      e->set_value(value);
    }
  }
  void Fates(int32_t) {
    Load<ConfigFate>({Make<ConfigFate>([](ConfigFate& r) {
      r.id = 1001; r.group = 100; r.condType = 1; r.fateId = 20002; r.reward = {{3, 25}};
    })});
    // Owning hero 20002 is enough to meet the fate's condition; that hero is given no position.
    AddHero(Make<ConfigHero>([](ConfigHero& r) { r.id = 20002; }), {1, 0, 0, 0, 0});
  }
  void Fashion(int32_t) {
    Load<ConfigFashion>(
        {Make<ConfigFashion>([](auto& r) { r.id = 1; r.forever = {{1, 10}}; r.limit = {{1, 99999}}; }),
         Make<ConfigFashion>([](auto& r) { r.id = 2; r.forever = {{1, 99999}}; r.limit = {{3, 5}}; })});
    // The stored value decides which list is read: 500 takes forever and 2'000'000 takes limit.
    // The 99999 sits in the list that must be ignored. Fashion 3 has no row and adds nothing.
    for (auto [id, time] : std::vector<std::pair<int, int64_t>>{{1, 500}, {2, 2'000'000}, {3, 1}}) {
      auto* f = game().player->fashions->Add();
      f->set_key(id);
      f->set_value(time);
    }
  }
  void Resonance(int32_t hid) {
    auto row = [](int id, int level, int hp, int mdef) {
      return Make<ConfigEquipResonate>([&](ConfigEquipResonate& r) {
        r.id = id; r.level = level; r.hp = hp; r.mdef = mdef;
      });
    };
    // Two rows share level 2, and the first one is taken alone: 1000 and 500, not the 2000 of the
    // second nor a sum. The items' last values, 2 and 1, do not reach the level 5 row.
    Load<ConfigEquipResonate>({row(1, 2, 1000, 500), row(2, 2, 2000, 0), row(3, 5, 9000, 0)});
    AddEquip(13, 40008, {1, 0, 0, 2}, {}, hid);
    AddEquip(14, 40008, {1, 0, 0, 1}, {}, hid);
  }
  void Formation(int32_t) {
    // The spell is held at level 2, so its score is 150. That reaches the row for 100 but not the
    // one for 200, which gives 10, 20, 30 and 40 for attributes 1, 3, 4 and 5.
    Load<ConfigSpell>({Make<ConfigSpell>([](auto& r) { r.id = 1; r.spellId = 900; r.level = 2; r.score = 150; }),
                       Make<ConfigSpell>([](auto& r) { r.id = 2; r.spellId = 900; r.level = 3; r.score = 900; })});
    auto msg = std::make_shared<pb::PBSpellInfo>();
    msg->set_id(900);
    msg->add_attrs(2);
    game().SpellListInfo[900] = std::make_shared<SpellInfo>(msg);
    auto row = [](int id, int score, std::vector<int32_t> attr) {
      return Make<ConfigSpellScore>([&](auto& r) { r.id = id; r.score = score; r.attr = attr; });
    };
    Load<ConfigSpellScore>({row(1, 100, {10, 20, 30, 40}), row(2, 200, {1, 1, 1, 1}),
                            row(3, 300, {1, 1, 1, 1})});
  }
  void Constellation(int32_t) {
    std::vector<ConfigConsStage> stages;
    int id = 1;
    // Ids run on across the groups: 1 and 2, then 3 to 5, then 6 and 7. Each row adds 1 to
    // attribute 1, so that value tells how many rows were counted.
    for (auto [group, count] : std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {3, 2}}) {
      for (int s = 1; s <= count; ++s) {
        stages.push_back(Make<ConfigConsStage>([&, group = group](ConfigConsStage& r) {
          r.id = id++; r.group = group; r.stage = s; r.attr = {1, 0, 0, 0};
        }));
      }
    }
    Load(stages);
    // With 100, 200 and 400 each combination has its own sum, so the total for attribute 3 tells
    // which constellations were counted.
    Load<ConfigConstellation>({Make<ConfigConstellation>([](auto& r) { r.id = 1; r.addAttrs = {{3, 100}}; }),
                               Make<ConfigConstellation>([](auto& r) { r.id = 2; r.addAttrs = {{3, 200}}; }),
                               Make<ConfigConstellation>([](auto& r) { r.id = 3; r.addAttrs = {{3, 400}}; })});
    SetConstellation(3, 0);
  }
  void SetConstellation(int level, int stage) {
    game().constellation->set_level(level);
    game().constellation->set_stage(stage);
  }
  void Titles(int32_t) {
    auto title = [](int id, int type, IntIntTerm attr) {
      return Make<ConfigTitle>([&](ConfigTitle& r) { r.id = id; r.attrType = type; r.attr = {attr}; });
    };
    // Titles 1 and 2 are held for good. Title 3, with a time of 1'000'000, still counts, while
    // 999'999 is one too early and title 4 drops out. Title 5 is held, but its type 3 adds nothing
    // here.
    Load<ConfigTitle>({title(1, 1, {3, 10}), title(2, 2, {1, 5}), title(3, 2, {4, 7}),
                       title(4, 2, {1, 1000}), title(5, 3, {1, 1000})});
    for (int tid : {1, 2, 5}) game().TittleForever->Add(tid);
    for (auto [tid, time] : std::vector<std::pair<int, int64_t>>{{3, 1'000'000}, {4, 999'999}}) {
      auto* t = game().TittleLimit->Add();
      t->set_tid(tid);
      t->set_time(time);
    }
  }
  void Pets(int32_t hid) {
    auto pet = [](int id) {
      return Make<ConfigPet>([&](ConfigPet& r) {
        r.id = id; r.quality = 4; r.attrId = 1; r.starId = 2; r.awakeId = 3;
      });
    };
    Load<ConfigPet>({pet(60001), pet(60002)});
    Load<ConfigPetAttr>({Make<ConfigPetAttr>([](auto& r) { r.id = 1; r.health = 100; r.hpInc = 10; })});
    Load<ConfigPetStar>({Make<ConfigPetStar>([](auto& r) { r.id = 1; r.group = 2; r.hpAdd = 5; r.hpRate = 10000; })});
    // A rate of 9999 leaves no trace in the result, while the star row's 10000 adds the grown
    // value once more. Only the flat 3 of this row is seen.
    Load<ConfigPetAwake>({Make<ConfigPetAwake>([](auto& r) { r.id = 1; r.group = 3; r.hpAdd = 3; r.hpRate = 9999; })});
    Load<ConfigPetScore>({Make<ConfigPetScore>([](auto& r) { r.id = 3; r.baseScore = 50; r.starScore = 10; })});
    // The two pets score 50 + 10 and 50, together 110, which reaches 100 but not 200. The bonus of
    // 1000 is added for each pet, so the total is 408 + 110 + 2000 = 2518.
    Load<ConfigPetScoreAttr>({Make<ConfigPetScoreAttr>([](auto& r) { r.id = 1; r.score = 100; r.hpAdd = 1000; }),
                              Make<ConfigPetScoreAttr>([](auto& r) { r.id = 2; r.score = 200; r.hpAdd = 2000; })});
    AddPet(60001, {10, 0, 1, 1});
    AddPet(60002, {1, 0, 0, 0});
    // The -1 is an empty place between two pets; it must neither add anything nor end the walk
    // through the list.
    for (int id : {60001, -1, 60002}) Position(hid).add_pets(id);
  }
  void AddPet(int32_t id, std::vector<int32_t> attrs) {
    auto msg = std::make_shared<pb::PBPetInfo>();
    msg->set_id(id);
    for (int32_t v : attrs) msg->add_attrs(v);
    game().petPackInfo->pets[id] = std::make_shared<PetInfo>(msg);
  }

  struct Expected {
    Map base, pct, cst;
  };
  void ExpectMaps(const HeroInfo& hero, const Expected& e) {
    // Whole maps are compared, so an entry that should not be there fails the test just as a
    // missing one does.
    EXPECT_EQ(Nonzero(hero.baseattrs), e.base);
    EXPECT_EQ(Nonzero(hero.percentattrs), e.pct);
    EXPECT_EQ(Nonzero(hero.constantattrs), e.cst);
  }

  using Setup = void (AttributeSourcesTest::*)(int32_t);
  struct Case {
    const char* name;
    Setup setup;
    Expected expected;
  };
  // Expected values are listed as base, percent, flat. The numbers hold for the hero from MakeHero
  // with id 20050, in a position of the current team.
  static std::vector<Case> Cases() {
    using T = AttributeSourcesTest;
    return {
        {"equipment", &T::Equipment, {{}, {}, {{1, 120}, {3, 24}, {4, 7}, {5, 6}, {207, 250}}}},
        // 100 * 11000 / 10000 = 110; 150 * 13333 / 10000 = 199 (199.995); slot 4 has no rate.
        {"gems", &T::Gems, {{{1, 239}, {3, 110}}, {}, {}}},
        {"jewels", &T::Jewels, {{}, {}, {{1, 75}, {3, 45}, {4, 20}, {231, 300}, {232, 200}}}},
        // Special skill 6 serves camp 2 and counts twice; 2 and 8 never count.
        {"skill trees", &T::SkillTrees, {{{1, 220}, {3, 7}}, {{101, 1000}}, {}}},
        {"fates", &T::Fates, {{{3, 25}}, {}, {}}},
        {"fashion", &T::Fashion, {{{1, 10}, {3, 5}}, {}, {}}},
        {"resonance", &T::Resonance, {{}, {{101, 1000}, {105, 500}}, {}}},
        {"formation", &T::Formation, {{{1, 10}, {3, 20}, {4, 30}, {5, 40}}, {}, {}}},
        // Level 3 at stage 0: constellations 1 and 2, stage rows up to the last of 2 (id 5).
        {"constellation", &T::Constellation, {{{1, 5}, {3, 300}}, {}, {}}},
        {"titles", &T::Titles, {{{1, 5}, {3, 10}, {4, 7}}, {}, {}}},
        // (100 + 10*10) * (1 + 0 + 1) + 3 + 5 = 408, 110 for the second pet, and the collection
        // bonus (score 110: row 1) once per pet.
        {"pets", &T::Pets, {{}, {}, {{1, 2518}}}},
    };
  }
};

TEST_F(AttributeSourcesTest, EachSourceAloneForALeadHeroOfTheTeam) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    // gtest calls SetUp and TearDown once per test, not once per pass, so the loop does it itself.
    // Otherwise the equipment of one case would still be worn in the next. The last pass is closed
    // by gtest's own TearDown.
    TearDown();
    engine::ResetAllInstancesForTests();  // each case starts from empty tables, like a test
    SetUp();
    auto hero = MakeHero(20050);
    // Setups such as Titles and Fates ignore the hero id, so the position has to be made here.
    Position(20050);
    (this->*c.setup)(20050);
    hero->GetHeroAttrs(1, 0, 0, 0);
    ExpectMaps(*hero, c.expected);
  }
}

TEST_F(AttributeSourcesTest, AllSourcesTogetherAdd) {
  auto hero = MakeHero(20050);
  Expected sum;
  for (const Case& c : Cases()) {
    (this->*c.setup)(20050);
    for (auto [m, from] : {std::pair{&sum.base, &c.expected.base}, std::pair{&sum.pct, &c.expected.pct},
                           std::pair{&sum.cst, &c.expected.cst}}) {
      // Keys shared by several sources add up. For the percent key 101, the skill tree and the
      // resonance give 1000 each, which is where the factor of 12000 / 10000 below comes from.
      for (const auto& [k, v] : *from) (*m)[k] += v;
    }
  }
  const auto out = hero->GetHeroAttrs(1, 0, 0, 0);
  ExpectMaps(*hero, sum);
  // Life: base 489 * 12000 / 10000 = 586 (586.8), + flats 2713.
  EXPECT_EQ(out.at(1), 3299);
  // Base 477 (110 + 7 + 25 + 5 + 20 + 300 + 10) plus flat 24 + 45; no source gives a percentage
  // for this attribute.
  EXPECT_EQ(out.at(3), 546);
  // The 250 held under 207 comes out as 2 at key 7, and the 300 under 231 as 3 at key 31:
  // hundredths, with the remainder cut.
  EXPECT_EQ(out.at(7), 2);
  EXPECT_EQ(out.at(31), 3);
}

TEST_F(AttributeSourcesTest, OthersGetLessOrNothing) {
  // Not a lead hero: no formation, no constellation, no lead-only title.
  auto other = MakeHero(20200);
  Position(20200);
  Formation(20200);
  Constellation(20200);
  Titles(20200);
  other->GetHeroAttrs(1, 0, 0, 0);
  // What remains is the 5 of title 2 and the 7 of title 3.
  ExpectMaps(*other, {{{1, 5}, {4, 7}}, {}, {}});

  // Outside the current team: only its own growth, whatever its position elsewhere wears.
  auto benched = MakeHero(20050);
  Equipment(20050);
  game().player->team = 2;
  benched->GetHeroAttrs(1, 0, 0, 0);
  // The titles loaded for the other hero are still there, so an empty result shows that
  // account-wide sources stop too, not just worn items.
  ExpectMaps(*benched, {});
}

TEST_F(AttributeSourcesTest, ConstellationSteps) {
  auto hero = MakeHero(20050);
  Position(20050);
  Constellation(20050);
  struct Step {
    int level, stage;
    Map base;
  };
  // A constellation's own bonus needs its last stage. Level 3 at stage 2 finishes the third: seven
  // rows and 100 + 200 + 400 = 700. Level 2 at stage 1 counts rows 1 to 3 and only the first
  // bonus.
  for (const Step& s : {Step{1, 0, {}}, Step{0, 5, {}}, Step{1, 1, {{1, 1}}},
                        Step{3, 2, {{1, 7}, {3, 700}}}, Step{2, 1, {{1, 3}, {3, 100}}},
                        // A level far past the tables names no more rows (one pass, no long loop).
                        Step{2'000'000'000, 0, {{3, 700}}}}) {
    SetConstellation(s.level, s.stage);
    hero->GetHeroAttrs(1, 0, 0, 0);
    EXPECT_EQ(Nonzero(hero->baseattrs), s.base) << s.level << "/" << s.stage;
  }
}

TEST_F(AttributeSourcesTest, PetValuePassesThroughSinglePrecision) {
  auto hero = MakeHero(20050);
  Load<ConfigPet>({Make<ConfigPet>([](auto& r) { r.id = 60003; r.attrId = 2; })});
  // 16777217 is the first whole number a float cannot hold; it rounds to 16777216, the value
  // expected below.
  Load<ConfigPetAttr>({Make<ConfigPetAttr>([](auto& r) { r.id = 2; r.health = (1 << 24) + 1; })});
  AddPet(60003, {0, 0, 0, 0});
  Position(20050).add_pets(60003);
  hero->GetHeroAttrs(1, 0, 0, 0);
  EXPECT_EQ(hero->constantattrs.at(1), 1 << 24);
}

}  // namespace
}  // namespace data
