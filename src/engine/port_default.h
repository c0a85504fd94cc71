// What every port shares: the skipping default's one log line on its first use, and the slot of
// the installed provider (the default until one is installed; nullptr puts the default back).
#pragma once

#include <memory>

#include "engine/single_instance.h"

namespace engine {

class PortDefault {
 public:
  virtual ~PortDefault() = default;

 protected:
  void Skipped(const char* port, const char* call);

 private:
  bool logged_ = false;
};

// `Default` is what answers until a provider is installed (the port itself unless named).
template <class Port, class Default = Port>
struct PortSlot {
  std::shared_ptr<Port> port;

  static Port& Get() {
    auto& slot = SingleInstance<PortSlot>::Get();
    if (!slot.port) slot.port = std::make_shared<Default>();
    return *slot.port;
  }
  static void Put(std::shared_ptr<Port> installed) { SingleInstance<PortSlot>::Get().port = std::move(installed); }
};

}  // namespace engine
