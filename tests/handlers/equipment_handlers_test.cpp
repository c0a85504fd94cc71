// Equipment, jewel and gem replies: one row per handler (and per result case) through the
// dispatcher, with the windows open before it and the calls, sounds, closes and awards after.
#include <gtest/gtest.h>

#include <functional>

#include "handler_fixture.h"
#include "proto/Item.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;
using State = RecordingWindows::State;
using Strings = std::vector<std::string>;
using Awards = std::vector<std::vector<std::pair<int32_t, int32_t>>>;

// M has to be named at the call, because a lambda cannot deduce it through std::function. Nothing
// is sent yet: the returned function builds a new M each time it runs, so one value can serve
// several rows without carrying state between them.
template <class M>
std::function<void()> Send(std::function<void(M&)> fill = [](M&) {}) {
  return [fill] {
    M m;
    fill(m);
    // The reply is serialized and sent under its own command number, so a row goes through
    // dispatch instead of calling a handler directly.
    net::MessageDispatcher::Instance().Dispatch(m.cmd(), net::Serialize(m));
  };
}

// Appends an entry even when the value is 0; the JewelReborn row needs that to show which entries
// become awards.
void Item(google::protobuf::RepeatedPtrField<pb::IntIntEntry>* list, int32_t key, int32_t value) {
  auto* e = list->Add();
  e->set_key(key);
  e->set_value(value);
}

// Rows fill this aggregate by position, so a member added or moved in the middle shifts the
// meaning of the braces after it; a new one belongs at the end with a default. A list left out is
// still compared, as empty: the row then claims that no such sound, close, award or note happened.
struct Case {
  const char* name;
  std::function<void()> receive;
  Strings open;
  Strings calls;
  Strings sounds = {};
  Strings closed = {};
  Awards awards = {};
  Strings notes = {};
  Strings found = {};  // windows that exist but are hidden
};

class EveryEquipmentHandler : public HandlerTest, public ::testing::WithParamInterface<Case> {};

TEST_P(EveryEquipmentHandler, CallsSoundsAndCloses) {
  const Case& c = GetParam();
  // Hidden is set before open, so a window named in both lists ends up open. Both must precede the
  // reply, since the expected calls depend on the window states at that moment.
  for (const auto& w : c.found) windows->Set(w, State::Hidden);
  for (const auto& w : c.open) windows->Set(w, State::Open);
  c.receive();
  // Whole lists are compared, so order, repeats and extra calls count. EXPECT lets the remaining
  // lists be checked after a mismatch.
  EXPECT_EQ(windows->calls, c.calls);
  EXPECT_EQ(windows->sounds, c.sounds);
  EXPECT_EQ(windows->closed, c.closed);
  EXPECT_EQ(windows->awards, c.awards);
  EXPECT_EQ(windows->notes, c.notes);
}

// Two rows share this reply to show that the open windows decide the outcome: with MainBtnUI open
// it is told Receiveuplevel(1) and no sound is expected, without it equipUP plays. It must stay
// above kCases, which copies it while globals are initialized in order of definition.
const auto kLevelUp = Send<pb::PBEquipLevelUpResponse>([](auto& m) { m.set_eqid(7); });
// The result text turns the reply into a failure: the text becomes a note, MainBtnUI gets 0
// instead of 1, and PackUI is not refreshed though it is open.
const auto kLevelUpFailed = Send<pb::PBEquipLevelUpResponse>([](auto& m) { m.set_result("金币不足"); });
// Type 2 acts on the equipment windows, 1 on the jewel ones and 4 on the rune ones. Type 3 is sent
// with the equipment windows open and expects nothing.
const auto kWear = [](int type) {
  return Send<pb::PBDoEquipResponse>([type](auto& m) { m.set_type(type); });
};
const auto kGemSet = Send<pb::PBEquipGemSetResponse>([](auto& m) { m.set_gem(30005); });

