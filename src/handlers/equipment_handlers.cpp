// Equipment, jewels and gems: the operation replies tell their windows, close pickers, play
// sounds and show rewards; the records themselves change through the bag pushes.
#include <string>

#include "data/database.h"
#include "data/game_data.h"
#include "handlers/handler_table.h"
#include "proto/Item.pb.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;

// The main screen learns every outcome of these replies while it is open: 0 failed, 1 done.
bool FailedTellingMain(const std::string& result, const char* function) {
  // An empty result means success: nothing is sent, and the caller goes on and reports the 1
  // itself. Otherwise the main screen gets its 0 first, and the return value is whatever Failed
  // gives for the text.
  if (result.empty()) return false;
  CallOpen("MainBtnUI", function, {0});
  return Failed(result);
}

// Spreads a level-up to the windows that may show the item. It writes no equipment record, so the
// windows are given the item's id and not new values.
void ReceivePBEquipLevelUpResponse(const std::shared_ptr<pb::PBEquipLevelUpResponse>& reply) {
  if (FailedTellingMain(reply->result(), "Receiveuplevel")) return;
  auto& windows = WindowCalls::Instance();
  if (windows.IsWindowOpen("EquipInfomationUI")) {
    // SetId goes first so that RefreshInfo, which takes no argument, works on the item of this
    // reply.
    CallFound("EquipInfomationUI", "SetId", {reply->eqid()});
    CallFound("EquipInfomationUI", "RefreshInfo");
  }
  CallOpen("EquipUpLevelTabUI", "Refreshinfo");
  CallOpen("PackUI", "RefreshEquip", {reply->eqid()});
  // The sound is played here only when the main screen is closed; an open main screen gets the
  // success call instead.
  if (windows.IsWindowOpen("MainBtnUI"))
    CallFound("MainBtnUI", "Receiveuplevel", {1});
  else
    Sound("equipUP");
}

// One reply serves three kinds of item, told apart by type: 2 for equipment, 1 for jewels and 4
// for runes. Each case handles both ways a change can start, from the item's information window or
// from a picker opened over it. Other types do nothing once the failure check has passed.
void ReceivePBDoEquipResponse(const std::shared_ptr<pb::PBDoEquipResponse>& reply) {
  if (FailedTellingMain(reply->result(), "Receiveputon")) return;
  auto& windows = WindowCalls::Instance();
  switch (reply->type()) {
    case 2:
      // The success value 1 is sent in this case only, whereas the 0 for a failure goes out before
      // the type is looked at.
      CallOpen("MainBtnUI", "Receiveputon", {1});
      if (windows.IsWindowOpen("EquipInfomationUI")) {
        CallFound("EquipInfomationUI", "ReceiveDownEquip");
        Sound("equipdown");
      }
      // Checked separately from the information window above and not as an alternative. With both
      // open, the information window is told first, then the picker is closed, and both sounds are
      // requested.
      if (windows.IsWindowOpen("SelectEquipUI")) {
        windows.ClosePickerOver("SelectEquipUI", "EquipInfomationUI");
        Sound("equipOn");
      }
      break;
    case 1:
      if (windows.IsWindowOpen("SelectJewelUI")) {
        // The handler receives no GameData, so it goes through the global pointer and tests it
        // first. The flag is set before the picker closes, and only if the picker was open.
        if (Database::game) Database::game->IsApparel = true;
        windows.ClosePickerOver("SelectJewelUI", "JewelInformationUI");
      }
      // Outside the picker check, so the information window is told of a change made without the
      // picker as well.
      CallOpen("JewelInformationUI", "ReceiveDownjewel");
      break;
    case 4:
      // Works like the jewel case with the rune windows, but sets no IsApparel flag.
      if (windows.IsWindowOpen("SelectRuneUI")) windows.ClosePickerOver("SelectRuneUI", "RuneinfoUI");
      CallOpen("RuneinfoUI", "ReceiveDownjewel");
      break;
    default:
      break;
  }
}

