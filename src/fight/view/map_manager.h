// The anchors of a fight map: per wave the own and enemy positions, camera points, team centres
// and front lines; the start area, the transitions, the elevators and the parallax layers.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"

namespace core {
class SceneLoad;
}
namespace engine {
class AnimationClip;
}

namespace fightview {

enum class TransType : int { PlayAnim = 0, ElevatorMoveBridge = 1, ElevatorMoveTogether = 2, NotMove = 3, AutoMove = 4 };
enum class ElevatorIndex : int { None = -1, Elevator0 = 0, Elevator1 = 1, Elevator2 = 2 };
enum class RunIntoSceneType : int { RunIntoScene = 0, LocalBorn = 1, ElevatorBorn = 2, RunIntoScenePlayAnim = 3 };

using Anchors6 = std::array<engine::Transform*, 6>;

// The map's entry and its two transitions; a transition's clip is the template's own (a clip
// record with its curves, or "name:length:wrapMode").
struct MapManagerTransInfo {
  RunIntoSceneType _0_runIntoSceneType = RunIntoSceneType::RunIntoScene;
  ElevatorIndex elevator0 = ElevatorIndex::None;
  engine::Transform* ElevatorObj0 = nullptr;
  std::shared_ptr<const engine::AnimationClip> TransAnimClip0;
  TransType _1_TransType1 = TransType::AutoMove;
  ElevatorIndex elevator1 = ElevatorIndex::None;
  engine::Transform* ElevatorObj1 = nullptr;
  std::shared_ptr<const engine::AnimationClip> TransAnimClip1;
  TransType _2_TransType2 = TransType::AutoMove;
  ElevatorIndex elevator2 = ElevatorIndex::None;
  engine::Transform* ElevatorObj2 = nullptr;
  std::shared_ptr<const engine::AnimationClip> TransAnimClip2;
};

// The scene's extra-scene switch: at the wave `checkturn` the director shows ShowObj and hides
// HideObj; the end of the fight's show puts them back. Templates name both by their paths below
// the component's object.
class SetExScene : public engine::Cloneable<SetExScene> {
 public:
  engine::Handle<engine::GameObject> HideObj;
  engine::Handle<engine::GameObject> ShowObj;
  int checkturn = 1;
  std::string hidePath, showPath;  // resolved into the handles on first use
  void SetScene() { Switch(true); }
  void ResetScene() { Switch(false); }
  void Describe(engine::Fields& f) {
    f.Name("SetExScene");
    f.Field("HideObj", hidePath);
    f.Field("ShowObj", showPath);
    f.Field("checkturn", checkturn);
    f.Handles(HideObj, ShowObj);
  }

 private:
  void Switch(bool extra);
};

struct SceneMoveInfo {
  engine::GameObject* Obj = nullptr;
  float moveSpeed = 0;
};

// Parallax layers: each "Layer_<n>_<speed>" child follows the main camera's x at its speed.
class MapMove : public engine::Cloneable<MapMove> {
 public:
  std::vector<SceneMoveInfo> MoveObjList;
  void SetMapMove();
  void Update() override;
  void Describe(engine::Fields& f) {
    f.Name("MapMove");
    for (SceneMoveInfo& layer : MoveObjList) f.Handle(layer.Obj);
  }
};

class MapManager : public engine::Cloneable<MapManager> {
 public:
  static MapManager* Instance() { return instance_.Get(); }

  std::vector<Anchors6> MyposTransformList;
  std::vector<Anchors6> EnemyposTransformList;
  Anchors6 StartPos{};
  std::vector<engine::Transform*> CameraPosArr;
  Anchors6 TranslatePos0{}, TranslatePos1{}, TranslatePos2{};
  engine::Transform* CameraTransPos0 = nullptr;
  engine::Transform* CameraTransPos1 = nullptr;
  engine::Transform* CameraTransPos2 = nullptr;
  engine::Transform* TransPoint1 = nullptr;
  engine::Transform* TransPoint2 = nullptr;
  std::vector<engine::Transform*> MyTeamCenterArr;
  std::vector<engine::Transform*> EnmemyTeamCenterArr;
  std::vector<engine::Transform*> MyteamFont;
  std::vector<engine::Transform*> EnemyteamFont;
  engine::Transform* RoleManagerMoveRootStartPos = nullptr;
  bool resetCameraRotation = false;
  bool lockCameraRotation = false;
  MapManagerTransInfo mapManagerTransInfo;
  engine::GameObject* SceneObj = nullptr;
  core::SceneLoad* sceneLoad = nullptr;
  SetExScene* setExScene = nullptr;
  engine::Transform* root = nullptr;
  engine::Transform* RolePosPrefab = nullptr;

  void Awake() override;
  engine::Transform* Root();
  // False when the map has no anchor root and cannot hold a fight.
  bool startLoad();
  bool FindGameObject();
  void FindElevatorObj();
  void CheckScene();
  void Describe(engine::Fields& f);

 private:
  void ReadSet(engine::Transform& set, int index);
  static engine::Handle<MapManager> instance_;
};

}  // namespace fightview
