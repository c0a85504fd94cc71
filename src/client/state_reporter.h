// The readable trace of a run: one line per state change, window opened or closed, note shown,
// patch step, request sent and reply received, fight round and attack show, and a closing summary.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/game_status.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace ui {
class FloatingInfo;
}

namespace client {

// The name of an attack show's movement pattern ("NearAtk"), or "type N" outside the seven.
std::string AttackTypeName(int type);

// One step of the road the main screen's script plays, with its result ("reward taken").
struct RoadStep {
  std::string name;
  std::string result;
  bool ok = false;
};

// What one run went through, for the closing summary.
struct RoadSummary {
  double secondsToHome = -1;  // clock time at the first HOME frame; -1 when never reached
  int64_t framesToHome = -1;
  int requestsSent = 0;
  int repliesReceived = 0;
  std::string lastSent;      // message name of the last request
  std::string lastReceived;  // and of the last reply
  std::string lastState;
  std::string lastText;      // the last note, message box or update-screen failure shown
  std::vector<std::string> patchFiles;  // save paths the patch pass was to download
  bool patchDone = false;
  // The fight step of the road: "none" until the road plays one.
  std::string fightResult = "none";
  int fightRounds = 0;
  std::set<int> attackTypesShown;  // the movement patterns (RoleAtkType values) of the attacks shown
  // The script's road: its steps in order, the one under way, and whether it said it was over.
  std::vector<RoadStep> steps;
  std::string stepAt;
  bool stepsFinished = false;
  bool StepsOk() const;  // over, and every step done
};
RoadSummary& Summary();

// Which road the scripts play and as whom: the road's name ("main", or "peer" for the second
// client) and the account to sign in with (empty: the login script's own).
struct RoadOptions {
  std::string road = "main";
  std::string account;
};
RoadOptions& Options();
// The scripts' side of the road: "RoadName()" and "RoadAccount()" read the options,
// "RoadPassword()" the environment's RPG_ACCOUNT_PASSWORD (empty when unset), and
// "RoadBegin(name)", "RoadStep(name, result, ok)" and "RoadFinished()" report into the summary
// and the log; "RoadTap(path)" touches the screen where a shown window object is, and
// "RoadShown(path)" tells whether it is shown.
void InstallRoadScript();
// The summary's lines: time to HOME, requests, patch, fight, frames, and where the run stood.
std::vector<std::string> SummaryLines(const RoadSummary& s, int64_t frames, double seconds, bool completed);

// Watches the run once a frame: logs every change of the current state, of the open windows,
// of the notes and of the update screen; `reached` once the road's last state is current after
// the ones before it, in order (and, with `awaitSteps`, the script has said its road is over),
// and the engine is told to quit on the frame after. The road to
// the main city is {HOME}; through a dungeon fight and back, {HOME, BATTLE, HOME}. Each fight
// round shown gets a line, each attack show one with its movement pattern, and the result
// window's outcome and the patterns shown go into the summary.
class StateReporter : public engine::Described<StateReporter> {
 public:
  explicit StateReporter(std::vector<core::GameStatus> road, bool awaitSteps = false)
      : road_(std::move(road)), awaitSteps_(awaitSteps) {}
  explicit StateReporter(core::GameStatus target) : road_{target} {}
  void Describe(engine::Fields& f) { f.Name("StateReporter"); }
  void Update() override;
  bool reached = false;

 private:
  void WatchState();
  void WatchWindows();
  void WatchNotes();
  void WatchUpdateScreen();
  void WatchFight();
  void WatchShows();

  std::vector<core::GameStatus> road_;
  bool awaitSteps_ = false;
  size_t passed_ = 0;
  const void* last_ = nullptr;
  std::set<std::string> open_;
  std::vector<engine::Handle<ui::FloatingInfo>> notes_;
  std::string updateLab_, failText_, progress_;
  bool listSeen_ = false;
  int64_t roundsSeen_ = 0;  // the director's rounds begun, as far as reported
  const void* waveEntry_ = nullptr;  // the wave the last reported round was shown in
  int wave_ = 0;
  int waveRounds_ = 0;
  bool resultSeen_ = false;
  // The attack show seen running last frame: its skill, attacker and pattern (-1: none).
  int showSkill_ = 0, showType_ = -1;
  const void* showActor_ = nullptr;
};

}  // namespace client
