// The red-point key table: for each key a player state that raises it and one that does not, run
// through the rule that writes it and then the refresh pass, read back from a real Lua state.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/hero_info.h"
#include "query_fixture.h"

namespace queries {
namespace {

using namespace DataTables;
using data::testing::Make;

// Builds one small player state per red-point key, lets the query rules run over it, and reads the
// key back through Lua from RedStateDic. The helpers fill config tables and player data on the C++
// side; the entries of the key table call them on the fixture, and the parameterised test runs
// each entry twice, first in its plain state and then in its raising one. The order is fixed:
// state, then the entry's own rule if it has one, then RefreshRedStateDic, then the read. The
// focused tests after that check how keys persist between passes, feed the summary key 21 and
// react to closed gates or bad slots.
class RedPointTest : public testing::QueryTest {
 public:
  // The key table's fixtures build their states through these.
  using QueryTest::bag;
  using QueryTest::game;
  using QueryTest::Load;
  using QueryTest::player;

  // Called by the framework and again by hand between the two states of the parameterised test, so
  // whatever a case relies on has to be set here and not in a constructor.
  void SetUp() override {
    QueryTest::SetUp();
    game().OnEnter();
    // The constellation entries lean on this level: a starLimit of 1 is below it and one of 99 is
    // above it.
    player().level = 10;
    // Every feature gate opens at level 1.
    std::vector<ConfigSystemOpen> gates;
    // One row for each id from 1 to 50, which opens whatever gate in that range a rule looks up.
    // The closed-gate test loads an empty table in their place.
    for (int id = 1; id <= 50; ++id) gates.push_back(Make<ConfigSystemOpen>([id](auto& r) { r.id = id; r.open = 1; }));
    Load<ConfigSystemOpen>(gates);
  }

  // Takes all the parameters a case needs in one call, since they go into the table in a single
  // Load.
  void Global(std::vector<std::pair<int32_t, int32_t>> params) {
    std::vector<ConfigGlobal> rows;
    for (auto [id, param] : params) rows.push_back(Make<ConfigGlobal>([&](auto& r) { r.id = id; r.param = param; }));
    Load<ConfigGlobal>(rows);
  }
  // Stored under the bid, so a second call with the same bid replaces the count and does not add
  // to it.
  void Prop(int32_t bid, int32_t num) {
    auto item = std::make_shared<data::pb::PBItemInfo>();
    item->set_bid(bid);
    item->set_num(num);
    bag().allPropInfo[bid] = item;
  }
  // Appends to the team's list, so the order of the calls decides the position. The list owns the
  // returned message; the caller only goes on filling it.
  data::pb::PBPositionInfo* Position(int team, int32_t hid) {
    auto* pos = game().teamListInfo[size_t(team)]->list->Add();
    pos->set_hid(hid);
    // The -1 entries give the repeated fields their length. The gem cases later call set_equips(0,
    // 5), which overwrites an element and needs it to exist.
    for (int k = 0; k < 4; ++k) pos->add_equips(-1);
    for (int k = 0; k < 2; ++k) pos->add_pets(-1);
    return pos;
  }
  // A worn piece of slot 0 at level `level`.
  void Piece(int32_t uid, int32_t level) {
    Load<ConfigEquipment>({Make<ConfigEquipment>([](auto& r) { r.id = 40001; r.index = 0; })});
    auto piece = std::make_shared<data::pb::PBEquipInfo>();
    piece->set_uid(uid);
    piece->set_bid(40001);
    piece->add_attrs(level);
    // The use entry is what makes the piece worn. Its value is the hero that the gem cases also
    // put in the lineup with Position(0, 20001).
    piece->add_use()->set_value(20001);
    bag().allEquipInfo[uid] = piece;
  }

  // A pet that can level up, assigned to a hero or free.
  void Pet(bool assigned) {
    Global({{52003, 10}});
    Load<ConfigPet>({Make<ConfigPet>([](auto& r) { r.id = 30001; r.quality = 3; })});
    // The second argument supplies the row's key: these rows are found by level, not by id. The
    // pet's first attribute is 1 and the only row is for level 2, the next one up.
    Load<ConfigPetLevelUp>({Make<ConfigPetLevelUp>([](auto& r) { r.level = 2; r.exp = {100}; })},
                           [](const ConfigPetLevelUp& r) { return r.level; });
    auto pet = std::make_shared<data::PetInfo>();
    pet->id = 30001;
    pet->attrs->Add(1);
    // The one difference between the two pet states: the free pet has the same tables and money
    // but an empty use list.
    if (assigned) pet->use->Add()->set_value(20001);
    game().petPackInfo->pets[30001] = pet;
    // The list has to reach index 18 before Set can write there, hence a size of 19.
    player().money->Resize(19, 0);
    player().money->Set(18, 10);
  }

