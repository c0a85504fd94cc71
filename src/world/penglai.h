// The guild battle island: six forts shown intact, being destroyed or destroyed by the summed
// HP of their defenders, and a camera the player turns about its own vertical axis by dragging.
// DragScreen is the UI drag surface that forwards drags and clicks to a scene object.
#pragma once

#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/object.h"
#include "toolkit/input.h"

namespace world {

class PengLaiManager : public engine::Cloneable<PengLaiManager> {
 public:
  static constexpr int kForts = 6;
  PengLaiManager();
  void Describe(engine::Fields& f) {
    f.Name("PengLaiManager").Field("Pos", posPaths).Field("selMoveSpeed", selMoveSpeed);
    f.Handles(MainCamerObj, GUICamera, Pos);
  }
  void Awake() override;
  void Start() override;

  void OnDrag(const glm::vec2& delta);
  void HaveNoDestroy(int pos) { ShowFort(pos, 0); }
  void IsDestroying(int pos) { ShowFort(pos, 1); }
  void HaveDestroyed(int pos) { ShowFort(pos, 2); }

  glm::vec3 maincamerposition{0.7f, 0.5f, 0.85f};
  glm::vec3 maincamerEulerAngles{17, -140, 0};
  engine::Handle<engine::GameObject> MainCamerObj;
  engine::Handle<engine::Camera> GUICamera;
  float selMoveSpeed = 100;
  std::vector<engine::Handle<engine::GameObject>> Pos;
  std::vector<std::string> posPaths;

 private:
  // Shows child `state` of fort `pos` and hides its other two.
  void ShowFort(int pos, int state);
  void OnDragMessage(const engine::MessageArg& arg);
};

// Recomputes GameData.fortPos from our guild's defenders (true) or the enemy guild's (false).
void SetFortState(bool flag);
// Applies fortPos to the island in GameData.fort; a fort without HP shows as being destroyed
// (true) or destroyed (false). Nothing while no island exists.
void SetFort(bool flag);

class DragScreen : public engine::Cloneable<DragScreen> {
 public:
  DragScreen();
  void Describe(engine::Fields& f) { f.Name("DragScreen").Field("mOnDragObj", dragObjPath).Handles(mOnDragObj); }
  void Awake() override;
  void Start() override;
  void OnDrag(const glm::vec2& delta);
  void OnClick();

  engine::Handle<engine::GameObject> mOnDragObj;
  std::string dragObjPath;

 private:
  void OnDragMessage(const engine::MessageArg& arg);
};

}  // namespace world
