// Guild work: the task board and its accepted and submitted tasks, building and skill upgrades,
// donations and salary, and the guild food that members take and officers schedule.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/rows/guild_tables.h"
#include "data/game_data.h"
#include "data/rows.h"
#include "engine/fixed_math.h"
#include "handlers/handler_table.h"
#include "net/senders/message_send.h"
#include "proto/Guild.pb.h"
#include "queries/rewards_ranking.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;
using Pairs = std::vector<std::pair<int32_t, int32_t>>;

constexpr int32_t kFoodScheduled = 18063;
constexpr int kFoodBuilding = 3;
// Indexes into the guild's `datas` list, written through Slot.
enum Data { kDonations = 0, kSalary = 1, kFood = 2 };

net::MessageSend& Send() { return net::MessageSend::Instance(); }

// The list entry `index` for writing, or nothing (logged) past the list.
int32_t* Slot(data::IntList& list, int index, const char* what) {
  // The pointer leads into the list itself, so writing through it changes the stored data. Callers
  // must test for null, as the list may be unset or shorter than expected.
  if (list && index >= 0 && index < list->size()) return list->Mutable(index);
  engine::log::Warn("{}: no entry {}", what, index);
  return nullptr;
}

void ShowPairs(const Pairs& pairs) {
  // An empty list opens no award window.
  if (!pairs.empty()) WindowCalls::Instance().ShowAward(pairs);
}

void ReceivePBGuildTaskHomeResponse(const std::shared_ptr<pb::PBGuildTaskHomeResponse>& reply, data::GameData& game) {
  auto& mission = *game.myGuildMissionInfo;
  mission.finish = reply->finish();
  mission.accept = reply->accept();
  mission.count = reply->count();
  // The board is replaced as a whole together with the accepted task id, which the submit branch
  // later looks up in it.
  mission.task = data::Share(reply, reply->mutable_task());
  CallOpen("GuildmissionUI", "showallmissionInfo");
}

void ReceivePBGuildTaskHandleResponse(const std::shared_ptr<pb::PBGuildTaskHandleResponse>& reply,
                                      data::GameData& game) {
  auto& mission = *game.myGuildMissionInfo;
  // Type 0 accepts a task: its id is kept and the board redrawn. Type 1 submits the accepted one,
  // and other types are ignored.
  if (reply->type() == 0) {
    mission.accept = reply->tid();
    CallOpen("GuildmissionUI", "showallmissionInfo");
    return;
  }
  if (reply->type() != 1) return;
  mission.finish = engine::fixed::WrapAdd32(mission.finish, 1);
  int32_t rowId = 0;  // the last board entry of the accepted task names the grade
  // Entries hold a grade counted from 0 while the rows are looked up from 1: a value of 2 gives
  // row 3. Without a matching entry the row id stays 0.
  if (mission.task)
    for (const auto& t : *mission.task)
      if (t.key() == mission.accept) rowId = engine::fixed::WrapAdd32(t.value(), 1);
  if (auto row = data::FindRow<DataTables::ConfigGuildTaskReward>(rowId))
    ShowPairs({{1002, row->money}, {1007, row->contribution}, {604, row->guildActive}, {700, row->personActive}});
  else
    engine::log::Warn("ReceivePBGuildTaskHandleResponse: no task reward row {}", rowId);
  // Cleared after the reward lookup, which compares the board entries with this id; clearing it
  // earlier would lose the match.
  mission.accept = 0;
  CallOpen("GuildmissionUI", "PresentMissionReceive");
  // The local values bridge the time until the task home reply replaces them.
  Send().SendPBGuildTaskHomeRequest(0);
}

void ReceivePBGuildBuildUpResponse(const std::shared_ptr<pb::PBGuildBuildUpResponse>& reply, data::GameData& game) {
  auto& mine = *game.myguildInfo;
  const int32_t upId = reply->upid();
  if (reply->type() == 1) {
    // A skill upgrade passes the id on and leaves the building levels alone.
    mine.SetSkillInfo(upId);
    CallOpen("Guild_SkillUI", "ShowInfo");
    return;
  }
  if (reply->type() != 0) return;
  auto& info = *mine.info;
  // An index outside the list changes nothing, and no window is called.
  int32_t* level = Slot(info.builds, upId, "ReceivePBGuildBuildUpResponse");
  if (!level) return;
  *level = engine::fixed::WrapAdd32(*level, 1);
  // The guild level mirrors building 0, so it is copied after the increment: raising building 0
  // from 4 to 5 sets the level to 5, while raising building 3 leaves it as it was. Index 0 exists
  // here because Slot found a valid entry.
  info.level = info.builds->Get(0);
  if (WindowCalls::Instance().IsWindowOpen("Guild_ManagerUI")) {
    CallFound("Guild_ManagerUI", "ShowInfo");
    // The window is given the building index and its level after the increment.
    CallFound("Guild_ManagerUI", "ReceiveBulidUp", {upId, *level});
  }
  CallOpen("GuildUI", "RefreshInfo");
}

