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
#include "package_tables.h"
#include "recording_windows.h"
#include "ui/lua/lua_plus_manager.h"

namespace handlers::testing {

inline const std::string kSamplePackage = std::string(RPG_SOURCE_DIR) + "/samples/package";

// Every follow-up request as text: "SendPBAddPointRequest(1, 1)".
class RecordingRequests : public Requests {
 public:
  std::vector<std::string> sent;
  void SendPreLoginRequest(const std::string& a, const std::string& p) override {
    sent.push_back("SendPreLoginRequest(" + a + ", " + p + ")");
  }
  void SendLoginRequest() override { sent.push_back("SendLoginRequest()"); }
  void SendPlayerRequest() override { sent.push_back("SendPlayerRequest()"); }
  void SendPing() override { sent.push_back("SendPing()"); }
  void SendPBTaskListRequest(int32_t t) override { Add("SendPBTaskListRequest", t); }
  void SendPBTeamListRequest(int32_t t) override { Add("SendPBTeamListRequest", t); }
  void SendPBHeroListRequest() override { sent.push_back("SendPBHeroListRequest()"); }
  void SendPBBagRequest(int32_t t) override { Add("SendPBBagRequest", t); }
  void SendPBPetListRequest() override { sent.push_back("SendPBPetListRequest()"); }
  void SendPBBoxHomeRequest(int32_t t) override { Add("SendPBBoxHomeRequest", t); }
  void SendPBAddPointRequest(int32_t t, int32_t a) override {
    sent.push_back("SendPBAddPointRequest(" + std::to_string(t) + ", " + std::to_string(a) + ")");
  }
  void SendPBVIPHomeRequest(int32_t p) override { Add("SendPBVIPHomeRequest", p); }
  void SendPBMailListRequest() override { sent.push_back("SendPBMailListRequest()"); }
  void SendPBDungeonsRequest() override { sent.push_back("SendPBDungeonsRequest()"); }
  void SendPBGuildHomeRequest() override { sent.push_back("SendPBGuildHomeRequest()"); }
  void SendPBConstellationHomeRequest() override { sent.push_back("SendPBConstellationHomeRequest()"); }
  void SendPBFriendListRequest(int32_t t) override { Add("SendPBFriendListRequest", t); }
  void SendPBDailyHomeRequest() override { sent.push_back("SendPBDailyHomeRequest()"); }
  void SendPBTitleHomeRequest() override { sent.push_back("SendPBTitleHomeRequest()"); }
  void SendPBActivityHomeRequest() override { sent.push_back("SendPBActivityHomeRequest()"); }
  void SendPBGuildTaskHomeRequest(int32_t t) override { Add("SendPBGuildTaskHomeRequest", t); }
  void SendPBGuildPkHomeRequest() override { sent.push_back("SendPBGuildPkHomeRequest()"); }
  void SendPBMineHomeRequest() override { sent.push_back("SendPBMineHomeRequest()"); }
  void SendPBGodFightHomeRequest() override { sent.push_back("SendPBGodFightHomeRequest()"); }
  void SendPBAchieveHomeRequest() override { sent.push_back("SendPBAchieveHomeRequest()"); }
  void SendPBActDailyOperationRequest(int32_t aid) override { Add("SendPBActDailyOperationRequest", aid); }
  void SendPBFirstPayRequest(int32_t t, int32_t a, int32_t p) override {
    sent.push_back("SendPBFirstPayRequest(" + std::to_string(t) + ", " + std::to_string(a) + ", " +
                   std::to_string(p) + ")");
  }

 private:
  void Add(const char* name, int32_t v) { sent.push_back(std::string(name) + "(" + std::to_string(v) + ")"); }
};

class HandlerTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(kSamplePackage); }
  void TearDown() override { Stop(); }

  void Start(const std::string& packageFolder) {
    engine::EngineOptions options;
    options.packageFolder = packageFolder;
    engine_ = std::make_unique<engine::Engine>(options);
    engine::ResetAllInstancesForTests();
    for (const char* table : {"ConfigText", "ConfigSystemOpen", "ConfigLevelUp"})
      ASSERT_TRUE(devserver::LoadPackageTable(kSamplePackage, table)) << table;
    Database::OnEnterGame();
    LogIn();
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

  // What the login chain makes before any other reply is handled: an account, a session, a player.
  static void LogIn() {
    Database::game->account = "tester";
    Database::game->session = "127.0.0.1";
    Database::game->player->pid = 1;
  }

  void Stop() {
    engine::ResetAllInstancesForTests();
    engine_.reset();
  }

  // The unit tests record the follow-up requests; the chain test sends them with MessageSend.
  virtual void InstallRequests() {
    requests = std::make_shared<RecordingRequests>();
    Requests::Install(requests);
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
