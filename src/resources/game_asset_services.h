// The game manager's small asset services: cached model templates of heroes, monsters, pets and
// role resources (looked up, never loaded), background loads of hero models, atlases and the
// army-group tower scene, scene points turned into UI positions, and the chat atlases. The game
// manager forwards its operations here (as script methods).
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

class GameAssetServices {
 public:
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
