// The game manager's small asset services: cached model templates of heroes, monsters, pets and
// role resources (looked up, never loaded), background loads of hero models, atlases and the
// army-group tower scene, scene points turned into UI positions, and the chat atlases. The game
// manager forwards its operations here (as script methods); `Hooks` holds what the client wires in.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/single_instance.h"
#include "engine/widget_slots.h"

namespace resources {

// A camera as far as point conversion needs it.
struct CameraView {
  std::function<glm::vec3(const glm::vec3& world)> worldToViewport;
  std::function<glm::vec3(const glm::vec3& viewport)> viewportToWorld;
  // Places the camera at a world position with local Euler angles (degrees); `detach` first
  // takes it from its parent.
  std::function<void(const glm::vec3& position, const glm::vec3& euler, bool detach)> place;
};

class GameAssetServices {
 public:
  struct Hooks {
    std::function<CameraView*()> guiCamera;
    std::function<CameraView*()> mainCamera;
    // The first camera, in the engine's list of all cameras, whose object has this name.
    std::function<CameraView*(const std::string& objectName)> findCamera;
    // The home line-up's hero rebuild (FTMainCity.CreateHero).
    std::function<void()> rebuildCityHeroes;
    // The chat manager's bubbleAtlas.
    std::function<void(std::shared_ptr<engine::TemplateAsset>)> setBubbleAtlas;
  };
  static Hooks& hooks() { return engine::SingleInstance<Hooks>::Get(); }

  static engine::GameObject* GetModelResource(int32_t resourceID);
  static engine::GameObject* GetModelPrefab(int32_t roleID);
  static engine::GameObject* GetMonsterPrefab(int32_t monsterID);
  static engine::GameObject* GetPetPrefab(int32_t petid);
  static engine::GameObject* GetPetModelResource(int32_t resourceID);

  static void LoadPrefab(int32_t modelID);
  static engine::Routine AddModel(std::string modelName);
  static void HideCityObjHandler(bool state);
  static void HideHandler(bool) {}
  static void ChangeFollowHero() {}
  static void ChangeRide() {}
  static void ChangeMine() {}
  static void addArmyGroupTowerScene();
  static engine::Routine AddArmyGroupTowerScene();

  static glm::vec3 worldpostoviwepos(const glm::vec3& vt, const std::string& uiname = "");
  static glm::vec3 worldpostoviwepos(const glm::vec3& vt, const glm::vec3& campos,
                                     const glm::vec3& camRo, const std::string& uiname = "");

  static void GetEmojiAtlas();
  static engine::Routine GetEmojiAtlasIE();
  static void GetbubbleAtlas(std::string name);
  static engine::Routine GetAtlas(std::string name);
  // `sprite` is a component implementing ISpriteSlot.
  static void AtlasFunc(std::string atlas, std::string sprName, engine::Handle<engine::Component> sprite);
  static engine::Routine AddAtlas(std::string atlas, std::string sprName,
                                  engine::Handle<engine::Component> sprite);
};

}  // namespace resources
