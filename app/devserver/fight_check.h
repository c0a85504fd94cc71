// The server's side of a dungeon fight: the team it hands the player, and its own computation
// of the fight it started, with the fight engine the client runs, to check the record an
// end-fight request brings back.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "records/fight_types.h"
#include "records/record.h"
#include "proto/Game.pb.h"
#include "proto/Hero.pb.h"

namespace fight {
class FightManager;
}

namespace devserver {

struct TeamHero {
  int32_t hid = 0;  // 0: an empty slot
  int32_t level = 0;
  std::vector<int32_t> attrs;
  std::vector<int64_t> exAttrs;
  std::vector<int32_t> skill;
};

// The player's fighting team: its heroes in formation order and its formation skill group.
struct Team {
  std::vector<TeamHero> heroes;
  int32_t skillGroup = 0;
  int32_t skillLevel = 1;
  // The group's extra level, from the third hero skill list.
  int32_t skillExtraLevel = 0;
};

// The team the sample package's fight tables are made for: the player character and two heroes.
Team DemoTeam();

// The replies that hand the team out.
protobuf::PBHeroListResponse HeroList(const Team& team);
protobuf::PBTeamListResponse TeamList(const Team& team);
protobuf::PBRefreshHeroSkill HeroSkills(const Team& team);

// A fight's events wave by wave, each step's as the client hands them over: a wave's opening
// events go with its first step.
using FightWaves = std::vector<std::vector<std::vector<fight::RecordAttack>>>;
// Runs the fight set up in `fm` from its start to its end (or a bound of 10000 steps), calling
// `beforeStep` before every step, where the player's choices are made.
FightWaves RunFight(fight::FightManager& fm, const std::function<void()>& beforeStep, fight::FightResult& result);

struct FightCheck {
  bool matches = false;
  bool won = false;
  std::string why;  // what differed, for the log
};

// Computes dungeon `dungeon`'s fight for `team` and `seed`, taking the player's formation skills
// when the request's list says they took effect, and compares the request's record and skill
// list with it event by event. Reads the process's tables.
FightCheck CheckDungeonFight(const Team& team, int32_t dungeon, int32_t seed, const protobuf::PBEndFightRequest& request);

}  // namespace devserver
