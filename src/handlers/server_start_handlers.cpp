// The server-start event: its tasks, shop and chips, the rewards and the seven-day ranking.
#include <string>

#include "core/common_fun_manager.h"
#include "data/game_data.h"
#include "engine/fixed_math.h"
#include "handlers/handler_table.h"
#include "proto/Activity.pb.h"
#include "queries/shortage_prompts.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;
using data::Share;

// Key of the event's red point in RedStateDic.
constexpr int32_t kServerStartRed = 11;
// The server-start event's chip item: each reward entry of it is one chip.
constexpr int32_t kChipItem = 21107;

// ---- server-start event ----

void ReceivePBServerStartResponse(const std::shared_ptr<pb::PBServerStartResponse>& reply, data::GameData& game) {
  SendSDKEvent("gc_get1");
  // The reply is stored first because CheckOpenServerRed takes no argument: it is not handed the
  // new state, which must already be in the game data when it runs.
  game.ServerStartHomeinfo->SetServerStart(reply);
  game.RedStateDic[kServerStartRed] = queries::CheckOpenServerRed();
  CallOpen("OpenServerActivityUI", "ReceiveHomeinfo");
  if (WindowCalls::Instance().IsWindowOpen("MainBtnUI")) {
    // Measured against the synchronised server clock. The last second still counts: an end time of
    // 1000 at time 1000 gives true, at 1001 false.
    const bool running = reply->endtime() >= core::CommonFunManager::Instance().GetSynNowTime();
    CallFound("MainBtnUI", "ShowOpenServerBtn", {running});
    CallFound("MainBtnUI", "ShowRedPoint");
  }
}

// Maps a reward id to the SDK event it reports. Null means that the id has no event, and the
// caller then sends none.
const char* ServerStartEvent(int32_t id) {
  switch (id) {
    case 101:
      return "gc_get1";
    case 301:
      return "gc_get2";
    case 701:
      return "gc_get3";
    default:
      return nullptr;
  }
}

// Handles the reward first, whatever the type, and then the cause: type 0 is a finished task, type
// 1 a shop purchase. Another type gets the reward and the main window's refresh only.
void PBServerStartRewardResponse(const std::shared_ptr<pb::PBServerStartRewardResponse>& reply, data::GameData& game) {
  auto& event = *game.ServerStartHomeinfo;
  if (reply->reward_size() > 0) {
    if (const char* name = ServerStartEvent(reply->id())) SendSDKEvent(name);
    // Counts entries and does not read their value: two chip entries add 2, and a single entry
    // with value 5 adds 1.
    for (const auto& e : reply->reward())
      if (e.key() == kChipItem) event.chips = engine::fixed::WrapAdd32(event.chips, 1);
    ShowAwards(reply->reward());
  }
  CallOpen("MainBtnUI", "receiveicon");
  if (reply->type() == 0) {
    // Uses find so that an unknown id does not leave an empty task in the map. Such an id is
    // logged, and the window calls below still run.
    auto task = event.infosdic.find(reply->id());
    if (task != event.infosdic.end() && task->second)
      task->second->state = 2;
    else
      engine::log::Warn("PBServerStartRewardResponse: no server-start task {}", reply->id());
    CallOpen("OpenServerActivityUI", "ReceiveGetReward", {reply->id()});
    if (WindowCalls::Instance().IsWindowOpen("Pack_ChooseOnePropUI")) Close("Pack_ChooseOnePropUI");
  } else if (reply->type() == 1) {
    // Adds the bought number to the entry of that id, so 3 and a purchase of 2 give 5. Only the
    // first match is changed; without a shop or a match nothing is counted, but the window is told
    // all the same.
    if (event.shop)
      for (auto& entry : *event.shop)
        if (entry.key() == reply->id()) {
          entry.set_value(engine::fixed::WrapAdd32(entry.value(), reply->num()));
          break;
        }
    CallOpen("OpenServerActivityUI", "ReceiveBuygood", {reply->id()});
  }
}

}  // namespace

// The two ranking rows keep nothing in the game data: they only hand the reply to the windows
// named.
std::vector<HandlerEntry> ServerStartHandlers() {
  // clang-format off
  return {
      Entry<pb::PBServerStartResponse>      ("ReceivePBServerStartResponse",         ReceivePBServerStartResponse),
      Entry<pb::PBServerStartRewardResponse>("PBServerStartRewardResponse",          PBServerStartRewardResponse),
      Row<pb::PBServerStartRankHomeResponse>("ReceivePBServerStartRankHomeResponse", {
          .windows = {{Reach::Open, "KaiFuSevenDayRankingUI", "ReceivePBServerStartRankHomeResponse", {Reply<pb::PBServerStartRankHomeResponse>()}},
                      {Reach::Open, "MainBtnUI", "ReceivePBServerStartRankHomeResponse", {Reply<pb::PBServerStartRankHomeResponse>()}}}}),
      Row<pb::PBServerStartRankPageResponse>("ReceivePBServerStartRankPageResponse", {
          .windows = {{Reach::Open, "KaiFuSevenDayRankingUI", "ReceivePBServerStartRankPageResponse", {Reply<pb::PBServerStartRankPageResponse>()}}}}),
  };
  // clang-format on
}

}  // namespace handlers
