// The handler tests' fixture: a live engine over a package, the sample package's text, feature
// and level tables, a fresh session, the recording window manager, recorded follow-up requests,
// a game manager that stands still (no frame steps, quiet states, a recorded channel SDK), and
// the real MessageReceive registered with the real dispatcher. The login-chain senders connect
// before they send: a loopback peer stands in as the login server.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/csv_table.h"
#include "config/rows/hero_tables.h"
#include "config/rows/text_tables.h"
#include "core/common_fun_manager.h"
#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/look.h"
#include "data/database.h"
#include "data/game_data.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "engine/single_instance.h"
#include "handlers/message_receive.h"
#include "net/message_dispatcher.h"
#include "net/messages/message_codec.h"
#include "net/senders/message_send.h"
#include "net/senders/sender_port.h"
#include "net/tcp_connect.h"
#include "net/testing/test_peer.h"
#include "package_tables.h"
#include "platform/channel_sdk.h"
#include "platform/nt_module.h"
#include "recording_windows.h"
#include "scene_recorder.h"
#include "testing/message_text.h"
#include "testing/still_game_manager.h"
#include "ui/lua/lua_plus_manager.h"

namespace handlers::testing {

inline const std::string kSamplePackage = std::string(RPG_SOURCE_DIR) + "/samples/package";
// The return to the login screen from a state other than LOGIN: through CHANGE to LOGIN.
inline const std::vector<std::string> kBackToLogin = {"SetChangeStateNext(4)", "ChangeState(6)"};

// Every follow-up request the handlers send, as its message: "PBAddPointRequest type=1 addtype=1".
struct SentRequests {
  std::vector<std::string> sent;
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
    StartGameManager();
    scenes = std::make_shared<SceneRecorder>(events);
    ScenePort::Install(scenes);
    MessageReceive::Instance();
  }

  // A mobile build of the channel whose SDK takes every report; its states do nothing but CHANGE,
  // which records. It takes no frame steps: no pings, no relogin, no start-up routine.
  void StartGameManager() { gm_ = testing_support::StartStillGameManager(events, featureSetter); }

  // What the login chain makes before any other reply is handled: an account, a session, a player.
  static void LogIn() {
    Database::game->account = "tester";
    Database::game->session = "127.0.0.1";
    Database::game->player->pid = 1;
  }

  void Stop() {
    engine::ResetAllInstancesForTests();
    engine_.reset();
    loginPeer.reset();
  }

  // The unit tests record the follow-up requests as they leave the senders; the chain test
  // sends them to its server.
  virtual void InstallRequests() {
    requests = std::make_shared<SentRequests>();
    loginPeer = std::make_unique<net::testing::TestPeer>();
    auto port = std::make_shared<net::RecordingSenderPort>();
    port->loginUrl = "127.0.0.1:" + std::to_string(loginPeer->Port());
    port->onRequest = [sent = requests](const google::protobuf::Message& m) {
      sent->sent.push_back(testing_text::MessageText(m));
    };
    net::SenderPort::Install(port);
  }

  // The message as the server sends it, through the dispatcher.
  template <class M>
  void Receive(const M& message) {
    net::MessageDispatcher::Instance().Dispatch(message.cmd(), net::Serialize(message));
  }
  void ReceiveBytes(int32_t cmd, net::Bytes body) { net::MessageDispatcher::Instance().Dispatch(cmd, std::move(body)); }

  data::GameData& game() { return *Database::game; }
  engine::Engine& engine() { return *engine_; }
  core::GameManager& manager() { return *gm_; }

  std::shared_ptr<RecordingWindows> windows;
  std::shared_ptr<SentRequests> requests = std::make_shared<SentRequests>();
  std::unique_ptr<net::testing::TestPeer> loginPeer;
  std::vector<std::string> events;
  std::shared_ptr<SceneRecorder> scenes;
  // The name a feature-scene switch is recorded under.
  std::string featureSetter = "SetChangeStateNext";

 private:
  std::unique_ptr<engine::Engine> engine_;
  core::GameManager* gm_ = nullptr;
};

}  // namespace handlers::testing
