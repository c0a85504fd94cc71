// Pet and rune handlers: the list and push keep or drop pets and chips, the wear reply writes
// one slot of a team record by index, and every operation reply as a row with its failure case.
#include <gtest/gtest.h>

#include <functional>

#include "handler_fixture.h"
#include "proto/Pet.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;
using State = RecordingWindows::State;
using Strings = std::vector<std::string>;

// Wraps a reply in a function so that the case table can hold it. Nothing is dispatched until the
// test calls it; with the default fill the reply is empty, which the handlers treat as success.
template <class M>
std::function<void()> Send(std::function<void(M&)> fill = [](M&) {}) {
  return [fill] {
    M m;
    fill(m);
    // The reply goes in as serialized bytes under its own id, so the row also covers decoding and
    // the lookup of the handler.
    net::MessageDispatcher::Instance().Dispatch(m.cmd(), net::Serialize(m));
  };
}
// The same reply with only a result text set, which is what turns it into the failure case.
template <class M>
std::function<void()> Fail() {
  return Send<M>([](M& m) { m.set_result("材料不足"); });
}

// The last three fields default to nothing, and the test compares them in every case. A row that
// leaves them out thus asserts that no request, note or award show happened.
struct Case {
  const char* name;
  std::function<void()> receive;
  Strings open;
  Strings calls;
  Strings sent = {};
  Strings notes = {};
  size_t awards = 0;
};

class EveryPetOperation : public HandlerTest, public ::testing::WithParamInterface<Case> {};

TEST_P(EveryPetOperation, CallsAndFailureRule) {
  const Case& c = GetParam();
  // Windows have to be open before the reply is received, since it is dispatched at once and a
  // window's state decides whether it is called.
  for (const auto& w : c.open) windows->Set(w, State::Open);
  c.receive();
  EXPECT_EQ(windows->calls, c.calls);
  EXPECT_EQ(requests->sent, c.sent);
  EXPECT_EQ(windows->notes, c.notes);
  EXPECT_EQ(windows->awards.size(), c.awards);
}

// Generic, so that it fits every reply type with an `items` list. One entry is enough for one
// award show.
const auto kItems = [](auto& m) {
  auto* e = m.add_items();
  e->set_key(1);
  e->set_value(50);
};

// The failure rows differ on purpose: level-up, awake and star-up of a pet, and rune awake, ask
// for the pet list again, while both reborn replies and rune star-up only show the text.
const Case kCases[] = {
    {"PetLevelUp", Send<pb::PBPetLevelUpResponse>(), {"PetinfoUI_LevelUpUI", "PetinfoUI"},
     {"PetinfoUI_LevelUpUI.RefreshLevelInfo()", "PetinfoUI.RefreshLevelInfo()"}},
    {"PetLevelUpFailed", Fail<pb::PBPetLevelUpResponse>(), {"PetinfoUI"}, {}, {"PBPetListRequest"}, {"材料不足"}},
    {"PetAwake", Send<pb::PBPetAwakeResponse>(), {"PetinfoUI_AwakeUI"}, {"PetinfoUI_AwakeUI.ReceiveAwake()"}},
    {"PetAwakeFailed", Fail<pb::PBPetAwakeResponse>(), {}, {}, {"PBPetListRequest"}, {"材料不足"}},
    {"PetStarUp", Send<pb::PBPetStarUpResponse>(), {"PetinfoUI"}, {"PetinfoUI.RefreshStarup()"}},
    {"PetStarUpFailed", Fail<pb::PBPetStarUpResponse>(), {}, {}, {"PBPetListRequest"}, {"材料不足"}},
    {"PetReborn", Send<pb::PBPetRebornResponse>(kItems), {"PetRebornUI"}, {"PetRebornUI.ReceiveRebron()"}, {}, {}, 1},
    {"PetRebornFailed", Fail<pb::PBPetRebornResponse>(), {"PetRebornUI"}, {}, {}, {"材料不足"}},
    {"PetChipsDecompose", Send<pb::PBPetChipsDecomposeResponse>(kItems), {"PetChipDecomposeUI"},
     {"PetChipDecomposeUI.Recievedecompose()"}, {}, {}, 1},
    {"PetCombine", Send<pb::PBPetCombineResponse>(), {"PetPackUI"}, {"PetPackUI.Refreshcombine()"}},
    {"PetScore", Send<pb::PBRefreshPetScoreInfo>([](auto& m) { m.set_score(300); }), {"PetGuajiUI"},
     {"PetGuajiUI.UpdateAllPetScore()"}},
    {"RuneStarUp", Send<pb::PBRuneStarUpResponse>(), {"RuneinfoUI_UpStarUI", "RuneinfoUI"},
     {"RuneinfoUI_UpStarUI.ReceiveStarup()", "RuneinfoUI.RefreshStarup()"}},
    {"RuneStarUpFailed", Fail<pb::PBRuneStarUpResponse>(), {}, {}, {}, {"材料不足"}},
    {"RuneLevelUp", Send<pb::PBRuneLevelUpResponse>(), {"RuneinfoUI", "TeamInfoUI"},
     {"RuneinfoUI.RefreshLevelInfo()", "TeamInfoUI.ReceivePBTeamIntensify()"}},
    {"RuneAwake", Send<pb::PBRuneAwakeResponse>(), {"RuneinfoUI_AwakeUI"}, {"RuneinfoUI_AwakeUI.ReceiveAwake()"}},
    {"RuneAwakeFailed", Fail<pb::PBRuneAwakeResponse>(), {}, {}, {"PBPetListRequest"}, {"材料不足"}},
    {"RuneReborn", Send<pb::PBRuneRebornResponse>(kItems), {"RuneRebornUI"}, {"RuneRebornUI.Refreshinfo(-1)"}, {}, {},
     1},
    {"RuneRebornFailed", Fail<pb::PBRuneRebornResponse>(), {"RuneRebornUI"}, {}, {}, {"材料不足"}},
    {"RuneDecompose", Send<pb::PBRuneDecomposeResponse>([](auto& m) {
       // This reply carries its rewards in `curs` and not in `items`, so it needs its own fill;
       // the expected result is one award show all the same.
       auto* e = m.add_curs();
       e->set_key(40);
       e->set_value(3);
     }),
     {"RuneDecomposeUI"}, {"RuneDecomposeUI.Recievedecompose()"}, {}, {}, 1},
};

