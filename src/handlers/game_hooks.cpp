/*
 * Hands out the one shared GameHooks object through engine::SingleInstance.
 */
#include "handlers/game_hooks.h"

#include "engine/single_instance.h"

namespace handlers {

GameHooks& GameHooks::Instance() { return engine::SingleInstance<GameHooks>::Get(); }

}  // namespace handlers
