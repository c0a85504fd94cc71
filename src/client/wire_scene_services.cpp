/*
 * Installs music, cutscenes, guide and scene glue in turn; WireGame runs it just before WireCity.
 */
#include "client/wire_parts.h"
#include "world/guid_manager.h"
#include "world/movie_manager.h"
#include "world/music_manager.h"
#include "world/scene_glue.h"

namespace client {

void WireSceneServices() {
  world::InstallMusic();
  world::InstallCutscenes();
  world::InstallGuide();
  world::InstallSceneGlue();
}

}  // namespace client
