/*
 * Decides whether a price, a guild play or a badge condition is met, and drives the windows that
 * follow from the answer. Both currency checks go through one helper: enough money returns true at
 * once, anything less raises a prompt and returns false, and the purchase window opens only from
 * that prompt's callback. Both guild opening checks first ask a shared office test and then look
 * at their own play's state. Without a game object the currency, guild and salary checks answer
 * false.
 */
#include "queries/shortage_prompts.h"

#include <functional>
#include <string>

#include "core/common_fun_manager.h"
#include "data/store.h"
#include "data/window_port.h"
#include "net/senders/message_send.h"
#include "queries/event_book.h"
#include "queries/feature_red_points.h"
#include "queries/query_support.h"
#include "queries/rewards_ranking.h"

namespace queries {

using namespace DataTables;

namespace {

// Only this button value runs the confirm callback; any other leaves the windows as they are.
constexpr int32_t kConfirmButton = 2;
constexpr int32_t kEncourageItem = 10003;

std::string Text(int32_t id) {
  auto row = data::FindRow<ConfigText>(id);
  return row ? std::string(row->text) : std::string();
}

// Enough of currency slot `slot`, else the prompt whose confirm button runs `onConfirm`.
bool Affords(int32_t slot, int32_t num, int32_t textId, std::function<void()> onConfirm) {
  // A missing game or player counts as too little money, so the prompt still appears. With 50 in
  // the slot, a price of 50 passes and 51 prompts.
  data::GameData* game = Game();
  if (game && game->player && game->player->Money(slot) >= num) return true;
  data::Windows().MessageBox(data::MsgBoxStyle::CHECK, Text(textId), "",
                             [onConfirm = std::move(onConfirm)](int32_t button) {
                               if (button == kConfirmButton) onConfirm();
                             });
  // False even if the player goes on to confirm: the caller has to ask again after a purchase.
  return false;
}

void SetVipTab(int32_t tab) {
  if (data::GameData* game = Game()) game->VipTabNum = tab;
}

// The player holds a guild office that may open activities and the play is open today.
bool OfficeOpensPlay(int32_t play) {
  data::GameData* game = Game();
  if (!game || !game->player) return false;
  // An office of -1 skips the table lookup and ends in false.
  const int32_t office = GetPlayerGuildOffice(game->player->pid);
  auto row = office == -1 ? nullptr : data::FindRow<ConfigGuildOffice>(office);
  return row && row->openActivity == 1 && data::FindRow<ConfigPlay>(play) && GetPlayisOpen(play) &&
         core::CommonFunManager::Instance().CheckPlayOpen(play, 1, nullptr);
}

}  // namespace

bool DiamondCanBuy(int32_t num) {
  return Affords(1, num, 10007, [] {
    data::WindowPort& windows = data::Windows();
    if (windows.IsWindowOpen("DungeonUI_ChapterInfoPanel")) {
      windows.CallFound("DungeonUI_ChapterInfoPanel", "SetModel", {false});
    } else if (windows.IsWindowOpen("jipinxinxiUI")) {
      windows.CloseWindow("jipinxinxiUI", true);
    }
    // While the compose window is open, whatever is on top stays open under the purchase window.
    if (!windows.IsWindowOpen("GemUI_ComposeUI")) {
      const std::string top = windows.NowOpenUI();
      if (!top.empty()) windows.CloseWindow(top, true);
    }
    // The tab is set before the window opens; ShowUI is called from the callback handed to
    // OpenWindow.
    SetVipTab(0);
    windows.OpenWindow("VIPUI", false, [] { data::Windows().CallFound("VIPUI", "ShowUI", {int32_t(0)}); });
  });
}

bool CoinCanBuy(int32_t num) {
  return Affords(2, num, 6004, [] {
    SetVipTab(1);
    data::Windows().OpenWindow("BuyCoinUI", false, {});
  });
}

void SendGuwuTry(int32_t type) {
  if (data::store::GetItemCount(kEncourageItem) >= 1) {
    net::MessageSend::Instance().SendPBEncourageRequest(1, type);
  } else {
    data::Windows().ShowNote(Text(21001));
  }
}

bool CheckGuildfoodCanOpen() {
  data::GameData* game = Game();
  if (!game || !OfficeOpensPlay(20)) return false;
  // The guild info pointer is tested before its fields, so a player without it gets false.
  const auto& info = game->myguildInfo->info;
  return info && info->erveyDay < 1 && info->foodEveryDay.empty() && info->foodOpenTime == 0;
}

bool CheckGuildTowerCanOpen() {
  data::GameData* game = Game();
  return game && OfficeOpensPlay(14) && game->armygrouptowerinfo->homeinfo &&
         game->armygrouptowerinfo->homeinfo->state() == 0;
}

bool SetGuildSalaryRed() {
  data::GameData* game = Game();
  data::WindowPort& windows = data::Windows();
  if (!game || !windows.IsWindowOpen("GuildUI")) return false;
  const data::MyGuildInfo& guild = *game->myguildInfo;
  int32_t level = 0, live = 0;
  // The order matters: both thresholds are filled by GlobalParam before they are compared, and
  // guild.info is tested before it is read. With thresholds 3 and 50, attribute 3 at 3 and
  // todaylive at 50 light the badge, unless entry 1 of datas is 1.
  const bool on = data::GlobalParam(20007, level) && data::GlobalParam(20008, live) && guild.info &&
                  data::At(guild.info->attrs, 3, int32_t(0)) >= level && guild.todaylive >= live &&
                  data::At(guild.datas, 1, int32_t(0)) != 1;
  windows.CallFound("GuildUI", "SetGuildSalaryRed", {on});
  return on;
}

bool CheckOpenServerRed() {
  bool any = false;
  const int32_t days = data::Table<ConfigServerStart>().getDataCount();
  for (int32_t day = 1; day <= days; ++day) {
    // Called outside the || so that a day already found does not stop later days from being
    // refilled.
    const std::vector<bool> flags = SetOpenServerDatared(day);
    any = any || (!flags.empty() && flags[0]);
  }
  return any;
}

void ShowGetRewards(const std::vector<int32_t>& flat) {
  std::vector<std::pair<int32_t, int32_t>> pairs;
  for (const IntIntTerm& t : RewardPairs(flat)) pairs.emplace_back(t.key, t.value);
  data::Windows().ShowAward(pairs);
}

void ShowCostItems(const std::vector<int32_t>& flat) {
  // Only the first pair is shown: {5, 100, 6, 20} shows 100 of 5, and a list shorter than two
  // shows nothing.
  if (flat.size() < 2) return;
  data::Windows().ShowCost({{flat[0], flat[1]}});
}

}  // namespace queries
