// The login chain's handlers one reply at a time: their branches, texts and follow-up requests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/application.h"
#include "handler_fixture.h"
#include "login_chain_fixture.h"
#include "proto/Dungeon.pb.h"
#include "proto/Game.pb.h"
#include "proto/Login.pb.h"
#include "resources/async_loader.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;
using State = RecordingWindows::State;
using Strings = std::vector<std::string>;

// One row holds the reply to send and the four recorded lists expected after it. The lists are
// compared whole, so an empty one asserts that nothing of that kind happened.
struct SessionCase {
  const char* name;
  std::string result;
  int32_t err;
  int32_t pid;
  Strings notes, opened, closed, sent;
};

class SessionReply : public HandlerTest, public ::testing::WithParamInterface<SessionCase> {};

// EnterGameUI is marked open first, so a row with an empty closed list proves that the refusal
// left that window alone.
TEST_P(SessionReply, Branches) {
  const SessionCase& c = GetParam();
  windows->Set("EnterGameUI", State::Open);
  pb::PBSessionResponse reply;
  reply.set_result(c.result);
  reply.set_err(c.err);
  reply.set_pid(c.pid);
  reply.set_game(9);
  Receive(reply);
  EXPECT_EQ(windows->notes, c.notes);
  EXPECT_EQ(windows->opened, c.opened);
  EXPECT_EQ(windows->closed, c.closed);
  EXPECT_EQ(requests->sent, c.sent);
  // The area's game number is kept only when the result text is empty: the first two rows expect
  // 9, and the rows with "x" or "go away" expect the untouched 0.
  EXPECT_EQ(game().game, c.result.empty() ? 9 : 0);
}

