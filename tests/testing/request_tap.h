// Requests as the senders hand them over, for tests without a server: a recording sender port
// that gives every request to the test's function, whether a connection took it or not.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "net/senders/sender_port.h"

namespace testing_support {

inline std::shared_ptr<net::RecordingSenderPort> TapRequests(
    std::function<void(const google::protobuf::Message& request)> onRequest) {
  auto port = std::make_shared<net::RecordingSenderPort>();
  port->onRequest = std::move(onRequest);
  net::SenderPort::Install(port);
  return port;
}

}  // namespace testing_support
