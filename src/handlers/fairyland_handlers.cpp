// Three small plays: the fairyland (its home leads into the fairyland scene, its rewards set the
// claimed bits), the pets' idle output (home, start, collection, skill) and the mole activity,
// whose replies go to the mole windows.
#include "core/common_fun_manager.h"
#include "data/game_data.h"
#include "data/ranking_info.h"
#include "handlers/handler_table.h"
#include "handlers/play_steps.h"
#include "handlers/scene_port.h"
#include "net/senders/message_send.h"
#include "proto/Activity.pb.h"
#include "proto/Pet.pb.h"
#include "proto/Pve.pb.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;
using data::Share;

constexpr int kFairylandBook = 3;
constexpr int kPetIdleBook = 16;
constexpr int32_t kFairylandPlay = 7;
constexpr int32_t kFairylandScene = 1;
// The remaining time is compared as text, so this must match what GetResidueTime returns for a
// finished timer character by character.
const char* const kTimeUp = "00:00:00";

void ReceivePBVisionalHomeResponse(const std::shared_ptr<pb::PBVisionalHomeResponse>& reply, data::GameData& game) {
  // The event book and the stored fairyland data are updated even when the home window is closed;
  // the inspire count and the scene change below need it open.
  SetEventBook(game, kFairylandBook, reply->resetnum(), true);
  game.fairylandInfo->SetFairylandInfo(reply);
  if (!IsOpen("FairylandUI_HomeUI")) return;
  game.guwuCounts->guwucount = reply->addnum();
  game.guwuCounts->playtypenum = kFairylandPlay;
  // A reset rebuilds the models and the window in place and returns, so it doesn't go through the
  // scene change that a normal home ends with.
  if (reply->reset() == 1) {
    Scenes().FairylandInitialModel();
    CallFound("FairylandUI_HomeUI", "ReSetHomeUI");
    return;
  }
  ChangeToFeatureScene(kFairylandScene);
}

// Type 0 marks a reward of one opponent, type 1 a star reward. Any other type marks nothing but
// still refreshes the windows and shows the awards.
void ReceivePBVisionalRewardResponse(const std::shared_ptr<pb::PBVisionalRewardResponse>& reply, data::GameData& game) {
  auto& land = *game.fairylandInfo;
  const auto& common = core::CommonFunManager::Instance();
  if (reply->type() == 0) {
    auto fight = land.fight.find(reply->oppo());
    // An unknown opponent, or an entry holding a null pointer, ends the handler before any bit is
    // set, so no window is refreshed and no awards are shown.
    if (fight == land.fight.end() || !fight->second) {
      engine::log::Warn("ReceivePBVisionalRewardResponse: no fairyland opponent {}; skipped", reply->oppo());
      return;
    }
    // SetBinarySwitch returns the changed number, so the result has to be assigned back for the
    // claim to be kept.
    fight->second->reward = common.SetBinarySwitch(fight->second->reward, reply->index());
    CloseIfOpen("FairylandUI_ShowRewardUI");
  } else if (reply->type() == 1) {
    land.starReward = common.SetBinarySwitch(land.starReward, reply->index());
  }
  // The windows are refreshed after the bits are stored, so they can draw the reward as claimed.
  CallOpen("FairylandUI_HomeUI", "ShowInfo");
  CallOpen("FairylandUI_DetailUI", "ShowInfo");
  CloseIfOpen("FairylandUI_ShowRewardUI");
  ShowAwards(reply->rewards());
}

// ---- pet idle output ----

void ClearPetIdleBook(data::GameData& game) { SetEventBook(game, kPetIdleBook, 0, false); }

// Two things decide the outcome: whether floor is at least 1, and whether EventBookPetGuajiFlag is
// up. With the flag down no window is opened, and at most the event book is marked. With it up,
// floor 1 or more leads to PetGuajiShowUI or an end request, and floor 0 to PetGuajiUI. Each path
// that finds the flag up takes it down, so one raised flag serves one reply.
void ReceivePBPetOutputHomeResponse(const std::shared_ptr<pb::PBPetOutputHomeResponse>& reply, data::GameData& game) {
  // The waiting state is cleared before any branch, since several paths below return early and
  // would otherwise leave the waiting window up.
  game.waitingState.clear();
  Close("WaitingUI");
  const bool timeUp = core::CommonFunManager::Instance().GetResidueTime(reply->endtime(), "miao") == kTimeUp;
  auto& windows = WindowCalls::Instance();
  if (reply->floor() >= 1) {
    if (!game.EventBookPetGuajiFlag) {
      // Nobody asked for a window here, so a finished run just sets its event book slot to 1; an
      // unfinished one changes nothing.
      if (timeUp) SetEventBook(game, kPetIdleBook, 1, true);
      return;
    }
    game.EventBookPetGuajiFlag = false;
    if (timeUp) {
      // The event book slot is left as it is here; ReceivePBPetOutputEndResponse clears it when
      // the end is answered.
      net::MessageSend::Instance().SendPBPetOutputEndRequest();
      return;
    }
    if (IsOpen("PetGuajiShowUI")) {
      CallFound("PetGuajiShowUI", "ReceivePBPetOutputHomeResponse", {MessagePtr(reply)});
    } else {
      // All windows are closed before the new one opens; the other way round, the new window would
      // be closed too.
      windows.CloseAllUI();
      OpenWithCall("PetGuajiShowUI", "ReceivePBPetOutputHomeResponse", {MessagePtr(reply)});
    }
    ClearPetIdleBook(game);
    return;
  }
  if (!game.EventBookPetGuajiFlag) return;
  windows.CloseAllUI();
  OpenWithCall("PetGuajiUI", "ReceivePBPetOutputHomeResponse", {MessagePtr(reply)});
  game.EventBookPetGuajiFlag = false;
}

