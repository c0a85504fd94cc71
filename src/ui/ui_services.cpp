#include "ui/ui_services.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/single_instance.h"
#include "ui/gui_manager.h"

namespace ui {

UiServices& UiServices::Instance() { return engine::SingleInstance<UiServices>::Get(); }
void UiServices::Reset() { engine::SingleInstance<UiServices>::Reset(); }

UiServices::UiServices() {
  sdkEvent = [](const std::string&) {};
  connectionWorking = [] { return true; };
  currentStateType = [] { return 7; };
  changeToHome = [] {};
}

engine::RoutineHandle UiServices::StartShared(engine::Routine routine) {
  engine::Component* host = core::GameManager::Instance();
  if (!host) host = GUIManager::Instance();
  return host->StartCoroutine(std::move(routine));
}

}  // namespace ui
