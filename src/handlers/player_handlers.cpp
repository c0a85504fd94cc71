// The player's own record after login: the player push and its power show, the level-up push,
// the server clock, red points, score, fashion, looks, the city's other players, the point
// timers, the tutorial report and the name.
#include <algorithm>
#include <string>

#include "core/common_fun_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "core/game_manager.h"
#include "handlers/handler_table.h"
#include "handlers/scene_port.h"
#include "net/senders/message_send.h"
#include "proto/Game.pb.h"
#include "proto/Hero.pb.h"
#include "proto/Vip.pb.h"
#include "queries/red_point_keys.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;

// Keys are used as direct indices into the record's lists, so a valid key runs from 0 to size - 1:
// with size 16, key 15 passes while 16 and -1 are refused. The first bad key ends the scan with a
// warning, and an empty list passes.
template <class List>
bool KeysInside(const google::protobuf::RepeatedPtrField<List>& entries, int size, const char* what) {
  for (const auto& e : entries) {
    if (e.key() < 0 || e.key() >= size) {
      engine::log::Warn("ReceivePBRefreshPlayer: push skipped, {} index {} outside the player's {}", what, e.key(),
                        size);
      return false;
    }
  }
  return true;
}

// Runs in a fixed order: check the indices, remember the old power, write the lists, ask for
// points, change the fashions, then tell the windows. The fashions and removefids need no index
// check because they are appended or matched by key, not written by position.
void ReceivePBRefreshPlayer(const std::shared_ptr<pb::PBRefreshPlayer>& push, data::GameData& game) {
  auto& player = *game.player;
  // Checked whole first: a push naming an entry the record does not have changes nothing.
  if (!KeysInside(push->money(), player.money->size(), "money") ||
      !KeysInside(push->attrs(), player.attrs->size(), "attrs") ||
      !KeysInside(push->other(), player.exAttrs->size(), "exAttrs"))
    return;

  // Entry 0 of exAttrs is the power. The old value has to be read here, before the loop further
  // down overwrites it. With 1000 stored and {0: 1200} pushed, the power window gets 1000 and
  // 1200. When the push carries other entries but not key 0, newPower stays 0, so a record with a
  // power of 0 or more shows nothing.
  int64_t oldPower = 0, newPower = 0;
  const bool powerSent = !push->other().empty();
  if (powerSent) {
    oldPower = data::At(player.exAttrs, 0, int64_t{0});
    for (const auto& e : push->other())
      if (e.key() == 0) newPower = e.value();
  }
  for (const auto& e : push->money()) {
    player.money->Set(e.key(), e.value());
    CallOpen("MainBtnUI", "receiveicon");
  }
  for (const auto& e : push->attrs()) {
    player.attrs->Set(e.key(), e.value());
    CallOpen("MainBtnUI", "receiveicon");
  }
  // Compared after the attrs are written, so the pushed values decide. Attribute 2 below the
  // GetVIMMax limit asks with type 1, attribute 1 below the GetVITMax limit asks with type 0; a
  // value at or above its limit asks for nothing.
  if (player.Attr(2) < player.GetVIMMax(game)) net::MessageSend::Instance().SendPBAddPointRequest(1, 1);
  if (player.Attr(1) < player.GetVITMax(game)) net::MessageSend::Instance().SendPBAddPointRequest(0, 1);
  for (const auto& e : push->other()) player.exAttrs->Set(e.key(), e.value());
  // New fashions are appended before the removals run, so a fashion named in both lists of one
  // push ends up removed.
  for (const auto& e : push->fashions()) *player.fashions->Add() = e;
  if (!push->removefids().empty()) {
    auto& fashions = *player.fashions;
    // Walks backwards because DeleteSubrange moves the later entries down. Deleting index 1 of
    // three turns the old index 2 into index 1; a forward loop would then step over it, while this
    // one has already looked at it.
    for (int i = fashions.size() - 1; i >= 0; --i) {
      const auto& ids = push->removefids();
      if (std::find(ids.begin(), ids.end(), fashions.Get(i).key()) != ids.end()) fashions.DeleteSubrange(i, 1);
    }
  }
  // Only a real rise is shown; an equal or lower power stays silent. An open window is updated in
  // place, otherwise it is opened together with the call.
  if (powerSent && oldPower < newPower) {
    if (WindowCalls::Instance().IsWindowOpen("PlayerPowerUI"))
      CallFound("PlayerPowerUI", "ShowInfo", {oldPower, newPower});
    else
      OpenWithCall("PlayerPowerUI", "ShowInfo", {oldPower, newPower});
  }
  CallOpen("MainBtnUI", "FreshPlayerInfo");
}

