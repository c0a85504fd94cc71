// The army-group tower floor: the boss and its monsters on the map's six positions, a dead marker
// where a position is beaten, and HP bars in the UI that follow the monsters on screen.
// ArmyGroupTowerMag is a plain object kept for the run (the scripts reach it); each entry hands it
// the new map (ArmyGroupMapMag), whose camera and dead markers replace the last map's.
#pragma once

#include <tsl/ordered_map.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/object.h"

namespace world {

class ArmyGroupMapMag : public engine::Cloneable<ArmyGroupMapMag> {
 public:
  static constexpr int kPositions = 6;
  engine::Handle<engine::GameObject> EnemyposObj;
  engine::Handle<engine::GameObject> enemyattriconposprefab;
  engine::Handle<engine::GameObject> TargetUI;
  engine::Handle<engine::GameObject> CameraRotatepos;
  engine::Handle<engine::GameObject> CameraObj;
  std::array<engine::Handle<engine::GameObject>, kPositions> deadObjs{};
  bool Isrefreshhp = false;
  std::vector<engine::Handle<engine::GameObject>> enemyposlist;
  std::vector<engine::Handle<engine::GameObject>> enemyattriconposlist;

  std::string enemyPosPath, iconPosPath, targetUIPath, cameraRotatePath, cameraPath;
  std::vector<std::string> deadPaths;
  void Describe(engine::Fields& f) {
    f.Name("ArmyGroupMapMag");
    f.Field("EnemyposObj", enemyPosPath).Field("enemyattriconposprefab", iconPosPath);
    f.Field("TargetUI", targetUIPath).Field("CameraRotatepos", cameraRotatePath).Field("CameraObj", cameraPath);
    f.Field("deadObjs", deadPaths).Field("Isrefreshhp", Isrefreshhp);
    for (auto& h : deadObjs) f.Handle(h);
    f.Handles(EnemyposObj, enemyattriconposprefab, TargetUI, CameraRotatepos, CameraObj, enemyposlist,
              enemyattriconposlist);
  }
  void Awake() override;
  void Update() override;
  void Getenemypos();
  // Position child `index` of EnemyposObj, or nullptr.
  engine::Transform* Position(int index) const;
};

class ArmyGroupTowerMag {
 public:
  static const std::shared_ptr<ArmyGroupTowerMag>& Instance();

  glm::vec3 SaveCameraRota{-5, -18, 5};
  glm::vec3 MainCameraOffset{4, 0, -11};
  engine::Handle<engine::GameObject> MainCamerObj;
  engine::Handle<ArmyGroupMapMag> mapmag;
  std::map<int32_t, engine::Handle<engine::GameObject>> allmonsters;
  tsl::ordered_map<int32_t, int32_t> enemyids;
  engine::Handle<engine::Camera> GUICamera;
  engine::Handle<engine::GameObject> dragUIChildObj;
  int32_t zoomValue = 1;
  glm::vec3 Rota{0.0f};
  std::vector<engine::Handle<engine::GameObject>> hpobjs;
  std::array<engine::Handle<engine::GameObject>, ArmyGroupMapMag::kPositions> mapdeadObjs{};

  void SetCamerapos();
  void AddEnemys();
  void ShowMonsterAtts();
  void Removeenemy(int32_t index);
  void Refreshallmonster();
  void Clearallhps() { hpobjs.clear(); }
  void Addhpobj(engine::GameObject* obj) { hpobjs.emplace_back(obj); }
  void OnExit();
  void SetCameraDargobj() {}
  void OnDrag(const glm::vec2&) {}
};

// The client's built-in HP bar template the tower shows over each monster: a tappable bar.
void InstallArmyTowerBuiltins();

class ArmyGTDragCamera : public engine::Cloneable<ArmyGTDragCamera> {
 public:
  static ArmyGTDragCamera* Instance() { return instance_.Get(); }
  ArmyGTDragCamera();
  void Describe(engine::Fields& f) { f.Name("ArmyGTDragCamera").Field("canDrag", canDrag); }
  void Awake() override;
  bool CanDrag() const { return canDrag; }
  void SetCanDrag(bool v) { canDrag = v; }
  void OnDrag(const glm::vec2& delta);
  bool canDrag = true;

 private:
  // The toolkit's "OnDrag" (a glm::vec2) on the drag surface.
  void OnDragMessage(const engine::MessageArg& arg);
  static inline engine::Handle<ArmyGTDragCamera> instance_;
};

}  // namespace world
