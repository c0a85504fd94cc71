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
#include "data/store_services.h"
#include "engine/log.h"
#include "engine/single_instance.h"
#include "net/messages/message_registry.h"
#include "net/senders/message_send.h"
#include "net/senders/script_bindings.h"
#include "net/tcp_connect.h"
#include "net/testing/test_peer.h"
#include "script/state.h"

namespace net::testing {

namespace gp = google::protobuf;

inline std::string RenderValue(const gp::Message& m, const gp::FieldDescriptor& f, int index);

// The fields of `m` that are present (non-empty lists), in tag order.
inline std::string Render(const gp::Message& m) {
  const gp::Descriptor* d = m.GetDescriptor();
  const gp::Reflection* r = m.GetReflection();
  std::vector<const gp::FieldDescriptor*> fields;
  for (int i = 0; i < d->field_count(); ++i) fields.push_back(d->field(i));
  std::sort(fields.begin(), fields.end(), [](auto* a, auto* b) { return a->number() < b->number(); });
  std::string out;
  for (const gp::FieldDescriptor* f : fields) {
    std::string value;
    if (f->is_repeated()) {
      const int n = r->FieldSize(m, f);
      if (n == 0) continue;
      value = "[";
      for (int k = 0; k < n; ++k) value += (k ? "," : "") + RenderValue(m, *f, k);
      value += "]";
    } else {
      if (!r->HasField(m, f)) continue;
      value = RenderValue(m, *f, -1);
    }
    out += (out.empty() ? "" : " ") + f->name() + "=" + value;
  }
  return out;
}

inline std::string RenderValue(const gp::Message& m, const gp::FieldDescriptor& f, int k) {
  using FD = gp::FieldDescriptor;
  const gp::Reflection* r = m.GetReflection();
  const bool rep = k >= 0;
  switch (f.cpp_type()) {
    case FD::CPPTYPE_INT32: return std::to_string(rep ? r->GetRepeatedInt32(m, &f, k) : r->GetInt32(m, &f));
    case FD::CPPTYPE_INT64: return std::to_string(rep ? r->GetRepeatedInt64(m, &f, k) : r->GetInt64(m, &f));
    case FD::CPPTYPE_ENUM: return std::to_string(rep ? r->GetRepeatedEnumValue(m, &f, k) : r->GetEnumValue(m, &f));
    case FD::CPPTYPE_STRING: return "\"" + (rep ? r->GetRepeatedString(m, &f, k) : r->GetString(m, &f)) + "\"";
    case FD::CPPTYPE_MESSAGE: return "{" + Render(rep ? r->GetRepeatedMessage(m, &f, k) : r->GetMessage(m, &f)) + "}";
    default: return "?";
  }
}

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

    SenderServices& s = Sender().services;
    s.loginUrl = [this] { return "127.0.0.1:" + std::to_string(peer->Port()); };
    s.platFromName = [] { return std::string("PF"); };
    s.checkPlatFromName = [] { return std::string("CPF"); };
    s.sdkOther = [] { return std::string("OTHER"); };
    s.deviceModel = [] { return std::string("Model"); };
    s.deviceUniqueIdentifier = [] { return std::string("UDID"); };
    s.storedVersion = [] { return 7; };
    s.openWindow = [this](const std::string& name, bool top, bool cache) {
      windows.push_back(name + (top ? " top" : "") + (cache ? " cached" : ""));
    };
    s.useVitItem = [this] { ++vitOffers; };
    s.sendRecord = [] {
      auto turn = std::make_shared<fight::RecordTurn>();
      auto round = std::make_shared<fight::RecordRound>();
      fight::RecordAttack hit(1, fight::RecordType(2), -40, 60);
      hit.defender = {3, 4};
      round->attacks.push_back(hit);
      turn->rounds.push_back(round);
      turn->atkFormation = {9};  // not sent back
      return std::vector<std::shared_ptr<fight::RecordTurn>>{turn};
    };
    s.skillRecord = [] { return std::vector<fight::UseSkillInfo>{{5, 1, 2, 1}}; };
    data::Services().platformType = [] { return 3; };

    clock = std::make_unique<core::ScopedDeviceClock>(core::DeviceClock::Pinned(&nowMs, 0));
    ASSERT_TRUE(fight::testing::LoadRows<DataTables::ConfigPlay>({"id=1 costVit=6", "id=6 costVit=4"}));
    FreshSession();
  }

  void TearDown() override {
    TcpConnect::ResetForTests();
    engine::ResetAllInstancesForTests();
    Database::OnExitGame();
    data::ResetServicesForTests();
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
  script::State lua;
  engine::log::Capture log;
  std::vector<std::string> windows;
  int vitOffers = 0;
  int64_t nowMs = 1700000000000;
  std::unique_ptr<core::ScopedDeviceClock> clock;
};

}  // namespace net::testing