// The window and the SDK events depend on the pushed level being above the stored one. A push that
// repeats the current level skips both, but still refreshes the record and the main window.
void ReceivePBPlayerLevelUp(const std::shared_ptr<pb::PBPlayerLevelUp>& push, data::GameData& game) {
  auto& player = *game.player;
  if (player.level < push->level()) {
    player.RefreshPlayerInfo(*push);
    // The hero is read when the window has loaded; without a first team position nothing is shown.
    OpenWithCallAtLoad("AwakeSuccesUI", "ShowLevelInfo", []() -> std::optional<ScriptArgs> {
      // The session is looked up again instead of capturing `game`, because this lambda runs once
      // the window has loaded, after the handler has returned. By then the session may be gone or
      // another one, and the reference could be stale.
      const auto& session = Database::game;
      auto team = session ? session->Team(0) : nullptr;
      if (!team || team->list->empty()) {
        engine::log::Warn("ShowLevelInfo: the first team has no position");
        return std::nullopt;
      }
      return ScriptArgs{team->list->Get(0).hid()};
    });
    SendEnterGame("LevelUp");
    // Only the pushed level itself is compared, so a push to 10 sends gc_level10, and a push to 11
    // sends none of these three events.
    switch (push->level()) {
      case 6:
        SendSDKEvent("gc_level6");
        break;
      case 10:
        SendSDKEvent("gc_level10");
        break;
      case 15:
        SendSDKEvent("gc_level15");
        break;
      default:
        break;
    }
  }
  player.RefreshPlayerInfo(*push);
  CallOpen("MainBtnUI", "FreshPlayerInfo");
}

void PingResponse(const std::shared_ptr<pb::PBPingResponse>& reply) {
  core::CommonFunManager::Instance().SyncServerTime(reply->system_time());
}

void ReceivePBRedPointNotice(const std::shared_ptr<pb::PBRedPointNotice>& push, data::GameData& game) {
  // Each key joins ServerRedList once, however often it is sent. RedStateDic is only updated where
  // the key already has an entry; find is used so that an unknown key does not create one.
  for (int32_t key : push->index()) {
    if (!data::Contains(game.ServerRedList, key)) game.ServerRedList->Add(key);
    if (auto it = game.RedStateDic.find(key); it != game.RedStateDic.end()) it->second = true;
  }
  namespace red = queries::red;
  // Worked out after the loop, when the notice's keys are already in the game data. The summary is
  // red as soon as one of the five points is, and it is written even when false, so it can also go
  // out here.
  game.RedStateDic[red::kSummary] = queries::IsRed(game, red::kAchievements) || queries::IsRed(game, red::kTitles) ||
                                    queries::IsRed(game, red::kFormation) || queries::IsRed(game, red::kConstellation) ||
                                    queries::IsRed(game, red::kGemInlay);
  const auto& index = push->index();
  // These two flags are only raised here: a notice without 13 or 5 leaves them as they were.
  if (std::find(index.begin(), index.end(), 13) != index.end()) game.IsJudgeVipRed = true;
  if (std::find(index.begin(), index.end(), 5) != index.end()) game.IsJudgeFriendRed = true;
  // Comes last, when the lists, the summary and both flags hold their new values.
  RefreshRedPoints();
}

// Takes no session from the table and fetches it itself, after a failed reply or operation 2 has
// already left without touching anything.
void ReceivePBPlayerFashionResponse(const std::shared_ptr<pb::PBPlayerFashionResponse>& reply) {
  if (Failed(reply->result()) || reply->operation() == 2) return;
  data::GameData* game = Session("ReceivePBPlayerFashionResponse");
  if (!game) return;
  auto& attrs = *game->player->attrs;
  // Set replaces an existing entry and does not lengthen the list, so writing index 9 needs at
  // least ten entries.
  if (attrs.size() <= 9) {
    engine::log::Warn("ReceivePBPlayerFashionResponse: reply skipped, the player has no fashion entry");
    return;
  }
  attrs.Set(9, reply->fashion());
  // The new fashion has to be in the player's attributes before the city heroes are rebuilt and
  // the window is told.
  RebuildCityHeroes();
  CallOpen("FashionUI", "ReceivePBPlayerFashionResponse", {MessagePtr(reply)});
}

// The type picks which part of the looks changed: 1 the chat bubble in attribute 14, 2 the
// follower, 3 the ride. Any other type changes no data and is only passed on to ChangeHomeUI.
void ReceivePBEditIconResponse(const std::shared_ptr<pb::PBEditIconResponse>& reply, data::GameData& game) {
  auto& player = *game.player;
  switch (reply->type()) {
    case 1:
      // Index 14 needs fifteen entries. A shorter list leaves the whole handler, so ChangeHomeUI
      // is not told about a bubble that was not stored.
      if (player.attrs->size() <= 14) {
        engine::log::Warn("ReceivePBEditIconResponse: reply skipped, the player has no bubble entry");
        return;
      }
      player.attrs->Set(14, reply->bid());
      CallOpen("ChatUISelectbubbleUI", "ReceiveChangebubble", {MessagePtr(reply)});
      break;
    case 2:
      player.follow = reply->hid();
      CallOpen("RoleinfoUI", "ReceivePBEditIconResponse", {reply->hid()});
      break;
    case 3:
      player.ride = reply->hid();
      CallOpen("PetinfoUI", "ReceiveRide", {reply->hid()});
      break;
    default:
      break;
  }
  CallOpen("ChangeHomeUI", "ProtoReceive", {MessagePtr(reply)});
}

