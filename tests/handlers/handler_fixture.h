// The handler tests' fixture: a live engine over a package, the sample package's text, feature
// and level tables, a fresh session, the recording window manager, recorded follow-up requests
// and game-flow hooks, and the real MessageReceive registered with the real dispatcher.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/csv_table.h"
#include "config/rows/hero_tables.h"
#include "config/rows/text_tables.h"
#include "core/common_fun_manager.h"
#include "core/look.h"
#include "data/database.h"
#include "data/game_data.h"
#include "engine/engine.h"
#include "engine/single_instance.h"
#include "handlers/game_hooks.h"
#include "handlers/message_receive.h"
#include "handlers/requests.h"
#include "net/message_dispatcher.h"
#include "net/messages/message_codec.h"
#include "net/tcp_connect.h"
#include "proto/Activity.pb.h"
#include "proto/Box.pb.h"
#include "proto/Chat.pb.h"
#include "proto/Dungeon.pb.h"
#include "proto/Game.pb.h"
#include "proto/Guild.pb.h"
#include "proto/Hero.pb.h"
#include "proto/Item.pb.h"
#include "proto/Login.pb.h"
#include "proto/Mail.pb.h"
#include "proto/Pet.pb.h"
#include "proto/Pve.pb.h"
#include "proto/Pvp.pb.h"
#include "proto/Vip.pb.h"
#include "package_tables.h"
#include "recording_windows.h"
#include "ui/lua/lua_plus_manager.h"

namespace handlers::testing {

namespace pb = ::protobuf;

inline const std::string kSamplePackage = std::string(RPG_SOURCE_DIR) + "/samples/package";

// Every follow-up request as text ("SendPBAddPointRequest(1, 1)") and as the message the sender
// would build, handed to Deliver with the connection it goes to. The chain test delivers them.
class RecordingRequests : public Requests {
 public:
  enum class Route { LoginServer, GameServer, Current };
  std::vector<std::string> sent;

  void SendPreLoginRequest(const std::string& a, const std::string& p) override {
    Database::OnEnterGame();
    Database::game->account = a;
    pb::PBPreLoginRequest m;
    m.set_username(a);
    m.set_password(p);
    Record("SendPreLoginRequest(" + a + ", " + p + ")", Route::LoginServer, m);
  }
  void SendLoginRequest() override {
    Database::OnEnterGame();
    pb::PBLoginRequest m;
    m.set_account(Database::game->account);
    m.set_check(Database::game->token);
    Record("SendLoginRequest()", Route::LoginServer, m);
  }
  void SendPlayerRequest() override {
    pb::PBPlayerRequest m;
    if (auto& g = Database::game) {
      m.set_pid(g->pid);
      m.set_session(g->sessionId);
      m.set_ssid(g->ssid);
      m.set_token(g->token);
    }
    Record("SendPlayerRequest()", Route::Current, m);
  }
  void SendPing() override { Record("SendPing()", Route::Current, pb::PBPingRequest()); }
  void SendPBTaskListRequest(int32_t t) override { Typed<pb::PBTaskListRequest>("SendPBTaskListRequest", t); }
  void SendPBTeamListRequest(int32_t t) override {
    pb::PBTeamListRequest m;
    m.set_tid(t);
    Record("SendPBTeamListRequest(" + std::to_string(t) + ")", Route::Current, m);
  }
  void SendPBHeroListRequest() override { Record("SendPBHeroListRequest()", Route::Current, pb::PBHeroListRequest()); }
  void SendPBBagRequest(int32_t t) override { Typed<pb::PBBagRequest>("SendPBBagRequest", t); }
  void SendPBPetListRequest() override { Record("SendPBPetListRequest()", Route::Current, pb::PBPetListRequest()); }
  void SendPBBoxHomeRequest(int32_t t) override { Typed<pb::PBBoxHomeRequest>("SendPBBoxHomeRequest", t); }
  void SendPBAddPointRequest(int32_t t, int32_t a) override {
    pb::PBAddPointRequest m;
    m.set_type(t);
    m.set_addtype(a);
    Record("SendPBAddPointRequest(" + std::to_string(t) + ", " + std::to_string(a) + ")", Route::Current, m);
  }
  void SendPBVIPHomeRequest(int32_t p) override {
    pb::PBVIPHomeRequest m;
    m.set_platform(p);
    Record("SendPBVIPHomeRequest(" + std::to_string(p) + ")", Route::Current, m);
  }
  void SendPBMailListRequest() override { Record("SendPBMailListRequest()", Route::Current, pb::PBMailListRequest()); }
  void SendPBDungeonsRequest() override { Record("SendPBDungeonsRequest()", Route::Current, pb::PBDungeonsRequest()); }
  void SendPBGuildHomeRequest() override { Record("SendPBGuildHomeRequest()", Route::Current, pb::PBGuildHomeRequest()); }
  void SendPBConstellationHomeRequest() override {
    Record("SendPBConstellationHomeRequest()", Route::Current, pb::PBConstellationHomeRequest());
  }
  void SendPBFriendListRequest(int32_t t) override { Typed<pb::PBFriendListRequest>("SendPBFriendListRequest", t); }
  void SendPBDailyHomeRequest() override { Record("SendPBDailyHomeRequest()", Route::Current, pb::PBDailyHomeRequest()); }
  void SendPBTitleHomeRequest() override { Record("SendPBTitleHomeRequest()", Route::Current, pb::PBTitleHomeRequest()); }
  void SendPBActivityHomeRequest() override {
    Record("SendPBActivityHomeRequest()", Route::Current, pb::PBActivityHomeRequest());
  }
  void SendPBGuildTaskHomeRequest(int32_t t) override {
    Typed<pb::PBGuildTaskHomeRequest>("SendPBGuildTaskHomeRequest", t);
  }
  void SendPBGuildPkHomeRequest() override {
    Record("SendPBGuildPkHomeRequest()", Route::Current, pb::PBGuildPkHomeRequest());
  }
  void SendPBMineHomeRequest() override { Record("SendPBMineHomeRequest()", Route::Current, pb::PBMineHomeRequest()); }
  void SendPBGodFightHomeRequest() override {
    Record("SendPBGodFightHomeRequest()", Route::Current, pb::PBGodFightHomeRequest());
  }

