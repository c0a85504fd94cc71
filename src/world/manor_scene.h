// The manor scene: the farm fields (opened or closed, with the crop planted), the camera's three
// views and its clips, the handlers the scene's animations call at marked frames, the windmill's
// spin, and the automatic harvest request: sent once when the next harvest time has come, and
// armed again only by the harvest reply. Everything lives with the theme scene.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/object.h"

namespace world {

class ManorManager;

class FieldInfo {
 public:
  FieldInfo() = default;
  FieldInfo(ManorManager& manager, int32_t earthid, int32_t state, int32_t plant, engine::GameObject* field);

  void SetFieldState(int32_t state, int32_t plant);
  void SetState(int32_t state);
  void SetPlant(int32_t plant);

  int32_t earthid = 0;
  int32_t state = 0;
  int32_t plantid = -1;
  engine::Handle<engine::GameObject> fieldobj;
  engine::Handle<engine::GameObject> plantobj;
  engine::Handle<engine::GameObject> earth1, earth2, closed;

 private:
  engine::Handle<ManorManager> manager_;  // the manager holding this record
};

class ManorManager : public engine::Cloneable<ManorManager> {
 public:
  static ManorManager* Instance() { return instance_.Get(); }
  void Describe(engine::Fields& f) {
    f.Name("ManorManager").Field("fields", fieldPaths).Field("plants", plantPaths).Field("cameraobj", cameraPath);
    f.Field("camerapos2", camerapos2).Field("cameraRot2", cameraRot2);
    f.Field("camerapos3", camerapos3).Field("cameraRot3", cameraRot3);
    f.Handles(fields, plants, earth, cameraobj);
  }
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  int32_t State() const { return state; }
  void SetStateValue(int32_t value) {
    state = value;
    SetState();
  }
  void SetState();
  void StopCamAni();
  void PlayCamAni(const std::string& aniname, int32_t theme);
  void SetFieldState(int32_t earthid, int32_t state, int32_t plant);
  // The field record of an earth id, or nullptr.
  FieldInfo* Field(int32_t earthid);

  std::vector<engine::Handle<engine::GameObject>> fields;
  std::vector<engine::Handle<engine::GameObject>> plants;
  std::vector<engine::Handle<engine::GameObject>> earth;
  engine::Handle<engine::GameObject> cameraobj;
  glm::vec3 camerapos1{0.0f}, cameraRot1{0.0f};
  glm::vec3 camerapos2{0.0f}, cameraRot2{0.0f};
  glm::vec3 camerapos3{0.0f}, cameraRot3{0.0f};
  std::map<int32_t, FieldInfo> fieldinfo;
  int32_t state = 0;
  std::vector<std::string> fieldPaths, plantPaths;
  std::string cameraPath;

 private:
  engine::Animation* CameraClips() const;
  static inline engine::Handle<ManorManager> instance_;
};

// The entries the scene's animation events call.
class ManorAniEvent : public engine::Cloneable<ManorAniEvent> {
 public:
  ManorAniEvent();
  void Describe(engine::Fields& f) { f.Name("ManorAniEvent"); }
  void SetGuideOver();
  void OpenManorFarm();
  void OpenManorWindmill();
};

class ManorFindWindCar : public engine::Cloneable<ManorFindWindCar> {
 public:
  static ManorFindWindCar* Instance() { return instance_.Get(); }
  void Describe(engine::Fields& f) { f.Name("ManorFindWindCar"); }
  void Start() override { instance_ = this; }
  // The rotation component beside it spins at `num` (its X speed at -num).
  void SetWindCar(int32_t num);

 private:
  static inline engine::Handle<ManorFindWindCar> instance_;
};

}  // namespace world
