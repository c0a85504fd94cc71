// The formation scene: the shown team standing on the formation positions; a swap of two slots
// glides the two position objects into each other's places, and the lists follow so that index
// k names the object now standing in slot k.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/scene_parts.h"
#include "engine/object.h"
#include "toolkit/tween.h"

namespace world {

class BuzhengMapManager : public engine::Cloneable<BuzhengMapManager, data::FormationMap> {
 public:
  std::vector<engine::Handle<engine::GameObject>> posArr;
  std::vector<engine::Handle<toolkit::Tween>> tpList;
  std::vector<engine::Handle<engine::GameObject>> posList;

  std::vector<std::string> posPaths;
  void Describe(engine::Fields& f) {
    f.Name("BuzhengMapManager").Field("posArr", posPaths);
    f.Handles(posArr, tpList, posList);
  }
  void Awake() override;

  void ShowTeamInfo();
  void ChangePos(int32_t pos1, int32_t pos2) override;
  void AddShowModel(int32_t modelID, engine::GameObject* parent);
  void AddShowModelUseResourceID(int32_t resourceID, engine::GameObject* parent);
  engine::Routine AddModel(std::string modelName, engine::Handle<engine::GameObject> parent);
};

}  // namespace world
