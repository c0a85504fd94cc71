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

}  // namespace core