// With an empty result the pid decides: 0 leads to character creation, 5 to a player request. That
// request prints pid=0, so the session reply's pid is not what it carries. Codes -1 to -4 replace
// the server's "x" with a fixed text, while code 7 shows the server's own words and goes back to
// LoginUISelf.
INSTANTIATE_TEST_SUITE_P(
    Cases, SessionReply,
    ::testing::Values(
        SessionCase{"NewAccount", "", 0, 0, {}, {"CreatePlayerUI"}, {"EnterGameUI", "LoginbgUI"}, {}},
        SessionCase{"HasRole", "", 0, 5, {}, {}, {"EnterGameUI", "LoginbgUI"},
                    {R"(PBPlayerRequest pid=0 session=0 ssid=0 token="")"}},
        SessionCase{"Maintenance", "x", -1, 0, {"服务器维护中，请稍后再试"}, {}, {}, {}},
        SessionCase{"Full", "x", -2, 0, {"服务器已满，请选择其他服务器"}, {}, {}, {}},
        SessionCase{"Expired", "x", -3, 0, {"登录已过期，请重新登录"}, {}, {}, {}},
        SessionCase{"Banned", "x", -4, 0, {"该账号已被禁止登录"}, {}, {}, {}},
        SessionCase{"OtherCode", "go away", 7, 0, {"go away"}, {"LoginUISelf"}, {"EnterGameUI"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// One message object is received three times with a field changed in between, and the recorded
// lists grow across all three. Type 0 logs in with the account already held in the game data, type
// 1 with the pair from the reply.
TEST_F(HandlerTest, RegisterReplyLogsInWithTheRegisteredOrTheVisitorAccount) {
  game().account = "alice";
  game().password = "secret";
  windows->Set("LoginBtnUI", State::Open);
  pb::PBPreRegistResponse reply;
  reply.set_account("guest1");
  reply.set_password("pw1");
  Receive(reply);
  reply.set_type(1);
  Receive(reply);
  EXPECT_EQ(requests->sent, (Strings{R"(PBPreLoginRequest username="alice" password="secret")", R"(PBPreLoginRequest username="guest1" password="pw1")"}));
  // Two successful replies have arrived by now, yet a single SaveVisitorInfo call is expected, so
  // one of the two types must leave the button window alone.
  EXPECT_EQ(windows->calls, Strings{"LoginBtnUI.SaveVisitorInfo(<PBPreRegistResponse>)"});
  reply.set_result("taken");
  Receive(reply);
  EXPECT_EQ(windows->notes, Strings{"taken"});
  // The count is still 2 because a reply with a result text stops before any login request.
  EXPECT_EQ(requests->sent.size(), 2u);
}

// The reply's check string serves twice: it becomes the stored token and travels in the login
// request that follows at once.
TEST_F(HandlerTest, PreLoginReplyKeepsTheCheckOrShowsAMessageBox) {
  game().account.clear();  // before the login chain has named an account
  pb::PBPreLoginResponse reply;
  reply.set_check("c1");
  Receive(reply);
  EXPECT_EQ(game().token, "c1");
  // The login request carries the device's facts and the build's platform names.
  EXPECT_EQ(requests->sent, Strings{R"(PBLoginRequest version=0 platform="TestPF" account="" check="c1" other="" udid=")" +
                                    engine().application().deviceUniqueIdentifier() +
                                    R"(" device="Headless" checkplatform="TestPF")"});
  // The same message now carries an error and a different check, "c2". The token must stay "c1",
  // which shows that the result is tested before anything is stored.
  reply.set_result("wrong password");
  reply.set_check("c2");
  Receive(reply);
  ASSERT_EQ(windows->boxes.size(), 1u);
  EXPECT_EQ(windows->boxes[0].style, MsgBoxStyle::EMPTY);
  EXPECT_EQ(windows->boxes[0].content, "wrong password");
  EXPECT_EQ(windows->boxes[0].title, "");
  EXPECT_EQ(game().token, "c1");
  // The failure goes to a message box with no title and the EMPTY style, so a toast as well would
  // report it twice.
  EXPECT_TRUE(windows->notes.empty());
}

// The rows differ only in which windows are open. The reply is the same for all, so the stored
// data is checked again even where no window listens.
struct LoginCase {
  const char* name;
  Strings open;
  Strings calls;
};

class LoginReply : public HandlerTest, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(LoginReply, StoresTheLoginAndTellsTheLoginWindows) {
  for (const auto& w : GetParam().open) windows->Set(w, State::Open);
  pb::PBLoginResponse reply;
  reply.set_session("127.0.0.1");
  reply.set_port(40002);
  reply.set_last(3);
  reply.set_token("t");
  reply.set_login(4);
  // The pid in the reply's log entry is looked for in areaUser below, which is how the test ties
  // the two lists together.
  reply.add_logs()->set_pid(77);
  // Area 5 lies below the limit and is dropped, while 9901 and 9902 are kept in their order,
  // giving two entries with 9901 first.
  for (int area : {5, 9901, 9902}) reply.add_areas()->set_area(area);
  Receive(reply);
  EXPECT_EQ(windows->calls, GetParam().calls);
  EXPECT_EQ(game().session, "127.0.0.1");
  EXPECT_EQ(game().port, 40002);
  EXPECT_EQ(game().select, 3);
  EXPECT_EQ(game().login, 4);
  EXPECT_EQ(game().token, "t");
  // ASSERT is used for the sizes because the next line indexes the list, and a short list would
  // otherwise be read out of bounds.
  ASSERT_EQ(game().areaUser.size(), 1u);
  EXPECT_EQ(game().areaUser[0]->pid(), 77);
  ASSERT_EQ(game().areaInfo.size(), 2u);  // only the areas from 9901 on
  EXPECT_EQ(game().areaInfo[0]->area(), 9901);
}

// The rows pin the precedence. LoginBtnUI is open in the first three but is told only when it is
// the sole one. Both login windows are told when both are open, and RegistUI gets a call without
// the reply.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginReply,
    ::testing::Values(
        LoginCase{"BothLoginWindows",
                  {"LoginUI", "LoginUISelf", "LoginBtnUI"},
                  {"LoginUI.ReceiveLoginResponse({PBLoginResponse})", "LoginUISelf.ReceiveLoginResponse({PBLoginResponse})"}},
        LoginCase{"RegistrationWindow", {"RegistUI", "LoginBtnUI"}, {"RegistUI.ReceivePreRegistResponse()"}},
        LoginCase{"ButtonWindow", {"LoginBtnUI"}, {"LoginBtnUI.ReceivePreRegistResponse({PBLoginResponse})"}},
        LoginCase{"NoneOpen", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HandlerTest, LoginFailureIsAToastAndALogLineOnly) {
  // The log level outlives the test, so the old one is remembered here and put back at the end.
  // The checks in between are EXPECTs, which do not return early, so a failed one cannot skip the
  // restore.
  const auto level = engine::log::GetLevel();
  engine::log::SetLevel(engine::log::Level::Debug);  // the developer log
  engine::log::Capture log;
  pb::PBLoginResponse reply;
  reply.set_result("unknown session");
  reply.set_token("t");
  Receive(reply);
  EXPECT_EQ(windows->notes, Strings{"unknown session"});
  EXPECT_TRUE(log.Contains("unknown session"));
  // The reply did carry the token "t"; an empty one here shows that a failed login stores nothing
  // from it.
  EXPECT_EQ(game().token, "");
  engine::log::SetLevel(level);
}

// Builds a player reply without an error; callers vary the level, and one adds an error
// afterwards.
pb::PBPlayerResponse PlayerReply(int32_t level) {
  pb::PBPlayerResponse reply;
  auto* p = reply.mutable_player();
  p->set_pid(42);
  p->set_level(level);
  p->set_name("Ann");
  reply.set_session(8);
  // 2^40 is 1099511627776, whose low 32 bits are all zero, so a value cut to 32 bits anywhere on
  // the way would arrive as 0 and fail the comparison.
  reply.set_ssid(int64_t{1} << 40);
  return reply;
}

// The requests sent after a player reply at any level tried here, in sending order. The tests
// compare the entire list, so a new, missing or reordered request has to be changed here too.
const Strings kBurst = {"PBPingRequest",          "PBTaskListRequest type=1",    "PBTeamListRequest tid=-1",
                        "PBHeroListRequest", "PBBagRequest type=-1",    "PBPetListRequest",
                        "PBBoxHomeRequest type=-1", "PBAddPointRequest type=0 addtype=1", "PBAddPointRequest type=1 addtype=1",
                        "PBVIPHomeRequest platform=0", "PBMailListRequest type=0"};

TEST_F(HandlerTest, PlayerReplyFillsTheRecordAndSendsTheBurst) {
  game().newRole = 1;
  game().select = 2;
  // Two areas are set up and only the second is given number 2. With select at 2, selArea must be
  // that very object, since shared pointers compare by address.
  game().areaInfo = {std::make_shared<pb::PBAreaInfo>(), std::make_shared<pb::PBAreaInfo>()};
  game().areaInfo[1]->set_area(2);
  Receive(PlayerReply(1));
  EXPECT_EQ(game().player->pid, 42);
  EXPECT_EQ(game().player->name, "Ann");
  EXPECT_EQ(game().player->maxExp, 200);  // the level table's next row
  EXPECT_EQ(game().sessionId, 8);
  EXPECT_EQ(game().ssid, int64_t{1} << 40);
  EXPECT_EQ(game().selArea, game().areaInfo[1]);
  // newRole is 1 here, which gives CreateRole; the tests below leave it unset and get EnterServer
  // from the same reply.
  EXPECT_EQ(events, Strings{"SendEnterGame(CreateRole)"});
  Strings expected = kBurst;
  expected.push_back("PBDungeonsRequest");  // feature 15 opens at level 1
  EXPECT_EQ(requests->sent, expected);
}

// Level 0 leaves out the dungeon request that level 1 adds, so the sent list is exactly the burst.
TEST_F(HandlerTest, PlayerReplyBelowTheDungeonFeatureOrWithAnErrorSendsLess) {
  Receive(PlayerReply(0));
  EXPECT_EQ(requests->sent, kBurst);
  EXPECT_EQ(events, Strings{"SendEnterGame(EnterServer)"});
  // The first reply's requests are cleared so that the failed reply can be shown to send none of
  // its own.
  requests->sent.clear();
  auto failed = PlayerReply(5);
  failed.set_error(2);
  Receive(failed);
  EXPECT_EQ(windows->notes, Strings{"角色数据读取失败，请重新登录"});
  EXPECT_TRUE(requests->sent.empty());
  // The failed reply says level 5, but the record keeps the 0 from the first one: the error is
  // checked before the player is written.
  EXPECT_EQ(game().player->level, 0);
}

// Only the reply's error stops the entry: a negative level is taken as it comes, below every
// feature's opening level and without a level row.
TEST_F(HandlerTest, PlayerReplyWithANegativeLevelStillEntersTheGame) {
  core::GameSettingInfo stored;
  stored.multiple = 4;
  // The settings are stored under the player's pid written as text, "42", before the reply
  // arrives. The multiple of 4 checked below can therefore come only from reading them back during
  // the entry.
  engine::Preferences::Current().SetString("42", stored.SaveData());
  // There is no level row for -3, so the experience limit must stay at whatever it was before the
  // reply.
  const int32_t maxExp = game().player->maxExp;
  Receive(PlayerReply(-3));
  EXPECT_EQ(game().player->pid, 42);
  EXPECT_EQ(game().player->level, -3);
  EXPECT_EQ(game().player->maxExp, maxExp);
  EXPECT_EQ(game().sessionId, 8);
  EXPECT_EQ(core::CommonFunManager::Instance().PetGuajiMultiple(), 4);
  EXPECT_EQ(events, Strings{"SendEnterGame(EnterServer)"});
  EXPECT_EQ(requests->sent, kBurst);
}

// One row sets up the player and the prologue, then names the follow-up requests and the state
// number expected as the next one.
struct DungeonCase {
  const char* name;
  int32_t newRole;
  bool alternateLook;
  bool prologue;  // the record loads
  int32_t level, guild;
  Strings sent;
  int next;
};

class DungeonReply : public HandlerTest, public ::testing::WithParamInterface<DungeonCase> {};

TEST_P(DungeonReply, HomeRequestsAndTheNextState) {
  const DungeonCase& c = GetParam();
  game().newRole = c.newRole;
  game().player->level = c.level;
  game().player->guiId = c.guild;
  // Written in each row, true or false, so that no row depends on the value an earlier one left
  // behind.
  core::ChangeGameFlag() = c.alternateLook;
  // The file is both written and listed, because being on disk is not enough for it to be read.
  // Role 1 goes with the male record's file name.
  if (c.prologue) {
    // A patched prologue of the player's role, listed as updated.
    game().player->role = 1;
    WritePrologue(engine().application().persistentDataDir() / "CG/moviefightmale.bytes");
    resources::AsyncLoader::AddUpdatedFile("moviefightmale.bytes");
  }
  pb::PBDungeonsResponse reply;
  auto* d = reply.add_list();
  d->set_bid(10102);
  d->set_cid(101);
  Receive(reply);
  EXPECT_EQ(requests->sent, c.sent);
  EXPECT_EQ(game().player->CurDungeonID, 10102);
  // The next state has to be named before the change to state 6 is asked for, and the list
  // comparison fixes that order.
  EXPECT_EQ(events, (Strings{"SetChangeStateNext(" + std::to_string(c.next) + ")", "ChangeState(6)"}));
  // The fight type depends on the new role and the look, not on the record: NewRoleWithoutRecord
  // expects CREATEPLAYER although its next state is 7.
  EXPECT_EQ(game().CurrentFightTypeEnum,
            c.newRole == 1 && !c.alternateLook ? data::FightType::CREATEPLAYER : data::FightType::NONE);
}

// State 9 needs all three: a new role, the normal look and a loaded record. Taking away any one
// gives 7. The new-role rows are at level 0 and lack the friend list and daily requests that the
// level 1 row has. The last row raises guild and level together and gains the guild, title and
// mine requests.
INSTANTIATE_TEST_SUITE_P(
    Cases, DungeonReply,
    ::testing::Values(
        DungeonCase{"Existing", 0, false, true, 1, 0,
                    {"PBConstellationHomeRequest", "PBFriendListRequest type=0", "PBDailyHomeRequest",
                     "PBActivityHomeRequest"}, 7},
        DungeonCase{"NewRoleToPrologue", 1, false, true, 0, 0,
                    {"PBConstellationHomeRequest", "PBActivityHomeRequest"}, 9},
        DungeonCase{"NewRoleAlternateLook", 1, true, true, 0, 0,
                    {"PBConstellationHomeRequest", "PBActivityHomeRequest"}, 7},
        DungeonCase{"NewRoleWithoutRecord", 1, false, false, 0, 0,
                    {"PBConstellationHomeRequest", "PBActivityHomeRequest"}, 7},
        DungeonCase{"GuildAndLevel20", 0, false, true, 20, 3,
                    {"PBGuildHomeRequest", "PBConstellationHomeRequest", "PBFriendListRequest type=0",
                     "PBDailyHomeRequest", "PBTitleHomeRequest", "PBActivityHomeRequest",
                     "PBGuildTaskHomeRequest type=0", "PBGuildPkHomeRequest", "PBMineHomeRequest"}, 7}),
    [](const auto& info) { return std::string(info.param.name); });

// The prologue is read from the update folder only when its file is listed as updated (the sample
// package ships none); without a record the new character enters the city.
TEST_F(HandlerTest, PrologueComesFromTheUpdateFolderWhenListed) {
  struct Case {
    const char* name;
    bool onDisk, listed;
    int next;
    size_t waves;
  };
  const Case cases[] = {
      {"no record anywhere", false, false, 7, 0},
      {"patch on disk, not listed", true, false, 7, 0},
      {"patch listed", true, true, 9, 1},
  };
  const std::filesystem::path patch = engine().application().persistentDataDir() / "CG/moviefightmale.bytes";
  // The cases share one fixture and build on each other: the file written by the second is still
  // there in the third, and a listing is not taken back. The listed case therefore has to come
  // last.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The role id 20002 is written into the record and read back below, which proves that the wave
    // came from this file.
    if (c.onDisk) WritePrologue(patch, 20002);
    if (c.listed) resources::AsyncLoader::AddUpdatedFile("moviefightmale.bytes");
    events.clear();
    game().newRole = 1;
    game().player->role = 1;
    // Emptied before each reply, so that the wave count belongs to this case alone.
    game().arenaFightResult->recordTurnList.clear();
    // The reply lists no dungeons at all, and the state change is still expected.
    Receive(pb::PBDungeonsResponse());
    EXPECT_EQ(events, (Strings{"SetChangeStateNext(" + std::to_string(c.next) + ")", "ChangeState(6)"}));
    const auto& waves = game().arenaFightResult->recordTurnList;
    ASSERT_EQ(waves.size(), c.waves);
    // The guard keeps the first two cases, which expect no waves, from indexing an empty list.
    if (c.waves) { EXPECT_EQ(waves[0]->attacker.at(0).roleId, 20002); }
  }
}

// A good reply swaps the token and closes the waiting window without a box. The pid stays at 5,
// because the player remains in the running game.
TEST_F(HandlerTest, ReloginReplyChangesOnlyTheTokenOrReturnsToLogin) {
  game().token = "old";
  game().pid = 5;
  windows->Set("WaitingUI", State::Open);
  pb::PBReLoginResponse reply;
  reply.set_token("new");
  Receive(reply);
  EXPECT_EQ(game().token, "new");
  EXPECT_EQ(game().pid, 5);
  EXPECT_EQ(windows->closed, Strings{"WaitingUI"});
  EXPECT_TRUE(windows->boxes.empty());

  reply.set_result("unknown session");
  reply.set_token("other");
  Receive(reply);
  // The closed list keeps the first reply's entry, so the second "WaitingUI" shows that the window
  // is closed on failure too.
  EXPECT_EQ(windows->closed, (Strings{"WaitingUI", "WaitingUI"}));
  ASSERT_EQ(windows->boxes.size(), 1u);
  EXPECT_EQ(windows->boxes[0].style, MsgBoxStyle::OK);
  EXPECT_EQ(windows->boxes[0].content, "与服务器的连接已断开，请重新登录");
  EXPECT_EQ(game().token, "new");
  // Nothing happens until the box is answered; the callback is then run by hand in place of the
  // button press.
  EXPECT_TRUE(events.empty());
  windows->boxes[0].callback(0);
  EXPECT_EQ(events, kBackToLogin);
  // The game data is gone once the callback has run, so checks that read it, such as the token's,
  // have to come before the callback.
  EXPECT_EQ(Database::game, nullptr);  // the session is dropped
}

// Type 1 with a text shows no box. Type 0 shows the server's text, and answering the box leads
// back to the login screen.
TEST_F(HandlerTest, SystemMessageOfTypeZeroEndsInTheLoginScreen) {
  pb::PBSystemMessageResponse reply;
  reply.set_type(1);
  reply.set_result("ignored");
  Receive(reply);
  EXPECT_TRUE(windows->boxes.empty());
  reply.set_type(0);
  reply.set_result("server closing");
  Receive(reply);
  ASSERT_EQ(windows->boxes.size(), 1u);
  EXPECT_EQ(windows->boxes[0].content, "server closing");
  windows->boxes[0].callback(0);
  EXPECT_EQ(events, kBackToLogin);
  EXPECT_EQ(Database::game, nullptr);  // the session is dropped
}

TEST_F(HandlerTest, RefreshNoticeAsksForDungeonsOnlyThroughTheScript) {
  pb::PBRefreshNotice notice;
  notice.set_type(1);
  Receive(notice);
  EXPECT_TRUE(requests->sent.empty());
  auto& lua = ui::LuaPlusManager::Instance().GetState();
  // Defining this function is all that changes between the two identical notices. It only records
  // the class name it is given, so the dungeon request must come from the handler once it has
  // found the function.
  lua.DoString("function onRefreshNotice(cls) noticed = cls end", "=test");
  Receive(notice);
  EXPECT_EQ(lua.Globals().Get<std::string>("noticed"), "protobuf.PBRefreshNotice");
  EXPECT_EQ(requests->sent, Strings{"PBDungeonsRequest"});
}

// The reply's values must be stored before the player request is built, since the request prints
// pid 100001, session 3 and ssid 4 from this same reply.
TEST_F(HandlerTest, CreateReplyStoresTheNewRoleAndAsksForThePlayer) {
  windows->Set("CreatePlayerUI", State::Open);
  pb::PBCreateResponse reply;
  reply.set_pid(100001);
  reply.set_account("bob");
  reply.set_name("Bo");
  reply.set_role(1);
  reply.set_area(2);
  reply.set_game(1);
  reply.set_session(3);
  reply.set_ssid(4);
  Receive(reply);
  EXPECT_EQ(game().pid, 100001);
  EXPECT_EQ(game().name, "Bo");
  EXPECT_EQ(game().select, 2);
  EXPECT_EQ(game().sessionId, 3);
  EXPECT_EQ(game().ssid, 4);
  EXPECT_EQ(game().newRole, 1);
  EXPECT_EQ(requests->sent, Strings{R"(PBPlayerRequest pid=100001 session=3 ssid=4 token="")"});
  EXPECT_EQ(windows->closed, Strings{"CreatePlayerUI"});
}

// A package whose scripts define "onResponse" when the bridge starts.
class ScriptResponse : public HandlerTest {
 protected:
  // The base SetUp is not called; Start is given this test's own package instead, because the
  // function must already be in the script when the bridge loads it.
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's directory.
    dir_ = std::filesystem::temp_directory_path() / ("handlers-script-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "lua");
    std::ifstream plus(kSamplePackage + "/lua/plus.lua");
    // The function goes in front of the sample package's own plus.lua, so the rest of the script
    // still works. The stream is a temporary that closes at the end of the statement, so the file
    // is complete before Start reads it.
    std::ofstream(dir_ / "lua/plus.lua") << "function onResponse(code, text) got = code .. ':' .. text end\n"
                                          << plus.rdbuf();
    Start(dir_.string());
  }
  void TearDown() override {
    // The base is torn down first, so that the package directory is deleted only after the fixture
    // has finished with it.
    HandlerTest::TearDown();
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
};

TEST_F(ScriptResponse, GoesToTheScriptsResponseFunction) {
  pb::PBScriptResponse reply;
  reply.set_code(7);
  reply.set_text("hi");
  Receive(reply);
  // The script joins code and text with a colon, so 7 and "hi" arrive as "7:hi", which also proves
  // the order of the arguments.
  EXPECT_EQ(ui::LuaPlusManager::Instance().GetState().Globals().Get<std::string>("got"), "7:hi");
}

// The sample package defines no response function, so the text is dropped without even a toast.
TEST_F(HandlerTest, ScriptResponseWithoutAResponseFunctionDoesNothing) {
  pb::PBScriptResponse reply;
  reply.set_text("hi");
  Receive(reply);
  EXPECT_FALSE(ui::LuaPlusManager::Instance().onResponse().Valid());
  EXPECT_TRUE(windows->notes.empty());
}

}  // namespace
}  // namespace handlers::testing
