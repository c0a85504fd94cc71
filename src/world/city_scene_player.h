// One other player's model in the city, on the template "ScenePlayerRole": an active player
// wanders between the city's wander points (stands 5 seconds, walks to a random point until within
// 0.5, stands again) with its follower hero keeping up; a showcase player stands still in its slot.
// Its object's name carries the player's index in its list after a 10-character prefix
// ("playerRole3", "playerShow0"). The children "PlayerAgent" and "Follower" stand for the agent
// and the follower's state a scene editor would set.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/ranking_info.h"
#include "engine/camera.h"
#include "engine/object.h"
#include "ui/visual_scripts.h"
#include "world/city_navigation.h"
#include "world/city_player_state.h"

namespace world {

class SceneplayerManager : public engine::Cloneable<SceneplayerManager> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("SceneplayerManager").Field("distance", distance).Field("staytime", staytime)
        .Field("playerspeed", playerspeed);
    f.Handles(PlayerAgent, Player, NPC, TitleColor, playerObj, positions, nextpos, RoleCamera);
  }

  engine::Handle<NavMeshAgent> PlayerAgent;
  engine::Handle<CityPlayerState> Player;
  engine::Handle<CityPlayerState> NPC;
  float distance = 2;
  engine::Handle<ui::FontColorManager> TitleColor;
  engine::Handle<engine::GameObject> playerObj;
  std::shared_ptr<data::ScenePlayerInfo> info;
  std::vector<engine::Handle<engine::GameObject>> positions;
  float staytime = 5;
  float playerspeed = 10;
  float time = 0;
  bool playerisRun = false;
  engine::Handle<engine::GameObject> nextpos;  // the wander point's object
  engine::Handle<engine::Camera> RoleCamera;
  bool IsShowPlayer = false;
  float speed = 0;
  bool isRun = false;

  void SetPositionsInfo(engine::GameObject* city);
  void SetRole();
  void SetShowRole();
  void CreateHero();
  void CreateHeroModel(const std::string& modelName);
  void CreateFollow(int follow);
  void CreateFollowModel(const std::string& modelName, int heroID);
  // The scripts' synchronous forms: the model of `info.role` (the default look without a row)
  // from a loaded template at once, and the follower hero's model swapped (-1 removes it).
  void CreateMine();
  void AddFollow(int follow);

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  // The entry of `list` this object's name points at; none when the name or index is off.
  std::shared_ptr<data::ScenePlayerInfo> InfoFromName(const std::vector<std::shared_ptr<data::ScenePlayerInfo>>& list) const;
  void TakeTitleColor();
};

}  // namespace world
