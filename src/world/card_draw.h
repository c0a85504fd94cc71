// The card-draw scene behind the draw windows: a camera between two stops with its in and out
// clips, the draw effect at its anchor, cards whose faces cycle through the set of the draw's
// kind (each card on its own material copy), and strips of objects that scroll and wrap.
// Texture changes and the effect load run on the game manager, so they outlive a card or the
// scene: a change then skips the gone card, and an effect loaded after the scene is gone is not
// made.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/object.h"
#include "engine/renderers.h"

namespace world {

class GetCardManager : public engine::Cloneable<GetCardManager> {
 public:
  static GetCardManager* Instance() { return instance_.Get(); }
  void Describe(engine::Fields& f) {
    f.Name("GetCardManager").Field("GetFXPos", fxPosPath).Field("CameraObj", cameraPath);
    f.Field("CameraPosStart", startPath).Field("CameraPosEnd", endPath).Field("CameraMoveAnim", animPath);
    f.Handles(ModelPos, getFX, GetFXPos, CameraObj, CameraPosStart, CameraPosEnd, CameraMoveAnim);
  }
  GetCardManager() { RegisterMessage("CreateEffect", &GetCardManager::CreateEffect); }
  void Awake() override;

  void SetCameraPos(int32_t state);
  void StartCameraMove();
  void StartCameraMoveOut();
  void PlayCameraClip(const std::string& clip);
  void CreateEffect();

  engine::Handle<engine::GameObject> ModelPos;
  engine::Handle<engine::GameObject> getFX;
  std::string getFXName = "getcardfxPrefab";
  engine::Handle<engine::GameObject> GetFXPos;
  engine::Handle<engine::GameObject> CameraObj;
  engine::Handle<engine::GameObject> CameraPosStart, CameraPosEnd;
  engine::Handle<engine::Animation> CameraMoveAnim;
  std::string fxPosPath, cameraPath, startPath, endPath, animPath;

 private:
  static inline engine::Handle<GetCardManager> instance_;
};

class GetCardAniScripts : public engine::Cloneable<GetCardAniScripts> {
 public:
  GetCardAniScripts();
  void Describe(engine::Fields& f) {
    f.Name("GetCardAniScripts").Field("mes", mesPath).Field("addColor", addColor).Field("MainColor", MainColor);
    f.Handles(mes);
  }
  void Awake() override;
  void Update() override;

  void CardChangeTexture();
  void GetCard();
  void ChangeTextureValue(const std::string& image);

  engine::Handle<engine::MeshRenderer> mes;
  std::array<std::string, 7> dTexture, zTexture, gTexture;
  int32_t Count = 0;
  glm::vec4 addColor{0.0f}, MainColor{1.0f};
  std::string color1 = "_AddedColor", color2 = "_Color";
  std::shared_ptr<engine::Material> mata;
  bool change = true;
  std::string mesPath;

 private:
  const std::array<std::string, 7>* FaceSet() const;
};

class GetCardMove : public engine::Cloneable<GetCardMove> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("GetCardMove").Field("speed", speed).Field("obj", objPaths);
    f.Handles(obj);
  }
  void Awake() override;
  void Update() override;

  float speed = 0;
  glm::vec3 targetPos{0.0f}, starPos{0.0f};
  std::vector<engine::Handle<engine::GameObject>> obj;
  std::vector<std::string> objPaths;
};

}  // namespace world
