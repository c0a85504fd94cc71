// Scripts read the player data through the bridge, by the records' own field names.
#include "data/script_bindings.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "data/database.h"
#include "data/game_data.h"
#include "data/rows.h"
#include "data_fixture.h"
#include "engine/object.h"
#include "script/error.h"
#include "script/state.h"

namespace {

using data::testing::OnWire;
using data::testing::SessionTest;
namespace pb = ::protobuf;

// Each Lua assert in these tests becomes a gtest check: a failing one raises a script error, which
// Run reports as a test failure. The state is a member, so every test starts with a new one and no
// Lua global passes from one test to the next.
class ScriptBindingsTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // Runs before each test, so registration repeats within one process while the state it serves
    // is new each time.
    data::RegisterScriptClasses();
    state.BindClasses();
  }
  void Run(const char* code) {
    // ADD_FAILURE is not fatal: a script error ends the rest of its chunk, but the C++
    // expectations after the call still run.
    try {
      state.DoString(code);
    } catch (const script::ScriptError& e) {
      ADD_FAILURE() << e.what();
    }
  }
  script::State state;
};

// Shows that a script reference keeps its object alive by itself. The test takes references,
// replaces or drops the native owners, forces a collection, and reads the same references again.
TEST_F(ScriptBindingsTest, ScriptsKeepWhatTheyHoldAfterTheNativeSideReplacesIt) {
  pb::PBPlayerInfo msg;
  msg.set_level(30);
  msg.set_name("first");
  msg.add_money(5);
  game->player->SetPlayerInfo(OnWire(msg));
  pb::PBManorHomeResponse home;
  home.mutable_wish()->set_level(4);
  game->manorinfo[0]->SetPBManorHomeResponse(OnWire(home));

  // held and heldWish are set without local, so they are Lua globals and survive until the second
  // Run; locals would end with this chunk. Item 1000 reads money[0], which is 5, and 1007 lies
  // past the one-entry list, so it counts 0.
  Run(R"(
    held = Database.game.player
    heldWish = Database.GetManorInfo(0).wish
    assert(held.level == 30 and held.name == "first" and held.money[0] == 5)
    assert(Database.GetItemCount(1000) == 5 and Database.GetItemCount(1007) == 0)
    Database.game.CurrentTeamIndex = 3
  )");
  EXPECT_EQ(game->CurrentTeamIndex, 3);

  // The next replies replace the records and the message the wish came from.
  msg.set_level(31);
  // Level 31 goes into a separate record that takes the old one's place. Writing it into the
  // existing record would change what held sees and prove nothing about lifetime.
  auto fresh = std::make_shared<data::PlayerInfo>();
  fresh->SetPlayerInfo(OnWire(msg));
  game->player = fresh;
  game->manorinfo[0]->SetPBManorHomeResponse(OnWire(pb::PBManorHomeResponse()));
  // Leaving and entering again gives the session a new player, which is why the second script
  // expects level 0 and not 31.
  Database::OnExitGame();
  Database::OnEnterGame();
  // A full collection now would free the old record and message if the Lua references did not
  // count as owners, so the reads below would fail.
  state.Collect();

  Run(R"(
    assert(held.level == 30, "the held record is the old one, still alive")
    assert(heldWish.level == 4, "the held message is still alive")
    assert(Database.game.player.level == 0, "a new session starts fresh")
    assert(Database.GetManorInfo(2) == nil)
  )");
}