INSTANTIATE_TEST_SUITE_P(Rows, EveryPetOperation, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class PetTest : public HandlerTest {
 protected:
  data::PetPackInfo& pack() { return *game().petPackInfo; }
};

TEST_F(PetTest, ListKeepsUnnamedPetsAndThePushDropsNamedChips) {
  pb::PBPetListResponse list;
  for (int id : {1, 2}) list.add_pets()->set_id(id);
  for (int cid : {31001, 31002}) list.add_chips()->set_cid(cid);
  Receive(list);
  // Kept to compare with the record found under id 1 after the second list.
  auto first = pack().pets.at(1);
  pb::PBPetListResponse again;
  again.add_pets()->set_id(1);
  Receive(again);
  // The second list names only pet 1, and pet 2 is still held: a list reply adds or replaces, but
  // does not remove.
  EXPECT_EQ(pack().pets.size(), 2u);
  EXPECT_NE(pack().pets.at(1), first);  // a new record

  pb::PBRefreshPetList push;
  // Chips 31001 and 31002 are held. The push removes 31001, finds nothing to remove for 39999 and
  // adds 31003, which leaves 31002 and 31003.
  push.add_chipids(31001);
  push.add_chipids(39999);  // not held
  auto* chip = push.add_chips();
  chip->set_cid(31003);
  chip->set_num(4);
  Receive(push);
  std::vector<int> chips;
  for (const auto& [cid, c] : pack().chips) chips.push_back(cid);
  EXPECT_EQ(chips, std::vector<int>({31002, 31003}));
  EXPECT_EQ(pack().chips.at(31003)->num(), 4);
  Receive(push);  // removing again: nothing more changes
  EXPECT_EQ(pack().chips.size(), 2u);
}

TEST_F(PetTest, WearWritesTheSlotOfTheTeamRecordByIndex) {
  auto team = game().Team(1);
  // The record's own tid is 7 while the reply says 1, so the write only succeeds if the team is
  // found by its index and not by its stored tid.
  team->tid = 7;
  auto* position = team->list->Add();
  // Three slots make index 2 the last valid one and index 3, used further down, the first one
  // outside.
  for (int i = 0; i < 3; ++i) position->add_pets(0);
  windows->Set("SelectPetUI", State::Open);
  windows->Set("PetinfoUI", State::Open);
  pb::PBPetEquipResponse reply;
  reply.set_tid(1);
  reply.set_pos(0);
  reply.set_index(2);
  reply.set_eid(5005);
  Receive(reply);
  EXPECT_EQ(team->list->Get(0).pets(2), 5005);
  EXPECT_EQ(windows->closed, Strings{"SelectPetUI over PetinfoUI showing all"});
  EXPECT_EQ(windows->calls, Strings{"PetinfoUI.ReceiveDownpet()"});

  engine::log::Capture log;
  // Each tuple misses in its own way: a tid of 6 or -1, a second position that the team does not
  // have, and a fourth slot. An accepted reply would leave its eid of 1 behind.
  for (auto [tid, pos, index] : {std::tuple{6, 0, 0}, {1, 1, 0}, {1, 0, 3}, {-1, 0, 0}}) {
    reply.set_tid(tid);
    reply.set_pos(pos);
    reply.set_index(index);
    reply.set_eid(1);
    Receive(reply);
  }
  // The slot written earlier keeps 5005 and slot 0 keeps 0, so none of the four replies ended up
  // in this record.
  EXPECT_EQ(team->list->Get(0).pets(2), 5005);
  EXPECT_EQ(team->list->Get(0).pets(0), 0);
  EXPECT_TRUE(log.Contains("no pet slot"));
}

}  // namespace
}  // namespace handlers::testing
