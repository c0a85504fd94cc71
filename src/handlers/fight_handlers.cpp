// The frame of every client-computed fight: the start reply seeds the fight's generator and
// enters BATTLE through CHANGE, the end reply routes the outcome to the result window of its
// fight type, and the exit reply only reports a failure.
#include <algorithm>

#include "config/csv_table.h"
#include "config/rows/play_tables.h"
#include "config/rows/task_tables.h"
#include "core/game_manager.h"
#include "data/game_data.h"
#include "data/player_info.h"
#include "engine/fixed_math.h"
#include "fight/fight_manager.h"
#include "handlers/handler_table.h"
#include "proto/Game.pb.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;
using core::GameStatus;
using net::NetMessage;

// The dungeon whose win never sends the player back to the dungeon window.
constexpr int32_t kNoReturnDungeon = 6;
constexpr int32_t kTextTowerSettled = 10005;
constexpr int32_t kTextGoldBigMonster = 12003;
constexpr int32_t kTextGoldNoBigMonster = 12002;
// The limit is included: a win in 5 turns can still play the chest animation, one in 6 cannot.
constexpr int32_t kMostChestTurns = 5;

// Without a game manager the answer is false for any state, so end handlers that branch on HOME
// and BATTLE then do neither.
bool CurStateIs(GameStatus s) {
  core::GameManager* gm = core::GameManager::Instance();
  return gm != nullptr && gm->CurStateIs(s);
}

// Builds a new Damages from the fight manager's table at the moment of the call, so it has to be
// called while that table still holds the finished fight.
Damages OwnDamage() {
  const auto& d = fight::FightManager::Instance().DamDic();
  return Damages(d.begin(), d.end());
}
Damages EnemyDamage() {
  const auto& d = fight::FightManager::Instance().EnemyDamDic();
  return Damages(d.begin(), d.end());
}

// Takes the raw message and decodes it itself, which lets it close the waiting window first, even
// when the reply can't be decoded or reports a failure.
void ReveivePBStartFightResponse(const NetMessage& msg) {
  Close("WaitingUI");
  auto reply = Decode<pb::PBStartFightResponse>(msg, "ReveivePBStartFightResponse");
  if (!reply || Failed(reply->result())) return;
  data::GameData* game = Session("ReveivePBStartFightResponse");
  if (!game) return;
  // other(0) is the fight type and other(1) an optional value for it. Reading other(0) from an
  // empty list is not allowed, so the size is checked first.
  if (reply->other_size() < 1) {
    engine::log::Warn("ReveivePBStartFightResponse: no fight type in the reply; the fight is not started");
    return;
  }
  const int32_t type = reply->other(0);
  // The per-type value; a reply without one counts as 0.
  const int32_t value = reply->other_size() > 1 ? reply->other(1) : 0;
  // The type is stored before the switch, so it is also set for a world boss fight, which returns
  // early. Number and enum hold the same value and have to change together.
  game->CurrentFightType = type;
  game->CurrentFightTypeEnum = static_cast<data::FightType>(type);
  switch (static_cast<data::FightType>(type)) {
    case data::FightType::NORMAL:
      Close("DungeonUI_ChapterInfoPanel");
      Close("DungeonUI");
      break;
    case data::FightType::GOLDCOIN:
      // The second value means something different per type: a count of little monsters here, the
      // layer for the tower, the enemy index for the fairyland.
      game->goldDungeonFightInfo->littleMonsterCount = value;
      Close("GoldDungeonUI");
      break;
    case data::FightType::TOWER:
      game->towerFightInfo->layer = value;
      break;
    case data::FightType::WORLDBOSS:
      return;  // recorded by the server: no seed, no state change
    case data::FightType::MINESWEEPER:
      game->vanityInfo->isFight = true;
      break;
    case data::FightType::FAIRYLAND:
      game->fairylandInfo->fightEnemyIndex = value;
      break;
    default:
      break;
  }
  // The seed is set before the change to BATTLE, so the new fight doesn't draw numbers left over
  // from the previous sequence.
  fight::FightManager::Instance().Random().SetSeed32(reply->seed());
  ChangeThroughChange(GameStatus::BATTLE);
}

// Whether this win plays the chest animation: the first win with three stars at a place of the
// chapter that carries a shown chest.
void CheckHaveOpenBoxAnim(data::GameData& game) {
  // Cleared first, so each early return below leaves the animation off.
  game.CurrentFightHaveOpenBoxAnim = false;
  auto chapter = config::RowById<DataTables::ConfigChapter>(game.CurrentFightChapterID);
  // Places count from 1. A dungeon missing from the chapter keeps place 1, which has no chest
  // entry, so it can't play the animation.
  int32_t place = 1;
  if (chapter) {
    auto it = std::find(chapter->dun.begin(), chapter->dun.end(), game.CurrentFightDungeonID);
    if (it != chapter->dun.end()) place = int32_t(it - chapter->dun.begin()) + 1;
  }
  const auto& boxes = game.haveBoxDungeonIndex;
  if (std::find(boxes.begin(), boxes.end(), place) == boxes.end()) return;
  // Places 1 and 2 have no chest entry; a list shorter than the place has none either.
  const int32_t entry = place / 3 - 1;
  // Place 3 gives entry 0 and place 6 gives 6 / 3 - 1 = 1. Place 2 gives -1 and is turned away
  // here, before the cast to size_t could make it a huge index.
  if (!chapter || entry < 0 || size_t(entry) >= chapter->dunShowBox.size() || chapter->dunShowBox[size_t(entry)] <= 0)
    return;
  const data::FightInfo& info = *game.fightInfo;
  // Three stars are worked out from the fight itself: no failures and no more turns than the
  // limit.
  if (info.failCount != 0 || info.turnCount > kMostChestTurns) return;
  auto stored = game.dungeonInfo->Find(game.CurrentFightDungeonID);
  // The stored stars must still be those from before this win: no record, or at most 2 stars,
  // makes this the first three star win.
  if (!stored || stored->star <= 2) game.CurrentFightHaveOpenBoxAnim = true;
}

