// Hero decomposition and rebirth, pet and team checks, formations, spells and skill rows, from a
// real Lua state.
#include <gtest/gtest.h>

#include "config/table_registry.h"
#include "data/hero_info.h"
#include "query_fixture.h"

namespace queries {
namespace {

using namespace DataTables;
using data::testing::Make;

// Builds heroes, teams and money directly in the client data, so that each Lua query runs against
// a small known state. That state lasts for the whole test, so later expectations depend on the
// calls and changes before them.
class GrowthQueryTest : public testing::QueryTest {
 protected:
  // Adds a config row and the matching bag entry. The chip id is always the hero id plus 1000,
  // which is why selections below read 21300 for hero 20300. For a hero that is not owned the
  // attributes are ignored and only the chip count is set.
  std::shared_ptr<data::HeroInfo> Hero(int32_t id, int32_t quality, std::vector<int32_t> attrs, bool owned,
                                       int32_t chips, int32_t specialId = 0) {
    heroes_.push_back(Make<ConfigHero>([&](auto& r) { r.id = id; r.quality = quality; r.specialId = specialId; r.chipId = id + 1000; }));
    // All rows gathered so far are loaded together, and before HeroInfo is built, because its
    // constructor is given the row that FindRow looks up.
    Load(heroes_);
    auto hero = std::make_shared<data::HeroInfo>(id, data::FindRow<ConfigHero>(id));
    if (owned) {
      auto msg = std::make_shared<data::pb::PBHeroInfo>();
      msg->set_hid(id);
      for (int32_t v : attrs) msg->add_attrs(v);
      hero->SetHeroInfo(msg);
    }
    hero->heroChipCount = chips;
    bag().heroInfoDic[id] = hero;
    return hero;
  }
  // Makes this the only team, at index 0, and the player's current one. The pets list may be
  // shorter than hids; the positions beyond it get no pets.
  void Team(std::vector<int32_t> hids, std::vector<std::vector<int32_t>> pets = {}) {
    auto team = std::make_shared<data::TeamInfo>();
    for (size_t i = 0; i < hids.size(); ++i) {
      auto* pos = team->list->Add();
      pos->set_hid(hids[i]);
      if (i < pets.size())
        for (int32_t p : pets[i]) pos->add_pets(p);
    }
    game().teamListInfo = {team};
    player().team = 0;
  }
  void Money(int slot, int32_t value) {
    // Grows the list with zeros only when the slot is missing, so amounts set earlier in other
    // slots remain.
    if (player().money->size() <= slot) player().money->Resize(slot + 1, 0);
    player().money->Set(slot, value);
  }
  std::string Join(const std::string& expr) { return Eval("r = table.concat(" + expr + ", ',')"); }

