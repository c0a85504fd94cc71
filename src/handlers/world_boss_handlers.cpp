// The world boss, fought by the server: its home, the pushed fight result (replayed, or shown as
// rewards and the accounts window while a substitute or repeat setting is on), and the cool-down,
// rally and substitute replies that the timed plays share, routed by the play they name.
#include "core/common_fun_manager.h"
#include "data/game_data.h"
#include "engine/fixed_math.h"
#include "handlers/handler_table.h"
#include "handlers/play_steps.h"
#include "net/senders/message_send.h"
#include "proto/Guild.pb.h"
#include "proto/Pve.pb.h"
#include "proto/Pvp.pb.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;
using data::Share;
using engine::fixed::WrapAdd32;

// Play ids as the shared replies carry them in play(). Each switch below takes its own subset:
// kFairPvp, for instance, has a case only in the substitute reply, kOre only in the cool-down
// reply.
constexpr int32_t kArena = 4, kWorldBoss = 5, kFairyland = 7, kFairPvp = 9, kDart = 10, kSinglePk = 11,
                  kXianlu = 12, kOre = 13, kArmyTower = 14, kGuildWar = 15, kGodFight = 17;

// Stores the home reply in the shared world boss state before the window is called. Istishen and
// conrep stored here later decide how a fight reply is shown, and Rousingnum is the base that the
// rally reply counts up from.
void ReceivePBWBossHomeResponse(const std::shared_ptr<pb::PBWBossHomeResponse>& reply, data::GameData& game) {
  auto& boss = *game.Worldbossinfo;
  boss.Rousingnum = reply->num();
  boss.Istishen = reply->replace();
  boss.myrank = reply->rank();
  boss.allhurt = reply->hurt();
  boss.ranks = Share(reply, reply->mutable_ranks());
  boss.conrep = reply->conrep();
  boss.show = reply->show();
  boss.CDtime = reply->cdtime();
  boss.SetranksInfoDic();
  CallOpen("WorldBossUI", "ReceivePBWBossHomeResponse");
}

// Updates ranks, hurt and cool-down, then picks one of three ways to show the result. Istishen and
// conrep are not set here, so the choice rests on what the home or substitute reply last stored.
void ReceivePBWBossFightResponse(const std::shared_ptr<pb::PBWBossFightResponse>& reply, data::GameData& game) {
  auto& boss = *game.Worldbossinfo;
  boss.myrank = reply->rank();
  boss.myhurt = reply->cur();
  boss.allhurt = reply->hurt();
  boss.ranks = Share(reply, reply->mutable_ranks());
  boss.CDtime = reply->cdtime();
  boss.Change = reply->change();
  boss.SetranksInfoDic();
  // The state above is kept even with the window closed; only the awards, the replay and the
  // accounts are skipped.
  if (!WindowCalls::Instance().IsWindowOpen("WorldBossUI")) return;
  // Automatic challenge is tested first, so it wins over the substitute and repeat settings: the
  // window gets the rewards as an argument, and no fight is replayed.
  if (boss.isAutoChallenge) {
    ShowAwards(reply->rewards());
    CallFound("WorldBossUI", "ReceiveFightinfo");
    CallFound("WorldBossUI", "ReceiveAccounts", {TermsOf(reply->rewards())});
    return;
  }
  // A replay needs both settings off. With Istishen 0 and conrep 2, for example, this is passed
  // over and the accounts window opens below.
  if (boss.Istishen == 0 && boss.conrep == 0) {
    // The challenge counts as won whatever the record shows.
    game.SaveAreanFightResult(kWorldBoss, 1);
    // Result and rewards are saved before the replay starts, since this handler returns right
    // after it and shows no awards itself.
    game.SaveAreaFightRewards(reply->rewards());
    ReplayRecordedFight(game, Share(reply, reply->mutable_recordinfo()));
    return;
  }
  CallFound("WorldBossUI", "ReceiveFightinfo");
  ShowAwards(reply->rewards());
  OpenWindow("WorldBossUI_accountsUI");
}