TEST_F(ScriptBindingsTest, ScriptsWriteTheManorRecordThroughItsWritersAndFields) {
  pb::PBManorHomeResponse home;
  home.set_name("farm");
  home.set_theme(3);
  home.add_themes(3);
  home.add_themes(4);
  // The wire pairs are keyed 1 and 2, but the script finds crop 7, sent under key 2, at
  // m.fields[1]. Field indices in the record start at 0.
  for (auto [level, crop] : {std::pair{1, 0}, std::pair{2, 7}}) {
    auto* f = home.add_fields();
    f->set_key(level);
    f->set_value(crop);
  }
  auto* skill = home.add_skills();
  skill->set_key(2);
  skill->set_value(4);
  // An operation of type 2 with value 2 raises skill 2 by one: the home reply set it to 4, and the
  // script expects 5 afterwards.
  pb::PBManorOperationResponse op;
  op.set_type(2);
  op.set_value(2);
  pb::PBManorFieldResponse field;
  // fid 1 is the record's own 0-based index, so crop 8 replaces the 7 in m.fields[1].
  field.set_fid(1);
  field.set_type(1);
  field.set_crop(8);
  pb::PBManorHarvestResponse harvest;
  harvest.set_nexttime(5000);
  harvest.add_shows()->set_key(10001);
  pb::PBManorWish wish;
  wish.set_level(6);
  // The messages become Lua globals, so the script can pass them to the record's writers as
  // arguments.
  script::Table globals = state.Globals();
  globals.RawSet("home", OnWire(home));
  globals.RawSet("op", OnWire(op));
  globals.RawSet("field", OnWire(field));
  globals.RawSet("harvest", OnWire(harvest));
  globals.RawSet("wish", OnWire(wish));
  // The first half feeds the messages through the writers, with the home reply first because the
  // later ones change what it set. The second half assigns plain Lua tables to the members. A nil
  // message must raise an error, which pcall turns into false.
  Run(R"(
    local m = Database.GetManorInfo(1)
    m:SetPBManorHomeResponse(home)
    assert(m.name == "farm" and m.theme == 3 and #m.themes == 2 and m.fields[1].crop == 7 and m.skills[2] == 4)
    m:SetPBManorOperationResponse(op)
    m:SetPBManorFieldResponse(field)
    m:SetPBManorHarvestResponse(harvest)
    m:SetPBManorWish(wish)
    assert(m.skills[2] == 5 and m.fields[1].crop == 8 and m.nextTime == 5000 and m.wish.level == 6)
    assert(m.shows[0].key == 10001 and m.shows.Count == 1)
    m.themes = {5, 6, 7}
    m.skills = {[3] = 1}
    m.fields = {[0] = m.fields[1]}
    m.shows = {}
    local friends = Database.GetManorInfo(0).friendListInfo
    friends.data = 9
    m.friendListInfo = friends
    -- A writer needs its message; the one closed operation stays closed.
    assert(not pcall(function() m:SetPBManorHomeResponse(nil) end))
    assert(m.GetManorSkill == nil)
  )");
  // From here the native record is read directly, to show that the script's assignments reached it
  // and did not stay in a Lua copy.
  const data::ManorInfo& m = *game->manorinfo[1];
  EXPECT_EQ(std::vector<int32_t>(m.themes->begin(), m.themes->end()), (std::vector<int32_t>{5, 6, 7}));
  // Assigning a table replaces the whole map: skill 2, which stood at 5, is gone and just the new
  // entry 3 remains.
  EXPECT_EQ(m.skills, (std::map<int32_t, int32_t>{{3, 1}}));
  // Fatal on purpose, since the next line reads entry 0. The script put the former field 1 there,
  // so its crop 8 moves along.
  ASSERT_EQ(m.fields.size(), 1u);
  EXPECT_EQ(m.fields.at(0)->crop, 8);
  EXPECT_EQ(m.shows->size(), 0);
  // The 9 was written through manor 0's friendListInfo and arrived here when the script assigned
  // that object to manor 1.
  EXPECT_EQ(m.friendListInfo->data, 9);
  EXPECT_EQ(m.wish->level(), 6);
}

// Covers both table forms. GetDungeonInfo is indexed by the dungeon's bid, 101, while the hero
// list is a Lua sequence counted from 1. Script numbers lose their fraction on the way in, so
// 20002.7 comes back as 20002.
TEST_F(ScriptBindingsTest, StoreListsAndMapsArriveAsTables) {
  game->RedStateDic[5] = true;
  auto dungeon = std::make_shared<data::DungeonInfo>();
  dungeon->bid = 101;
  dungeon->star = 2;
  game->dungeonInfo->DungeonInfoDic[101] = dungeon;
  Run(R"(
    local red = Database.game.RedStateDic
    assert(red[5] == true and red[6] == false)
    assert(Database.GetDungeonInfo()[101].star == 2)
    Database.SetFairpvphero({20001, 20002.7})
    local heroes = Database.GetFairpvphero()
    assert(#heroes == 2 and heroes[2] == 20002)
  )");
}

// The number of arguments picks the form. Five give record, rank and an ore table; six put a pid
// before the table; three give a pid; two give type and result. A trailing nil still counts: (4,
// 1, 1, 2, nil) takes the five-argument form, sets record 1 and leaves OreArea at the earlier 4.
TEST_F(ScriptBindingsTest, ScriptsSaveRecordedFightResultsByArgumentCount) {
  // Starts at 8 so that the reset to 0 by the first call can be seen. The six-argument call later
  // takes 6 from the third table entry. In the three-argument form CurrentFightType becomes 9
  // while fightTypeIndex stays at 4.
  game->arenaFightResult->enemyGroupID = 8;
  Run(R"(
    local g = Database.game
    g:SaveAreanFightResult(13, 1, 4, 9, {2, 3})
    local r = g.arenaFightResult
    assert(r.record == 4 and r.rank == 9 and r.OreArea == 2 and r.OreID == 3 and r.enemyGroupID == 0)
    assert(g.CurrentFightType == 13 and g.fightInfo.fightTypeIndex == 13)
    g:SaveAreanFightResult(13, 0, 5, 6, 77, {4, 5, 6})
    assert(r.pid == 77 and r.OreArea == 4 and r.enemyGroupID == 6 and r.win == 0)
    g:SaveAreanFightResult(4, 1, 1, 2, nil)
    assert(r.record == 1 and r.pid == 0 and r.OreArea == 4)
    g:SaveAreanFightResult(9, 1, 55)
    assert(r.pid == 55 and r.record == 0 and g.CurrentFightType == 9 and g.fightInfo.fightTypeIndex == 4)
    g:SaveAreanFightResult(5, 1)
    assert(r.pid == 0 and r.win == 1 and g.fightInfo.fightTypeIndex == 5)
  )");
}

TEST_F(ScriptBindingsTest, AnActivityShowsItsAchievementAndExchangeItems) {
  auto activity = std::make_shared<data::ActivityInfo>();
  // Add returns the new element, which is filled in place. The script sees these lists 0-based, so
  // achieve[0] is this one, while # still gives the count.
  activity->achieve->Add()->set_grid(3);
  auto* ware = activity->exchange->Add();
  ware->set_grid(4);
  ware->set_cutoff("x");
  game->activityinfo->allActivityInfodic["7_1"] = activity;
  Run(R"(
    local a = Database.game.activityinfo.allActivityInfodic["7_1"]
    assert(#a.achieve == 1 and a.achieve[0].grid == 3)
    assert(#a.exchange == 1 and a.exchange[0].grid == 4 and a.exchange[0].cutoff == "x")
  )");
}

// curTaskID and CurTaskID are two script names for one value: a write through the property shows
// up in the field, both in the script and in the native record.
TEST_F(ScriptBindingsTest, TheCurrentTaskReadsByFieldAndProperty) {
  game->player->curTaskID = 12;
  Run(R"(
    local p = Database.game.player
    assert(p.curTaskID == 12 and p.CurTaskID == 12)
    p.CurTaskID = 13
    assert(p.curTaskID == 13)
  )");
  EXPECT_EQ(game->player->curTaskID, 13);
}

TEST_F(ScriptBindingsTest, TutorialChecksAskTheRunningStep) {
  data::testing::Rows<DataTables::ConfigGlobal> globals;
  data::testing::Rows<DataTables::ConfigGuidInfo> steps;
  // The five PVE steps 11..15 of groups 3, 6, 8, 9, 10; 51006 names step 12.
  for (auto [global, step, group] : {std::tuple{51001, 11, 3}, {51002, 12, 6}, {51003, 13, 8}, {51004, 14, 9}, {51005, 15, 10}}) {
    // Both rows come from one tuple: the global row's param holds the step id and the step row
    // holds its group. Row 51002 leads to step 12, and step 12 to group 6.
    globals.Add({{"id", {std::to_string(global)}}, {"param", {std::to_string(step)}}});
    steps.Add({{"id", {std::to_string(step)}}, {"group", {std::to_string(group)}}});
  }
  globals.Add({{"id", {"51006"}}, {"param", {"12"}}});
  // A reference to the recorder's own step, so assigning to it inside the loop changes the running
  // step that the next checks see.
  std::optional<data::GuideStep>& running = testing_support::InstallRecorder<testing_support::TutorialRecorder>().step;

  struct Case {
    int32_t guide;
    std::optional<data::GuideStep> step;
    int32_t group, stepId, pve;
    bool runsGroup7, dungeonUi;
  };
  // Guide 5 gives PVE step 12, from the next group, 6. Guide 6 gives 13 from group 8 while group 7
  // runs, but 0 once group 11 runs. Guide 0 with group 7 running gives 0 too, since group 3 is
  // already passed. Without a running step the group is the player's guide. The dungeon check
  // holds in the two cases with guide 6, the group of step 12.
  for (const Case& c : {Case{5, std::nullopt, 5, 0, 12, false, false},
                        Case{6, data::GuideStep{31, 7}, 7, 31, 13, true, true},
                        Case{6, data::GuideStep{32, 11}, 11, 32, 0, false, true},
                        Case{0, data::GuideStep{33, 7}, 7, 33, 0, true, false}}) {
    game->player->guide = c.guide;
    running = c.step;
    // The two flags travel as 0 or 1 in the integer list, hence the comparisons with 1 in the
    // script. Lua counts from 1, so want[1] is the group.
    state.SetGlobal("want", std::vector<int64_t>{c.group, c.stepId, c.pve, c.runsGroup7, c.dungeonUi});
    Run(R"(
      local g = Database.game
      assert(g:GetCurrentGuideID() == want[1], "group")
      assert(g:GetCurrenGuideInfoID() == want[2], "step")
      assert(g:CheckPVEGuide() == want[3], "pve step")
      assert(g:checkGuidIsRun(7) == (want[4] == 1), "runs group 7")
      assert(g:CheckDungeonUIGuide() == (want[5] == 1), "dungeon ui")
    )");
  }
}

}  // namespace

namespace {

// The formation scene as a test double: records the swaps asked of it.
struct RecordingMap final : data::FormationMap {
  std::vector<std::pair<int32_t, int32_t>> swaps;
  // Keeps the pairs in call order, so a test can check both the arguments and that no extra swap
  // was made.
  void ChangePos(int32_t pos1, int32_t pos2) override { swaps.emplace_back(pos1, pos2); }
};

// Each property written with a capital letter must land in the lower-case native field checked
// further down. buzhengMapInfo is still unset in the first script, so ChangePos has nothing to act
// on and must return quietly.
TEST_F(ScriptBindingsTest, StateRootAccessorsPropertiesAndSceneParts) {
  game->RedStateDic[7] = true;
  game->spellreset = 2;
  game->waitingState = "w";
  Run(R"(
    local g = Database.game
    local red = g:GetRedStateDic()
    assert(red[7] == true and red[0] == false and red[100] == nil)
    local box = g:HaveBoxDungeonIndex()
    assert(#box == 3 and box[1] == 3 and box[3] == 9)
    assert(g.Spellreset == 2 and g.WaitingState == 'w')
    g.Spellreset = 5; g.WaitingState = 'x'; g.BuzhenState = 'b'
    g.Fumoautoswitch = true; g.Fumonalistate = true; g.Fumoresolvestate = 3
    g.Qunxianfightstate = true; g.Showteaminfotype = 4
    assert(g.fort == nil and g.buzhengMapInfo == nil and g.hitMice == nil)
    assert(g.chatManager.nowprivatpid == 0)
    g.chatManager.nowprivatpid = 12
    assert(#g.fortPos == 6)
    g.fortPos = {1, 2, 3, 4, 5, 6, 7}
    g:ChangePos(1, 2)  -- no formation scene yet: nothing happens
    assert(#g.heroDecFlag == 6 and g.heroDecFlag[0] == false and #g.nowHeroDecompose == 0)
    assert(g.constellation.level == 0 and #g.TalkTaskIDList == 0)
    g.TalkTaskIDList = {4}
    assert(Database.blobal.graphics == 0 and Database.blobal.shadow == false)
  )");
  EXPECT_EQ(game->spellreset, 5);
  EXPECT_EQ(game->waitingState, "x");
  EXPECT_EQ(game->buzhenState, "b");
  EXPECT_TRUE(game->fumoautoswitch && game->fumonalistate && game->qunxianfightstate);
  EXPECT_EQ(game->fumoresolvestate, 3);
  EXPECT_EQ(game->showteaminfotype, 4);
  EXPECT_EQ(game->chatManager->nowprivatpid, 12);
  // The script assigned seven values to a fixed array of six; the first six are kept and the
  // seventh is dropped.
  EXPECT_EQ(game->fortPos, (std::array<int32_t, 6>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(*game->TalkTaskIDList, std::vector<int32_t>{4});
  // Calls the state directly, because Run would catch the error and report it as a failure.
  EXPECT_THROW(state.DoString("Database.blobal = nil"), script::ScriptError);  // read-only

  // Once the formation scene is there, both positions reach it.
  auto scene = engine::GameObject::CreateTemplate("BuZheng");
  // The swaps are read back through this pointer at the end, so scene stays in scope for the whole
  // test.
  auto* map = scene->AddComponent<RecordingMap>();
  game->buzhengMapInfo = map;
  Run("Database.game:ChangePos(2, 5); assert(Database.game.buzhengMapInfo ~= nil)");
  EXPECT_EQ(map->swaps, (std::vector<std::pair<int32_t, int32_t>>{{2, 5}}));
}

}  // namespace

namespace data::testing {
namespace {

// gtest requires one fixture class per suite name. This test sits in another namespace, but the
// name still resolves to the ScriptBindingsTest declared at the top.
TEST_F(ScriptBindingsTest, ChatStoreThroughTheScriptSurface) {
  auto& chat = *game->chatManager;
  auto line = std::make_shared<ChatInfo>();
  line->message = "hi";
  // One line object is shared by channel 3 and by the private queue of player 7, so the script can
  // count it in both places before it clears the channel.
  chat.GetChannel(3)->Add(line);
  chat.AddprivatePlayer(7);
  chat.GetChannel(2)->AddPrivate(7, line);
  // Channels 9 and -1 do not exist and give nil. Player 7 is made the current partner just before
  // being removed, so the removal has to bring nowprivatpid back to 0.
  Run(R"(
    local c = Database.game.chatManager
    assert(c:GetChannel(9) == nil and c:GetChannel(-1) == nil)
    local guild = c:GetChannel(3)
    assert(guild.type == 3 and guild.autoPlay == true and c:GetChannel(0).autoPlay == false)
    local lines = guild:GetChats()
    assert(#lines == 1 and lines[1].message == 'hi')
    assert(#c:GetChannel(2):GetPrivatechats(7) == 1 and c:GetChannel(2):GetPrivatechats(8) == nil)
    guild.isscreen = true
    guild:Clear()
    c:Setnowchannle(4); c:SetnowPrivateid(7)
    c:RemoveprivatePlayer(7)
    assert(c.nowChannel == 4 and c.nowprivatpid == 0 and c.atlasName == 'BubbleEmojiAtlas')
  )");
  // Clear empties the lines but leaves the channel's settings: isscreen was set before the call
  // and is still true.
  EXPECT_TRUE(chat.GetChannel(3)->isscreen);
  EXPECT_TRUE(chat.GetChannel(3)->chatList.empty());
  // Removing the partner drops the queue itself, so the answer is null and not an empty list.
  EXPECT_EQ(chat.GetChannel(2)->GetPrivatechats(7), nullptr);
}

}  // namespace
}  // namespace data::testing
