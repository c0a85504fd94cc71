// Equipment and gem views and checks, stepped prices, purchase limits and point timers, called
// from a real Lua state.
#include <gtest/gtest.h>

#include "query_fixture.h"

namespace queries {
namespace {

using namespace DataTables;
using data::testing::Make;

class EquipPriceTest : public testing::QueryTest {
 protected:
  void AddEquip(int32_t uid, int32_t bid, int32_t level, int32_t star, bool worn) {
    auto e = std::make_shared<data::pb::PBEquipInfo>();
    e->set_uid(uid);
    e->set_bid(bid);
    for (int32_t v : {level, 0, 0, star}) e->add_attrs(v);
    if (worn) e->add_use()->set_key(1);
    bag().allEquipInfo[uid] = e;
  }
  // Team 0 is current; each position is a hero id and its equipment slots.
  void Teams(std::vector<std::vector<std::pair<int32_t, std::vector<int32_t>>>> teams) {
    game().teamListInfo.clear();
    for (const auto& positions : teams) {
      auto team = std::make_shared<data::TeamInfo>();
      for (const auto& [hid, slots] : positions) {
        auto* pos = team->list->Add();
        pos->set_hid(hid);
        for (int32_t uid : slots) pos->add_equips(uid);
      }
      game().teamListInfo.push_back(team);
    }
  }
  void Money(int slot, int32_t value) {
    if (player().money->size() <= slot) player().money->Resize(slot + 1, 0);
    player().money->Set(slot, value);
  }
  void Prices(std::vector<std::pair<int32_t, int32_t>> steps) {  // buyNum, price
    std::vector<ConfigIncPrice> rows;
    int32_t id = 1;
    for (auto [buyNum, price] : steps)
      rows.push_back(Make<ConfigIncPrice>([&](auto& r) { r.id = id++; r.group = 7; r.buyNum = buyNum; r.price = price; }));
    Load(rows);
  }
};

TEST_F(EquipPriceTest, EquipmentSortTeamsAndMissions) {
  Load<ConfigEquipment>({Make<ConfigEquipment>([](auto& r) { r.id = 301; r.index = 0; r.quality = 1; }),
                         Make<ConfigEquipment>([](auto& r) { r.id = 302; r.index = 2; r.quality = 4; }),
                         Make<ConfigEquipment>([](auto& r) { r.id = 303; r.index = 2; r.quality = 1; })});
  AddEquip(0, 301, 1, 0, true);
  AddEquip(1, 302, 5, 0, false);
  AddEquip(2, 301, 3, 0, true);
  AddEquip(3, 303, 1, 0, false);
  AddEquip(4, 303, 1, 0, false);
  AddEquip(5, 303, 1, 1, false);  // star 1: no mission piece
  Teams({{{20001, {0, -1, 3}}, {20002, {2, -1, -1}}}, {{20003, {-1, -1, 4}}}});
  // Worn before unworn whatever the quality; worn pieces by higher level.
  EXPECT_EQ(Eval("local o = {} for _, e in ipairs(Database.GetAllEquipInfoTable()) do o[#o+1] = e.uid end "
                 "r = table.concat(o, ',')"),
            "2,0,1,3,4,5");
  EXPECT_EQ(Eval("r = table.concat(Database.GetAllTeamEquip(), ',')"), "0,3,2,4");
  EXPECT_EQ(Eval("r = table.concat(Database.GetAllTeamEquip(2), ',')"), "3,4");
  EXPECT_EQ(Eval("r = table.concat(Database.GetAllTeamInfoEquip(0), ',')"), "0,2");
  // Every position must have the slot asked for: a shorter list or a negative slot fails the call.
  for (const char* bad : {"r = Database.GetAllTeamEquip(3)", "r = Database.GetAllTeamInfoEquip(3)",
                          "r = Database.GetAllTeamEquip(-1)", "r = Database.GetAllTeamInfoEquip(-2)"})
    EXPECT_NE(Eval(bad).find("no equipment slot"), std::string::npos) << bad;
  EXPECT_EQ(Eval("r = Database.GetTeamEquip(2).hid"), "20002");
  EXPECT_EQ(Eval("r = tostring(Database.GetTeamEquip(4)) .. tostring(Database.CheckTeamEquip(3))"), "niltrue");
  // Piece 3 is worn by the current team; piece 4 only by another team.
  EXPECT_EQ(Eval("local o = {} for _, e in ipairs(Database.GetGuildMissionEquip(2)) do o[#o+1] = e.uid end "
                 "r = table.concat(o, ',')"),
            "4");
  EXPECT_NE(Eval("r = Database.GetEquipInfoTable(99)").find("no equipment 99"), std::string::npos);
}

TEST_F(EquipPriceTest, StrengthenAndAdvanceChecks) {
  Load<ConfigSystemOpen>({Make<ConfigSystemOpen>([](auto& r) { r.id = 4; r.open = 1; }),
                          Make<ConfigSystemOpen>([](auto& r) { r.id = 5; r.open = 1; })});
  Load<ConfigEquipment>({Make<ConfigEquipment>([](auto& r) { r.id = 301; r.index = 1; r.nextId = 302; r.needLevel = 3; }),
                         Make<ConfigEquipment>([](auto& r) {
                           r.id = 302; r.index = 1; r.costCoin = 50; r.cost = {{0, 99}, {10001, 2}};
                         }),
                         Make<ConfigEquipment>([](auto& r) { r.id = 303; r.index = 1; })});
  Load<ConfigEquipLevelUp>({Make<ConfigEquipLevelUp>([](auto& r) { r.id = 4; r.price = {10, 40}; }),
                            Make<ConfigEquipLevelUp>([](auto& r) { r.id = 11; r.price = {10, 40}; })});
  player().level = 10;
  Money(2, 40);
  AddEquip(1, 301, 3, 0, true);
  AddEquip(2, 301, 10, 0, true);  // at the player's level
  AddEquip(3, 301, 3, 0, false);
  AddEquip(4, 303, 9, 0, true);   // no next piece
  game().RedStateDic[38] = false;
  EXPECT_EQ(Eval("r = tostring(Database.CheckEquipaddlevel(2)) .. tostring(Database.CheckEquipaddlevel(3))"),
            "falsefalse");
  EXPECT_FALSE(game().RedStateDic[38]);
  EXPECT_EQ(Eval("r = Database.CheckEquipaddlevel(1)"), "true");
  EXPECT_TRUE(game().RedStateDic[38]);
  Money(2, 39);
  EXPECT_EQ(Eval("r = Database.CheckEquipaddlevel(1)"), "false");

  Money(2, 50);
  EXPECT_EQ(Eval("r = Database.CheckEquipBreak(1)"), "false");  // the cost item is not held at all
  auto prop = std::make_shared<data::pb::PBItemInfo>();
  prop->set_bid(10001);
  prop->set_num(2);
  bag().allPropInfo[10001] = prop;
  EXPECT_EQ(Eval("r = Database.CheckEquipBreak(1)"), "true");  // the pair of item 0 is ignored
  EXPECT_EQ(Eval("r = tostring(Database.CheckEquipBreak(3)) .. tostring(Database.CheckEquipBreak(4))"),
            "falsefalse");
}

TEST_F(EquipPriceTest, GemsAnswerNilOrFail) {
  Load<ConfigGem>({Make<ConfigGem>([](auto& r) { r.id = 1; r.type = 3; r.level = 1; }),
                   Make<ConfigGem>([](auto& r) { r.id = 2; r.type = 3; r.level = 2; })});
  auto gem = std::make_shared<data::pb::PBItemInfo>();
  gem->set_bid(40001);
  gem->set_num(5);
  bag().allGemInfo[40001] = gem;
  EXPECT_EQ(Eval("r = #Database.GetAllGemInfoTable() .. Database.GetGemInfoTabel(40001).num"), "15");
  EXPECT_EQ(Eval("r = Database.GetGemInfoTabel(40002)"), "nil");
  EXPECT_EQ(Eval("r = Database.GetGeminfoattype(3, 2).id"), "2");
  for (const char* bad : {"r = Database.GetGeminfoattype(3, 3)", "r = Database.GetGeminfoattype(3, 0)",
                          "r = Database.GetGeminfoattype(9, 1)"})
    EXPECT_NE(Eval(bad).find("no gem"), std::string::npos) << bad;
}

TEST_F(EquipPriceTest, SteppedPricesAndRows) {
  Prices({{1, 10}, {5, 20}, {10, 50}});
  struct Case {
    int32_t times, price;
  } cases[] = {{0, 0}, {1, 10}, {4, 10}, {5, 20}, {9, 20}, {10, 50}, {11, 50}, {INT32_MAX, 50}, {-3, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(Eval("r = Database.GetCoinCost(7, " + std::to_string(c.times) + ")"), std::to_string(c.price)) << c.times;
    EXPECT_EQ(Eval("local row = Database.GetIncPrice(7, " + std::to_string(c.times) + ") r = row and row.price or 0"),
              std::to_string(c.price))
        << c.times;
  }
  EXPECT_EQ(Eval("r = Database.GetCoinCost(7)"), "10");
  EXPECT_NE(Eval("r = Database.GetCoinCost(8, 1)").find("no price steps"), std::string::npos);
}

TEST_F(EquipPriceTest, PurchaseLimitPricesTheNextBuys) {
  Prices({{1, 10}, {2, 20}, {3, 30}});
  // The i-th buy is priced at step bought + i: 10, 20, 30, 30, 30 after one buy; nothing bought
  // prices the first buy below the first step, at 0.
  struct Case {
    int32_t bought, count, money;
    const char* answer;
  } cases[] = {{1, 5, 35, "30,2"}, {1, 5, 5, "0,0"},        {1, 5, 100, "90,4"}, {1, 5, 120, "120,5"},
               {2, 1, 20, "20,1"}, {2, 1, 19, "0,0"},       {0, 2, 9, "0,1"},    {1, 0, 100, "0,0"},
               {1, -2, 100, "0,-2"},
               // Totals past 32 bits never wrap: the money bounds them.
               {1, 2000000000, INT32_MAX, "2147483640,71582789"}};
  for (const auto& c : cases) {
    Money(3, c.money);
    EXPECT_EQ(Eval("r = table.concat(Database.GetBuyGoodsMax(7, " + std::to_string(c.bought) + ", " +
                   std::to_string(c.count) + ", 3), ',')"),
              c.answer)
        << c.bought << "/" << c.count << "/" << c.money;
  }
}

TEST_F(EquipPriceTest, FullPointTimesAndRedFlags) {
  Load<ConfigLevelUp>({Make<ConfigLevelUp>([](auto& r) { r.level = 10; r.vit = 100; r.vim = 20; })},
                      [](const ConfigLevelUp& r) { return r.level; });
  player().level = 10;
  player().attrs->Resize(3, 0);
  EXPECT_NE(Eval("r = Database.GetAllVITTIME()").find("no point timer 0"), std::string::npos);
  auto timer = [&](int key, int64_t next, int64_t interval) {
    auto p = std::make_shared<data::PointInfo>();
    p->nextTime = next;
    p->interval = interval;
    game().pointinfos[key] = p;
  };
  // A day boundary lies between now and full: the times just add up in milliseconds.
  const int64_t next = 1'767'139'000'000;
  timer(0, next, 360'000);
  timer(1, 0, 360'000);
  player().attrs->Set(1, 99);
  EXPECT_EQ(Eval("r = Database.GetAllVITTIME()"), std::to_string(next));  // one point missing
  player().attrs->Set(1, 40);
  EXPECT_EQ(Eval("r = Database.GetAllVITTIME()"), std::to_string(next + 59 * 360'000));
  // At or above the cap with the timer still running: the same sum, which lies before nextTime.
  player().attrs->Set(1, 100);
  EXPECT_EQ(Eval("r = Database.GetAllVITTIME()"), std::to_string(next - 360'000));
  player().attrs->Set(1, 102);
  EXPECT_EQ(Eval("r = Database.GetAllVITTIME()"), std::to_string(next - 3 * 360'000));
  player().attrs->Set(2, 0);
  EXPECT_EQ(Eval("r = Database.GetAllVIMTIME()"), "0");  // nextTime 0, whatever is missing
  timer(1, -5, 360'000);
  EXPECT_EQ(Eval("r = Database.GetAllVIMTIME()"), "0");
  // Server values past 64 bits wrap instead of overflowing.
  timer(0, INT64_MAX, INT64_MAX);
  player().attrs->Set(1, 0);
  EXPECT_EQ(Eval("r = Database.GetAllVITTIME()"), std::to_string(int64_t(uint64_t(INT64_MAX) * 100)));

  game().RedStateDic[5] = false;
  EXPECT_EQ(Eval("Database.SetRedbool(5, true) Database.SetRedbool(500, true) "
                 "r = tostring(Database.GetRedbool(5)) .. tostring(Database.GetRedbool(500))"),
            "truefalse");
  EXPECT_EQ(game().RedStateDic.count(500), 0u);
}

}  // namespace
}  // namespace queries
