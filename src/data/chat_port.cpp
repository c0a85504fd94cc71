#include "data/chat_port.h"

#include "engine/log.h"
#include "engine/single_instance.h"

namespace data {
namespace {

struct Slot {
  std::shared_ptr<ChatPort> port;
};

}  // namespace

void ChatPort::Skipped(const char* call) {
  if (logged_) return;
  logged_ = true;
  engine::log::Debug("no chat services: {} skipped (and every later chat call)", call);
}

ChatPort& ChatPort::Instance() {
  auto& slot = engine::SingleInstance<Slot>::Get();
  if (!slot.port) slot.port = std::make_shared<ChatPort>();
  return *slot.port;
}

void ChatPort::Install(std::shared_ptr<ChatPort> port) { engine::SingleInstance<Slot>::Get().port = std::move(port); }

}  // namespace data