void DungeonEnd(data::GameData& game, const std::shared_ptr<pb::PBEndFightResponse>& reply) {
  // A loss opens the fail panel and nothing else: no fight info is saved and HomeStateFlag keeps
  // its value.
  if (!game.fightInfo->isWin) {
    OpenWindow("FightResultUI_FailPanel");
    return;
  }
  // Runs before SaveFightInfo, because it compares this fight with the stars stored so far.
  CheckHaveOpenBoxAnim(game);
  game.SaveFightInfo();
  if (WindowCalls::Instance().IsWindowOpen("ChatUI")) Close("ChatUI");
  OpenWithCall("FightResultUI", "ReceivePBEndFightResponse", {MessagePtr(reply), OwnDamage()});
  // Cleared on a win, then set again below only if the current task has finish 1 and names this
  // very chapter and dungeon. The size check covers both param[1] and param[2].
  game.HomeStateFlag.clear();
  if (game.CurrentFightDungeonID == kNoReturnDungeon || !game.player) return;
  auto task = config::RowById<DataTables::ConfigTask>(game.player->CurTaskID());
  if (task && task->finish == 1 && task->param.size() > 2 && task->param[2] == game.CurrentFightChapterID &&
      task->param[1] == game.CurrentFightDungeonID)
    game.HomeStateFlag = "DungeonUI";
}

// Adds the rewards to the running total by key, whatever the outcome or game state: a stored 7
// with value 10 and a new 7 with value 5 become one entry of 15, while an unknown key is appended.
void MinesweeperEnd(data::GameData& game, const std::shared_ptr<pb::PBEndFightResponse>& reply) {
  auto& run = game.min->reward;
  for (const auto& e : reply->rewards()) {
    auto it = std::find_if(run.begin(), run.end(), [&e](const pb::IntIntEntry& r) { return r.key() == e.key(); });
    if (it != run.end())
      it->set_value(engine::fixed::WrapAdd32(it->value(), e.value()));
    else
      run.push_back(e);
  }
  // At HOME the rewards are shown at once. In BATTLE a win leaves them in vanityInfo with
  // openUIShowAward set, to be picked up after the change of state.
  if (CurStateIs(GameStatus::HOME)) {
    ShowTextNote(kTextTowerSettled);
    Terms list;
    for (const auto& e : reply->rewards()) list.emplace_back(e.key(), e.value());
    CallOpen("VanityUI_MapUI", "Receivefight", {std::move(list)});
    ShowAwards(reply->rewards());
  } else if (CurStateIs(GameStatus::BATTLE)) {
    if (WindowCalls::Instance().IsWindowOpen("ChatUI")) Close("ChatUI");
    if (game.fightInfo->isWin) {
      game.vanityInfo->openUIShowAward = true;
      game.vanityInfo->showAward.assign(reply->rewards().begin(), reply->rewards().end());
    }
    // Both a win and a loss go back to HOME; the awards are stored before this line so that they
    // are ready when the state changes.
    ChangeThroughChange(GameStatus::HOME);
  }
}

void ReceivePBEndFightResponse(const std::shared_ptr<pb::PBEndFightResponse>& reply, data::GameData& game) {
  const MessagePtr message = reply;
  switch (static_cast<data::FightType>(reply->type())) {
    case data::FightType::NORMAL:
      DungeonEnd(game, reply);
      break;
    case data::FightType::GOLDCOIN:
      OpenWithCall("FightResultUI", "ReceivePBEndFightResponse", {message, OwnDamage()});
      ShowTextNote(game.goldDungeonFightInfo->defeatBigMonster ? kTextGoldBigMonster : kTextGoldNoBigMonster);
      break;
    case data::FightType::TOWER:
      // At HOME the tower result is reported without looking at isWin. In BATTLE a win opens the
      // result window and a loss the fail panel. In any other state nothing is shown.
      if (CurStateIs(GameStatus::HOME)) {
        ShowTextNote(kTextTowerSettled);
        CallOpen("TowerUI", "ReceiveFight");
        ShowAwards(reply->rewards());
      } else if (CurStateIs(GameStatus::BATTLE)) {
        if (game.fightInfo->isWin)
          OpenWithCall("FightResultUI", "ReceiveTowerFightResponse", {message, OwnDamage()});
        else
          OpenWindow("FightResultUI_FailPanel");
      }
      break;
    case data::FightType::PVP:
    case data::FightType::WORLDBOSS:
      // Unlike the dungeon and gold results, this call passes no damage table.
      OpenWithCall("FightResultUI", "ReceivePBEndFightResponse", {message});
      break;
    case data::FightType::MINESWEEPER:
      MinesweeperEnd(game, reply);
      break;
    case data::FightType::FAIRYLAND:
      // The fairyland result window gets both sides' damage but not the reply.
      OpenWithCall("FightResultUI_pvp", "ReceiveFairyLandEndFight", {OwnDamage(), EnemyDamage()});
      break;
    default:
      break;
  }
}

}  // namespace

std::vector<HandlerEntry> FightHandlers() {
  // clang-format off
  return {
      Entry<pb::PBStartFightResponse>("ReveivePBStartFightResponse", ReveivePBStartFightResponse),
      Entry<pb::PBEndFightResponse>  ("ReceivePBEndFightResponse",   ReceivePBEndFightResponse),
      Row<pb::PBExitFightResponse>   ("ReceivePBExitFightResponse",  {}),
  };
  // clang-format on
}

}  // namespace handlers
