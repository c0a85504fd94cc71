#include "fight/view/show_component_types.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/object_template.h"
#include "fight/view/effect_scripts.h"

namespace fightview {

namespace {

// A bone finder read from a template: its anchors are paths below the model, found when the
// copy on the stage wakes (a template's own objects are not the stage's).
class TemplateRoleBonePos : public engine::Cloneable<TemplateRoleBonePos, RoleBonePos> {
 public:
  std::vector<std::pair<std::string, std::string>> paths;
  void Awake() override {
    for (const auto& [name, path] : paths) {
      engine::Transform* t = path.empty() ? &transform() : transform().Find(path);
      if (t != nullptr) SetBone(name, &t->gameObject());
    }
  }
};

}  // namespace

void RegisterShowComponentTypes() {
  engine::ComponentTypes::Instance().Register(
      "RoleBonePos", [](engine::TemplateFields& f) -> std::unique_ptr<engine::Component> {
        auto c = std::make_unique<TemplateRoleBonePos>();
        c->DeclareSteps(0);
        std::vector<std::string> bones;
        f.Get("bones", bones);
        for (const std::string& entry : bones) {
          const size_t eq = entry.find('=');
          const std::string name = eq == std::string::npos ? entry : entry.substr(0, eq);
          bool known = false;
          for (std::string_view n : RoleBonePos::kBoneNames) known = known || n == name;
          if (eq == std::string::npos || !known) {
            f.Fail("bone '" + entry + "' is not anchor=path");
            return nullptr;
          }
          c->paths.emplace_back(name, entry.substr(eq + 1));
        }
        return c;
      });
}

}  // namespace fightview
