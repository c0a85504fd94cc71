#include "resources/component_types.h"

#include "engine/object_template.h"
#include "resources/change_texture.h"
#include "resources/prefabs_factory.h"
#include "resources/texture_factory.h"

namespace resources {

void RegisterComponentTypes() {
  auto& types = engine::ComponentTypes::Instance();
  types.Register<ChangeTexture>("ChangeTexture", [](ChangeTexture& c, engine::TemplateFields& f) {
    f.Get("changeImageName", c.changeImageName);
    f.Get("texcolor", c.texcolor);
  });
  types.Register<FormBgLoad>("FormBgLoad", [](FormBgLoad& c, engine::TemplateFields& f) {
    f.Get("NeedLoadAtlasName", c.NeedLoadAtlasName);
    f.Get("SpriteName", c.SpriteName);
  });
  types.Register<loadPrefab>("loadPrefab", [](loadPrefab& c, engine::TemplateFields& f) {
    f.Get("Path", c.Path);
    f.Get("loadPos", c.loadPosPath);
  });
}

}  // namespace resources
