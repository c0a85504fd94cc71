// The escort (dart): the home message keeps the escort data and the inspire count and writes
// event book slot 1 even when it fails; nearly every other answer asks for a fresh home; a
// started escort has the next home load the player's cart; a robbing fight is replayed only
// while the escort window is open.
#include "data/game_data.h"
#include "handlers/handler_table.h"
#include "handlers/play_steps.h"
#include "net/senders/message_send.h"
#include "proto/Pvp.pb.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;

// Written to guwuCounts as the play type together with the inspire count. The fairyland home
// handler writes the same two fields with its own number, so the pair belongs to whichever play's
// home came last.
constexpr int32_t kDartPlay = 10;
constexpr int32_t kEventSlot = 1;

void SendHome() { net::MessageSend::Instance().SendPBDartHomeRequest(); }

// Everything after the failure check works from the stored home, so the data is replaced before
// DartUI and the other windows are called.
void ReceivePBDartHomeResponse(const std::shared_ptr<pb::PBDartHomeResponse>& reply, data::GameData& game) {
  SetEventBook(game, kEventSlot, reply->last(), true);
  // A failed reply stops here: the inspire counts and the stored home keep their earlier values
  // and no window is called.
  if (Failed(reply->result())) return;
  game.guwuCounts->playtypenum = kDartPlay;
  game.guwuCounts->guwucount = reply->inspire();
  auto& home = *game.dartHomeInfo;
  home.SetDartHomeInfo(reply);
  game.guwuCount = reply->inspire();
  if (IsOpen("DartUI")) {
    CallFound("DartUI", "ReceivePBDartHomeResponse");
    // OrFlag is raised by ReceivePBStartDartResponse and taken down here before the cart is
    // loaded, so one started escort loads it once. If DartUI is closed when this home arrives, the
    // flag stays up for a later home that finds the window open.
    if (home.OrFlag) {
      home.SetOrFlag(false);
      CallFound("DartUI", "LoadPlayerDart");
    }
  }
  CallOpen("jipinxinxiUI", "HomeInfo");
  CallOpen("hubaojitanUI", "ShowHuBaoJiTanDetail");
}

void ReceivePBHelpRegistResponse(const std::shared_ptr<pb::PBHelpRegistResponse>&) {
  SendHome();
  CallOpen("hubaojitanUI", "ReceivePBHelpRegistResponse");
}

void ReceivePBRefreshDartResponse(const std::shared_ptr<pb::PBRefreshDartResponse>& reply, data::GameData& game) {
  // The new dart is stored and the home requested even with the window closed; the window call and
  // the sound need it open.
  game.dart = reply->dart();
  SendHome();
  if (!IsOpen("jipinxinxiUI")) return;
  CallFound("jipinxinxiUI", "ReceivePBRefreshDartResponse", {reply->dart()});
  Sound("rollgift");
}

void ReceivePBMonstopResponse(const std::shared_ptr<pb::PBMonstopResponse>&) {
  // With DartUI closed the reply is dropped whole, without even a home request.
  if (!IsOpen("DartUI")) return;
  SendHome();
  CallFound("DartUI", "ReceivePBMonstopResponse");
}

void ReceivePBStartDartResponse(const std::shared_ptr<pb::PBStartDartResponse>&, data::GameData& game) {
  // The flag goes up before the home is requested, because the answer to that request is what
  // reads it. Both steps come before the window check, so a start with DartUI closed is still
  // remembered.
  game.dartHomeInfo->SetOrFlag(true);
  SendHome();
  if (!IsOpen("DartUI")) return;
  Sound("vehicl");
  CallFound("DartUI", "ReceivePBStartDartResponse");
}

void ReceivePBDartBlessOpenResponse(const std::shared_ptr<pb::PBDartBlessOpenResponse>& reply, data::GameData& game) {
  SendHome();
  // mutable_bless creates an empty submessage when the reply carries none, so the pointer handed
  // to Share is not null.
  game.bless = data::Share(reply, reply->mutable_bless());
  CallOpen("zhongshenzhufuUI", "ReceivePBDartBlessOpenResponse");
}

void ReceivePBDartFightResponse(const std::shared_ptr<pb::PBDartFightResponse>& reply, data::GameData& game) {
  // This check comes first, so a fight that ends after DartUI was closed saves no result or
  // rewards and starts no replay.
  if (!IsOpen("DartUI")) return;
  SendHome();
  game.SaveAreanFightResult(int32_t(data::FightType::DART), reply->win());
  // The reply has a single reward while SaveAreaFightRewards is given a list, so the reward is
  // copied into a list of one.
  google::protobuf::RepeatedPtrField<pb::IntIntEntry> rewards;
  *rewards.Add() = reply->reward();
  game.SaveAreaFightRewards(rewards);
  // The replay starts last, after the result and the rewards of this fight have been saved.
  ReplayRecordedFight(game, data::Share(reply, reply->mutable_record()));
}

using Helpers = std::shared_ptr<pb::PBCanHelpListResponse>;

}  // namespace

std::vector<HandlerEntry> EscortHandlers() {
  // clang-format off
  return {
      Entry<pb::PBDartHomeResponse>     ("ReceivePBDartHomeResponse",      ReceivePBDartHomeResponse, OnResult::Push),
      Entry<pb::PBHelpRegistResponse>   ("ReceivePBHelpRegistResponse",    ReceivePBHelpRegistResponse),
      Entry<pb::PBRefreshDartResponse>  ("ReceivePBRefreshDartResponse",   ReceivePBRefreshDartResponse),
      Row<pb::PBCanHelpListResponse>    ("ReceivePBCanHelpListResponse",   {
          .write = [](data::GameData& g, const Helpers& m) { g.dartHelper = data::Share(m, m->mutable_helpers()); },
          .windows = {{Reach::Open, "guyonghubaoyuanUI", "ShowHelper"}}}),
      Entry<pb::PBMonstopResponse>      ("ReceivePBMonstopResponse",       ReceivePBMonstopResponse),
      Entry<pb::PBStartDartResponse>    ("ReceivePBStartDartResponse",     ReceivePBStartDartResponse),
      Entry<pb::PBDartBlessOpenResponse>("ReceivePBDartBlessOpenResponse", ReceivePBDartBlessOpenResponse),
      Entry<pb::PBDartFightResponse>    ("ReceivePBDartFightResponse",     ReceivePBDartFightResponse),
      Row<pb::PBDartFightLog>           ("PBDartFightLog",                 {.result = OnResult::Push}),
  };
  // clang-format on
}

}  // namespace handlers
