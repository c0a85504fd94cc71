// A channel SDK peer for tests: it records every static call and answers as an SDK would, on the
// next frame: "applicationStartup" with "OnNtApplicationLoaded", "authLogin" with "_OnLogin" and
// the scripted login text, "authLoginOut" with "_OnLogout", "exitDialog" with "_OnExit".
// Purchases are only recorded: their outcome reaches the client through the game server.
#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "platform/channel_sdk.h"

namespace platform::testing {

class ScriptedSdk : public ChannelSdk {
 public:
  struct Call {
    std::string method;
    std::vector<std::string> args;
  };

  void CallStatic(const std::string& method, const std::vector<std::string>& args) override {
    calls.push_back({method, args});
    if (method == "applicationStartup") Later("OnNtApplicationLoaded", "");
    if (method == "authLogin") Later("_OnLogin", loginText);
    if (method == "authLoginOut") Later("_OnLogout", "");
    if (method == "exitDialog") Later("_OnExit", "");
  }
  const Call* Last(const std::string& method) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->method == method) return &*it;
    return nullptr;
  }

  std::string loginText = "account;token;other";
  std::vector<Call> calls;

 private:
  static engine::Routine Deliver(std::string name, std::string text) {
    co_await engine::NextFrame{};
    ChannelSdk::Answer(name, text);
  }
  void Later(const char* name, const std::string& text) {
    if (engine::GameObject* host = engine::GameObject::Find("NtModule"))
      host->StartCoroutine(Deliver(name, text));
  }
};

}  // namespace platform::testing
