// The game port's answers for the play modes: dungeons, towers and the play hub, the arena with
// fights the server decides (run with the fight engine and sent as records), the world boss's
// home and shared play replies, spell training, mines, the fairyland, pet idle output, the mole
// activity and the team rooms. Small well-formed replies from the package's tables.
#include <random>

#include "answers.h"
#include "config/csv_table.h"
#include "config/rows/play_tables.h"
#include "package_tables.h"
#include "proto/Activity.pb.h"
#include "proto/Box.pb.h"
#include "proto/Dungeon.pb.h"
#include "proto/Game.pb.h"
#include "proto/Pet.pb.h"
#include "proto/Pve.pb.h"
#include "proto/Pvp.pb.h"
#include "recorded_fight.h"

namespace devserver {
namespace {

namespace pb = ::protobuf;

// Key of every gold entry below, whether added with AddEntry or set directly as in the spell
// award. The amounts beside it are fixed, so no reward here depends on a table.
constexpr int32_t kGold = 1;
constexpr int32_t kSampleProp = 10001;
// One made-up player shared by the arena list, the arena log, the boss ranking and the team room,
// so the same id turns up wherever the client meets another player.
constexpr int32_t kOpponent = 90001;
// Listed by the mine home reply. Entering a mine doesn't check against it and echoes whatever mid
// was asked for.
constexpr int32_t kMine = 1;
// Nodes are numbered from 1 to this value, and each number doubles as the pid of the node's
// opponent.
constexpr int32_t kFairylandNodes = 9;

// The opponent of the arena log's fights: a newcomer with one hero, so that a replay is short.
RecordedSide LogOpponent() {
  core::TestRoleInfo hero(0, 20002);
  hero.tianid = 0;  // no jewel skill
  return {kOpponent, "对手", 10, {hero}, {}};
}
constexpr int32_t kFairylandHero = 20001;  // the sample package's first hero guards every node

// A configured seed makes live fights repeatable; without one, each call draws the next number.
// The cast wraps negative seeds, so -1 becomes 4294967295.
uint32_t Seed(const std::optional<int32_t>& fixed) {
  // Static, so the generator is seeded from the device once and later calls continue its sequence.
  // Draws change it without a lock, so calls have to stay on one thread.
  static std::mt19937 gen{std::random_device{}()};
  return fixed ? static_cast<uint32_t>(*fixed) : static_cast<uint32_t>(gen());
}

}  // namespace

// Builds the reply and leaves sending to the caller. ServerFight supplies the record first,
// because the damage, the rank entry and both totals are all derived from it.
pb::PBWBossFightResponse DevServer::WorldBossFight(const Link& link) {
  pb::PBWBossFightResponse reply;
  *reply.mutable_recordinfo() = ServerFight(link, reply.cmd(), nullptr);
  // The damage is the player's side's, as the fight dealt it.
  int64_t dealt = 0;
  // Calling dam(0) on an empty list is out of range, so a record without damage lists leaves
  // `dealt` at 0. Otherwise the first list is summed: values 120 and 80 give 200. The sum is
  // 64-bit so that many large hits fit.
  if (reply.recordinfo().dam_size() > 0)
    for (const auto& e : reply.recordinfo().dam(0).dam()) dealt += e.value();
  // May be null when the connection has no session; the rank entry then carries pid 0 instead of
  // the reply being refused.
  const Session* session = SessionOf(link);
  reply.set_rank(1);
  // Both fields get this fight's damage, since no total is carried over from earlier fights.
  reply.set_cur(dealt);
  reply.set_hurt(dealt);
  auto* rank = reply.add_ranks();
  rank->set_pid(session ? session->pid : 0);
  rank->set_hurt(dealt);
  // An absolute time one minute (60000 ms) ahead, computed anew for each fight; nothing here
  // stores it or holds back an earlier request.
  reply.set_cdtime(WallMs() + 60 * 1000);
  AddEntry(reply.mutable_rewards(), kGold, 20);
  return reply;
}

// Declares the handlers on the game port; their bodies run later, once per request. Those that
// need the session or the options capture `this`, so the server has to outlive the port's use of
// them. The others see only the link and the request and answer from constants, tables and echoed
// fields, so they keep no progress. Port::Declare throws on a second real answer for one id, so a
// request belongs in one place only.
void DevServer::AddPveAnswers() {
  AnswerTable answers(game_);
  // ---- dungeons, towers, the play hub ----
  answers.Answer<pb::PBPlayHomeRequest, pb::PBPlayHomeResponse>([](Link& link, const pb::PBPlayHomeRequest&) {
    pb::PBPlayHomeResponse reply;
    // Every row of the play table is offered: ids 1 and 2 would give battles 1 and 2 and limits
    // 1:0 and 2:0. An empty table gives an empty reply.
    for (const auto& [id, row] : config::CSVTable<int32_t, DataTables::ConfigPlay>::Instance().Data()) {
      reply.add_battle(id);
      AddEntry(reply.mutable_tlimit(), id, 0);
    }
    link.Send(reply);
  });
  answers.Answer<pb::PBDungeonSweepRequest, pb::PBDungeonSweepResponse>([](Link& link, const pb::PBDungeonSweepRequest& request) {
    pb::PBDungeonSweepResponse reply;
    reply.set_type(request.type());
    reply.set_fid(request.fid());
    reply.set_num(request.num());
    // Flat for the whole request, not per sweep: num 5 still brings 100.
    AddEntry(reply.mutable_rewardex(), kGold, 100);
    link.Send(reply);
  });
  answers.Answer<pb::PBBuyNumberRequest, pb::PBBuyNumberResponse>([](Link& link, const pb::PBBuyNumberRequest& request) {
    pb::PBBuyNumberResponse reply;
    // The purchase is only echoed; no price is taken and no count is raised.
    reply.set_buytype(request.buytype());
    reply.set_buyattr(request.buyattr());
    link.Send(reply);
  });
  answers.Answer<pb::PBStarRewardRequest, pb::PBStarRewardResponse>([](Link& link, const pb::PBStarRewardRequest& request) {
    pb::PBStarRewardResponse reply;
    reply.set_chapter(request.chapter());
    reply.set_rid(request.rid());
    // Claims aren't remembered, so the same chapter and rid pay out again when asked twice.
    AddEntry(reply.mutable_rewards(), kGold, 200);
    link.Send(reply);
  });
  answers.Answer<pb::PBCommonRankRequest, pb::PBCommonRankResponse>([this](Link& link, const pb::PBCommonRankRequest& request) {
    pb::PBCommonRankResponse reply;
    reply.set_type(request.type());
    reply.set_yest(request.yest());
    // The list holds just the asking player, at rank 1 for every type, which is why selfrank below
    // is 1 too.
    auto* row = reply.add_today();
    const Session* session = SessionOf(link);
    // No session gives pid 0 here, whereas the fight requests below refuse, because they need the
    // session to build the attacker.
    row->set_pid(session ? session->pid : 0);
    row->set_rank(1);
    reply.set_selfrank(1);
    link.Send(reply);
  });
  answers.Answer<pb::PBTowerSweepRequest, pb::PBTowerSweepResponse>([](Link& link, const pb::PBTowerSweepRequest& request) {
    pb::PBTowerSweepResponse reply;
    reply.set_id(request.id());
    AddEntry(reply.mutable_rewards(), kSampleProp, 1);
    link.Send(reply);
  });
  answers.Answer<pb::PBDunMoneyHomeRequset, pb::PBDunMoneyHomeResponse>([](Link& link, const pb::PBDunMoneyHomeRequset&) {
    pb::PBDunMoneyHomeResponse reply;
    reply.set_num(2);
    // Held in a local so that begin() and end() come from the same rows.
    const auto rows = config::CSVTable<int32_t, DataTables::ConfigDunMoney>::Instance().Data();
    // Takes the level of the first row in the table's order. With an empty table the field stays
    // unset, as dereferencing begin() would be invalid.
    if (rows.begin() != rows.end()) reply.set_level(rows.begin()->second->level);
    link.Send(reply);
  });
  answers.Answer<pb::PBTowerHomeRequest, pb::PBTowerHomeResponse>([](Link& link, const pb::PBTowerHomeRequest&) {
    pb::PBTowerHomeResponse reply;
    reply.set_layer(1);
    link.Send(reply);
  });
  answers.Answer<pb::PBTeamTowerHomeRequest, pb::PBTeamTowerHomeResponse>([](Link& link, const pb::PBTeamTowerHomeRequest&) {
    pb::PBTeamTowerHomeResponse reply;
    reply.set_floor(1);
    link.Send(reply);
  });

  // ---- the arena and fights the server decides ----
  answers.Answer<pb::PBArenaHomeRequest, pb::PBArenaHomeResponse>([](Link& link, const pb::PBArenaHomeRequest&) {
    pb::PBArenaHomeResponse reply;
    reply.set_count(5);
    reply.set_best(100);
    // Matches the rank a lost fight reports. A win reports 99 in its own reply only, so the next
    // home reply says 100 again.
    reply.set_rank(100);
    auto* log = reply.add_logs();
    log->set_pid(kOpponent);
    log->set_name("对手");
    // Sent back as a record number, this becomes the seed of the replayed fight.
    log->set_video(1);
    link.Send(reply);
  });
  answers.Answer<pb::PBArenaPlayersRequest, pb::PBArenaPlayersResponse>([](Link& link, const pb::PBArenaPlayersRequest&) {
    pb::PBArenaPlayersResponse reply;
    reply.add_infos()->set_pid(kOpponent);
    link.Send(reply);
  });
  // The fight is run here, the player's heroes against the opponent's, and sent as its record.
  answers.Answer<pb::PBPVPFightRequest, pb::PBPVPFightResponse>([this](Link& link, const pb::PBPVPFightRequest& request) {
    pb::PBPVPFightResponse reply;
    const Session* session = SessionOf(link);
    // The attacker is built from the session's pid and account, so the request ends here with a
    // result code, before any table is loaded or fight run.
    if (!session) {
      reply.set_result(kUnknownSession);
      link.Send(reply);
      return;
    }
    // Has to precede RecordedFight, which runs the fight engine.
    LoadFightTables(options_.packageFolder);
    // Written by RecordedFight through the pointer, so win, rank and rewards have to be set after
    // that call.
    bool won = false;
    *reply.mutable_recordinfo() = RecordedFight(DemoAttacker(session->pid, session->account),
                                                DemoDefender(request.target(), "对手"), Seed(options_.fightSeed), &won);
    reply.set_type(request.type());
    reply.set_win(won ? 1 : 0);
    reply.set_rank(won ? 99 : 100);
    // Echoed in the order received.
    for (int32_t p : request.param()) reply.add_param(p);
    // A lost fight leaves the reward list empty.
    if (won) AddEntry(reply.mutable_rewards(), kGold, 50);
    link.Send(reply);
  });
  // Replays aren't stored but fought again with the record number as seed: record 7 runs with seed
  // 7, and the configured fight seed plays no part. The attacker comes from the asking session, so
  // the result also depends on who asks.
  answers.Answer<pb::PBFightRecordRequest, pb::PBFightRecordResponse>([this](Link& link, const pb::PBFightRecordRequest& request) {
    pb::PBFightRecordResponse reply;
    const Session* session = SessionOf(link);
    // Same refusal as the live fight, for the same reason: the session is dereferenced below.
    if (!session) {
      reply.set_result(kUnknownSession);
      link.Send(reply);
      return;
    }
    LoadFightTables(options_.packageFolder);
    bool won = false;
    // A stored replay is the fight of its record number, the same each time it is asked for.
    *reply.mutable_data() = RecordedFight(DemoAttacker(session->pid, session->account), LogOpponent(),
                                          static_cast<uint32_t>(request.record()), &won);
    reply.set_type(request.type());
    reply.set_vid(request.record());
    reply.set_win(won ? 1 : 0);
    link.Send(reply);
  });

  // ---- the world boss and the timed plays' shared replies ----
  answers.Answer<pb::PBWBossHomeRequest, pb::PBWBossHomeResponse>([](Link& link, const pb::PBWBossHomeRequest&) {
    // A fixed ranking: damage dealt in WorldBossFight is not added to it.
    pb::PBWBossHomeResponse reply;
    reply.set_num(0);
    auto* rank = reply.add_ranks();
    rank->set_pid(kOpponent);
    rank->set_hurt(1000);
    link.Send(reply);
  });
  answers.Answer<pb::PBRemoveCdTimeRequest, pb::PBRemoveCdTimeResponse>([](Link& link, const pb::PBRemoveCdTimeRequest& request) {
    pb::PBRemoveCdTimeResponse reply;
    // No cooldown is kept on this side, so naming the play back is the whole answer.
    reply.set_play(request.play());
    link.Send(reply);
  });
  answers.Answer<pb::PBEncourageRequest, pb::PBEncourageResponse>([](Link& link, const pb::PBEncourageRequest& request) {
    pb::PBEncourageResponse reply;
    reply.set_play(request.play());
    // The client's own cost comes back unchanged; nothing is deducted.
    reply.set_cost(request.cost());
    link.Send(reply);
  });
  answers.Answer<pb::PBReplaceRequest, pb::PBReplaceResponse>([](Link& link, const pb::PBReplaceRequest& request) {
    pb::PBReplaceResponse reply;
    reply.set_option(request.option());
    reply.set_opcl(request.opcl());
    reply.set_encourage(request.encourage());
    reply.set_play(request.play());
    link.Send(reply);
  });

  // ---- spell training ----
  answers.Answer<pb::PBSpellHitPlayRequest, pb::PBSpellHitPlayResponse>([](Link& link, const pb::PBSpellHitPlayRequest&) {
    pb::PBSpellHitPlayResponse reply;
    // The award reply sends 0 for this count, but asking for the home again brings it back to 1.
    reply.mutable_info()->set_playnum(1);
    reply.mutable_info()->set_level(1);
    link.Send(reply);
  });
  answers.Answer<pb::PBSpellHitStartRequest, pb::PBSpellHitStartResponse>([](Link& link, const pb::PBSpellHitStartRequest&) {
    link.Send(pb::PBSpellHitStartResponse());
  });
  answers.Answer<pb::PBSpellHitRequest, pb::PBSpellHitResponse>([](Link& link, const pb::PBSpellHitRequest&) {
    pb::PBSpellHitResponse reply;
    reply.mutable_info()->set_isopen(1);
    // Doesn't accumulate: three hits in a row each report 1.
    reply.mutable_info()->set_hitnum(1);
    link.Send(reply);
  });
  answers.Answer<pb::PBSpellHitAwardRequest, pb::PBSpellHitAwardResponse>([](Link& link, const pb::PBSpellHitAwardRequest&) {
    pb::PBSpellHitAwardResponse reply;
    // The award is a single entry rather than a list, so its key and value are set in place.
    reply.mutable_award()->set_key(kGold);
    reply.mutable_award()->set_value(10);
    reply.mutable_info()->set_playnum(0);
    link.Send(reply);
  });

  // ---- mines ----
  answers.Answer<pb::PBMineHomeRequest, pb::PBMineHomeResponse>([](Link& link, const pb::PBMineHomeRequest&) {
    pb::PBMineHomeResponse reply;
    auto* mine = reply.add_mines();
    mine->set_mid(kMine);
    mine->set_free(1);
    mine->set_total(1);
    // Matches no listed mine, as the only one has mid 1.
    reply.mutable_info()->set_mid(0);
    link.Send(reply);
  });
  answers.Answer<pb::PBMineIntoRequest, pb::PBMineIntoResponse>([](Link& link, const pb::PBMineIntoRequest& request) {
    pb::PBMineIntoResponse reply;
    reply.set_mid(request.mid());
    // The mid goes both in the reply and in its info.
    reply.mutable_info()->set_mid(request.mid());
    reply.mutable_info()->set_tier(1);
    // Nine cells, all 0. The count is separate from kFairylandNodes, which happens to be equal.
    for (int i = 0; i < 9; ++i) reply.mutable_info()->add_cell(0);
    link.Send(reply);
  });
  answers.Answer<pb::PBMineClickCellRequest, pb::PBMineClickCellResponse>([](Link& link, const pb::PBMineClickCellRequest& request) {
    pb::PBMineClickCellResponse reply;
    // Coordinates are echoed without a range check, and what the cell holds is not reported.
    reply.set_x(request.x());
    reply.set_y(request.y());
    link.Send(reply);
  });
  answers.Answer<pb::PBMineOpenBoxRequest, pb::PBMineOpenBoxResponse>([](Link& link, const pb::PBMineOpenBoxRequest& request) {
    pb::PBMineOpenBoxResponse reply;
    reply.set_x(request.x());
    reply.set_y(request.y());
    // Opened boxes aren't remembered, so the same x and y pay 30 each time.
    AddEntry(reply.mutable_reward(), kGold, 30);
    link.Send(reply);
  });
  answers.Answer<pb::PBMineNextTierRequest, pb::PBMineNextTierResponse>([](Link& link, const pb::PBMineNextTierRequest& request) {
    pb::PBMineNextTierResponse reply;
    reply.set_x(request.x());
    reply.set_y(request.y());
    reply.mutable_info()->set_mid(0);  // the sample mine has one tier
    link.Send(reply);
  });
  // The message has no fields set but is still sent, so the request gets its reply.
  answers.Answer<pb::PBMineQuitRequest, pb::PBMineQuitResponse>([](Link& link, const pb::PBMineQuitRequest&) { link.Send(pb::PBMineQuitResponse()); });

  // ---- fairyland, pet idle output, the mole activity ----
  answers.Answer<pb::PBVisionalHomeRequest, pb::PBVisionalHomeResponse>([](Link& link, const pb::PBVisionalHomeRequest& request) {
    pb::PBVisionalHomeResponse reply;
    reply.set_resetnum(1);
    reply.set_reset(request.reset());
    auto* fight = reply.add_fight();
    fight->set_id(1);
    // Runs from 1 through 9 inclusive, so no opponent gets pid 0.
    for (int32_t node = 1; node <= kFairylandNodes; ++node) {
      auto* oppo = reply.add_oppo();
      oppo->set_pid(node);
      // One hero per opponent, with just its hid set.
      oppo->add_rolelist()->set_hid(kFairylandHero);
    }
    link.Send(reply);
  });
  answers.Answer<pb::PBPetOutputHomeRequest, pb::PBPetOutputHomeResponse>([](Link& link, const pb::PBPetOutputHomeRequest&) {
    pb::PBPetOutputHomeResponse reply;
    reply.set_maxfloor(1);
    reply.set_floor(0);
    link.Send(reply);
  });
  answers.Answer<pb::PBPetOutputEndRequest, pb::PBPetOutputEndResponse>([](Link& link, const pb::PBPetOutputEndRequest&) {
    pb::PBPetOutputEndResponse reply;
    // The same two props whenever it is asked, however long the pet was left.
    AddEntry(reply.mutable_reward(), kSampleProp, 2);
    link.Send(reply);
  });

  // ---- team rooms ----
  answers.Answer<pb::PBPVPTeamRequest, pb::PBPVPTeamResponse>([](Link& link, const pb::PBPVPTeamRequest& request) {
    pb::PBPVPTeamResponse reply;
    reply.set_teamtype(request.teamtype());
    reply.set_param(request.param());
    // One room is listed whatever type and param were asked for; both are echoed above, so it
    // appears to match.
    auto* room = reply.add_team();
    room->set_master(kOpponent);
    room->set_mastername("对手");
    link.Send(reply);
  });
  answers.Answer<pb::PBXLHomeRequest, pb::PBXLHomeResponse>([](Link& link, const pb::PBXLHomeRequest&) {
    pb::PBXLHomeResponse reply;
    reply.set_count(3);
    link.Send(reply);
  });

  // ---- not offered by the development server: the default refusal ----
  answers.NotOffered<pb::PBMineJumpFightRequest, pb::PBMineJumpFightResponse>();
  // To offer one of these, declare a real answer for it: Port::Declare lets that take the place of
  // the refusal.
  answers.NotOffered<pb::PBMineSweepRequest, pb::PBMineSweepResponse>();
  answers.NotOffered<pb::PBVisionalRewardRequest, pb::PBVisionalRewardResponse>();
}

}  // namespace devserver
