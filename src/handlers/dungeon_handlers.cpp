// Around the client-computed dungeon, gold-dungeon and tower fights: sweeps, bought attempts,
// chapter chests, the home screens, the team tower, the common rankings and the play hub, whose
// lists the hub window gets sorted.
#include <algorithm>
#include <utility>
#include <vector>

#include "config/csv_table.h"
#include "config/rows/play_tables.h"
#include "core/common_fun_manager.h"
#include "data/game_data.h"
#include "data/store.h"
#include "engine/fixed_math.h"
#include "handlers/handler_table.h"
#include "proto/Dungeon.pb.h"
#include "proto/Pve.pb.h"
#include "proto/Pvp.pb.h"
#include "queries/merge_sort.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;
using data::Share;
using PlayRow = std::shared_ptr<const DataTables::ConfigPlay>;

constexpr int kGoldDungeonBook = 2;
constexpr int32_t kTextTowerSettled = 10005;

// The stored dungeon a reply names, or nothing (logged).
std::shared_ptr<data::DungeonInfo> StoredDungeon(data::GameData& game, int32_t id, const char* handler) {
  // Callers must test for null. Both of them skip only their write to the store and still notify
  // the windows.
  auto dungeon = game.dungeonInfo->Find(id);
  if (!dungeon) engine::log::Warn("{}: no stored dungeon {}; skipped", handler, id);
  return dungeon;
}

// The count is written before the windows are called, so whatever they read from the store is
// already current.
void ReceivePBDungeonSweepResponse(const std::shared_ptr<pb::PBDungeonSweepResponse>& reply, data::GameData& game) {
  if (StoredDungeon(game, reply->fid(), "ReceivePBDungeonSweepResponse"))
    data::store::SetDungeonFightTimes(reply->fid(), reply->num());
  CallOpen("DungeonUI_SaoDangePanel", "ReceivePBDungeonSweepResponse", {MessagePtr(reply)});
  CallOpen("DungeonUI", "RefreshCoin");
  CallOpen("DungeonUI_ChapterInfoPanel", "RefreshShowInfo");
}

// The reply's buyattr serves as the dungeon id. A purchase resets the used count and adds one to
// the purchases: num 3 and buy 1 become num 0 and buy 2.
void ReceivePBBuyNumberResponse(const std::shared_ptr<pb::PBBuyNumberResponse>& reply, data::GameData& game) {
  if (auto dungeon = StoredDungeon(game, reply->buyattr(), "ReceivePBBuyNumberResponse")) {
    dungeon->num = 0;
    // A plain addition on int32_t would be undefined at the maximum value, hence the helper.
    dungeon->buy = engine::fixed::WrapAdd32(dungeon->buy, 1);
  }
  CallOpen("DungeonUI_ChapterInfoPanel", "ReceivePBBuyNumberResponse");
  CallOpen("DungeonUI_SaoDangePanel", "ReceivePBBuyNumberResponse");
}

// Records a chapter chest as claimed at most once. A repeated reply adds nothing to the list, but
// its rewards are still shown and the windows still told.
void ReceivePBStarRewardResponse(const std::shared_ptr<pb::PBStarRewardResponse>& reply, data::GameData& game) {
  // The key must have the form used in starRewardList: chapter 3 with rid 2 gives "3-2". The dash
  // keeps chapter 1, rid 12 apart from chapter 11, rid 2.
  const std::string key = std::to_string(reply->chapter()) + "-" + std::to_string(reply->rid());
  const auto& claimed = *game.dungeonInfo->starRewardList;
  if (std::find(claimed.begin(), claimed.end(), key) != claimed.end())
    engine::log::Debug("宝箱已经领取！{}", key);
  else
    game.dungeonInfo->AddStarReward(reply->chapter(), reply->rid());
  ShowAwardUseIntIntEntry(*reply->mutable_rewards());
  auto& windows = WindowCalls::Instance();
  if (windows.IsWindowOpen("DungeonUI")) {
    CallFound("DungeonUI", "ReceivePBStarRewardResponse", {TableOf{reply}});
    CallFound("DungeonUI", "RefreshCoin");
  }
  if (windows.IsWindowOpen("DungeonUI_BigBoxPanel")) {
    CallFound("DungeonUI_BigBoxPanel", "ReceivePBStarRewardResponse");
    Sound("get");
  }
}

