// The manor: the home reply (which enters the manor scene unless the scripts only wanted the
// data), buff, theme and skill operations, wishes, fields, harvests and the wish harvest, with the
// event book's manor slots and the scene's automatic harvest.
#include <memory>
#include <utility>
#include <vector>

#include "config/rows/manor_tables.h"
#include "core/common_fun_manager.h"
#include "core/game_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/rows.h"
#include "handlers/handler_table.h"
#include "handlers/scene_port.h"
#include "proto/Manor.pb.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;

// Event book slots: 5 is set by the home reply and cleared by a wish, 6 is set by the home reply
// alone. 34020 is the id of the text note shown after planting.
constexpr int kWishSlot = 5, kWishHarvestSlot = 6;
constexpr int32_t kPlanted = 34020;

// The manor of a reply's slot, or nothing (logged) for a slot the state has no record of.
std::shared_ptr<data::ManorInfo> ManorAt(data::GameData& game, int64_t slot, const char* handler) {
  // Every handler here asks for its manor first and returns on nothing, so a reply for an unknown
  // slot writes no state. Slot 0 is the player's own manor; slot 1 is the one a wish for a friend
  // goes to.
  auto manor = game.Manor(slot);
  if (!manor) engine::log::Warn("{}: no manor {}", handler, slot);
  return manor;
}

// The wish points can be harvested: the time has come and the points are exactly the level's.
bool WishRipe(const pb::PBManorWish& wish) {
  // The remaining time is compared as text, so any value but exactly "00:00:00" counts as not ripe
  // yet.
  if (core::CommonFunManager::Instance().GetResidueTime(wish.nextharvest(), "miao") != "00:00:00") return false;
  // A level without a config row is never ripe. The points must equal harvestNum: with a
  // harvestNum of 100, 100 is ripe while 99 and 101 are not.
  auto row = data::FindRow<DataTables::ConfigManorWish>(wish.level());
  return row && wish.exp() == row->harvestNum;
}

void ReceivePBManorHomeResponse(const std::shared_ptr<pb::PBManorHomeResponse>& reply, data::GameData& game) {
  auto manor = ManorAt(game, reply->type(), "ReceivePBManorHomeResponse");
  if (!manor) return;
  game.iseventmanor = false;
  // The reply's flag is inverted: iswish 0 means the wish is still to be made, so slot 5 gets 1,
  // and any other value gives 0.
  const int32_t canWish = reply->iswish() == 0 ? 1 : 0;
  SetEventBook(game, kWishSlot, canWish, canWish == 1);
  SetEventBook(game, kWishHarvestSlot, WishRipe(reply->wish()) ? 1 : 0, true);
  // Without a game manager nobody asked for the data alone.
  core::GameManager* gm = core::GameManager::Instance();
  // The request for data alone holds for one reply. The flag is cleared here, the reply is stored,
  // and the return leaves the open windows, manorinfoshow and the scene as they are; the next home
  // reply enters the manor again.
  if (gm && gm->GetManorhome) {
    gm->GetManorhome = false;
    manor->SetPBManorHomeResponse(reply);
    return;
  }
  WindowCalls::Instance().CloseAllUI();
  manor->SetPBManorHomeResponse(reply);
  // Which manor to show and whose it is are set before the change to MANOR is asked for, so they
  // are already in place when the scene starts.
  game.manorinfoshow = reply->type();
  game.manorfriendid = reply->friend_();
  ChangeThroughChange(core::GameStatus::MANOR);
}

void ReceivePBManorOperationResponse(const std::shared_ptr<pb::PBManorOperationResponse>& reply, data::GameData& game) {
  auto own = ManorAt(game, 0, "ReceivePBManorOperationResponse");
  if (!own) return;
  // The reply is stored whatever its type, before any window is told, so SetBuftime, FreshInfo and
  // the scene entered again find the new values. A type other than 0, 1 or 2 is stored and nothing
  // more.
  own->SetPBManorOperationResponse(*reply);
  switch (reply->type()) {
    case 0:
      CallOpen("Manor_FarmUI", "SetBuftime");
      break;
    case 1:
      WindowCalls::Instance().CloseAllUI();
      ChangeThroughChange(core::GameStatus::MANOR);
      break;
    case 2:
      CallOpen("Manor_SkillUI", "FreshInfo", {reply->value()});
      break;
    default:
      break;
  }
}

