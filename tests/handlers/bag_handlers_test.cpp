// The bag handlers: one row per handler through the dispatcher, then the snapshot's merging and
// capacities, the change push's refresh and wear-shortcut rules, removals and item-use awards.
#include <gtest/gtest.h>

#include <functional>

#include "config/rows/item_tables.h"
#include "data/hero_info.h"
#include "handler_rows.h"
#include "proto/Item.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;
using State = RecordingWindows::State;
using Strings = std::vector<std::string>;

class BagTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // Text 12 is the note expected when an item-use reply contains award id 3, and text 14007 the
    // one expected when the friend picker is open.
    LoadRows<DataTables::ConfigText>({{{"id", {"12"}}, {"text", {"体力已满"}}},
                                      {{"id", {"14007"}}, {"text", {"赠送成功"}}}});
    // These two params are the level band for the wear shortcut, 5 included and 30 excluded.
    // EquipPush tests levels 4, 5, 10 and 30 against them.
    LoadRows<DataTables::ConfigGlobal>({{{"id", {"2008"}}, {"param", {"5"}}}, {{"id", {"2009"}}, {"param", {"30"}}}});
    // Ties chip 21005 to hero 20005, which is how removing the chip finds the hero whose count it
    // must clear.
    LoadRows<DataTables::ConfigHeroChip>({{{"id", {"21005"}}, {"heroId", {"20005"}}}});
    // Item 10001 is the one item with a row here. Item-use replies for another id, such as 77777,
    // take the path without a row.
    LoadRows<DataTables::ConfigItem>({{{"id", {"10001"}}, {"useType", {"2"}}}});
    // Level 10 lies inside the 5 to 30 band, so a test that does not set a level is not stopped by
    // it.
    game().player->level = 10;
  }
  data::BagInfo& bag() { return *game().bagInfo; }
};

// M has to be named by the caller, since it cannot be deduced from a lambda through std::function.
template <class M>
M With(std::function<void(M&)> fill) {
  M m;
  fill(m);
  return m;
}

// Adds without looking for the key, so a repeated key stays as two entries. The item-use cases
// depend on this to check that the receiver does the merging.
void Entry(google::protobuf::RepeatedPtrField<pb::IntIntEntry>* list, int32_t key, int32_t value) {
  auto* e = list->Add();
  e->set_key(key);
  e->set_value(value);
}

// ---- one row per handler ----

struct HandlerCase {
  const char* name;
  // Takes the fixture as an argument because the table is built before any test object exists.
  std::function<void(BagTest&)> receive;
  Strings open;     // windows open before the reply
  Strings calls;    // recorded script calls, in order
  Strings notes;
  Strings closed;
  // Left null when a case has nothing to check in the bag; the test body then skips it.
  std::function<bool(data::BagInfo&)> state = nullptr;
};

class EveryBagHandler : public BagTest, public ::testing::WithParamInterface<HandlerCase> {
 public:
  template <class M>
  static std::function<void(BagTest&)> Send(std::function<void(M&)> fill) {
    // The downcast is valid because the TEST_P body below passes *this, whose class derives from
    // EveryBagHandler. Passing any other BagTest here would be undefined behaviour.
    return [fill](BagTest& t) { static_cast<EveryBagHandler&>(t).Receive(With<M>(fill)); };
  }
};

TEST_P(EveryBagHandler, WritesAndCalls) {
  const HandlerCase& c = GetParam();
  // Windows must be open before the reply is received, since whether a window is open decides
  // which calls are made.
  for (const auto& w : c.open) windows->Set(w, State::Open);
  c.receive(*this);
  // Whole lists are compared, so an extra call or a changed order fails the case as surely as a
  // missing call.
  EXPECT_EQ(windows->calls, c.calls);
  EXPECT_EQ(windows->notes, c.notes);
  EXPECT_EQ(windows->closed, c.closed);
  if (c.state) {
    EXPECT_TRUE(c.state(bag()));
  }
}