// Translates the level in the reply into the id of its ConfigDunMoney row. That id, not the level,
// is what gets stored and passed to the window.
void ReceivePBDunMoneyHomeResponse(const std::shared_ptr<pb::PBDunMoneyHomeResponse>& reply, data::GameData& game) {
  SetEventBook(game, kGoldDungeonBook, reply->num(), true);
  int32_t id = 0;
  // The search goes by the row's level, so it walks the table and stops at the first match. Null
  // rows are skipped.
  for (const auto& [rowId, row] : config::CSVTable<int32_t, DataTables::ConfigDunMoney>::Instance().Data()) {
    if (row && row->level == reply->level()) {
      id = row->id;
      break;
    }
  }
  // An id of 0 means no row has this level. The stored value then stays as it was, while the
  // window still receives 0.
  if (id != 0) game.goldDungeonFightInfo->level = id;
  CallOpen("GoldDungeonUI", "ShowInfo", {id, reply->num()});
}

// ---- the play hub ----

// A hub play's row; a play without one is logged and left out of the lists.
PlayRow PlayOf(int32_t id) {
  auto row = config::RowById<DataTables::ConfigPlay>(id);
  if (!row) engine::log::Warn("ReceivePBPlayHomeResponse: no ConfigPlay row {}; the play is left out", id);
  return row;
}

// Lower level first, then lower id; equal ids compare as greater.
int CompareLevelAndId(const DataTables::ConfigPlay& a, const DataTables::ConfigPlay& b) {
  // For example, level 10 with id 7 goes before level 20 with id 3, and at equal levels id 3 goes
  // before id 7.
  if (a.level != b.level) return a.level < b.level ? -1 : 1;
  return a.id < b.id ? -1 : 1;
}

// `true` before `false`; 0 when both agree.
int TrueFirst(bool a, bool b) { return a == b ? 0 : (a ? -1 : 1); }

// Sorts the battle and timed plays for the hub window and stores nothing in GameData. Each id is
// first joined with its config row, the joined lists are sorted, and the result is written back
// into the reply. Plays without a row are therefore missing from what the window gets. The table
// row names ChallengeUI as the gate for this function.
void ReceivePBPlayHomeResponse(const std::shared_ptr<pb::PBPlayHomeResponse>& reply) {
  struct Battle {
    int32_t id;
    PlayRow row;
  };
  std::vector<Battle> battle;
  for (int32_t id : reply->battle())
    if (auto row = PlayOf(id)) battle.push_back({id, row});
  queries::MergeSort(battle, [](const Battle& a, const Battle& b) { return CompareLevelAndId(*a.row, *b.row); });

  auto& common = core::CommonFunManager::Instance();
  struct Timed {
    // Points into the reply's tlimit list, so it is valid only until that list is cleared.
    const pb::IntIntEntry* entry;
    PlayRow row;
    // Worked out once per play before sorting, so the comparator only compares stored values and
    // makes no calls to the manager.
    bool unlocked, today, now;
  };
  std::vector<Timed> tlimit;
  for (const auto& e : reply->tlimit()) {
    auto row = PlayOf(e.key());
    if (!row) continue;
    const bool unlocked = common.CheckPlayUnlock(e.key(), row);
    // The day is asked only of unlocked plays: it decides only between two of them.
    const bool today = unlocked && common.CheckPlayOpenThisDay(e.key(), 1);
    tlimit.push_back({&e, row, unlocked, today, common.CheckPlayOpen(e.key(), 1, row)});
  }
  // Sort keys in falling weight: unlocked, open today, open now, level, id. Of two unlocked plays,
  // one open today but not now at level 30 goes before one open now but not today at level 10,
  // because the day is compared first.
  queries::MergeSort(tlimit, [](const Timed& a, const Timed& b) {
    if (int c = TrueFirst(a.unlocked, b.unlocked)) return c;
    if (a.unlocked && b.unlocked)
      if (int c = TrueFirst(a.today, b.today)) return c;
    // Unlike the day, this is filled in for locked plays too, so it also orders two locked ones.
    if (int c = TrueFirst(a.now, b.now)) return c;
    return CompareLevelAndId(*a.row, *b.row);
  });

  // The reply's own lists, rewritten in the sorted order, go to the window.
  reply->mutable_battle()->Clear();
  // The battle list could be cleared straight away because the sorted vector holds the ids by
  // value.
  for (const Battle& b : battle) reply->add_battle(b.id);
  std::vector<pb::IntIntEntry> timed;
  timed.reserve(tlimit.size());
  // The entries are copied out before the Clear below. The sorted vector holds only pointers into
  // that list, and clearing first would leave nothing valid to copy.
  for (const Timed& t : tlimit) timed.push_back(*t.entry);
  reply->mutable_tlimit()->Clear();
  for (auto& e : timed) *reply->add_tlimit() = std::move(e);
  // The window gets the lists by field name from the same reply, so this call must follow the
  // rewriting. The third list, others, goes through as received.
  CallFound("ChallengeUI", "ReceivePBPlayHomeResponse",
            {ListOf{reply, "battle"}, ListOf{reply, "tlimit"}, ListOf{reply, "others"}});
}