 private:
  std::vector<ConfigHero> heroes_;
};

TEST_F(GrowthQueryTest, DecompositionSelectionAndYield) {
  Hero(20300, 2, {1, 0, 5}, true, 4);
  Hero(20400, 2, {1, 0, 4}, false, 7);  // unowned but holding chips: a candidate
  Hero(20500, 3, {1, 0, 10}, true, 2);
  Hero(20600, 2, {1, 0, 0}, true, 0);
  Team({20300});
  // Before the first selection begins the selection lists do not exist: each call fails.
  for (const char* early : {"Database.SetNowDecompose(20400)", "r = Database.GetNowDecompose({1})",
                            "r = Database.GetNowDecompose({})", "r = Database.GetheroDecompose()",
                            "r = Database.SetDecomposeBool()", "r = Database.GetHeroDecCount()"})
    EXPECT_NE(Eval(early).find("no hero decomposition begun"), std::string::npos) << early;
  // Having chips makes a candidate: 20600 with none is missing, while 20300 is listed although it
  // is in the team. This list holds hero ids, whereas GetNowDecompose returns chip ids.
  EXPECT_EQ(Join("Database.GetHeroDecompose()"), "20400,20300,20500");
  // Selector 1 twice: back off, nothing of quality 2 selected.
  EXPECT_EQ(Eval("r = #Database.GetNowDecompose({1, 1})"), "0");
  // Selector 2: quality 2 at star 5 only.
  EXPECT_EQ(Join("Database.GetNowDecompose({2})"), "21300");
  // A single pick stays when its category goes on and leaves with it going off.
  EXPECT_EQ(Eval("Database.GetNowDecompose({2}) Database.SetNowDecompose(20400) r = table.concat(Database.GetNowDecompose({1}), ',')"),
            "21400,21300");
  // Selectors toggle and keep their state between calls, so the same selector that was switched on
  // above now goes off and takes the single pick 21400 with it.
  EXPECT_EQ(Eval("r = #Database.GetNowDecompose({1})"), "0");
  EXPECT_EQ(Eval("local s = Database.SetDecomposeBool() r = tostring(s[1]) .. tostring(s[2])"), "falsefalse");
  EXPECT_EQ(Join("Database.GetHeroDecCount()"), "0,0");

  // The rows are keyed by chip id, so 21400 and 21500 belong to heroes 20400 and 20500.
  Load<ConfigHeroChip>({Make<ConfigHeroChip>([](auto& r) { r.id = 21400; r.heroExp = 10; r.heroCoin = 33; }),
                        Make<ConfigHeroChip>([](auto& r) { r.id = 21500; r.heroExp = 5; r.heroCoin = 1; })});
  // The single picks alone switch the flags: 20400 has quality 2 and 20500 has quality 3, which
  // gives the first and third. The second stays off because 20300, the hero at star 5, is not
  // picked.
  EXPECT_EQ(Eval("Database.SetNowDecompose(20400) Database.SetNowDecompose(20500) "
                 "local s = Database.SetDecomposeBool() r = tostring(s[1]) .. tostring(s[2]) .. tostring(s[3])"),
            "truefalsetrue");
  // Each chip held yields its row's amounts: 7 x 10 + 2 x 5 = 80 experience and 7 x 33 + 2 x 1 =
  // 233 coins.
  EXPECT_EQ(Join("Database.GetHeroDecCount()"), "80,233");
  // A coin bonus of 20 % from the first owned hero whose special group raises coins: 7 x 33 x 1.2.
  Load<ConfigHeroSkill>({Make<ConfigHeroSkill>([](auto& r) { r.id = 1; r.group = 90; r.addRange = 10; r.spParam1 = 1500; }),
                         Make<ConfigHeroSkill>([](auto& r) { r.id = 2; r.group = 90; r.condType = 2; r.condParam = 3; r.spParam1 = 500; }),
                         Make<ConfigHeroSkill>([](auto& r) { r.id = 3; r.group = 90; r.condType = 1; r.condParam = 1; r.spParam1 = 9000; })});
  // His third attribute, star 3, just meets the row with condType 2 and condParam 3, so 1500 + 500
  // = 2000 ten-thousandths make the 20 %. The row worth 9000 is not met and must not count.
  Hero(20700, 1, {1, 0, 3}, true, 0, 90);
  // The bonus leaves the 80 experience alone, and the fractions of the coins are dropped, not
  // rounded up to 280.
  EXPECT_EQ(Join("Database.GetHeroDecCount()"), "80,279");  // 277.2 + 2 x 1.2 = 2.4
}

TEST_F(GrowthQueryTest, RebornCandidates) {
  Load<ConfigHeroChip>({Make<ConfigHeroChip>([](auto& r) { r.id = 21300; r.quality = 2; }),
                        Make<ConfigHeroChip>([](auto& r) { r.id = 21400; r.quality = 5; })});
  Hero(20001, 1, {10, 0, 0}, true, 0);  // lead
  // Level 2 alone counts as trained. Hero 20400 below is still level 1 and qualifies through his
  // third attribute, while 20500 has level 1 and zeros and does not.
  Hero(20300, 2, {2, 0, 0}, true, 0);
  Hero(20400, 2, {1, 0, 1}, true, 0);
  Hero(20500, 2, {1, 0, 0, 0}, true, 0);  // untrained
  Hero(20600, 2, {9, 0, 0}, true, 0);     // in team 0
  Team({20001, 20600});
  EXPECT_EQ(Eval("local o = {} for _, h in ipairs(Database.GetRebornHeroInfoTable()) do o[#o+1] = h.hid end "
                 "r = table.concat(o, ',')"),
            "20400,20300");
  EXPECT_EQ(Eval("r = tostring(Database.CheckHeroInTeam(0, 20600)) .. tostring(Database.CheckHeroInTeam(0, 20300))"),
            "truefalse");
  // An unknown team index is an error whose text Eval returns, unlike a hero who is absent from an
  // existing team, which gives false.
  EXPECT_NE(Eval("r = Database.CheckHeroInTeam(6, 1)").find("no team 6"), std::string::npos);
}

TEST_F(GrowthQueryTest, PetChecksAndOrder) {
  Load<ConfigPet>({Make<ConfigPet>([](auto& r) { r.id = 1; r.quality = 3; r.starId = 7; r.awakeId = 8; r.chipId = 501; }),
                   Make<ConfigPet>([](auto& r) { r.id = 2; r.quality = 3; r.starId = 7; r.awakeId = 9; r.chipId = 502; }),
                   Make<ConfigPet>([](auto& r) { r.id = 3; r.quality = 3; r.starId = 7; r.awakeId = 9; r.chipId = 503; })});
  Load<ConfigPetQuality>({Make<ConfigPetQuality>([](auto& r) { r.id = 1; r.starMax = 2; r.awakeMax = 2; })});
  Load<ConfigPetStar>({Make<ConfigPetStar>([](auto& r) { r.id = 1; r.group = 7; r.level = 1; r.costChip = 5; r.costCoin = 10; }),
                       Make<ConfigPetStar>([](auto& r) { r.id = 2; r.group = 7; r.level = 2; r.costChip = 5; r.costCoin = 10; })});
  Load<ConfigPetAwake>({Make<ConfigPetAwake>([](auto& r) { r.id = 1; r.group = 8; r.awake = 1; r.level = 3; r.cost = {{0, 0}, {0, 0}}; }),
                        Make<ConfigPetAwake>([](auto& r) { r.id = 2; r.group = 9; r.awake = 1; r.level = 1; r.cost = {{1005, 3}, {10001, 1}}; })});
  // The first attribute is the pet's level and the third its star: pet 1 is level 3 with 2 stars,
  // and pets 2 and 3 are level 5 with none.
  auto pet = [&](int32_t id, std::vector<int32_t> attrs) {
    auto p = std::make_shared<data::PetInfo>();
    p->id = id;
    p->attrs->Add(attrs.begin(), attrs.end());
    game().petPackInfo->pets[id] = p;
  };
  pet(1, {3, 0, 2, 0});  // at starMax; level 3 awakens with coins only
  pet(2, {5, 0, 0, 0});
  pet(3, {5, 0, 0, 0});
  auto chip = std::make_shared<data::pb::PBChipInfo>();
  chip->set_num(5);
  game().petPackInfo->chips[501] = chip;
  game().petPackInfo->chips[502] = chip;  // pet 3 has no chip entry
  // Slot 2 pays the coin cost. With 10 coins and 5 chips pet 2 can pay the first star exactly, so
  // having just enough must pass. Pet 1 has the same means but is already at the maximum star.
  Money(2, 10);
  Team({20300}, {{3}});
  EXPECT_EQ(Eval("r = tostring(Database.CheckPetCanStarUp(1)) .. tostring(Database.CheckPetCanStarUp(2)) .. "
                 "tostring(Database.CheckPetCanStarUp(3))"),
            "falsetruefalse");
  EXPECT_EQ(Eval("r = tostring(Database.CheckPetCanAwake(1)) .. tostring(Database.CheckPetCanAwake(2))"), "truefalse");
  // Cost id 1005 is paid from money slot 5, while 10001 is an item in the bag. Pet 2 needs three
  // of the first and one of the second, so its answer changes to true only once both are there.
  Money(5, 3);
  auto prop = std::make_shared<data::pb::PBItemInfo>();
  prop->set_bid(10001);
  prop->set_num(1);
  bag().allPropInfo[10001] = prop;
  EXPECT_EQ(Eval("r = Database.CheckPetCanAwake(2)"), "true");
  // Pet 3 is in the team, pet 2 can star up, pet 1 can awaken.
  // A new list object each call: 0-based, with Count.
  EXPECT_EQ(Eval("local l = Database.SortPetPack() local o = {} for i = 0, l.Count - 1 do o[#o+1] = l[i].id end "
                 "r = table.concat(o, ',') .. tostring(l[3]) .. tostring(rawequal(l, Database.SortPetPack()))"),
            "3,2,1nilfalse");
  EXPECT_EQ(Eval("r = tostring(Database.IsTeampet(3)) .. tostring(Database.IsTeampet(2))"), "truefalse");
  // For a hero outside the team this check answers nil, but GetTeamHeroInfo for the same id fails
  // with an error.
  EXPECT_EQ(Eval("r = tostring(Database.IsTeamhero(20301))"), "nil");
  EXPECT_NE(Eval("r = Database.GetTeamHeroInfo(20301)").find("not in the team"), std::string::npos);
  EXPECT_EQ(Eval("r = Database.GetTeamHeroInfo(20300).hid"), "20300");
  EXPECT_NE(Eval("r = Database.CheckPetCanAwake(9)").find("no pet 9"), std::string::npos);
}

TEST_F(GrowthQueryTest, FormationsSpellsAndSkills) {
  EXPECT_EQ(Eval("r = Database.GetFazhenId(2, 2)"), "0");  // no table of that name yet
  // Registers the tables under their names, which GetFazhenId needs to find ConfigSpell; before
  // this it could only answer 0.
  config::RegisterTables(config::LoadingTables(), [](config::IBaseTable& t) { Database::AddTable(t); });
  auto spell = [](int32_t id, int32_t spellId, int32_t level, int32_t type, int32_t grade, int32_t score) {
    return Make<ConfigSpell>([&](auto& r) {
      r.id = id; r.spellId = spellId; r.level = level; r.type = type; r.grade = grade; r.score = score;
    });
  };
  Load<ConfigSpell>({spell(101, 1, 1, 2, 1, 5), spell(102, 1, 2, 2, 1, 9), spell(201, 2, 1, 2, 2, 4), spell(202, 2, 2, 2, 2, 8)});
  // The second argument selects the grade. Spell 2 is not owned, so its level 1 row 201 is
  // returned, and the score stays 0 although that row carries 4.
  EXPECT_EQ(Eval("r = Database.GetFazhenId(2, 2) .. '/' .. Database.Getzhenfascore()"), "201/0");
  auto owned = std::make_shared<data::SpellInfo>();
  owned->id = 1;
  owned->attrs->Add(2);
  game().SpellListInfo[1] = owned;
  // Spell 1 is owned at level 2, its first attribute, so the level 2 row 102 is chosen and its
  // score 9 counts.
  EXPECT_EQ(Eval("r = Database.GetFazhenId(2, 1) .. '/' .. Database.Getzhenfascore()"), "102/9");
  EXPECT_EQ(Eval("r = Database.FindspellsFaZhenid(1) .. '/' .. Database.FindspellsFaZhenid(2) .. '/' .. "
                 "Database.FindspellsFaZhenid(1, 7)"),
            "102/201/0");
  // The level is matched exactly: level 3 gives 0 and does not fall back to the highest row, 102.
  owned->attrs->Set(0, 3);  // an owned level without a row
  EXPECT_EQ(Eval("r = Database.FindspellsFaZhenid(1)"), "0");
  // The argument is a row id, which leads to the owned spell through the row's spellId. Row 201
  // exists but spell 2 is not owned, hence nil; row 999 does not exist, hence an error.
  EXPECT_EQ(Eval("r = Database.GetSpellinfo(101).id .. tostring(Database.GetSpellinfo(201))"), "1nil");
  EXPECT_NE(Eval("r = Database.GetSpellinfo(999)").find("ConfigSpell has no row 999"), std::string::npos);
  Team({20300});
  // The concatenation is empty either way and only shows that the script ran without an error. The
  // effect is read from the team afterwards, where 3.9 has been cut to 3.
  EXPECT_EQ(Eval("Database.SetSpells({3.9, 4}) r = table.concat(Database.GetTeamInfo and {} or {}, ',')"), "");
  EXPECT_EQ(game().teamListInfo[0]->spells->size(), 2);
  EXPECT_EQ(game().teamListInfo[0]->spells->Get(0), 3);

  Load<ConfigHeroAwake>({Make<ConfigHeroAwake>([](auto& r) { r.id = 1; r.group = 4; r.awake = 1; r.skillAdd = 1; }),
                         Make<ConfigHeroAwake>([](auto& r) { r.id = 2; r.group = 4; r.awake = 2; r.skillAdd = 1; r.spellAdd = 1; })});
  Load<ConfigSkill>({Make<ConfigSkill>([](auto& r) { r.id = 700; r.group = 7; r.level = 1; }),
                     Make<ConfigSkill>([](auto& r) { r.id = 701; r.group = 7; r.level = 2; }),
                     Make<ConfigSkill>([](auto& r) { r.id = 702; r.group = 7; r.level = 3; })});
  // The skill level is 1 plus the bonuses of the awakening rows reached. At awakening 2 skillAdd
  // gives 1 + 1 + 1 = 3, row 702; with a last argument of 2 spellAdd is summed instead, 1 + 0 + 1
  // = 2, row 701.
  EXPECT_EQ(Eval("r = Database.GetHeroSkillinfo(7, 4, 0, 1).id .. '/' .. Database.GetHeroSkillinfo(7, 4, 2, 1).id .. "
                 "'/' .. Database.GetHeroSkillinfo(7, 4, 2, 2).id"),
            "700/702/701");
  EXPECT_NE(Eval("r = Database.GetHeroSkillinfo(7, 5, 0, 1)").find("no awakening group 5"), std::string::npos);

  Load<ConfigHeroSkill>({Make<ConfigHeroSkill>([](auto& r) { r.id = 1; r.group = 9; r.addRange = 3; r.spellId = 55; r.spellLevel = 1; r.attr = {{7, 10}}; }),
                         Make<ConfigHeroSkill>([](auto& r) { r.id = 2; r.group = 9; r.condType = 2; r.condParam = 5; r.spellId = 56; r.spellLevel = 2; r.attr = {{8, 1}, {9, 2}}; })});
  const char* pairs = "local p = Database.GetexclusiveSkillAttr(9, 0, %d) local o = {} "
                      "for _, e in ipairs(p) do o[#o+1] = e.key .. ':' .. e.value end r = table.concat(o, ',')";
  // Must hold the script with its number filled in, since snprintf cuts off whatever does not fit.
  char code[300];
  std::snprintf(code, sizeof code, pairs, 5);
  // Rows whose condition is met are added up by place, and the first row's keys stay. At star 5
  // the spell level is 1 + 2 = 3 under key 55, and the first attribute is 10 + 1 = 11 under key 7.
  // The second place was empty, so it takes 9:2. The last pair is the addRange 3 under key 0.
  EXPECT_EQ(Eval(code), "55:3,7:11,9:2,0:3");
  // Star 4 misses the second row, so its place for a second attribute is filled with 0:0.
  std::snprintf(code, sizeof code, pairs, 4);
  EXPECT_EQ(Eval(code), "55:1,7:10,0:0,0:3");
  EXPECT_EQ(Eval("r = tostring(Database.GetexclusiveSkillAttr(10, 0, 0))"), "nil");

  // These rows are looked up by level, so the key function replaces the usual id.
  Load<ConfigLevelUp>({Make<ConfigLevelUp>([](auto& r) { r.level = 100; r.mainExp = 77; r.exp = {5, 6}; })},
                      [](const ConfigLevelUp& r) { return r.level; });
  Hero(20300, 3, {1}, true, 0);
  // The row read is the one for the next level, capped at 100, so 99, 100 and 120 all use it.
  // Quality 3 takes the second exp entry, 6, and 20016 takes mainExp, 77.
  EXPECT_EQ(Eval("r = Database.GetHeroUPLevelNeedExp(99, 20300) .. '/' .. Database.GetHeroUPLevelNeedExp(100, 20300) .. "
                 "'/' .. Database.GetHeroUPLevelNeedExp(120, 20016)"),
            "6/6/77");
  // Level 5 needs the row for level 6, which is not loaded, and that is an error rather than a
  // cost of 0.
  EXPECT_NE(Eval("r = Database.GetHeroUPLevelNeedExp(5, 20300)").find("no row"), std::string::npos);
}

}  // namespace
}  // namespace queries
