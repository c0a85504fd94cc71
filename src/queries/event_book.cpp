/*
 * Keeps the event book's slots and answers related schedule and activity queries.
 * SendEventsHomeRequest asks the server about each feature the player can use; for several that
 * are closed to the player it clears the slot itself, since no reply would do so.
 * ReceiveEventsHomeRequest then turns the slots into the list of active events and passes it to
 * the main window's button. Some queries return a default when there is no game data, while those
 * that start with RequireGame need it to be present.
 */
#include "queries/event_book.h"

#include <algorithm>

#include "core/common_fun_manager.h"
#include "data/guild_info.h"
#include "data/hero_queries.h"
#include "data/window_port.h"
#include "data/syn_clock.h"
#include "engine/fixed_math.h"
#include "net/senders/message_send.h"
#include "queries/merge_sort.h"
#include "queries/query_support.h"

namespace queries {

using DataTables::ConfigGrowUp;
using DataTables::ConfigPlay;
using DataTables::ConfigXianluScore;

namespace {

// This activity must exist and is put at the head of the daily list, outside the sort.
constexpr int32_t kFirstActivity = 3;
constexpr int32_t kGrowUpActivity = 5;

// Every growth step marked done in bits 0 to 19 of the low 32 bits of the activity's first value.
bool GrowUpAllDone(const data::ActivityDailyParam& growUp) {
  const int64_t first = data::At(growUp.info, 0, int64_t(0));
  const uint32_t bits = static_cast<uint32_t>(first);
  // With three steps, a value of 7 (binary 111) is all done, while 5 (binary 101) fails at bit 1.
  // An empty table counts as done.
  const size_t steps = std::min<size_t>(data::Table<ConfigGrowUp>().Data().size(), 20);
  for (size_t bit = 0; bit < steps; ++bit)
    if ((bits & (1u << bit)) == 0) return false;
  return true;
}

bool FeatureOpen(data::GameData& game, int32_t id) { return data::OpenUIbyID(game, id); }

// A slot the client clears itself (no reply will): count 0, its type flag set, and the button redrawn.
void ClearSlot(data::GameData& game, int32_t slot) {
  game.EventBookinfo->Set(slot, 0, true);
  ReceiveEventsHomeRequest();
}

}  // namespace

void SendEventsHomeRequest() {
  data::GameData* game = Game();
  if (!game) return;
  net::MessageSend& send = net::MessageSend::Instance();
  const core::CommonFunManager& hub = core::CommonFunManager::Instance();
  // The row is looked up first because GetPlayisOpen demands one; a play missing from the table
  // then counts as closed instead of failing the whole round of requests.
  auto playOpen = [&](int32_t play) { return data::FindRow<ConfigPlay>(play) && GetPlayisOpen(play); };
  if (FeatureOpen(*game, 10)) send.SendPBSpellHitPlayRequest();
  if (playOpen(10)) send.SendPBDartHomeRequest();
  if (playOpen(2)) send.SendPBDunMoneyHomeRequset();
  if (playOpen(7)) send.SendPBVisionalHomeRequest(0);
  if (playOpen(17)) send.SendPBGodFightHomeRequest();
  if (FeatureOpen(*game, 11)) {
    // The pet output reply that follows answers the event book, not the pet window.
    game->EventBookPetGuajiFlag = false;
    send.SendPBPetOutputHomeRequest();
  }
  send.SendPBFriendListRequest(1);
  send.SendPBMoneyPotHomeRequest(0);
  // The shop request is sent from level 18 on. Below that slot 10 is emptied locally.
  if (game->player->level >= 18) {
    send.SendPBShopHomeRequest(9, 0);
  } else {
    ClearSlot(*game, 10);
  }
  if (game->player->guiId < 1) {
    ClearSlot(*game, 11);
    // Slot 12 is set without a redraw of its own because clearing slot 15 right after recomputes
    // the whole list.
    game->EventBookinfo->Set(12, 0, true);
    ClearSlot(*game, 15);
  } else {
    send.SendPBGuildHomeRequest();
    // -1 means the player was not found among the guild's members. The tower request needs an
    // office whose row allows opening the activity, and play 14 has to pass both the weekday and
    // level test and the hub's own check.
    const int32_t office = GetPlayerGuildOffice(game->player->pid);
    auto officeRow = office != -1 ? data::FindRow<DataTables::ConfigGuildOffice>(office) : nullptr;
    if (officeRow && officeRow->openActivity == 1 && playOpen(14) && hub.CheckPlayOpen(14, 1))
      send.SendPBGTowerHomeRequest();
  }
  // Only the level counts for this play; its weekday list is not consulted.
  auto mine = data::FindRow<ConfigPlay>(6);
  if (mine && game->player->level >= mine->level) {
    send.SendPBMineHomeRequest();
  } else {
    ClearSlot(*game, 13);
  }
}

void ReceiveEventsHomeRequest() {
  data::GameData* game = Game();
  if (!game) return;
  // The list is refreshed even when the button cannot be shown, so the stored ids do not depend on
  // the window.
  game->EventIdArray = game->EventBookinfo->ActiveEvents();
  data::WindowPort& windows = data::Windows();
  if (windows.IsWindowOpen("MainBtnUI") && FeatureOpen(*game, 35) && windows.GetOpenState("MainBtnUI"))
    windows.CallFound("MainBtnUI", "ShowEventBookbtn", {data::Ints(game->EventIdArray)});
}

// Changes the count alone. The button is not redrawn until ReceiveEventsHomeRequest runs.
void SetEventnum(int32_t eventindex, int32_t num) {
  data::GameData& game = RequireGame();
  if (eventindex < 0 || eventindex >= data::EventBookInfo::kSlots)
    throw QueryError(fmt::format("no event book slot {}", eventindex));
  game.EventBookinfo->alleventnum[static_cast<size_t>(eventindex)] = num;
}

bool GetPlayisOpen(int32_t playid) {
  data::GameData& game = RequireGame();
  auto row = RequireRow<ConfigPlay>(playid, "ConfigPlay");
  if (game.player->level < row->level) return false;
  // Days count from 1 while the list counts from 0, so day 3 reads `weekOpen[2]`. A day past the
  // list's end is closed.
  const int32_t day = core::CommonFunManager::Instance().NowWeek();
  // Only 1 marks an open day; 2 does not.
  return day >= 1 && static_cast<size_t>(day) <= row->weekOpen.size() && row->weekOpen[static_cast<size_t>(day - 1)] == 1;
}

int32_t GetPlayerGuildOffice(int32_t pid) {
  data::GameData* game = Game();
  if (!game || !game->myguildInfo) return -1;
  auto it = game->myguildInfo->guildMember.find(pid);
  return it == game->myguildInfo->guildMember.end() || !it->second ? -1 : it->second->job;
}

std::vector<std::shared_ptr<data::ActivityDailyParam>> GetAllActivityDailyParam() {
  data::GameData& game = RequireGame();
  const auto& activities = game.activityDailyInfo->DailyActivityInfodic;
  auto first = activities.find(kFirstActivity);
  // The caller gets activity 3 as the first element in every result, so its absence is an error
  // and not an empty list.
  if (first == activities.end() || !first->second) throw QueryError("no daily activity 3");
  std::vector<std::shared_ptr<data::ActivityDailyParam>> rest;
  for (const auto& [aid, activity] : activities) {
    if (!activity || aid == kFirstActivity) continue;
    // The growth activity disappears only when both hold: player attribute 11 is 1 and every step
    // bit is set.
    if (aid == kGrowUpActivity && game.player->Attr(11) == 1 && GrowUpAllDone(*activity)) continue;
    rest.push_back(activity);
  }
  // Higher `state` comes first, and equal states go by lower `sort`.
  MergeSort(rest, [](const auto& a, const auto& b) {
    if (int c = HigherFirst(a->state, b->state)) return c;
    return LowerFirst(a->sort, b->sort);
  });
  // Inserted after the sort, otherwise its state could move it away from the front.
  rest.insert(rest.begin(), first->second);
  return rest;
}

std::vector<int32_t> GetActivityDailyParam(int32_t aid) {
  data::GameData& game = RequireGame();
  const auto& activity = Require(&game.activityDailyInfo->DailyActivityInfodic, aid, "daily activity");
  // An activity without values gives an empty list. The 64-bit values are narrowed to 32 bits on
  // the way out.
  std::vector<int32_t> values;
  if (activity->info)
    for (int64_t v : *activity->info) values.push_back(engine::fixed::WrapTo32(v));
  return values;
}

std::vector<data::RowPtr<ConfigXianluScore>> GetConfigXianluScore() {
  data::GameData& game = RequireGame();
  std::vector<data::RowPtr<ConfigXianluScore>> rows;
  // Both bounds are inclusive: a row for levels 10 to 20 is kept for a level 20 player.
  for (const auto& [key, row] : data::Table<ConfigXianluScore>().Data())
    if (row && row->dlevel <= game.player->level && game.player->level <= row->ulevel) rows.push_back(row);
  MergeSort(rows, [](const auto& a, const auto& b) { return LowerFirst(a->id, b->id); });
  return rows;
}

bool GetQunXianfight() {
  data::GameData* game = Game();
  // A time of 0 means none was set and answers false. The exact moment of expiry already counts as
  // over.
  return game && game->qunxianfightstate && game->qunxiancdtime != 0 && data::SynNowTime() >= game->qunxiancdtime;
}

}  // namespace queries
