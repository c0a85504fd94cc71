#include "ui/ui_services.h"

#include "engine/engine.h"
#include "engine/single_instance.h"
#include "ui/gui_manager.h"

namespace ui {

UiServices& UiServices::Instance() { return engine::SingleInstance<UiServices>::Get(); }
void UiServices::Reset() { engine::SingleInstance<UiServices>::Reset(); }

UiServices::UiServices() {
  loadData = [](const std::string& path) {
    auto load = std::make_shared<DataLoad>();
    if (engine::Engine* e = engine::Engine::CurrentOrNull())
      load->bytes = e->application().ReadPackageFile(path);
    load->done = true;
    return load;
  };
  textureCheck = [](GUIResType, const std::string&) { return true; };
  loadBatch = [](const std::vector<GUILoadInfo>&) { return std::make_shared<DoneOperation>(); };
  textureRelease = [](GUIResType, const std::string&) {};
  prefabCheck = [](int, const std::string&) { return false; };
  prefabLoad = [](int, const std::string&) { return std::make_shared<DoneOperation>(); };
  prefabGet = [](int, const std::string&) -> const engine::GameObject* { return nullptr; };
  prefabRelease = [](int, const std::string&) {};
  prepareGuiPrefab = [](engine::GameObject&) { return std::make_shared<DoneOperation>(); };
  sdkEvent = [](const std::string&) {};
  connectionWorking = [] { return true; };
  currentStateType = [] { return 7; };
  changeToHome = [] {};
}

engine::RoutineHandle UiServices::StartShared(engine::Routine routine) {
  engine::Component* host = routineHost.Get();
  if (!host) host = GUIManager::Instance();
  return host->StartCoroutine(std::move(routine));
}

}  // namespace ui