void ReceivePBManorWishResponse(const std::shared_ptr<pb::PBManorWishResponse>& reply, data::GameData& game) {
  auto own = ManorAt(game, 0, "ReceivePBManorWishResponse");
  if (!own) return;
  SetEventBook(game, kWishSlot, 0, false);
  // Either a friend id or a non-zero type makes it a wish for a friend. With vid 0 and type 0 the
  // wish goes to slot 0; with vid 77 it goes to slot 1, and friend 77 in the own manor's list gets
  // state 1.
  const bool onFriend = reply->vid() != 0 || reply->type() != 0;
  if (onFriend)
    for (auto& f : own->friendListInfo->list)
      if (f && f->pid == reply->vid()) f->state = 1;
  // Looked up only after the event book and the friend's state are written, so those two stay
  // changed even when slot 1 has no record.
  auto target = ManorAt(game, onFriend ? 1 : 0, "ReceivePBManorWishResponse");
  if (!target) return;
  target->SetPBManorWish(data::Share(reply, reply->mutable_info()));
  // The value 1 matches the home reply's meaning of iswish: the wish is used up.
  target->iswish = 1;
  if (WindowCalls::Instance().IsWindowOpen("Manor_WindmillUI")) {
    CallFound("Manor_WindmillUI", "ShowInfo");
    Sound("Divine");
  }
  CallOpen("Manor_FriendUI", "ChangePreState", {onFriend});
  ShowAwards(reply->reward());
}

void ReceivePBManorFieldResponse(const std::shared_ptr<pb::PBManorFieldResponse>& reply, data::GameData& game) {
  auto own = ManorAt(game, 0, "ReceivePBManorFieldResponse");
  if (!own) return;
  // An unknown field is only logged; the reply still goes to the manor record and the steps below
  // still run.
  if (!own->fields.count(reply->fid())) engine::log::Warn("ReceivePBManorFieldResponse: no field {}", reply->fid());
  own->SetPBManorFieldResponse(*reply);
  if (reply->type() == 0) {
    CallOpen("Manor_FarmUI", "SetLevel", {reply->fid()});
    CallOpen("Manor_PlantUI", "ShowInfo", {reply->fid()});
  } else if (reply->type() == 1) {
    // Planting changes the field in the scene directly, with state 1 and the crop from the reply,
    // and closes the plant window only if it is open.
    Scenes().SetFieldState(reply->fid(), 1, reply->crop());
    if (WindowCalls::Instance().IsWindowOpen("Manor_PlantUI")) Close("Manor_PlantUI");
    ShowTextNote(kPlanted);
  }
}

void ReceivePBManorHarvestResponse(const std::shared_ptr<pb::PBManorHarvestResponse>& reply, data::GameData& game) {
  auto own = ManorAt(game, 0, "ReceivePBManorHarvestResponse");
  if (!own) return;
  own->SetPBManorHarvestResponse(reply);
  if (reply->type() == 0) {
    // A harvest of type 0 marks the manor for updating and shows its awards. Type 1 shows no
    // awards: its rewards become (key, value) pairs for the offline tip, so an entry with key 5
    // and value 20 is passed as (5, 20).
    own->updatestate = true;
    ShowAwards(reply->reward());
    CallOpen("Manor_FarmUI", "ShowInfo");
  } else if (reply->type() == 1) {
    std::vector<std::pair<int32_t, int32_t>> yield;
    for (const auto& e : reply->reward()) yield.emplace_back(e.key(), e.value());
    Database::GetManorOffLineTip(yield);
  }
}

void ReceivePBManorWishHarvestResponse(const std::shared_ptr<pb::PBManorWishHarvestResponse>& reply,
                                       data::GameData& game) {
  auto own = ManorAt(game, 0, "ReceivePBManorWishHarvestResponse");
  if (!own) return;
  own->SetPBManorWish(data::Share(reply, reply->mutable_info()));
  // A reward window that is already open is not opened again and does not get this reply; the
  // windmill window and the awards follow in both cases.
  if (!WindowCalls::Instance().IsWindowOpen("Manor_WindmillRewardUI"))
    OpenWithCall("Manor_WindmillRewardUI", "ShowInfo", {MessagePtr(reply)});
  CallOpen("Manor_WindmillUI", "ShowInfo");
  ShowAwards(reply->reward());
}

}  // namespace

std::vector<HandlerEntry> ManorHandlers() {
  // clang-format off
  return {
      Entry<pb::PBManorHomeResponse>       ("ReceivePBManorHomeResponse",        ReceivePBManorHomeResponse),
      Entry<pb::PBManorOperationResponse>  ("ReceivePBManorOperationResponse",   ReceivePBManorOperationResponse),
      Entry<pb::PBManorWishResponse>       ("ReceivePBManorWishResponse",        ReceivePBManorWishResponse),
      Entry<pb::PBManorFieldResponse>      ("ReceivePBManorFieldResponse",       ReceivePBManorFieldResponse),
      Entry<pb::PBManorHarvestResponse>    ("ReceivePBManorHarvestResponse",     ReceivePBManorHarvestResponse),
      Entry<pb::PBManorWishHarvestResponse>("ReceivePBManorWishHarvestResponse", ReceivePBManorWishHarvestResponse),
  };
  // clang-format on
}

}  // namespace handlers
