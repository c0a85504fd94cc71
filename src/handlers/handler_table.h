// The registration table of the response handlers and the form of a handler given as data: a row
// names its message class (whose `cmd` default is the response id) and handler name, and lists
// the steps it takes (the result rule, a window that must be open, one state write, window calls
// in order, a sound, one closing step). Handlers that decide something are written out and
// entered with Entry: the table decodes the reply once, applies the result rule and, for a
// handler that writes the session, fetches it once.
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

// The response id of M: the default of its `cmd`.
template <class M>
int32_t CmdOf() {
  return static_cast<int32_t>(M::default_instance().cmd());
}

// How a row or entry reads a reply's `result`.
enum class OnResult {
  Toast,  // the common rule: a non-empty text is a toast and the handler stops
  Push,   // no test: the message has no result, or the handler reads it itself
};

// How a row reaches a window.
enum class Reach {
  Open,    // calls the function while the window is open
  Found,   // calls it on the window found by name
  Opened,  // opens the window with a callback that makes the call
  Close,   // closes and unloads the window while it is open
  Sound,   // only the step's sound
  Awards,  // only the common award show of the step's list
};

template <class M>
using ArgOf = std::function<ScriptArg(const std::shared_ptr<M>&)>;

// The decoded message itself, as a script argument.
template <class M>
ArgOf<M> Reply() {
  return [](const std::shared_ptr<M>& m) -> ScriptArg { return MessagePtr(m); };
}

// A repeated field of the decoded message, as its own list object (not a copy).
template <class M>
ArgOf<M> ListField(std::string field) {
  return [field = std::move(field)](const std::shared_ptr<M>& m) -> ScriptArg { return ListOf{MessagePtr(m), field}; };
}

template <class M>
using AwardsOf = const google::protobuf::RepeatedPtrField<protobuf::IntIntEntry>& (M::*)() const;

template <class M>
struct WindowStep {
  // A constructor rather than member defaults: rows leave out the trailing parts.
  WindowStep(Reach reach, std::string window = {}, std::string function = {}, std::vector<ArgOf<M>> args = {},
             std::string sound = {}, AwardsOf<M> awards = nullptr)
      : reach(reach),
        window(std::move(window)),
        function(std::move(function)),
        args(std::move(args)),
        sound(std::move(sound)),
        awards(awards) {}

  Reach reach;
  std::string window;
  std::string function;
  std::vector<ArgOf<M>> args;
  // Played once the step has reached its window: an open window (Open), a call made (Found), a
  // window closed (Close); for Sound, always.
  std::string sound;
  AwardsOf<M> awards;
};

// A sound of its own, and an award show of a reply's list, as steps.
template <class M>
WindowStep<M> PlayStep(std::string key) {
  return {Reach::Sound, {}, {}, {}, std::move(key)};
}
template <class M>
WindowStep<M> AwardStep(AwardsOf<M> list) {
  return {Reach::Awards, {}, {}, {}, {}, list};
}

template <class M>
struct Uniform {
  OnResult result = OnResult::Toast;
  // Runs after the toast of a failed reply.
  void (*onFailure)() = nullptr;
  // When named, the reply does nothing at all unless this window is open.
  std::string gate = {};
  // The state written, into the session's GameData (a reply without a session is skipped).
  void (*write)(data::GameData&, const std::shared_ptr<M>&) = nullptr;
  std::vector<WindowStep<M>> windows = {};
  // The UI sound played after the window calls.
  std::string sound = {};
  // What follows (an SDK report, a rebuild of the city).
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
    if (row.result == OnResult::Toast && Failed(reply->result())) {
      if (row.onFailure) row.onFailure();
      return;
    }
  }
  if (!row.gate.empty() && !WindowCalls::Instance().IsWindowOpen(row.gate)) return;
  if (row.write) {
    data::GameData* game = Session(name);
    if (!game) return;
    row.write(*game, reply);
  }
  auto& windows = WindowCalls::Instance();
  for (const auto& step : row.windows) {
    ScriptArgs args;
    for (const auto& arg : step.args) args.push_back(arg(reply));
    bool reached = true;
    switch (step.reach) {
      case Reach::Open:
        // The step's sound follows the open test alone, whether the script has the function or not.
        reached = windows.IsWindowOpen(step.window);
        if (reached) windows.CallFound(step.window, step.function, args);
        break;
      case Reach::Found:
        reached = windows.CallFound(step.window, step.function, args);
        break;
      case Reach::Opened:
        OpenWithCall(step.window, step.function, std::move(args));
        break;
      case Reach::Close:
        reached = windows.IsWindowOpen(step.window);
        if (reached) Close(step.window);
        break;
      case Reach::Sound:
        break;
      case Reach::Awards:
        if (step.awards) ShowAwards(((*reply).*step.awards)());
        break;
    }
    if (reached && !step.sound.empty()) Sound(step.sound);
  }
  if (!row.sound.empty()) Sound(row.sound);
  if (row.then) row.then(reply);
}

template <class M>
HandlerEntry Row(std::string name, Uniform<M> row) {
  auto shared = std::make_shared<const Uniform<M>>(std::move(row));
  return {CmdOf<M>(), name, M::descriptor(),
          [shared, name](const net::NetMessage& msg) { RunUniform(*shared, name, msg); }};
}

// The reply decoded as M and past the result rule, or nothing.
template <class M>
std::shared_ptr<M> Accepted(const net::NetMessage& msg, const std::string& name, OnResult result) {
  auto reply = Decode<M>(msg, name);
  if (!reply) return nullptr;
  if constexpr (HasResultText<M>) {
    if (result == OnResult::Toast && Failed(reply->result())) return nullptr;
  }
  return reply;
}

// A written-out handler of the reply alone.
template <class M>
HandlerEntry Entry(std::string name, void (*handler)(const std::shared_ptr<M>&), OnResult result = OnResult::Toast) {
  return {CmdOf<M>(), name, M::descriptor(), [name, handler, result](const net::NetMessage& msg) {
            if (auto reply = Accepted<M>(msg, name, result)) handler(reply);
          }};
}

// A written-out handler of the reply and the session (a reply without a session is skipped).
template <class M>
HandlerEntry Entry(std::string name, void (*handler)(const std::shared_ptr<M>&, data::GameData&),
                   OnResult result = OnResult::Toast) {
  return {CmdOf<M>(), name, M::descriptor(), [name, handler, result](const net::NetMessage& msg) {
            auto reply = Accepted<M>(msg, name, result);
            if (!reply) return;
            if (data::GameData* game = Session(name)) handler(reply, *game);
          }};
}

// A handler that acts before it reads the reply (one that closes the waiting window even for a
// reply it cannot read).
template <class M>
HandlerEntry Entry(std::string name, void (*handler)(const net::NetMessage&)) {
  return {CmdOf<M>(), std::move(name), M::descriptor(), handler};
}

// The handlers of each feature area.
#define HANDLER_AREA(area) std::vector<HandlerEntry> area();
#include "handlers/handler_areas.inc"
#undef HANDLER_AREA

}  // namespace handlers