// The fields are positional: after the reply come open, calls, notes, closed and state. An empty
// {} expects nothing of that kind, so count the braces when adding a case.
const HandlerCase kHandlerCases[] = {
    {"Snapshot", EveryBagHandler::Send<pb::PBBagResponse>([](auto& m) {
       auto* item = m.add_items();
       item->set_bid(10001);
       item->set_num(3);
       // Capacities are read by position as prop, jewel, equip and rune. The predicate checks the
       // first, 60, and the last, 30. The open PackUI gets no call from a snapshot.
       for (int c : {60, 40, 50, 30}) m.add_capacity(c);
     }),
     {"PackUI"}, {}, {}, {},
     [](data::BagInfo& b) { return b.PropCount(10001) == 3 && b.propmax == 60 && b.runemax == 30; }},
    {"SnapshotResult", EveryBagHandler::Send<pb::PBBagResponse>([](auto& m) {
       // An item is sent along with the error text, so the empty prop map shows that the reply was
       // refused as a whole.
       m.set_result("背包读取失败");
       m.add_items()->set_bid(10001);
     }),
     {}, {}, {"背包读取失败"}, {}, [](data::BagInfo& b) { return b.allPropInfo.empty(); }},
    {"Capacity", EveryBagHandler::Send<pb::PBPackCapacityResponse>([](auto& m) {
       // Type 3 selects the rune capacity, matching the fourth position in the snapshot's capacity
       // list.
       m.set_type(3);
       m.set_capacity(45);
     }),
     {"PackUI"}, {"PackUI.Refreshcapacity()"}, {}, {}, [](data::BagInfo& b) { return b.runemax == 45; }},
    {"CapacityOfUnknownType", EveryBagHandler::Send<pb::PBPackCapacityResponse>([](auto& m) {
       // An unknown type writes none of the four capacities, yet the pack window is still
       // refreshed.
       m.set_type(5);
       m.set_capacity(45);
     }),
     {"PackUI"}, {"PackUI.Refreshcapacity()"}, {}, {},
     [](data::BagInfo& b) { return b.propmax == 0 && b.jewelmax == 0 && b.equipmax == 0 && b.runemax == 0; }},
    {"CapacityResult", EveryBagHandler::Send<pb::PBPackCapacityResponse>([](auto& m) { m.set_result("元宝不足"); }),
     {"PackUI"}, {}, {"元宝不足"}, {}},
    {"ChangePush", EveryBagHandler::Send<pb::PBRefreshBag>([](auto& m) {
       // Gems are filled before jewels, but the expected calls run equipment, jewels, gems, so the
       // order comes from the handler. Three jewels give three RefreshInfo calls, one per jewel.
       m.add_equips()->set_uid(7);
       m.add_gems()->set_bid(30001);
       for (int uid : {1, 2, 3}) m.add_jewels()->set_uid(uid);
     }),
     {"PackUI", "JewelInformationUI", "GemUI"},
     {"PackUI.RefreshEquip(7)", "JewelInformationUI.RefreshInfo()", "JewelInformationUI.RefreshInfo()",
      "JewelInformationUI.RefreshInfo()", "GemUI.Receivegems()"},
     {}, {}, [](data::BagInfo& b) { return b.allEquipInfo.count(7) && b.allJewelinfodic.size() == 3; }},
    {"RemovalPush", EveryBagHandler::Send<pb::PBRemoveBag>([](auto& m) { m.add_items(10001); }), {"PackUI"}, {}, {},
     {}},
    {"Sell", EveryBagHandler::Send<pb::PBSellResponse>([](auto& m) {
       // Type 0 refreshes the prop panel. The equipment case below uses type 2, refreshes with -1,
       // and gets a note because it brings no money.
       m.set_type(0);
       Entry(m.mutable_money(), 1, 500);
     }),
     {"PackUI", "PackUI_ItemSellUI"}, {"PackUI.RefreshPropPanel()"}, {}, {"PackUI_ItemSellUI"}},
    {"SellOfEquipmentWithoutMoney", EveryBagHandler::Send<pb::PBSellResponse>([](auto& m) { m.set_type(2); }),
     {"PackUI"}, {"PackUI.RefreshEquip(-1)"}, {"使用了道具"}, {}},
    {"SellOfOtherType", EveryBagHandler::Send<pb::PBSellResponse>([](auto& m) {
       // Type 1 brings money, so there is no note, and it has no refresh of its own: the open pack
       // window hears nothing.
       m.set_type(1);
       Entry(m.mutable_money(), 1, 500);
     }),
     {"PackUI"}, {}, {}, {}},
    {"SellResult", EveryBagHandler::Send<pb::PBSellResponse>([](auto& m) { m.set_result("不可出售"); }),
     {"PackUI", "PackUI_ItemSellUI"}, {}, {"不可出售"}, {}},
    {"ItemUse", EveryBagHandler::Send<pb::PBItemUseResponse>([](auto& m) {
       m.set_iid(10001);
       m.set_num(1);
       // Two entries of 5 under key 1 come out as a single 501:10, while 10001:2 passes through
       // unchanged. The Waiting window is closed at the end.
       Entry(m.mutable_receive(), 1, 5);
       Entry(m.mutable_receive(), 1, 5);
       Entry(m.mutable_receive(), 10001, 2);
     }),
     {"PackUI", "Pack_dropoutPropUI", "TowerUI", "Waiting"},
     {"Pack_dropoutPropUI.ReceiveUseitem([501:10 10001:2])", "PackUI.RefreshPropPanel(10001)",
      "PackUI.ReceiveusrItem(10001, [501:10 10001:2])", "TowerUI.RefreshCoin(false)"},
     {}, {"Waiting"}},
    {"ItemUseResult", EveryBagHandler::Send<pb::PBItemUseResponse>([](auto& m) { m.set_result("道具不足"); }),
     {"PackUI", "Waiting"}, {}, {"道具不足"}, {}},
};

