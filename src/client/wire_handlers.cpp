// The response handlers' join: a trace line in front of each handler.
#include <memory>
#include <string>

#include "client/state_reporter.h"
#include "client/wire_parts.h"
#include "core/subsystem_ports.h"
#include "engine/log.h"
#include "handlers/message_receive.h"
#include "net/message_dispatcher.h"

namespace client {
namespace {

// The window layer's start-up made the handler object; each of its handlers gets a trace line in
// front of it.
std::shared_ptr<void> TraceMessageReceive() {
  handlers::MessageReceive& receive = handlers::MessageReceive::Instance();
  net::MessageDispatcher& dispatcher = net::MessageDispatcher::Instance();
  for (const handlers::HandlerEntry& entry : receive.entries()) {
    net::OnMessage run = dispatcher.GetCallback(entry.Cmd, true);
    if (!run) continue;
    dispatcher.Register(entry.Cmd, [name = entry.type ? entry.type->name() : entry.name,
                                    run = std::move(run)](const net::NetMessage& msg) {
      RoadSummary& summary = Summary();
      ++summary.repliesReceived;
      summary.lastReceived = name;
      engine::log::Info("received {}", name);
      engine::log::Debug("  {} body bytes", msg.data.size());
      run(msg);
    });
  }
  return std::shared_ptr<void>(&receive, [](void*) {});
}

class TracedHandlers final : public core::HandlersPort {
 public:
  std::shared_ptr<void> CreateMessageReceive() override { return TraceMessageReceive(); }
};

}  // namespace

void WireHandlers() {
  core::HandlersPort::Install(std::make_shared<TracedHandlers>());
}

}  // namespace client