using Rank = std::shared_ptr<pb::PBCommonRankResponse>;
using Tower = std::shared_ptr<pb::PBTowerHomeResponse>;
using TeamTower = std::shared_ptr<pb::PBTeamTowerHomeResponse>;

}  // namespace

// Replies that only copy fields or call windows are described directly as rows; those that search,
// branch or loop have a function above. A row's write part receives the GameData, while its window
// arguments are computed from the reply alone. The ranking reply, for example, is stored whole,
// but RankingListUI is passed only its type.
std::vector<HandlerEntry> DungeonHandlers() {
  // clang-format off
  return {
      Entry<pb::PBDungeonSweepResponse>("ReceivePBDungeonSweepResponse", ReceivePBDungeonSweepResponse),
      Entry<pb::PBBuyNumberResponse>   ("ReceivePBBuyNumberResponse",    ReceivePBBuyNumberResponse),
      Entry<pb::PBStarRewardResponse>  ("ReceivePBStarRewardResponse",   ReceivePBStarRewardResponse),
      Row<pb::PBPlayHomeResponse>      ("ReceivePBPlayHomeResponse",     {
          .gate = "ChallengeUI",
          .then = ReceivePBPlayHomeResponse}),
      Row<pb::PBCommonRankResponse>    ("ReceivePBCommonRankResponse",   {
          .write = [](data::GameData& g, const Rank& m) { g.allRankingListinfo->SetRanking(m); },
          .windows = {{Reach::Open, "RankingListUI", "Setselfdata", {[](const Rank& m) -> ScriptArg { return m->type(); }}}}}),
      Row<pb::PBTowerSweepResponse>    ("ReceivePBTowerSweepResponse",   {
          .windows = {{Reach::Open, "TowerUI", "ReceiveFight"},
                      AwardStep<pb::PBTowerSweepResponse>(&pb::PBTowerSweepResponse::rewards)},
          .then = [](const std::shared_ptr<pb::PBTowerSweepResponse>&) { ShowTextNote(kTextTowerSettled); }}),
      Entry<pb::PBDunMoneyHomeResponse>("ReceivePBDunMoneyHomeResponse", ReceivePBDunMoneyHomeResponse),
      Row<pb::PBTowerHomeResponse>     ("ReceivePBTowerHomeResponse",    {
          .write = [](data::GameData& g, const Tower& m) { g.CurrentFightDungeonID = m->layer(); },
          .windows = {{Reach::Open, "TowerUI", "ShowtowerlistInfo", {[](const Tower& m) -> ScriptArg { return m->layer(); }}}}}),
      Row<pb::PBTeamTowerHomeResponse> ("ReceivePBTeamTowerHomeResponse", {
          .write = [](data::GameData& g, const TeamTower& m) {
            // Only these two fields are replaced; teamTowerInfo itself must already exist, as it
            // is not created here.
            g.teamTowerInfo->floor = m->floor();
            g.teamTowerInfo->reward = m->reward();
          },
          .windows = {{Reach::Open, "TeamTowerUI", "HomeResponse"}}}),
      Row<pb::PBTeamTowerRewardResponse>("ReceivePBTeamTowerRewardResponse", {
          .windows = {AwardStep<pb::PBTeamTowerRewardResponse>(&pb::PBTeamTowerRewardResponse::reward),
                      {Reach::Open, "TeamTowerUI", "GetRewardResponse"}}}),
  };
  // clang-format on
}

}  // namespace handlers
