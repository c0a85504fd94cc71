/*
 * Checks the yes-or-no answers a hero gives on whether it can level, gain a star, awaken, be
 * combined or fly up. The fixture loads cost rows and opening levels, gives the player a level,
 * coins and an owned hero, and has helpers to set money, items and hero attributes. Tests work
 * around values that just pass or just fall short. Money, items and chips stay as set, so a change
 * holds for later checks of the same test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/hero_info.h"
#include "hero_fixture.h"

namespace data {
namespace {

using namespace DataTables;
using testing::Make;

class HeroChecksTest : public testing::HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    auto open = [](int id, int level) {
      return Make<ConfigSystemOpen>([&](auto& r) { r.id = id; r.open = level; });
    };
    Load<ConfigSystemOpen>({open(1, 5), open(2, 1), open(3, 50)});
    auto global = [](int id, int param) {
      return Make<ConfigGlobal>([&](auto& r) { r.id = id; r.param = param; });
    };
    Load<ConfigGlobal>({global(1001, 100), global(54002, 4), global(54003, 2), global(54004, 3)});
    // Quality and level rows are looked up by quality and level, so the second argument supplies
    // that key in place of the id.
    Load<ConfigHeroQuality>(
        {Make<ConfigHeroQuality>([](auto& r) { r.id = 1; r.quality = 5; r.starMax = 5; r.awakeMax = 3; })},
        [](const ConfigHeroQuality& r) { return r.quality; });
    // The experience list is indexed by quality minus 2: quality 5 reads index 3, the 500 needed
    // to reach level 6.
    Load<ConfigLevelUp>({Make<ConfigLevelUp>([](auto& r) { r.level = 6; r.exp = {0, 0, 0, 500}; })},
                        [](const ConfigLevelUp& r) { return r.level; });
    auto star = [](int id, int level, int chip, int coin) {
      return Make<ConfigHeroStar>([&](ConfigHeroStar& r) {
        r.id = id; r.group = 50; r.level = level; r.costChip = chip; r.costCoin = coin;
      });
    };
    Load<ConfigHeroStar>({star(1, 1, 10, 100), star(2, 2, 20, 200)});
    Load<ConfigHeroAwake>({Make<ConfigHeroAwake>([](ConfigHeroAwake& r) {
      r.id = 1; r.group = 40; r.awake = 1; r.level = 10; r.costCoin = 50; r.cost = {{10001, 2}};
      r.costChip = 5;
    })});
    Load<ConfigHeroChip>({Make<ConfigHeroChip>([](auto& r) { r.id = 21200; r.need = 30; })});
    game().player->level = 10;
    SetMoney(2, 1000);
    hero = MakeHero(20200);
  }
  // The attrs are level, experience, star, awakening and fly-up, in that order. The chip id is the
  // hero id plus 1000, so hero 20200 matches chip row 21200.
  std::shared_ptr<HeroInfo> MakeHero(int32_t id, bool owned = true) {
    return AddHero(Make<ConfigHero>([&](ConfigHero& r) {
                     r.id = id; r.quality = 5; r.awakeId = 40; r.starId = 50; r.chipId = id + 1000;
                   }),
                   {5, 100, 0, 0, 0}, owned);
  }
  // Pads the list with zeros up to the index, so slots can be set in any order.
  void SetMoney(int index, int32_t value) {
    auto& money = *game().player->money;
    while (money.size() <= index) money.Add(0);
    money[index] = value;
  }
  void SetProp(int32_t id, int32_t num) {
    auto item = std::make_shared<pb::PBItemInfo>();
    item->set_bid(id);
    item->set_num(num);
    game().bagInfo->allPropInfo[id] = item;
  }
  // Replaces the whole list: two values leave star, awakening and fly-up without an entry.
  void SetAttrs(HeroInfo& h, std::vector<int32_t> values) {
    h.attrs->Clear();
    for (int32_t v : values) h.attrs->Add(v);
  }
  std::shared_ptr<HeroInfo> hero;
};

TEST_F(HeroChecksTest, Level) {
  SetMoney(14, 4);  // 4 items of 100 experience each
  struct Case {
    const char* name;
    std::vector<int32_t> attrs;
    bool expected;
  };
  // Level 5 needs 500: with 100 in hand 400 is missing and 4 * 100 covers it; with 99 the stock is
  // one short. Level 10 equals the player's, and level 7 has no row for 8.
  for (const Case& c : {Case{"missing 400: equal passes", {5, 100}, true},
                        Case{"missing 401", {5, 99}, false},
                        Case{"at the player's level", {10, 100000}, false},
                        Case{"no level row", {7, 100000}, false}}) {
    SetAttrs(*hero, c.attrs);
    EXPECT_EQ(hero->IsCanLevel(), c.expected) << c.name;
  }
  // A stock whose experience passes 2^31 still pays (the product is taken in 64 bits).
  SetMoney(14, 30'000'000);
  SetAttrs(*hero, {5, 0});
  EXPECT_TRUE(hero->IsCanLevel());

  auto low = AddHero(Make<ConfigHero>([](ConfigHero& r) { r.id = 20201; r.quality = 1; }), {5, 0});
  EXPECT_FALSE(low->IsCanLevel());  // quality 1 indexes below the experience list
  EXPECT_FALSE(MakeHero(20202, false)->IsCanLevel());
}

TEST_F(HeroChecksTest, Star) {
  // Star 1 costs 10 chips and 100 coins; equal amounts pass and one less of either fails.
  hero->heroChipCount = 10;
  SetMoney(2, 100);
  EXPECT_TRUE(hero->IsCanStar());
  hero->heroChipCount = 9;
  EXPECT_FALSE(hero->IsCanStar());
  hero->heroChipCount = 10;
  SetMoney(2, 99);
  EXPECT_FALSE(hero->IsCanStar());
  SetMoney(2, 100);

  SetAttrs(*hero, {5, 0, 5});  // at starMax
  EXPECT_FALSE(hero->IsCanStar());
  SetAttrs(*hero, {5, 0, 3});  // no star row for 4: free
  hero->heroChipCount = 0;
  EXPECT_TRUE(hero->IsCanStar());

  // The constellation caps the star: level L caps at row L - 1, level 1 from stage 1 at row 1.
  Load<ConfigConstellation>({Make<ConfigConstellation>([](auto& r) { r.id = 1; r.starLimit = 3; }),
                             Make<ConfigConstellation>([](auto& r) { r.id = 2; r.starLimit = 4; })});
  auto cons = [&](int level, int stage) {
    game().constellation->set_level(level);
    game().constellation->set_stage(stage);
    return hero->IsCanStar();
  };
  // The hero has star 3. At level 1 stage 0 no cap applies; stage 1 takes row 1 with limit 3 and
  // refuses; level 3 takes row 2 with limit 4, which lets star 3 go on but not star 4.
  EXPECT_TRUE(cons(1, 0));
  EXPECT_FALSE(cons(1, 1));
  EXPECT_TRUE(cons(3, 0));
  SetAttrs(*hero, {5, 0, 4});
  EXPECT_FALSE(cons(3, 0));

  game().player->level = 4;  // below the opening level of star-up
  cons(0, 0);
  SetAttrs(*hero, {5, 0, 0});
  EXPECT_FALSE(hero->IsCanStar());
  // The hero has no chips at this point either, so the recorded level 5 is what shows that the
  // opening level refused.
  EXPECT_EQ(game().PlayerNeedLevel, 5);
}

TEST_F(HeroChecksTest, Awake) {
  SetProp(10001, 2);
  hero->heroChipCount = 5;
  SetAttrs(*hero, {10, 0, 0, 0});
  EXPECT_TRUE(hero->IsCanAwake());
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  // Each entry breaks one condition of a hero that could awaken. The lines after the check put the
  // changed values back, or the next case would fail for the wrong reason.
  for (const Case& c : std::vector<Case>{
           {"level below the row's", [&] { SetAttrs(*hero, {9, 0, 0, 0}); }},
           {"coins short", [&] { SetMoney(2, 49); }},
           {"cost item short", [&] { SetProp(10001, 1); }},
           {"chips short", [&] { hero->heroChipCount = 4; }},
           {"at awakeMax", [&] { SetAttrs(*hero, {10, 0, 0, 3}); }}}) {
    c.change();
    EXPECT_FALSE(hero->IsCanAwake()) << c.name;
    SetAttrs(*hero, {10, 0, 0, 0});
    SetMoney(2, 1000);
    SetProp(10001, 2);
    hero->heroChipCount = 5;
  }
}

TEST_F(HeroChecksTest, Combine) {
  Load<ConfigHeroChip>({Make<ConfigHeroChip>([](auto& r) { r.id = 21300; r.need = 30; })});
  auto unowned = MakeHero(20300, false);
  unowned->heroChipCount = 30;
  EXPECT_TRUE(unowned->IsCanCombine());
  unowned->heroChipCount = 29;
  EXPECT_FALSE(unowned->IsCanCombine());
  hero->heroChipCount = 100;
  EXPECT_FALSE(hero->IsCanCombine());  // already owned
}

class HeroFlyUpTest : public HeroChecksTest {
 protected:
  void SetUp() override {
    HeroChecksTest::SetUp();
    auto fly = [](int id, int step, int level, int herolevel, int money, int chip,
                  std::vector<IntIntTerm> cost) {
      return Make<ConfigHeroFlyUp>([&](ConfigHeroFlyUp& r) {
        r.id = id; r.step = step; r.level = level; r.herolevel = herolevel; r.money = money;
        r.chip = chip; r.cost = cost;
      });
    };
    // Ids count six levels to a step, 1000 + (step - 1) * 6 + level: 1007 is step 2 level 1 and
    // 1018 is step 3 level 6. The costs looked at are those of the row after the hero's current
    // one.
    Load<ConfigHeroFlyUp>({
        fly(1001, 1, 1, 60, 0, 0, {{0, 0}, {0, 0}, {0, 0}}),
        fly(1002, 1, 2, 70, 1000, 0, {{0, 0}, {0, 0}, {10002, 3}}),
        fly(1003, 1, 3, 0, 0, 0, {{0, 0}, {0, 0}, {0, 0}}),
        fly(1005, 1, 5, 80, 0, 0, {{0, 0}, {0, 0}, {0, 0}}),
        fly(1006, 1, 6, 0, 0, 0, {{0, 0}, {0, 0}, {0, 0}}),
        fly(1007, 2, 1, 0, 0, 5, {{1013, 2}, {10003, 1}, {10002, 3}}),
        fly(1018, 3, 6, 0, 0, 0, {{0, 0}, {0, 0}, {0, 0}}),
    });
  }
};

TEST_F(HeroFlyUpTest, FirstFlyUp) {
  struct Case {
    std::vector<int32_t> attrs;
    bool expected;
  };
  // The first row, 1001, wants hero level 60, so 55 fails; at level 60, awakening 2 passes and 1
  // does not.
  for (const Case& c : {Case{{60, 0, 0, 2, 0}, true}, Case{{60, 0, 0, 1, 0}, false},
                        Case{{55, 0, 0, 2, 0}, false}, Case{{49, 0, 0, 9, 0}, false}}) {
    SetAttrs(*hero, c.attrs);
    EXPECT_EQ(hero->HeroFlyUp(), c.expected) << c.attrs[0] << "/" << c.attrs[3];
  }
}

TEST_F(HeroFlyUpTest, LaterSteps) {
  struct Case {
    const char* name;
    int32_t level, flyup, coins;
    bool expected;
  };
  // 1001 leads to row 1002, which wants level 70 and 1000 coins. From 1005 the answer is yes even
  // with no coins. No row follows 1018, and 1003, the row after 1002, exists but has no cost,
  // which gives no.
  for (const Case& c : {Case{"coins and cost pair 2 from coins at step 1", 70, 1001, 1000, true},
                        Case{"coins short", 70, 1001, 999, false},
                        Case{"below the next row's hero level", 69, 1001, 1000, false},
                        Case{"level 5 reached: no costs looked at", 80, 1005, 0, true},
                        Case{"last level of the last step", 90, 1018, 1000, false},
                        Case{"next row costs nothing", 90, 1002, 1000, false}}) {
    SetMoney(2, c.coins);
    SetAttrs(*hero, {c.level, 0, 0, 0, c.flyup});
    EXPECT_EQ(hero->HeroFlyUp(), c.expected) << c.name;
  }
}

TEST_F(HeroFlyUpTest, LeadHeroesPayFromCoinsAndNeedNoChips) {
  // Step 2 (row 1007): pair 0 from currency 13, pair 1 must be in the bag, pair 2 from props
  // for other heroes, from coins for lead heroes; other heroes also pay their own chips.
  SetMoney(13, 2);
  SetMoney(2, 3);
  SetProp(10003, 1);
  auto lead = MakeHero(20010);
  // Both stand at 1006, so both are checked against row 1007.
  for (auto* h : {hero.get(), lead.get()}) SetAttrs(*h, {90, 0, 0, 0, 1006});
  hero->heroChipCount = 5;
  EXPECT_FALSE(hero->HeroFlyUp());  // no props of 10002
  SetProp(10002, 3);
  EXPECT_TRUE(hero->HeroFlyUp());
  hero->heroChipCount = 4;
  EXPECT_FALSE(hero->HeroFlyUp());
  // With no props of 10002 left, the lead hero can pay pair 2 only from the 3 coins.
  SetProp(10002, 0);
  EXPECT_TRUE(lead->HeroFlyUp());
  game().bagInfo->allPropInfo.erase(10003);
  EXPECT_FALSE(lead->HeroFlyUp());  // cost pair 1 must be in the bag
}

}  // namespace
}  // namespace data
