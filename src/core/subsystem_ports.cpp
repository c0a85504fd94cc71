/*
 * Gives each subsystem port one shared slot: Install moves an implementation into it and Instance
 * returns a reference to what the slot provides. Callers need only the port type, not the class
 * behind it. AssetPort also has default bodies, which report the skipped step and then finish at
 * once, so a flow that waits for them can go on.
 */
#include "core/subsystem_ports.h"

namespace core {

GuidePort& GuidePort::Instance() { return engine::PortSlot<GuidePort>::Get(); }
void GuidePort::Install(std::shared_ptr<GuidePort> port) { engine::PortSlot<GuidePort>::Put(std::move(port)); }
CityPort& CityPort::Instance() { return engine::PortSlot<CityPort>::Get(); }
void CityPort::Install(std::shared_ptr<CityPort> port) { engine::PortSlot<CityPort>::Put(std::move(port)); }
CutscenePort& CutscenePort::Instance() { return engine::PortSlot<CutscenePort>::Get(); }
void CutscenePort::Install(std::shared_ptr<CutscenePort> port) { engine::PortSlot<CutscenePort>::Put(std::move(port)); }
MusicPort& MusicPort::Instance() { return engine::PortSlot<MusicPort>::Get(); }
void MusicPort::Install(std::shared_ptr<MusicPort> port) { engine::PortSlot<MusicPort>::Put(std::move(port)); }
HandlersPort& HandlersPort::Instance() { return engine::PortSlot<HandlersPort>::Get(); }
void HandlersPort::Install(std::shared_ptr<HandlersPort> port) { engine::PortSlot<HandlersPort>::Put(std::move(port)); }
FightViewPort& FightViewPort::Instance() { return engine::PortSlot<FightViewPort>::Get(); }
void FightViewPort::Install(std::shared_ptr<FightViewPort> port) { engine::PortSlot<FightViewPort>::Put(std::move(port)); }
CardCameraPort& CardCameraPort::Instance() { return engine::PortSlot<CardCameraPort>::Get(); }
void CardCameraPort::Install(std::shared_ptr<CardCameraPort> port) { engine::PortSlot<CardCameraPort>::Put(std::move(port)); }
ScriptBridgePort& ScriptBridgePort::Instance() { return engine::PortSlot<ScriptBridgePort>::Get(); }
void ScriptBridgePort::Install(std::shared_ptr<ScriptBridgePort> port) { engine::PortSlot<ScriptBridgePort>::Put(std::move(port)); }
AssetPort& AssetPort::Instance() { return engine::PortSlot<AssetPort>::Get(); }
void AssetPort::Install(std::shared_ptr<AssetPort> port) { engine::PortSlot<AssetPort>::Put(std::move(port)); }

// Hands the same object back unchanged, so a caller that continues in the callback is not left
// waiting. The callback runs before this method returns, and an empty one is allowed.
void AssetPort::InitGUIPrefab(engine::GameObject& copy, CopyDone done) {
  Skipped("resource layer", "InitGUIPrefab");
  if (done) done(&copy);
}

void AssetPort::InitNormalPrefab(engine::GameObject& copy, CopyDone done) {
  Skipped("resource layer", "InitNormalPrefab");
  if (done) done(&copy);
}

// The co_return is what makes this body a coroutine; without it the function would have to build
// and return a Routine itself. It loads nothing and has no wait of its own.
engine::Routine AssetPort::LoadUIPrefab(std::string /*name*/) {
  Skipped("resource layer", "LoadUIPrefab");
  co_return;
}

engine::Routine AssetPort::LoadAtlas(std::string /*name*/) {
  Skipped("resource layer", "LoadAtlas");
  co_return;
}

}  // namespace core
