// Friends and flowers: the friend lists by kind (own friends, gift senders, the black list,
// applications, another player's friends, the manor's friends), additions, stamina presents,
// gift rewards, the invitation programme and sent flowers.
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "config/rows/hero_tables.h"
#include "data/game_data.h"
#include "data/rows.h"
#include "data/store.h"
#include "engine/fixed_math.h"
#include "handlers/handler_table.h"
#include "net/senders/message_send.h"
#include "proto/Activity.pb.h"
#include "proto/Chat.pb.h"
#include "proto/Item.pb.h"
#include "queries/red_point_keys.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;

// The type 1 list reply writes its gift count into this event-book slot.
constexpr int kGiftSlot = 7;
constexpr int32_t kFlowersSent = 14007;

using FriendList = std::shared_ptr<pb::PBFriendListResponse>;
using FriendDic = std::map<int32_t, std::shared_ptr<pb::PBFriendInfo>>;

// Cleared, then each listed pid to its own record; a pid listed twice keeps its first.
void FillDic(FriendDic& dic, const FriendList& reply) {
  // Without the clear, players from an earlier reply would stay listed although the new reply no
  // longer names them.
  dic.clear();
  for (auto& f : *reply->mutable_list()) dic.emplace(f.pid(), data::Share(reply, &f));
}

// The stamina gifts the player may still take today.
int32_t GiftsLeft(const data::GameData& game) {
  // The daily ceiling comes from the row of the player's current level, so a level-up raises or
  // lowers what is left at the next call.
  auto row = data::FindRow<DataTables::ConfigLevelUp>(game.player->level);
  if (!row) engine::log::Warn("ReceivePBFriendListResponse: no level row {}", game.player->level);
  // A missing row counts as a ceiling of 0, which makes the result zero or negative once gifts
  // were taken; the caller tests for less than 1, so both read as none left.
  const int64_t max = row ? row->friendVimMax : 0;
  // Worked in 64 bits and clamped afterwards: a ceiling of 30 with 12 taken gives 18, with 30
  // taken gives 0.
  return engine::fixed::SaturateTo32(max - game.localFriendListInfo->data);
}

// The switch stores the list first and the windows are called afterwards, so a window that reads
// the game data sees the new list.
void ReceivePBFriendListResponse(const FriendList& reply, data::GameData& game) {
  switch (reply->type()) {
    case 0:
    case 5:
    case 7:
      // These three kinds share one store call; kind 7 also drives the manor window at the end.
      game.SaveFriendListInfo(reply);
      break;
    case 1:
      // The slot gets the full number of senders, not the number still allowed: 5 senders with 3
      // gifts left writes 5, and with none left writes 0.
      SetEventBook(game, kGiftSlot, GiftsLeft(game) < 1 ? 0 : reply->list_size(), true);
      FillDic(game.giftFriendDic, reply);
      break;
    case 2:
      // Unlike the dictionaries, this list is not cleared: pids are appended when absent, so
      // earlier entries stay and a pid repeated inside one reply is added once.
      for (const auto& f : reply->list())
        if (std::find(game.disshowId.begin(), game.disshowId.end(), f.pid()) == game.disshowId.end())
          game.disshowId.push_back(f.pid());
      break;
    case 3:
      FillDic(game.applyFriendDic, reply);
      // Both kinds of application list lower this flag, the one above and kind 6 below.
      game.IsJudgeFriendRed = false;
      break;
    case 6:
      FillDic(game.applyOtherFriendDic, reply);
      game.IsJudgeFriendRed = false;
      break;
    // Kind 4 and unknown kinds change no stored data, yet the window calls below still run for
    // them.
    default:
      break;
  }
  const MessagePtr message = reply;
  CallOpen("FriendUI", "ReceivePBFriendListResponse", {message});
  CallOpen("MainBtnUI", "ShowGiftBtninfo");
  CallOpen("OtherapplyFriendUI", "ShowAddfriendPanelApplyInfo", {message});
  // ShowInfo is called without arguments, so the list has to be in the game data already; case 7
  // of the switch put it there. An open window is refreshed in place, a closed one is opened with
  // the same call.
  if (reply->type() == 7) {
    if (WindowCalls::Instance().IsWindowOpen("Manor_FriendUI"))
      CallFound("Manor_FriendUI", "ShowInfo");
    else
      OpenWithCall("Manor_FriendUI", "ShowInfo");
  }
}

void ReceivePBFriendAddResponse(const std::shared_ptr<pb::PBFriendAddResponse>& reply, data::GameData& game) {
  auto& windows = WindowCalls::Instance();
  if (windows.IsWindowOpen("FriendUI")) {
    // The application window is considered only while FriendUI is open too, and then it takes the
    // reply in place of FriendUI. With FriendUI closed the detail window is told instead, without
    // the reply.
    const char* window = windows.IsWindowOpen("OtherapplyFriendUI") ? "OtherapplyFriendUI" : "FriendUI";
    CallFound(window, "ReceivePBFriendAddResponse", {MessagePtr(reply)});
  } else {
    CallOpen("PlayerDetailInfoUI", "ReceivePBFriendAddResponse");
  }
  // The answered player leaves both application dictionaries, whichever held the entry; erasing an
  // absent pid does nothing.
  game.applyFriendDic.erase(reply->pid());
  game.applyOtherFriendDic.erase(reply->pid());
}

