#include "net/message_dispatcher.h"

#include <string>

#include "engine/single_instance.h"

namespace net {

DuplicateIdError::DuplicateIdError(int32_t id)
    : NetError("message id " + std::to_string(id) + " already has a handler"), cmd(id) {}

MessageDispatcher& MessageDispatcher::Instance() { return engine::SingleInstance<MessageDispatcher>::Get(); }

void MessageDispatcher::ResetForTests() { engine::SingleInstance<MessageDispatcher>::Reset(); }

void MessageDispatcher::Register(int32_t cmd, OnMessage callback) {
  if (callbacks.contains(cmd)) throw DuplicateIdError(cmd);
  callbacks.emplace(cmd, std::move(callback));
}

OnMessage MessageDispatcher::GetCallback(int32_t cmd, bool remove) {
  const auto it = callbacks.find(cmd);
  if (it == callbacks.end()) return {};
  OnMessage found = it->second;
  if (remove) callbacks.erase(it);
  return found;
}

void MessageDispatcher::Dispatch(int32_t cmd, Bytes data) {
  const auto it = callbacks.find(cmd);
  if (it == callbacks.end() || !it->second) return;
  // A copy: the handler may replace its own entry while it runs.
  const OnMessage handler = it->second;
  handler(NetMessage(std::move(data)));
}

void MessageDispatcher::TakeOver(int32_t cmd, ScriptHandler script) {
  OnMessage previous = GetCallback(cmd, true);
  Register(cmd, [script = std::move(script), previous = std::move(previous)](const NetMessage& msg) {
    if (script(msg) && previous) previous(msg);
  });
}

}  // namespace net
