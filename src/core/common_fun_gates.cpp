// Feature gates and window jumps: whether the player may enter a feature, and opening a
// feature's window from anywhere, asking the server first for what some windows need.
#include "config/csv_table.h"
#include "config/rows/guild_tables.h"
#include "config/rows/shop_tables.h"
#include "config/rows/social_tables.h"
#include "config/rows/text_tables.h"
#include "core/common_fun_manager.h"
#include "core/current_game.h"
#include "core/game_manager.h"
#include "data/activity_info.h"
#include "data/game_data.h"
#include "data/guild_info.h"
#include "data/player_info.h"
#include "data/player_records.h"
#include "data/team_mode_info.h"
#include "net/senders/message_send.h"
#include "data/window_port.h"

namespace core {
namespace {

// Null when there is no running game or it has no player record. A non-null result also proves
// that the game exists, so the gates below use CurrentGame() without testing it again.
data::PlayerInfo* Player() {
  const auto& game = CurrentGame();
  return game && game->player ? game->player.get() : nullptr;
}

void OpenOnTop(const std::string& name, std::function<void()> onOpen = {}) {
  data::Windows().OpenWindow(name, false, std::move(onOpen));
}

// Tried in this order: the first one with an entry in the bag is offered.
constexpr int32_t kVitItems[] = {10101, 10102};
constexpr int32_t kVitShop = 90;

}  // namespace

// A missing row or no player record: the gate is closed.
bool CommonFunManager::OpenUIbyID(int32_t openUIID, bool) {
  auto row = config::RowById<DataTables::ConfigSystemOpen>(openUIID);
  data::PlayerInfo* p = Player();
  if (!row || !p) return false;
  // The level is judged first, and only a level failure stores PlayerNeedLevel: with open = 30 and
  // a level 25 player it becomes 30. Failing on dungeon or task below leaves the earlier value
  // standing.
  if (p->level < row->open) {
    CurrentGame()->PlayerNeedLevel = row->open;
    return false;
  }
  return p->CurDungeonID >= row->dunid && p->curTaskID >= row->taskid;
}

bool CommonFunManager::OpenUIbyLevel(int32_t level) const {
  const data::PlayerInfo* p = Player();
  return p && p->level >= level;
}

bool CommonFunManager::CheckShopOpen(int32_t id) {
  auto row = config::RowById<DataTables::ConfigShopGroup>(id);
  data::PlayerInfo* p = Player();
  if (!row || !p) return false;
  if (p->level >= row->oparam) return true;
  CurrentGame()->PlayerNeedLevel = row->oparam;
  return false;
}

// Only the presence of the id as a key counts; the entry stored under it is not looked at.
bool CommonFunManager::CheckActivityOpen(const std::string& id) const {
  const auto& game = CurrentGame();
  return game && game->activityinfo && game->activityinfo->allActivityInfodic.count(id) > 0;
}

bool CommonFunManager::CheckGuildPost(int32_t checkid) const {
  const auto& game = CurrentGame();
  const data::PlayerInfo* p = Player();
  if (!p || !game->myguildInfo) return false;
  auto it = game->myguildInfo->guildMember.find(p->pid);
  if (it == game->myguildInfo->guildMember.end() || !it->second) return false;
  // 3 is the one check that has a rule, decided by the member's job through its office row. Any
  // other id is refused, even for a guild member.
  if (checkid != 3) return false;
  auto office = config::RowById<DataTables::ConfigGuildOffice>(it->second->job);
  return office && office->openActivity > 0;
}

bool CommonFunManager::CheckVitEnough(int32_t cost) const {
  const data::PlayerInfo* p = Player();
  return p && p->Attr(1) >= cost;
}

void CommonFunManager::UseVitItem() {
  const auto& game = CurrentGame();
  if (!game) return;
  for (int32_t item : kVitItems) {
    if (game->bagInfo && game->bagInfo->allPropInfo.count(item)) {
      // The item is captured by value because the callback may run after this loop has ended.
      OpenOnTop("PackUI_BatchUseItemCountUI", [item] {
        data::Windows().CallFound("PackUI_BatchUseItemCountUI", "SetUseItem", {int64_t(item)});
      });
      return;
    }
  }
  // Set before the request goes out, so the mark is already in place when a reply is handled.
  game->TiOrNai = 1;
  net::MessageSend::Instance().SendPBShopHomeRequest(kVitShop, 0);
}

std::vector<int32_t> CommonFunManager::GetFriendRelationInfo(int32_t relation) const {
  const auto& table = config::CSVTable<int, DataTables::ConfigFriendHeat>::Instance();
  int32_t top = 1, reached = 1;
  for (const auto& [id, row] : table.Data()) {
    if (!row) continue;
    top = std::max(top, row->level);
    // The last matching row wins, so the result relies on the table giving its rows with rising
    // thresholds.
    if (row->upExp <= relation) reached = row->level;
  }
  // The level is used as a row id, so ids must equal levels. With thresholds 0, 100 and 300 for
  // levels 1 to 3, a relation of 150 gives {2, 300}; at the top level the row is its own next, so
  // 300 and above give {3, 300}.
  auto next = table.getDataById(reached < top ? reached + 1 : reached);
  return {reached, next ? next->upExp : 0};
}

bool CommonFunManager::IsHomeState() const {
  GameManager* gm = GameManager::Instance();
  return gm && gm->CurStateIs(GameStatus::HOME);
}

bool CommonFunManager::PlayerDetailUICanJump() const {
  GameManager* gm = GameManager::Instance();
  // Only a battle blocks the jump, and the refusal also shows a note. Without a game manager the
  // jump is allowed.
  if (!gm || !gm->CurStateIs(GameStatus::BATTLE)) return true;
  auto row = config::RowById<DataTables::ConfigText>(308);
  data::Windows().ShowNote(row ? row->text : std::string());
  return false;
}

bool CommonFunManager::CheckGameState(int32_t state) const {
  const data::PlayerInfo* p = Player();
  if (!p) return false;
  // In C++ the remainder keeps the sign, so 32 is added and the remainder taken again: -1 gives 31
  // and 35 gives 3. The shift below needs a count from 0 to 31.
  const int bit = ((state % 32) + 32) % 32;
  const int32_t masked = int32_t(uint32_t(p->state) & (uint32_t(1) << bit));
  return masked > 0;
}

void CommonFunManager::OpenWindowToJump(const std::string& uiname) {
  const auto& game = CurrentGame();
  if (uiname == "0") return;
  if (uiname == "GetCardUI") {
    // The name of the wanted window is stored before WaitingUI opens and the request is sent;
    // GetCardUI itself is not opened here.
    if (game) game->waitingState = "GetCardUI";
    OpenOnTop("WaitingUI");
    net::MessageSend::Instance().SendPBBoxHomeRequest(-1);
  } else if (uiname == "TrainingUI") {
    if (game) game->JumpToTrainingFlag = true;
    net::MessageSend::Instance().SendPBSpellHitPlayRequest();
  } else if (uiname == "GuildUI" || uiname == "Guild_CreatUI") {
    const data::PlayerInfo* p = Player();
    // Membership decides which window opens, not which of the two names was asked for. A missing
    // player record is treated like having no guild.
    if (!p || p->guiId < 1) {
      OpenOnTop("Guild_CreatUI");
      net::MessageSend::Instance().SendPBGuildListRequest(-1, 1, std::string());
    } else {
      OpenOnTop("GuildUI");
    }
  } else if (uiname == "VanityUI") {
    OpenOnTop(game && game->min && game->min->mid != 0 ? "VanityUI_MapUI" : "VanityUI");
  } else {
    OpenOnTop(uiname);
  }
}

void CommonFunManager::OpenSpecialUI(const std::string& uiName) {
  // Any other name is ignored, without falling back to OpenWindowToJump.
  if (uiName != "PetGuajiUI") return;
  const auto& game = CurrentGame();
  if (game) game->waitingState = "PetGuajiUI";
  OpenOnTop("WaitingUI");
  if (game) game->EventBookPetGuajiFlag = true;
  net::MessageSend::Instance().SendPBPetOutputHomeRequest();
}

}  // namespace core
