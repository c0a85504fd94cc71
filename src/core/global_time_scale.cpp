/*
 * Rewrites the engine time scale on each Update, undoing TimeReset; Start must run first, as
 * timeScale begins at 0.
 */
#include "core/global_time_scale.h"

#include "engine/engine.h"

namespace core {

void GlobalTimeScale::Start() { timeScale = engine::Engine::Current().time().timeScale(); }

void GlobalTimeScale::Update() { engine::Engine::Current().time().SetTimeScale(timeScale * timeMultiplier); }

void GlobalTimeScale::TimeReset() { engine::Engine::Current().time().SetTimeScale(timeScale); }

}  // namespace core
