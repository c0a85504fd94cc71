// The registration table of the response handlers and the form of a handler given as data: a row
// names its response id, message class and handler, and lists the steps it takes (the result
// rule, one state write, window calls in order, one closing step). Handlers that decide
// something are written out and entered with Entry.
#pragma once

#include <google/protobuf/descriptor.h>

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "handlers/handler_steps.h"

namespace handlers {

struct HandlerEntry {
  int32_t Cmd;
  // The MessageReceive method the entry stands for.
  std::string name;
  // The message class the handler decodes (its `cmd` default is the id).
  const google::protobuf::Descriptor* type;
  std::function<void(const net::NetMessage&)> run;
};

template <class M>
HandlerEntry Entry(int32_t cmd, std::string name, void (*handler)(const net::NetMessage&)) {
  return {cmd, std::move(name), M::descriptor(), handler};
}

// How a row reads a reply's `result`.
enum class OnResult {
  Toast,  // the common rule: a non-empty text is a toast and the handler stops
  Push,   // the message has no result; always applied
};

// How a row reaches a window.
enum class Reach { Open, Found, Opened };

template <class M>
using ArgOf = std::function<ScriptArg(const std::shared_ptr<M>&)>;

// The decoded message itself, as a script argument.
template <class M>
ArgOf<M> Reply() {
  return [](const std::shared_ptr<M>& m) -> ScriptArg { return MessagePtr(m); };
}

template <class M>
struct WindowStep {
  Reach reach;
  std::string window;
  std::string function;
  std::vector<ArgOf<M>> args;
};

template <class M>
struct Uniform {
  OnResult result = OnResult::Toast;
  // The state written, into the session's GameData (a reply without a session is skipped).
  void (*write)(data::GameData&, const std::shared_ptr<M>&) = nullptr;
  std::vector<WindowStep<M>> windows = {};
  // What follows the window calls (an SDK report, a rebuild of the city).
  void (*then)(const std::shared_ptr<M>&) = nullptr;
};

template <class M>
concept HasResultText = requires(const M& m) {
  { m.result() } -> std::convertible_to<const std::string&>;
};

template <class M>
void RunUniform(const Uniform<M>& row, const std::string& name, const net::NetMessage& msg) {
  auto reply = Decode<M>(msg, name);
  if (!reply) return;
  if constexpr (HasResultText<M>) {
    if (row.result == OnResult::Toast && Failed(reply->result())) return;
  }
  if (row.write) {
    data::GameData* game = Session(name);
    if (!game) return;
    row.write(*game, reply);
  }
  for (const auto& step : row.windows) {
    ScriptArgs args;
    for (const auto& arg : step.args) args.push_back(arg(reply));
    switch (step.reach) {
      case Reach::Open:
        CallOpen(step.window, step.function, std::move(args));
        break;
      case Reach::Found:
        CallFound(step.window, step.function, std::move(args));
        break;
      case Reach::Opened:
        OpenWithCall(step.window, step.function, std::move(args));
        break;
    }
  }
  if (row.then) row.then(reply);
}

template <class M>
HandlerEntry Row(int32_t cmd, std::string name, Uniform<M> row) {
  auto shared = std::make_shared<const Uniform<M>>(std::move(row));
  return {cmd, name, M::descriptor(),
          [shared, name](const net::NetMessage& msg) { RunUniform(*shared, name, msg); }};
}

// The handlers of each feature area, in registration order.
std::vector<HandlerEntry> LoginChainHandlers();
std::vector<HandlerEntry> PlayerStateHandlers();

}  // namespace handlers