// Ends the cool-down of the play named in the reply. Some plays have their stored time changed
// here, while dart, ore and arena ask the server for their home data again; an id without a case
// does nothing.
void ReceivePBWBossCdTimeResponse(const std::shared_ptr<pb::PBRemoveCdTimeResponse>& reply, data::GameData& game) {
  auto& send = net::MessageSend::Instance();
  switch (reply->play()) {
    case kWorldBoss:
      game.Worldbossinfo->CDtime = 0;
      CallOpen("WorldBossUI", "ShowMoneys");
      CallOpen("WorldBossUI", "RefreshCD");
      break;
    case kArmyTower:
      // Here the cool-down is set to the current time from GetSynNowTime, not to 0 as for the
      // world boss.
      game.armygrouptowerinfo->towerinfo->set_cd(core::CommonFunManager::Instance().GetSynNowTime());
      CallOpen("ArmygroupTowerUI", "Shwochallengespacenum");
      break;
    case kDart:
      // The window call follows directly after the request and is not tied to the arrival of the
      // home reply.
      send.SendPBDartHomeRequest();
      CallOpen("DartUI", "ReceivePBWBossCdTimeResponse");
      CallOpen("jiebiaojiemianUI", "ReceivePBWBossCdTimeResponse");
      break;
    case kOre:
      send.SendPBOreHomeRequest();
      CallOpen("OreUI", "ReceivePBWBossCdTimeResponse");
      break;
    case kArena:
      send.SendPBArenaHomeRequest();
      CallOpen("PvPUI", "ReceivePBWBossCdTimeResponse");
      break;
    case kGodFight:
      game.godfightinfo->homeInfo->cdtime = 0;
      CallOpen("GodskingportsMasselectionUI", "ReceiveClearcd");
      break;
    case kGuildWar:
      CallOpen("TheGuildWarUI", "UpdateCdtime");
      break;
    default:
      break;
  }
}

// Counts one rally and refreshes the window of the play named in the reply. The reply's own count
// is not read: the totals are raised locally by one.
void ReceivePBEncourageResponse(const std::shared_ptr<pb::PBEncourageResponse>& reply, data::GameData& game) {
  auto& guwu = *game.guwuCounts;
  // This runs before the switch, so the shared count rises even for a play that has no case below.
  guwu.guwucount = WrapAdd32(guwu.guwucount, 1);
  const int32_t play = reply->play();
  switch (play) {
    case kWorldBoss:
      // The next home reply overwrites this local count with the server's num().
      game.Worldbossinfo->Rousingnum = WrapAdd32(game.Worldbossinfo->Rousingnum, 1);
      CallOpen("WorldBossUI", "ShowMoneys");
      CallOpen("WorldBossUI", "ShowRousings");
      return;
    case kArmyTower:
      guwu.playtypenum = play;
      game.armygrouptowerinfo->towerinfo->set_guwu(WrapAdd32(game.armygrouptowerinfo->towerinfo->guwu(), 1));
      CallOpen("ArmyTwoerGuwuUI", "Showguwuinfo");
      return;
    case kSinglePk:
      guwu.playtypenum = play;
      CallOpen("ArmyTwoerGuwuUI", "Showguwuinfo");
      CallOpen("QunXianLunDaoUI", "RefreshCoin");
      return;
    case kDart:
      guwu.playtypenum = play;
      // guwuCount on the game data is a separate member from the guwuCounts object; only the dart
      // play copies the new total into it.
      game.guwuCount = guwu.guwucount;
      CallOpen("ArmyTwoerGuwuUI", "Showguwuinfo");
      return;
    case kFairyland:
      guwu.playtypenum = play;
      CallOpen("ArmyTwoerGuwuUI", "Showguwuinfo");
      WindowCalls::Instance().ShowNote("鼓舞成功");
      return;
    case kXianlu:
      guwu.playtypenum = play;
      CallOpen("ArmyTwoerGuwuUI", "Showguwuinfo");
      CallOpen("XianLuZhengFeng_RoomUI", "RefreshCoin");
      return;
    default:
      return;
  }
}

