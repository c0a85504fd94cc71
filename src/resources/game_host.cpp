#include "resources/game_host.h"

#include "core/common_fun_manager.h"
#include "core/game_manager.h"

namespace resources {

namespace {
struct RoutineHostComponent : engine::Component {};
}  // namespace

uint32_t GameHost::NewVersion() {
  return core::GameManager::Instance() ? static_cast<uint32_t>(core::GameManager::NewVersion) : 0;
}

std::string GameHost::IconToChange(const std::string& icon) {
  return core::CommonFunManager::Instance().IsIconToChange(icon);
}

engine::RoutineHandle GameHost::Start(engine::Routine routine) {
  if (core::GameManager* host = core::GameManager::Instance()) return host->StartCoroutine(std::move(routine));
  if (!fallback_) {
    engine::GameObject* obj = engine::GameObject::Create("ResourceRoutines");
    fallback_ = obj->AddComponent<RoutineHostComponent>();
  }
  return fallback_->StartCoroutine(std::move(routine));
}

}  // namespace resources