// An inner {} often just holds the place of an empty column so that a later one, such as notes or
// found, can be reached.
const Case kCases[] = {
    // equipment
    {"LevelUpWithMainScreen", kLevelUp, {"MainBtnUI", "EquipInfomationUI", "PackUI"},
     {"EquipInfomationUI.SetId(7)", "EquipInfomationUI.RefreshInfo()", "PackUI.RefreshEquip(7)",
      "MainBtnUI.Receiveuplevel(1)"}},
    {"LevelUpWithoutMainScreen", kLevelUp, {"EquipUpLevelTabUI"}, {"EquipUpLevelTabUI.Refreshinfo()"}, {"equipUP"}},
    {"LevelUpFailed", kLevelUpFailed, {"MainBtnUI", "PackUI"}, {"MainBtnUI.Receiveuplevel(0)"}, {}, {}, {},
     {"金币不足"}},
    {"LevelUpFailedWithoutMainScreen", kLevelUpFailed, {}, {}, {}, {}, {}, {"金币不足"}},
    {"WearEquipment", kWear(2), {"MainBtnUI", "EquipInfomationUI", "SelectEquipUI"},
     {"MainBtnUI.Receiveputon(1)", "EquipInfomationUI.ReceiveDownEquip()"}, {"equipdown", "equipOn"},
     {"SelectEquipUI over EquipInfomationUI"}},
    {"WearJewel", kWear(1), {"SelectJewelUI", "JewelInformationUI", "MainBtnUI"},
     {"JewelInformationUI.ReceiveDownjewel()"}, {}, {"SelectJewelUI over JewelInformationUI"}},
    {"WearRune", kWear(4), {"SelectRuneUI", "RuneinfoUI"}, {"RuneinfoUI.ReceiveDownjewel()"}, {},
     {"SelectRuneUI over RuneinfoUI"}},
    {"WearOtherType", kWear(3), {"MainBtnUI", "EquipInfomationUI", "SelectEquipUI"}, {}},
    {"WearFailed", Send<pb::PBDoEquipResponse>([](auto& m) {
       // The type matches the WearEquipment row, so the result text alone explains why
       // SelectEquipUI stays open and no sound plays.
       m.set_type(2);
       m.set_result("等级不足");
     }),
     {"MainBtnUI", "SelectEquipUI"}, {"MainBtnUI.Receiveputon(0)"}, {}, {}, {}, {"等级不足"}},
    {"Awake", Send<pb::PBEquipAwakeResponse>([](auto& m) { m.set_eqid(7); }), {"PackUI"},
     {"EquipInfomationUI.SetId(7)", "EquipInfomationUI.RefreshInfo()", "PackUI.RefreshEquip(7)"}, {"equipAwake"},
     {}, {}, {}, {"EquipInfomationUI"}},
    {"StarUp", Send<pb::PBEquipStarUpResponse>(), {"EquipRiseStarInfoUI"}, {"EquipRiseStarInfoUI.SetStar()"}},
    {"Reborn", Send<pb::PBEquipRebornResponse>([](auto& m) {
       // EquipRebornUI is hidden here, not open, and is still expected to be refreshed with id 7;
       // the entry 1 x100 becomes one award.
       m.set_eqid(7);
       Item(m.mutable_receive(), 1, 100);
     }),
     {}, {"EquipRebornUI.Refreshinfo(7)"}, {}, {}, {{{1, 100}}}, {}, {"EquipRebornUI"}},
    {"RebornWithoutRewards", Send<pb::PBEquipRebornResponse>([](auto& m) { m.set_eqid(7); }), {"EquipRebornUI"},
     {"EquipRebornUI.Refreshinfo(7)"}},
    {"StarMateHome", Send<pb::PBEquipStarMateHomeResponse>([](auto& m) {
       // Three different values, so swapped arguments would show in ShowInfo(1, 2, 30).
       m.set_free(1);
       m.set_buy(2);
       m.set_exp(30);
     }),
     {"CollectUI"}, {"CollectUI.ShowInfo(1, 2, 30)"}},
    {"StarMate", Send<pb::PBEquipStarMateResponse>([](auto& m) {
       // Added out of numeric order on purpose of the check: the window must get 3 before 1, so
       // sorting would fail the row.
       m.add_reward(3);
       m.add_reward(1);
     }),
     {"CollectUI"}, {"CollectUI.ShowFun(&reward[3 1])"}},
    {"StarMateBuy", Send<pb::PBEquipStarMateBuyResponse>(), {"CollectUI"}, {"CollectUI.ShowBuy()"}},
    {"StarMateBuyResult", Send<pb::PBEquipStarMateBuyResponse>([](auto& m) { m.set_result("元宝不足"); }),
     {"CollectUI"}, {}, {}, {}, {}, {"元宝不足"}},
    // jewels
    {"JewelStarUpWithOnlyTheInformationWindow", Send<pb::PBJewelStarUpResponse>([](auto& m) { m.set_id(4); }), {},
     {"JewelInformationUI.SetId(4)"}, {"jewelStarUp"}, {}, {}, {}, {"JewelInformationUI"}},
    {"JewelStarUp", Send<pb::PBJewelStarUpResponse>([](auto& m) { m.set_id(4); }),
     {"JewelInformationUI", "JewelAddStarTabUI", "PackUI", "PackUI_JewelDecomposeUI"},
     {"JewelInformationUI.SetId(4)", "JewelAddStarTabUI.ReceiveInfo()", "PackUI.RefreshJewel(-1)",
      "PackUI_JewelDecomposeUI.ShowcanshooseJewel()"},
     {"jewelStarUp"}},
    {"JewelStarUpResult", Send<pb::PBJewelStarUpResponse>([](auto& m) { m.set_result("材料不足"); }),
     {"JewelInformationUI"}, {}, {}, {}, {}, {"材料不足"}},
    {"JewelDecompose", Send<pb::PBJewelDecomposeResponse>([](auto& m) { Item(m.mutable_receive(), 20, 8); }),
     {"PackUI_JewelDecomposeUI"}, {"PackUI_JewelDecomposeUI.RefreshInfo()"}, {"deleteJewel"}, {}, {{{20, 8}}}},
    {"JewelDecomposeWindowClosed", Send<pb::PBJewelDecomposeResponse>([](auto& m) { Item(m.mutable_receive(), 20, 8); }),
     {}, {}, {}, {}, {{{20, 8}}}},
    {"JewelLock", Send<pb::PBJewelLockResponse>([](auto& m) { m.set_id(4); }),
     {"JewelInformationUI", "PackUI"}, {"JewelInformationUI.RefreshInfo()", "PackUI.RefreshJewel(4)"}},
    {"JewelAwake", Send<pb::PBJewelAwakeResponse>(), {"JewelInfoUI_AwakeUI"}, {"JewelInfoUI_AwakeUI.ReceiveInfo()"}},
    {"JewelReborn", Send<pb::PBJewelRebornResponse>([](auto& m) {
       // Two entries go in and one award comes out: 20 x2 is kept, while 21 with a value of 0 is
       // dropped.
       Item(m.mutable_receive(), 20, 2);
       Item(m.mutable_receive(), 21, 0);
     }),
     {"JewelRebornUI"}, {"JewelRebornUI.Refreshinfo()"}, {}, {}, {{{20, 2}}}},
    // gems
    {"GemTransform", Send<pb::PBGemTransformResponse>(), {"GemUI_GemTansUI", "GemUI_VolumeTransUI"},
     {"GemUI_GemTansUI.Refreshinfo()", "GemUI_VolumeTransUI.Refreshinfo()"}, {"gemCange"}},
    {"GemCombineNothingOpen", Send<pb::PBGemCombineResponse>(), {}, {}, {"gem"}},
    {"GemCombineResult", Send<pb::PBGemCombineResponse>([](auto& m) { m.set_result("宝石不足"); }), {}, {}, {}, {},
     {}, {"宝石不足"}},
    {"GemSetBothPickers", kGemSet, {"GemUI_SelectInlayGemUI", "GemUI_GeminformationUI", "GemUI", "EquipInfoTabUI"},
     {"GemUI.refreshCurequipGems(30005)", "EquipInfoTabUI.ReceiveGeminfo(30005)"}, {"gemInlay", "gemUnload"},
     {"GemUI_SelectInlayGemUI", "GemUI_GeminformationUI"}},
    {"EquipGemCombine", Send<pb::PBEquipGemCombineResponse>(), {"GemUI_ComposeUI", "GemUI"},
     {"GemUI.refreshCurequipGems()"}, {"gem"}, {"GemUI_ComposeUI"}},
};

// The row name becomes the end of the test name, so it must be unique in the table and hold just
// letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Rows, EveryEquipmentHandler, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Kept apart from the table because Case has no column for game state and the same reply has to
// arrive twice.
TEST_F(HandlerTest, JewelWearSetsTheApparelFlagOnlyFromThePicker) {
  pb::PBDoEquipResponse reply;
  reply.set_type(1);
  Receive(reply);
  EXPECT_FALSE(game().IsApparel);
  // Opening the picker is the one change between the two replies, so the flag turning true can be
  // put down to it.
  windows->Set("SelectJewelUI", State::Open);
  Receive(reply);
  EXPECT_TRUE(game().IsApparel);
}

}  // namespace
}  // namespace handlers::testing