  // Only the text "true" counts as raised. A false, a nil and an error text from Eval all answer
  // false here, which is why the tests check the rule calls separately with ASSERT_EQ.
  bool Key(int32_t key) { return Eval("r = Database.game.RedStateDic[" + std::to_string(key) + "]") == "true"; }
};

struct KeyCase {
  // Ends up in the test's name through the generator at the end of the table, so it has to be
  // unique and made of letters, digits and underscores.
  const char* name;
  int32_t key;
  // The rule that writes the key outside the pass, run first (empty for keys only the pass writes).
  const char* rule;
  // Both functions get the fixture as an argument because the table is built outside any test; the
  // public using-declarations in RedPointTest are what let them reach its members.
  std::function<void(RedPointTest&)> raise;
  std::function<void(RedPointTest&)> lower;
};

// RedPointTest already derives from the gtest base class, so only the parameter interface is mixed
// in; TestWithParam would bring in a second one.
class RedPointKeys : public RedPointTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(RedPointKeys, RaisedOnlyByItsState) {
  const KeyCase& c = GetParam();
  for (bool raised : {false, true}) {
    SCOPED_TRACE(raised ? "raising state" : "plain state");
    // The framework has already run SetUp once before the body and will run TearDown once after
    // it, so this pair keeps the calls balanced. Without it the plain state's rows and items would
    // still be there when the raising state is built.
    TearDown();
    SetUp();
    (raised ? c.raise : c.lower)(*this);
    // The trailing r = 0 gives Eval a known answer: a Lua error in the rule comes back as "error:
    // ..." and stops the test here instead of showing up as a key that is down.
    if (*c.rule) { ASSERT_EQ(Eval(std::string(c.rule) + " r = 0"), "0"); }
    ASSERT_EQ(Eval("Database.RefreshRedStateDic() r = 0"), "0");
    // Compared in both directions, so a rule that raises its key for every player fails on the
    // plain state.
    EXPECT_EQ(Key(c.key), raised);
  }
}

// The plain state of keys that a player fresh from SetUp does not raise.
auto Nothing = [](RedPointTest&) {};

// The order of the entries matters at two places: the bag-reply test takes GemInlay as index 7 and
// JewelLevelUp as the last entry. A new entry belongs between those two.
const KeyCase kKeys[] = {
    {"RoleBook", 0, "",
     [](RedPointTest& t) {
       t.Load<ConfigHero>({Make<ConfigHero>([](auto& r) { r.id = 20001; })});
       t.Load<ConfigScoreReward>({Make<ConfigScoreReward>([](auto& r) { r.id = 1; r.score = 0; })});
       // Needs the ConfigHero row loaded above, and has to come before the next line, which
       // dereferences the dictionary entry for 20001.
       t.bag().CreateHeroInfo(data::FindRow<ConfigHero>(20001));
       t.bag().heroInfoDic[20001]->haveThisHero = true;
       t.game().getAwardIDList->Add(1);
     },
     [](RedPointTest& t) {  // the award waits, but no hero is owned
       t.Load<ConfigScoreReward>({Make<ConfigScoreReward>([](auto& r) { r.id = 1; r.score = 0; })});
       t.game().getAwardIDList->Add(1);
     }},
    {"LineupEmptyPosition", 1, "", [](RedPointTest& t) { t.Position(0, 0); }, Nothing},
    {"Constellation", 3, "",
     [](RedPointTest& t) {
       t.Load<ConfigConstellation>({Make<ConfigConstellation>([](auto& r) { r.id = 1; r.starLimit = 1; })});
       // Two stages in group 1 and one in group 2, so the rows differ in both group and stage. The
       // plain state loads none of them and stops at the level limit.
       t.Load<ConfigConsStage>({Make<ConfigConsStage>([](auto& r) { r.id = 1; r.group = 1; r.stage = 1; }),
                                Make<ConfigConsStage>([](auto& r) { r.id = 2; r.group = 1; r.stage = 5; }),
                                Make<ConfigConsStage>([](auto& r) { r.id = 3; r.group = 2; r.stage = 1; })});
       t.game().constellation->set_level(1);
     },
     [](RedPointTest& t) {  // the player is below the constellation's level
       t.Load<ConfigConstellation>({Make<ConfigConstellation>([](auto& r) { r.id = 1; r.starLimit = 99; })});
       t.game().constellation->set_level(1);
     }},
    {"FormationFreeSlot", 4, "",
     [](RedPointTest& t) { t.game().SpellListInfo[5] = std::make_shared<data::SpellInfo>(); }, Nothing},
    {"FriendApplication", 5, "",
     [](RedPointTest& t) { t.game().applyFriendDic[7] = std::make_shared<data::pb::PBFriendInfo>(); }, Nothing},
    {"CardItem", 6, "",
     [](RedPointTest& t) {
       // The two parameters name the card items by bid. Holding one 10060, the item behind 6009,
       // raises the key; holding one 10050 does not.
       t.Global({{6007, 10050}, {6009, 10060}});
       t.Prop(10060, 1);
     },
     [](RedPointTest& t) {  // only the first card item: its own button, not the key
       t.Global({{6007, 10050}, {6009, 10060}});
       t.Prop(10050, 1);
     }},
    {"DailyTask", 8, "Database.DailyTaskRedPoint()",
     [](RedPointTest& t) { t.game().dailyTaskInfo->task->Add()->set_stat(1); },
     [](RedPointTest& t) { t.game().dailyTaskInfo->task->Add()->set_stat(2); }},
    {"GemInlay", 9, "Database.CheckteamEquipsPutGem()",
     [](RedPointTest& t) {
       t.Global({{9001, 1}});
       t.Piece(5, 10);
       // The slot holds the piece's uid, 5, not its bid 40001; that uid leads to the entry Piece
       // made in allEquipInfo.
       t.Position(0, 20001)->set_equips(0, 5);
       // inEquip 0 matches the index 0 that Piece gives the equipment row.
       t.Load<ConfigGem>({Make<ConfigGem>([](auto& r) { r.id = 50001; r.inEquip = 0; })});
       auto gem = std::make_shared<data::pb::PBItemInfo>();
       gem->set_bid(50001);
       t.bag().allGemInfo[50001] = gem;
     },
     [](RedPointTest& t) {  // an open hole, but no gem fits
       t.Global({{9001, 1}});
       t.Piece(5, 10);
       t.Position(0, 20001)->set_equips(0, 5);
     }},
    {"ChapterChest", 10, "",
     [](RedPointTest& t) {
       // The parameters are star counts for the chests. Chapter 2 has the single dungeon 101 with
       // 3 stars: 3 reaches the first count of 3 and falls short of the second, 9.
       t.Global({{7006, 3}, {7007, 9}});
       t.Load<ConfigChapter>({Make<ConfigChapter>([](auto& r) { r.id = 2; r.dun = {101}; })});
       auto dungeon = std::make_shared<data::DungeonInfo>();
       dungeon->star = 3;
       t.game().dungeonInfo->DungeonInfoDic[101] = dungeon;
     },
     [](RedPointTest& t) {  // the first chest is opened and the second needs more stars
       t.Global({{7006, 3}, {7007, 9}});
       t.Load<ConfigChapter>({Make<ConfigChapter>([](auto& r) { r.id = 2; r.dun = {101}; })});
       auto dungeon = std::make_shared<data::DungeonInfo>();
       dungeon->star = 3;
       t.game().dungeonInfo->DungeonInfoDic[101] = dungeon;
       // An opened chest is recorded as chapter id, dash, chest index from 0: "2-0" is the first
       // chest of chapter 2.
       t.game().dungeonInfo->starRewardList->Add("2-0");
     }},
    {"OpenServerDay", 11, "Database.SetRedbool(11, Database.CheckOpenServerRed())",
     [](RedPointTest& t) {
       // The page term's number is a task group: page "a" carries 7, and task 101 belongs to group
       // 7, so the task's state 1 counts for that page.
       t.Load<ConfigServerStart>({Make<ConfigServerStart>([](auto& r) { r.id = 1; r.pages = {StrIntTerm(config::Text("a"), 7)}; })});
       t.Load<ConfigServerStartTask>({Make<ConfigServerStartTask>([](auto& r) { r.id = 101; r.group = 7; })});
       auto task = std::make_shared<data::TaskInfo>();
       task->state = 1;
       t.game().ServerStartHomeinfo->infosdic[101] = task;
     },
     [](RedPointTest& t) {  // a claimable task on page 3, which never marks
       t.Load<ConfigServerStart>({Make<ConfigServerStart>([](auto& r) {
         r.id = 1;
         // Three filler pages carrying 0 push the page for group 7 to index 3, counted from 0.
         // Task and state are the same as in the raising case, so only the page's place makes the
         // difference.
         for (const char* page : {"a", "b", "c"}) r.pages.push_back(StrIntTerm(config::Text(page), 0));
         r.pages.push_back(StrIntTerm(config::Text("d"), 7));
       })});
       t.Load<ConfigServerStartTask>({Make<ConfigServerStartTask>([](auto& r) { r.id = 101; r.group = 7; })});
       auto task = std::make_shared<data::TaskInfo>();
       task->state = 1;
       t.game().ServerStartHomeinfo->infosdic[101] = task;
     }},
    {"VipRaisedByTheServer", 13, "Database.CheckVipScoreGet()", [](RedPointTest& t) { t.game().IsJudgeVipRed = true; },
     Nothing},
    {"NewTitle", 15, "", [](RedPointTest& t) { t.game().ShowTitleRed->Add(3); }, Nothing},
    {"AchievementPoints", 16, "",
     [](RedPointTest& t) {
       t.Load<ConfigAchieveCount>({Make<ConfigAchieveCount>([](auto& r) { r.id = 1; r.point = 10; })});
       // Reaching the count exactly is enough: 10 points against the row's 10.
       t.game().point = 10;
     },
     [](RedPointTest& t) {  // reached, but claimed
       t.Load<ConfigAchieveCount>({Make<ConfigAchieveCount>([](auto& r) { r.id = 1; r.point = 10; })});
       t.game().point = 10;
       // Claims are kept by row id, so this 1 is the row's id and not a number of claims.
       t.game().reward->Add(1);
     }},
    {"GuildSignIn", 18, "",
     [](RedPointTest& t) { t.player().guiId = 3; },
     [](RedPointTest& t) {
       t.player().guiId = 3;
       // Both players are in guild 3; only the sign-in differs, which shows that being in a guild
       // does not raise the key by itself.
       t.game().myguildInfo->sign = 1;
     }},
    {"ManorWish", 19, "",
     [](RedPointTest& t) {  // harvest time come, no wish made today
       // A default-constructed field is enough for the harvest time to have come. Both states have
       // one, so the wish data alone separate them.
       t.game().manorinfo[0]->fields[1] = std::make_shared<data::Fieldinfo>();
       t.game().manorinfo[0]->iswish = 0;
     },
     [](RedPointTest& t) {
       t.game().manorinfo[0]->fields[1] = std::make_shared<data::Fieldinfo>();
       t.game().manorinfo[0]->iswish = 1;
       t.game().manorinfo[0]->wish->set_exp(4);
     }},
    {"Activities", 20, "Database.SetActivityMainRed()",
     [](RedPointTest& t) {
       auto a = std::make_shared<data::ActivityInfo>();
       a->state = 1;
       // No type is set and the state is already 1; the activity test further down reaches state 1
       // through a judging pass instead.
       t.game().activityinfo->allActivityInfodic["7_1"] = a;
     },
     Nothing},
    {"SummaryOfFormation", 21, "", [](RedPointTest& t) { t.game().SpellListInfo[5] = std::make_shared<data::SpellInfo>(); },
     Nothing},
    {"PetLevelUp", 22, "", [](RedPointTest& t) { t.Pet(true); },
     [](RedPointTest& t) { t.Pet(false); }},  // the same pet, free: levelling does not count
    {"JewelLevelUp", 30, "Database.CheckJeweladdstar(4)",
     [](RedPointTest& t) {
       t.Load<ConfigJewel>({Make<ConfigJewel>([](auto& r) { r.id = 60001; r.quality = 1; })});
       t.Load<ConfigJewelLevelUp>({Make<ConfigJewelLevelUp>([](auto& r) { r.level = 1; r.exp = {5}; })},
                                  [](const ConfigJewelLevelUp& r) { return r.level; });
       auto jewel = std::make_shared<data::Jewelinfo>();
       // The uid equals the key in allJewelinfodic and the argument of the rule,
       // CheckJeweladdstar(4).
       jewel->uid = 4;
       jewel->bid = 60001;
       jewel->attrs->Add(1);
       jewel->use->Add()->set_value(20001);
       t.bag().allJewelinfodic[4] = jewel;
       t.player().money->Resize(21, 0);
       // Index 20 holds 5, exactly the number in the level row's exp, so an equal amount is
       // enough.
       t.player().money->Set(20, 5);
     },
     [](RedPointTest& t) {  // the same jewel in the bag, not worn
       t.Load<ConfigJewel>({Make<ConfigJewel>([](auto& r) { r.id = 60001; r.quality = 1; })});
       auto jewel = std::make_shared<data::Jewelinfo>();
       jewel->uid = 4;
       jewel->bid = 60001;
       jewel->attrs->Add(1);
       t.bag().allJewelinfodic[4] = jewel;
     }},
};

INSTANTIATE_TEST_SUITE_P(Keys, RedPointKeys, ::testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- focused ----

TEST_F(RedPointTest, ABagReplysRulesFeedTheNextPassesSummary) {
  // The bag's jewel rule raises key 30, the gem rule writes key 9; the pass then folds key 9 into 21.
  kKeys[std::size(kKeys) - 1].raise(*this);
  // Index 7 is GemInlay. Both raising states fit on one player because they fill different tables
  // and different parts of the bag.
  kKeys[7].raise(*this);
  EXPECT_EQ(Eval("r = tostring(Database.CheckJeweladdstar(4)) .. tostring(Database.CheckteamEquipsPutGem())"),
            "truetrue");
  EXPECT_TRUE(Key(30));
  EXPECT_TRUE(Key(9));
  // The rules write their own keys only. The summary stays down until a pass has run, although key
  // 9 is already up.
  EXPECT_FALSE(Key(21));
  ASSERT_EQ(Eval("Database.RefreshRedStateDic() r = 0"), "0");
  EXPECT_TRUE(Key(21));
  EXPECT_TRUE(Key(30));  // the pass never lowers it
}

TEST_F(RedPointTest, ServerRaisedKeysStayUpWhileTheirFlagIsSet) {
  // Set directly, as no rule has run and the player has no friend application that would raise key
  // 5.
  game().RedStateDic[13] = true;
  game().RedStateDic[5] = true;
  game().IsJudgeVipRed = true;
  game().IsJudgeFriendRed = true;
  // Two passes in a row, so a key that survives the first but is dropped by the second would be
  // noticed.
  ASSERT_EQ(Eval("Database.RefreshRedStateDic() Database.RefreshRedStateDic() r = 0"), "0");
  EXPECT_TRUE(Key(13));
  EXPECT_TRUE(Key(5));
  // With the flag gone the pass judges key 5 by the applications alone, and there are none.
  game().IsJudgeFriendRed = false;
  ASSERT_EQ(Eval("Database.RefreshRedStateDic() r = 0"), "0");
  EXPECT_FALSE(Key(5));
}

TEST_F(RedPointTest, ClosedGatesLeaveTheirKeysExceptTitlesAndAchievements) {
  Load<ConfigSystemOpen>(std::vector<ConfigSystemOpen>{});
  // All of them start raised. A key that the pass leaves alone then reads true and one it rewrites
  // reads false; starting from false, the two could not be told apart.
  for (int key : {0, 3, 4, 5, 6, 13, 15, 16, 18, 19, 22}) game().RedStateDic[key] = true;
  ASSERT_EQ(Eval("Database.RefreshRedStateDic() r = 0"), "0");
  // These are still written with the gates shut, and this player has no new title, no reached
  // count and no pet to raise them.
  for (int key : {15, 16, 22}) EXPECT_FALSE(Key(key)) << key;
  for (int key : {0, 3, 4, 5, 6, 13, 18, 19}) EXPECT_TRUE(Key(key)) << key;
  EXPECT_TRUE(Key(21));  // keys 3 and 4 kept their values and count
}

TEST_F(RedPointTest, LineupPositionsFollowTheUnlockRowsAndBadSlotsAnswerFalse) {
  Load<ConfigHeroPosDeblock>({Make<ConfigHeroPosDeblock>([](auto& r) { r.id = 2; }),
                              Make<ConfigHeroPosDeblock>([](auto& r) { r.id = 3; r.cid = 900; }),
                              Make<ConfigHeroPosDeblock>([](auto& r) { r.id = 4; })});
  // Position 1 has no unlock row and 2 has one without a cid: both are true. Row 3 has cid 900 and
  // answers false, and position 4 is false as well although its own row sets no cid.
  for (int i = 0; i < 4; ++i) Position(0, 0);
  EXPECT_EQ(Eval("local t = Database.TeamRedPoint() r = ''"
                 " for i = 1, #t do r = r .. tostring(t[i]) .. ' ' end"),
            "true true false false ");
  game().CurrentTeamIndex = 40;  // past the list
  // In Lua # binds tighter than the concatenation, so the text is a list length of 0, then false,
  // then -1: each query has its own answer for a missing team.
  EXPECT_EQ(Eval("r = #Database.TeamRedPoint() .. tostring(Database.CheckteamJewels(1)) .. Database.CheckteamRunesPosition(1, 2)"),
            "0false-1");
  // Negative and unknown ids answer false. If one of them threw instead, Eval would return an
  // error text and the comparison would fail.
  EXPECT_EQ(Eval("r = tostring(Database.CheckJeweladdstar(-3)) .. tostring(Database.Starup(99)) .. "
                 "tostring(Database.CheckIsRuneStart(-1)) .. tostring(Database.CheckEquipPutGem(7))"),
            "falsefalsefalsefalse");
}

TEST_F(RedPointTest, RankRewardColumnsAndActivityStates) {
  Load<ConfigRankingListReward>({Make<ConfigRankingListReward>([](auto& r) {
    r.id = 4;
    r.SROSE = 11;
    r.SROSERWARD = 12;
    // A decoy: no answer below may contain 13.
    r.POWER = 13;
  })});
  // The second argument is the row id and the third picks the column: 1 gives SROSERWARD, 12, and
  // 0 gives SROSE, 11. The first arguments 50 and 5 and the absent row 9 all give -1.
  EXPECT_EQ(Eval("r = Database.GetRankRewardid(6, 4, 1) .. ' ' .. Database.GetRankRewardid(6, 4, 0) .. ' ' .. "
                 "Database.GetRankRewardid(50, 4, 1) .. ' ' .. Database.GetRankRewardid(5, 4, 0) .. ' ' .. "
                 "Database.GetRankRewardid(6, 9, 0)"),
            "12 11 -1 -1 -1");
  // Returns the same shared object that the dictionary holds, so the test can see what the Lua
  // calls did to its state.
  auto add = [&](const char* key, int32_t type, int32_t state) {
    auto a = std::make_shared<data::ActivityInfo>();
    a->type = type;
    a->state = state;
    // The id is read from the key's first character, so keys need a one-digit id: "3_1" gives aid
    // 3, and plan 1 is fixed to match the second half.
    a->aid = key[0] - '0';
    a->plan = 1;
    game().activityinfo->allActivityInfodic[key] = a;
    return a;
  };
  auto sent2 = add("1_1", 2, 2);   // the server's own state: never judged
  auto daily = add("2_1", 28, 0);  // judged every pass, never counted
  // Still false although this very call moves the daily activity from 0 to 1: judging and counting
  // are separate steps.
  EXPECT_EQ(Eval("r = Database.ActivitylookRed()"), "false");
  EXPECT_EQ(sent2->state, 2);
  EXPECT_EQ(daily->state, 1);
  EXPECT_EQ(Eval("Database.SetActivityMainRed() r = 0"), "0");
  EXPECT_TRUE(Key(20));
  // Its state stays 0 and it counts all the same, until SetActivityLook below marks it as looked
  // at.
  auto total = add("3_1", 2, 0);  // every step claimed, never looked at
  EXPECT_EQ(Eval("r = Database.ActivitylookRed()"), "true");
  EXPECT_EQ(Eval("Database.SetActivityLook('3_1', true) Database.SetActivityRed('3_1', 0) r = Database.ActivitylookRed()"),
            "false");
  EXPECT_EQ(total->state, 0);
}

}  // namespace
}  // namespace queries
