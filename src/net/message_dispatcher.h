// Routes each received message body to the one handler registered for its id.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>

#include "net/messages/bytes.h"
#include "net/messages/net_error.h"
#include "net/messages/net_message.h"

namespace net {

using OnMessage = std::function<void(const NetMessage&)>;

class DuplicateIdError : public NetError {
 public:
  explicit DuplicateIdError(int32_t cmd);
  int32_t cmd;
};

// One entry of a handler class's registration table: the id and the member that handles it.
// A class T lists its handlers in `static std::span<const OnMsgAttribute<T>> OnMsgTable()`;
// entries of base classes are written with the base's member pointers.
template <class T>
struct OnMsgAttribute {
  int32_t Cmd;
  void (T::*method)(const NetMessage&);
};

class MessageDispatcher {
 public:
  static MessageDispatcher& Instance();
  static void ResetForTests();

  // Throws DuplicateIdError when `cmd` already has a handler; the first one stays.
  void Register(int32_t cmd, OnMessage callback);

  // Registers every entry of T's table, bound to `target`, which must outlive its entries.
  // A duplicate id throws at that entry; the entries after it stay unregistered.
  template <class T>
  void Register(T& target) {
    for (const auto& entry : T::OnMsgTable()) {
      auto method = entry.method;
      T* self = &target;
      Register(entry.Cmd, [self, method](const NetMessage& msg) { (self->*method)(msg); });
    }
  }

  // The handler of `cmd` or an empty function; with `remove` the entry is taken out too.
  OnMessage GetCallback(int32_t cmd, bool remove);

  // Calls the handler of `cmd` with a new NetMessage holding `data`; nothing without one (a
  // warning when no message carries the id). A handler's exception is logged as a warning with
  // the message's name and reaches the caller.
  void Dispatch(int32_t cmd, Bytes data);
  // A received frame body: its envelope decoded, its content unpacked, then dispatched. A body
  // that does not decode or unpack is logged as a warning and its error reaches the caller.
  void DispatchFrame(const Bytes& body);

  // A script function that sees a message of its id first; true lets the handler that it
  // displaced run too, with the same message.
  using ScriptHandler = std::function<bool(const NetMessage&)>;
  // Puts `script` in front of whatever handles `cmd` now (a native handler or an earlier
  // script), so the latest script runs first.
  void TakeOver(int32_t cmd, ScriptHandler script);

 private:
  std::map<int32_t, OnMessage> callbacks;
};

}  // namespace net
