// The game port's dungeon fights: the start reply hands out the seed of the fight, and the end
// reply settles the fight the session started: won when the records show every enemy that was
// hit in the last wave brought down, lost otherwise; a win earns the dungeon's coin drop.
#include <map>
#include <random>

#include "answers.h"
#include "config/csv_table.h"
#include "config/rows/play_tables.h"
#include "proto/Game.pb.h"

namespace devserver {
namespace {

namespace pb = ::protobuf;
using net::Envelope;
using net::testing::TestPeer;

constexpr int32_t kNormalFight = 1;
constexpr int32_t kGold = 1;
constexpr int kFirstEnemyPos = 6;
constexpr int kLastEnemyPos = 11;

int32_t FreshSeed() {
  static std::mt19937 gen{std::random_device{}()};
  return static_cast<int32_t>(gen());
}

// The last wave's final HP of each enemy position that an HP event names.
bool EnemiesDown(const pb::PBRecordInfo& record) {
  if (record.turnlist_size() == 0) return false;
  std::map<int, int64_t> hp;
  for (const auto& round : record.turnlist(record.turnlist_size() - 1).rounds())
    for (const auto& a : round.attacks())
      if ((a.type() == 3 || a.type() == 7) && a.position() >= kFirstEnemyPos && a.position() <= kLastEnemyPos)
        hp[a.position()] = a.last();
  if (hp.empty()) return false;
  for (const auto& [pos, last] : hp)
    if (last > 0) return false;
  return true;
}

}  // namespace

void DevServer::AddFightAnswers() {
  game_.On(pb::__PBStartFightRequest, [this](TestPeer& peer, const Envelope& env) {
    auto request = Read<pb::PBStartFightRequest>(env);
    if (!request) return;
    pb::PBStartFightResponse reply;
    Session* session = SessionOf("");
    if (!session) {
      reply.set_result(kUnknownSession);
      Send(peer, reply);
      return;
    }
    const auto& dungeons = config::CSVTable<int32_t, DataTables::ConfigDungeon>::Instance();
    // Only dungeon fights (chapter, dungeon) are played here; a package without dungeon rows
    // accepts any dungeon.
    const bool named = request->param_size() >= 2;
    const int32_t dungeon = named ? request->param(1) : 0;
    if (request->type() != kNormalFight || !named || (dungeons.getDataCount() > 0 && !dungeons.containsId(dungeon))) {
      reply.set_result(kUnknownDungeon);
      Send(peer, reply);
      return;
    }
    session->fightType = request->type();
    session->fightChapter = request->param(0);
    session->fightDungeon = dungeon;
    lastFightSeed_ = options_.fightSeed ? *options_.fightSeed : FreshSeed();
    reply.set_seed(lastFightSeed_);
    reply.add_other(request->type());
    reply.add_other(0);
    Send(peer, reply);
  });

  game_.On(pb::__PBEndFightRequest, [this](TestPeer& peer, const Envelope& env) {
    auto request = Read<pb::PBEndFightRequest>(env);
    if (!request) return;
    pb::PBEndFightResponse reply;
    Session* session = SessionOf("");
    if (!session || session->fightType == 0 || session->fightType != request->type()) {
      reply.set_result(kNoFight);
      Send(peer, reply);
      return;
    }
    reply.set_type(session->fightType);
    if (EnemiesDown(request->data())) {
      auto row = config::CSVTable<int32_t, DataTables::ConfigDungeon>::Instance().getDataById(session->fightDungeon);
      if (row && row->dropCoin > 0) {
        auto* e = reply.add_rewards();
        e->set_key(kGold);
        e->set_value(row->dropCoin);
      }
    }
    session->fightType = 0;
    ++fightsSettled_;
    Send(peer, reply);
  });
}

}  // namespace devserver
