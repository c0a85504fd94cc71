/*
 * Takes a frame body through envelope decoding and unpacking to the callback registered for its
 * id. Callbacks sit in one map with a single entry per id, and TakeOver layers scripts by wrapping
 * the entry it replaces. Errors are logged at the stage where they occur and then rethrown.
 */
#include "net/message_dispatcher.h"

#include <string>

#include "engine/log.h"
#include "engine/single_instance.h"
#include "net/envelope.h"
#include "net/generated_message.h"
#include "net/messages/message_registry.h"

namespace net {
namespace {

// Gives log lines a readable name, falling back to the number for an id the registry does not
// know.
std::string NameOf(int32_t cmd) {
  const auto* type = MessageRegistry::Instance().TypeOfId(cmd);
  return type ? type->name() : "message " + std::to_string(cmd);
}

}  // namespace

DuplicateIdError::DuplicateIdError(int32_t id)
    : NetError("message id " + std::to_string(id) + " already has a handler"), cmd(id) {}

MessageDispatcher& MessageDispatcher::Instance() { return engine::SingleInstance<MessageDispatcher>::Get(); }

void MessageDispatcher::ResetForTests() { engine::SingleInstance<MessageDispatcher>::Reset(); }

void MessageDispatcher::Register(int32_t cmd, OnMessage callback) {
  // An entry holding an empty function also counts as taken here, although Dispatch treats it as
  // having no handler.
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
  if (it == callbacks.end() || !it->second) {
    // A known message this client does not handle is no fault, nor an empty frame (it reads as
    // id 0); an id no message carries is.
    if (cmd != 0 && !MessageRegistry::Instance().TypeOfId(cmd))
      engine::log::Warn("reply dropped: unknown message id {}", cmd);
    return;
  }
  // A copy: the handler may replace its own entry while it runs.
  const OnMessage handler = it->second;
  try {
    handler(NetMessage(std::move(data)));
  } catch (const std::exception& e) {
    engine::log::Warn("reply {} failed in its handler: {}", NameOf(cmd), e.what());
    throw;
  }
}

void MessageDispatcher::DispatchFrame(const Bytes& body) {
  Envelope envelope;
  Bytes content;
  try {
    envelope = DecodeEnvelope(body);
  } catch (const std::exception& e) {
    engine::log::Warn("frame dropped: its body of {} bytes does not decode: {}", body.size(), e.what());
    throw;
  }
  try {
    // Unpacking has its own try block because the id is known by now, so the warning can name the
    // message.
    content = GeneratedMessage::Unpack(std::move(envelope.content), envelope.mark);
  } catch (const std::exception& e) {
    engine::log::Warn("reply {} dropped: its content does not unpack: {}", NameOf(envelope.cmd), e.what());
    throw;
  }
  Dispatch(envelope.cmd, std::move(content));
}

void MessageDispatcher::TakeOver(int32_t cmd, ScriptHandler script) {
  // The old entry must be removed first, or Register would throw DuplicateIdError.
  OnMessage previous = GetCallback(cmd, true);
  // Each wrapper owns the one before it. If script A and then B take over a native handler, B runs
  // first, A only if B returns true, and the native handler only if A does too.
  Register(cmd, [script = std::move(script), previous = std::move(previous)](const NetMessage& msg) {
    if (script(msg) && previous) previous(msg);
  });
}

}  // namespace net
