// The one object that holds the client's response handlers. Creating it registers every handler
// with the dispatcher under its response id; each id has exactly one handler, and a second
// handler for an id is a start-up error. It keeps no state between messages: what a handler
// learns goes into the session's GameData or into the windows.
#pragma once

#include <memory>
#include <vector>

#include "handlers/handler_table.h"

namespace handlers {

class MessageReceive {
 public:
  // Registers every handler; throws net::DuplicateIdError, registering nothing, when an id is
  // twice in the table or already has a handler in the dispatcher.
  MessageReceive();
  explicit MessageReceive(std::vector<HandlerEntry> table);

  // The instance (GameManager.mes), created on first use.
  static MessageReceive& Instance();
  // Every handler of the client, in registration order.
  static std::vector<HandlerEntry> Handlers();

  const std::vector<HandlerEntry>& entries() const { return entries_; }

 private:
  void setEvent();

  std::vector<HandlerEntry> entries_;
};

}  // namespace handlers
