// The game port's dungeon fights: the start reply hands out the seed of the fight, and the end
// reply settles the fight the session started: won when the records show every enemy that was
// hit in the last wave brought down, lost otherwise; a win earns the dungeon's coin drop.
#include <map>
#include <random>
#include <vector>

#include "answers.h"
#include "config/csv_table.h"
#include "config/rows/play_tables.h"
#include "proto/Game.pb.h"
#include "proto/Hero.pb.h"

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

// The demo character's fighting team, the one the fight tables of the sample package are made
// for: the player character and two heroes, with their levels, fight attributes and HP, and the
// team skill group.
struct TeamHero {
  int32_t hid;
  int32_t level;
  std::vector<int32_t> attrs;
  std::vector<int64_t> exAttrs;
  std::vector<int32_t> skill;
};
const std::vector<TeamHero>& DemoTeam() {
  static const std::vector<TeamHero> team = {
      {20001, 30, {0, 0, 15, 350, 60, 45, 0, 100}, {0, 6000}, {2, 7001, 0, 7002}},
      {20002, 25, {0, 0, 5, 280, 30, 20}, {0, 4500}, {1}},
      {0, 0, {}, {}, {}},
      {20003, 20, {0, 0, 0, 260}, {0, 4200}, {3}},
  };
  return team;
}
constexpr int32_t kTeamSkillGroup = 50;
constexpr int32_t kTeamSkillLevel = 1;
// The hero skill lists a session holds; the third carries the team skills' extra levels.
constexpr int kHeroSkillLists = 3;

}  // namespace

void DevServer::AddFightAnswers() {
  game_.On(pb::__PBHeroListRequest, [this](TestPeer& peer, const Envelope&) {
    pb::PBHeroListResponse reply;
    for (const TeamHero& h : DemoTeam()) {
      if (h.hid == 0) continue;
      auto* hero = reply.add_heros();
      hero->set_hid(h.hid);
      for (int32_t v : {h.level, 0, 0, 0, 0}) hero->add_attrs(v);
    }
    Send(peer, reply);
  });

  game_.On(pb::__PBTeamListRequest, [this](TestPeer& peer, const Envelope&) {
    pb::PBTeamListResponse reply;
    auto* team = reply.add_teams();
    team->set_tid(0);
    for (const TeamHero& h : DemoTeam()) {
      auto* p = team->add_list();
      p->set_hid(h.hid);
      for (int32_t v : h.attrs) p->add_attrs(v);
      for (int64_t v : h.exAttrs) p->add_exattrs(v);
      for (int32_t v : h.skill) p->add_skill(v);
    }
    for (int32_t v : {0, 1, 2, 3}) team->add_formation(v);
    team->add_spells(0);
    team->add_spells(kTeamSkillGroup);
    auto* spell = reply.add_spells();
    spell->set_id(kTeamSkillGroup);
    spell->add_attrs(kTeamSkillLevel);
    Send(peer, reply);
    // The team skill's level is read with the hero skill lists, which the server pushes.
    pb::PBRefreshHeroSkill skills;
    for (int i = 0; i < kHeroSkillLists; ++i) skills.add_skills();
    Send(peer, skills);
  });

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