void ReceivePBPetOutputEndResponse(const std::shared_ptr<pb::PBPetOutputEndResponse>& reply, data::GameData& game) {
  // Read once before the call below, so the later branch goes by whether the window was open when
  // the reply arrived, even if that call changes it.
  const bool showOpen = IsOpen("PetGuajiShowUI");
  if (showOpen) CallFound("PetGuajiShowUI", "ReceivePBPetOutputEndResponse");
  // With rewards the award popup opens and PetGuajiShowUI isn't closed here. Without rewards an
  // open PetGuajiShowUI is closed, its record deleted, and PetGuajiUI opened in its place. If it
  // was not open, the event book slot is all that changes.
  if (reply->reward_size() > 0) {
    OpenWithCall("Pack_dropoutPropUI", "ShowPetGuajiAward", {ListOf{reply, "reward"}});
  } else if (showOpen) {
    Close("PetGuajiShowUI");
    WindowCalls::Instance().DeleteRecord("PetGuajiShowUI");
    core::CommonFunManager::Instance().OpenSpecialUI("PetGuajiUI");
  }
  ClearPetIdleBook(game);
}

// ---- mole activity ----

void ReceivePBMoleActivityOperationResponse(const std::shared_ptr<pb::PBMoleActivityOperationResponse>& reply) {
  switch (reply->type()) {
    case 1:
      CallOpen("HitMiceEnterUI", "HomeResponse", {reply->roundid()});
      break;
    case 2:
      CallOpen("HitMiceEnterUI", "HitResponse", {reply->score()});
      break;
    case 3:
      // The awards are shown even if the enter window is closed; the window then gets the same
      // infos as terms.
      ShowAwards(reply->infos());
      CallOpen("HitMiceEnterUI", "GameOverResponse", {TermsOf(reply->infos())});
      break;
    default:
      break;
  }
}

// The window gets the ranking with each place's award already looked up.
void ReceivePBMoleRankActivityRespone(const std::shared_ptr<pb::PBMoleRankActivityRespone>& reply) {
  std::vector<std::shared_ptr<const pb::PBMoleRankItemInfo>> items;
  // Items are pointers into the reply's own list, so each is made through Share with the reply
  // beside it and nothing is copied.
  for (auto& item : *reply->mutable_rank()) items.push_back(Share(reply, &item));
  // mutable_selfinfo creates an empty entry when the reply has none, so the window gets a message
  // in either case.
  CallOpen("HitMiceRankUI", "HomeResponse",
           {MessagePtr(Share(reply, reply->mutable_selfinfo())), data::MiceRanks(data::GetMiceRank(items))});
}

using Skill = std::shared_ptr<pb::PBPetOutputSkillUpResponse>;
using Mole = std::shared_ptr<pb::PBMoleActivityResponse>;

}  // namespace

std::vector<HandlerEntry> FairylandHandlers() {
  // clang-format off
  return {
      Entry<pb::PBVisionalHomeResponse>    ("ReceivePBVisionalHomeResponse",    ReceivePBVisionalHomeResponse),
      Entry<pb::PBVisionalRewardResponse>  ("ReceivePBVisionalRewardResponse",  ReceivePBVisionalRewardResponse),
      Entry<pb::PBPetOutputHomeResponse>   ("ReceivePBPetOutputHomeResponse",   ReceivePBPetOutputHomeResponse,
                                            OnResult::Push),
      Row<pb::PBPetOutputStartResponse>    ("ReceivePBPetOutputStartResponse",  {
          .windows = {{Reach::Open, "PetGuajiUI", "ReceivePBPetOutputStartResponse", {Reply<pb::PBPetOutputStartResponse>()}}}}),
      Entry<pb::PBPetOutputEndResponse>    ("ReceivePBPetOutputEndResponse",    ReceivePBPetOutputEndResponse),
      Row<pb::PBPetOutputSkillUpResponse>  ("ReceivePBPetOutputSkillUpResponse", {
          .windows = {{Reach::Open, "PetGuajiUI", "UpdateSkillInfo", {[](const Skill& m) -> ScriptArg { return m->skill(); }}}}}),
      Row<pb::PBMoleActivityResponse>      ("ReceivePBMoleActivityResponse",    {
          .windows = {{Reach::Open, "HitMiceUI", "HomeResponse", {[](const Mole& m) -> ScriptArg { return m->score(); },
                                                                  [](const Mole& m) -> ScriptArg { return m->times(); }}}}}),
      Entry<pb::PBMoleActivityOperationResponse>("ReceivePBMoleActivityOperationResponse",
                                                 ReceivePBMoleActivityOperationResponse),
      Entry<pb::PBMoleRankActivityRespone> ("ReceivePBMoleRankActivityRespone", ReceivePBMoleRankActivityRespone),
  };
  // clang-format on
}

}  // namespace handlers
