// Scripts read the player data through the bridge, by the records' own field names.
#include "data/script_bindings.h"

#include <gtest/gtest.h>

#include "data/database.h"
#include "data/game_data.h"
#include "data/store_services.h"
#include "data_fixture.h"
#include "engine/object.h"
#include "script/error.h"
#include "script/state.h"

namespace {

using data::testing::OnWire;
using data::testing::SessionTest;
namespace pb = ::protobuf;

class ScriptBindingsTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    data::RegisterScriptClasses();
    state.BindClasses();
  }
  void Run(const char* code) {
    try {
      state.DoString(code);
    } catch (const script::ScriptError& e) {
      ADD_FAILURE() << e.what();
    }
  }
  script::State state;
};

TEST_F(ScriptBindingsTest, ScriptsKeepWhatTheyHoldAfterTheNativeSideReplacesIt) {
  pb::PBPlayerInfo msg;
  msg.set_level(30);
  msg.set_name("first");
  msg.add_money(5);
  game->player->SetPlayerInfo(OnWire(msg));
  pb::PBManorHomeResponse home;
  home.mutable_wish()->set_level(4);
  game->manorinfo[0]->SetPBManorHomeResponse(OnWire(home));

  Run(R"(
    held = Database.game.player
    heldWish = Database.GetManorInfo(0).wish
    assert(held.level == 30 and held.name == "first" and held.money[1] == 5)
    assert(Database.GetItemCount(1000) == 5 and Database.GetItemCount(1007) == 0)
    Database.game.CurrentTeamIndex = 3
  )");
  EXPECT_EQ(game->CurrentTeamIndex, 3);

  // The next replies replace the records and the message the wish came from.
  msg.set_level(31);
  auto fresh = std::make_shared<data::PlayerInfo>();
  fresh->SetPlayerInfo(OnWire(msg));
  game->player = fresh;
  game->manorinfo[0]->SetPBManorHomeResponse(OnWire(pb::PBManorHomeResponse()));
  Database::OnExitGame();
  Database::OnEnterGame();
  state.Collect();

  Run(R"(
    assert(held.level == 30, "the held record is the old one, still alive")
    assert(heldWish.level == 4, "the held message is still alive")
    assert(Database.game.player.level == 0, "a new session starts fresh")
    assert(Database.GetManorInfo(2) == nil)
  )");
}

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

}  // namespace

namespace {

// The formation scene as a test double: records the swaps asked of it.
struct RecordingMap final : data::FormationMap {
  std::vector<std::pair<int32_t, int32_t>> swaps;
  void ChangePos(int32_t pos1, int32_t pos2) override { swaps.emplace_back(pos1, pos2); }
};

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
    assert(#g.heroDecFlag == 6 and g.heroDecFlag[1] == false and #g.nowHeroDecompose == 0)
    assert(g.constellation ~= nil and #g.TalkTaskIDList == 0)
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
  EXPECT_EQ(game->fortPos, (std::array<int32_t, 6>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(*game->TalkTaskIDList, std::vector<int32_t>{4});
  EXPECT_THROW(state.DoString("Database.blobal = nil"), script::ScriptError);  // read-only

  // Once the formation scene is there, both positions reach it.
  auto scene = engine::GameObject::CreateTemplate("BuZheng");
  auto* map = scene->AddComponent<RecordingMap>();
  game->buzhengMapInfo = map;
  Run("Database.game:ChangePos(2, 5); assert(Database.game.buzhengMapInfo ~= nil)");
  EXPECT_EQ(map->swaps, (std::vector<std::pair<int32_t, int32_t>>{{2, 5}}));
}

}  // namespace

namespace data::testing {
namespace {

TEST_F(ScriptBindingsTest, ChatStoreThroughTheScriptSurface) {
  auto& chat = *game->chatManager;
  auto line = std::make_shared<ChatInfo>();
  line->message = "hi";
  chat.GetChannel(3)->Add(line);
  chat.AddprivatePlayer(7);
  chat.GetChannel(2)->AddPrivate(7, line);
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
  EXPECT_TRUE(chat.GetChannel(3)->isscreen);
  EXPECT_TRUE(chat.GetChannel(3)->chatList.empty());
  EXPECT_EQ(chat.GetChannel(2)->GetPrivatechats(7), nullptr);
}

// The tutorial checks read the step the runner has on screen: its group while it runs, else the
// saved progress.
TEST_F(ScriptBindingsTest, TutorialChecksReadTheRunningStep) {
  game->player->guide = 4;
  Run(R"(
    local g = Database.game
    assert(g:GetCurrentGuideID() == 4 and g:GetCurrenGuideInfoID() == 0 and not g:checkGuidIsRun(4))
  )");
  data::Services().currentGuideStep = [] { return std::optional<data::GuideStep>(data::GuideStep{302, 3}); };
  Run(R"(
    local g = Database.game
    assert(g:GetCurrentGuideID() == 3 and g:GetCurrenGuideInfoID() == 302)
    assert(g:checkGuidIsRun(3) and not g:checkGuidIsRun(4))
  )");
}

}  // namespace
}  // namespace data::testing
