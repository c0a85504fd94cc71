// Spell training, reached from the formation window: the play reply opens the training window on
// its start or its running training, hits and the award refresh it.
#include "data/game_data.h"
#include "handlers/handler_table.h"
#include "proto/Box.pb.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;
using data::Share;

// Books the training's play count and passes the info part of each play, hit and award reply to
// TrainingUI. Only the play reply can open that window; hits and awards address one that is
// already open.
constexpr int kTrainingBook = 0;

template <class M>
ScriptArg InfoOf(const std::shared_ptr<M>& m) {
  // The info is a part of the reply, so it is passed along with the reply's own pointer.
  return MessagePtr(Share(m, m->mutable_info()));
}

void OpenTraining(const std::shared_ptr<pb::PBSpellHitPlayResponse>& reply) {
  // A running training shows its progress with 0 as second argument, where a hit passes 1;
  // otherwise the start page is shown.
  if (reply->info().isopen() != 0)
    OpenWithCall("TrainingUI", "ShowTraining", {InfoOf(reply), 0});
  else
    OpenWithCall("TrainingUI", "ShowStart", {InfoOf(reply)});
}

void ReceivePBSpellHitPlayResponse(const std::shared_ptr<pb::PBSpellHitPlayResponse>& reply, data::GameData& game) {
  // Booked first, so the count is right even when no window opens below.
  SetEventBook(game, kTrainingBook, reply->info().playnum(), true);
  if (WindowCalls::Instance().IsWindowOpen("FaZhenUI")) {
    // An open formation window leads to the training anyway, so a pending jump is dropped.
    game.JumpToTrainingFlag = false;
    OpenTraining(reply);
  } else if (game.JumpToTrainingFlag) {
    // Without the formation window only a requested jump opens the training, and the flag stays
    // set here.
    OpenTraining(reply);
  }
}

using Hit = std::shared_ptr<pb::PBSpellHitResponse>;
using Award = std::shared_ptr<pb::PBSpellHitAwardResponse>;

}  // namespace

std::vector<HandlerEntry> SpellTrainingHandlers() {
  // clang-format off
  return {
      Entry<pb::PBSpellHitPlayResponse>("ReceivePBSpellHitPlayResponse",  ReceivePBSpellHitPlayResponse),
      Row<pb::PBSpellHitStartResponse> ("ReceivePBSpellHitStartResponse", {}),
      Row<pb::PBSpellHitResponse>      ("ReceivePBSpellHitResponse",      {
          .windows = {{Reach::Open, "TrainingUI", "ShowTraining",
                       {InfoOf<pb::PBSpellHitResponse>, [](const Hit&) -> ScriptArg { return 1; }}, "skillDril"}}}),
      Row<pb::PBSpellHitAwardResponse> ("ReceivePBSpellHitAwardResponse", {
          .write = [](data::GameData& g, const Award& m) { SetEventBook(g, kTrainingBook, m->info().playnum(), true); },
          .windows = {{Reach::Open, "TrainingUI", "ShowStart", {InfoOf<pb::PBSpellHitAwardResponse>}}}}),
  };
  // clang-format on
}

}  // namespace handlers