INSTANTIATE_TEST_SUITE_P(Rows, EveryBagHandler, ::testing::ValuesIn(kHandlerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- focused ----

// The typical road: a bag reply's rules raise the jewel key and write the gem key, and the next
// red-point notice's pass folds the gem key into the summary before the main screen redraws.
TEST_F(BagTest, ABagReplyRaisesJewelAndGemKeysAndTheNextPassTheSummary) {
  LoadRows<DataTables::ConfigSystemOpen>({{{"id", {"7"}}, {"open", {"1"}}}});
  // The two rows from SetUp are listed again beside 9001, so that this load is complete in itself.
  LoadRows<DataTables::ConfigGlobal>({{{"id", {"2008"}}, {"param", {"5"}}},
                                      {{"id", {"2009"}}, {"param", {"30"}}},
                                      {{"id", {"9001"}}, {"param", {"1"}}}});
  LoadRows<DataTables::ConfigJewel>({{{"id", {"60001"}}, {"quality", {"1"}}}});
  using DataTables::ConfigJewelLevelUp;
  // This table is keyed by level rather than by id, so it is loaded with a key function instead of
  // through LoadRows.
  config::testing::LoadTableText<ConfigJewelLevelUp, int>(
      config::testing::TableFileText(config::ColumnInfosOf<ConfigJewelLevelUp>(), {{{"level", {"1"}}, {"exp", {"5"}}}},
                                     [](const config::ColumnInfo&) { return 1; }),
      [](const ConfigJewelLevelUp& r) { return r.level; });
  LoadRows<DataTables::ConfigEquipment>({{{"id", {"40001"}}, {"index", {"0"}}}});
  LoadRows<DataTables::ConfigGem>({{{"id", {"50001"}}, {"inEquip", {"0"}}}});
  game().OnEnter();
  // The ids link the team to the reply below: hero 20001 wears piece 5, the reply brings piece 5
  // with its bid, and jewel 4 is in use by hero 20001. Changing one of them alone breaks the link.
  auto* pos = game().teamListInfo[0]->list->Add();
  pos->set_hid(20001);
  pos->add_equips(5);
  // Set needs an existing index, so the list is grown to 21 entries before entry 20 is written.
  game().player->money->Resize(21, 0);
  game().player->money->Set(20, 5);
  auto reply = With<pb::PBBagResponse>([](auto& m) {
    auto* jewel = m.add_jewels();
    jewel->set_uid(4);
    jewel->set_bid(60001);
    jewel->add_attrs(1);
    jewel->add_use()->set_value(20001);
    auto* piece = m.add_equips();
    piece->set_uid(5);
    piece->set_bid(40001);
    piece->add_attrs(10);
    m.add_gems()->set_bid(50001);
  });
  Receive(reply);
  // Keys 30 and 9 are raised by the bag reply itself, while the summary key 21 is still down. This
  // fixes the order: 21 changes only with the notice that follows.
  EXPECT_TRUE(game().RedStateDic[30]);
  EXPECT_TRUE(game().RedStateDic[9]);
  EXPECT_FALSE(game().RedStateDic[21]);
  // Opened only after the bag reply, so the single redraw recorded at the end belongs to the
  // notice.
  windows->Set("MainBtnUI", State::Open);
  Receive(pb::PBRedPointNotice());
  EXPECT_TRUE(game().RedStateDic[21]);
  EXPECT_TRUE(game().RedStateDic[30]);
  EXPECT_EQ(windows->calls, Strings{"MainBtnUI.ShowRedPoint()"});
}

TEST_F(BagTest, ASecondSnapshotReplacesWhatItListsAndKeepsTheRest) {
  auto first = With<pb::PBBagResponse>([](auto& m) {
    for (int bid : {10001, 10002}) {
      auto* item = m.add_items();
      item->set_bid(bid);
      item->set_num(1);
    }
    m.add_jewels()->set_uid(4);
    m.add_equips()->set_uid(5);
    m.add_runes()->set_uid(6);
    for (int c : {60, 40, 50, 30}) m.add_capacity(c);
  });
  // Raised by hand first. Without this, the false expected below would be indistinguishable from a
  // key that was never touched.
  game().RedStateDic[9] = true;
  Receive(first);
  EXPECT_FALSE(game().RedStateDic[9]);  // the gem-inlay rule ran at the end
  EXPECT_FALSE(game().RedStateDic[30]);  // a jewel not worn does not raise the jewel key
  auto second = With<pb::PBBagResponse>([](auto& m) {
    auto* item = m.add_items();
    item->set_bid(10002);
    item->set_num(9);
    m.add_capacity(70);  // the other capacities are not sent: they keep their values
  });
  Receive(second);
  // Item 10001 is not in the second snapshot and keeps its 1. Item 10002 is replaced, giving 9 and
  // not 1 + 9.
  EXPECT_EQ(bag().PropCount(10001), 1);
  EXPECT_EQ(bag().PropCount(10002), 9);
  EXPECT_TRUE(bag().allJewelinfodic.count(4) && bag().allEquipInfo.count(5) && bag().allRuneinfoodic.count(6));
  EXPECT_EQ(std::vector<int>({bag().propmax, bag().jewelmax, bag().equipmax, bag().runemax}),
            std::vector<int>({70, 40, 50, 30}));
}

struct EquipCase {
  const char* name;
  std::vector<int32_t> uids;
  int32_t level;
  bool mainOpen;
  Strings calls;
  // One entry for each wear offer expected from the main screen.
  Strings events;
};

class EquipPush : public BagTest, public ::testing::WithParamInterface<EquipCase> {};

TEST_P(EquipPush, RefreshAndWearShortcut) {
  const EquipCase& c = GetParam();
  bag().allEquipInfo[8] = std::make_shared<pb::PBEquipInfo>();  // already in the bag
  // A hero of team 0 with an empty first slot, where a slot-0 piece is offered.
  LoadRows<DataTables::ConfigEquipment>({{{"id", {"30001"}}, {"index", {"0"}}}});
  auto* pos = game().teamListInfo[0]->list->Add();
  pos->set_hid(20001);
  // -1 marks an empty slot. With all four empty, the hero never blocks an offer, so the cases
  // differ only in level, window and pushed pieces.
  for (int k = 0; k < 4; ++k) pos->add_equips(-1);
  game().player->level = c.level;
  windows->Set("PackUI", State::Open);
  if (c.mainOpen) windows->Set("MainBtnUI", State::Open);
  pb::PBRefreshBag push;
  for (int32_t uid : c.uids) {
    auto* e = push.add_equips();
    // The pieces share one bid and differ in uid, so the uid alone decides whether a piece counts
    // as new.
    e->set_uid(uid);
    e->set_bid(30001);
  }
  Receive(push);
  // The expected pack calls leave the shortcut offers out, so the recorded calls are split first.
  // rfind with position 0 tests for a prefix, and each half keeps its order.
  Strings pack, offers;
  for (const auto& call : windows->calls)
    (call.rfind("MainBtnUI.OpenShortcutEquips", 0) == 0 ? offers : pack).push_back(call);
  EXPECT_EQ(pack, c.calls);
  // The offers are compared by number.
  EXPECT_EQ(offers.size(), c.events.size());
}

// One piece refreshes with its uid, two pieces refresh once with -1, and an empty push does
// nothing. Piece 8 is already in the bag, so it is refreshed but not offered. Levels 5 and 10 give
// an offer, 4 and 30 do not, and a closed main screen suppresses it while the pack refresh still
// happens.
INSTANTIATE_TEST_SUITE_P(
    Cases, EquipPush,
    ::testing::Values(EquipCase{"TwoPieces", {7, 9}, 10, true, {"PackUI.RefreshEquip(-1)"},
                                {"CheckShortcutEquip(7)", "CheckShortcutEquip(9)"}},
                      EquipCase{"NoPiece", {}, 10, true, {}, {}},
                      EquipCase{"KnownPiece", {8}, 10, true, {"PackUI.RefreshEquip(8)"}, {}},
                      EquipCase{"BandStart", {7}, 5, true, {"PackUI.RefreshEquip(7)"}, {"CheckShortcutEquip(7)"}},
                      EquipCase{"BelowBand", {7}, 4, true, {"PackUI.RefreshEquip(7)"}, {}},
                      EquipCase{"BandEndExcluded", {7}, 30, true, {"PackUI.RefreshEquip(7)"}, {}},
                      EquipCase{"MainScreenClosed", {7}, 10, false, {"PackUI.RefreshEquip(7)"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BagTest, OneRuneRefreshesItsInfoAndThePackOnlyWhileOpen) {
  windows->Set("RuneinfoUI", State::Open);
  pb::PBRefreshBag push;
  push.add_runes()->set_uid(6);
  Receive(push);
  EXPECT_EQ(windows->calls, Strings{"RuneinfoUI.RefreshAwakeInfo()"});
  windows->Set("PackUI", State::Open);
  Receive(push);
  // The recorder is not cleared between the two pushes, so only the last call is looked at. The
  // pack call comes after the rune info call.
  EXPECT_EQ(windows->calls.back(), "PackUI.RefreshRune(6)");
}

TEST_F(BagTest, RemovingAChipClearsItsHerosChipCount) {
  auto hero = std::make_shared<data::HeroInfo>(20005, nullptr);
  // A non-zero start makes the clearing visible. The test keeps its own pointer to the hero, so
  // the count can be read whatever happens to the bag.
  hero->heroChipCount = 12;
  bag().heroInfoDic[20005] = hero;
  bag().allPropInfo[21005] = std::make_shared<pb::PBItemInfo>();
  bag().allPropInfo[21006] = std::make_shared<pb::PBItemInfo>();  // no chip row: removed, nothing else
  pb::PBRemoveBag push;
  // 99999 is not in the bag at all and must be passed over without harm.
  for (int id : {21005, 21006, 99999}) push.add_items(id);
  Receive(push);
  EXPECT_EQ(hero->heroChipCount, 0);
  EXPECT_TRUE(bag().allPropInfo.empty());
}

struct RuneRemoval {
  const char* name;
  Strings open;
  int32_t cost;
  std::vector<int32_t> left;
  Strings calls;
};

class RuneRemovalPush : public BagTest, public ::testing::WithParamInterface<RuneRemoval> {};

// The push names rune 6, but the runes that disappear come from allbaseOnlyRune, as many as
// starupCostNum says, and only while a star-up or awake window is open.
TEST_P(RuneRemovalPush, SpendsThePickedRunesNotThePushedIds) {
  const RuneRemoval& c = GetParam();
  for (int uid : {1, 2, 3, 4, 5, 6}) bag().allRuneinfoodic[uid] = std::make_shared<data::Runeinfo>();
  // Rune 6 is in the bag but not among the candidates. It is the pushed id, so its survival in
  // each case proves that the ids in the push do not drive the removal.
  game().allbaseOnlyRune = {1, 2, 3, 4, 5};
  game().starupCostNum = c.cost;
  windows->Set("PackUI", State::Hidden);  // found, not open
  // Runs after the line above so that a case listing PackUI turns it from hidden to open. The
  // decompose case leaves it hidden and still expects its call, while the awake cases leave it
  // hidden and expect none.
  for (const auto& w : c.open) windows->Set(w, State::Open);
  pb::PBRemoveBag push;
  push.add_runes(6);
  Receive(push);
  std::vector<int32_t> left;
  // The uids are collected in the container's own order, and the expected lists are written in
  // ascending order to match.
  for (const auto& [uid, rune] : bag().allRuneinfoodic) left.push_back(uid);
  EXPECT_EQ(left, c.left);
  EXPECT_EQ(windows->calls, c.calls);
}

// A cost of 3 takes 1, 2 and 3 and leaves 4, 5, 6. A cost of 9 is limited to the five candidates
// and leaves only 6. A cost of -2 takes nothing. With no rune window, or with the decompose
// window, the cost is not applied.
INSTANTIATE_TEST_SUITE_P(
    Cases, RuneRemovalPush,
    ::testing::Values(RuneRemoval{"NoRuneWindow", {}, 3, {1, 2, 3, 4, 5, 6}, {}},
                      RuneRemoval{"StarUp", {"RuneinfoUI_UpStarUI", "PackUI"}, 3, {4, 5, 6},
                                  {"PackUI.RefreshpartRune(<PBRemoveBag>)"}},
                      RuneRemoval{"CostAboveCandidates", {"RuneinfoUI_AwakeUI"}, 9, {6}, {}},
                      RuneRemoval{"NegativeCost", {"RuneinfoUI_AwakeUI"}, -2, {1, 2, 3, 4, 5, 6}, {}},
                      RuneRemoval{"Decompose", {"RuneDecomposeUI"}, 3, {1, 2, 3, 4, 5, 6},
                                  {"PackUI.RefreshDecomposetRune(<PBRemoveBag>)"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct UseCase {
  const char* name;
  std::vector<std::pair<int32_t, int32_t>> receive;
  int32_t num;
  Strings notes;
  // One inner list per award display, so an empty outer list means that no award was shown at all.
  std::vector<std::vector<std::pair<int32_t, int32_t>>> awards;
  Strings calls;
};

class ItemUse : public BagTest, public ::testing::WithParamInterface<UseCase> {};

TEST_P(ItemUse, MergesTheAwardsAndTellsTheOpenWindows) {
  const UseCase& c = GetParam();
  // Both windows are open in each case, so differences in the calls come from the reply alone.
  for (const char* w : {"PackUI_BatchUseItemCountUI", "PackUI"}) windows->Set(w, State::Open);
  pb::PBItemUseResponse reply;
  reply.set_iid(10001);
  reply.set_num(c.num);
  for (auto [k, v] : c.receive) Entry(reply.mutable_receive(), k, v);
  Receive(reply);
  EXPECT_EQ(windows->notes, c.notes);
  EXPECT_EQ(windows->awards, c.awards);
  EXPECT_EQ(windows->calls, c.calls);
}

// With num 2 the single-use call ReceiveusrItem is absent; with num 1 it follows the panel
// refresh. Award id 3 ends the reading: {2,3}, {3,1}, {10001,2} yields only 502:3 and the text 12
// note, and 10001 is lost. When id 3 comes first the list is empty and no award is shown, but the
// windows are still called with []. An empty reply gets the used-item note instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemUse,
    ::testing::Values(
        UseCase{"Merged", {{1, 5}, {1, 5}, {10001, 2}}, 2, {}, {{{501, 10}, {10001, 2}}},
                {"PackUI_BatchUseItemCountUI.ReceiveUseItem([501:10 10001:2])", "PackUI.RefreshPropPanel(10001)"}},
        UseCase{"StopsAtIdThree", {{2, 3}, {3, 1}, {10001, 2}}, 1, {"体力已满"}, {{{502, 3}}},
                {"PackUI_BatchUseItemCountUI.ReceiveUseItem([502:3])", "PackUI.RefreshPropPanel(10001)",
                 "PackUI.ReceiveusrItem(10001, [502:3])"}},
        UseCase{"OnlyIdThree", {{3, 1}}, 1, {"体力已满"}, {},
                {"PackUI_BatchUseItemCountUI.ReceiveUseItem([])", "PackUI.RefreshPropPanel(10001)",
                 "PackUI.ReceiveusrItem(10001, [])"}},
        UseCase{"Empty", {}, 1, {"使用了道具"}, {},
                {"PackUI_BatchUseItemCountUI.ReceiveUseItem([])", "PackUI.RefreshPropPanel(10001)",
                 "PackUI.ReceiveusrItem(10001, [])"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BagTest, ItemUseClosesThePickersAndGatesTheFumoRoom) {
  for (const char* w : {"Pack_SelectFriendUI", "Pack_ChooseOnePropUI", "FuMoUI_RoomUI"}) windows->Set(w, State::Open);
  // Only one of the two fumo flags is set for the first reply. The second reply, with both set, is
  // the one that reaches the room window.
  game().fumoautoswitch = true;
  Receive(pb::PBItemUseResponse());
  // Closing follows a fixed order, not the order in which the windows were opened above, and
  // Waiting is in the list although this test never opened it.
  EXPECT_EQ(windows->closed, (Strings{"Pack_ChooseOnePropUI", "Pack_SelectFriendUI", "Waiting"}));
  EXPECT_EQ(windows->notes, (Strings{"使用了道具", "赠送成功"}));
  EXPECT_TRUE(windows->calls.empty());  // one fumo flag alone
  game().fumonalistate = true;
  Receive(pb::PBItemUseResponse());
  EXPECT_EQ(windows->calls, Strings{"FuMoUI_RoomUI.SetusingVim(false)"});
}

TEST_F(BagTest, ItemUseWithoutAnItemRowSkipsTheSingleUseShow) {
  windows->Set("PackUI", State::Open);
  pb::PBItemUseResponse reply;
  // The num is 1, which would bring ReceiveusrItem for item 10001. Without a ConfigItem row that
  // call is skipped, while the panel refresh still goes out with the unknown id.
  reply.set_iid(77777);
  reply.set_num(1);
  Receive(reply);
  EXPECT_EQ(windows->calls, Strings{"PackUI.RefreshPropPanel(77777)"});
}

}  // namespace
}  // namespace handlers::testing