// The rewards of a jewel rebirth, without the entries of count 0.
void ShowNonZeroAwards(const google::protobuf::RepeatedPtrField<pb::IntIntEntry>& entries) {
  // The filtered entries go into a new list because the reply's own list is read-only here. Order
  // is kept: (101, 5), (102, 0), (103, 2) becomes (101, 5), (103, 2). If every count is 0,
  // ShowAwards is still called, with an empty list.
  google::protobuf::RepeatedPtrField<pb::IntIntEntry> shown;
  for (const auto& e : entries)
    if (e.value() != 0) *shown.Add() = e;
  ShowAwards(shown);
}

// Adapts a getter that takes the message by reference to the form a table row needs, which takes
// the shared pointer. M appears only in the return type and so must be written out at each use,
// while F is deduced from the lambda.
template <class M, class F>
ArgOf<M> Field(F get) {
  // The getter is captured by value because the returned function outlives this call; a reference
  // would dangle. It runs when the argument is needed for a reply, not while the table is built.
  return [get](const std::shared_ptr<M>& m) -> ScriptArg { return get(*m); };
}

}  // namespace

// The two Entry handlers are marked OnResult::Push and test the result text themselves; the other
// replies are described as rows. Where a window needs both calls, SetId is listed before the
// refresh, as in the level-up handler. PackUI's RefreshJewel gets the jewel's id after a lock but
// the fixed value -1 after a star-up. A sound may belong to a single window step, such as
// "gemInlay" and "gemUnload", which tell apart the two windows a gem reply can close, or to the
// whole row, as with the two combine replies.
std::vector<HandlerEntry> EquipmentHandlers() {
  using pb::PBEquipAwakeResponse;
  using pb::PBEquipGemSetResponse;
  using pb::PBEquipRebornResponse;
  using pb::PBEquipStarMateHomeResponse;
  using pb::PBEquipStarMateResponse;
  using pb::PBJewelDecomposeResponse;
  using pb::PBJewelLockResponse;
  using pb::PBJewelStarUpResponse;
  // Kept in a variable because two steps of the awake row pass it: SetId on the information window
  // and RefreshEquip on the pack.
  const auto eqidOfAwake = Field<PBEquipAwakeResponse>([](const auto& m) { return m.eqid(); });
  // Used for both GemUI and EquipInfoTabUI after a gem is set. The combine row calls the same two
  // functions without an argument.
  const auto gemOfSet = Field<PBEquipGemSetResponse>([](const auto& m) { return m.gem(); });
  // clang-format off
  return {
      Entry<pb::PBEquipLevelUpResponse>  ("ReceivePBEquipLevelUpResponse",      ReceivePBEquipLevelUpResponse, OnResult::Push),
      Row<PBEquipAwakeResponse>          ("ReceivePBEquipAwakeResponse",        {
          .windows = {{Reach::Found, "EquipInfomationUI", "SetId", {eqidOfAwake}},
                      {Reach::Found, "EquipInfomationUI", "RefreshInfo"},
                      {Reach::Found, "EquipBreakTabUI", "Refreshinfo"},
                      PlayStep<PBEquipAwakeResponse>("equipAwake"),
                      {Reach::Open, "PackUI", "RefreshEquip", {eqidOfAwake}}}}),
      Row<pb::PBEquipStarUpResponse>     ("ReceivePBEquipStarUpResponse",       {
          .windows = {{Reach::Open, "EquipRiseStarInfoUI", "SetStar"}}}),
      Row<PBEquipRebornResponse>         ("ReceivePBEquipRebornResponse",       {
          .windows = {{Reach::Found, "EquipRebornUI", "Refreshinfo",
                       {Field<PBEquipRebornResponse>([](const auto& m) { return m.eqid(); })}},
                      AwardStep<PBEquipRebornResponse>(&PBEquipRebornResponse::receive)}}),
      Entry<pb::PBDoEquipResponse>       ("ReceivePBDoEquipResponse",           ReceivePBDoEquipResponse, OnResult::Push),
      Row<PBEquipStarMateHomeResponse>   ("ReceivePBEquipStarMateHomeResponse", {
          .windows = {{Reach::Open, "CollectUI", "ShowInfo",
                       {Field<PBEquipStarMateHomeResponse>([](const auto& m) { return m.free(); }),
                        Field<PBEquipStarMateHomeResponse>([](const auto& m) { return m.buy(); }),
                        Field<PBEquipStarMateHomeResponse>([](const auto& m) { return m.exp(); })}}}}),
      Row<PBEquipStarMateResponse>       ("ReceivePBEquipStarMateResponse",     {
          .windows = {{Reach::Open, "CollectUI", "ShowFun",
                       {ListField<PBEquipStarMateResponse>("reward")}}}}),
      Row<pb::PBEquipStarMateBuyResponse>("ReceivePBEquipStarMateBuyResponse",  {
          .windows = {{Reach::Open, "CollectUI", "ShowBuy"}}}),

      Row<PBJewelStarUpResponse>        ("ReceivePBJewelStarUpResponse",     {
          .windows = {{Reach::Found, "JewelInformationUI", "SetId",
                       {Field<PBJewelStarUpResponse>([](const auto& m) { return m.id(); })}},
                      {Reach::Open, "JewelAddStarTabUI", "ReceiveInfo"},
                      {Reach::Open, "PackUI", "RefreshJewel", {Field<PBJewelStarUpResponse>([](const auto&) { return -1; })}},
                      {Reach::Open, "PackUI_JewelDecomposeUI", "ShowcanshooseJewel"},
                      PlayStep<PBJewelStarUpResponse>("jewelStarUp")}}),
      Row<PBJewelDecomposeResponse>     ("ReceivePBJewelDecomposeResponse",  {
          .windows = {AwardStep<PBJewelDecomposeResponse>(&PBJewelDecomposeResponse::receive),
                      {Reach::Open, "PackUI_JewelDecomposeUI", "RefreshInfo", {}, "deleteJewel"}}}),
      Row<PBJewelLockResponse>          ("ReceivePBJewelLockResponse",       {
          .windows = {{Reach::Open, "JewelInformationUI", "RefreshInfo"},
                      {Reach::Open, "PackUI", "RefreshJewel",
                       {Field<PBJewelLockResponse>([](const auto& m) { return m.id(); })}},
                      {Reach::Open, "PackUI_JewelDecomposeUI", "ShowcanshooseJewel"}}}),
      Row<pb::PBJewelAwakeResponse>     ("ReceivePBJewelAwakeResponse",      {
          .windows = {{Reach::Open, "JewelInfoUI_AwakeUI", "ReceiveInfo"}}}),
      Row<pb::PBJewelRebornResponse>    ("ReceivePBJewelRebornResponse",     {
          .windows = {{Reach::Open, "JewelRebornUI", "Refreshinfo"}},
          .then = [](const std::shared_ptr<pb::PBJewelRebornResponse>& m) { ShowNonZeroAwards(m->receive()); }}),
      Row<pb::PBGemTransformResponse>   ("ReceivePBGemTransformResponse",    {
          .windows = {{Reach::Open, "GemUI_GemTansUI", "Refreshinfo"},
                      {Reach::Open, "GemUI_VolumeTransUI", "Refreshinfo", {}, "gemCange"}}}),
      Row<pb::PBGemCombineResponse>     ("ReceivePBGemCombineResponse",      {
          .windows = {{Reach::Open, "GemUI_ComposeUI", "Refreshinfo"},
                      {Reach::Open, "GemUI_AutoComposeUI", "Refreshinfo"}},
          .sound = "gem"}),
      Row<PBEquipGemSetResponse>        ("ReceivePBEquipGemSetResponse",     {
          .windows = {{Reach::Close, "GemUI_SelectInlayGemUI", {}, {}, "gemInlay"},
                      {Reach::Close, "GemUI_GeminformationUI", {}, {}, "gemUnload"},
                      {Reach::Open, "GemUI", "refreshCurequipGems", {gemOfSet}},
                      {Reach::Open, "EquipInfoTabUI", "ReceiveGeminfo", {gemOfSet}}}}),
      Row<pb::PBEquipGemCombineResponse>("ReceivePBEquipGemCombineResponse", {
          .windows = {{Reach::Close, "GemUI_ComposeUI"},
                      {Reach::Open, "GemUI", "refreshCurequipGems"},
                      {Reach::Open, "EquipInfoTabUI", "ReceiveGeminfo"}},
          .sound = "gem"}),
  };
  // clang-format on
}

}  // namespace handlers
