// A game manager in a fresh engine whose hooks record what the game core asks of the other
// subsystems, the requests it sends as they leave the senders (a loopback peer stands in for the
// login server the login chain connects to first), and a phased loader whose completion the test
// decides.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/common_fun_manager.h"
#include "core/game_manager.h"
#include "core/look.h"
#include "core/state_loader.h"
#include "data/database.h"
#include "data/game_data.h"
#include "engine/engine.h"
#include "engine/single_instance.h"
#include "net/message_dispatcher.h"
#include "net/senders/message_send.h"
#include "net/senders/sender_port.h"
#include "net/tcp_connect.h"
#include "net/testing/test_peer.h"
#include "proto/Game.pb.h"
#include "proto/Login.pb.h"
#include "testing/port_recorders.h"
#include "testing/window_recorder.h"

namespace core::testing {

// Completes `polls` polls after Loading(); progress is the finished share of those polls.
class ScriptedLoader : public StateLoader {
 public:
  explicit ScriptedLoader(int polls) : polls_(polls) {}
  void Add(LoadType type, const std::string& name, int32_t) override {
    const std::string key = std::to_string(int(type)) + ":" + name;
    for (const auto& k : keys)
      if (k == key) return;
    keys.push_back(key);
  }
  void Loading() override { started = true; }
  bool IsComplete() override {
    if (started && done_ < polls_) ++done_;
    return started && done_ >= polls_;
  }
  float Progress() const override { return polls_ == 0 ? (started ? 1.0f : 0.0f) : float(done_) / float(polls_); }
  void Clear() override { keys.clear(); }
  std::vector<std::string> keys;
  bool started = false;

 private:
  int polls_;
  int done_ = 0;
};

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetAllInstancesForTests();
    windows = testing_support::WindowRecorder::Install(calls, "open close call recordclear record");
    loginPeer = std::make_unique<net::testing::TestPeer>();
    auto port = std::make_shared<net::RecordingSenderPort>();
    port->loginUrl = "127.0.0.1:" + std::to_string(loginPeer->Port());
    port->onRequest = [this](const google::protobuf::Message& m) { Sent(m); };
    net::SenderPort::Install(port);
    core::MusicPort::Install(std::make_shared<testing_support::MusicRecorder>(calls));
    core::CityPort::Install(std::make_shared<testing_support::CityRecorder>(calls));
    core::FightViewPort::Install(std::make_shared<testing_support::FightViewRecorder>(calls));
    SetStateLoaderFactory([this] {
      auto l = std::make_shared<ScriptedLoader>(loaderPolls);
      loaders.push_back(l);
      return l;
    });
  }
  void TearDown() override {
    if (root_) engine::DestroyImmediate(root_);
    engine::ResetAllInstancesForTests();
  }

  // The requests the core sends, in the calls' words.
  void Sent(const google::protobuf::Message& m) {
    if (dynamic_cast<const protobuf::PBPingRequest*>(&m)) calls.push_back("ping");
    if (auto* r = dynamic_cast<const protobuf::PBAddPointRequest*>(&m))
      calls.push_back("addpoint " + std::to_string(r->type()) + " " + std::to_string(r->addtype()));
    if (dynamic_cast<const protobuf::PBReLoginRequest*>(&m)) calls.push_back("relogin");
    if (dynamic_cast<const protobuf::PBLoginRequest*>(&m)) calls.push_back("login");
    if (auto* r = dynamic_cast<const protobuf::PBVersionRequest*>(&m))
      calls.push_back("version " + std::to_string(r->version()) + " " + r->platform());
  }
  // A session whose game server is the loopback peer, for the requests that reconnect to it.
  void SessionAtPeer() {
    Database::OnEnterGame();
    Database::game->session = "127.0.0.1";
    Database::game->port = loginPeer->Port();
  }

  // Adds a game manager configured by `setup` before it wakes.
  GameManager& Start(const std::function<void(GameManager&)>& setup = {}) {
    root_ = engine::GameObject::Create("GameManager");
    auto gm = std::make_unique<GameManager>();
    if (setup) setup(*gm);
    return *static_cast<GameManager*>(root_->AddComponent(std::move(gm)));
  }
  // The calls recorded so far, then forgotten.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
  bool Called(const std::string& call) const {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
  int StateIndex(GameManager& gm) const {
    for (size_t i = 0; i < gm.States().size(); ++i)
      if (gm.States()[i].get() == gm.CurState()) return int(i);
    return -1;
  }

  engine::Engine engine_;
  std::vector<std::string> calls;
  std::shared_ptr<testing_support::WindowRecorder> windows;
  std::vector<std::shared_ptr<ScriptedLoader>> loaders;
  int loaderPolls = 1;
  engine::GameObject* root_ = nullptr;
  std::unique_ptr<net::testing::TestPeer> loginPeer;
};

}  // namespace core::testing
