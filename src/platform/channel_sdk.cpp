/*
 * Holds the process's one channel SDK and routes its answers back to the scene. Bound hands out
 * the slot's SDK, filling an empty slot with the local one. The local SDK answers two calls
 * through a coroutine that goes on to Answer, which sends the message to the scene object.
 */
#include "platform/channel_sdk.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/single_instance.h"

namespace platform {
namespace {

struct InstalledSdk {
  std::shared_ptr<ChannelSdk> sdk;
};

// Takes its strings by value because the coroutine outlives the call that starts it; references
// could dangle by the next frame.
engine::Routine AnswerNextFrame(std::string name, std::string text) {
  co_await engine::NextFrame{};
  ChannelSdk::Answer(name, text);
}

}  // namespace

ChannelSdk& ChannelSdk::Bound() {
  auto& slot = engine::SingleInstance<InstalledSdk>::Get();
  if (!slot.sdk) slot.sdk = std::make_shared<LocalChannelSdk>();
  return *slot.sdk;
}

void ChannelSdk::Install(std::shared_ptr<ChannelSdk> sdk) {
  // Installing null empties the slot, so the next Bound call creates a local SDK.
  engine::SingleInstance<InstalledSdk>::Get().sdk = std::move(sdk);
}

void ChannelSdk::ResetForTests() { engine::SingleInstance<InstalledSdk>::Reset(); }

bool ChannelSdk::Answer(const std::string& name, const std::string& text) {
  engine::GameObject* target = engine::GameObject::Find("NtModule");
  if (target == nullptr) {
    engine::log::Warn("channel SDK: no object NtModule for the answer {}", name);
    return false;
  }
  return target->SendMessage(name, text);
}

void LocalChannelSdk::CallStatic(const std::string& method, const std::vector<std::string>& args) {
  if (method == "applicationStartup" || method == "exitDialog") {
    engine::GameObject* host = engine::GameObject::Find("NtModule");
    if (host == nullptr) return;
    host->StartCoroutine(AnswerNextFrame(
        method == "applicationStartup" ? "OnNtApplicationLoaded" : "_OnExit", ""));
    return;
  }
  engine::log::Info("local channel SDK: {} ({} arguments) is not served without a channel", method,
                    args.size());
}

}  // namespace platform
