// The game port's dungeon fights: the team replies hand out the player's team, the start reply
// the seed of the fight, and the end reply settles the fight the session started: its record
// must be the server's own computation of that fight, or it is refused; a win earns the
// dungeon's coin drop. A world-boss start is answered with the fight itself, pushed after it.
#include <random>
#include <vector>

#include "answers.h"
#include "fight_check.h"
#include "package_tables.h"
#include "config/csv_table.h"
#include "config/rows/play_tables.h"
#include "proto/Game.pb.h"
#include "proto/Hero.pb.h"
#include "proto/Pve.pb.h"

namespace devserver {
namespace {

namespace pb = ::protobuf;

constexpr int32_t kNormalFight = 1;
constexpr int32_t kWorldBossFight = 5;
constexpr int32_t kGold = 1;

int32_t FreshSeed() {
  static std::mt19937 gen{std::random_device{}()};
  return static_cast<int32_t>(gen());
}

}  // namespace

void DevServer::AddFightAnswers() {
  AnswerTable answers(game_);
  answers.Answer<pb::PBHeroListRequest, pb::PBHeroListResponse>([this](Link& link, const pb::PBHeroListRequest&) { link.Send(HeroList(options_.team)); });
  answers.Answer<pb::PBTeamListRequest, pb::PBTeamListResponse>([this](Link& link, const pb::PBTeamListRequest&) {
    link.Send(TeamList(options_.team));
    // The team skill's level is read with the hero skill lists, which the server pushes.
    link.Send(HeroSkills(options_.team));
  });

  answers.Answer<pb::PBStartFightRequest, pb::PBStartFightResponse>([this](Link& link, const pb::PBStartFightRequest& request) {
    pb::PBStartFightResponse reply;
    Session* session = SessionOf(link);
    if (!session) {
      reply.set_result(kUnknownSession);
      link.Send(reply);
      return;
    }
    // The world boss is fought here: the start reply carries no seed, the fight follows it.
    if (request.type() == kWorldBossFight) {
      reply.add_other(kWorldBossFight);
      reply.add_other(0);
      link.Send(reply);
      link.Send(WorldBossFight(link));
      return;
    }
    const auto& dungeons = config::CSVTable<int32_t, DataTables::ConfigDungeon>::Instance();
    // Only dungeon fights (chapter, dungeon) are played here; a package without dungeon rows
    // accepts any dungeon.
    const bool named = request.param_size() >= 2;
    const int32_t dungeon = named ? request.param(1) : 0;
    if (request.type() != kNormalFight || !named || (dungeons.getDataCount() > 0 && !dungeons.containsId(dungeon))) {
      reply.set_result(kUnknownDungeon);
      link.Send(reply);
      return;
    }
    session->fightType = request.type();
    session->fightChapter = request.param(0);
    session->fightDungeon = dungeon;
    lastFightSeed_ = options_.fightSeed ? *options_.fightSeed : FreshSeed();
    session->fightSeed = lastFightSeed_;
    reply.set_seed(lastFightSeed_);
    reply.add_other(request.type());
    reply.add_other(0);
    link.Send(reply);
  });

  answers.Answer<pb::PBEndFightRequest, pb::PBEndFightResponse>([this](Link& link, const pb::PBEndFightRequest& request) {
    pb::PBEndFightResponse reply;
    Session* session = SessionOf(link);
    if (!session || session->fightType == 0 || session->fightType != request.type()) {
      reply.set_result(kNoFight);
      link.Send(reply);
      return;
    }
    reply.set_type(session->fightType);
    session->fightType = 0;
    ++fightsSettled_;
    LoadFightTables(options_.packageFolder);
    const FightCheck check = CheckDungeonFight(options_.team, session->fightDungeon, session->fightSeed, request);
    if (!check.matches) {
      engine::log::Warn("devserver: end-fight record refused: {}", check.why);
      ++fightsRefused_;
      reply.set_result(kRecordRefused);
      link.Send(reply);
      return;
    }
    if (check.won) {
      auto row = config::CSVTable<int32_t, DataTables::ConfigDungeon>::Instance().getDataById(session->fightDungeon);
      if (row && row->dropCoin > 0) {
        auto* e = reply.add_rewards();
        e->set_key(kGold);
        e->set_value(row->dropCoin);
      }
    }
    link.Send(reply);
  });
}

}  // namespace devserver
