// The mines: the list of mines and the run through the tiers of one, kept in the run record, with
// the switch between the list window and the run's map window.
#include <algorithm>

#include "data/game_data.h"
#include "engine/fixed_math.h"
#include "handlers/handler_table.h"
#include "handlers/play_steps.h"
#include "proto/Dungeon.pb.h"
#include "proto/Pve.pb.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;
using data::Share;

// The event book slot that shows whether a run is under way, and the id of the text note for a
// settled fight.
constexpr int kMineBook = 13;
constexpr int32_t kTextSettled = 10005;
const std::string kList = "VanityUI";
const std::string kMap = "VanityUI_MapUI";

void ReceivePBMineHomeResponse(const std::shared_ptr<pb::PBMineHomeResponse>& reply, data::GameData& game) {
  // This handler and ReceivePBMineIntoResponse are entered with OnResult::Push and test the result
  // themselves. A failed reply leaves the stored mines and the run untouched and only acts on the
  // window if it is open.
  if (Failed(reply->result())) {
    if (IsOpen(kList)) {
      Close(kList);
      WindowCalls::Instance().OpenRecord(kList);
    }
    return;
  }
  auto& mines = game.vanityInfo->myOpenedMinedic;
  // The reply is the full list, so mines it does not name must go. Should an id come twice, the
  // later entry wins.
  mines.clear();
  for (auto& mine : *reply->mutable_mines()) mines[mine.mid()] = Share(reply, &mine);
  game.min->Clear();
  game.min->MiInfo(reply->info());
  // A mine id of 0 means no run. With mid 3 the event book gets 1 and the map window is told; with
  // mid 0 it gets 0 and the list window is told.
  const bool running = reply->info().mid() != 0;
  SetEventBook(game, kMineBook, running ? 1 : 0, true);
  CallOpen(running ? kMap : kList, "Loadinfo");
}

void ReceivePBMineOpenBoxResponse(const std::shared_ptr<pb::PBMineOpenBoxResponse>& reply, data::GameData& game) {
  auto& run = game.min->reward;
  for (const auto& e : reply->reward()) {
    // Rewards are summed by key, and the search also sees entries added earlier in this loop. A
    // run holding (7, 3) that receives (7, 2) and (9, 1) ends as (7, 5) and (9, 1). WrapAdd32 lets
    // a sum beyond 32 bits wrap around.
    auto same = std::find_if(run.begin(), run.end(), [&e](const pb::IntIntEntry& r) { return r.key() == e.key(); });
    if (same != run.end())
      same->set_value(engine::fixed::WrapAdd32(same->value(), e.value()));
    else
      run.push_back(e);
  }
  CallOpen(kMap, "ReceiveClickBox", {reply->x(), reply->y(), TermsOf(reply->reward())});
  ShowAwards(reply->reward());
}

void ReceivePBMineNextTierResponse(const std::shared_ptr<pb::PBMineNextTierResponse>& reply, data::GameData& game) {
  game.min->MiInfo(reply->info());
  if (reply->info().mid() != 0) {
    CallOpen(kMap, "ReceiveNextTier");
    return;
  }
  // The run is over: back to the list.
  OpenWindow(kList);
  // The list is opened before the map is closed, the reverse of the order in SwitchDropping; the
  // map's newest record is dropped last in both.
  Close(kMap);
  WindowCalls::Instance().DropNewestRecord(kMap);
}

void ReceivePBMineQuitResponse(const std::shared_ptr<pb::PBMineQuitResponse>& reply, data::GameData& game) {
  // The old run is cleared first, so a reply without info leaves no run behind.
  game.min->Clear();
  if (reply->has_info()) game.min->MiInfo(reply->info());
  if (IsOpen(kMap)) SwitchDropping(kList, kMap);
}

void ReceivePBMineIntoResponse(const std::shared_ptr<pb::PBMineIntoResponse>& reply, data::GameData& game) {
  if (Failed(reply->result())) {
    if (IsOpen(kMap)) {
      Close(kMap);
      OpenWindow(kList);
    }
    return;
  }
  game.min->MiInfo(reply->info());
  // The destination comes first: this closes the list and opens the map.
  SwitchDropping(kMap, kList);
}

void ReceivePBMineSweepResponsee(const std::shared_ptr<pb::PBMineSweepResponse>& reply, data::GameData& game) {
  auto& mines = game.vanityInfo->myOpenedMinedic;
  // Only a mine that is already listed is replaced; an unknown id is logged and not added. The
  // list window gets the rewards either way.
  auto held = mines.find(reply->info().mid());
  if (held != mines.end())
    held->second = Share(reply, reply->mutable_info());
  else
    engine::log::Warn("ReceivePBMineSweepResponsee: mine {} is not listed; not stored", reply->info().mid());
  CallOpen(kList, "ReciveVan", {ListOf{reply, "reward"}});
}

void ReceivePBMineJumpFightResponse(const std::shared_ptr<pb::PBMineJumpFightResponse>& reply, data::GameData& game) {
  // Appended without summing, so a key can be in the list more than once;
  // ReceivePBMineOpenBoxResponse then adds to the first entry it finds.
  game.min->reward.insert(game.min->reward.end(), reply->rewards().begin(), reply->rewards().end());
  ShowTextNote(kTextSettled);
  CallOpen(kMap, "Receivefight", {TermsOf(reply->rewards())});
  ShowAwards(reply->rewards());
}

using Cell = std::shared_ptr<pb::PBMineClickCellResponse>;

}  // namespace

std::vector<HandlerEntry> MineHandlers() {
  // clang-format off
  return {
      Entry<pb::PBMineHomeResponse>     ("ReceivePBMineHomeResponse",      ReceivePBMineHomeResponse, OnResult::Push),
      Entry<pb::PBMineOpenBoxResponse>  ("ReceivePBMineOpenBoxResponse",   ReceivePBMineOpenBoxResponse),
      Entry<pb::PBMineNextTierResponse> ("ReceivePBMineNextTierResponse",  ReceivePBMineNextTierResponse),
      Entry<pb::PBMineQuitResponse>     ("ReceivePBMineQuitResponse",      ReceivePBMineQuitResponse),
      Row<pb::PBMineClickCellResponse>  ("ReceivePBMineClickCellResponse", {
          .windows = {{Reach::Open, kMap, "ReceiveClickCell", {[](const Cell& m) -> ScriptArg { return m->x(); },
                                                                [](const Cell& m) -> ScriptArg { return m->y(); }}}}}),
      Entry<pb::PBMineIntoResponse>     ("ReceivePBMineIntoResponse",      ReceivePBMineIntoResponse, OnResult::Push),
      Entry<pb::PBMineSweepResponse>    ("ReceivePBMineSweepResponsee",    ReceivePBMineSweepResponsee),
      Entry<pb::PBMineJumpFightResponse>("ReceivePBMineJumpFightResponse", ReceivePBMineJumpFightResponse),
  };
  // clang-format on
}

}  // namespace handlers
