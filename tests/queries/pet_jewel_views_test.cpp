// Pet and rune views, jewel decomposition and the fly-up check, from a real Lua state.
#include <gtest/gtest.h>

#include "data/hero_info.h"
#include "query_fixture.h"

namespace queries {
namespace {

using namespace DataTables;
using data::testing::Make;

// Fills the pet pack, bag, line-ups and player that the queries read, then checks their answers
// through Lua. Config tables are loaded by each test, because the same ids carry different values
// from one test to the next.
class PetJewelViewsTest : public testing::QueryTest {
 protected:
  // `use` holds pairs of line-up key and hero id, the pet's own record of who carries it. It does
  // not touch the line-ups in `teamListInfo`, so a test that needs both must set both. A repeated
  // id replaces the earlier pet.
  std::shared_ptr<data::PetInfo> Pet(int32_t id, std::vector<int32_t> attrs, std::vector<std::pair<int, int>> use = {}) {
    auto p = std::make_shared<data::PetInfo>();
    p->id = id;
    p->attrs->Add(attrs.begin(), attrs.end());
    for (auto [team, hid] : use) {
      auto* e = p->use->Add();
      e->set_key(team);
      e->set_value(hid);
    }
    game().petPackInfo->pets[id] = p;
    return p;
  }
  void Chips(int32_t cid, int32_t num) {
    auto c = std::make_shared<data::pb::PBChipInfo>();
    c->set_num(num);
    game().petPackInfo->chips[cid] = c;
  }
  // `call` is pasted into the loop as Lua source. It must yield a 1-based table, since `ipairs`
  // starts at 1 and stops at the first nil; the 0-based list objects need the counted loop used
  // below.
  std::string Ids(const std::string& call, const char* key = "id") {
    return Eval(std::string("local o = {} for _, v in ipairs(") + call + ") do o[#o+1] = v." + key +
                " end r = table.concat(o, ',')");
  }
};

TEST_F(PetJewelViewsTest, PetPackCombiningAndChoice) {
  auto pet = [](int32_t id, int32_t quality, int32_t type, int32_t isOpen = 1) {
    return Make<ConfigPet>([&](auto& r) { r.id = id; r.quality = quality; r.type = type; r.isOpen = isOpen; r.chipId = id + 100; });
  };
  // Pet 5 has the highest quality but is closed, so its absence from the lists shows the `isOpen`
  // filter. Pets 4 and 6 share quality 4 and differ in type.
  Load<ConfigPet>({pet(1, 3, 1), pet(2, 5, 1), pet(3, 2, 1), pet(4, 4, 2), pet(5, 5, 1, 0), pet(6, 4, 1)});
  Load<ConfigPetChip>({Make<ConfigPetChip>([](auto& r) { r.id = 103; r.need = 10; }),
                       Make<ConfigPetChip>([](auto& r) { r.id = 101; r.need = 10; })});
  Pet(1, {1});
  Chips(101, 50);  // owned: never combinable
  Chips(103, 10);  // exactly enough
  // Pet 3's chip is 103 (id + 100), with 10 held of 10 needed. Pet 1 has 50 of 10 and still
  // answers false, because it is owned.
  EXPECT_EQ(Eval("r = tostring(Database.CheckPetCanCombining(3)) .. tostring(Database.CheckPetCanCombining(1))"),
            "truefalse");
  // Combinable first whatever the quality; closed pets never listed.
  EXPECT_EQ(Eval("local p = Database.GetPetsInfo() local t = {} "
                 "for i = 0, p.nohave.Count - 1 do t[#t + 1] = p.nohave[i] end "
                 "r = table.concat(t, ',') .. '|' .. p.havepets.Count .. ':' .. p.havepets[0].id"),
            "3,2,6,4|1:1");

  Pet(2, {1}, {{0, 20002}});  // carried by another hero
  Pet(4, {1});                // of another type
  Pet(6, {1}, {{1, 20001}});  // carried by this hero in another line-up
  auto team = std::make_shared<data::TeamInfo>();
  team->list->Add()->set_hid(20001);
  auto* second = team->list->Add();
  second->set_hid(20002);
  // Puts pet 2 on the second position as well, matching the `use` entry given above; the position
  // lookup below depends on this one.
  second->add_pets(2);
  game().teamListInfo = {team};
  // Pet 4 fails on type and pet 6 because this hero already carries it in another line-up. Pet 2
  // stays on offer though another hero has it, but comes after the free pet 1 despite its higher
  // quality.
  EXPECT_EQ(Ids("Database.GetSelectpet(0, 1)"), "1,2");
  // The key is the 0-based position, so the second one answers 1. Pet 1 stands in no position and
  // gives nil.
  EXPECT_EQ(Eval("r = Database.GetPetposinfo(2).key"), "1");
  EXPECT_EQ(Eval("r = tostring(Database.GetPetposinfo(1))"), "nil");
  EXPECT_EQ(Eval("r = tostring(Database.GetPetinfo(9)) .. tostring(Database.GetPetChip(9))"), "nilnil");
}

TEST_F(PetJewelViewsTest, RebornLevelUpTalentsAndSkills) {
  Load<ConfigPet>({Make<ConfigPet>([](auto& r) { r.id = 1; r.quality = 4; })});
  // The row is that of the level to reach: pet 1 is at level 5 and needs row 6. Its quality 4
  // picks the second `exp` entry, 900.
  Load<ConfigPetLevelUp>({Make<ConfigPetLevelUp>([](auto& r) { r.level = 6; r.exp = {0, 900}; })},
                         [](const ConfigPetLevelUp& r) { return r.level; });
  Load<ConfigGlobal>({Make<ConfigGlobal>([](auto& r) { r.id = 52003; r.param = 100; })});
  Pet(1, {5, 50, 0, 0});
  Pet(2, {1, 0, 0, 0});               // never raised
  Pet(3, {3, 0, 0, 0}, {{0, 20001}});  // carried
  Pet(7, {1, 0, 1, 0});
  // Pet 7 is still at level 1 but qualifies through its third attribute; pet 3 has been raised but
  // is carried, so it is left out.
  EXPECT_EQ(Ids("Database.GetCanRebornPets()"), "1,7");
  player().level = 10;
  player().money->Resize(19, 0);
  // 850 / 100 is 8.5 and the remainder is dropped, so 8 units are enough and 7 are not.
  player().money->Set(18, 8);  // (900 - 50) / 100 = 8 units
  EXPECT_EQ(Eval("r = Database.CheckPetCanLevelup(1)"), "true");
  player().money->Set(18, 7);
  EXPECT_EQ(Eval("r = Database.CheckPetCanLevelup(1)"), "false");
  player().level = 5;
  // Units are plentiful here, so the false can only come from the level: pet and player are both
  // at 5.
  player().money->Set(18, 100);
  EXPECT_EQ(Eval("r = Database.CheckPetCanLevelup(1)"), "false");  // at the player's level

  Load<ConfigPetTalent>({Make<ConfigPetTalent>([](auto& r) { r.id = 1; r.group = 2; r.star = 1; }),
                         Make<ConfigPetTalent>([](auto& r) { r.id = 2; r.group = 2; r.star = 3; })});
  // Picks the row with the highest star not above the one asked: star 0 has none, star 2 falls
  // back to the row of star 1, and star 9 to that of star 3.
  EXPECT_EQ(Eval("r = tostring(Database.GetPetTalentInfo(2, 0)) .. Database.GetPetTalentInfo(2, 2).id .. "
                 "Database.GetPetTalentInfo(2, 9).id"),
            "nil12");
  Load<ConfigPetAwake>({Make<ConfigPetAwake>([](auto& r) { r.id = 1; r.group = 3; r.awake = 1; r.skillId = {1}; }),
                        Make<ConfigPetAwake>([](auto& r) { r.id = 2; r.group = 3; r.awake = 2; r.skillId = {0}; }),
                        Make<ConfigPetAwake>([](auto& r) { r.id = 3; r.group = 3; r.awake = 3; r.skillId = {1, 5}; })});
  // Counts the group's rows up to the given step, skipping the one whose `skillId` is {0}. Step 2
  // gives 1 and step 3 gives 2, the two values of row 3 adding just one; an unknown group gives 0.
  EXPECT_EQ(Eval("r = Database.GetPetSkilllevel(3, 2) .. '/' .. Database.GetPetSkilllevel(3, 3) .. '/' .. "
                 "Database.GetPetSkilllevel(4, 3)"),
            "1/2/0");
  EXPECT_EQ(Eval("r = tostring(Database.GetPetAwakeInfo(3, 0)) .. #Database.GetPetAwakeInfo(3, 1)"), "nil3");
}

TEST_F(PetJewelViewsTest, JewelDecompositionList) {
  Load<ConfigJewel>({Make<ConfigJewel>([](auto& r) { r.id = 1; r.quality = 3; }),
                     Make<ConfigJewel>([](auto& r) { r.id = 2; r.quality = 2; })});
  auto jewel = [&](int32_t uid, int32_t bid, std::vector<int32_t> attrs, bool worn = false) {
    auto j = std::make_shared<data::Jewelinfo>();
    j->uid = uid;
    j->bid = bid;
    j->attrs->Add(attrs.begin(), attrs.end());
    if (worn) j->use->Add()->set_value(20001);
    bag().allJewelinfodic[uid] = j;
  };
  jewel(1, 1, {1, 0, 0});
  jewel(2, 2, {4, 0, 0});
  jewel(3, 2, {2, 0, 0});
  jewel(4, 2, {1, 0, 0}, true);
  // Lower quality comes first, then the lower first attribute: 3 (value 2), 2 (value 4), then 1
  // with quality 3. Worn jewel 4 is left out.
  EXPECT_EQ(Ids("Database.GetallCanDecomposeJewel()", "uid"), "3,2,1");
  // Being listed does not mean `IsJewelCanDecompose` holds. `j[3]` is jewel 1, with first
  // attribute 1, and passes; `j[1]` is jewel 3, with 2, and does not.
  EXPECT_EQ(Eval("local j = Database.GetallCanDecomposeJewel() r = tostring(Database.IsJewelCanDecompose(j[3])) .. "
                 "tostring(Database.IsJewelCanReborn(j[3])) .. tostring(Database.IsJewelCanDecompose(j[1]))"),
            "truefalsefalse");
}

TEST_F(PetJewelViewsTest, FlyUpCheck) {
  Load<ConfigGlobal>({Make<ConfigGlobal>([](auto& r) { r.id = 54002; r.param = 4; })});
  Load<ConfigHero>({Make<ConfigHero>([](auto& r) { r.id = 20200; r.quality = 4; }),
                    Make<ConfigHero>([](auto& r) { r.id = 20300; r.quality = 3; })});
  auto row = [](int32_t id, int32_t level, int32_t step, int32_t herolevel, int32_t chip, int32_t money,
                std::vector<IntIntTerm> cost) {
    return Make<ConfigHeroFlyUp>([&](auto& r) {
      r.id = id; r.level = level; r.step = step; r.herolevel = herolevel; r.chip = chip; r.money = money; r.cost = cost;
    });
  };
  // The {0, 0} terms ask for nothing: row 2 is affordable with only prop 10001 in the bag.
  Load<ConfigHeroFlyUp>({row(1, 5, 1, 30, 0, 0, {}), row(2, 1, 2, 0, 5, 100, {{0, 0}, {10001, 2}, {0, 0}}),
                         row(3, 6, 4, 0, 0, 0, {}), row(4, 1, 1, 0, 0, 0, {{0, 0}, {0, 0}, {0, 0}})});
  auto hero = [&](int32_t id, std::vector<int32_t> attrs, int32_t chips) {
    // Looks up the config row at once, so the hero table must be loaded before this runs. Each
    // call replaces the whole hero, which lets a case change level, stage or chips without
    // leftovers.
    auto h = std::make_shared<data::HeroInfo>(id, data::FindRow<ConfigHero>(id));
    auto msg = std::make_shared<data::pb::PBHeroInfo>();
    msg->set_hid(id);
    for (int32_t v : attrs) msg->add_attrs(v);
    h->SetHeroInfo(msg);
    h->heroChipCount = chips;
    bag().heroInfoDic[id] = h;
  };
  player().money->Resize(3, 0);
  player().money->Set(2, 100);
  hero(20200, {30, 0, 0, 0, 1}, 5);
  EXPECT_EQ(Eval("r = Database.HeroFlyUp(20200)"), "true");  // sub-stage 5 reached: no costs asked
  // One level below the 30 of row 1, so sub-stage 5 is not reached and row 2's price applies: 5
  // chips, 100 money and two of prop 10001. Chips and money match exactly, leaving the prop as the
  // only thing short.
  hero(20200, {29, 0, 0, 0, 1}, 5);
  EXPECT_EQ(Eval("r = Database.HeroFlyUp(20200)"), "false");  // the next row's prop is not held
  auto prop = std::make_shared<data::pb::PBItemInfo>();
  prop->set_bid(10001);
  prop->set_num(2);
  bag().allPropInfo[10001] = prop;
  EXPECT_EQ(Eval("r = Database.HeroFlyUp(20200)"), "true");
  hero(20200, {29, 0, 0, 0, 1}, 4);
  EXPECT_EQ(Eval("r = Database.HeroFlyUp(20200)"), "false");  // a chip short
  // Row 3, for step 4, costs nothing, so the false does not come from a price.
  hero(20200, {29, 0, 0, 0, 3}, 4);
  EXPECT_EQ(Eval("r = Database.HeroFlyUp(20200)"), "false");  // the last stage
  hero(20200, {1, 0, 0, 0, 0}, 99);
  EXPECT_EQ(Eval("r = Database.HeroFlyUp(20200)"), "false");  // no fly-up row
  // Same attributes and chips as the first passing case, so quality 3 against the threshold of 4
  // is what decides.
  hero(20300, {30, 0, 0, 0, 1}, 5);
  EXPECT_EQ(Eval("r = Database.HeroFlyUp(20300)"), "false");  // quality below the threshold
}

}  // namespace
}  // namespace queries
