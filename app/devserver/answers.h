// Shared pieces of the two services: decoding a request and sending a reply.
#pragma once

#include <optional>

#include "dev_server.h"
#include "engine/log.h"
#include "net/messages/message_codec.h"

namespace devserver {

// The request's message, or nothing (logged) when its body is not one.
template <class Request>
std::optional<Request> Read(const net::Envelope& envelope) {
  Request request;
  try {
    net::Deserialize(envelope.content, request);
  } catch (const net::MessageDecodeError& e) {
    engine::log::Warn("devserver: {} ignored: {}", request.GetTypeName(), e.what());
    return std::nullopt;
  }
  return request;
}

template <class Reply>
void DevServer::Send(net::testing::TestPeer& peer, const Reply& reply) {
  peer.Reply(reply.cmd(), net::Serialize(reply));
}

}  // namespace devserver
