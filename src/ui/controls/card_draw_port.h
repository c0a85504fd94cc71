// The card-draw scene as the controls see it: it sits above them, so it is reached through this
// one interface, which the client installs. Until then there is no scene and no anchor (the first
// question is logged, once).
#pragma once

#include <memory>

#include "core/subsystem_ports.h"

namespace engine {
class GameObject;
}

namespace ui::controls {

class CardDrawPort : public core::PortDefault {
 public:
  // The scene's effect anchor for the drawn card's model; none without the scene.
  virtual engine::GameObject* FxAnchor() {
    Skipped("card-draw scene", "FxAnchor");
    return nullptr;
  }

  static CardDrawPort& Instance();
  static void Install(std::shared_ptr<CardDrawPort> port);
};

inline CardDrawPort& CardDraw() { return CardDrawPort::Instance(); }

}  // namespace ui::controls