// Keeps the reply's four values in tishenInfo for whichever play it names, then applies them to
// that play's own state.
void ReceivePBWBossReplaceResponse(const std::shared_ptr<pb::PBReplaceResponse>& reply, data::GameData& game) {
  auto& tishen = *game.tishenInfo;
  tishen.option = reply->option();
  tishen.opcl = reply->opcl();
  tishen.encourage = reply->encourage();
  tishen.playtypenum = reply->play();
  auto& windows = WindowCalls::Instance();
  switch (reply->play()) {
    case kWorldBoss: {
      auto& boss = *game.Worldbossinfo;
      // Option 0 changes the substitute setting and option 1 the repeat setting. In both, opcl 0
      // turns it on and 1 turns it off; other values leave the state alone.
      if (reply->option() == 0) {
        if (reply->opcl() == 0) boss.Istishen = 1;
        else if (reply->opcl() == 1) boss.Istishen = 0;
      } else if (reply->option() == 1) {
        if (reply->opcl() == 0) {
          // conrep holds the repeat mode plus one, so that 0 can mean off: option 1, opcl 0,
          // encourage 1 gives conrep 2.
          if (reply->encourage() == 0) boss.conrep = 1;
          else if (reply->encourage() == 1) boss.conrep = 2;
        } else if (reply->opcl() == 1) {
          boss.conrep = 0;
        }
      }
      CallOpen("WorldBossUI", "RefreshTishen");
      CallOpen("WorldBossUI_TishenUI", "ShowBtninfo");
      break;
    }
    case kFairPvp:
      CloseIfOpen("TishenUIonce");
      if (windows.IsWindowOpen("FairPVPUI")) {
        // Unlike the world boss case, any opcl other than 0 clears the flag, and option is not
        // looked at. The flag is updated only while the window is open.
        game.FairPVPInfo->set_sub(reply->opcl() == 0 ? 1 : 0);
        CallFound("FairPVPUI", "ReceiveTishen");
      }
      break;
    case kArmyTower:
      game.armygrouptowerinfo->towerinfo->set_sub(reply->opcl() == 0 ? 1 : 0);
      CloseIfOpen("ArmyTowerTishenUI");
      CallOpen("ArmygroupTowerUI", "ReceiveTishen");
      break;
    case kSinglePk:
      // No flag is stored for this play; its data is requested again instead, and only if its
      // window is open.
      if (windows.IsWindowOpen("QunXianLunDaoUI")) net::MessageSend::Instance().SendPBSinglePkRequest();
      CallOpen("WorldBossUI_TishenUI", "ShowBtninfo");
      break;
    default:
      break;
  }
}

}  // namespace

// The table that ties each message type to its handler. The cool-down and substitute handlers have
// world boss names but take the message types shared by the other plays.
std::vector<HandlerEntry> WorldBossHandlers() {
  // clang-format off
  return {
      Entry<pb::PBWBossHomeResponse>   ("ReceivePBWBossHomeResponse",    ReceivePBWBossHomeResponse),
      Entry<pb::PBWBossFightResponse>  ("ReceivePBWBossFightResponse",   ReceivePBWBossFightResponse),
      Entry<pb::PBRemoveCdTimeResponse>("ReceivePBWBossCdTimeResponse",  ReceivePBWBossCdTimeResponse),
      Entry<pb::PBEncourageResponse>   ("ReceivePBEncourageResponse",    ReceivePBEncourageResponse),
      Entry<pb::PBReplaceResponse>     ("ReceivePBWBossReplaceResponse", ReceivePBWBossReplaceResponse),
  };
  // clang-format on
}

}  // namespace handlers
