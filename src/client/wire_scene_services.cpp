#include "client/wire_parts.h"
#include "engine/log.h"
#include "handlers/game_hooks.h"
#include "world/guid_manager.h"
#include "world/manor_scene.h"
#include "world/movie_manager.h"
#include "world/music_manager.h"
#include "world/scene_glue.h"

namespace client {

void WireSceneServices() {
  world::InstallMusic();
  world::InstallCutscenes();
  world::InstallGuide();
  world::InstallSceneGlue();
  // The social replies' reach into the scenes: the red-packet effect and the manor's fields.
  handlers::GameHooks& h = handlers::GameHooks::Instance();
  h.creatRedPacket = [] { world::CreatRedPacket(); };
  h.setFieldState = [](int32_t field, int32_t state, int32_t crop) {
    if (world::ManorManager* manor = world::ManorManager::Instance())
      manor->SetFieldState(field, state, crop);
    else
      engine::log::Warn("SetFieldState: no manor scene");
  };
}

}  // namespace client