using IconFrames = std::shared_ptr<pb::PBIconFrameResponse>;
using MainCity = std::shared_ptr<pb::PBMainCityResponse>;
using AddPoint = std::shared_ptr<pb::PBAddPointResponse>;
using NickName = std::shared_ptr<pb::PBEditNickNameResponse>;
using ScoreInfo = std::shared_ptr<pb::PBRefreshScoreInfo>;

}  // namespace

// Entry binds one of the functions above, while Row spells out its steps in place: the data write,
// the window calls and a closing action. A row with empty braces has none of them.
std::vector<HandlerEntry> PlayerStateHandlers() {
  // clang-format off
  return {
      Entry<pb::PBRefreshPlayer>        ("ReceivePBRefreshPlayer",          ReceivePBRefreshPlayer, OnResult::Push),
      Entry<pb::PBPlayerLevelUp>        ("ReceivePBPlayerLevelUp",          ReceivePBPlayerLevelUp, OnResult::Push),
      Entry<pb::PBPingResponse>         ("PingResponse",                    PingResponse, OnResult::Push),
      Entry<pb::PBRedPointNotice>       ("ReceivePBRedPointNotice",         ReceivePBRedPointNotice, OnResult::Push),
      Row<pb::PBRefreshScoreInfo>       ("ReceivePBRefreshScoreInfo",       {
          .write = [](data::GameData& g, const ScoreInfo& m) {
            g.curScore = m->score();
            g.nextScoreAwardID = m->nextid();
            g.getAwardIDList = data::Share(m, m->mutable_awardids());
          }}),
      Entry<pb::PBPlayerFashionResponse>("ReceivePBPlayerFashionResponse",  ReceivePBPlayerFashionResponse, OnResult::Push),
      Entry<pb::PBEditIconResponse>     ("ReceivePBEditIconResponse",       ReceivePBEditIconResponse),
      Row<pb::PBIconFrameResponse>      ("ReceivePBIconFrameResponse",      {
          .write = [](data::GameData& g, const IconFrames& m) {
            g.playerIcon = data::Share(m, m->mutable_icons());
            g.playerFrame = data::Share(m, m->mutable_frames());
            g.playerBubble = data::Share(m, m->mutable_bubbles());
            g.playerEmojis = data::Share(m, m->mutable_phizs());
          },
          .windows = {{Reach::Open, "ChangeHomeUI", "HomeREsponse", {Reply<pb::PBIconFrameResponse>()}}}}),
      Row<pb::PBMainCityResponse>       ("ReceivePBMainCityResponse",       {
          .write = [](data::GameData& g, const MainCity& m) {
            // Both lists are emptied first, so the reply replaces the earlier players instead of
            // adding to them.
            g.ScenePlayeractives.clear();
            g.ScenePlayershows.clear();
            for (const auto& p : m->actives()) g.ScenePlayeractives.push_back(std::make_shared<data::ScenePlayerInfo>(p));
            for (const auto& p : m->shows()) g.ScenePlayershows.push_back(std::make_shared<data::ScenePlayerInfo>(p));
            // Orders the shown players by ascending pid, with equal pids kept in reply order. The
            // active players stay in the order the server sent.
            std::stable_sort(g.ScenePlayershows.begin(), g.ScenePlayershows.end(),
                             [](const auto& a, const auto& b) { return a->pid < b->pid; });
          },
          .then = [](const MainCity&) {
            RebuildCityHeroes();
            Scenes().MainCityPlayers();
          }}),
      Row<pb::PBAddPointResponse>       ("ReceivePBAddPointResponse",       {
          .write = [](data::GameData& g, const AddPoint& m) {
            // Each type has one timer object. The index operator makes an empty slot for a type
            // not seen before, which is filled on the next line; later replies update the same
            // object in place.
            auto& info = g.pointinfos[m->type()];
            if (!info) info = std::make_shared<data::PointInfo>();
            info->type = m->type();
            info->nextTime = m->nexttime();
            info->interval = m->interval();
          }}),
      Row<pb::PBNewPlayerGuideResponse> ("ReceivePBNewPlayerGuideResponse", {}),
      Row<pb::PBEditNickNameResponse>   ("ReceivePBEditNickNameRequest",    {
          .write = [](data::GameData& g, const NickName& m) { g.player->name = m->nickname(); },
          .windows = {{Reach::Open, "PlayerInfoUI", "ReceiveChangeName", {}},
                      {Reach::Open, "MainBtnUI", "SetPlayerName",
                       {[](const NickName& m) -> ScriptArg { return m->nickname(); }}}},
          .then = [](const NickName& m) {
            // The manager may be absent; the name is still kept in the player record, and only
            // this call is left out.
            if (core::GameManager* gm = Manager("ChangePlayerName")) gm->ChangePlayerName(m->nickname());
          }}),
  };
  // clang-format on
}

}  // namespace handlers
