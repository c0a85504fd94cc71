/*
 * Installs music through the same call that WireSceneServices makes itself.
 */
#include "client/wire_parts.h"
#include "world/music_manager.h"

namespace client {

void WireMusic() { world::InstallMusic(); }

}  // namespace client
