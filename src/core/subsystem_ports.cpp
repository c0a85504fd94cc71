#include "core/subsystem_ports.h"

#include "engine/log.h"
#include "engine/single_instance.h"

namespace core {
namespace {

template <class Port>
struct Slot {
  std::shared_ptr<Port> port;
};

template <class Port>
Port& Get() {
  auto& slot = engine::SingleInstance<Slot<Port>>::Get();
  if (!slot.port) slot.port = std::make_shared<Port>();
  return *slot.port;
}

template <class Port>
void Put(std::shared_ptr<Port> port) {
  engine::SingleInstance<Slot<Port>>::Get().port = std::move(port);
}

}  // namespace

void PortDefault::Skipped(const char* port, const char* call) {
  if (logged_) return;
  logged_ = true;
  engine::log::Debug("no {} installed: {} skipped (and every later call)", port, call);
}

GuidePort& GuidePort::Instance() { return Get<GuidePort>(); }
void GuidePort::Install(std::shared_ptr<GuidePort> port) { Put(std::move(port)); }
CityPort& CityPort::Instance() { return Get<CityPort>(); }
void CityPort::Install(std::shared_ptr<CityPort> port) { Put(std::move(port)); }
CutscenePort& CutscenePort::Instance() { return Get<CutscenePort>(); }
void CutscenePort::Install(std::shared_ptr<CutscenePort> port) { Put(std::move(port)); }
MusicPort& MusicPort::Instance() { return Get<MusicPort>(); }
void MusicPort::Install(std::shared_ptr<MusicPort> port) { Put(std::move(port)); }
HandlersPort& HandlersPort::Instance() { return Get<HandlersPort>(); }
void HandlersPort::Install(std::shared_ptr<HandlersPort> port) { Put(std::move(port)); }
FightViewPort& FightViewPort::Instance() { return Get<FightViewPort>(); }
void FightViewPort::Install(std::shared_ptr<FightViewPort> port) { Put(std::move(port)); }
CardCameraPort& CardCameraPort::Instance() { return Get<CardCameraPort>(); }
void CardCameraPort::Install(std::shared_ptr<CardCameraPort> port) { Put(std::move(port)); }
ScriptBridgePort& ScriptBridgePort::Instance() { return Get<ScriptBridgePort>(); }
void ScriptBridgePort::Install(std::shared_ptr<ScriptBridgePort> port) { Put(std::move(port)); }
AssetPort& AssetPort::Instance() { return Get<AssetPort>(); }
void AssetPort::Install(std::shared_ptr<AssetPort> port) { Put(std::move(port)); }

void AssetPort::InitGUIPrefab(engine::GameObject& copy, CopyDone done) {
  Skipped("resource layer", "InitGUIPrefab");
  if (done) done(&copy);
}

void AssetPort::InitNormalPrefab(engine::GameObject& copy, CopyDone done) {
  Skipped("resource layer", "InitNormalPrefab");
  if (done) done(&copy);
}

engine::Routine AssetPort::LoadUIPrefab(std::string /*name*/) {
  Skipped("resource layer", "LoadUIPrefab");
  co_return;
}

engine::Routine AssetPort::LoadAtlas(std::string /*name*/) {
  Skipped("resource layer", "LoadAtlas");
  co_return;
}

}  // namespace core
