// The fairyland map: nine fight nodes in a 3 by 3 grid joined by roads. A fought node shows its
// opponent and the roads taken from it; the nodes reachable from the furthest fought node show
// their opponents; every other node shows the placeholder. The camera rig drags within fixed
// bounds, and the home window is told whenever the rig moved.
//
// Node n (1..9) has index n - 1; its road to the right is line 10n + 1, downwards 10n + 2.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/object.h"

namespace world {

class FairylandMap;

struct ModelInfo {
  engine::Handle<engine::GameObject> hero;
  int32_t state = 0;
  int32_t id = 0;
  int32_t leftobj = -1;
  int32_t rightobj = -1;
  int32_t leftline = -1;
  int32_t rightline = -1;

  // Stores the state and shows or hides this node's roads by it.
  void SetState(FairylandMap& map, int32_t value);
  void SaveModel(engine::GameObject* obj);
};

class FairylandMap : public engine::Cloneable<FairylandMap> {
 public:
  static constexpr int kNodes = 9;
  static FairylandMap* Instance() { return instance_.Get(); }

  glm::vec3 modelScale{100, 100, 100};
  glm::vec3 guimodelScalse{0, 0, 0};
  std::vector<ModelInfo> hero;
  std::vector<engine::Handle<engine::GameObject>> pos;  // the anchors
  std::vector<engine::Handle<engine::GameObject>> roads;
  std::map<int32_t, engine::Handle<engine::GameObject>> roadlines;
  engine::Handle<engine::GameObject> initobj;
  glm::vec2 first{0.0f}, second{0.0f};
  bool Fla = false;
  engine::Handle<engine::GameObject> cameraMove;
  glm::vec3 vecPos{0.0f};
  int32_t xMax = 5, xMin = -5, zMax = 5, zMin = -6;
  glm::vec3 SaveCameraRota{30, 0, 0};
  glm::vec3 MainCameraOffset{0, 5.5f, -6};
  engine::Handle<engine::Camera> GUICamera;

  std::vector<std::string> posPaths, roadPaths;
  std::string initobjPath, cameraMovePath;
  void Describe(engine::Fields& f) {
    f.Name("FairylandMap");
    f.Field("pos", posPaths).Field("roads", roadPaths).Field("initobj", initobjPath).Field("cameraMove", cameraMovePath);
    f.Field("modelScale", modelScale);
    f.Handles(pos, roads, initobj, cameraMove, GUICamera);
    for (ModelInfo& m : hero) f.Handle(m.hero);
    for (auto& [line, road] : roadlines) f.Handle(road);
  }

  FairylandMap();
  void Awake() override;
  void Update() override;

  void InitialModel();
  void SetCamerapos();
  void OnDrag(const glm::vec2& vec);
  void DestroyRoleObj(engine::GameObject* roleObj);
  void SetHeroModel();
  void ChangeModel(int32_t id);
  void AddShowModel(int32_t modelID, int32_t node);
  void AddShowModel(engine::GameObject* obj, int32_t node);
  void AddModel(const std::string& modelName, int32_t node);
  // Whether node `id` has been fought.
  bool Fought(int32_t id) const;
  // The road object of a line number, or nullptr.
  engine::GameObject* Road(int32_t line) const;

 private:
  void ReadPointer();
  void OnDragMessage(const engine::MessageArg& arg);
  engine::Transform* Anchor(int32_t node) const;
  void ShowOpponent(int32_t node);
  static inline engine::Handle<FairylandMap> instance_;
};

}  // namespace world
