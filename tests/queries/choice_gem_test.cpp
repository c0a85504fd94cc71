// The line-up window's choice lists and the gem views and position sums, from a real Lua state.
#include <gtest/gtest.h>

#include "query_fixture.h"

namespace queries {
namespace {

using namespace DataTables;
using data::testing::Make;

// Fills the bag and the line-up directly with made-up items, then compares what the Lua calls
// return as text. Who wears an item is stored twice, in the item's own use entries and in the team
// positions, and a test sets both to agree or to differ on purpose.
class ChoiceGemTest : public testing::QueryTest {
 protected:
  // Each entry maps a team index to the hero who wears the item in that team. Entries keep the
  // given order and a team may appear twice, which GemListAndSums relies on.
  void Use(google::protobuf::RepeatedPtrField<data::pb::IntIntEntry>& use, std::vector<std::pair<int, int>> entries) {
    for (auto [team, hid] : entries) {
      auto* e = use.Add();
      e->set_key(team);
      e->set_value(hid);
    }
  }
  void Jewel(int32_t uid, int32_t bid, int32_t level, std::vector<std::pair<int, int>> use = {}) {
    auto j = std::make_shared<data::Jewelinfo>();
    j->uid = uid;
    j->bid = bid;
    // The only attribute given is the level, which ranks jewels of equal quality.
    j->attrs->Add(level);
    Use(*j->use, use);
    bag().allJewelinfodic[uid] = j;
  }
  void Rune(int32_t uid, int32_t bid, int32_t use) {
    auto r = std::make_shared<data::Runeinfo>();
    r->uid = uid;
    r->bid = bid;
    // The first attribute repeats the uid, so a sum over it shows which rune was read: rune 40
    // gives 40 in GemListAndSums.
    for (int32_t v : {uid, 0, 0, 0, 1, 0}) r->attrs->Add(v);
    r->use = use;
    bag().allRuneinfoodic[uid] = r;
  }
  void Equip(int32_t uid, int32_t bid, std::vector<int32_t> attrs, std::vector<std::pair<int, int>> use = {},
             std::vector<int32_t> gems = {}) {
    auto e = std::make_shared<data::pb::PBEquipInfo>();
    e->set_uid(uid);
    e->set_bid(bid);
    for (int32_t v : attrs) e->add_attrs(v);
    for (int32_t g : gems) e->add_gems(g);
    Use(*e->mutable_use(), use);
    bag().allEquipInfo[uid] = e;
  }
  struct Pos {
    int32_t hid;
    std::vector<int32_t> equips, jewels, runes;
  };
  // Replaces the whole line-up; the index in the outer list is the team index that the use entries
  // refer to. An item uid of -1 stands for a slot with nothing in it.
  void Teams(std::vector<std::vector<Pos>> teams) {
    game().teamListInfo.clear();
    for (const auto& positions : teams) {
      auto team = std::make_shared<data::TeamInfo>();
      for (const auto& p : positions) {
        auto* pos = team->list->Add();
        pos->set_hid(p.hid);
        for (int32_t v : p.equips) pos->add_equips(v);
        for (int32_t v : p.jewels) pos->add_jewels(v);
        for (int32_t v : p.runes) pos->add_runes(v);
      }
      game().teamListInfo.push_back(team);
    }
  }
  // Joins the uids in list order, so an expectation checks the order as well as the members. An
  // empty list gives an empty string.
  std::string Uids(const std::string& call) {
    return Eval("local o = {} for _, v in ipairs(" + call + ") do o[#o+1] = v.uid end r = table.concat(o, ',')");
  }
};

TEST_F(ChoiceGemTest, JewelAndRuneChoices) {
  Load<ConfigJewel>({Make<ConfigJewel>([](auto& r) { r.id = 1; r.type = 1; r.quality = 2; }),
                     Make<ConfigJewel>([](auto& r) { r.id = 2; r.type = 2; r.quality = 2; }),
                     Make<ConfigJewel>([](auto& r) { r.id = 3; r.type = 1; r.quality = 3; })});
  Jewel(10, 2, 1, {{0, 20001}});             // worn by the hero: type 2 is excluded for his type-1 slot
  Jewel(11, 1, 1);                           // free
  Jewel(12, 3, 1, {{1, 20002}, {0, 20003}});  // worn by two other heroes: once, among the worn
  Jewel(13, 1, 5, {{1, 20001}});             // worn by the same hero in another team: never
  Jewel(14, 2, 9);                           // free but of an excluded type
  Jewel(15, 3, 1);
  Teams({{{20001, {}, {10, -1}, {}}, {20003, {}, {12}, {}}, {20005, {}, {}, {}}}});
  // Free jewels come before worn ones, and inside each group quality ranks before level. Here 15
  // (quality 3) precedes 11 (quality 2), while 12 is last despite its quality 3 because it is
  // worn. In the next query 14 at level 9 precedes 11 at level 1, and 13 at level 5 precedes 10 at
  // level 1.
  EXPECT_EQ(Uids("Database.GetSelectjewel(0, 1)"), "15,11,12");
  // A hero who wears nothing excludes no type: free ones first.
  EXPECT_EQ(Uids("Database.GetSelectjewel(2, 2)"), "15,14,11,12,13,10");
  EXPECT_EQ(Uids("Database.GetSelectjewel(1, 2)"), "14,10");  // type 1 is worn in his other slot
  // The team has three positions, so position 5 does not exist and yields an empty list, not an
  // error.
  EXPECT_EQ(Uids("Database.GetSelectjewel(5, 1)"), "");

  Load<ConfigRuneInfo>({Make<ConfigRuneInfo>([](auto& r) { r.id = 1; r.type = 1; }),
                        Make<ConfigRuneInfo>([](auto& r) { r.id = 2; r.type = 2; })});
  Rune(30, 1, 1);  // the rune now in the slot: among the worn
  Rune(31, 1, 0);
  Rune(32, 2, 0);  // free but of the type worn in the other slot
  Rune(33, 2, 1);
  // The line-up above was built without runes; 30 and 33 go to hero 20001 here, in that order.
  // Slot 1 is the first one, holding 30, so the type 2 of rune 33 in the other slot is what rules
  // out 32 and 33.
  game().teamListInfo[0]->list->Mutable(0)->add_runes(30);
  game().teamListInfo[0]->list->Mutable(0)->add_runes(33);
  EXPECT_EQ(Uids("Database.GetSelectrune(0, 1)"), "31,30");
}

TEST_F(ChoiceGemTest, EquipmentChoice) {
  Load<ConfigEquipment>({Make<ConfigEquipment>([](auto& r) { r.id = 1; r.index = 0; r.quality = 1; }),
                         Make<ConfigEquipment>([](auto& r) { r.id = 2; r.index = 0; r.quality = 3; }),
                         Make<ConfigEquipment>([](auto& r) { r.id = 3; r.index = 1; })});
  Equip(1, 1, {1});
  Equip(2, 2, {1});
  Equip(3, 3, {1});
  Equip(4, 1, {1}, {{1, 20002}, {0, 20004}});  // worn in slot 0 by two positions: once
  Equip(5, 1, {1}, {{0, 20001}});              // worn by the hero being equipped: never
  Teams({{{20001, {5}, {}, {}}, {20004, {4}, {}, {}}}, {{20002, {4}, {}, {}}}});
  // Equipment 3 has index 1 and does not fit slot 0. Of the free pieces, 2 (quality 3) precedes 1
  // (quality 1), and the worn 4 follows.
  EXPECT_EQ(Uids("Database.GetSelectEquip(0, 20001)"), "2,1,4");
  // Now 4 is left out, because one of its two wearers is the hero asked for, and 5 becomes a
  // choice as a piece worn by someone else.
  EXPECT_EQ(Uids("Database.GetSelectEquip(0, 20004)"), "2,1,5");
}

TEST_F(ChoiceGemTest, GemListAndSums) {
  Load<ConfigEquipment>({Make<ConfigEquipment>([](auto& r) { r.id = 1; r.index = 2; }),
                         Make<ConfigEquipment>([](auto& r) { r.id = 2; r.index = 0; })});
  Load<ConfigGem>({Make<ConfigGem>([](auto& r) { r.id = 501; r.level = 3; }),
                   Make<ConfigGem>([](auto& r) { r.id = 502; r.level = 4; })});
  Equip(1, 1, {2, 0, 0, 4}, {{0, 20002}}, {501, 0, 502});
  Equip(2, 2, {6, 0, 0, 1}, {{0, 20002}, {0, 20001}});  // the first current entry decides
  Equip(3, 1, {1}, {{1, 20009}});                        // worn only elsewhere
  Equip(4, 2, {1});                                      // free
  Equip(5, 2, {1}, {{0, 20777}});                        // its wearer left the line-up
  Equip(6, 1, {1}, {{0, 20001}});
  Teams({{{20001, {6}, {}, {}}, {20002, {1, 2, -1}, {}, {40}}}, {{20009, {3}, {}, {}}}});
  game().CurrentTeamIndex = 0;
  player().team = 0;
  // 6 is worn at the first position of the current team, 2 and 1 at the second. 3 and 4 follow,
  // since nobody in this team wears them, and 5 is missing because hero 20777 has no position.
  EXPECT_EQ(Uids("Database.GetGemUIallEquips()"), "6,2,1,3,4");
  // Equipment 1 at position 1 holds gems 501 and 502, so 3 + 4 = 7; the gem id 0 and the equipment
  // uid -1 add nothing. Position 0 has no gems and position 5 does not exist, and both give 0.
  EXPECT_EQ(Eval("r = Database.GemLevel(1) .. '/' .. Database.GemLevel(0) .. '/' .. Database.GemLevel(5)"), "7/0/0");
  // The 5 adds the fourth attributes of equipments 1 and 2 at position 1 (4 + 1). The 4 is that
  // attribute of equipment 1 alone, and the 6 is the first attribute of equipment 2.
  EXPECT_EQ(Eval("r = Database.StarUpLevl(1) .. '/' .. Database.Star(1) .. '/' .. Database.EquipLevel(2)"), "5/4/6");
  Rune(40, 1, 1);
  EXPECT_EQ(Eval("r = Database.RuneStarSum(1)"), "40");

  EXPECT_EQ(Eval("r = Database.GemId(9)"), "0");  // no resonance rows
  Load<ConfigGemResonate>({Make<ConfigGemResonate>([](auto& r) { r.id = 1; r.level = 5; r.position = 2; r.addPercent = 10; }),
                           Make<ConfigGemResonate>([](auto& r) { r.id = 2; r.level = 10; r.position = 3; r.addPercent = 20; }),
                           Make<ConfigGemResonate>([](auto& r) { r.id = 3; r.level = 20; r.position = 4; r.addPercent = 30; })});
  // The row is the last one whose level does not exceed the given level, or 0 below the first. The
  // cases sit on both sides of each threshold: 9 still gives row 1, 10 gives row 2.
  struct Case {
    int32_t level, row;
  } cases[] = {{4, 0}, {5, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {99, 3}};
  for (const auto& c : cases)
    EXPECT_EQ(Eval("r = Database.GemId(" + std::to_string(c.level) + ")"), std::to_string(c.row)) << c.level;
  EXPECT_EQ(Eval("local m = Database.GemMessage(4) r = m[1]"), "0");
  EXPECT_EQ(Eval("local m = Database.GemMessage(12) r = m[3] .. '/' .. Database.GemAtt(12) .. '/' .. Database.Gem(12)"),
            "20/20/3");
  EXPECT_EQ(Eval("r = table.concat(Database.Gems(), ',')"), "5,10,20");
}

}  // namespace
}  // namespace queries
