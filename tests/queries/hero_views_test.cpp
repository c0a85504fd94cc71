// The hero views and the hero comparator, from a real Lua state.
#include <gtest/gtest.h>

#include "data/hero_info.h"
#include "query_fixture.h"

namespace queries {
namespace {

using namespace DataTables;
using data::testing::Make;

class HeroViewsTest : public testing::QueryTest {
 protected:
  void SetUp() override {
    QueryTest::SetUp();
    Load<ConfigSystemOpen>({Make<ConfigSystemOpen>([](auto& r) { r.id = 2; r.open = 1; })});
    Load<ConfigHeroQuality>(
        {Make<ConfigHeroQuality>([](auto& r) { r.id = 1; r.quality = 1; r.awakeMax = 3; })},
        [](const ConfigHeroQuality& r) { return r.quality; });
    Load<ConfigHeroAwake>({Make<ConfigHeroAwake>([](auto& r) { r.id = 1; r.group = 40; r.awake = 1; r.level = 1; })});
    Load<ConfigHeroChip>({Make<ConfigHeroChip>([](auto& r) { r.id = 21400; r.need = 30; }),
                          Make<ConfigHeroChip>([](auto& r) { r.id = 21500; r.need = 30; })});
    Load<ConfigFashion>({Make<ConfigFashion>([](auto& r) { r.id = 3; r.model = 99; })});
    player().level = 10;
    AddHero(20001, 0, 0, true, [](auto& r) { r.resourceID = 7; });
    AddHero(20200, 3, 0, true);
    AddHero(20300, 1, 2, true, [](auto& r) { r.awakeId = 40; });  // can awaken now
    AddHero(20400, 5, 1, false, [](auto& r) { r.chipId = 21400; })->heroChipCount = 30;
    AddHero(20500, 5, 1, false, [](auto& r) { r.chipId = 21500; });
    AddHero(20600, 4, 1, false, [](auto& r) { r.isOpen = 0; });
    auto team = std::make_shared<data::TeamInfo>();
    team->tid = 11;
    for (int32_t hid : {20001, 20200, 0}) team->list->Add()->set_hid(hid);
    game().teamListInfo = {team};
  }

  template <class Fill = void (*)(ConfigHero&)>
  std::shared_ptr<data::HeroInfo> AddHero(int32_t id, int32_t quality, int32_t camp, bool owned,
                                          Fill fill = [](ConfigHero&) {}) {
    rows_.push_back(Make<ConfigHero>([&](ConfigHero& r) {
      r.id = id; r.quality = quality; r.camp = camp; r.isOpen = 1;
      fill(r);
    }));
    Load(rows_);
    auto hero = std::make_shared<data::HeroInfo>(id, data::FindRow<ConfigHero>(id));
    if (owned) {
      auto msg = std::make_shared<data::pb::PBHeroInfo>();
      msg->set_hid(id);
      for (int32_t v : {5, 0, 0, 0, 0}) msg->add_attrs(v);
      hero->SetHeroInfo(msg);
    }
    bag().heroInfoDic[id] = hero;
    return hero;
  }

