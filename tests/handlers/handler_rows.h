// Table-driven handler tests: a row sets the state and the open windows up, sends one reply built
// with the real message class through the dispatcher, and lists what must follow: the recorded
// window calls, closes, award lines, notes, follow-up requests and hook events, and checks of
// the state written. Tests fill the configuration tables they need with LoadRows; the fixture's
// reset of every instance empties them again.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../core/table_rows.h"
#include "handler_fixture.h"
#include "proto/Common.pb.h"

namespace handlers::testing {

using Strings = std::vector<std::string>;
using core::testing::LoadRows;
using Awards = std::vector<std::vector<std::pair<int32_t, int32_t>>>;

// The reply as the server sends it, filled by `fill`.
template <class M>
std::function<void()> Send(std::function<void(M&)> fill = [](M&) {}) {
  return [fill] {
    M m;
    fill(m);
    net::MessageDispatcher::Instance().Dispatch(m.cmd(), net::Serialize(m));
  };
}

inline void AddEntry(google::protobuf::RepeatedPtrField<protobuf::IntIntEntry>* list, int32_t key, int32_t value) {
  auto* e = list->Add();
  e->set_key(key);
  e->set_value(value);
}

struct RowCase {
  const char* name;
  std::function<void()> receive;
  Strings open = {};
  Strings calls = {};
  Strings closed = {};
  Awards awards = {};
  Strings notes = {};
  Strings requests = {};
  Strings events = {};
  // When given: the windows opened, and the back-navigation calls ("drop X", "delete X" or the
  // window gone back from), in order.
  std::optional<Strings> opened = std::nullopt;
  std::optional<Strings> records = std::nullopt;
  // State before the reply, and checks (EXPECT_*) of the state after it.
  std::function<void(data::GameData&)> before = nullptr;
  std::function<void(data::GameData&)> check = nullptr;
};

// `Fixture` is the family's own fixture (tables and hooks), a HandlerTest.
template <class Fixture>
class HandlerRows : public Fixture, public ::testing::WithParamInterface<RowCase> {
 protected:
  void RunRow() {
    const RowCase& c = GetParam();
    if (c.before) c.before(this->game());
    for (const auto& w : c.open) this->windows->Set(w, RecordingWindows::State::Open);
    c.receive();
    EXPECT_EQ(this->windows->calls, c.calls);
    EXPECT_EQ(this->windows->closed, c.closed);
    EXPECT_EQ(this->windows->awards, c.awards);
    EXPECT_EQ(this->windows->notes, c.notes);
    EXPECT_EQ(this->requests->sent, c.requests);
    EXPECT_EQ(this->events, c.events);
    if (c.opened) { EXPECT_EQ(this->windows->opened, *c.opened); }
    if (c.records) { EXPECT_EQ(this->windows->records, *c.records); }
    if (c.check) c.check(this->game());
  }
};

inline std::string RowName(const ::testing::TestParamInfo<RowCase>& info) { return info.param.name; }

}  // namespace handlers::testing
