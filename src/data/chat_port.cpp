/*
 * Gives access to the one installed chat port and limits the logging of the skipping default.
 */
#include "data/chat_port.h"

#include "engine/log.h"
#include "engine/port_default.h"

namespace data {

// The flag belongs to the port object and is never cleared.
void ChatPort::Skipped(const char* call) {
  if (logged_) return;
  logged_ = true;
  engine::log::Debug("no chat services: {} skipped (and every later chat call)", call);
}

ChatPort& ChatPort::Instance() { return engine::PortSlot<ChatPort>::Get(); }

void ChatPort::Install(std::shared_ptr<ChatPort> port) { engine::PortSlot<ChatPort>::Put(std::move(port)); }

}  // namespace data
