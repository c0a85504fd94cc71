// The two game states that drive a fight on screen: BATTLE computes a client-side fight step by
// step in time with the director and sends the end-fight request, ARENA replays a fight the
// server recorded one recorded round at a time. Both build the fight map, start the director and
// open the fight windows; InstallFightStates puts them into the game manager's state list.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "data/fight_state.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "fight/fight_designer.h"
#include "fight/view/replay_direction.h"
#include "records/record.h"

namespace fight {
class FightManager;
}

namespace fightview {

class FightRenderer;

// Builds the map and scene of a fight into `mapObj` (none when the map template is missing).
// The normal-map variant leaves the elevators alone.
void CreateMapAndScene(const std::string& mapName, const std::string& sceneName, bool findElevators,
                       engine::Handle<engine::GameObject>& mapObj);

// The fight-window steps both states share; `opened` runs once the fight window has opened and
// has been handed to the fight.
void OpenFightWindows(data::FightType type, engine::Handle<engine::GameObject>& dragObj,
                      std::function<void()> opened = {});
void CloseFightWindows();

// What the two fight states share: the engine and the director, the fight's type, map and scene
// names and objects, the director's fixed-rate and late steps, and the leaving of the fight.
class FightStateBase : public core::GameState {
 public:
  bool CanSwitch(core::GameState*) override { return true; }
  bool Exit(core::GameState* next) override;
  bool FixedUpdate() override;
  bool LateUpdate() override;
  // Leaving the fight: time scale 1, the stage, the fight windows, the map and the drag surface go.
  virtual void QuitFight();

  fight::FightManager& manager;
  FightRenderer& render;
  data::FightType curFightType = data::FightType::NONE;
  // The game manager's configured map and scene until a fight type names its own.
  std::string loadMapName;
  std::string loadSceneName;
  engine::Handle<engine::GameObject> mapGameObj;
  engine::Handle<engine::GameObject> dragUIChildObj;

 protected:
  FightStateBase();
};

class BattleState final : public FightStateBase {
 public:
  core::GameStatus type() const override { return core::GameStatus::BATTLE; }
  bool Enter(core::GameState* prev) override;
  bool Update() override;

  void LoadMap();
  // False when the fight type's set-up was abandoned.
  bool EnterFightInit();
  // The wave snapshot of both teams as they stand now.
  std::shared_ptr<fight::RecordTurn> GetTurn() const;
  // The other side comes from the fight type's set-up: nothing to make here.
  void CreateDefends() {}
  // In a dungeon fight, opens the story at `stageID` of the dungeon's story list.
  void CheckStory(int stageID);
  void FightEnd();
  void QuitFight() override;

  // The end-fight request waiting for the connection to come back.
  bool endFightPending = false;

 private:
  void NextWave();
  void NextStep();
  void EndOfFight(int result);
  void SendEndFight();
  void Abandon(const char* why);
  bool setUpFailed_ = false;
};

class ArenaState final : public FightStateBase, public ReplayDirection {
 public:
  core::GameStatus type() const override { return core::GameStatus::ARENA; }
  bool Enter(core::GameState* prev) override;
  bool Update() override;

  void LoadMap();
  void EnterFightInit();
  // At a new wave of the replay: the own side's rage and the team energy start again.
  void InitRage() override;
  void UpdateNewTurnInfo() override;
  // The player skipped: the rest of the record is dropped and the replay ends.
  void JumpFight() override;
  void FightEnd();
  void QuitFight() override;

 private:
  bool ended_ = false;
};

// Installs BATTLE and ARENA into the game manager's list (before it makes its states) and the
// end-fight request's records.
void InstallFightStates();

// The test scene's own start-up: ten states (no Open, SPECIALUI or MANOR), SPLASH first, no
// network, SDK, settings or heartbeat. A requested status reaches the state of that type.
class FightGameManager : public engine::Cloneable<FightGameManager> {
 public:
  static FightGameManager* Instance();
  std::vector<int32_t> Attacks, Defenders1, Defenders2, Defenders3;
  std::string LoadMapName;
  std::shared_ptr<core::GameState> curState;
  std::vector<std::shared_ptr<core::GameState>> states;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  bool ChangeState(core::GameStatus stat);
  // Frees the assets nothing holds any more, then collects the script state's garbage.
  void GCCollect();
  void Describe(engine::Fields& f) { f.Name("FightGameManager"); }
};

}  // namespace fightview
