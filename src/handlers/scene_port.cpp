/*
 * Both functions reach the same PortSlot<ScenePort>, so an installed port is what Instance()
 * returns afterwards.
 */
#include "handlers/scene_port.h"

#include "engine/port_default.h"

namespace handlers {

ScenePort& ScenePort::Instance() { return engine::PortSlot<ScenePort>::Get(); }

void ScenePort::Install(std::shared_ptr<ScenePort> port) { engine::PortSlot<ScenePort>::Put(std::move(port)); }

}  // namespace handlers
