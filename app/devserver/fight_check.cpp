/*
 * Replays a dungeon fight from its seed and compares the events it yields with the record a
 * request sends. CheckDungeonFight ties the steps together: PlayerOf turns the same replies the
 * client receives into the engine's player data, RunFight steps the engine while a callback feeds
 * in the formation skills, and Differs names the first mismatch. Since the engine reads the shared
 * Database::game, the swapped-in player must be in place before the fight is set up and stay until
 * the run is over.
 */
#include "fight_check.h"

#include <fmt/format.h>

#include <utility>

#include "data/database.h"
#include "data/game_data.h"
#include "data/hero_info.h"
#include "fight/fight_manager.h"
#include "fight/fight_tables.h"
#include "records/record.h"

namespace devserver {
namespace {

namespace pb = ::protobuf;
using fight::FightManager;
using fight::FightResult;
using Waves = FightWaves;

// The engine reads the player's data from the session's holder: for the computation it holds
// the server's picture of the player, and the process's own comes back after.
class ServerSidePlayer {
 public:
  // The swap lasts as long as the object, so each early return of the caller also puts the
  // process's own player back.
  explicit ServerSidePlayer(std::shared_ptr<data::GameData> game) : saved_(std::exchange(Database::game, std::move(game))) {}
  ~ServerSidePlayer() { Database::game = std::move(saved_); }
  ServerSidePlayer(const ServerSidePlayer&) = delete;
  ServerSidePlayer& operator=(const ServerSidePlayer&) = delete;

