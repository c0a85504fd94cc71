// The prop, jewel and rune views and checks, called from a real Lua state as a window script
// calls them.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "query_fixture.h"

namespace queries {
namespace {

using namespace DataTables;
using data::testing::Make;

// Joins a field of a list's records: ids(t, "bid") -> "1,2,3".
constexpr const char* kIds = R"(
local function ids(t, key)
  local out = {}
  for _, v in ipairs(t) do out[#out + 1] = key and tostring(v[key]) or tostring(v) end
  return table.concat(out, ",")
end
-- The same for a list object: 0-based, with Count, nil past its end.
local function listed(l, key)
  local out = {}
  for i = 0, l.Count - 1 do out[#out + 1] = key and tostring(l[i][key]) or tostring(l[i]) end
  assert(#l == l.Count and l[l.Count] == nil and l[-1] == nil)
  return table.concat(out, ",")
end
)";

// The result is not put in the bag; tests store it under its bid in `allPropInfo` themselves.
std::shared_ptr<data::pb::PBItemInfo> Prop(int32_t bid, int32_t num) {
  auto p = std::make_shared<data::pb::PBItemInfo>();
  p->set_bid(bid);
  p->set_num(num);
  return p;
}

class QueriesTest : public testing::QueryTest {
 protected:
  // Each call runs its own chunk, so the local helpers of `kIds` are put in front of every
  // snippet. A snippet answers through the global `r`, which comes back as text; a raised error
  // comes back as text too, which is why the miss cases search for a message.
  std::string Run(const std::string& code) { return Eval(std::string(kIds) + code); }

  // A jewel counts as worn through an entry in its own `use` list, which is separate from the
  // slots that `Teams` fills. A test may set one without the other: jewel 1 below sits in a team
  // but has no `use` entry. A second call with the same uid replaces the first jewel.
  void AddJewel(int32_t uid, int32_t bid, std::vector<int32_t> attrs, bool worn = false, int32_t isSuccess = 0) {
    auto j = std::make_shared<data::Jewelinfo>();
    j->uid = uid;
    j->bid = bid;
    j->attrs->Add(attrs.begin(), attrs.end());
    if (worn) j->use->Add()->set_key(1);
    j->isSuccess = isSuccess;
    bag().allJewelinfodic[uid] = j;
  }
  // attrs: [0] star, [3] material flag, [4] level, [5] awakening.
  void AddRune(int32_t uid, int32_t bid, int32_t star, int32_t level, int32_t awake, int32_t use = 0) {
    auto r = std::make_shared<data::Runeinfo>();
    r->uid = uid;
    r->bid = bid;
    // The order of this list is the layout the queries read by index, so the zeros at 1 to 3 must
    // stay to keep level at 4 and awakening at 5.
    for (int32_t v : {star, 0, 0, 0, level, awake}) r->attrs->Add(v);
    r->use = use;
    bag().allRuneinfoodic[uid] = r;
  }
  // Teams of positions, each a list of jewel (or rune) uids; team 0 is current.
  void Teams(std::vector<std::vector<std::vector<int32_t>>> teams, bool runes = false) {
    // Clears first, so each call describes the whole set of teams and nothing is left from an
    // earlier one.
    game().teamListInfo.clear();
    for (const auto& positions : teams) {
      auto team = std::make_shared<data::TeamInfo>();
      for (const auto& slots : positions) {
        auto* pos = team->list->Add();
        pos->set_hid(20001);
        // The uid is stored as given, so 0 and -1 can stand for slots without a jewel or rune.
        for (int32_t uid : slots) runes ? pos->add_runes(uid) : pos->add_jewels(uid);
      }
      game().teamListInfo.push_back(team);
    }
    player().team = 0;
  }
};

TEST_F(QueriesTest, PropViewsSortSplitAndAnswerMisses) {
  // Runs before any row or prop is loaded: an empty bag must give empty lists, not nil or an
  // error.
  EXPECT_EQ(Run("local p = Database.GetPackAllItemInfoTable() "
                "r = #Database.GetAllItemInfoTable() .. '/' .. p.props.Count .. '/' .. p.mats.Count"),
            "0/0/0");
  // The rows separate the sort keys one by one. 10003 leads by order 9 against 5 despite its
  // lowest quality, 10004 comes next by quality 3, and 10001 and 10002 tie on both, so the lower
  // id goes first. Only type 1 lands in `props`; types 0 and 2 both land in `mats`.
  Load<ConfigItem>({Make<ConfigItem>([](auto& r) { r.id = 10001; r.order = 5; r.quality = 2; r.type = 1; }),
                    Make<ConfigItem>([](auto& r) { r.id = 10002; r.order = 5; r.quality = 2; r.type = 2; }),
                    Make<ConfigItem>([](auto& r) { r.id = 10003; r.order = 9; r.quality = 1; r.type = 0; }),
                    Make<ConfigItem>([](auto& r) { r.id = 10004; r.order = 5; r.quality = 3; r.type = 1; })});
  // 10005 is held but has no config row, so the views leave it out and log it. The ids go in
  // unsorted so that the expected order can't come from insertion.
  for (int32_t bid : {10002, 10001, 10004, 10003, 10005}) bag().allPropInfo[bid] = Prop(bid, 3);
  engine::log::Capture captured;
  EXPECT_EQ(Run("r = ids(Database.GetAllItemInfoTable(), 'bid')"), "10003,10004,10001,10002");
  EXPECT_EQ(Run("local p = Database.GetPackAllItemInfoTable() r = listed(p.props, 'bid') .. '|' .. listed(p.mats, 'bid')"),
            "10004,10001|10003,10002");
  // Two views have skipped 10005 by now, yet it is logged once, not once per view.
  EXPECT_EQ(captured.Count("10005"), 1u);
  // The two lookups treat a miss differently: this one answers a record with the asked bid and a
  // count of 0, while `GetItemInfoTable` answers nil.
  EXPECT_EQ(Run("local p = Database.GetItemInfoByID(77) r = p.bid .. '/' .. p.num"), "77/0");
  EXPECT_EQ(Run("r = Database.GetItemInfoByID(10001).num"), "3");
  EXPECT_EQ(Run("r = Database.GetItemInfoTable(77)"), "nil");
  // A full tie (the same prop) answers 1, never 0.
  EXPECT_EQ(Run("local t = Database.GetAllItemInfoTable() r = Database.SortProp(t[2], t[2]) .. Database.SortProp(t[1], t[2])"), "1-1");
}

TEST_F(QueriesTest, JewelViewsTeamsAndMaterials) {
  Load<ConfigJewel>({Make<ConfigJewel>([](auto& r) { r.id = 501; r.quality = 3; r.type = 1; }),
                     Make<ConfigJewel>([](auto& r) { r.id = 502; r.quality = 2; r.type = 1; }),
                     Make<ConfigJewel>([](auto& r) { r.id = 503; r.quality = 2; r.type = 2; })});
  AddJewel(1, 501, {1, 0, 0, 0});
  AddJewel(2, 502, {3, 0, 0, 0}, /*worn=*/true);
  AddJewel(3, 503, {3, 0, 0, 0});
  AddJewel(4, 502, {1, 0, 0, 0}, false, 0b1000101);
  AddJewel(5, 502, {1, 0, 0, 1});  // locked
  AddJewel(6, 501, {2, 0, 0, 0});
  for (int32_t uid : {7, 8, 9}) AddJewel(uid, 502, {1, 0, 0, 0});
  // Jewel 2 is worn in another team only; uid 0 is no jewel; jewel 1 is worn twice.
  Teams({{{1, -1}}, {{2, 1, 0}}});

  // Quality falls first, then the first attribute: 6 and 1 have quality 3 with values 2 and 1,
  // then 2 and 3 have quality 2 with value 3, then the rest with value 1.
  EXPECT_EQ(Run("r = ids(Database.GetAllJewelInfoTabel(), 'uid')"), "6,1,2,3,4,5,7,8,9");
  // Only the current team decides the split, so jewel 2 goes to `noputs` although team 1 holds it.
  EXPECT_EQ(Run("local p = Database.GetpackJewels() r = listed(p.curteams, 'uid') .. '|' .. listed(p.noputs, 'uid')"),
            "1|6,2,3,4,5,7,8,9");
  // Covers every team, unlike the split above. The slots hold 1, -1, 2, 1 and 0; the repeat and
  // the two non-jewels drop out.
  EXPECT_EQ(Run("r = ids(Database.GetAllTeamJewel())"), "1,2");
  EXPECT_EQ(Run("r = Database.GetTeamJewel(1).hid"), "20001");
  // Nil because jewel 2 sits in team 1 and this lookup stays within the current team.
  EXPECT_EQ(Run("r = Database.GetTeamJewel(2)"), "nil");
  // Takes a bid, not a uid. Jewels 1 and 6 share 501 and the one in the current team is answered;
  // 502 has several jewels, none in that team, hence nil.
  EXPECT_EQ(Run("r = Database.GetPlayerJewelinfo(501).uid"), "1");
  EXPECT_EQ(Run("r = Database.GetPlayerJewelinfo(502)"), "nil");
  // Free, star 0, quality not above (2) or below (1) the target's; material order.
  EXPECT_EQ(Run("r = ids(Database.GetJewelUpstarChoosetab(1, 2), 'uid')"), "4,7,8,9,3,6");
  // Jewel 6 drops out because its quality 3 equals the target's. Jewels 2 (worn) and 5 (locked)
  // are missing from both lists.
  EXPECT_EQ(Run("r = ids(Database.GetJewelUpstarChoosetab(1, 1), 'uid')"), "4,7,8,9,3");
  EXPECT_EQ(Run("r = #Database.GetJewelUpstarChoosetab(1, 3)"), "0");
  EXPECT_EQ(Run("r = ids(Database.GetJewelBagAllInfo(), 'uid')"), "3,6");
  // Lists the other free jewels of jewel 4's bid, leaving out itself, worn 2 and locked 5. A
  // second argument of 0 sets no limit and yields records; 2 yields at most two, as plain uids.
  EXPECT_EQ(Run("r = ids(Database.GetBagAllJewel(4, 0), 'uid')"), "7,8,9");
  EXPECT_EQ(Run("r = ids(Database.GetBagAllJewel(4, 2))"), "7,8");
  // Jewel 4's `isSuccess` is 0b1000101, which has three bits set.
  EXPECT_EQ(Run("r = Database.GetJewelskilllevel(4)"), "3");
  EXPECT_EQ(Run("r = tostring(Database.IsHaveJew(9)) .. tostring(Database.IsHaveJew(99))"), "truefalse");
  EXPECT_EQ(Run("r = Database.GetSetshowJewel(true, true) and Database.GetSetshowJewel(false, false)"), "true");
  EXPECT_NE(Run("r = Database.GetJewelInfoTable(99)").find("no jewel 99"), std::string::npos);
  EXPECT_NE(Run("r = Database.GetJewelUpstarGroup(4)").find("error"), std::string::npos);
}

TEST_F(QueriesTest, RuneViewsAndChecks) {
  Load<ConfigRuneInfo>({Make<ConfigRuneInfo>([](auto& r) { r.id = 601; r.quality = 2; r.awakeGroupID = 10; }),
                        Make<ConfigRuneInfo>([](auto& r) { r.id = 602; r.quality = 3; })});
  Load<ConfigRuneLevel>({Make<ConfigRuneLevel>([](auto& r) { r.level = 3; r.levelExp = {100, 200, 300}; })},
                        [](const ConfigRuneLevel& r) { return r.level; });
  Load<ConfigRuneAwake>(
      {Make<ConfigRuneAwake>([](auto& r) { r.id = 1; r.group = 10; r.awake = 1; r.level = 2; r.costCoin = 100; r.costCards = 2; r.cost = {{10001, 1}}; }),
       Make<ConfigRuneAwake>([](auto& r) { r.id = 2; r.group = 10; r.awake = 2; r.level = 4; }),
       Make<ConfigRuneAwake>([](auto& r) { r.id = 3; r.group = 10; r.awake = 3; r.level = 6; })});
  // Feature 42 opens at player level 5: the level 10 set below passes, and the 4 set near the end
  // closes it.
  Load<ConfigSystemOpen>({Make<ConfigSystemOpen>([](auto& r) { r.id = 42; r.open = 5; })});
  AddRune(11, 601, 0, 1, 0);
  AddRune(12, 601, 0, 1, 0);
  AddRune(13, 601, 1, 1, 0);     // star 1: upgradeable, not a base rune
  AddRune(14, 601, 0, 3, 0, 1);  // worn
  AddRune(15, 601, 0, 1, 0, 2);  // a worn base rune
  AddRune(16, 602, 0, 1, 0);
  Teams({{{14}}, {{15, 0, 14}}}, /*runes=*/true);
  player().level = 10;
  // Indexes 2 and 31 are written next, so the list must first be long enough to hold them.
  player().money->Resize(32, 0);
  player().money->Set(2, 100);
  player().money->Set(31, 200);
  bag().allPropInfo[10001] = Prop(10001, 1);

  // Quality comes first (16), then star (13), then level (14); the remaining ties go by uid.
  EXPECT_EQ(Run("r = ids(Database.GetAllRuneInfoTabel(), 'uid')"), "16,13,14,11,12,15");
  EXPECT_EQ(Run("r = ids(Database.GetAllTeamRunes(), 'uid')"), "14,15");
  EXPECT_EQ(Run("r = ids(Database.GetAllTeamRune())"), "14,15");
  EXPECT_EQ(Run("local p = Database.GetpackRunes() r = listed(p.curteams, 'uid') .. '|' .. listed(p.noputs, 'uid')"),
            "14|16,13,11,12,15");
  EXPECT_EQ(Run("r = ids(Database.GetRuneBagAllInfo(), 'uid')"), "13");
  EXPECT_EQ(Run("r = ids(Database.GetRuneBagCanDecomposeInfo(), 'uid')"), "11,12,16");
  // Counts the other base runes of bid 601, as one bid for each. Worn 15 is included, while 13
  // (star 1) and 14 (level 3) are not.
  EXPECT_EQ(Run("r = ids(Database.GetRunenum(601, 11))"), "601,601");
  // The order matters: `GetRuneOnlynum` fixes the bid and the rune to leave out, and
  // `GetallBaseOnlyRune`, which takes no arguments, then hands out the uids.
  EXPECT_EQ(Run("Database.GetRuneOnlynum(601, 11) r = ids(Database.GetallBaseOnlyRune())"), "12,15");

  // Rune 14 is at level 3 with quality 2, so its price is the second entry of `levelExp`, 200,
  // exactly what money index 31 holds. At 199 the same check fails.
  EXPECT_EQ(Run("r = Database.CheckRuneIsLevel(14)"), "true");
  EXPECT_EQ(Run("r = Database.CheckRuneIsLevel(11)"), "false");  // not worn
  EXPECT_EQ(Run("r = Database.CheckRuneIsAwake(14)"), "true");    // two spare cards: 11, 12
  player().money->Set(31, 199);
  player().money->Set(2, 99);
  EXPECT_EQ(Run("r = tostring(Database.CheckRuneIsLevel(14)) .. tostring(Database.CheckRuneIsAwake(14))"),
            "falsefalse");
  // Restores the coins so that the missing card alone can explain the next false. Of the runes
  // left, only 11 is spare: 13 has a star and 15 is worn.
  player().money->Set(2, 100);
  bag().allRuneinfoodic.erase(12);
  EXPECT_EQ(Run("r = Database.CheckRuneIsAwake(14)"), "false");  // one card short
  // At the group's last step, or in a group of fewer than two rows: false.
  AddRune(17, 601, 0, 9, 3, 1);
  EXPECT_EQ(Run("r = Database.CheckRuneIsAwake(17)"), "false");
  EXPECT_EQ(Run("r = Database.CheckRuneIsAwake(16)"), "false");
  player().level = 4;
  EXPECT_EQ(Run("r = Database.CheckRuneIsLevel(14)"), "false");  // the feature is closed
  EXPECT_NE(Run("r = Database.GetRuneInfoTable(99)").find("no rune 99"), std::string::npos);
}

}  // namespace
}  // namespace queries