void ReceivePBGetPresentVimResponse(const std::shared_ptr<pb::PBGetPresentVimResponse>& reply, data::GameData& game) {
  // The window is called while the senders are still in giftFriendDic and before the taken count
  // grows.
  CallOpen("FriendUI", "ReceivePBGetPresentVimResponse", {MessagePtr(reply)});
  for (int32_t pid : reply->pid()) game.giftFriendDic.erase(pid);
  auto& taken = game.localFriendListInfo->data;
  // This is the count GiftsLeft subtracts from the ceiling. It grows by the pids in the reply,
  // whether or not the dictionary held them: 12 taken and 3 pids give 15.
  taken = engine::fixed::SaturateTo32(int64_t{taken} + reply->pid_size());
}

// A reached step (index + 1 not above `step`) whose reward is not taken.
bool InviteRed(const pb::PBInviteFriendResponse& reply) {
  // With step 2 and states 1, 0, 0 the second entry makes it red; with step 1 the loop ends before
  // that entry, so the untaken reward there does not count. The size test guards against a step
  // beyond the state list.
  for (const auto& info : reply.infos())
    for (int i = 0; i < info.state_size() && i + 1 <= info.step(); ++i)
      if (info.state(i) == 0) return true;
  return false;
}

void ReceivePBInviteFriendResponse(const std::shared_ptr<pb::PBInviteFriendResponse>& reply, data::GameData& game) {
  const bool red = InviteRed(*reply);
  // Stored before the result test, so a failed reply also updates the flag, while the windows are
  // reached only after a good one.
  game.InviteFriendUIReadState = red;
  if (Failed(reply->result())) return;
  CallOpen("InviteFriendUI", "ReceivePBInviteFriendResponse", {MessagePtr(reply)});
  if (reply->type() == 3) CallOpen("GiftkeyUI", "ReceivePBInviteFriendResponse");
  // The badge gets the value computed above, so it agrees with InviteFriendUIReadState.
  CallOpen("EverydayboonBaseUI", "Setboonred", {8, red});
}

void ReceivePBSendRoseResponse(const std::shared_ptr<pb::PBSendRoseResponse>& reply) {
  ShowTextNote(kFlowersSent);
  engine::log::Debug("给玩家{}赠送鲜花成功！ 鲜花id:{} 鲜花数量:{}", reply->pid(), reply->iid(), reply->num());
  CallOpen("SendFlowerUI", "ReceiveSendFlower");
  // With the friend window open, list kind 0 is requested again; its reply comes back through
  // ReceivePBFriendListResponse, which stores it and refreshes the window.
  if (WindowCalls::Instance().IsWindowOpen("FriendUI")) net::MessageSend::Instance().SendPBFriendListRequest(0);
}

}  // namespace

// Entry binds a reply to a function above, while Row describes simple replies by their data write,
// window calls and follow-up step. The invitation reply is registered with OnResult::Push, and its
// handler tests the result itself.
std::vector<HandlerEntry> FriendHandlers() {
  // clang-format off
  return {
      Entry<pb::PBFriendListResponse>    ("ReceivePBFriendListResponse",      ReceivePBFriendListResponse),
      Row<pb::PBBlackListResponse>       ("ReceivePBBlackListResponse",       {
          .windows = {{Reach::Open, "FriendUI", "ReceivePBBlackListResponse", {Reply<pb::PBBlackListResponse>()}}}}),
      Entry<pb::PBFriendAddResponse>     ("ReceivePBFriendAddResponse",       ReceivePBFriendAddResponse),
      Row<pb::PBFriendPresentResponse>   ("ReceivePBFriendPresentResponse",   {
          .windows = {{Reach::Open, "FriendUI", "ReceivePBFriendPresentResponse", {Reply<pb::PBFriendPresentResponse>()}}},
          .then = [](const std::shared_ptr<pb::PBFriendPresentResponse>&) {
            queries::RefreshRedStateDic();
          }}),
      Entry<pb::PBGetPresentVimResponse> ("ReceivePBGetPresentVimResponse",   ReceivePBGetPresentVimResponse),
      Row<pb::PBGetPresentRewardResponse>("ReceivePBGetPresentRewardResponse", {
          .write = [](data::GameData&, const std::shared_ptr<pb::PBGetPresentRewardResponse>& m) {
            // The index is fixed at 0, so one reply takes the first gift held for that friend id.
            data::store::RemoveFriendGiftatindex(m->fid(), 0);
          },
          .windows = {{Reach::Open, "GetFriendGiftUI", "ReceiveGetGift"}}}),
      Entry<pb::PBInviteFriendResponse>  ("ReceivePBInviteFriendResponse",    ReceivePBInviteFriendResponse, OnResult::Push),
      Entry<pb::PBSendRoseResponse>      ("ReceivePBSendRoseResponse",        ReceivePBSendRoseResponse),
  };
  // clang-format on
}

}  // namespace handlers
