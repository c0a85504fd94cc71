// The senders against real parts: a Lua state with the MessageSend class bound, a session with
// known values, the loopback test peer as both login and game server, and the requests read back
// from the wire and decoded with the protobuf library into a one-line text of the fields that
// were on the wire ("shop=11 ids=[1,2] name=\"x\" data={...}"), tag order, defaults absent.
#pragma once

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../fight/table_rows.h"
#include "core/device_clock.h"
#include "data/database.h"
#include "data/game_data.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/single_instance.h"
#include "net/messages/message_registry.h"
#include "net/senders/message_send.h"
#include "net/senders/sender_port.h"
#include "net/senders/script_bindings.h"
#include "net/tcp_connect.h"
#include "net/testing/test_peer.h"
#include "testing/message_text.h"
#include "testing/store_recorders.h"
#include "records/record.h"
#include "script/state.h"

namespace net::testing {

namespace gp = google::protobuf;

using testing_text::Render;

struct Request {
  int32_t cmd = 0;
  std::string fields;
  Bytes body;  // the whole envelope as framed
};

class SendersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetAllInstancesForTests();
    TcpConnect::ResetForTests();
    engine::log::SetLevel(engine::log::Level::Debug);
    peer = std::make_unique<TestPeer>();
    RegisterScriptClasses();
    lua.BindClasses();

    port = std::make_shared<RecordingSenderPort>();
    port->loginUrl = "127.0.0.1:" + std::to_string(peer->Port());
    port->platFromName = "PF";
    port->checkPlatFromName = "CPF";
    port->sdkOther = "OTHER";
    protobuf::PBRecordAttack& hit = *port->record.add_turnlist()->add_rounds()->add_attacks();
    hit.set_position(1);
    hit.set_type(2);
    hit.set_delta(-40);
    hit.set_last(60);
    hit.add_defender(3);
    hit.add_defender(4);
    fight::ToProto(fight::UseSkillInfo{5, 1, 2, 1}, port->skills.emplace_back());
    SenderPort::Install(port);
    // The device facts and the stored version come from the engine.
    engine::EngineOptions options;
    options.device.deviceModel = "Model";
    engine_ = std::make_unique<engine::Engine>(options);
    engine_->preferences().SetInt("Version", 7);
    testing_support::InstallRecorder<testing_support::GameRecorder>().platform = 3;

    clock = std::make_unique<core::ScopedDeviceClock>(core::DeviceClock::Pinned(&nowMs, 0));
    ASSERT_TRUE(fight::testing::LoadRows<DataTables::ConfigPlay>({"id=1 costVit=6", "id=6 costVit=4"}));
    FreshSession();
  }

  void TearDown() override {
    TcpConnect::ResetForTests();
    engine::ResetAllInstancesForTests();
    engine_.reset();
    Database::OnExitGame();
    testing_support::ResetStorePorts();
    config::CSVTable<int, DataTables::ConfigPlay>::Instance().ResetForTests();
  }

  static MessageSend& Sender() { return MessageSend::Instance(); }

  // New session data with known values; stamina 50, current team 1 with skills 301 and 302.
  void FreshSession() {
    Database::OnExitGame();
    Database::OnEnterGame();
    data::GameData& g = *Database::game;
    g.account = "acc";
    g.token = "tok";
    g.session = "127.0.0.1";
    g.port = peer->Port();
    g.select = 5;
    g.login = 6;
    g.pid = 8;
    g.sessionId = 9;
    g.ssid = int64_t(1) << 40;
    g.game = 10;
    g.player->pid = 88;
    g.player->attrs->Add(0);
    g.player->attrs->Add(50);
    g.player->team = 1;
    g.teamListInfo.at(1)->spells->Add(301);
    g.teamListInfo.at(1)->spells->Add(302);
  }

  void SetStamina(int32_t v) { Database::game->player->attrs->Set(1, v); }

  // Connects the client to the peer as the game server.
  void Connect() {
    TcpConnect::Instance().StartConnect(peer->Host(), peer->Port());
    ASSERT_EQ(TcpConnect::Instance().CurNetState(), NetState::WORKING);
    ASSERT_TRUE(peer->Accept());
  }

  // Runs `call` on MessageSend.Instance from the script.
  void Call(const std::string& call) { lua.DoString("MessageSend.Instance:" + call); }

  // The next request on the wire, decoded as the message type of its id.
  std::optional<Request> Next(int timeoutMs = 2000) {
    auto envelope = peer->ReadFrame(timeoutMs);
    if (!envelope) return std::nullopt;
    Request out;
    out.cmd = envelope->cmd;
    out.body = peer->rawBodies.back();
    const gp::Descriptor* type = MessageRegistry::Instance().TypeOfId(envelope->cmd);
    if (!type) {
      out.fields = "<no message of this id>";
      return out;
    }
    auto message = MessageRegistry::Instance().New(type);
    if (!message->ParseFromArray(envelope->content.data(), int(envelope->content.size()))) {
      out.fields = "<does not decode>";
      return out;
    }
    out.fields = Render(*message);
    return out;
  }

  std::unique_ptr<TestPeer> peer;
  std::shared_ptr<RecordingSenderPort> port;
  std::unique_ptr<engine::Engine> engine_;
  script::State lua;
  engine::log::Capture log;
  int64_t nowMs = 1700000000000;
  std::unique_ptr<core::ScopedDeviceClock> clock;
};

}  // namespace net::testing
