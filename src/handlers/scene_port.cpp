#include "handlers/scene_port.h"

#include "engine/single_instance.h"

namespace handlers {
namespace {

struct Slot {
  std::shared_ptr<ScenePort> port;
};

}  // namespace

ScenePort& ScenePort::Instance() {
  auto& slot = engine::SingleInstance<Slot>::Get();
  if (!slot.port) slot.port = std::make_shared<ScenePort>();
  return *slot.port;
}

void ScenePort::Install(std::shared_ptr<ScenePort> port) { engine::SingleInstance<Slot>::Get().port = std::move(port); }

}  // namespace handlers
