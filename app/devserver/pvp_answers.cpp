// The game port's answers for the team fights, fair PvP, the army-group tower, ore, guild PK and
// the guild battle, the escort, single PK and the god fight: small well-formed replies, and for
// every fight a real engine fight between the player's side and a demo opponent, recorded for
// the client to replay.
#include <string>

#include "answers.h"
#include "package_tables.h"
#include "proto/Group.pb.h"
#include "proto/Guild.pb.h"
#include "proto/Pvp.pb.h"
#include "recorded_fight.h"

namespace devserver {
namespace {

namespace pb = ::protobuf;

// Key of the currency in the reward entries of this file; an entry pairs a key with an amount.
constexpr int32_t kGold = 1;
// Player id the demo opponent fights under, reused where an answer needs some other player, such
// as the escort helper or the listed god fight opponent.
constexpr int32_t kOpponent = 9001;
// A match request is fought out for this group alone; the other groups get just the echo.
constexpr int32_t kFairGroup = 2;
// The one team type that can be answered without a fight.
constexpr int32_t kXianLu = 1;

}  // namespace

// Runs one demo fight for the player behind the link and returns its record, storing 1 or 0 in
// win. The callers pass a message's cmd number as kind, which does no more than vary the seed. A
// fight that cannot be set up comes back as a record without a wave and counts as a loss.
pb::PBRecordInfo DevServer::ServerFight(const Link& link, int32_t kind, int32_t* win) {
  const Session* session = SessionOf(link);
  // A link without a session still gets its fight, with 0 as the attacker's id.
  const int32_t pid = session ? session->pid : 0;
  // Must come before RecordedFight, which looks the heroes up in these tables and gives an empty
  // record when a row is missing.
  LoadFightTables(options_.packageFolder);
  bool won = false;
  // Without a configured seed the fight follows from kind and player, so repeating a request
  // repeats the fight: kind 2 and player 5 give 2 * 7919 + 5 = 15843. A configured seed replaces
  // this for all kinds and players.
  const uint32_t seed = uint32_t(options_.fightSeed.value_or(kind * 7919 + pid));
  pb::PBRecordInfo record = RecordedFight(DemoAttacker(pid, "player"), DemoDefender(kOpponent, "opponent"), seed, &won);
  // Callers with no use for the outcome pass null, as the tower does.
  if (win) *win = won ? 1 : 0;
  return record;
}

// Registers the handlers on the game port. They save nothing between requests: ranks, ore and
// rewards are constants or follow from the fight just run, and a reward is reported to the client
// without being booked here.
void DevServer::AddPvpAnswers() {
  AnswerTable answers(game_);
  // Handlers hold copies of this function, and it holds a plain pointer to the server, so none of
  // them may run once the server is gone.
  auto fight = [this](Link& link, int32_t kind, int32_t* win) { return ServerFight(link, kind, win); };

  // ---- team rooms' fights: a XianLu room is first only queued ----
  answers.Answer<pb::PBTeamStartFightRequest, pb::PBTeamStartFightResponse>([fight](Link& link, const pb::PBTeamStartFightRequest& request) {
    pb::PBTeamStartFightResponse reply;
    reply.set_teamtype(request.teamtype());
    reply.set_teamfight(request.teamfight());
    // Type 1 with teamfight 0 gets only the echoed fields. Type 1 with teamfight 1, or another
    // type with teamfight 0, is fought at once.
    if (request.teamtype() != kXianLu || request.teamfight() != 0) {
      int32_t win = 0;
      *reply.mutable_recordinfo() = fight(link, request.cmd(), &win);
      reply.set_win(win);
      // The 100 is added after a loss as well, because the outcome is not looked at here.
      AddEntry(reply.mutable_rewards(), kGold, 100);
    }
    link.Send(reply);
  });

  // ---- fair PvP: the main window's state, offered heroes, a queued match and its fight ----
  answers.Answer<pb::PBFairHomeRequest, pb::PBFairHomeResponse>([](Link& link, const pb::PBFairHomeRequest&) {
    pb::PBFairHomeResponse reply;
    reply.set_state(2);
    // These are the same three heroes the demo sides field.
    for (int32_t id : {20001, 20002, 20003}) reply.add_heros(id);
    link.Send(reply);
  });
  answers.Answer<pb::PBFairIntoRequest, pb::PBFairIntoResponse>([](Link& link, const pb::PBFairIntoRequest&) {
    pb::PBFairIntoResponse reply;
    for (int32_t id : {20001, 20002, 20003, 20004}) reply.add_select(id);
    link.Send(reply);
  });
  answers.Answer<pb::PBFairTeamRequest, pb::PBFairTeamResponse>([](Link& link, const pb::PBFairTeamRequest&) { link.Send(pb::PBFairTeamResponse()); });
  answers.Answer<pb::PBFairRewardRequest, pb::PBFairRewardResponse>(
      [](Link& link, const pb::PBFairRewardRequest&) { link.Send(pb::PBFairRewardResponse()); });
  answers.Answer<pb::PBGroupMatchRequest, pb::PBGroupMatchResponse>([fight](Link& link, const pb::PBGroupMatchRequest& request) {
    pb::PBGroupMatchResponse reply;
    reply.set_type(request.type());
    reply.set_group(request.group());
    link.Send(reply);
    // The echo has already gone out, so the client has its acknowledgement before a result
    // arrives. Type 0 in group 2 goes on to the fight; type 0 in group 1 stops here.
    if (request.type() != 0 || request.group() != kFairGroup) return;
    // The fight's kind is this message's own cmd, not the request's, so the default seed belongs
    // to the result message.
    pb::PBMatchFightResult result;
    result.set_pid(kOpponent);
    result.set_group(request.group());
    int32_t win = 0;
    *result.mutable_record() = fight(link, result.cmd(), &win);
    result.set_win(win);
    link.Send(result);
  });

  // ---- army-group tower: closed until opened, then its floors are fought ----
  answers.Answer<pb::PBGTowerFightRequest, pb::PBGTowerFightResponse>([fight](Link& link, const pb::PBGTowerFightRequest& request) {
    pb::PBGTowerFightResponse reply;
    *reply.mutable_record() = fight(link, request.cmd(), nullptr);
    // The number moves on by one whether the fight is won or lost, since the outcome was not asked
    // for: a request for fight 3 is answered with 4.
    reply.mutable_info()->set_fight(request.fight() + 1);
    link.Send(reply);
  });

  // ---- ore ----
  answers.Answer<pb::PBOreHomeRequest, pb::PBOreHomeResponse>([](Link& link, const pb::PBOreHomeRequest&) {
    pb::PBOreHomeResponse reply;
    reply.set_output(10);
    reply.mutable_ore()->set_id(1);
    link.Send(reply);
  });
  answers.Answer<pb::PBCallHelperRequest, pb::PBCallHelperResponse>(
      [](Link& link, const pb::PBCallHelperRequest&) { link.Send(pb::PBCallHelperResponse()); });
  answers.Answer<pb::PBFindOreRequest, pb::PBFindOreResponse>([](Link& link, const pb::PBFindOreRequest&) {
    pb::PBFindOreResponse reply;
    // The found ore has id 2, so it differs from the ore with id 1 in the home answer.
    reply.mutable_ore()->set_id(2);
    reply.mutable_ore()->add_type(1);
    link.Send(reply);
  });
  answers.Answer<pb::PBQuitOreRequest, pb::PBQuitOreResponse>([](Link& link, const pb::PBQuitOreRequest&) { link.Send(pb::PBQuitOreResponse()); });

  // ---- guild PK: an attack is a fight, a repair a reward ----
  answers.Answer<pb::PBGuildJoinPkRequest, pb::PBGuildJoinPkResponse>(
      [](Link& link, const pb::PBGuildJoinPkRequest&) { link.Send(pb::PBGuildJoinPkResponse()); });
  answers.Answer<pb::PBGuildPkHomeRequest, pb::PBGuildPkHomeResponse>([](Link& link, const pb::PBGuildPkHomeRequest&) {
    pb::PBGuildPkHomeResponse reply;
    reply.set_state(1);
    reply.set_canjoin(1);
    link.Send(reply);
  });
  answers.Answer<pb::PBGuildPkPointRequest, pb::PBGuildPkPointResponse>([fight](Link& link, const pb::PBGuildPkPointRequest& request) {
    pb::PBGuildPkPointResponse reply;
    reply.set_type(request.type());
    // Only type 0 brings a record and an outcome; for other types both fields stay unset.
    if (request.type() == 0) {
      int32_t win = 0;
      *reply.mutable_record() = fight(link, request.cmd(), &win);
      reply.set_win(win);
    }
    // Paid for both kinds of request, and for an attack also when it is lost.
    AddEntry(reply.mutable_reward(), kGold, 50);
    link.Send(reply);
  });

  // ---- guild battle: the own guild holds fort 1 ----
  answers.Answer<pb::PBGBattleDefenceRequest, pb::PBGBattleDefenceResponse>([](Link& link, const pb::PBGBattleDefenceRequest& request) {
    pb::PBGBattleDefenceResponse reply;
    reply.set_operation(request.operation());
    reply.set_position(request.position());
    // The given players all go to the one requested position. The list is echoed and not saved, so
    // the guild battle's home answer still shows its stored defenders.
    for (int32_t pid : request.pids()) {
      auto* d = reply.add_defends();
      d->set_pid(pid);
      d->set_position(request.position());
    }
    link.Send(reply);
  });
  answers.Answer<pb::PBGBattleFightRequest, pb::PBGBattleFightResponse>([fight](Link& link, const pb::PBGBattleFightRequest& request) {
    pb::PBGBattleFightResponse reply;
    int32_t win = 0;
    *reply.mutable_record() = fight(link, request.cmd(), &win);
    reply.set_win(win);
    link.Send(reply);
  });

  // ---- escort ----
  answers.Answer<pb::PBHelpRegistRequest, pb::PBHelpRegistResponse>(
      [](Link& link, const pb::PBHelpRegistRequest&) { link.Send(pb::PBHelpRegistResponse()); });
  answers.Answer<pb::PBRefreshDartRequest, pb::PBRefreshDartResponse>([](Link& link, const pb::PBRefreshDartRequest&) {
    pb::PBRefreshDartResponse reply;
    reply.set_dart(2);
    link.Send(reply);
  });
  answers.Answer<pb::PBCanHelpListRequest, pb::PBCanHelpListResponse>([](Link& link, const pb::PBCanHelpListRequest&) {
    pb::PBCanHelpListResponse reply;
    auto* helper = reply.add_helpers();
    helper->set_pid(kOpponent);
    helper->set_name("helper");
    link.Send(reply);
  });
  answers.Answer<pb::PBMonstopRequest, pb::PBMonstopResponse>([](Link& link, const pb::PBMonstopRequest&) { link.Send(pb::PBMonstopResponse()); });
  answers.Answer<pb::PBDartBlessOpenRequest, pb::PBDartBlessOpenResponse>([](Link& link, const pb::PBDartBlessOpenRequest&) {
    pb::PBDartBlessOpenResponse reply;
    // The blessing is shown as coming from the demo opponent.
    reply.mutable_bless()->set_pid(kOpponent);
    link.Send(reply);
  });
  answers.Answer<pb::PBDartFightRequest, pb::PBDartFightResponse>([fight](Link& link, const pb::PBDartFightRequest& request) {
    pb::PBDartFightResponse reply;
    int32_t win = 0;
    *reply.mutable_record() = fight(link, request.cmd(), &win);
    reply.set_win(win);
    reply.mutable_reward()->set_key(kGold);
    // A loss still sends the entry, with amount 0, so the client finds the reward's key in both
    // cases.
    reply.mutable_reward()->set_value(win ? 200 : 0);
    link.Send(reply);
  });

  // ---- single PK: a started fight's result is pushed at once ----
  answers.Answer<pb::PBSinglePkRequest, pb::PBSinglePkResponse>([](Link& link, const pb::PBSinglePkRequest&) {
    pb::PBSinglePkResponse reply;
    reply.set_state(1);
    link.Send(reply);
  });
  answers.Answer<pb::PBSinglePkFightRequest, pb::PBSinglePkFightResponse>([fight](Link& link, const pb::PBSinglePkFightRequest& request) {
    pb::PBSinglePkFightResponse reply;
    reply.set_type(request.type());
    link.Send(reply);
    // The request is acknowledged for any type, but type 1 alone starts a fight and has a result
    // to push.
    if (request.type() != 1) return;
    pb::PBSinglePkFightResult result;
    int32_t win = 0;
    *result.mutable_record() = fight(link, result.cmd(), &win);
    result.set_win(win);
    // Win or lose, the result carries 30.
    AddEntry(result.mutable_reward(), kGold, 30);
    link.Send(result);
  });

  // ---- god fight: the ranked phase; a refresh lists opponents, a match is a fight ----
  answers.Answer<pb::PBGodFightHomeRequest, pb::PBGodFightHomeResponse>([](Link& link, const pb::PBGodFightHomeRequest&) {
    pb::PBGodFightHomeResponse reply;
    reply.set_star(1);
    reply.set_rank(100);
    reply.set_pool(1);
    link.Send(reply);
  });
  answers.Answer<pb::PBGodMatchFightRequest, pb::PBGodMatchFightResponse>([fight](Link& link, const pb::PBGodMatchFightRequest& request) {
    // A refresh is answered with the opponent list alone. No PBGodMatchFightResponse follows, so a
    // client must expect a different message type here.
    if (request.isrefresh() == 1) {
      pb::PBGodRefreshOppoResult oppos;
      // Agrees with the rank in the home answer; the listed opponent stands one place above, at
      // 99.
      oppos.set_myrank(100);
      auto* o = oppos.add_oppos();
      o->set_pid(kOpponent);
      o->set_name("opponent");
      o->set_rank(99);
      link.Send(oppos);
      return;
    }
    pb::PBGodMatchFightResponse reply;
    int32_t win = 0;
    *reply.mutable_record() = fight(link, request.cmd(), &win);
    reply.set_win(win);
    // A win shows star 2 and rank 90. A loss shows star 1 and rank 100, the home answer's values,
    // which stay the same there after a win because neither is stored.
    reply.set_star(win ? 2 : 1);
    reply.set_rank(win ? 90 : 100);
    link.Send(reply);
  });
  answers.Answer<pb::PBGodPressRequest, pb::PBGodPressResponse>([](Link& link, const pb::PBGodPressRequest&) {
    pb::PBGodPressResponse reply;
    AddEntry(reply.mutable_reward(), 1, 10);
    link.Send(reply);
  });

  // ---- not offered by the development server: the default refusal ----
  answers.NotOffered<pb::PBPVPTeamSetRequest, pb::PBPVPTeamSetResponse>();
  answers.NotOffered<pb::PBTeamInviteRequest, pb::PBTeamInviteResponse>();
  answers.NotOffered<pb::PBTeamTowerRewardRequest, pb::PBTeamTowerRewardResponse>();
}

}  // namespace devserver
