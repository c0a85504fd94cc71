// The event book's request burst and button refresh, and the wear-shortcut proposal: the requests
// through the real senders, the window calls through the window port.
#include <gtest/gtest.h>

#include <google/protobuf/message.h>

#include "net/senders/message_send.h"
#include "query_fixture.h"
#include "queries/equipment_views.h"
#include "queries/event_book.h"
#include "testing/request_tap.h"
#include "testing/window_recorder.h"

namespace queries {
namespace {

using namespace DataTables;
using data::testing::Make;

// The main screen, open or closed, which records the lists its event-book button is shown.
class MainScreen : public testing_support::WindowRecorder {
 public:
  using WindowRecorder::WindowRecorder;
  // Forwards to IsWindowOpen, so both ways of asking about a window give the same answer.
  bool GetOpenState(const std::string& name) override { return IsWindowOpen(name); }
};

// Records both outputs of the code under test: the request tap fills sent with message names,
// while the window port fills calls and buttons. Tests compare whole lists, so order and repeats
// count as well as content.
class EventBurstTest : public testing::QueryTest {
 protected:
  void SetUp() override {
    QueryTest::SetUp();
    screen = std::make_shared<MainScreen>(calls, "call");
    // Reads open through this at the time of each query, so a test can close or reopen the main
    // screen midway. Any other window name counts as closed.
    screen->isOpen = [this](const std::string& name) { return open && name == "MainBtnUI"; };
    // Joins the ids of one redraw with commas. A redraw with an empty list adds an empty string,
    // which keeps it distinct from no redraw at all.
    screen->onCall = [this](const std::string&, const std::string& f, const data::ScriptArgs& args) {
      if (f != "ShowEventBookbtn" || args.empty()) return;
      std::string shown;
      for (int32_t id : std::get<data::Ints>(args[0])) shown += (shown.empty() ? "" : ",") + std::to_string(id);
      buttons.push_back(shown);
    };
    data::WindowPort::Install(screen);
    testing_support::TapRequests([this](const google::protobuf::Message& m) {
      sent.push_back(m.GetDescriptor()->name());
    });
    // The default state for the tests: system 35 open and level 17, one below the level the full
    // burst test uses.
    Load<ConfigSystemOpen>({Make<ConfigSystemOpen>([](auto& r) { r.id = 35; r.open = 1; })});
    player().level = 17;
  }

  bool open = true;
  std::vector<std::string> calls, sent, buttons;
  std::shared_ptr<MainScreen> screen;
};

TEST_F(EventBurstTest, ALowPlayerWithoutAGuildClearsItsSlotsAtOnce) {
  auto& book = *game().EventBookinfo;
  // Starts the slots at 3 with the last argument false, so the zero counts and true flags checked
  // below must come from the burst itself.
  for (int slot : {10, 11, 12, 13, 15}) book.Set(slot, 3, false);
  book.Set(4, -1, true);  // a negative count is waiting too
  SendEventsHomeRequest();
  EXPECT_EQ(sent, (std::vector<std::string>{"PBFriendListRequest", "PBMoneyPotHomeRequest"}));
  for (int slot : {10, 11, 12, 13, 15}) {
    EXPECT_EQ(book.alleventnum[slot], 0) << slot;
    EXPECT_TRUE(book.alleventtype[slot]) << slot;
  }
  // Slot 10, slot 11, slots 12 and 15 together, slot 13: four redraws, the last with only slot 4.
  ASSERT_EQ(buttons.size(), 4u);
  // The button list holds slot + 1, so slot 4 is shown as 5. Its count of -1 still qualifies,
  // because a slot is left out only when its count is 0.
  EXPECT_EQ(buttons.back(), "5");
  EXPECT_EQ(game().EventIdArray, std::vector<int32_t>{5});
}

TEST_F(EventBurstTest, TheBurstAsksWhatIsOpenAndTheButtonWaitsForTheMainScreen) {
  Load<ConfigSystemOpen>({Make<ConfigSystemOpen>([](auto& r) { r.id = 35; r.open = 1; }),
                          Make<ConfigSystemOpen>([](auto& r) { r.id = 11; r.open = 1; })});
  Load<ConfigPlay>({Make<ConfigPlay>([](auto& r) { r.id = 6; r.level = 10; })});
  // With level 18, a guild id and the pet flag set, the burst sends six requests instead of two.
  player().level = 18;
  player().guiId = 3;
  game().EventBookPetGuajiFlag = true;
  SendEventsHomeRequest();
  EXPECT_EQ(sent, (std::vector<std::string>{"PBPetOutputHomeRequest", "PBFriendListRequest", "PBMoneyPotHomeRequest",
                                            "PBShopHomeRequest", "PBGuildHomeRequest", "PBMineHomeRequest"}));
  // Sending clears the pet flag. No slot is cleared locally this time, so no redraw happens until
  // ReceiveEventsHomeRequest runs.
  EXPECT_FALSE(game().EventBookPetGuajiFlag);
  EXPECT_TRUE(buttons.empty());

  open = false;
  ReceiveEventsHomeRequest();
  EXPECT_TRUE(buttons.empty());
  open = true;
  ReceiveEventsHomeRequest();
  EXPECT_EQ(buttons, std::vector<std::string>{""});  // all counts 0: an empty list is still shown
}

TEST_F(EventBurstTest, TheWearShortcutProposesTheFirstHeroWithTheSlotEmpty) {
  // The piece carries only a bid; this row turns 301 into the equipment slot to look for.
  Load<ConfigEquipment>({Make<ConfigEquipment>([](auto& r) { r.id = 301; r.index = 2; })});
  auto team = std::make_shared<data::TeamInfo>();
  auto add = [&](int32_t hid, std::vector<int32_t> equips) {
    auto* pos = team->list->Add();
    pos->set_hid(hid);
    for (int32_t e : equips) pos->add_equips(e);
  };
  add(0, {-1, -1, -1});  // an empty position is passed over
  add(20001, {1, 1, 5});
  add(20002, {-1, -1, -1});
  add(20003, {-1, -1, -1});
  game().teamListInfo = {team};
  auto piece = std::make_shared<data::pb::PBEquipInfo>();
  piece->set_bid(301);
  // Position 0 has free slots but no hero, and 20001 has all its slots filled. 20002 is the first
  // match, and the search ends there: 20003 would fit too, yet just one call is recorded.
  CheckShortcutEquip(piece);
  EXPECT_EQ(calls, std::vector<std::string>{"call MainBtnUI.OpenShortcutEquips 2"});
  calls.clear();
  // The same piece and team now give no window call, so the proposal depends on the main screen
  // being open.
  open = false;
  CheckShortcutEquip(piece);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace queries