void ReceivePBGuildDataGetResponse(const std::shared_ptr<pb::PBGuildDataGetResponse>& reply, data::GameData& game) {
  auto& mine = *game.myguildInfo;
  if (reply->type() == 0) {
    // Counts one more donation if the entry exists; otherwise Slot logs it and the window is still
    // refreshed.
    if (int32_t* donations = Slot(mine.datas, kDonations, "ReceivePBGuildDataGetResponse"))
      *donations = engine::fixed::WrapAdd32(*donations, 1);
    CallOpen("Guild_DonateUI", "ShowInfo");
  } else if (reply->type() == 1) {
    // The office row gives the regular wage that the paid amount is compared with below. A player
    // missing from the member list leaves it null.
    auto member = mine.guildMember.find(game.player->pid);
    auto office = member != mine.guildMember.end() && member->second
                      ? data::FindRow<DataTables::ConfigGuildOffice>(member->second->job)
                      : nullptr;
    // Marks the salary as taken, a flag and not a count.
    if (int32_t* salary = Slot(mine.datas, kSalary, "ReceivePBGuildDataGetResponse")) *salary = 1;
    if (WindowCalls::Instance().IsWindowOpen("Guild_WelfareUI") && !reply->reward().empty()) {
      // The first reward entry is the amount shown; the test above makes sure there is one.
      const int32_t paid = reply->reward(0).value();
      if (!office) engine::log::Warn("ReceivePBGuildDataGetResponse: no office row for the player");
      // The flag tells whether more than the regular wage was paid: wages of 100 with 150 paid
      // give true, 100 paid gives false. Without an office row it is false.
      CallFound("Guild_WelfareUI", "ShowInfo", {office && paid > office->wages, paid});
    }
    Send().SendPBGuildHomeRequest();
  }
  // Runs for both types and for unknown ones, after the window calls.
  ShowAwards(reply->reward());
}

void ReceivePBGuildFoodResponse(const std::shared_ptr<pb::PBGuildFoodResponse>& reply, data::GameData& game) {
  auto& mine = *game.myguildInfo;
  auto& info = *mine.info;
  switch (reply->operation()) {
    case 0: {
      // Marked as taken before the windows refresh, so they can show the new state.
      if (int32_t* taken = Slot(mine.datas, kFood, "ReceivePBGuildFoodResponse")) *taken = 1;
      CallOpen("Guild_SupplyUI", "ShowInfo");
      CallOpen("MainBtnUI", "ReceiveGuildSupply");
      // The level of building 3 picks the reward row; a missing or short list reads as level 0.
      const int32_t building = info.builds && kFoodBuilding < info.builds->size() ? info.builds->Get(kFoodBuilding) : 0;
      if (auto row = data::FindRow<DataTables::ConfigGuildBuilding>(building))
        ShowPairs({{501, engine::fixed::WrapAdd32(row->addVit, queries::GetskillAddVit())}, {502, row->addVim}});
      else
        engine::log::Warn("ReceivePBGuildFoodResponse: no building row {}", building);
      break;
    }
    case 1:
      // Nothing is stored for this operation; the home reply brings the new food state and its
      // event-book slot.
      Send().SendPBGuildHomeRequest();
      break;
    case 2:
      // The schedule is kept in the guild info before the supply and main button windows are
      // called, since neither call passes it along.
      info.erveyDay = reply->everyday();
      info.foodOpenTime = reply->opentime();
      info.foodEveryDay = reply->timestr();
      if (WindowCalls::Instance().IsWindowOpen("Guild_SupplySelectTimeUI")) Close("Guild_SupplySelectTimeUI");
      CallOpen("Guild_SupplyUI", "ShowInfo");
      CallOpen("MainBtnUI", "LimitOpen");
      // The note with the time text is shown when the daily setting is 1 or more; at 0 the
      // schedule is stored silently.
      if (reply->everyday() >= 1) ShowTextNote(kFoodScheduled, reply->timestr());
      break;
    default:
      break;
  }
}

}  // namespace

std::vector<HandlerEntry> GuildWorkHandlers() {
  // clang-format off
  return {
      Entry<pb::PBGuildTaskHomeResponse>  ("ReceivePBGuildTaskHomeResponse",   ReceivePBGuildTaskHomeResponse),
      Entry<pb::PBGuildTaskHandleResponse>("ReceivePBGuildTaskHandleResponse", ReceivePBGuildTaskHandleResponse),
      Entry<pb::PBGuildBuildUpResponse>   ("ReceivePBGuildBuildUpResponse",    ReceivePBGuildBuildUpResponse),
      Entry<pb::PBGuildDataGetResponse>   ("ReceivePBGuildDataGetResponse",    ReceivePBGuildDataGetResponse),
      Entry<pb::PBGuildFoodResponse>      ("ReceivePBGuildFoodResponse",       ReceivePBGuildFoodResponse),
  };
  // clang-format on
}

}  // namespace handlers