 protected:
  virtual void Deliver(Route, const google::protobuf::Message&) {}

  void Record(std::string text, Route route, const google::protobuf::Message& m) {
    sent.push_back(std::move(text));
    Deliver(route, m);
  }
  // Requests whose one field is `type`.
  template <class M>
  void Typed(const char* name, int32_t type) {
    M m;
    m.set_type(type);
    Record(std::string(name) + "(" + std::to_string(type) + ")", Route::Current, m);
  }
};

class HandlerTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(kSamplePackage); }
  void TearDown() override { Stop(); }

  void Start(const std::string& packageFolder) {
    engine::EngineOptions options;
    options.packageFolder = packageFolder;
    engine_ = std::make_unique<engine::Engine>(options);
    ResetShared();
    for (const char* table : {"ConfigText", "ConfigSystemOpen", "ConfigLevelUp"})
      ASSERT_TRUE(devserver::LoadPackageTable(kSamplePackage, table)) << table;
    Database::OnEnterGame();
    windows = std::make_shared<RecordingWindows>();
    WindowCalls::Install(windows);
    InstallRequests();
    auto& hooks = GameHooks::Instance();
    hooks.setChangeStateNext = [this](core::GameStatus s) { Event("SetChangeStateNext", int(s)); };
    hooks.changeState = [this](core::GameStatus s) {
      Event("ChangeState", int(s));
      return true;
    };
    hooks.backToLogin = [this] { events.push_back("backToLogin"); };
    hooks.sendSDKEvent = [this](const std::string& n) { events.push_back("SendSDKEvent(" + n + ")"); };
    hooks.sendEnterGame = [this](const std::string& t) { events.push_back("SendEnterGame(" + t + ")"); };
    hooks.changePlayerName = [this](const std::string& n) { events.push_back("ChangePlayerName(" + n + ")"); };
    hooks.refreshRedStateDic = [this] { events.push_back("RefreshRedStateDic"); };
    hooks.mainCityExists = [] { return true; };
    hooks.mainCityCreateHero = [this] { events.push_back("CreateHero"); };
    MessageReceive::Instance();
  }

  void Stop() {
    ResetShared();
    config::CSVTable<int32_t, DataTables::ConfigText>::Instance().ResetForTests();
    config::CSVTable<int32_t, DataTables::ConfigSystemOpen>::Instance().ResetForTests();
    config::CSVTable<int32_t, DataTables::ConfigLevelUp>::Instance().ResetForTests();
    engine_.reset();
  }

  // The unit tests record the follow-up requests; the chain test sends them.
  virtual void InstallRequests() {
    requests = std::make_shared<RecordingRequests>();
    Requests::Install(requests);
  }

  static void ResetShared() {
    engine::ResetAllInstancesForTests();
    net::MessageDispatcher::ResetForTests();
    net::TcpConnect::ResetForTests();
    ui::LuaPlusManager::ResetForTests();
    core::CommonFunManager::ResetForTests();
    core::ChangeGameFlag() = false;
    Database::game.reset();
  }

  // The message as the server sends it, through the dispatcher.
  template <class M>
  void Receive(const M& message) {
    net::MessageDispatcher::Instance().Dispatch(message.cmd(), net::Serialize(message));
  }
  void ReceiveBytes(int32_t cmd, net::Bytes body) { net::MessageDispatcher::Instance().Dispatch(cmd, std::move(body)); }

  void Event(const char* name, int value) { events.push_back(std::string(name) + "(" + std::to_string(value) + ")"); }

  data::GameData& game() { return *Database::game; }
  engine::Engine& engine() { return *engine_; }

  std::shared_ptr<RecordingWindows> windows;
  std::shared_ptr<RecordingRequests> requests;
  std::vector<std::string> events;

 private:
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace handlers::testing
