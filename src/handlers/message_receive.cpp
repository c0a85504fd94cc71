/*
 * Gathers the handler entries of all areas into one table and registers each with the dispatcher
 * under its id, wrapped by Gated. The constructor does both, so the handlers are in place once the
 * object exists.
 */
#include "handlers/message_receive.h"

#include <set>

#include "engine/single_instance.h"
#include "handlers/session_gate.h"
#include "net/message_dispatcher.h"

namespace handlers {

MessageReceive::MessageReceive() : MessageReceive(Handlers()) {}

MessageReceive::MessageReceive(std::vector<HandlerEntry> table) : entries_(std::move(table)) { setEvent(); }

MessageReceive& MessageReceive::Instance() { return engine::SingleInstance<MessageReceive>::Get(); }

std::vector<HandlerEntry> MessageReceive::Handlers() {
  std::vector<HandlerEntry> all;
#define HANDLER_AREA(area) \
  for (auto& entry : area()) all.push_back(std::move(entry));
#include "handlers/handler_areas.inc"
#undef HANDLER_AREA
  return all;
}

void MessageReceive::setEvent() {
  auto& dispatcher = net::MessageDispatcher::Instance();
  // Checked whole before anything is registered, so a bad table leaves the dispatcher as it was.
  std::set<int32_t> seen;
  // With ids 7, 9, 7 in the table the third insert fails and the error is thrown while nothing is
  // registered yet.
  for (const auto& entry : entries_) {
    if (!seen.insert(entry.Cmd).second || dispatcher.GetCallback(entry.Cmd, false))
      throw net::DuplicateIdError(entry.Cmd);
  }
  for (const auto& entry : entries_) dispatcher.Register(entry.Cmd, Gated(entry));
}

}  // namespace handlers
