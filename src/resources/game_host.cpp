#include "resources/game_host.h"

namespace resources {

namespace {
struct RoutineHostComponent : engine::Component {};
}  // namespace

engine::RoutineHandle GameHost::Start(engine::Routine routine) {
  if (engine::Component* host = routineHost.Get()) return host->StartCoroutine(std::move(routine));
  if (!fallback_) {
    engine::GameObject* obj = engine::GameObject::Create("ResourceRoutines");
    fallback_ = obj->AddComponent<RoutineHostComponent>();
  }
  return fallback_->StartCoroutine(std::move(routine));
}

}  // namespace resources