 private:
  std::shared_ptr<data::GameData> saved_;
};

// The player as the team replies describe it.
std::shared_ptr<data::GameData> PlayerOf(const Team& team, int32_t dungeon) {
  auto game = std::make_shared<data::GameData>();
  const pb::PBHeroListResponse heroes = HeroList(team);
  for (const pb::PBHeroInfo& hero : heroes.heros()) {
    // A hero without a table row is left out of the bag, though its slot in the team list below
    // remains.
    auto row = fight::tables::Row<DataTables::ConfigHero>(hero.hid());
    if (!row) continue;
    game->bagInfo->CreateHeroInfo(row);
    auto info = game->bagInfo->GetHeroInfo(hero.hid());
    // A fresh list makes the attributes exactly the reply's five values, level first, whatever
    // CreateHeroInfo set up.
    info->attrs = data::NewInts();
    for (int32_t v : hero.attrs()) info->attrs->Add(v);
  }
  auto teams = std::make_shared<pb::PBTeamListResponse>(TeamList(team));
  for (int i = 0; i < teams->teams_size(); ++i) {
    auto info = std::make_shared<data::TeamInfo>();
    // The pointer aims at one team but shares ownership of the whole reply, which therefore
    // outlives this function for as long as the pointer is held.
    info->SetTeamInfo(std::shared_ptr<pb::PBTeamInfo>(teams, teams->mutable_teams(i)));
    game->teamListInfo.push_back(info);
  }
  for (int i = 0; i < teams->spells_size(); ++i) {
    auto spell = std::make_shared<data::SpellInfo>(std::shared_ptr<pb::PBSpellInfo>(teams, teams->mutable_spells(i)));
    game->SpellListInfo[spell->id] = spell;
  }
  game->heroSkillList->Clear();
  const pb::PBRefreshHeroSkill skills = HeroSkills(team);
  for (const auto& list : skills.skills()) *game->heroSkillList->Add() = list;
  game->CurrentTeamIndex = 0;
  game->CurrentFightTypeEnum = data::FightType::NORMAL;
  game->CurrentFightDungeonID = dungeon;
  return game;
}

bool SameMoment(const fight::UseSkillInfo& u, const FightManager& fm) {
  return u.turn == fm.turn && u.round == fm.round && u.count == fm.count;
}

// Returns an empty string when everything agrees. Counts are compared at each level before
// indexing, so a shorter record is reported and never read past its end. Places in the messages
// count from 1.
std::string Differs(const Waves& computed, const pb::PBRecordInfo& sent) {
  if (sent.turnlist_size() != int(computed.size()))
    return fmt::format("{} waves sent, {} computed", sent.turnlist_size(), computed.size());
  for (size_t w = 0; w < computed.size(); ++w) {
    const auto& turn = sent.turnlist(int(w));
    if (turn.rounds_size() != int(computed[w].size()))
      return fmt::format("wave {}: {} steps sent, {} computed", w + 1, turn.rounds_size(), computed[w].size());
    for (size_t r = 0; r < computed[w].size(); ++r) {
      const auto& round = turn.rounds(int(r));
      if (round.attacks_size() != int(computed[w][r].size()))
        return fmt::format("wave {} step {}: {} events sent, {} computed", w + 1, r + 1, round.attacks_size(),
                           computed[w][r].size());
      for (size_t i = 0; i < computed[w][r].size(); ++i) {
        const auto& a = round.attacks(int(i));
        const fight::RecordAttack& c = computed[w][r][i];
        bool same = a.position() == c.position && a.type() == c.type && a.delta() == c.delta && a.last() == c.last &&
                    a.defender_size() == int(c.defender.size());
        for (int d = 0; same && d < a.defender_size(); ++d) same = a.defender(d) == c.defender[size_t(d)];
        if (!same)
          return fmt::format("wave {} step {} event {}: sent {} {} {} {}, computed {}", w + 1, r + 1, i + 1,
                             a.position(), a.type(), a.delta(), a.last(), fight::DumpEvent(c));
      }
    }
  }
  return "";
}

}  // namespace

// `waves` starts with one empty wave and gains one at each NEXT, so back() is valid throughout. If
// the bound runs out or the fight is abandoned, `result` is left at neither WIN nor FAIL. A change
// of wave also uses up one pass of the bound.
FightWaves RunFight(FightManager& fm, const std::function<void()>& beforeStep, FightResult& result) {
  FightWaves waves(1);
  fm.StartFight();
  result = FightResult::NONE;
  for (int guard = 0; guard < 10000 && !fm.Abandoned(); ++guard) {
    result = fm.CheckEnd();
    if (result == FightResult::WIN || result == FightResult::FAIL) break;
    if (result == FightResult::NEXT) {
      fm.SetNewTurn();
      // Only attackers still standing are carried into the next wave; empty places and fallen ones
      // are skipped.
      for (const auto& a : fm.attackers->team)
        if (a && a->curHP > 0) a->InitRoleAttr(), a->AddTurnHp();
      fm.StartFight();
      waves.emplace_back();
      continue;
    }
    beforeStep();
    // Holds events recorded before this step, such as the wave's opening ones. If the step returns
    // another round, they go in front: 2 pending and 3 new make one round of 5. If it returns the
    // same round, they are already in it and must not be added twice.
    auto pending = fm.recordRound;
    auto step = fm.GetNormailFightRecordRound();
    std::vector<fight::RecordAttack> round;
    if (pending && pending != step)
      for (const auto& a : pending->attacks) round.push_back(a);
    for (const auto& a : step->attacks) round.push_back(a);
    // A step without events leaves no entry, so step numbers in the record count only those with
    // events.
    if (!round.empty()) waves.back().push_back(std::move(round));
    // Dropped so that the next step does not take these events for pending ones.
    fm.recordRound.reset();
  }
  return waves;
}

Team DemoTeam() {
  Team team;
  team.heroes = {
      {20001, 30, {0, 0, 15, 350, 60, 45, 0, 100}, {0, 6000}, {2, 7001, 0, 7002}},
      {20002, 25, {0, 0, 5, 280, 30, 20}, {0, 4500}, {1}},
      {0, 0, {}, {}, {}},
      {20003, 20, {0, 0, 0, 260}, {0, 4200}, {3}},
  };
  team.skillGroup = 50;
  team.skillLevel = 1;
  return team;
}

pb::PBHeroListResponse HeroList(const Team& team) {
  pb::PBHeroListResponse reply;
  for (const TeamHero& h : team.heroes) {
    if (h.hid == 0) continue;
    auto* hero = reply.add_heros();
    hero->set_hid(h.hid);
    for (int32_t v : {h.level, 0, 0, 0, 0}) hero->add_attrs(v);
  }
  return reply;
}

// Unlike HeroList, this keeps empty slots, so list position and formation number stay in line: the
// demo team gives 0, 1, 2, 3 with slot 2 empty.
pb::PBTeamListResponse TeamList(const Team& team) {
  pb::PBTeamListResponse reply;
  auto* t = reply.add_teams();
  t->set_tid(0);
  int32_t slot = 0;
  for (const TeamHero& h : team.heroes) {
    auto* p = t->add_list();
    p->set_hid(h.hid);
    for (int32_t v : h.attrs) p->add_attrs(v);
    for (int64_t v : h.exAttrs) p->add_exattrs(v);
    for (int32_t v : h.skill) p->add_skill(v);
    t->add_formation(slot++);
  }
  t->add_spells(0);
  t->add_spells(team.skillGroup);
  auto* spell = reply.add_spells();
  spell->set_id(team.skillGroup);
  spell->add_attrs(team.skillLevel);
  return reply;
}

pb::PBRefreshHeroSkill HeroSkills(const Team& team) {
  // The team skill's extra level is read from the third list.
  pb::PBRefreshHeroSkill skills;
  // All three lists are added even without an extra level, so index 2 exists.
  for (int i = 0; i < 3; ++i) skills.add_skills();
  if (team.skillExtraLevel != 0) {
    auto* extra = skills.mutable_skills(2)->add_info();
    extra->set_key(team.skillGroup);
    extra->set_value(team.skillExtraLevel);
  }
  return skills;
}

FightCheck CheckDungeonFight(const Team& team, int32_t dungeon, int32_t seed, const pb::PBEndFightRequest& request) {
  std::vector<fight::UseSkillInfo> used;
  for (const auto& u : request.skillinfo()) used.push_back(fight::FromProto(u));
  FightCheck check;
  // Declared before `fm`, so it is destroyed after it and the engine never outlives the player it
  // reads.
  ServerSidePlayer player(PlayerOf(team, dungeon));
  FightManager fm;
  // Seeded before InitPVE, so any draw made during set-up already comes from the fight's seed.
  fm.random.SetSeed32(seed);
  fm.useSkillList.clear();
  if (!fm.InitPVE()) {
    check.why = "the fight cannot be set up";
    return check;
  }
  FightResult result = FightResult::NONE;
  // The player's formation skills are chosen at the moments the request's list has them take
  // effect; the engine's own picks for the player stay off.
  const Waves computed = RunFight(
      fm,
      [&] {
        fm.attackers->autoUseSkill = false;
        // The count of skills taken so far is the index of the next one sent. Entries are tried
        // while their moment is the current one, and the first accepted ends the search, so a step
        // takes at most one.
        for (size_t j = fm.useSkillList.size(); j < used.size() && SameMoment(used[j], fm); ++j)
          if (fm.AddUseFormation(used[j].skillid)) break;
      },
      result);
  if (fm.Abandoned()) {
    check.why = "the computation was abandoned";
    return check;
  }
  check.why = Differs(computed, request.data());
  // Equal events are not enough: a skill that was sent but never taken, say 3 sent and 2 taken,
  // also refuses the record.
  if (check.why.empty() && fm.useSkillList != used)
    check.why = fmt::format("{} formation skills sent, {} taken", used.size(), fm.useSkillList.size());
  check.matches = check.why.empty();
  check.won = check.matches && result == FightResult::WIN;
  return check;
}

}  // namespace devserver
