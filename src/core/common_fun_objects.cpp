// Scene-object utilities for scripts: layer moves of whole trees, destroying objects, the screen
// ratio and the alternate look's model and icon mapping.
#include <algorithm>
#include <charconv>

#include "core/common_fun_manager.h"
#include "core/look.h"
#include "engine/engine.h"
#include "engine/object.h"

namespace core {
namespace {

constexpr int kSkillBlack = 15, kPlayer = 12, kEffect = 13, kEffect2 = 16;

int TargetLayer(int current, int layer) {
  if (layer == kSkillBlack) return current == kEffect || current == kEffect2 ? kEffect2 : kSkillBlack;
  if (layer == kPlayer) return current == kEffect2 || current == kEffect ? kEffect : kPlayer;
  return layer;
}

}  // namespace

// Effects keep an effect layer while actors move between the normal and the darkened layers.
void CommonFunManager::ChangeLayerIncludeChildren(engine::GameObject* obj, int32_t layer, int32_t nLayer) {
  if (obj == nullptr) return;
  if (obj->layer() != nLayer) obj->SetLayer(TargetLayer(obj->layer(), layer));
  engine::Transform& t = obj->transform();
  for (int i = 0; i < t.childCount(); ++i) ChangeLayerIncludeChildren(&t.GetChild(i)->gameObject(), layer, nLayer);
}

void CommonFunManager::DelObject(engine::GameObject* obj, int32_t time) {
  if (obj) engine::Destroy(obj, float(std::max(time, 0)));
}

void CommonFunManager::DelChildren(engine::GameObject* obj) {
  if (obj == nullptr) return;
  engine::Transform& t = obj->transform();
  for (int i = 0; i < t.childCount(); ++i) engine::Destroy(&t.GetChild(i)->gameObject());
}

std::vector<float> CommonFunManager::GetResolutionRatio() const {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  if (e == nullptr) return {0, 0, 0};
  const int a = e->application().screenWidth(), b = e->application().screenHeight();
  const float larger = float(std::max(a, b)), smaller = float(std::min(a, b));
  return {larger, smaller, smaller > 0 ? larger / smaller : 0};
}

int32_t CommonFunManager::IsPlayerModelToChange(int32_t roleid) const {
  return ChangeGameFlag() && roleid >= 20000 && roleid <= 20099 ? 20001 : roleid;
}

std::string CommonFunManager::IsIconToChange(const std::string& icon) const {
  if (!ChangeGameFlag()) return icon;
  if (icon.find("heroicon") != std::string::npos || icon.find("heroIcon") != std::string::npos) {
    std::string out = icon;
    int id = 0;
    // A path too short for the id, or whose characters 9 to 13 are no number, keeps its id.
    if (icon.size() >= 14) {
      const char* first = icon.data() + 9;
      auto [end, ec] = std::from_chars(first, first + 5, id);
      if (ec == std::errc() && end == first + 5 && id >= 20000 && id <= 20099) out = "heroicon/20001";
    }
    if (out.size() >= 9) out.insert(9, "Star_");
    return out;
  }
  if (icon.find("equipIcon") != std::string::npos) return icon + "_s";
  return icon;
}

}  // namespace core