 private:
  std::vector<ConfigHero> rows_;
};

TEST_F(HeroViewsTest, SortHeroListRules) {
  // Owned, of low quality, with chips enough to summon it again.
  AddHero(20700, 2, 0, true, [](auto& r) { r.chipId = 21400; })->heroChipCount = 30;
  struct Case {
    int32_t a, b, answer;
  } cases[] = {
      {20001, 20001, 1},  {20001, 20200, -1}, {20200, 20001, 1},  // lead heroes: by id, a tie answers 1
      {20300, 20200, -1}, {20200, 20300, 1},                      // the one that can awaken, whatever its quality
      {20400, 20500, -1}, {20500, 20400, 1},                      // unowned: chips enough to summon
      {20200, 20400, 1},  {20400, 20200, -1},                     // a mixed pair answers the same both ways round
      {20500, 20200, -1}, {20200, 20200, 0},
      // An owned hero's chips count for nothing, also against an unowned one: else 20200 before
      // 20700 (quality), 20700 before 20500 (chips) and 20500 before 20200 (quality) make a cycle.
      {20200, 20700, -1}, {20700, 20500, 1}, {20500, 20700, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Eval("r = Database.SortHeroList(" + std::to_string(c.a) + ", " + std::to_string(c.b) + ")"),
              std::to_string(c.answer))
        << c.a << " vs " << c.b;
  EXPECT_NE(Eval("r = Database.SortHeroList(20200, 1)").find("no hero 1"), std::string::npos);
}

TEST_F(HeroViewsTest, BagListsCountsAndGroupings) {
  // The three lists arrive as the stored list objects (0-based, with Count).
  EXPECT_EQ(Eval("function ids(x) local o = {} for i = 0, x.Count - 1 do o[#o+1] = x[i] end "
                 "return table.concat(o, ',') end "
                 "Database.GetBagHeroInfo() held = Database.GetBagHeroInfoByType(4) "
                 "r = ids(held.team) .. '|' .. ids(held.have) .. '|' .. ids(held.notHave) .. '|' .. #held.notHave "
                 ".. tostring(held.notHave[2])"),
            "20001,20200|20300|20400,20500|2nil");
  EXPECT_EQ(bag().heroCount, 5);
  EXPECT_EQ(bag().haveHeroCount, 3);
  EXPECT_EQ(bag().notHaveHeroCount, 2);
  EXPECT_EQ(*bag().haveHeroDic[2], std::vector<int32_t>{20300});
  // Sorting again reorders the stored list in place: a list the script still holds shows it.
  bag().heroInfoDic[20500]->heroChipCount = 30;
  EXPECT_EQ(Eval("local again = Database.GetBagHeroInfoByType(4) "
                 "r = ids(held.notHave) .. tostring(rawequal(again.notHave[0], held.notHave[0]))"),
            "20500,20400true");
  EXPECT_EQ(bag().teamHeroDic.size(), 5u);
  EXPECT_NE(Eval("r = Database.GetBagHeroInfoByType(5)").find("no bag hero list 5"), std::string::npos);

  // A new list object, grouped by quality; it takes a list object as well as a table.
  EXPECT_EQ(Eval("held.grouped = Database.GetBagHeroInfoQuilty({20200, 20300, 20500, 20400}) "
                 "r = ids(held.grouped) .. '|' .. tostring(held.grouped[4])"),
            "20500,20400,20200,20300|nil");  // 20500 now holds more chips
  EXPECT_EQ(Eval("r = ids(Database.GetBagHeroInfoQuilty(held.notHave)) .. '|' .. "
                 "ids(Database.GetBagHeroInfoQuilty(held.grouped))"),
            "20500,20400|20500,20400,20200,20300");
  EXPECT_EQ(Eval("r = Database.GetBagHeroInfoQuilty({}).Count"), "0");
  EXPECT_EQ(Eval("r = table.concat(Database.SortheroInfoTable(held.grouped), ',')"), "20500,20400,20200,20300");
  // Ids in a script table are truncated, not rounded.
  EXPECT_EQ(Eval("r = table.concat(Database.SortheroInfoTable({20200.9, 20300, 20500}), ',')"), "20500,20200,20300");
}

TEST_F(HeroViewsTest, TeamsLooksAndRecords) {
  EXPECT_EQ(Eval("r = Database.GetTeamInfo(0).tid .. '/' .. #Database.GetTeamInfo(0).list"), "11/3");
  // The view's lists are the team's own (0-based, writes reach the team); the view is a copy.
  EXPECT_EQ(Eval("local t = Database.GetTeamInfo(0) t.spells:Add(7) t.formation:Add(3) t.tid = 99 "
                 "r = t.list.Count .. ':' .. t.list[1].hid .. ':' .. tostring(t.list[3]) .. ':' .. t.spells[0]"),
            "3:20200:nil:7");
  const auto& team = *game().teamListInfo[0];
  EXPECT_EQ(team.tid, 11);
  ASSERT_EQ(team.spells->size(), 1);
  EXPECT_EQ(team.spells->Get(0), 7);
  ASSERT_EQ(team.formation->size(), 1);
  EXPECT_NE(Eval("r = Database.GetTeamInfo(6)").find("no team 6"), std::string::npos);
  EXPECT_EQ(Eval("r = Database.GetHeroFashionID()"), "7");
  player().attrs->Resize(10, 0);
  player().attrs->Set(9, 3);
  EXPECT_EQ(Eval("r = Database.GetHeroFashionID()"), "99");
  player().attrs->Set(9, 4);  // a fashion without a row: the default look
  EXPECT_EQ(Eval("r = Database.GetHeroFashionID()"), "7");
  EXPECT_EQ(Eval("r = tostring(Database.Checkhavehero(20200)) .. tostring(Database.Checkhavehero(20400))"),
            "truefalse");
  EXPECT_EQ(Eval("r = Database.GetHeroInfo(20200).hid .. tostring(Database.GetHeroInfo(1))"), "20200nil");
  EXPECT_EQ(Eval("r = Database.GetHeroStar(1) .. tostring(Database.CheckHeroIsLead(20100))"), "0true");
  EXPECT_EQ(Eval("r = Database.GetAllHeroInfoTable()[20300].hid"), "20300");
}

}  // namespace
}  // namespace queries
