// Drives a fight the way the fight state does: the start of a wave, then steps, each followed
// by the end test; a new wave resets the living attackers (and heals them in the fight types
// that heal) and starts again. The dump has one "start:" or "step N:" line per computed round
// followed by its events.
#pragma once

#include <string>

#include "fight/fight_manager.h"
#include "records/record.h"

namespace fight::testing {

struct FightRun {
  std::string dump;
  FightResult result = FightResult::NONE;
  int steps = 0;
  std::vector<std::shared_ptr<RecordTurn>> turns;
};

inline FightRun RunFight(int maxSteps = 5000) {
  FightManager& fm = FightManager::Instance();
  FightRun run;
  auto turn = std::make_shared<RecordTurn>();
  fm.StartFight();
  run.dump += "start:\n" + DumpRound(*fm.recordRound);
  turn->rounds.push_back(fm.recordRound);
  for (int step = 1; step <= maxSteps; ++step) {
    const FightManager::StepResult r = fm.Step();
    run.steps = step;
    run.dump += "step " + std::to_string(step) + ":\n" + DumpRound(*r.round);
    turn->rounds.push_back(r.round);
    if (r.result == FightResult::NEXT) {
      run.turns.push_back(turn);
      turn = std::make_shared<RecordTurn>();
      run.dump += "start:\n" + DumpRound(*r.waveStart);
      turn->rounds.push_back(r.waveStart);
      continue;
    }
    if (r.result != FightResult::NONE) {
      run.result = r.result;
      break;
    }
  }
  run.turns.push_back(turn);
  return run;
}

// A run's dump with the result line and the formation-skill uses, as the golden files hold it.
inline std::string GoldenDump(const FightRun& run) {
  const FightManager& fm = FightManager::Instance();
  std::string got = run.dump;
  got += "result " + std::string(FightResultName(run.result)) + " round " +
         std::to_string(fm.fightInfo->turnCount) + " failCount " + std::to_string(fm.fightInfo->failCount) + "\n";
  for (const auto& u : fm.useSkillList) {
    got += "skill " + std::to_string(u.skillid) + " wave " + std::to_string(u.turn) + " round " +
           std::to_string(u.round) + " count " + std::to_string(u.count) + "\n";
  }
  return got;
}

}  // namespace fight::testing
