/*
 * Adds five component types to the engine's shared registry: three of this folder, plus the
 * engine's own animation and role bone components, which templates can then name too.
 */
#include "resources/component_types.h"

#include "engine/animation.h"
#include "engine/bones.h"
#include "engine/object_template.h"
#include "resources/change_texture.h"
#include "resources/prefabs_factory.h"
#include "resources/texture_factory.h"

namespace resources {

void RegisterComponentTypes() {
  auto& types = engine::ComponentTypes::Instance();
  types.Register<ChangeTexture>();
  types.Register<FormBgLoad>();
  types.Register<loadPrefab>();
  types.Register<engine::Animation>();
  types.Register<engine::RoleBonePos>();
}

}  // namespace resources
